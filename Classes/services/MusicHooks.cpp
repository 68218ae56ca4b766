/*
 * Keeps the music handlers and the playing flag in one function-local state; the actions run a
 * handler and leave the flag to setBackgroundMusicPlaying() and reset().
 */
#include "services/MusicHooks.h"

namespace {

struct State {
	MusicHooks::Handlers handlers;
	bool playing = false;
};

State& state() {
	static State s;
	return s;
}

// An empty std::function would throw if called, so it is skipped.
void run(const std::function<void()>& fn) {
	if (fn) fn();
}

}  // namespace

void MusicHooks::install(Handlers handlers) {
	state().handlers = std::move(handlers);
}

void MusicHooks::reset() {
	state() = State{};
}

bool MusicHooks::isBackgroundMusicPlaying() {
	return state().playing;
}

void MusicHooks::setBackgroundMusicPlaying(bool playing) {
	state().playing = playing;
}

void MusicHooks::pauseBackgroundMusic() {
	run(state().handlers.pauseBackgroundMusic);
}

void MusicHooks::resumeBackgroundMusic() {
	run(state().handlers.resumeBackgroundMusic);
}

void MusicHooks::playGameBackMusic() {
	run(state().handlers.playGameBackMusic);
}

void MusicHooks::endSoundEngine() {
	run(state().handlers.endSoundEngine);
}
