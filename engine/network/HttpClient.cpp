/*
 * Runs each GET as a blocking curl transfer on a worker and brings the outcome back as a queue
 * completion. get() checks the scheme and copies the limits, perform() fills a shared HttpResponse
 * on the worker, and the completion reads it afterwards. Neither lambda holds the client: the
 * shared m_alive flag, cleared by the destructor, tells a late completion to drop its result.
 */
#include "network/HttpClient.h"

#include <mutex>
#include <utility>

#include <curl/curl.h>

#include "base/Log.h"
#include "base/TaskQueue.h"

namespace mv {
namespace {

// Lower-case scheme check without allocating a copy of the URL.
bool hasScheme(const std::string& url, const char* scheme) {
	size_t i = 0;
	for (; scheme[i]; ++i) {
		if (i >= url.size()) return false;
		char c = url[i];
		if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
		if (c != scheme[i]) return false;
	}
	return url.compare(i, 3, "://") == 0;
}

// curl_global_init has to run before the first easy handle is made. The constructor calls this, so
// no worker gets there first, and later clients skip it.
void initCurlOnce() {
	static std::once_flag once;
	std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
	std::string body;
	size_t cap = 0;
	bool overCap = false;
};

size_t writeBody(char* data, size_t size, size_t count, void* user) {
	auto* transfer = static_cast<Transfer*>(user);
	const size_t bytes = size * count;
	// The cap is inclusive: with a cap of 10 and 6 bytes held, a chunk of 4 is kept and one of 5
	// ends the transfer. Counting here also covers bodies whose length was not announced.
	if (transfer->body.size() + bytes > transfer->cap) {
		transfer->overCap = true;
		return 0;  // curl ends the transfer with a write error
	}
	transfer->body.append(data, bytes);
	return bytes;
}

// Runs on a worker: the whole transfer, blocking.
HttpResponse perform(const std::string& url, const HttpClient::Limits& limits) {
	HttpResponse response;
	CURL* curl = curl_easy_init();
	if (!curl) {
		response.error = "curl could not start";
		return response;
	}
	const bool secure = hasScheme(url, "https");
	const bool file = hasScheme(url, "file");
	Transfer transfer;
	transfer.cap = limits.maxBodyBytes;
	char errorText[CURL_ERROR_SIZE] = {};

	curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
	// Transfers run on worker threads, where curl must not use signals for its timeouts.
	curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
	curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, file ? "file" : "http,https");
	// Once on https, stay there: a redirect may not drop to plain http.
	curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
	// With maxRedirects at 0 a 3xx answer is final and fails the status check below.
	curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, limits.maxRedirects > 0 ? 1L : 0L);
	curl_easy_setopt(curl, CURLOPT_MAXREDIRS, limits.maxRedirects);
	curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
	curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
	curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
	curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &writeBody);
	curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
	curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
	curl_easy_setopt(curl, CURLOPT_USERAGENT, "moonvault");

	const CURLcode code = curl_easy_perform(curl);
	long status = 0;
	curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
	curl_easy_cleanup(curl);

	response.status = status;
	// Tested first, because a transfer stopped by writeBody comes back as a plain write error that
	// would hide the reason.
	if (transfer.overCap || code == CURLE_FILESIZE_EXCEEDED) {
		response.error = "body larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
	} else if (code != CURLE_OK) {
		response.error = errorText[0] ? errorText : curl_easy_strerror(code);
	} else if (!file && (status < 200 || status > 299)) {
		response.error = "status " + std::to_string(status);
	} else {
		response.ok = true;
		response.body = std::move(transfer.body);
	}
	return response;
}

}  // namespace

HttpClient::HttpClient(TaskQueue& queue, Limits limits)
    : m_queue(queue), m_limits(limits), m_alive(std::make_shared<bool>(true)) {
	initCurlOnce();
}

HttpClient::HttpClient(TaskQueue& queue) : HttpClient(queue, Limits{}) {}

HttpClient::~HttpClient() {
	*m_alive = false;
}

bool HttpClient::isFetchable(const std::string& url) const {
	return hasScheme(url, "http") || hasScheme(url, "https") || (m_limits.allowFileUrls && hasScheme(url, "file"));
}

std::string HttpClient::forLog(const std::string& url) {
	constexpr size_t kMax = 120;
	std::string out;
	for (char c : url) {
		if (c == '?' || c == '#' || out.size() >= kMax) break;
		const auto u = static_cast<unsigned char>(c);
		// Control characters become '?', so a newline in a URL cannot break the log line in two.
		out += (u < 0x20 || u == 0x7f) ? '?' : c;
	}
	return out;
}

void HttpClient::get(const std::string& url, Callback done) {
	auto result = std::make_shared<HttpResponse>();
	std::shared_ptr<bool> alive = m_alive;
	if (!isFetchable(url)) {
		Log::warn("http", "GET %s refused: only http and https", forLog(url).c_str());
		result->error = "scheme refused";
		// Still answered through the queue, so callers see one path.
		m_queue.submit([] {},
		               [alive, result, done = std::move(done)] {
			               if (*alive && done) done(*result);
		               });
		return;
	}
	// A copy, so a later setLimits leaves this request alone and the worker needs nothing from the
	// client.
	const Limits limits = m_limits;
	m_queue.submit([url, limits, result] { *result = perform(url, limits); },
	               [alive, result, url, done = std::move(done)] {
		               if (!*alive) return;
		               if (!result->ok)
			               Log::warn("http", "GET %s failed: %s", forLog(url).c_str(), result->error.c_str());
		               if (done) done(*result);
	               });
}

}  // namespace mv
