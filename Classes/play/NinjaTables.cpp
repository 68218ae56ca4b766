// The hero's class-wide tables (per-hero rows are in NinjaHeroes.cpp).
#include "play/Ninja.h"

const mv::Vec2 Ninja::DIRECT_POSITION[Ninja::kTypeCount] = {{0, 10}, {0, 10}, {0, 10}, {0, 0}, {0, 0}};

const int Ninja::onCannonOffset[Ninja::kTypeCount] = {2, 2, 4, 10, 10};

// Chains below 30 bugs score once, below 60 twice, ... and 1000 or more 20 times.
const int Ninja::COMBO_STEPS[Ninja::kComboLevels - 1] = {30, 60, 200, 500, 1000};
const int Ninja::COMBO_MULTIPLIER[Ninja::kComboLevels] = {1, 2, 4, 8, 12, 20};
