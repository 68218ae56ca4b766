/*
 * Shows the combo count, the landing score with its multiplier, and a praise word, all driven by
 * the run's calls. setScore() stores the points and setState(1) then displays them, so the score
 * has to be set first; states 0 and 2 squash the count away. The text is read from GameController
 * at the moment of the call. The actions are built once and run again on the same sprites, so a
 * running one is stopped before it is restarted. When the glyphs are missing, m_ready stays false
 * and the calls return without touching the parts.
 */
#include "hud/ComboHits.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "action/Actions.h"
#include "app/GameController.h"
#include "app/ScreenChanger.h"
#include "base/Log.h"
#include "director/Director.h"
#include "services/MusicManager.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrame.h"
#include "sprite/SpriteFrameCache.h"
#include "widgets/TextSprite.h"

namespace {

constexpr mv::Color3B kWhite{255, 255, 255};
constexpr mv::Color3B kOrange{224, 107, 12};

// One beat of the pop and of the squash.
constexpr float kBeat = 0.08f;
constexpr float kHoldTime = 3.0f;
constexpr float kPulseScale = 1.6f;
constexpr float kPulseTime = 0.07f;
constexpr float kFlashTime = 0.2f;
constexpr float kMultiplierTilt = 30.0f;
constexpr float kEaseRate = 0.3f;
constexpr float kFrame = 1.0f / 60.0f;
// The landing score rises this many steps of this many points.
constexpr unsigned kRiseSteps = 10;
constexpr float kRiseStep = 5.0f;

// Places in the 960 x 640 frame, left and top edges kept (see place()).
const mv::Vec2 kHitsPlace{240.0f, 300.0f};
const mv::Vec2 kScorePlace{200.0f, 535.0f};
const mv::Vec2 kLevelWordPlace{480.0f, 500.0f};
// Below the checkpoint banner (which keeps to the top edge) and above the
// count; kept to the top edge like them (see place()).
const mv::Vec2 kLevelWordLowPlace{480.0f, 370.0f};

// Room for "+" and any int.
constexpr size_t kTextSize = 16;

// x points from the screen's left edge and 640 - y below its top edge, in
// the game scene's coordinates.
mv::Vec2 place(mv::Vec2 frame) {
	return mv::Vec2(frame.x - ScreenChanger::getOffsetX(), frame.y + ScreenChanger::getOffsetY());
}

TextSprite* glyphLabel(const char* charSet, const char* pattern, const char* texture, int capacity) {
	// A character's index in charSet is its frame number: the "+" at index 10 of "0123456789+"
	// takes frame 10 of the pattern, so the two orders have to match.
	TextSprite* label =
	    TextSprite::create(charSet, TextSprite::frameNames(pattern, 0, static_cast<int>(std::strlen(charSet))), texture,
	                       capacity, wtTextAlignmentLeft);
	// A combo that gains digits in play makes no glyph then.
	if (label) label->prepareGlyphs(static_cast<size_t>(capacity));
	return label;
}

}  // namespace

ComboHits::ComboHits() = default;
ComboHits::~ComboHits() = default;

// The highest level whose threshold the combo exceeds, or -1 when there is none. A combo equal to
// a threshold has not reached that level yet.
int ComboHits::levelForCombo(int combo) {
	int level = -1;
	for (int i = 0; i < kLevelCount; ++i) {
		if (combo > COMBO_LEVEL_NUMBER[i]) level = i;
	}
	return level;
}

ComboHits* ComboHits::createComboHits() {
	return mv::createAutoreleasedWith<ComboHits>(&ComboHits::initComboHits);
}

bool ComboHits::initComboHits() {
	if (!Node::init()) return false;
	// Missing glyphs do not fail the creation: the caller still gets a node, and m_ready keeps the
	// later calls away from parts that were not built.
	m_ready = buildParts();
	if (!m_ready) {
		mv::Log::warn("combo", "the combo read-out is missing its glyphs and stays hidden");
		return true;
	}
	initAnimation();
	// Nothing shows before the first landing.
	m_hitsNode->setVisible(false);
	m_scoreNode->setVisible(false);
	return true;
}

bool ComboHits::buildParts() {
	// The capacities fit the largest int: 2147483647 has 10 digits, and the labels written with a
	// "+" need 11.
	m_countLabel = glyphLabel("0123456789", "combo_h_%d.png", "combo1.png", 10);
	m_scoreLabel = glyphLabel("0123456789+", "combo_s_%d.png", "combo1.png", 11);
	m_multiplierLabel = glyphLabel("0123456789+", "ui_double_e%d.png", "gamescene0.png", 11);
	if (!m_countLabel || !m_scoreLabel || !m_multiplierLabel) {
		// This check comes before the first addChild, so a failure leaves no half-built read-out;
		// no parent holds the labels that were made, so their pointers are dropped too.
		m_countLabel = m_scoreLabel = m_multiplierLabel = nullptr;
		return false;
	}

	m_hitsNode = mv::Node::create();
	addChild(m_hitsNode);
	m_hitsSprite = mv::Sprite::createWithSpriteFrameName("hits.png");
	m_hitsSprite->setAnchorPoint(mv::Vec2(0.0f, 0.0f));
	m_hitsSprite->setPosition(-3.0f, -22.0f);
	m_hitsSprite->setScale(0.5f);
	m_hitsNode->addChild(m_hitsSprite);
	// The count stands to the left of the word.
	m_countLabel->setAnchorPoint(mv::Vec2(1.0f, 0.0f));
	m_countLabel->setPosition(-7.0f, -22.0f);
	m_countLabel->setScale(0.5f);
	m_countLabel->setString("0");
	m_hitsNode->addChild(m_countLabel);

	m_scoreNode = mv::Node::create();
	addChild(m_scoreNode);
	m_scoreLabel->setAnchorPoint(mv::Vec2(0.0f, 0.5f));
	m_scoreLabel->setPosition(-60.0f, 0.0f);
	m_scoreLabel->setScale(0.8f);
	m_scoreLabel->setString("+0");
	m_scoreNode->addChild(m_scoreLabel);
	m_multiplierLabel->setPosition(173.0f, -47.0f);
	m_multiplierLabel->setScale(0.6f);
	m_multiplierLabel->setString("+00");
	m_scoreNode->addChild(m_multiplierLabel);

	// The frames are looked up once so that a word shown later costs no lookup.
	mv::SpriteFrameCache& frames = mv::Director::getInstance().getSpriteFrameCache();
	for (int word = 0; word < kWordCount; ++word)
		m_wordFrames[static_cast<size_t>(word)] = frames.loadFrame(COMBO_LEVEL_NAME[word]);
	m_levelWord = mv::Sprite::createWithSpriteFrame(m_wordFrames[0].get());
	m_levelWord->setPosition(kLevelWordPlace);
	m_levelWord->setVisible(false);
	m_levelWord->setScale(2.0f);
	addChild(m_levelWord);
	return true;
}

void ComboHits::initAnimation() {
	m_hitsSprite->setColor(kWhite);
	m_countLabel->setColor(kWhite);

	// The read-out squashes flat and stays at vertical scale 0.
	auto squash = [this] {
		// Each call builds a fresh sequence, because the hide, show and hold actions each need a
		// squash of their own. One squash takes 0.5 + 2 * 0.08 = 0.66 s.
		return mv::Sequence::create({
		    mv::DelayTime::create(0.5f),
		    mv::ScaleTo::create(kBeat, 0.8f, 0.3f),
		    mv::ScaleTo::create(kBeat, 1.5f, 0.0f),
		    mv::CallFunc::create([this] { callBackFinishHide(); }),
		});
	};
	m_hideAction = squash();
	// The pop takes 4 * 0.08 = 0.32 s. callBackCheckHide() then either lets the squash follow,
	// ending at about 0.98 s, or swaps this sequence for m_holdAction. The first ScaleTo starts
	// from the scale the last squash left, so the read-out unfolds from flat.
	m_showAction = mv::Sequence::create({
	    mv::ScaleTo::create(kBeat, 1.29f),
	    mv::ScaleTo::create(kBeat, 1.0f),
	    mv::ScaleTo::create(kBeat, 1.25f, 1.0f),
	    mv::ScaleTo::create(kBeat, 1.0f),
	    mv::CallFunc::create([this] { callBackCheckHide(); }),
	    squash(),
	    mv::CallFunc::create([this] { callBackFinishShow(); }),
	});
	// With the pop before it, a held combo is gone after about 0.32 + 3 + 0.66 = 3.98 s.
	m_holdAction = mv::Sequence::create(mv::DelayTime::create(kHoldTime), squash());
	m_pulseAction = mv::ScaleTo::create(kPulseTime, 1.0f);
	auto flash = [] {
		return mv::RepeatForever::create(
		    mv::Sequence::create(mv::TintTo::create(kFlashTime, kWhite), mv::TintTo::create(kFlashTime, kOrange)));
	};
	// Two separate flashes, since a running action belongs to one target and the word and the
	// count flash at the same time.
	m_hitsFlash = flash();
	m_countFlash = flash();

	// The rise begins at 0.6 s and lifts the score by 10 * 5 = 50 points in 10/60 s. The fades
	// below wait the same 0.6 s and last 1/6 s, so the score vanishes as it moves.
	m_scoreRise = mv::Sequence::create({
	    mv::Show::create(),
	    mv::ScaleTo::create(0.1f, 1.0f),
	    mv::DelayTime::create(0.5f),
	    mv::Repeat::create(mv::MoveBy::create(kFrame, mv::Vec2(0.0f, kRiseStep)), kRiseSteps),
	    mv::Hide::create(),
	});
	auto fade = [] { return mv::Sequence::create(mv::DelayTime::create(0.6f), mv::FadeOut::create(1.0f / 6.0f)); };
	m_scoreFade = fade();
	m_multiplierFade = fade();

	// The word has shrunk to nothing after 0.25 + 0.25 + 0.3 + 0.25 = 1.05 s, just when m_wordFade
	// ends, but it counts as visible until Hide runs at 2.05 s. setWordSpotTaken() depends on that
	// flag.
	m_wordScale = mv::Sequence::create({
	    mv::Show::create(),
	    mv::EaseOut::create(mv::ScaleTo::create(0.25f, 2.0f), kEaseRate),
	    mv::ScaleTo::create(0.25f, 1.0f),
	    mv::DelayTime::create(0.3f),
	    mv::EaseIn::create(mv::ScaleTo::create(0.25f, 0.0f), kEaseRate),
	    mv::DelayTime::create(0.5f),
	    mv::FadeOut::create(0.5f),
	    mv::Hide::create(),
	});
	m_wordFade = mv::Sequence::create({
	    mv::FadeIn::create(0.25f),
	    mv::DelayTime::create(0.55f),
	    mv::EaseIn::create(mv::FadeOut::create(0.25f), kEaseRate),
	});
}

// --- The run's calls ---

void ComboHits::setScore(int score) {
	// Only stored here; showLanding() reads it. A negative score becomes 0, which hides the
	// read-out.
	m_score = std::max(score, 0);
}

// The state is stored even when the parts are missing. Values other than 0, 1 and 2 change nothing
// on screen.
void ComboHits::setState(int state) {
	m_state = state;
	if (!m_ready) return;
	if (state == 1) {
		showLanding();
	} else if (state == 0 || state == 2) {
		m_hitsNode->stopAllActions();
		m_hitsNode->runAction(m_hideAction.get());
	}
}

void ComboHits::showLanding() {
	GameController& game = GameController::getInstance();
	char text[kTextSize];

	m_hitsSprite->setVisible(true);
	m_countLabel->setVisible(true);
	m_scoreLabel->setVisible(true);
	// A single bug is no combo: only the score shows.
	const int combo = game.getComboBug();
	if (combo <= 1) {
		m_countLabel->setVisible(false);
		m_hitsSprite->setVisible(false);
	}
	m_hitsNode->setVisible(true);
	std::snprintf(text, sizeof text, "%d", combo);
	m_countLabel->setString(text);

	// m_showAction may still be running from the last landing, and a hold or hide would fight it
	// over the scale, so everything on the node ends first.
	m_hitsNode->stopAllActions();
	m_hitsNode->runAction(m_showAction.get());
	// Ends a flash still running from the last landing.
	m_hitsSprite->stopAllActions();
	m_countLabel->stopAllActions();
	m_hitsSprite->setColor(kWhite);
	m_countLabel->setColor(kWhite);

	if (game.isDoubleScore()) {
		std::snprintf(text, sizeof text, "+%d", game.getDoubleRate());
		m_multiplierLabel->setString(text);
		m_multiplierLabel->setVisible(true);
		m_multiplierLabel->setRotation(kMultiplierTilt);
	} else {
		m_multiplierLabel->setVisible(false);
	}
	std::snprintf(text, sizeof text, "+%d", m_score);
	m_scoreLabel->setString(text);

	if (m_score == 0) {
		// A landing that scored nothing shows nothing of the read-out.
		m_hitsNode->setVisible(false);
		m_scoreNode->setVisible(false);
	} else {
		// Start values for the rise: it scales up from 0, and the last fade left both labels at
		// opacity 0.
		m_scoreNode->setScale(0.0f);
		m_scoreNode->stopAllActions();
		m_scoreLabel->stopAllActions();
		m_multiplierLabel->stopAllActions();
		m_scoreLabel->setOpacity(255);
		m_multiplierLabel->setOpacity(255);
		m_scoreNode->runAction(m_scoreRise.get());
		m_scoreLabel->runAction(m_scoreFade.get());
		m_multiplierLabel->runAction(m_multiplierFade.get());
	}

	m_hitsNode->setPosition(place(kHitsPlace));
	// Set anew at each landing, which undoes the 50 points of the last rise. The MoveBy starts 0.6
	// s into its sequence, so it moves from this place.
	m_scoreNode->setPosition(place(kScorePlace));
	setPosition(0.0f, 0.0f);
	checkComboLevel();
}

void ComboHits::addLabelCombo() {
	if (!m_ready) return;
	char text[kTextSize];
	// The count's glyphs have no "+": it shows as a blank advance.
	std::snprintf(text, sizeof text, "+%d", GameController::getInstance().getComboBug());
	m_countLabel->setString(text);
	// The pulse is one shared action, so a second bug within 0.07 s has to stop it before it can
	// run again from scale 1.6.
	m_hitsNode->stopAction(m_pulseAction.get());
	m_hitsNode->setScale(kPulseScale);
	m_hitsNode->runAction(m_pulseAction.get());
}

// Changes visibility only: running actions go on, and the next scoring landing shows both nodes
// again.
void ComboHits::hide() {
	if (!m_ready) return;
	m_hitsNode->setVisible(false);
	m_scoreNode->setVisible(false);
}

void ComboHits::reset() {
	hide();
}

// --- Praise words ---

void ComboHits::checkComboLevel() {
	if (!m_ready) return;
	const int level = levelForCombo(GameController::getInstance().getComboBug());
	// A drop goes to -1, not to the new level. Falling from level 5 to 2 hides the word, and the
	// next check at level 2 praises again. An unchanged level does nothing, so a word is not
	// repeated.
	if (level < m_comboLevel) {
		m_levelWord->setVisible(false);
		m_comboLevel = -1;
	} else if (level > m_comboLevel) {
		m_comboLevel = level;
		showComboLevel();
	}
}

void ComboHits::showComboLevel() {
	if (!m_ready || m_comboLevel < 0) return;
	// Three levels share a word: 0 to 2 give word 0, 3 to 5 word 1, and levels past the end keep
	// the last one.
	const int word = std::min(m_comboLevel / 3, kWordCount - 1);
	if (const char* sound = COMBO_LEVEL_SOUND[word]) MusicManager::playSound(sound);
	m_levelWord->setDisplayFrame(m_wordFrames[static_cast<size_t>(word)].get());
	m_levelWord->stopAllActions();
	// Both actions start from the sprite's present values, so the word fades in from 0 and grows
	// from 0.8.
	m_levelWord->setOpacity(0);
	m_levelWord->setScale(0.8f);
	m_levelWord->runAction(m_wordScale.get());
	m_levelWord->runAction(m_wordFade.get());
}

void ComboHits::setWordSpotTaken(bool taken) {
	if (!m_ready) return;
	// The word moves down at once, but goes back up only while hidden, so that it does not jump in
	// view. A word still showing stays low until a later call with false finds it hidden.
	if (taken) {
		m_levelWord->setPosition(kLevelWordLowPlace.x, kLevelWordLowPlace.y + ScreenChanger::getOffsetY());
	} else if (!m_levelWord->isVisible()) {
		m_levelWord->setPosition(kLevelWordPlace);
	}
}

// --- Action call-backs ---

void ComboHits::callBackCheckHide() {
	if (!m_ready) return;
	// Called from m_showAction after the pop. Returning here lets that sequence go on to its own
	// squash; a combo of kHoldCombo or more replaces it with the flash and the longer hold.
	if (GameController::getInstance().getComboBug() < kHoldCombo) return;
	m_hitsNode->stopAllActions();
	m_hitsSprite->stopAllActions();
	m_countLabel->stopAllActions();
	m_hitsSprite->runAction(m_hitsFlash.get());
	m_countLabel->runAction(m_countFlash.get());
	m_hitsNode->runAction(m_holdAction.get());
}

void ComboHits::callBackFinishHide() {
	if (!m_ready) return;
	m_scoreLabel->setVisible(true);
	// Also ends a pulse from addLabelCombo(), which would otherwise scale the flattened read-out
	// back up to 1.
	m_hitsNode->stopAllActions();
}
