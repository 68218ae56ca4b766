#include "app/AppDelegate.h"
#include "app/AppStart.h"
#include "app/FirstScene.h"
#include "headless/AutoPlayer.h"
#include "headless/HeadlessRunner.h"

namespace mv {

bool launchGame(int width, int height, int hero) {
	AppDelegate::setLaunchSteps({nullptr, [hero] { return FirstScene::create(hero); }});
	return AppStart::rendererInit(width, height);
}

void shutdownGame() {
	AppStart::shutdown();
}

bool isGameLinked() {
	return true;
}

std::unique_ptr<GameProbe> makeGameProbe(bool autoplay) {
	return std::make_unique<AutoPlayer>(autoplay);
}

}  // namespace mv
