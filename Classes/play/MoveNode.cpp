/*
 * Builds the course once and then drives it frame by frame. Stars and rings sit in a circular
 * array of slots, while a star's index keeps growing, so order along the course is read from the
 * index and storage from the slot. update() branches on the hero's state: flight leads through
 * stepInAir() to landOnCourse(), which sets the landing state, recycles the stars left behind and
 * hands the slot to the camera. reset() lays the same objects out again, so whatever a play
 * changes has to be undone there. The hero, the ship and the stage switch call in for pickups,
 * extra rings and the special star.
 */
#include "play/MoveNode.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "action/Actions.h"
#include "app/GameController.h"
#include "app/LeapGeometry.h"
#include "app/StarData.h"
#include "app/starlists/StarLists.h"
#include "base/Log.h"
#include "base/Random.h"
#include "effects/BigCannonEffectBack.h"
#include "effects/BigCannonEffectFront.h"
#include "hud/ComboHits.h"
#include "play/Bug.h"
#include "play/BugList.h"
#include "play/GameScene.h"
#include "play/Ship.h"
#include "play/SmallProp.h"
#include "play/Star.h"
#include "services/MusicManager.h"
#include "streak/MotionStreak.h"

const mv::Color3B MoveNode::streakRGB[Ninja::kTypeCount] = {
    {35, 164, 254}, {255, 206, 0}, {251, 235, 56}, {71, 213, 0}, {255, 60, 162}};
const float MoveNode::streakPosition[Ninja::kTypeCount] = {5, 15, 0, 15, 20};

namespace {

// Rings, streak and the back effect lie under the hero; stars, the front effect and the pickup lie
// over it, and the ship lies over them all.
constexpr int kRingZ = 0;
constexpr int kStreakZ = 0;
constexpr int kEffectBackZ = 0;
constexpr int kHeroZ = 1;
constexpr int kStarZ = 2;
constexpr int kEffectFrontZ = 2;
constexpr int kSmallPropZ = 2;
constexpr int kShipZ = 4;

// The zoom node moves the driver to (0, 0) right after building.
const mv::Vec2 kBuildPosition{480.0f, 320.0f};
const mv::Vec2 kFirstStar{-200.0f, -200.0f};
// Straight above the first star, 280 units over its centre, so a hero dropping from here comes
// down on slot 0.
const mv::Vec2 kHeroStart{-200.0f, 80.0f};

// The big-cannon effects start on this slot; only a big cannon shows them.
constexpr int kEffectSlot = 3;

constexpr float kSpecialRadius = 60.0f;
constexpr float kSpecialRadiusSpread = 40.0f;
constexpr float kSpecialAngleBelow = -15.0f;  // the offer when the course climbs
constexpr float kSpecialAngleAbove = 40.0f;
constexpr float kSpecialTilt = 1.0f;
constexpr float kSpecialTiltSpread = 2.0f;

// Stars are tested from the fifth frame of a leap, so the hero cannot land on
// the star it leaves; the counter stops at 5.
constexpr int kFramesBeforeTest = 3;
constexpr int kJumpFramesCap = 5;
// A landing settles this many frames (and one more) before the hero stands.
constexpr int kLandingSettle = 6;
// A leap out of a planet that drops this far below the zoom node's centre is a fall.
constexpr float kFallLine = -600.0f;

constexpr float kMultiOffset = 40.0f;
constexpr double kPickupScale = 123643.0;
constexpr float kPickupAbove = 90.0f;
constexpr float kPickupBetween = 30.0f;
constexpr float kPickupBelowNext = 30.0f;

constexpr float kReskinDelay = 1.0f;

constexpr float kStreakFade = 0.6f;
constexpr float kStreakMinSeg = 1.0f;
constexpr int kStreakOwnType = 3;  // hero 3 draws a thinner streak of its own
constexpr float kStreakStandingLift = 5.0f;

constexpr float kPlanetScaleRadius = 80.0f;

// A function-local static is constructed on first use, so hooks can be installed before any driver
// exists, and they outlast each driver.
MoveNode::GameOverHooks& gameOverHooks() {
	static MoveNode::GameOverHooks installed;
	return installed;
}

int slotOf(int k) {
	// In C++ the remainder takes the sign of the dividend, so a negative k needs the second step:
	// -1 gives -1, then 4. A k past the end wraps as usual: 7 gives 2.
	return ((k % MoveNode::kStarCount) + MoveNode::kStarCount) % MoveNode::kStarCount;
}

float radians(float degrees) {
	return degrees * LeapGeometry::kPi / 180.0f;
}

// The scale a star is drawn at once popped in.
float fullScale(const Star* star) {
	// Planet art is drawn at scale 1 for a radius of 80, so a radius of 60 gives 0.75. Other kinds
	// ignore their radius here.
	return star->isPlanet() ? star->getR() / kPlanetScaleRadius : 1.0f;
}

// Overshoots, dips and settles in 0.6 s; a full scale of 0.75 goes through 1.05 and 0.65. The star
// must already be at scale 0, as popInStart() leaves it, for this to look like an appearance.
mv::FiniteTimeAction* popIn(const Star* star) {
	const float full = fullScale(star);
	return mv::Sequence::create(mv::EaseIn::create(mv::ScaleTo::create(0.2f, full + 0.3f), 0.3f),
	                            mv::ScaleTo::create(0.2f, full - 0.1f), mv::ScaleTo::create(0.2f, full));
}

}  // namespace

void MoveNode::setGameOverHooks(GameOverHooks hooks) {
	gameOverHooks() = std::move(hooks);
}

// --- Building and plays ---

MoveNode* MoveNode::createMoveNode() {
	return mv::createAutoreleasedWith<MoveNode>(&MoveNode::initMoveNode);
}

MoveNode::~MoveNode() {
	// Another driver may have registered its own hero by now, so the controller's pointer is
	// cleared only while it still names this one. Otherwise it would be left pointing at a hero
	// this node no longer keeps alive.
	if (GameController::hasInstance() && GameController::getInstance().getNinja() == m_ninja) {
		GameController::getInstance().setNinja(nullptr);
	}
}

bool MoveNode::initMoveNode() {
	if (!Node::init()) return false;
	StarData::initGame();
	clearCounters();
	setPosition(kBuildPosition);

	// Before the stars: they take the hero from GameController when made.
	if (!createHero()) return false;

	for (int i = 0; i < kStarCount; ++i) {
		// Slot 0 takes the row the cursor is on and each later slot asks for the next, so this
		// loop must run in slot order.
		const float* row = i == 0 ? StarData::getCurrentData() : StarData::getNextData();
		m_stars[i] = Star::createStar(row);
		m_bugLists[i] = BugList::createBugList(mv::Vec2(), row);
		if (!m_stars[i] || !m_bugLists[i]) return false;
		addChild(m_stars[i], kStarZ);
		addChild(m_bugLists[i], kRingZ);
	}
	layCourse();

	for (BugList*& multi : m_multiLists) {
		// The row only serves to construct the ring; showMultiList() fills in the real bug types
		// and centre later.
		multi = BugList::createBugList(mv::Vec2(), m_stars[0]->getStarData());
		if (!multi) return false;
		addChild(multi, kRingZ);
	}
	hideMultiLists();

	m_bigCannonEffectBack = BigCannonEffectBack::create(m_stars[kEffectSlot]);
	m_bigCannonEffectFront = BigCannonEffectFront::create(m_stars[kEffectSlot]);
	if (!m_bigCannonEffectBack || !m_bigCannonEffectFront) return false;
	addChild(m_bigCannonEffectBack, kEffectBackZ);
	addChild(m_bigCannonEffectFront, kEffectFrontZ);

	const float* specialRow = StarData::getCurrentData();
	m_specialStar = Star::createStar(specialRow);
	m_specialListOut = BugList::createBugList(mv::Vec2(), specialRow);
	m_specialListIn = BugList::createBugList(mv::Vec2(), specialRow);
	if (!m_specialStar || !m_specialListOut || !m_specialListIn) return false;
	// The kind and the ring modes are set once, here. reset() does not call resetStar() on this
	// star, so they hold for later plays.
	m_specialStar->setKind(StarLists::kSpecial);
	m_specialStar->setR(kSpecialRadius);
	m_specialStar->setBugList(m_specialListOut);
	m_specialListOut->setMode(BugList::kFromSpecial);
	m_specialListIn->setMode(BugList::kToSpecial);
	addChild(m_specialStar, kStarZ);
	addChild(m_specialListOut, kRingZ);
	addChild(m_specialListIn, kRingZ);
	// Where the offer beside the last star would be; showSpecialStar moves it.
	const Star* last = m_stars[kStarCount - 1];
	const float speed = GameController::getNinjaSpeed();
	m_specialStar->setPosition(countNextPoint(last->getPosition(), last->getR(),
	                                          last->getNextAngle() > 0.0f ? kSpecialAngleBelow : kSpecialAngleAbove,
	                                          last->getNextX(), speed, last->getType()));
	m_specialListOut->setPosition(ringPoint(m_specialStar));
	m_specialListIn->setPosition(countMidPoint(last->getPosition(), last->getR(), -last->getNextAngle(),
	                                           last->getNextX(), speed, last->getType()));
	// Hiding comes first because showing would otherwise be undone. There is one special star, so
	// if several course stars are of the hidden kind, the last one in slot order gets it.
	hideSpecialStar();
	for (Star* star : m_stars) {
		if (star->getKind() == StarLists::kHidden) showSpecialStar(star);
	}

	m_ninja->setNinjaState(Ninja::kOnShip, m_stars[0]);
	schedule(&MoveNode::update);
	initMotion();
	// initMotion() returns nothing, so a null streak is the sign that it failed.
	if (!m_streak) return false;
	m_ship = Ship::createShip();
	if (!m_ship) return false;
	addChild(m_ship, kShipZ);
	popInStart();

	m_smallProp = SmallProp::create();
	if (!m_smallProp) return false;
	m_smallProp->setType(1);
	addChild(m_smallProp, kSmallPropZ);
	placeSmallPropAtStart();

	buildCameraActions();
	return true;
}

bool MoveNode::createHero() {
	int type = GameController::getInstance().getNinjaType();
	// The streak tables are indexed by type - 1, so a type outside the range would read past their
	// ends.
	if (type < 1 || type > Ninja::kTypeCount) {
		mv::Log::warn("play", "hero type %d is unknown; playing hero 1", type);
		type = 1;
	}
	m_ninja = Ninja::createNinja(type);
	if (!m_ninja) return false;
	addChild(m_ninja, kHeroZ);
	m_ninja->playToAnimation(0);
	m_ninja->setPosition(kHeroStart);
	registerHero();
	m_ninja->setMagnet(false);
	MusicManager::stopBackMusic();
	return true;
}

void MoveNode::registerHero() {
	GameController::NinjaHooks hooks;
	hooks.showUseDouble = [](Ninja* n) { n->showUseDouble(); };
	hooks.isMagnet = [](Ninja* n) { return n->isMagnet(); };
	hooks.setMagnet = [](Ninja* n, bool on) { n->setMagnet(on); };
	hooks.getBugCombo = [](Ninja* n) { return n->getBugCombo(); };
	hooks.isStanding = [](Ninja* n) { return n->getNinjaState() == Ninja::kStanding; };
	// The lambdas capture nothing and find the driver through the hero's parent at call time, so
	// the hooks hold no pointer to a driver that may be gone. A hero without a driver or scene
	// makes the call do nothing.
	hooks.setScenePaused = [](Ninja* n, bool paused) {
		auto* driver = dynamic_cast<MoveNode*>(n->getParent());
		GameScene* game = driver ? driver->getGameScene() : nullptr;
		if (!game) return;
		if (paused) {
			game->pause();
		} else {
			game->resume();
		}
	};
	GameController& controller = GameController::getInstance();
	controller.setNinjaHooks(std::move(hooks));
	controller.setNinja(m_ninja);
}

void MoveNode::reset() {
	// A play may end mid stage switch, with the course blinked out and hidden.
	stopAllActions();
	setVisible(true);
	// A re-skin asked for less than a second before the play ended would otherwise still fire in
	// the new one.
	unschedule(&MoveNode::changeStarDisPlayCallBack);
	clearCounters();
	setPosition(0.0f, 0.0f);

	for (int i = 0; i < kStarCount; ++i) {
		m_stars[i]->resetStar(i == 0 ? StarData::getCurrentData() : StarData::getNextData());
	}
	layCourse();
	hideMultiLists();
	hideSpecialStar();
	for (Star* star : m_stars) {
		if (star->getKind() == StarLists::kHidden) showSpecialStar(star);
	}
	popInStart();

	m_ship->reset();
	m_ninja->reset();
	m_ninja->playToAnimation(0);
	m_ninja->setPosition(kHeroStart);
	m_ninja->setNinjaState(Ninja::kOnShip, m_stars[0]);
	m_streak->setVisible(false);
	m_streak->reset();

	// The last play's cannon glow and pickup would linger on the new course.
	m_bigCannonEffectBack->setStar(m_stars[kEffectSlot]);
	m_bigCannonEffectFront->setStar(m_stars[kEffectSlot]);
	m_bigCannonEffectBack->setVisible(false);
	m_bigCannonEffectFront->setVisible(false);
	placeSmallPropAtStart();
}

void MoveNode::clearCounters() {
	m_jumpFrames = 0;
	m_landingFrames = 0;
	m_highestLanded = -1;
	m_bigCannonCameraFactor = 1.0f;
}

void MoveNode::layCourse() {
	m_stars[0]->setPosition(kFirstStar);
	// Each star is placed from the one before it, so positions must be final in slot order. The
	// rings follow in a second loop because ringPoint() reads the star's finished position.
	for (int i = 1; i < kStarCount; ++i) {
		m_stars[i]->setPosition(placeAfter(m_stars[i - 1], m_stars[i]));
	}
	for (int i = 0; i < kStarCount; ++i) {
		m_stars[i]->setStarIndex(i);
		m_stars[i]->setBugList(m_bugLists[i]);
		m_bugLists[i]->resetBugList(ringPoint(m_stars[i]), m_stars[i], false);
	}
}

void MoveNode::hideMultiLists() {
	for (BugList* multi : m_multiLists) {
		// The bugs are removed after resetBugList(), so that whatever state the reset gives them
		// does not remain on a hidden ring.
		multi->resetBugList(mv::Vec2(), m_stars[0], true);
		multi->setVisible(false);
		for (int i = 0; i < BugList::kBugCount; ++i)
			multi->getBugByIndex(i)->setBugState(Bug::kRemoved);
	}
}

void MoveNode::popInStart() {
	// Only the first two stars and rings take part in the intro. They stay at scale 0 until
	// showStar() runs, while the later ones keep their scale.
	for (int i = 0; i < 2; ++i) {
		m_stars[i]->setScale(0.0f);
		m_bugLists[i]->setBugScaleZero();
	}
}

void MoveNode::placeSmallPropAtStart() {
	const BugList* ring = m_bugLists[1];
	// The same spot that showSmallProp() works out for a ring-end pickup, taken here from the
	// second star's ring.
	m_smallProp->setPosition(ring->getPosition() + ring->getSlot(ring->getNumber()));
	m_smallProp->hide();
}

mv::Vec2 MoveNode::placeAfter(const Star* previous, const Star* star) const {
	const mv::Vec2 centre = countNextPoint(previous->getPosition(), previous->getR(), previous->getNextAngle(),
	                                       previous->getNextX(), GameController::getNinjaSpeed(), previous->getType());
	const float* row = star->getStarData();
	// Row offsets count in tenths of the star's own radius: an offset of 5 on a star of radius 80
	// moves it 40 units from the point the leap geometry gives.
	const float tenth = star->getR() / 10.0f;
	return centre + mv::Vec2(row[StarLists::kOffsetX] * tenth, row[StarLists::kOffsetY] * tenth);
}

mv::Vec2 MoveNode::ringPoint(const Star* star) const {
	return countMidPoint(star->getPosition(), star->getR(), star->getNextAngle(), star->getNextX(),
	                     GameController::getNinjaSpeed(), star->getType());
}

mv::Vec2 MoveNode::countNextPoint(mv::Vec2 p, float r, float angle, float d, float speed, int type) {
	return LeapGeometry::countNextPoint(p, r, angle, d, speed, type);
}

mv::Vec2 MoveNode::countMidPoint(mv::Vec2 p, float r, float angle, float d, float speed, int type) {
	return LeapGeometry::countMidPoint(p, r, angle, d, speed, type);
}

// --- Frame ---

void MoveNode::update(float dt) {
	setStreakPosition();
	// Sampled once, before anything moves on, so one frame handles one state: a hero that lands in
	// this step starts counting landing frames in the next. The streak's visibility below follows
	// the sampled state too.
	const int state = m_ninja->getNinjaState();
	const Star* on = m_ninja->getOnStar();
	const bool fromPlanet = !on || on->isPlanet();
	const bool hidden = state == Ninja::kFallingIn || state == Ninja::kOnShip || state == Ninja::kDead;
	// From a planet the streak shows even while the hero lands or stands; on any other kind it
	// shows only in between. No star counts as a planet.
	m_streak->setVisible((fromPlanet || (state != Ninja::kLanding && state != Ninja::kStanding)) && !hidden);

	if (state == Ninja::kInAir) {
		stepInAir(dt);
	} else if (state == Ninja::kFallingIn) {
		// A hero coming down from the ship leaves no star behind, so landings are tested at once,
		// without the wait that a leap needs.
		landOnCourse();
	} else if (state == Ninja::kLanding) {
		if (++m_landingFrames > kLandingSettle) m_ninja->setNinjaState(Ninja::kStanding);
	}

	// Read again because the branches above may have changed it. A counter is cleared as soon as
	// its state ends, so the next leap or landing starts from 0.
	const int now = m_ninja->getNinjaState();
	if (now != Ninja::kInAir) m_jumpFrames = 0;
	if (now != Ninja::kLanding) m_landingFrames = 0;
}

void MoveNode::stepInAir(float dt) {
	// A landing ends the leap: the rest of it (another star, the pickup, the
	// fall, the flight camera) is no longer this frame's.
	if (m_jumpFrames > kFramesBeforeTest) {
		if (landOnCourse()) return;
		// Tested after the course stars, so where both are touched in one frame the course star
		// wins and no stage switch starts.
		if (Star::checkCollision(m_ninja, m_specialStar)) {
			m_ninja->setNinjaState(Ninja::kLanding, m_specialStar);
			dealScaleSpecial();
			return;
		}
	}
	m_smallProp->checkCollision(m_ninja);
	if (m_jumpFrames < kJumpFramesCap) ++m_jumpFrames;
	const Star* left = m_ninja->getOnStar();
	// Only a leap from a planet, or from no star, can end as a fall; a hero shot out of another
	// kind may dip below the line and fly on.
	if (m_ninja->getScalePosition().y < kFallLine && (!left || left->isPlanet())) showRevive();
	dealJump(dt);
	m_landingFrames = 0;
}

bool MoveNode::landOnCourse() {
	for (int k = 0; k < kStarCount; ++k) {
		Star* star = m_stars[k];
		if (!Star::checkCollision(m_ninja, star)) continue;
		m_ninja->setNinjaState(Ninja::kLanding, star);
		const int index = star->getStarIndex();
		// Landing again on a star already reached recycles nothing. Indexes 0 and 1 are skipped as
		// well, since at most one star lies behind them and that one stays.
		if (index > m_highestLanded) {
			m_highestLanded = index;
			if (index > 1) resetStarList(k);
		}
		// Comes after the recycling, so the star ahead exists when the camera frames it: on
		// landing on star 4 straight from the start, star 5 has only just been made.
		dealScale(k);
		return true;
	}
	return false;
}

// Each part runs its own scheduled step, so stopping this node alone would leave them moving. A
// part added here must be added to resume() too, or it stays stopped.
void MoveNode::pause() {
	m_streak->pauseSchedulerAndActions();
	m_ninja->pause();
	for (Star* star : m_stars)
		star->pause();
	for (BugList* ring : m_bugLists)
		ring->pause();
	m_specialListOut->pause();
	m_specialListIn->pause();
	for (BugList* multi : m_multiLists)
		multi->pause();
	m_ship->pause();
	pauseSchedulerAndActions();
}

void MoveNode::resume() {
	m_streak->resumeSchedulerAndActions();
	m_ninja->resume();
	for (Star* star : m_stars)
		star->resume();
	for (BugList* ring : m_bugLists)
		ring->resume();
	m_specialListOut->resume();
	m_specialListIn->resume();
	for (BugList* multi : m_multiLists)
		multi->resume();
	m_ship->resume();
	resumeSchedulerAndActions();
}

// --- Course ---

void MoveNode::createNextStar(int k) {
	const int slot = slotOf(k + 3);
	Star* star = m_stars[slot];
	star->resetStar(StarData::getNextData());
	// k + 7 is the same slot as k + 2, the one just before the recycled slot. It must already hold
	// the last star of the course, which is why resetStarList() makes these calls in rising order.
	star->setPosition(placeAfter(m_stars[slotOf(k + 7)], star));
	// There is one pair of effects, so it moves to the newest big cannon and leaves any earlier
	// one.
	if (star->getKind() == StarLists::kBigCannon) {
		m_bigCannonEffectBack->setStar(star);
		m_bigCannonEffectBack->show();
		m_bigCannonEffectFront->setStar(star);
		m_bigCannonEffectFront->show();
	}
	// The index grows by the slot count, which keeps the indexes consecutive: star 0 returns as
	// star 5. This counts on resetStar() leaving the old index in place, and it must come before
	// showSpecialStar(), which copies the index.
	star->setStarIndex(star->getStarIndex() + kStarCount);
	if (star->getKind() == StarLists::kHidden) showSpecialStar(star);
	m_bugLists[slot]->resetBugList(ringPoint(star), star, false);
}

void MoveNode::resetStarList(int k) {
	const int landed = m_stars[slotOf(k)]->getStarIndex();
	// The first slot ahead that holds a star behind the landed one starts the
	// stretch to recycle; the star just behind (slot k - 1) stays.
	for (int n = kStarCount - 1; n >= 2; --n) {
		const int a = k + kStarCount - n;
		if (m_stars[slotOf(a)]->getStarIndex() >= landed) continue;
		for (int c = a - 3; c < a - 3 + n - 1; ++c)
			createNextStar(c);
		return;
	}
}

Star* MoveNode::getNextStar(const Star* s) const {
	if (!s) return nullptr;
	// Searches by index because the slot after the last is slot 0. The result is null when s is
	// the furthest star laid so far.
	for (Star* star : m_stars) {
		if (star->getStarIndex() == s->getStarIndex() + 1) return star;
	}
	return nullptr;
}

Star* MoveNode::getStar(int slot) const {
	return slot >= 0 && slot < kStarCount ? m_stars[slot] : nullptr;
}

BugList* MoveNode::getBugList(int slot) const {
	return slot >= 0 && slot < kStarCount ? m_bugLists[slot] : nullptr;
}

BugList* MoveNode::getMultiList(int i) const {
	return i >= 0 && i < kMultiListCount ? m_multiLists[i] : nullptr;
}

// --- Special star ---

void MoveNode::showSpecialStar(Star* s) {
	if (!s) return;
	m_specialStar->setVisible(true);
	m_specialListOut->setVisible(true);
	m_specialListIn->setVisible(true);
	const float speed = GameController::getNinjaSpeed();
	// The offer goes to the other side of the course: a next angle of 30 gives -15, one of -20
	// gives 40. An angle of exactly 0 also gives 40.
	const float angle = s->getNextAngle() > 0.0f ? kSpecialAngleBelow : kSpecialAngleAbove;
	m_specialStar->setPosition(countNextPoint(s->getPosition(), s->getR(), angle, s->getNextX(), speed, s->getType()));
	// The special star shares the index of the star it sits beside, so getNextStar() on it finds
	// the star that follows on the course.
	m_specialStar->setStarIndex(s->getStarIndex());
	m_specialListOut->resetBugList(ringPoint(m_specialStar), m_specialStar, false);
	// The ring aims its own bugs at the offer; its centre follows the mirrored leap.
	m_specialListIn->resetBugList(
	    countMidPoint(s->getPosition(), s->getR(), -s->getNextAngle(), s->getNextX(), speed, s->getType()), s, false);

	mv::Random& random = mv::Random::shared();
	// A draw of 0.5 gives a radius of 80, and below it a tilt of 2 degrees; the direction of the
	// tilt is a draw of its own.
	m_specialStar->setR(kSpecialRadius + kSpecialRadiusSpread * random.uniform());
	const float tilt = kSpecialTilt + kSpecialTiltSpread * random.uniform();
	m_specialStar->setRotation(random.uniform() > 0.5f ? tilt : -tilt);
}

void MoveNode::hideSpecialStar() {
	m_specialStar->setVisible(false);
	m_specialListOut->setVisible(false);
	m_specialListIn->setVisible(false);
	// All ten, not only the five a special ring lays: a hidden ring's bugs
	// must not be slashed.
	for (int i = 0; i < BugList::kBugCount; ++i) {
		m_specialListOut->getBugByIndex(i)->setBugState(Bug::kRemoved);
		m_specialListIn->getBugByIndex(i)->setBugState(Bug::kRemoved);
	}
}

void MoveNode::enterSpecialStage() {
	// Read before setNinjaState() puts the hero on another star. From a special star offered
	// beside star 7 this finds star 8, and the hero waits 300 units above it.
	Star* next = getNextStar(m_ninja->getOnStar());
	if (next) {
		m_ninja->setPosition(next->getPosition() + mv::Vec2(0.0f, 300.0f));
		m_ninja->setNinjaState(Ninja::kOnShip, next);
	} else {
		m_ninja->setNinjaState(Ninja::kOnShip);
	}
	hideSpecialStar();
}

// --- Hero's calls ---

void MoveNode::showSmallProp() {
	Star* star = m_ninja->getOnStar();
	if (!star || star->isSmallPropOffered()) return;
	// Set before the kind is looked at, so a star that offers nothing, or whose next star is
	// missing, is not tried again. The random draw below is likewise used up whatever the kind.
	star->setSmallPropOffered(true);
	const auto draw = static_cast<long long>(std::floor(mv::Random::shared().uniform() * kPickupScale));
	const Star* next = getNextStar(star);
	const mv::Vec2 at = star->getPosition();
	mv::Vec2 place;
	switch (star->getKind()) {
		case StarLists::kPickupAbove:
			// Measured from the star's centre: a radius of 80 puts the pickup 170 above it.
			place = at + mv::Vec2(0.0f, star->getR() + kPickupAbove);
			break;
		case StarLists::kPickupBetween:
			if (!next) return;
			place = (at + next->getPosition()) * 0.5f + mv::Vec2(0.0f, kPickupBetween);
			break;
		case StarLists::kPickupRingEnd: {
			const BugList* ring = star->getBugList();
			if (!ring) return;
			place = ring->getPosition() + ring->getSlot(ring->getNumber());
			break;
		}
		case StarLists::kPickupBelowNext:
			if (!next) return;
			// Down and to the left by the same amount: with a radius of 80, 110 each way from the
			// next star's centre.
			place = next->getPosition() - mv::Vec2(next->getR() + kPickupBelowNext, next->getR() + kPickupBelowNext);
			break;
		default:
			// Other stars offer nothing: the pickup on show stays where it is.
			return;
	}
	m_smallProp->setPosition(place);
	m_smallProp->setType(static_cast<int>(draw % SmallProp::kTypeCount));
	m_smallProp->show();
}

void MoveNode::showMultiList() {
	Star* star = m_ninja->getOnStar();
	if (!star || star->isMultiListShown() || !star->getBugList()) return;
	star->setMultiListShown(true);
	const BugList* ring = star->getBugList();
	// Odd stars use spare rings 0 and 1, even ones 2 and 3. Star 5 and then star 10 thus take
	// different pairs, and the pair shown first is not pulled away while it may still be in view.
	const int first = star->getStarIndex() % 2 != 0 ? 0 : 2;
	BugList* lower = m_multiLists[first];
	BugList* upper = m_multiLists[first + 1];
	for (int i = 0; i < BugList::kBugCount; ++i) {
		const int type = ring->getBugByIndex(i)->getType();
		lower->getBugByIndex(i)->resetBug(type);
		upper->getBugByIndex(i)->resetBug(type);
	}
	const mv::Vec2 at = ring->getPosition();
	lower->resetBugList(at, star, true);
	upper->resetBugList(at, star, true);
	// Both rings are reset around the original ring's centre and shifted afterwards, so the shift
	// is the last word on their position.
	lower->setPosition(at - mv::Vec2(0.0f, kMultiOffset));
	upper->setPosition(at + mv::Vec2(0.0f, kMultiOffset));
	lower->setVisible(true);
	upper->setVisible(true);
	// In auto-run the rings stay as the reset left them; otherwise their bugs shrink to 0 and are
	// brought in by showBugs().
	if (GameController::getInstance().isAutoRun()) return;
	lower->setBugScaleZero();
	upper->setBugScaleZero();
	lower->showBugs(2);
	upper->showBugs(1);
}

void MoveNode::showStar() {
	// Clearing old actions first keeps two scale sequences from working against each other if this
	// is called again. The second star follows the first by 0.2 s.
	m_stars[0]->stopAllActions();
	m_stars[0]->runAction(popIn(m_stars[0]));
	m_stars[1]->stopAllActions();
	m_stars[1]->runAction(mv::Sequence::create(mv::DelayTime::create(0.2f), popIn(m_stars[1])));
	m_bugLists[0]->showBugs(0);
	m_bugLists[1]->showBugs(0);
}

void MoveNode::showRevive() {
	if (GameScene* game = getGameScene()) game->pause();
	const GameOverHooks& hooks = gameOverHooks();
	// Calling an empty std::function throws, so each hook is tested on its own.
	if (hooks.showGameOver) hooks.showGameOver();
	if (hooks.setFaceState) hooks.setFaceState(1);
	m_streak->setVisible(false);
	m_ninja->setVisible(false);
	// A dead hero keeps update() out of stepInAir(), so one fall opens the offer once. It also
	// keeps the streak hidden, since update() sets the streak's visibility anew each frame.
	m_ninja->setNinjaState(Ninja::kDead);
}

void MoveNode::changeStarDisPlay() {
	scheduleOnce(&MoveNode::changeStarDisPlayCallBack, kReskinDelay);
}

void MoveNode::changeStarDisPlayCallBack(float) {
	for (Star* star : m_stars)
		star->showBackgroundFrame();
	m_specialStar->showBackgroundFrame();
}

void MoveNode::setComboState(int state) {
	if (GameScene* game = getGameScene()) game->getComboHits()->setState(state);
}

void MoveNode::setComboScore(int score) {
	if (GameScene* game = getGameScene()) game->getComboHits()->setScore(std::max(score, 0));
}

// --- Streak ---

void MoveNode::initMotion() {
	const int type = m_ninja->getNinjaType();
	const bool own = type == kStreakOwnType;
	m_streak = mv::MotionStreak::create(kStreakFade, kStreakMinSeg, own ? 10.0f : 20.0f, streakRGB[type - 1],
	                                    own ? "streak1.png" : "streak0.png");
	if (!m_streak) return;
	m_streak->setFastMode(true);
	addChild(m_streak, kStreakZ);
}

void MoveNode::setStreakPosition() {
	const float rho = radians(m_ninja->getRotation());
	const float half = m_ninja->getHeight() / 2.0f;
	// The distance from the hero's position down its own axis. With a height of 100, hero 1 in the
	// air gets 50 - 5 = 45 and hero 5 gets 50 - 20 = 30; standing, both get 45.
	const float lift = m_ninja->getNinjaState() != Ninja::kStanding ? half - streakPosition[m_ninja->getNinjaType() - 1]
	                                                                : half - kStreakStandingLift;
	// (sin, cos) is the hero's up direction for a clockwise rotation, and subtracting it goes
	// towards the feet. With a distance of 45, an upright hero has the streak 45 below, and one
	// turned 90 degrees has it 45 to the left.
	m_streak->setPosition(m_ninja->getPosition() - mv::Vec2(std::sin(rho), std::cos(rho)) * lift);
}
