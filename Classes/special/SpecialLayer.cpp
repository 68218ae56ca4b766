/*
 * Runs a visit to the special stage from entry to exit. showArena clears the scores, freezes the
 * other arenas and starts the chosen one; update counts the time down and lets the score read-out
 * catch up; enterNormalStage stops play and starts the exit banner, whose last step calls
 * overCallback to return to the normal game. Points gather in the class-wide SCORE, from bugs
 * through ADDSPECIALSCORE and from landings through setSpecialScore. Arenas, pictures and actions
 * are made once in init and used again on every visit.
 */
#include "special/SpecialLayer.h"

#include <cstdio>

#include "action/Actions.h"
#include "app/GameController.h"
#include "app/ScreenChanger.h"
#include "base/Log.h"
#include "base/Random.h"
#include "play/ScaleNode.h"
#include "services/MusicManager.h"
#include "special/SpecialArena.h"
#include "special/SpecialBug.h"
#include "special/SpecialEasy.h"
#include "special/SpecialNinja.h"
#include "special/SpecialRotate.h"
#include "special/SpecialTwo.h"
#include "sprite/Sprite.h"
#include "widgets/TextSprite.h"

int SpecialLayer::SCORE = 0;
bool SpecialLayer::IS_SHOW = false;
int SpecialLayer::m_showType = SpecialLayer::kShowTwo;

namespace {

const mv::Vec2 kCentre{480.0f, 320.0f};
constexpr float kBackgroundScale = 2.0f;
constexpr float kGlowScale = 2.5f;
constexpr float kGlowStep = 0.05f;
constexpr float kGlowTurn = -0.2f;
constexpr float kShadeScale = 28.0f;
constexpr uint8_t kShadeOpacity = 220;

const mv::Color3B kTimerColour{0, 162, 232};
constexpr float kTimerScale = 1.2f;
constexpr float kScoreScale = 0.6f;
constexpr int kLabelCapacity = 11;
const char* const kTimerGlyphs = "0123456789:";
const char* const kScoreGlyphs = "0123456789+";

const mv::Vec2 kPopupAt{600.0f, 300.0f};
const mv::Vec2 kPopupCentre{700.0f, 400.0f};
constexpr float kPopupSpread = 50.0f;

// Below this many points behind, the read-out catches up at once.
constexpr int kScoreSnap = 4;
constexpr int kScoreEase = 4;

// Uniform in [-1, 1).
float spread() {
	return mv::Random::shared().uniform() * 2.0f - 1.0f;
}

// Any label may be null, since makeLabel only logs a failure; the visit then runs on without that
// read-out.
void setText(TextSprite* label, const char* text) {
	if (label) label->setString(text);
}

TextSprite* makeLabel(const char* glyphs, const char* pattern, const char* texture, wtTextAlignment alignment) {
	TextSprite* label = TextSprite::create(glyphs, TextSprite::frameNames(pattern, 0, kLabelCapacity), texture,
	                                       kLabelCapacity, alignment);
	if (!label) {
		mv::Log::warn("special", "no %s text from %s; the read-out is left out", pattern, texture);
		return nullptr;
	}
	label->prepareGlyphs(kLabelCapacity);
	return label;
}

}  // namespace

// --- Class-wide state ---

void SpecialLayer::setShowType(int type) {
	m_showType = type >= 0 && type <= 3 ? type : kShowTwo;
}

void SpecialLayer::ADDSPECIALSCORE(int n) {
	SCORE += n;
}

// --- Creation ---

SpecialLayer* SpecialLayer::create() {
	return mv::createAutoreleased<SpecialLayer>();
}

SpecialLayer::~SpecialLayer() = default;

bool SpecialLayer::init() {
	if (!Layer::init()) return false;
	// A new layer starts idle, whatever a previous game scene left behind.
	IS_SHOW = false;
	SCORE = 0;

	m_background = mv::Sprite::createWithSpriteFrameName("b_back_special.png");
	m_background->setScale(kBackgroundScale);
	m_background->setPosition(kCentre);
	addChild(m_background);

	m_glow = mv::Sprite::createWithSpriteFrameName("b_back_special_e_0.png");
	m_glow->setScale(kGlowScale);
	m_glow->setPosition(kCentre);
	addChild(m_glow);

	m_arenas[kArenaTwo] = SpecialTwo::create();
	m_arenas[kArenaRotate] = SpecialRotate::create();
	m_arenas[kArenaEasy] = SpecialEasy::create();
	for (SpecialArena* arena : m_arenas) {
		// One failed arena fails the whole layer, so showArena can use any entry of m_arenas
		// without a null test.
		if (!arena) return false;
		arena->setVisible(false);
		addChild(arena);
	}

	// The pictures are added after the arenas, so the timer, banners and exit shade draw over the
	// play.
	buildPictures();
	buildActions();
	m_glow->runAction(m_glowTurn.get());
	setVisible(false);
	// Besides freezing everything, this sets m_paused, which tells onEnter to freeze the idle
	// stage again when the scene starts.
	pause();
	return true;
}

void SpecialLayer::buildPictures() {
	// ox is added to the timer's x on the right but subtracted from the score's x on the left, so
	// a positive offset moves the two apart, towards the sides.
	const float ox = ScreenChanger::getOffsetX();
	const float oy = ScreenChanger::getOffsetY();

	m_timerBack = mv::Sprite::createWithSpriteFrameName("g_ui_timeback.png");
	m_timerBack->setPosition(803.0f + ox, 604.0f + oy);
	addChild(m_timerBack);

	m_timerLabel = makeLabel(kTimerGlyphs, "same_num_%d.png", "gamesceneui.png", wtTextAlignmentLeft);
	if (m_timerLabel) {
		m_timerLabel->setAnchorPoint(mv::Vec2(0.5f, 0.5f));
		m_timerLabel->setPosition(790.0f + ox, 604.0f + oy);
		m_timerLabel->setScale(kTimerScale);
		m_timerLabel->setColor(kTimerColour);
		m_timerLabel->setString("00");
		addChild(m_timerLabel);
	}

	m_popup = makeLabel(kScoreGlyphs, "combo_s_%d.png", "combo1.png", wtTextAlignmentCenter);
	if (m_popup) {
		m_popup->setAnchorPoint(mv::Vec2(0.5f, 0.5f));
		m_popup->setPosition(kPopupAt);
		m_popup->setVisible(false);
		m_popup->setString("+0123456789");
		addChild(m_popup);
	}

	m_entryBanner = mv::Sprite::createWithSpriteFrameName("ui_enterspecialstage.png");
	m_entryBanner->setAnchorPoint(mv::Vec2(0.5f, 0.0f));
	m_entryBanner->setVisible(false);
	addChild(m_entryBanner);

	m_exitShade = mv::Sprite::createWithSpriteFrameName("g_ui_backshadow.png");
	m_exitShade->setScale(kShadeScale);
	m_exitShade->setPosition(kCentre);
	m_exitShade->setOpacity(0);
	m_exitShade->setVisible(false);
	addChild(m_exitShade);

	m_exitBanner = mv::Sprite::createWithSpriteFrameName("leavespecial.png");
	m_exitBanner->setPosition(kCentre);
	m_exitBanner->setVisible(false);
	addChild(m_exitBanner);

	m_scoreLabel = makeLabel(kScoreGlyphs, "combo_s_%d.png", "combo1.png", wtTextAlignmentLeft);
	if (m_scoreLabel) {
		m_scoreLabel->setAnchorPoint(mv::Vec2(0.0f, 0.5f));
		m_scoreLabel->setPosition(160.0f - ox, 550.0f + oy);
		m_scoreLabel->setScale(kScoreScale);
		m_scoreLabel->setString("+0");
		addChild(m_scoreLabel);
	}
}

void SpecialLayer::buildActions() {
	m_glowTurn = mv::RepeatForever::create(mv::RotateBy::create(kGlowStep, kGlowTurn));

	// Drops in from above, squashes on arrival, flies out to the left.
	m_entryDrop = mv::Sequence::create({
	    mv::Hide::create(),
	    mv::DelayTime::create(0.5f),
	    mv::MoveTo::create(0.2f, mv::Vec2(480.0f, 800.0f)),
	    mv::Show::create(),
	    mv::EaseOut::create(mv::MoveTo::create(0.5f, mv::Vec2(480.0f, 280.0f)), 0.3f),
	    mv::ScaleTo::create(0.1f, 1.0f, 0.8f),
	    mv::ScaleTo::create(0.1f, 1.0f),
	    mv::DelayTime::create(0.5f),
	    mv::EaseOut::create(mv::MoveTo::create(0.5f, mv::Vec2(-1000.0f, 280.0f)), 0.3f),
	    mv::Hide::create(),
	});

	m_shadeIn = mv::FadeTo::create(0.3f, kShadeOpacity);
	// The banner is made transparent while hidden, then fades in and holds; overCallback runs 0.1
	// + 0.2 + 0.5 = 0.8 s after the start, so the visit's flag stays set until then.
	m_exitSequence = mv::Sequence::create({
	    mv::Hide::create(),
	    mv::FadeOut::create(0.1f),
	    mv::Show::create(),
	    mv::FadeIn::create(0.2f),
	    mv::DelayTime::create(0.5f),
	    mv::CallFunc::create([this] { overCallback(); }),
	});

	// Springs up, holds, then squashes away while it fades.
	m_popupScale = mv::Sequence::create({
	    mv::ScaleTo::create(0.2f, 1.1f),
	    mv::ScaleTo::create(0.05f, 0.9f),
	    mv::ScaleTo::create(0.05f, 1.0f),
	    mv::DelayTime::create(1.0f),
	    mv::ScaleTo::create(0.05f, 0.9f, 1.0f),
	    mv::ScaleTo::create(0.15f, 1.3f, 0.0f),
	});
	// This runs beside m_popupScale and lasts longer: the scale has squashed the text flat after
	// 1.5 s, while the fade ends and hides it at 2 s. The Show at its start is what makes the
	// pop-up visible again.
	m_popupFade = mv::Sequence::create({
	    mv::Show::create(),
	    mv::FadeIn::create(0.3f),
	    mv::DelayTime::create(1.2f),
	    mv::FadeOut::create(0.5f),
	    mv::Hide::create(),
	});
}

// --- A visit ---

void SpecialLayer::show() {
	showArena(mv::R(kArenaCount));
}

void SpecialLayer::showArena(int k) {
	if (k < 0 || k >= kArenaCount) {
		mv::Log::warn("special", "no arena %d; using the two-star arena", k);
		k = kArenaTwo;
	}
	m_displayedScore = 0;
	SCORE = 0;
	// The arena must be chosen before resume(), which wakes only the active one; otherwise the
	// arena of the last visit would be woken instead.
	m_activeArena = m_arenas[k];
	resume();
	m_active = true;
	setVisible(true);
	SpecialBug::resetKillCounters();

	for (int i = 0; i < kArenaCount; ++i) {
		if (i == k) continue;
		m_arenas[i]->stopUpdate();
		m_arenas[i]->pause();
		m_arenas[i]->setVisible(false);
	}
	m_activeArena->show();
	m_activeArena->setVisible(true);
	m_ninja = m_activeArena->getNinja();
	m_timeLeft = ARENA_SECONDS[k];
	setText(m_scoreLabel, "+0");

	m_entryBanner->stopAllActions();
	// The last visit left the banner off to the left at (-1000, 280). The sequence first moves it,
	// still hidden, to (480, 800), then drops it in; the whole run takes 2.4 s.
	m_entryBanner->runAction(m_entryDrop.get());

	// An exit sequence left over from the last visit must not go on, because its final step would
	// call overCallback and end the new visit.
	m_exitBanner->stopAllActions();
	m_exitBanner->setVisible(false);
	m_exitShade->stopAllActions();
	m_exitShade->setVisible(false);
	scheduleUpdate();
	IS_SHOW = true;
	// The special-stage track, chosen while IS_SHOW is set.
	MusicManager::playGameBackMusic();
}

void SpecialLayer::update(float dt) {
	// The test comes before the countdown, so the frame that takes the time below kEndBelow still
	// updates the clock and score, and the next frame ends the visit.
	if (m_timeLeft < kEndBelow) {
		enterNormalStage();
		return;
	}
	m_timeLeft -= dt;
	showTime();
	easeScore();
}

void SpecialLayer::showTime() {
	// A frame longer than what was left must not show a negative clock.
	const int seconds = m_timeLeft > 0.0f ? static_cast<int>(m_timeLeft) : 0;
	char text[16];
	// The fraction is cut off and a single digit gets a leading zero: 12.7 shows as 00:12 and 9.9
	// as 00:09.
	std::snprintf(text, sizeof text, m_timeLeft < 10.0f ? "00:0%d" : "00:%d", seconds);
	setText(m_timerLabel, text);
}

void SpecialLayer::easeScore() {
	// Each frame closes a quarter of the gap: with SCORE at 100 the read-out goes 0, 25, 43, 57.
	// The snap is needed because a gap of 3 divided by 4 is 0 in whole numbers, and the read-out
	// would stop short of the score.
	if (SCORE - m_displayedScore < kScoreSnap) {
		m_displayedScore = SCORE;
	} else {
		m_displayedScore += (SCORE - m_displayedScore) / kScoreEase;
	}
	char text[16];
	std::snprintf(text, sizeof text, "+%d", m_displayedScore);
	setText(m_scoreLabel, text);
}

void SpecialLayer::enterNormalStage() {
	// A second call during the exit does nothing, so the banner sequence is not restarted and
	// overCallback is not put off.
	if (!m_active) return;
	if (m_ninja) m_ninja->setNinjaState(SpecialNinja::kOut);
	m_active = false;
	for (SpecialArena* arena : m_arenas)
		arena->stopUpdate();
	unscheduleUpdate();

	m_exitShade->setOpacity(0);
	m_exitShade->stopAllActions();
	m_exitShade->setVisible(true);
	m_exitShade->runAction(m_shadeIn.get());

	m_exitBanner->stopAllActions();
	m_exitBanner->runAction(m_exitSequence.get());
	m_displayedScore = 0;
}

void SpecialLayer::overCallback() {
	// The parent is told only if it is a ScaleNode; the added game time, the cleared flag and the
	// stopped music follow whatever the parent is.
	if (auto* zoom = dynamic_cast<ScaleNode*>(getParent())) zoom->enterNormalGame();
	GameController::getInstance().addTimeGame(kAddedSeconds);
	IS_SHOW = false;
	MusicManager::stopBackMusic();
}

void SpecialLayer::setSpecialScore(int n) {
	// Landings that earn nothing stop here, so they neither start a pop-up nor replace the last
	// recorded bonus.
	if (n < 1) return;
	m_specialScore = n;
	SCORE += n;
	// The points are already in SCORE, so a missing pop-up costs only the display.
	if (!m_popup) return;
	m_popup->stopAllActions();
	m_popup->setScale(0.0f);
	m_popup->setOpacity(0);
	char text[16];
	std::snprintf(text, sizeof text, "+%d", n);
	m_popup->setString(text);
	const float u = spread();
	const float v = spread();
	// With u and v in [-1, 1), the pop-up lands at x from 650 to 750 and y from 350 to 450, so
	// bonuses in a row do not all cover the same spot.
	m_popup->setPosition(kPopupCentre.x + u * kPopupSpread, kPopupCentre.y + v * kPopupSpread);
	m_popup->runAction(m_popupScale.get());
	m_popup->runAction(m_popupFade.get());
}

void SpecialLayer::addTime(float seconds) {
	m_timeLeft += seconds;
}

// --- Running ---

template <class Fn>
void SpecialLayer::forEachPicture(Fn fn) {
	mv::Node* pictures[] = {m_background,  m_glow,      m_timerBack,  m_timerLabel, m_popup,
	                        m_entryBanner, m_exitShade, m_exitBanner, m_scoreLabel};
	for (mv::Node* picture : pictures) {
		// The text labels in this list may be null, so the callers' functions can rely on getting
		// a real node.
		if (picture) fn(picture);
	}
}

void SpecialLayer::pause() {
	m_paused = true;
	for (SpecialArena* arena : m_arenas) {
		if (arena) arena->pause();
	}
	forEachPicture([](mv::Node* picture) { picture->pauseSchedulerAndActions(); });
	pauseSchedulerAndActions();
}

void SpecialLayer::resume() {
	m_paused = false;
	// The idle arenas stay frozen.
	if (m_activeArena) m_activeArena->resume();
	forEachPicture([](mv::Node* picture) { picture->resumeSchedulerAndActions(); });
	resumeSchedulerAndActions();
}

void SpecialLayer::onEnter() {
	Layer::onEnter();
	// Entering the running scene resumes every node: an idle stage, and the
	// idle arenas of a running one, stay still.
	if (m_paused) {
		// m_paused holds what this layer last asked for, which the engine's own resuming does not
		// change, so calling pause() again restores the frozen arenas and pictures.
		pause();
		return;
	}
	for (SpecialArena* arena : m_arenas) {
		if (arena && arena != m_activeArena) arena->pause();
	}
}

SpecialArena* SpecialLayer::getArena(int k) const {
	return k >= 0 && k < kArenaCount ? m_arenas[k] : nullptr;
}
