/*
 * Takes one special-stage bug through its life: renewed with a type, touched by the hero, paid and
 * counted, burst, then hidden until it is renewed. checkCollision() tests the touch and pays the
 * extras, and its caller then sets kHit. setBugState() runs the entry function of the new state,
 * and timed steps on the bug carry it on to dying and dead. Actions and animations are built once
 * and run again for each life. The kill counters are static, so all bugs add to the same ones.
 */
#include "special/SpecialBug.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "action/Actions.h"
#include "app/GameController.h"
#include "base/Log.h"
#include "base/Random.h"
#include "effects/BigBugChip.h"
#include "effects/BugChips.h"
#include "profile/GameCount.h"
#include "profile/GameData.h"
#include "services/MusicManager.h"
#include "special/SpecialLayer.h"
#include "special/SpecialNinja.h"
#include "sprite/Animate.h"
#include "sprite/Animation.h"
#include "sprite/Sprite.h"
#include "widgets/TextSprite.h"

int SpecialBug::specialBugKillAll = 0;
int SpecialBug::specialBugKillSmall = 0;
int SpecialBug::specialBugKillBig = 0;

namespace {

constexpr int kFallbackType = 1;
// The bursts are first thrown for a big bug; resetType re-throws them.
constexpr int kFirstBurstType = SpecialBug::kFirstBigType;
// The rotating arena's show type (SpecialLayer::getShowType).
constexpr int kRotateShowType = 2;

constexpr int kBigFrames = 6;
constexpr float kFrameDelay = 0.08f;
constexpr float kBob = 4.0f;
constexpr float kBobTime = 0.2f;
constexpr float kBobUpSpread = 0.05f;

constexpr float kHitTime = 0.5f;
constexpr float kDyingTime = 1.0f;

const char* const kLabelGlyphs = "0123456789+";
constexpr int kLabelGlyphCount = 11;
// Room for "+" and every digit of an int.
constexpr int kLabelCapacity = 11;
constexpr int kLabelZ = 10;
constexpr float kLabelStartScale = 0.05f;
// A pop-up rises this far, or a lane higher when another still showing sits
// where it would end; about the size of "+2000" at its final scale.
constexpr float kPopUpRise = 60.0f;
constexpr float kPopUpLaneStep = 30.0f;
constexpr float kPopUpWidth = 100.0f;
constexpr float kPopUpHeight = 28.0f;

bool isKnownType(int type) {
	return type >= 0 && type < SpecialBug::kTypeCount;
}

}  // namespace

void SpecialBug::resetKillCounters() {
	specialBugKillAll = 0;
	resetLeapCounters();
}

void SpecialBug::resetLeapCounters() {
	specialBugKillSmall = 0;
	specialBugKillBig = 0;
}

SpecialBug::~SpecialBug() = default;

// --- Creation ---

SpecialBug* SpecialBug::create() {
	return mv::createAutoreleased<SpecialBug>();
}

bool SpecialBug::init() {
	if (!Node::init()) return false;
	// Has to come first: the body below takes its picture from the animations built here.
	buildActions();

	const mv::Animation* first = m_animations[m_type].get();
	// With no frame loaded the body is an empty sprite, so m_body is never left unset and later
	// code uses it unchecked.
	m_body = first->getFrameCount() > 0 ? mv::Sprite::createWithSpriteFrame(first->getFrames().front().get())
	                                    : mv::Sprite::create();
	addChild(m_body);

	m_chips = BugChips::createBugChips(kFirstBurstType);
	m_bigChips = BigBugChip::createBigBugChips(kFirstBurstType);
	if (!m_chips || !m_bigChips) return false;
	addChild(m_chips);
	addChild(m_bigChips);

	m_scoreLabel = TextSprite::create(kLabelGlyphs, TextSprite::frameNames("combo_s_%d.png", 0, kLabelGlyphCount),
	                                  "combo1.png", kLabelCapacity, wtTextAlignmentCenter);
	// The pop-up is optional and its users test for null; the two bursts are not, and init() fails
	// without them.
	if (m_scoreLabel) {
		m_scoreLabel->prepareGlyphs(kLabelCapacity);
		m_scoreLabel->setAnchorPoint(mv::Vec2(0.5f, 0.5f));
		m_scoreLabel->setVisible(false);
		addChild(m_scoreLabel, kLabelZ);
	} else {
		mv::Log::warn("special", "no score pop-up for a special bug");
	}

	setVisible(false);
	return true;
}

void SpecialBug::buildActions() {
	char name[32];
	for (int type = 0; type < kTypeCount; ++type) {
		mv::Animation* animation = mv::Animation::create();
		animation->setDelayPerUnit(kFrameDelay);
		if (type < kFirstBigType) {
			// The stage's own smaller frames: course-sized bugs merge at its spacing.
			std::snprintf(name, sizeof name, "special_bug%d.png", type);
			animation->addSpriteFrameWithName(name);
		} else {
			for (int frame = 0; frame < kBigFrames; ++frame) {
				std::snprintf(name, sizeof name, "special_bug%d_%d.png", type, frame);
				animation->addSpriteFrameWithName(name);
			}
		}
		m_animations[type] = animation;
		// A type with no frames gets no loop, which is why enterAlive() tests both the frame count
		// and the loop.
		if (animation->getFrameCount() > 0) m_loops[type] = mv::RepeatForever::create(mv::Animate::create(animation));
	}

	// Each bug bobs at its own pace, so a formation never moves in step.
	const float up = kBobTime + (mv::Random::shared().uniform() * 2.0f - 1.0f) * kBobUpSpread;
	// The way up takes 0.15 s when uniform() gives 0 and 0.2 s when it gives 0.5; the way down is
	// fixed at 0.2 s. Only the body bobs, so the bug's own position, used by the touch test, stays
	// still.
	m_bob = mv::RepeatForever::create(mv::Sequence::create(mv::MoveTo::create(up, mv::Vec2(0.0f, kBob)),
	                                                       mv::MoveTo::create(kBobTime, mv::Vec2(0.0f, -kBob))));

	m_hitStep =
	    mv::Sequence::create(mv::DelayTime::create(kHitTime), mv::CallFunc::create([this] { dyingCallBack(); }));
	m_dyingStep =
	    mv::Sequence::create(mv::DelayTime::create(kDyingTime), mv::CallFunc::create([this] { dieCallBack(); }));

	for (int lane = 0; lane < kPopUpLanes; ++lane) {
		// Lanes 0 to 3 rise 60, 90, 120 and 150, then sink by 10. The moves last 0.2 + 0.4 + 0.4 =
		// 1 s, as long as the fade, and the closing Hide frees the lane for other bugs.
		const float rise = kPopUpRise + lane * kPopUpLaneStep;
		m_popUps[lane] = mv::Sequence::create(
		    mv::Spawn::create(
		        mv::ScaleTo::create(0.3f, 0.5f), mv::EaseOut::create(mv::FadeTo::create(1.0f, 0), 0.1f),
		        mv::Sequence::create(mv::MoveTo::create(0.2f, mv::Vec2(0.0f, rise)), mv::DelayTime::create(0.4f),
		                             mv::MoveTo::create(0.4f, mv::Vec2(0.0f, rise - 10.0f)))),
		    mv::Hide::create());
	}
}

// --- Type and state ---

void SpecialBug::resetType(int type) {
	if (!isKnownType(type)) {
		mv::Log::warn("special", "bug type %d unknown, using %d", type, kFallbackType);
		type = kFallbackType;
	}
	m_type = type;
	m_chips->reset(m_type);
	m_bigChips->reset(m_type);
	m_body->setVisible(true);
	setVisible(true);
	// A bug renewed while alive still takes on its new type's look.
	if (m_state == kAlive) {
		enterAlive();
	} else {
		setBugState(kAlive);
	}
}

void SpecialBug::setBugState(int state) {
	// Setting kHit again does nothing, so one kill is not paid or counted twice.
	if (state == m_state) return;
	switch (state) {
		case kAlive:
			m_state = state;
			enterAlive();
			break;
		case kHit:
			// The state is stored before the entry function runs. enterHit() moves a small bug on
			// to kDying from inside, and storing kHit afterwards would undo that.
			m_state = state;
			enterHit();
			break;
		case kDying:
			m_state = state;
			enterDying();
			break;
		case kDead:
			m_state = state;
			enterDead();
			break;
		default:
			mv::Log::warn("special", "bug state %d unknown, staying in %d", state, m_state);
			break;
	}
}

void SpecialBug::enterAlive() {
	// A kill still under way must not finish off the renewed bug.
	stopPendingSteps();
	setVisible(true);
	m_body->setVisible(true);
	m_body->stopAllActions();
	if (m_animations[m_type]->getFrameCount() > 0) {
		// Shows the new type's first frame at once, so the old type's picture does not linger
		// until the loop's first step.
		m_body->setDisplayFrame(m_animations[m_type]->getFrames().front().get());
	}
	if (m_loops[m_type]) m_body->runAction(m_loops[m_type].get());
	// The bob may have been stopped halfway, so the body goes back to the middle before it starts
	// again.
	m_body->setPosition(0.0f, 0.0f);
	m_body->runAction(m_bob.get());
}

void SpecialBug::enterHit() {
	if (isBig()) {
		m_bigChips->show();
		runAction(m_hitStep.get());
	} else {
		setBugState(kDying);
	}
	// A small bug is already in kDying here. That does no harm, since the count and the payments
	// depend on the type, not the state.
	countKill();
	// In the rotating arena checkCollision() has already paid for this kill.
	if (SpecialLayer::getShowType() != kRotateShowType) {
		GameController::getInstance().addCoinsThisPlay(GameData::bugKillCoins[m_type]);
		SpecialLayer::ADDSPECIALSCORE(GameData::bugKillScore[m_type]);
	}
}

void SpecialBug::countKill() {
	GameCount& count = GameCount::getInstance();
	GameController& game = GameController::getInstance();
	if (isBig()) {
		count.addKillBigBugs(1);
		++specialBugKillBig;
	} else {
		++specialBugKillSmall;
	}
	++specialBugKillAll;
	// The counter has just gone up, so the visit's first kill plays "m_kill_small", the second
	// "m_kill_small_1", and so on in turn.
	MusicManager::playSound(specialBugKillAll % 2 != 0 ? "m_kill_small" : "m_kill_small_1");
	count.addKillBugs(1);
	game.addKillThisPlay(1);
	// The best count per round is only ever raised here.
	if (game.getKillThisPlay() > count.getKillPerRound()) count.setKillPerRound(game.getKillThisPlay());
}

void SpecialBug::enterDying() {
	m_body->stopAllActions();
	// Only the body is hidden: the bursts are children of the bug and must stay in view for the
	// dying second. A big bug is therefore gone 1.5 s after the hit, a small one after 1 s.
	m_body->setVisible(false);
	m_chips->show();
	runAction(m_dyingStep.get());
}

void SpecialBug::enterDead() {
	// A bug can be set dead from any state, so a step still waiting is dropped here.
	stopPendingSteps();
	m_body->stopAllActions();
	setVisible(false);
}

void SpecialBug::stopPendingSteps() {
	stopAction(m_hitStep.get());
	stopAction(m_dyingStep.get());
}

void SpecialBug::dyingCallBack() {
	// Acts only if the bug is still in the state the delay was started for.
	if (m_state == kHit) setBugState(kDying);
}

void SpecialBug::dieCallBack() {
	if (m_state == kDying) setBugState(kDead);
}

// --- Touch ---

bool SpecialBug::checkCollision(const SpecialNinja* ninja) {
	if (!ninja || m_state != kAlive) return false;
	// The bug's position is relative to its list, so the list's is added to compare it with the
	// hero in the arena's space.
	const mv::Vec2 at = getParent() ? getParent()->getPosition() + getPosition() : getPosition();
	const mv::Vec2 d = ninja->getPosition() - at;
	// Compares squares to spare the root. An offset of (36, 48) gives 1296 + 2304 = 3600, exactly
	// 60 away, and is a miss; (36, 47) gives 3505 and is a hit.
	if (d.x * d.x + d.y * d.y >= kHitDistanceSquared) return false;

	const bool good = ninja->isGoodBug(m_type);
	const int score = GameData::bugKillScore[m_type];
	const int coins = GameData::bugKillCoins[m_type];
	GameController& game = GameController::getInstance();
	if (SpecialLayer::getShowType() == kRotateShowType) {
		// Every kill here is worth the flat sum; a good bug adds its own pay.
		const int points = good ? score + kRotateScore : kRotateScore;
		if (good) game.addCoinsThisPlay(coins);
		addGoodScore(points);
		SpecialLayer::ADDSPECIALSCORE(points);
	} else if (good) {
		// The hit pays once more on top of this.
		SpecialLayer::ADDSPECIALSCORE(score);
		game.addCoinsThisPlay(coins);
	}
	return true;
}

void SpecialBug::addGoodScore(int n) {
	if (!m_scoreLabel) return;
	char text[16];
	std::snprintf(text, sizeof text, "+%d", n);
	// The last run left the label raised, scaled to 0.5, faded and hidden, or is still going. It
	// is stopped and every changed value set back before the next run.
	m_scoreLabel->stopAllActions();
	m_scoreLabel->setString(text);
	m_scoreLabel->setPosition(0.0f, 0.0f);
	m_scoreLabel->setScale(kLabelStartScale);
	m_scoreLabel->setOpacity(255);
	m_scoreLabel->setVisible(true);
	m_popUpLane = choosePopUpLane();
	m_scoreLabel->runAction(m_popUps[m_popUpLane].get());
}

mv::Vec2 SpecialBug::popUpEnd(int lane) const {
	const mv::Vec2 list = getParent() ? getParent()->getPosition() : mv::Vec2();
	// With the list at (100, 200) and the bug at (30, 40), lane 1 ends at (130, 330). The final
	// sink of 10 is left out, being the same in all lanes.
	return list + getPosition() + mv::Vec2(0.0f, kPopUpRise + lane * kPopUpLaneStep);
}

int SpecialBug::choosePopUpLane() const {
	// A leap through a ring kills neighbours a few frames apart, and both
	// rings' bugs line up: the pop-ups of the arena's other bugs still
	// showing decide which lane is free.
	const mv::Node* list = getParent();
	const mv::Node* arena = list ? list->getParent() : nullptr;
	if (!arena) return 0;
	const std::vector<mv::Node*>& lists = arena->getChildren();
	// Lanes are tried from the lowest up, so a pop-up rises no higher than it needs to.
	for (int lane = 0; lane < kPopUpLanes; ++lane) {
		const mv::Vec2 mine = popUpEnd(lane);
		bool clear = true;
		for (size_t i = 0; clear && i < lists.size(); ++i) {
			for (mv::Node* child : lists[i]->getChildren()) {
				// The arena's children also include stars, the hero and the trail; the cast skips
				// whatever is not a bug.
				const auto* other = dynamic_cast<const SpecialBug*>(child);
				if (!other || other == this || !other->m_scoreLabel || !other->m_scoreLabel->isVisible()) continue;
				const mv::Vec2 theirs = other->popUpEnd(other->m_popUpLane);
				// Two pop-ups clash only when close both ways. Lanes are 30 apart and the height
				// is 28, so bugs at the same height are clear of each other one lane apart.
				if (std::fabs(theirs.x - mine.x) < kPopUpWidth && std::fabs(theirs.y - mine.y) < kPopUpHeight) {
					clear = false;
					break;
				}
			}
		}
		if (clear) return lane;
	}
	// With all four lanes taken, the leap's kills so far spread the pop-ups: after 5 kills the
	// next takes lane 1.
	return (specialBugKillSmall + specialBugKillBig) % kPopUpLanes;
}

// --- Running ---

void SpecialBug::pause() {
	// Each part is paused on its own. The delays run on the bug itself, so they stop together with
	// the bursts and go on in step after resume().
	m_body->pauseSchedulerAndActions();
	m_chips->pause();
	m_bigChips->pause();
	if (m_scoreLabel) m_scoreLabel->pauseSchedulerAndActions();
	pauseSchedulerAndActions();
}

void SpecialBug::resume() {
	m_body->resumeSchedulerAndActions();
	m_chips->resume();
	m_bigChips->resume();
	if (m_scoreLabel) m_scoreLabel->resumeSchedulerAndActions();
	resumeSchedulerAndActions();
}
