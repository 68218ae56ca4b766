// The special-stage hero: set-up, states, touches, motion and looks. The
// variants and their tables are in SpecialNinjaHeroes.cpp and
// SpecialNinjaTables.cpp.
#include "special/SpecialNinja.h"

#include <cmath>
#include <cstdio>

#include "action/Actions.h"
#include "app/GameController.h"
#include "base/Log.h"
#include "director/Director.h"
#include "play/ScaleNode.h"
#include "profile/GameCount.h"
#include "services/MusicManager.h"
#include "special/SpecialBug.h"
#include "special/SpecialLayer.h"
#include "special/SpecialStar.h"
#include "sprite/Sprite.h"
#include "touch/TouchDispatcher.h"

namespace {

constexpr float kPi = 3.14159265358979f;

// A leap launches at this share of the hero speed (9 points a frame).
constexpr float kLeapShare = 0.9f;
// The second leap: 20 degrees off the vertical at this share (7 points a frame).
constexpr float kSecondLeapShare = 0.7f;
constexpr float kSin20 = 0.34202f;
constexpr float kCos20 = 0.93969f;
constexpr float kSecondLeapRotation = 30.0f;
// The arc's gravity is this share of the play's (-0.15 points a frame squared).
constexpr float kGravityShare = 0.15f * 4.0f;

// Used only by the big-bug slash. The leap animation sets the scale back to 1 and calls
// setSwordLightJumpPosition() to undo the move.
const mv::Vec2 kKillBigLightPosition{0.0f, 30.0f};
constexpr float kKillBigLightScale = 0.5f;

float radians(float degrees) {
	return degrees * kPi / 180.0f;
}

float degrees(float radians) {
	return radians * 180.0f / kPi;
}

// Movement code counts a long frame as a short one, so a hitch does not
// throw the hero off its arc.
float movementTime(float dt) {
	// A frame of exactly 0.05 s still counts in full; anything longer counts as 0.04 s, which is
	// 2.4 frames of 1/60 s.
	return dt > 0.05f ? 0.04f : dt;
}

// Tolerates a missing action, because onExit() lets the retained ones go and an animation can
// still be chosen after that.
void run(mv::Node* node, mv::Action* action) {
	if (node && action) node->runAction(action);
}

}  // namespace

SpecialNinja::~SpecialNinja() = default;

// --- Creation ---

bool SpecialNinja::initSpecialNinja(int hero) {
	// The number indexes DIRECT_POSITION below, so it is checked before anything uses it; with the
	// assert compiled out, creation fails instead.
	MV_ASSERT(hero >= 1 && hero <= kHeroCount, "the special hero is one of heroes 1..5");
	if (hero < 1 || hero > kHeroCount) return false;
	if (!Node::init()) return false;
	m_hero = hero;

	char stand[32];
	std::snprintf(stand, sizeof stand, "ninjastand_%d.png", hero);
	m_body = mv::Sprite::createWithSpriteFrameName(stand);
	// An empty sprite stands in for a missing frame, so m_body is never null; setNinjaAnimation(),
	// pause() and resume() use it unchecked.
	if (!m_body) m_body = mv::Sprite::create();
	addChild(m_body);
	// Its leap animation gives it its frames.
	m_swordLight = mv::Sprite::create();
	m_swordLight->setVisible(false);
	addChild(m_swordLight);
	m_arrow = mv::Sprite::createWithSpriteFrameName("ninja_direct.png");
	if (!m_arrow) m_arrow = mv::Sprite::create();
	m_arrow->setAnchorPoint({0.5f, 0.0f});
	m_arrow->setPosition(DIRECT_POSITION[hero - 1]);
	m_arrow->setVisible(false);
	addChild(m_arrow);

	// Needs m_hero and the sprites in place, since the variant builds its actions for hero(). No
	// animation is chosen here: m_animation stays -1, so the first setNinjaAnimation() takes
	// effect.
	initAnimation();
	setSwordLightJumpPosition();
	park(kOut);
	scheduleUpdate();
	return true;
}

// --- State ---

void SpecialNinja::setNinjaState(int state) {
	if (state == m_state) return;
	switch (state) {
		case kStanding: {
			m_state = kStanding;
			m_taps = 0;
			m_leapKind = kPlainLeap;
			// The angle is worked out once, on entering the state, so setOnStar() has to come
			// before setNinjaState(kStanding).
			if (m_star) {
				const float dx = getPositionX() - m_star->getPositionX();
				const float dy = getPositionY() - m_star->getPositionY();
				if (dy != 0.0f) {
					// atan() cannot tell opposite sides apart, so the sign of dy picks the half.
					// Up and right of the centre by (1, 1) gives 45 + 270 = 315; down and right by
					// (1, -1) gives -45 + 90 = 45. Both match the clockwise angle
					// setRotatePosition() expects.
					m_angle = degrees(std::atan(dx / dy)) + (dy < 0.0f ? 90.0f : 270.0f);
				} else {
					// Level with the centre: the limits of the same formula.
					m_angle = dx > 0.0f ? 360.0f : dx < 0.0f ? 180.0f : 270.0f;
				}
				// Face away from the star at once: a tap can come before the
				// next update puts the hero on the rim.
				setRotation(m_angle + 90.0f);
			} else {
				mv::Log::warn("special", "the hero stands on no star; it keeps its place");
			}
			setNinjaAnimation(kAnimStand);
			MusicManager::playSound("m_stand");
			break;
		}
		case kLeaping: {
			m_state = kLeaping;
			m_frameCounter = 0;
			SpecialBug::resetLeapCounters();
			// Rotation 0 points up and grows clockwise, so sine gives x and cosine gives y: at 90
			// degrees the whole speed goes to the right.
			const float r = radians(getRotation());
			const float v = GameController::getNinjaSpeed() * kLeapShare;
			m_launchSpeedX = m_speedX = v * std::sin(r);
			m_launchSpeedY = m_speedY = v * std::cos(r);
			// move() computes the arc from this point, the launch speed and the flight time, so
			// all three are set together at each launch.
			m_launchPoint = getPosition();
			m_flightTime = 0.0f;
			setNinjaAnimation(kAnimLeap);
			m_leapKind = kPlainLeap;
			MusicManager::playSound("m_jump");
			break;
		}
		case kOut:
		case kEntering:
			park(state);
			break;
		case kStandingQuiet:
			m_state = kStandingQuiet;
			m_taps = 0;
			setNinjaAnimation(kAnimStand);
			break;
		default:
			mv::Log::warn("special", "the special hero has no state %d", state);
			break;
	}
}

// Shared by kOut and kEntering; only kEntering switches to the leap animation. The x comes from
// the class-wide show type, not from m_stageType, so the show type must be set before the hero is
// parked.
void SpecialNinja::park(int state) {
	m_state = state;
	m_leapKind = kPlainLeap;
	setRotation(0.0f);
	if (state == kEntering) setNinjaAnimation(kAnimLeap);
	const float x = SpecialLayer::getShowType() == 2 ? kParkRotateX : kParkX;
	setPosition(x, kParkY);
	m_launchPoint = getPosition();
	clearSpeeds();
}

// Leaves m_launchPoint alone. With the speeds and flight time at zero, the next move() starts from
// that point, so park() and move() set it to the current position first.
void SpecialNinja::clearSpeeds() {
	m_speedX = m_speedY = 0.0f;
	m_launchSpeedX = m_launchSpeedY = 0.0f;
	m_flightTime = 0.0f;
}

void SpecialNinja::setSpecialNinjaJumpState(int kind) {
	// A second hit of the same kind during a slash does not restart it. A hit of the other kind
	// replaces the slash, and the stopped sequence never reaches its callback.
	if (kind == m_leapKind) return;
	switch (kind) {
		case kPlainLeap:
			m_leapKind = kind;
			setNinjaAnimation(kAnimLeap);
			break;
		case kKillBigLeap:
			m_leapKind = kind;
			setNinjaAnimation(kAnimKillBig);
			break;
		case kKillSmallLeap:
			m_leapKind = kind;
			setNinjaAnimation(kAnimKillSmall);
			break;
		default:
			mv::Log::warn("special", "the special hero has no leap kind %d", kind);
			break;
	}
}

void SpecialNinja::killBigCallBack() {
	setSpecialNinjaJumpState(kPlainLeap);
}

void SpecialNinja::killSmallCallBack() {
	setSpecialNinjaJumpState(kPlainLeap);
}

// --- Looks ---

void SpecialNinja::setNinjaAnimation(int animation) {
	if (animation == m_animation) return;
	if (animation < kAnimStand || animation > kAnimKillBig) {
		mv::Log::warn("special", "the special hero has no animation %d", animation);
		return;
	}
	m_animation = animation;
	// Stopping the body also cancels a pending kill callback, so landing in the middle of a slash
	// cannot bring the leap animation back on a standing hero.
	m_body->stopAllActions();
	m_swordLight->stopAllActions();
	m_arrow->setVisible(false);
	switch (animation) {
		case kAnimStand:
			run(m_body, m_standAction.get());
			m_swordLight->setScale(1.0f);
			m_swordLight->setVisible(false);
			m_arrow->setVisible(true);
			break;
		case kAnimLeap:
			run(m_body, m_leapAction.get());
			m_swordLight->setScale(1.0f);
			m_swordLight->setVisible(true);
			setSwordLightJumpPosition();
			run(m_swordLight, m_swordLeapAction.get());
			break;
		case kAnimKillSmall:
			m_swordLight->setVisible(false);
			m_swordLight->setPosition(0.0f, 0.0f);
			run(m_body, m_killSmallAction.get());
			run(m_swordLight, m_swordKillSmallAction.get());
			break;
		case kAnimKillBig:
			m_swordLight->setScale(kKillBigLightScale);
			m_swordLight->setVisible(false);
			m_swordLight->setPosition(kKillBigLightPosition);
			run(m_body, m_killBigAction.get());
			run(m_swordLight, m_swordKillBigAction.get());
			break;
		default:
			break;
	}
}

// Empty in the base. It is called from the set-up and again at each switch to the leap animation,
// and the variant's override does the work.
void SpecialNinja::setSwordLightJumpPosition() {}

bool SpecialNinja::isGoodBug(int) const {
	return false;
}

// --- Touch ---

bool SpecialNinja::touchBegan(const mv::Touch&) {
	if (ScaleNode::getStageType() != ScaleNode::kSpecialStage) return false;
	if (SpecialLayer::getShowType() != m_stageType) return false;
	// m_taps is 1 after the launch and 2 after the second leap, so a third tap changes nothing
	// until standing sets it back to 0.
	if (m_state == kStanding) {
		m_taps = 1;
		setNinjaState(kLeaping);
	} else if (m_state == kLeaping && m_taps == 1) {
		secondLeap();
	}
	return true;
}

// The state is already kLeaping, and setNinjaState() ignores a repeated state, so the new launch
// is set up here by hand. At v = 7 it is about 2.4 points a frame sideways and 6.6 up; no sideways
// drift counts as drifting right. The 30 degree tilt lasts until the next update, when faceSpeed()
// turns the hero to the real 20.
void SpecialNinja::secondLeap() {
	m_taps = 2;
	const float v = GameController::getNinjaSpeed() * kSecondLeapShare;
	if (m_speedX < 0.0f) {
		setRotation(-kSecondLeapRotation);
		m_launchSpeedX = -v * kSin20;
	} else {
		setRotation(kSecondLeapRotation);
		m_launchSpeedX = v * kSin20;
	}
	m_launchSpeedY = v * kCos20;
	m_speedX = m_launchSpeedX;
	m_speedY = m_launchSpeedY;
	m_launchPoint = getPosition();
	m_flightTime = 0.0f;
	GameCount::getInstance().addDoubleJumpTimes(1);
	MusicManager::playSound("m_jump");
}

// --- Motion ---

void SpecialNinja::update(float dt) {
	// The hero's parent is the arena and the arena's parent is the layer; a hidden layer stops all
	// motion.
	mv::Node* arena = getParent();
	mv::Node* layer = arena ? arena->getParent() : nullptr;
	if (!layer || !layer->isVisible()) return;
	switch (m_state) {
		case kStanding:
			if (!m_star) break;
			// The angle follows the star's turn, and the place is worked out afresh from the
			// star's current position, so a star that moves carries the hero along.
			m_angle += m_star->getRotateSpeed(dt);
			setRotatePosition(m_angle, m_star->getR(), m_star->getPosition());
			break;
		case kLeaping:
			// A big-bug kill is a slow motion: one step in five updates.
			if (m_leapKind != kKillBigLeap || ++m_frameCounter % kSlowMotionFrames == 0) move(dt);
			faceSpeed();
			break;
		case kEntering:
			// No faceSpeed() here, so the hero falls upright, and the fall check below ignores
			// this state: an entering hero that misses the stars drops on until move() brings it
			// back to the top.
			move(dt);
			break;
		default:
			break;
	}
	if (m_state == kLeaping && getPositionY() < kFallY) {
		if (auto* stage = dynamic_cast<SpecialLayer*>(layer)) stage->enterNormalStage();
		// Parks the hero even if no visit was running to be ended; once out of kLeaping, the check
		// above cannot fire again.
		setNinjaState(kOut);
	}
}

void SpecialNinja::move(float dt) {
	if (getPositionY() < kReturnBelowY) {
		setPositionY(kReturnY);
		m_launchPoint = getPosition();
		clearSpeeds();
		return;
	}
	m_flightTime += movementTime(dt);
	const float g = GameController::getA() * kGravityShare;
	// m_speedY serves the facing and the getters only. The position comes from the launch values,
	// so changing the current speed alone does not bend the path.
	m_speedY += movementTime(dt) * 60.0f * g;
	const float t = m_flightTime * 60.0f;
	// Closed form in frames, so rounding does not build up. Launched straight up at 9 with g =
	// -0.15, the hero peaks after 60 frames at 540 - 270 = 270 points above the launch point.
	setPosition(m_launchPoint.x + t * m_launchSpeedX, m_launchPoint.y + t * m_launchSpeedY + g / 2.0f * t * t);
}

void SpecialNinja::faceSpeed() {
	if (m_speedY > 0.0f) {
		setRotation(degrees(std::atan(m_speedX / m_speedY)));
	} else if (m_speedY < 0.0f) {
		// atan() only covers the upward half, so a falling hero gets half a turn more: speed (3,
		// -3) gives -45 + 180 = 135, down to the right. With both speeds zero the rotation is
		// kept.
		setRotation(degrees(std::atan(m_speedX / m_speedY)) + 180.0f);
	} else if (m_speedX != 0.0f) {
		// Level flight faces the way it goes.
		setRotation(m_speedX > 0.0f ? 90.0f : 270.0f);
	}
}

void SpecialNinja::setRotatePosition(float angle, float radius, mv::Vec2 centre) {
	m_angle = angle;
	setRotation(angle + 90.0f);
	const float a = radians(angle);
	const float reach = radius + SpecialStar::kRimGap;
	// Subtracting the sine makes growing angles run clockwise with y up. At angle 270 the hero is
	// straight above the centre and its rotation is 360, upright.
	setPosition(centre.x + std::cos(a) * reach, centre.y - std::sin(a) * reach);
}

// --- Running ---

void SpecialNinja::pause() {
	m_body->pauseSchedulerAndActions();
	m_swordLight->pauseSchedulerAndActions();
	pauseSchedulerAndActions();
}

void SpecialNinja::resume() {
	m_body->resumeSchedulerAndActions();
	m_swordLight->resumeSchedulerAndActions();
	resumeSchedulerAndActions();
}

void SpecialNinja::onEnter() {
	Node::onEnter();
	// After an exit the actions are gone and have to be built again. Testing the stand action is
	// enough, since all seven are built and released together.
	if (!actionsBuilt()) initAnimation();
	if (!m_touchRegistered) {
		mv::Director::getInstance().getTouchDispatcher().addTargetedDelegate(this, kTouchPriority, true, this);
		m_touchRegistered = true;
	}
}

void SpecialNinja::onExit() {
	if (m_touchRegistered) {
		mv::Director::getInstance().getTouchDispatcher().removeDelegate(this);
		m_touchRegistered = false;
	}
	// Running actions stay alive with the action manager until they stop.
	releaseActions();
	Node::onExit();
}

void SpecialNinja::releaseActions() {
	m_standAction = nullptr;
	m_leapAction = nullptr;
	m_swordLeapAction = nullptr;
	m_killSmallAction = nullptr;
	m_killBigAction = nullptr;
	m_swordKillSmallAction = nullptr;
	m_swordKillBigAction = nullptr;
}
