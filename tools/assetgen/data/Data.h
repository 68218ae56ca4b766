// The data modules behind addDataFiles: particle effects and texts.
#pragma once

#include "AssetSet.h"

namespace assetgen {

// Every particle effect file of the game and the particle images they use.
void addParticleEffects(AssetSet& set);
// "scene/archString.xml": the title and intro format of each achievement.
void addAchievementTexts(AssetSet& set);

}  // namespace assetgen
