// FontFiles: the fonts the game's labels draw with, shipped in the asset
// root under fonts/ so that no device needs a system font.
//
// They are the very files the generator's own text is drawn with: each is
// asked of fontconfig by the family and style Pango is given, so the baked
// art and the live labels agree.
#pragma once

#include <string>

namespace assetgen {

// Writes fonts/DejaVuSans.ttf and fonts/DejaVuSans-Bold.ttf (and the fonts'
// licence, where the system has it) under out. False, with error set, when
// fontconfig finds no such face or a copy fails.
bool writeFontFiles(const std::string& out, std::string& error);

}  // namespace assetgen
