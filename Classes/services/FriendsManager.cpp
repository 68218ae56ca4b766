/*
 * Turns the host's friend list into one ordered list and fetches the pictures that are not yet on
 * disk. A new list replaces the old one only after all its elements have been read; friends are
 * then grouped by gift state and their pictures queued. The queue is walked one download at a
 * time: each answer moves the position on and schedules the next step, and the end of the walk
 * empties the queue. GiftManager supplies the send times and FacebookManager the cache folder.
 */
#include "services/FriendsManager.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "base/Log.h"
#include "base/Sha256.h"
#include "director/Director.h"
#include "network/HttpClient.h"
#include "services/FacebookManager.h"
#include "services/GiftManager.h"
#include "services/SocialJson.h"

namespace {

FriendsManager*& slot() {
	static FriendsManager* manager = nullptr;
	return manager;
}

using SocialJson::Field;

// Skip leaves out one friend; Bad refuses the whole list.
enum class Read { Item, Skip, Bad };

// The reason is set only for Bad and points to a string literal, so it stays valid after the
// return.
Read readFriend(const cJSON* element, FriendsItem& item, const char*& why) {
	if (!cJSON_IsObject(element)) {
		why = "an element is not an object";
		return Read::Bad;
	}
	const Field id = SocialJson::readString(element, "id", item.id);
	if (id == Field::WrongType) {
		why = "\"id\" is not a string";
		return Read::Bad;
	}
	// Decided before the other fields are read, so a wrong type in a skipped friend does not
	// refuse the list.
	if (id == Field::Missing || !SocialJson::isSafeId(item.id)) return Read::Skip;
	std::string name;
	// A missing name is accepted and cleaned as an empty string; only a wrong type is refused.
	if (SocialJson::readString(element, "name", name) == Field::WrongType) {
		why = "\"name\" is not a string";
		return Read::Bad;
	}
	item.name = SocialJson::cleanName(name);
	if (SocialJson::readBool(element, "installed", item.installed) == Field::WrongType) {
		why = "\"installed\" is not a boolean";
		return Read::Bad;
	}
	SocialJson::Picture picture;
	if (!SocialJson::readPicture(element, picture)) {
		why = "the picture record has the wrong shape";
		return Read::Bad;
	}
	item.pictureUrl = std::move(picture.url);
	item.pictureWidth = picture.width;
	item.pictureHeight = picture.height;
	return Read::Item;
}

// The extension of the URL's last path segment when it is a known image
// kind, else ".jpg".
std::string imageExtension(const std::string& url) {
	// The query and fragment are cut off first, so their dots and slashes do not count: a path
	// ending in "/a/pic.PNG?w=50" gives ".png".
	size_t end = url.find_first_of("?#");
	if (end == std::string::npos) end = url.size();
	const size_t schemeEnd = url.find("://");
	const size_t pathStart = schemeEnd == std::string::npos ? 0 : url.find('/', schemeEnd + 3);
	if (pathStart == std::string::npos || pathStart >= end) return ".jpg";
	const size_t slash = url.find_last_of('/', end - 1);
	const size_t dot = url.find_last_of('.', end - 1);
	// A dot before the last slash belongs to a folder or the host name, not to the file.
	if (dot == std::string::npos || dot < slash) return ".jpg";
	std::string ext = url.substr(dot, end - dot);
	std::transform(ext.begin(), ext.end(), ext.begin(),
	               [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
	for (const char* known : {".png", ".jpg", ".jpeg", ".gif", ".webp"}) {
		if (ext == known) return ext;
	}
	return ".jpg";
}

mv::Scheduler& scheduler() {
	return mv::Director::getInstance().getScheduler();
}

}  // namespace

// --- The instance ---

FriendsManager::FriendsManager() = default;
FriendsManager::~FriendsManager() = default;

FriendsManager* FriendsManager::sharedFriendsManager() {
	if (!slot()) {
		auto* manager = new FriendsManager();
		manager->init();
		slot() = manager;
	}
	return slot();
}

void FriendsManager::purgeSharedFriendsManager() {
	FriendsManager* manager = slot();
	if (!manager) return;
	slot() = nullptr;
	// A waiting loadNextImage has the manager as its target and must not outlive it.
	scheduler().unscheduleAll(manager);
	manager->release();
}

bool FriendsManager::hasSharedFriendsManager() {
	return slot() != nullptr;
}

bool FriendsManager::init() {
	m_http = std::make_unique<mv::HttpClient>(mv::Director::getInstance().getTaskQueue());
	return true;
}

// --- The friend list ---

bool FriendsManager::resetWithJsonString(const std::string& json) {
	std::string why;
	const SocialJson::Doc doc = SocialJson::parseArray(json, why);
	if (!doc) {
		mv::Log::warn("social", "friend list refused: %s; kept the last one", why.c_str());
		return false;
	}
	// Friends are collected aside, so a bad element halfway through leaves the current lists
	// untouched.
	std::vector<FriendsItem> friends;
	const cJSON* element = nullptr;
	cJSON_ArrayForEach(element, doc.get()) {
		FriendsItem item;
		const char* fault = "";
		const Read read = readFriend(element, item, fault);
		if (read == Read::Bad) {
			mv::Log::warn("social", "friend list refused: %s; kept the last one", fault);
			return false;
		}
		if (read == Read::Item) friends.push_back(std::move(item));
	}

	GiftManager* gifts = GiftManager::sharedGiftManager();
	m_installed.clear();
	m_notInstalled.clear();
	m_sent.clear();
	for (FriendsItem& item : friends) {
		item.lastSendTime = gifts->getLastSendTime(item.id);
		// The gift state outranks the installed flag: a friend who cannot be sent a gift now goes
		// to the last group, installed or not.
		item.sent = !gifts->isCanSendGift(item.lastSendTime);
		if (item.sent) {
			m_sent.push_back(std::move(item));
		} else if (item.installed) {
			m_installed.push_back(std::move(item));
		} else {
			m_notInstalled.push_back(std::move(item));
		}
	}
	m_all.clear();
	// The order of m_all is installed, not installed, sent. These are copies, and markGiftSent
	// changes them in place without moving the friend to another group.
	m_all.insert(m_all.end(), m_installed.begin(), m_installed.end());
	m_all.insert(m_all.end(), m_notInstalled.begin(), m_notInstalled.end());
	m_all.insert(m_all.end(), m_sent.begin(), m_sent.end());
	FacebookManager::sharedFacebookManager()->clearFriendsPending();

	for (const FriendsItem& item : m_all) {
		if (!item.pictureUrl.empty() && !isPictureExist(item.pictureUrl)) pushToLoadImage(item.pictureUrl);
	}
	return true;
}

int FriendsManager::markGiftSent(const std::string& id) {
	const int time = GiftManager::sharedGiftManager()->sendGiftSave(id);
	for (FriendsItem& item : m_all) {
		if (item.id != id) continue;
		item.sent = true;
		item.lastSendTime = time;
	}
	return time;
}

// --- Pictures ---

std::string FriendsManager::httpToLocal(const std::string& url) {
	if (FacebookManager::CachePath.empty() || url.empty()) return "";
	// The hash gives each URL a file name of fixed length made of hex digits, so characters of the
	// URL cannot form folders or illegal names. The same URL leads to the same file in later runs.
	return FacebookManager::CachePath + mv::sha256Hex(url) + imageExtension(url);
}

bool FriendsManager::isPictureExist(const std::string& url) {
	const std::string path = httpToLocal(url);
	if (path.empty()) return false;
	std::FILE* file = std::fopen(path.c_str(), "rb");
	if (!file) return false;
	std::fclose(file);
	return true;
}

void FriendsManager::pushToLoadImage(const std::string& url) {
	if (url.empty()) return;
	// URLs already walked stay in the queue until endWalk, so one that failed is not tried again
	// in the same walk.
	if (std::find(m_imageQueue.begin(), m_imageQueue.end(), url) == m_imageQueue.end()) m_imageQueue.push_back(url);
	// The flag is up for the whole walk, pauses between downloads included; a walk in progress
	// picks up the new URL by itself.
	if (m_downloading) return;
	m_downloading = true;
	scheduleNextImage();
}

void FriendsManager::scheduleNextImage() {
	// The short delay lets the current call return before the next step starts.
	scheduler().schedule(this, mv::scheduleFn(&FriendsManager::loadNextImage), 0.0f, 0, 0.001f, false);
}

void FriendsManager::loadNextImage(float) {
	if (FacebookManager::CachePath.empty()) {
		if (!m_warnedNoCache) mv::Log::warn("social", "pictures: no cache path from the host; nothing fetched");
		m_warnedNoCache = true;
		// Ending the walk drops the waiting URLs; they are fetched only if queued again once a
		// path is set.
		endWalk();
		return;
	}
	while (m_imagePosition < m_imageQueue.size()) {
		// This reference points into m_imageQueue, which may reallocate when more pictures are
		// queued during the download; the lambda therefore captures its own copy.
		const std::string& url = m_imageQueue[m_imagePosition];
		if (isPictureExist(url)) {
			++m_imagePosition;
			continue;
		}
		m_downloading = true;
		// Purging the manager destroys the client, which drops this answer.
		m_http->get(url, [this, url](const mv::HttpResponse& response) { onImageResponse(url, response); });
		return;
	}
	endWalk();
}

void FriendsManager::onImageResponse(const std::string& url, const mv::HttpResponse& response) {
	if (response.ok) {
		const std::string path = httpToLocal(url);
		if (!path.empty()) {
			// Written under another name and then renamed, because isPictureExist would take a
			// half-written file for a finished picture.
			const std::string part = path + ".part";
			std::ofstream out(part, std::ios::binary | std::ios::trunc);
			bool written = false;
			if (out) {
				out.write(response.body.data(), static_cast<std::streamsize>(response.body.size()));
				// Closed before the check, so a failure to write the last buffered bytes is
				// noticed too.
				out.close();
				written = static_cast<bool>(out);
			}
			std::error_code error;
			if (written) std::filesystem::rename(part, path, error);
			if (!written || error) {
				std::filesystem::remove(part, error);
				mv::Log::warn("social", "pictures: could not write %s", path.c_str());
			}
		}
	}
	// The position moves on after a failure as well, so one bad URL cannot hold up the rest.
	++m_imagePosition;
	scheduleNextImage();
}

void FriendsManager::endWalk() {
	// Position and queue are reset together, and the lowered flag lets the next pushToLoadImage
	// start a new walk.
	m_imagePosition = 0;
	m_downloading = false;
	m_imageQueue.clear();
}
