// Whole plays on the game scene itself, driven by taps where the player sees
// the buttons: a pause in mid-flight, a fall saved through the desktop host's
// sandbox store, and a fall whose offer is declined.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "base/Clock.h"
#include "desktop/DesktopHost.h"
#include "desktop/PlayInterruption.h"
#include "dialogs/GameOverFixture.h"
#include "hud/GameOptionUI.h"
#include "hud/PauseDialog.h"
#include "hud/TimeUI.h"
#include "play/ScaleNode.h"
#include "services/HostHandlers.h"
#include "widgets/Button.h"

namespace mv::test {
namespace {

class EndToEndTest : public GameOverFixture {
protected:
	void SetUp() override {
		GameOverFixture::SetUp();
		Clock::install(&clock);
		buildGame();
		hud = game->getGameMenuLayer();
		ASSERT_NE(hud, nullptr);
		over = hud->getGameOverDialog();
		ASSERT_NE(over, nullptr);
		// As once the hero has dropped off the ship: HUD in, clock running.
		hud->UIShow();
		hud->getTimeUI()->start(true);
		step(36);
		landOn(world->getStar(1));
	}

	void TearDown() override {
		Clock::install(nullptr);
		GameOverFixture::TearDown();
	}

	// A frame as the desktop loop runs it: the clock moves, the frame, then
	// the host answers what is due.
	void frame(DesktopHost* store = nullptr) {
		clock.advance(driver.getDt());
		step();
		if (store) store->update();
	}

	// A tap on a button where the player sees it, a little inside its anchor.
	void tapButton(const Button* button) {
		tap(button->convertToWorldSpace(button->getAnchorPointInPoints() + Vec2(20.0f, 0.0f)));
	}

	// Leaps straight down from the bottom of the hero's star, away from
	// every other, and steps until the fall opens the game-over dialog.
	void leapIntoTheVoid() {
		Star* star = hero->getOnStar();
		ASSERT_NE(star, nullptr);
		ASSERT_TRUE(star->isPlanet());
		hero->setRotatePosition(90.0f, star->getR(), star->getPosition());
		hero->setNinjaState(Ninja::kInAir);
		ASSERT_GT(stepUntil([&] { return over->isOpen(); }, 600), 0) << "the hero never fell";
		EXPECT_EQ(hero->getNinjaState(), Ninja::kDead);
	}

	void expectNoFrameMisses() {
		const auto& misses = Director::getInstance().getSpriteFrameCache().getMisses();
		std::string names;
		for (const std::string& name : misses)
			names += name + " ";
		EXPECT_TRUE(misses.empty()) << names;
	}

	ManualClock clock;
	GameOverDialog* over = nullptr;
};

// The desktop window losing the focus: the play pauses behind its dialog, as
// the pause button would; only a running play on the course pauses.
TEST_F(EndToEndTest, TurningAwayFromTheWindowPausesARunningPlayWithItsDialog) {
	GameController& run = GameController::getInstance();
	PauseDialog* pause = hud->getPauseDialog();
	struct Case {
		const char* name;
		std::function<void()> set, unset;
	};
	const int stage = ScaleNode::getStageType();
	const Case notNow[] = {
	    {"in the special stage", [] { ScaleNode::setStageType(ScaleNode::kSpecialStage); },
	     [stage] { ScaleNode::setStageType(stage); }},
	    {"on the ship", [this] { hero->setNinjaState(Ninja::kOnShip); },
	     [this] { hero->setNinjaState(Ninja::kStanding); }},
	};
	for (const Case& c : notNow) {
		c.set();
		EXPECT_FALSE(PlayInterruption::pauseRunningPlay()) << c.name;
		c.unset();
		EXPECT_FALSE(run.isPause()) << c.name;
		EXPECT_FALSE(pause->isOpen()) << c.name;
	}

	const float left = run.getTimeGame();
	ASSERT_TRUE(PlayInterruption::pauseRunningPlay());
	EXPECT_TRUE(run.isPause());
	EXPECT_TRUE(pause->isOpen());
	// A second focus loss changes nothing: still one dialog, still paused.
	EXPECT_FALSE(PlayInterruption::pauseRunningPlay());
	step(60);
	EXPECT_EQ(run.getTimeGame(), left);
	EXPECT_TRUE(pause->isOpen());

	tapButton(pause->getResumeButton());
	EXPECT_FALSE(run.isPause());
	step(30);
	EXPECT_LT(run.getTimeGame(), left);
}

TEST_F(EndToEndTest, PausingMidFlightHoldsTheHeroAndTheClockAndResumingLetsItLand) {
	GameController& run = GameController::getInstance();
	Star* from = hero->getOnStar();
	const int fromIndex = from->getStarIndex();
	leap();
	step(8);
	ASSERT_EQ(hero->getNinjaState(), Ninja::kInAir);
	const int degree = hero->getJumpDree();

	tapButton(hud->getGameOptionUI()->getButton());
	ASSERT_TRUE(run.isPause());
	PauseDialog* pause = hud->getPauseDialog();
	ASSERT_TRUE(pause->isOpen());
	const Vec2 at = hero->getPosition();
	const Vec2 camera = world->getPosition();
	const float left = run.getTimeGame();

	step(60);
	EXPECT_EQ(hero->getPosition(), at);
	EXPECT_EQ(world->getPosition(), camera);
	EXPECT_EQ(run.getTimeGame(), left);
	EXPECT_EQ(hero->getNinjaState(), Ninja::kInAir);
	EXPECT_EQ(hero->getJumpDree(), degree) << "the tap on the pause button was no mid-air leap";

	tapButton(pause->getResumeButton());
	EXPECT_FALSE(run.isPause());
	EXPECT_FALSE(pause->isOpen());
	ASSERT_GT(stepUntil([&] { return hero->getNinjaState() == Ninja::kStanding; }, 600), 0)
	    << "the flight never landed";
	EXPECT_GT(hero->getOnStar()->getStarIndex(), fromIndex);
	EXPECT_LT(run.getTimeGame(), left);
	EXPECT_FALSE(over->isOpen());
	EXPECT_EQ(game->getEndHolder(), nullptr);
	expectNoFrameMisses();
}

TEST_F(EndToEndTest, AFallSavedThroughTheSandboxStorePutsTheHeroBackOnItsStarWithFiveSecondsMore) {
	DesktopHost store("");
	Host::install(&store);
	GameController& run = GameController::getInstance();
	Star* from = hero->getOnStar();
	Star* next = world->getNextStar(from);
	ASSERT_NE(next, nullptr);
	// Far enough along the course for the save offer.
	from->setStarIndex(20);

	leapIntoTheVoid();
	ASSERT_EQ(over->getOffer(), GameOverDialog::Offer::Save);
	EXPECT_EQ(over->getStarIndex(), 20);
	EXPECT_TRUE(run.isPause());
	const float atFall = run.getTimeGame();
	step(60);

	tapButton(over->getSaveButton());
	ASSERT_EQ(store.pendingPurchases(), 1u);
	// The store takes its time; the play waits under the dialog meanwhile.
	while (store.pendingPurchases() > 0 && clock.monotonicSeconds() < DesktopHost::kPurchaseDelay + 1.0) {
		EXPECT_TRUE(over->isOpen());
		EXPECT_EQ(run.getTimeGame(), atFall);
		frame(&store);
	}
	ASSERT_EQ(store.pendingPurchases(), 0u);
	EXPECT_FALSE(over->isOpen());
	EXPECT_FALSE(over->isVisible());
	EXPECT_FALSE(run.isPause());
	EXPECT_FLOAT_EQ(run.getTimeGame(), atFall + GameOverDialog::kReviveTime);

	ASSERT_GT(stepUntil([&] { return hero->getNinjaState() == Ninja::kStanding; }, 300), 0)
	    << "the revived hero never landed";
	EXPECT_EQ(hero->getOnStar(), from);
	EXPECT_TRUE(hero->isVisible());
	EXPECT_EQ(hero->getRevivetimes(), 1);

	// The play goes on: the clock runs, and the next leap lands on the next star.
	const float revived = run.getTimeGame();
	leap();
	ASSERT_GT(stepUntil([&] { return hero->getNinjaState() == Ninja::kStanding; }, 600), 0);
	EXPECT_EQ(hero->getOnStar(), next);
	EXPECT_LT(run.getTimeGame(), revived);
	EXPECT_FALSE(over->isOpen());
	EXPECT_EQ(game->getEndHolder(), nullptr);
	expectNoFrameMisses();
}

TEST_F(EndToEndTest, AFallWithTheOfferDeclinedHandsThePlayToTheResults) {
	GameController& run = GameController::getInstance();
	hero->getOnStar()->setStarIndex(20);
	leapIntoTheVoid();
	ASSERT_EQ(over->getOffer(), GameOverDialog::Offer::Save);
	const float atFall = run.getTimeGame();
	step(60);

	tapButton(over->getCloseButton());
	EXPECT_FALSE(over->isOpen());
	EXPECT_NE(game->getEndHolder(), nullptr);
	step(120);
	EXPECT_EQ(host.count("doCheckOutAction"), 0);
	EXPECT_EQ(hero->getNinjaState(), Ninja::kDead);
	EXPECT_EQ(hero->getRevivetimes(), 0);
	EXPECT_EQ(run.getTimeGame(), atFall);
	expectNoFrameMisses();
}

}  // namespace
}  // namespace mv::test
