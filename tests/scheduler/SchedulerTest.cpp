#include <gtest/gtest.h>

#include <string>
#include <vector>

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
	for (Logger* n : {a, b, c}) scene->addChild(n);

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
	scene->schedule("tick", [&](float dt) { calls.push_back(dt); }, 0.25f);
	FrameDriver slow(0.1f);
	slow.step(10);  // 1.0 s: fires at 0.3, 0.6, 0.9 with 0.3 each (accumulator restarts)
	ASSERT_EQ(calls.size(), 3u);
	for (float dt : calls) EXPECT_NEAR(dt, 0.3f, 1e-5);
}

TEST_F(SchedulerTest, RepeatedIntervalDoesNotDriftOver10000Frames) {
	// Six float steps of 1/60 s fall a hair short of 0.1 s; the callback must
	// still fire every sixth frame, never slipping to the seventh.
	int calls = 0;
	double received = 0.0;
	std::vector<uint64_t> frames;
	scene->schedule("tick", [&](float dt) {
		++calls;
		received += dt;
		frames.push_back(director().getFrameIndex());
	}, 0.1f);
	driver.step(10000);
	EXPECT_EQ(calls, 10000 / 6);
	for (size_t i = 0; i < frames.size(); ++i) {
		ASSERT_EQ(frames[i], 6 * (i + 1)) << "call " << i;
	}
	EXPECT_NEAR(received, calls * 0.1, 1e-3);
}

TEST_F(SchedulerTest, OnceAfterDelayFiresOnceAndIsGone) {
	int calls = 0;
	scene->scheduleOnce("once", [&](float) { ++calls; }, 0.5f);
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
	scene->schedule("r", [&](float) { frames.push_back(director().getFrameIndex()); }, 0.1f, 2, 0.5f);
	driver.step(100);
	// First after the delay (frame 30), then two more every 6 frames.
	EXPECT_EQ(frames, (std::vector<uint64_t>{30, 36, 42}));
}

TEST_F(SchedulerTest, UnschedulingInsideTheCallbackTakesEffectAtOnce) {
	int a = 0, b = 0;
	scene->schedule("a", [&](float) {
		++a;
		scene->unschedule("a");
		scene->unschedule("b");  // b comes later in this very frame: it must not run
	});
	scene->schedule("b", [&](float) { ++b; });
	driver.step(3);
	EXPECT_EQ(a, 1);
	EXPECT_EQ(b, 0);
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
	a->schedule(&Logger::timed, 0.0f);
	driver.step(1);
	EXPECT_EQ(log, (std::vector<std::string>{"a.timed", "other"}));
}

TEST_F(SchedulerTest, PausedTargetKeepsItsAccumulatedTime) {
	int calls = 0;
	scene->schedule("t", [&](float) { ++calls; }, 0.5f);
	driver.step(20);
	scene->pauseSchedulerAndActions();
	driver.step(100);
	scene->resumeSchedulerAndActions();
	driver.step(9);
	EXPECT_EQ(calls, 0);
	driver.step(1);
	EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace mv
