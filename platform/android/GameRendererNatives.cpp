// The engine's own entry points, the static natives of the Java class
// "com/quillmoss/moonvault/GameRenderer": renderer start, frames, the
// activity's pause and resume, touches and keys. The host calls them on its
// rendering thread. Touch points are surface pixels, origin top-left.
#include <algorithm>

#include <jni.h>

#include "android/JniLibrary.h"
#include "android/NativeGuard.h"
#include "base/Log.h"
#include "touch/Touch.h"

namespace {

// More fingers than any screen reports; the rest of a longer list is dropped.
constexpr jsize kMaxTouches = 32;

mv::GameRuntime& runtime() {
	return mv::JniLibrary::get().runtime();
}

// Passes a list of touches on, read into fixed buffers (a frame's input
// allocates nothing). Null lists are dropped and lists of different lengths
// clipped to the shortest, with a warning.
void forwardTouches(JNIEnv* env, mv::TouchPhase phase, jintArray ids, jfloatArray xs, jfloatArray ys,
                    const char* method) {
	if (ids == nullptr || xs == nullptr || ys == nullptr) {
		mv::Log::warn("jni", "%s got a null array; touches dropped", method);
		return;
	}
	const jsize idCount = env->GetArrayLength(ids);
	const jsize xCount = env->GetArrayLength(xs);
	const jsize yCount = env->GetArrayLength(ys);
	jsize count = std::min({idCount, xCount, yCount});
	if (idCount != xCount || idCount != yCount) {
		mv::Log::warn("jni", "%s got %d ids, %d x and %d y; using the first %d", method, static_cast<int>(idCount),
		              static_cast<int>(xCount), static_cast<int>(yCount), static_cast<int>(count));
	}
	if (count > kMaxTouches) {
		mv::Log::warn("jni", "%s got %d touches; using the first %d", method, static_cast<int>(count),
		              static_cast<int>(kMaxTouches));
		count = kMaxTouches;
	}
	jint idBuffer[kMaxTouches];
	jfloat xBuffer[kMaxTouches];
	jfloat yBuffer[kMaxTouches];
	env->GetIntArrayRegion(ids, 0, count, idBuffer);
	env->GetFloatArrayRegion(xs, 0, count, xBuffer);
	env->GetFloatArrayRegion(ys, 0, count, yBuffer);
	for (jsize i = 0; i < count; ++i) {
		runtime().touch(phase, idBuffer[i], xBuffer[i], yBuffer[i]);
	}
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_quillmoss_moonvault_GameRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
	mv::nativeGuard("nativeInit", [&] { mv::JniLibrary::get().rendererInit(width, height); });
}

JNIEXPORT void JNICALL Java_com_quillmoss_moonvault_GameRenderer_nativeRender(JNIEnv*, jclass) {
	mv::nativeGuard("nativeRender", [] { runtime().frame(); });
}

JNIEXPORT void JNICALL Java_com_quillmoss_moonvault_GameRenderer_nativeOnPause(JNIEnv*, jclass) {
	mv::nativeGuard("nativeOnPause", [] { runtime().enterBackground(); });
}

JNIEXPORT void JNICALL Java_com_quillmoss_moonvault_GameRenderer_nativeOnResume(JNIEnv*, jclass) {
	mv::nativeGuard("nativeOnResume", [] { runtime().enterForeground(); });
}

JNIEXPORT void JNICALL Java_com_quillmoss_moonvault_GameRenderer_nativeTouchesBegin(JNIEnv*, jclass, jint id, jfloat x,
                                                                                    jfloat y) {
	mv::nativeGuard("nativeTouchesBegin", [&] { runtime().touch(mv::TouchPhase::Began, id, x, y); });
}

JNIEXPORT void JNICALL Java_com_quillmoss_moonvault_GameRenderer_nativeTouchesMove(JNIEnv* env, jclass, jintArray ids,
                                                                                   jfloatArray xs, jfloatArray ys) {
	mv::nativeGuard("nativeTouchesMove",
	                [&] { forwardTouches(env, mv::TouchPhase::Moved, ids, xs, ys, "nativeTouchesMove"); });
}

JNIEXPORT void JNICALL Java_com_quillmoss_moonvault_GameRenderer_nativeTouchesEnd(JNIEnv*, jclass, jint id, jfloat x,
                                                                                  jfloat y) {
	mv::nativeGuard("nativeTouchesEnd", [&] { runtime().touch(mv::TouchPhase::Ended, id, x, y); });
}

JNIEXPORT void JNICALL Java_com_quillmoss_moonvault_GameRenderer_nativeTouchesCancel(JNIEnv* env, jclass, jintArray ids,
                                                                                     jfloatArray xs, jfloatArray ys) {
	mv::nativeGuard("nativeTouchesCancel",
	                [&] { forwardTouches(env, mv::TouchPhase::Cancelled, ids, xs, ys, "nativeTouchesCancel"); });
}

JNIEXPORT jboolean JNICALL Java_com_quillmoss_moonvault_GameRenderer_nativeKeyDown(JNIEnv*, jclass, jint keyCode) {
	return mv::nativeGuard("nativeKeyDown", jboolean{JNI_FALSE},
	                       [&] { return runtime().keyDown(keyCode) ? jboolean{JNI_TRUE} : jboolean{JNI_FALSE}; });
}

}  // extern "C"
