// The hero in motion: riding its star, firing in auto-jump, the flight from
// the launch point and the slow motion of a big-bug kill.
#include <cmath>

#include "app/GameController.h"
#include "app/LeapGeometry.h"
#include "play/Bug.h"
#include "play/MoveNode.h"
#include "play/Ninja.h"
#include "play/Star.h"

namespace {

// Movement code counts a long frame as a short one, so a hitch does not
// throw the hero off its arc or its rim.
float movementTime(float dt) {
	return dt > 0.05f ? 0.04f : dt;
}

float radians(float degrees) {
	return degrees * LeapGeometry::kPi / 180.0f;
}

// Engine degrees reduced to [0, 360).
float wrapDegrees(float degrees) {
	float wrapped = std::fmod(degrees, 360.0f);
	if (wrapped < 0.0f) wrapped += 360.0f;
	return wrapped >= 360.0f ? 0.0f : wrapped;
}

// A cannon seats the hero this far beyond its offset: deeper in a big one.
constexpr float kCannonSeat = 40.0f;
constexpr float kBigCannonSeat = 50.0f;
// In auto-jump the hero fires once within 20 degrees of its launch angle per
// 1/60 s of frame time, so a fast planet cannot carry it past.
constexpr float kAutoWindowPerSecond = 1200.0f;
// A shot out of a cannon that passes the next star is pulled back along its
// line by this much of the frame time.
constexpr float kPullBack = -1.5f;
// During a big-bug kill the hero steps on every this-many frames.
constexpr int kSlowMotion = 5;

}  // namespace

// --- Placing ---

void Ninja::setRotatePosition(float angle, float distance, mv::Vec2 centre) {
	m_angle = wrapDegrees(angle);
	setRotation(m_angle + 90.0f);
	const float a = radians(m_angle);
	setPosition(centre + mv::Vec2(std::cos(a), -std::sin(a)) * (distance + m_height / 2.0f));
}

float Ninja::getNinjaRotation() const {
	float rho = std::fmod(getRotation(), 360.0f);
	if (rho < 0.0f) rho += 360.0f;
	float facing = 90.0f - rho;
	if (facing < -180.0f) facing += 360.0f;
	return facing;
}

mv::Vec2 Ninja::getScalePosition() const {
	const mv::Vec2 own = getPosition();
	return getParent() ? getParent()->getPosition() + own : own;
}

void Ninja::placeOnRim() {
	setRotatePosition(m_angle, m_onStar->getR(), m_onStar->getPosition());
}

int Ninja::launchOffset() const {
	// Whole degrees: trunc drops the fraction towards zero and % keeps the
	// dividend's sign. The angle is kept in [0, 360), so only a launch angle
	// below zero gives a negative remainder.
	const int angle = static_cast<int>(std::trunc(m_angle));
	const int launch = m_onStar ? static_cast<int>(std::trunc(m_onStar->getNextAngle())) : 0;
	return 90 - ((angle + 90) % 360) - (launch % 360);
}

void Ninja::snapToLaunch() {
	setRotatePosition(-m_onStar->getNextAngle(), m_onStar->getR(), m_onStar->getPosition());
}

bool Ninja::isCannonShot() const {
	return m_onStar && !m_onStar->isPlanet();
}

void Ninja::updateOnCannon(Star* cannon) {
	const float offset = static_cast<float>(onCannonOffset[m_type - 1]);
	if (cannon->isBigCannon()) {
		// It turns to its shot with the hero inside.
		setRotatePosition(cannon->getRotation(), offset + kBigCannonSeat, cannon->getPosition());
	} else {
		setRotatePosition(m_angle, offset + kCannonSeat, cannon->getPosition());
	}
}

void Ninja::rideStar(float dt) {
	// In two halves, so auto-jump may fire half-way through the turn.
	const float half = m_onStar->getRotateSpeed(dt) / 2.0f;
	setRotatePosition(m_angle + half, m_onStar->getR(), m_onStar->getPosition());
	if (GameController::getInstance().isAutoRun()) {
		const float window = kAutoWindowPerSecond * movementTime(dt);
		const int g = launchOffset();
		if (static_cast<float>(g * g) < window * window) {
			snapToLaunch();
			setNinjaState(kInAir);
			return;
		}
	}
	setRotatePosition(m_angle + half, m_onStar->getR(), m_onStar->getPosition());
}

// --- Per-frame step ---

void Ninja::update(float dt) {
	switch (m_state) {
		case kFallingIn:
			move(dt);
			break;
		case kLanding:
			if (!m_onStar) break;
			if (m_onStar->isPlanet()) {
				setRotatePosition(m_angle + m_onStar->getRotateSpeed(dt), m_onStar->getR(), m_onStar->getPosition());
			} else {
				updateOnCannon(m_onStar);
			}
			break;
		case kStanding:
			if (!m_onStar) break;
			if (m_onStar->isPlanet()) {
				rideStar(dt);
			} else {
				updateOnCannon(m_onStar);
				if (GameController::getInstance().isAutoRun()) setNinjaState(kInAir);
			}
			break;
		case kInAir:
			dealJump(dt);
			break;
		default:
			break;
	}
}

// --- Flight ---

void Ninja::setSpeed(float vx, float vy) {
	m_speedX = vx;
	m_speedY = vy;
	m_launchSpeedX = vx;
	m_launchSpeedY = vy;
	m_launchPoint = getPosition();
	m_flightTime = 0.0f;
}

void Ninja::move(float dt) {
	const float step = movementTime(dt);
	m_flightTime += step;
	const float t = m_flightTime * 60.0f;
	// Out of a cannon the shot is straight.
	const float a = m_state == kInAir && isCannonShot() ? 0.0f : GameController::getA();
	m_speedY += a * step * 60.0f;
	setPosition(LeapGeometry::flightPosition(m_launchPoint, mv::Vec2(m_launchSpeedX, m_launchSpeedY), a, t));
}

void Ninja::jump(float dt) {
	move(dt);
	// Auto-jump flies twice as fast.
	if (GameController::getInstance().isAutoRun()) move(dt);
	if (m_speedX != 0.0f || m_speedY != 0.0f) setRotation(std::atan2(m_speedX, m_speedY) * 180.0f / LeapGeometry::kPi);
	if (m_state != kInAir || !isCannonShot()) return;
	// A shot never carries the hero past the next star.
	const MoveNode* world = getMoveNode();
	const Star* next = world ? world->getNextStar(m_onStar) : nullptr;
	if (next && getPositionX() > next->getPositionX()) move(kPullBack * movementTime(dt));
}

bool Ninja::isBodyAnimationDone() const {
	return !m_body->getActionByTag(kBodyActionTag);
}

void Ninja::dealJump(float dt) {
	switch (m_jumpState) {
		case kKillingSmall:
			jump(dt);
			if (m_actionNow != kAnimKillSmall || isBodyAnimationDone()) {
				m_jumpState = kFlying;
				playToAnimation(kAnimJump);
			}
			break;
		case kKillingBig:
			if (m_actionNow != kAnimKillBig || isBodyAnimationDone()) {
				m_jumpState = kFlying;
				playToAnimation(kAnimJump);
				if (m_bug) m_bug->setBugState(Bug::kKilled);
				break;
			}
			if (m_slowFrames % kSlowMotion == 0) jump(dt);
			++m_slowFrames;
			break;
		default:
			jump(dt);
			break;
	}
}
