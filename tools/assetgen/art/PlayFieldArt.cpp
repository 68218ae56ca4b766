/*
 * Fills the set with play field art: stars, bugs, effects, tails, backgrounds and props.
 */
#include "art/Art.h"
#include "art/playfield/PlayFieldKit.h"

namespace assetgen {

void addPlayFieldArt(AssetSet& set) {
	playfield::addStarArt(set);
	playfield::addBugArt(set);
	playfield::addEffectArt(set);
	playfield::addTailArt(set);
	playfield::addBackgroundArt(set);
	playfield::addPropArt(set);
}

}  // namespace assetgen
