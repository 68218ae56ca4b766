// The flashes and ray burst on a ring bug.
#include <cmath>

#include <gtest/gtest.h>

#include "EffectsFixture.h"
#include "effects/BugLight.h"
#include "sprite/Sprite.h"

namespace mv::test {
namespace {

using BugLightTest = EffectsFixture;

TEST_F(BugLightTest, AFlashPlaysItsFramesOnceAndGoes) {
	struct Case {
		const char* name;
		int kind;
		const char* firstFrame;
		int frames;  // how long it plays, in frames of 1/60 s
	};
	// The lengths are the animation time in 1/60 s frames, rounded up: 16 * 0.04 s = 0.64 s is
	// 38.4, so 39, and 10 * 0.06 s = 0.6 s is 36.
	const Case cases[] = {
	    {"the hit flash: 16 frames at 0.04 s", BugLight::kHitFlash, "buglight_1_0.png", 39},
	    {"the kill flash: 10 frames at 0.06 s", BugLight::kKillFlash, "buglight_2_0.png", 36},
	};
	SpriteFrameCache& frames = Director::getInstance().getSpriteFrameCache();
	BugLight* light = add(BugLight::createBugLight());
	EXPECT_FALSE(light->isVisible());
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		light->show(c.kind);
		EXPECT_TRUE(light->isVisible());
		EXPECT_EQ(light->getType(), c.kind);
		step();
		EXPECT_TRUE(light->getFlash()->isVisible());
		EXPECT_EQ(light->getFlash()->getDisplayFrame(), frames.findFrame(c.firstFrame));
		// With the step already made, this reaches two frames before the end, and the next three
		// go one past it. For the hit flash that is visible at frame 37 and gone at 40, which
		// leaves room for rounding.
		step(c.frames - 3);
		EXPECT_TRUE(light->getFlash()->isVisible());
		step(3);
		EXPECT_FALSE(light->getFlash()->isVisible());
		EXPECT_TRUE(light->isVisible());
	}
	for (int r = 0; r < BugLight::kRayCount; ++r)
		EXPECT_FALSE(light->getRay(r)->isVisible()) << r;
}

TEST_F(BugLightTest, TheRaysBurstOutAndFadeEveryTime) {
	BugLight* light = add(BugLight::createBugLight());
	// The second round starts from rays that have faded and grown, so show() has to restore them
	// in full.
	for (int round = 0; round < 2; ++round) {
		SCOPED_TRACE(round);
		light->show(BugLight::kRays);
		EXPECT_FALSE(light->getFlash()->isVisible());
		for (int r = 0; r < BugLight::kRayCount; ++r) {
			const Sprite* ray = light->getRay(r);
			EXPECT_TRUE(ray->isVisible()) << r;
			EXPECT_EQ(ray->getOpacity(), 255) << r;
			EXPECT_FLOAT_EQ(ray->getScaleX(), 1.0f) << r;
			EXPECT_FLOAT_EQ(ray->getScaleY(), 0.8f) << r;
			// Each ray lands at random within 10 of its slot: ray 2 lies from 10 up to 30. Its
			// rotation follows from the place, so at x = 14 it is 24.
			EXPECT_GE(ray->getPositionX(), 10.0f * r - 10.0f) << r;
			EXPECT_LT(ray->getPositionX(), 10.0f * r + 10.0f) << r;
			EXPECT_FLOAT_EQ(ray->getRotation(), ray->getPositionX() + 10.0f) << r;
		}
		step(18);  // 0.3 s
		for (int r = 0; r < BugLight::kRayCount; ++r) {
			const Sprite* ray = light->getRay(r);
			// The final scales are random too, so only their ranges can be checked, but every ray
			// must have faded completely.
			EXPECT_EQ(ray->getOpacity(), 0) << r;
			EXPECT_GE(ray->getScaleX(), 1.0f) << r;
			EXPECT_LE(ray->getScaleX(), 1.5f) << r;
			EXPECT_GE(ray->getScaleY(), 1.0f) << r;
			EXPECT_LE(ray->getScaleY(), 3.0f) << r;
		}
	}
}

TEST_F(BugLightTest, AnyOtherKindOnlyShowsTheNode) {
	BugLight* light = add(BugLight::createBugLight());
	// A kind without an effect of its own must start neither the flash nor the rays.
	light->show(5);
	step();
	EXPECT_TRUE(light->isVisible());
	EXPECT_FALSE(light->getFlash()->isVisible());
	for (int r = 0; r < BugLight::kRayCount; ++r)
		EXPECT_FALSE(light->getRay(r)->isVisible()) << r;
}

}  // namespace
}  // namespace mv::test
