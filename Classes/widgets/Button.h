// Button, NormalButton, ScaleButton: every tappable control of the game.
//
// A Button is a sprite that takes touches straight from the director's touch
// dispatcher, so it works inside any node. While it is in the running scene
// it is registered at priority -128 and swallows the touches it claims (the
// hero listens at -1, so a tap on a button never makes it leap).
//
// A touch is claimed when it begins inside the button's touch rectangle
// (the picture's size at set-up, in the button's own space, so scaling the
// button scales the area) while the button is enabled and it and every
// ancestor are visible. A claimed touch presses the button (selected
// call-back); dragging out releases it (unselected) and back in presses it
// again; lifting the finger inside releases it and then activates it
// (target call-back). A cancelled touch (the app went to the background)
// releases it without activating. A disabled button claims nothing and calls
// nothing; disabling it while it is held leaves it marked selected, and that
// touch's end then calls nothing.
//
// Call-backs are ButtonTargets: a receiver and one of its operations, called
// with the sending button. By default the selected and unselected targets
// are the button's own normalSelectedS / normalUnselectedS, the picture or
// scale feedback of NormalButton and ScaleButton; replacing them drops that
// feedback (the caller then gives its own).
//
// A disabled button that has no disabled picture of its own is tinted grey
// (kDisabledTint) while it is disabled, unless the caller had tinted it
// already; enabling it takes that grey off again.
//
// Ownership: the usual sprite's. The dispatcher retains the button while it
// is registered. Receivers are not retained: a receiver must outlive the
// buttons that call it (it is normally the screen that holds them).
// Frame-loop thread only.
#pragma once

#include <cstring>
#include <type_traits>

#include "base/Geometry.h"
#include "base/Ref.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrame.h"
#include "touch/Touch.h"

class Button;

// ButtonTarget: a call-back target, a (receiver, operation) pair or nothing.
// The operation takes the sender, as a Button* or any base of it (mv::Node*,
// mv::Ref*). Copyable, and calling it never allocates.
class ButtonTarget {
public:
	// No call-back.
	ButtonTarget() = default;
	// receiver->*operation(sender). A null receiver or operation makes an
	// empty target.
	template <class R, class T, class S>
	ButtonTarget(R* receiver, void (T::*operation)(S*));

	bool isEmpty() const { return m_receiver == nullptr; }
	explicit operator bool() const { return m_receiver != nullptr; }

	// Calls the operation with sender; an empty target does nothing.
	void operator()(Button* sender) const {
		if (m_receiver) m_call(m_receiver, m_operation, sender);
	}

private:
	using Thunk = void (*)(void* receiver, const unsigned char* operation, Button* sender);

	void* m_receiver = nullptr;
	Thunk m_call = nullptr;
	// The member operation's bytes; its type is known only to m_call.
	alignas(void*) unsigned char m_operation[2 * sizeof(void*)] = {};
};

class Button : public mv::Sprite, public mv::TouchDelegate {
public:
	static constexpr int kTouchPriority = -128;
	static constexpr mv::Color3B kDisabledTint{166, 166, 166};

	// --- Creation ---

	// A button showing frame whose activation calls target. A null frame (a
	// missing picture) gives an empty button that no touch can reach.
	// Autoreleased.
	static Button* create(mv::SpriteFrame* frame, ButtonTarget target);
	// The set-up create runs: shows frame, stores target, makes the built-in
	// feedback the selected and unselected targets and takes the picture's
	// size as the touch rectangle.
	virtual bool initWithFrame(mv::SpriteFrame* frame, ButtonTarget target);

	// The frame called name in the loaded atlases, or null (a recorded miss):
	// a short hand for the create functions' frame arguments.
	static mv::SpriteFrame* frameNamed(const char* name);

	// --- Pressing and activation (normally driven by touches) ---

	// Calls the target with this button, when enabled and a target is set.
	virtual void activate();
	// When enabled: marks the button selected and calls the selected target.
	virtual void selected();
	// When enabled: clears the selected mark and calls the unselected target.
	virtual void unselected();
	// A disabled button takes no touch and calls nothing.
	virtual void setEnabled(bool enabled);
	bool isEnabled() const { return m_enabled; }
	bool isSelected() const { return m_selected; }

	// --- Call-backs ---

	// Replace the corresponding target (an empty one: no call-back).
	virtual void setSelectedTarget(ButtonTarget target);
	virtual void setUnselectedTarget(ButtonTarget target);
	virtual void setTarget(ButtonTarget target);
	template <class R, class T, class S>
	void setSelectedTarget(R* object, void (T::*operation)(S*)) {
		setSelectedTarget(ButtonTarget(object, operation));
	}
	template <class R, class T, class S>
	void setUnselectedTarget(R* object, void (T::*operation)(S*)) {
		setUnselectedTarget(ButtonTarget(object, operation));
	}
	template <class R, class T, class S>
	void setTarget(R* object, void (T::*operation)(S*)) {
		setTarget(ButtonTarget(object, operation));
	}

	// The built-in feedback: nothing for a plain button.
	virtual void normalSelectedS(Button* sender);
	virtual void normalUnselectedS(Button* sender);

	// An effect (MusicManager name, a string that outlives the button) played
	// at each activation, before the target; null (the default) plays
	// nothing, for the screens' call-backs play their own "m_button".
	void setTapSound(const char* name) { m_tapSound = name; }
	const char* getTapSound() const { return m_tapSound; }

	// --- Touch area ---

	// The touch rectangle with its origin moved to minus the anchor offset,
	// in the button's space measured from its anchor point.
	mv::Rect rect() const;
	// Whether touch lies inside rect().
	bool containsTouchLocation(const mv::Touch& touch) const;
	// Replaces the touch rectangle (picture space, origin at its bottom-left):
	// small buttons reach past their picture.
	void setTouchRect(const mv::Rect& touchRect) { m_touchRect = touchRect; }

	// --- Touches (from the dispatcher) ---

	bool touchBegan(const mv::Touch& touch) override;
	void touchMoved(const mv::Touch& touch) override;
	void touchEnded(const mv::Touch& touch) override;
	void touchCancelled(const mv::Touch& touch) override;

	// Register with the dispatcher on entering the running scene, and
	// unregister on leaving it.
	void onEnter() override;
	void onExit() override;

	Button() = default;

protected:
	~Button() override;

	// Whether the button has a disabled picture of its own (else it greys).
	virtual bool hasDisabledPicture() const { return false; }
	// Greys a disabled button that has no disabled picture, and takes that
	// grey off again once it is enabled.
	void updateDisabledTint();
	// Whether this button and every ancestor are visible.
	bool isShownInTree() const;

private:
	ButtonTarget m_selectedTarget;
	ButtonTarget m_unselectedTarget;
	ButtonTarget m_target;
	mv::Rect m_touchRect;
	const char* m_tapSound = nullptr;
	bool m_enabled = true;
	bool m_selected = false;
	bool m_greyed = false;  // the grey tint is ours to take off
};

// NormalButton: a button that shows a normal, a pressed and a disabled
// picture. Missing pressed or disabled pictures leave the picture as it is
// at that change (a disabled one then greys the button instead).
class NormalButton : public Button {
public:
	// Picture states.
	static constexpr int kNormal = 0;
	static constexpr int kSelected = 1;
	static constexpr int kDisabled = 2;

	// --- Creation (autoreleased) ---

	static NormalButton* create(mv::SpriteFrame* normal, mv::SpriteFrame* selected, mv::SpriteFrame* disabled,
	                            ButtonTarget target);
	// No disabled picture.
	static NormalButton* create(mv::SpriteFrame* normal, mv::SpriteFrame* selected, ButtonTarget target);
	// No pressed picture.
	static NormalButton* create(mv::SpriteFrame* normal, ButtonTarget target, mv::SpriteFrame* disabled);
	// The normal picture only.
	static NormalButton* create(mv::SpriteFrame* normal, ButtonTarget target);
	// Any frame may be null (absent); the frames are retained.
	bool initWithFrames(mv::SpriteFrame* normal, mv::SpriteFrame* selected, mv::SpriteFrame* disabled,
	                    ButtonTarget target);

	// --- Feedback ---

	// Shows the pressed picture.
	void normalSelectedS(Button* sender) override;
	// Shows the normal picture.
	void normalUnselectedS(Button* sender) override;
	// Shows the disabled picture (disabling) or the normal one (enabling).
	void setEnabled(bool enabled) override;

	int getPictureState() const { return m_state; }
	mv::SpriteFrame* getNormalFrame() const { return m_normal.get(); }
	mv::SpriteFrame* getSelectedFrame() const { return m_selectedFrame.get(); }
	mv::SpriteFrame* getDisabledFrame() const { return m_disabled.get(); }

	NormalButton() = default;

protected:
	~NormalButton() override;
	bool hasDisabledPicture() const override { return m_disabled.get() != nullptr; }

private:
	mv::RefPtr<mv::SpriteFrame> m_normal;
	mv::RefPtr<mv::SpriteFrame> m_selectedFrame;
	mv::RefPtr<mv::SpriteFrame> m_disabled;
	int m_state = kNormal;
};

// ScaleButton: a button that takes a press scale while pressed (at once, no
// animation) and has a normal and a disabled picture. The press scale
// multiplies the button's resting scale, which comes back on release and
// on every enable change, so a caller may scale the button freely while it
// is not pressed.
class ScaleButton : public Button {
public:
	static constexpr int kNormal = 0;
	static constexpr int kDisabled = 2;

	// --- Creation (autoreleased) ---

	static ScaleButton* create(mv::SpriteFrame* normal, float pressScale, mv::SpriteFrame* disabled,
	                           ButtonTarget target);
	// No disabled picture.
	static ScaleButton* create(mv::SpriteFrame* normal, float pressScale, ButtonTarget target);
	// The disabled frame may be null (absent); frames are retained.
	bool initWithFrames(mv::SpriteFrame* normal, float pressScale, mv::SpriteFrame* disabled, ButtonTarget target);

	// --- Feedback ---

	// Scales the button to its resting scale times the press scale.
	void normalSelectedS(Button* sender) override;
	// Shows the normal picture and the resting scale.
	void normalUnselectedS(Button* sender) override;
	// Swaps the normal and disabled pictures as NormalButton does, and shows
	// the resting scale.
	void setEnabled(bool enabled) override;

	float getPressScale() const { return m_pressScale; }
	int getPictureState() const { return m_state; }

	ScaleButton() = default;

protected:
	~ScaleButton() override;
	bool hasDisabledPicture() const override { return m_disabled.get() != nullptr; }

private:
	void restoreRestingScale();

	mv::RefPtr<mv::SpriteFrame> m_normal;
	mv::RefPtr<mv::SpriteFrame> m_disabled;
	float m_pressScale = 1.0f;
	float m_restScaleX = 1.0f;
	float m_restScaleY = 1.0f;
	bool m_pressed = false;  // the press scale is applied over m_restScale
	int m_state = kNormal;
};

// --- ButtonTarget's template, now that Button is complete ---

template <class R, class T, class S>
ButtonTarget::ButtonTarget(R* receiver, void (T::*operation)(S*)) {
	using Operation = void (T::*)(S*);
	static_assert(std::is_base_of_v<T, R>, "the operation must belong to the receiver's class");
	static_assert(std::is_convertible_v<Button*, S*>, "the operation must take the sending button");
	static_assert(sizeof(Operation) <= sizeof(m_operation), "member operation larger than expected");
	if (receiver == nullptr || operation == nullptr) return;
	m_receiver = static_cast<T*>(receiver);
	std::memcpy(m_operation, &operation, sizeof(Operation));
	m_call = [](void* object, const unsigned char* bytes, Button* sender) {
		Operation op;
		std::memcpy(&op, bytes, sizeof(Operation));
		(static_cast<T*>(object)->*op)(sender);
	};
}
