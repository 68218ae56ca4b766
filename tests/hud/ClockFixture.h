// ClockTest: the HUD fixture with a real hero registered in the run state,
// standing on a star of a chosen row, and the first-play hints that hold the
// clock. The hero and the star stay out of the scene: only the hero's state
// and star matter to the HUD.
#pragma once

#include <array>

#include "HudFixture.h"
#include "base/Ref.h"
#include "play/Ninja.h"
#include "play/ScaleNode.h"
#include "play/Star.h"
#include "play/TutorialLayer.h"
#include "profile/TutorialManager.h"

namespace mv::test {

// Star rows: type, r, angle, reach, spin, bugs, kind, offset x, offset y, ring shift.
constexpr std::array<float, 10> kPlanetRow = {1, 80, 30, 400, 0, 4, 0, 0, 0, 0};
constexpr std::array<float, 10> kBigCannonRow = {0, 80, 35, 2400, 0, 7, 4, 0, 0, 0};

class ClockTest : public HudTest {
protected:
	void TearDown() override {
		if (GameController::hasInstance()) GameController::getInstance().setNinja(nullptr);
		hero = nullptr;
		star = nullptr;
		tutorialLayer = nullptr;
		Star::setHooks({});
		ScaleNode::setHeroHooks({});
		ScaleNode::setStageType(ScaleNode::kNormalStage);
		HudTest::TearDown();
	}

	// The hero of type 1 on a star of row with that index, in state.
	Ninja* heroOn(const std::array<float, 10>& row, int index = 0, int state = Ninja::kStanding) {
		if (!hero) hero = Ninja::createNinja(1);
		GameController::getInstance().setNinja(hero.get());
		star = Star::createStar(row.data());
		star->setStarIndex(index);
		// Entering the state it is in would change nothing.
		if (hero->getNinjaState() == state)
			hero->setNinjaState(state == Ninja::kDead ? Ninja::kStanding : Ninja::kDead);
		hero->setNinjaState(state, star.get());
		return hero.get();
	}

	// Puts the tutorial on step with its hint showing or not.
	void tutorialAt(int step, bool showing) {
		TutorialManager& tutorial = TutorialManager::getInstance();
		if (!tutorialLayer) {
			tutorialLayer = TutorialLayer::create();
			tutorial.setTutorialLayer(tutorialLayer.get());
		}
		tutorial.setStep(step);
		if (showing) tutorial.show();
	}

	RefPtr<Ninja> hero;
	RefPtr<Star> star;
	RefPtr<TutorialLayer> tutorialLayer;
};

}  // namespace mv::test
