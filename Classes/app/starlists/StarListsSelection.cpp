// The tables that pick the next star list: the tier per checkpoint count and
// the hidden lists.
#include "app/StarData.h"

// Four rows of five: 0..4, 5..9, 10..14, and 15 on (repeating).
const int StarData::stageList[20] = {
    0, 1, 0, 0, 1,  //
    0, 1, 1, 0, 2,  //
    0, 2, 1, 2, 2,  //
    2, 2, 1, 2, 2,  //
};

const int StarData::hideStage[8] = {
    8,  13,      // easy
    21, 23, 26,  // normal
    44, 45, 50,  // hard
};
