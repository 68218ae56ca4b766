/*
 * Fills the host's call-back slots with small lambdas that pass each event on to the manager that
 * keeps its result, then gives the social gate two functions to read the session and friend list
 * back. No lambda captures anything; each looks up its manager when it runs. The slots may create
 * a manager on first use, while the gate's readers check that one exists first and give an empty
 * answer otherwise.
 */
#include "services/SocialHooks.h"

#include "services/FacebookManager.h"
#include "services/FriendsManager.h"
#include "services/FriendsRank.h"
#include "services/GiftManager.h"
#include "services/HostHandlers.h"
#include "services/SocialGate.h"

namespace SocialHooks {

void install() {
	// The saved reward flags are copied at creation, and the earn-gems dialog
	// may look at them before any social call arrives.
	FacebookManager::sharedFacebookManager();
	// Must stay a reference: filling a copy would leave the host's own slots empty.
	HostHandlers& slots = HostHandlers::slots();
	slots.fbSetUserInfo = [](const std::string& id) { FacebookManager::sharedFacebookManager()->loginCallBack(id); };
	slots.fbFriendScoreString = [](const std::string& json) {
		FriendsRank::sharedFriendsRank()->resetWithJsonString(json);
	};
	slots.fbSetAllFriends = [](const std::string& json) {
		FriendsManager::sharedFriendsManager()->resetWithJsonString(json);
	};
	slots.fbRequestsString = [](const std::string& json) {
		GiftManager::sharedGiftManager()->resetWithJsonString(json);
	};
	slots.fbNetworkReady = [](int n) { FacebookManager::sharedFacebookManager()->networkReadyCallBack(n); };
	slots.fbPublishActionReady = [](int n) { FacebookManager::sharedFacebookManager()->publishActionCallBack(n); };
	slots.fbSetCachePath = [](const std::string& path) {
		// A prefix for file names: make it a folder.
		FacebookManager::CachePath = path;
		// "/data/fb" becomes "/data/fb/". An empty path stays empty, because a lone slash would
		// point at the root folder.
		if (!path.empty() && path.back() != '/') FacebookManager::CachePath += '/';
	};
	slots.fbDeleteCallBack = [] { GiftManager::sharedGiftManager()->deleteCallBack(); };
	slots.fbSeverTimeAndLocalTime = [](int64_t serverSeconds, int hostClockSeconds) {
		FacebookManager::sharedFacebookManager()->severTimeCallBack(serverSeconds, hostClockSeconds);
	};

	// The dialogs' social buttons read the session and the friend list.
	SocialGate::Source source;
	source.state = [] {
		SocialGate::State state;
		// Without a manager the default state goes back, all three flags false, so asking never
		// creates one.
		if (!FacebookManager::hasSharedFacebookManager()) return state;
		const FacebookManager* fb = FacebookManager::sharedFacebookManager();
		state.networkReady = fb->isNetworkReady();
		state.loggedIn = fb->isLoggedIn();
		state.publishReady = fb->isPublishReady();
		return state;
	};
	source.friendIds = [] {
		std::vector<std::string> ids;
		if (!FriendsManager::hasSharedFriendsManager()) return ids;
		// The list's order is kept, since the gate promises its first entries first.
		for (const FriendsItem& item : FriendsManager::sharedFriendsManager()->getAllFriends())
			ids.push_back(item.id);
		return ids;
	};
	SocialGate::setSource(std::move(source));
}

}  // namespace SocialHooks
