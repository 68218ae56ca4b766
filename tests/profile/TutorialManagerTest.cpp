/*
 * Steps the TutorialManager through setStep(), addStep() and show() and watches both the hooks,
 * which stand in for the layer, and the hint state.
 */
#include <gtest/gtest.h>

#include "profile/ProfileTestFixture.h"
#include "profile/TutorialManager.h"

class TutorialLayer;

namespace mv::test {
namespace {

using TutorialManagerTest = GameStateTest;

TEST_F(TutorialManagerTest, StepsMoveTheLayerAndTheHintState) {
	TutorialManager& tutorial = TutorialManager::getInstance();
	EXPECT_EQ(tutorial.getHintShowing(), 2);
	int layerStep = -5;
	int shows = 0;
	tutorial.setLayerHooks({[&](TutorialLayer*, int s) { layerStep = s; }, [&](TutorialLayer*) { ++shows; }, {}});

	tutorial.show();  // no layer yet
	EXPECT_EQ(shows, 0);
	EXPECT_EQ(tutorial.getHintShowing(), 2);

	static int layer = 0;
	tutorial.setTutorialLayer(reinterpret_cast<TutorialLayer*>(&layer));
	// The hint state starts at 2, and show() without a layer leaves it there; setting a step makes
	// it 0 and show() then makes it 1.
	tutorial.setStep(4);
	EXPECT_EQ(layerStep, 4);
	EXPECT_EQ(tutorial.getHintShowing(), 0);
	tutorial.addStep(1);
	tutorial.show();
	EXPECT_EQ(layerStep, 5);
	EXPECT_EQ(shows, 1);
	EXPECT_EQ(tutorial.getHintShowing(), 1);
	tutorial.hide();  // no hide hook: nothing to do
}

TEST_F(TutorialManagerTest, FirstPlaySequenceIsStepsFiveToTen) {
	TutorialManager& tutorial = TutorialManager::getInstance();
	// The sweep runs past both ends of the 5 to 10 range, including a negative step.
	for (int step = -1; step <= 21; ++step) {
		tutorial.setStep(step);
		EXPECT_EQ(tutorial.isTutorialGame(), step >= 5 && step <= 10) << step;
	}
}

}  // namespace
}  // namespace mv::test
