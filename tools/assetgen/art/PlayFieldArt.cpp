#include "art/Art.h"

namespace assetgen {

void addPlayFieldArt(AssetSet&) {}

}  // namespace assetgen
