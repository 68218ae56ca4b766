// IntegrityGuard: the one way the game ends when a guarded value (the wallet,
// the score or the coins of a play) was changed outside the game.
//
// It logs the reason and ends the process at once, before anything else can
// run, so nothing is saved: the player's store keeps its last honest state.
#pragma once

class IntegrityGuard {
public:
	// Ends the application: what names the value that failed its check.
	[[noreturn]] static void fail(const char* what);
};
