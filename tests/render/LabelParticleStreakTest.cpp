/*
 * Renders labels, particle systems and a motion streak and compares the frames with reference
 * pictures, together with the draw calls and quads they cost. Whatever moves is advanced by a
 * fixed number of driver steps first, so that every run reaches the same picture. The counts in
 * lastStats are read after the render that fills them.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "gl/HeadlessGlContext.h"  // RenderTest holds one by unique_ptr
#include "label/Label.h"
#include "particle/ParticleSystem.h"
#include "render/RenderTest.h"
#include "streak/MotionStreak.h"

namespace mv {
namespace {

using LabelParticleStreakTest = test::RenderTest;

TEST_F(LabelParticleStreakTest, ATwoLineCentredTintedLabel) {
	Label* title =
	    Label::create("Moon\nVault", "bold", 40, Size(220, 120), TextHAlignment::Center, TextVAlignment::Center);
	title->setPosition({128, 150});
	title->setColor(Color3B{255, 200, 60});
	scene->addChild(title);
	// Wrapped into a narrow box, right-aligned, faded.
	Label* note = Label::create("slash the bugs before time runs out", "", 14, Size(120, 0), TextHAlignment::Right);
	note->setAnchorPoint({0, 0});
	note->setPosition({120, 12});
	note->setOpacity(180);
	scene->addChild(note);
	expectMatchesGolden("label");
	EXPECT_EQ(lastStats.quads, 2u) << "one quad per label";
}

TEST_F(LabelParticleStreakTest, AFountainAfterAFixedNumberOfFrames) {
	// The limit leaves room: at 60 per second and a life of at most 1.6 + 0.3 s, no more than
	// about 114 particles are alive at once.
	ParticleSystem* fountain = ParticleSystem::createWithTotalParticles(120);
	fountain->setEmissionRate(60);
	fountain->setLife(1.6f, 0.3f);
	fountain->setSpeed(150, 25);
	fountain->setAngle(90, 15);
	fountain->setGravity({0, -120});
	fountain->setPositionVariance({6, 0});
	fountain->setStartSize(16, 4);
	fountain->setEndSize(4);
	fountain->setStartColor({1.0f, 0.8f, 0.3f, 1.0f}, {0.0f, 0.2f, 0.2f, 0.0f});
	fountain->setEndColor({1.0f, 0.2f, 0.1f, 0.0f});
	// The variances draw on random numbers, so without a fixed seed the picture would differ from
	// run to run.
	fountain->setSeed(1234);
	fountain->setPosition({128, 40});
	scene->addChild(fountain);
	driver.step(90);
	expectMatchesGolden("particles");
	EXPECT_EQ(lastStats.drawCalls, 1u);
}

TEST_F(LabelParticleStreakTest, AHundredParticlesAreOneDrawCall) {
	ParticleSystem* cloud = ParticleSystem::createWithTotalParticles(100);
	// At 6000 per second a frame of 1/60 s emits all 100, and a life of 10 s keeps them alive
	// until the count is taken.
	cloud->setEmissionRate(100 * 60);
	cloud->setLife(10);
	cloud->setPositionVariance({100, 100});
	cloud->setStartSize(6);
	cloud->setBlendAdditive(true);
	cloud->setPosition({128, 128});
	scene->addChild(cloud);
	driver.step(2);
	ASSERT_EQ(cloud->getParticleCount(), 100u);
	renderFrame();
	EXPECT_EQ(lastStats.drawCalls, 1u);
	EXPECT_EQ(lastStats.quads, 100u);
}

TEST_F(LabelParticleStreakTest, AStreakBehindANodeMovingAlongACurve) {
	MotionStreak* streak = MotionStreak::create(0.6f, 3.0f, 14.0f, Color3B{80, 220, 255}, nullptr);
	scene->addChild(streak);
	// Game code moves the streak itself each frame: a loop around the centre.
	for (int frame = 0; frame <= 45; ++frame) {
		const float t = static_cast<float>(frame) / 45.0f;
		const float angle = t * 4.5f;
		const float radius = 40.0f + 60.0f * t;
		// The position is set before the step, so each step's update sees a new point. The angle
		// ends at 4.5 radians while the radius grows from 40 to 100.
		streak->setPosition({128 + radius * std::cos(angle), 128 + radius * std::sin(angle)});
		driver.step();
	}
	expectMatchesGolden("streak");
	EXPECT_EQ(lastStats.drawCalls, 1u);
}

}  // namespace
}  // namespace mv
