// TouchMask: a full-screen layer that swallows every touch, buttons of
// dialogs included, while it is in the running scene; it may hand each touch
// that begins to one call-back, and can run a second call-back at once or
// after a delay. A veil for moments when nothing may be tapped (scene hand-
// overs, tutorial holds).
//
// A black colour layer of 1136 x 768 at opacity 0, placed by its bottom-left
// corner; users set its opacity (140 for a visible dim) and position, its
// call-backs and its parent after create(). The parent is not owned; while
// shown the parent retains the mask. Call-backs are plain functions: whatever
// they capture must outlive the mask's use of them.
//
// Touches go to it at kTouchPriority, ahead of dialogs and their buttons.
// Frame-loop thread only.
#pragma once

#include <functional>
#include <utility>

#include "node/LayerColor.h"
#include "touch/Touch.h"

class TouchMask : public mv::LayerColor, public mv::TouchDelegate {
public:
	// Ahead of BaseDialogProtocol::kButtonTouchPriority.
	static constexpr int kTouchPriority = -131;
	static constexpr float kWidth = 1136.0f;
	static constexpr float kHeight = 768.0f;
	// Waits at or below this run the main call-back at once.
	static constexpr float kNoWait = 0.0001f;

	static TouchMask* create();
	bool init() override;

	// --- Set-up ---

	// Called with every touch that begins while the mask is shown (empty: none).
	void setTouchCallBack(std::function<void(const mv::Touch&)> callBack) { m_touchCallBack = std::move(callBack); }
	// Run by doMainEvent (empty: none).
	void setMainCallBack(std::function<void()> callBack) { m_mainCallBack = std::move(callBack); }
	// Where show() adds the mask (not owned).
	void setParentAndzOrder(mv::Node* parent, int z) {
		m_maskParent = parent;
		m_maskZOrder = z;
	}

	// --- Use ---

	// Adds the mask to the stored parent at the stored z-order; nothing
	// without a parent or while the mask is already in one.
	void show();
	// After seconds (above kNoWait; the delay runs while the mask is in the
	// running scene) or at once: doMainEvent().
	void waitToDoMain(float seconds);
	// Runs the main call-back when one is set.
	void doMainEvent();
	// Leaves the parent with clean-up (a pending wait is dropped).
	void dismiss();

	// Calls the touch call-back, when set, and claims the touch.
	bool touchBegan(const mv::Touch& touch) override;
	void onEnter() override;
	void onExit() override;

	TouchMask() = default;

private:
	std::function<void(const mv::Touch&)> m_touchCallBack;
	std::function<void()> m_mainCallBack;
	mv::Node* m_maskParent = nullptr;
	int m_maskZOrder = 0;
};
