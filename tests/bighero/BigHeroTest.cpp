// The big heroes' flip-books, hero 0's circling and shadow, hero 2's jump,
// showing and hiding, and the big hero node's switch with its blink and
// sounds; against the generated menu atlases, at 60 frames a second.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alloc/AllocationCounter.h"
#include "bighero/BigHeroFixture.h"
#include "menus/bighero/BigHero0.h"
#include "menus/bighero/BigHero2.h"
#include "menus/bighero/BigHeroNode.h"
#include "support/LogCapture.h"

namespace mv::test {
namespace {

class BigHeroTest : public BigHeroFixture {
protected:
	void SetUp() override {
		BigHeroFixture::SetUp();
		loadAtlases();
		node = BigHeroNode::create();
		ASSERT_NE(node, nullptr);
		scene->addChild(node);
	}

	// Shows hero h alone, from the start of its animation.
	BigHero* play(int h) {
		node->showNext(h);
		return node->getBigHero(h);
	}

	BigHeroNode* node = nullptr;
};

struct FrameAt {
	int hero;
	int frames;  // 1/60 s frames after show
	int shown;   // the k of "hero_big_<hero>_<k>.png"
};

// Times sit at least 0.01 s away from a frame change.
const FrameAt FRAMES_AT[] = {
    // 8 frames at 0.06 s, looping.
    {0, 5, 1},
    {0, 28, 7},
    {0, 30, 0},
    // 14, 15 at 0.12 s six times (1.44 s), then 0..15 at 0.06 s; 2.4 s a cycle.
    {1, 3, 14},
    {1, 8, 15},
    {1, 86, 15},
    {1, 87, 0},
    {1, 141, 15},
    {1, 146, 14},
    // 0, 6 at 0.08 s eight times (1.28 s), 4..15 at 0.06 s, 16 ten times at
    // 0.04 s, then 15, 14, 13 at 0.06 s; 2.58 s a cycle.
    {2, 1, 0},
    {2, 6, 6},
    {2, 76, 6},
    {2, 78, 4},
    {2, 121, 16},
    {2, 143, 16},
    {2, 146, 15},
    {2, 149, 14},
    {2, 153, 13},
    {2, 156, 0},
    // 25 frames at 0.08 s.
    {3, 49, 10},
    {3, 119, 24},
    {3, 121, 0},
    // 12 frames at 0.08 s.
    {4, 10, 2},
    {4, 56, 11},
    {4, 59, 0},
};

TEST_F(BigHeroTest, EachFlipBookShowsItsFrameAtChosenTimesAndLoops) {
	for (const FrameAt& row : FRAMES_AT) {
		BigHero* hero = play(row.hero);
		driver.step(row.frames);
		EXPECT_EQ(shownFrame(hero->getSprite(), row.hero), row.shown)
		    << "hero " << row.hero << " after " << row.frames << " frames";
	}
	EXPECT_TRUE(Director::getInstance().getSpriteFrameCache().getMisses().empty());
}

TEST_F(BigHeroTest, HeroesStandAtTheirOffsetsAndScales) {
	const struct {
		Vec2 offset;
		float scale;
	} PLACES[] = {{{0, 0}, 0.8f}, {{27, -32}, 1.0f}, {{0, -40}, 1.0f}, {{50, -40}, 1.22f}, {{-19, -36}, 1.0f}};
	for (int h = 0; h < BigHeroTables::kHeroes; ++h) {
		const BigHero* hero = node->getBigHero(h);
		EXPECT_EQ(hero->getParent(), node) << h;
		EXPECT_FLOAT_EQ(hero->getPosition().x, PLACES[h].offset.x) << h;
		EXPECT_FLOAT_EQ(hero->getPosition().y, PLACES[h].offset.y) << h;
		EXPECT_FLOAT_EQ(hero->getSprite()->getScaleX(), PLACES[h].scale) << h;
		EXPECT_FLOAT_EQ(hero->getSprite()->getScaleY(), PLACES[h].scale) << h;
	}
}

TEST_F(BigHeroTest, HeroZeroCirclesThePivotUprightWithItsShadowFollowing) {
	auto* hero = static_cast<BigHero0*>(play(0));
	// The pivot turns 3 degrees every 0.04 s (75 a second), clockwise.
	const struct {
		int frames;
		Vec2 hero;
		Vec2 shadow;
		float shadowScaleX, shadowScaleY;
	} ROWS[] = {
	    {24, {43.301f, -25.0f}, {34.641f, -145.0f}, 0.504f, 0.204f},        // 30 degrees
	    {72, {0.0f, -50.0f}, {0.0f, -150.0f}, 0.52f, 0.22f},                // 90
	    {144, {-50.0f, 0.0f}, {-40.0f, -140.0f}, 0.488f, 0.188f},           // 180
	    {216, {0.0f, 50.0f}, {0.0f, -130.0f}, 0.456f, 0.156f},              // 270
	    {288 + 24, {43.301f, -25.0f}, {34.641f, -145.0f}, 0.504f, 0.204f},  // once round, 30 again
	};
	int at = 0;
	for (const auto& row : ROWS) {
		driver.step(row.frames - at);
		at = row.frames;
		const Sprite* sprite = hero->getSprite();
		const Sprite* shadow = hero->getShadow();
		EXPECT_NEAR(sprite->getPosition().x, row.hero.x, 0.05f) << row.frames;
		EXPECT_NEAR(sprite->getPosition().y, row.hero.y, 0.05f) << row.frames;
		// It rides the point, it does not turn with it.
		EXPECT_FLOAT_EQ(sprite->getRotation(), 0.0f) << row.frames;
		EXPECT_NEAR(shadow->getPosition().x, row.shadow.x, 0.05f) << row.frames;
		EXPECT_NEAR(shadow->getPosition().y, row.shadow.y, 0.05f) << row.frames;
		EXPECT_NEAR(shadow->getScaleX(), row.shadowScaleX, 0.001f) << row.frames;
		EXPECT_NEAR(shadow->getScaleY(), row.shadowScaleY, 0.001f) << row.frames;
		EXPECT_EQ(shadow->getDisplayFrame(), sprite->getDisplayFrame()) << row.frames;
	}
	const Sprite* shadow = hero->getShadow();
	EXPECT_EQ(shadow->getColor().r + shadow->getColor().g + shadow->getColor().b, 0);
	EXPECT_EQ(shadow->getOpacity(), 100);
	EXPECT_LT(shadow->getZOrder(), hero->getSprite()->getZOrder());
}

TEST_F(BigHeroTest, HeroTwoRisesSpinsDropsAndLandsUprightEveryCycle) {
	auto* hero = static_cast<BigHero2*>(play(2));
	const struct {
		int frames;
		float y;
		float rotation;
		float shadowY;
		float shadowScale;
	} ROWS[] = {
	    {60, -20.0f, 0.0f, 0.0f, 1.0f},                                 // waiting
	    {113, 78.27f, 0.0f, -57.33f, 0.5f + 0.5f * (1.0f - 0.81897f)},  // half way up (ease in, rate 0.3)
	    {132, 140.0f, 630.0f, -70.0f, 0.5f},                            // half way through the spin, 80 above the rise
	    {150, 151.81f, 1360.0f, -70.0f * (1.0f - 0.14096f), 0.5f + 0.5f * 0.14096f},  // dropping (ease out)
	    {156, -20.0f, 0.0f, 0.0f, 1.0f},                                              // landed, upright again
	    {156 + 132, 144.0f, 693.0f, -70.0f, 0.5f},                                    // the next cycle, 2.58 s on
	};
	int at = 0;
	for (const auto& row : ROWS) {
		driver.step(row.frames - at);
		at = row.frames;
		const Sprite* sprite = hero->getSprite();
		EXPECT_NEAR(sprite->getPosition().x, 0.0f, 0.01f) << row.frames;
		EXPECT_NEAR(sprite->getPosition().y, row.y, 0.3f) << row.frames;
		EXPECT_NEAR(sprite->getRotation(), row.rotation, 0.5f) << row.frames;
		EXPECT_NEAR(hero->getShadow()->getPosition().y, row.shadowY, 0.5f) << row.frames;
		EXPECT_NEAR(hero->getShadow()->getScaleX(), row.shadowScale, 0.01f) << row.frames;
		EXPECT_EQ(hero->getShadow()->getDisplayFrame(), sprite->getDisplayFrame()) << row.frames;
	}
	EXPECT_FLOAT_EQ(hero->getShadowNode()->getPosition().y, -80.0f);
	EXPECT_FLOAT_EQ(hero->getShadowNode()->getScaleY(), 0.4f);
	EXPECT_EQ(hero->getShadow()->getOpacity(), 100);
}

TEST_F(BigHeroTest, HideFreezesAndShowStartsOver) {
	for (int h = 0; h < BigHeroTables::kHeroes; ++h) {
		BigHero* hero = play(h);
		driver.step(130);  // hero 2 mid-spin
		const Vec2 before = hero->getSprite()->getPosition();
		hero->hide();
		const int frozen = shownFrame(hero->getSprite(), h);
		driver.step(7);
		EXPECT_FALSE(hero->isVisible()) << h;
		EXPECT_EQ(shownFrame(hero->getSprite(), h), frozen) << h;
		EXPECT_EQ(hero->getSprite()->numberOfRunningActions(), 0u) << h;
		hero->show();
		driver.step(1);
		EXPECT_TRUE(hero->isVisible()) << h;
		EXPECT_EQ(shownFrame(hero->getSprite(), h), hero->getInfo().runs[0].first) << h;
		EXPECT_FLOAT_EQ(hero->getSprite()->getRotation(), 0.0f) << h;
		if (h == 2) {
			EXPECT_NEAR(hero->getSprite()->getPosition().y, -20.0f, 0.01f);
			EXPECT_GT(before.y, 100.0f);
		}
	}
}

TEST_F(BigHeroTest, BuiltWithHeroZeroAloneShownAndShowNextSwitchesAtOnce) {
	EXPECT_EQ(node->getHero(), 0);
	for (int h = 0; h < BigHeroTables::kHeroes; ++h)
		EXPECT_EQ(node->getBigHero(h)->isVisible(), h == 0) << h;
	for (int h : {3, 1, 4, 2, 0}) {
		node->showNext(h);
		driver.step(5);
		for (int other = 0; other < BigHeroTables::kHeroes; ++other) {
			EXPECT_EQ(node->getBigHero(other)->isVisible(), other == h) << h << " " << other;
			EXPECT_EQ(node->getBigHero(other)->getSprite()->numberOfRunningActions() > 0, other == h)
			    << h << " " << other;
		}
	}
	EXPECT_TRUE(audio.calls().empty()) << "showNext alone is silent";
}

TEST_F(BigHeroTest, BlinkToBlinksHidesSwitchesWithItsSoundAndComesBack) {
	for (int h : {2, 4, 0, 1, 3}) {
		const int from = node->getHero();
		audio.clearCalls();
		node->blinkTo(h);
		EXPECT_TRUE(node->isSwitching());
		// The first 0.1 s: the old hero blinks (hidden some frames, not all).
		int hidden = 0;
		for (int f = 0; f < 5; ++f) {
			driver.step();
			hidden += !node->isVisible();
			EXPECT_EQ(node->getShownHero(), from) << h;
		}
		EXPECT_GT(hidden, 0) << h;
		EXPECT_LT(hidden, 5) << h;
		EXPECT_TRUE(audio.log().empty()) << h;
		// Then hidden for 0.2 s with the new hero already switched in.
		driver.step(2);
		EXPECT_FALSE(node->isVisible()) << h;
		EXPECT_EQ(node->getShownHero(), h);
		EXPECT_EQ(audio.log(), std::vector<std::string>{"play sound/m_hero_select_" + std::to_string(h + 1) + ".mp3"});
		driver.step(10);
		EXPECT_FALSE(node->isVisible()) << h;
		// Back, blinking, and visible at the end.
		driver.stepSeconds(0.2);
		EXPECT_TRUE(node->isVisible()) << h;
		EXPECT_FALSE(node->isSwitching()) << h;
		EXPECT_TRUE(node->getBigHero(h)->isVisible());
		EXPECT_EQ(audio.log().size(), 1u) << h;
	}
}

TEST_F(BigHeroTest, ASecondSwitchCutsTheFirstShortAndOnlyItsHeroSounds) {
	node->blinkTo(1);
	driver.step(3);
	node->blinkTo(4);
	driver.stepSeconds(1.0);
	EXPECT_TRUE(node->isVisible());
	EXPECT_EQ(node->getShownHero(), 4);
	for (int h = 0; h < BigHeroTables::kHeroes; ++h)
		EXPECT_EQ(node->getBigHero(h)->isVisible(), h == 4) << h;
	EXPECT_EQ(audio.plays("sound/m_hero_select_5.mp3"), 1);
	EXPECT_EQ(audio.plays("sound/m_hero_select_2.mp3"), 0);
}

TEST_F(BigHeroTest, AHeroOutsideTheFiveIsLoggedAndChangesNothing) {
	node->showNext(2);
	LogCapture log;
	for (int bad : {-1, 5, 99}) {
		node->showNext(bad);
		node->blinkTo(bad);
	}
	driver.step(40);
	EXPECT_EQ(log.warnings("bighero"), 6);
	EXPECT_EQ(node->getShownHero(), 2);
	EXPECT_TRUE(node->isVisible());
	EXPECT_TRUE(audio.calls().empty());
}

TEST_F(BigHeroTest, SteadyFramesOfEachHeroAllocateNothing) {
	for (int h : {1, 2, 3, 4, 0}) {
		node->blinkTo(h);
		driver.step(60);
		const uint64_t before = AllocationCounter::total();
		// Past a whole cycle of the longest book and hero 2's jump.
		driver.step(200);
		if (AllocationCounter::isCounting()) {
			EXPECT_EQ(AllocationCounter::total() - before, 0u) << "hero " << h;
		}
	}
}

TEST_F(BigHeroTest, SwitchesAllocateNothingOnceEachHeroHasBeenShown) {
	for (int h : {1, 2, 3, 4, 0}) {
		node->blinkTo(h);
		driver.step(60);
	}
	// The silent back end: the recording one keeps a line for every sound.
	AudioEngine* recording = AudioEngine::install(nullptr);
	for (int h : {2, 4, 1, 3, 0}) {
		const uint64_t before = AllocationCounter::total();
		node->blinkTo(h);
		driver.step(60);
		if (AllocationCounter::isCounting()) {
			EXPECT_EQ(AllocationCounter::total() - before, 0u) << "to hero " << h;
		}
	}
	AudioEngine::install(recording);
}

class BigHeroMissingArtTest : public BigHeroFixture {};

TEST_F(BigHeroMissingArtTest, WithoutItsAtlasesTheNodeStillBuildsRunsAndSwitches) {
	LogCapture log;
	BigHeroNode* node = BigHeroNode::create();
	ASSERT_NE(node, nullptr);
	scene->addChild(node);
	node->blinkTo(2);
	driver.step(200);
	EXPECT_EQ(node->getShownHero(), 2);
	EXPECT_TRUE(node->isVisible());
	EXPECT_FALSE(Director::getInstance().getSpriteFrameCache().getMisses().empty());
	EXPECT_GT(log.warnings("bighero"), 0);
}

}  // namespace
}  // namespace mv::test
