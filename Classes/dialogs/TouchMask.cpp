/*
 * Blocks input by claiming each touch that begins while the layer is registered, which lasts from
 * onEnter() to onExit(). The set-up calls store a parent and call-backs; show() enters the parent,
 * waitToDoMain() leads to doMainEvent(), and dismiss() leaves.
 */
#include "dialogs/TouchMask.h"

#include "action/Actions.h"
#include "director/Director.h"

TouchMask* TouchMask::create() {
	return mv::createAutoreleased<TouchMask>();
}

bool TouchMask::init() {
	return initWithColor(mv::Color4B{0, 0, 0, 0}, kWidth, kHeight);
}

void TouchMask::show() {
	if (!m_maskParent || getParent()) return;
	m_maskParent->addChild(this, m_maskZOrder);
}

void TouchMask::waitToDoMain(float seconds) {
	// Written as a negated test so that a NaN wait also runs the call-back at once.
	if (!(seconds > kNoWait)) {
		doMainEvent();
		return;
	}
	// A wait happens once per use of the mask, never per frame.
	runAction(mv::Sequence::create(mv::DelayTime::create(seconds), mv::CallFunc::create([this] { doMainEvent(); })));
}

void TouchMask::doMainEvent() {
	// A copy: the call-back may replace itself or dismiss the mask.
	if (std::function<void()> callBack = m_mainCallBack) callBack();
}

void TouchMask::dismiss() {
	removeFromParent(true);
}

bool TouchMask::touchBegan(const mv::Touch& touch) {
	// Called through a copy, so the call-back may replace itself while running.
	if (std::function<void(const mv::Touch&)> callBack = m_touchCallBack) callBack(touch);
	return true;
}

void TouchMask::onEnter() {
	LayerColor::onEnter();
	mv::Director::getInstance().getTouchDispatcher().addTargetedDelegate(this, kTouchPriority, true, this);
}

void TouchMask::onExit() {
	mv::Director::getInstance().getTouchDispatcher().removeDelegate(this);
	LayerColor::onExit();
}
