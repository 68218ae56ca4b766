// The layouts of the moving-stripe bars.
#include "widgets/MoveProgress.h"

// The stripes start at X 35 and 105. The second starts on the wrap line, so its first move takes
// it to just right of -35, one step behind the other.
const MoveProgressStyle MoveProgress::PLAIN_STYLE = {
    .clip = mv::Size(70.0f, 32.0f),
    .stripe = "progressBottom.png",
    .stripeX = 35.0f,
    .stripeStep = 70.0f,
    .stripeY = 16.0f,
    .wrapX = 105.0f,
    .wrapBack = 140.0f,
    .cover = "progress.png",
    .top = "progressTop.png",
};

// The numbers follow from the clip width 122: start is half of it, step the whole, wrapX start
// plus step, wrapBack two steps. Change them together.
const MoveProgressStyle MoveProgress::ARCH_STYLE = {
    .clip = mv::Size(122.0f, 32.0f),
    .stripe = "arch_pt_bottom.png",
    .stripeX = 61.0f,
    .stripeStep = 122.0f,
    .stripeY = 16.0f,
    .wrapX = 183.0f,
    .wrapBack = 244.0f,
    .cover = "arch_pt.png",
    .top = "arch_pt_top.png",
};

// The stripe is 332 wide in a 334-wide clip; the frame covers the edges.
const MoveProgressStyle ESMoveProgress::STYLE = {
    .clip = mv::Size(334.0f, 32.0f),
    .stripe = "end_level_progress_bottom.png",
    .stripeX = 170.0f,
    .stripeStep = 332.0f,
    .stripeY = 16.0f,
    .wrapX = 502.0f,
    .wrapBack = 664.0f,
    .cover = "end_level_progress.png",
    .top = "end_level_progress_top.png",
};
