// The hero's looks: its parts' animations and retained actions, the poses,
// the kill flash, the big slash and its zoom punch, the exhaust tail and the
// prop flashes.
#include <cstdio>
#include <vector>

#include "action/Actions.h"
#include "app/GameController.h"
#include "base/Log.h"
#include "director/Director.h"
#include "effects/TailLight.h"
#include "play/Magnet.h"
#include "play/Ninja.h"
#include "play/Star.h"
#include "renderer/TextureCache.h"
#include "sprite/Animate.h"
#include "sprite/Animation.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteBatchNode.h"

namespace {

// One place for every hero in the die pose, while the place in flight comes from the hero's own
// row.
const mv::Vec2 kDieLightPosition{8.0f, -43.0f};

// The three slashes of a big-bug kill.
constexpr int kSwordCount = 3;
constexpr float kSwordDelays[kSwordCount] = {0.04f, 0.15f, 0.3f};
constexpr float kSwordRotations[kSwordCount] = {0.0f, 120.0f, 240.0f};
constexpr float kSwordScales[kSwordCount] = {0.8f, 0.9f, 1.0f};
constexpr int kSwordFrames = 7;
constexpr float kSwordDelay = 0.05f;

// The zoom punch of a big-bug kill.
constexpr float kPunchRise = 0.3f;
constexpr float kPunchUp = 0.8f;
// A rate below 1 is what makes the rise quick at first and slower towards the top.
constexpr float kPunchRate = 0.3f;
constexpr float kPunchBack = 0.2f;

// The exhaust tail out of a cannon: a burst, then a loop of its last frames.
constexpr float kTailDelay = 0.025f;
// A finite count, but long: the big tail's loop is 9 frames * 0.025 s = 0.225 s, so 100 rounds
// last 22.5 s.
constexpr unsigned kTailLoops = 100;
constexpr int kTailLoopFirst = 14;

// The prop flashes.
constexpr int kAddTimeFrames = 10;
constexpr float kAddTimeDelay = 0.04f;
constexpr int kDoubleFrames = 6;
constexpr float kDoubleDelay = 1.0f / 13.0f;

// Both ends are included, so a set numbered from 0 passes its count minus one as last.
mv::Animation* framesOf(const char* pattern, int first, int last, float delay) {
	mv::Animation* animation = mv::Animation::create();
	char name[40];
	for (int i = first; i <= last; ++i) {
		std::snprintf(name, sizeof name, pattern, i);
		animation->addSpriteFrameWithName(name);
	}
	animation->setDelayPerUnit(delay);
	return animation;
}

mv::FiniteTimeAction* animate(mv::Animation* animation) {
	return animation ? mv::Animate::create(animation) : nullptr;
}

// The tag goes on the outer repeat, since that is the action the node runs and finds by tag. A
// looped action never ends by itself.
mv::Action* loop(mv::Animation* animation, int tag) {
	if (!animation) return nullptr;
	mv::Action* action = mv::RepeatForever::create(mv::Animate::create(animation));
	action->setTag(tag);
	return action;
}

// A finished action leaves its node, and isBodyAnimationDone relies on that: once the tag is gone
// from the body, dealJump returns from the kill to plain flight.
mv::FiniteTimeAction* once(mv::Animation* animation, int tag) {
	if (!animation) return nullptr;
	mv::FiniteTimeAction* action = mv::Animate::create(animation);
	action->setTag(tag);
	return action;
}

// A null action is skipped. For a kill this means that no tagged action is on the body, so
// dealJump goes back to flying at its next step.
void run(mv::Node* node, mv::Action* action) {
	if (node && action) node->runAction(action);
}

// Raises the target's scale by kPunchRise (fast at first) and brings it back
// to where it started: the zoom punch, whatever the zoom is when it starts.
class ZoomPunch : public mv::ActionInterval {
public:
	static ZoomPunch* create() { return mv::createAutoreleased<ZoomPunch>(); }
	bool init() { return initWithDuration(kPunchUp + kPunchBack); }

	void startWithTarget(mv::Node* target) override {
		ActionInterval::startWithTarget(target);
		// Read at each start, not at creation, because one retained punch is used again and again
		// and the zoom may differ each time.
		m_start = target->getScaleX();
	}

	// Climbs for the first 0.8 s and falls back in a straight line over the last 0.2 s. At 0.9 s
	// the rise is 1 - 0.1 / 0.2 = 0.5, which adds 0.15 to the starting scale; at the end it adds
	// nothing.
	void update(float t) override {
		const float at = t * getDuration();
		const float rise =
		    at < kPunchUp ? mv::easing::easeIn(at / kPunchUp, kPunchRate) : 1.0f - (at - kPunchUp) / kPunchBack;
		m_target->setScale(m_start + kPunchRise * rise);
	}

	ZoomPunch* clone() const override { return create(); }

private:
	float m_start = 1.0f;
};

}  // namespace

// --- Parts ---

void Ninja::initKillBigSwords() {
	mv::Texture2D* texture = mv::Director::getInstance().getTextureCache().textureForKey("gamescene0.png");
	// A batch node needs its texture at creation. Without it a plain node takes its place, so the
	// code that shows, hides and fills the holder stays the same.
	if (texture) {
		m_killBigSwords = mv::SpriteBatchNode::createWithTexture(texture);
	} else {
		mv::Log::warn("play", "\"gamescene0.png\" is not loaded; the hero's big slashes draw unbatched");
		m_killBigSwords = mv::Node::create();
	}
	// The slashes share one centre, each turned a further 120 degrees and a little larger. A slash
	// is seen only when both it and its holder are visible.
	for (int i = 0; i < kSwordCount; ++i) {
		m_swords[i] = mv::Sprite::createWithSpriteFrameName("ninja_kill_big_sword_0.png");
		m_swords[i]->setRotation(kSwordRotations[i]);
		m_swords[i]->setScale(kSwordScales[i]);
		m_swords[i]->setVisible(false);
		m_killBigSwords->addChild(m_swords[i]);
	}
	m_killBigSwords->setVisible(false);
	addChild(m_killBigSwords);
	m_swordAnimation = framesOf("ninja_kill_big_sword_%d.png", 0, kSwordFrames - 1, kSwordDelay);
}

void Ninja::initPropEffect() {
	m_propFlash = mv::Sprite::createWithSpriteFrameName("m_useaddtime0.png");
	m_propFlash->setVisible(false);
	addChild(m_propFlash);
	m_addTimeAnimation = framesOf("m_useaddtime%d.png", 0, kAddTimeFrames - 1, kAddTimeDelay);
	// Both flashes play on the same sprite, so each puts back the frame it found.
	m_addTimeAnimation->setRestoreOriginalFrame(true);
	m_doubleAnimation = framesOf("m_usedouble%d.png", 0, kDoubleFrames - 1, kDoubleDelay);
	m_doubleAnimation->setRestoreOriginalFrame(true);
}

void Ninja::initTail() {
	m_tail = mv::Sprite::createWithSpriteFrameName("2_0001.png");
	// Anchored at the middle of its top edge, so the tail hangs down from the hero's origin and
	// turns along with the hero.
	m_tail->setAnchorPoint({0.5f, 1.0f});
	m_tail->setVisible(false);
	addChild(m_tail);
	// The frame names run on without zero padding ("2_00010.png").
	m_bigTailAnimation = framesOf("2_000%d.png", 1, 22, kTailDelay);
	// The loop repeats only frames 14 to 22, so the opening burst is seen once, when the tail
	// starts.
	m_bigTailLoopAnimation = framesOf("2_000%d.png", kTailLoopFirst, 22, kTailDelay);
	m_tailAnimation = framesOf("1_000%d.png", 2, 23, kTailDelay);
	m_tailLoopAnimation = framesOf("1_000%d.png", kTailLoopFirst, 23, kTailDelay);
}

// Builds each action once from the animations, to be kept and run again on every use. The
// callbacks capture this without owning it, so the actions must not run after the hero is gone.
void Ninja::buildActions() {
	m_actionsBuilt = true;
	m_standAction = loop(m_standAnimation.get(), kBodyActionTag);
	m_jumpAction = loop(m_jumpAnimation.get(), kBodyActionTag);
	// The die pose is the standing frame, held.
	m_dieAction = loop(m_standAnimation.get(), kBodyActionTag);
	m_killSmallAction = once(m_killSmallAnimation.get(), kBodyActionTag);
	m_killBigAction = once(m_killBigAnimation.get(), kBodyActionTag);
	m_swordLightAction = loop(m_swordLightAnimation.get(), mv::Action::kInvalidTag);
	m_killFlashAction = nullptr;
	if (m_killFlashAnimation) {
		// The closing callback clears m_killFlashShowing; until it runs, playKillFlash ignores
		// further kills.
		m_killFlashAction = mv::Sequence::create({mv::Show::create(), mv::Animate::create(m_killFlashAnimation.get()),
		                                          mv::Hide::create(), mv::CallFunc::create([this] { setKillOver(); })});
	}

	m_addTimeFlashAction = mv::Sequence::create(animate(m_addTimeAnimation.get()), mv::Hide::create());
	// The fade lasts exactly as long as the frames, 6 / 13 or about 0.46 s, so the sprite is fully
	// faded when it is hidden.
	m_doubleFlashAction = mv::Sequence::create(
	    mv::Spawn::create(animate(m_doubleAnimation.get()), mv::FadeOut::create(kDoubleFrames * kDoubleDelay)),
	    mv::Hide::create());

	for (int i = 0; i < kSwordCount; ++i) {
		std::vector<mv::FiniteTimeAction*> steps = {mv::DelayTime::create(kSwordDelays[i]), mv::Show::create(),
		                                            animate(m_swordAnimation.get()), mv::Hide::create()};
		// The last slash hides the holder for all three. This works because each plays for 7 *
		// 0.05 = 0.35 s and the last starts latest: they end at 0.39, 0.50 and 0.65 s. If another
		// slash had the longest delay, it would be cut off.
		if (i == kSwordCount - 1) steps.push_back(mv::CallFunc::create([this] { m_killBigSwords->setVisible(false); }));
		m_swordActions[i] = mv::Sequence::create(steps);
	}

	m_bigTailAction = mv::Sequence::create(animate(m_bigTailAnimation.get()),
	                                       mv::Repeat::create(animate(m_bigTailLoopAnimation.get()), kTailLoops));
	m_tailAction = mv::Sequence::create(animate(m_tailAnimation.get()),
	                                    mv::Repeat::create(animate(m_tailLoopAnimation.get()), kTailLoops));
	m_zoomPunch = ZoomPunch::create();
}

// After this, looks can still be asked for without harm to the null members: run() skips a null
// action, and playKillFlash and startZoomPunch test for it themselves.
void Ninja::releaseActions() {
	m_actionsBuilt = false;
	m_standAction = nullptr;
	m_jumpAction = nullptr;
	m_dieAction = nullptr;
	m_killSmallAction = nullptr;
	m_killBigAction = nullptr;
	m_swordLightAction = nullptr;
	m_killFlashAction = nullptr;
	m_addTimeFlashAction = nullptr;
	m_doubleFlashAction = nullptr;
	for (auto& sword : m_swordActions)
		sword = nullptr;
	m_bigTailAction = nullptr;
	m_tailAction = nullptr;
	m_zoomPunch = nullptr;
}

// --- Looks ---

void Ninja::playToAnimation(int id) {
	// Clears the body first, so that at most one action carries kBodyActionTag and the check for a
	// finished kill cannot find an older one.
	m_body->stopAllActions();
	m_direct->setVisible(false);
	switch (id) {
		case kAnimStand:
			m_light->stopAllActions();
			m_light->setVisible(false);
			m_light->setScale(1.0f);
			run(m_body, m_standAction.get());
			m_direct->setVisible(true);
			break;
		case kAnimJump:
			m_light->setVisible(true);
			m_light->setScale(1.0f);
			setSwordLightJumpPosition();
			m_light->stopAllActions();
			run(m_light, m_swordLightAction.get());
			run(m_body, m_jumpAction.get());
			break;
		case kAnimKillSmall:
			run(m_body, m_killSmallAction.get());
			// Only hidden, not stopped; the jump that follows shows the light and restarts its
			// loop.
			m_light->setVisible(false);
			playKillFlash();
			break;
		case kAnimKillBig:
			run(m_body, m_killBigAction.get());
			playKillFlash();
			showKillBigSword();
			// The slow motion starts with a step in this frame.
			m_slowFrames = 0;
			break;
		case kAnimDie:
			m_light->setVisible(true);
			m_light->setPosition(kDieLightPosition);
			m_light->stopAllActions();
			run(m_light, m_swordLightAction.get());
			run(m_body, m_dieAction.get());
			break;
		default:
			mv::Log::warn("play", "the hero has no animation %d", id);
			return;
	}
	// dealJump compares this with the kill it is waiting for, so starting any other known
	// animation also ends the wait. An unknown id returns earlier and leaves the old value.
	m_actionNow = id;
}

void Ninja::playKillFlash() {
	// A second kill during a flash lets the running one finish instead of restarting it.
	if (m_killFlashShowing || !m_killFlashAction) return;
	m_killFlashShowing = true;
	m_killFlash->stopAllActions();
	m_killFlash->runAction(m_killFlashAction.get());
}

void Ninja::setKillOver() {
	m_killFlashShowing = false;
}

void Ninja::setMagnet(bool on) {
	m_magnet = on;
	if (m_magnetEffect) m_magnetEffect->setVisible(on);
}

void Ninja::setDirectScale(float scale) {
	m_directScale = scale;
	if (m_direct) m_direct->setScale(scale);
}

void Ninja::showUseAddtime() {
	m_propFlash->stopAllActions();
	m_propFlash->setScale(1.0f);
	// The double flash fades this shared sprite out, so full opacity has to be restored. Showing
	// it is also done here, as the flash actions contain no Show.
	m_propFlash->setOpacity(255);
	m_propFlash->setVisible(true);
	run(m_propFlash, m_addTimeFlashAction.get());
}

void Ninja::showUseDouble() {
	m_propFlash->stopAllActions();
	m_propFlash->setScale(1.0f);
	m_propFlash->setOpacity(255);
	m_propFlash->setVisible(true);
	run(m_propFlash, m_doubleFlashAction.get());
}

void Ninja::showKillBigSword() {
	m_killBigSwords->setVisible(true);
	for (int i = 0; i < kSwordCount; ++i) {
		// Stopping the third slash also drops its callback, so an earlier kill cannot hide the
		// holder in the middle of this one.
		m_swords[i]->stopAllActions();
		m_swords[i]->setVisible(false);
		run(m_swords[i], m_swordActions[i].get());
	}
	// No punch in auto-jump, nor after a cannon shot.
	if (!GameController::getInstance().isAutoRun() && m_onStar && m_onStar->isPlanet()) startZoomPunch();
}

void Ninja::startZoomPunch() {
	mv::Node* zoom = getZoomNode();
	if (!zoom || !m_zoomPunch) return;
	// The same action object is reused, so it has to leave the zoom node before it can run there
	// again.
	zoom->stopAction(m_zoomPunch.get());
	zoom->runAction(m_zoomPunch.get());
}

void Ninja::showTail() {
	// Reads the star the hero is leaving, so m_onStar must still be the cannon here. Without a
	// star the small tail plays.
	const bool big = m_onStar && m_onStar->isBigCannon();
	m_tail->stopAllActions();
	m_tail->setPosition(0.0f, 0.0f);
	m_tail->setVisible(true);
	run(m_tail, big ? m_bigTailAction.get() : m_tailAction.get());
	if (big) m_tailLight->show();
}

// Needed to end the tail, as its actions have no Hide of their own. It clears the light too,
// whichever tail was shown.
void Ninja::hideTail() {
	m_tail->stopAllActions();
	m_tail->setVisible(false);
	m_tailLight->hide();
}
