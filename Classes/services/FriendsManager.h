// FriendsManager: the player's friend list as the host last reported it,
// split for gift sending (installed, not installed, sent to within a day),
// and the download of friends' pictures into the local cache.
//
// A reference-counted singleton made by the first sharedFriendsManager()
// call and released by purgeSharedFriendsManager(), which also drops the
// answer of a download still running.
//
// Cached pictures: a picture URL maps to FacebookManager::CachePath + the
// SHA-256 of the whole URL in hex + an image extension (the URL's own when
// it is .png, .jpg, .jpeg, .gif or .webp, else .jpg). The name is always a
// plain file in the cache folder, whatever the URL holds, and two URLs never
// share one. The URL's scheme is used as given.
//
// The download walk goes through the queue from its saved position: cached
// pictures are passed over, the first missing one is fetched with the
// engine's HTTP client and the walk pauses; a good answer is written to a
// temporary file and renamed into place (so a half-written picture is never
// found present), any failure writes nothing; either way the walk moves one
// on and resumes 0.001 s later. At the end the queue empties. Without a
// cache path nothing is fetched.
//
// Frame-loop thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace mv {
class HttpClient;
struct HttpResponse;
}  // namespace mv

struct FriendsItem {
	std::string id;
	std::string name;
	bool installed = false;  // the friend has the game
	bool sent = false;       // a gift went to the friend less than a day ago
	int lastSendTime = 0;    // server seconds of the last gift sent, 0: never
	std::string pictureUrl;  // empty: no picture
	int pictureWidth = 0;
	int pictureHeight = 0;
};

class FriendsManager : public mv::Ref {
public:
	// --- The instance ---

	static FriendsManager* sharedFriendsManager();
	static void purgeSharedFriendsManager();
	static bool hasSharedFriendsManager();

	// --- The friend list ---

	const std::vector<FriendsItem>& getInstalledFriends() const { return m_installed; }
	const std::vector<FriendsItem>& getNotInstalledFriends() const { return m_notInstalled; }
	const std::vector<FriendsItem>& getSentFriends() const { return m_sent; }
	// Installed, then not installed, then recently sent.
	const std::vector<FriendsItem>& getAllFriends() const { return m_all; }

	// Replaces the list from the host's JSON (an array of {"id", "name",
	// "installed", "picture": {"data": {...}}}), clears friends pending and
	// queues the missing pictures. A text that is not JSON, not an array,
	// too large, or has an element of the wrong shape changes nothing and logs
	// one line; elements without a valid id are skipped. Returns false when
	// refused.
	bool resetWithJsonString(const std::string& json);

	// A gift went to friend id from the list: stores the send time and marks
	// the friend's entry in the combined list (the three lists change with
	// the next friend list). Returns the time stored.
	int markGiftSent(const std::string& id);

	// --- Pictures ---

	// The local file of a picture URL; "" while there is no cache path.
	static std::string httpToLocal(const std::string& url);
	// The URL's local file can be opened for reading.
	static bool isPictureExist(const std::string& url);

	// Queues url (once) and starts the walk 0.001 s later unless it runs.
	void pushToLoadImage(const std::string& url);
	bool isDownloading() const { return m_downloading; }
	const std::vector<std::string>& getImageQueue() const { return m_imageQueue; }
	size_t getImagePosition() const { return m_imagePosition; }
	// The client the walk uses (tests shorten its limits).
	mv::HttpClient& getHttpClient() { return *m_http; }

	// The walk's step (scheduler call-back).
	void loadNextImage(float dt);

	bool init();

private:
	FriendsManager();
	~FriendsManager() override;

	void onImageResponse(const std::string& url, const mv::HttpResponse& response);
	void scheduleNextImage();
	void endWalk();

	std::vector<FriendsItem> m_installed;
	std::vector<FriendsItem> m_notInstalled;
	std::vector<FriendsItem> m_sent;
	std::vector<FriendsItem> m_all;

	std::vector<std::string> m_imageQueue;
	size_t m_imagePosition = 0;
	bool m_downloading = false;
	bool m_warnedNoCache = false;
	std::unique_ptr<mv::HttpClient> m_http;
};
