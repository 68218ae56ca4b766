#include "art/Art.h"

namespace assetgen {

void addHudArt(AssetSet&) {}

}  // namespace assetgen
