/*
 * Polls the run's remaining time on a fixed tick and drives two things from it: the visibility of
 * the whole node and a countdown digit inside it. update() makes the decisions; show() and hide()
 * switch the node, while showFive() starts a prepared series of pops that showTimeCallBack()
 * counts down. The digit's own visible flag doubles as the sign that a countdown was started, and
 * cancelDigit() clears it so that another can begin.
 */
#include "hud/TimeAlert.h"

#include <cstdio>

#include "action/Actions.h"
#include "app/GameController.h"
#include "app/ScreenChanger.h"
#include "director/Director.h"
#include "play/Ninja.h"
#include "play/ScaleNode.h"
#include "play/Star.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrameCache.h"

namespace {

constexpr float kTick = 0.05f;
const mv::Vec2 kCentre{480.0f, 320.0f};
constexpr float kDigitHeight = 200.0f;

// The pulse of the frame: a little larger and fainter, and back.
constexpr float kPulseGrowX = 0.1f;
constexpr float kPulseGrowY = 0.2f;
constexpr float kPulseScaleTime = 0.3f;
constexpr float kPulseFadeTime = 0.35f;
constexpr uint8_t kPulseFaintest = 150;

// One pop of the digit: from small to large, eased to start fast.
constexpr float kPopFrom = 0.1f;
constexpr float kPopTo = 1.5f;
// Five pops take 4.85 s, so a countdown begun just under 6 s ends with a little more than 1 s
// left.
constexpr float kPopTime = 0.97f;
constexpr float kPopEase = 0.3f;

}  // namespace

TimeAlert::TimeAlert() = default;
TimeAlert::~TimeAlert() = default;

TimeAlert* TimeAlert::create() {
	return mv::createAutoreleased<TimeAlert>();
}

bool TimeAlert::init() {
	if (!Node::init()) return false;
	setPosition(kCentre);
	setVisible(false);

	const float ox = ScreenChanger::getOffsetX();
	const float oy = ScreenChanger::getOffsetY();
	// The offset widens the screen on both sides, hence twice: without one the scale is 960 / 290,
	// about 3.31, and with an offset of 80 it is 1120 / 290, about 3.86.
	const float sx = (960.0f + 2.0f * ox) / kFrameWidth;
	const float sy = (640.0f + 2.0f * oy) / kFrameHeight;
	m_edge = mv::Sprite::createWithSpriteFrameName("gui_timealert_egge.png");
	m_edge->setScaleX(sx);
	m_edge->setScaleY(sy);
	addChild(m_edge);
	// Scaling takes 0.6 s and fading 0.7 s, so the frame rests at its cover scale for the last 0.1
	// s of each round.
	mv::ActionInterval* pulse = mv::Spawn::create(
	    mv::Sequence::create(
	        mv::EaseOut::create(mv::ScaleTo::create(kPulseScaleTime, sx + kPulseGrowX, sy + kPulseGrowY), 0.2f),
	        mv::EaseOut::create(mv::ScaleTo::create(kPulseScaleTime, sx, sy), 0.3f)),
	    mv::Sequence::create(mv::FadeTo::create(kPulseFadeTime, kPulseFaintest),
	                         mv::FadeTo::create(kPulseFadeTime, 255)));
	m_edge->runAction(mv::RepeatForever::create(pulse));

	mv::SpriteFrameCache& frames = mv::Director::getInstance().getSpriteFrameCache();
	char name[32];
	for (int seconds = 1; seconds <= kDigitPops; ++seconds) {
		std::snprintf(name, sizeof name, "gui_timealert_%d.png", seconds);
		m_digitFrames[seconds] = frames.loadFrame(name);
	}
	m_digit = mv::Sprite::createWithSpriteFrame(m_digitFrames[kDigitPops].get());
	m_digit->setPosition(0.0f, kDigitHeight + oy);
	m_digit->setVisible(false);
	addChild(m_digit);
	// One run per count, so the pops end by themselves with the last one.
	for (int n = 1; n <= kDigitPops; ++n) {
		// The call-back sits inside the repeated part because it must set the digit small again
		// before the next round starts growing it.
		m_pops[n] =
		    mv::Repeat::create(mv::Sequence::create(mv::EaseIn::create(mv::ScaleTo::create(kPopTime, kPopTo), kPopEase),
		                                            mv::CallFunc::create([this] { showTimeCallBack(); })),
		                       static_cast<unsigned>(n));
	}

	schedule(&TimeAlert::update, kTick);
	return true;
}

mv::SpriteFrame* TimeAlert::getDigitFrame(int seconds) const {
	return seconds >= 1 && seconds <= kDigitPops ? m_digitFrames[seconds].get() : nullptr;
}

// --- Tick ---

void TimeAlert::update(float) {
	GameController& game = GameController::getInstance();
	const float remaining = game.getTimeGame();
	const int stage = ScaleNode::getStageType();
	// The special stage runs its own time; the run's clock waits meanwhile.
	float t = 0.0f;
	// Tests the stage seen at the previous tick, so a change of stage takes effect one tick late.
	// In the special stage t stays 0.
	if (m_lastStageType != ScaleNode::kSpecialStage) {
		t = remaining;
		if (t < kAlertBelow && !m_showing && !m_suppressed) show();
		if (t >= kAlertBelow && m_showing) hide();
	}
	m_lastStageType = stage;

	const int whole = static_cast<int>(t);
	// At 5.98 s this starts five pops, and at 3.2 s just three. A t below 1 gives 0, which
	// showFive() refuses.
	if (t < kDigitBelow && !m_digit->isVisible()) showFive(whole);
	if (t >= kDigitBelow && m_digit->isVisible()) cancelDigit();
	if (t > 1.0f && t < kDigitBelow) {
		if (mv::SpriteFrame* frame = getDigitFrame(whole)) m_digit->setDisplayFrame(frame);
	}
	// Uses the real remaining time, since the tests on t cannot cancel anything while t is held at
	// 0.
	if (remaining > kDigitBelow) cancelDigit();
	if (remaining > kAlertBelow && m_showing) hide();

	const Ninja* hero = game.getNinja();
	const Star* star = hero ? hero->getOnStar() : nullptr;
	// Comes last so that it overrules a show() made earlier in the same tick.
	if (star && star->isBigCannon() && m_showing) hide();
}

// --- Showing ---

void TimeAlert::show() {
	m_showing = true;
	setVisible(true);
}

// Hides the digit along with the node but leaves its pops running and its own flag set.
void TimeAlert::hide() {
	m_showing = false;
	setVisible(false);
}

void TimeAlert::reset() {
	hide();
	m_suppressed = false;
	m_lastStageType = ScaleNode::kNormalStage;
	cancelDigit();
}

// --- Countdown digit ---

void TimeAlert::cancelDigit() {
	m_digitCount = kDigitPops;
	m_digit->stopAllActions();
	m_digit->setVisible(false);
}

void TimeAlert::showFive(int n) {
	// The range test also guards the index into m_pops, whose entry 0 is never filled.
	if (n < 1 || n > kDigitPops || m_digit->isVisible()) return;
	m_digit->setVisible(true);
	m_digitCount = n;
	m_digit->setScale(kPopFrom);
	m_digit->setOpacity(255);
	m_digit->stopAllActions();
	m_digit->runAction(m_pops[n].get());
}

// Started from 3, the count goes to 2 and 1, each time rewinding the digit for another pop, and
// then to 0, which ends it.
void TimeAlert::showTimeCallBack() {
	--m_digitCount;
	if (m_digitCount > 0) {
		m_digit->setScale(kPopFrom);
		m_digit->setOpacity(255);
	} else {
		m_digit->stopAllActions();
		// Scaled to nothing rather than hidden: a hidden digit would make the next tick start a
		// new countdown while more than 1 s is left.
		m_digit->setScale(0.0f);
	}
}

void TimeAlert::pause() {
	pauseSchedulerAndActions();
	m_digit->pauseSchedulerAndActions();
}

void TimeAlert::resume() {
	resumeSchedulerAndActions();
	m_digit->resumeSchedulerAndActions();
}
