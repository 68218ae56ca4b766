// The host's call-backs, "Java_com_quillmoss_moonvault_JNIManager_<name>",
// passed to the game's HostEntry functions. Strings arrive from outside: a
// null one is reported and passed on as "".
#include <string>

#include <jni.h>

#include "android/JniSupport.h"
#include "android/NativeGuard.h"
#include "base/Log.h"
#include "services/HostEntryPoints.h"

namespace {

// Makes a std::string of a Java string, so the HostEntry functions below get a string object even
// when the host sent null. The game then sees the same value as for an empty string; only the
// warning, which carries method as the caller's name, tells them apart.
std::string text(JNIEnv* env, jstring value, const char* method) {
	if (value == nullptr) {
		mv::Log::warn("jni", "%s got a null string; passing \"\"", method);
		return {};
	}
	return mv::Jni::fromJava(env, value);
}

}  // namespace

extern "C" {

// --- Social network ---

JNIEXPORT void JNICALL Java_com_quillmoss_moonvault_JNIManager_nativeFBsetUserInfo(JNIEnv* env, jclass,
                                                                                   jstring userId) {
	// text runs inside the lambda, so the conversion is under the guard along with the game's
	// call. The lambda refers to this function's parameters and so has to run before it returns.
	mv::nativeGuard("nativeFBsetUserInfo",
	                [&] { HostEntry::nativeFBsetUserInfo(text(env, userId, "nativeFBsetUserInfo")); });
}

JNIEXPORT void JNICALL Java_com_quillmoss_moonvault_JNIManager_nativeFBfriendScoreString(JNIEnv* env, jclass,
                                                                                         jstring json) {
	// The text is handed on unparsed. A null arrives as an empty string, which is not valid JSON,
	// so the receiver has to allow for that.
	mv::nativeGuard("nativeFBfriendScoreString",
	                [&] { HostEntry::nativeFBfriendScoreString(text(env, json, "nativeFBfriendScoreString")); });
}

JNIEXPORT void JNICALL Java_com_quillmoss_moonvault_JNIManager_nativeFBrequestsString(JNIEnv* env, jclass,
                                                                                      jstring json) {
	mv::nativeGuard("nativeFBrequestsString",
	                [&] { HostEntry::nativeFBrequestsString(text(env, json, "nativeFBrequestsString")); });
}

JNIEXPORT void JNICALL Java_com_quillmoss_moonvault_JNIManager_nativeFBsetAllFriends(JNIEnv* env, jclass,
                                                                                     jstring json) {
	mv::nativeGuard("nativeFBsetAllFriends",
	                [&] { HostEntry::nativeFBsetAllFriends(text(env, json, "nativeFBsetAllFriends")); });
}

// ready stays a number on its way to the game, unlike the jboolean switches further down. Reading
// a jint takes no JNI call, so env is unnamed.
JNIEXPORT void JNICALL Java_com_quillmoss_moonvault_JNIManager_nativeFBnetworkReady(JNIEnv*, jclass, jint ready) {
	mv::nativeGuard("nativeFBnetworkReady", [&] { HostEntry::nativeFBnetworkReady(ready); });
}

JNIEXPORT void JNICALL Java_com_quillmoss_moonvault_JNIManager_nativeFBpublishActionReady(JNIEnv*, jclass, jint ready) {
	mv::nativeGuard("nativeFBpublishActionReady", [&] { HostEntry::nativeFBpublishActionReady(ready); });
}

JNIEXPORT void JNICALL Java_com_quillmoss_moonvault_JNIManager_nativeFBsetCachePath(JNIEnv* env, jclass, jstring path) {
	mv::nativeGuard("nativeFBsetCachePath",
	                [&] { HostEntry::nativeFBsetCachePath(text(env, path, "nativeFBsetCachePath")); });
}

JNIEXPORT void JNICALL Java_com_quillmoss_moonvault_JNIManager_nativeFBdeleteCallBack(JNIEnv*, jclass) {
	mv::nativeGuard("nativeFBdeleteCallBack", [] { HostEntry::nativeFBdeleteCallBack(); });
}

// The exported name has to match the Java declaration letter for letter, its spelling included.
// The first value has 64 bits and the second 32, so the second ends at 2147483647; the Java
// parameters must be long and int in this order.
JNIEXPORT void JNICALL Java_com_quillmoss_moonvault_JNIManager_nativeFBseverTimeAndLocalTime(JNIEnv*, jclass,
                                                                                             jlong serverSeconds,
                                                                                             jint hostClockSeconds) {
	mv::nativeGuard("nativeFBseverTimeAndLocalTime",
	                [&] { HostEntry::nativeFBseverTimeAndLocalTime(serverSeconds, hostClockSeconds); });
}

// --- Purchases and offers ---

JNIEXPORT void JNICALL Java_com_quillmoss_moonvault_JNIManager_nativePaySuccess(JNIEnv*, jclass, jint item) {
	// The number goes on as it came, so host and game must agree on what each item value means.
	mv::nativeGuard("nativePaySuccess", [&] { HostEntry::nativePaySuccess(item); });
}

JNIEXPORT void JNICALL Java_com_quillmoss_moonvault_JNIManager_nativePayFail(JNIEnv*, jclass) {
	mv::nativeGuard("nativePayFail", [] { HostEntry::nativePayFail(); });
}

// This and the gems call below take the same kind of argument, so the function chosen is all that
// says what the amount counts.
JNIEXPORT void JNICALL Java_com_quillmoss_moonvault_JNIManager_nativeOfferWallCallBack(JNIEnv*, jclass, jint coins) {
	mv::nativeGuard("nativeOfferWallCallBack", [&] { HostEntry::nativeOfferWallCallBack(coins); });
}

JNIEXPORT void JNICALL Java_com_quillmoss_moonvault_JNIManager_nativeGemsOfferWallCallBack(JNIEnv*, jclass, jint gems) {
	mv::nativeGuard("nativeGemsOfferWallCallBack", [&] { HostEntry::nativeGemsOfferWallCallBack(gems); });
}

JNIEXPORT void JNICALL Java_com_quillmoss_moonvault_JNIManager_nativeQuit(JNIEnv*, jclass) {
	mv::nativeGuard("nativeQuit", [] { HostEntry::nativeQuit(); });
}

// --- Settings from the host ---

JNIEXPORT void JNICALL Java_com_quillmoss_moonvault_JNIManager_nativeSetNotiSwitch(JNIEnv*, jclass, jboolean on) {
	// A jboolean is an unsigned byte. Comparing with JNI_FALSE makes each non-zero value true: 2
	// counts as on, which a test against JNI_TRUE would miss.
	mv::nativeGuard("nativeSetNotiSwitch", [&] { HostEntry::nativeSetNotiSwitch(on != JNI_FALSE); });
}

// Despite its name the call carries a yes or no, not a version number.
JNIEXPORT void JNICALL Java_com_quillmoss_moonvault_JNIManager_nativeSetNewVersion(JNIEnv*, jclass,
                                                                                   jboolean isNewUser) {
	mv::nativeGuard("nativeSetNewVersion", [&] { HostEntry::nativeSetNewVersion(isNewUser != JNI_FALSE); });
}

JNIEXPORT void JNICALL Java_com_quillmoss_moonvault_JNIManager_nativeSetCutoffString(JNIEnv* env, jclass,
                                                                                     jstring saleText) {
	mv::nativeGuard("nativeSetCutoffString",
	                [&] { HostEntry::nativeSetCutoffString(text(env, saleText, "nativeSetCutoffString")); });
}

JNIEXPORT jint JNICALL Java_com_quillmoss_moonvault_JNIManager_nativeRemainLifeTime(JNIEnv*, jclass, jint now) {
	// The cast brings the game's result to the same type as jint{0}, which is the type this
	// function returns to Java.
	return mv::nativeGuard("nativeRemainLifeTime", jint{0},
	                       [&] { return static_cast<jint>(HostEntry::nativeRemainLifeTime(now)); });
}

}  // extern "C"
