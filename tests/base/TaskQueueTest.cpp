/*
 * Checks how the task queue splits work between threads: a job runs on a worker, while its
 * completion waits for a frame and runs on the frame thread. Further tests count completions over
 * many jobs and destroy a queue that still has work waiting.
 */
#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/TaskQueue.h"
#include "support/EngineTest.h"

namespace mv {
namespace {

using TaskQueueTest = test::EngineTest;

TEST_F(TaskQueueTest, CompletionRunsOnTheFrameThreadAtTheNextFrame) {
	TaskQueue& queue = director().getTaskQueue();
	const std::thread::id frameThread = std::this_thread::get_id();
	std::atomic<bool> jobOffThread{false};
	int result = 0;
	std::thread::id completedOn;
	auto shared = std::make_shared<int>(0);

	queue.submit(
	    [&, shared] {
		    jobOffThread = std::this_thread::get_id() != frameThread;
		    *shared = 41 + 1;
	    },
	    [&, shared] {
		    result = *shared;
		    completedOn = std::this_thread::get_id();
	    });
	// Waits for the job only: its completion has not run, so the task still counts as pending
	// until the step below.
	queue.waitIdle();
	EXPECT_EQ(result, 0) << "completion must wait for a frame";
	EXPECT_EQ(queue.pending(), 1u);
	driver.step(1);
	EXPECT_TRUE(jobOffThread);
	EXPECT_EQ(result, 42);
	EXPECT_EQ(completedOn, frameThread);
	EXPECT_EQ(queue.pending(), 0u);
}

TEST_F(TaskQueueTest, EveryJobGetsExactlyOneCompletion) {
	TaskQueue& queue = director().getTaskQueue();
	constexpr int kJobs = 200;
	std::vector<int> completions(kJobs, 0);
	for (int i = 0; i < kJobs; ++i) {
		// Each completion raises its own slot, so a lost one shows as 0 and a repeated one as 2.
		queue.submit([] {}, [&completions, i] { ++completions[static_cast<size_t>(i)]; });
	}
	queue.submit([] {}, nullptr);  // no completion wanted: still finishes
	queue.waitIdle();
	driver.step(3);
	for (int c : completions)
		EXPECT_EQ(c, 1);
	EXPECT_EQ(queue.pending(), 0u);
}

TEST(TaskQueueShutdown, DestroyingTheQueueDropsWaitingWorkWithoutRunningCompletions) {
	int completions = 0;
	{
		// With a single worker, the spinning first job keeps the ten behind it waiting. No frame
		// is stepped, so no completion gets its turn.
		TaskQueue queue(1);
		std::atomic<bool> release{false};
		queue.submit(
		    [&] {
			    while (!release)
				    std::this_thread::yield();
		    },
		    [&] { ++completions; });
		for (int i = 0; i < 10; ++i)
			queue.submit([] {}, [&] { ++completions; });
		release = true;
	}
	EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace mv
