/*
 * Turns touches into presses and activations for the plain, picture and scale buttons. Between
 * onEnter() and onExit() the dispatcher drives the touch methods, which call selected(),
 * unselected() and activate(), and these call the stored targets. The first two targets start out
 * as the button's own virtual feedback methods, which the subclasses override to change picture or
 * scale. The enabled flag gates this whole path, so a subclass's setEnabled() has to put its own
 * look right.
 */
#include "widgets/Button.h"

#include "base/Log.h"
#include "director/Director.h"
#include "services/MusicManager.h"
#include "sprite/SpriteFrameCache.h"
#include "touch/TouchDispatcher.h"

namespace {

constexpr mv::Color3B kUntinted{255, 255, 255};

}  // namespace

// --- Button ---

Button* Button::create(mv::SpriteFrame* frame, ButtonTarget target) {
	return mv::createAutoreleasedWith<Button>(&Button::initWithFrame, frame, target);
}

bool Button::initWithFrame(mv::SpriteFrame* frame, ButtonTarget target) {
	if (!initWithSpriteFrame(frame)) return false;
	if (!frame) mv::Log::warn("widgets", "a button without a picture takes no touch");
	m_target = target;
	// The base methods are named here, but they are virtual, so the call reaches the override of a
	// NormalButton or ScaleButton.
	m_selectedTarget = ButtonTarget(this, &Button::normalSelectedS);
	m_unselectedTarget = ButtonTarget(this, &Button::normalUnselectedS);
	const mv::Size size = getContentSize();
	// Taken once at set-up: showing another picture later does not change the touch area.
	m_touchRect = mv::Rect(0.0f, 0.0f, size.width, size.height);
	return true;
}

Button::~Button() = default;

mv::SpriteFrame* Button::frameNamed(const char* name) {
	if (!name) return nullptr;
	return mv::Director::getInstance().getSpriteFrameCache().loadFrame(name);
}

void Button::activate() {
	// An empty target also silences the tap sound.
	if (!m_enabled || m_target.isEmpty()) return;
	if (m_tapSound) MusicManager::playSound(m_tapSound);
	m_target(this);
}

void Button::selected() {
	if (!m_enabled) return;
	m_selected = true;
	m_selectedTarget(this);
}

void Button::unselected() {
	if (!m_enabled) return;
	m_selected = false;
	m_unselectedTarget(this);
}

void Button::setEnabled(bool enabled) {
	m_enabled = enabled;
	updateDisabledTint();
}

void Button::setSelectedTarget(ButtonTarget target) {
	m_selectedTarget = target;
}

void Button::setUnselectedTarget(ButtonTarget target) {
	m_unselectedTarget = target;
}

void Button::setTarget(ButtonTarget target) {
	m_target = target;
}

void Button::normalSelectedS(Button*) {}

void Button::normalUnselectedS(Button*) {}

void Button::updateDisabledTint() {
	if (!m_enabled) {
		// A tint the caller chose (a darker grey, say) is left alone.
		if (!hasDisabledPicture() && !m_greyed && getColor() == kUntinted) {
			setColor(kDisabledTint);
			m_greyed = true;
		}
		return;
	}
	// Without our own grey there is nothing to undo, and a tint set by the caller stays.
	if (!m_greyed) return;
	m_greyed = false;
	// The caller may have set another colour while the button was grey; that colour is kept.
	if (getColor() == kDisabledTint) setColor(kUntinted);
}

mv::Rect Button::rect() const {
	// A 100 x 60 picture anchored at its middle gives a rectangle from (-50, -30) to (50, 30),
	// matching touches measured from the anchor.
	const mv::Vec2 anchor = getAnchorPointInPoints();
	return mv::Rect(m_touchRect.origin.x - anchor.x, m_touchRect.origin.y - anchor.y, m_touchRect.size.width,
	                m_touchRect.size.height);
}

bool Button::containsTouchLocation(const mv::Touch& touch) const {
	return rect().containsPoint(convertToNodeSpaceAR(touch.location));
}

bool Button::isShownInTree() const {
	// Hiding a parent does not clear the child's own visible flag, so the whole chain is walked.
	for (const mv::Node* node = this; node != nullptr; node = node->getParent()) {
		if (!node->isVisible()) return false;
	}
	return true;
}

bool Button::touchBegan(const mv::Touch& touch) {
	if (!m_enabled || !isShownInTree()) return false;
	if (!containsTouchLocation(touch)) return false;
	selected();
	return true;
}

void Button::touchMoved(const mv::Touch& touch) {
	if (!m_enabled) return;
	const bool inside = containsTouchLocation(touch);
	// The selected mark limits the call-backs to crossings of the edge; moves that stay on one
	// side call nothing.
	if (inside && !m_selected) {
		selected();
	} else if (!inside && m_selected) {
		unselected();
	}
}

void Button::touchEnded(const mv::Touch& touch) {
	// A finger lifted after being dragged out has already released the button, so nothing is left
	// to do.
	if (!m_enabled || !m_selected) return;
	// Release comes first, so the target runs after the unselected call-back. With the built-in
	// feedback a ScaleButton is also back at its resting scale when the finger is tested.
	unselected();
	if (containsTouchLocation(touch)) activate();
}

void Button::touchCancelled(const mv::Touch&) {
	// The finger never lifted: let go of the pressed look, activate nothing.
	if (m_enabled && m_selected) unselected();
}

void Button::onEnter() {
	Sprite::onEnter();
	mv::Director::getInstance().getTouchDispatcher().addTargetedDelegate(this, kTouchPriority, true, this);
}

void Button::onExit() {
	mv::Director::getInstance().getTouchDispatcher().removeDelegate(this);
	Sprite::onExit();
}

// --- NormalButton ---

NormalButton* NormalButton::create(mv::SpriteFrame* normal, mv::SpriteFrame* selected, mv::SpriteFrame* disabled,
                                   ButtonTarget target) {
	return mv::createAutoreleasedWith<NormalButton>(&NormalButton::initWithFrames, normal, selected, disabled, target);
}

NormalButton* NormalButton::create(mv::SpriteFrame* normal, mv::SpriteFrame* selected, ButtonTarget target) {
	return create(normal, selected, nullptr, target);
}

// The disabled frame follows the target here; placed before it, it would be taken as the pressed
// picture.
NormalButton* NormalButton::create(mv::SpriteFrame* normal, ButtonTarget target, mv::SpriteFrame* disabled) {
	return create(normal, nullptr, disabled, target);
}

NormalButton* NormalButton::create(mv::SpriteFrame* normal, ButtonTarget target) {
	return create(normal, nullptr, nullptr, target);
}

bool NormalButton::initWithFrames(mv::SpriteFrame* normal, mv::SpriteFrame* selected, mv::SpriteFrame* disabled,
                                  ButtonTarget target) {
	if (!initWithFrame(normal, target)) return false;
	m_normal = normal;
	m_selectedFrame = selected;
	m_disabled = disabled;
	m_state = kNormal;
	return true;
}

NormalButton::~NormalButton() = default;

void NormalButton::normalSelectedS(Button*) {
	// Without a pressed picture the state stays kNormal, so the release has no picture to put back
	// either.
	if (m_state == kSelected || !m_selectedFrame) return;
	setDisplayFrame(m_selectedFrame.get());
	m_state = kSelected;
}

void NormalButton::normalUnselectedS(Button*) {
	if (m_state == kNormal || !m_normal) return;
	setDisplayFrame(m_normal.get());
	m_state = kNormal;
}

void NormalButton::setEnabled(bool enabled) {
	if (enabled == isEnabled()) return;
	Button::setEnabled(enabled);
	if (enabled) {
		// The state can still be kSelected here: a button disabled while held, with no disabled
		// picture, keeps its pressed one until this point.
		if (m_state != kNormal && m_normal) {
			setDisplayFrame(m_normal.get());
			m_state = kNormal;
		}
	} else if (m_state != kDisabled && m_disabled) {
		setDisplayFrame(m_disabled.get());
		m_state = kDisabled;
	}
}

// --- ScaleButton ---

ScaleButton* ScaleButton::create(mv::SpriteFrame* normal, float pressScale, mv::SpriteFrame* disabled,
                                 ButtonTarget target) {
	return mv::createAutoreleasedWith<ScaleButton>(&ScaleButton::initWithFrames, normal, pressScale, disabled, target);
}

ScaleButton* ScaleButton::create(mv::SpriteFrame* normal, float pressScale, ButtonTarget target) {
	return create(normal, pressScale, nullptr, target);
}

bool ScaleButton::initWithFrames(mv::SpriteFrame* normal, float pressScale, mv::SpriteFrame* disabled,
                                 ButtonTarget target) {
	if (!initWithFrame(normal, target)) return false;
	m_normal = normal;
	m_disabled = disabled;
	m_pressScale = pressScale;
	m_state = kNormal;
	return true;
}

ScaleButton::~ScaleButton() = default;

void ScaleButton::normalSelectedS(Button*) {
	// The resting scale is read only at the first press. Read again while pressed, a press scale
	// of 0.9 would build up to 0.81 and the true resting scale would be lost.
	if (!m_pressed) {
		m_restScaleX = getScaleX();
		m_restScaleY = getScaleY();
		m_pressed = true;
	}
	// Each axis keeps its own resting value, so a stretched or mirrored button keeps its shape.
	const float sx = m_restScaleX * m_pressScale;
	const float sy = m_restScaleY * m_pressScale;
	if (getScaleX() != sx) setScaleX(sx);
	if (getScaleY() != sy) setScaleY(sy);
}

void ScaleButton::normalUnselectedS(Button*) {
	if (m_state != kNormal && m_normal) {
		setDisplayFrame(m_normal.get());
		m_state = kNormal;
	}
	restoreRestingScale();
}

void ScaleButton::setEnabled(bool enabled) {
	if (enabled == isEnabled()) return;
	Button::setEnabled(enabled);
	if (enabled) {
		if (m_state != kNormal && m_normal) {
			setDisplayFrame(m_normal.get());
			m_state = kNormal;
		}
	} else if (m_state != kDisabled && m_disabled) {
		setDisplayFrame(m_disabled.get());
		m_state = kDisabled;
	}
	// Once disabled, unselected() returns early and would never undo the press, so the scale is
	// put back here.
	restoreRestingScale();
}

void ScaleButton::restoreRestingScale() {
	// Unless pressed, the stored values may be old, and writing them would undo a scale the caller
	// has set since.
	if (!m_pressed) return;
	m_pressed = false;
	setScaleX(m_restScaleX);
	setScaleY(m_restScaleY);
}
