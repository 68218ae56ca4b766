// GameProbe: what the headless runner asks of the game around every frame:
// the autoplay bot's taps before it, the play's figures after it, and those
// figures in the report. Made by makeGameProbe (HeadlessRunner.h), from
// GameLaunch.cpp; without the game there is none.
#pragma once

#include <memory>

namespace mv {

class CountingAudioEngine;
class JsonWriter;

class GameProbe {
public:
	virtual ~GameProbe() = default;

	// Before the run: makes room in the recorder for every sound the game names.
	virtual void seedSounds(CountingAudioEngine& audio) const = 0;
	// Before a frame of dt seconds: the bot queues its taps for the frame.
	virtual void beforeFrame(float dt) = 0;
	// After the frame: counts landings and falls.
	virtual void afterFrame() = 0;
	// A play is on: the hero is in a game scene that has not handed the play
	// to the results yet (what the runner's per-frame allocation figure covers).
	virtual bool isInPlay() const = 0;
	// The play has been handed to the results layer.
	virtual bool resultsShown() const = 0;
	// Adds the play's figures: "score", "coins", "kills", "stars_landed",
	// "checkpoints", "falls", "hero_state" (null before a hero exists),
	// "time_up", "results_shown", "special_visits", "special_score".
	virtual void addReport(JsonWriter& report) const = 0;
};

}  // namespace mv
