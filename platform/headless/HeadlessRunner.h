// HeadlessRunner: the game (or an engine check scene) on an offscreen GL
// context at a fixed frame step, with screenshots and a JSON report.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "headless/GameProbe.h"
#include "headless/RunHost.h"
#include "headless/RunnerOptions.h"
#include "script/TouchScript.h"

namespace mv {

class HeadlessRunner {
public:
	// touches: replayed into the frames, each before its frame's step (the
	// caller reads options.touches into it).
	explicit HeadlessRunner(RunnerOptions options, TouchScript touches = TouchScript())
	    : m_options(std::move(options)), m_touches(std::move(touches)) {}

	// The exit status of a bad argument (as for one the command line refuses).
	static constexpr int kBadArgument = 2;

	// Runs the frames, or with contactSheetDir set writes the contact sheets
	// (ContactSheet.h) and runs nothing. Returns the process exit status: 0 on
	// success; 1 when the run could not start (no asset root, or an empty
	// one, for the game or the sheets), an output could not be written in
	// full or an atlas could not be drawn; kBadArgument for a size beyond
	// what the GL driver can allocate. A message on stderr says which.
	//
	// The asset root is options.assets, else the one beside the program
	// (AssetRoot.h). Without options.dataDir the saved data lives in a fresh
	// "moonvault-data-*" folder under the temporary directory, removed when
	// the run ends unless options.keepData. Every output file is written
	// whole or not at all (OutputFile.h). GL is flushed after every frame.
	int run();

	// Called after every frame with its number (from 1), before any
	// screenshot of it: for tests that watch the game as it runs. Returning
	// false ends the run after that frame, which the report counts.
	using FrameObserver = std::function<bool(int frame)>;
	void setFrameObserver(FrameObserver observer) { m_observer = std::move(observer); }

private:
	RunnerOptions m_options;
	TouchScript m_touches;
	FrameObserver m_observer;
};

// Starts what --scene names on a view of width x height pixels. "game" is
// linked in from the game when it is built (GameLaunch.cpp), else a stand-in
// that says so (NoGameLaunch.cpp).
// hero 1..5 picks the hero; 0, the one last played.
bool launchGame(int width, int height, int hero);
// Right after launchGame: opens a special-stage visit in arena 0 (two
// stars), 1 (rotating) or 2 (easy) over the game scene, with the course
// paused and hidden and the play clock stopped; the visit ends and hands back
// to the course as any visit does. False (logged) without a game scene.
bool startSpecialVisit(int arena);
void shutdownGame();
// The desktop's social stand-in (DesktopSocial.h) as the host, from a
// fixture file, pictures cached in cacheDir: before launchGame. False with
// a reason in error when the fixture cannot be used or there is no game.
bool startSocial(const std::string& fixture, const std::string& cacheDir, std::string& error);
// Sends the stand-in's due answers; before each frame. Nothing without one.
void updateSocial();
// Puts the previous host back; after shutdownGame.
void stopSocial();
bool isGameLinked();
// The game's probe for the runner (GameProbe.h); null without the game.
std::unique_ptr<GameProbe> makeGameProbe(bool autoplay);
// Starts the game on a menu backdrop with the top bar and the dialog that
// name opens ("shop-gems", ...; RunnerOptions::isMenuScene). False without
// the game or for an unknown name.
bool launchMenuScene(int width, int height, const std::string& name);
// The host the runner installs for the run (RunHost.h), analytics in
// dataDir; null without the game.
std::unique_ptr<RunHost> makeRunHost(const std::string& dataDir);

}  // namespace mv
