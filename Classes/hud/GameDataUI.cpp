#include "hud/GameDataUI.h"

#include <cstdint>
#include <utility>

#include "action/Actions.h"
#include "app/GameController.h"
#include "app/ScreenChanger.h"
#include "base/Log.h"
#include "services/MusicManager.h"
#include "sprite/Sprite.h"
#include "widgets/TextSprite.h"

namespace {

constexpr float kSlideTime = 0.5f;
constexpr float kEaseRate = 0.3f;
// The gap the count-up closes at once.
constexpr int64_t kSnapGap = 5;

const mv::Vec2 kRestPlace{120.0f, 600.0f};
const mv::Vec2 kAwayPlace{120.0f, 660.0f};
const mv::Vec2 kBannerAway{-200.0f, -10.0f};
const mv::Vec2 kBannerIn{180.0f, -10.0f};
const mv::Vec2 kDropped{0.0f, -65.0f};
constexpr float kBannerScale = 0.4f;
constexpr float kRecordScale = 0.6f;

// x points from the screen's left edge and 640 - y below its top edge, in the
// menu layer's coordinates.
mv::Vec2 place(mv::Vec2 frame) {
	return mv::Vec2(frame.x - ScreenChanger::getOffsetX(), frame.y + ScreenChanger::getOffsetY());
}

// The longest score shown: "2,147,483,647".
constexpr size_t kLongestScore = 13;

TextSprite* glyphLabel(const char* pattern, const char* texture) {
	TextSprite* label =
	    TextSprite::create("0123456789+,", TextSprite::frameNames(pattern, 0, 12), texture, 12, wtTextAlignmentLeft);
	// The score gains digits in play; its glyphs are made now.
	if (label) label->prepareGlyphs(kLongestScore);
	return label;
}

}  // namespace

GameDataUI::GameDataUI() = default;
GameDataUI::~GameDataUI() = default;

const char* GameDataUI::changeNumber(int number, char (&out)[kNumberTextSize]) {
	// Digits from the right, a comma after every third, then turned around.
	int64_t value = number;
	const bool negative = value < 0;
	if (negative) value = -value;
	size_t length = 0;
	int digits = 0;
	do {
		if (digits > 0 && digits % 3 == 0) out[length++] = ',';
		out[length++] = static_cast<char>('0' + value % 10);
		value /= 10;
		++digits;
	} while (value > 0);
	if (negative) out[length++] = '-';
	for (size_t i = 0; i < length / 2; ++i)
		std::swap(out[i], out[length - 1 - i]);
	out[length] = '\0';
	return out;
}

GameDataUI* GameDataUI::create() {
	return mv::createAutoreleased<GameDataUI>();
}

bool GameDataUI::init() {
	if (!Node::init()) return false;
	setPosition(place(kRestPlace));

	m_scoreLabel = glyphLabel("combo_s_%d.png", "combo1.png");
	m_recordLabel = glyphLabel("ui_new_record_%d.png", "gamesceneui.png");
	m_ready = m_scoreLabel && m_recordLabel;
	if (!m_ready) {
		mv::Log::warn("score", "the score read-out is missing its glyphs and shows no digits");
		m_scoreLabel = m_recordLabel = nullptr;
	}

	m_container = mv::Node::create();
	addChild(m_container);
	if (m_ready) {
		for (TextSprite* label : {m_scoreLabel, m_recordLabel}) {
			label->setAnchorPoint(mv::Vec2(0.0f, 0.5f));
			label->setPosition(0.0f, 0.0f);
			label->setString("0");
			m_container->addChild(label);
		}
		m_recordLabel->setScale(kRecordScale);
		m_recordLabel->setVisible(false);
	}

	m_banner = mv::Sprite::createWithSpriteFrameName("end_new_best_score.png");
	m_banner->setScale(kBannerScale);
	m_banner->setPosition(kBannerAway);
	m_banner->setVisible(false);
	addChild(m_banner);

	initAnimation();
	scheduleUpdate();
	return true;
}

void GameDataUI::initAnimation() {
	m_slideIn = mv::EaseIn::create(mv::MoveTo::create(kSlideTime, place(kRestPlace)), kEaseRate);
	m_slideOut = mv::Sequence::create(mv::EaseIn::create(mv::MoveTo::create(kSlideTime, place(kAwayPlace)), kEaseRate),
	                                  mv::Hide::create());
	m_bannerRun = mv::Sequence::create({
	    mv::MoveTo::create(0.5f, kBannerIn),
	    mv::DelayTime::create(0.3f),
	    mv::ScaleTo::create(0.2f, 0.48f),
	    mv::ScaleTo::create(0.2f, kBannerScale),
	    mv::DelayTime::create(1.6f),
	    mv::MoveTo::create(0.3f, kBannerAway),
	    mv::Hide::create(),
	});
	// The plain digits drop and fade while the record digits drop in their
	// place; both come back up, and only the record digits are left to see.
	m_scoreDrop =
	    mv::Spawn::create(mv::Sequence::create(mv::MoveTo::create(0.5f, kDropped), mv::DelayTime::create(2.3f),
	                                           mv::MoveTo::create(0.3f, mv::Vec2())),
	                      mv::FadeOut::create(0.5f));
	m_recordDrop = mv::Sequence::create(mv::MoveTo::create(0.5f, kDropped), mv::DelayTime::create(2.5f),
	                                    mv::MoveTo::create(0.3f, mv::Vec2()));
}

// --- Per frame ---

void GameDataUI::update(float) {
	GameController& game = GameController::getInstance();
	const int score = game.getScore();
	if (score != m_displayedScore) {
		// Wide arithmetic: the gap between two ints may not fit in one.
		const int64_t gap = static_cast<int64_t>(score) - m_displayedScore;
		m_displayedScore = gap < kSnapGap ? score : static_cast<int>(m_displayedScore + gap / 4);
		showNumber(m_displayedScore);
	}
	const int best = game.getBestScore();
	if (score > best && best > 0 && !m_bestAnnounced) {
		showBestScore();
		if (m_newBestCallBack) m_newBestCallBack();
	}
}

void GameDataUI::showNumber(int number) {
	if (!m_ready) return;
	char text[kNumberTextSize];
	changeNumber(number, text);
	// Both always carry the number, whichever of them shows.
	m_scoreLabel->setString(text);
	m_recordLabel->setString(text);
}

// --- HUD ---

void GameDataUI::show() {
	stopAllActions();
	setVisible(true);
	runAction(m_slideIn.get());
}

void GameDataUI::hide() {
	stopAllActions();
	runAction(m_slideOut.get());
}

void GameDataUI::pause() {
	pauseSchedulerAndActions();
}

void GameDataUI::resume() {
	resumeSchedulerAndActions();
}

void GameDataUI::reset() {
	m_displayedScore = 0;
	m_bestAnnounced = false;
	// An announcement still running from the last run must not carry over.
	m_banner->stopAllActions();
	m_banner->setVisible(false);
	m_banner->setPosition(kBannerAway);
	m_banner->setScale(kBannerScale);
	if (!m_ready) return;
	m_scoreLabel->stopAllActions();
	m_scoreLabel->setPosition(0.0f, 0.0f);
	m_scoreLabel->setVisible(true);
	m_scoreLabel->setOpacity(255);
	m_scoreLabel->setString("0");
	m_recordLabel->stopAllActions();
	m_recordLabel->setPosition(0.0f, 0.0f);
	m_recordLabel->setVisible(false);
	m_recordLabel->setString("0");
}

// --- Score ---

void GameDataUI::showBestScore() {
	if (m_bestAnnounced) return;
	m_bestAnnounced = true;
	m_banner->stopAllActions();
	m_banner->setVisible(true);
	m_banner->runAction(m_bannerRun.get());
	if (m_ready) {
		m_scoreLabel->stopAllActions();
		m_scoreLabel->runAction(m_scoreDrop.get());
		m_recordLabel->stopAllActions();
		m_recordLabel->setVisible(true);
		m_recordLabel->runAction(m_recordDrop.get());
	}
	MusicManager::playSound("m_gamenewhighscore");
}
