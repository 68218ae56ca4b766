// The achievements and ranking lists: what a row shows, taking a reward, the
// invite row under the last friend and friends' pictures from the cache.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "label/Label.h"
#include "menus/ListFixture.h"
#include "menus/lists/ArchList.h"
#include "menus/lists/ArchListItem.h"
#include "menus/lists/FriendsRankList.h"
#include "menus/lists/FriendsRankListItem.h"
#include "particle/ParticleSystem.h"
#include "profile/ArchManager.h"
#include "profile/Bank.h"
#include "profile/GameCount.h"
#include "profile/GameData.h"
#include "services/FriendsManager.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrame.h"
#include "support/Created.h"
#include "widgets/TextSprite.h"

using mv::test::created;

namespace {

// Fills achievement and ranking rows and reads back what their nodes display. In the achievement
// tests a reward shows while claimed is below tier; taking it changes the profile at once, while
// the cup fills only after an animation driven by step. The ranking tests refill one list with
// different rows, so a reused node or the invite row must not keep its former state.
class ListItemsTest : public mv::test::ListFixture {};

TEST_F(ListItemsTest, AnAchievementRowShowsWhatItsTiersAllow) {
	struct Case {
		const char* what;
		int claimed, tier;
		float progress;
		bool complete, reward, bar;
		int fullCups;
		const char* percent;
	};
	// A percent of nullptr means the label must be hidden. Full cups equal claimed, and the reward
	// replaces the bar when claimed is below tier: 1 of 2 shows the reward, 2 of 2 shows the bar
	// at 50%.
	const Case cases[] = {
	    {"nothing reached", 0, 0, 0.42f, false, false, true, 0, "42%"},
	    {"a tier waits", 1, 2, 0.0f, false, true, false, 1, nullptr},
	    {"claimed up to the reached tier", 2, 2, 0.5f, false, false, true, 2, "50%"},
	    {"all three taken", 3, 3, 0.0f, true, false, false, 3, nullptr},
	};
	// One item serves every case, so each reset must undo the last: the label hidden by the second
	// case has to return in the third.
	ArchListItem* item = created(ArchListItem::create(nullptr));
	scene->addChild(item);
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		ArchItem row;
		row.type = 4;
		row.title = "Title";
		row.intro[0] = row.intro[1] = row.intro[2] = "Do it";
		row.claimed = c.claimed;
		row.tier = c.tier;
		row.progress = c.progress;
		item->resetWithTag(0, row);
		EXPECT_EQ(item->isComplete(), c.complete);
		EXPECT_EQ(item->isRewardShown(), c.reward);
		EXPECT_EQ(item->isBarShown(), c.bar);
		for (int i = 0; i < 3; ++i)
			EXPECT_EQ(item->isCupFull(i), i < c.fullCups) << "cup " << i;
		EXPECT_EQ(item->getPercentLabel()->isVisible(), c.percent != nullptr);
		if (c.percent != nullptr) {
			EXPECT_EQ(item->getPercentLabel()->getString(), c.percent);
		}
	}
}

TEST_F(ListItemsTest, TakingARewardFillsTheCupAndAsksForTheNextUnclaimed) {
	ArchManager* arch = ArchManager::sharedArchManager();
	const int type = arch->getArchItems().at(0).type;
	// Each type has three tiers stored side by side, so type * 3 is its first; type 2 would start
	// at index 6. A count exactly equal to the requirement must be enough to reach tier 1.
	GameCount::getInstance().setCount(type, GameData::archReq[type * 3]);
	arch->checkArch(type, true);
	arch->recheckRewardCount();
	ASSERT_EQ(arch->getArchItems().at(0).tier, 1);
	ArchList* list = created(ArchList::create(5));
	list->setHost(&buttons);
	scene->addChild(list);
	list->resetStartData();
	list->resetWithList();
	ArchListItem* item = list->getItem(0);
	ASSERT_TRUE(item->isRewardShown());
	const int gems0 = Bank::getInstance().getGems();
	item->getRewardCallBack(nullptr);
	// Gems and claimed are settled in the callback itself, before a frame runs; the cup's look
	// waits for the animation.
	EXPECT_EQ(Bank::getInstance().getGems(), gems0 + GameData::archReward[type * 3]);
	EXPECT_EQ(arch->getArchItems().at(0).claimed, 1);
	EXPECT_EQ(buttons.runs, 1);
	EXPECT_FALSE(item->isRewardShown());
	EXPECT_TRUE(item->getCupMarker()->isVisible());
	EXPECT_LT(item->getCupMarker()->getScale(), 0.5f);
	// The sparkle waits hidden over the cup for the marker to grow.
	mv::ParticleSystem* sparkle = nullptr;
	for (mv::Node* child : list->getChildren()) {
		if (auto* found = dynamic_cast<mv::ParticleSystem*>(child)) sparkle = found;
	}
	ASSERT_NE(sparkle, nullptr);
	EXPECT_FALSE(sparkle->isVisible());
	EXPECT_EQ(sparkle->getZOrder(), ArchList::kEffectZ);
	// An item at Y -110 puts the sparkle at -80.
	EXPECT_FLOAT_EQ(sparkle->getPositionY(), item->getPositionY() + 55.0f - 25.0f);
	step(12);  // 0.2 s
	EXPECT_FALSE(sparkle->isVisible());
	// 12 + 18 = 30 frames make 0.5 s, and by then the marker has handed over to the full cup.
	step(18);  // past the 0.3 s growth
	EXPECT_TRUE(sparkle->isVisible());
	EXPECT_FALSE(item->getCupMarker()->isVisible());
	EXPECT_TRUE(item->isCupFull(0));
	EXPECT_TRUE(item->isBarShown());
	// A second tap before the next tier is reached takes nothing.
	item->getRewardCallBack(nullptr);
	// claimed and tier are both 1 now, so there is nothing left to take.
	EXPECT_EQ(arch->getArchItems().at(0).claimed, 1);
}

FriendsRankItem rankRow(int i, const std::string& url = "") {
	FriendsRankItem item;
	item.id = std::to_string(1000 + i);
	item.name = "Friend " + std::to_string(i);
	// Scores fall as i rises, so the rows are already in rank order: 0 gives 90,000 and 11 gives
	// 79,000.
	item.scoreText = std::to_string(90 - i) + ",000";
	item.pictureUrl = url;
	item.pictureWidth = 50;
	item.pictureHeight = 50;
	return item;
}

TEST_F(ListItemsTest, TheInviteRowSitsUnderTheLastFriend) {
	FriendsRankList* list = created(FriendsRankList::create(5));
	scene->addChild(list);
	list->resetStartData();
	// Two rows fit on five nodes and twelve do not. The invite row counts as one more row: 3 * 110
	// = 330, then 13 * 110 = 1430.
	for (int rows : {2, 12}) {
		SCOPED_TRACE(rows);
		std::vector<FriendsRankItem> items;
		for (int i = 0; i < rows; ++i)
			items.push_back(rankRow(i));
		list->resetWithList(items);
		EXPECT_FLOAT_EQ(list->getInviteRow()->getPositionY(), -110.0f * (rows + 1));
		EXPECT_FLOAT_EQ(list->getContentHeight(), 110.0f * (rows + 1));
		EXPECT_EQ(list->getItem(1)->getPositionText()->getString(), "2.");
	}
}

TEST_F(ListItemsTest, AFriendsPictureComesFromTheCacheElseTheDefault) {
	// Set before httpToLocal is asked for the file's place and before the fill looks for the
	// picture.
	FacebookManager::CachePath = tempDir().string() + "/";
	const std::string cached = "https://pictures.example/cached.png";
	std::filesystem::copy_file(std::filesystem::path(MV_ASSET_ROOT) / "scene/main.png",
	                           FriendsManager::httpToLocal(cached));
	FriendsRankList* list = created(FriendsRankList::create(5));
	scene->addChild(list);
	list->resetStartData();
	list->resetWithList({rankRow(0, cached), rankRow(1, "https://pictures.example/missing.png"), rankRow(2)});
	mv::SpriteFrame* fallback = TextureManager::loadFrame("avatar_default.png");
	ASSERT_NE(fallback, nullptr);
	EXPECT_FALSE(list->getItem(0)->getAvatar()->isFrameDisplayed(fallback));
	// The row gives the picture as 50 x 50, so scales of 1.36 and 1.58 stretch it to 68 x 79.
	EXPECT_FLOAT_EQ(list->getItem(0)->getAvatar()->getScaleX(), 68.0f / 50.0f);
	EXPECT_FLOAT_EQ(list->getItem(0)->getAvatar()->getScaleY(), 79.0f / 50.0f);
	// Row 1 names a picture that is not in the cache and row 2 names none; both show the default
	// unscaled.
	for (int i : {1, 2}) {
		EXPECT_TRUE(list->getItem(i)->getAvatar()->isFrameDisplayed(fallback)) << i;
		EXPECT_FLOAT_EQ(list->getItem(i)->getAvatar()->getScaleX(), 1.0f);
	}
	// The node that showed a picture goes back to the default for a row without one.
	list->resetWithList({rankRow(5)});
	EXPECT_TRUE(list->getItem(0)->getAvatar()->isFrameDisplayed(fallback));
	FacebookManager::CachePath.clear();
}

}  // namespace
