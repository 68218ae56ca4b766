/*
 * Drives the director one frame at a time and checks what happens in which order. Watched scenes,
 * a logging action, a touch delegate and a node append words to one log, which the tests compare
 * whole, so a missing, doubled or misplaced event fails. Tests about scene lifetimes first reset()
 * the director and run watched scenes of their own. Others feed touches or clock times and count
 * what reaches the callbacks.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "action/Action.h"
#include "node/Node.h"
#include "support/Created.h"
#include "support/EngineTest.h"
#include "touch/TouchDispatcher.h"

namespace mv {
namespace {

using Log = std::vector<std::string>;

// The log outlives TearDown, where the last scenes die and still write to it.
class DirectorTest : public test::EngineTest {
protected:
	// A member, not a local of the test body: gtest runs TearDown after the body returns and
	// destroys the fixture's members only after that.
	Log log;
};

// A scene that reports entering, leaving and dying.
class WatchedScene : public Scene {
public:
	static WatchedScene* create(Log* log, std::string name) {
		WatchedScene* s = createAutoreleased<WatchedScene>();
		s->m_log = log;
		s->m_name = std::move(name);
		return s;
	}
	~WatchedScene() override {
		// The log is null until create() assigns it, so a scene that dies before then reports
		// nothing.
		if (m_log) m_log->push_back(m_name + " released");
	}
	void onEnter() override {
		m_log->push_back(m_name + " enter");
		Scene::onEnter();
	}
	void onExit() override {
		m_log->push_back(m_name + " exit");
		Scene::onExit();
	}

private:
	Log* m_log = nullptr;
	std::string m_name;
};

// An action that logs each step, to place the action phase in the frame.
class LogStep : public ActionInterval {
public:
	static LogStep* create(Log* log) {
		LogStep* a = test::created(createAutoreleased<LogStep>(), "a logging action");
		a->m_log = log;
		return a;
	}
	bool init() { return initWithDuration(100.0f); }
	void update(float) override { m_log->push_back("action"); }
	LogStep* clone() const override { return create(m_log); }

private:
	Log* m_log = nullptr;
};

class LogTouch : public TouchDelegate {
public:
	explicit LogTouch(Log* log) : m_log(log) {}
	bool touchBegan(const Touch&) override {
		m_log->push_back("touch");
		return true;
	}

private:
	Log* m_log;
};

class UpdateLogger : public Node {
public:
	Log* log = nullptr;
	void update(float) override { log->push_back("update"); }
};

TEST_F(DirectorTest, AFrameRunsInputThenCompletionsThenActionsThenUpdatesThenTimers) {
	LogTouch touch(&log);
	director().getTouchDispatcher().addTargetedDelegate(&touch, 0, true);
	UpdateLogger* node = createAutoreleased<UpdateLogger>();
	node->log = &log;
	scene->addChild(node);
	// Registered in the opposite order to the one they must run in.
	scene->schedule("timer", [&](float) { log.push_back("timer"); });
	node->scheduleUpdate();
	node->runAction(LogStep::create(&log));
	director().getTaskQueue().submit([] {}, [&] { log.push_back("completion"); });
	// The completion can only run once its job is done, so the test waits for the job before
	// stepping; otherwise the frame could pass without "completion" in the log.
	director().getTaskQueue().waitIdle();
	driver.touchBegan({10, 10});
	director().setDrawCallback([&] { log.push_back("draw"); });

	driver.step(1);
	EXPECT_EQ(log, (Log{"touch", "completion", "action", "update", "timer", "draw"}));
}

// replaceScene() only notes the new scene; the next frame makes the swap. The old scene leaves
// before the new one enters, but is released only after that.
TEST_F(DirectorTest, DirectReplacementSwapsScenesInTheSameFrame) {
	director().reset();
	director().runWithScene(WatchedScene::create(&log, "old"));
	director().replaceScene(WatchedScene::create(&log, "new"));
	EXPECT_EQ(log, (Log{"old enter"})) << "nothing happens until the scene-change step";
	driver.step(1);
	EXPECT_EQ(log, (Log{"old enter", "old exit", "new enter", "old released"}));
}

TEST_F(DirectorTest, FadeShowsOldThenNewBehindAVeilAndReleasesTheOldAtTheEnd) {
	director().reset();
	WatchedScene* oldScene = WatchedScene::create(&log, "old");
	director().runWithScene(oldScene);
	WatchedScene* newScene = WatchedScene::create(&log, "new");
	director().replaceScene(newScene, 1.0f);
	FrameDriver tenth(0.1f);
	// This first step makes the change and starts the fade at veil 0; the frame numbers in the
	// table count from here.
	tenth.step(1);
	// The new scene is in at the start, hidden behind the old one.
	EXPECT_EQ(log, (Log{"old enter", "new enter"}));
	EXPECT_TRUE(director().isInTransition());
	EXPECT_EQ(director().getRunningScene(), newScene);
	EXPECT_EQ(director().getVisibleScene(), oldScene);
	EXPECT_EQ(director().getFadeVeilOpacity(), 0);

	struct Expect {
		int frame;  // frames after the fade started
		const Scene* visible;
		int veil;
	};
	// A 1 s fade at 0.1 s a frame takes 10 frames: 5 to darken and 5 to clear, so the veil moves
	// by 255 / 5 = 51 a frame. Frame 4 gives 4 * 51 = 204 over the old scene, frame 5 the full
	// 255, where the visible scene changes, and frame 6 falls back to 204.
	const Expect expected[] = {
	    {1, oldScene, 51},  {2, oldScene, 102}, {4, oldScene, 204},
	    {5, newScene, 255}, {6, newScene, 204}, {9, newScene, 51},
	};
	int at = 0;
	for (const Expect& e : expected) {
		tenth.step(e.frame - at);
		at = e.frame;
		SCOPED_TRACE(e.frame);
		EXPECT_EQ(director().getVisibleScene(), e.visible);
		EXPECT_NEAR(director().getFadeVeilOpacity(), e.veil, 1);
		EXPECT_EQ(log.size(), 2u) << "the old scene stays until the end";
	}
	// Frame 10 ends the fade, and only now does the old scene exit and die.
	tenth.step(1);
	EXPECT_FALSE(director().isInTransition());
	EXPECT_EQ(log, (Log{"old enter", "new enter", "old exit", "old released"}));
	EXPECT_EQ(director().getVisibleScene(), newScene);
}

// Touch 1 is claimed before the fade and touch 2 begins during it. Dropping the end of touch 1 as
// well would leave its delegate holding a touch that never finishes.
TEST_F(DirectorTest, NewTouchesAreDroppedDuringAFadeButOldOnesStillEnd) {
	struct Counter : TouchDelegate {
		int began = 0, ended = 0;
		bool touchBegan(const Touch&) override {
			++began;
			return true;
		}
		void touchEnded(const Touch&) override { ++ended; }
	} counter;
	director().getTouchDispatcher().addTargetedDelegate(&counter, 0, true);
	driver.touchBegan({1, 1}, 1);
	driver.step(1);
	director().replaceScene(Scene::create(), 0.5f);
	driver.step(1);
	driver.touchBegan({1, 1}, 2);
	driver.touchEnded({1, 1}, 1);
	driver.step(1);
	EXPECT_EQ(counter.began, 1);
	EXPECT_EQ(counter.ended, 1);
	driver.step(40);
	driver.tap({1, 1}, 3);
	EXPECT_EQ(counter.began, 2) << "touches work again after the fade";
}

TEST_F(DirectorTest, ExactFitStretchesTheDesignAreaOverTheSurface) {
	director().setFrameSize({1280, 800});
	director().setDesignResolutionSize({1024, 640}, ResolutionPolicy::ExactFit);
	struct Case {
		Vec2 pixels, design;
	};
	// Pixels count down from the top, design points up from the bottom. Both axes scale by 0.8
	// (1024 / 1280 and 640 / 800), so pixel (128, 720) becomes (128 * 0.8, (800 - 720) * 0.8) =
	// (102.4, 64).
	const Case cases[] = {
	    {{0, 800}, {0, 0}},        // bottom-left
	    {{1280, 0}, {1024, 640}},  // top-right
	    {{640, 400}, {512, 320}},  // centre
	    {{128, 720}, {102.4f, 64}},
	};
	for (const Case& c : cases) {
		const Vec2 d = director().convertToDesign(c.pixels);
		EXPECT_NEAR(d.x, c.design.x, 1e-3);
		EXPECT_NEAR(d.y, c.design.y, 1e-3);
		const Vec2 back = director().convertToPixels(d);
		EXPECT_NEAR(back.x, c.pixels.x, 1e-3);
		EXPECT_NEAR(back.y, c.pixels.y, 1e-3);
	}
	EXPECT_EQ(director().getWinSize(), Size(1024, 640));

	struct Where : TouchDelegate {
		Vec2 at;
		bool touchBegan(const Touch& t) override {
			at = t.location;
			return true;
		}
	} where;
	director().getTouchDispatcher().addTargetedDelegate(&where, 0, true);
	director().queueTouch(TouchPhase::Began, 0, {640, 400});
	driver.step(1);
	EXPECT_NEAR(where.at.x, 512, 1e-3);
	EXPECT_NEAR(where.at.y, 320, 1e-3);
}

TEST_F(DirectorTest, StoppedAnimationRunsNothingAndRestartsWithoutCountingTimeAway) {
	int ticks = 0;
	// A value that no frame here passes, so the 0 expected below proves that the timer ran.
	float lastDt = -1.0f;
	scene->schedule("t", [&](float dt) {
		++ticks;
		lastDt = dt;
	});
	director().mainLoopAt(10.0);
	EXPECT_EQ(lastDt, 0.0f) << "the first timed frame has no previous time";
	director().mainLoopAt(10.5);
	EXPECT_FLOAT_EQ(lastDt, 0.5f);
	director().stopAnimation();
	const uint64_t frame = director().getFrameIndex();
	director().mainLoopAt(20.0);
	driver.step(5);
	EXPECT_EQ(ticks, 2);
	EXPECT_EQ(director().getFrameIndex(), frame);
	director().startAnimation();
	// Measured from the last frame at 10.5 this would be a step of 289.5 s; restarting forgets
	// that time, so the timer runs with 0.
	director().mainLoopAt(300.0);
	EXPECT_EQ(lastDt, 0.0f) << "time in the background is not game time";
	EXPECT_EQ(ticks, 3);
}

TEST_F(DirectorTest, PauseFreezesGameTimeButInputStillArrives) {
	int ticks = 0, touches = 0;
	scene->schedule("t", [&](float) { ++ticks; });
	struct Counter : TouchDelegate {
		int* n;
		explicit Counter(int* p) : n(p) {}
		bool touchBegan(const Touch&) override {
			++*n;
			return false;
		}
	} counter(&touches);
	director().getTouchDispatcher().addTargetedDelegate(&counter, 0, false);
	director().pause();
	driver.tap({0, 0});
	EXPECT_EQ(ticks, 0);
	EXPECT_EQ(touches, 1);
	director().resume();
	driver.step(1);
	EXPECT_EQ(ticks, 1);
}

// end() is called from a timer of the very scene it will release, so the release has to wait until
// the frame is over; freeing it at once would destroy the scene under its own running callback.
TEST_F(DirectorTest, EndReleasesTheRunningSceneAfterTheFrame) {
	director().reset();
	director().runWithScene(WatchedScene::create(&log, "s"));
	director().getRunningScene()->schedule("end", [&](float) { director().end(); });
	driver.step(1);
	EXPECT_TRUE(director().isEnding());
	EXPECT_EQ(director().getRunningScene(), nullptr);
	EXPECT_EQ(log, (Log{"s enter", "s exit", "s released"}));
	driver.step(1);  // an ended director runs no more frames
	EXPECT_EQ(director().getFrameIndex(), 1u);
}

}  // namespace
}  // namespace mv
