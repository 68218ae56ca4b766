/*
 * Shows a banner with the seconds added to the clock, which pops up, holds and fades away. init()
 * builds the label, the two pictures and their actions once; show() works out the number, puts
 * everything back to its starting state and runs the actions again. The node itself is scaled by
 * m_pop while each child fades on its own, so the two timings have to agree. reset() takes the
 * banner down early.
 */
#include "hud/CheckPointTime.h"

#include <algorithm>
#include <cstdio>

#include "action/Actions.h"
#include "app/GameController.h"
#include "app/ScreenChanger.h"
#include "base/Log.h"
#include "profile/GameData.h"
#include "services/MusicManager.h"
#include "sprite/Sprite.h"
#include "widgets/TextSprite.h"

namespace {

const mv::Vec2 kFramePlace{480.0f, 500.0f};
const mv::Vec2 kLabelPlace{40.0f, 57.0f};
const mv::Vec2 kClockIconPlace{-110.0f, 40.0f};
const mv::Vec2 kWordPlace{0.0f, -30.0f};
// Room for "+", ten digits and "s", enough for the largest positive int.
constexpr int kLabelCapacity = 12;

constexpr float kPopEase = 0.3f;
// Equals the three scale steps of the pop, 0.2 + 0.08 + 0.08, so the parts are opaque just as the
// banner settles.
constexpr float kFadeIn = 0.36f;
constexpr float kHold = 1.0f;
constexpr float kFadeOut = 0.5f;

}  // namespace

CheckPointTime::CheckPointTime() = default;
CheckPointTime::~CheckPointTime() = default;

CheckPointTime* CheckPointTime::create() {
	return mv::createAutoreleased<CheckPointTime>();
}

bool CheckPointTime::init() {
	if (!Node::init()) return false;
	// Centred, the same distance below the top on every screen shape.
	setPosition(kFramePlace.x, kFramePlace.y + ScreenChanger::getOffsetY());
	setVisible(false);

	m_label = TextSprite::create("0123456789+s", TextSprite::frameNames("g_ui_cp_%d.png", 0, 12), "gamesceneui.png",
	                             kLabelCapacity, wtTextAlignmentLeft);
	if (m_label) {
		m_label->prepareGlyphs(kLabelCapacity);  // numbers that grow in play make no glyph then
		m_label->setPosition(kLabelPlace);
		m_label->setString("+0s");
		addChild(m_label);
	} else {
		mv::Log::warn("checkpoint", "the checkpoint banner is missing its glyphs and shows no number");
	}
	m_clockIcon = mv::Sprite::createWithSpriteFrameName("g_ui_cp_addtime.png");
	m_clockIcon->setPosition(kClockIconPlace);
	addChild(m_clockIcon);
	m_word = mv::Sprite::createWithSpriteFrameName("g_ui_cp_word.png");
	m_word->setPosition(kWordPlace);
	addChild(m_word);

	// Runs 0.36 + 1.0 + 0.5 = 1.86 s before the Hide, the same as the fades; change one and the
	// other must follow.
	m_pop = mv::Sequence::create({
	    mv::EaseIn::create(mv::ScaleTo::create(0.2f, 1.2f), kPopEase),
	    mv::ScaleTo::create(0.08f, 0.9f),
	    mv::ScaleTo::create(0.08f, 1.0f),
	    mv::DelayTime::create(kHold),
	    mv::EaseIn::create(mv::ScaleTo::create(0.5f, 1.5f), kPopEase),
	    mv::Hide::create(),
	});
	// One action per child, since all three run at the same time and an action drives a single
	// target.
	for (mv::RefPtr<mv::ActionInterval>& fade : m_fades) {
		fade = mv::Sequence::create(mv::FadeIn::create(kFadeIn), mv::DelayTime::create(kHold),
		                            mv::FadeOut::create(kFadeOut));
	}
	return true;
}

void CheckPointTime::show(int seconds, bool checkpoint) {
	m_checkpoint = checkpoint;
	m_word->setVisible(checkpoint);
	if (checkpoint) {
		const GameController& game = GameController::getInstance();
		// The + 1 asks for the checkpoint after those already counted.
		const int row = GameData::checkPointRow(game.getTotalCp() + 1);
		// The clock ignores a negative bonus, and so does the banner.
		const float bonus = std::clamp(game.getBonusPower(), 0.0f, kBonusCap);
		// For a checkpoint the caller's seconds are replaced. The cast drops the fraction, so a
		// bonus of 3.7 below the cap adds 3 to the table's value.
		seconds = GameData::checkPoint[row][0] + static_cast<int>(bonus);
		MusicManager::playSound("m_checkpoint");
	}
	m_seconds = seconds;
	++m_shownTimes;
	if (m_label) {
		// The longest int, "+-2147483648s", takes 14 bytes with its end mark.
		char text[16];
		std::snprintf(text, sizeof text, "+%ds", seconds);
		m_label->setString(text);
	}

	// Set before the banner becomes visible, since the last run left it at 1.5 or wherever it was
	// stopped.
	setScale(0.0f);
	setVisible(true);
	stopAllActions();
	runAction(m_pop.get());
	mv::Node* const faded[kFaders] = {m_word, m_label, m_clockIcon};
	for (int i = 0; i < kFaders; ++i) {
		// The label is null when its glyphs were missing; the other parts still fade.
		if (!faded[i]) continue;
		faded[i]->setOpacity(0);
		faded[i]->stopAllActions();
		faded[i]->runAction(m_fades[i].get());
	}
}

void CheckPointTime::reset() {
	// Scale and opacity can stay as they are, because show() sets both afresh.
	stopAllActions();
	setVisible(false);
}
