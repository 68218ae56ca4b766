/*
 * Builds the bar's sprites, labels and buttons once, then keeps them in step with UserData and
 * Bank through cached m_shown values. Lives are polled: checkLife schedules updateTime, which
 * rereads the profile each tick, while level, gems and coins are fetched only in updateAll. The
 * animations may run apart from the profile, so flags decide who may touch the stars and timer:
 * m_costAnimation holds updateTime off while a life is being spent, and a cleared m_timerOn does
 * so while stars are restored. checkLife and updateAll bring the bar back to the profile's values.
 */
#include "menus/TopBar.h"

#include <cstdio>

#include "action/Actions.h"
#include "base/Log.h"
#include "dialogs/BuyGemsDialog.h"
#include "dialogs/BuyLifeDialog.h"
#include "dialogs/DialogKit.h"
#include "dialogs/EarnGemsDialog.h"
#include "dialogs/SettingDialog.h"
#include "profile/Bank.h"
#include "profile/UserData.h"
#include "services/DataAnalysis.h"
#include "services/MusicManager.h"
#include "sprite/Sprite.h"
#include "widgets/TextSprite.h"

namespace {

// Returns a reference so callers can set the pointer as well as read it; null means that no bar
// exists.
TopBar*& slot() {
	static TopBar* bar = nullptr;
	return bar;
}

// Places count from the middle of the bar's top edge, so a negative y lies below it; kEarnGemPlace
// is inside the earn button instead.
constexpr mv::Vec2 kSettingPlace{420.0f, -34.0f};
constexpr mv::Vec2 kLifePlace{345.0f, -38.0f};
constexpr mv::Vec2 kGemsPlace{-128.0f, -38.0f};
constexpr mv::Rect kSmallButtonReach{-10.0f, -10.0f, 64.0f, 64.0f};
constexpr mv::Vec2 kEarnPlace{360.0f, -100.0f};
constexpr mv::Vec2 kEarnGemPlace{145.0f, 25.0f};
constexpr float kEarnGemScale = 0.6f;
constexpr mv::Vec2 kExtraPlace{165.0f, -56.0f};
constexpr mv::Vec2 kExtraStarOffset{17.0f, 15.0f};
constexpr mv::Vec2 kTimerPlace{280.0f, -38.0f};
constexpr mv::Vec2 kLevelPlace{-360.0f, -34.0f};
constexpr mv::Vec2 kGemCountPlace{-262.0f, -34.0f};
constexpr mv::Vec2 kCoinCountPlace{-262.0f, -57.0f};
constexpr const char* kFullTimer = "00:00";

// Stars stand 49 apart: index 0 at x -50, index 4 at x 146.
mv::Vec2 starPlace(int i) {
	return mv::Vec2(49.0f * static_cast<float>(i) - 50.0f, -34.0f);
}

// The characters of glyphs and the numbered frames of pattern run in step, so both need the same
// order and count. A failed create comes back as null for init to check.
TextSprite* makeLabel(const char* glyphs, const char* pattern, int count, float scale, mv::Color3B color) {
	TextSprite* label = TextSprite::create(glyphs, TextSprite::frameNames(pattern, 0, count), DialogKit::kBaseTexture,
	                                       8, wtTextAlignmentCenter);
	if (!label) return nullptr;
	label->prepareGlyphs(8);
	label->setScale(scale);
	label->setColor(color);
	return label;
}

}  // namespace

TopBar::TopBar() = default;
TopBar::~TopBar() = default;

// --- The instance ---

TopBar* TopBar::sharedTopBar() {
	if (!slot()) {
		auto* bar = new TopBar();
		if (!bar->init()) mv::Log::warn("topbar", "the top bar is missing parts");
		// The slot keeps the reference that came from new; purgeSharedTopBar gives it back.
		slot() = bar;
	}
	return slot();
}

void TopBar::purgeSharedTopBar() {
	TopBar* bar = slot();
	if (!bar) return;
	// Cleared first, so code reached during the teardown finds no bar through hasSharedTopBar or
	// refreshShared.
	slot() = nullptr;
	bar->removeFromParent(true);
	bar->release();
}

bool TopBar::hasSharedTopBar() {
	return slot() != nullptr;
}

void TopBar::refreshShared() {
	if (TopBar* bar = slot()) bar->updateAll();
}

bool TopBar::init() {
	if (!Layer::init()) return false;
	setIgnoreAnchorPointForPosition(true);
	setContentSize(mv::Size(0.0f, 0.0f));
	mv::Sprite* back = DialogKit::addSprite(this, "topBar_bg.png", mv::Vec2(0.0f, 0.0f));
	back->setAnchorPoint(mv::Vec2(0.5f, 1.0f));

	m_settingButton =
	    DialogKit::addButton(this, "topBar_set", ButtonTarget(this, &TopBar::settingCallBack), kSettingPlace);
	m_lifeButton = DialogKit::addButton(this, "topBar_add", ButtonTarget(this, &TopBar::addLiftCallBack), kLifePlace);
	m_gemsButton = DialogKit::addButton(this, "topBar_add", ButtonTarget(this, &TopBar::addGemsCallBack), kGemsPlace);
	m_lifeButton->setTouchRect(kSmallButtonReach);
	m_gemsButton->setTouchRect(kSmallButtonReach);
	for (int i = 0; i < kStars; ++i)
		m_stars[i] = DialogKit::addSprite(this, "topBar_star.png", starPlace(i));

	m_earnButton = DialogKit::addButton(this, "topBar_eg", ButtonTarget(this, &TopBar::freeCoinsCallBack), kEarnPlace);
	mv::Sprite* earnGem = DialogKit::addSprite(m_earnButton, "base_gems.png", kEarnGemPlace);
	earnGem->setScale(kEarnGemScale);

	m_extra = makeLabel("0123456789+", "life_add_%d.png", 11, 1.0f, mv::Color3B{255, 255, 255});
	m_timer = makeLabel("0123456789:,", "base_num_%d.png", 12, 0.65f, mv::Color3B{224, 224, 224});
	m_level = makeLabel(DialogKit::kBaseGlyphs, "base_num_%d.png", DialogKit::kBaseGlyphCount, 1.0f,
	                    mv::Color3B{224, 228, 79});
	m_gems = makeLabel(DialogKit::kBaseGlyphs, "base_num_%d.png", DialogKit::kBaseGlyphCount, 0.5f,
	                   mv::Color3B{248, 206, 252});
	m_coins = makeLabel(DialogKit::kBaseGlyphs, "base_num_%d.png", DialogKit::kBaseGlyphCount, 0.5f,
	                    mv::Color3B{224, 224, 224});
	if (!m_extra || !m_timer || !m_level || !m_gems || !m_coins) return false;
	m_timer->setWordSpaceWidth(-2.0f);
	const std::pair<TextSprite*, mv::Vec2> labels[] = {{m_extra, kExtraPlace},
	                                                   {m_timer, kTimerPlace},
	                                                   {m_level, kLevelPlace},
	                                                   {m_gems, kGemCountPlace},
	                                                   {m_coins, kCoinCountPlace}};
	for (const auto& [label, place] : labels) {
		label->setPosition(place);
		addChild(label);
	}
	m_extra->setString("+0");
	m_timer->setString(kFullTimer);
	m_level->setString("1");
	m_gems->setString("0");
	m_coins->setString("0");
	m_extraStar = DialogKit::addSprite(this, "topBar_star.png", kExtraPlace + kExtraStarOffset);
	m_extraStar->setVisible(false);

	// This node draws nothing: its x is the progress of a coin count, read by updateCoins.
	m_countDriver = mv::Node::create();
	addChild(m_countDriver);
	// Retained so that one action serves each count; its Place puts x back to 0 for a new run.
	m_countRun =
	    mv::Sequence::create(mv::Place::create(mv::Vec2(0.0f, 0.0f)),
	                         mv::EaseSineInOut::create(mv::MoveTo::create(kCountTime, mv::Vec2(kCountEnd, 0.0f))));
	return true;
}

void TopBar::onEnter() {
	Layer::onEnter();
	checkLife();
	m_extraStar->setVisible(false);
	// checkLife has just stopped the normal stars' actions, and with them any pending costLifeEnd,
	// so without this reset updateTime would stay held.
	m_costAnimation = false;
	m_counting = false;
}

// --- The profile on the bar ---

void TopBar::showNumber(TextSprite* label, int value) {
	char text[16];
	std::snprintf(text, sizeof(text), "%d", value);
	label->setString(text);
}

// Also undoes what costOneLife leaves behind: a spent star ends at scale 2 and opacity 0, and
// would stay invisible when the life comes back.
void TopBar::showStars(int lit) {
	for (int i = 0; i < kStars; ++i) {
		mv::Sprite* star = m_stars[i];
		star->stopAllActions();
		star->setVisible(i < lit);
		star->setScale(1.0f);
		star->setOpacity(255);
	}
}

void TopBar::showExtra() {
	const int extra = UserData::sharedUserData()->getExtraLife();
	if (extra == m_shownExtra) return;
	m_shownExtra = extra;
	char text[16];
	std::snprintf(text, sizeof(text), "+%d", extra);
	m_extra->setString(text);
}

void TopBar::checkLife() {
	UserData* user = UserData::sharedUserData();
	m_shownLives = user->getNormalLife();
	showStars(m_shownLives);
	if (m_shownLives >= kStars) {
		m_timer->setString(kFullTimer);
		m_timerOn = false;
	} else {
		m_timer->setString(user->autoAddLeftTimeString());
		m_timerOn = true;
	}
	// Removed first, so that repeated calls leave a single schedule.
	unschedule(&TopBar::updateTime);
	schedule(&TopBar::updateTime);
	// -1 differs from any count of zero or more, so showExtra rewrites the label even when the
	// number has not changed.
	m_shownExtra = -1;
	showExtra();
}

void TopBar::updateTime(float) {
	if (m_timerOn && !m_costAnimation) {
		UserData* user = UserData::sharedUserData();
		// Five characters fit the string's own buffer: no allocation a tick.
		m_timer->setString(user->autoAddLeftTimeString());
		// The stars are redrawn only on a change: when 3 lives become 4, the fourth star lights
		// up. At 5 the check below stops the timer.
		if (user->getNormalLife() != m_shownLives) {
			m_shownLives = user->getNormalLife();
			showStars(m_shownLives);
		}
		if (m_shownLives >= kStars) {
			m_timer->setString(kFullTimer);
			m_timerOn = false;
		}
	}
	// Outside the condition, because extra lives can change while the timer is off.
	showExtra();
}

void TopBar::updateAll() {
	UserData* user = UserData::sharedUserData();
	Bank& bank = Bank::getInstance();
	m_shownLevel = user->getLevel();
	m_shownGems = bank.getGems();
	m_shownCoins = bank.getCoins();
	// Ends a running count-up; otherwise the next updateCoins would write over the coins just
	// read.
	m_counting = false;
	unschedule(&TopBar::updateCoins);
	showNumber(m_level, m_shownLevel);
	showNumber(m_gems, m_shownGems);
	showNumber(m_coins, m_shownCoins);
}

// The cached level rises at once, the label only at the peak of the pulse after 0.3 s. A second
// call during the pulse drops the first label write: from 4, two quick calls show 6 without 5.
void TopBar::addLevel() {
	++m_shownLevel;
	const int level = m_shownLevel;
	m_level->stopAllActions();
	m_level->runAction(mv::Sequence::create(mv::ScaleTo::create(0.3f, 1.2f),
	                                        mv::CallFunc::create([this, level] { showNumber(m_level, level); }),
	                                        mv::ScaleTo::create(0.3f, 1.0f)));
}

// Moves only the label, not the bank; the next updateAll replaces it with the bank's figure.
void TopBar::addGems() {
	++m_shownGems;
	showNumber(m_gems, m_shownGems);
}

void TopBar::setCoinsTo(int coins) {
	// Starts from the number on the label, so a call in the middle of a count continues from there
	// without a jump.
	m_countStart = m_shownCoins;
	m_countTarget = coins;
	m_counting = true;
	m_countDriver->stopAllActions();
	// x may still be 100 from the last count; an updateCoins before the action's first step would
	// then finish at once.
	m_countDriver->setPosition(mv::Vec2(0.0f, 0.0f));
	m_countDriver->runAction(m_countRun.get());
	unschedule(&TopBar::updateCoins);
	schedule(&TopBar::updateCoins);
}

void TopBar::updateCoins(float) {
	const float x = m_countDriver->getPosition().x;
	// The small tolerance absorbs float rounding at the end of the move, and the target is then
	// set exactly.
	if (x >= kCountEnd - 0.0001f) {
		m_shownCoins = m_countTarget;
		m_counting = false;
		unschedule(&TopBar::updateCoins);
	} else {
		// Widened because the difference of two ints can overflow an int. Counting from 100 to
		// 300, x = 50 gives 100 + 200 * 50 / 100 = 200.
		const long long span = static_cast<long long>(m_countTarget) - m_countStart;
		m_shownCoins = m_countStart + static_cast<int>(static_cast<double>(span) * x / kCountEnd);
	}
	showNumber(m_coins, m_shownCoins);
}

// --- Lives ---

void TopBar::costOneLife() {
	UserData* user = UserData::sharedUserData();
	mv::Sprite* star = nullptr;
	if (user->getExtraLife() <= 0) {
		// Read before the life is taken off, so the count points at the last lit star: 3 lives
		// pick m_stars[2]. With no lives of either kind nothing is animated.
		const int lives = user->getNormalLife();
		if (lives >= 1 && lives <= kStars) star = m_stars[lives - 1];
	} else {
		star = m_extraStar;
		star->setVisible(true);
	}
	if (!star) return;
	// Keeps updateTime from seeing the lower life count and calling showStars, which would stop
	// this animation along with its costLifeEnd.
	m_costAnimation = true;
	star->stopAllActions();
	star->setScale(1.0f);
	star->setOpacity(255);
	// Both branches take 0.7 s: scaling 0.1 + 0.1 + 0.5, fading 0.3 + 0.4, so the star is gone as
	// costLifeEnd runs.
	star->runAction(
	    mv::Spawn::create(mv::Sequence::create(mv::EaseElasticInOut::create(mv::ScaleTo::create(0.1f, 1.1f)),
	                                           mv::EaseElasticInOut::create(mv::ScaleTo::create(0.1f, 0.8f)),
	                                           mv::CallFunc::create([] { MusicManager::playSound("m_cost_life"); }),
	                                           mv::EaseExponentialOut::create(mv::ScaleTo::create(0.5f, 2.0f)),
	                                           mv::CallFunc::create([this] { costLifeEnd(); })),
	                      mv::Sequence::create(mv::DelayTime::create(0.3f), mv::FadeOut::create(0.4f))));
}

void TopBar::costLifeEnd() {
	m_costAnimation = false;
	// Lets the next updateTime pick up the new life count; if five lives remain because an extra
	// one was spent, that tick turns the timer off again.
	m_timerOn = true;
}

// Call before the first restoreLife: with the timer on, updateTime could set the stars back to the
// profile's count between two steps.
void TopBar::resetForRestoreAll() {
	if (m_timerOn) {
		m_timerOn = false;
		m_timer->setString(kFullTimer);
	}
	m_restoreCount = 0;
}

// Each call lights one more star from the left, stopping at five: the third shows indices 0 to 2
// and sets m_shownLives to 3. Scale and opacity are reset because a spent star was left faded.
void TopBar::restoreLife() {
	if (m_restoreCount < kStars) ++m_restoreCount;
	for (int i = 0; i < m_restoreCount; ++i) {
		m_stars[i]->setVisible(true);
		m_stars[i]->setScale(1.0f);
		m_stars[i]->setOpacity(255);
	}
	m_shownLives = m_restoreCount;
}

// --- Buttons ---

void TopBar::freeCoinsCallBack(Button*) {
	MusicManager::playSound("m_button");
	EarnGemsDialog::sharedEarnGemsDialog()->show();
}

// The two shop buttons also report the opening with the player's level; the earn and settings
// buttons do not.
void TopBar::addGemsCallBack(Button*) {
	MusicManager::playSound("m_button");
	BuyGemsDialog::sharedBuyGemsDialog()->show(true);
	DataAnalysis::showBuyGems(1, DialogKit::playerLevel());
}

void TopBar::addLiftCallBack(Button*) {
	MusicManager::playSound("m_button");
	BuyLifeDialog::sharedBuyLifeDialog()->show();
	DataAnalysis::showBuyLife(0, DialogKit::playerLevel());
}

void TopBar::settingCallBack(Button*) {
	MusicManager::playSound("m_button");
	SettingDialog::sharedSettingDialog()->show();
}
