/*
 * Shows how many stars remain to the next checkpoint, polled once a frame. update() goes from the
 * game controller to the hero, to its star, to that star's index, and starsToCheckpoint() turns
 * the index into the number. The label is rewritten only when that number changes. The slides and
 * pausing act on the whole node, so icon and number move together.
 */
#include "hud/GameProgressUI.h"

#include <cstdio>

#include "action/Actions.h"
#include "app/GameController.h"
#include "app/ScreenChanger.h"
#include "base/Log.h"
#include "director/Director.h"
#include "play/Ninja.h"
#include "play/Star.h"
#include "profile/TutorialManager.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrameCache.h"
#include "widgets/TextSprite.h"

namespace {

const mv::Vec2 kRestPlace{908.0f, 460.0f};
const mv::Vec2 kAwayPlace{1050.0f, 460.0f};
constexpr float kScale = 0.7f;
constexpr float kSlideTime = 0.5f;
constexpr float kEaseRate = 0.3f;
const mv::Vec2 kLabelPlace{-70.0f, 0.0f};
// The longest int, "-2147483648", takes 11 characters.
constexpr int kLabelCapacity = 11;

// The first play's hint on this counter.
constexpr int kCounterHintStep = 8;

// The first checkpoint is the 30th star (index 29); then one every 15 stars.
constexpr int kFirstCheckpoint = 29;
constexpr int kStretch = 15;

// Both offsets are added, the x one too, so the counter follows the right edge of a wider screen.
mv::Vec2 place(mv::Vec2 frame) {
	return mv::Vec2(frame.x + ScreenChanger::getOffsetX(), frame.y + ScreenChanger::getOffsetY());
}

}  // namespace

GameProgressUI::GameProgressUI() = default;
GameProgressUI::~GameProgressUI() = default;

// Index 0 gives 29 and 28 gives 1; 29 starts a new stretch with 15, 30 gives 14, 43 gives 1 and 44
// gives 15 again.
int GameProgressUI::starsToCheckpoint(int index) {
	if (index > kFirstCheckpoint) {
		const int r = index % kStretch;
		// Checkpoint indices leave remainder 14 (44 = 2 * 15 + 14), where the plain subtraction
		// would show 0.
		return r == kStretch - 1 ? kStretch : kStretch - 1 - r;
	}
	return index == kFirstCheckpoint ? kStretch : kFirstCheckpoint - index;
}

GameProgressUI* GameProgressUI::create() {
	return mv::createAutoreleased<GameProgressUI>();
}

bool GameProgressUI::init() {
	if (!Node::init()) return false;
	setPosition(place(kRestPlace));
	setScale(kScale);

	mv::Node* container = mv::Node::create();
	addChild(container);
	m_icon = mv::Sprite::createWithSpriteFrameName("g_ui_starcount.png");
	container->addChild(m_icon);
	// The shared UI atlas is registered at start-up with the menus; a game
	// scene opened straight away (tests, tools) registers it here.
	mv::Director::getInstance().getSpriteFrameCache().addSpriteFramesWithFile("scene/base.plist");
	// The character string and the frame names pair up by position, 14 of each, so they must
	// change together.
	m_label = TextSprite::create("0123456789:,+.", TextSprite::frameNames("base_num_%d.png", 0, 14), "scene/base.png",
	                             kLabelCapacity, wtTextAlignmentRight);
	if (m_label) {
		m_label->prepareGlyphs(kLabelCapacity);  // numbers that grow in play make no glyph then
		m_label->setPosition(kLabelPlace);
		m_label->setString("14");
		container->addChild(m_label);
	} else {
		mv::Log::warn("progress", "the stars counter is missing its glyphs and shows no number");
	}

	m_slideIn = mv::EaseIn::create(mv::MoveTo::create(kSlideTime, place(kRestPlace)), kEaseRate);
	m_slideOut = mv::EaseIn::create(mv::MoveTo::create(kSlideTime, place(kAwayPlace)), kEaseRate);
	scheduleUpdate();
	return true;
}

void GameProgressUI::update(float) {
	TutorialManager& tutorial = TutorialManager::getInstance();
	// Runs before the early returns, so the hint does not depend on a hero, a star or a label.
	if (tutorial.getStep() == kCounterHintStep && tutorial.getHintShowing() != 1) tutorial.show();

	const Ninja* hero = GameController::getInstance().getNinja();
	const Star* star = hero ? hero->getOnStar() : nullptr;
	if (!star || !m_label) return;
	const int shown = starsToCheckpoint(star->getStarIndex());
	// m_shown starts at -1, which no index yields, so the first star found replaces the "14" from
	// init().
	if (shown == m_shown) return;
	m_shown = shown;
	char text[12];
	std::snprintf(text, sizeof text, "%d", shown);
	m_label->setString(text);
}

void GameProgressUI::show() {
	stopAllActions();
	setVisible(true);
	runAction(m_slideIn.get());
}

void GameProgressUI::hide() {
	stopAllActions();
	setVisible(true);
	runAction(m_slideOut.get());
}

void GameProgressUI::pause() {
	pauseSchedulerAndActions();
}

void GameProgressUI::resume() {
	resumeSchedulerAndActions();
}
