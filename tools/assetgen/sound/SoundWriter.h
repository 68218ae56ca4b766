// SoundWriter: encodes synthesised samples: effects as MP3 (LAME), music as
// Ogg Vorbis, both with fixed settings and no time stamps, so the same
// samples always give the same bytes.
#pragma once

#include <string>

#include "AssetSet.h"

namespace assetgen {

// Writes <outDir>/<sound.path>. Returns false with `error` set on failure.
bool writeSound(const std::string& outDir, const SoundSpec& sound, std::string& error);

}  // namespace assetgen
