#include "hud/TimeUI.h"

#include <algorithm>

#include "app/GameController.h"

namespace {

// The most seconds a checkpoint pays for the bonus power.
constexpr float kBonusCap = 15.0f;

}  // namespace

TimeUI* TimeUI::create() {
	return mv::createAutoreleased<TimeUI>();
}

void TimeUI::addBonus() {
	GameController& game = GameController::getInstance();
	game.addTimeGame(std::min(game.getBonusPower(), kBonusCap));
	game.setBonusPower(0.0f);
}
