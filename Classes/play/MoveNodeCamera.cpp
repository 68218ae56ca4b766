// The world driver as the camera: following the flight, framing each landing,
// the big-cannon sequence and the revive.
#include <algorithm>
#include <cmath>

#include "action/Actions.h"
#include "app/GameController.h"
#include "app/ScreenChanger.h"
#include "app/starlists/StarLists.h"
#include "effects/BackLayer.h"
#include "effects/BigCannonEffectBack.h"
#include "effects/BigCannonEffectFront.h"
#include "hud/GameMenuLayer.h"
#include "hud/TimeUI.h"
#include "play/BugList.h"
#include "play/GameScene.h"
#include "play/MoveNode.h"
#include "play/ScaleNode.h"
#include "play/Star.h"

namespace {

// Where a cannon is put in the zoom node's space: left, and on the side
// away from its shot so the shot crosses the screen.
const mv::Vec2 kCannonAimingUp{-240.0f, -150.0f};
const mv::Vec2 kCannonAimingDown{-240.0f, 150.0f};
const mv::Vec2 kSpecialStarSpot{-40.0f, -30.0f};
const mv::Vec2 kReviveSpot{-200.0f, -200.0f};

constexpr float kCannonMoveTime = 0.3f;
constexpr float kCannonMoveRate = 0.5f;
constexpr float kCannonZoomTime = 0.2f;
constexpr float kAutoCannonTime = 0.2f;
constexpr float kBigCannonCentreTime = 1.0f;
constexpr float kBigCannonWait = 1.0f;
constexpr float kBigCannonTurn = 1.0f;
constexpr float kBigCannonAim = 0.5f;
// Touches stay refused until just before the cannon fires.
constexpr float kBigCannonLock = 2.0f;
constexpr float kBackgroundShake = 6.0f;
constexpr float kPlanetZoomTime = 0.3f;
constexpr float kSpecialTime = 0.5f;
constexpr float kReviveTime = 0.3f;

// The frame a planet landing keeps in view (design points, before offsets).
constexpr float kViewWidth = 900.0f;
constexpr float kViewHeight = 600.0f;
constexpr float kViewHalfHeight = 300.0f;
constexpr float kLeftEdge = -420.0f;
constexpr float kLeftMargin = 60.0f;

// The camera out of a big cannon: held back at first, then racing to catch
// the hero, then normal.
constexpr float kFactorStart = 0.2f;
constexpr float kFactorCatchUp = 1.6f;
constexpr float kFactorNormal = 1.0f;
constexpr float kFactorStartTime = 0.5f;
constexpr float kFactorCatchUpTime = 1.1f;

// An auto-jump second step gains this much height back per step.
constexpr float kAutoJumpLift = 0.25f;

float movementTime(float dt) {
	return dt > 0.05f ? 0.04f : dt;
}

}  // namespace

void MoveNode::buildCameraActions() {
	m_cameraMove = mv::MoveTo::create(kPlanetZoomTime, mv::Vec2());
	m_cannonCameraMove = mv::MoveTo::create(kCannonMoveTime, mv::Vec2());
	m_cannonCameraEase = mv::EaseIn::create(m_cannonCameraMove.get(), kCannonMoveRate);
	m_zoomAction = mv::ScaleTo::create(kPlanetZoomTime, 1.0f);
	m_bigCannonTurn = mv::RotateTo::create(kBigCannonTurn, 0.0f);
	m_bigCannonSequence = mv::Sequence::create({mv::DelayTime::create(kBigCannonWait), m_bigCannonTurn.get(),
	                                            mv::DelayTime::create(kBigCannonAim),
	                                            mv::CallFunc::create([this] { specialCannonCallBack(); })});
	m_cannonFactorAction =
	    mv::Sequence::create({mv::CallFunc::create([this] { m_bigCannonCameraFactor = kFactorStart; }),
	                          mv::DelayTime::create(kFactorStartTime),
	                          mv::CallFunc::create([this] { m_bigCannonCameraFactor = kFactorCatchUp; }),
	                          mv::DelayTime::create(kFactorCatchUpTime),
	                          mv::CallFunc::create([this] { m_bigCannonCameraFactor = kFactorNormal; })});
}

mv::Node* MoveNode::getZoomNode() const {
	return getParent();
}

ScaleNode* MoveNode::getScaleNode() const {
	return dynamic_cast<ScaleNode*>(getParent());
}

GameScene* MoveNode::getGameScene() const {
	return getParent() ? dynamic_cast<GameScene*>(getParent()->getParent()) : nullptr;
}

void MoveNode::startClock(bool started) {
	GameScene* game = getGameScene();
	GameMenuLayer* menu = game ? game->getGameMenuLayer() : nullptr;
	if (TimeUI* clock = menu ? menu->getTimeUI() : nullptr) clock->start(started);
}

void MoveNode::moveCameraTo(mv::Vec2 target, float time) {
	stopAction(m_cameraMove.get());
	m_cameraMove->init(time, target);
	runAction(m_cameraMove.get());
}

void MoveNode::zoomTo(float zoom, float time) {
	mv::Node* zoomNode = getZoomNode();
	if (!zoomNode) return;
	zoomNode->stopAction(m_zoomAction.get());
	m_zoomAction->init(time, zoom, zoom);
	zoomNode->runAction(m_zoomAction.get());
}

void MoveNode::stopCamera() {
	stopAllActions();
	if (mv::Node* zoomNode = getZoomNode()) zoomNode->stopAllActions();
	// Stopping ends a big cannon's factor steps too; a landing ends the shot.
	m_bigCannonCameraFactor = kFactorNormal;
}

void MoveNode::move(float dx, float dy, float dt) {
	const float steps = movementTime(dt) * 60.0f;
	setPosition(getPositionX() + dx * steps, getPositionY() + dy * steps);
}

// --- Flight ---

void MoveNode::dealJump(float dt) {
	const float vx = m_ninja->getSpeedX();
	const float vy = m_ninja->getSpeedY();
	const Star* from = m_ninja->getOnStar();
	const bool fromPlanet = !from || from->isPlanet();
	const bool autoRun = GameController::getInstance().isAutoRun();
	switch (m_ninja->getJumpState()) {
		case Ninja::kFlying:
			if (fromPlanet) {
				// Half speed keeps the arc's peak and landing in view; in
				// auto-jump the hero steps twice.
				move(-vx / 2.0f, -vy / 2.0f, dt);
				if (autoRun) move(-vx / 2.0f, kAutoJumpLift - vy / 2.0f, dt);
			} else if (autoRun) {
				move(-vx, -vy, dt);
			} else if (from->isBigCannon()) {
				move(-vx * m_bigCannonCameraFactor, -vy * m_bigCannonCameraFactor, dt);
			} else {
				move(-vx, -vy, dt);
			}
			break;
		case Ninja::kKillingSmall:
			if (fromPlanet) {
				move(-vx / 2.0f, -vy / 2.0f, dt);
			} else {
				move(-vx, -vy, dt);
			}
			break;
		default:
			// A big bug's slash holds the camera.
			break;
	}
}

// --- Landings ---

void MoveNode::dealScale(int k) {
	Star* star = getStar(k);
	if (!star) return;
	stopCamera();
	if (m_specialStar->isVisible() && m_specialStar->getStarIndex() < star->getStarIndex()) hideSpecialStar();
	if (star->getKind() == StarLists::kHidden && !m_specialStar->isVisible()) star->setKind(StarLists::kOrdinary);
	if (star->isPlanet()) {
		dealScaleMove(k);
	} else if (star->isBigCannon()) {
		dealScaleBigCannon(star);
	} else {
		dealScaleCannon(star);
	}
}

void MoveNode::dealScaleCannon(Star* cannon) {
	const mv::Vec2 spot = cannon->getNextAngle() > 0.0f ? kCannonAimingUp : kCannonAimingDown;
	stopAction(m_cannonCameraEase.get());
	m_cannonCameraMove->init(kCannonMoveTime, spot - cannon->getPosition());
	runAction(m_cannonCameraEase.get());
	zoomTo(1.0f, kCannonZoomTime);
}

void MoveNode::dealScaleBigCannon(Star* cannon) {
	const float aim = -cannon->getNextAngle();
	if (GameController::getInstance().isAutoRun()) {
		// The hero fires at once in auto-jump: no turn, no wait.
		cannon->setRotation(aim);
		const mv::Vec2 spot = cannon->getNextAngle() > 0.0f ? kCannonAimingUp : kCannonAimingDown;
		moveCameraTo(spot - cannon->getPosition(), kAutoCannonTime);
		zoomTo(1.0f, kAutoCannonTime);
		return;
	}
	startClock(false);
	m_ninja->lockNinja(kBigCannonLock);
	// One sequence serves every big cannon: only the one the hero sits in runs it.
	if (Star* previous = dynamic_cast<Star*>(m_bigCannonSequence->getTarget())) {
		previous->stopAction(m_bigCannonSequence.get());
	}
	m_bigCannonTurn->init(kBigCannonTurn, aim);
	cannon->runAction(m_bigCannonSequence.get());
	moveCameraTo(-cannon->getPosition(), kBigCannonCentreTime);
	zoomTo(1.0f, kBigCannonCentreTime);
}

void MoveNode::specialCannonCallBack() {
	// Fires only the cannon the hero still stands in.
	Star* cannon = m_ninja->getOnStar();
	if (m_ninja->getNinjaState() != Ninja::kStanding || !cannon || !cannon->isBigCannon()) return;
	m_ninja->setRotatePosition(-cannon->getNextAngle(), cannon->getR(), cannon->getPosition());
	m_ninja->setNinjaState(Ninja::kInAir);
	m_bigCannonEffectBack->showOut();
	m_bigCannonEffectFront->showOut();
	GameScene* game = getGameScene();
	if (BackLayer* back = game ? game->getBackLayer() : nullptr) back->shake(kBackgroundShake);
	startClock(true);
	// Set now: the steps start with the next frame, this frame's camera too is held back.
	m_bigCannonCameraFactor = kFactorStart;
	runAction(m_cannonFactorAction.get());
}

void MoveNode::dealScaleMove(int k) {
	const Star* landed = getStar(k);
	const Star* next = getStar((k + 1) % kStarCount);
	if (!landed || !next) return;
	const mv::Vec2 a = landed->getScalePosition();
	const mv::Vec2 b = next->getScalePosition();
	// Between them: the ring, or the special star offered beside a kind-1 star.
	const mv::Vec2 c =
	    landed->getKind() == StarLists::kHidden ? m_specialStar->getScalePosition() : m_bugLists[k]->getScalePosition();
	const float r0 = landed->getR();
	const float r1 = next->getR();
	const float ox = ScreenChanger::getOffsetX();
	const float oy = ScreenChanger::getOffsetY();

	const float spanX = std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x}) + r0 + r1;
	const float spanY = std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y}) + r0 + r1;
	float zoom = std::min((2.0f * ox + kViewWidth) / spanX, (2.0f * oy + kViewHeight) / spanY);
	// The landed star sits at the vertical centre, so the ring and the next
	// star must each fit in half the height, whichever side they lie on (the
	// next star too when it lies opposite the ring). Level with the star they
	// set no limit.
	const float rise = std::max(std::fabs(c.y - a.y), std::fabs(b.y - a.y));
	if (rise > 0.0f) zoom = std::min(zoom, (oy + kViewHalfHeight) / rise);

	zoomTo(zoom, kPlanetZoomTime);
	const mv::Vec2 own = landed->getPosition();
	moveCameraTo(mv::Vec2((kLeftEdge - ox + r0) / zoom - own.x + kLeftMargin, -own.y), kPlanetZoomTime);
	m_ninja->setDirectScale(1.0f / zoom);
}

void MoveNode::dealScaleSpecial() {
	stopCamera();
	moveCameraTo(kSpecialStarSpot - m_specialStar->getPosition(), kSpecialTime);
	zoomTo(1.0f, kSpecialTime);
	if (ScaleNode* zoomNode = getScaleNode()) zoomNode->enterSpecialGame();
}

void MoveNode::reviveNinja() {
	const Star* star = m_ninja->getOnStar();
	if (!star) return;
	moveCameraTo(kReviveSpot - star->getPosition(), kReviveTime);
	zoomTo(1.0f, kReviveTime);
}
