/*
 * Steps FaceCS frame by frame to check that a state plays its movement, lasts as long as the table
 * says and then gives way to normal. Further tests cover restarted and invalid states, placement
 * on a wide screen, the best-score glow and allocations. makeFace() puts each face into the
 * running scene, so that stepping frames moves its time on.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "alloc/AllocationCounter.h"
#include "armature/Armature.h"
#include "dialogs/GameOverFixture.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteBatchNode.h"
#include "support/LogCapture.h"

namespace mv::test {
namespace {

class FaceCSTest : public GameOverFixture {
protected:
	// Starts a scene only if none runs, so several faces of one test share it. An unknown hero
	// type still yields a face, in slot 0.
	FaceCS* makeFace(int heroType) {
		if (!Director::getInstance().getRunningScene()) runScene(Scene::create());
		FaceCS* made = FaceCS::createWithHero(heroType);
		EXPECT_NE(made, nullptr);
		Director::getInstance().getRunningScene()->addChild(made);
		return made;
	}
};

TEST_F(FaceCSTest, EveryStateOfEveryHeroReturnsToNormalAfterItsTime) {
	for (int type = 1; type <= Ninja::kTypeCount; ++type) {
		FaceCS* f = makeFace(type);
		ASSERT_NE(f->getArmature(), nullptr);
		EXPECT_EQ(f->getFaceState(), FaceCS::kNormal);
		EXPECT_EQ(f->getArmature()->getCurrentMovement(), "normal");
		for (int state : {FaceCS::kDead, FaceCS::kLost, FaceCS::kSmile}) {
			SCOPED_TRACE("hero " + std::to_string(type) + " state " + std::to_string(state));
			f->setFaceState(state);
			EXPECT_EQ(f->getArmature()->getCurrentMovement(), FaceCS::FACE_STATE[state]);
			// The table is flat, with kStateCount entries per hero: hero 1 starts at index 0, hero
			// 2 at kStateCount.
			const float seconds = FaceCS::FACE_ANIMATIONTIME[state + FaceCS::kStateCount * (type - 1)];
			const int frames = stepUntil([&] { return f->getFaceState() == FaceCS::kNormal; }, 600);
			EXPECT_NEAR(frames / 60.0f, seconds, 1.5f / 60.0f);
			EXPECT_EQ(f->getArmature()->getCurrentMovement(), "normal");
		}
		// Normal stays normal.
		step(120);
		EXPECT_EQ(f->getFaceState(), FaceCS::kNormal);
		f->removeFromParent();
	}
}

TEST_F(FaceCSTest, SettingAStateAgainStartsItsTimeAfresh) {
	FaceCS* f = makeFace(1);
	f->setFaceState(FaceCS::kSmile);  // 1 s
	step(45);
	f->setFaceState(FaceCS::kSmile);
	// 90 frames, 1.5 s, after the first call the smile is still on, because the second call
	// started its 1 s anew and only 45 frames, 0.75 s, of that have passed. The 20 frames below
	// make it 65, past the end at 60.
	step(45);
	EXPECT_EQ(f->getFaceState(), FaceCS::kSmile);
	EXPECT_NEAR(f->getArmature()->getCurrentTime(), 0.75f, 1e-3f);
	step(20);
	EXPECT_EQ(f->getFaceState(), FaceCS::kNormal);
	// Back to normal early: no timer is left to fire.
	f->setFaceState(FaceCS::kDead);
	f->setFaceState(FaceCS::kNormal);
	EXPECT_FLOAT_EQ(f->getStateTimeLeft(), 0.0f);
}

TEST_F(FaceCSTest, BadStatesAndHeroesAreReportedWithSafeFallbacks) {
	LogCapture log;
	FaceCS* f = makeFace(9);
	EXPECT_EQ(log.warnings("face"), 1);
	EXPECT_EQ(f->getHeroSlot(), 0);
	ASSERT_NE(f->getArmature(), nullptr);
	EXPECT_EQ(f->getArmature()->getData().name, "face_1Project");
	f->setFaceState(FaceCS::kLost);
	f->setFaceState(7);
	f->setFaceState(-1);
	// One warning for hero 9 and one for each bad state make 3; the rejected states leave kLost in
	// place.
	EXPECT_EQ(log.warnings("face"), 3);
	EXPECT_EQ(f->getFaceState(), FaceCS::kLost);
}

TEST_F(FaceCSTest, SitsInTheTopLeftCornerWithHeroThreeHigherAndSmaller) {
	fitScreen(1136.0f, 640.0f);
	const float ox = ScreenChanger::getOffsetX();
	const float oy = ScreenChanger::getOffsetY();
	// With no offset, the position check below could not tell whether the offset is applied.
	ASSERT_GT(ox, 0.0f);
	for (int type = 1; type <= Ninja::kTypeCount; ++type) {
		SCOPED_TRACE(type);
		FaceCS* f = makeFace(type);
		const bool three = type == 3;
		EXPECT_EQ(f->getPosition(), Vec2(60.0f - ox, (three ? 580.0f : 570.0f) + oy));
		EXPECT_FLOAT_EQ(f->getScale(), three ? 0.9f : 1.0f);
	}
}

TEST_F(FaceCSTest, BestScoreGlowRunsItsThreeCopiesInTurnUntilReset) {
	FaceCS* f = makeFace(2);
	SpriteBatchNode* glow = f->getGlow();
	ASSERT_NE(glow, nullptr);
	ASSERT_EQ(glow->getChildrenCount(), 3u);
	EXPECT_FALSE(f->isBestScoreShown());

	f->showBestScore();
	EXPECT_TRUE(glow->isVisible());
	Node* second = glow->getChildren()[1];
	Node* third = glow->getChildren()[2];
	step(1);
	EXPECT_TRUE(glow->getChildren()[0]->isVisible());
	EXPECT_FALSE(second->isVisible());
	// The copies start in turn: the second is out by about 0.6 s and the third by about 1.2 s.
	driver.stepSeconds(0.6);
	EXPECT_TRUE(second->isVisible());
	EXPECT_FALSE(third->isVisible());
	driver.stepSeconds(0.6);
	EXPECT_TRUE(third->isVisible());
	// The first copy has grown, faded and turned meanwhile.
	Node* first = glow->getChildren()[0];
	EXPECT_GT(first->getScale(), 1.0f);
	EXPECT_LT(first->getOpacity(), 255);
	// 6 degrees a second for 1.2 s is 7.2; the extra frame from step(1) adds 0.1, within the
	// tolerance.
	EXPECT_NEAR(first->getRotation(), 1.2f * 6.0f, 0.2f);

	f->reset();
	EXPECT_FALSE(f->isBestScoreShown());
	for (Node* copy : glow->getChildren())
		EXPECT_EQ(copy->numberOfRunningActions(), 0u);
}

TEST_F(FaceCSTest, StatesAndTheirAnimationAllocateNothing) {
	if (!AllocationCounter::isCounting()) GTEST_SKIP() << "allocations are not counted under sanitizers";
	FaceCS* f = makeFace(4);
	f->setFaceState(FaceCS::kSmile);
	step(2);
	// Counting starts two frames into the smile, so what building the face allocates stays out,
	// while the changes to kLost and kDead are in.
	const uint64_t before = AllocationCounter::total();
	step(30);
	f->setFaceState(FaceCS::kLost);
	step(120);
	f->setFaceState(FaceCS::kDead);
	step(30);
	EXPECT_EQ(AllocationCounter::total() - before, 0u);
}

}  // namespace
}  // namespace mv::test
