// The ring: n nodes show any number of rows, and a move refills only the
// nodes whose rows changed.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "menus/RecordingList.h"
#include "support/Created.h"
#include "support/EngineTest.h"

using mv::test::created;

namespace {

// Drives a recycling list through RecordingList, whose shown array gives the row each node holds
// and whose fills log pairs a node with its new row. Tests build a list with make, change its Y,
// call updateByMove so the nodes catch up, and compare them with the top row the list reports.
class BaseListTest : public mv::test::EngineTest {
protected:
	RecordingList* make(int n, int rows) {
		RecordingList* list = created(RecordingList::create(n));
		scene->addChild(list);
		list->setPosition(4.0f, 420.0f);
		list->resetStartData();
		list->resetWithRows(rows);
		return list;
	}
	// Puts the list where row `top` (1-based) is the top row and moves.
	static void scrollToTop(RecordingList* list, int top) {
		// Y grows as the list scrolls down its rows. The extra 1 lands just past the boundary:
		// with start 420 and height 110, top row 8 gives 420 + 770 + 1 = 1191.
		list->setPositionY(list->getStartY() + BaseList::kItemHeight * (top - 1) + 1.0f);
		list->updateByMove();
	}
	// Every visible node shows a distinct row of the window at its row's Y.
	static void expectWindow(RecordingList* list) {
		const int n = list->getNodeCount();
		// A set drops duplicates, so two nodes showing one row leave it short and the comparison
		// fails.
		std::set<int> rows;
		for (int i = 0; i < n; ++i) {
			const int row = list->shown[static_cast<size_t>(i)];
			rows.insert(row);
			EXPECT_FLOAT_EQ(list->getItemNode(i)->getPositionY(), -110.0f * static_cast<float>(row + 1))
			    << "node " << i;
		}
		std::set<int> want;
		// The top row is 1-based and shown is 0-based: top row 8 on five nodes wants rows 7 to 11.
		for (int r = list->getTopRow() - 1; r < list->getTopRow() - 1 + n; ++r)
			want.insert(r);
		EXPECT_EQ(rows, want);
	}
};

TEST_F(BaseListTest, FewerRowsThanNodesHidesTheRestAndNeverRefills) {
	RecordingList* list = make(5, 2);
	EXPECT_FALSE(list->isRecycling());
	EXPECT_FLOAT_EQ(list->getContentHeight(), 220.0f);
	int hidden = 0;
	for (int i = 0; i < 5; ++i)
		hidden += list->getItemNode(i)->isVisible() ? 0 : 1;
	EXPECT_EQ(hidden, 3);
	for (float y = 420.0f; y < 1200.0f; y += 37.0f) {
		list->setPositionY(y);
		list->updateByMove();
	}
	EXPECT_TRUE(list->fills.empty());
}

TEST_F(BaseListTest, MovesRefillOnlyTheNodesThatChangedRows) {
	// Each case scrolls from one top row to another and names how many
	// nodes the move may refill.
	struct Case {
		const char* what;
		int from, to;
		size_t refills;
	};
	// Refills equal the distance between top rows, capped at the five nodes. The last top row is
	// 100 - 5 + 1 = 96, so the jump to 5000 moves 95 rows and refills five.
	const Case cases[] = {
	    {"one row on", 1, 2, 1},
	    {"n rows on", 1, 6, 5},
	    {"a jump of more than n rows", 1, 40, 5},
	    {"a jump back of more than n rows", 40, 3, 5},
	    {"one row back up", 8, 7, 1},
	    {"three rows back up", 8, 5, 3},
	    {"past the last top row", 1, 5000, 5},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		RecordingList* list = make(5, 100);
		scrollToTop(list, c.from);
		list->fills.clear();
		scrollToTop(list, c.to);
		EXPECT_EQ(list->fills.size(), c.refills);
		EXPECT_EQ(list->getTopRow(), std::min(c.to, 96));
		expectWindow(list);
		list->removeFromParent();
	}
}

TEST_F(BaseListTest, OneRowBackUpRefillsTheNodeThatLeftAtTheBottom) {
	RecordingList* list = make(5, 100);
	scrollToTop(list, 8);  // rows 7..11 in view (0-based)
	int bottomNode = -1;
	// The ring turns while scrolling, so the node holding row 11 has to be looked up.
	for (int i = 0; i < 5; ++i) {
		if (list->shown[static_cast<size_t>(i)] == 11) bottomNode = i;
	}
	ASSERT_GE(bottomNode, 0);
	list->fills.clear();
	scrollToTop(list, 7);
	ASSERT_EQ(list->fills.size(), 1u);
	EXPECT_EQ(list->fills[0].first, bottomNode);
	EXPECT_EQ(list->fills[0].second, 6);
}

TEST_F(BaseListTest, ASlowScrollThroughEveryRowKeepsTheWindowWhole) {
	RecordingList* list = make(5, 23);
	// Steps of 13 are shorter than a row, so no top row is skipped, and Y runs on past 19, the
	// last top row for 23 rows.
	for (float y = 420.0f; y < 420.0f + 23 * 110.0f; y += 13.0f) {
		list->setPositionY(y);
		list->updateByMove();
		expectWindow(list);
	}
	for (float y = 420.0f + 23 * 110.0f; y > 300.0f; y -= 29.0f) {
		list->setPositionY(y);
		list->updateByMove();
		expectWindow(list);
	}
	EXPECT_EQ(list->getTopRow(), 1);
}

TEST_F(BaseListTest, ARefillStartsTheWindowAgain) {
	RecordingList* list = make(5, 100);
	scrollToTop(list, 30);
	list->resetWithRows(7);
	EXPECT_EQ(list->getTopRow(), 1);
	EXPECT_EQ(list->getRingOffset(), 0);
	// Seven rows on five nodes leave 7 - 5 + 1 = 3 possible top rows.
	EXPECT_EQ(list->getLastTopRow(), 3);
	EXPECT_FLOAT_EQ(list->getContentHeight(), 770.0f);
	for (int i = 0; i < 5; ++i)
		EXPECT_EQ(list->shown[static_cast<size_t>(i)], i);
}

}  // namespace
