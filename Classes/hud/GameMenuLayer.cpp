/*
 * Builds the HUD nodes and three pictures as children of one layer, prepares the actions the
 * pictures re-run, and passes show, hide, pause and reset on to the nodes. Run state such as the
 * props' remaining seconds stays in GameController; updateCountDown() lowers it on a scheduled
 * tick and clears the matching flags. showTimeUp() starts a timed sequence on the shade, whose
 * last step calls timeUpCallBack(), and that passes control to the parent scene. Two flags,
 * m_timeUp and m_handedOver, let each of those steps happen once until reset() clears them.
 */
#include "hud/GameMenuLayer.h"

#include "action/Actions.h"
#include "app/GameController.h"
#include "hud/CheckPointTime.h"
#include "hud/GameDataUI.h"
#include "hud/GameOptionUI.h"
#include "hud/GameProgressUI.h"
#include "hud/PauseDialog.h"
#include "hud/PropMenu.h"
#include "hud/TimeAlert.h"
#include "hud/TimeUI.h"
#include "play/FaceCS.h"
#include "play/GameOverDialog.h"
#include "play/GameScene.h"
#include "play/Ninja.h"
#include "services/MusicManager.h"
#include "sprite/Sprite.h"

namespace {

const mv::Vec2 kCentre{480.0f, 320.0f};
// Same height as kCentre, so the move to it is a straight slide to the left.
const mv::Vec2 kBannerAway{-480.0f, 320.0f};
const char* const kShadeFrame = "g_ui_backshadow.png";
const char* const kTapStartFrame = "tap_to_start.png";
const char* const kTimeUpFrame = "times_up.png";

// The time-up shade: a band across the screen that opens and closes.
constexpr float kShadeScaleX = 28.0f;
constexpr float kShadeScaleY = 4.0f;
constexpr uint8_t kShadeOpacity = 150;

constexpr float kPromptTime = 0.3f;
constexpr uint8_t kPromptDim = 150;
constexpr float kEaseRate = 0.3f;

// A prop's seconds below this count as run out.
constexpr float kPropLeftMin = 0.1f;

}  // namespace

GameMenuLayer::GameMenuLayer() = default;
GameMenuLayer::~GameMenuLayer() = default;

GameMenuLayer* GameMenuLayer::createGameMenuLayer() {
	return mv::createAutoreleasedWith<GameMenuLayer>(&GameMenuLayer::initGameMenuLayer);
}

bool GameMenuLayer::initGameMenuLayer() {
	if (!Layer::init()) return false;
	m_timeAlert = TimeAlert::create();
	addChild(m_timeAlert);
	m_propMenu = PropMenu::createPropMenu();
	addChild(m_propMenu);
	m_gameDataUI = GameDataUI::create();
	addChild(m_gameDataUI);
	m_gameProgressUI = GameProgressUI::create();
	addChild(m_gameProgressUI);
	m_timeUI = TimeUI::create();
	addChild(m_timeUI);
	m_gameOptionUI = GameOptionUI::create();
	addChild(m_gameOptionUI);
	m_faceCS = FaceCS::create();
	addChild(m_faceCS);
	m_pauseDialog = PauseDialog::create();
	addChild(m_pauseDialog);
	// It installs the fall's hooks of the world driver when it enters the scene.
	m_gameOverDialog = GameOverDialog::create();
	if (m_gameOverDialog) addChild(m_gameOverDialog);
	m_checkPointTime = CheckPointTime::create();
	addChild(m_checkPointTime);
	buildPictures();
	buildActions();

	// The captured nodes are children: they live as long as the menus that call them.
	PropMenu::Hooks hooks;
	hooks.showAddTimeEffect = [clock = m_timeUI] { clock->showAddTimeEffect(); };
	m_propMenu->setHooks(std::move(hooks));
	m_gameDataUI->setNewBestCallBack([face = m_faceCS] { face->showBestScore(); });

	// The tick belongs to this layer's own scheduler entry, so pause() holds the props' remaining
	// time as well.
	schedule(&GameMenuLayer::updateCountDown, kCountDownTick);
	UIHide();
	return true;
}

// Called after the HUD nodes are added, so the pictures come later in the child order. The shade
// goes in before the time-up banner, which has to show over the band.
void GameMenuLayer::buildPictures() {
	m_timeUpShade = mv::Sprite::createWithSpriteFrameName(kShadeFrame);
	m_timeUpShade->setPosition(kCentre);
	m_timeUpShade->setScaleX(kShadeScaleX);
	m_timeUpShade->setScaleY(kShadeScaleY);
	m_timeUpShade->setVisible(false);
	addChild(m_timeUpShade);
	m_tapStart = mv::Sprite::createWithSpriteFrameName(kTapStartFrame);
	m_tapStart->setPosition(kCentre);
	m_tapStart->setVisible(false);
	addChild(m_tapStart);
	m_timeUpBanner = mv::Sprite::createWithSpriteFrameName(kTimeUpFrame);
	m_timeUpBanner->setPosition(kCentre);
	m_timeUpBanner->setVisible(false);
	addChild(m_timeUpBanner);
}

void GameMenuLayer::buildActions() {
	// One pulse takes 0.9 s: 0.3 s unchanged, 0.3 s down to opacity 150 and 0.3 s back up to 255.
	m_tapStartPulse = mv::RepeatForever::create(mv::Sequence::create(mv::DelayTime::create(kPromptTime),
	                                                                 mv::FadeTo::create(kPromptTime, kPromptDim),
	                                                                 mv::FadeTo::create(kPromptTime, 255)));
	m_tapStartPop = mv::EaseIn::create(mv::ScaleTo::create(kPromptTime, 1.0f), kEaseRate);
	m_tapStartFade = mv::Sequence::create(mv::FadeTo::create(kPromptTime, 0), mv::Hide::create());

	// 0.5 + 0.3 + 1.3 + 0.2: the hand-over comes kTimeUpToResults after time up.
	m_shadeRun = mv::Sequence::create(
	    mv::DelayTime::create(0.5f), mv::ScaleTo::create(0.3f, kShadeScaleX, kShadeScaleY), mv::DelayTime::create(1.3f),
	    mv::ScaleTo::create(0.2f, kShadeScaleX, 0.0f), mv::CallFunc::create([this] { timeUpCallBack(); }));
	// Timed against the shade, which is fully open at 0.5 + 0.3 = 0.8 s. The banner pops from 0.8
	// to 1.2 s, rests until 1.7 s and has slid away by 2.0 s, before the shade starts to close at
	// 2.1 s. A change to one sequence needs the same check against the other.
	m_bannerRun = mv::Sequence::create(mv::DelayTime::create(0.5f), mv::DelayTime::create(0.3f),
	                                   mv::EaseIn::create(mv::ScaleTo::create(0.2f, 1.2f), kEaseRate),
	                                   mv::ScaleTo::create(0.1f, 0.9f), mv::ScaleTo::create(0.1f, 1.0f),
	                                   mv::DelayTime::create(0.5f), mv::MoveTo::create(0.3f, kBannerAway));
	// The first sound falls at 1.7 s, as the banner starts to slide away, the second at 2.2 s,
	// while the shade is closing.
	m_bannerSounds = mv::Sequence::create(
	    mv::DelayTime::create(1.7f), mv::CallFunc::create([] { MusicManager::playSound("m_show"); }),
	    mv::DelayTime::create(0.5f), mv::CallFunc::create([] { MusicManager::playSound("m_show"); }));
}

// --- HUD groups ---

void GameMenuLayer::UIShow() {
	m_gameDataUI->show();
	m_gameOptionUI->show();
	m_gameProgressUI->show();
	m_propMenu->show();
	m_timeUI->show();
}

// Leaves the time alert as it is; UIHideNormal() and UIHideSpecial() are the calls that hide and
// suppress it.
void GameMenuLayer::UIHide() {
	m_gameDataUI->hide();
	m_gameOptionUI->hide();
	m_gameProgressUI->hide();
	m_propMenu->hide();
	m_timeUI->hide();
}

void GameMenuLayer::UIShowNormal() {
	UIShow();
	// The alert's own tick shows it when the time calls for it; showing it
	// here would flash the red frame with plenty of time left.
	m_timeAlert->setSuppressed(false);
}

void GameMenuLayer::UIHideNormal() {
	m_gameDataUI->hide();
	m_timeAlert->hide();
	m_timeAlert->setSuppressed(true);
}

void GameMenuLayer::UIShowSpwcial() {
	m_gameDataUI->show();
}

// Together with UIHideNormal() this covers the five nodes of UIHide(): four here, the score there.
void GameMenuLayer::UIHideSpecial() {
	m_gameOptionUI->hide();
	m_gameProgressUI->hide();
	m_propMenu->hide();
	m_timeUI->hide();
	m_timeAlert->hide();
	m_timeAlert->setSuppressed(true);
}

void GameMenuLayer::showTapStart() {
	// An earlier hideTapStart() leaves the sprite at opacity 0 and hidden, so both are restored
	// before the actions start.
	m_tapStart->setOpacity(255);
	m_tapStart->setVisible(true);
	m_tapStart->stopAllActions();
	m_tapStart->setScale(0.0f);
	// The two actions can run side by side because the pulse changes opacity and the pop changes
	// scale.
	m_tapStart->runAction(m_tapStartPulse.get());
	m_tapStart->runAction(m_tapStartPop.get());
}

void GameMenuLayer::hideTapStart() {
	// The pulse repeats forever and would go on writing the opacity against the fade.
	m_tapStart->stopAllActions();
	m_tapStart->runAction(m_tapStartFade.get());
}

// --- Play ---

void GameMenuLayer::updateCountDown(float dt) {
	GameController& game = GameController::getInstance();
	// The time stops falling once it is under 0.1, but the flag can stay on longer. From 0.25 with
	// ticks of 0.1 it goes to 0.15, then 0.05, and waits there until the hero is in the air. With
	// no hero set, auto run stays on.
	if (game.isAutoRun()) {
		if (game.getTimeAuto() >= kPropLeftMin) game.setTimeAuto(game.getTimeAuto() - dt);
		// Only in mid-leap: switched off while standing, the hero would stop
		// short of the leap the player counted on.
		const Ninja* hero = game.getNinja();
		if (game.getTimeAuto() < kPropLeftMin && hero && hero->getNinjaState() == Ninja::kInAir) game.setAutoRun(false);
	}
	// Unlike auto run, this ends on the very tick that takes the time below 0.1, whatever the hero
	// is doing.
	if (game.isMagnet()) {
		game.setTimeMagnet(game.getTimeMagnet() - dt);
		if (game.getTimeMagnet() < kPropLeftMin) game.setMagnet(false);
	}
	if (game.isDoubleScore()) {
		// A fixed step: double score lasts a number of ticks, however slow the frames.
		game.setTimeDouble(game.getTimeDouble() - kCountDownTick);
		// The margin spares an exact comparison with zero, which repeated float subtraction may
		// miss. A start of 0.35 gives 0.25, 0.15, 0.05 and ends on the third tick.
		if (game.getTimeDouble() < kPropLeftMin) game.setDoubleScore(false);
	}
	// Checked outside the block above, so the rate also drops back when the flag was cleared
	// elsewhere: showTimeUp() clears the flag but leaves the rate to the next tick.
	if (!game.isDoubleScore() && game.getDoubleRate() >= 2) game.setDoubleRate(1);
}

void GameMenuLayer::showTimeUp() {
	// A second call would restart the sequence and put off the hand-over.
	if (m_timeUp) return;
	m_timeUp = true;
	GameController& game = GameController::getInstance();
	// Ends auto run at once, without the wait for mid-leap that updateCountDown() keeps.
	game.setTimeAuto(0.0f);
	game.setAutoRun(false);
	game.setTimeMagnet(0.0f);
	game.setMagnet(false);
	game.setTimeDouble(0.0f);
	game.setDoubleScore(false);

	m_timeUpShade->setVisible(true);
	m_timeUpShade->setOpacity(kShadeOpacity);
	m_timeUpShade->stopAllActions();
	m_timeUpShade->setScaleX(kShadeScaleX);
	// Flat at first: the shade is visible from here on but has no height until its action opens it
	// after 0.5 s.
	m_timeUpShade->setScaleY(0.0f);
	MusicManager::playSound("m_lose");
	m_timeUpShade->runAction(m_shadeRun.get());

	m_timeUpBanner->setVisible(true);
	// The last run of the action left the banner at kBannerAway, and the action itself never moves
	// it back.
	m_timeUpBanner->setPosition(kCentre);
	m_timeUpBanner->stopAllActions();
	m_timeUpBanner->setScale(0.0f);
	m_timeUpBanner->runAction(m_bannerRun.get());
	m_timeUpBanner->runAction(m_bannerSounds.get());

	m_faceCS->setFaceState(FaceCS::kDead);
	// The cast gives null when the parent is not a GameScene or there is no parent, and the call
	// is then skipped.
	if (auto* scene = dynamic_cast<GameScene*>(getParent())) scene->setComboUnderCover(true);
}

void GameMenuLayer::timeUpCallBack() {
	if (m_handedOver) return;
	m_handedOver = true;
	if (auto* scene = dynamic_cast<GameScene*>(getParent())) scene->toEndScene();
}

// The face, the two dialogs and the checkpoint banner are not held here. A node added to this list
// must be added to resume() too.
void GameMenuLayer::pause() {
	m_propMenu->pause();
	m_gameDataUI->pause();
	m_gameProgressUI->pause();
	m_timeUI->pause();
	m_gameOptionUI->pause();
	m_timeAlert->pause();
	m_timeUpShade->pauseSchedulerAndActions();
	m_tapStart->pauseSchedulerAndActions();
	m_timeUpBanner->pauseSchedulerAndActions();
	pauseSchedulerAndActions();
}

void GameMenuLayer::resume() {
	m_propMenu->resume();
	m_gameDataUI->resume();
	m_gameProgressUI->resume();
	m_timeUI->resume();
	m_gameOptionUI->resume();
	m_timeAlert->resume();
	m_timeUpShade->resumeSchedulerAndActions();
	m_tapStart->resumeSchedulerAndActions();
	m_timeUpBanner->resumeSchedulerAndActions();
	resumeSchedulerAndActions();
}

void GameMenuLayer::clearPictures() {
	mv::Sprite* const pictures[] = {m_timeUpShade, m_tapStart, m_timeUpBanner};
	for (mv::Sprite* picture : pictures) {
		// Stopping the shade's action also drops its pending timeUpCallBack(), so a sequence cut
		// short cannot end the next run.
		picture->stopAllActions();
		picture->setVisible(false);
	}
}

void GameMenuLayer::reset() {
	// The results paused the HUD, and time up the clock.
	resume();
	m_timeUp = false;
	m_handedOver = false;
	clearPictures();
	// The HUD stays out after a reset until UIShow() or UIShowNormal() brings it in.
	UIHide();
	m_propMenu->reset();
	m_faceCS->reset();
	m_gameDataUI->reset();
	m_timeUI->reset();
	m_checkPointTime->reset();
	m_timeAlert->reset();
}
