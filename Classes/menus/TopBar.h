// TopBar: the strip at the top of the menu scenes: the player's level, gems
// and coins, the five normal lives with the time to the next one, the extra
// lives, and buttons to the gem shop, the life shop, the earn-gems dialog and
// the settings. It animates a life being spent, lives being restored and
// coins counting up.
//
// A layer singleton made by sharedTopBar() and released by purgeSharedTopBar();
// each menu scene adds it as a child at (480, 640 + screen Y offset), z 10,
// and takes it out again when it leaves. The bar shows what the profile
// holds only after updateAll(); every purchase or reward calls it. Its timer
// ticks every frame without allocating. Frame-loop thread only.
#pragma once

#include "action/Action.h"
#include "base/Ref.h"
#include "node/Layer.h"

namespace mv {
class Sprite;
class FiniteTimeAction;
}  // namespace mv
class Button;
class TextSprite;

class TopBar : public mv::Layer {
public:
	static constexpr int kStars = 5;
	static constexpr int kZOrder = 10;
	// The coin count-up: the driver node's x runs 0 -> 100.
	static constexpr float kCountTime = 0.5f;
	static constexpr float kCountEnd = 100.0f;

	// --- The instance ---

	static TopBar* sharedTopBar();
	static void purgeSharedTopBar();
	static bool hasSharedTopBar();
	// updateAll() on the bar when it exists (profile code calls this).
	static void refreshShared();

	// --- The profile on the bar ---

	// Stars, timer and extra lives from the profile; schedules updateTime.
	void checkLife();
	// The timer and the stars follow the regeneration (every frame).
	void updateTime(float dt);
	// Level, gems and coins from the profile.
	void updateAll();
	// The level label pulses to the next level.
	void addLevel();
	// One gem more on the label (a reward flying in).
	void addGems();
	// The coin label counts from what it shows to coins in kCountTime.
	void setCoinsTo(int coins);
	void updateCoins(float dt);

	// --- Lives ---

	// The spending animation, before UserData::costLife: the extra-life star
	// when there are extra lives, else the last normal star.
	void costOneLife();
	void costLifeEnd();
	// The end scene lights the stars one by one after a level-up.
	void resetForRestoreAll();
	void restoreLife();

	void setCurrentScene(int scene) { m_currentScene = scene; }
	int getCurrentScene() const { return m_currentScene; }

	// --- Buttons ---

	void freeCoinsCallBack(Button* sender);
	void addGemsCallBack(Button* sender);
	void addLiftCallBack(Button* sender);
	void settingCallBack(Button* sender);

	// --- State and parts (tests) ---

	int getShownLevel() const { return m_shownLevel; }
	int getShownGems() const { return m_shownGems; }
	int getShownCoins() const { return m_shownCoins; }
	int getShownLives() const { return m_shownLives; }
	bool isTimerOn() const { return m_timerOn; }
	bool isCostAnimation() const { return m_costAnimation; }
	bool isCounting() const { return m_counting; }
	mv::Sprite* getStar(int i) const { return m_stars[i]; }
	mv::Sprite* getExtraStar() const { return m_extraStar; }
	mv::Node* getCountDriver() const { return m_countDriver; }
	TextSprite* getTimerLabel() const { return m_timer; }
	TextSprite* getLevelLabel() const { return m_level; }
	TextSprite* getGemsLabel() const { return m_gems; }
	TextSprite* getCoinsLabel() const { return m_coins; }
	TextSprite* getExtraLabel() const { return m_extra; }
	Button* getGemsButton() const { return m_gemsButton; }
	Button* getLifeButton() const { return m_lifeButton; }
	Button* getEarnButton() const { return m_earnButton; }
	Button* getSettingButton() const { return m_settingButton; }

	bool init() override;
	void onEnter() override;

	TopBar();

protected:
	~TopBar() override;

private:
	void showStars(int lit);
	void showExtra();
	void showNumber(TextSprite* label, int value);

	mv::Sprite* m_stars[kStars] = {};
	mv::Sprite* m_extraStar = nullptr;
	TextSprite* m_level = nullptr;
	TextSprite* m_gems = nullptr;
	TextSprite* m_coins = nullptr;
	TextSprite* m_timer = nullptr;
	TextSprite* m_extra = nullptr;
	Button* m_gemsButton = nullptr;
	Button* m_lifeButton = nullptr;
	Button* m_earnButton = nullptr;
	Button* m_settingButton = nullptr;
	mv::Node* m_countDriver = nullptr;
	mv::RefPtr<mv::FiniteTimeAction> m_countRun;

	int m_shownLevel = 1;
	int m_shownGems = 0;
	int m_shownCoins = 0;
	int m_shownLives = 0;
	int m_shownExtra = -1;
	int m_restoreCount = 0;
	int m_countStart = 0;
	int m_countTarget = 0;
	int m_currentScene = 0;
	bool m_timerOn = false;
	bool m_costAnimation = false;
	bool m_counting = false;
};
