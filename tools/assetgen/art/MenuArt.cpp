/*
 * Fills the set with the menu background, main and home scene art.
 */
#include "art/Art.h"
#include "art/menu/MenuParts.h"

namespace assetgen {

void addMenuArt(AssetSet& set) {
	menu::addMenuBackgrounds(set);
	menu::addMainSceneArt(set);
	menu::addHomeSceneArt(set);
}

}  // namespace assetgen
