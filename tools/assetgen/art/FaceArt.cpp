#include "art/Art.h"

namespace assetgen {

void addFaceArt(AssetSet&) {}

}  // namespace assetgen
