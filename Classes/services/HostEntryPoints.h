// HostEntryPoints: the host's call-backs into the game, one function per
// native entry point "Java_com_quillmoss_moonvault_JNIManager_<name>". The
// platform glue (JNI on Android, the desktop host) calls these on the
// frame-loop thread; they never trust their arguments (JSON and texts come
// from outside and are checked where they are parsed).
//
// Entry points whose handling belongs to subsystems that are not built yet
// pass their arguments to a handler those subsystems install; until then the
// call is logged and dropped.
#pragma once

#include <cstdint>
#include <string>

namespace HostEntry {

// --- Social network ---

void nativeFBsetUserInfo(const std::string& userId);
void nativeFBfriendScoreString(const std::string& json);
void nativeFBrequestsString(const std::string& json);
void nativeFBsetAllFriends(const std::string& json);
void nativeFBnetworkReady(int ready);
void nativeFBpublishActionReady(int ready);
void nativeFBsetCachePath(const std::string& path);
void nativeFBdeleteCallBack();
void nativeFBseverTimeAndLocalTime(int64_t serverSeconds, int hostClockSeconds);

// --- Purchases and offers ---

void nativePaySuccess(int item);
void nativePayFail();
void nativeOfferWallCallBack(int coins);
void nativeGemsOfferWallCallBack(int gems);
void nativeQuit();

// --- Settings from the host ---

void nativeSetNotiSwitch(bool on);
void nativeSetNewVersion(bool isNewUser);
void nativeSetCutoffString(const std::string& text);
// Seconds until the lives are full again, given the host clock now.
int nativeRemainLifeTime(int now);

}  // namespace HostEntry
