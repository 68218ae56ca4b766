// The bot in the special stage: plans a leap from the rim of the hero's star,
// and rescues a leap that would fall out of the stage with the second leap.
#include <algorithm>
#include <cmath>

#include "app/GameController.h"
#include "app/LeapGeometry.h"
#include "headless/AutoPlayer.h"
#include "special/SpecialArena.h"
#include "special/SpecialBug.h"
#include "special/SpecialBugList.h"
#include "special/SpecialLayer.h"
#include "special/SpecialNinja.h"
#include "special/SpecialStar.h"

namespace mv {

namespace {

// The special hero's leaps (points per 1/60 s) and its gravity.
constexpr float kLeapShare = 0.9f;
constexpr float kSecondLeapShare = 0.7f;
constexpr float kSecondLeapOffVertical = 20.0f;
constexpr float kGravityShare = 0.15f * 4.0f;
// A bug is cut when the hero passes within this of it.
constexpr float kBugReach = 60.0f;
// Long enough for any arc to land or fall out.
constexpr int kFlightFramesMax = 480;
// A bug on the arc is worth waiting this many frames of turning for.
constexpr int kFramesPerBug = 30;
// At most this many frames of turning are planned ahead (a whole turn at
// the slowest star), and a standing plan is made afresh this often, as bugs
// die and come back.
constexpr int kLookAheadMax = 180;
constexpr int kReplanEvery = 30;

float radians(float degrees) {
	return degrees * LeapGeometry::kPi / 180.0f;
}

float gravity() {
	return GameController::getA() * kGravityShare;
}

// The hero standing at angle (degrees) on a rim of that radius around centre.
Vec2 rimPoint(Vec2 centre, float radius, float angle) {
	const float a = radians(angle);
	const float reach = radius + SpecialStar::kRimGap;
	return Vec2(centre.x + std::cos(a) * reach, centre.y - std::sin(a) * reach);
}

// The launch of a leap facing rotation (engine degrees).
Vec2 leapSpeed(float rotation) {
	const float r = radians(rotation);
	const float v = GameController::getNinjaSpeed() * kLeapShare;
	return Vec2(v * std::sin(r), v * std::cos(r));
}

}  // namespace

void AutoPlayer::playSpecialStage(SpecialLayer& layer, float dt) {
	const SpecialArena* arena = layer.isActive() ? layer.getActiveArena() : nullptr;
	const SpecialNinja* hero = arena ? arena->getNinja() : nullptr;
	if (!hero) {
		m_special.arena = nullptr;
		return;
	}
	watchSpecialStars(*arena);
	switch (hero->getNinjaState()) {
		case SpecialNinja::kStanding:
			playSpecialStanding(*arena, *hero, dt);
			break;
		case SpecialNinja::kLeaping:
			m_special.clearPlan();
			playSpecialInAir(*arena, *hero);
			break;
		default:
			m_special.clearPlan();
			break;
	}
}

void AutoPlayer::watchSpecialStars(const SpecialArena& arena) {
	SpecialWatch& w = m_special;
	const int count = std::min(arena.getStarCount(), SpecialWatch::kMaxStars);
	const bool fresh = w.arena != &arena;
	w.arena = &arena;
	const SpecialStar* first = arena.getStar(0);
	const Vec2 hub = first ? first->getPosition() : Vec2();
	for (int i = 0; i < count; ++i) {
		const SpecialStar* star = arena.getStar(i);
		const Vec2 now = star ? star->getPosition() : Vec2();
		// A star that moves rides an orbit around the first star: its turn
		// per frame, from where it was a frame ago.
		float turn = 0.0f;
		const Vec2 a = w.last[i] - hub;
		const Vec2 b = now - hub;
		if (!fresh && i > 0 && (now.x != w.last[i].x || now.y != w.last[i].y) && a.x * a.x + a.y * a.y > 1.0f) {
			turn = std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y);
		}
		w.turn[i] = turn;
		w.last[i] = now;
	}
	if (fresh) w.clearPlan();
}

Vec2 AutoPlayer::specialStarAt(const SpecialArena& arena, int i, int frames) const {
	const SpecialWatch& w = m_special;
	const Vec2 now = arena.getStar(i)->getPosition();
	if (i >= SpecialWatch::kMaxStars || w.turn[i] == 0.0f) return now;
	const Vec2 hub = arena.getStar(0)->getPosition();
	const float a = w.turn[i] * static_cast<float>(frames);
	const float c = std::cos(a), s = std::sin(a);
	const Vec2 d = now - hub;
	return Vec2(hub.x + d.x * c - d.y * s, hub.y + d.x * s + d.y * c);
}

AutoPlayer::SpecialFlight AutoPlayer::flySpecial(const SpecialArena& arena, Vec2 p, Vec2 v, int startFrame) const {
	// The alive bugs, where they are now (bugs do not move about).
	constexpr int kMaxBugs = kMaxBugLists * SpecialBugList::kBugCount;
	Vec2 bugs[kMaxBugs];
	int bugCount = 0;
	for (int l = 0; l < std::min(arena.getBugListCount(), kMaxBugLists); ++l) {
		const SpecialBugList* list = arena.getBugList(l);
		for (int b = 0; list && b < SpecialBugList::kBugCount; ++b) {
			const SpecialBug* bug = list->getBug(b);
			if (bug && bug->getBugState() == SpecialBug::kAlive)
				bugs[bugCount++] = list->getPosition() + bug->getPosition();
		}
	}
	const int stars = std::min(arena.getStarCount(), SpecialWatch::kMaxStars);

	SpecialFlight flight;
	const float g = gravity();
	for (int t = 1; t <= kFlightFramesMax; ++t) {
		const float ft = static_cast<float>(t);
		const float x = p.x + v.x * ft;
		const float y = p.y + v.y * ft + g / 2.0f * ft * ft;
		// The hero's own step ends the visit before the arena tests anything.
		if (y < SpecialNinja::kFallY) return flight;
		for (int b = 0; b < bugCount; ++b) {
			const float dx = x - bugs[b].x, dy = y - bugs[b].y;
			if (dx * dx + dy * dy < kBugReach * kBugReach) {
				++flight.bugs;
				bugs[b] = bugs[--bugCount];  // cut once
				--b;
			}
		}
		for (int i = 0; i < stars; ++i) {
			const Vec2 c = specialStarAt(arena, i, startFrame + t);
			const float reach = arena.getStar(i)->getR() + SpecialStar::kRimGap;
			const float dx = x - c.x, dy = y - c.y;
			if (dx * dx + dy * dy <= reach * reach) {
				flight.star = i;
				flight.frames = t;
				return flight;
			}
		}
	}
	return flight;
}

int AutoPlayer::specialStarIndex(const SpecialArena& arena, const SpecialStar* star) {
	for (int i = 0; i < arena.getStarCount(); ++i) {
		if (arena.getStar(i) == star) return i;
	}
	return -1;
}

void AutoPlayer::playSpecialStanding(const SpecialArena& arena, const SpecialNinja& hero, float dt) {
	const SpecialStar* on = hero.getOnStar();
	const int own = specialStarIndex(arena, on);
	if (own < 0) return;
	SpecialWatch& w = m_special;
	if (w.tapIn > 0) --w.tapIn;
	if (w.tapIn == 0) {
		// The planned moment: leap if the arc still lands elsewhere.
		w.tapIn = -1;
		const SpecialFlight now = flySpecial(arena, hero.getPosition(), leapSpeed(hero.getRotation()), 0);
		if (now.star >= 0 && now.star != own) {
			tap();
			return;
		}
		w.replanIn = 0;
	}
	if (w.replanIn > 0) {
		--w.replanIn;
		return;
	}

	// Plan: the frame of the coming turn whose arc lands on another star with
	// the most bugs on the way, sooner rather than later.
	const float perFrame = on->getRotateSpeed(dt);
	int horizon = kLookAheadMax;
	if (std::fabs(perFrame) > 0.0f) horizon = std::min(horizon, static_cast<int>(360.0f / std::fabs(perFrame)));
	int best = -1;
	int bestValue = 0;
	for (int k = 0; k <= horizon; ++k) {
		Vec2 p = hero.getPosition();
		float rotation = hero.getRotation();
		if (k > 0) {
			const float angle = hero.getAngle() + perFrame * static_cast<float>(k);
			p = rimPoint(specialStarAt(arena, own, k), on->getR(), angle);
			rotation = angle + 90.0f;
		}
		const SpecialFlight f = flySpecial(arena, p, leapSpeed(rotation), k);
		if (f.star < 0 || f.star == own) continue;
		const int value = f.bugs * kFramesPerBug - k;
		if (best < 0 || value > bestValue) {
			best = k;
			bestValue = value;
		}
	}
	// Bugs die and come back meanwhile, and an arena without a landing arc
	// now may turn one up: plan again after a while either way.
	w.replanIn = kReplanEvery;
	w.tapIn = best;
	if (best == 0) {
		w.tapIn = -1;
		tap();
	}
}

void AutoPlayer::playSpecialInAir(const SpecialArena& arena, const SpecialNinja& hero) {
	if (hero.getTapsThisLeap() != 1) return;
	const Vec2 p = hero.getPosition();
	const SpecialFlight onward = flySpecial(arena, p, Vec2(hero.getSpeedX(), hero.getSpeedY()), 0);
	if (onward.star >= 0) return;
	// The second leap keeps the side the hero drifts to.
	const float v = GameController::getNinjaSpeed() * kSecondLeapShare;
	const float side = hero.getSpeedX() < 0.0f ? -1.0f : 1.0f;
	const Vec2 second(side * v * std::sin(radians(kSecondLeapOffVertical)),
	                  v * std::cos(radians(kSecondLeapOffVertical)));
	if (flySpecial(arena, p, second, 0).star >= 0) tap();
}

}  // namespace mv
