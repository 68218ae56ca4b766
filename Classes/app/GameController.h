// GameController: the state of the current play, process-wide: score, time
// left, the four props and their timers, checkpoints, coins, kills and
// experience of this play, pause, the chosen hero, the best score and the
// sound switches; and the leap constants the play field shares.
//
// A singleton made during static initialisation. Only bookkeeping lives here;
// what needs the hero (magnet, combo, the double-score flash, pausing the game
// scene) goes through NinjaHooks, which the world driver installs with the
// hero. The score and the coins of this play are guarded: one changed outside
// the game ends the application (IntegrityGuard). Frame-loop thread only.
#pragma once

#include <functional>

#include "profile/GuardedInt.h"

class Ninja;

class GameController {
public:
	// What the run state asks of the hero; each hook gets the registered hero.
	struct NinjaHooks {
		std::function<void(Ninja*)> showUseDouble;         // the double-score flash
		std::function<bool(Ninja*)> isMagnet;              // magnet running
		std::function<void(Ninja*, bool)> setMagnet;       // start / stop the magnet
		std::function<int(Ninja*)> getBugCombo;            // current bug combo
		std::function<bool(Ninja*)> isStanding;            // standing on a star
		std::function<void(Ninja*, bool)> setScenePaused;  // pause / resume its game scene
	};

	// The run state; after releaseInstance() the next call makes a fresh one.
	static GameController& getInstance();
	static void releaseInstance();
	static bool hasInstance();

	// --- Leap model (design points per 1/60 s step) ---

	static float getA() { return -0.25f; }
	static float getNinjaSpeed() { return 10.0f; }

	// --- Start-up and plays ---

	// Once per process, at launch: loads every saved value, clears score and
	// coins, and saves everything once.
	void initGameData();
	// At the start of every play: resets the play's fields; the hero, hero
	// type, best score and sound switches survive.
	void initPlayGameData();

	// --- Hero (not owned) ---

	Ninja* getNinja() const { return m_ninja; }
	void setNinja(Ninja* ninja) { m_ninja = ninja; }
	void setNinjaHooks(NinjaHooks hooks) { m_hooks = std::move(hooks); }
	// The hero stands on a star (false without a hero).
	bool isNinjaStanding() const;
	// The hero's current bug combo (0 without a hero).
	int getComboBug() const;

	// --- Props (each setter then lets the music follow the new state) ---

	bool isAutoRun() const { return m_autoRun; }
	void setAutoRun(bool on);
	// Forwarded to the hero, which runs the magnet.
	bool isMagnet() const;
	void setMagnet(bool on);
	bool isDoubleScore() const { return m_doubleScore; }
	// Turning it on shows the hero's double-score flash first.
	void setDoubleScore(bool on);
	int getDoubleRate() const { return m_doubleRate; }
	void setDoubleRate(int rate) { m_doubleRate = rate; }

	float getTimeAuto() const { return m_timeAuto; }
	void setTimeAuto(float t) { m_timeAuto = t; }
	float getTimeMagnet() const { return m_timeMagnet; }
	void setTimeMagnet(float t) { m_timeMagnet = t; }
	float getTimeDouble() const { return m_timeDouble; }
	void setTimeDouble(float t) { m_timeDouble = t; }

	// --- Time and checkpoints ---

	float getTimeGame() const { return m_timeGame; }
	void setTimeGame(float t) { m_timeGame = t; }
	// Adds t seconds; a negative t is ignored.
	void addTimeGame(float t);
	// Adds the seconds of checkpoint row min(k, 19).
	void addCPTimeGame(int k);
	// Books a checkpoint reached and moves the next one on.
	void reachNextCP();
	int getNextCheckPointIndex() const { return m_nextCheckPointIndex; }
	int getStarNumberThisCheckRound() const { return m_starNumberThisCheckRound; }
	int getTotalCp() const { return m_totalCp; }

	float getTimeThisPlay() const { return m_timeThisPlay; }
	void setTimelThisPlay(float t) { m_timeThisPlay = t; }
	void addTimeThisPlay(float t) { m_timeThisPlay += t; }
	float getBonusPower() const { return m_bonusPower; }
	void setBonusPower(float power) { m_bonusPower = power; }
	void addBonusPower(float power) { m_bonusPower += power; }

	// --- Score, coins and kills ---

	int getScore() const;
	void setScore(int score);
	// Adds n (a negative n counts as 0), multiplied by the double rate while
	// double score is on, which the lifetime double-score counter also gets.
	void addScore(int n);
	int getBestScore() const { return m_bestScore; }
	void setBestScore(int score) { m_bestScore = score; }
	int getCoinsThisPlay() const;
	void addCoinsThisPlay(int n);
	int getKillThisPlay() const { return m_killThisPlay; }
	void setKillThisPlay(int n) { m_killThisPlay = n; }
	void addKillThisPlay(int n) { m_killThisPlay += n; }

	// --- Hero choice, switches, pause ---

	int getNinjaType() const { return m_ninjaType; }
	void setNinjaType(int type) { m_ninjaType = type; }
	bool isMusicOn() const { return m_musicOn; }
	// Stores the switch and resumes or pauses the background music.
	void setMusicOn(bool on);
	bool isSoundOn() const { return m_soundOn; }
	void setSoundOn(bool on) { m_soundOn = on; }
	bool isPause() const { return m_pause; }
	// Stores the pause and pauses or resumes the hero's game scene.
	void setPause(bool pause);

	// Experience of this play: the hero writes it, the end scene reads it.
	int xpThisPlay = 0;

	// Changes the score behind its guard, as a memory editor would (tests).
	void tamperScoreForTests(int score) { m_score.tamperForTests(score); }

private:
	GameController() = default;

	// Ends the application if the score or the coins were changed outside.
	void checkGuards() const;

	Ninja* m_ninja = nullptr;
	NinjaHooks m_hooks;
	bool m_autoRun = false;
	bool m_doubleScore = false;
	int m_doubleRate = 0;
	int m_ninjaType = 0;
	int m_bestScore = 0;
	GuardedInt m_score{0x27d4eb2fu};
	float m_timeGame = 0.0f;
	float m_timeAuto = 0.0f;
	float m_timeMagnet = 0.0f;
	float m_timeDouble = 0.0f;
	int m_nextCheckPointIndex = 0;
	int m_starNumberThisCheckRound = 0;
	bool m_musicOn = false;
	bool m_soundOn = false;
	bool m_pause = false;
	GuardedInt m_coinsThisPlay{0x165667b1u};
	int m_killThisPlay = 0;
	float m_timeThisPlay = 0.0f;
	float m_bonusPower = 0.0f;
	int m_totalCp = 0;
};
