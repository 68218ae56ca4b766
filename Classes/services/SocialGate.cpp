#include "services/SocialGate.h"

#include "base/Log.h"
#include "profile/GameCount.h"
#include "profile/SaveKeys.h"
#include "profile/UserData.h"
#include "services/DataAnalysis.h"
#include "services/Host.h"
#include "services/HostHandlers.h"
#include "store/SavedData.h"

namespace {

SocialGate::State& heard() {
	static SocialGate::State state;
	return state;
}

SocialGate::Source& source() {
	static SocialGate::Source installed;
	return installed;
}

// Marks social reward row as earned, once, and keeps it.
void markEarned(int row, const char* key) {
	if (UserData::isFBRewardReady[row]) return;
	UserData::isFBRewardReady[row] = true;
	mv::KeyValueStore& store = mv::SavedData::store();
	store.setBool(key, true);
	store.flush();
}

}  // namespace

void SocialGate::setSource(Source fn) {
	source() = std::move(fn);
}

SocialGate::State SocialGate::state() {
	if (const std::function<State()>& fn = source().state) return fn();
	return heard();
}

std::vector<std::string> SocialGate::friendIds() {
	if (const std::function<std::vector<std::string>()>& fn = source().friendIds) return fn();
	return {};
}

void SocialGate::listenToHost() {
	HostHandlers& h = HostHandlers::slots();
	if (!h.fbNetworkReady) h.fbNetworkReady = [](int ready) { heard().networkReady = ready > 0; };
	if (!h.fbSetUserInfo) h.fbSetUserInfo = [](const std::string& id) { heard().loggedIn = !id.empty(); };
	if (!h.fbPublishActionReady) h.fbPublishActionReady = [](int ready) { heard().publishReady = ready > 0; };
}

void SocialGate::reset() {
	heard() = State{};
	source() = Source{};
}

bool SocialGate::pass(int loginPosition, const std::function<void()>& action) {
	const State now = state();
	if (!now.networkReady) {
		Host::get().FBneedNetWork();
		return false;
	}
	if (!now.loggedIn) {
		Host::get().FBlogin();
		DataAnalysis::login(loginPosition);
		return false;
	}
	if (action) action();
	return true;
}

void SocialGate::share() {
	Host::get().FBshare();
	markEarned(2, SaveKeys::kShareRewarded);
}

void SocialGate::invite(int kind) {
	Host::get().FBinvite(kind);
	markEarned(3, SaveKeys::kInviteRewarded);
}

void SocialGate::needPublish() {
	Host::get().FBneedPublish();
}

void SocialGate::sendGift(const std::vector<std::string>& ids, int giftType) {
	if (ids.empty()) return;
	std::string joined;
	for (const std::string& id : ids) {
		if (!joined.empty()) joined += ',';
		joined += id;
	}
	Host::get().FBsendGift(joined, giftType);
	markEarned(4, SaveKeys::kSendGiftRewarded);
	GameCount::getInstance().addSendGift(static_cast<int>(ids.size()));
}
