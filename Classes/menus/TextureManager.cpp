#include "menus/TextureManager.h"

#include <cstdio>

#include "app/GameController.h"
#include "base/Log.h"
#include "director/Director.h"
#include "renderer/TextureCache.h"
#include "sprite/SpriteFrameCache.h"

namespace {

constexpr int kHeroCount = 5;

const char* const kUIRegistered[] = {
    "scene/base.plist", "scene/base1.plist", "scene/bg.plist", "scene/homeBg.plist",
    "scene/main.plist", "scene/home.plist",  "herobig0.plist", "herobig1.plist",
    "herobig2.plist",   "herobig3.plist",    "herobig4.plist",
};

const char* const kUIReleased[] = {
    "scene/bg.plist", "scene/homeBg.plist", "scene/main.plist", "scene/home.plist", "herobig0.plist",
    "herobig1.plist", "herobig2.plist",     "herobig3.plist",   "herobig4.plist",   "tutorial.plist",
};

// Registered at start-up and never released: dialogs, top bar, number glyphs
// and the loading screen, in menus and in play alike.
const char* const kShared[] = {"scene/base.plist", "scene/base1.plist", "loading.plist"};

// The play set besides the hero's own atlas.
const char* const kGameShared[] = {
    "gamescene0.plist",   "gamesceneui.plist",  "ninjatail.plist", "combo1.plist",
    "backgroundb0.plist", "backgroundb1.plist", "effect0.plist",   "scene/end.plist",
};

mv::SpriteFrameCache& frames() {
	return mv::Director::getInstance().getSpriteFrameCache();
}

std::string heroAtlas(int hero) {
	char name[32];
	std::snprintf(name, sizeof name, "ninja%d.plist", hero);
	return name;
}

std::string faceAtlas(int hero) {
	char name[32];
	std::snprintf(name, sizeof name, "face_%dProject0.plist", hero);
	return name;
}

void dropUnusedTextures() {
	mv::Director::getInstance().getTextureCache().removeUnusedTextures();
}

}  // namespace

mv::SpriteFrame* TextureManager::loadFrame(const std::string& name) {
	return frames().loadFrame(name);
}

int TextureManager::getHeroNumber() {
	const int type = GameController::getInstance().getNinjaType();
	if (type >= 1 && type <= kHeroCount) return type;
	mv::Log::warn("textures", "hero number %d is not 1..%d; using hero 1", type, kHeroCount);
	return 1;
}

void TextureManager::loadSharedUI() {
	for (const char* plist : kShared)
		frames().addSpriteFramesWithFile(plist);
}

void TextureManager::loadUIScene() {
	for (const char* plist : kUIRegistered)
		frames().addSpriteFramesWithFile(plist);
}

void TextureManager::releaseUIScene() {
	for (const char* plist : kUIReleased)
		frames().removeSpriteFramesFromFile(plist);
	dropUnusedTextures();
}

void TextureManager::loadGameScene() {
	// The HUD draws from the shared atlases too; they are normally in since
	// start-up, and registering them again is a no-op.
	loadSharedUI();
	frames().addSpriteFramesWithFile(heroAtlas(getHeroNumber()));
	for (const char* plist : kGameShared)
		frames().addSpriteFramesWithFile(plist);
}

void TextureManager::releaseGameScene() {
	for (const char* plist : kGameShared)
		frames().removeSpriteFramesFromFile(plist);
	// Every hero, so a hero switched between plays leaves nothing behind.
	for (int hero = 1; hero <= kHeroCount; ++hero)
		frames().removeSpriteFramesFromFile(heroAtlas(hero));
	frames().removeSpriteFramesFromFile("tutorial.plist");
	frames().removeSpriteFramesFromFile(faceAtlas(getHeroNumber()));
	dropUnusedTextures();
}
