#include "art/Art.h"

namespace assetgen {

void addMenuArt(AssetSet&) {}

}  // namespace assetgen
