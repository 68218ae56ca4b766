// The combo thresholds and their praise words.
#include "hud/ComboHits.h"

const int ComboHits::COMBO_LEVEL_NUMBER[kLevelCount] = {10, 15, 20, 30, 40, 50, 60, 75, 90, 100, 110, 120};

const char* const ComboHits::COMBO_LEVEL_NAME[kWordCount] = {
    "combo_goodjob.png",    // levels 0-2, combo 11-30
    "combo_excellent.png",  // levels 3-5, combo 31-60
    "combo_greatjob.png",   // levels 6-8, combo 61-100
    "combo_perfect.png",    // levels 9-11, combo 101 and more
};

// The excellent word has no voice of its own.
const char* const ComboHits::COMBO_LEVEL_SOUND[kWordCount] = {"m_good", nullptr, "m_greatjob", "m_perfect"};
