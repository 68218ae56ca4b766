/*
 * Hands the caller's asset set to the particle step, then the achievement-text step.
 */
#include "art/Art.h"
#include "data/Data.h"

namespace assetgen {

void addDataFiles(AssetSet& set) {
	addParticleEffects(set);
	addAchievementTexts(set);
}

}  // namespace assetgen
