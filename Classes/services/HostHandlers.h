// HostHandlers: where the subsystems that answer the host's call-backs plug
// in: the social managers, purchases and offer walls, the gem shop's sale
// text and the quit confirmation. HostEntry passes each call's arguments to
// its slot; an empty slot means the call is logged (without its arguments,
// which may be personal data) and dropped.
//
// One registry for the process. Frame-loop thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct HostHandlers {
	using Text = std::function<void(const std::string&)>;
	using Number = std::function<void(int)>;
	using Signal = std::function<void()>;

	// --- Social network ---
	Text fbSetUserInfo;
	Text fbFriendScoreString;
	Text fbRequestsString;
	Text fbSetAllFriends;
	Number fbNetworkReady;
	Number fbPublishActionReady;
	Text fbSetCachePath;
	Signal fbDeleteCallBack;
	std::function<void(int64_t serverSeconds, int hostClockSeconds)> fbSeverTimeAndLocalTime;

	// --- Purchases and offers ---
	Number paySuccess;
	// A failed purchase has no effect; an empty slot drops it silently.
	Signal payFail;
	Number offerWallCallBack;
	Number gemsOfferWallCallBack;
	Signal quit;

	// --- Gem shop ---
	Text setCutoffString;

	// The registry in use.
	static HostHandlers& slots();
	// Empties every slot (between tests).
	static void reset();
};
