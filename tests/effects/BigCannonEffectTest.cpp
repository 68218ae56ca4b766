// The glow and flames of a big cannon: following their star, showing, and
// the burst of a shot.
#include <array>

#include <gtest/gtest.h>

#include "EffectsFixture.h"
#include "effects/BigCannonEffectBack.h"
#include "effects/BigCannonEffectFront.h"
#include "sprite/Sprite.h"

namespace mv::test {
namespace {

// Columns: type, r, angle, reach, spin, bugs, kind, offset x, offset y, ring shift.
constexpr std::array<float, 10> kBigCannon = {0, 80, 35, 2400, 0, 7, 4, 0, 0, 0};

using BigCannonEffectTest = EffectsFixture;

TEST_F(BigCannonEffectTest, BothHalvesJumpToTheirStarAndTurnWithIt) {
	Star* first = add(Star::createStar(kBigCannon.data()));
	Star* second = add(Star::createStar(kBigCannon.data()));
	// The stars are placed first because create() and setStar() must take over the position at
	// once, with no frame in between.
	first->setPosition(100.0f, 50.0f);
	second->setPosition(-300.0f, 20.0f);
	BigCannonEffectBack* back = add(BigCannonEffectBack::create(first));
	BigCannonEffectFront* front = add(BigCannonEffectFront::create(first));
	EXPECT_FALSE(back->isVisible());
	EXPECT_FALSE(front->isVisible());
	EXPECT_EQ(back->getPosition(), first->getPosition());
	EXPECT_EQ(front->getPosition(), first->getPosition());

	back->setStar(second);
	front->setStar(second);
	EXPECT_EQ(back->getPosition(), second->getPosition());
	EXPECT_EQ(front->getPosition(), second->getPosition());
	second->setRotation(-35.0f);
	// Unlike the position, the rotation is checked only after a frame has run.
	step();
	EXPECT_FLOAT_EQ(back->getRotation(), -35.0f);
	EXPECT_FLOAT_EQ(front->getRotation(), -35.0f);
}

TEST_F(BigCannonEffectTest, TheBackGlowsAndItsRingsBurstOutOnTheShot) {
	// The effect is made without a star, so create(), show() and the steps below must all cope
	// with null.
	BigCannonEffectBack* back = add(BigCannonEffectBack::create(nullptr));
	back->show();
	EXPECT_TRUE(back->isVisible());
	EXPECT_TRUE(back->getGlow()->isVisible());
	for (int i = 0; i < BigCannonEffectBack::kBurstCount; ++i)
		EXPECT_FALSE(back->getBurst(i)->isVisible()) << i;

	// The second shot proves that showOut() brings faded rings back to scale 1 and full opacity.
	for (int shot = 0; shot < 2; ++shot) {
		SCOPED_TRACE(shot);
		back->showOut();
		for (int i = 0; i < BigCannonEffectBack::kBurstCount; ++i) {
			EXPECT_TRUE(back->getBurst(i)->isVisible()) << i;
			EXPECT_FLOAT_EQ(back->getBurst(i)->getScale(), 1.0f) << i;
			EXPECT_EQ(back->getBurst(i)->getOpacity(), 255) << i;
		}
		step(12);  // grown in 0.2 s
		EXPECT_FLOAT_EQ(back->getBurst(0)->getScale(), 3.0f);
		EXPECT_FLOAT_EQ(back->getBurst(1)->getScale(), 4.0f);
		step(12);  // the first has faded out in 0.2 s more, the second takes 0.6 s
		EXPECT_EQ(back->getBurst(0)->getOpacity(), 0);
		EXPECT_GT(back->getBurst(1)->getOpacity(), 0);
		// Now 48 frames, or 0.8 s, have passed since the shot: 0.2 s of growing and 0.6 s of
		// fading for the second ring.
		step(24);
		EXPECT_EQ(back->getBurst(1)->getOpacity(), 0);
	}
}

TEST_F(BigCannonEffectTest, TheFrontShowsItsFlamesAndFlashesOnTheShot) {
	BigCannonEffectFront* front = add(BigCannonEffectFront::create(nullptr));
	front->show();
	EXPECT_TRUE(front->isVisible());
	EXPECT_FALSE(front->getPart(BigCannonEffectFront::kFlash)->isVisible());
	// Everything from kGlow up to kPartCount must show at once. The flash is hidden until a shot,
	// so its index has to lie outside this range.
	for (int part = BigCannonEffectFront::kGlow; part < BigCannonEffectFront::kPartCount; ++part)
		EXPECT_TRUE(front->getPart(part)->isVisible()) << part;

	// The two glows of one picture pulse in opposite phase.
	step(18);
	// After 18 frames, or 0.3 s, one pulse must be at full opacity just as the other is down to
	// 50.
	EXPECT_EQ(front->getPart(BigCannonEffectFront::kPulse)->getOpacity(), 255);
	EXPECT_EQ(front->getPart(BigCannonEffectFront::kCounterPulse)->getOpacity(), 50);

	Sprite* flash = front->getPart(BigCannonEffectFront::kFlash);
	for (int shot = 0; shot < 2; ++shot) {
		SCOPED_TRACE(shot);
		front->showOut();
		// One frame into the shot the flash must still be nearly opaque; 18 more bring it to about
		// 0.32 s, by which time it must be hidden again. The second round shows that it can be
		// fired anew.
		step();
		EXPECT_TRUE(flash->isVisible());
		EXPECT_GT(flash->getOpacity(), 200);
		step(18);
		EXPECT_FALSE(flash->isVisible());
	}
}

}  // namespace
}  // namespace mv::test
