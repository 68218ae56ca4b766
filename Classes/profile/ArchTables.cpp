// The achievement tables: tier requirements and gem rewards per type, the
// display order and the intros that are fixed rather than formatted.
#include "profile/ArchManager.h"
#include "profile/GameData.h"

namespace GameData {

const int archCount = kArchCount;

// Three tiers per type, indexed type * 3 + tier.
const int archReq[kArchCount * 3] = {
    1,       75,       800,        // 0 plays
    50,      250,      1000,       // 1 best combo
    2,       4,        5,          // 2 heroes unlocked
    3,       50,       500,        // 3 revives
    10,      50,       200,        // 4 best score beaten
    200,     800,      4000,       // 5 double jumps
    2000,    20000,    200000,     // 6 bugs killed
    100,     1000,     5000,       // 7 stars under auto jump
    500,     5000,     50000,      // 8 stars landed on
    100,     1000,     10000,      // 9 leaps without a kill
    500,     2500,     12500,      // 10 big bugs killed
    3,       15,       30,         // 11 player level
    250,     1000,     10000,      // 12 kills in one play
    200000,  3000000,  20000000,   // 13 score of a best play
    150,     600,      1200,       // 14 seconds in one play
    8,       40,       100,        // 15 skipped stars
    3,       10,       50,         // 16 friends
    30,      200,      1000,       // 17 gifts sent
    15,      150,      800,        // 18 gifts received
    300,     3000,     30000,      // 19 bugs killed under the magnet
    1000000, 20000000, 300000000,  // 20 score under double score
    15,      150,      1500,       // 21 add-time uses
};

const int archReward[kArchCount * 3] = {
    2,  8,  20,   // 0
    2,  5,  10,   // 1
    3,  10, 50,   // 2
    2,  10, 150,  // 3
    2,  10, 20,   // 4
    2,  4,  10,   // 5
    2,  5,  30,   // 6
    3,  8,  20,   // 7
    2,  5,  30,   // 8
    2,  5,  10,   // 9
    2,  4,  8,    // 10
    2,  10, 25,   // 11
    1,  5,  20,   // 12
    2,  8,  20,   // 13
    3,  10, 20,   // 14
    1,  3,  5,    // 15
    5,  10, 50,   // 16
    5,  15, 75,   // 17
    10, 40, 100,  // 18
    3,  10, 50,   // 19
    3,  8,  40,   // 20
    5,  15, 75,   // 21
};

}  // namespace GameData

const int ArchManager::ORDER[GameData::kArchCount] = {0,  1,  3, 11, 4,  2,  16, 17, 18, 10, 14,
                                                      12, 13, 7, 19, 20, 21, 15, 9,  5,  8,  6};

const ArchManager::FixedIntro ArchManager::FIXED_INTROS[ArchManager::kFixedIntroCount] = {
    {0, 0, "Play the game one time"},     {2, 0, "Unlock 2nd hero"},
    {2, 1, "Unlock four heroes"},         {2, 2, "Unlock all hero characters"},
    {3, 0, "Save your hero in the game"},
};
