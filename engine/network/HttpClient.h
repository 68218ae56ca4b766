// HttpClient: plain GET requests over libcurl, run on the engine's worker
// task queue and answered on the frame-loop thread (the completion runs from
// TaskQueue::runCompletions, at the start of a frame).
//
// Every request is bounded: a connect timeout, a total timeout, a cap on the
// body (a larger body is a failure and nothing of it is handed over), a few
// redirects at most, and only the schemes http and https (file only when the
// client is told to allow it, for desktop fixtures). A redirect never leaves
// https for a weaker scheme. A failure gives one warning line ("http") naming
// the URL without its query, and a response with ok false; never an
// exception.
//
// The client must be used on the frame-loop thread. Destroying it drops the
// completions of requests still running (their transfer ends on the worker,
// its result is thrown away), so an owner may go away at any time.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace mv {

class TaskQueue;

struct HttpResponse {
	bool ok = false;    // a 2xx answer whose whole body arrived within the limits
	long status = 0;    // the HTTP status, 0 when none arrived
	std::string body;   // the body when ok, else empty
	std::string error;  // why it failed, empty when ok
};

class HttpClient {
public:
	struct Limits {
		long connectTimeoutMs = 5000;
		long totalTimeoutMs = 15000;
		size_t maxBodyBytes = size_t{4} << 20;
		long maxRedirects = 3;
		bool allowFileUrls = false;
	};
	using Callback = std::function<void(const HttpResponse&)>;

	// Requests run on queue's workers; queue must outlive the client.
	explicit HttpClient(TaskQueue& queue, Limits limits);
	explicit HttpClient(TaskQueue& queue);
	~HttpClient();
	HttpClient(const HttpClient&) = delete;
	HttpClient& operator=(const HttpClient&) = delete;

	const Limits& limits() const { return m_limits; }
	void setLimits(const Limits& limits) { m_limits = limits; }

	// Starts a GET of url; done runs once, on the frame loop, with the
	// outcome. A URL of a refused scheme fails the same way, through done.
	void get(const std::string& url, Callback done);

	// The URL's scheme is one this client fetches.
	bool isFetchable(const std::string& url) const;

	// The URL without query or fragment, cut to a readable length (log lines).
	static std::string forLog(const std::string& url);

private:
	TaskQueue& m_queue;
	Limits m_limits;
	std::shared_ptr<bool> m_alive;
};

}  // namespace mv
