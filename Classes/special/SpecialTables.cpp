// The special stage's tables: the visit's seconds by arena, the two-star
// arena's formations, and the hero's trail.
#include "special/SpecialArena.h"
#include "special/SpecialLayer.h"
#include "special/SpecialTwo.h"

const float SpecialLayer::ARENA_SECONDS[SpecialLayer::kArenaCount] = {60.0f, 45.0f, 30.0f};

const int SpecialTwo::TWO_BUG_NUMBER[SpecialTwo::kFormationCount] = {10, 10, 7, 10, 10, 8};

// clang-format off
const mv::Vec2 SpecialTwo::TWO_BUG_POSITIONS[SpecialTwo::kFormationCount][SpecialBugList::kBugCount] = {
    // A rising line through the middle.
    {{320, 280}, {360, 300}, {400, 310}, {440, 320}, {480, 320},
     {520, 320}, {560, 320}, {600, 340}, {640, 360}, {680, 390}},
    // Two rows of five.
    {{360, 340}, {400, 340}, {440, 340}, {480, 340}, {520, 340},
     {360, 400}, {400, 400}, {440, 400}, {480, 400}, {520, 400}},
    // An arc of seven.
    {{290, 320}, {330, 356}, {370, 385}, {410, 410}, {450, 430},
     {490, 448}, {530, 458}, {-10, -10}, {-10, -10}, {-10, -10}},
    // Two columns above the first star.
    {{180, 340}, {180, 380}, {180, 420}, {180, 460}, {180, 500},
     {220, 340}, {220, 380}, {220, 420}, {220, 460}, {220, 500}},
    // Two arcs, one inside the other.
    {{330, 356}, {370, 385}, {410, 410}, {450, 430}, {490, 448},
     {370, 335}, {410, 360}, {450, 380}, {490, 398}, {530, 410}},
    // A dip of eight.
    {{600, 377}, {560, 330}, {520, 268}, {480, 198}, {440, 231},
     {400, 261}, {360, 274}, {320, 282}, {-10, -10}, {-10, -10}},
};
// clang-format on

// The same trail in every arena.
const SpecialArena::StreakStyle SpecialArena::STREAK_STYLES[SpecialArena::kHeroCount] = {
    {"streak0.png", 20.0f, {35, 164, 254}, 5.0f},   // hero 1
    {"streak0.png", 20.0f, {255, 206, 0}, 15.0f},   // hero 2
    {"streak1.png", 10.0f, {251, 235, 56}, 0.0f},   // hero 3
    {"streak0.png", 20.0f, {71, 213, 0}, 15.0f},    // hero 4
    {"streak0.png", 20.0f, {255, 60, 162}, 20.0f},  // hero 5
};
