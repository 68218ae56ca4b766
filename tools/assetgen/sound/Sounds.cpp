#include "art/Art.h"

namespace assetgen {

void addSounds(AssetSet&) {}

}  // namespace assetgen
