/*
 * Keeps modal dialogs, their dims and their touch priorities in step as they open, stack and
 * close. show() adds the dialog to its lent parent, onEnter() puts it on top of a shared list and
 * reorders the buttons, and onExit() undoes this. Two flags carry the state: both set while shown,
 * only m_needDismiss set while sliding out, both clear when hidden. A parent must be stored before
 * show() has any effect.
 */
#include "dialogs/BaseDialogProtocol.h"

#include <algorithm>
#include <vector>

#include "action/Actions.h"
#include "app/ScreenChanger.h"
#include "director/Director.h"
#include "node/LayerColor.h"
#include "widgets/Button.h"

namespace {

// The dialogs in the running scene, in the order they entered it.
std::vector<BaseDialogProtocol*>& entered() {
	static std::vector<BaseDialogProtocol*> dialogs;
	return dialogs;
}

}  // namespace

BaseDialogProtocol::BaseDialogProtocol() = default;
BaseDialogProtocol::~BaseDialogProtocol() {
	// A scene torn down without leaving the stage leaves no dangling entry.
	std::vector<BaseDialogProtocol*>& dialogs = entered();
	dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), this), dialogs.end());
}

// Walks all descendants of root, but not root itself, and skips buttons that are not registered
// for touches.
void BaseDialogProtocol::lowerButtons(mv::Node* root) {
	if (!root) return;
	mv::TouchDispatcher& touches = mv::Director::getInstance().getTouchDispatcher();
	for (mv::Node* child : root->getChildren()) {
		if (auto* button = dynamic_cast<Button*>(child); button && touches.hasDelegate(button)) {
			touches.setPriority(button, kTouchPriority);
		}
		lowerButtons(child);
	}
}

void BaseDialogProtocol::raiseButtons(mv::Node* root) {
	if (!root) return;
	mv::TouchDispatcher& touches = mv::Director::getInstance().getTouchDispatcher();
	for (mv::Node* child : root->getChildren()) {
		if (auto* button = dynamic_cast<Button*>(child); button && touches.hasDelegate(button)) {
			// Removed and added again rather than re-prioritised: that also
			// works for a button whose registration is still pending.
			touches.removeDelegate(button);
			touches.addTargetedDelegate(button, kButtonTouchPriority, true, button);
		}
		raiseButtons(child);
	}
}

bool BaseDialogProtocol::init() {
	if (!Layer::init()) return false;
	m_background = mv::LayerColor::create(mv::Color4B{0, 0, 0, 0}, kDimWidth, kDimHeight);
	m_content = mv::Layer::create();
	if (!m_background || !m_content) return false;
	m_background->setIgnoreAnchorPointForPosition(false);
	m_background->setAnchorPoint(mv::Vec2(0.5f, 0.5f));
	m_background->setPosition(ScreenChanger::scp(480.0f, 320.0f));
	addChild(m_background.get());
	addChild(m_content.get());
	// Held by the dialog because every show() runs this same action again.
	m_dimIn = mv::FadeTo::create(kDimFadeTime, kDimOpacity);
	return true;
}

// --- Touches ---

bool BaseDialogProtocol::touchBegan(const mv::Touch& touch) {
	if (!m_showing) return false;
	touchBeganStart(touch);
	return true;
}

void BaseDialogProtocol::touchBeganStart(const mv::Touch&) {}

void BaseDialogProtocol::onEnter() {
	Layer::onEnter();
	mv::Director::getInstance().getTouchDispatcher().addTargetedDelegate(this, kTouchPriority, true, this);
	// Runs before this dialog joins the list, so that only the others are lowered. Raising its own
	// buttons waits until after Layer::onEnter(), since unregistered buttons are skipped.
	for (BaseDialogProtocol* beneath : entered())
		lowerButtons(beneath);
	entered().push_back(this);
	raiseButtons(this);
}

void BaseDialogProtocol::onExit() {
	mv::Director::getInstance().getTouchDispatcher().removeDelegate(this);
	std::vector<BaseDialogProtocol*>& dialogs = entered();
	// Read before the erase, which would lose the answer. With A beneath B, B leaving raises A's
	// buttons; A leaving first changes nothing for B.
	const bool wasTop = !dialogs.empty() && dialogs.back() == this;
	dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), this), dialogs.end());
	// The one beneath is on top again.
	if (wasTop && !dialogs.empty()) raiseButtons(dialogs.back());
	Layer::onExit();
}

// --- Parent ---

void BaseDialogProtocol::setParentAndzOrder(mv::Node* parent, int z) {
	// Must run before the new parent is stored, as it compares against the old one to take the
	// dialog out.
	resetParentAndzOrder();
	m_dialogParent = parent;
	m_dialogZOrder = z;
}

void BaseDialogProtocol::resetParentAndzOrder() {
	m_showing = false;
	m_needDismiss = false;
	if (m_dialogParent && getParent() == m_dialogParent) removeFromParent(true);
	m_dialogParent = nullptr;
	m_dialogZOrder = 0;
}

// --- Showing ---

bool BaseDialogProtocol::checkNeedShow() {
	// During a slide-out m_showing is already false but m_needDismiss is still true, so show() is
	// refused until dismiss() has run.
	return !m_showing && m_dialogParent != nullptr && !m_needDismiss;
}

bool BaseDialogProtocol::checkNeedDismiss() {
	return m_needDismiss;
}

void BaseDialogProtocol::show() {
	if (!checkNeedShow()) return;
	m_showing = true;
	m_needDismiss = true;
	// A dialog still held elsewhere (its last scene forgot to take it back)
	// moves rather than being added twice.
	if (getParent()) removeFromParent(true);
	m_dialogParent->addChild(this, m_dialogZOrder);
	// Stops a fade still running on the dim, so that it cannot work against the new one.
	m_background->stopAllActions();
	m_background->setOpacity(0);
	m_background->runAction(m_dimIn.get());
}

void BaseDialogProtocol::dismiss() {
	if (!checkNeedDismiss()) return;
	m_showing = false;
	m_needDismiss = false;
	removeFromParent(true);
}

// Leaves m_needDismiss set, which lets the dismiss() at the end of the sequence pass its check. If
// resetParentAndzOrder() comes first, that flag is clear and a later dismiss() does nothing.
bool BaseDialogProtocol::slideOut(mv::FiniteTimeAction* move) {
	if (!checkNeedDismiss()) return false;
	m_content->stopAllActions();
	m_background->stopAllActions();
	m_background->runAction(mv::FadeTo::create(kDimFadeTime, 0));
	m_content->runAction(mv::Sequence::create(move, mv::CallFunc::create([this] { dismiss(); })));
	markClosing();
	return true;
}
