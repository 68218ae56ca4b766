// The special-stage hero's tables: the arrow's place and the five variants'
// rows (frames, timings, sword-light place, body height).
#include "special/SpecialNinja.h"
#include "special/SpecialNinjaHeroes.h"

const mv::Vec2 SpecialNinja::DIRECT_POSITION[SpecialNinja::kHeroCount] = {{0, 10}, {0, 10}, {0, 10}, {0, 0}, {0, 0}};

// Columns of a frames entry: pattern (hero, frame), frames, count, delay, loops.
// clang-format off
const SpecialNinjaRow SpecialNinjaHero::HEROES[SpecialNinja::kHeroCount] = {
    // Hero 1: the slowest stand, and the only sword kill-small with frames.
    {81, {26, -40},
     {"ninjastand_%d.png", {0}, 1, 0.8f, 1},
     {"ninjajump_%d_%d.png", {1, 2}, 2, 0.08f, 1},
     {"ninjakillsmall_%d_%d.png", {0, 1, 2, 3}, 4, 0.08f, 1},
     {"ninjakillbig_%d_%d.png", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10, 0.03f, 1},
     {"swordjump_%d_%d.png", {0, 1, 2, 3, 4, 5, 6}, 7, 0.1f, 1},
     {"swordkillsmall1.png", {0}, 1, 0.04f, 3},
     {nullptr, {}, 0, 0.05f, 1}},
    // Hero 2.
    {80, {0, 0},
     {"ninjastand_%d.png", {0}, 1, 0.2f, 1},
     {"ninjajump_%d_%d.png", {1, 2}, 2, 0.08f, 1},
     {"ninjakillsmall_%d_%d.png", {0, 1, 2, 3}, 4, 0.1f, 1},
     {"ninjakillbig_%d_%d.png", {0, 1, 2, 3, 4}, 5, 0.04f, 2},
     {"swordjump_%d_%d.png", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10, 0.1f, 1},
     {nullptr, {}, 0, 0.04f, 1},
     {nullptr, {}, 0, 0.05f, 1}},
    // Hero 3: a leap that swings back and forth.
    {80, {12, 7},
     {"ninjastand_%d.png", {0}, 1, 0.2f, 1},
     {"ninjajump_%d_%d.png", {1, 2, 3, 5, 4, 5, 3, 2}, 8, 0.05f, 1},
     {"ninjakillsmall_%d_%d.png", {0, 1, 2, 3}, 4, 0.1f, 1},
     {"ninjakillbig_%d_%d.png", {0, 1, 2, 3, 4, 5, 6}, 7, 0.04f, 1},
     {"swordjump_%d_%d.png", {0, 1, 2, 3, 4, 5, 6}, 7, 0.1f, 1},
     {nullptr, {}, 0, 0.04f, 1},
     {nullptr, {}, 0, 0.05f, 1}},
    // Hero 4.
    {80, {16, -25},
     {"ninjastand_%d.png", {0}, 1, 0.2f, 1},
     {"ninjajump_%d_%d.png", {1, 2, 3, 4}, 4, 0.05f, 1},
     {"ninjakillsmall_%d_%d.png", {0, 1, 2, 3, 4}, 5, 0.05f, 1},
     {"ninjakillbig_%d_%d.png", {0, 1, 2, 3, 4, 5, 6, 7}, 8, 0.04f, 1},
     {"swordjump_%d_%d.png", {0, 1, 2, 3}, 4, 0.1f, 1},
     {nullptr, {}, 0, 0.04f, 1},
     {nullptr, {}, 0, 0.05f, 1}},
    // Hero 5: quick double slashes.
    {80, {18, -15},
     {"ninjastand_%d.png", {0}, 1, 0.2f, 1},
     {"ninjajump_%d_%d.png", {1, 2, 3, 4}, 4, 0.05f, 1},
     {"ninjakillsmall_%d_%d.png", {0, 1, 2, 3, 4}, 5, 0.03f, 2},
     {"ninjakillbig_%d_%d.png", {0, 1, 2, 3, 4}, 5, 0.04f, 2},
     {"swordjump_%d_%d.png", {0, 1, 2, 3}, 4, 0.1f, 1},
     {nullptr, {}, 0, 0.04f, 1},
     {nullptr, {}, 0, 0.05f, 1}},
};
// clang-format on
