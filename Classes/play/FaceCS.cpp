/*
 * Runs a portrait driven by a timed state and, independently, a glow switched on and off by its
 * callers. setFaceState plays a movement and sets its time; update counts that down and returns to
 * normal through the same method. The glow's actions are built once, started by showBestScore and
 * stopped by reset, with the batch node's visible flag as the record of whether it is showing.
 */
#include "play/FaceCS.h"

#include <cstdio>

#include "action/Actions.h"
#include "app/GameController.h"
#include "app/ScreenChanger.h"
#include "armature/Armature.h"
#include "base/Log.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteBatchNode.h"

namespace {

constexpr mv::Vec2 kPlace{60.0f, 570.0f};
// Hero 3's portrait is drawn larger: it sits higher and smaller.
constexpr int kRaisedHero = 3;
constexpr mv::Vec2 kRaisedPlace{60.0f, 580.0f};
constexpr float kRaisedScale = 0.9f;

// The glow: three copies a third of a cycle apart, each fading and growing
// out, then snapping back small.
constexpr float kGlowGrowTime = 1.5f;
constexpr float kGlowGrownScale = 2.5f;
constexpr float kGlowFadeInTime = 0.25f;
constexpr float kGlowShrinkTime = 0.05f;
constexpr float kGlowSmallScale = 0.5f;
constexpr float kGlowRestTime = 0.2f;
// Fade and grow each last 1.75 s (1.5 + 0.25 and 1.5 + 0.05 + 0.2), so they repeat in step; a
// third of that is 0.5833.
constexpr float kGlowStartDelays[FaceCS::kGlowCount] = {0.0f, 0.5833f, 1.1667f};
// 0.1 degree per 1/60 s.
constexpr float kGlowTurnPerSecond = 6.0f;

}  // namespace

FaceCS::FaceCS() = default;
FaceCS::~FaceCS() = default;

FaceCS* FaceCS::create() {
	return createWithHero(GameController::getInstance().getNinjaType());
}

FaceCS* FaceCS::createWithHero(int ninjaType) {
	return mv::createAutoreleasedWith<FaceCS>(&FaceCS::initWithHero, ninjaType);
}

bool FaceCS::initWithHero(int ninjaType) {
	if (!Node::init()) return false;
	// The type also selects the row of FACE_ANIMATIONTIME, so it is corrected before m_heroSlot is
	// set, which keeps the slot in 0..4.
	if (ninjaType < 1 || ninjaType > Ninja::kTypeCount) {
		mv::Log::warn("face", "hero %d is not 1..%d; showing hero 1", ninjaType, Ninja::kTypeCount);
		ninjaType = 1;
	}
	m_heroSlot = ninjaType - 1;

	const float ox = ScreenChanger::getOffsetX();
	const float oy = ScreenChanger::getOffsetY();
	if (ninjaType == kRaisedHero) {
		setPosition(kRaisedPlace.x - ox, kRaisedPlace.y + oy);
		setScale(kRaisedScale);
	} else {
		setPosition(kPlace.x - ox, kPlace.y + oy);
	}

	buildGlow();

	char name[32];
	std::snprintf(name, sizeof name, "face_%dProject", ninjaType);
	m_armature = mv::Armature::create(name);
	if (m_armature) {
		addChild(m_armature, kArmatureZ);
		m_armature->play(FACE_STATE[kDead]);
	}
	setFaceState(kNormal);
	scheduleUpdate();
	return true;
}

void FaceCS::buildGlow() {
	m_glow = mv::SpriteBatchNode::create("gamesceneui.png");
	if (!m_glow) {
		mv::Log::warn("face", "no gamesceneui.png for the best-score glow");
		return;
	}
	addChild(m_glow);
	m_glow->setVisible(false);
	for (int k = 0; k < kGlowCount; ++k) {
		mv::Sprite* sprite = mv::Sprite::createWithSpriteFrameName("ui_new_record_back.png");
		m_glow->addChild(sprite);
		m_glowSprites[k] = sprite;

		mv::FiniteTimeAction* fade =
		    mv::Sequence::create(mv::FadeOut::create(kGlowGrowTime), mv::FadeIn::create(kGlowFadeInTime));
		// Hidden while it shrinks, the copy is not seen snapping back; it shows again as the
		// fade-in ends.
		mv::FiniteTimeAction* grow =
		    mv::Sequence::create({mv::ScaleTo::create(kGlowGrowTime, kGlowGrownScale), mv::Hide::create(),
		                          mv::ScaleTo::create(kGlowShrinkTime, kGlowSmallScale),
		                          mv::DelayTime::create(kGlowRestTime), mv::Show::create()});
		m_glowCycles[k] = mv::RepeatForever::create(mv::Spawn::create(fade, grow));
		m_glowTurns[k] = mv::RepeatForever::create(mv::RotateBy::create(1.0f, kGlowTurnPerSecond));
		mv::Action* cycle = m_glowCycles[k].get();
		mv::Action* turn = m_glowTurns[k].get();
		// An endless action cannot be a step of a sequence, so a callback starts both loops after
		// the wait. It holds raw pointers; m_glowCycles and m_glowTurns keep the actions alive
		// between runs.
		m_glowStarts[k] = mv::Sequence::create(mv::DelayTime::create(kGlowStartDelays[k]), mv::Show::create(),
		                                       mv::CallFunc::create([sprite, cycle, turn] {
			                                       sprite->runAction(cycle);
			                                       sprite->runAction(turn);
		                                       }));
	}
}

// --- State ---

void FaceCS::setFaceState(int state) {
	if (state < 0 || state >= kStateCount) {
		mv::Log::warn("face", "no face state %d", state);
		return;
	}
	m_state = state;
	if (m_armature) m_armature->play(FACE_STATE[state]);
	// Hero 3 (slot 2) in the lost state reads index 2 + 4 * 2 = 10, which is 0.9 s. Setting the
	// current state again restarts its time.
	m_stateTimeLeft = state == kNormal ? 0.0f : FACE_ANIMATIONTIME[state + kStateCount * m_heroSlot];
}

void FaceCS::stateCallBack() {
	setFaceState(kNormal);
}

// Zero means nothing to count. The last step may go below zero, but setFaceState(kNormal) puts it
// back to 0, so the callback runs once per countdown.
void FaceCS::update(float dt) {
	if (m_stateTimeLeft <= 0.0f) return;
	m_stateTimeLeft -= dt;
	if (m_stateTimeLeft <= 0.0f) stateCallBack();
}

// --- New best score ---

bool FaceCS::isBestScoreShown() const {
	return m_glow && m_glow->isVisible();
}

void FaceCS::showBestScore() {
	if (!m_glow || m_glow->isVisible()) return;
	m_glow->setVisible(true);
	for (int k = 0; k < kGlowCount; ++k) {
		mv::Sprite* sprite = m_glowSprites[k];
		// An earlier run may have stopped at any size or opacity, so each copy is put back to its
		// start. It stays hidden until its own delay has passed.
		sprite->stopAllActions();
		sprite->setScale(kGlowSmallScale);
		sprite->setOpacity(255);
		sprite->setVisible(false);
		sprite->runAction(m_glowStarts[k].get());
	}
}

// Hiding the batch lets showBestScore run again; stopping the sprites ends loops that would
// otherwise go on unseen.
void FaceCS::reset() {
	if (!m_glow) return;
	m_glow->setVisible(false);
	for (mv::Sprite* sprite : m_glowSprites)
		sprite->stopAllActions();
}
