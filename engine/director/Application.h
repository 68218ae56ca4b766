// Application: the game's application object. The platform creates exactly
// one (the game's delegate derives from this) and reports the lifecycle to it.
//
// Frame-loop thread only.
#pragma once

namespace mv {

class Application {
public:
	// The one application, or null before it is created.
	static Application* getInstance();

	virtual ~Application();
	Application(const Application&) = delete;
	Application& operator=(const Application&) = delete;

	// The platform has a drawing surface and the engine is ready: set up the
	// game and run the first scene. Returns false if the game cannot start.
	virtual bool applicationDidFinishLaunching() = 0;
	// The app went to the background (the frame loop should stop).
	virtual void applicationDidEnterBackground() = 0;
	// The app is about to return to the foreground.
	virtual void applicationWillEnterForeground() = 0;

protected:
	// Registers this as the application; a second one is a programmer error.
	Application();
};

}  // namespace mv
