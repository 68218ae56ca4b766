/*
 * Moves each task through two queues under one mutex: submit appends to m_jobs, a worker takes the
 * oldest and runs it unlocked, then the completion waits in m_done until runCompletions calls it.
 * m_pending rises at submit and falls once the completions have run, while m_busy counts the jobs
 * in workers' hands. Workers sleep on m_wake, waitIdle on m_idle.
 */
#include "base/TaskQueue.h"

#include "base/Log.h"

namespace mv {

TaskQueue::TaskQueue(unsigned workers) {
	if (workers == 0) workers = 1;
	m_done.reserve(64);
	m_running.reserve(64);
	for (unsigned i = 0; i < workers; ++i) {
		m_workers.emplace_back([this] { workerLoop(); });
	}
}

TaskQueue::~TaskQueue() {
	{
		std::lock_guard<std::mutex> lock(m_mutex);
		m_stopping = true;
		m_jobs.clear();
	}
	m_wake.notify_all();
	for (std::thread& t : m_workers)
		t.join();
}

void TaskQueue::submit(Job job, Completion completion) {
	MV_ASSERT(job != nullptr, "submit needs a job");
	{
		std::lock_guard<std::mutex> lock(m_mutex);
		if (m_stopping) return;
		m_jobs.push_back({std::move(job), std::move(completion)});
		++m_pending;
	}
	m_wake.notify_one();
}

void TaskQueue::workerLoop() {
	for (;;) {
		Task task;
		{
			std::unique_lock<std::mutex> lock(m_mutex);
			m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
			if (m_stopping) return;
			task = std::move(m_jobs.front());
			m_jobs.pop_front();
			// Raised under the same lock as the pop, so waitIdle cannot see an empty queue and no
			// busy worker while this job has yet to run.
			++m_busy;
		}
		task.job();
		{
			std::lock_guard<std::mutex> lock(m_mutex);
			// An empty completion still counts, so pending() reaches 0 at the
			// next runCompletions like every other job.
			m_done.push_back(task.completion ? std::move(task.completion) : Completion([] {}));
			--m_busy;
		}
		m_idle.notify_all();
	}
}

size_t TaskQueue::runCompletions() {
	{
		std::lock_guard<std::mutex> lock(m_mutex);
		if (m_done.empty()) return 0;
		// The swap lets completions run unlocked, so one may call submit without deadlock; what
		// finishes meanwhile waits for the next call.
		m_running.swap(m_done);
	}
	const size_t n = m_running.size();
	for (Completion& c : m_running)
		c();
	m_running.clear();
	std::lock_guard<std::mutex> lock(m_mutex);
	m_pending -= n;
	return n;
}

void TaskQueue::waitIdle() {
	std::unique_lock<std::mutex> lock(m_mutex);
	m_idle.wait(lock, [this] { return m_jobs.empty() && m_busy == 0; });
}

size_t TaskQueue::pending() const {
	std::lock_guard<std::mutex> lock(m_mutex);
	return m_pending;
}

void TaskQueue::clear() {
	waitIdle();
	std::lock_guard<std::mutex> lock(m_mutex);
	m_jobs.clear();
	m_done.clear();
	m_pending = 0;
}

}  // namespace mv
