/*
 * Decides before each frame whether to touch the screen, and tallies the play after it.
 * beforeFrame() takes the hero from GameController and the world from the hero's parent, then
 * picks a handler by stage, hint and hero state; a handler either calls tap() or lets the frame
 * pass. Leaps are judged by landingStar(), which flies the arc ahead of time against the stars
 * where they stand now. afterFrame() compares the hero and world with what it remembered from the
 * previous frame, and it runs whether or not autoplay is on.
 */
#include "headless/AutoPlayer.h"

#include <cmath>

#include "app/GameController.h"
#include "app/LeapGeometry.h"
#include "audio/CountingAudioEngine.h"
#include "director/Director.h"
#include "headless/JsonWriter.h"
#include "hud/GameMenuLayer.h"
#include "node/Scene.h"
#include "play/GameScene.h"
#include "play/MoveNode.h"
#include "play/Ninja.h"
#include "play/ScaleNode.h"
#include "play/Ship.h"
#include "play/Star.h"
#include "profile/TutorialManager.h"
#include "services/MusicManager.h"

namespace mv {

namespace {

constexpr int kTouchId = 7;
// The hero snaps to the launch angle within this many degrees of it.
constexpr float kAimWindow = 2.8f;
// How far below the lowest star ahead a flight counts as lost.
constexpr float kLostBelow = 900.0f;
constexpr int kFlightFramesMax = 600;
// The mid-air leap's fixed velocity.
constexpr float kMidAirAngle = 20.0f;
constexpr float kMidAirFactor = 0.8f;
// Where the world driver offers the special star beside a star: below the
// leap when the course climbs, above it otherwise.
constexpr float kSpecialAngleBelow = -15.0f;
constexpr float kSpecialAngleAbove = 40.0f;
// The world driver tests landings from the fifth step of a leap on.
constexpr int kFirstTestedStep = 5;

float radians(float degrees) {
	return degrees * LeapGeometry::kPi / 180.0f;
}

// d in (-180, 180].
float wrap(float d) {
	// fmod leaves a value between -360 and 360, so one correction is enough: 350 becomes -10 and
	// -190 becomes 170.
	d = std::fmod(d, 360.0f);
	if (d > 180.0f) d -= 360.0f;
	if (d <= -180.0f) d += 360.0f;
	return d;
}

MoveNode* worldOf(Ninja* hero) {
	return hero ? dynamic_cast<MoveNode*>(hero->getParent()) : nullptr;
}

// The reach the landing test uses for a star.
float reachOf(const Star& star, float heroWidth) {
	// Planets and big cannons count with their full radius, other stars with two thirds of it. For
	// a radius of 90 and a hero 60 wide that is 120 against 90.
	const float r = star.isPlanet() || star.isBigCannon() ? star.getR() : star.getR() * 2.0f / 3.0f;
	return r + heroWidth / 2.0f;
}

}  // namespace

void AutoPlayer::seedSounds(CountingAudioEngine& audio) const {
	for (const std::string& file : MusicManager::soundFiles())
		audio.seed(file);
}

void AutoPlayer::tap() {
	Director& director = Director::getInstance();
	const Size win = director.getWinSize();
	const Vec2 centre(win.width / 2.0f, win.height / 2.0f);
	// Press and release are queued together under one touch id, making a complete tap with nothing
	// held over to a later frame.
	director.queueTouchDesign(TouchPhase::Began, kTouchId, centre);
	director.queueTouchDesign(TouchPhase::Ended, kTouchId, centre);
	m_tapped = true;
}

void AutoPlayer::beforeFrame(float dt) {
	m_tapped = false;
	if (!m_autoplay) return;
	Ninja* hero = GameController::getInstance().getNinja();
	MoveNode* world = worldOf(hero);
	if (!world) return;
	// Tested before the hero's own state, and it returns in any case, so the course is not played
	// while the special stage is on.
	if (ScaleNode::getStageType() == ScaleNode::kSpecialStage) {
		if (auto* zoom = dynamic_cast<ScaleNode*>(world->getParent())) playSpecialStage(*zoom->getSpecialLayer(), dt);
		return;
	}

	// Hints that wait for a tap anywhere; the prop hint ends on a tap outside its hole.
	const TutorialManager& tutorial = TutorialManager::getInstance();
	const int step = tutorial.getStep();
	// A frame that taps a hint away ends here, so the same frame cannot also queue a leap.
	if (tutorial.getHintShowing() == 1 && (step == 8 || step == 9 || step == 10)) {
		tap();
		return;
	}

	switch (hero->getNinjaState()) {
		case Ninja::kOnShip:
			if (world->getShip() && world->getShip()->getState() == Ship::kWaiting) tap();
			break;
		case Ninja::kStanding:
			playStanding(*world, *hero, dt);
			break;
		case Ninja::kInAir:
			playInAir(*world, *hero);
			break;
		default:
			break;
	}
}

void AutoPlayer::playStanding(const MoveNode& world, const Ninja& hero, float dt) {
	const Star* star = hero.getOnStar();
	if (!star || star->isBigCannon()) return;  // the big cannon fires by itself
	if (!star->isPlanet()) {
		tap();
		return;
	}
	// While the special star is still worth trying, the hero waits for its angle and lets the
	// course angle go by. A refusal recorded for this star sends later frames to the course angle
	// below.
	if (offersSpecialStar(world, *star) && m_specialRefusedAt != star->getStarIndex()) {
		aimAtSpecialStar(world, hero, dt);
		return;
	}
	if (facesAngle(hero, *star, star->getNextAngle(), dt)) tap();
}

bool AutoPlayer::offersSpecialStar(const MoveNode& world, const Star& star) {
	const Star* special = world.getSpecialStar();
	// The special star carries the index of the star it is offered beside, so equal indices mean
	// it belongs to this one.
	return special && special->isVisible() && special->getStarIndex() == star.getStarIndex();
}

float AutoPlayer::specialLeapAngle(const Star& star) {
	// A next angle of 25 gives -15; one of 0 or -10 gives 40.
	return star.getNextAngle() > 0.0f ? kSpecialAngleBelow : kSpecialAngleAbove;
}

bool AutoPlayer::facesAngle(const Ninja& hero, const Star& star, float angle, float dt) {
	// The hero turns against the star's spin (engine rotation is clockwise).
	const float now = wrap(hero.getNinjaRotation() - angle);
	// Fires at the frame nearest the angle. Turning 1.5 degrees a frame, an offset of 2 would
	// become 0.5, so it waits; from 0.5 it would become -1, so it fires.
	const float next = wrap(now - star.getRotateSpeed(dt));
	return std::fabs(now) <= kAimWindow && std::fabs(now) <= std::fabs(next);
}

void AutoPlayer::aimAtSpecialStar(const MoveNode& world, const Ninja& hero, float dt) {
	const Star* star = hero.getOnStar();
	if (!facesAngle(hero, *star, specialLeapAngle(*star), dt)) return;
	// The world driver laid the special star on the arc from this rim point;
	// the hero's own turn may still carry the arc into a course star first.
	const float rho = radians(hero.getRotation());
	const float speed = GameController::getNinjaSpeed();
	const Vec2 p = hero.getPosition();
	// Rotation 0 launches straight along y, which is why sine gives the x speed and cosine the y
	// speed.
	const Star* target = landingStar(world, hero, star, p.x, p.y, std::sin(rho) * speed, std::cos(rho) * speed,
	                                 GameController::getA(), kFirstTestedStep);
	if (target == world.getSpecialStar()) {
		tap();
		return;
	}
	// Remembers the star so the special leap is not tried here again. The course angle is checked
	// at once, as this frame may already be the right one for it.
	m_specialRefusedAt = star->getStarIndex();
	if (facesAngle(hero, *star, star->getNextAngle(), dt)) tap();
}

void AutoPlayer::playInAir(const MoveNode& world, const Ninja& hero) {
	const Star* from = hero.getOnStar();
	if (!from || !from->isPlanet() || hero.getJumpDree() != 1) return;
	if (hero.getJumpState() == Ninja::kKillingBig) return;
	if (GameController::getInstance().isAutoRun()) return;
	const Vec2 p = hero.getPosition();
	const float a = GameController::getA();
	// An arc that already lands is left alone, because the second leap would replace its velocity.
	if (wouldLand(world, hero, from, p.x, p.y, hero.getSpeedX(), hero.getSpeedY(), a)) return;
	const float speed = GameController::getNinjaSpeed() * kMidAirFactor;
	const float vx = std::sin(radians(kMidAirAngle)) * speed;
	const float vy = std::cos(radians(kMidAirAngle)) * speed;
	// When neither arc lands nothing is tapped, and the next frame asks again from the new
	// position.
	if (wouldLand(world, hero, from, p.x, p.y, vx, vy, a)) tap();
}

bool AutoPlayer::wouldLand(const MoveNode& world, const Ninja& hero, const Star* from, float px, float py, float vx,
                           float vy, float a) {
	// The hero is already in the air, so landings count from the first step.
	return landingStar(world, hero, from, px, py, vx, vy, a, 1) != nullptr;
}

const Star* AutoPlayer::landingStar(const MoveNode& world, const Ninja& hero, const Star* from, float px, float py,
                                    float vx, float vy, float a, int firstTestedStep) {
	// Finds the height below which the flight is given up. With the hero at 500 and the lowest
	// star ahead at 300, that is 300 - 900 = -600. With no star ahead, the starting height takes
	// its place.
	float lowest = py;
	for (int k = 0; k < MoveNode::kStarCount; ++k) {
		const Star* star = world.getStar(k);
		if (star && star->getStarIndex() > from->getStarIndex()) lowest = std::min(lowest, star->getPositionY());
	}
	const Star* special = world.getSpecialStar();
	const bool offered = offersSpecialStar(world, *from);
	if (offered) lowest = std::min(lowest, special->getPositionY());
	const auto reaches = [&](const Star* star, float x, float y) {
		const float dx = x - star->getPositionX();
		const float dy = y - star->getPositionY();
		const float reach = reachOf(*star, hero.getWidth());
		return dx * dx + dy * dy < reach * reach;
	};
	for (int t = 1; t <= kFlightFramesMax; ++t) {
		const float ft = static_cast<float>(t);
		const float x = px + vx * ft;
		const float y = py + vy * ft + a / 2.0f * ft * ft;
		if (t >= firstTestedStep) {
			// Tested one step ahead, course stars first, as the world driver does.
			const float nx = x + vx;
			// Adds the velocity reached by step t to the position. From y 0 with vy 10 and a -0.2,
			// step 5 stands at 47.5 and tests 47.5 + 10 - 1 = 56.5.
			const float ny = y + vy + a * ft;
			for (int k = 0; k < MoveNode::kStarCount; ++k) {
				const Star* star = world.getStar(k);
				// The star being left and those behind it do not count, so falling back onto them
				// is a miss.
				if (!star || !star->isVisible() || star->getStarIndex() <= from->getStarIndex()) continue;
				if (reaches(star, nx, ny)) return star;
			}
			if (offered && reaches(special, nx, ny)) return special;
		}
		if (y < lowest - kLostBelow) return nullptr;
	}
	return nullptr;
}

void AutoPlayer::afterFrame() {
	Ninja* hero = GameController::getInstance().getNinja();
	MoveNode* world = worldOf(hero);
	if (!world) return;
	const int highest = world->getHighestLanded();
	// The highest landing going down marks a new play, so its first landing counts again. The
	// totals themselves carry on.
	if (highest < m_highestSeen) m_highestSeen = -1;  // a new play
	if (highest > m_highestSeen) {
		// Counts rises, not distance: going from star 3 to star 5 adds one.
		++m_starsLanded;
		m_highestSeen = highest;
	}
	const int state = hero->getNinjaState();
	// Time up also kills the hero; only a death with time left is a fall.
	if (state == Ninja::kDead && m_lastState != Ninja::kDead && GameController::getInstance().getTimeGame() >= 1.0f) {
		++m_falls;
	}
	m_lastState = state;
}

bool AutoPlayer::isInPlay() const {
	Ninja* hero = GameController::getInstance().getNinja();
	for (Node* node = hero; node; node = node->getParent()) {
		// An end holder on the scene means the play has gone to the results.
		if (auto* game = dynamic_cast<GameScene*>(node)) return game->getEndHolder() == nullptr;
	}
	return false;
}

bool AutoPlayer::resultsShown() const {
	const GameScene* scene = findGameScene();
	return scene && scene->getEndHolder() != nullptr;
}

GameScene* AutoPlayer::findGameScene() {
	for (Node* node = GameController::getInstance().getNinja(); node; node = node->getParent()) {
		if (auto* game = dynamic_cast<GameScene*>(node)) return game;
	}
	// Without a hero to climb from, the running scene's direct children are searched, so the
	// results can still be found.
	Scene* scene = Director::getInstance().getRunningScene();
	if (!scene) return nullptr;
	for (Node* child : scene->getChildren()) {
		if (auto* game = dynamic_cast<GameScene*>(child)) return game;
	}
	return nullptr;
}

void AutoPlayer::addReport(JsonWriter& report) const {
	GameController& game = GameController::getInstance();
	report.addInteger("score", game.getScore());
	report.addInteger("coins", game.getCoinsThisPlay());
	report.addInteger("kills", game.getKillThisPlay());
	report.addInteger("stars_landed", m_starsLanded);
	report.addInteger("checkpoints", game.getTotalCp());
	report.addInteger("falls", m_falls);
	if (const Ninja* hero = game.getNinja()) {
		report.addInteger("hero_state", hero->getNinjaState());
	} else {
		// Null tells a missing hero from a state numbered 0. Figures read through the scene fall
		// back to false or 0 instead.
		report.addRaw("hero_state", "null");
	}
	const GameScene* scene = findGameScene();
	const GameMenuLayer* hud = scene ? scene->getGameMenuLayer() : nullptr;
	report.addBool("time_up", hud && hud->isTimeUp());
	report.addBool("results_shown", resultsShown());
	const ScaleNode* zoom = scene ? scene->getScaleNode() : nullptr;
	report.addInteger("special_visits", zoom ? zoom->getSpecialVisits() : 0);
	report.addInteger("special_score", zoom ? zoom->getSpecialScoreHandedBack() : 0);
}

}  // namespace mv
