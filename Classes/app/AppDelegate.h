// AppDelegate: the game's application object. Wires the start-up order and
// the reactions to the application's lifecycle; decides nothing about play.
//
// One instance, made by AppStart::rendererInit. Launch attaches the view,
// fits the screen, loads the profile (saving it once), initialises the level
// data and runs the first scene. The level data and the first scene come from
// LaunchSteps, which their subsystems install; until then there is no level
// data step and the first scene is an empty one. Destroying the delegate
// releases the game's singletons and ends the sound engine.
// Frame-loop thread only.
#pragma once

#include <functional>

#include "director/Application.h"

namespace mv {
class Scene;
}

class AppDelegate : public mv::Application {
public:
	// Steps of launch owned by other subsystems.
	struct LaunchSteps {
		// Initialises the compiled-in level data.
		std::function<void()> initStarData;
		// Makes the first scene (the start-up loading scene); null or a null
		// result means an empty scene.
		std::function<mv::Scene*()> firstScene;
	};

	// Replaces the launch steps; takes effect at the next launch.
	static void setLaunchSteps(LaunchSteps steps);

	AppDelegate() = default;
	~AppDelegate() override;

	// Attaches the view, fits the screen, loads the profile, runs the first scene.
	bool applicationDidFinishLaunching() override;
	// Saves the counters, pauses life regeneration, stops the frame loop and
	// pauses the music that plays.
	void applicationDidEnterBackground() override;
	// Restarts the frame loop, recounts lives refilled meanwhile and resumes
	// the music if it was playing and is switched on.
	void applicationWillEnterForeground() override;
};
