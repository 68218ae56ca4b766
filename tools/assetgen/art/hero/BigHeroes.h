// BigHeroes: the large animated heroes of the home scene, "hero_big_<slot>_<k>.png"
// in "herobig0".."herobig4" (slot 0..4 is hero 1..5).
#pragma once

#include "AssetSet.h"

namespace assetgen::hero {

void addBigHeroes(AssetSet& set);

}  // namespace assetgen::hero
