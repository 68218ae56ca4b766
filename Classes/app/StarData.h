// StarData: the compiled-in course, 52 star lists of 15 rows, and the one
// cursor that hands their rows to the world driver. When a list runs out the
// next one is chosen from the checkpoints reached, so a play grows harder in
// a fixed pattern while its details stay random.
//
// A static class: one cursor per process, not saved. Rows are read-only and
// live as long as the program, so stars may keep the pointer. Draws come from
// mv::Random::shared(); checkpoints from GameController, the first-play mark
// from TutorialManager. Frame-loop thread only.
#pragma once

#include "app/starlists/StarLists.h"

class StarData {
public:
	// --- The lists, numbered for selection (starlists/StarLists*.cpp) ---

	// List 0: never drawn.
	static const StarList STAR_LIST_1;
	// Lists 1..20; 1 to 3 open every play and end with an ordinary cannon.
	static const StarList STAR_LIST_EASY_1, STAR_LIST_EASY_2, STAR_LIST_EASY_3, STAR_LIST_EASY_4, STAR_LIST_EASY_5;
	static const StarList STAR_LIST_EASY_6, STAR_LIST_EASY_7, STAR_LIST_EASY_8, STAR_LIST_EASY_9, STAR_LIST_EASY_10;
	static const StarList STAR_LIST_EASY_11, STAR_LIST_EASY_12, STAR_LIST_EASY_13, STAR_LIST_EASY_14;
	static const StarList STAR_LIST_EASY_15, STAR_LIST_EASY_16, STAR_LIST_EASY_17, STAR_LIST_EASY_18;
	static const StarList STAR_LIST_EASY_19, STAR_LIST_EASY_20;
	// Lists 21..40.
	static const StarList STAR_LIST_NORMAL_1, STAR_LIST_NORMAL_2, STAR_LIST_NORMAL_3, STAR_LIST_NORMAL_4;
	static const StarList STAR_LIST_NORMAL_5, STAR_LIST_NORMAL_6, STAR_LIST_NORMAL_7, STAR_LIST_NORMAL_8;
	static const StarList STAR_LIST_NORMAL_9, STAR_LIST_NORMAL_10, STAR_LIST_NORMAL_11, STAR_LIST_NORMAL_12;
	static const StarList STAR_LIST_NORMAL_13, STAR_LIST_NORMAL_14, STAR_LIST_NORMAL_15, STAR_LIST_NORMAL_16;
	static const StarList STAR_LIST_NORMAL_17, STAR_LIST_NORMAL_18, STAR_LIST_NORMAL_19, STAR_LIST_NORMAL_20;
	// Lists 41..51; 51 is the bonus run, drawn only at 9, 19, 29 ... checkpoints.
	static const StarList STAR_LIST_HARD_1, STAR_LIST_HARD_2, STAR_LIST_HARD_3, STAR_LIST_HARD_4;
	static const StarList STAR_LIST_HARD_5, STAR_LIST_HARD_6, STAR_LIST_HARD_7, STAR_LIST_HARD_8;
	static const StarList STAR_LIST_HARD_9, STAR_LIST_HARD_10, STAR_LIST_HARD_11;

	// Tier (0 easy, 1 normal, 2 hard) by checkpoints reached: index cp % 5 + 5 * min(cp / 5, 3),
	// so from 15 checkpoints on the last five repeat.
	static const int stageList[20];
	// The hidden lists, the only ones with a kind-1 row: two easy, three normal, three hard.
	static const int hideStage[8];

	// List n, or null when n is not a list number.
	static const StarList* getList(int n);
	static bool isHideIndex(int n);

	// --- The cursor ---
	// A cursor found off the tables is reported and restarts on row 0 of a
	// random opening list rather than reading outside them.

	// Launch: the counts, then row 0 of a random opening list (1..3).
	static void initStarData();
	// Sets the list counts per tier.
	static void readData();
	// Start of every play: row 0 of a random opening list, or of list 2 (the
	// tutorial course) while the first-play tutorial has not been shown.
	static void initGame();
	// The row under the cursor; does not advance.
	static const float* getCurrentData();
	// Advances to the next row; past row 14 comes row 0 of getNextList().
	static const float* getNextData();
	// The list to follow the current one, drawn for the checkpoints reached now.
	static int getNextList();

	static int getCurrentList() { return m_currentList; }
	static int getCurrentIndex() { return m_currentIndex; }
	// Puts the cursor anywhere, even out of range (tests).
	static void setCursorForTests(int list, int index) {
		m_currentList = list;
		m_currentIndex = index;
	}

private:
	// A cursor outside the tables starts over on a fresh opening list.
	static void recoverCursor();

	static int m_currentList;
	static int m_currentIndex;
	static int m_easyData;
	static int m_normalData;
	static int m_hardData;
	static int m_totalData;
};
