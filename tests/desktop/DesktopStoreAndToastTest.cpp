// The desktop host's sandbox store and toasts, and the desktop game's options.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Clock.h"
#include "desktop/DesktopHost.h"
#include "desktop/DesktopOptions.h"
#include "desktop/ToastOverlay.h"
#include "support/EngineTest.h"

namespace mv {
namespace {

// Fixture that answers store checkouts under a clock moved by hand. Both kinds of answer go into
// one list as text, so a test can compare their order as well as their number.
class SandboxStoreTest : public testing::Test {
protected:
	// The clock goes in before the test body runs, because checkouts are timed by it. The answers
	// capture this, so they must not be called once the fixture is gone.
	void SetUp() override {
		Clock::install(&clock);
		host.setStoreAnswers({[this](int item) { answers.push_back("paid " + std::to_string(item)); },
		                      [this] { answers.push_back("failed"); }});
	}
	// The clock is a member and dies with the fixture, so it is taken out here before the pointer
	// to it can dangle.
	void TearDown() override { Clock::install(nullptr); }

	ManualClock clock;
	DesktopHost host{""};
	std::vector<std::string> answers;
};

TEST_F(SandboxStoreTest, CheckoutsAreAnsweredAfterTheDelayInTheOrderAsked) {
	struct Case {
		DesktopHost::StoreMode mode;
		std::vector<std::string> expected;
	};
	const Case cases[] = {
	    {DesktopHost::StoreMode::Succeed, {"paid 6", "paid 2", "paid 42"}},
	    {DesktopHost::StoreMode::Fail, {"failed", "failed", "failed"}},
	};
	for (const Case& c : cases) {
		// Both modes run on the same host and clock. The check for no pending purchases at the end
		// of a round is what lets the next one start from nothing.
		answers.clear();
		host.setStoreMode(c.mode);
		host.doCheckOutAction(6);
		// With D for the delay, item 6 is asked at 0 and the other two at 0.5. The updates then
		// fall at 0.5 and D - 0.1, where nothing is due, and at D + 0.1, where only the first is.
		// The last advance passes D + 0.5, so the other two come together, in the order asked.
		clock.advance(0.5);
		host.doCheckOutAction(2);
		host.doCheckOutAction(42);  // any id: the game decides what it means
		host.update();
		clock.advance(DesktopHost::kPurchaseDelay - 0.6);
		host.update();
		EXPECT_TRUE(answers.empty()) << "answered before the delay";
		clock.advance(0.2);
		host.update();
		ASSERT_EQ(answers.size(), 1u);
		clock.advance(DesktopHost::kPurchaseDelay);
		host.update();
		// The second update at the same time shows that an answered checkout is not answered
		// again.
		host.update();
		EXPECT_EQ(answers, c.expected);
		EXPECT_EQ(host.pendingPurchases(), 0u);
	}
}

TEST_F(SandboxStoreTest, ACheckoutAskedFromAnAnswerWaitsItsOwnDelay) {
	host.setStoreAnswers({[this](int item) {
		                      answers.push_back("paid " + std::to_string(item));
		                      // This asks for a checkout while the host is still inside update()
		                      // delivering answers. The condition stops item 6 from asking again
		                      // in its turn.
		                      if (item == 1) host.doCheckOutAction(6);
	                      },
	                      nullptr});
	host.doCheckOutAction(1);
	clock.advance(DesktopHost::kPurchaseDelay);
	host.update();
	EXPECT_EQ(answers, std::vector<std::string>{"paid 1"});
	// The new checkout is counted but not answered by the update that made it, since its delay
	// starts at the moment it is asked.
	EXPECT_EQ(host.pendingPurchases(), 1u);
	clock.advance(DesktopHost::kPurchaseDelay);
	host.update();
	EXPECT_EQ(answers, (std::vector<std::string>{"paid 1", "paid 6"}));
}

using DesktopToastTest = test::EngineTest;

TEST_F(DesktopToastTest, AToastShowsForAFewSecondsAndANewOneReplacesIt) {
	// The clock is local to this test and comes before the overlay and the host, so it outlives
	// both.
	ManualClock clock;
	Clock::install(&clock);
	ToastOverlay toasts;
	DesktopHost host("");
	host.setToastHandler([&](const std::string& message) { toasts.show(message); });
	EXPECT_FALSE(toasts.isShowing());

	host.showToast("Purchase complete");
	EXPECT_TRUE(toasts.isShowing());
	EXPECT_EQ(toasts.text(), "Purchase complete");
	EXPECT_EQ(toasts.opacity(), 255);
	clock.advance(ToastOverlay::kShowSeconds - 1.0);
	host.showToast("");  // nothing to show: the last toast stays
	// Shown one second before the first toast would have ended, so the checks that follow hold
	// only if the new toast starts its own full time.
	host.showToast("Not enough gems");
	EXPECT_EQ(toasts.text(), "Not enough gems");
	// The fade takes up the last kFadeSeconds of the showing time, so stopping half a fade before
	// the end gives about 255 / 2 = 127.5. The tolerance of 2 absorbs the rounding.
	clock.advance(ToastOverlay::kShowSeconds - ToastOverlay::kFadeSeconds / 2);
	EXPECT_TRUE(toasts.isShowing());
	EXPECT_NEAR(toasts.opacity(), 128, 2);  // half way through its fade
	clock.advance(ToastOverlay::kFadeSeconds);
	EXPECT_FALSE(toasts.isShowing());
	EXPECT_EQ(toasts.opacity(), 0);
	driver.step();  // the label's textures are let go at the end of a frame
	// Needed before the local clock leaves scope. The checks above are EXPECTs, which do not
	// return early, so this line is reached even when one fails.
	Clock::install(nullptr);
}

TEST(DesktopOptionsTest, FlagsWinOverTheEnvironment) {
	const std::map<std::string, std::string> env = {
	    {"HOME", "/home/ada"}, {"MOONVAULT_STORE", "fail"}, {"MOONVAULT_SEED", "99"}};
	// Stands in for getenv: null means unset. The returned pointer belongs to the map, which
	// outlives the parse calls.
	const auto lookup = [&env](const char* name) -> const char* {
		const auto it = env.find(name);
		return it == env.end() ? nullptr : it->second.c_str();
	};
	DesktopOptions o;
	std::string error;
	// With no flags the data folder is derived from HOME, store and seed come from their
	// variables, and the size falls back to 1136x640.
	ASSERT_TRUE(DesktopOptions::parse({}, lookup, o, error)) << error;
	EXPECT_EQ(o.dataDir, "/home/ada/.local/share/moonvault");
	EXPECT_EQ(o.store, DesktopHost::StoreMode::Fail);
	EXPECT_EQ(o.seed, 99u);
	EXPECT_EQ(o.width, 1136);
	EXPECT_EQ(o.height, 640);

	// The environment still says fail and 99, and the options object still holds the first result,
	// so each value checked below must have been overwritten by its flag.
	ASSERT_TRUE(
	    DesktopOptions::parse({"--store", "succeed", "--seed", "5", "--data-dir", "/tmp/mv", "--size", "800x480",
	                           "--frames", "30", "--record", "r.txt", "--screenshot", "s.png", "--touches", "t.txt"},
	                          lookup, o, error))
	    << error;
	EXPECT_EQ(o.store, DesktopHost::StoreMode::Succeed);
	EXPECT_EQ(o.seed, 5u);
	EXPECT_EQ(o.dataDir, "/tmp/mv");
	EXPECT_EQ(o.width, 800);
	EXPECT_EQ(o.height, 480);
	EXPECT_EQ(o.frames, 30);
	EXPECT_EQ(o.record, "r.txt");
	EXPECT_EQ(o.screenshot, "s.png");
	EXPECT_EQ(o.touches, "t.txt");
	EXPECT_TRUE(o.sizeGiven);
}

TEST(DesktopOptionsTest, AssetsVersionAndTheEqualsForm) {
	const auto lookup = [](const char* name) -> const char* {
		return std::string(name) == "MOONVAULT_ASSETS" ? "/from/env" : nullptr;
	};
	DesktopOptions o;
	std::string error;
	ASSERT_TRUE(DesktopOptions::parse({}, lookup, o, error)) << error;
	// Taken as named, even when it is no folder: the start says so.
	EXPECT_EQ(o.assets, "/from/env");
	EXPECT_FALSE(o.sizeGiven);
	// The equals form carries its value in the same argument, while --version stands alone as a
	// switch.
	ASSERT_TRUE(DesktopOptions::parse({"--assets=/mine", "--size=800x480", "--version"}, lookup, o, error)) << error;
	EXPECT_EQ(o.assets, "/mine");
	EXPECT_EQ(o.width, 800);
	EXPECT_TRUE(o.version);
}

TEST(DesktopOptionsTest, BadValuesAreRefusedWithTheirFlag) {
	struct Case {
		std::vector<std::string> args;
		const char* store;  // MOONVAULT_STORE, or null
		// A piece of text that the error must contain. It names the source of the bad value, so a
		// bad variable is reported by its own name and not by the flag's.
		const char* saying;
	};
	// The refusals cover wrong words, a size without a height, a well-formed size that is still
	// refused (8x8), numbers out of range, a flag at the end with its value left off, and a value
	// given to a flag that takes none.
	const Case cases[] = {
	    {{"--store", "maybe"}, nullptr, "--store"},
	    {{}, "later", "MOONVAULT_STORE"},
	    {{"--size", "800"}, nullptr, "--size"},
	    {{"--size", "8x8"}, nullptr, "--size"},
	    {{"--frames", "0"}, nullptr, "--frames"},
	    {{"--seed", "-1"}, nullptr, "--seed"},
	    {{"--data-dir", ""}, nullptr, "--data-dir"},
	    {{"--record"}, nullptr, "--record needs a value"},
	    {{"--fullscreen", "1"}, nullptr, "unknown flag"},
	    {{"play"}, nullptr, "unexpected argument"},
	    {{"--fullscreen"}, nullptr, "unknown flag '--fullscreen'"},
	    {{"--assets="}, nullptr, "--assets needs a folder"},
	    {{"--version=2"}, nullptr, "takes no value"},
	};
	for (const Case& c : cases) {
		const auto lookup = [&c](const char* name) -> const char* {
			return std::string(name) == "MOONVAULT_STORE" ? c.store : nullptr;
		};
		DesktopOptions o;
		std::string error;
		EXPECT_FALSE(DesktopOptions::parse(c.args, lookup, o, error)) << c.saying;
		EXPECT_NE(error.find(c.saying), std::string::npos) << error;
	}
}

}  // namespace
}  // namespace mv
