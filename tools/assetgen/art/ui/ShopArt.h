// The shop dialogs' pictures: gem, coin and life shops, the money-not-enough
// notice, the prop shop and earn gems rows, and the first-purchase bonus.
#pragma once

#include "AssetSet.h"

namespace assetgen::ui {

void addShopArt(AssetSet& set);

}  // namespace assetgen::ui
