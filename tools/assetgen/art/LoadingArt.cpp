#include "art/Art.h"

namespace assetgen {

void addLoadingArt(AssetSet&) {}

}  // namespace assetgen
