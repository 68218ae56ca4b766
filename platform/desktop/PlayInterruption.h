// PlayInterruption: what the desktop does when the player turns away (the
// window loses focus): a play in progress pauses and shows its pause dialog,
// as the pause button would, so nothing is lost while nobody watches. The
// phone's interruption gives the same picture on return.
#pragma once

namespace mv::PlayInterruption {

// Pauses the running play with its pause dialog when there is one to pause:
// a game scene on the normal course, the hero off the ship and alive, not
// paused, not in the time-up sequence. True when it paused.
bool pauseRunningPlay();

}  // namespace mv::PlayInterruption
