#include "app/AppStart.h"

#include "app/AppDelegate.h"
#include "base/Log.h"
#include "director/Director.h"

namespace {

AppDelegate* g_delegate = nullptr;

}  // namespace

namespace AppStart {

bool rendererInit(int width, int height) {
	mv::Director& director = mv::Director::getInstance();
	// A re-created surface: the game runs on.
	if (director.hasView()) return g_delegate != nullptr;
	if (width <= 0 || height <= 0) {
		mv::Log::warn("app", "renderer size %d x %d is not a surface; not starting", width, height);
		return false;
	}
	if (g_delegate) {
		mv::Log::warn("app", "the director lost its view under a running game; not launching twice");
		director.attachView(mv::Size(static_cast<float>(width), static_cast<float>(height)));
		return true;
	}
	director.setFrameSize(mv::Size(static_cast<float>(width), static_cast<float>(height)));
	g_delegate = new AppDelegate();
	if (!g_delegate->applicationDidFinishLaunching()) {
		mv::Log::warn("app", "launch failed");
		delete g_delegate;
		g_delegate = nullptr;
		return false;
	}
	return true;
}

AppDelegate* delegate() {
	return g_delegate;
}

void shutdown() {
	mv::Director& director = mv::Director::getInstance();
	if (director.isInFrame()) {
		// Inside a frame the director can only be asked to end; the platform
		// stops looping and calls shutdown again from outside.
		director.end();
		return;
	}
	delete g_delegate;
	g_delegate = nullptr;
	director.end();
	director.reset();
}

}  // namespace AppStart
