/*
 * Checks network and login before a social action runs, and passes shares, invites and gifts on.
 * Where a FacebookManager session exists it does the work; otherwise the gate calls the host
 * directly and marks the rewards itself. The state comes from an installed source or, failing
 * that, from what listenToHost's receivers have heard.
 */
#include "services/SocialGate.h"

#include "base/Log.h"
#include "profile/GameCount.h"
#include "profile/SaveKeys.h"
#include "profile/UserData.h"
#include "services/DataAnalysis.h"
#include "services/FacebookManager.h"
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
	// The flag in memory decides, so a repeat neither writes nor flushes the store.
	if (UserData::isFBRewardReady[row]) return;
	UserData::isFBRewardReady[row] = true;
	mv::KeyValueStore& store = mv::SavedData::store();
	store.setBool(key, true);
	store.flush();
}

// The social session, once the social hooks made it; null in a run without
// them (tests of the dialogs alone), where the gate talks to the host itself.
FacebookManager* session() {
	return FacebookManager::hasSharedFacebookManager() ? FacebookManager::sharedFacebookManager() : nullptr;
}

}  // namespace

// Replaces both functions together; one left empty falls back to the heard state or to an empty
// friend list.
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
	// Fills empty slots only, so receivers installed earlier keep theirs and a second call changes
	// nothing. Zero or a negative value means not ready.
	if (!h.fbNetworkReady) h.fbNetworkReady = [](int ready) { heard().networkReady = ready > 0; };
	if (!h.fbSetUserInfo) h.fbSetUserInfo = [](const std::string& id) { heard().loggedIn = !id.empty(); };
	if (!h.fbPublishActionReady) h.fbPublishActionReady = [](int ready) { heard().publishReady = ready > 0; };
}

// The HostHandlers slots stay filled, and their receivers go on writing to the cleared state.
void SocialGate::reset() {
	heard() = State{};
	source() = Source{};
}

// Asks for the first thing missing, network before login, and returns false. The action is not
// kept for later, so the caller must call again once the state has changed. An empty action still
// returns true when both checks pass.
bool SocialGate::pass(int loginPosition, const std::function<void()>& action) {
	const State now = state();
	FacebookManager* fb = session();
	if (!now.networkReady) {
		if (fb) {
			fb->needNetwork();
		} else {
			Host::get().FBneedNetWork();
		}
		return false;
	}
	if (!now.loggedIn) {
		if (fb) {
			fb->loginFor(loginPosition);
		} else {
			Host::get().FBlogin();
			DataAnalysis::login(loginPosition);
		}
		return false;
	}
	if (action) action();
	return true;
}

void SocialGate::share() {
	if (FacebookManager* fb = session()) {
		fb->share();
		return;
	}
	Host::get().FBshare();
	// Marked as soon as the host is asked, without waiting for a result. With a session this line
	// is not reached.
	markEarned(2, SaveKeys::kShareRewarded);
}

void SocialGate::invite(int kind) {
	if (FacebookManager* fb = session()) {
		// Kinds 1 and 2 have their own requests in the session; any other kind is a plain invite.
		// The host gets the number unchanged.
		if (kind == 1) {
			fb->askForAuto();
		} else if (kind == 2) {
			fb->askForLife();
		} else {
			fb->invite();
		}
		return;
	}
	Host::get().FBinvite(kind);
	markEarned(3, SaveKeys::kInviteRewarded);
}

void SocialGate::needPublish() {
	if (FacebookManager* fb = session()) {
		fb->needPublishAction();
		return;
	}
	Host::get().FBneedPublish();
}

void SocialGate::sendGift(const std::vector<std::string>& ids, int giftType) {
	// An empty list sends nothing and earns no reward.
	if (ids.empty()) return;
	std::string joined;
	for (const std::string& id : ids) {
		// Ids "a1" and "b2" become "a1,b2", one text for the whole list.
		if (!joined.empty()) joined += ',';
		joined += id;
	}
	if (FacebookManager* fb = session()) {
		// The session checks the ids, counts the sends and earns the reward.
		fb->sendGift(joined, giftType);
		return;
	}
	Host::get().FBsendGift(joined, giftType);
	markEarned(4, SaveKeys::kSendGiftRewarded);
	// Counts one gift per id in the list, not one per call.
	GameCount::getInstance().addSendGift(static_cast<int>(ids.size()));
}
