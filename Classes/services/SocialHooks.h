// SocialHooks: routes the host's social call-backs (HostHandlers' social
// slots) to the social managers, creating them on first use: user info,
// network and publish state, time sync and the cache path to
// FacebookManager; the ranking to FriendsRank; the friend list to
// FriendsManager; the gift requests and deletion confirmations to
// GiftManager. The application installs them at launch, which also creates
// FacebookManager so the saved reward flags are in UserData from then on,
// and points the social gate (SocialGate.h) at the session and friend list.
//
// Frame-loop thread only.
#pragma once

namespace SocialHooks {

// Fills the social slots of HostHandlers::slots().
void install();

}  // namespace SocialHooks
