// The gift list and the send-gifts list: what accepting and sending grant,
// queue, count and tell the host, and the day-long wait between gifts.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "menus/ListFixture.h"
#include "menus/lists/FriendsList.h"
#include "menus/lists/FriendsListItem.h"
#include "menus/lists/GiftList.h"
#include "menus/lists/GiftListItem.h"
#include "profile/GameCount.h"
#include "profile/GameData.h"
#include "profile/Props.h"
#include "support/Created.h"

using mv::test::created;

namespace {

// Builds gift and friend rows in memory, shows them in real lists and taps their buttons through
// the callbacks. Results are read from the shared managers and profile, from the recorded host
// calls, and from RecordedButtons, which holds the last on or off state the list asked for. Where
// host.clear() is called, it drops earlier calls so that the counts cover the step under test
// alone. Type 0 gifts give a life and type 1 gifts a boost.
GiftItem gift(const char* id, int type) {
	GiftItem item;
	item.requestId = id;
	item.senderId = std::string("1") + id;
	item.senderName = std::string("Sender ") + id;
	item.type = type;
	return item;
}

// A lastSendTime of 0 makes a friend who can be sent a gift at once.
FriendsItem friendRow(const char* id, int lastSendTime = 0) {
	FriendsItem item;
	item.id = id;
	item.name = std::string("Friend ") + id;
	item.installed = true;
	item.lastSendTime = lastSendTime;
	return item;
}

class GiftListsTest : public mv::test::ListFixture {
protected:
	GiftList* giftList(const std::vector<GiftItem>& rows) {
		GiftList* list = created(GiftList::create(5));
		list->setHost(&buttons);
		scene->addChild(list);
		list->resetStartData();
		list->resetWithList(rows);
		return list;
	}
	FriendsList* friendsList(const std::vector<FriendsItem>& rows) {
		FriendsList* list = created(FriendsList::create(5));
		// The host is attached before the fill because the list reports button states while
		// filling: the send-bar test reads selectAll straight after this method.
		list->setHost(&buttons);
		scene->addChild(list);
		list->resetStartData();
		list->resetWithList(rows);
		return list;
	}
	// Both kinds of life are added, so the tests hold whichever of the two a gift raises.
	int lives() { return UserData::sharedUserData()->getNormalLife() + UserData::sharedUserData()->getExtraLife(); }
	int receivedCount() { return GameCount::getInstance().getCount(GameCount::kReceiveGift); }
};

TEST_F(GiftListsTest, AcceptAllGrantsEveryOpenGiftWithOneToastAndCount) {
	GiftList* list = giftList({gift("101", 0), gift("102", 1), gift("103", 0)});
	const int lives0 = lives();
	const int boosts0 = Props::getInstance().getPropNumber(0);
	const int count0 = receivedCount();
	host.clear();
	// Two type 0 gifts and one type 1 gift are summed by type into a single toast.
	list->AccpetAllGift();
	EXPECT_EQ(lives(), lives0 + 2);
	EXPECT_EQ(Props::getInstance().getPropNumber(0), boosts0 + 1);
	EXPECT_EQ(receivedCount(), count0 + 3);
	const auto toasts = host.callsOf("showToast");
	ASSERT_EQ(toasts.size(), 1u);
	EXPECT_EQ(toasts[0].args.at(0), "Receive : life X 2 , Boost X 1");
	for (int i = 0; i < 3; ++i) {
		EXPECT_TRUE(list->isAccepted(i));
		EXPECT_FALSE(list->getItem(i)->getAcceptButton()->isEnabled());
	}
	// All three deletions are queued; the first went to the host.
	EXPECT_EQ(GiftManager::sharedGiftManager()->getDeleteQueue().size(), 3u);
}

TEST_F(GiftListsTest, AcceptingOneGiftLeavesAcceptAllOnUntilTheLastOne) {
	GiftList* list = giftList({gift("201", 1), gift("202", 0)});
	const int boosts0 = Props::getInstance().getPropNumber(0);
	host.clear();
	list->getItem(0)->acceptCallBack(nullptr);
	EXPECT_EQ(Props::getInstance().getPropNumber(0), boosts0 + 1);
	// Gift 202 is still open here, so accept-all stays on; accepting it below turns the button
	// off.
	EXPECT_EQ(buttons.receiveAll, 1);
	ASSERT_EQ(host.callsOf("showToast").size(), 1u);
	EXPECT_EQ(host.callsOf("showToast")[0].args.at(0), GameData::ReceiveGiftStringWithType[1]);
	list->getItem(1)->acceptCallBack(nullptr);
	EXPECT_EQ(buttons.receiveAll, 0);
	// Accept-all afterwards grants nothing more.
	const int lives1 = lives();
	list->AccpetAllGift();
	EXPECT_EQ(lives(), lives1);
	// A refill clears the flags: the rows shown again can be accepted.
	list->resetWithList({gift("203", 0)});
	EXPECT_TRUE(list->getItem(0)->getAcceptButton()->isEnabled());
	// One row needs one node, so the node that showed gift 202 must be hidden.
	EXPECT_FALSE(list->getItem(1)->isVisible());
}

TEST_F(GiftListsTest, TheSendBarWaitsOneDayThenEnablesItself) {
	const int now = 1800000000;
	setServerNow(now);
	const int delay = GameData::giftSendDelayTime;
	// Friend 301 was sent a gift delay - 1 seconds ago, which leaves one second to wait; with a
	// delay of 100 the bar would read 99 percent.
	FriendsList* list = friendsList({friendRow("301", now - delay + 1), friendRow("302")});
	FriendsListItem* waiting = list->getItem(0);
	EXPECT_FALSE(waiting->canSend());
	EXPECT_TRUE(waiting->isBarShown());
	EXPECT_NEAR(waiting->getBarPercent(), 100.0f * (delay - 1) / delay, 0.01f);
	EXPECT_FALSE(waiting->getLifeButton()->isEnabled());
	// A friend still waiting counts as sent from the first fill on.
	EXPECT_TRUE(list->isSent(0));
	EXPECT_EQ(buttons.selectAll, 1);  // friend 302 can still get one

	step(2);
	EXPECT_FALSE(waiting->canSend());  // the clock has not moved
	// The wait follows the clock, not the frame count, and the row notices its end during a frame,
	// so a step has to come after the advance.
	host.advanceClock(1);
	step();
	EXPECT_TRUE(waiting->canSend());
	EXPECT_FALSE(waiting->isBarShown());
	EXPECT_TRUE(waiting->getLifeButton()->isEnabled());
	EXPECT_TRUE(waiting->getAutoButton()->isEnabled());
	EXPECT_FALSE(list->isSent(0));
}

TEST_F(GiftListsTest, SendSelectedSendsOnlyTheTickedFriendsInOneRequest) {
	setServerNow(1800000000);
	FriendsList* list = friendsList({friendRow("401"), friendRow("402"), friendRow("403")});
	host.clear();
	// With nobody ticked there must be no request at all, not one with an empty id list.
	list->sendSelect();
	EXPECT_EQ(host.count("FBsendGift"), 0);

	list->getItem(0)->checkCallBack(nullptr);
	list->getItem(2)->checkCallBack(nullptr);
	EXPECT_EQ(buttons.sendSelect, 1);
	EXPECT_EQ(buttons.selectAll, 1);  // 402 is still unticked
	list->sendSelect();
	const auto sends = host.callsOf("FBsendGift");
	ASSERT_EQ(sends.size(), 1u);
	EXPECT_EQ(sends[0].args.at(0), "401,403");
	EXPECT_TRUE(list->isSent(0));
	EXPECT_FALSE(list->isSent(1));
	EXPECT_TRUE(list->isSent(2));
	EXPECT_FALSE(list->getItem(0)->canSend());
	EXPECT_FALSE(list->getItem(0)->isTicked());
	// The send time is kept by GiftManager as well as in the list.
	EXPECT_GT(GiftManager::sharedGiftManager()->getLastSendTime("401"), 0);
	// A sent friend can be neither ticked nor selected by select-all.
	list->selectByTag(0, true);
	EXPECT_FALSE(list->isSelected(0));
	list->selectAll();
	EXPECT_FALSE(list->isSelected(0));
	EXPECT_TRUE(list->isSelected(1));
	EXPECT_TRUE(list->getItem(1)->isTicked());
}

TEST_F(GiftListsTest, SendingToOneFriendUsesTheCurrentGiftType) {
	setServerNow(1800000000);
	// currentGiftType is static; the fixture's SetUp puts it back to 0 before the next test.
	GiftManager::currentGiftType = 1;
	FriendsList* list = friendsList({friendRow("501"), friendRow("502")});
	list->updateAllGiftType();
	EXPECT_TRUE(list->getItem(0)->getAutoButton()->isVisible());
	EXPECT_FALSE(list->getItem(0)->getLifeButton()->isVisible());
	host.clear();
	// The tick is set first to show that a single send also clears it and, with no tick left,
	// turns the send-selected button off.
	list->getItem(1)->checkCallBack(nullptr);
	list->getItem(1)->sendCallBack(nullptr);
	const auto sends = host.callsOf("FBsendGift");
	ASSERT_EQ(sends.size(), 1u);
	EXPECT_EQ(sends[0].args, (std::vector<std::string>{"502", "1"}));
	EXPECT_FALSE(list->isSelected(1));
	EXPECT_EQ(buttons.sendSelect, 0);
	// A second tap within the day sends nothing.
	list->getItem(1)->sendCallBack(nullptr);
	// The count still includes the first send, so 1 means the second tap added none.
	EXPECT_EQ(host.count("FBsendGift"), 1);
}

}  // namespace
