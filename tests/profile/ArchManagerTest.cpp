/*
 * Drives the achievements from counter to reward: a GameCount setter changes a number, ArchManager
 * turns it into a tier and a progress, ArchBar queues a banner for a new tier, and a claim pays
 * gems into the Bank. The claims are kept as one scrambled string in the store, which is why
 * several cases purge the manager and build it again. Order matters throughout, because counters
 * set before the manager exists count as loaded and queue nothing.
 */
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "menus/ArchBar.h"
#include "profile/ArchManager.h"
#include "profile/Bank.h"
#include "profile/GameCount.h"
#include "profile/ProfileTestFixture.h"
#include "store/SavedData.h"
#include "support/LogCapture.h"

namespace mv::test {
namespace {

using Queue = std::vector<std::pair<int, int>>;

// Helpers over the shared fixture. Since that fixture releases the singletons around each case,
// the first sharedArchManager() or itemOf() call in a case builds a new manager.
class ArchManagerTest : public GameStateTest {
protected:
	// An asset root whose dictionary has texts for types 0, 2 and 6 only.
	void writeTexts(const std::string& extraEntries = "") {
		// The keys count from 1 while types count from 0, so arch_title_7 belongs to type 6.
		// Callers write the file before they first touch the manager.
		const std::filesystem::path root = tempDir();
		std::filesystem::create_directories(root / "scene");
		std::ofstream out(root / "scene" / "archString.xml");
		out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
		       "<key>arch_title_1</key><string>Regular</string>\n"
		       "<key>arch_intro_1</key><string>Play %s games</string>\n"
		       "<key>arch_title_3</key><string>Collector</string>\n"
		       "<key>arch_intro_3</key><string>Unlock %s heroes</string>\n"
		       "<key>arch_title_7</key><string>Exterminator</string>\n"
		       "<key>arch_intro_7</key><string>Kill %s bugs</string>\n"
		    << extraEntries << "</dict></plist>\n";
		// Closing flushes the text to disk before the asset root points at it.
		out.close();
		Director::getInstance().getFileUtils().setAssetRoot(root.string());
	}

	// The list is indexed by position and not by type, so a type has to go through positionOf
	// first.
	const ArchItem& itemOf(int type) {
		return ArchManager::sharedArchManager()->getArchItems()[static_cast<size_t>(ArchManager::positionOf(type))];
	}

	// Asks whether the bar exists before fetching it, so that looking at the queue does not create
	// one. No bar reads as an empty queue.
	Queue queue() {
		if (!ArchBar::hasSharedArchBar()) return {};
		const ArchBar* bar = ArchBar::sharedArchBar();
		Queue q;
		for (int i = 0; i < bar->getQueueSize(); ++i)
			q.push_back(bar->getQueueAt(i));
		return q;
	}
};

TEST_F(ArchManagerTest, TextsComeFromTheDictionaryWithFormattedRequirements) {
	writeTexts();
	// The capture has to be in place before the first itemOf, which builds the manager.
	LogCapture log;
	const ArchItem& kills = itemOf(6);
	EXPECT_EQ(kills.title, "Exterminator");
	EXPECT_EQ(kills.intro[0], "Kill 2,000 bugs");
	EXPECT_EQ(kills.intro[1], "Kill 20,000 bugs");
	EXPECT_EQ(kills.intro[2], "Kill 200,000 bugs");
	// Fixed intros replace the formatted ones.
	EXPECT_EQ(itemOf(0).intro[0], "Play the game one time");
	EXPECT_EQ(itemOf(0).intro[1], "Play 75 games");
	EXPECT_EQ(itemOf(2).intro[2], "Unlock all hero characters");
	// Nineteen achievements have no texts in this dictionary.
	EXPECT_EQ(log.warnings("arch"), 1);
	EXPECT_TRUE(itemOf(13).title.empty());
}

TEST_F(ArchManagerTest, IntroFormatIsDataNotAPrintfFormat) {
	writeTexts(
	    "<key>arch_title_21</key><string>Doubler</string>\n"
	    "<key>arch_intro_21</key><string>%n%d Score %s under double %s%%</string>\n");
	// Just the first %s is replaced, by the tier 1 target of 1,000,000. The %n, %d, second %s and
	// %% stay as they were, which shows that the text never reaches a printf call as its format.
	EXPECT_EQ(itemOf(20).intro[0], "%n%d Score 1,000,000 under double %s%%");
}

TEST_F(ArchManagerTest, MissingDictionaryLeavesTextsEmptyButKeepsTheAchievements) {
	LogCapture log;
	ArchManager* manager = ArchManager::sharedArchManager();
	EXPECT_EQ(manager->getArchItems().size(), 22u);
	EXPECT_GE(log.warnings("arch"), 1);
	EXPECT_TRUE(ArchManager::isArchManagerInit);
	EXPECT_EQ(itemOf(0).intro[0], "Play the game one time");
}

TEST_F(ArchManagerTest, TiersAndProgressFollowTheCounter) {
	struct Case {
		int type;
		int count;
		int tier;
		float progress;
	};
	// Progress is the whole count over the next tier's target, not the part gained since the last
	// tier. Type 0 has its targets at 1, 75 and 800: a count of 75 gives tier 2 and 75/800. At
	// tier 3 there is no next target, so progress falls to 0.
	const Case cases[] = {
	    {0, 0, 0, 0.0f},
	    {0, 1, 1, 1.0f / 75.0f},
	    {0, 75, 2, 75.0f / 800.0f},
	    {0, 800, 3, 0.0f},
	    {6, 1999, 0, 1999.0f / 2000.0f},
	    {20, 300000000, 3, 0.0f},
	    {13, 3000000, 2, 3000000.0f / 20000000.0f},
	};
	ArchManager* manager = ArchManager::sharedArchManager();
	for (const Case& c : cases) {
		GameCount::getInstance().setCount(c.type, c.count);
		manager->checkArch(c.type, true);
		EXPECT_EQ(itemOf(c.type).tier, c.tier) << c.type << ":" << c.count;
		EXPECT_FLOAT_EQ(itemOf(c.type).progress, c.progress) << c.type << ":" << c.count;
	}
}

TEST_F(ArchManagerTest, CrossingTwoTiersQueuesTwoBannersInOrder) {
	GameCount::getInstance().setMaxCombo(40);  // before the manager: silent
	ArchManager::sharedArchManager();
	EXPECT_TRUE(queue().empty());
	// The setter alone is enough to queue banners once the manager exists. Going from 40 to 300
	// passes the targets of tiers 1 and 2, and each gets its own banner, lowest first.
	GameCount::getInstance().setMaxCombo(300);
	EXPECT_EQ(queue(), (Queue{{1, 1}, {1, 2}}));
	GameCount::getInstance().setMaxCombo(250);  // no tier lost, nothing new
	EXPECT_EQ(queue().size(), 2u);
	// Counts tiers that are reached but not claimed, whether or not their banner has been shown.
	EXPECT_EQ(ArchManager::sharedArchManager()->getRewardCount(), 2);
	EXPECT_EQ(ArchManager::sharedArchManager()->getFirstUnclaimed(), ArchManager::positionOf(1));
}

TEST_F(ArchManagerTest, LoadedCountersQueueNoBanners) {
	// 250,000 is past the third target of 200,000, so one counter makes three rewards claimable at
	// once.
	GameCount::getInstance().setKillBugs(250000);
	ArchManager::sharedArchManager();
	EXPECT_TRUE(queue().empty());
	EXPECT_EQ(itemOf(6).tier, 3);
	EXPECT_EQ(ArchManager::sharedArchManager()->getRewardCount(), 3);
}

TEST_F(ArchManagerTest, ClaimsPayTheTierRewardAndSurviveARestart) {
	Bank::getInstance().setGems(0);
	// 80 games pass the targets 1 and 75 but not 800. Each claim pays one tier, in order: 2 gems,
	// then 8, then nothing, which makes the 10 in the bank.
	GameCount::getInstance().setGamePlayTimes(80);
	ArchManager* manager = ArchManager::sharedArchManager();
	const int position = ArchManager::positionOf(0);
	EXPECT_EQ(manager->claimReward(position), 2);
	EXPECT_EQ(manager->claimReward(position), 8);
	EXPECT_EQ(manager->claimReward(position), 0);  // tier 3 not reached
	EXPECT_EQ(Bank::getInstance().getGems(), 10);
	EXPECT_EQ(manager->getRewardCount(), 0);
	EXPECT_EQ(manager->getFirstUnclaimed(), -1);

	// The purge drops the claims held in memory, so the 2 read below must come from the store.
	ArchManager::purgeSharedArchManager();
	EXPECT_FALSE(ArchManager::isArchManagerInit);
	EXPECT_EQ(ArchManager::sharedArchManager()->getArchItems()[static_cast<size_t>(position)].claimed, 2);
	EXPECT_EQ(ArchManager::sharedArchManager()->getData()[static_cast<size_t>(position)], 2);
}

TEST_F(ArchManagerTest, FullyClaimedAchievementIsNeverRecomputed) {
	GameCount::getInstance().setHeroNumber(5);
	ArchManager* manager = ArchManager::sharedArchManager();
	const int position = ArchManager::positionOf(2);
	for (int i = 0; i < 3; ++i)
		manager->claimReward(position);
	ASSERT_EQ(itemOf(2).claimed, 3);
	// A tier worked out again from a single hero would be below 3. With all three tiers claimed,
	// checkArch has to leave the item alone.
	GameCount::getInstance().setHeroNumber(1);
	manager->checkArch(2, false);
	EXPECT_EQ(itemOf(2).tier, 3);
}

TEST_F(ArchManagerTest, DamagedClaimsMakeEveryReachedTierClaimableAgain) {
	// One game reaches tier 1 only, so exactly one reward can come back after the damage.
	GameCount::getInstance().setGamePlayTimes(1);
	ArchManager::sharedArchManager()->claimReward(ArchManager::positionOf(0));
	ArchManager::purgeSharedArchManager();
	std::string saved = SavedData::store().getString("a_s", "");
	ASSERT_GT(saved.size(), 10u);
	// Picks a letter that differs from the one already there; writing a fixed letter could leave
	// the string unchanged and test nothing.
	saved[saved.size() / 2] = saved[saved.size() / 2] == 'Q' ? 'K' : 'Q';
	SavedData::store().setString("a_s", saved);

	LogCapture log;
	// A damaged string is dropped as a whole, so claims start from zero while the tiers still
	// follow from the counters.
	EXPECT_EQ(ArchManager::sharedArchManager()->getRewardCount(), 1);
	EXPECT_EQ(itemOf(0).claimed, 0);
	EXPECT_GE(log.warnings("arch"), 1);
}

TEST_F(ArchManagerTest, ScrambleRoundTripsAndRejectsDamage) {
	const std::string text = "KQWMZDRTAYBNCFGVHXJPEL";
	const std::string scrambled = ArchManager::encodeString(text);
	// The scramble adds 11 characters, so these 22 letters, as many as there are achievements,
	// become 33.
	EXPECT_EQ(scrambled.size(), text.size() + 11);
	EXPECT_EQ(scrambled.find(text), std::string::npos);
	EXPECT_EQ(ArchManager::decodeString(scrambled), text);
	EXPECT_EQ(ArchManager::decodeString(ArchManager::encodeString("A")), "A");

	// Ten characters are fewer than the scramble adds on its own, so there can be no text inside.
	EXPECT_EQ(ArchManager::decodeString("0123456789"), "");
	EXPECT_EQ(ArchManager::decodeString(""), "");
	// Any one character turned into another claim letter is caught, wherever it is.
	for (size_t i = 0; i < scrambled.size(); ++i) {
		for (char letter = 'A'; letter <= 'Z'; ++letter) {
			if (letter == scrambled[i]) continue;
			std::string damaged = scrambled;
			damaged[i] = letter;
			EXPECT_EQ(ArchManager::decodeString(damaged), "") << "change at " << i << " to " << letter;
		}
	}
}

TEST_F(ArchManagerTest, NumbersGetThousandsSeparators) {
	// INT_MIN is the hard case: its positive counterpart does not fit in an int, so a formatter
	// that simply negates the number would overflow. In -1234 the sign must not count as a digit
	// when commas are placed.
	const std::pair<int, const char*> cases[] = {
	    {0, "0"},
	    {999, "999"},
	    {1000, "1,000"},
	    {200000, "200,000"},
	    {20000000, "20,000,000"},
	    {-1234, "-1,234"},
	    {INT_MAX, "2,147,483,647"},
	    {INT_MIN, "-2,147,483,648"},
	};
	for (const auto& [number, text] : cases)
		EXPECT_EQ(ArchManager::formatNumber(number), text);
}

TEST_F(ArchManagerTest, CountersIgnoreNegativesAndSaturate) {
	GameCount& count = GameCount::getInstance();
	EXPECT_EQ(count.getHeroNumber(), 1);
	count.setHeroNumber(0);
	EXPECT_EQ(count.getHeroNumber(), 1);
	count.setKillBugs(10);
	count.setKillBugs(-3);
	count.addKillBugs(-3);
	EXPECT_EQ(count.getKillBugs(), 10);
	// Adding 100 to INT_MAX - 5 would overflow a plain int; the counter stops at INT_MAX instead.
	count.setDoubleStateScore(INT_MAX - 5);
	count.addDoubleStateScore(100);
	EXPECT_EQ(count.getDoubleStateScore(), INT_MAX);
	// Types run from 0 to 21, so 22 is the first one past the end and reads as 0.
	EXPECT_EQ(count.getCount(22), 0);
}

TEST_F(ArchManagerTest, BannerQueueHoldsEachTierOnce) {
	ArchBar* bar = ArchBar::sharedArchBar();
	// Of these six pushes two stay. The repeat of tier 1 is dropped, tiers 0 and 4 lie outside 1
	// to 3, and (5, 1) comes after the higher tier (5, 2) of the same type. showEnd then removes
	// the front banner.
	bar->pushToShow(3, 1);
	bar->pushToShow(3, 1);
	bar->pushToShow(3, 0);
	bar->pushToShow(3, 4);
	bar->pushToShow(5, 2);
	bar->pushToShow(5, 1);
	EXPECT_EQ(queue(), (Queue{{3, 1}, {5, 2}}));
	bar->showEnd();
	EXPECT_EQ(queue(), (Queue{{5, 2}}));
}

}  // namespace
}  // namespace mv::test
