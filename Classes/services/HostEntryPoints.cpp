/*
 * Takes calls from the host and either hands them to an installed handler or settles them on the
 * spot. Most go through forward(), which receives a slot of the HostHandlers registry and drops
 * the call when that slot is empty. The setters for the notification switch and the new-user flag
 * write to UserData directly, and the life countdown is worked out from saved values, so these
 * need no handler installed first.
 */
#include "services/HostEntryPoints.h"

#include <algorithm>
#include <cstdint>

#include "base/Log.h"
#include "profile/DataManager.h"
#include "profile/GameData.h"
#include "profile/SaveKeys.h"
#include "profile/UserData.h"
#include "services/HostHandlers.h"
#include "store/SavedData.h"

namespace {

// Passes a call on to its handler, or logs that nobody takes it yet.
template <class Fn, class... Args>
void forward(const Fn& handler, const char* name, Args&&... args) {
	// Calling an empty std::function throws std::bad_function_call, so the slot is tested first.
	if (handler) {
		handler(static_cast<Args&&>(args)...);
	} else {
		mv::Log::info("host", "%s: no handler yet; dropped", name);
	}
}

HostHandlers& slots() {
	return HostHandlers::slots();
}

}  // namespace

namespace HostEntry {

// --- Social network ---

void nativeFBsetUserInfo(const std::string& userId) {
	forward(slots().fbSetUserInfo, "nativeFBsetUserInfo", userId);
}

void nativeFBfriendScoreString(const std::string& json) {
	forward(slots().fbFriendScoreString, "nativeFBfriendScoreString", json);
}

void nativeFBrequestsString(const std::string& json) {
	forward(slots().fbRequestsString, "nativeFBrequestsString", json);
}

void nativeFBsetAllFriends(const std::string& json) {
	forward(slots().fbSetAllFriends, "nativeFBsetAllFriends", json);
}

void nativeFBnetworkReady(int ready) {
	forward(slots().fbNetworkReady, "nativeFBnetworkReady", ready);
}

void nativeFBpublishActionReady(int ready) {
	forward(slots().fbPublishActionReady, "nativeFBpublishActionReady", ready);
}

void nativeFBsetCachePath(const std::string& path) {
	forward(slots().fbSetCachePath, "nativeFBsetCachePath", path);
}

void nativeFBdeleteCallBack() {
	forward(slots().fbDeleteCallBack, "nativeFBdeleteCallBack");
}

void nativeFBseverTimeAndLocalTime(int64_t serverSeconds, int hostClockSeconds) {
	forward(slots().fbSeverTimeAndLocalTime, "nativeFBseverTimeAndLocalTime", serverSeconds, hostClockSeconds);
}

// --- Purchases and offers ---

void nativePaySuccess(int item) {
	forward(slots().paySuccess, "nativePaySuccess", item);
}

void nativePayFail() {
	// Tested here rather than through forward(), so an empty slot leaves no log line.
	if (slots().payFail) slots().payFail();
}

void nativeOfferWallCallBack(int coins) {
	forward(slots().offerWallCallBack, "nativeOfferWallCallBack", coins);
}

void nativeGemsOfferWallCallBack(int gems) {
	forward(slots().gemsOfferWallCallBack, "nativeGemsOfferWallCallBack", gems);
}

void nativeQuit() {
	forward(slots().quit, "nativeQuit");
}

// --- Settings from the host ---

void nativeSetNotiSwitch(bool on) {
	UserData::isNotificationOn = on;
}

void nativeSetNewVersion(bool isNewUser) {
	UserData::isNewUser = isNewUser;
}

void nativeSetCutoffString(const std::string& text) {
	forward(slots().setCutoffString, "nativeSetCutoffString", text);
}

int nativeRemainLifeTime(int now) {
	// From the saved values alone: the host may ask while the game is in the background.
	const int lives = std::max(DataManager::getIntegerForKey(SaveKeys::kNormalLife, 5), 0);
	// Five lives count as full; a higher saved count also leaves nothing to wait for.
	if (lives >= 5) return 0;
	// A missing or negative stamp counts as 0.
	const int stamp = std::max(mv::SavedData::store().getInt(SaveKeys::kLifeStamp, -1), 0);
	// Each missing life costs one lifeAutoAddTime, counted from the stamp: with 3 lives, stamp
	// 1000 and now 1100 the result is 2 * lifeAutoAddTime - 100. The sum is done in 64 bits so
	// that it can't overflow an int.
	const int64_t left = int64_t{GameData::lifeAutoAddTime} * (5 - lives) + stamp - now;
	// A wait that is already over gives 0 instead of a negative number.
	return static_cast<int>(std::clamp<int64_t>(left, 0, INT32_MAX));
}

}  // namespace HostEntry
