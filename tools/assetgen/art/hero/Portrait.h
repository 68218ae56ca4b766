// Portrait: a hero's head and shoulders for icons and prize pictures, drawn
// with the same figure and look as its play sprites and big pictures, so a
// hero is one character wherever it appears.
#pragma once

#include "Paint.h"

namespace assetgen::hero {

// Hero 1..5, the head's centre at (cx, cy) in frame pixels and its diameter
// headPx. Draws the standing pose; the caller clips to its frame.
void drawPortrait(Paint& p, int hero, double cx, double cy, double headPx);

}  // namespace assetgen::hero
