// The hero's looks and parts: the five heroes' rows, the animations and
// flashes, the big slash and its zoom punch, the exhaust tail, the dust, the
// magnet rings, pause, and steady frames without allocations.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "NinjaFixture.h"
#include "alloc/AllocationCounter.h"
#include "effects/BackLayer.h"
#include "effects/Dust.h"
#include "effects/TailLight.h"
#include "play/Magnet.h"
#include "play/NinjaHeroes.h"
#include "profile/GameData.h"
#include "sprite/SpriteFrameCache.h"

namespace mv::test {
namespace {

// Checks what the player sees of the hero: sizes and slash lengths of the hero types, the light,
// marker and flashes of a pose, the exhaust tail, landing dust and magnet rings. A test builds a
// scene, brings the hero into a state or animation by direct calls, steps frames and reads the
// child sprites back. Durations are counted in frames of 1/60 s unless a test replaces the driver.
// The cases of a table mostly share one built scene and start over with newPlay(), while settings
// in the GameController singleton outlive a case. frameCache() gives access to the lookups of
// sprite frames that failed.
SpriteFrameCache& frameCache() {
	return Director::getInstance().getSpriteFrameCache();
}

using NinjaPartsTest = NinjaFixture;

// --- The five heroes ---

TEST_F(NinjaPartsTest, EachHeroHasItsSizeFavouredBugsAndSlashTimes) {
	// good lists the bug kinds for which isGoodBug must answer true, in no special order; light is
	// where the light sits once the hero is in the air.
	struct Case {
		int type;
		Size size;
		std::vector<int> good;
		Vec2 light;
		float killSmall;  // seconds
		float killBig;
	};
	const Case cases[] = {
	    {1, {34, 81}, {}, {26, -40}, 0.2f, 0.6f},
	    {2, {30, 80}, {4}, {0, 0}, 0.2f, 0.6f},
	    {3, {60, 80}, {3, 8}, {12, 7}, 0.2f, 0.42f},
	    {4, {60, 80}, {2, 1, 9}, {16, -25}, 0.25f, 0.48f},
	    {5, {60, 80}, {5, 0, 10, 6}, {18, -15}, 0.3f, 0.6f},
	};
	// Types run from 1 to 5; the neighbours on both sides give null instead of a default hero.
	EXPECT_EQ(Ninja::createNinja(0), nullptr);
	EXPECT_EQ(Ninja::createNinja(6), nullptr);
	for (const Case& c : cases) {
		SCOPED_TRACE(c.type);
		// The type is set and the textures are loaded before the hero is created, so that its
		// frames can be found in the cache.
		GameController::getInstance().setNinjaType(c.type);
		TextureManager::loadGameScene();
		runScene(Scene::create());
		Ninja* one = Ninja::createNinja(c.type);
		ASSERT_NE(one, nullptr);
		Director::getInstance().getRunningScene()->addChild(one);
		EXPECT_EQ(one->getNinjaType(), c.type);
		EXPECT_NE(dynamic_cast<NinjaHero*>(one), nullptr);
		EXPECT_FLOAT_EQ(one->getWidth(), c.size.width);
		EXPECT_FLOAT_EQ(one->getHeight(), c.size.height);
		// Starts at -1 to cover a kind that is no bug: it is in no list, so no hero may favour it.
		for (int bug = -1; bug < GameData::kBugKinds; ++bug) {
			const bool good = std::find(c.good.begin(), c.good.end(), bug) != c.good.end();
			EXPECT_EQ(one->isGoodBug(bug), good) << "bug " << bug;
		}
		// The table of marker positions counts from 0, the types from 1.
		EXPECT_EQ(one->getDirect()->getPosition(), Ninja::DIRECT_POSITION[c.type - 1]);

		// In the air, slashing a small bug, then a big one: each sub-state
		// lasts as long as its slash.
		one->setNinjaState(Ninja::kInAir);
		EXPECT_EQ(one->getLight()->getPosition(), c.light);
		// Sub-state and animation are set together; the end of the slash brings the sub-state back
		// to flying. For hero 1 that is 0.2 s x 60 = 12 frames, give or take one for rounding.
		one->setJumpState(Ninja::kKillingSmall);
		one->playToAnimation(Ninja::kAnimKillSmall);
		const int small = stepUntil([&] { return one->getJumpState() == Ninja::kFlying; }, 120);
		EXPECT_NEAR(small, c.killSmall * 60.0f, 1.0f);
		one->setJumpState(Ninja::kKillingBig);
		one->playToAnimation(Ninja::kAnimKillBig);
		const int big = stepUntil([&] { return one->getJumpState() == Ninja::kFlying; }, 120);
		EXPECT_NEAR(big, c.killBig * 60.0f, 1.0f);
		// Nothing is measured here: standing and dying are played so that their frames are looked
		// up too before the misses are checked.
		one->playToAnimation(Ninja::kAnimStand);
		one->playToAnimation(Ninja::kAnimDie);
		step(30);
		// The message is evaluated on failure alone, so front() is not called on an empty list.
		EXPECT_TRUE(frameCache().getMisses().empty()) << frameCache().getMisses().front();
	}
}

// --- Looks ---

TEST_F(NinjaPartsTest, AnimationsShowTheLightAndMarkerOfTheirPoseAndTheKillFlashOnce) {
	build();
	hero->setVisible(true);
	hero->playToAnimation(Ninja::kAnimStand);
	EXPECT_TRUE(hero->getDirect()->isVisible());
	EXPECT_FALSE(hero->getLight()->isVisible());

	hero->playToAnimation(Ninja::kAnimJump);
	EXPECT_FALSE(hero->getDirect()->isVisible()) << "the marker shows only while standing";
	EXPECT_TRUE(hero->getLight()->isVisible());
	EXPECT_EQ(hero->getLight()->getPosition(), Vec2(26.0f, -40.0f));

	hero->playToAnimation(Ninja::kAnimKillSmall);
	EXPECT_FALSE(hero->getLight()->isVisible());
	// One frame is run before the flash is checked, while the light is already hidden by the call
	// itself.
	step();
	EXPECT_TRUE(hero->getKillFlash()->isVisible());
	// The flash (two frames of 0.08 s for hero 1) is not restarted by a kill during it.
	step(5);
	hero->playToAnimation(Ninja::kAnimKillSmall);
	// Two frames of 0.08 s last 0.16 s, or 10 steps. Six have passed, so 4 remain; a restart by
	// the second kill would make it 10 again.
	EXPECT_EQ(stepUntil([&] { return !hero->getKillFlash()->isVisible(); }, 30), 4);
	hero->playToAnimation(Ninja::kAnimKillSmall);
	step();
	EXPECT_TRUE(hero->getKillFlash()->isVisible()) << "a kill after it flashes again";

	hero->playToAnimation(Ninja::kAnimDie);
	EXPECT_TRUE(hero->getLight()->isVisible());
	EXPECT_EQ(hero->getLight()->getPosition(), Vec2(8.0f, -43.0f));
	EXPECT_EQ(hero->getActionNow(), Ninja::kAnimDie);
}

// The swords appear in all three cases; what differs is the zoom. Leaving a planet is not enough
// for the punch, since auto-jump suppresses it.
TEST_F(NinjaPartsTest, ABigSlashShowsThreeSwordsAndPunchesTheZoomOnlyAfterAPlanetWithoutAutoJump) {
	struct Case {
		const char* name;
		const Row* from;
		bool autoRun;
		bool punch;
	};
	const Case cases[] = {
	    {"from a planet", &kStillPlanet, false, true},
	    {"in auto-jump", &kStillPlanet, true, false},
	    {"out of a cannon", &kCannon, false, false},
	};
	build();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		newPlay();
		// Set again for each case, because the expected values are absolute: 0.6 at rest and 0.9
		// at the peak.
		zoom->setScale(0.6f);
		Star* star = isolate(0, *c.from, Vec2(-3000.0f, 0.0f));
		world->getStar(1)->setPosition(20000.0f, 20000.0f);  // the next star, far ahead
		// The rim angle is the negative of the facing, so the negated launch angle makes the hero
		// face along the launch.
		standOn(star, -star->getNextAngle());
		// Switched on after the hero stands, with no frame before the leap, so auto-jump cannot
		// fire by itself first.
		GameController::getInstance().setAutoRun(c.autoRun);
		hero->setNinjaState(Ninja::kInAir);
		hero->showKillBigSword();
		EXPECT_TRUE(hero->getKillBigSwords()->isVisible());
		step(24);
		EXPECT_EQ(zoom->getScale() > 0.7f, c.punch) << "fast at first";
		step(24);  // 0.8 s
		EXPECT_NEAR(zoom->getScale(), c.punch ? 0.9f : 0.6f, 1e-4f);
		step(12);  // back by 1 s
		// The swords are done at 0.3 + 7 x 0.05 = 0.65 s, or 39 frames, well before this check at
		// frame 60.
		EXPECT_NEAR(zoom->getScale(), 0.6f, 1e-4f);
		// The last sword starts at 0.3 s and plays seven frames of 0.05 s.
		EXPECT_FALSE(hero->getKillBigSwords()->isVisible());
		GameController::getInstance().setAutoRun(false);
	}
}

TEST_F(NinjaPartsTest, PropFlashesPlayOnceAndHide) {
	build();
	hero->setVisible(true);
	// Double score turned on flashes the hero once.
	GameController::getInstance().setDoubleScore(true);
	// Visible straight from the setter, before a frame has run.
	EXPECT_TRUE(hero->getPropFlash()->isVisible());
	step(14);
	EXPECT_LT(hero->getPropFlash()->getOpacity(), 255) << "it fades as it plays";
	step(15);
	EXPECT_FALSE(hero->getPropFlash()->isVisible());
	// The flash hangs on the change from off to on, so setting the same value again must not start
	// it.
	GameController::getInstance().setDoubleScore(true);
	EXPECT_FALSE(hero->getPropFlash()->isVisible()) << "already on: no second flash";

	hero->showUseAddtime();
	EXPECT_TRUE(hero->getPropFlash()->isVisible());
	// The flash before faded the same sprite, so a new one has to restore full opacity.
	EXPECT_EQ(hero->getPropFlash()->getOpacity(), 255);
	// 24 frames are 0.4 s.
	EXPECT_EQ(stepUntil([&] { return !hero->getPropFlash()->isVisible(); }, 60), 24);
}

// --- Cannons, tail and dust ---

TEST_F(NinjaPartsTest, CannonsShowTheExhaustTailUntilTheNextLanding) {
	struct Case {
		const char* name;
		const Row* from;
		bool tail;
		bool tailLight;
	};
	const Case cases[] = {
	    {"a planet", &kStillPlanet, false, false},
	    {"a cannon", &kCannon, true, false},
	    {"a big cannon", &kBigCannon, true, true},
	};
	build();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		newPlay();
		Star* star = isolate(0, *c.from, Vec2(-600.0f, 0.0f));
		Star* onto = isolate(1, kStillPlanet);
		// Isolating slot 1 sent slot 0 far away with the rest, so the launch star is put back. It
		// keeps its row, as isolate() resets the chosen slot alone.
		star->setPosition(-600.0f, 0.0f);
		standOn(star, -star->getNextAngle());
		hero->setNinjaState(Ninja::kInAir);
		EXPECT_EQ(hero->getTail()->isVisible(), c.tail);
		EXPECT_EQ(hero->getTailLight()->isVisible(), c.tailLight);
		if (c.tail) {
			// Frames are compared by pointer: another frame on display after 4 steps proves that
			// the animation runs.
			const SpriteFrame* first = hero->getTail()->getDisplayFrame();
			step(4);
			EXPECT_NE(hero->getTail()->getDisplayFrame(), first) << "the tail plays";
		}
		dropOnto(onto);
		EXPECT_FALSE(hero->getTail()->isVisible());
		EXPECT_FALSE(hero->getTailLight()->isVisible());
	}
}

// With 2 or 5 checkpoints reached the remainder by 3 is 2 and the leap moves the background; with
// 1 it stays. Five still gives index 1 and not 2, because passing a checkpoint moves nothing
// without the cannon leap, and a case has one such leap.
TEST_F(NinjaPartsTest, EveryThirdCheckpointABigCannonMovesTheSkyOn) {
	for (int checkpoints : {1, 2, 5}) {
		SCOPED_TRACE(checkpoints);
		buildQuietGame();
		for (int i = 0; i < checkpoints; ++i)
			GameController::getInstance().reachNextCP();
		standOn(isolate(4, kBigCannon), -35.0f);
		hero->setNinjaState(Ninja::kInAir);
		EXPECT_EQ(BackLayer::getBackgroundIndex(), checkpoints % 3 == 2 ? 1 : 0);
	}
}

TEST_F(NinjaPartsTest, LandingSoundsAndTheDustThatTheNextLeapCutsShort) {
	build();
	Star* from = isolate(0, kStillPlanet, Vec2(-600.0f, 0.0f));
	Star* cannon = isolate(1, kCannon, Vec2(600.0f, 0.0f));
	Star* planet = world->getStar(2);
	// Set up by hand instead of with isolate(), which would send the cannon away again.
	planet->resetStar(kStillPlanet.data());
	planet->setPosition(0.0f, 0.0f);
	from->setPosition(-600.0f, 0.0f);
	standOn(from, -30.0f);

	dropOnto(cannon);
	EXPECT_EQ(audio.plays("m_cannon_in"), 1);
	// A cannon swallows the hero, so its landing has a sound of its own and raises no dust.
	EXPECT_FALSE(hero->getDust()->isVisible());

	dropOnto(planet);
	EXPECT_EQ(audio.plays("m_stand"), 1);
	EXPECT_TRUE(hero->getDust()->isVisible());
	// Left alone, the puff plays its seven frames of 0.05 s.
	EXPECT_NEAR(stepUntil([&] { return !hero->getDust()->isVisible(); }, 60), 21, 1);

	// A second landing on the same planet starts a new puff; after 5 of its 21 frames the leap
	// comes in the middle of it.
	dropOnto(planet);
	step(5);
	ASSERT_TRUE(hero->getDust()->isVisible());
	leap();
	step(2);
	EXPECT_FALSE(hero->getDust()->isVisible()) << "cut short by the leap";
	EXPECT_FALSE(hero->getDust()->isWatching());
}

// --- Magnet ---

TEST_F(NinjaPartsTest, MagnetRingsShrinkEachFrameFadeInAndJumpBackOut) {
	runEmptyScene();
	// Long frames: the shrink is per frame, whatever the frame time.
	driver = FrameDriver(1.0f / 20.0f);
	Magnet* magnet = Magnet::createMagnet();
	Director::getInstance().getRunningScene()->addChild(magnet);
	EXPECT_TRUE(magnet->isShown());
	Sprite* inner = magnet->getRing(0);  // starts at 0.1
	Sprite* outer = magnet->getRing(3);  // starts at 0.4, transparent
	EXPECT_EQ(outer->getOpacity(), 0);
	EXPECT_EQ(magnet->getRing(2)->getOpacity(), 255);

	// Ten frames at 0.006 take 0.06 off each ring: 0.4 becomes 0.34 and 0.1 becomes 0.04.
	step(10);
	EXPECT_NEAR(outer->getScale(), 0.34f, 1e-4f);
	EXPECT_NEAR(outer->getOpacity(), 153, 1) << "(0.4 - 0.34) x 2550";
	EXPECT_NEAR(inner->getScale(), 0.04f, 1e-4f);
	// The sixth of these frames takes the inner ring from 0.01 to 0.004, which is below the limit.
	step(6);
	EXPECT_NEAR(inner->getScale(), 0.4f, 1e-5f) << "at or below 0.006 it jumps back out";
	EXPECT_EQ(inner->getOpacity(), 0);

	// A ring takes 66 frames around; the four stay 0.1 apart.
	const float start = outer->getScale();
	step(66);
	EXPECT_NEAR(outer->getScale(), start, 1e-3f);
	for (int i = 1; i < Magnet::kRingCount; ++i) {
		float gap = magnet->getRing(i)->getScale() - magnet->getRing(i - 1)->getScale();
		// A ring that has jumped out is larger than its outer neighbour. Here ring 0 is at 0.4 and
		// ring 1 at 0.106, so the gap of -0.294 wraps to 0.106. The tolerance is wide because a
		// round covers 66 x 0.006 = 0.396, not quite 0.4.
		if (gap < 0.0f) gap += 0.4f;
		EXPECT_NEAR(gap, 0.1f, 0.01f) << i;
	}
}

TEST_F(NinjaPartsTest, TheMagnetShowsWithThePropAndItsRingsRunHiddenOrPaused) {
	build();
	Magnet* magnet = hero->getMagnetEffect();
	EXPECT_FALSE(magnet->isVisible());
	GameController::getInstance().setMagnet(true);
	EXPECT_TRUE(GameController::getInstance().isMagnet());
	EXPECT_TRUE(magnet->isVisible());
	GameController::getInstance().setMagnet(false);
	EXPECT_FALSE(magnet->isVisible());

	// Taken while the magnet is hidden; the shrink goes on regardless of visibility.
	const float hidden = magnet->getRing(0)->getScale();
	step(3);
	EXPECT_NEAR(magnet->getRing(0)->getScale(), hidden - 3 * Magnet::kShrink, 1e-5f);
	hero->pause();
	step(3);
	// Pausing the hero holds the rings as well, and after resume they go on by one step without
	// catching up.
	EXPECT_NEAR(magnet->getRing(0)->getScale(), hidden - 3 * Magnet::kShrink, 1e-5f);
	hero->resume();
	step(1);
	EXPECT_NEAR(magnet->getRing(0)->getScale(), hidden - 4 * Magnet::kShrink, 1e-5f);
}

// --- Pause ---

TEST_F(NinjaPartsTest, APausedHeroHoldsItsFlightAndItsSlash) {
	build();
	standOn(isolate(0, kStillPlanet, Vec2(-3000.0f, 0.0f)), -30.0f);
	hero->setNinjaState(Ninja::kInAir);
	step(2);
	hero->setJumpState(Ninja::kKillingSmall);
	hero->playToAnimation(Ninja::kAnimKillSmall);
	hero->pause();
	const Vec2 held = hero->getPosition();
	// Longer than the 12 frames of the slash, which would be over by now if it ran on during the
	// pause.
	step(30);
	EXPECT_EQ(hero->getPosition(), held);
	EXPECT_EQ(hero->getJumpState(), Ninja::kKillingSmall) << "the slash waits too";
	hero->resume();
	EXPECT_NEAR(stepUntil([&] { return hero->getJumpState() == Ninja::kFlying; }, 60), 12, 1);
	EXPECT_NE(hero->getPosition(), held);
}

// --- Steady frames ---

TEST_F(NinjaPartsTest, RidingFlyingAndSlashingWithTheMagnetOnAllocateNothing) {
	if (!AllocationCounter::isCounting()) GTEST_SKIP() << "allocations are not counted under sanitizers";
	build();
	Row row = kStillPlanet;
	row[4] = 3.0f;
	// Static because the star keeps a pointer to its row, which must outlive the call that sets
	// it.
	static Row spinning;
	spinning = row;
	standOn(isolate(0, spinning, Vec2(-3000.0f, 0.0f)), -200.0f);
	hero->setMagnet(true);
	// Two frames pass before the count is taken, so that what the change of state allocates is not
	// charged to the steady frames.
	step(2);
	uint64_t before = AllocationCounter::total();
	step(60);
	EXPECT_EQ(AllocationCounter::total() - before, 0u) << "riding";

	hero->setNinjaState(Ninja::kInAir);
	hero->setJumpState(Ninja::kKillingBig);
	hero->playToAnimation(Ninja::kAnimKillBig);
	step(2);
	before = AllocationCounter::total();
	step(30);
	EXPECT_EQ(AllocationCounter::total() - before, 0u) << "slashing";
}

}  // namespace
}  // namespace mv::test
