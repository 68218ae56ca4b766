/*
 * Holds the session state that host call-backs report and passes social requests on to the host.
 * Friend and request lists are asked for one at a time: the pending flag is raised here and
 * lowered by whoever takes the answer, as FriendsManager does for friends. Shares, invites and
 * gifts mark their reward right after the request is handed over. Server time is stored with the
 * host clock reading of the same moment, so the current server time can be worked out without
 * asking again.
 */
#include "services/FacebookManager.h"

#include <algorithm>
#include <climits>

#include "base/Log.h"
#include "profile/DataManager.h"
#include "profile/GameCount.h"
#include "profile/SaveKeys.h"
#include "profile/UserData.h"
#include "services/DataAnalysis.h"
#include "services/Host.h"
#include "services/SocialJson.h"
#include "store/SavedData.h"

std::string FacebookManager::CachePath;

namespace {

FacebookManager*& slot() {
	static FacebookManager* manager = nullptr;
	return manager;
}

// The reward entries of UserData::isFBRewardReady.
constexpr int kShareReward = 2;
constexpr int kInviteReward = 3;
constexpr int kSendGiftReward = 4;

void markReward(int entry, const char* key) {
	// Earned once: the saved flag, not the claimable one, says whether it was.
	if (mv::SavedData::store().getBool(key, false)) return;
	UserData::isFBRewardReady[entry] = true;
	mv::SavedData::store().setBool(key, true);
	mv::SavedData::store().flush();
}

}  // namespace

// --- The instance ---

FacebookManager* FacebookManager::sharedFacebookManager() {
	if (!slot()) {
		auto* manager = new FacebookManager();
		manager->init();
		slot() = manager;
	}
	return slot();
}

void FacebookManager::purgeSharedFacebookManager() {
	FacebookManager* manager = slot();
	if (!manager) return;
	// Cleared before the release, so the next sharedFacebookManager() call builds a new manager
	// instead of returning this one.
	slot() = nullptr;
	manager->release();
}

bool FacebookManager::hasSharedFacebookManager() {
	return slot() != nullptr;
}

bool FacebookManager::init() {
	const mv::KeyValueStore& store = mv::SavedData::store();
	UserData::isFBRewardReady[kShareReward] = store.getBool(SaveKeys::kShareRewarded, false);
	UserData::isFBRewardReady[kInviteReward] = store.getBool(SaveKeys::kInviteRewarded, false);
	UserData::isFBRewardReady[kSendGiftReward] = store.getBool(SaveKeys::kSendGiftRewarded, false);
	return true;
}

// --- State ---

int FacebookManager::getServerTimeNow() const {
	if (m_serverTime <= 0) return -1;
	// A sync of server time 5000 at host clock 100 gives 5060 when the host clock reads 160. The
	// 64-bit sum cannot overflow before the clamp.
	const int64_t now = int64_t{m_serverTime} + (int64_t{UserData::getRealTime()} - m_localTime);
	return static_cast<int>(std::clamp<int64_t>(now, 0, INT_MAX));
}

// --- Host call-backs ---

void FacebookManager::networkReadyCallBack(int n) {
	if (n <= 0) {
		m_networkReady = false;
		return;
	}
	m_networkReady = true;
	// Covers a login that came before the network, as loginCallBack does not ask for the ranking.
	// Further ready calls ask again until setScoresReceived() is called.
	if (m_loggedIn && !m_scoresReceived) getAllScore();
}

void FacebookManager::publishActionCallBack(int n) {
	m_publishReady = n > 0;
}

void FacebookManager::loginCallBack(const std::string& id) {
	// Logged out first, so both early returns below leave no old id behind.
	m_ownId.clear();
	m_loggedIn = false;
	if (id.empty()) return;
	if (!SocialJson::isSafeId(id)) {
		mv::Log::warn("social", "login: the player's id is not a valid id (%zu bytes); logged out", id.size());
		return;
	}
	m_ownId = id;
	m_loggedIn = true;
}

void FacebookManager::severTimeCallBack(int64_t serverSeconds, int hostClockSeconds) {
	// A refused sync changes nothing, so the previous pair of times stays in use. The upper bound
	// makes the cast to int below exact.
	if (serverSeconds <= 0 || serverSeconds > INT_MAX) {
		mv::Log::warn("social", "time sync: server time %lld out of range; ignored",
		              static_cast<long long>(serverSeconds));
		return;
	}
	m_serverTime = static_cast<int>(serverSeconds);
	// The two times must change together, because getServerTimeNow adds the host clock's advance
	// since this reading.
	m_localTime = hostClockSeconds;
}

// --- Requests to the host ---

void FacebookManager::login() {
	Host::get().FBlogin();
}

void FacebookManager::loginFor(int position) {
	DataAnalysis::login(position);
	login();
}

void FacebookManager::needPublishAction() {
	Host::get().FBneedPublish();
}

void FacebookManager::needNetwork() {
	Host::get().FBneedNetWork();
}

void FacebookManager::uploadScore(int score) {
	Host::get().FBuploadScore(score);
}

void FacebookManager::getAllScore() {
	Host::get().FBgetAllScore();
}

void FacebookManager::getAllFriends() {
	if (m_friendsPending) return;
	// Raised before the host call: if the answer came during the call, raising it afterwards would
	// undo the clearing and block later requests. getAllRequests keeps the same order.
	m_friendsPending = true;
	Host::get().FBgetAllFriends();
}

void FacebookManager::getAllRequests() {
	if (m_requestsPending) return;
	m_requestsPending = true;
	Host::get().FBgetAllRequests();
}

void FacebookManager::deleteRequest(const std::string& requestId) {
	Host::get().FBdeleteRequest(requestId);
}

void FacebookManager::share() {
	Host::get().FBshare();
	hasShared();
}

void FacebookManager::shareBestScore(const std::string& text, int score) {
	Host::get().FBshareBestScore(text, score);
	hasShared();
}

void FacebookManager::shareArch(const std::string& title, const std::string& text, int number) {
	Host::get().FBshareArch(title, text, number);
	hasShared();
}

void FacebookManager::invite() {
	Host::get().FBinvite(0);
	hasInvite();
}

void FacebookManager::askForAuto() {
	Host::get().FBinvite(1);
	hasInvite();
}

void FacebookManager::askForLife() {
	Host::get().FBinvite(2);
	hasInvite();
}

int FacebookManager::sendGift(const std::string& ids, int giftType) {
	std::string joined;
	int count = 0;
	size_t start = 0;
	// With <= an empty string or a trailing comma still gives one last empty piece, which is
	// passed over without a warning. For "11,,22", with both ids valid, joined becomes "11,22" and
	// count 2.
	while (start <= ids.size()) {
		size_t end = ids.find(',', start);
		if (end == std::string::npos) end = ids.size();
		const std::string_view id(ids.data() + start, end - start);
		if (SocialJson::isSafeId(id)) {
			if (count > 0) joined += ',';
			joined.append(id);
			++count;
		} else if (!id.empty()) {
			mv::Log::warn("social", "send gift: an id that is not valid was left out");
		}
		start = end + 1;
	}
	// With no valid id the host is not called, and neither the reward nor the counter changes.
	if (count == 0) return 0;
	Host::get().FBsendGift(joined, giftType);
	hasSendGift();
	GameCount::getInstance().addSendGift(count);
	DataManager::saveAchieve();
	return count;
}

// --- Rewards ---

void FacebookManager::hasShared() {
	// After the first share the saved key is set, so later calls return from markReward without
	// changing anything.
	markReward(kShareReward, SaveKeys::kShareRewarded);
}

void FacebookManager::hasInvite() {
	markReward(kInviteReward, SaveKeys::kInviteRewarded);
}

void FacebookManager::hasSendGift() {
	markReward(kSendGiftReward, SaveKeys::kSendGiftRewarded);
}
