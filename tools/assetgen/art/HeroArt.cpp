#include "art/Art.h"

namespace assetgen {

void addHeroArt(AssetSet&) {}

}  // namespace assetgen
