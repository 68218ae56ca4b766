/*
 * Plays a social network from a JSON file. load() fills the player, friends and requests and
 * queues a first batch of messages; later calls from the game queue closures through answer(), and
 * update() runs those that have come due. The reply texts are built from m_friends and m_pending
 * at sending time, so a list asked for right after a deletion no longer holds that request. The
 * closures hold a bare pointer to the object, which works because the queue that stores them is
 * its own member.
 */
#include "desktop/DesktopSocial.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <cjson/cJSON.h>

#include "base/Clock.h"
#include "base/Log.h"
#include "network/HttpClient.h"
#include "services/FriendsManager.h"
#include "services/Host.h"
#include "services/HostEntryPoints.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

struct JsonDeleter {
	void operator()(cJSON* json) const { cJSON_Delete(json); }
};
using Json = std::unique_ptr<cJSON, JsonDeleter>;

// Missing, null and non-string values all read as "", so callers test for empty and not for null.
std::string text(const cJSON* object, const char* key) {
	const cJSON* v = cJSON_GetObjectItemCaseSensitive(object, key);
	return cJSON_IsString(v) && v->valuestring ? v->valuestring : "";
}

bool flag(const cJSON* object, const char* key) {
	return cJSON_IsTrue(cJSON_GetObjectItemCaseSensitive(object, key));
}

// The JSON text of a value built here (never fails for our small trees).
std::string print(cJSON* json) {
	// Takes ownership of json: the tree is freed here and the caller must not touch it again. The
	// printed text is copied into out before its buffer is released.
	char* printed = cJSON_PrintUnformatted(json);
	std::string out = printed ? printed : "[]";
	cJSON_free(printed);
	cJSON_Delete(json);
	return out;
}

// The caller owns the returned tree and must attach it or delete it. An empty url gives a
// silhouette of 0 by 0; other pictures are stated as 100 by 100 without looking at the image.
cJSON* pictureData(const std::string& url) {
	cJSON* data = cJSON_CreateObject();
	cJSON_AddBoolToObject(data, "is_silhouette", url.empty());
	cJSON_AddNumberToObject(data, "width", url.empty() ? 0 : 100);
	cJSON_AddNumberToObject(data, "height", url.empty() ? 0 : 100);
	cJSON_AddStringToObject(data, "url", url.c_str());
	cJSON* picture = cJSON_CreateObject();
	cJSON_AddItemToObject(picture, "data", data);
	return picture;
}

double now() {
	return Clock::current().monotonicSeconds();
}

}  // namespace

std::unique_ptr<DesktopSocial> DesktopSocial::load(const std::string& path, const std::string& cacheDir,
                                                   std::string& error) {
	std::ifstream in(path, std::ios::binary);
	if (!in) {
		error = "cannot read the social fixture '" + path + "'";
		return nullptr;
	}
	std::stringstream buffer;
	buffer << in.rdbuf();
	const std::string body = buffer.str();
	const Json root(cJSON_ParseWithLength(body.data(), body.size()));
	if (!root || !cJSON_IsObject(root.get())) {
		error = "the social fixture '" + path + "' is not a JSON object";
		return nullptr;
	}
	// The constructor is private, which std::make_unique cannot reach, hence the plain new.
	std::unique_ptr<DesktopSocial> social(new DesktopSocial());
	social->m_id = text(root.get(), "id");
	social->m_name = text(root.get(), "name");
	const cJSON* score = cJSON_GetObjectItemCaseSensitive(root.get(), "score");
	social->m_score = cJSON_IsNumber(score) ? score->valueint : 0;
	social->m_loggedIn = flag(root.get(), "logged_in");
	social->m_network = flag(root.get(), "network");
	social->m_publish = flag(root.get(), "publish");
	const cJSON* time = cJSON_GetObjectItemCaseSensitive(root.get(), "server_time");
	social->m_serverTime = cJSON_IsNumber(time) ? static_cast<long long>(time->valuedouble) : 0;
	social->m_cacheDir = cacheDir;
	if (social->m_loggedIn && social->m_id.empty()) {
		error = "the social fixture logs in but has no \"id\"";
		return nullptr;
	}

	const fs::path base = fs::absolute(fs::path(path)).parent_path();
	const cJSON* friends = cJSON_GetObjectItemCaseSensitive(root.get(), "friends");
	// Anything but an array counts as no list: the loop macro runs zero times on null, while an
	// object would have its members walked as entries.
	if (!cJSON_IsArray(friends)) friends = nullptr;
	const cJSON* item = nullptr;
	cJSON_ArrayForEach(item, friends) {
		Friend f;
		f.id = text(item, "id");
		f.name = text(item, "name");
		f.installed = flag(item, "installed");
		const cJSON* s = cJSON_GetObjectItemCaseSensitive(item, "score");
		f.hasScore = cJSON_IsNumber(s);
		f.score = f.hasScore ? s->valueint : 0;
		f.picture = text(item, "picture");
		if (!f.picture.empty() && f.picture.find("://") == std::string::npos)
			f.picture = "file://" + (base / f.picture).lexically_normal().string();
		social->m_friends.push_back(std::move(f));
	}
	const cJSON* requests = cJSON_GetObjectItemCaseSensitive(root.get(), "requests");
	if (!cJSON_IsArray(requests)) requests = nullptr;
	cJSON_ArrayForEach(item, requests) {
		Request r;
		r.id = text(item, "id");
		r.from = text(item, "from");
		const cJSON* g = cJSON_GetObjectItemCaseSensitive(item, "gift");
		r.gift = cJSON_IsNumber(g) ? g->valueint : 0;
		social->m_pending.push_back(std::move(r));
	}

	std::error_code ignored;
	fs::create_directories(cacheDir, ignored);
	// The raw pointer stays good after the return, as moving the unique_ptr does not move the
	// object.
	DesktopSocial* self = social.get();
	social->answer([self] {
		// Fixture pictures are local files.
		HttpClient& client = FriendsManager::sharedFriendsManager()->getHttpClient();
		// Read, changed and set back whole, so the client's other limits stay as they were.
		HttpClient::Limits limits = client.limits();
		limits.allowFileUrls = true;
		client.setLimits(limits);

		HostEntry::nativeFBsetCachePath(self->m_cacheDir);
		if (self->m_loggedIn) HostEntry::nativeFBsetUserInfo(self->m_id);
		HostEntry::nativeFBpublishActionReady(self->m_publish ? 1 : 0);
		const long long server =
		    self->m_serverTime > 0 ? self->m_serverTime : static_cast<long long>(Clock::current().unixSeconds());
		HostEntry::nativeFBseverTimeAndLocalTime(server, static_cast<int>(Host::get().getElapsedRealSec()));
		HostEntry::nativeFBnetworkReady(self->m_network ? 1 : 0);
	});
	Log::info("social", "fixture %s: %zu friends, %zu requests, %s", path.c_str(), social->m_friends.size(),
	          social->m_pending.size(), social->m_loggedIn ? "logged in" : "logged out");
	return social;
}

void DesktopSocial::answer(std::function<void()> send) {
	// The delay is the same for each entry and the clock does not run back, so m_answers stays in
	// order of due time.
	m_answers.push_back({now() + kAnswerDelay, std::move(send)});
}

void DesktopSocial::login() {
	if (!m_network) return;
	// Set at once, not when the answer goes out, so a score or friends request made straight after
	// login() is accepted.
	m_loggedIn = true;
	answer([this] { HostEntry::nativeFBsetUserInfo(m_id); });
}

void DesktopSocial::getAllScore() {
	if (!m_network || !m_loggedIn) return;
	answer([this] { HostEntry::nativeFBfriendScoreString(rankingJson()); });
}

void DesktopSocial::getAllFriends() {
	if (!m_network || !m_loggedIn) return;
	answer([this] { HostEntry::nativeFBsetAllFriends(friendsJson()); });
}

void DesktopSocial::getAllRequests() {
	if (!m_network || !m_loggedIn) return;
	answer([this] { HostEntry::nativeFBrequestsString(requestsJson()); });
}

void DesktopSocial::deleteRequest(const std::string& requestId) {
	// requestId is copied into the closure, since the caller's string may be gone by the time it
	// runs. The confirmation goes out even when no request has that id, and it follows the erase,
	// so a list built from then on lacks the request.
	answer([this, requestId] {
		for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
			if (it->id == requestId) {
				m_pending.erase(it);
				break;
			}
		}
		HostEntry::nativeFBdeleteCallBack();
	});
}

void DesktopSocial::note(const std::string& request) {
	Log::info("social", "%s", request.c_str());
	m_requests.push_back(request);
}

void DesktopSocial::update() {
	if (m_answers.empty()) return;
	const double t = now();
	// Due answers are moved out before the first one runs, because a send may lead back into this
	// object and queue another, and growing m_answers during the walk would invalidate the
	// iterator. An answer queued that way waits for a later update().
	m_dueNow.clear();
	for (auto it = m_answers.begin(); it != m_answers.end();) {
		if (it->due <= t) {
			m_dueNow.push_back(std::move(*it));
			it = m_answers.erase(it);
		} else {
			++it;
		}
	}
	for (Answer& a : m_dueNow)
		a.send();
	m_dueNow.clear();
}

std::string DesktopSocial::rankingJson() const {
	cJSON* list = cJSON_CreateArray();
	auto add = [list](const std::string& id, const std::string& name, int score, const std::string& picture) {
		cJSON* user = cJSON_CreateObject();
		cJSON_AddStringToObject(user, "id", id.c_str());
		cJSON_AddStringToObject(user, "name", name.c_str());
		cJSON_AddItemToObject(user, "picture", pictureData(picture));
		cJSON* entry = cJSON_CreateObject();
		cJSON_AddNumberToObject(entry, "score", score);
		cJSON_AddItemToObject(entry, "user", user);
		cJSON_AddItemToArray(list, entry);
	};
	// The player comes first, with an empty picture, then the friends in fixture order; nothing is
	// sorted by score.
	add(m_id, m_name, m_score, "");
	for (const Friend& f : m_friends) {
		if (f.hasScore) add(f.id, f.name, f.score, f.picture);
	}
	return print(list);
}

std::string DesktopSocial::friendsJson() const {
	cJSON* list = cJSON_CreateArray();
	for (const Friend& f : m_friends) {
		cJSON* entry = cJSON_CreateObject();
		cJSON_AddStringToObject(entry, "id", f.id.c_str());
		cJSON_AddStringToObject(entry, "name", f.name.c_str());
		cJSON_AddBoolToObject(entry, "installed", f.installed);
		cJSON_AddItemToObject(entry, "picture", pictureData(f.picture));
		cJSON_AddItemToArray(list, entry);
	}
	return print(list);
}

std::string DesktopSocial::requestsJson() const {
	cJSON* list = cJSON_CreateArray();
	for (const Request& r : m_pending) {
		cJSON* entry = cJSON_CreateObject();
		cJSON_AddStringToObject(entry, "id", r.id.c_str());
		// The data value is JSON text inside a string, not a nested object: a gift of 2 gives the
		// string {"gift":2}, which takes a second parse to read.
		cJSON_AddStringToObject(entry, "data", ("{\"gift\":" + std::to_string(r.gift) + "}").c_str());
		cJSON* from = cJSON_CreateObject();
		cJSON_AddStringToObject(from, "id", r.from.c_str());
		std::string name = "NoName";
		// A sender who is not among the friends keeps the name NoName.
		for (const Friend& f : m_friends) {
			if (f.id == r.from) name = f.name;
		}
		cJSON_AddStringToObject(from, "name", name.c_str());
		cJSON_AddItemToObject(entry, "from", from);
		cJSON_AddItemToArray(list, entry);
	}
	return print(list);
}

}  // namespace mv
