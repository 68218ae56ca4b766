/*
 * Fills the set with the HUD's combo, game, end and tutorial art.
 */
#include "art/Art.h"
#include "art/hud/HudParts.h"

namespace assetgen {

void addHudArt(AssetSet& set) {
	hud::addComboArt(set);
	hud::addGameUiArt(set);
	hud::addEndArt(set);
	hud::addTutorialArt(set);
}

}  // namespace assetgen
