/*
 * Stores the int under a salted XOR mask beside a check computed from the plain value, which
 * isIntact recomputes after unmasking.
 */
#include "profile/GuardedInt.h"

namespace {

constexpr uint32_t kMaskMix = 0x9e3779b9u;
constexpr uint32_t kCheckMul = 0x85ebca6bu;
constexpr uint32_t kCheckXor = 0x5bd1e995u;

uint32_t rotl(uint32_t x, int r) {
	return (x << r) | (x >> (32 - r));
}

}  // namespace

// m_salt must be initialised before set runs, since mask and check both use it.
GuardedInt::GuardedInt(uint32_t salt, int value) : m_salt(salt) {
	set(value);
}

void GuardedInt::set(int value) {
	const auto plain = static_cast<uint32_t>(value);
	m_masked = plain ^ (m_salt * kMaskMix);
	m_check = checkOf(plain);
}

int GuardedInt::get() const {
	return static_cast<int>(m_masked ^ (m_salt * kMaskMix));
}

bool GuardedInt::isIntact() const {
	return checkOf(static_cast<uint32_t>(get())) == m_check;
}

void GuardedInt::tamperForTests(int value) {
	m_masked = static_cast<uint32_t>(value) ^ (m_salt * kMaskMix);
}

// The odd multiplier keeps different values' checks different.
uint32_t GuardedInt::checkOf(uint32_t plain) const {
	return rotl(plain * kCheckMul, 13) ^ kCheckXor ^ m_salt;
}
