// GoldenPicture: compares a drawn frame with a reference PNG, for the picture
// tests. MV_UPDATE_GOLDEN=1 in the environment rewrites the reference instead
// (look at each one it writes). A frame fails when more than one pixel in 200
// differs by more than the tolerance in any channel; the failing frame is
// written to the temp folder so it can be looked at.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "renderer/Image.h"

namespace mv::test {

// Pixels may differ by this much per channel between GL drivers.
constexpr int kGoldenTolerance = 8;

// Compares actual with goldenDir/name.png (or rewrites it, see above).
// Records a test failure on a missing or damaged reference, a size change,
// or too many differing pixels.
void expectMatchesGolden(const Image& actual, const std::string& goldenDir, const std::string& name,
                         int tolerance = kGoldenTolerance);

}  // namespace mv::test
