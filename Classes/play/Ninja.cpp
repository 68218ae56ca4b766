#include "play/Ninja.h"

#include <cmath>
#include <utility>

#include "action/Actions.h"
#include "app/GameController.h"
#include "app/LeapGeometry.h"
#include "play/Star.h"
#include "sprite/Animation.h"

namespace {

struct HeroSize {
	float width;
	float height;
};

// Collision sizes of heroes 1..5.
constexpr HeroSize kSizes[Ninja::kTypeCount] = {{34, 81}, {30, 80}, {60, 80}, {60, 80}, {60, 80}};

float radians(float degrees) {
	return degrees * LeapGeometry::kPi / 180.0f;
}

void installStarHooks() {
	StarHooks hooks = Star::getHooks();
	hooks.getNinjaState = [](Ninja* n) { return n->getNinjaState(); };
	hooks.getOnStar = [](Ninja* n) { return n->getOnStar(); };
	hooks.getNinjaRotation = [](Ninja* n) { return n->getNinjaRotation(); };
	hooks.getWidth = [](Ninja* n) { return n->getWidth(); };
	hooks.getPosition = [](Ninja* n) { return n->getPosition(); };
	hooks.getSpeed = [](Ninja* n) { return mv::Vec2(n->getSpeedX(), n->getSpeedY()); };
	hooks.setRotatePosition = [](Ninja* n, float angle, float distance, mv::Vec2 centre) {
		n->setRotatePosition(angle, distance, centre);
	};
	Star::setHooks(std::move(hooks));
}

}  // namespace

const mv::Vec2 Ninja::DIRECT_POSITION[kTypeCount] = {{0, 10}, {0, 10}, {0, 10}, {0, 0}, {0, 0}};

Ninja::Ninja() = default;
Ninja::~Ninja() = default;

Ninja* Ninja::createNinja(int ninjaType) {
	if (ninjaType < 1 || ninjaType > kTypeCount) return nullptr;
	auto* hero = new Ninja();
	hero->setHeroType(ninjaType, kSizes[ninjaType - 1].width, kSizes[ninjaType - 1].height);
	if (!hero->initNinja()) {
		hero->release();
		return nullptr;
	}
	hero->autorelease();
	return hero;
}

void Ninja::setHeroType(int type, float width, float height) {
	m_type = type;
	m_width = width;
	m_height = height;
}

bool Ninja::isGoodBug(int) const {
	return false;
}

bool Ninja::initNinja() {
	if (!Node::init()) return false;
	setVisible(false);
	schedule(&Ninja::update);
	installStarHooks();
	return true;
}

void Ninja::reset() {
	unschedule(&Ninja::lockCallBack);
	stopAllActions();
	m_state = kStanding;
	m_onStar = nullptr;
	m_jumpState = kFlying;
	m_speedX = m_speedY = 0.0f;
	m_launchPoint = {};
	m_launchSpeedX = m_launchSpeedY = 0.0f;
	m_flightTime = 0.0f;
	m_magnet = false;
	m_locked = false;
	m_directScale = 1.0f;
	setRotation(0.0f);
	setVisible(false);
}

// --- State ---

void Ninja::setNinjaState(int state, Star* star) {
	if (state == m_state) return;
	if (star) m_onStar = star;
	m_state = state;
	if (state == kInAir) {
		const float rho = radians(getRotation());
		const float speed = GameController::getNinjaSpeed() * (isCannonShot() ? 2.0f : 1.0f);
		m_speedX = std::sin(rho) * speed;
		m_speedY = std::cos(rho) * speed;
		m_launchSpeedX = m_speedX;
		m_launchSpeedY = m_speedY;
		m_launchPoint = getPosition();
		m_flightTime = 0.0f;
		m_jumpState = kFlying;
		playToAnimation(1);
	} else if (state == kFallingIn) {
		m_speedX = m_speedY = 0.0f;
		m_launchSpeedX = m_launchSpeedY = 0.0f;
		m_launchPoint = getPosition();
		m_flightTime = 0.0f;
		setVisible(true);
		playToAnimation(1);
	} else if (state == kLanding || state == kStanding) {
		playToAnimation(0);
	} else if (state == kDead) {
		playToAnimation(4);
	}
}

bool Ninja::isCannonShot() const {
	return m_onStar && !m_onStar->isPlanet();
}

// --- Motion ---

void Ninja::setRotatePosition(float angle, float distance, mv::Vec2 centre) {
	setRotation(angle + 90.0f);
	const float a = radians(angle);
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

void Ninja::move(float dt) {
	m_flightTime += dt > 0.05f ? 0.04f : dt;
	const float t = m_flightTime * 60.0f;
	const float a = m_state == kInAir && isCannonShot() ? 0.0f : GameController::getA();
	const mv::Vec2 launchSpeed(m_launchSpeedX, m_launchSpeedY);
	const mv::Vec2 speed = LeapGeometry::flightSpeed(launchSpeed, a, t);
	m_speedX = speed.x;
	m_speedY = speed.y;
	setPosition(LeapGeometry::flightPosition(m_launchPoint, launchSpeed, a, t));
}

void Ninja::update(float dt) {
	if (m_state == kInAir || m_state == kFallingIn) move(dt);
}

// --- Looks and controls ---

void Ninja::lockNinja(float seconds) {
	m_locked = true;
	scheduleOnce(&Ninja::lockCallBack, seconds);
}

void Ninja::lockCallBack(float) {
	m_locked = false;
}

void Ninja::pause() {
	pauseSchedulerAndActions();
}

void Ninja::resume() {
	resumeSchedulerAndActions();
}

// Stand-in bodies until the hero's full behaviour lands.
void Ninja::changeNinjaState() {}
bool Ninja::touchBegan(const mv::Touch&) {
	return false;
}
void Ninja::jump(float dt) {
	move(dt);
}
void Ninja::dealJump(float dt) {
	jump(dt);
}
void Ninja::playToAnimation(int id) {
	m_actionNow = id;
}
void Ninja::setMagnet(bool on) {
	m_magnet = on;
}
void Ninja::setDirectScale(float scale) {
	m_directScale = scale;
}
void Ninja::showUseAddtime() {}
void Ninja::showUseDouble() {}
void Ninja::showKillBigSword() {}
void Ninja::showTail() {}
void Ninja::revive() {}
int Ninja::countComboScore(int, bool) {
	return 0;
}
void Ninja::setComboState(int) {}
void Ninja::setComboScore(int) {}
void Ninja::onEnter() {
	Node::onEnter();
}
void Ninja::onExit() {
	Node::onExit();
}
