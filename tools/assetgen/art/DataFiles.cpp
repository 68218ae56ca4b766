#include "art/Art.h"

namespace assetgen {

void addDataFiles(AssetSet&) {}

}  // namespace assetgen
