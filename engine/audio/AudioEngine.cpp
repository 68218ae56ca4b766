/*
 * Keeps one process-wide pointer to the installed back end, which install swaps and current
 * follows, falling back to a static silent engine while it is null.
 */
#include "audio/AudioEngine.h"

#include <algorithm>
#include <cmath>

#include "audio/NullAudioEngine.h"

namespace mv {

namespace {

AudioEngine*& installed() {
	static AudioEngine* engine = nullptr;
	return engine;
}

}  // namespace

AudioEngine& AudioEngine::current() {
	static NullAudioEngine silent;
	AudioEngine* engine = installed();
	return engine ? *engine : silent;
}

AudioEngine* AudioEngine::install(AudioEngine* engine) {
	AudioEngine* previous = installed();
	installed() = engine;
	return previous;
}

float AudioEngine::clampVolume(float volume) {
	// Must come first: std::clamp would pass NaN through, its comparisons being false.
	if (std::isnan(volume)) return 0.0f;
	return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace mv
