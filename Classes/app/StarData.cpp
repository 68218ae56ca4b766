/*
 * Holds a cursor, a list number and a row, that walks the course through the compiled-in star
 * lists. initGame sets it for a play, getCurrentData reads the row under it, and getNextData
 * advances it, asking getNextList for another list when the rows run out. That choice depends on
 * the checkpoints reached, read from GameController, and on the list just finished. A cursor found
 * outside the tables is reset to a fresh course, so callers still get a row.
 */
#include "app/StarData.h"

#include <algorithm>
#include <cmath>

#include "app/GameController.h"
#include "base/Log.h"
#include "base/Random.h"
#include "profile/TutorialManager.h"

namespace {

// Scale of each draw: R(n) = floor(u * K) mod n.
constexpr double kOpeningScale = 121210.0;
constexpr double kTierScale = 102102.0;
constexpr double kRedirectScale = 121273190.0;
constexpr double kHiddenScale = 123230.0;

constexpr int kEasy = 0;
constexpr int kNormal = 1;
constexpr int kHard = 2;
// The first list number of each tier; adding a draw to one of these gives a list number directly.
constexpr int kFirstEasy = 1;
constexpr int kFirstNormal = 21;
constexpr int kFirstHard = 41;
constexpr int kOpeningLists = 3;
constexpr int kTutorialList = 2;
constexpr int kBonusList = 51;

// In double: K * u passes the range where floats hold every integer.
int draw(int n, double scale) {
	// Guards the modulo below against a zero or negative count.
	if (n <= 0) return 0;
	const double u = mv::Random::shared().uniform();
	// With u = 0.25 and the opening scale, floor gives 30302, and 30302 mod 3 is 2, so the play
	// opens on list 3.
	return static_cast<int>(static_cast<long long>(std::floor(u * scale)) % n);
}

bool isOpeningList(int n) {
	return n >= kFirstEasy && n < kFirstEasy + kOpeningLists;
}

// Lists 4, 5 and 6 follow the opening lists and lead into a hidden one.
bool isAfterOpening(int n) {
	return n >= kFirstEasy + kOpeningLists && n < kFirstEasy + 2 * kOpeningLists;
}

// The position in the table is the list number: 0 is STAR_LIST_1, 1..20 are easy, 21..40 normal
// and 41..51 hard. The draws depend on this order, so a list inserted in the middle shifts the
// tiers.
const StarList* const kLists[StarLists::kCount] = {
    &StarData::STAR_LIST_1,         &StarData::STAR_LIST_EASY_1,    &StarData::STAR_LIST_EASY_2,
    &StarData::STAR_LIST_EASY_3,    &StarData::STAR_LIST_EASY_4,    &StarData::STAR_LIST_EASY_5,
    &StarData::STAR_LIST_EASY_6,    &StarData::STAR_LIST_EASY_7,    &StarData::STAR_LIST_EASY_8,
    &StarData::STAR_LIST_EASY_9,    &StarData::STAR_LIST_EASY_10,   &StarData::STAR_LIST_EASY_11,
    &StarData::STAR_LIST_EASY_12,   &StarData::STAR_LIST_EASY_13,   &StarData::STAR_LIST_EASY_14,
    &StarData::STAR_LIST_EASY_15,   &StarData::STAR_LIST_EASY_16,   &StarData::STAR_LIST_EASY_17,
    &StarData::STAR_LIST_EASY_18,   &StarData::STAR_LIST_EASY_19,   &StarData::STAR_LIST_EASY_20,
    &StarData::STAR_LIST_NORMAL_1,  &StarData::STAR_LIST_NORMAL_2,  &StarData::STAR_LIST_NORMAL_3,
    &StarData::STAR_LIST_NORMAL_4,  &StarData::STAR_LIST_NORMAL_5,  &StarData::STAR_LIST_NORMAL_6,
    &StarData::STAR_LIST_NORMAL_7,  &StarData::STAR_LIST_NORMAL_8,  &StarData::STAR_LIST_NORMAL_9,
    &StarData::STAR_LIST_NORMAL_10, &StarData::STAR_LIST_NORMAL_11, &StarData::STAR_LIST_NORMAL_12,
    &StarData::STAR_LIST_NORMAL_13, &StarData::STAR_LIST_NORMAL_14, &StarData::STAR_LIST_NORMAL_15,
    &StarData::STAR_LIST_NORMAL_16, &StarData::STAR_LIST_NORMAL_17, &StarData::STAR_LIST_NORMAL_18,
    &StarData::STAR_LIST_NORMAL_19, &StarData::STAR_LIST_NORMAL_20, &StarData::STAR_LIST_HARD_1,
    &StarData::STAR_LIST_HARD_2,    &StarData::STAR_LIST_HARD_3,    &StarData::STAR_LIST_HARD_4,
    &StarData::STAR_LIST_HARD_5,    &StarData::STAR_LIST_HARD_6,    &StarData::STAR_LIST_HARD_7,
    &StarData::STAR_LIST_HARD_8,    &StarData::STAR_LIST_HARD_9,    &StarData::STAR_LIST_HARD_10,
    &StarData::STAR_LIST_HARD_11,
};

}  // namespace

// Valid before launch too, so a read before initStarData() finds a list.
int StarData::m_currentList = kFirstEasy;
int StarData::m_currentIndex = 0;
int StarData::m_easyData = 20;
int StarData::m_normalData = 20;
int StarData::m_hardData = 11;
// The sum of the three tiers; list 0 belongs to none of them and is not counted.
int StarData::m_totalData = 51;

const StarList* StarData::getList(int n) {
	if (n < 0 || n >= StarLists::kCount) return nullptr;
	return kLists[n];
}

bool StarData::isHideIndex(int n) {
	return std::find(std::begin(hideStage), std::end(hideStage), n) != std::end(hideStage);
}

void StarData::initStarData() {
	readData();
	m_currentIndex = 0;
	m_currentList = kFirstEasy + draw(kOpeningLists, kOpeningScale);
}

void StarData::readData() {
	m_easyData = 20;
	m_normalData = 20;
	m_hardData = 11;
	m_totalData = m_easyData + m_normalData + m_hardData;
}

void StarData::initGame() {
	m_currentList = kFirstEasy + draw(kOpeningLists, kOpeningScale);
	// While isGameTutorial() is false the play opens on the fixed list 2 instead of the drawn one.
	// The draw has been made by then, so the random sequence advances equally either way.
	if (!TutorialManager::getInstance().isGameTutorial()) m_currentList = kTutorialList;
	m_currentIndex = 0;
}

void StarData::recoverCursor() {
	mv::Log::warn("stars", "course cursor at list %d row %d is off the tables; starting a fresh course", m_currentList,
	              m_currentIndex);
	// Leaves the cursor at row 0 of list 1, 2 or 3, so the caller can index the table straight
	// afterwards.
	initStarData();
}

const float* StarData::getCurrentData() {
	// Row -1 is off the tables here, though getNextData accepts it as the place before row 0.
	if (!getList(m_currentList) || m_currentIndex < 0 || m_currentIndex >= StarLists::kRows) recoverCursor();
	return (*kLists[m_currentList])[m_currentIndex];
}

const float* StarData::getNextData() {
	// Twice at most: a list that runs out hands over to row 0 of the next.
	for (;;) {
		if (!getList(m_currentList) || m_currentIndex < -1 || m_currentIndex >= StarLists::kRows) {
			recoverCursor();
			return getCurrentData();
		}
		// Steps before reading, so after initGame the first call returns row 1; row 0 has to be
		// taken with getCurrentData.
		++m_currentIndex;
		if (m_currentIndex < StarLists::kRows) return (*kLists[m_currentList])[m_currentIndex];
		m_currentList = getNextList();
		// The next turn of the loop raises this to 0, the new list's first row.
		m_currentIndex = -1;
	}
}

int StarData::getNextList() {
	// A negative count would index before the start of stageList.
	const int cp = std::max(GameController::getInstance().getTotalCp(), 0);
	// Below 20 checkpoints the index equals cp: 7 gives 2 + 5 = 7. From 20 on, the last five
	// entries repeat: 23 gives 3 + 15 = 18.
	const int tier = stageList[cp % 5 + 5 * std::min(cp / 5, 3)];
	const int cur = m_currentList;

	int next = cur;
	if (tier == kEasy) {
		// 4..20: the opening lists only ever start a play.
		next = kFirstEasy + kOpeningLists + draw(m_easyData - kOpeningLists, kTierScale);
	} else if (tier == kNormal) {
		next = kFirstNormal + draw(m_normalData, kTierScale);
	} else if (tier == kHard) {
		// 41..50: the bonus run has its own rule.
		next = kFirstHard + draw(m_hardData - 1, kTierScale);
	}

	// Overrides the tier's draw, so the second list of a play is 4, 5 or 6 whatever the tier.
	if (isOpeningList(cur)) next = kFirstEasy + kOpeningLists + draw(kOpeningLists, kRedirectScale);

	// The third list of a play always offers a special star.
	if (isAfterOpening(cur) && !isHideIndex(next)) {
		// hideStage is grouped by tier: entries 0..1 are for easy, 2..4 for normal and 5..7 for
		// hard. Reordering it would mix the tiers.
		if (tier == kEasy) {
			next = hideStage[draw(2, kHiddenScale)];
		} else if (tier == kNormal) {
			next = hideStage[2 + draw(3, kHiddenScale)];
		} else if (tier == kHard) {
			next = hideStage[5 + draw(3, kHiddenScale)];
		}
	}

	// Applies at 9, 19, 29 and so on, and comes late so that it beats the choices above.
	if (cp % 10 == 9) next = kBonusList;
	// The list after the doubled-ring stretch carries no special star.
	if (cp % 10 == 4) {
		// Loops because the list below may be a hidden one too. The bonus list is not affected, as
		// cp cannot end in both 9 and 4.
		while (isHideIndex(next))
			--next;
	}
	return next;
}
