/*
 * Holds the counts in one lazily made instance; an add reads the current count, sums, and stores
 * through the setter, so range checks and the achievement recheck happen in one place.
 */
#include "profile/GameCount.h"

#include <climits>

#include "profile/ArchManager.h"

namespace {

GameCount*& slot() {
	static GameCount* count = nullptr;
	return count;
}

[[maybe_unused]] const bool kCreatedAtStart = (GameCount::getInstance(), true);

bool isType(int type) {
	return type >= 0 && type < GameData::kArchCount;
}

}  // namespace

GameCount& GameCount::getInstance() {
	if (!slot()) slot() = new GameCount();
	return *slot();
}

void GameCount::releaseInstance() {
	delete slot();
	slot() = nullptr;
}

bool GameCount::hasInstance() {
	return slot() != nullptr;
}

int GameCount::getCount(int type) {
	if (!isType(type)) return 0;
	const int floor = type == kHeroNumber ? 1 : 0;
	if (m_counts[type] < floor) m_counts[type] = floor;
	return m_counts[type];
}

void GameCount::setCount(int type, int value) {
	if (!isType(type)) return;
	if (value < 0 || (type == kHeroNumber && value <= 0)) return;
	m_counts[type] = value;
	if (ArchManager::isArchManagerInit) ArchManager::sharedArchManager()->checkArch(type, false);
}

void GameCount::addCount(int type, int amount) {
	if (!isType(type) || amount < 0) return;
	// The sum is taken in long long because int could overflow: INT_MAX plus 1 is stored as
	// INT_MAX instead of wrapping to a negative the setter would ignore.
	const long long sum = static_cast<long long>(getCount(type)) + amount;
	setCount(type, sum > INT_MAX ? INT_MAX : static_cast<int>(sum));
}
