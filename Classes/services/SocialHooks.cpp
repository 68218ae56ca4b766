#include "services/SocialHooks.h"

#include "services/FacebookManager.h"
#include "services/FriendsManager.h"
#include "services/FriendsRank.h"
#include "services/GiftManager.h"
#include "services/HostHandlers.h"

namespace SocialHooks {

void install() {
	// The saved reward flags are copied at creation, and the earn-gems dialog
	// may look at them before any social call arrives.
	FacebookManager::sharedFacebookManager();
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
		if (!path.empty() && path.back() != '/') FacebookManager::CachePath += '/';
	};
	slots.fbDeleteCallBack = [] { GiftManager::sharedGiftManager()->deleteCallBack(); };
	slots.fbSeverTimeAndLocalTime = [](int64_t serverSeconds, int hostClockSeconds) {
		FacebookManager::sharedFacebookManager()->severTimeCallBack(serverSeconds, hostClockSeconds);
	};
}

}  // namespace SocialHooks
