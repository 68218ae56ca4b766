/*
 * Runs one bug through its states: alive, perhaps pulled by the magnet or held for a big hit, then
 * killed. update polls the hero and decides the transitions, while setBugState does the work of
 * entering a state; entering kKilled pays score and coins, raises the counters and tells the ring.
 * The results go out through GameController, GameCount, the hero and the scene's combo display. A
 * bug can be laid again: resetBug picks the type, then setBugState(kAlive) shows it, using
 * animations and actions built at creation.
 */
#include "play/Bug.h"

#include <cstdio>
#include <string>

#include "action/Actions.h"
#include "app/GameController.h"
#include "base/Random.h"
#include "effects/BigBugChip.h"
#include "effects/BugChips.h"
#include "effects/BugLight.h"
#include "hud/ComboHits.h"
#include "play/BugList.h"
#include "play/GameScene.h"
#include "play/Ninja.h"
#include "profile/GameCount.h"
#include "profile/GameData.h"
#include "services/MusicManager.h"
#include "sprite/Animate.h"
#include "sprite/Animation.h"
#include "sprite/Sprite.h"
#include "widgets/TextSprite.h"

namespace {

constexpr int kFallbackType = 1;
constexpr int kBigFrames = 6;
constexpr float kFrameDelay = 0.08f;

constexpr float kBob = 4.0f;
constexpr float kBobTime = 0.2f;
constexpr float kBobUpSpread = 0.05f;

constexpr float kTouchFactor = 1.15f;
constexpr float kAutoTouchFactor = 2.0f;
constexpr float kPullKillFactor = 1.5f;

constexpr int kMarkerZ = -1;
constexpr int kLabelZ = 10;
constexpr float kMarkerScale = 1.6f;
constexpr uint8_t kMarkerOpacity = 200;
constexpr float kMarkerTime = 0.2f;

// Fixed texts, not read from GameData::bugKillScore, so a change to that table does not reach
// them. "+2000" fills the five glyphs of the capacity below.
const char* const kSmallScore = "+200";
const char* const kBigScore = "+2000";
constexpr int kLabelCapacity = 5;
constexpr float kLabelStartScale = 0.05f;

bool isKnownType(int type) {
	return type >= 0 && type < Bug::kTypeCount;
}

// Where the hero will be after this frame's step.
mv::Vec2 nextPosition(const Ninja* hero) {
	return hero->getPosition() + mv::Vec2(hero->getSpeedX(), hero->getSpeedY());
}

float touchReach(const Ninja* hero, const Bug* bug) {
	return bug->getR() + hero->getWidth() / 2.0f;
}

bool inAir(const Ninja* hero) {
	return hero && hero->getNinjaState() == Ninja::kInAir;
}

}  // namespace

Bug::Bug() = default;
Bug::~Bug() = default;

// --- Creation ---

Bug* Bug::createBug(int type) {
	return mv::createAutoreleasedWith<Bug>(&Bug::initBug, type);
}

bool Bug::initBug(int type) {
	if (!Node::init()) return false;
	// Taken once: the hero must be in GameController before its bugs are created. Without one the
	// pull and touch steps do nothing.
	m_ninja = GameController::getInstance().getNinja();
	const int known = isKnownType(type) ? type : kFallbackType;

	buildAnimations();
	// Missing frames give an empty sprite, so m_body exists for the later code, which uses it
	// unchecked.
	m_body = m_animations[known] && m_animations[known]->getFrameCount() > 0
	             ? mv::Sprite::createWithSpriteFrame(m_animations[known]->getFrames().front().get())
	             : mv::Sprite::create();
	addChild(m_body);

	m_chips = BugChips::createBugChips(known);
	m_bigChip = BigBugChip::createBigBugChips(known);
	m_light = BugLight::createBugLight();
	if (!m_chips || !m_bigChip || !m_light) return false;
	addChild(m_chips);
	addChild(m_bigChip);
	addChild(m_light);

	m_scoreLabel = TextSprite::create("0123456789+", TextSprite::frameNames("combo_s_%d.png", 0, 11), "combo1.png",
	                                  kLabelCapacity, wtTextAlignmentCenter);
	if (m_scoreLabel) {
		m_scoreLabel->prepareGlyphs(kLabelCapacity);
		m_scoreLabel->setAnchorPoint(mv::Vec2(0.5f, 0.5f));
		m_scoreLabel->setVisible(false);
		addChild(m_scoreLabel, kLabelZ);
	}

	m_doubleMarker = mv::Sprite::createWithSpriteFrameName("bug_double_effect.png");
	m_doubleMarker->setVisible(false);
	addChild(m_doubleMarker, kMarkerZ);

	buildActions();
	m_doubleMarker->runAction(mv::RepeatForever::create(mv::Spawn::create(
	    mv::Sequence::create(mv::ScaleTo::create(kMarkerTime, kMarkerScale), mv::ScaleTo::create(kMarkerTime, 1.0f)),
	    mv::Sequence::create(mv::FadeTo::create(kMarkerTime, kMarkerOpacity), mv::FadeTo::create(kMarkerTime, 255)))));

	resetBug(known);
	setBugState(kRemoved);
	scheduleUpdate();
	return true;
}

// Each bug holds the animations of all types, so resetBug can change its type without building
// any. Small types have one frame, big ones six of 0.08 s, a 0.48 s loop.
void Bug::buildAnimations() {
	char name[32];
	for (int type = 0; type < kTypeCount; ++type) {
		mv::Animation* animation = mv::Animation::create();
		animation->setDelayPerUnit(kFrameDelay);
		animation->setRestoreOriginalFrame(true);
		if (type < kFirstBigType) {
			std::snprintf(name, sizeof name, "bug%d.png", type);
			animation->addSpriteFrameWithName(name);
		} else {
			for (int frame = 0; frame < kBigFrames; ++frame) {
				std::snprintf(name, sizeof name, "bug%d_%d.png", type, frame);
				animation->addSpriteFrameWithName(name);
			}
		}
		m_animations[type] = animation;
		m_loops[type] =
		    animation->getFrameCount() > 0 ? mv::RepeatForever::create(mv::Animate::create(animation)) : nullptr;
	}
}

void Bug::buildActions() {
	// Each bug bobs at its own pace, so a ring never moves in step.
	const float up = kBobTime + (mv::Random::shared().uniform() * 2.0f - 1.0f) * kBobUpSpread;
	// The moves are absolute and act on the body inside this node, so the bob swings 4 points
	// either way without shifting the position the touch tests use.
	m_bob = mv::RepeatForever::create(mv::Sequence::create(mv::MoveTo::create(up, mv::Vec2(0.0f, kBob)),
	                                                       mv::MoveTo::create(kBobTime, mv::Vec2(0.0f, -kBob))));
	// The three parts start together. Growing takes 0.3 s, and the moves add up to 0.2 + 0.4 + 0.4
	// = 1 s, the length of the fade, after which the label is hidden.
	m_goodScoreAction = mv::Sequence::create(
	    mv::Spawn::create(
	        mv::ScaleTo::create(0.3f, 0.5f), mv::EaseOut::create(mv::FadeTo::create(1.0f, 0), 0.1f),
	        mv::Sequence::create(mv::MoveTo::create(0.2f, mv::Vec2(0.0f, 60.0f)), mv::DelayTime::create(0.4f),
	                             mv::MoveTo::create(0.4f, mv::Vec2(0.0f, 50.0f)))),
	    mv::Hide::create());
}

// Changes the type and hides the bug, but leaves its state. The new picture comes with the next
// entry to kAlive, which has to come from another state.
void Bug::resetBug(int type) {
	m_type = isKnownType(type) ? type : kFallbackType;
	m_big = m_type >= kFirstBigType;
	setBugVisible(false);
	m_chips->reset(m_type);
	m_bigChip->reset(m_type);
}

void Bug::resetBugAction(int type) {
	const int known = isKnownType(type) ? type : kFallbackType;
	m_body->stopAllActions();
	if (m_animations[known] && m_animations[known]->getFrameCount() > 0) {
		m_body->setDisplayFrame(m_animations[known]->getFrames().front().get());
	}
	if (m_loops[known]) m_body->runAction(m_loops[known].get());
	m_body->setPosition(0.0f, 0.0f);
	m_body->runAction(m_bob.get());
}

void Bug::setBugVisible(bool visible) {
	m_bugVisible = visible;
	m_body->setVisible(visible);
}

// --- State ---

void Bug::setBugState(int state) {
	// Entry work runs once per change: setting kKilled on a killed bug pays nothing more.
	if (state == m_bugState) return;
	m_bugState = state;
	switch (state) {
		case kAlive:
			// A re-laid bug starts idle, whatever became of its last hit.
			m_hitTimer = 0;
			m_light->setVisible(false);
			setBugVisible(true);
			resetBugAction(m_type);
			break;
		case kBigHit:
			enterBigHit();
			break;
		case kKilled:
			enterKilled();
			break;
		case kRemoved:
			setBugVisible(false);
			m_light->setVisible(false);
			break;
		// kPulled has no entry work; when stepAlive sets it, stepPulled acts on it from the next
		// frame.
		default:
			break;
	}
}

void Bug::enterBigHit() {
	setBugVisible(true);
	m_bigChip->show();
	m_light->show(BugLight::kHitFlash);
	m_hitTimer = 1;
}

// Order matters: the sound picks its variant from the leap's kill count, which addBugScore raises
// afterwards. The kill flash comes before addListKilled, which asks the same light for rays when
// this was the ring's last bug.
void Bug::enterKilled() {
	playKillSound();
	countKill();
	if (m_ninja) m_ninja->setKillThisJump(true);
	m_chips->show();
	setBugVisible(false);
	if (m_ninja) {
		m_ninja->setBugCombo(m_ninja->getBugCombo() + 1);
		m_ninja->setTotalBugNumber(m_ninja->getTotalBugNumber() + 1);
	}
	addBugScore();
	if (!m_big) m_light->show(BugLight::kKillFlash);
	addListKilled();
	showGoodScore();
}

void Bug::playKillSound() {
	if (m_big) {
		MusicManager::playSound("m_bug_die");
		if (m_ninja) m_ninja->setKillBigThisJump(true);
		GameCount::getInstance().addKillBigBugs(1);
		return;
	}
	if (GameController::getInstance().isAutoRun()) return;
	// Alternates within a leap.
	const int kills = m_ninja ? m_ninja->getKillsThisJump() : 0;
	MusicManager::playSound(kills % 2 == 0 ? "m_kill_small" : "m_kill_small_1");
}

void Bug::countKill() {
	GameCount& count = GameCount::getInstance();
	GameController& game = GameController::getInstance();
	count.addKillBugs(1);
	game.addKillThisPlay(1);
	if (game.getKillThisPlay() > count.getKillPerRound()) count.setKillPerRound(game.getKillThisPlay());
}

// --- Per-frame step ---

void Bug::update(float) {
	if (m_bugState == kPulled) stepPulled();
	if (m_bugState == kRemoved) {
		setBugVisible(false);
		m_light->setVisible(false);
	}
	if (m_bugState == kAlive) stepAlive();
	stepHitTimer();
	stepDoubleMarker();
}

void Bug::stepPulled() {
	if (!m_ninja) return;
	// Tested before moving, so a bug close enough dies without another step. This kill is counted
	// as a magnet kill; the landing case below is not.
	if (checkMagnetCollisionKill(m_ninja, this)) {
		GameCount::getInstance().addMagnetStateBug(1);
		setBugState(kKilled);
		m_ninja->setJumpState(Ninja::kKillingSmall);
		if (m_ninja->getActionNow() != Ninja::kAnimKillSmall) m_ninja->playToAnimation(Ninja::kAnimKillSmall);
		return;
	}
	moveToNinja();
	// The hero landed (or fell) with the bug still on its way: it dies all the same.
	if (m_ninja->getNinjaState() != Ninja::kInAir) setBugState(kKilled);
}

void Bug::stepAlive() {
	if (!m_ninja) return;
	// Direct touch is tested before the magnet, so it wins when both apply. On auto-run a big bug
	// skips the hit phase and dies at once.
	if (checkCollision(m_ninja, this)) {
		m_ninja->setBug(this);
		if (m_big && !GameController::getInstance().isAutoRun()) {
			setBugState(kBigHit);
			m_ninja->setJumpState(Ninja::kKillingBig);
			if (m_ninja->getActionNow() != Ninja::kAnimKillBig) m_ninja->playToAnimation(Ninja::kAnimKillBig);
			MusicManager::playSound("m_kill_big");
		} else {
			setBugState(kKilled);
			m_ninja->setJumpState(Ninja::kKillingSmall);
			if (m_ninja->getActionNow() != Ninja::kAnimKillSmall) m_ninja->playToAnimation(Ninja::kAnimKillSmall);
		}
		return;
	}
	if (checkMagnetCollision(m_ninja, this, kMagnetReach)) setBugState(kPulled);
}

void Bug::stepHitTimer() {
	if (m_hitTimer <= 0) return;
	// The timer starts at 1 and is first raised in the very frame of the hit, as this step follows
	// stepAlive. The kill comes with the raise that passes kBigHitFrames.
	if (++m_hitTimer <= kBigHitFrames) return;
	m_hitTimer = -1;
	if (m_bugState == kBigHit) setBugState(kKilled);
}

void Bug::stepDoubleMarker() {
	const bool show = GameController::getInstance().isDoubleScore() && m_bugState < kKilled;
	m_doubleMarker->setVisible(show);
	if (show) m_doubleMarker->setPosition(m_body->getPosition());
}

// --- Touch tests ---

bool Bug::checkCollision(Ninja* hero, Bug* bug) {
	if (!bug || !inAir(hero)) return false;
	// A bug radius of 20 and a hero width of 40 give 40 * 1.15 = 46, or 92 on auto-run. Testing
	// the hero's next position catches the touch a frame early.
	float reach = touchReach(hero, bug) * kTouchFactor;
	if (GameController::getInstance().isAutoRun()) reach *= kAutoTouchFactor;
	return nextPosition(hero).distance(bug->getParentPosition()) < reach;
}

bool Bug::checkMagnetCollision(Ninja* hero, Bug* bug, float extra) {
	if (!bug || !inAir(hero) || !hero->isMagnet()) return false;
	return nextPosition(hero).distance(bug->getParentPosition()) < touchReach(hero, bug) + extra;
}

bool Bug::checkMagnetCollisionKill(Ninja* hero, Bug* bug) {
	if (!bug || !inAir(hero)) return false;
	// With a radius of 20 and a width of 40 this is 40 * 1.5 = 60. The magnet itself is not
	// tested, so a bug already pulled can still be killed after the magnet ends.
	return nextPosition(hero).distance(bug->getParentPosition()) < touchReach(hero, bug) * kPullKillFactor;
}

// --- Motion ---

void Bug::moveToNinja() {
	if (!m_ninja) return;
	const mv::Vec2 toHero = m_ninja->getPosition() - getParentPosition();
	// Covers a third of the gap per frame: 90 points become 60, then 40. With a still hero the gap
	// shrinks but does not close; the kill distance ends the approach.
	move(toHero.x / 3.0f, toHero.y / 3.0f);
}

void Bug::move(float dx, float dy) {
	setPosition(getPositionX() + dx, getPositionY() + dy);
}

mv::Vec2 Bug::getParentPosition() const {
	const mv::Vec2 own = getPosition();
	// Adds one parent's offset, so the ring and the hero must be placed in the same coordinates;
	// rotation or scale of the ring is not counted.
	return getParent() ? getParent()->getPosition() + own : own;
}

// --- The kill's pieces ---

void Bug::addBugScore() {
	GameController& game = GameController::getInstance();
	const int score = GameData::bugKillScore[m_type];
	const int coins = GameData::bugKillCoins[m_type];
	// A good bug pays its score and coins twice, but counts as one kill and one combo step.
	const int payments = m_ninja && m_ninja->isGoodBug(m_type) ? 2 : 1;
	for (int i = 0; i < payments; ++i) {
		game.addScore(score);
		game.addCoinsThisPlay(coins);
		if (m_ninja) m_ninja->setKillScoreThisJump(m_ninja->getKillScoreThisJump() + score);
	}
	if (m_ninja) m_ninja->setKillsThisJump(m_ninja->getKillsThisJump() + 1);
	if (GameScene* scene = findGameScene()) {
		if (ComboHits* combo = scene->getComboHits()) combo->addLabelCombo();
	}
}

void Bug::addListKilled() {
	auto* ring = dynamic_cast<BugList*>(getParent());
	if (!ring) return;
	ring->setKilledNumber(ring->getKilledNumber() + 1);
	// Tested for equality, so the rays and the flag come with the last kill. The ring's count has
	// to be back at 0 when its bugs are laid again.
	if (ring->getKilledNumber() != ring->getNumber()) return;
	m_light->show(BugLight::kRays);
	if (m_ninja) m_ninja->setKillAllThisJump(true);
}

void Bug::showGoodScore() {
	if (!m_scoreLabel || !m_ninja || !m_ninja->isGoodBug(m_type)) return;
	m_scoreLabel->stopAllActions();
	m_scoreLabel->setString(m_big ? kBigScore : kSmallScore);
	// The last run left the label at height 50, scale 0.5 and opacity 0, so each start value is
	// set again.
	m_scoreLabel->setPosition(0.0f, 0.0f);
	m_scoreLabel->setScale(kLabelStartScale);
	m_scoreLabel->setOpacity(255);
	m_scoreLabel->setVisible(true);
	m_scoreLabel->runAction(m_goodScoreAction.get());
}

GameScene* Bug::findGameScene() const {
	for (mv::Node* node = getParent(); node; node = node->getParent()) {
		if (auto* scene = dynamic_cast<GameScene*>(node)) return scene;
	}
	return nullptr;
}

// --- Running ---

void Bug::pause() {
	// Pausing a node does not reach its children, so each part is paused by name; a new animated
	// child has to be added here and in resume.
	m_body->pauseSchedulerAndActions();
	m_light->pause();
	m_chips->pause();
	m_bigChip->pause();
	if (m_scoreLabel) m_scoreLabel->pauseSchedulerAndActions();
	m_doubleMarker->pauseSchedulerAndActions();
	pauseSchedulerAndActions();
}

void Bug::resume() {
	m_body->resumeSchedulerAndActions();
	m_light->resume();
	m_chips->resume();
	m_bigChip->resume();
	if (m_scoreLabel) m_scoreLabel->resumeSchedulerAndActions();
	m_doubleMarker->resumeSchedulerAndActions();
	resumeSchedulerAndActions();
}
