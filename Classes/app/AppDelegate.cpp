#include "app/AppDelegate.h"

#include "app/GameController.h"
#include "app/GlobalReleaseUtil.h"
#include "app/ScreenChanger.h"
#include "app/StarData.h"
#include "director/Director.h"
#include "node/Scene.h"
#include "profile/DataManager.h"
#include "profile/UserData.h"
#include "services/MusicHooks.h"
#include "services/MusicManager.h"
#include "services/Payment.h"
#include "services/SocialGate.h"
#include "services/SocialHooks.h"

namespace {

// The engine's code for the platform; the screen fit does not use it.
constexpr int kTargetPlatform = 0;

// Being local to a function, the static is built on first use, so steps may even be installed from
// another file's static initialiser.
AppDelegate::LaunchSteps& launchSteps() {
	static AppDelegate::LaunchSteps steps;
	return steps;
}

}  // namespace

void AppDelegate::setLaunchSteps(LaunchSteps steps) {
	launchSteps() = std::move(steps);
}

AppDelegate::~AppDelegate() {
	// The singletons are released first, while the sound engine is still running.
	GlobalReleaseUtil::releseAll();
	MusicHooks::endSoundEngine();
}

bool AppDelegate::applicationDidFinishLaunching() {
	mv::Director& director = mv::Director::getInstance();
	director.attachView(director.getFrameSize());
	ScreenChanger::Init(kTargetPlatform);
	// The engine draws no frame statistics, so there is nothing to switch off.

	MusicManager::installHooks();
	SocialHooks::install();
	// The host's sales and social answers have receivers from the start:
	// a purchase confirmed before any shop opens is still credited.
	Payment::sharedPayment();
	SocialGate::listenToHost();
	GameController::getInstance().initGameData();

	const LaunchSteps& steps = launchSteps();
	if (steps.initStarData) {
		steps.initStarData();
	} else {
		StarData::initStarData();
	}

	mv::Scene* first = steps.firstScene ? steps.firstScene() : nullptr;
	if (!first) first = mv::Scene::create();
	director.runWithScene(first);
	return true;
}

void AppDelegate::applicationDidEnterBackground() {
	DataManager::saveAchieve();
	UserData::sharedUserData()->stopUpdateNormalLife();
	mv::Director::getInstance().stopAnimation();
	if (MusicHooks::isBackgroundMusicPlaying()) MusicHooks::pauseBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground() {
	mv::Director::getInstance().startAnimation();
	UserData::sharedUserData()->reUpdateNormalLifte();
	if (MusicHooks::isBackgroundMusicPlaying() && GameController::getInstance().isMusicOn()) {
		MusicHooks::resumeBackgroundMusic();
	}
}
