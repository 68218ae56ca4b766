/*
 * Turns a star, tells whether a node is near enough to land on it, and plays its pop-in. show()
 * only shrinks the sprite and sets a countdown; update() runs that down and starts the action, so
 * a star that gets no updates stays at scale 0. Turn and scale go to the child sprite, which
 * leaves the node itself to be positioned.
 */
#include "special/SpecialStar.h"

#include <cmath>

#include "action/Actions.h"
#include "base/Log.h"
#include "base/Random.h"
#include "sprite/Sprite.h"

namespace {

const char* const kFrame = "b_back_special_star0.png";
const mv::Vec2 kDefaultPosition{300.0f, 300.0f};

// Pop-in: a random wait below this, a grow past the final size, a settle.
constexpr float kMaxWait = 0.5f;
constexpr float kGrowTime = 0.5f;
constexpr float kGrowRate = 0.3f;
constexpr float kOvershoot = 0.1f;
constexpr float kSettleTime = 0.05f;

constexpr float kFullTurn = 360.0f;

}  // namespace

SpecialStar::~SpecialStar() = default;

SpecialStar* SpecialStar::create() {
	return mv::createAutoreleased<SpecialStar>();
}

bool SpecialStar::init() {
	if (!Node::init()) return false;
	m_sprite = mv::Sprite::createWithSpriteFrameName(kFrame);
	if (!m_sprite) return false;
	addChild(m_sprite);
	m_sprite->setScale(m_r / kDefaultR);
	setPosition(kDefaultPosition);
	buildPopIn();
	scheduleUpdate();
	return true;
}

void SpecialStar::buildPopIn() {
	// The overshoot is added, not multiplied: radius 60 rests at 0.75 and grows to 0.85 first.
	const float scale = m_r / kDefaultR;
	m_popIn = mv::Sequence::create(mv::EaseIn::create(mv::ScaleTo::create(kGrowTime, scale + kOvershoot), kGrowRate),
	                               mv::ScaleTo::create(kSettleTime, scale));
}

// --- Shape ---

void SpecialStar::setR(float r) {
	// Written as a negated test so that NaN is refused as well.
	if (!(r > 0.0f) || !std::isfinite(r)) {
		mv::Log::warn("special", "star radius %g ignored, keeping %g", static_cast<double>(r),
		              static_cast<double>(m_r));
		return;
	}
	if (r == m_r) return;
	m_r = r;
	// A pop-in under way would settle at the old size.
	m_sprite->stopAction(m_popIn.get());
	// A wait not yet run out is dropped too, so the star shows at its new size at once.
	m_popInWait = -1.0f;
	m_sprite->setScale(m_r / kDefaultR);
	buildPopIn();
}

bool SpecialStar::checkCollision(const mv::Node* node) const {
	if (!node) return false;
	const float reach = m_r + kRimGap;
	const mv::Vec2 d = node->getPosition() - getPosition();
	// Squares are compared: radius 60 reaches 100, so an offset of (60, 80) gives 10000 and still
	// counts.
	return d.x * d.x + d.y * d.y <= reach * reach;
}

// --- Running ---

void SpecialStar::show() {
	m_sprite->stopAction(m_popIn.get());
	m_sprite->setScale(0.0f);
	m_popInWait = mv::Random::shared().uniform() * kMaxWait;
}

void SpecialStar::update(float dt) {
	// Kept within one turn so a star that spins through many visits keeps
	// its precision.
	m_sprite->setRotation(std::fmod(m_sprite->getRotation() + getRotateSpeed(dt), kFullTurn));
	if (m_popInWait < 0.0f) return;
	m_popInWait -= dt;
	if (m_popInWait > 0.0f) return;
	// Cleared before the start, or the next frame would start the action again.
	m_popInWait = -1.0f;
	m_sprite->runAction(m_popIn.get());
}

void SpecialStar::pause() {
	// The sprite runs the pop-in while the node has the update, so both must stop.
	m_sprite->pauseSchedulerAndActions();
	pauseSchedulerAndActions();
}

void SpecialStar::resume() {
	m_sprite->resumeSchedulerAndActions();
	resumeSchedulerAndActions();
}
