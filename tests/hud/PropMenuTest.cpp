// The prop menu in a whole game scene, with the hero standing on a still
// planet away from the course: uses and refusals, the refill bars, the
// once-per-install prompts and the tutorial's auto-jump step, pausing, where
// the buttons stand, and what the menu looks like.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "alloc/AllocationCounter.h"
#include "hud/CheckPointTime.h"
#include "hud/GameMenuLayer.h"
#include "hud/PropMenu.h"
#include "hud/TimeUI.h"
#include "play/NinjaFixture.h"
#include "play/TutorialLayer.h"
#include "profile/DataManager.h"
#include "profile/GameCount.h"
#include "profile/GameData.h"
#include "profile/Props.h"
#include "profile/SaveKeys.h"
#include "profile/TutorialManager.h"
#include "renderer/Image.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "sprite/ProgressTimer.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrameCache.h"
#include "support/ScenePicture.h"
#include "touch/TouchDispatcher.h"
#include "widgets/Button.h"
#include "widgets/TextSprite.h"

namespace mv::test {
namespace {

// Follows a prop from the tap on its menu button to what the tap changes: the unit count and its
// save, the run state, the look of the slot, the tutorial prompts and the sounds. The fixture
// gives three units of each prop, stands the hero on a still planet and holds the clock; a case
// then arranges a state, calls use() and compares before with after. Counts and run state change
// within the call, while the use effect and the ready rim are checked after a step(). Run state,
// props and tutorial are singletons, so what one table row leaves there is seen by the next unless
// it is put back.
constexpr int kDouble = GameData::kPropDouble;
constexpr int kMagnet = GameData::kPropMagnet;
constexpr int kAddTime = GameData::kPropAddTime;
constexpr int kAuto = GameData::kPropAuto;
const int kAllKinds[] = {kDouble, kMagnet, kAddTime, kAuto};

const char* nameOf(int kind) {
	switch (kind) {
		case kDouble:
			return "double score";
		case kMagnet:
			return "magnet";
		case kAddTime:
			return "add time";
		default:
			return "auto jump";
	}
}

// The default branch serves auto jump, so a kind outside kAllKinds would read the auto-jump key
// without any complaint.
const char* savedCountKey(int kind) {
	switch (kind) {
		case kDouble:
			return SaveKeys::kPropDoubleNumber;
		case kMagnet:
			return SaveKeys::kPropMagnetNumber;
		case kAddTime:
			return SaveKeys::kPropAddTimeNumber;
		default:
			return SaveKeys::kPropAutoNumber;
	}
}

// Powers at level 1: double 18 s, magnet 9 s, add time 8 s, auto jump 5 s.
class PropMenuTest : public NinjaFixture {
protected:
	// Levels, counts and prompt flags are set before the scene is built, so the menu starts with
	// three units in each slot and no prompt can come up at the first standing.
	void SetUp() override {
		NinjaFixture::SetUp();
		Props& props = Props::getInstance();
		for (int kind : kAllKinds) {
			props.setPropLevel(kind, 1);
			props.setPropNumber(kind, 3);
		}
		// The prompts have their own cases.
		TutorialManager& tutorial = TutorialManager::getInstance();
		// True means the prompt has already been given. A case that wants a prompt sets its flag
		// back to false.
		tutorial.setUseAddTime(true);
		tutorial.setUseMagnet(true);
		tutorial.setUseDouble(true);

		fitScreen(960.0f, 640.0f);
		buildQuietGame();
		layer = game->getGameMenuLayer();
		// In play, where the ship tap has brought the HUD in.
		layer->UIShow();
		menu = layer->getPropMenu();
		ASSERT_NE(menu, nullptr);
		// The menu calls this hook for an add-time use, and the cases read the counter to see how
		// often.
		menu->setHooks({[this] { ++addTimeFlashes; }});
		planet = isolate(0, kStillPlanet);
		// Facing straight down, far from the launch angle: auto jump never fires.
		standOn(planet, 90.0f);
		layer->getTimeUI()->start(true);
		// Running, but not counting down: the cases compare play times exactly.
		layer->getTimeUI()->pause();
		// One frame brings the slots up to date with the standing hero; the ready-rim case reads
		// them without a step of its own.
		step();
		audio.clearCalls();
	}

	static GameController& run() { return GameController::getInstance(); }
	static Props& props() { return Props::getInstance(); }
	static TutorialManager& tutorial() { return TutorialManager::getInstance(); }
	// Asks the menu anew at each call, so after a case points menu at another scene's menu, use()
	// and the checks follow it.
	const PropMenu::SlotParts& parts(int kind) const { return menu->getParts(kind); }
	// This is the clock's started flag. It is false while a use prompt is up, and the use that
	// closes the prompt sets it again.
	bool clockRuns() const { return layer->getTimeUI()->isStart(); }
	void stepSeconds(double seconds) { driver.stepSeconds(seconds); }

	// A tap on the prop's button, as a finished touch delivers it.
	void use(int kind) { parts(kind).button->activate(); }

	// Off the star for a frame and back on it: a new standing.
	void standAgain() {
		// Any state other than standing would do. The frame in between is needed for the menu to
		// see the hero off the star; without it both standings would look like one, and a second
		// prompt would stay held back.
		hero->setNinjaState(Ninja::kDead);
		step();
		standOn(planet, 90.0f);
		step();
	}

	GameMenuLayer* layer = nullptr;
	PropMenu* menu = nullptr;
	Star* planet = nullptr;
	// gtest makes a new fixture object for each test, so the count starts at 0 in each case.
	int addTimeFlashes = 0;
};

// --- Uses ---

TEST_F(PropMenuTest, AUseSpendsOneUnitSwitchesThePropOnAndSavesTheCount) {
	struct Case {
		int kind;
		std::function<void()> expectOn;
	};
	// Taken before the first use. The clock is held, so the frames stepped for the double-score
	// and magnet rows leave this value good for the add-time row.
	const float timeBefore = run().getTimeGame();
	// The rows run in one game with nothing put back between them: the props can be on together,
	// and the button sound is counted over all four at the end.
	const Case cases[] = {
	    {kDouble,
	     [] {
		     EXPECT_TRUE(run().isDoubleScore());
		     EXPECT_FLOAT_EQ(run().getTimeDouble(), 18.0f);
		     EXPECT_EQ(run().getDoubleRate(), 2);
	     }},
	    {kMagnet,
	     [this] {
		     EXPECT_TRUE(run().isMagnet());
		     EXPECT_TRUE(hero->isMagnet());
		     EXPECT_FLOAT_EQ(run().getTimeMagnet(), 9.0f);
	     }},
	    {kAddTime,
	     [this, timeBefore] {
		     EXPECT_FLOAT_EQ(run().getTimeGame(), timeBefore + 8.0f);
		     // An add-time use borrows the checkpoint banner. It shows the 8 s gained, and
		     // isCheckpoint() stays false to tell it from a checkpoint reached.
		     EXPECT_EQ(layer->getCheckPointTime()->getSeconds(), 8);
		     EXPECT_FALSE(layer->getCheckPointTime()->isCheckpoint());
		     EXPECT_EQ(addTimeFlashes, 1);
		     EXPECT_EQ(GameCount::getInstance().getAddTimeTimes(), 1);
		     EXPECT_TRUE(hero->getPropFlash()->isVisible());
	     }},
	    {kAuto,
	     [] {
		     EXPECT_TRUE(run().isAutoRun());
		     EXPECT_FLOAT_EQ(run().getTimeAuto(), 5.0f);
	     }},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(nameOf(c.kind));
		use(c.kind);
		EXPECT_EQ(props().getPropNumber(c.kind), 2);
		// No count can be -1, so a use that forgot to save would show up here.
		EXPECT_EQ(DataManager::getIntegerForKey(savedCountKey(c.kind), -1), 2);
		EXPECT_EQ(parts(c.kind).count->getString(), "2");
		c.expectOn();
		step();
		EXPECT_TRUE(parts(c.kind).useEffect->isVisible());
	}
	EXPECT_EQ(audio.plays("m_button"), 4);
	EXPECT_EQ(hero->getNinjaState(), Ninja::kStanding) << "a prop tap is not a leap";
}

TEST_F(PropMenuTest, EachRefusalKeepsTheCountAndChangesNothing) {
	struct Case {
		const char* name;
		int kind;
		std::function<void()> arrange;
	};
	// Each row spoils a single condition of a use that would otherwise go through. Add time has no
	// row for being already on, because it can be used again at any time.
	const Case cases[] = {
	    {"double score already on", kDouble, [] { run().setDoubleScore(true); }},
	    {"magnet already on", kMagnet, [] { run().setMagnet(true); }},
	    {"auto jump already on", kAuto, [] { run().setAutoRun(true); }},
	    {"no double score left", kDouble, [] { props().setPropNumber(kDouble, 0); }},
	    {"no magnet left", kMagnet, [] { props().setPropNumber(kMagnet, 0); }},
	    {"no add time left", kAddTime, [] { props().setPropNumber(kAddTime, 0); }},
	    {"no auto jump left", kAuto, [] { props().setPropNumber(kAuto, 0); }},
	    {"auto jump in mid-leap", kAuto, [this] { hero->setNinjaState(Ninja::kInAir); }},
	    {"auto jump in a big cannon", kAuto, [this] { standOn(isolate(1, kBigCannon, Vec2(0.0f, 800.0f)), 0.0f); }},
	    {"auto jump in the first play's jump lesson", kAuto, [] { tutorial().setStep(6); }},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		// Everything a row may have spoiled is put back first, so a refusal can only come from
		// this row's arrange().
		run().setDoubleScore(false);
		run().setMagnet(false);
		run().setAutoRun(false);
		tutorial().setStep(-1);
		// The cannon row leaves the hero on another star, so the planet is set up again and the
		// hero returned to it.
		planet = isolate(0, kStillPlanet);
		standOn(planet, 90.0f);
		for (int kind : kAllKinds)
			props().setPropNumber(kind, 3);
		c.arrange();
		const int count = props().getPropNumber(c.kind);
		// The save is compared with its own value from just before the use, since a count set by
		// arrange() need not match what was last saved.
		const int saved = DataManager::getIntegerForKey(savedCountKey(c.kind), -1);
		const float timeGame = run().getTimeGame();
		// For the row with double score already on, an unchanged time shows that the refused tap
		// did not restart the 18 s.
		const float timeDouble = run().getTimeDouble();
		const int tutorialStep = tutorial().getStep();

		use(c.kind);
		EXPECT_EQ(props().getPropNumber(c.kind), count);
		EXPECT_EQ(DataManager::getIntegerForKey(savedCountKey(c.kind), -1), saved);
		step();
		// Checked after a frame, because a use that did go through would show its effect by then.
		EXPECT_FALSE(parts(c.kind).useEffect->isVisible());
		EXPECT_FLOAT_EQ(run().getTimeGame(), timeGame);
		EXPECT_FLOAT_EQ(run().getTimeDouble(), timeDouble);
		EXPECT_EQ(tutorial().getStep(), tutorialStep);
	}
}

TEST_F(PropMenuTest, AddTimeCanBeUsedAgainWhileTheLastIsStillAnnounced) {
	const float before = run().getTimeGame();
	use(kAddTime);
	step(5);
	use(kAddTime);
	// Both uses count in full: 8 s + 8 s = 16 s, and 3 units - 2 = 1 left. The second is neither
	// refused nor merged with the first while the banner is still up.
	EXPECT_FLOAT_EQ(run().getTimeGame(), before + 16.0f);
	EXPECT_EQ(layer->getCheckPointTime()->getShownTimes(), 2);
	EXPECT_EQ(addTimeFlashes, 2);
	EXPECT_EQ(GameCount::getInstance().getAddTimeTimes(), 2);
	EXPECT_EQ(props().getPropNumber(kAddTime), 1);
}

// --- Empty slots ---

TEST_F(PropMenuTest, UsingTheLastUnitGreysTheSlotAtOnceAndANewRunWithUnitsRestoresIt) {
	for (int kind : kAllKinds) {
		SCOPED_TRACE(nameOf(kind));
		props().setPropNumber(kind, 1);
		use(kind);
		const PropMenu::SlotParts& slot = parts(kind);
		// No step comes between the use and these checks: the slot must turn grey within the tap
		// itself.
		EXPECT_EQ(slot.button->getColor(), (Color3B{50, 50, 50}));
		EXPECT_FLOAT_EQ(slot.bar->getPercentage(), 0.0f);
		EXPECT_FALSE(slot.count->isVisible());
		EXPECT_FALSE(slot.badge->isVisible());
	}
	// Three of the props are still running here. A refill started by the last use would have moved
	// its bar within these frames.
	step(60);
	for (int kind : kAllKinds)
		EXPECT_FLOAT_EQ(parts(kind).bar->getPercentage(), 0.0f) << nameOf(kind) << ": an empty bar stays empty";

	// Units come with the level reached at the end of the run.
	run().setDoubleScore(false);
	// With the props off, the look after reset() depends on the unit counts alone.
	run().setMagnet(false);
	run().setAutoRun(false);
	props().setPropNumber(kMagnet, 3);
	// reset() reads the counts again: the magnet, with 3 units, goes white with a full bar, while
	// double score, still at 0, stays grey.
	menu->reset();
	const PropMenu::SlotParts& magnet = parts(kMagnet);
	EXPECT_EQ(magnet.button->getColor(), (Color3B{255, 255, 255}));
	// A ready bar may stand at 99 or 100: 99 when it was set to ready, 100 when a refill ran to
	// its end.
	EXPECT_GE(magnet.bar->getPercentage(), 99.0f);
	EXPECT_TRUE(magnet.count->isVisible());
	EXPECT_EQ(magnet.count->getString(), "3");
	EXPECT_TRUE(magnet.badge->isVisible());
	EXPECT_EQ(parts(kDouble).button->getColor(), (Color3B{50, 50, 50})) << "still empty";
	use(kMagnet);
	EXPECT_EQ(props().getPropNumber(kMagnet), 2);
}

// --- Refill bars ---

TEST_F(PropMenuTest, TheRefillBarEmptiesAndRefillsOverThePropsPowerWhileItDims) {
	struct Case {
		int kind;
		int level;
		float power;
	};
	// Double score comes twice to show that the refill follows the level: 18 s at level 1, 30 s at
	// level 4, where the half-way check falls at 15 s.
	const Case cases[] = {
	    {kDouble, 1, 18.0f},
	    {kDouble, 4, 30.0f},
	    {kMagnet, 3, 12.0f},
	    {kAuto, 1, 5.0f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(nameOf(c.kind));
		SCOPED_TRACE(c.level);
		run().setDoubleScore(false);
		run().setMagnet(false);
		run().setAutoRun(false);
		// A frame with the props off lets the menu finish with the last round before the next use
		// starts a refill.
		step();
		props().setPropLevel(c.kind, c.level);
		mv::ProgressTimer* bar = parts(c.kind).bar;
		// A finished refill leaves the bar at opacity 50. Without this the second double-score row
		// would start dimmed, and its half-way value would be wrong.
		bar->setOpacity(255);

		use(c.kind);
		// Held in place: in auto-jump the hero would leap off its lone star
		// and fall, and the fall switches every prop off.
		hero->pause();
		EXPECT_FLOAT_EQ(bar->getPercentage(), 0.0f);
		stepSeconds(c.power / 2.0);
		EXPECT_NEAR(bar->getPercentage(), 50.0f, 1.0f);
		// Opacity falls from 255 to 50 along with the refill, so half-way it is (255 + 50) / 2 =
		// 152 in whole numbers, give or take 3.
		EXPECT_NEAR(bar->getOpacity(), (255 + 50) / 2, 3);
		// The extra 0.05 s keeps the rounding of frame times from ending the run just short of a
		// full bar.
		stepSeconds(c.power / 2.0 + 0.05);
		EXPECT_FLOAT_EQ(bar->getPercentage(), 100.0f);
		EXPECT_EQ(bar->getOpacity(), 50);
		// The hero is shared by the rows, so the hold must not outlast this one.
		hero->resume();
	}
	// A bar that refilled is left alone when its prop ends.
	run().setAutoRun(false);
	step();
	// Auto jump was the last row, so its bar stands at 100. Ending the prop must not pull it back
	// to the 99 that a refill cut short gets.
	EXPECT_FLOAT_EQ(parts(kAuto).bar->getPercentage(), 100.0f);
}

TEST_F(PropMenuTest, AUsableButtonWearsTheReadyRimEvenWhileItsIconIsLeftDimmed) {
	// Reads the slot at each call, so a step() has to come between a change and the check of its
	// rim.
	auto rim = [this](int kind) { return parts(kind).readyRim->isVisible(); };
	for (int kind : kAllKinds)
		EXPECT_TRUE(rim(kind)) << nameOf(kind) << ": units and ready";

	// Magnet: 9 s of power; the bar refills over it and is left at opacity 50.
	use(kMagnet);
	hero->pause();
	step();
	EXPECT_FALSE(rim(kMagnet)) << "running";
	stepSeconds(9.1);
	// By 9.1 s the bar has run its 9 s to the end. The prop is then switched off by hand, so the
	// slot is ready again with its icon still dim.
	run().setMagnet(false);
	step();
	// This is the condition the case is about: with a bright icon the rim check below would prove
	// nothing.
	ASSERT_EQ(parts(kMagnet).bar->getOpacity(), 50) << "the dimmed look stays";
	EXPECT_TRUE(rim(kMagnet)) << "dimmed but usable: two units left";
	EXPECT_TRUE(parts(kMagnet).count->isVisible());

	// Disabled buttons (time up) and spent slots show no rim.
	menu->setButtonEnable(false);
	step();
	EXPECT_FALSE(rim(kDouble));
	// Needed before the next use, because a disabled button ignores activate().
	menu->setButtonEnable(true);
	props().setPropNumber(kAddTime, 1);
	use(kAddTime);
	step();
	EXPECT_EQ(props().getPropNumber(kAddTime), 0);
	EXPECT_FALSE(rim(kAddTime)) << "no units left";
	// Double score was dark a moment ago only because of the disabling, so its rim must return,
	// while the spent add-time slot stays without one.
	EXPECT_TRUE(rim(kDouble));
	hero->resume();
}

TEST_F(PropMenuTest, APropThatEndsBeforeItsBarHasRefilledShowsReadyAtOnce) {
	// Add time is left out: it gives its seconds at once and has no running state that could end
	// early.
	for (int kind : {kDouble, kMagnet, kAuto}) {
		SCOPED_TRACE(nameOf(kind));
		use(kind);
		step(60);
		mv::ProgressTimer* bar = parts(kind).bar;
		// The bar must still be refilling here, since one that had reached 100 would be left alone
		// when the prop ends.
		ASSERT_LT(bar->getPercentage(), 99.0f);
		run().setDoubleScore(false);
		run().setMagnet(false);
		run().setAutoRun(false);
		step();
		EXPECT_FLOAT_EQ(bar->getPercentage(), 99.0f);
		// If the refill were still running under the new value, these frames would move the bar
		// off 99.
		step(60);
		EXPECT_FLOAT_EQ(bar->getPercentage(), 99.0f) << "the refill is stopped";
	}
}

TEST_F(PropMenuTest, PausingHoldsTheRefillAndTheButtonsAndResumingEnablesThemWhateverCameBefore) {
	use(kDouble);
	stepSeconds(1.8);
	const float filled = parts(kDouble).bar->getPercentage();
	// 1.8 s of the 18 s power is a tenth, so the bar stands near 10.
	EXPECT_NEAR(filled, 10.0f, 1.0f);

	// Disabled before the pause on purpose: resume() is expected to enable the buttons even though
	// they were off when the pause began.
	menu->setButtonEnable(false);
	use(kMagnet);
	EXPECT_EQ(props().getPropNumber(kMagnet), 3) << "disabled";
	menu->pause();
	stepSeconds(5.0);
	EXPECT_FLOAT_EQ(parts(kDouble).bar->getPercentage(), filled);
	use(kAddTime);
	EXPECT_EQ(props().getPropNumber(kAddTime), 3) << "paused";

	menu->resume();
	for (int kind : kAllKinds)
		EXPECT_TRUE(parts(kind).button->isEnabled()) << nameOf(kind);
	stepSeconds(1.8);
	// Another 1.8 s makes 3.6 of 18 s, or 20. Had the 5 s of pause counted, the bar would be near
	// 48.
	EXPECT_NEAR(parts(kDouble).bar->getPercentage(), 20.0f, 1.0f);
	use(kMagnet);
	EXPECT_EQ(props().getPropNumber(kMagnet), 2);
}

// --- Tutorial ---

// The auto-jump step of the first play moves on at a tap on the button even
// when the use is then refused; other steps of the lesson refuse the tap.
TEST_F(PropMenuTest, TheAutoJumpStepMovesOnAtTheTapEvenWhenTheUseIsRefused) {
	struct Case {
		const char* name;
		std::function<void()> arrange;
		bool used;
	};
	// Only the first row can spend a unit. The other three are refused for different reasons, yet
	// the lesson must move on in all four.
	const Case cases[] = {
	    {"standing with units", [] {}, true},
	    {"without units", [] { props().setPropNumber(kAuto, 0); }, false},
	    {"in mid-leap", [this] { hero->setNinjaState(Ninja::kInAir); }, false},
	    {"auto jump already on", [] { run().setAutoRun(true); }, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		run().setAutoRun(false);
		// An earlier row may leave the hero in the air, so he is stood on the planet again.
		standOn(planet, 90.0f);
		props().setPropNumber(kAuto, 3);
		tutorial().setStep(PropMenu::kAutoJumpStep);
		tutorial().show();
		c.arrange();
		// Read after arrange(), so the row without units compares 0 with 0 and the first row 3
		// with 2.
		const int count = props().getPropNumber(kAuto);

		use(kAuto);
		EXPECT_EQ(tutorial().getStep(), PropMenu::kAutoJumpStep + 1);
		EXPECT_FALSE(game->getTutorialLayer()->isVisible());
		EXPECT_EQ(props().getPropNumber(kAuto), c.used ? count - 1 : count);
	}

	// In a big cannon the tap is refused before the tutorial is asked.
	standOn(isolate(1, kBigCannon, Vec2(0.0f, 800.0f)), 0.0f);
	tutorial().setStep(PropMenu::kAutoJumpStep);
	use(kAuto);
	EXPECT_EQ(tutorial().getStep(), PropMenu::kAutoJumpStep);
}

TEST_F(PropMenuTest, AUseClosesItsOwnPromptAndStartsTheClock) {
	struct Case {
		const char* name;
		int kind;
		int step;
		bool closes;
	};
	// The prompts are step 15 for add time, 18 for the magnet and 21 for double score. In the last
	// two rows the prop is used under another prop's prompt, which must stay up with the clock
	// stopped.
	const Case cases[] = {
	    {"double score at its prompt", kDouble, 21, true},
	    {"magnet at its prompt", kMagnet, 18, true},
	    {"add time at its prompt", kAddTime, 15, true},
	    {"double score at the add-time prompt", kDouble, 15, false},
	    {"add time at the magnet prompt", kAddTime, 18, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		run().setDoubleScore(false);
		run().setMagnet(false);
		tutorial().setStep(c.step);
		tutorial().show();
		// Setting the step by hand does not go through the menu's own prompting, so the clock is
		// stopped here as it would be under a real prompt.
		layer->getTimeUI()->start(false);

		use(c.kind);
		// Step -1 means no lesson or prompt is active.
		EXPECT_EQ(tutorial().getStep(), c.closes ? -1 : c.step);
		EXPECT_EQ(game->getTutorialLayer()->isVisible(), !c.closes);
		EXPECT_EQ(clockRuns(), c.closes);
	}

	// A refused use leaves its prompt up.
	run().setDoubleScore(true);
	tutorial().setStep(21);
	tutorial().show();
	layer->getTimeUI()->start(false);
	use(kDouble);
	EXPECT_EQ(tutorial().getStep(), 21);
	EXPECT_FALSE(clockRuns());
}

TEST_F(PropMenuTest, OwningAddTimeAndAMagnetPromptsForAddTimeFirstAndTheMagnetAtALaterStanding) {
	tutorial().setUseAddTime(false);
	tutorial().setUseMagnet(false);
	props().setPropNumber(kDouble, 0);
	// Everything else an add-time prompt needs is in place, so five frames without one show that
	// standing is required.
	hero->setNinjaState(Ninja::kDead);
	step(5);
	EXPECT_EQ(tutorial().getStep(), -1) << "only while the hero stands";

	standOn(planet, 90.0f);
	step();
	EXPECT_EQ(tutorial().getStep(), 15);
	EXPECT_EQ(tutorial().getHintShowing(), 1);
	EXPECT_TRUE(game->getTutorialLayer()->isVisible());
	EXPECT_FALSE(clockRuns());
	// The flag is set and saved when the prompt appears, not when the prop is used. The magnet's
	// flag stays false, so its turn is put off and not lost.
	EXPECT_TRUE(tutorial().isUseAddTime());
	EXPECT_FALSE(tutorial().isUseMagnet());
	EXPECT_TRUE(DataManager::getBoolForKey(SaveKeys::kTutorialUseAddTime, false));
	// The magnet count is in the save although no magnet has been used yet; a missing key would
	// give -1.
	EXPECT_EQ(DataManager::getIntegerForKey(SaveKeys::kPropMagnetNumber, -1), 3);

	step(30);
	EXPECT_EQ(tutorial().getStep(), 15) << "the magnet prompt does not push the add-time prompt away";
	use(kAddTime);
	EXPECT_EQ(tutorial().getStep(), -1);
	EXPECT_TRUE(clockRuns());
	// The magnet prompt is now free to show, but it must wait: one standing gives at most one
	// prompt.
	step(30);
	EXPECT_EQ(tutorial().getStep(), -1) << "not on the standing that showed the first";

	standAgain();
	EXPECT_EQ(tutorial().getStep(), 18);
	EXPECT_FALSE(clockRuns());
	EXPECT_TRUE(DataManager::getBoolForKey(SaveKeys::kTutorialUseMagnet, false));
	use(kMagnet);
	EXPECT_EQ(tutorial().getStep(), -1);

	// Each prompt once per install.
	standAgain();
	// Two new standings, because each could bring back one of the two prompts.
	standAgain();
	EXPECT_EQ(tutorial().getStep(), -1);
}

TEST_F(PropMenuTest, APromptWaitsForItsPropToBeOwnedAndOffAndForTheFirstPlaysLesson) {
	struct Case {
		const char* name;
		std::function<void()> arrange;
		int step;
	};
	// The last field is the step expected after a new standing: 18 or 21 for the prompt itself, -1
	// for none, and 7 for a lesson that must be left where it was.
	const Case cases[] = {
	    {"magnet owned", [] { tutorial().setUseMagnet(false); }, 18},
	    {"double score owned", [] { tutorial().setUseDouble(false); }, 21},
	    {"no add time owned",
	     [] {
		     tutorial().setUseAddTime(false);
		     props().setPropNumber(kAddTime, 0);
	     },
	     -1},
	    {"magnet running",
	     [] {
		     tutorial().setUseMagnet(false);
		     run().setMagnet(true);
	     },
	     -1},
	    {"double score running",
	     [] {
		     tutorial().setUseDouble(false);
		     run().setDoubleScore(true);
	     },
	     -1},
	    {"add time in the first play's lesson",
	     [] {
		     tutorial().setUseAddTime(false);
		     tutorial().setStep(7);
	     },
	     7},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		TutorialManager& t = tutorial();
		// All flags start as already prompted, so only the prop that arrange() names can prompt.
		t.setUseAddTime(true);
		t.setUseMagnet(true);
		t.setUseDouble(true);
		t.setStep(-1);
		// Clears the hint a previous row may have left on screen.
		t.hide();
		run().setMagnet(false);
		run().setDoubleScore(false);
		for (int kind : kAllKinds)
			props().setPropNumber(kind, 3);
		c.arrange();
		// The prompt is given at a new standing, so the row's state has to be arranged before this
		// call.
		standAgain();
		EXPECT_EQ(t.getStep(), c.step);
	}
}

// --- Places and touches ---

// The tutorial's prop hints point at the buttons, and the menu slides off
// the bottom edge and back, on every screen shape.
TEST_F(PropMenuTest, TheButtonsStandUnderTheirHintsAndSlideOffTheBottomEdge) {
	struct Screen {
		const char* name;
		float width;
		float height;
	};
	const Screen screens[] = {{"3:2", 960.0f, 640.0f}, {"16:9", 1136.0f, 640.0f}, {"4:3", 1024.0f, 768.0f}};
	for (const Screen& screen : screens) {
		SCOPED_TRACE(screen.name);
		fitScreen(screen.width, screen.height);
		buildQuietGame();
		// Read from the new game, since the fixture's layer and menu still point into the scene
		// built in SetUp.
		PropMenu* shown = game->getGameMenuLayer()->getPropMenu();
		EXPECT_EQ(shown->convertToWorldSpace(Vec2()), Vec2(100.0f, 10.0f));
		for (const PropMenu::SlotRule& rule : PropMenu::SLOTS) {
			SCOPED_TRACE(nameOf(rule.kind));
			const Vec2 button = shown->getParts(rule.kind).button->convertToWorldSpace(
			    shown->getParts(rule.kind).button->getAnchorPointInPoints());
			// The menu stands at (100, 10) and the buttons 50 above it. A slot with x = 240, for
			// example, is centred on (340, 60).
			EXPECT_EQ(button, Vec2(100.0f + rule.x, 60.0f));
			// Auto jump has no prompt for its first use; its hint is the step in the first play's
			// lesson, so that step is used in place of the rule's own.
			const int hint = rule.kind == kAuto ? PropMenu::kAutoJumpStep : rule.tutorialStep;
			tutorial().setStep(hint);
			tutorial().show();
			EXPECT_LT(game->getTutorialLayer()->getHoleCentre().distance(button), 15.0f);
			tutorial().setStep(-1);
			tutorial().hide();
		}
		shown->hide();
		// A little more than the 0.5 s a HUD slide takes. The menu ends 120 points lower: 10 - 120
		// = -110.
		stepSeconds(0.55);
		EXPECT_EQ(shown->convertToWorldSpace(Vec2()), Vec2(100.0f, -110.0f));
		// Hiding only moves the menu below the edge and leaves its visible flag set.
		EXPECT_TRUE(shown->isVisible());
		shown->show();
		stepSeconds(0.55);
		EXPECT_EQ(shown->convertToWorldSpace(Vec2()), Vec2(100.0f, 10.0f));
		EXPECT_TRUE(Director::getInstance().getSpriteFrameCache().getMisses().empty());
	}
}

TEST_F(PropMenuTest, ATapOnAButtonUsesThePropAndNeverMakesTheHeroLeap) {
	TouchDispatcher& touches = Director::getInstance().getTouchDispatcher();
	// The tap below goes through the touch dispatcher, unlike use(), so the button has to be
	// registered there.
	ASSERT_TRUE(touches.hasDelegate(parts(kAddTime).button));
	const float before = run().getTimeGame();
	// The middle of the add-time button on the 960 x 640 screen.
	driver.tap(Vec2(340.0f, 60.0f));
	EXPECT_EQ(props().getPropNumber(kAddTime), 2);
	EXPECT_GE(run().getTimeGame(), before + 7.9f);
	// The button keeps the touch to itself; had it passed on to the hero, he would have left the
	// planet.
	EXPECT_EQ(hero->getNinjaState(), Ninja::kStanding);
	EXPECT_EQ(audio.plays("m_button"), 1);
}

TEST_F(PropMenuTest, SteadyFramesWithRefillsRunningAllocateNothing) {
	if (!AllocationCounter::isCounting()) GTEST_SKIP() << "allocations are not counted under sanitizers";
	use(kDouble);
	use(kMagnet);
	// Ten frames come before the counting, so whatever the uses set up is not measured, only the
	// running refills.
	step(10);
	// The counter is a running total, so each check takes the difference across its own frames.
	uint64_t before = AllocationCounter::total();
	step(30);
	EXPECT_EQ(AllocationCounter::total() - before, 0u);

	run().setDoubleScore(false);
	before = AllocationCounter::total();
	step(2);  // the double-score bar back to ready
	EXPECT_EQ(AllocationCounter::total() - before, 0u);
	EXPECT_FLOAT_EQ(parts(kDouble).bar->getPercentage(), 99.0f);
}

// --- Picture ---

// The menu with double score refilling, a magnet just used, add time with
// units and auto jump empty; written to prop_menu.png in the test folder of
// the build for people to look at.
TEST_F(PropMenuTest, RendersTheMenu) {
	ScenePicture picture;
	if (!picture.open(960, 640)) GTEST_SKIP() << "no offscreen GL context on this machine";
	{
		fitScreen(960.0f, 640.0f);
		// Loaded once the picture has a GL context open, so the play set is there for the drawing.
		TextureManager::loadGameScene();
		// Set before the scene is built, so the new menu starts with an empty auto-jump slot and a
		// count of two digits for add time.
		props().setPropNumber(kAuto, 0);
		props().setPropNumber(kAddTime, 12);
		buildQuietGame();
		// use() goes through this pointer, and the menu from SetUp belongs to the earlier scene.
		menu = game->getGameMenuLayer()->getPropMenu();
		landOn(world->getStar(0));
		// In play: the HUD, the prop menu with it, has slid in.
		game->getGameMenuLayer()->UIShow();
		stepSeconds(0.6);
		const Image before = picture.draw();

		use(kDouble);
		// With the 0.3 s after the magnet, double score is drawn at 6.3 of 18 s, about a third
		// refilled, and the magnet at 0.3 of 9 s, nearly empty.
		stepSeconds(6.0);
		use(kMagnet);
		stepSeconds(0.3);
		const Image image = picture.draw();
		EXPECT_TRUE(image.writePng("prop_menu.png"));
		// Any differing pixel is enough here; the finer look is left to the eye.
		EXPECT_NE(before.rgba, image.rgba);
		EXPECT_TRUE(Director::getInstance().getSpriteFrameCache().getMisses().empty());
	}
}

}  // namespace
}  // namespace mv::test
