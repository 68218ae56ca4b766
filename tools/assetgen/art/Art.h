// The art, data and sound modules: each registers its share of the assets.
#pragma once

#include "AssetSet.h"

namespace assetgen {

// "loading.plist": the loading screens.
void addLoadingArt(AssetSet& set);
// "scene/base", "scene/base1", "scene/firstBuy": dialogs, top bar, number
// glyphs, prop icons, shared buttons.
void addSharedUiArt(AssetSet& set);
// "scene/main", "scene/home", "scene/bg", "scene/homeBg" and the menu
// backgrounds ".jpg".
void addMenuArt(AssetSet& set);
// "gamescene0", "effect0", "backgroundb0", "backgroundb1", "ninjatail",
// streak textures and the play-field backgrounds: stars, cannons, bugs, the
// ship, effects.
void addPlayFieldArt(AssetSet& set);
// "ninja1".."ninja5": every pose of the five heroes; "herobig0".."herobig4":
// the big heroes of the home scene.
void addHeroArt(AssetSet& set);
// "gamesceneui", "combo1", "scene/end", "tutorial": HUD, combo words,
// results screen, tutorial pictures.
void addHudArt(AssetSet& set);
// The face armature files of the game-over dialog, per hero.
void addFaceArt(AssetSet& set);
// Particle files and "scene/archString.xml".
void addDataFiles(AssetSet& set);
// Every sound effect and music track.
void addSounds(AssetSet& set);
// "icon/moonvault.png": the program's icon (window, desktop menus).
void addIconArt(AssetSet& set);

}  // namespace assetgen
