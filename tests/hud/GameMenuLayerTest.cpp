// The HUD layer: its groups by call, the props' 0.1 s count-down, pausing,
// and the time-up sequence with its hand-over to the results.
#include <algorithm>

#include <gtest/gtest.h>

#include "MenuLayerFixture.h"
#include "hud/CheckPointTime.h"
#include "hud/ComboHits.h"
#include "hud/GameDataUI.h"
#include "hud/GameOptionUI.h"
#include "hud/GameProgressUI.h"
#include "hud/PauseDialog.h"
#include "hud/PropMenu.h"
#include "hud/TimeAlert.h"
#include "hud/TimeUI.h"
#include "menus/EndScene.h"
#include "play/FaceCS.h"
#include "play/GameScene.h"
#include "profile/GameData.h"
#include "sprite/Sprite.h"
#include "widgets/Button.h"

namespace mv::test {
namespace {

// Tests work at two levels. bareLayer() gives the HUD alone with a hero beside it, enough for
// count-downs and slides; startGame() builds the whole game scene, needed where the HUD works with
// the combo read-out or the results.
class GameMenuLayerTest : public MenuLayerTest {
protected:
	// A bare layer in an empty scene, with a hero out of the scene and a magnet the run state can switch.
	GameMenuLayer* bareLayer() {
		hud = addToScene(GameMenuLayer::createGameMenuLayer());
		heroOn(kPlanetRow);
		// The run state asks these hooks about the magnet, so here it reads and writes the
		// fixture's flag. They capture this and are valid only as long as the fixture.
		GameController::NinjaHooks hooks;
		hooks.isMagnet = [this](Ninja*) { return magnet; };
		hooks.setMagnet = [this](Ninja*, bool on) { magnet = on; };
		GameController::getInstance().setNinjaHooks(std::move(hooks));
		return hud;
	}

	bool magnet = false;
};

TEST_F(GameMenuLayerTest, PropsRunOutByTheirTicks) {
	// The magnet counts the time the ticks took; double score a fixed 0.1 a
	// tick, so slow frames do not cut it short.
	struct Case {
		const char* name;
		bool doubleScore;
		float frame;
		int ticks;
	};
	// An effect ends once less than 0.1 s is left. From 1.05, ten ticks of 0.1 leave 0.05; three
	// of 0.4 pass zero, while two still leave 0.25. Double score takes 0.1 whatever the frame
	// lasts, so it needs ten ticks in both cases. The odd 0.05 keeps float rounding away from the
	// edge.
	const Case cases[] = {
	    {"magnet, short ticks", false, 0.1f, 10},
	    {"magnet, long ticks", false, 0.4f, 3},
	    {"double score, short ticks", true, 0.1f, 10},
	    {"double score, long ticks", true, 0.4f, 10},
	};
	ASSERT_NE(bareLayer(), nullptr);
	GameController& run = GameController::getInstance();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		// Replaces the driver so that one step() is one frame of this length, and thus one tick.
		driver = FrameDriver(c.frame);
		if (c.doubleScore) {
			run.setDoubleScore(true);
			run.setTimeDouble(1.05f);
			run.setDoubleRate(2);
		} else {
			run.setMagnet(true);
			run.setTimeMagnet(1.05f);
		}
		auto on = [&] { return c.doubleScore ? run.isDoubleScore() : run.isMagnet(); };
		int ticks = 0;
		// The cap turns an effect that never ends into a failed count instead of an endless loop.
		while (on() && ticks < 50) {
			step();
			++ticks;
		}
		EXPECT_EQ(ticks, c.ticks);
		EXPECT_EQ(run.getDoubleRate(), 1);
	}
}

TEST_F(GameMenuLayerTest, AutoJumpRunsOutOnlyInMidLeap) {
	ASSERT_NE(bareLayer(), nullptr);
	GameController& run = GameController::getInstance();
	driver = FrameDriver(0.1f);
	run.setAutoRun(true);
	// Three ticks bring 0.35 down to 0.05, where the count stops while the hero stands. Counted on
	// through all 2 s it would reach -1.65.
	run.setTimeAuto(0.35f);
	stepSeconds(2.0);
	EXPECT_TRUE(run.isAutoRun()) << "standing: on until the next leap";
	EXPECT_LT(run.getTimeAuto(), 0.1f);
	EXPECT_GE(run.getTimeAuto(), 0.0f) << "no longer counted";

	// Puts the same hero in mid-leap; with the time already used up, the very next tick switches
	// auto-jump off.
	heroOn(kPlanetRow, 0, Ninja::kInAir);
	step();
	EXPECT_FALSE(run.isAutoRun());
}

TEST_F(GameMenuLayerTest, EachCallSlidesItsGroup) {
	// Indexes shown, nodes and rest alike, so the order here must match the nodes array below.
	// kNodes is the count and has to stay last.
	enum Hud { kScore, kPause, kCounter, kProps, kClock, kNodes };
	struct Case {
		const char* name;
		bool fromShown;
		void (*call)(GameMenuLayer*);
		bool shown[kNodes];
		bool alertSuppressed;
	};
	// Each call starts from the opposite state, so that its effect shows: UIHideNormal from a full
	// HUD takes away only the score, and UIShowSpwcial from an empty one brings back only the
	// score.
	const Case cases[] = {
	    {"UIShow", false, [](GameMenuLayer* l) { l->UIShow(); }, {true, true, true, true, true}, false},
	    {"UIHide", true, [](GameMenuLayer* l) { l->UIHide(); }, {false, false, false, false, false}, false},
	    {"UIShowNormal", false, [](GameMenuLayer* l) { l->UIShowNormal(); }, {true, true, true, true, true}, false},
	    {"UIHideNormal", true, [](GameMenuLayer* l) { l->UIHideNormal(); }, {false, true, true, true, true}, true},
	    {"UIShowSpwcial",
	     false,
	     [](GameMenuLayer* l) { l->UIShowSpwcial(); },
	     {true, false, false, false, false},
	     false},
	    {"UIHideSpecial", true, [](GameMenuLayer* l) { l->UIHideSpecial(); }, {true, false, false, false, false}, true},
	};
	ASSERT_NE(bareLayer(), nullptr);
	const mv::Node* nodes[kNodes] = {hud->getGameDateUI(), hud->getGameOptionUI(), hud->getGameProgress(),
	                                 hud->getPropMenu(), hud->getTimeUI()};
	// The resting places are read from a settled HUD rather than written down, so the test does
	// not depend on the layout.
	hud->UIShow();
	settle();
	Vec2 rest[kNodes];
	for (int i = 0; i < kNodes; ++i)
		rest[i] = nodes[i]->getPosition();

	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		// Some calls leave the alert suppressed, which must not leak into the next case.
		hud->getTimeAlert()->reset();
		(c.fromShown ? hud->UIShow() : hud->UIHide());
		settle();
		c.call(hud);
		settle();
		for (int i = 0; i < kNodes; ++i) {
			// Both conditions are needed: a group that is visible but slid away from its place
			// does not count as shown.
			const bool shown = nodes[i]->isVisible() && nodes[i]->getPosition() == rest[i];
			EXPECT_EQ(shown, c.shown[i]) << "node " << i;
		}
		EXPECT_EQ(hud->getTimeAlert()->isSuppressed(), c.alertSuppressed);
	}
	// A suppressed alert is allowed again when the normal HUD is back.
	hud->UIShowNormal();
	EXPECT_FALSE(hud->getTimeAlert()->isSuppressed());
}

TEST_F(GameMenuLayerTest, PausingHoldsTheCountDownAndResumingReenablesEveryButton) {
	ASSERT_NE(bareLayer(), nullptr);
	GameController& run = GameController::getInstance();
	PropMenu* menu = hud->getPropMenu();
	Button* pauseButton = hud->getGameOptionUI()->getButton();
	// Time up disables the prop buttons; a pause and resume brings them back.
	menu->setButtonEnable(false);
	run.setMagnet(true);
	run.setTimeMagnet(5.0f);

	hud->pause();
	EXPECT_FALSE(pauseButton->isEnabled());
	// A full second of frames would cost the magnet about ten ticks if the pause let them through.
	stepSeconds(1.0);
	EXPECT_FLOAT_EQ(run.getTimeMagnet(), 5.0f);

	// Also enables the prop buttons switched off before the pause: resuming does not bring back
	// their earlier state.
	hud->resume();
	for (const PropMenu::SlotRule& rule : PropMenu::SLOTS)
		EXPECT_TRUE(menu->getParts(rule.kind).button->isEnabled()) << rule.kind;
	EXPECT_TRUE(pauseButton->isEnabled());
	stepSeconds(1.0);
	// About 4.0 should be left; the bound of 4.5 only proves that counting goes on and leaves room
	// for tick timing.
	EXPECT_LT(run.getTimeMagnet(), 4.5f);
}

TEST_F(GameMenuLayerTest, ThePauseButtonHugsTheTopLeftCornerOnEveryScreen) {
	struct Screen {
		const char* name;
		float width;
		float height;
	};
	for (const Screen& screen : {Screen{"3:2", 960, 640}, Screen{"16:9", 1136, 640}, Screen{"4:3", 1024, 768}}) {
		SCOPED_TRACE(screen.name);
		ASSERT_NE(startGame(screen.width, screen.height), nullptr);
		const Size area = Director::getInstance().getWinSize();
		hud->UIShow();
		settle();
		const Button* button = hud->getGameOptionUI()->getButton();
		// Measured at the button's own anchor point, 10 from the left and 180 below the top: y is
		// 460 on an area 640 high and 588 on one of 768.
		EXPECT_EQ(button->convertToWorldSpace(button->getAnchorPointInPoints()), Vec2(10.0f, area.height - 180.0f));
		EXPECT_EQ(hud->getPauseDialog()->convertToWorldSpace(Vec2()), Vec2(area.width / 2, area.height / 2));
		hud->UIHide();
		settle();
		// The button's right edge lies left of the screen, so no strip of it stays in view.
		EXPECT_LT(button->convertToWorldSpace(Vec2(button->getContentSize().width, 0.0f)).x, 0.0f);
	}
}

TEST_F(GameMenuLayerTest, TimeUpPlaysItsSequenceAndHandsOverOnceAPlay) {
	ASSERT_NE(startGame(), nullptr);
	GameController& run = GameController::getInstance();
	Sprite* shade = hud->getTimeUpShade();
	Sprite* banner = hud->getTimeUpBanner();
	// Frames from time up, counted whole so the samples do not drift.
	int frames = 0;
	// Steps to an absolute time, rounded to whole frames: 0.45 is frame 27 and 0.85 frame 51, so
	// the second call steps 24. Times must rise within a play.
	auto at = [&](double t) {
		const int target = static_cast<int>(t * 60.0 + 0.5);
		step(target - frames);
		frames = target;
	};

	// The second round runs in the same scene and fails if the first leaves anything behind that
	// blocks the sequence.
	for (int play = 0; play < 2; ++play) {
		SCOPED_TRACE(play);
		audio.clearCalls();
		frames = 0;
		run.setMagnet(true);
		run.setTimeMagnet(5.0f);
		run.setTimeGame(0.5f);
		// Half a second on the clock is little enough for one step to end the play. This step is
		// not counted in frames, so the times below run from time up itself.
		step();
		EXPECT_TRUE(hud->isTimeUp());
		EXPECT_FALSE(run.isMagnet());
		EXPECT_EQ(hud->getFaceCS()->getFaceState(), FaceCS::kDead);
		EXPECT_EQ(audio.plays("m_lose"), 1);
		EXPECT_TRUE(shade->isVisible());
		EXPECT_TRUE(banner->isVisible());

		at(0.45);
		EXPECT_EQ(shade->getScaleY(), 0.0f);
		EXPECT_EQ(banner->getScale(), 0.0f);
		at(0.85);
		EXPECT_FLOAT_EQ(shade->getScaleY(), 4.0f);
		// The clock calling again changes nothing: one sequence, one hand-over.
		hud->showTimeUp();
		at(1.25);
		EXPECT_FLOAT_EQ(banner->getScale(), 1.0f);
		EXPECT_EQ(banner->getPosition(), Vec2(480.0f, 320.0f));
		at(1.65);
		// The samples bracket each event: the first sound falls between frames 99 and 105, and the
		// second has played by frame 135, while the results are still to come. They appear by
		// frame 144.
		EXPECT_EQ(audio.plays("m_show"), 0);
		at(1.75);
		EXPECT_EQ(audio.plays("m_show"), 1);
		at(2.05);
		EXPECT_LT(banner->getPositionX(), 480.0f);
		at(2.25);
		EXPECT_EQ(audio.plays("m_show"), 2);
		EXPECT_EQ(game->getEndHolder(), nullptr);
		at(2.4);
		ASSERT_NE(game->getEndHolder(), nullptr);
		EXPECT_EQ(shade->getScaleY(), 0.0f);
		// Still one, although showTimeUp() was called a second time in mid-sequence.
		EXPECT_EQ(audio.plays("m_lose"), 1);

		// Replay in the same scene: the pictures go, time can run out again.
		auto* results = dynamic_cast<EndScene*>(game->getEndHolder()->getChildren().front());
		ASSERT_NE(results, nullptr);
		results->toGameScene();
		step();
		EXPECT_FALSE(hud->isTimeUp());
		EXPECT_FALSE(shade->isVisible());
		EXPECT_FALSE(banner->isVisible());
		EXPECT_EQ(game->getEndHolder(), nullptr);
	}
}

TEST_F(GameMenuLayerTest, TheComboReadOutGoesUnderThePauseShadeAndTheTimeUpBanner) {
	ASSERT_NE(startGame(), nullptr);
	// Drawn in child order: is the read-out drawn before the HUD layer?
	auto comboUnderHud = [this] {
		// Looked up afresh on each call, since covering the read-out changes the order of the
		// children.
		const auto& children = game->getChildren();
		auto at = [&children](const Node* node) { return std::find(children.begin(), children.end(), node); };
		const auto readOut = at(game->getComboHits());
		EXPECT_LT(at(game->getScaleNode()), readOut) << "the read-out stays over the field";
		return readOut < at(hud);
	};
	EXPECT_FALSE(comboUnderHud()) << "over the HUD while playing";

	PauseDialog* pause = hud->getPauseDialog();
	hud->getGameOptionUI()->getButton()->activate();
	ASSERT_TRUE(pause->isOpen());
	EXPECT_TRUE(comboUnderHud()) << "under the pause shade";
	pause->getResumeButton()->activate();
	EXPECT_FALSE(comboUnderHud()) << "back over the HUD on resume";

	GameController::getInstance().setTimeGame(0.5f);
	step();
	ASSERT_TRUE(hud->isTimeUp());
	EXPECT_TRUE(comboUnderHud()) << "under the time-up banner";
	// Past the 2.4 s by which the results are up, so the holder has a child to take.
	stepSeconds(2.5);
	auto* results = dynamic_cast<EndScene*>(game->getEndHolder()->getChildren().front());
	ASSERT_NE(results, nullptr);
	results->toGameScene();
	step();
	EXPECT_FALSE(comboUnderHud()) << "a new play lifts the cover";
}

TEST_F(GameMenuLayerTest, TheSceneMovesThePraiseWordOffTheCheckpointBannersSpot) {
	ASSERT_NE(startGame(), nullptr);
	const Sprite* word = game->getComboHits()->getLevelWord();
	const Vec2 own = word->getPosition();
	hud->getCheckPointTime()->show(23, true);
	// One frame is enough for the scene to pass the banner's state on to the word, which moves
	// even while hidden.
	step();
	// On a 960 x 640 screen the word goes from 500 down to 370, a drop of 130.
	EXPECT_LT(word->getPositionY(), own.y - 100.0f);
	stepSeconds(3.0);
	ASSERT_FALSE(hud->getCheckPointTime()->isVisible());
	EXPECT_EQ(word->getPosition(), own);
}

TEST_F(GameMenuLayerTest, TheTapPromptPopsInAndFadesAway) {
	ASSERT_NE(startGame(), nullptr);
	Sprite* prompt = hud->getTapStart();
	hud->showTapStart();
	EXPECT_TRUE(prompt->isVisible());
	EXPECT_EQ(prompt->getScale(), 0.0f);
	stepSeconds(0.35);
	EXPECT_FLOAT_EQ(prompt->getScale(), 1.0f);
	hud->hideTapStart();
	stepSeconds(0.35);
	EXPECT_FALSE(prompt->isVisible());
	EXPECT_FLOAT_EQ(prompt->getScale(), 1.0f) << "the pop is not cut back";
}

}  // namespace
}  // namespace mv::test
