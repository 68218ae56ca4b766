// The desktop host's offer walls, its quit confirmation and its journal of
// requests and toasts.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Clock.h"
#include "desktop/DesktopHost.h"
#include "desktop/DesktopOptions.h"

namespace mv {
namespace {

// All three answers go into one list as text, so a case can check their order across kinds as well
// as their amounts. The manual clock is a member, so TearDown takes it out of the global slot
// before the fixture is destroyed.
class DesktopSalesTest : public testing::Test {
protected:
	void SetUp() override {
		Clock::install(&clock);
		host.setOfferAnswers({[this](int coins) { answers.push_back("coins " + std::to_string(coins)); },
		                      [this](int gems) { answers.push_back("gems " + std::to_string(gems)); },
		                      [this] { answers.push_back("quit"); }});
	}
	void TearDown() override { Clock::install(nullptr); }

	ManualClock clock;
	DesktopHost host{""};
	std::vector<std::string> answers;
};

TEST_F(DesktopSalesTest, BothOfferWallsPayTheirFixedAmountAfterTheStoreDelay) {
	host.showOfferWall();
	host.showGemsOfferWall();
	// The first update comes 0.1 s short of the delay and must pay nothing. The further 0.2 s
	// lands 0.1 s past it, where a single update pays both walls in the order they were asked.
	clock.advance(DesktopHost::kPurchaseDelay - 0.1);
	host.update();
	EXPECT_TRUE(answers.empty());
	clock.advance(0.2);
	host.update();
	EXPECT_EQ(answers, (std::vector<std::string>{"coins " + std::to_string(DesktopHost::kOfferWallCoins),
	                                             "gems " + std::to_string(DesktopHost::kOfferWallGems)}));
}

TEST_F(DesktopSalesTest, QuittingAsksOnceWithAToastAndASecondAskInTimeQuits) {
	std::vector<std::string> shown;
	host.setToastHandler([&shown](const std::string& text) { shown.push_back(text); });
	host.showQuit();
	EXPECT_TRUE(answers.empty());
	EXPECT_EQ(shown, std::vector<std::string>{DesktopHost::kQuitToast});
	// Too late: asked again.
	clock.advance(DesktopHost::kQuitWindow + 0.5);
	// The first ask has lapsed by half a second, so this one counts as a first ask again: a second
	// toast and no quit. It also opens a new window, and the ask 1 s later falls inside that one.
	host.showQuit();
	EXPECT_TRUE(answers.empty());
	EXPECT_EQ(shown.size(), 2u);
	clock.advance(1.0);
	host.showQuit();
	EXPECT_EQ(answers, std::vector<std::string>{"quit"});
}

// The two calls that only read, getElapsedRealSec and isNotiOn, leave no entry. Arguments are kept
// as text, so 0 becomes "0", false becomes "false" and "a,b" stays one argument.
TEST_F(DesktopSalesTest, TheJournalHoldsEveryRequestInOrderWithItsArgumentsButNotTheQueries) {
	host.getElapsedRealSec();
	host.doCheckOutAction(3);
	host.showToast("hello");
	host.FBsendGift("a,b", 0);
	host.isNotiOn();
	host.setNotiSwitch(false);
	host.showRate();
	const std::vector<std::vector<std::string>> expected = {{"doCheckOutAction", "3"},
	                                                        {"showToast", "hello"},
	                                                        {"FBsendGift", "a,b", "0"},
	                                                        {"setNotiSwitch", "false"},
	                                                        {"showRate"}};
	EXPECT_EQ(host.requests(), expected);
	// A toast is kept twice, in the journal above and in this list of its own.
	EXPECT_EQ(host.toasts(), std::vector<std::string>{"hello"});
}

TEST_F(DesktopSalesTest, TheTimeSourceDrivesTheDelays) {
	double now = 0.0;
	// Once a time source is set, the host measures its delays by it and not by the installed
	// clock. The lambda holds now by reference, so assigning to it moves the host's time.
	host.setTimeSource([&now] { return now; });
	host.showOfferWall();
	clock.advance(100.0);  // the engine clock no longer counts
	host.update();
	EXPECT_TRUE(answers.empty());
	// Exactly the delay is enough; the answer does not wait for a later moment.
	now = DesktopHost::kPurchaseDelay;
	host.update();
	EXPECT_EQ(answers.size(), 1u);
}

TEST(DesktopSceneOptionTest, SceneNamesAMenuBackdropOrIsRefused) {
	// Every variable reads as unset, so the result depends on the arguments alone and not on the
	// machine running the test.
	const auto noEnvironment = [](const char*) -> const char* { return nullptr; };
	struct Case {
		const char* value;
		bool ok;
	};
	const Case cases[] = {{"shop-gems", true}, {"settings", true}, {"topbar", true}, {"menu", false}, {"", false}};
	for (const Case& c : cases) {
		DesktopOptions o;
		std::string error;
		EXPECT_EQ(DesktopOptions::parse({"--scene", c.value}, noEnvironment, o, error), c.ok) << c.value;
		if (c.ok) {
			EXPECT_EQ(o.scene, c.value);
		} else {
			// The message must name the option, so that the player can tell which argument was
			// refused.
			EXPECT_NE(error.find("--scene"), std::string::npos) << error;
		}
	}
}

}  // namespace
}  // namespace mv
