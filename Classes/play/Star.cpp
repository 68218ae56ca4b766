#include "play/Star.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "action/Actions.h"
#include "app/GameController.h"
#include "app/starlists/StarLists.h"
#include "base/Log.h"
#include "base/Random.h"
#include "director/Director.h"
#include "profile/TutorialManager.h"
#include "sprite/Animate.h"
#include "sprite/Animation.h"
#include "sprite/SpriteFrameCache.h"

const float Star::ADD_SPEED[Star::kAddSpeedCount] = {0,    0, 0.2f, 0, 0.1f, 0, 0.1f, 0, 0.1f, 0,
                                                     0.1f, 0, 0.1f, 0, 0.1f, 0, 0.1f, 0, 0.1f, 0};

namespace {

// The planet pictures' names, made once: re-skinning a star mid-play then
// allocates nothing. Backgrounds and variants beyond the table are clamped.
constexpr int kNameBackgrounds = 8;
constexpr int kNameVariants = 8;

const std::string& planetFrameName(int background, int variant) {
	static const auto names = [] {
		std::array<std::array<std::string, kNameVariants>, kNameBackgrounds> all;
		char name[48];
		for (int b = 0; b < kNameBackgrounds; ++b) {
			for (int v = 0; v < kNameVariants; ++v) {
				std::snprintf(name, sizeof name, "b_back_%d_star_%d.png", b, v);
				all[static_cast<size_t>(b)][static_cast<size_t>(v)] = name;
			}
		}
		return all;
	}();
	const int b = std::clamp(background, 0, kNameBackgrounds - 1);
	const int v = std::clamp(variant, 0, kNameVariants - 1);
	return names[static_cast<size_t>(b)][static_cast<size_t>(v)];
}

constexpr float kPlanetScaleRadius = 80.0f;
constexpr int kFlashFrames = 4;
constexpr float kFlashDelay = 0.08f;
constexpr int kRecoilTag = 0x5a17;
const mv::Vec2 kFlashPosition{120.0f, 40.0f};
const mv::Vec2 kBigFlashPosition{190.0f, 144.0f};
// The only background a star made at the start of a play can show.
constexpr int kStartBackground = 0;
constexpr int kStartVariants = 2;

StarHooks& hooks() {
	static StarHooks installed;
	return installed;
}

// Movement code counts a long frame as a short one, so a hitch does not throw
// the hero off the rim.
float movementTime(float dt) {
	return dt > 0.05f ? 0.04f : dt;
}

float spinCap(float r) {
	if (r < 89.0f) return 5.0f;
	if (r < 139.0f) return 4.0f;
	return 3.5f;
}

float addedSpin(int checkpoints) {
	const int n = std::clamp(checkpoints, 0, Star::kAddSpeedCount);
	float sum = 0.0f;
	for (int i = 0; i < n; ++i)
		sum += Star::ADD_SPEED[i];
	return sum;
}

int rowInt(const float* row, int column) {
	return static_cast<int>(row[column]);
}

mv::Animation* flashAnimation(const char* pattern) {
	mv::Animation* animation = mv::Animation::create();
	char name[32];
	for (int i = 0; i < kFlashFrames; ++i) {
		std::snprintf(name, sizeof name, pattern, i);
		animation->addSpriteFrameWithName(name);
	}
	animation->setDelayPerUnit(kFlashDelay);
	animation->setRestoreOriginalFrame(true);
	return animation;
}

// The flash plays once and leaves the sprite hidden; null when the animation
// has no frames (already reported as misses).
mv::FiniteTimeAction* flashAction(mv::Animation* animation) {
	if (!animation || animation->getFrameCount() == 0) return nullptr;
	return mv::Sequence::create(mv::Animate::create(animation), mv::Hide::create());
}

}  // namespace

// --- Hooks ---

void Star::setHooks(StarHooks installed) {
	hooks() = std::move(installed);
}

const StarHooks& Star::getHooks() {
	return hooks();
}

// --- Creation ---

Star::Star() = default;
Star::~Star() = default;

Star* Star::createStar(const float* row) {
	return mv::createAutoreleasedWith<Star>(&Star::initWithRow, row);
}

bool Star::initWithRow(const float* row) {
	if (!row) return false;
	if (!Sprite::init()) return false;
	m_starData = row;
	readRow(row);
	return initCreateStar();
}

bool Star::initCreateStar() {
	m_ninja = GameController::getInstance().getNinja();
	if (isPlanet()) {
		showPlanetFrame(kStartBackground, kStartVariants);
	} else {
		showCannonFrame();
	}
	schedule(&Star::update);
	initEffectAnimation();
	m_smallPropOffered = false;
	m_multiListShown = false;
	return true;
}

void Star::initEffectAnimation() {
	m_effect = mv::Sprite::createWithSpriteFrameName("cannonout_0.png");
	m_effect->setAnchorPoint({0.0f, 0.5f});
	m_effect->setPosition(kFlashPosition);
	m_effect->setVisible(false);
	addChild(m_effect);
	m_flashAnimation = flashAnimation("cannonout_%d.png");
	m_bigFlashAnimation = flashAnimation("cannonout_s_%d.png");
	buildEffectActions();
}

void Star::buildEffectActions() {
	m_flashAction = flashAction(m_flashAnimation.get());
	m_bigFlashAction = flashAction(m_bigFlashAnimation.get());
	m_recoilAction = mv::Sequence::create(mv::ScaleTo::create(0.1f, 0.8f, 1.0f), mv::ScaleTo::create(0.1f, 1.0f, 1.0f));
	m_recoilAction->setTag(kRecoilTag);
}

void Star::resetStar(const float* row) {
	MV_ASSERT(row != nullptr, "a star is reset with a row");
	if (!row) return;
	stopAllActions();
	m_effect->stopAllActions();
	m_effect->setVisible(false);
	m_starData = row;
	m_smallPropOffered = false;
	m_multiListShown = false;
	// The hero of this play; the one of the play the star was made in may be gone.
	m_ninja = GameController::getInstance().getNinja();
	readRow(row);
	if (isPlanet()) {
		showBackgroundFrame();
	} else {
		showCannonFrame();
	}
}

void Star::showBackgroundFrame() {
	if (!isPlanet()) return;
	const StarHooks& h = hooks();
	const int background = h.getBackgroundIndex ? h.getBackgroundIndex() : kStartBackground;
	const int variants = h.getBackStarKind ? h.getBackStarKind(background) : kStartVariants;
	showPlanetFrame(background, variants);
}

void Star::readRow(const float* row) {
	m_type = rowInt(row, StarLists::kType);
	m_r = row[StarLists::kRadius];
	m_nextAngle = row[StarLists::kAngle];
	m_nextX = row[StarLists::kReach];
	m_kind = rowInt(row, StarLists::kKind);
	m_rotateSpeed = GameController::getInstance().isAutoRun() ? 8.0f : row[StarLists::kSpin];
}

void Star::showCannonFrame() {
	// A big cannon waits at rest until the hero lands in it (the world driver
	// turns it then); an ordinary one points along its shot.
	if (isBigCannon()) {
		setDisplayFrameName("cannon_s.png");
		setRotation(0.0f);
	} else {
		setDisplayFrameName("cannon.png");
		setRotation(-m_nextAngle);
	}
	setScale(1.0f);
}

void Star::showPlanetFrame(int background, int variants) {
	setDisplayFrameName(planetFrameName(background, mv::R(std::max(variants, 1))));
	setR(m_r);
}

// --- Geometry ---

void Star::setR(float r) {
	m_r = r;
	setScale(r / kPlanetScaleRadius);
}

mv::Vec2 Star::getScalePosition() const {
	const mv::Vec2 own = getPosition();
	if (!getParent()) return own;
	const mv::Vec2 parent = getParent()->getPosition();
	return {parent.x + own.x, parent.y + own.y};
}

// --- Spin ---

float Star::getRotateSpeed(float dt) const {
	if (!isPlanet()) return 0.0f;
	return movementTime(dt) * 60.0f * m_rotateSpeed;
}

void Star::dealSpeed() {
	const bool negative = std::signbit(m_rotateSpeed);
	float s = std::fabs(m_rotateSpeed) + addedSpin(GameController::getInstance().getTotalCp());
	s = std::min(s, spinCap(m_r));
	m_rotateSpeed = negative ? -s : s;
}

void Star::takeSpin() {
	const GameController& game = GameController::getInstance();
	if (game.isAutoRun()) {
		m_rotateSpeed = 16.0f + (mv::Random::shared().uniform() * 2.0f - 1.0f);
		return;
	}
	m_rotateSpeed = m_starData ? m_starData[StarLists::kSpin] : 0.0f;
	if (isPlanet()) dealSpeed();
}

void Star::update(float dt) {
	takeSpin();

	// Tutorial: the first stars hold still once they have turned the standing
	// hero to the launch angle, so the hint can ask for the tap.
	TutorialManager& tutorial = TutorialManager::getInstance();
	const int step = tutorial.getStep();
	const StarHooks& h = hooks();
	if (step >= 5 && step <= 7 && m_ninja && m_starIndex <= 2 && h.getOnStar && h.getNinjaState &&
	    h.getOnStar(m_ninja) == this && h.getNinjaState(m_ninja) == 0) {
		const float facing = h.getNinjaRotation ? h.getNinjaRotation(m_ninja) : 0.0f;
		// Truncated towards zero, then the remainder with the dividend's sign.
		const double wholeFacing = std::fmod(std::trunc(static_cast<double>(facing)), 360.0);
		const double off = wholeFacing - static_cast<double>(m_nextAngle);
		const double spin = static_cast<double>(m_rotateSpeed);
		if (off * off < spin * spin) {
			m_rotateSpeed = 0.0f;
			if (h.setRotatePosition) h.setRotatePosition(m_ninja, -m_nextAngle, m_r, getPosition());
			if (tutorial.getHintShowing() != 1) tutorial.show();
		}
	}

	if (isPlanet()) setRotation(getRotation() + getRotateSpeed(dt));
}

// --- Hero ---

bool Star::checkCollision(Ninja* hero, const Star* star) {
	if (!hero || !star || !star->isVisible()) return false;
	const StarHooks& h = hooks();
	const float width = h.getWidth ? h.getWidth(hero) : 0.0f;
	const mv::Vec2 position = h.getPosition ? h.getPosition(hero) : mv::Vec2();
	const mv::Vec2 speed = h.getSpeed ? h.getSpeed(hero) : mv::Vec2();
	// An ordinary cannon is narrow across its bore; planets and big cannons are round.
	const bool narrow = !star->isPlanet() && !star->isBigCannon();
	const float reach = (narrow ? star->m_r * 2.0f / 3.0f : star->m_r) + width / 2.0f;
	const float dx = position.x + speed.x - star->getPositionX();
	const float dy = position.y + speed.y - star->getPositionY();
	return dx * dx + dy * dy < reach * reach;
}

// --- Cannon effect ---

void Star::showEffect() {
	if (isPlanet()) return;
	m_effect->setVisible(true);
	m_effect->stopAllActions();
	const bool big = isBigCannon();
	m_effect->setPosition(big ? kBigFlashPosition : kFlashPosition);
	if (!m_recoilAction) buildEffectActions();
	if (mv::FiniteTimeAction* flash = big ? m_bigFlashAction.get() : m_flashAction.get()) {
		m_effect->runAction(flash);
	}
	// Only the recoil is stopped: the star may be running the world driver's
	// turn-and-fire sequence, whose call-back brought us here.
	stopActionByTag(kRecoilTag);
	runAction(m_recoilAction.get());
}

// --- Running ---

void Star::pause() {
	m_effect->pauseSchedulerAndActions();
	pauseSchedulerAndActions();
}

void Star::resume() {
	m_effect->resumeSchedulerAndActions();
	resumeSchedulerAndActions();
}

void Star::onEnter() {
	Sprite::onEnter();
	if (!m_recoilAction) buildEffectActions();
}

void Star::onExit() {
	// A running flash is kept alive by the action manager until it stops.
	m_flashAction = nullptr;
	m_bigFlashAction = nullptr;
	m_recoilAction = nullptr;
	Sprite::onExit();
}
