/*
 * Counts down a run's time and draws it as two bars with glows and bursts. The scheduled update
 * moves the time kept in GameController, calls timeUp when it runs out, and then has
 * setTimeDisplay redraw from the same value; this node keeps just a displayed copy that may lag
 * behind. Landings and checkpoints arrive through updateBonusPower and addBonus, which share the
 * bonus bar, so each stops the bar's running action before starting its own. init has to build the
 * sprites and the reusable actions before these are called.
 */
#include "hud/TimeUI.h"

#include <algorithm>
#include <cstdio>

#include "action/Actions.h"
#include "app/GameController.h"
#include "app/ScreenChanger.h"
#include "hud/GameMenuLayer.h"
#include "hud/TimeAlert.h"
#include "play/Ninja.h"
#include "play/Star.h"
#include "profile/GameCount.h"
#include "profile/GameData.h"
#include "profile/TutorialManager.h"
#include "sprite/Animate.h"
#include "sprite/Animation.h"
#include "sprite/ProgressTimer.h"
#include "sprite/Sprite.h"

namespace {

constexpr float kSlideTime = 0.5f;
constexpr float kEaseRate = 0.3f;
const mv::Vec2 kRestPlace{866.0f, 600.0f};
const mv::Vec2 kAwayPlace{1150.0f, 600.0f};

// The first play's hint on the clock.
constexpr int kClockHintStep = 9;
// The first-play steps whose hints hold the clock still.
constexpr int kFirstHeldStep = 5;
constexpr int kLastHeldStep = 10;

constexpr int kLoopFrames = 7;
constexpr float kSparkleDelay = 0.06f;
constexpr float kBurstDelay = 0.04f;
constexpr float kLoopScale = 2.0f;
const mv::Vec2 kBonusBarPlace{0.0f, -80.0f};
const mv::Vec2 kBurstLeftPlace{-78.0f, -40.0f};
const mv::Vec2 kBurstRightPlace{78.0f, -40.0f};
const mv::Vec2 kAddTimeFlashPlace{5.0f, 0.0f};

constexpr float kBonusFillTime = 0.2f;
constexpr float kBonusDrainTime = 1.5f;
// A full bar drains from just under full, so the drain is seen to start.
constexpr float kBonusDrainFrom = 99.0f;
// The full-bonus flash starts once the bar passes this fraction.
constexpr float kBonusFlashFrom = 0.95f;
constexpr float kBonusFlashTime = 0.3f;
const mv::Color3B kWhite{255, 255, 255};
const mv::Color3B kBonusBlue{22, 167, 228};
const mv::Color3B kGlowGreen{0, 255, 0};

// The checkpoint burst: in, hold, out.
constexpr float kBurstIn = 0.1f;
// With the fades the burst lasts 0.1 + 1.3 + 0.3 = 1.7 s, slightly longer than the 1.5 s drain of
// the bonus bar that starts with it.
constexpr float kBurstHold = 1.3f;
constexpr float kBurstOut = 0.3f;

// A point of the 960 x 640 frame, kept the same distance from the right and
// top edges, in the menu layer's coordinates.
mv::Vec2 place(mv::Vec2 frame) {
	return mv::Vec2(frame.x + ScreenChanger::getOffsetX(), frame.y + ScreenChanger::getOffsetY());
}

// Frames pattern 0..6, delay seconds each; a stopped run goes back to the
// sprite's first frame.
mv::Animation* loopAnimation(const char* pattern, float delay) {
	mv::Animation* animation = mv::Animation::create();
	char name[48];
	for (int i = 0; i < kLoopFrames; ++i) {
		std::snprintf(name, sizeof name, pattern, i);
		animation->addSpriteFrameWithName(name);
	}
	animation->setDelayPerUnit(delay);
	animation->setRestoreOriginalFrame(true);
	return animation;
}

bool onBigCannon(const Ninja* hero) {
	const Star* star = hero ? hero->getOnStar() : nullptr;
	return star && star->isBigCannon();
}

}  // namespace

TimeUI::TimeUI() = default;
TimeUI::~TimeUI() = default;

TimeUI* TimeUI::create() {
	return mv::createAutoreleased<TimeUI>();
}

mv::Sprite* TimeUI::addSprite(const char* frame, mv::Vec2 at) {
	mv::Sprite* sprite = mv::Sprite::createWithSpriteFrameName(frame);
	sprite->setPosition(at);
	addChild(sprite);
	return sprite;
}

// The animation starts here and keeps running while the sprite is hidden, so an effect is switched
// on and off by visibility alone.
mv::Sprite* TimeUI::addLoop(const char* pattern, float delay, mv::Vec2 at, float scaleX, float scaleY) {
	char first[48];
	std::snprintf(first, sizeof first, pattern, 0);
	mv::Sprite* sprite = addSprite(first, at);
	sprite->setScaleX(scaleX);
	sprite->setScaleY(scaleY);
	sprite->setVisible(false);
	if (mv::Animate* animate = mv::Animate::create(loopAnimation(pattern, delay))) {
		sprite->runAction(mv::RepeatForever::create(animate));
	}
	return sprite;
}

bool TimeUI::init() {
	if (!Node::init()) return false;
	setPosition(place(kRestPlace));
	m_displayedTime = static_cast<float>(GameData::checkPoint[0][0]);

	// Parts are added back to front: the glow, sparkle and centre burst lie over the bar but under
	// the ui_power_big_front_2 picture, with the add-time flash on top of that.
	addSprite("ui_power_big_back.png", mv::Vec2());
	m_timeBar = mv::ProgressTimer::createWithSprite(mv::Sprite::createWithSpriteFrameName("ui_power_big_front.png"));
	m_timeBar->setType(mv::ProgressTimer::Type::Bar);
	m_timeBar->setMidpoint(mv::Vec2(0.0f, 1.0f));
	m_timeBar->setBarChangeRate(mv::Vec2(1.0f, 0.0f));
	m_timeBar->setPercentage(100.0f);
	addChild(m_timeBar);
	m_overflowGlow = addSprite("ui_power_big_front.png", mv::Vec2());
	m_overflowGlow->setVisible(false);
	m_overflowSparkle = addLoop("ui_power_b_%d.png", kSparkleDelay, mv::Vec2(), kLoopScale, kLoopScale);
	m_bursts[2] = addLoop("ui_power_h_%d.png", kBurstDelay, mv::Vec2(), kLoopScale, kLoopScale);
	addSprite("ui_power_big_front_2.png", mv::Vec2());
	m_addTimeFlash = addSprite("ui_power_h_0.png", kAddTimeFlashPlace);
	m_addTimeFlash->setScale(kLoopScale);
	m_addTimeFlash->setVisible(false);

	addSprite("ui_power_small_back.png", kBonusBarPlace);
	// The bar draws the full-bonus sprite's picture, so it flashes with it.
	m_bonusFull = mv::Sprite::createWithSpriteFrameName("ui_power_small_front.png");
	m_bonusBar = mv::ProgressTimer::createWithSprite(m_bonusFull);
	m_bonusBar->setType(mv::ProgressTimer::Type::Bar);
	m_bonusBar->setMidpoint(mv::Vec2(0.0f, 1.0f));
	m_bonusBar->setBarChangeRate(mv::Vec2(1.0f, 0.0f));
	m_bonusBar->setPercentage(0.0f);
	m_bonusBar->setPosition(kBonusBarPlace);
	addChild(m_bonusBar);
	m_bonusFull->setPosition(kBonusBarPlace);
	m_bonusFull->setVisible(false);
	addChild(m_bonusFull);
	m_bonusFullGlow = addLoop("ui_power_h_%d.png", kBurstDelay, kBonusBarPlace, 1.6f, 0.85f);

	m_bursts[0] = addLoop("ui_power_%d.png", kBurstDelay, kBurstLeftPlace, kLoopScale, kLoopScale);
	m_bursts[1] = addLoop("ui_power_%d.png", kBurstDelay, kBurstRightPlace, kLoopScale, kLoopScale);
	m_bursts[1]->setFlipX(true);

	initActions();
	schedule(&TimeUI::update);
	return true;
}

void TimeUI::initActions() {
	m_slideIn = mv::EaseIn::create(mv::MoveTo::create(kSlideTime, place(kRestPlace)), kEaseRate);
	m_slideOut = mv::EaseIn::create(mv::MoveTo::create(kSlideTime, place(kAwayPlace)), kEaseRate);

	mv::Animation* flash = loopAnimation("ui_power_h_%d.png", kBurstDelay);
	flash->setLoops(2);
	if (mv::Animate* animate = mv::Animate::create(flash)) {
		m_addTimeRun = mv::Sequence::create(mv::Show::create(), animate, mv::Hide::create());
	}
	for (mv::RefPtr<mv::ActionInterval>& run : m_burstRuns) {
		run = mv::Sequence::create({mv::Show::create(), mv::FadeIn::create(kBurstIn), mv::DelayTime::create(kBurstHold),
		                            mv::FadeOut::create(kBurstOut), mv::Hide::create()});
	}
	// The target of 0 is replaced by updateBonusPower before each run. The drain below does end at
	// 0, starting from whatever the bar then shows.
	m_bonusFill = mv::ProgressTo::create(kBonusFillTime, 0.0f);
	m_bonusDrain = mv::ProgressTo::create(kBonusDrainTime, 0.0f);
	m_bonusFlash = mv::RepeatForever::create(mv::Sequence::create(mv::TintTo::create(kBonusFlashTime, kWhite),
	                                                              mv::TintTo::create(kBonusFlashTime, kBonusBlue)));
}

GameMenuLayer* TimeUI::getMenuLayer() const {
	return dynamic_cast<GameMenuLayer*>(getParent());
}

// --- Clock ---

bool TimeUI::checkTutorialShow() {
	const TutorialManager& tutorial = TutorialManager::getInstance();
	const int step = tutorial.getStep();
	// True means the clock may run. Step 7 with its hint showing gives false; step 4, or step 7
	// without a hint, gives true.
	return !(step >= kFirstHeldStep && step <= kLastHeldStep && tutorial.getHintShowing() == 1);
}

void TimeUI::update(float dt) {
	TutorialManager& tutorial = TutorialManager::getInstance();
	if (tutorial.getStep() == kClockHintStep && tutorial.getHintShowing() != 1) tutorial.show();

	GameController& game = GameController::getInstance();
	GameMenuLayer* menu = getMenuLayer();
	TimeAlert* alert = menu ? menu->getTimeAlert() : nullptr;
	// The alert is silenced in each frozen frame and resumed in each counting one. In a big cannon
	// neither branch runs, so the alert keeps its last state.
	if (!m_started) {
		if (alert) {
			alert->pause();
			alert->hide();
		}
	} else if (!onBigCannon(game.getNinja())) {
		// A hint holds back just the remaining time; the time played and the longest-play record
		// below go on counting.
		if (checkTutorialShow()) game.setTimeGame(game.getTimeGame() - dt);
		if (alert) alert->resume();
		game.addTimeThisPlay(dt);
		GameCount& counts = GameCount::getInstance();
		// Whole seconds, rounded down: 59.9 s played compares as 59.
		const int played = static_cast<int>(game.getTimeThisPlay());
		if (played > counts.getTimePerRound()) counts.setTimePerRound(played);
	}
	// Also while frozen: time set below 1 s from outside ends the run too.
	if (game.getTimeGame() < kTimeUpBelow) timeUp();
	// Drawn after timeUp, so the last frame before the pause already shows the empty bar.
	setTimeDisplay();
}

void TimeUI::timeUp() {
	GameController& game = GameController::getInstance();
	game.setTimeGame(0.0f);
	// A hero standing or landing stays where it is; one in flight dies there.
	if (Ninja* hero = game.getNinja()) {
		const int state = hero->getNinjaState();
		if (state != Ninja::kStanding && state != Ninja::kLanding) {
			hero->setNinjaState(Ninja::kDead);
			hero->pause();
		}
	}
	// Paused, the step stops: time up happens once.
	pause();
	if (GameMenuLayer* menu = getMenuLayer()) {
		menu->showTimeUp();
		menu->UIHideSpecial();
	}
}

// --- Bars ---

void TimeUI::setTimeDisplay() {
	const float remaining = GameController::getInstance().getTimeGame();
	float& shown = m_displayedTime;
	// A fixed step per frame, not per second: from 20 s towards a remaining 30 s, 33 steps reach
	// 29.9 and the 34th lands on 30.
	shown = remaining - shown > kClimbPerFrame ? shown + kClimbPerFrame : remaining;

	if (shown <= kBarFullTime) {
		m_overflowGlow->setVisible(false);
		m_overflowSparkle->setVisible(false);
		m_timeBar->setPercentage(shown / kBarFullTime * 100.0f);
		if (shown <= kRedTime) {
			// White at 25 s, pure red at 0; above 25 s the tint stays as it was.
			const int k = std::clamp(static_cast<int>(shown / kRedTime * 255.0f), 0, 255);
			// At 12.5 s: 0.5 * 255 = 127.5, cut to 127, so the tint is (255, 127, 127). The clamp
			// keeps a negative time from wrapping round in the byte.
			const auto fade = static_cast<uint8_t>(k);
			m_timeBar->getSprite()->setColor(mv::Color3B{255, fade, fade});
		}
		return;
	}
	m_overflowGlow->setVisible(true);
	m_overflowGlow->setColor(kGlowGreen);
	// From 70 s on the glow keeps the opacity it had.
	if (shown < kGlowFullTime) {
		// At 55 s this is 15 / 30 * 255 = 127. The check above also keeps the value within the
		// byte.
		m_overflowGlow->setOpacity(
		    static_cast<uint8_t>((shown - kBarFullTime) / (kGlowFullTime - kBarFullTime) * 255.0f));
	}
	m_overflowSparkle->setVisible(true);
}

// 12 points add 12 s, 18 add 15 s. The bonus power is cleared without a call to updateBonusPower,
// which would stop the drain and run its own fill instead.
void TimeUI::addBonus() {
	GameController& game = GameController::getInstance();
	const float bonus = game.getBonusPower();
	game.addTimeGame(std::min(bonus, kBonusCap));

	m_bonusBar->stopAllActions();
	if (bonus >= kBonusFull) m_bonusBar->setPercentage(kBonusDrainFrom);
	m_bonusBar->runAction(m_bonusDrain.get());
	stopBonusFlash();
	for (int i = 0; i < kBurstCount; ++i) {
		// Stops just this run, so it can start afresh when checkpoints follow closely, while the
		// frame loop from addLoop goes on.
		m_bursts[i]->stopAction(m_burstRuns[i].get());
		m_bursts[i]->runAction(m_burstRuns[i].get());
	}
	game.setBonusPower(0.0f);
}

void TimeUI::stopBonusFlash() {
	// The flash would go on tinting the bar while it empties and refills.
	m_bonusFull->stopAllActions();
	// The tint may stop halfway, and the bar shares this sprite, so white restores both. Hiding it
	// also lets updateBonusPower start the flash again, as that checks its visibility.
	m_bonusFull->setColor(kWhite);
	m_bonusFull->setVisible(false);
	m_bonusFullGlow->setVisible(false);
}

void TimeUI::updateBonusPower() {
	const float fill = GameController::getInstance().getBonusPower() / kBonusFull;
	// 11 points give 1.1: the bar is left as it is and the redraw is not counted.
	if (fill > 1.0f) return;
	++m_bonusRedraws;
	m_bonusBar->stopAllActions();
	// Re-aims the one fill action: 4 points give 0.4 and a target of 40. The stop above ends a
	// drain or earlier fill that would otherwise move the bar at the same time.
	m_bonusFill->init(kBonusFillTime, fill * 100.0f);
	m_bonusBar->runAction(m_bonusFill.get());
	// 9 points give 0.9 and no flash, 10 give 1.0. The visibility test keeps a running flash from
	// being started twice.
	if (fill > kBonusFlashFrom && !m_bonusFull->isVisible()) {
		m_bonusFull->runAction(m_bonusFlash.get());
		m_bonusFull->setVisible(true);
		m_bonusFullGlow->setVisible(true);
	}
}

void TimeUI::showAddTimeEffect() {
	m_addTimeFlash->stopAllActions();
	if (m_addTimeRun) m_addTimeFlash->runAction(m_addTimeRun.get());
}

// --- HUD ---

void TimeUI::show() {
	// Drops a slide still under way, so the two do not pull against each other. The scheduled step
	// is not an action and goes on.
	stopAllActions();
	setVisible(true);
	runAction(m_slideIn.get());
}

void TimeUI::hide() {
	stopAllActions();
	runAction(m_slideOut.get());
}

// Leaves the step paused if timeUp paused it; a new run also needs resume() and start(true).
void TimeUI::reset() {
	m_started = false;
	m_bonusBar->stopAllActions();
	m_bonusBar->setPercentage(0.0f);
	m_overflowGlow->setVisible(false);
	stopBonusFlash();
}

void TimeUI::pause() {
	pauseSchedulerAndActions();
}

void TimeUI::resume() {
	resumeSchedulerAndActions();
}
