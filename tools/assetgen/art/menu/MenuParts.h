// The menu set's pictures, split by screen.
#pragma once

#include "AssetSet.h"

namespace assetgen::menu {

// "scene/bg.jpg" and "scene/homeBg.jpg" with their frame lists.
void addMenuBackgrounds(AssetSet& set);
// "scene/main": desk, list panel, list items, gifts, badges.
void addMainSceneArt(AssetSet& set);
// "scene/home": hero bar, prop slots and panels, hero info.
void addHomeSceneArt(AssetSet& set);

}  // namespace assetgen::menu
