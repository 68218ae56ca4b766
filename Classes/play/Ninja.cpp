// The hero: creation, the state machine and touches. Its looks are in
// NinjaLooks.cpp, flight in NinjaFlight.cpp, the landing bookkeeping in
// NinjaLanding.cpp, the tables in NinjaTables.cpp.
#include "play/Ninja.h"

#include <cmath>
#include <utility>

#include "action/Actions.h"
#include "app/GameController.h"
#include "app/LeapGeometry.h"
#include "base/Log.h"
#include "director/Director.h"
#include "effects/BackLayer.h"
#include "effects/Dust.h"
#include "effects/TailLight.h"
#include "hud/GameMenuLayer.h"
#include "play/FaceCS.h"
#include "play/GameScene.h"
#include "play/Magnet.h"
#include "play/MoveNode.h"
#include "play/NinjaHeroes.h"
#include "play/ScaleNode.h"
#include "play/Ship.h"
#include "play/Star.h"
#include "profile/GameCount.h"
#include "profile/TutorialManager.h"
#include "services/MusicManager.h"
#include "sprite/Animation.h"
#include "sprite/Sprite.h"
#include "touch/TouchDispatcher.h"

namespace {

constexpr int kMagnetZ = 10;
const mv::Vec2 kMagnetPosition{0.0f, -12.0f};
constexpr float kMagnetRotation = 90.0f;
const mv::Vec2 kTailLightPosition{32.0f, 40.0f};
const mv::Vec2 kKillFlashPosition{0.0f, -30.0f};
constexpr float kKillFlashScale = 0.5f;

// The mid-air leap: a fixed kick up and to the right, a little weaker than a leap.
constexpr float kMidAirRotation = 30.0f;
constexpr float kMidAirAngle = 20.0f;  // from the vertical
constexpr float kMidAirDamping = 0.8f;

float radians(float degrees) {
	return degrees * LeapGeometry::kPi / 180.0f;
}

// Copies the current hooks, replaces the seven hero entries and stores the set back, so entries
// put there by other code are kept. The lambdas capture nothing and get the hero as an argument,
// so running this again for another hero is harmless.
void installHooks() {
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

	ScaleNode::setHeroHooks({
	    [](Ninja* n, float vx, float vy) { n->setSpeed(vx, vy); },
	    [](Ninja* n, bool on) { n->setKillThisJump(on); },
	});
}
}  // namespace

Ninja::Ninja() = default;
Ninja::~Ninja() = default;

// --- Creation ---

Ninja* Ninja::createNinja(int ninjaType) {
	switch (ninjaType) {
		case 1:
			return Ninja1::createNinja1();
		case 2:
			return Ninja2::createNinja2();
		case 3:
			return Ninja3::createNinja3();
		case 4:
			return Ninja4::createNinja4();
		case 5:
			return Ninja5::createNinja5();
		default:
			return nullptr;
	}
}

void Ninja::setHeroType(int type, float width, float height) {
	m_type = type;
	m_width = width;
	m_height = height;
}

// A null sprite is replaced by an empty one, because later code such as pause() uses both parts
// without a null check. initNinja() tells from m_body whether a hero class has already called
// this.
void Ninja::setParts(mv::Sprite* body, mv::Sprite* light) {
	MV_ASSERT(!m_body && !m_light, "the hero's body and light are set once");
	m_body = body ? body : mv::Sprite::create();
	m_light = light ? light : mv::Sprite::create();
	addChild(m_body);
	addChild(m_light);
}

void Ninja::setAnimations(mv::Animation* stand, mv::Animation* jump, mv::Animation* killSmall, mv::Animation* killBig,
                          mv::Animation* swordLight, mv::Animation* killFlash) {
	m_standAnimation = stand;
	m_jumpAnimation = jump;
	m_killSmallAnimation = killSmall;
	m_killBigAnimation = killBig;
	m_swordLightAnimation = swordLight;
	m_killFlashAnimation = killFlash;
	// Actions built earlier still refer to the old animations, so they are built anew. During
	// initNinja() the flag is still false here, and the one build comes after all the parts exist.
	if (m_actionsBuilt) buildActions();
}

bool Ninja::isGoodBug(int) const {
	return false;
}

// Needs setHeroType() first: the height places the dust and the type picks the direction marker's
// place. The animations come before buildActions(), which turns them into actions.
bool Ninja::initNinja() {
	if (!Node::init()) return false;
	// A hero class gives the body and the light; a bare hero draws nothing.
	if (!m_body) setParts(nullptr, nullptr);
	clearPlay();
	m_state = kStanding;
	m_onStar = nullptr;
	initAnimation();
	setSwordLightJumpPosition();

	// The rings' step is registered first, so it runs just before the hero's.
	m_magnetEffect = Magnet::createMagnet();
	m_magnetEffect->setPosition(kMagnetPosition);
	m_magnetEffect->setRotation(kMagnetRotation);
	m_magnetEffect->setVisible(false);
	addChild(m_magnetEffect, kMagnetZ);
	m_dust = Dust::createDust();
	// The hero's origin is its middle, so half the height down is at its feet.
	m_dust->setPosition(0.0f, -m_height / 2.0f);
	addChild(m_dust);
	schedule(&Ninja::update);

	m_tailLight = TailLight::create("effect0.png");
	m_tailLight->setPosition(kTailLightPosition);
	addChild(m_tailLight);
	initTail();
	// Stays hidden until enterFallingIn() shows it.
	setVisible(false);

	initKillBigSwords();
	m_killFlash = mv::Sprite::createWithSpriteFrameName("swordkillsmall1.png");
	m_killFlash->setPosition(kKillFlashPosition);
	m_killFlash->setScale(kKillFlashScale);
	m_killFlash->setVisible(false);
	addChild(m_killFlash);
	m_direct = mv::Sprite::createWithSpriteFrameName("ninja_direct.png");
	m_direct->setAnchorPoint({0.5f, 0.0f});
	// The type must be 1 to 5 here; type 3 reads entry 2.
	m_direct->setPosition(DIRECT_POSITION[m_type - 1]);
	addChild(m_direct);
	initPropEffect();

	buildActions();
	installHooks();
	return true;
}

// Shared by initNinja() and reset(). The state, the on-star and the touch lock are not touched, so
// the callers set those themselves. m_killThisJump is the one flag that starts true.
void Ninja::clearPlay() {
	m_reviveTimes = 0;
	m_totalBugNumber = 0;
	m_bugCombo = 0;
	m_jumpCombo = 0;
	m_killAllThisJump = false;
	m_killBigThisJump = false;
	m_killThisJump = true;
	m_slowFrames = 0;
	m_comboScore = 0;
	m_killScoreThisJump = 0;
	m_killsThisJump = 0;
	m_killFlashShowing = false;
	m_autoPickupPending = false;
	m_bug = nullptr;
	m_jumpDegree = 0;
	m_jumpState = kFlying;
	m_speedX = m_speedY = 0.0f;
	m_launchSpeedX = m_launchSpeedY = 0.0f;
	m_launchPoint = {};
	m_flightTime = 0.0f;
	m_angle = 0.0f;
}

void Ninja::reset() {
	// A release left over from the last play would otherwise end a lock of the new play too early.
	unschedule(&Ninja::lockCallBack);
	m_locked = false;
	stopAllActions();
	clearPlay();
	// Assigned directly instead of through setNinjaState(), so that the standing bookkeeping does
	// not run for a play that has not begun.
	m_state = kStanding;
	m_onStar = nullptr;
	setMagnet(false);
	setDirectScale(1.0f);
	hideTail();
	// The flashes and swords run actions of their own, which stopping the hero's actions does not
	// reach.
	m_killFlash->stopAllActions();
	m_killFlash->setVisible(false);
	m_propFlash->stopAllActions();
	m_propFlash->setVisible(false);
	for (mv::Sprite* sword : m_swords) {
		sword->stopAllActions();
		sword->setVisible(false);
	}
	m_killBigSwords->setVisible(false);
	setRotation(0.0f);
	setVisible(false);

	// These props belong to the run and live in GameController, so clearing the hero's fields
	// would leave them on.
	GameController& game = GameController::getInstance();
	game.setAutoRun(false);
	game.setTimeAuto(0.0f);
	game.setTimeMagnet(0.0f);
	game.setDoubleScore(false);
	game.setTimeDouble(0.0f);
}

// --- State ---

void Ninja::setNinjaState(int state, Star* star) {
	// A star passed along with an unchanged state is dropped as well; m_onStar keeps its old
	// value. To repeat an entry, call changeNinjaState().
	if (state == m_state) return;
	if (star) {
		const int index = star->getStarIndex();
		// Must be compared before m_onStar is overwritten. Going from star 4 to star 6 counts one
		// miss; 4 to 5 and 4 to 7 count none.
		if (m_onStar && index == m_onStar->getStarIndex() + 2 && index > 1) {
			GameCount::getInstance().addMissStarTimes(1);
		}
		m_onStar = star;
	}
	m_state = state;
	changeNinjaState();
	// An entry may have moved on (a landing in auto-jump stands at once).
	if (m_state != kInAir) hideTail();
}

void Ninja::changeNinjaState() {
	switch (m_state) {
		case kOnShip:
			enterOnShip();
			break;
		case kFallingIn:
			enterFallingIn();
			break;
		case kLanding:
			enterLanding();
			break;
		case kStanding:
			enterStanding();
			break;
		case kInAir:
			enterInAir();
			break;
		case kDead:
			enterDead();
			break;
		default:
			// The unknown value is already stored in m_state by now; only its entry is skipped.
			mv::Log::warn("play", "the hero has no state %d", m_state);
			break;
	}
}

void Ninja::enterOnShip() {
	playToAnimation(kAnimJump);
}

void Ninja::enterFallingIn() {
	// Place, velocity and clock are reset together, since the flight is worked out from the launch
	// point. With zero speed the hero drops from rest.
	m_launchPoint = getPosition();
	m_speedX = m_speedY = 0.0f;
	m_launchSpeedX = m_launchSpeedY = 0.0f;
	m_flightTime = 0.0f;
	setVisible(true);
	playToAnimation(kAnimJump);
	MoveNode* world = getMoveNode();
	if (Ship* ship = world ? world->getShip() : nullptr) ship->setState(Ship::kDropping);
}

void Ninja::enterInAir() {
	MusicManager::playGameBackMusic();
	m_autoPickupPending = false;
	const bool cannon = isCannonShot();
	if (cannon) {
		MusicManager::playSound("m_cannon_out");
		m_onStar->showEffect();
		showTail();
	} else {
		MusicManager::playSound("m_jump");
	}

	m_jumpDegree = 1;
	// Rotation is measured from straight up, clockwise, hence sine for x and cosine for y: 0
	// degrees gives (0, speed), 90 degrees gives (speed, 0).
	const float rho = radians(getRotation());
	// A cannon shot leaves at twice the speed of a leap.
	const float speed = GameController::getNinjaSpeed() * (cannon ? 2.0f : 1.0f);
	m_speedX = std::sin(rho) * speed;
	m_speedY = std::cos(rho) * speed;
	m_launchSpeedX = m_speedX;
	m_launchSpeedY = m_speedY;
	m_launchPoint = getPosition();
	m_flightTime = 0.0f;

	// Every third checkpoint a big cannon carries the hero into the next sky.
	if (cannon && m_onStar->isBigCannon() && GameController::getInstance().getTotalCp() % 3 == 2) {
		// Reached at checkpoint totals of 2, 5, 8 and so on, where dividing by 3 leaves 2.
		GameScene* game = getGameScene();
		if (BackLayer* back = game ? game->getBackLayer() : nullptr) back->showNext();
		if (MoveNode* world = getMoveNode()) world->changeStarDisPlay();
	}

	playToAnimation(kAnimJump);
	m_jumpState = kFlying;
	// Cleared at take-off only. tapInAir() leaves both alone, so kills before and after a mid-air
	// leap count towards the same leap.
	m_killScoreThisJump = 0;
	m_killsThisJump = 0;
}

void Ninja::enterDead() {
	m_jumpDegree = 0;
	playToAnimation(kAnimDie);
}

// --- Touch ---

bool Ninja::touchBegan(const mv::Touch&) {
	if (isTouchRefused()) return false;
	if (GameController::getInstance().isAutoRun()) {
		// Auto-jump leaps by itself; a tap only drops the hero off the ship.
		if (m_state == kOnShip) setNinjaState(kFallingIn);
		return true;
	}
	switch (m_state) {
		case kStanding:
			tapStanding();
			break;
		case kInAir:
			tapInAir();
			break;
		case kOnShip:
			tapOnShip();
			break;
		default:
			break;
	}
	// The touch is claimed even when the state has no use for it, as while falling in or landing.
	return true;
}

bool Ninja::isTouchRefused() const {
	const GameController& game = GameController::getInstance();
	// Applies in every state, so the drop off the ship has to wait for this too.
	if (game.getTimeGame() < 1.0f) return true;
	const TutorialManager& tutorial = TutorialManager::getInstance();
	const int step = tutorial.getStep();
	// The first leaps wait for the hint that the star shows at the launch
	// angle; the drop off the ship does not.
	const bool onCourse = m_state >= kLanding && m_state <= kInAir;
	// onCourse covers landing, standing and in the air (-1 to 1). On the ship (-3), falling in
	// (-2) and dead (2) are outside it.
	if (step >= 5 && step <= 7 && tutorial.getHintShowing() != 1 && onCourse) return true;
	// Unlike steps 5 to 7, these refuse the tap whatever the state or the hint.
	switch (step) {
		case 8:
		case 9:
		case 10:
		case 15:
		case 18:
		case 21:
			return true;
		default:
			break;
	}
	if (m_locked) return true;
	// m_onStar stays the star last left until another replaces it, so taps are refused during the
	// flight out of a big cannon as well as inside it. The world driver's sequence fires that
	// cannon.
	if (m_onStar && m_onStar->isBigCannon()) return true;
	if (game.isPause()) return true;
	return ScaleNode::getStageType() == ScaleNode::kSpecialStage;
}

void Ninja::tapStanding() {
	TutorialManager& tutorial = TutorialManager::getInstance();
	const int step = tutorial.getStep();
	// Such a tap gets here only while the hint shows, so each step is used up by one well-timed
	// leap.
	if (step >= 5 && step <= 7) {
		tutorial.addStep(1);
		tutorial.hide();
	}
	if (m_onStar) {
		const int g = launchOffset();
		// True for offsets of -2 to 2 degrees: 2 * 2 = 4 passes, 3 * 3 = 9 does not. A near miss
		// is moved onto the launch point first, because enterInAir() takes the direction from the
		// rotation. A tap further off leaps from where the hero is.
		if (g * g <= 8) snapToLaunch();
	}
	setNinjaState(kInAir);
}

void Ninja::tapInAir() {
	const bool flying = m_jumpState == kFlying || m_jumpState == kKillingSmall;
	// Allowed once per leap, only off a planet, and not during a big bug's slash.
	if (!flying || !m_onStar || m_jumpDegree != 1 || !m_onStar->isPlanet()) return;
	// Only the look uses 30 degrees; the velocity below uses 20.
	setRotation(kMidAirRotation);
	const float speed = GameController::getNinjaSpeed() * kMidAirDamping;
	// Comes to about 0.27 of the normal speed across and 0.75 up, whatever the velocity was
	// before.
	m_speedX = speed * std::sin(radians(kMidAirAngle));
	m_speedY = speed * std::cos(radians(kMidAirAngle));
	m_launchSpeedX = m_speedX;
	m_launchSpeedY = m_speedY;
	// Starts a new arc from here. Without a fresh clock and launch point the hero would be placed
	// as if it had flown this velocity since the first leap.
	m_flightTime = 0.0f;
	m_launchPoint = getPosition();
	// Fails the check for 1 above, so a third leap is impossible.
	m_jumpDegree = 2;
	MusicManager::playSound("m_jump");
	GameCount::getInstance().addDoubleJumpTimes(1);
}

void Ninja::tapOnShip() {
	MoveNode* world = getMoveNode();
	Ship* ship = world ? world->getShip() : nullptr;
	// Taps are ignored until the ship is waiting. Entering kFallingIn then sends the ship on its
	// way.
	if (!ship || ship->getState() != Ship::kWaiting) return;
	setNinjaState(kFallingIn);
	if (GameMenuLayer* menu = getGameMenuLayer()) {
		menu->hideTapStart();
		menu->UIShow();
	}
}

void Ninja::lockNinja(float seconds) {
	m_locked = true;
	// A second call restarts the wait. Locked for 2 s and again 1.5 s later, the hero is free at
	// 3.5 s, not at 2 s.
	unschedule(&Ninja::lockCallBack);
	scheduleOnce(&Ninja::lockCallBack, seconds);
}

void Ninja::lockCallBack(float) {
	m_locked = false;
}

void Ninja::setComboState(int state) {
	if (MoveNode* world = getMoveNode()) world->setComboState(state);
}

void Ninja::setComboScore(int score) {
	if (MoveNode* world = getMoveNode()) world->setComboScore(score);
}

// --- Surroundings ---

MoveNode* Ninja::getMoveNode() const {
	// Gives null both without a parent and under a parent of another class; callers must check.
	return dynamic_cast<MoveNode*>(getParent());
}

mv::Node* Ninja::getZoomNode() const {
	return getParent() ? getParent()->getParent() : nullptr;
}

GameScene* Ninja::getGameScene() const {
	mv::Node* zoom = getZoomNode();
	return zoom ? dynamic_cast<GameScene*>(zoom->getParent()) : nullptr;
}

GameMenuLayer* Ninja::getGameMenuLayer() const {
	GameScene* game = getGameScene();
	return game ? game->getGameMenuLayer() : nullptr;
}

TimeUI* Ninja::getTimeUI() const {
	GameMenuLayer* menu = getGameMenuLayer();
	return menu ? menu->getTimeUI() : nullptr;
}

void Ninja::setFaceState(int state) {
	// Taken from the HUD on first use; it lives as long as the game scene.
	if (!m_face) {
		// If the HUD is not reachable yet, the state is dropped and the search is repeated at the
		// next call.
		if (GameMenuLayer* menu = getGameMenuLayer()) m_face = menu->getFaceCS();
	}
	if (m_face) m_face->setFaceState(state);
}

// --- Running ---

void Ninja::pause() {
	// Each part is paused by itself, next to the hero's own call at the end. A new part that
	// animates must be added both here and in resume().
	mv::Node* const parts[] = {m_body, m_light, m_tail, m_killFlash, m_propFlash};
	for (mv::Node* part : parts)
		part->pauseSchedulerAndActions();
	for (mv::Sprite* sword : m_swords)
		sword->pauseSchedulerAndActions();
	m_tailLight->pause();
	m_magnetEffect->pause();
	m_dust->pause();
	pauseSchedulerAndActions();
}

// Has to name the same parts as pause(); one left out would stay frozen.
void Ninja::resume() {
	mv::Node* const parts[] = {m_body, m_light, m_tail, m_killFlash, m_propFlash};
	for (mv::Node* part : parts)
		part->resumeSchedulerAndActions();
	for (mv::Sprite* sword : m_swords)
		sword->resumeSchedulerAndActions();
	m_tailLight->resume();
	m_magnetEffect->resume();
	m_dust->resume();
	resumeSchedulerAndActions();
}

void Ninja::onEnter() {
	Node::onEnter();
	// Needed on a return to a scene, since onExit() let the actions go. On the first entry
	// initNinja() has built them already.
	if (!m_actionsBuilt) buildActions();
	if (!m_touchRegistered) {
		mv::Director::getInstance().getTouchDispatcher().addTargetedDelegate(this, kTouchPriority, true, this);
		m_touchRegistered = true;
	}
}

void Ninja::onExit() {
	// The flag pairs each registration with one removal, so the dispatcher does not keep a hero
	// that has left its scene.
	if (m_touchRegistered) {
		mv::Director::getInstance().getTouchDispatcher().removeDelegate(this);
		m_touchRegistered = false;
	}
	// Running actions stay alive with the action manager until they stop.
	releaseActions();
	Node::onExit();
}
