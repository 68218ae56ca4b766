// Effects: one function per sound effect, each a finished one-shot (edges
// faded, peak set). Menu and HUD sounds are tonal and light; play-field
// sounds are noisier and heavier, so the two families never blur.
#pragma once

#include "sound/Synth.h"

namespace assetgen::synth {

// --- Interface ---
Samples buttonClick();
Samples buttonToggle();
Samples dialogShow();
Samples settingsShow();
Samples numberTick();

// --- Rewards and progress ---
Samples levelUp();
Samples costLife();
Samples gemsToTop();
Samples lifeToTop();
Samples rewardShow();
Samples rewardFly();
Samples endMoney();
Samples newHighScore();
Samples checkpointChime();

// --- Praise, brighter with each word ---
Samples praiseGood();
Samples praiseCool();
Samples praiseGreatJob();
Samples praisePerfect();

// --- Play field ---
Samples landOnPlanet();
Samples jumpWhoosh();
Samples cannonIn();
Samples cannonOut();
Samples slashSmall();
Samples squishSmall();
Samples hitBig();
Samples bigBugBoom();
Samples loseSting();

// --- Heroes: a short sung call for each of the five (1..5) ---
Samples heroSelect(int hero);

}  // namespace assetgen::synth
