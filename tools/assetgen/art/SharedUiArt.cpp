#include "art/Art.h"

namespace assetgen {

void addSharedUiArt(AssetSet&) {}

}  // namespace assetgen
