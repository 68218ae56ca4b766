// AtlasWriter: packs an atlas's frames into one texture, draws them, and
// writes the texture (".png") and its frame list (".plist") in the format
// the engine's frame cache reads.
#pragma once

#include <string>

#include "AssetSet.h"

namespace assetgen {

// Writes <outDir>/<atlas>.png and .plist. Returns false with `error` set when
// the frames do not fit a 2048x2048 texture or a file cannot be written.
bool writeAtlas(const std::string& outDir, const std::string& atlas, const std::map<std::string, FrameSpec>& frames,
                std::string& error);

// Writes a stand-alone picture: ".jpg" (quality 92) or ".png".
bool writeImage(const std::string& outDir, const ImageSpec& image, std::string& error);

}  // namespace assetgen
