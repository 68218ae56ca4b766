// The achievement banner: which pushes are queued, one announcement every
// 2 s while a scene holds the bar, what a scene change does to the one on its
// way, and what waits while no scene holds it.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "menus/ArchBar.h"
#include "shops/ShopFixture.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrameCache.h"

namespace mv::test {
namespace {

using Queue = std::vector<std::pair<int, int>>;

class ArchBarTest : public ShopFixture {
protected:
	static ArchBar* bar() { return ArchBar::sharedArchBar(); }

	static Queue queue() {
		Queue q;
		for (int i = 0; i < bar()->getQueueSize(); ++i)
			q.push_back(bar()->getQueueAt(i));
		return q;
	}

	// A host of its own in the running scene, like a scene's layer.
	Node* addHost() {
		Node* holder = Node::create();
		scene->addChild(holder);
		return holder;
	}

	static float parkedY() { return ScreenChanger::scp(0.0f, ScreenChanger::getOffsetY() + ArchBar::kParkedY).y; }
	static float shownY() { return ScreenChanger::scp(0.0f, ScreenChanger::getOffsetY() + ArchBar::kShownY).y; }
	static float bannerY() { return bar()->getBanner()->getPosition().y; }

	static bool shows(const Sprite* sprite, const char* frame) {
		return sprite->isFrameDisplayed(Director::getInstance().getSpriteFrameCache().loadFrame(frame));
	}

	int fanfares() const { return audio.plays("m_level_up"); }
};

struct PushCase {
	const char* name;
	Queue pushes;
	Queue queued;
};

const PushCase PUSHES[] = {
    {"three tiers at once", {{5, 1}, {5, 2}, {5, 3}}, {{5, 1}, {5, 2}, {5, 3}}},
    {"the same tier again", {{3, 1}, {3, 1}}, {{3, 1}}},
    {"a lower tier after a higher one", {{7, 2}, {7, 1}}, {{7, 2}}},
    {"tier 0 and tier 4", {{2, 0}, {2, 4}, {2, -1}}, {}},
    {"a skipped tier, then the one skipped", {{9, 1}, {9, 3}, {9, 2}}, {{9, 1}, {9, 3}}},
    {"achievements apart", {{0, 1}, {21, 1}, {0, 2}}, {{0, 1}, {21, 1}, {0, 2}}},
};

TEST_F(ArchBarTest, QueuesEachNewTierOnceAndNothingElse) {
	for (const PushCase& c : PUSHES) {
		SCOPED_TRACE(c.name);
		ArchBar::purgeSharedArchBar();
		for (const auto& [index, tier] : c.pushes)
			bar()->pushToShow(index, tier);
		EXPECT_EQ(queue(), c.queued);
		// No scene holds the bar: nothing is shown, nothing is heard.
		EXPECT_EQ(bar()->getParent(), nullptr);
		EXPECT_FALSE(bar()->isShowing());
	}
	EXPECT_EQ(fanfares(), 0);
}

TEST_F(ArchBarTest, ThreeTiersAtOnceShowOneAfterAnotherTwoSecondsEach) {
	Node* holder = addHost();
	bar()->setParentAndzOrder(holder, 11);
	bar()->pushToShow(5, 1);
	bar()->pushToShow(5, 2);
	bar()->pushToShow(5, 3);
	ASSERT_EQ(bar()->getParent(), holder);
	EXPECT_EQ(bar()->getZOrder(), 11);
	EXPECT_EQ(fanfares(), 1);
	EXPECT_EQ(bannerY(), parkedY());

	const char* cups[] = {"arch_bar_cup_1.png", "arch_bar_cup_2.png", "arch_bar_cup_3.png"};
	for (int shown = 0; shown < 3; ++shown) {
		SCOPED_TRACE(shown);
		EXPECT_EQ(bar()->getQueueAt(0), std::make_pair(5, shown + 1));
		EXPECT_TRUE(shows(bar()->getCup(), cups[shown]));
		EXPECT_TRUE(shows(bar()->getTitle(), "arch_title_6.png"));
		step(30);  // the drop, 0.5 s
		EXPECT_NEAR(bannerY(), shownY(), 0.5f);
		step(60);  // held for 1 s
		EXPECT_NEAR(bannerY(), shownY(), 0.5f);
		step(25);  // on its way back up, still the same announcement
		EXPECT_GT(bannerY(), shownY() + 10.0f);
		EXPECT_EQ(bar()->getQueueSize(), 3 - shown);
		step(6);  // 2 s and a frame: the next one starts from the top
		EXPECT_EQ(bar()->getQueueSize(), 2 - shown);
		EXPECT_EQ(fanfares(), shown == 2 ? 3 : shown + 2);
	}
	// All shown: the bar leaves its host until there is more.
	EXPECT_FALSE(bar()->isShowing());
	EXPECT_EQ(bar()->getParent(), nullptr);
	EXPECT_EQ(bar()->getHost(), holder);

	bar()->pushToShow(8, 1);
	EXPECT_EQ(bar()->getParent(), holder);
	EXPECT_TRUE(bar()->isShowing());
	EXPECT_EQ(fanfares(), 4);
}

// Two ways a scene change reaches the bar: the next scene lends it to itself
// while the last one still holds it, or the last one takes it back and the
// bar waits a while with no host.
struct ChangeCase {
	const char* name;
	bool takenBackFirst;
	int framesWithoutHost;
};

const ChangeCase CHANGES[] = {
    {"lent on directly", false, 0},
    {"taken back, then lent", true, 0},
    {"taken back, a gap, then lent", true, 300},
};

TEST_F(ArchBarTest, ASceneChangeMidBannerShowsItAgainFromTheStartInTheNextHost) {
	for (const ChangeCase& c : CHANGES) {
		SCOPED_TRACE(c.name);
		ArchBar::purgeSharedArchBar();
		Node* first = addHost();
		bar()->setParentAndzOrder(first, 11);
		bar()->pushToShow(2, 1);
		bar()->pushToShow(4, 2);
		step(60);  // the first announcement is showing
		ASSERT_NEAR(bannerY(), shownY(), 0.5f);

		if (c.takenBackFirst) {
			bar()->resetParentAndzOrder();
			EXPECT_EQ(bar()->getParent(), nullptr);
			EXPECT_EQ(bar()->getHost(), nullptr);
			EXPECT_FALSE(bar()->isShowing());
			step(c.framesWithoutHost);
			// Its movement stopped with it.
			EXPECT_NEAR(bannerY(), shownY(), 0.5f);
		}
		// A scene that arrives lends the bar to itself before the last one leaves.
		Node* next = addHost();
		bar()->setParentAndzOrder(next, 14);
		first->removeFromParent(true);
		EXPECT_EQ(bar()->getParent(), next);
		EXPECT_EQ(bar()->getZOrder(), 14);
		EXPECT_EQ(queue(), (Queue{{2, 1}, {4, 2}}));
		EXPECT_EQ(bannerY(), parkedY());
		step(30);
		EXPECT_NEAR(bannerY(), shownY(), 0.5f);
		EXPECT_TRUE(shows(bar()->getTitle(), "arch_title_3.png"));
		step(91);  // the full 2 s again, then the second one
		EXPECT_EQ(queue(), (Queue{{4, 2}}));
		step(125);
		EXPECT_TRUE(queue().empty());
		EXPECT_EQ(bar()->getParent(), nullptr);
		next->removeFromParent(true);
	}
}

TEST_F(ArchBarTest, PushedWithNoHostAppearAtTheNextAttach) {
	bar()->pushToShow(0, 1);
	bar()->pushToShow(16, 2);
	step(300);
	EXPECT_EQ(bar()->getParent(), nullptr);
	EXPECT_EQ(fanfares(), 0);

	Node* holder = addHost();
	bar()->setParentAndzOrder(holder, 11);
	EXPECT_EQ(bar()->getParent(), holder);
	EXPECT_TRUE(bar()->isShowing());
	EXPECT_EQ(fanfares(), 1);
	EXPECT_TRUE(shows(bar()->getTitle(), "arch_title_1.png"));
	step(121);
	EXPECT_TRUE(shows(bar()->getTitle(), "arch_title_17.png"));
	EXPECT_TRUE(shows(bar()->getCup(), "arch_bar_cup_2.png"));
	step(125);
	EXPECT_TRUE(queue().empty());
	EXPECT_EQ(fanfares(), 2);
}

TEST_F(ArchBarTest, PurgingTakesTheBarOutOfItsHost) {
	Node* holder = addHost();
	bar()->setParentAndzOrder(holder, 11);
	bar()->pushToShow(1, 1);
	ASSERT_EQ(holder->getChildrenCount(), 1u);
	ArchBar::purgeSharedArchBar();
	EXPECT_EQ(holder->getChildrenCount(), 0u);
	step(130);  // nothing left running calls into the released bar
}

}  // namespace
}  // namespace mv::test
