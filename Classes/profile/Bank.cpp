/*
 * Keeps the coin and gem balances in two guarded integers and checks both before adding or
 * spending. The setters used for loading replace a balance without that check, and
 * initBankVerify() then re-arms both guards.
 */
#include "profile/Bank.h"

#include <climits>

#include "base/Log.h"
#include "profile/IntegrityGuard.h"

namespace {

Bank*& slot() {
	static Bank* bank = nullptr;
	return bank;
}

// Made during static initialisation, as the other profile singletons.
[[maybe_unused]] const bool kCreatedAtStart = (Bank::getInstance(), true);

int nonNegative(int value, const char* what) {
	if (value >= 0) return value;
	mv::Log::warn("bank", "loaded %s balance %d is negative; using 0", what, value);
	return 0;
}

}  // namespace

Bank& Bank::getInstance() {
	if (!slot()) slot() = new Bank();
	return *slot();
}

void Bank::releaseInstance() {
	delete slot();
	slot() = nullptr;
}

bool Bank::hasInstance() {
	return slot() != nullptr;
}

void Bank::setCoins(int coins) {
	m_coins.set(nonNegative(coins, "coin"));
}

void Bank::setGems(int gems) {
	m_gems.set(nonNegative(gems, "gem"));
}

void Bank::initBankVerify() {
	m_coins.set(m_coins.get());
	m_gems.set(m_gems.get());
}

bool Bank::checkBank() const {
	// Both balances are tested whichever one is changing, so a damaged gem balance also stops a
	// coin purchase.
	if (!m_coins.isIntact() || !m_gems.isIntact()) IntegrityGuard::fail("wallet");
	return true;
}

void Bank::addTo(GuardedInt& balance, int n) {
	// Saturates rather than wrapping into a negative balance.
	const long long sum = static_cast<long long>(balance.get()) + n;
	// Callers have already turned away a negative n, so only the upper limit needs clamping.
	balance.set(sum > INT_MAX ? INT_MAX : static_cast<int>(sum));
}

void Bank::addCoins(int n) {
	if (n < 0 || !checkBank()) return;
	addTo(m_coins, n);
}

void Bank::addGems(int n) {
	if (n < 0 || !checkBank()) return;
	addTo(m_gems, n);
}

bool Bank::costFrom(GuardedInt& balance, int n) {
	// Affordability is settled first, so a refused purchase returns without running the integrity
	// check.
	if (n < 0 || n > balance.get()) return false;
	if (!checkBank()) return false;
	balance.set(balance.get() - n);
	return true;
}

bool Bank::costCoins(int n) {
	return costFrom(m_coins, n);
}

bool Bank::costGems(int n) {
	return costFrom(m_gems, n);
}
