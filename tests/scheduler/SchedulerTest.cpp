#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "action/Actions.h"
#include "director/Director.h"
#include "node/Node.h"
#include "support/Created.h"
#include "support/EngineTest.h"

namespace mv {
namespace {

using SchedulerTest = test::EngineTest;

// A node that logs its callbacks by name.
class Logger : public Node {
public:
	static Logger* create(std::vector<std::string>* log, std::string name) {
		Logger* n = test::created(createAutoreleased<Logger>(), "a logger");
		n->m_log = log;
		n->m_name = std::move(name);
		return n;
	}
	void update(float) override { m_log->push_back(m_name + ".update"); }
	void timed(float) { m_log->push_back(m_name + ".timed"); }

private:
	std::vector<std::string>* m_log = nullptr;
	std::string m_name;
};

TEST_F(SchedulerTest, PlainUpdatesRunBeforeTimedOnesEachInGlobalRegistrationOrder) {
	std::vector<std::string> log;
	Logger* a = Logger::create(&log, "a");
	Logger* b = Logger::create(&log, "b");
	Logger* c = Logger::create(&log, "c");
	for (Logger* n : {a, b, c})
		scene->addChild(n);

	// Interleaved registration across targets: order is by registration, not by target.
	b->schedule(&Logger::timed);
	c->scheduleUpdate();
	a->schedule(&Logger::timed);
	a->scheduleUpdate();
	c->schedule(&Logger::timed);
	b->scheduleUpdate();

	driver.step(1);
	EXPECT_EQ(log, (std::vector<std::string>{"c.update", "a.update", "b.update", "b.timed", "a.timed", "c.timed"}));
}

TEST_F(SchedulerTest, IntervalFiresWhenAccumulatedTimeReachesItAndPassesThatTime) {
	std::vector<float> calls;
	scene->schedule(
	    "tick", [&](float dt) { calls.push_back(dt); }, 0.25f);
	FrameDriver slow(0.1f);
	slow.step(10);  // 1.0 s: fires at 0.3, 0.6, 0.9 with 0.3 each (accumulator restarts)
	ASSERT_EQ(calls.size(), 3u);
	for (float dt : calls)
		EXPECT_NEAR(dt, 0.3f, 1e-5);
}

TEST_F(SchedulerTest, RepeatedIntervalDoesNotDriftOver10000Frames) {
	// Six float steps of 1/60 s fall a hair short of 0.1 s; the callback must
	// still fire every sixth frame, never slipping to the seventh.
	int calls = 0;
	double received = 0.0;
	std::vector<uint64_t> frames;
	scene->schedule(
	    "tick",
	    [&](float dt) {
		    ++calls;
		    received += dt;
		    frames.push_back(director().getFrameIndex());
	    },
	    0.1f);
	driver.step(10000);
	EXPECT_EQ(calls, 10000 / 6);
	for (size_t i = 0; i < frames.size(); ++i) {
		ASSERT_EQ(frames[i], 6 * (i + 1)) << "call " << i;
	}
	EXPECT_NEAR(received, calls * 0.1, 1e-3);
}

TEST_F(SchedulerTest, OnceAfterDelayFiresOnceAndIsGone) {
	int calls = 0;
	scene->scheduleOnce(
	    "once", [&](float) { ++calls; }, 0.5f);
	driver.step(29);
	EXPECT_EQ(calls, 0);
	driver.step(1);
	EXPECT_EQ(calls, 1);
	driver.step(120);
	EXPECT_EQ(calls, 1);
	EXPECT_FALSE(scene->isScheduled("once"));
}

TEST_F(SchedulerTest, DelayThenRepeatCountsCalls) {
	std::vector<uint64_t> frames;
	scene->schedule(
	    "r", [&](float) { frames.push_back(director().getFrameIndex()); }, 0.1f, 2, 0.5f);
	driver.step(100);
	// First after the delay (frame 30), then two more every 6 frames.
	EXPECT_EQ(frames, (std::vector<uint64_t>{30, 36, 42}));
}

TEST_F(SchedulerTest, UnschedulingInsideTheCallbackTakesEffectAtOnce) {
	int a = 0, b = 0;
	scene->schedule("a", [&](float) {
		++a;
		// The callback removes itself and then still uses its captures, so the scheduler must keep
		// the running function alive until it returns.
		scene->unschedule("a");
		scene->unschedule("b");  // b comes later in this very frame: it must not run
	});
	scene->schedule("b", [&](float) { ++b; });
	driver.step(3);
	EXPECT_EQ(a, 1);
	EXPECT_EQ(b, 0);
	// Removed entries have to be gone from the list by now, not just marked.
	EXPECT_EQ(director().getScheduler().timerCount(), 0u);
}

TEST_F(SchedulerTest, CallbackScheduledDuringAFrameFirstRunsInTheNext) {
	std::vector<std::string> log;
	scene->schedule("first", [&](float) {
		log.push_back("first");
		if (!scene->isScheduled("late")) {
			scene->schedule("late", [&](float) { log.push_back("late"); });
		}
	});
	driver.step(1);
	EXPECT_EQ(log, (std::vector<std::string>{"first"}));
	driver.step(1);
	EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "late"}));
}

TEST_F(SchedulerTest, ACallbackMayRescheduleItselfFromItsLastCall) {
	int calls = 0;
	// The function captures itself by reference to pass itself on, so it must stay in scope while
	// the driver steps. The name has to be free again by the time the last call runs, or the new
	// registration would be lost.
	std::function<void(float)> again = [&](float) {
		++calls;
		if (calls < 3) scene->scheduleOnce("once", again, 0.0f);
	};
	scene->scheduleOnce("once", again, 0.0f);
	driver.step(10);
	EXPECT_EQ(calls, 3);
}

TEST_F(SchedulerTest, SchedulingAnExistingCallbackChangesItsIntervalInPlace) {
	std::vector<std::string> log;
	Logger* a = Logger::create(&log, "a");
	scene->addChild(a);
	a->schedule(&Logger::timed, 1.0f);
	scene->schedule("other", [&](float) { log.push_back("other"); });
	// The second call must replace the interval of 1 s, which would not fire in a single frame,
	// and keep the place ahead of "other".
	a->schedule(&Logger::timed, 0.0f);
	driver.step(1);
	EXPECT_EQ(log, (std::vector<std::string>{"a.timed", "other"}));
}

TEST_F(SchedulerTest, PausedTargetKeepsItsAccumulatedTime) {
	int calls = 0;
	scene->schedule(
	    "t", [&](float) { ++calls; }, 0.5f);
	driver.step(20);
	scene->pauseSchedulerAndActions();
	driver.step(100);
	scene->resumeSchedulerAndActions();
	driver.step(9);
	EXPECT_EQ(calls, 0);
	driver.step(1);
	EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, PauseAndResumeFollowWhatATargetHoldsThroughAdditionsAndRemovals) {
	// Pausing and resuming skip targets with nothing to change; each step
	// below changes what the target holds, so the next pause or resume must
	// still reach every callback and action it owns.
	struct Counts {
		int update = 0, timed = 0, moved = 0;
	};
	class Probe : public Node {
	public:
		Counts* counts = nullptr;
		void update(float) override { ++counts->update; }
		void timed(float) { ++counts->timed; }
	};
	Counts counts;
	Probe* n = createAutoreleased<Probe>();
	n->counts = &counts;
	scene->addChild(n);
	auto steps = [&] {
		const Counts before = counts;
		const float x = n->getPositionX();
		driver.step(1);
		return std::vector<bool>{counts.update > before.update, counts.timed > before.timed, n->getPositionX() != x};
	};
	const std::vector<bool> all{true, true, true}, none{false, false, false};

	n->scheduleUpdate();
	n->runAction(RepeatForever::create(MoveBy::create(1.0f, {60, 0})));
	EXPECT_EQ(steps(), (std::vector<bool>{true, false, true}));

	n->pauseSchedulerAndActions();
	n->pauseSchedulerAndActions();  // again: nothing more to do
	n->schedule(&Probe::timed);     // joins running, beside the paused ones
	EXPECT_EQ(steps(), (std::vector<bool>{false, true, false}));

	n->pauseSchedulerAndActions();  // now the newcomer pauses too
	EXPECT_EQ(steps(), none);
	n->unscheduleUpdate();  // dropping paused entries...
	n->stopAllActions();
	n->scheduleUpdate();  // ...and adding running ones keeps the books straight
	n->runAction(RepeatForever::create(MoveBy::create(1.0f, {60, 0})));
	EXPECT_EQ(steps(), (std::vector<bool>{true, false, true}));
	n->pauseSchedulerAndActions();
	EXPECT_EQ(steps(), none);
	n->resumeSchedulerAndActions();
	EXPECT_EQ(steps(), all);
	n->resumeSchedulerAndActions();  // nothing paused: nothing changes
	EXPECT_EQ(steps(), all);

	// Leaving and re-entering the scene pauses and resumes it all.
	n->retain();
	n->removeFromParent(false);
	EXPECT_EQ(steps(), none);
	scene->addChild(n);
	n->release();
	EXPECT_EQ(steps(), all);

	// Cleaned up, it holds nothing.
	n->cleanup();
	EXPECT_EQ(steps(), none);
	EXPECT_EQ(n->numberOfRunningActions(), 0u);
	EXPECT_FALSE(n->isScheduled(&Probe::timed));
}

TEST_F(SchedulerTest, EntriesRemovedBetweenFramesLeaveTheOthersInRegistrationOrder) {
	// Removals only mark entries; the sweep later must not reorder the rest,
	// nor may a dead entry shadow a new registration of the same callback.
	std::vector<std::string> log;
	Logger* a = Logger::create(&log, "a");
	Logger* b = Logger::create(&log, "b");
	Logger* c = Logger::create(&log, "c");
	for (Logger* n : {a, b, c}) {
		scene->addChild(n);
		n->scheduleUpdate();
		n->schedule(&Logger::timed);
	}
	b->unscheduleUpdate();
	a->unschedule(&Logger::timed);
	b->scheduleUpdate();  // back, now last
	driver.step(1);
	EXPECT_EQ(log, (std::vector<std::string>{"a.update", "c.update", "b.update", "b.timed", "c.timed"}));
	log.clear();
	a->schedule(&Logger::timed);
	driver.step(1);
	EXPECT_EQ(log, (std::vector<std::string>{"a.update", "c.update", "b.update", "b.timed", "c.timed", "a.timed"}));
}

}  // namespace
}  // namespace mv
