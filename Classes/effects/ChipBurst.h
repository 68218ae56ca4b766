// ChipBurst: the motion the kill bursts (BugChips, BigBugChip) share: how a
// chip or body piece is thrown when a burst is prepared, and one frame of its
// flight, fall and fade.
//
// Free functions over Chip; they draw from the shared random generator.
// Speeds are per frame of 1/60 s; gravity is GameController::getA().
// Frame-loop thread only.
#pragma once

class Chip;

namespace ChipBurst {

// Opacity 255 - 30r, a random rotation, a speed of 4 +- 1 (either sign on
// each axis) along that rotation and a fade of 5 +- 2 per frame.
void scatter(Chip* chip);
// scatter() for a coloured chip: also a scale of 0.3 +- 0.2 and a place
// within (+-10, +-5) of the centre.
void scatterChip(Chip* chip);

// One frame of dt for a body piece: while its scale is above 0 and its
// opacity above 10 it moves, falls and fades; otherwise it hides. Returns
// whether it still flies.
bool flyPiece(Chip* piece, float dt);
// The same for a coloured chip, which also shows while it flies and shrinks
// by 0.01 +- 0.002 each frame.
bool flyChip(Chip* chip, float dt);

}  // namespace ChipBurst
