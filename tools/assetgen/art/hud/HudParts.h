// The HUD's share of the pictures, one function per atlas it fills.
#pragma once

#include "AssetSet.h"

namespace assetgen::hud {

// "combo1": the combo count and score glyphs, the "hits" word, praise words.
void addComboArt(AssetSet& set);
// "gamesceneui": clock, bars, checkpoint, prop buttons, pause panel, save-me
// dialog, special-stage timer and banners, shades and glows.
void addGameUiArt(AssetSet& set);
// The gamesceneui dialogs and buttons: pause panel, save-me dialog, pause
// and prop buttons (called by addGameUiArt).
void addPanelArt(AssetSet& set);
// "scene/end": the results layer.
void addEndArt(AssetSet& set);
// "tutorial": veil, arrow and the hint pictures.
void addTutorialArt(AssetSet& set);

}  // namespace assetgen::hud
