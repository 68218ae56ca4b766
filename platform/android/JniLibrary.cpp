/*
 * Carries the VM's load, unload and renderer-start calls to one process-wide object. Loading sets
 * up logging, then the host; rendererInit later settles the GL context and settings before
 * starting the runtime.
 */
#include "android/JniLibrary.h"

#include "android/LogBackEnd.h"
#include "android/NativeGuard.h"
#include "base/Log.h"

namespace mv {

JniLibrary& JniLibrary::get() {
	static JniLibrary* library = new JniLibrary();
	return *library;
}

void JniLibrary::onLoad(JavaVM* vm) {
	m_host = std::make_unique<JniHost>(vm);
	Host::install(m_host.get());
}

void JniLibrary::onUnload() {
	// Uninstalls the host only while it is still the installed one, so a replacement stays in
	// place.
	if (m_host && &Host::get() == m_host.get()) Host::install(nullptr);
}

void JniLibrary::rendererInit(int width, int height) {
	// Once the runtime has started, no offscreen context is made.
	if (!m_runtime.isStarted() && !HeadlessGlContext::isAnyContextCurrent() && width > 0 && height > 0) {
		Log::info("jni", "no GL context is current; drawing to an offscreen %d x %d one", width, height);
		m_offscreenGl = HeadlessGlContext::create(width, height);
		if (!m_offscreenGl) Log::warn("jni", "no offscreen GL context either; the game runs without drawing");
	}
	if (!m_settings) m_settings = RuntimeSettings::fromEnvironment();
	m_runtime.setDrawsFrames(true);
	m_runtime.start(*m_settings, width, height);
}

}  // namespace mv

// The load hook: the VM hands itself over; the library needs JNI 1.4.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
	mv::installLogBackEnd();
	mv::nativeGuard("JNI_OnLoad", [&] { mv::JniLibrary::get().onLoad(vm); });
	// Returned even when onLoad threw, because the guard only logs the exception.
	return JNI_VERSION_1_4;
}

extern "C" JNIEXPORT void JNICALL JNI_OnUnload(JavaVM*, void*) {
	mv::nativeGuard("JNI_OnUnload", [] { mv::JniLibrary::get().onUnload(); });
}
