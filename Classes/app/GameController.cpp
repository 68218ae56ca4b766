/*
 * Keeps the running totals of a play and passes on what needs the hero or the music. Launch calls
 * initGameData once and each play starts with initPlayGameData; between them the setters and
 * adders move the fields. Reads and additions of score and coins check both guards first, and hero
 * requests fall back to a default or do nothing while the hero or its hook is absent.
 */
#include "app/GameController.h"

#include <algorithm>
#include <climits>

#include "profile/DataManager.h"
#include "profile/GameCount.h"
#include "profile/GameData.h"
#include "profile/IntegrityGuard.h"
#include "services/MusicHooks.h"

namespace {

// Returns the pointer by reference so that getInstance and releaseInstance change the same one; as
// a function-local static it is ready even for calls made during static initialisation.
GameController*& slot() {
	static GameController* game = nullptr;
	return game;
}

// Its initialiser creates the instance during static start-up; the comma drops the reference and
// leaves true.
[[maybe_unused]] const bool kCreatedAtStart = (GameController::getInstance(), true);

// Adds in 64 bits, so the sum cannot overflow before it is limited: INT_MAX and 5 give INT_MAX.
int saturatingSum(int a, int b) {
	const long long sum = static_cast<long long>(a) + b;
	if (sum > INT_MAX) return INT_MAX;
	if (sum < INT_MIN) return INT_MIN;
	return static_cast<int>(sum);
}

}  // namespace

GameController& GameController::getInstance() {
	if (!slot()) slot() = new GameController();
	return *slot();
}

void GameController::releaseInstance() {
	delete slot();
	slot() = nullptr;
}

bool GameController::hasInstance() {
	return slot() != nullptr;
}

// --- Start-up and plays ---

void GameController::initGameData() {
	DataManager::getAllData();
	setScore(0);
	m_coinsThisPlay.set(0);
	DataManager::saveData();
	xpThisPlay = 0;
}

void GameController::initPlayGameData() {
	m_autoRun = false;
	m_doubleScore = false;
	setScore(0);
	m_pause = false;
	m_totalCp = 0;
	m_timeGame = static_cast<float>(GameData::checkPoint[0][0]);
	m_starNumberThisCheckRound = GameData::checkPoint[0][1];
	// Star indices count from 0, so a first round of 10 stars ends at index 9; reachNextCP then
	// adds the next round's count, and 12 more stars give 21.
	m_nextCheckPointIndex = m_starNumberThisCheckRound - 1;
	xpThisPlay = 0;
	m_timeThisPlay = 0.0f;
	m_timeDouble = 0.0f;
	m_timeMagnet = 0.0f;
	m_timeAuto = 0.0f;
	m_bonusPower = 0.0f;
	m_coinsThisPlay.set(0);
	m_killThisPlay = 0;
	m_doubleRate = 1;
}

// --- Hero ---

bool GameController::isNinjaStanding() const {
	if (!m_ninja) return false;
	// With a hero but no hook installed, the hero counts as standing.
	return !m_hooks.isStanding || m_hooks.isStanding(m_ninja);
}

int GameController::getComboBug() const {
	return m_ninja && m_hooks.getBugCombo ? m_hooks.getBugCombo(m_ninja) : 0;
}

// --- Props ---

void GameController::setAutoRun(bool on) {
	m_autoRun = on;
	MusicHooks::playGameBackMusic();
}

bool GameController::isMagnet() const {
	return m_ninja && m_hooks.isMagnet && m_hooks.isMagnet(m_ninja);
}

void GameController::setMagnet(bool on) {
	if (m_ninja && m_hooks.setMagnet) m_hooks.setMagnet(m_ninja, on);
	MusicHooks::playGameBackMusic();
}

void GameController::setDoubleScore(bool on) {
	// Tests the old state before it is overwritten, so switching on twice flashes once.
	if (on && !m_doubleScore && m_ninja && m_hooks.showUseDouble) m_hooks.showUseDouble(m_ninja);
	m_doubleScore = on;
	MusicHooks::playGameBackMusic();
}

// --- Time and checkpoints ---

void GameController::addTimeGame(float t) {
	if (t >= 0.0f) m_timeGame += t;
}

void GameController::addCPTimeGame(int k) {
	m_timeGame += static_cast<float>(GameData::checkPoint[GameData::checkPointRow(k)][0]);
}

void GameController::reachNextCP() {
	++m_totalCp;
	m_starNumberThisCheckRound = GameData::checkPoint[GameData::checkPointRow(m_totalCp)][1];
	m_nextCheckPointIndex += m_starNumberThisCheckRound;
}

// --- Score and coins ---

void GameController::checkGuards() const {
	if (!m_score.isIntact()) IntegrityGuard::fail("score");
	if (!m_coinsThisPlay.isIntact()) IntegrityGuard::fail("coins of the play");
}

int GameController::getScore() const {
	checkGuards();
	return m_score.get();
}

void GameController::setScore(int score) {
	m_score.set(score);
}

void GameController::addScore(int n) {
	checkGuards();
	if (n < 0) n = 0;
	if (m_doubleScore) {
		// Multiplied in 64 bits and limited to 0..INT_MAX: 1000 points at rate 3 become 3000, and
		// the counter receives that multiplied amount too.
		const long long multiplied = static_cast<long long>(n) * m_doubleRate;
		n = static_cast<int>(std::clamp<long long>(multiplied, 0, INT_MAX));
		GameCount::getInstance().addDoubleStateScore(n);
	}
	m_score.set(saturatingSum(m_score.get(), n));
}

int GameController::getCoinsThisPlay() const {
	checkGuards();
	return m_coinsThisPlay.get();
}

void GameController::addCoinsThisPlay(int n) {
	checkGuards();
	// A negative n is let through here and lowers the total, unlike in addScore.
	m_coinsThisPlay.set(saturatingSum(m_coinsThisPlay.get(), n));
}

// --- Switches and pause ---

void GameController::setMusicOn(bool on) {
	m_musicOn = on;
	if (on) {
		MusicHooks::resumeBackgroundMusic();
	} else {
		MusicHooks::pauseBackgroundMusic();
	}
}

void GameController::setPause(bool pause) {
	m_pause = pause;
	if (m_ninja && m_hooks.setScenePaused) m_hooks.setScenePaused(m_ninja, pause);
}
