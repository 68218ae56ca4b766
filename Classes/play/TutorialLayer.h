// TutorialLayer: draws the one-off hint of the tutorial's current step: a
// dark veil with a circular hole over the control to use, a pulsing arrow
// pointing at it and a picture with the explanation; and filters touches so
// that only the highlighted control (or, for plain messages, a tap anywhere)
// moves the tutorial on.
//
// Each scene that shows hints makes one and registers it with
// TutorialManager::setTutorialLayer; creating a layer installs the manager's
// LayerHooks, so setStep, show and hide of the manager reach it. The manager
// keeps a non-owning pointer, which a dying layer clears.
//
// Touches: targeted at priority -129 while the layer is in the running
// scene: one before the buttons' -128 (equal priorities go in registration
// order, and a scene's buttons register before its tutorial layer), so the
// hint comes before every control. While it shows, a touch inside the hole
// passes to the control beneath (unless the step takes a tap anywhere) and
// every other touch is swallowed; a hidden layer never takes a touch.
// Positions come from the step tables (TutorialSteps.cpp) plus multiples of
// the screen offsets.
// Frame-loop thread only.
#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"
#include "node/Node.h"
#include "sprite/SpriteFrame.h"
#include "touch/Touch.h"

namespace mv {
class Action;
class FiniteTimeAction;
class Sprite;
}  // namespace mv

class TutorialLayer : public mv::Node, public mv::TouchDelegate {
public:
	static constexpr int kStepCount = 22;
	static constexpr int kTouchPriority = -129;
	static constexpr int kNoStep = -1;
	// A touch rule's "next" that keeps the current step.
	static constexpr int kStay = -2;

	// Per step: hole radius R, hole centre (hx, hy), picture centre (px, py),
	// arrow centre (ax, ay), arrow rotation in degrees.
	static const int TOUCH_POSITION[kStepCount][8];

	// What a touch does while a step shows.
	enum class TouchRule {
		Anywhere,  // any tap moves on and is swallowed
		Hole,      // the hole passes the touch on; a tap outside is swallowed and moves on (or stays)
	};
	enum class Then { Show, Hide };

	struct StepRule {
		const char* picture;  // the hint picture's frame, or null (step 20)
		int offsetX;          // multiples of the screen offsets added to every position
		int offsetY;
		bool placed;      // positions, fades and picture applied (step 20: only the veil's scale and spot)
		bool arrow;       // the arrow shows
		float holeSweep;  // the hole sweeps this far right and back, 1 s each way
		TouchRule touch;
		int next;  // the step a taken tap leads to, or kStay
		Then then;
		bool restartClock;  // the play clock starts again (the end of an in-play hint)
	};
	static const StepRule STEP_RULES[kStepCount];

	// Loads "tutorial.plist" and builds the hidden layer at step 0.
	static TutorialLayer* create();
	bool init() override;

	// --- Driven by TutorialManager ---

	// The layer's copy of the manager's step.
	void setStep(int step) { m_step = step; }
	int getStep() const { return m_step; }
	// Shows the hint of the current step; a step outside 0..21 shows nothing.
	void show();
	// Stops the arrow's and the picture's pulse and hides the layer.
	void hide();

	// --- Under the pause panel ---

	// While held back (the pause panel is open) the hint is neither drawn nor
	// takes touches, and its pulses wait; released, a hint that was showing
	// (or was shown meanwhile) comes back as it was.
	void setHeldBack(bool held);
	bool isHeldBack() const { return m_heldBack; }

	// --- Touches ---

	bool touchBegan(const mv::Touch& touch) override;
	void onEnter() override;
	void onExit() override;

	// --- Parts (tests) ---

	mv::Sprite* getVeil() const { return m_veil; }
	mv::Sprite* getArrow() const { return m_arrow; }
	mv::Sprite* getPicture() const { return m_picture; }
	// The hole's centre in world coordinates.
	mv::Vec2 getHoleCentre() const;

	TutorialLayer() = default;

protected:
	~TutorialLayer() override;

private:
	void buildActions();
	void showStep();
	// Moves the manager on as a taken tap of rule says.
	void followRule(const StepRule& rule);
	bool isInsideHole(mv::Vec2 world) const;

	mv::Node* m_batch = nullptr;
	mv::Sprite* m_veil = nullptr;
	mv::Sprite* m_arrow = nullptr;
	mv::Sprite* m_picture = nullptr;
	mv::RefPtr<mv::SpriteFrame> m_pictures[kStepCount];
	int m_step = 0;
	bool m_heldBack = false;
	bool m_showingWhenHeld = false;

	mv::RefPtr<mv::Action> m_arrowPulse;
	mv::RefPtr<mv::Action> m_picturePulse;
	mv::RefPtr<mv::FiniteTimeAction> m_veilFade;
	mv::RefPtr<mv::FiniteTimeAction> m_arrowFade;
	mv::RefPtr<mv::FiniteTimeAction> m_pictureFade;
};
