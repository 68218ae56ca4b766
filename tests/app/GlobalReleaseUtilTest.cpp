/*
 * Checks that the global release takes down the game's singletons in a fixed order and that they
 * can be created afresh afterwards. The first test compares the list of names alone. The second
 * creates several singletons, plugs recording functions into two named slots, releases everything
 * and then looks at both the record and the singletons. Plugged functions stay in their slots
 * until replaced, so the test has to unplug them itself.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameController.h"
#include "app/GlobalReleaseUtil.h"
#include "menus/ArchBar.h"
#include "profile/ArchManager.h"
#include "profile/Bank.h"
#include "profile/GameCount.h"
#include "profile/ProfileTestFixture.h"
#include "profile/Props.h"
#include "profile/TutorialManager.h"
#include "profile/UserData.h"

namespace mv::test {
namespace {

using GlobalReleaseUtilTest = GameStateTest;

// A function static, so the plugged lambdas can reach it without capturing anything.
std::vector<std::string>& released() {
	static std::vector<std::string> names;
	return names;
}

TEST_F(GlobalReleaseUtilTest, ReleaseOrderIsTheDocumentedOne) {
	const std::vector<std::string> expected = {
	    "GameController",  "Props",         "Bank",           "GameCount",
	    "TutorialManager", "ArchManager",   "UserData",       "FacebookManager",
	    "FriendsRank",     "GiftManager",   "FriendsManager", "Payment",
	    "BuyCoinsDialog",  "BuyGemsDialog", "BuyLifeDialog",  "MoneyNotEnoughDialog",
	    "SettingDialog",   "TopBar",        "ArchBar",        "EarnGemsDialog",
	    "BuyPropDialog",
	};
	EXPECT_EQ(GlobalReleaseUtil::order(), expected);
}

TEST_F(GlobalReleaseUtilTest, ReleasesWhatExistsAndPluggedSlotsInOrder) {
	runEmptyScene();
	GameController::getInstance().setBestScore(5);
	Bank::getInstance().setGems(3);
	ArchManager::sharedArchManager();
	UserData::sharedUserData();
	ArchBar::sharedArchBar();
	// A name outside the release list is refused, so a misspelt slot shows up at once.
	ASSERT_FALSE(GlobalReleaseUtil::plugIn("NoSuchThing", [] {}));
	ASSERT_TRUE(GlobalReleaseUtil::plugIn("TopBar", [] { released().push_back("TopBar"); }));
	ASSERT_TRUE(GlobalReleaseUtil::plugIn("Payment", [] { released().push_back("Payment"); }));
	released().clear();

	GlobalReleaseUtil::releseAll();
	// Unplugged before the second release below, which would otherwise call the lambdas and add to
	// the record.
	GlobalReleaseUtil::plugIn("TopBar", nullptr);
	GlobalReleaseUtil::plugIn("Payment", nullptr);

	// TopBar was plugged in first, but Payment is 12th in the list and TopBar 18th, so the list
	// decides the order.
	EXPECT_EQ(released(), (std::vector<std::string>{"Payment", "TopBar"}));
	// These checks use hasInstance because getInstance would create the object again.
	EXPECT_FALSE(GameController::hasInstance());
	EXPECT_FALSE(Props::hasInstance());
	EXPECT_FALSE(Bank::hasInstance());
	EXPECT_FALSE(GameCount::hasInstance());
	EXPECT_FALSE(TutorialManager::hasInstance());
	EXPECT_FALSE(ArchManager::hasSharedArchManager());
	EXPECT_FALSE(ArchManager::isArchManagerInit);
	EXPECT_FALSE(UserData::hasSharedUserData());
	EXPECT_FALSE(ArchBar::hasSharedArchBar());

	// Running it again with nothing alive is harmless, and the next use starts fresh.
	GlobalReleaseUtil::releseAll();
	// The best score was 5 and the gems were 3 before the release, so zeros here prove that new
	// objects were made.
	EXPECT_EQ(GameController::getInstance().getBestScore(), 0);
	EXPECT_EQ(Bank::getInstance().getGems(), 0);
}

}  // namespace
}  // namespace mv::test
