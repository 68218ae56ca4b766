// BaseDialogProtocol: the base of every modal dialog. It dims the screen
// behind it, takes every touch while it is shown so nothing beneath reacts,
// and shows itself inside whatever node it was last lent to.
//
// Dialogs are long-lived (usually process-wide) objects lent to scenes: a
// scene calls setParentAndzOrder(itself, z), then show(); dismiss() takes the
// dialog out again, and a scene that leaves calls resetParentAndzOrder().
// The parent is not owned: while shown the parent retains the dialog as its
// child; the dialog's owner (its shared accessor) keeps it alive in between.
//
// Touch layering. Buttons take touches at Button::kTouchPriority, and equal
// priorities go in registration order, so a dialog registered after the
// scene's buttons must stand ahead of them: a dialog takes touches at
// kTouchPriority (just ahead of buttons) and, when it enters the scene,
// moves every button inside it further ahead, to kButtonTouchPriority. Its
// own buttons therefore work; a touch anywhere else is swallowed while the
// dialog shows. A button added to a dialog that is already shown must be
// raised with raiseButtons(). Other modal nodes use the same two priorities.
// Dialogs shown over one another: the one that entered last is on top, and
// the buttons of those beneath drop behind the dims (kTouchPriority) until
// it leaves, so a tap on the top dialog never reaches a button under it.
//
// Concrete dialogs fill getContent(), override show() (calling the base
// first, then animating their content in) and usually add a toDismiss() that
// animates out and ends in dismiss(). Frame-loop thread only.
#pragma once

#include "base/Ref.h"
#include "node/Layer.h"
#include "touch/Touch.h"

namespace mv {
class FiniteTimeAction;
class LayerColor;
}  // namespace mv

class BaseDialogProtocol : public mv::Layer, public mv::TouchDelegate {
public:
	// Ahead of the buttons (Button::kTouchPriority) of the scene beneath.
	static constexpr int kTouchPriority = -129;
	// Where a modal node moves the buttons inside it.
	static constexpr int kButtonTouchPriority = -130;
	// The dim: black over 1136 x 768 around the centre of the 960 x 640 frame.
	static constexpr float kDimWidth = 1136.0f;
	static constexpr float kDimHeight = 768.0f;
	static constexpr uint8_t kDimOpacity = 140;
	static constexpr float kDimFadeTime = 0.5f;

	// Moves every button in root's subtree that is registered for touches to
	// kButtonTouchPriority, ahead of the modal node that holds them.
	static void raiseButtons(mv::Node* root);
	// Moves them behind the dims instead: buttons of a dialog covered by another.
	static void lowerButtons(mv::Node* root);

	// Builds the dim background and the content layer (both children).
	bool init() override;

	// --- Touches (registered while the dialog is in the running scene) ---

	// Claims nothing while hidden; while shown calls touchBeganStart and
	// claims (and so swallows) every touch.
	bool touchBegan(const mv::Touch& touch) override;
	// What a concrete dialog does with a touch outside its buttons; nothing here.
	virtual void touchBeganStart(const mv::Touch& touch);

	// --- Parent ---

	// resetParentAndzOrder(), then remembers parent (not owned) and z.
	virtual void setParentAndzOrder(mv::Node* parent, int z);
	// Hides the dialog: clears both flags, leaves the stored parent (clean-up)
	// and forgets it.
	virtual void resetParentAndzOrder();

	// --- Showing ---

	// When checkNeedShow(): adds the dialog to its parent at its z-order and
	// fades the dim in from 0 to kDimOpacity in kDimFadeTime.
	virtual void show();
	// When checkNeedDismiss(): clears both flags and leaves the parent (clean-up).
	virtual void dismiss();
	// Not showing, a parent stored, nothing left to dismiss.
	virtual bool checkNeedShow();
	virtual bool checkNeedDismiss();

	bool isShowing() const { return m_showing; }
	mv::Node* getDialogParent() const { return m_dialogParent; }
	int getDialogZOrder() const { return m_dialogZOrder; }
	mv::LayerColor* getBackground() const { return m_background.get(); }
	mv::Layer* getContent() const { return m_content.get(); }

	// Registers for touches, and raises the buttons inside, on entering the
	// running scene; unregisters on leaving it.
	void onEnter() override;
	void onExit() override;

	BaseDialogProtocol();

protected:
	~BaseDialogProtocol() override;

	// An animated close has begun: touches pass through again while the
	// content slides out; dismiss() still ends it.
	void markClosing() { m_showing = false; }
	// The animated close the shops share: when checkNeedDismiss(), fades the
	// dim out in kDimFadeTime, runs move on the content, then dismiss(), and
	// marks the dialog closing. Takes move (autoreleased). False, with
	// nothing started, when there is nothing to dismiss.
	bool slideOut(mv::FiniteTimeAction* move);

private:
	mv::RefPtr<mv::LayerColor> m_background;
	mv::RefPtr<mv::Layer> m_content;
	mv::RefPtr<mv::FiniteTimeAction> m_dimIn;
	mv::Node* m_dialogParent = nullptr;
	int m_dialogZOrder = 0;
	bool m_showing = false;
	bool m_needDismiss = false;
};
