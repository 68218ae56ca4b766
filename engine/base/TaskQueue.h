// TaskQueue: work that runs on worker threads and reports back on the
// frame-loop thread.
//
// submit() hands a job to a worker; when it has run, its completion is queued
// and runs on the frame-loop thread at the start of the next frame (the
// director calls runCompletions()). Each submitted job gets exactly one
// completion call, in the order the jobs finished. Jobs must not touch game
// objects: they compute, and the completion applies the result.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace mv {

class TaskQueue {
public:
	using Job = std::function<void()>;
	using Completion = std::function<void()>;

	// Starts `workers` threads (at least one).
	explicit TaskQueue(unsigned workers = 2);
	// Finishes the jobs already running, drops those still waiting and their
	// completions, and joins the workers.
	~TaskQueue();
	TaskQueue(const TaskQueue&) = delete;
	TaskQueue& operator=(const TaskQueue&) = delete;

	// Queues job for a worker; completion (may be empty) runs on the frame
	// loop once the job is done. Any thread may call it.
	void submit(Job job, Completion completion);

	// Runs the completions of every job finished so far. Frame-loop thread only.
	// Returns how many ran.
	size_t runCompletions();

	// Blocks until every submitted job has finished (its completion may still
	// be waiting for runCompletions). Test aid.
	void waitIdle();

	// Jobs submitted whose completion has not run yet.
	size_t pending() const;

	// Drops queued jobs and finished completions alike (between tests).
	void clear();

private:
	struct Task {
		Job job;
		Completion completion;
	};

	void workerLoop();

	mutable std::mutex m_mutex;
	std::condition_variable m_wake;
	std::condition_variable m_idle;
	std::deque<Task> m_jobs;
	std::vector<Completion> m_done;
	std::vector<Completion> m_running;  // swapped out by runCompletions
	std::vector<std::thread> m_workers;
	size_t m_busy = 0;
	size_t m_pending = 0;
	bool m_stopping = false;
};

}  // namespace mv
