// The hero settling a leap: the landing and standing bookkeeping, the
// checkpoint, the combo score and the revive.
#include <algorithm>
#include <climits>
#include <cmath>

#include "app/GameController.h"
#include "app/LeapGeometry.h"
#include "app/starlists/StarLists.h"
#include "base/Log.h"
#include "effects/Dust.h"
#include "hud/CheckPointTime.h"
#include "hud/GameMenuLayer.h"
#include "hud/TimeUI.h"
#include "play/FaceCS.h"
#include "play/MoveNode.h"
#include "play/Ninja.h"
#include "play/Star.h"
#include "profile/GameCount.h"
#include "profile/GameData.h"
#include "services/DataAnalysis.h"
#include "services/MusicManager.h"

namespace {

// Every tenth checkpoint round from the fifth on is a bonus round: every
// landing keeps the combo and the ring ahead comes doubled.
constexpr int kBonusRoundCycle = 10;
constexpr int kBonusRound = 5;
// The most seconds a checkpoint pays for the bonus power.
constexpr float kBonusCap = 15.0f;
// A pending auto-jump pickup runs at least this long.
constexpr float kPickupAutoTime = 3.0f;
constexpr int kXpPerStar = 10;
// A revived hero falls back in from this far above its star.
constexpr float kReviveHeight = 400.0f;

bool isBonusRound() {
	return GameController::getInstance().getTotalCp() % kBonusRoundCycle == kBonusRound;
}

}  // namespace

// --- Landing (entering kLanding) ---

void Ninja::enterLanding() {
	Star* star = m_onStar;
	MV_ASSERT(star != nullptr, "the hero lands on a star");
	if (!star) return;
	GameController& game = GameController::getInstance();
	if (game.isAutoRun() || isBonusRound()) m_killAllThisJump = true;
	if (star->getKind() != StarLists::kSpecial) bookCombo(star);

	if (star->isPlanet()) {
		MusicManager::playSound("m_stand");
		m_dust->show();
	} else {
		MusicManager::playSound("m_cannon_in");
	}

	m_jumpDegree = 0;
	if (star->isPlanet()) {
		m_angle = angleFrom(star);
	} else {
		m_angle = star->isBigCannon() ? 0.0f : std::fmod(360.0f - star->getNextAngle(), 360.0f);
	}
	playToAnimation(kAnimStand);

	if (star->getStarIndex() == game.getNextCheckPointIndex()) bookCheckpoint(star);

	GameCount& counts = GameCount::getInstance();
	if (game.isAutoRun()) counts.addAutoStars(1);
	counts.addJumpStars(1);
	game.xpThisPlay = star->getStarIndex() * kXpPerStar;

	if (game.isAutoRun()) setNinjaState(kStanding);

	if (MoveNode* world = getMoveNode()) {
		world->showSmallProp();
		if (isBonusRound() && !star->isMultiListShown()) world->showMultiList();
	}
}

float Ninja::angleFrom(const Star* star) const {
	const mv::Vec2 off = getPosition() - star->getPosition();
	// The engine angle is clockwise: minus the mathematical one.
	const float degrees = -std::atan2(off.y, off.x) * 180.0f / LeapGeometry::kPi;
	return degrees < 0.0f ? degrees + 360.0f : degrees;
}

void Ninja::bookCombo(Star* star) {
	GameController& game = GameController::getInstance();
	if (m_killAllThisJump) {
		setFaceState(FaceCS::kSmile);
		++m_jumpCombo;
		const int score = countComboScore(m_bugCombo, m_killBigThisJump);
		m_comboScore = score;
		setComboScore(score + m_killScoreThisJump);
		// A single bug is no chain.
		if (m_bugCombo > 1) game.addScore(score);
		GameCount& counts = GameCount::getInstance();
		if (m_bugCombo > counts.getMaxCombo()) counts.setMaxCombo(m_bugCombo);
		game.addBonusPower(1.0f);
		// The clock stands still in a big cannon, and so does its bonus bar.
		if (!star->isBigCannon()) {
			if (TimeUI* clock = getTimeUI()) clock->updateBonusPower();
		}
	} else {
		m_jumpCombo = 0;
		m_bugCombo = 0;
		m_comboScore = 0;
		setComboScore(m_killScoreThisJump);
	}
	if (m_killThisJump) {
		m_killThisJump = false;
	} else {
		setFaceState(FaceCS::kLost);
		GameCount::getInstance().addNoBugsJumpTimes(1);
	}
	setComboState(1);
}

void Ninja::bookCheckpoint(Star*) {
	GameController& game = GameController::getInstance();
	const int next = game.getTotalCp() + 1;
	const int seconds = GameData::checkPoint[GameData::checkPointRow(next)][0];
	const float bonus = std::min(game.getBonusPower(), kBonusCap);
	game.addCPTimeGame(next);
	GameMenuLayer* menu = getGameMenuLayer();
	if (CheckPointTime* banner = menu ? menu->getCheckPointTime() : nullptr) {
		banner->show(seconds + static_cast<int>(bonus), true);
	}
	if (TimeUI* clock = menu ? menu->getTimeUI() : nullptr) {
		clock->addBonus();
	} else {
		// No HUD to cash the bonus in (a bare play field): the play still gets it.
		game.addTimeGame(bonus);
		game.setBonusPower(0.0f);
	}
	game.reachNextCP();
}

// --- Standing (entering kStanding) ---

void Ninja::enterStanding() {
	m_jumpDegree = 0;
	playToAnimation(kAnimStand);
	// The special star keeps the leap's flags for the landing after the stage.
	if (!m_onStar || m_onStar->getKind() != StarLists::kSpecial) {
		m_killAllThisJump = false;
		m_killBigThisJump = false;
	}
	if (m_autoPickupPending) {
		GameController& game = GameController::getInstance();
		if (!game.isAutoRun()) game.setAutoRun(true);
		game.setTimeAuto(std::max(game.getTimeAuto(), kPickupAutoTime));
	}
}

// --- Combo score ---

int Ninja::countComboScore(int n, bool big) {
	const int bugs = std::max(n, 0);
	int multiplier = COMBO_MULTIPLIER[kComboLevels - 1];
	for (int i = 0; i < kComboLevels - 1; ++i) {
		if (bugs < COMBO_STEPS[i]) {
			multiplier = COMBO_MULTIPLIER[i];
			break;
		}
	}
	const long long base = big ? 100LL * bugs + 1000 : 10LL * bugs + 100;
	return static_cast<int>(std::min(base * multiplier, static_cast<long long>(INT_MAX)));
}

// --- Revive ---

void Ninja::revive() {
	m_jumpCombo = 0;
	m_bugCombo = 0;
	setRotation(0.0f);
	if (m_onStar) {
		setPosition(m_onStar->getPosition() + mv::Vec2(0.0f, kReviveHeight));
	} else {
		mv::Log::warn("play", "a revive without a star to fall back onto; falling from where the hero is");
	}
	m_launchPoint = getPosition();
	setNinjaState(kFallingIn);
	m_speedX = m_speedY = 0.0f;
	m_launchSpeedX = m_launchSpeedY = 0.0f;
	m_flightTime = 0.0f;
	++m_reviveTimes;
	DataAnalysis::saveMe(getRevivetimes());

	m_killAllThisJump = false;
	m_killBigThisJump = false;
	// The landing after a revive is not a leap without bugs.
	m_killThisJump = true;

	if (MoveNode* world = getMoveNode()) world->reviveNinja();
	setVisible(true);
	GameCount::getInstance().addReviveTimes(1);
	setFaceState(FaceCS::kSmile);
}
