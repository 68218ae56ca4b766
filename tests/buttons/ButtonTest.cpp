/*
 * Sends simulated touches to buttons in a running scene and checks the call-backs they make, the
 * pictures, tints and scales they show, and whether the touch reaches a listener below them. Most
 * tests build a button that reports to a recorder, add it to the scene, send touches through the
 * driver and then read the recorder's log. Tests that send touch phases one by one step the driver
 * before checking, because the phases are handled during a frame. The recorder and the listener
 * below belong to the fixture, so table-driven tests clear them between cases.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameController.h"
#include "audio/AudioEngine.h"
#include "audio/RecordingAudioEngine.h"
#include "buttons/WidgetFixture.h"
#include "play/Ninja.h"
#include "support/LogCapture.h"
#include "touch/TouchDispatcher.h"
#include "widgets/Button.h"

namespace mv {
namespace {

// Writes down every call-back with its sender.
struct Recorder {
	std::string log;
	std::vector<Button*> senders;

	// Joins the names with single spaces, so a whole sequence compares as one string such as
	// "press release tap". Senders are kept apart so their identity can be checked too.
	void note(const char* what, Button* sender) {
		if (!log.empty()) log += ' ';
		log += what;
		senders.push_back(sender);
	}
	void pressCallBack(Button* sender) { note("press", sender); }
	void releaseCallBack(Button* sender) { note("release", sender); }
	void tapCallBack(Button* sender) { note("tap", sender); }
};

// Listens below the buttons, where the hero does.
struct HeroProbe : TouchDelegate {
	int began = 0;
	// Returning true claims the touch. The count shows how many touches got past the buttons.
	bool touchBegan(const Touch&) override {
		++began;
		return true;
	}
};

class ButtonTest : public test::WidgetFixture {
protected:
	// The dispatcher is given the address of a fixture member, so it must be taken out before the
	// fixture goes. This also runs after tests that never called listenBelow, so removing an
	// unregistered delegate must do nothing.
	void TearDown() override {
		director().getTouchDispatcher().removeDelegate(&hero);
		test::WidgetFixture::TearDown();
	}

	// A plain 170x50 button centred at (200, 200) reporting everything to rec.
	Button* recordedButton() {
		// The targets are given the address of rec, so tests clear it by assigning a fresh
		// Recorder in place while the button goes on reporting to it.
		Button* button = Button::create(frame("accept_all_up.png"), {&rec, &Recorder::tapCallBack});
		button->setSelectedTarget(&rec, &Recorder::pressCallBack);
		button->setUnselectedTarget(&rec, &Recorder::releaseCallBack);
		button->setPosition(200.0f, 200.0f);
		scene->addChild(button);
		return button;
	}

	// Takes the priority from Ninja itself, so a change there that put the hero ahead of the
	// buttons would fail these tests.
	void listenBelow() { director().getTouchDispatcher().addTargetedDelegate(&hero, Ninja::kTouchPriority, true); }

	Recorder rec;
	HeroProbe hero;
};

// The button spans (115..285, 175..225).
const Vec2 kInside{200.0f, 200.0f};
// Five points short of the right and top edges, while kOutside lies 15 points beyond the right
// one.
const Vec2 kInsideToo{280.0f, 220.0f};
const Vec2 kOutside{300.0f, 200.0f};

// --- One touch, start to end ---

struct Move {
	TouchPhase phase;
	Vec2 at;
};

struct PathCase {
	const char* name;
	std::vector<Move> moves;
	const char* log;
	// False in each case below: whatever path the touch takes, the button must not stay pressed
	// after it ends.
	bool selectedAfter;
};

TEST_F(ButtonTest, ATouchPressesReleasesAndActivatesByWhereItGoes) {
	using P = TouchPhase;
	// Leaving counts as a release and coming back as a new press, so out and back in gives two
	// press-release pairs. The tap comes last, and only when a claimed touch ends inside; a
	// cancelled one gives none even at an inside point.
	const PathCase cases[] = {
	    {"a tap inside", {{P::Began, kInside}, {P::Ended, kInside}}, "press release tap", false},
	    {"moving about inside presses once",
	     {{P::Began, kInside}, {P::Moved, kInsideToo}, {P::Ended, kInsideToo}},
	     "press release tap",
	     false},
	    {"a drag out cancels",
	     {{P::Began, kInside}, {P::Moved, kOutside}, {P::Ended, kOutside}},
	     "press release",
	     false},
	    {"lifting outside without a move cancels", {{P::Began, kInside}, {P::Ended, kOutside}}, "press release", false},
	    {"out and back in toggles the look and still taps",
	     {{P::Began, kInside}, {P::Moved, kOutside}, {P::Moved, kInsideToo}, {P::Ended, kInsideToo}},
	     "press release press release tap",
	     false},
	    {"a touch that begins outside is never claimed",
	     {{P::Began, kOutside}, {P::Moved, kInside}, {P::Ended, kInside}},
	     "",
	     false},
	    {"a cancelled touch lets go without a tap",
	     {{P::Began, kInside}, {P::Cancelled, kInside}},
	     "press release",
	     false},
	};
	// One button serves all the cases, so a selection left over from one path would upset the
	// next.
	Button* button = recordedButton();
	for (const PathCase& c : cases) {
		SCOPED_TRACE(c.name);
		rec = Recorder{};
		for (const Move& m : c.moves) {
			// Each phase gets a frame of its own under the same touch id 0, so the button has
			// reacted before the next phase is queued.
			director().queueTouchDesign(m.phase, 0, m.at);
			driver.step();
		}
		EXPECT_EQ(rec.log, c.log);
		EXPECT_EQ(button->isSelected(), c.selectedAfter);
		for (Button* sender : rec.senders)
			EXPECT_EQ(sender, button);
	}
}

// --- Where a touch counts as inside ---

struct HitCase {
	const char* name;
	Vec2 anchor;
	float scaleX;
	float scaleY;
	Vec2 at;
	bool claimed;
};

// The picture reaches 32 points from its centre at scale 1, 64 at scale 2 and 16 at scale 0.5. So
// x 433 misses by one point, (460, 360) is inside the doubled button, and x 420 is outside the
// halved one. With a corner anchor the area runs from 400 to 464 in x and 300 to 364 in y.
TEST_F(ButtonTest, TheTouchAreaFollowsAnchorAndScale) {
	// A 64x64 button at (400, 300).
	const HitCase cases[] = {
	    {"centred: inside", {0.5f, 0.5f}, 1.0f, 1.0f, {430.0f, 330.0f}, true},
	    {"centred: just beyond the right edge", {0.5f, 0.5f}, 1.0f, 1.0f, {433.0f, 300.0f}, false},
	    {"corner anchor: the picture lies up and right", {0.0f, 0.0f}, 1.0f, 1.0f, {460.0f, 360.0f}, true},
	    {"corner anchor: nothing left of the position", {0.0f, 0.0f}, 1.0f, 1.0f, {395.0f, 310.0f}, false},
	    {"scaled up: the area grows with it", {0.5f, 0.5f}, 2.0f, 2.0f, {460.0f, 360.0f}, true},
	    {"scaled down: the area shrinks with it", {0.5f, 0.5f}, 0.5f, 0.5f, {420.0f, 300.0f}, false},
	    {"squashed: only one axis grows", {0.5f, 0.5f}, 2.0f, 0.5f, {460.0f, 300.0f}, true},
	    {"squashed: the other shrinks", {0.5f, 0.5f}, 2.0f, 0.5f, {400.0f, 320.0f}, false},
	};
	for (const HitCase& c : cases) {
		SCOPED_TRACE(c.name);
		rec = Recorder{};
		Button* button = Button::create(frame("dialog_close_up.png"), {&rec, &Recorder::tapCallBack});
		button->setAnchorPoint(c.anchor);
		button->setScaleX(c.scaleX);
		button->setScaleY(c.scaleY);
		button->setPosition(400.0f, 300.0f);
		scene->addChild(button);
		driver.tap(c.at);
		// Only the tap target is set, so the log is either "tap" or empty.
		EXPECT_EQ(rec.log == "tap", c.claimed) << rec.log;
		// The next button stands at the same position, and this one would otherwise still be there
		// to claim its touch.
		button->removeFromParent();
	}
}

// --- Who gets the touch ---

TEST_F(ButtonTest, AButtonSwallowsItsTouchesAboveTheHero) {
	listenBelow();  // registered first: priority, not order, puts the button ahead
	recordedButton();
	driver.tap(kInside);
	EXPECT_EQ(rec.log, "press release tap");
	EXPECT_EQ(hero.began, 0);
	// The same listener does get a touch that misses the button, which shows that the zero above
	// came from swallowing and not from a listener that hears nothing.
	driver.tap(kOutside);
	EXPECT_EQ(hero.began, 1);
}

TEST_F(ButtonTest, OnlyAShownEnabledButtonInTheRunningSceneTakesATouch) {
	listenBelow();
	Button* button = recordedButton();
	button->retain();  // it leaves the tree on the way
	Node* parent = Node::create();
	scene->addChild(parent);

	enum class Where { Scene, Parent, Nowhere };
	struct Case {
		const char* name;
		bool enabled;
		bool visible;
		Where where;
		bool parentVisible;
		bool takes;
	};
	// The order matters: "put back" follows "taken out of the scene", so it also shows that a
	// button takes touches again after leaving the tree.
	const Case cases[] = {
	    {"as built", true, true, Where::Scene, true, true},
	    {"disabled", false, true, Where::Scene, true, false},
	    {"hidden itself", true, false, Where::Scene, true, false},
	    {"shown, in a hidden parent", true, true, Where::Parent, false, false},
	    {"in a shown parent", true, true, Where::Parent, true, true},
	    {"taken out of the scene", true, true, Where::Nowhere, true, false},
	    {"put back", true, true, Where::Scene, true, true},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		rec = Recorder{};
		hero.began = 0;
		button->setEnabled(c.enabled);
		button->setVisible(c.visible);
		parent->setVisible(c.parentVisible);
		// Each case starts from a detached button. In the last case it has no parent to begin
		// with, so the call must also accept that.
		button->removeFromParent(false);
		if (c.where == Where::Scene) scene->addChild(button);
		if (c.where == Where::Parent) parent->addChild(button);
		// Registration follows the tree alone. A disabled or hidden button stays registered and
		// turns the touch down when it arrives.
		EXPECT_EQ(director().getTouchDispatcher().hasDelegate(button), c.where != Where::Nowhere);
		driver.tap(kInside);
		EXPECT_EQ(rec.log == "press release tap", c.takes) << rec.log;
		// What the button declines must reach the hero, so exactly one of the two gets each tap.
		EXPECT_EQ(hero.began, c.takes ? 0 : 1);
	}
	// Gives back the reference taken before the loop, which kept the button alive while it had no
	// parent.
	button->release();
}

TEST_F(ButtonTest, OfTwoOverlappingButtonsTheFirstToClaimTakesTheTap) {
	Recorder first;
	Recorder second;
	Button* a = Button::create(frame("accept_all_up.png"), {&first, &Recorder::tapCallBack});
	Button* b = Button::create(frame("accept_all_up.png"), {&second, &Recorder::tapCallBack});
	a->setPosition(kInside);
	b->setPosition(kInside + Vec2(40.0f, 0.0f));
	scene->addChild(a);
	scene->addChild(b);
	// The first button spans x 115 to 285 and the second 155 to 325. x 220 lies in both, and the
	// one added to the scene first takes it; x 320 lies in the second alone.
	driver.tap(kInside + Vec2(20.0f, 0.0f));
	EXPECT_EQ(first.log, "tap");
	EXPECT_EQ(second.log, "");
	// Beyond the first one's reach the second gets it.
	driver.tap(kInside + Vec2(120.0f, 0.0f));
	EXPECT_EQ(second.log, "tap");
}

TEST_F(ButtonTest, DisablingAHeldButtonKeepsItSelectedAndItsEndCallsNothing) {
	Button* button = recordedButton();
	driver.touchBegan(kInside);
	driver.step();
	// Disabling in mid-touch calls no release target, so the log still ends at "press" after the
	// finger has moved out, come back and lifted.
	button->setEnabled(false);
	driver.touchMoved(kOutside);
	driver.touchEnded(kInside);
	driver.step();
	EXPECT_EQ(rec.log, "press");
	EXPECT_TRUE(button->isSelected());
	// Direct calls do nothing either while disabled.
	button->activate();
	// The button is still selected here, so only the disabled state keeps this call from logging a
	// release.
	button->unselected();
	EXPECT_EQ(rec.log, "press");

	button->setEnabled(true);
	// Cleared after enabling, so the log holds the new tap alone. It must begin with a press,
	// although the button was still selected when it was enabled.
	rec = Recorder{};
	driver.tap(kInside);
	EXPECT_EQ(rec.log, "press release tap");
}

// --- Call-backs ---

struct First {
	// Takes up room at the front of Screen, so the Second part starts at a different address from
	// the whole object.
	int padding = 0;
};
struct Second {
	// Remembers where this part was built. A call-back that arrived with the address of the whole
	// Screen would find a different value here or none at all.
	Second* self = this;
	int calls = 0;
	Ref* sender = nullptr;
	void tapCallBack(Ref* from) {
		EXPECT_EQ(self, this);
		++calls;
		sender = from;
	}
};
struct Screen : First, Second {};

TEST_F(ButtonTest, ATargetReachesTheReceiversOperationWithTheSender) {
	Screen screen;
	// The receiver is a Screen but the operation belongs to Second, so the target has to shift the
	// pointer to that base before it calls.
	Button* button = Button::create(frame("accept_all_up.png"), {&screen, &Second::tapCallBack});
	button->activate();
	EXPECT_EQ(screen.calls, 1);
	EXPECT_EQ(screen.sender, button);

	// A missing receiver is no call-back at all.
	Second* nobody = nullptr;
	// The operation is valid and only the receiver is null; that alone makes the target empty, and
	// activating the button then calls nothing.
	const ButtonTarget empty(nobody, &Second::tapCallBack);
	EXPECT_TRUE(empty.isEmpty());
	button->setTarget(empty);
	button->activate();
	EXPECT_EQ(screen.calls, 1);
}

TEST_F(ButtonTest, ATapSoundPlaysOncePerActivationWhenAsked) {
	RecordingAudioEngine audio;
	// install returns the engine it replaces. That one is put back at the end, because audio is a
	// local object and must not stay installed after the test returns.
	AudioEngine* before = AudioEngine::install(&audio);
	GameController& game = GameController::getInstance();
	// The controller is shared by the whole program, so its sound setting is saved here and
	// restored below.
	const bool soundWas = game.isSoundOn();
	game.setSoundOn(true);

	Button* button = recordedButton();
	driver.tap(kInside);
	EXPECT_EQ(audio.plays("m_button"), 0) << "a screen's call-back plays its own";

	button->setTapSound("m_button");
	driver.tap(kInside);
	driver.touchBegan(kInside);
	driver.step();
	driver.touchEnded(kOutside);  // dragged off: no tap, no sound
	driver.step();
	// One play from the tap; the second touch was let go 15 points outside and added none.
	EXPECT_EQ(audio.plays("m_button"), 1);

	game.setSoundOn(soundWas);
	AudioEngine::install(before);
}

TEST_F(ButtonTest, AButtonWithoutAPictureIsReportedAndTakesNoTouch) {
	// Opened before the button exists, so the count covers creation, adding and the tap together:
	// a missing picture is reported once in all.
	test::LogCapture log;
	listenBelow();
	Button* button = Button::create(nullptr, {&rec, &Recorder::tapCallBack});
	ASSERT_NE(button, nullptr);
	button->setPosition(kInside);
	scene->addChild(button);
	driver.tap(kInside);
	EXPECT_EQ(rec.log, "");
	EXPECT_EQ(hero.began, 1);
	EXPECT_EQ(log.warnings("widgets"), 1);
}

// --- NormalButton pictures ---

struct PictureCase {
	const char* name;
	bool hasPressed;
	bool hasDisabled;
};

// A missing pressed picture leaves the normal one showing. A missing disabled picture leaves the
// current one and greys it with a tint instead, so picture and tint are never both used for the
// disabled look.
TEST_F(ButtonTest, ANormalButtonShowsThePicturesItHas) {
	const PictureCase cases[] = {
	    {"all three", true, true},
	    {"no disabled picture", true, false},
	    {"no pressed picture", false, true},
	    {"normal only", false, false},
	};
	SpriteFrame* up = frame("accept_all_up.png");
	SpriteFrame* down = frame("accept_all_down.png");
	SpriteFrame* dis = frame("accept_all_dis.png");
	const Color3B white{};
	for (const PictureCase& c : cases) {
		SCOPED_TRACE(c.name);
		NormalButton* button = NormalButton::create(up, c.hasPressed ? down : nullptr, c.hasDisabled ? dis : nullptr,
		                                            {&rec, &Recorder::tapCallBack});
		button->setPosition(kInside);
		scene->addChild(button);
		// The frames were fetched once before the loop, so comparing pointers is enough to tell
		// which picture is showing.
		EXPECT_EQ(button->getDisplayFrame(), up);

		driver.touchBegan(kInside);
		driver.step();
		EXPECT_EQ(button->getDisplayFrame(), c.hasPressed ? down : up) << "pressed";
		driver.touchMoved(kOutside);
		driver.step();
		EXPECT_EQ(button->getDisplayFrame(), up) << "dragged out";
		driver.touchEnded(kOutside);
		driver.step();

		button->setEnabled(false);
		EXPECT_EQ(button->getDisplayFrame(), c.hasDisabled ? dis : up) << "disabled";
		EXPECT_EQ(button->getColor(), c.hasDisabled ? white : Button::kDisabledTint) << "disabled";
		button->setEnabled(true);
		EXPECT_EQ(button->getDisplayFrame(), up) << "enabled again";
		EXPECT_EQ(button->getColor(), white) << "enabled again";

		// Disabled while pressed: the disabled picture wins, and enabling
		// brings the normal one back.
		driver.touchBegan(kInside);
		driver.step();
		button->setEnabled(false);
		// Without a disabled picture nothing replaces the current one, so a held button goes on
		// showing its pressed picture under the grey.
		EXPECT_EQ(button->getDisplayFrame(), c.hasDisabled ? dis : (c.hasPressed ? down : up)) << "disabled held";
		driver.touchEnded(kInside);
		driver.step();
		button->setEnabled(true);
		// The touch ended while the button was disabled, so enabling has to clear the pressed
		// picture itself.
		EXPECT_EQ(button->getDisplayFrame(), up) << "enabled after the held touch";
		button->removeFromParent();
	}
}

// The grey goes on only over an untinted button and comes off only if the button put it there. In
// the last case the colour equals the button's own grey, so comparing colours on enabling would
// wrongly turn it white.
TEST_F(ButtonTest, TheDisabledGreyLeavesACallersOwnTintAlone) {
	struct Case {
		const char* name;
		Color3B before;
		Color3B disabled;
		Color3B enabled;
	};
	const Case cases[] = {
	    {"untinted greys and comes back", Color3B{}, Button::kDisabledTint, Color3B{}},
	    {"a darker tint stays through both", Color3B{50, 50, 50}, Color3B{50, 50, 50}, Color3B{50, 50, 50}},
	    {"the caller's own grey stays theirs", Button::kDisabledTint, Button::kDisabledTint, Button::kDisabledTint},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		Button* button = Button::create(frame("accept_all_up.png"), {});
		button->setColor(c.before);
		button->setEnabled(false);
		EXPECT_EQ(button->getColor(), c.disabled);
		// A second call must not take the grey for the caller's tint, or enabling would leave the
		// button grey.
		button->setEnabled(false);  // twice changes nothing
		EXPECT_EQ(button->getColor(), c.disabled);
		button->setEnabled(true);
		EXPECT_EQ(button->getColor(), c.enabled);
	}
}

TEST_F(ButtonTest, ReplacingThePressedTargetDropsThePictureSwap) {
	NormalButton* button =
	    NormalButton::create(frame("accept_all_up.png"), frame("accept_all_down.png"), {&rec, &Recorder::tapCallBack});
	button->setPosition(kInside);
	scene->addChild(button);
	// The picture swap is itself run by the selected target, so setting another target replaces it
	// and the normal picture stays up during the press.
	button->setSelectedTarget(&rec, &Recorder::pressCallBack);
	driver.touchBegan(kInside);
	driver.step();
	EXPECT_EQ(button->getDisplayFrame(), frame("accept_all_up.png"));
	EXPECT_EQ(rec.log, "press");
	driver.touchEnded(kInside);
	driver.step();
	// No "release" appears, because the recorder was set only as the press and tap target.
	EXPECT_EQ(rec.log, "press tap");
}

// --- ScaleButton ---

TEST_F(ButtonTest, AScaleButtonTakesThePressScaleOverItsRestingScale) {
	struct Case {
		const char* name;
		float rest;
	};
	const Case cases[] = {{"at scale 1", 1.0f}, {"scaled by its screen", 0.5f}};
	SpriteFrame* up = frame("dialog_close_up.png");
	SpriteFrame* dis = frame("accept_all_dis.png");
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		rec = Recorder{};
		ScaleButton* button = ScaleButton::create(up, 1.2f, dis, {&rec, &Recorder::tapCallBack});
		button->setScale(c.rest);
		button->setPosition(kInside);
		scene->addChild(button);
		// 30 of 32 points at scale 1, or 15 of 16 at scale 0.5. The press scale would widen the
		// reach to 38.4 or 19.2, so this point is inside with or without it.
		const Vec2 edge = kInside + Vec2(30.0f * c.rest, 0.0f);  // inside at rest

		driver.touchBegan(kInside);
		driver.step();
		// The press scale multiplies the resting one: 1.2 * 0.5 gives 0.6 for the second case.
		EXPECT_FLOAT_EQ(button->getScaleX(), 1.2f * c.rest) << "pressed";
		EXPECT_FLOAT_EQ(button->getScaleY(), 1.2f * c.rest) << "pressed";
		driver.touchMoved(kInside + Vec2(100.0f, 0.0f));
		driver.step();
		EXPECT_FLOAT_EQ(button->getScale(), c.rest) << "dragged out";
		driver.touchMoved(edge);
		driver.step();
		// Pressing again starts from the resting scale, so it gives 1.2 times rest and not 1.44.
		EXPECT_FLOAT_EQ(button->getScale(), 1.2f * c.rest) << "back in";
		driver.touchEnded(edge);
		driver.step();
		EXPECT_FLOAT_EQ(button->getScale(), c.rest) << "released";
		EXPECT_EQ(rec.log, "tap");

		// Disabled while pressed: the disabled picture at the resting scale.
		driver.touchBegan(kInside);
		driver.step();
		button->setEnabled(false);
		// Disabling undoes the press scale at once, without waiting for the held touch to end.
		EXPECT_FLOAT_EQ(button->getScale(), c.rest) << "disabled";
		EXPECT_EQ(button->getDisplayFrame(), dis);
		driver.touchEnded(kInside);
		driver.step();
		button->setEnabled(true);
		EXPECT_EQ(button->getDisplayFrame(), up);
		// The scale was already restored on disabling. Undoing it a second time would leave about
		// 0.83 of the resting scale.
		EXPECT_FLOAT_EQ(button->getScale(), c.rest) << "enabled";
		button->removeFromParent();
	}
}

TEST_F(ButtonTest, AScaleButtonWithoutADisabledPictureGreys) {
	ScaleButton* button = ScaleButton::create(frame("dialog_close_up.png"), 0.9f, {});
	// With no picture to switch to, the grey tint marks the disabled state, as on the other
	// buttons.
	button->setEnabled(false);
	EXPECT_EQ(button->getDisplayFrame(), frame("dialog_close_up.png"));
	EXPECT_EQ(button->getColor(), Button::kDisabledTint);
	button->setEnabled(true);
	EXPECT_EQ(button->getColor(), Color3B{});
}

}  // namespace
}  // namespace mv
