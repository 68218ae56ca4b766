/*
 * Checks the life cycle that GameRuntime puts around the game: prepare the engine, launch, run
 * frames, pass on touches, keys and background changes, and shut down. The fixture supplies the
 * launch and stop callbacks, which count their calls and note what the engine looked like at
 * launch. Much of the state under test is shared by the whole process (Director, SavedData, the
 * random generator and the clock), so SetUp and TearDown both put it back. Time moves only when a
 * case advances the manual clock.
 */
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stdlib.h>

#include "base/Clock.h"
#include "base/Random.h"
#include "base/Ref.h"
#include "director/Application.h"
#include "director/Director.h"
#include "node/Node.h"
#include "runtime/GameRuntime.h"
#include "store/SavedData.h"
#include "support/LogCapture.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

// The cases only declare one of these and never hand it to the runtime; existing is enough for it
// to be told of background changes.
class RecordingApplication final : public Application {
public:
	bool applicationDidFinishLaunching() override { return true; }
	void applicationDidEnterBackground() override { events.push_back("background"); }
	void applicationWillEnterForeground() override { events.push_back("foreground"); }

	std::vector<std::string> events;
};

// Claims each touch that begins, so the later phases of that touch come to it too, and keeps all
// phases in one list to show their order.
class Finger final : public TouchDelegate {
public:
	bool touchBegan(const Touch& t) override { return record("began", t), true; }
	void touchMoved(const Touch& t) override { record("moved", t); }
	void touchEnded(const Touch& t) override { record("ended", t); }
	void touchCancelled(const Touch& t) override { record("cancelled", t); }

	std::vector<std::string> seen;

private:
	// Writes phase, id and rounded point, as in "began 1 100,600". Rounding keeps small float
	// errors from the coordinate conversion out of the text comparison.
	void record(const char* phase, const Touch& t) {
		seen.push_back(std::string(phase) + " " + std::to_string(t.id) + " " +
		               std::to_string(static_cast<int>(std::lround(t.location.x))) + "," +
		               std::to_string(static_cast<int>(std::lround(t.location.y))));
	}
};

class GameRuntimeTest : public testing::Test {
protected:
	void SetUp() override {
		// An earlier case in the same process may have left the director and the save file in use,
		// so both are reset before anything new is set up.
		Director::getInstance().reset();
		SavedData::closeForTests();
		Clock::install(&clock);
		std::string pattern = (fs::temp_directory_path() / "mv-runtime-XXXXXX").string();
		ASSERT_NE(mkdtemp(pattern.data()), nullptr);
		folder = pattern;
		fs::create_directories(folder / "assets");
		settings.assetRoot = (folder / "assets").string();
		// Only the assets folder is created above; the data folder is just a path at this point.
		settings.dataDir = (folder / "data").string();
		settings.seed = 42;
	}

	void TearDown() override {
		// The runtime is ended first, while the director and the save file it works with are still
		// in place; the folder goes last, after the save file has been closed.
		runtime.shutdown();
		Director::getInstance().reset();
		SavedData::closeForTests();
		Clock::install(nullptr);
		std::error_code ignored;
		fs::remove_all(folder, ignored);
	}

	// Stands in for the game's start: a view of the surface's size.
	bool launch(int width, int height) {
		++launches;
		Director& director = Director::getInstance();
		// These are read inside the launch callback because only here can they prove that
		// preparation came first; after start() returns the order could no longer be told.
		seenAtLaunch.assetRoot = director.getFileUtils().assetRoot();
		seenAtLaunch.dataDir = SavedData::path();
		// This draws a number and so moves the shared generator on by one for each launch, which
		// the recreated-surface case relies on.
		seenAtLaunch.seed = Random::shared().next();
		// A failing launch is still counted and noted, but attaches no view.
		if (!launchSucceeds) return false;
		director.attachView(Size(static_cast<float>(width), static_cast<float>(height)));
		director.setDesignResolutionSize(Size(static_cast<float>(width), static_cast<float>(height)),
		                                 ResolutionPolicy::ExactFit);
		return true;
	}

	ManualClock clock;
	fs::path folder;
	RuntimeSettings settings;
	int launches = 0;
	int stops = 0;
	bool launchSucceeds = true;
	struct {
		std::string assetRoot;
		std::string dataDir;
		uint32_t seed = 0;
	} seenAtLaunch;
	// Declared last so that it is destroyed first: both callbacks use the members above through
	// this.
	GameRuntime runtime{[this](int w, int h) { return launch(w, h); }, [this] { ++stops; }};
};

TEST_F(GameRuntimeTest, TheEngineIsPreparedBeforeTheGameLaunches) {
	ASSERT_TRUE(runtime.start(settings, 960, 640));
	EXPECT_TRUE(runtime.isStarted());
	EXPECT_EQ(launches, 1);
	EXPECT_EQ(seenAtLaunch.assetRoot, settings.assetRoot);
	EXPECT_EQ(seenAtLaunch.dataDir, (folder / "data" / "save.kv").string());
	// A fresh generator with the same seed must give the same first number, which shows that the
	// seed was applied before launch.
	EXPECT_EQ(seenAtLaunch.seed, Random(42).next());
}

// The second start gets a different folder and seed on purpose. The save path must stay the first
// one, and the second launch must see the second number of seed 42, not the first number of 42 or
// of 7.
TEST_F(GameRuntimeTest, ARecreatedSurfaceLaunchesAgainButNeverPreparesTwice) {
	ASSERT_TRUE(runtime.start(settings, 960, 640));
	Random expected(42);
	expected.next();  // drawn by the first launch

	RuntimeSettings other;
	other.dataDir = (folder / "other").string();
	other.seed = 7;
	EXPECT_TRUE(runtime.start(other, 960, 640));
	EXPECT_EQ(launches, 2);
	EXPECT_EQ(SavedData::path(), (folder / "data" / "save.kv").string());
	EXPECT_EQ(seenAtLaunch.seed, expected.next()) << "the generator was seeded again";
}

// Zero in either direction and negative sizes are refused with one warning each, before any
// launch. The pair of negatives matters because its product is positive, so a check on the area
// alone would let it through.
TEST_F(GameRuntimeTest, SurfacesWithoutAreaAreRefused) {
	const int sizes[][2] = {{0, 640}, {960, 0}, {-960, -640}};
	for (const auto& size : sizes) {
		test::LogCapture log;
		EXPECT_FALSE(runtime.start(settings, size[0], size[1])) << size[0] << " x " << size[1];
		EXPECT_EQ(log.warnings("runtime"), 1) << size[0] << " x " << size[1];
	}
	EXPECT_EQ(launches, 0);
	EXPECT_EQ(SavedData::path(), "") << "a refused start must not prepare the engine";
}

// After a failed launch frame() must do nothing, and shutdown() must not call the stop callback,
// because there is no running game to end.
TEST_F(GameRuntimeTest, AFailedLaunchLeavesTheGameStopped) {
	launchSucceeds = false;
	test::LogCapture log;
	EXPECT_FALSE(runtime.start(settings, 960, 640));
	EXPECT_FALSE(runtime.isStarted());
	EXPECT_EQ(log.warnings("runtime"), 1);
	runtime.frame();
	EXPECT_EQ(Director::getInstance().getFrameIndex(), 0u);
	runtime.shutdown();
	EXPECT_EQ(stops, 0);
}

TEST_F(GameRuntimeTest, FramesTakeTheFixedStepOrTheClockTime) {
	struct Case {
		double fixedDt;
		float expected;
	};
	// The clock moves 0.25 s between frames in both rows. A fixed step of 0.02 must win over it,
	// while a fixed step of 0 means the clock decides.
	const Case cases[] = {{0.02, 0.02f}, {0.0, 0.25f}};
	for (const Case& c : cases) {
		// Each row needs a newly prepared engine, so it resets the director and uses a runtime of
		// its own instead of the one in the fixture.
		Director::getInstance().reset();
		GameRuntime local([this](int w, int h) { return launch(w, h); }, [] {});
		settings.fixedDt = c.fixedDt;
		ASSERT_TRUE(local.start(settings, 960, 640));
		std::vector<float> steps;
		RefPtr<Node> target(Node::create());
		Director::getInstance().getScheduler().schedule(
		    target.get(), "steps", [&](float dt) { steps.push_back(dt); }, 0.0f, Scheduler::kRepeatForever, 0.0f,
		    false);
		for (int i = 0; i < 3; ++i) {
			local.frame();
			clock.advance(0.25);
		}
		ASSERT_FALSE(steps.empty()) << c.fixedDt;
		// Only the last step is compared, since the first frame has no earlier frame to measure
		// from.
		EXPECT_FLOAT_EQ(steps.back(), c.expected) << c.fixedDt;
		// The scheduled callback refers to steps, which ends with this pass, so the director is
		// reset while the vector still exists.
		Director::getInstance().reset();
	}
}

// Frames, touches and background changes can all arrive before the game has started. They must be
// dropped without reaching the director or the application, and two early touches give a single
// warning.
TEST_F(GameRuntimeTest, NothingReachesTheEngineBeforeStart) {
	RecordingApplication application;
	test::LogCapture log;
	runtime.frame();
	runtime.touch(TouchPhase::Began, 0, 10.0f, 10.0f);
	runtime.touch(TouchPhase::Ended, 0, 10.0f, 10.0f);
	runtime.enterBackground();
	runtime.enterForeground();
	EXPECT_EQ(Director::getInstance().getFrameIndex(), 0u);
	EXPECT_TRUE(application.events.empty());
	EXPECT_EQ(log.warnings("runtime"), 1) << "early touches are reported once";
}

// The design size equals the surface size, so only the y axis changes: 640 - 40 = 600 and 640 - 50
// = 590. Touches 2 and 3 have a NaN or infinite coordinate and are dropped with a warning each.
TEST_F(GameRuntimeTest, TouchesArriveInDesignPointsAtTheNextFrame) {
	ASSERT_TRUE(runtime.start(settings, 960, 640));
	Finger finger;
	Director::getInstance().getTouchDispatcher().addTargetedDelegate(&finger, 0, true);
	const float nan = std::numeric_limits<float>::quiet_NaN();
	const float inf = std::numeric_limits<float>::infinity();

	test::LogCapture log;
	runtime.touch(TouchPhase::Began, 1, 100.0f, 40.0f);
	runtime.touch(TouchPhase::Began, 2, nan, 40.0f);
	runtime.touch(TouchPhase::Began, 3, 5.0f, -inf);
	EXPECT_TRUE(finger.seen.empty()) << "touches wait for the next frame";
	runtime.frame();
	// A move and a lift between two frames must both be delivered, in this order, and not be
	// merged into the last one.
	runtime.touch(TouchPhase::Moved, 1, 110.0f, 50.0f);
	runtime.touch(TouchPhase::Ended, 1, 110.0f, 50.0f);
	runtime.frame();
	// Surface pixels count from the top; design points from the bottom.
	EXPECT_EQ(finger.seen, (std::vector<std::string>{"began 1 100,600", "moved 1 110,590", "ended 1 110,590"}));
	EXPECT_EQ(log.warnings("runtime"), 2) << "one per touch at no real point";
}

TEST_F(GameRuntimeTest, BackgroundCancelsHeldTouchesAndRepeatsAreIgnored) {
	RecordingApplication application;
	ASSERT_TRUE(runtime.start(settings, 960, 640));
	Finger finger;
	Director::getInstance().getTouchDispatcher().addTargetedDelegate(&finger, 0, true);
	runtime.touch(TouchPhase::Began, 4, 10.0f, 630.0f);
	// The frame delivers the touch, so the finger is really held when the app goes to the
	// background. Its y of 630 becomes 640 - 630 = 10.
	runtime.frame();

	runtime.enterForeground();  // Android resumes at first start: not a return
	runtime.enterBackground();
	EXPECT_TRUE(runtime.isInBackground());
	// The repeated calls on both sides must change nothing, so the application sees one background
	// and one foreground.
	runtime.enterBackground();
	runtime.enterForeground();
	runtime.enterForeground();
	EXPECT_FALSE(runtime.isInBackground());
	EXPECT_EQ(application.events, (std::vector<std::string>{"background", "foreground"}));
	// The finger's lift never comes once the app is away.
	EXPECT_EQ(finger.seen, (std::vector<std::string>{"began 4 10,10", "cancelled 4 10,10"}));
}

// keyDown reports whether the key was used: for the back key that is the handler's own answer, and
// false without a handler. Other keys must not call the handler at all, even one that would say
// true. The runtime is not started here, so the back key works before launch as well.
TEST_F(GameRuntimeTest, OnlyTheBackKeyGoesToItsHandler) {
	struct Case {
		int key;
		bool installed;
		bool answer;
		bool handled;
		int calls;
	};
	const Case cases[] = {
	    {GameRuntime::kBackKey, false, false, false, 0},
	    {GameRuntime::kBackKey, true, true, true, 1},
	    {GameRuntime::kBackKey, true, false, false, 1},
	    {24, true, true, false, 0},  // volume up
	    {0, true, true, false, 0},
	};
	for (const Case& c : cases) {
		int calls = 0;
		if (c.installed) {
			// The comma expression counts the call and then returns the answer from the row.
			runtime.setBackKeyHandler([&] { return ++calls, c.answer; });
		} else {
			// The runtime is shared by all rows, so null clears any handler left from an earlier
			// one.
			runtime.setBackKeyHandler(nullptr);
		}
		EXPECT_EQ(runtime.keyDown(c.key), c.handled) << "key " << c.key;
		EXPECT_EQ(calls, c.calls) << "key " << c.key;
	}
}

// The stop callback runs once per started game: not for a shutdown before start, and not again for
// the second shutdown.
TEST_F(GameRuntimeTest, ShutdownEndsTheGameOnce) {
	runtime.shutdown();
	EXPECT_EQ(stops, 0) << "nothing was started";
	ASSERT_TRUE(runtime.start(settings, 960, 640));
	runtime.shutdown();
	runtime.shutdown();
	EXPECT_EQ(stops, 1);
	EXPECT_FALSE(runtime.isStarted());
}

}  // namespace
}  // namespace mv
