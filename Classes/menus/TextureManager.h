// TextureManager: names the atlases of the two texture sets (menus, play)
// and registers or releases them in the engine's frame cache, so that only
// one large set is in memory at a time.
//
// Static, no state of its own. The shared UI atlases ("scene/base.plist",
// "scene/base1.plist") and the loading screen's "loading.plist" are never
// released. An atlas that does not load is logged by the frame cache and the
// rest of the set still registers. Frame-loop thread only.
#pragma once

#include <string>

namespace mv {
class SpriteFrame;
}

class TextureManager {
public:
	// The frame of that name from the registered atlases; null (and a
	// recorded miss) when none holds it.
	static mv::SpriteFrame* loadFrame(const std::string& name);

	// --- Shared atlases ---

	// Registers what start-up leaves registered for good ("scene/base.plist",
	// "scene/base1.plist", "loading.plist"). Registering one again is harmless.
	static void loadSharedUI();

	// --- Menu set ---

	// Registers the menu atlases: the shared UI atlases, backgrounds, main
	// and home scenes, the five big hero pictures.
	static void loadUIScene();
	// Releases the menu atlases and "tutorial.plist", then drops every
	// texture no longer referenced.
	static void releaseUIScene();

	// --- Play set ---

	// Registers the play atlases: the chosen hero's "ninjaN.plist" (by
	// GameController::getNinjaType(); a type outside 1..5 is bad data and
	// counts as 1), the play field, HUD, tail, combo, backgrounds, effects
	// and end screen; and the shared atlases (loadSharedUI), if start-up did
	// not bring them.
	static void loadGameScene();
	// Releases the play atlases, all five hero atlases, "tutorial.plist" and
	// the chosen hero's face atlas, then drops every texture no longer
	// referenced.
	static void releaseGameScene();

	// The hero number the play set uses: GameController's, kept in 1..5.
	static int getHeroNumber();

private:
	TextureManager() = delete;
};
