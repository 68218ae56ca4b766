#include "hud/TimeUI.h"

#include <algorithm>

#include "app/GameController.h"
#include "profile/TutorialManager.h"

namespace {

// The most seconds a checkpoint pays for the bonus power.
constexpr float kBonusCap = 15.0f;

// The first play's hints on the checkpoint counter and on the clock.
constexpr int kCheckpointHintStep = 8;
constexpr int kClockHintStep = 9;

}  // namespace

TimeUI* TimeUI::create() {
	return mv::createAutoreleased<TimeUI>();
}

bool TimeUI::init() {
	if (!Node::init()) return false;
	schedule(&TimeUI::update);
	return true;
}

void TimeUI::update(float) {
	TutorialManager& tutorial = TutorialManager::getInstance();
	const int step = tutorial.getStep();
	if ((step == kCheckpointHintStep || step == kClockHintStep) && tutorial.getHintShowing() != 1) tutorial.show();
}

void TimeUI::addBonus() {
	GameController& game = GameController::getInstance();
	game.addTimeGame(std::min(game.getBonusPower(), kBonusCap));
	game.setBonusPower(0.0f);
}
