/*
 * Keeps a tree of retained children sorted by z and walks it to draw. Changes to the child list go
 * through insertChild and detachChild, which keep the z order and the m_clearHidesAll flag that
 * lets visit() skip faded subtrees. Geometry setters only mark the local transform dirty; it is
 * rebuilt when next asked for, and visit() hands world transform, opacity and colour down the
 * tree. Entering and leaving the running state resumes and pauses a node's timers and actions, and
 * those added while it is not running start paused.
 */
#include "node/Node.h"

#include <algorithm>
#include <cmath>

#include "action/Action.h"
#include "action/ActionManager.h"
#include "base/Log.h"
#include "director/Director.h"

namespace mv {

namespace {

Scheduler& scheduler() {
	return Director::getInstance().getScheduler();
}

ActionManager& actions() {
	return Director::getInstance().getActionManager();
}

}  // namespace

Node::Node() = default;

Node::~Node() {
	// A node dies only once nothing retains it, and the scheduler and action
	// manager retain whatever they run: nothing of ours can be left there.
	for (Node* child : m_children) {
		// The child may be retained elsewhere and outlive this node, so its back pointer is
		// cleared before the release.
		child->m_parent = nullptr;
		child->release();
	}
}

Node* Node::create() {
	return createAutoreleased<Node>();
}

bool Node::init() {
	return true;
}

// --- Tree ---

void Node::addChild(Node* child) {
	MV_ASSERT(child != nullptr, "addChild(null)");
	addChild(child, child->m_zOrder, child->m_tag);
}

void Node::addChild(Node* child, int z) {
	MV_ASSERT(child != nullptr, "addChild(null)");
	addChild(child, z, child->m_tag);
}

void Node::addChild(Node* child, int z, int tag) {
	MV_ASSERT(child != nullptr, "addChild(null)");
	MV_ASSERT(child->m_parent == nullptr, "addChild: the child already has a parent");
	MV_ASSERT(child != this, "addChild: a node cannot be its own child");
	child->retain();
	child->m_tag = tag;
	child->m_parent = this;
	insertChild(child, z);
	// Under a running parent the child enters at once. It is linked and sorted in first, so its
	// onEnter already sees its parent and its place among the siblings.
	if (m_running) {
		child->onEnter();
		child->onEnterTransitionDidFinish();
	}
}

// Puts the child behind its equals: adding z 0 to a list with z values -1, 0, 0, 5 inserts at
// index 3. visit() relies on this order to split the children around the node's own draw. The
// child must not be in the list already.
void Node::insertChild(Node* child, int z) {
	child->m_zOrder = z;
	// upper_bound keeps arrival order among equal z without any later sort.
	auto at = std::upper_bound(m_children.begin(), m_children.end(), z,
	                           [](int value, const Node* n) { return value < n->m_zOrder; });
	m_children.insert(at, child);
	refreshClearHidesAll();
}

// The flag says that a displayed opacity of 0 here means nothing below can show either. It holds
// for a childless node, and for a parent only when it cascades opacity and each child's flag holds
// too; one non-cascading node with children clears it for its ancestors.
void Node::refreshClearHidesAll() {
	bool hides = m_children.empty();
	if (!hides && m_cascadeOpacity) {
		hides = std::all_of(m_children.begin(), m_children.end(), [](const Node* n) { return n->m_clearHidesAll; });
	}
	// An unchanged flag cannot alter the parent's answer, so the climb towards the root ends here.
	if (hides == m_clearHidesAll) return;
	m_clearHidesAll = hides;
	if (m_parent) m_parent->refreshClearHidesAll();
}

void Node::setCascadeOpacityEnabled(bool on) {
	m_cascadeOpacity = on;
	refreshClearHidesAll();
}

// The child exits and is cleaned up while still attached, so those hooks can reach the parent. The
// index is good only on entry, and the release comes last because it may destroy the child.
void Node::detachChild(size_t index, bool cleanup) {
	Node* child = m_children[index];
	if (child->m_running) {
		child->onExit();
	}
	if (cleanup) {
		child->cleanup();
	}
	// Find it again: onExit or cleanup of the child may have touched our list.
	auto it = std::find(m_children.begin(), m_children.end(), child);
	if (it != m_children.end()) {
		m_children.erase(it);
	}
	child->m_parent = nullptr;
	refreshClearHidesAll();
	child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
	if (child == nullptr) return;
	auto it = std::find(m_children.begin(), m_children.end(), child);
	if (it == m_children.end()) return;
	detachChild(static_cast<size_t>(it - m_children.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
	MV_ASSERT(tag != kInvalidTag, "removeChildByTag with the invalid tag");
	if (Node* child = getChildByTag(tag)) {
		removeChild(child, cleanup);
	} else {
		Log::warn("node", "removeChildByTag: no child with tag %d", tag);
	}
}

// Taking from the back spares the erase from shifting other children, and the list is tested
// afresh each round, so changes made by a child's onExit or cleanup are picked up.
void Node::removeAllChildren(bool cleanup) {
	while (!m_children.empty()) {
		detachChild(m_children.size() - 1, cleanup);
	}
}

void Node::removeFromParent(bool cleanup) {
	if (m_parent) {
		// This may drop the last reference to the node, so no member may be touched after it.
		m_parent->removeChild(this, cleanup);
	}
}

// Moves the child without an exit, an enter or a change to its reference count. Even with an
// unchanged z it lands behind its equals, so it then draws after them.
void Node::reorderChild(Node* child, int z) {
	MV_ASSERT(child != nullptr && child->m_parent == this, "reorderChild: not a child of this node");
	auto it = std::find(m_children.begin(), m_children.end(), child);
	if (it == m_children.end()) return;
	m_children.erase(it);
	insertChild(child, z);
}

// Looks at direct children only. When several share the tag, the first in z order wins.
Node* Node::getChildByTag(int tag) const {
	for (Node* child : m_children) {
		if (child->m_tag == tag) return child;
	}
	return nullptr;
}

// --- Geometry ---

void Node::setPosition(Vec2 position) {
	m_position = position;
	markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor) {
	m_anchorPoint = anchor;
	markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
	return {m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height};
}

// The anchor is a fraction of the size, so a new size moves the anchor in points and makes the
// cached transform stale.
void Node::setContentSize(Size size) {
	m_contentSize = size;
	markTransformDirty();
}

float Node::getScale() const {
	MV_ASSERT(m_scaleX == m_scaleY, "getScale on a node scaled differently along x and y");
	return m_scaleX;
}

void Node::setScale(float scale) {
	m_scaleX = scale;
	m_scaleY = scale;
	markTransformDirty();
}

void Node::setScaleX(float sx) {
	m_scaleX = sx;
	markTransformDirty();
}

void Node::setScaleY(float sy) {
	m_scaleY = sy;
	markTransformDirty();
}

void Node::setRotation(float degrees) {
	m_rotation = degrees;
	markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
	m_ignoreAnchorPointForPosition = ignore;
	markTransformDirty();
}

// --- Transforms ---

AffineTransform Node::nodeToParentTransform() const {
	if (!m_transformDirty) return m_transform;

	const Vec2 anchor = getAnchorPointInPoints();
	Vec2 origin = m_position;
	// The position then places the unscaled, unrotated bottom-left corner. With size 100 x 50, a
	// centre anchor and position (10, 20), origin becomes (60, 45) and the translation comes out
	// as (10, 20) again.
	if (m_ignoreAnchorPointForPosition) {
		origin += anchor;
	}
	// Clockwise on screen with y up is a mathematical rotation by -rotation.
	const float radians = -degreesToRadians(m_rotation);
	// For a rotation of 90 the cosine is 0 and the sine -1, so the x axis (1, 0) maps to (0, -1),
	// pointing down: a clockwise quarter turn.
	const float cs = std::cos(radians);
	const float sn = std::sin(radians);

	AffineTransform t;
	t.a = cs * m_scaleX;
	t.b = sn * m_scaleX;
	t.c = -sn * m_scaleY;
	t.d = cs * m_scaleY;
	// translate(origin) * R * S * translate(-anchor)
	t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
	t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);

	m_transform = t;
	m_transformDirty = false;
	return t;
}

AffineTransform Node::nodeToWorldTransform() const {
	AffineTransform t = nodeToParentTransform();
	// Each ancestor is multiplied in on the left, so a point goes through the node's own transform
	// first and the root's last.
	for (const Node* p = m_parent; p != nullptr; p = p->m_parent) {
		t = p->nodeToParentTransform().concat(t);
	}
	return t;
}

AffineTransform Node::worldToNodeTransform() const {
	return nodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
	return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
	return nodeToWorldTransform().apply(nodePoint);
}

// The AR pair measures from the anchor instead of the bottom-left corner: the world position of
// the anchor itself converts to (0, 0).
Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
	return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const {
	return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

// Given in the parent's space and taken from the node's own content size; children reaching
// outside it do not count.
Rect Node::boundingBox() const {
	return nodeToParentTransform().applyToRect(Rect(0, 0, m_contentSize.width, m_contentSize.height));
}

// --- Drawing ---

void Node::visit(Renderer& renderer, const AffineTransform& parent, uint8_t parentOpacity, Color3B parentColor) {
	if (!m_visible) return;
	// The product is computed as int and rounded down: 128 under a parent at 128 gives 16384 / 255
	// = 64.
	m_displayedOpacity = parentOpacity == 255 ? m_opacity : static_cast<uint8_t>(m_opacity * parentOpacity / 255);
	// Faded out for good down the tree: pools and finished effects cost nothing.
	if (m_displayedOpacity == 0 && m_clearHidesAll) return;
	// A default Color3B is what a parent that does not cascade passes down, and it counts as no
	// tint.
	if (parentColor == Color3B{}) {
		m_displayedColor = m_color;
	} else {
		m_displayedColor = Color3B{static_cast<uint8_t>(m_color.r * parentColor.r / 255),
		                           static_cast<uint8_t>(m_color.g * parentColor.g / 255),
		                           static_cast<uint8_t>(m_color.b * parentColor.b / 255)};
	}
	const AffineTransform world = parent.concat(m_transformDirty ? nodeToParentTransform() : m_transform);
	// Without cascading the children start again from full opacity, whatever this node's own is.
	const uint8_t passOpacity = m_cascadeOpacity ? m_displayedOpacity : 255;
	const Color3B passColor = m_cascadeColor ? m_displayedColor : Color3B{};

	// One index serves both loops: children with negative z draw behind the node, then the node
	// itself, then those from z 0 up. This needs the list sorted by z.
	size_t i = 0;
	for (; i < m_children.size() && m_children[i]->m_zOrder < 0; ++i) {
		m_children[i]->visit(renderer, world, passOpacity, passColor);
	}
	draw(renderer, world);
	for (; i < m_children.size(); ++i) {
		m_children[i]->visit(renderer, world, passOpacity, passColor);
	}
}

void Node::draw(Renderer&, const AffineTransform&) {}

// --- Running scene ---

void Node::onEnter() {
	// Set before the children enter, so one added during the loop is entered by addChild. The
	// check on m_running below then keeps it from entering twice.
	m_running = true;
	resumeSchedulerAndActions();
	// Index loop: a child's onEnter may add siblings (they enter themselves).
	for (size_t i = 0; i < m_children.size(); ++i) {
		Node* child = m_children[i];
		if (!child->m_running) child->onEnter();
	}
}

void Node::onEnterTransitionDidFinish() {
	for (size_t i = 0; i < m_children.size(); ++i) {
		m_children[i]->onEnterTransitionDidFinish();
	}
}

void Node::onExit() {
	pauseSchedulerAndActions();
	// Cleared before the children exit, so a child added from one of their hooks is not entered
	// under a node that is leaving.
	m_running = false;
	for (size_t i = 0; i < m_children.size(); ++i) {
		Node* child = m_children[i];
		if (child->m_running) child->onExit();
	}
}

// Drops actions and timers for the whole subtree, running or not. A removal without cleanup leaves
// them registered and paused, ready for a later onEnter to resume.
void Node::cleanup() {
	stopAllActions();
	unscheduleAllSelectors();
	for (size_t i = 0; i < m_children.size(); ++i) {
		m_children[i]->cleanup();
	}
}

// --- Actions ---

Action* Node::runAction(Action* action) {
	MV_ASSERT(action != nullptr, "runAction(null)");
	// The last argument adds the action paused while the node is not running; onEnter resumes it.
	actions().addAction(action, this, !m_running);
	return action;
}

void Node::stopAllActions() {
	actions().removeAllActions(this);
}

void Node::stopAction(Action* action) {
	actions().removeAction(action);
}

void Node::stopActionByTag(int tag) {
	actions().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
	return actions().getActionByTag(tag, this);
}

size_t Node::numberOfRunningActions() const {
	return actions().numberOfRunningActions(this);
}

// --- Scheduling ---

void Node::scheduleUpdate() {
	scheduler().scheduleUpdate(this, scheduleFn(&Node::update), !m_running);
}

void Node::unscheduleUpdate() {
	scheduler().unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::scheduleTimer(ScheduleFn fn, float interval, uint32_t repeat, float delay) {
	scheduler().schedule(this, fn, interval, repeat, delay, !m_running);
}

void Node::unscheduleTimer(ScheduleFn fn) {
	scheduler().unschedule(this, fn);
}

bool Node::isTimerScheduled(ScheduleFn fn) const {
	return scheduler().isScheduled(this, fn);
}

void Node::schedule(const std::string& key, std::function<void(float)> fn, float interval, uint32_t repeat,
                    float delay) {
	scheduler().schedule(this, key, std::move(fn), interval, repeat, delay, !m_running);
}

void Node::scheduleOnce(const std::string& key, std::function<void(float)> fn, float delay) {
	// Repeat 0 asks for a single call once the delay has passed, so the interval has nothing to
	// space out.
	scheduler().schedule(this, key, std::move(fn), 0.0f, 0, delay, !m_running);
}

void Node::unschedule(const std::string& key) {
	scheduler().unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
	return scheduler().isScheduled(this, key);
}

void Node::unscheduleAllSelectors() {
	scheduler().unscheduleAll(this);
}

void Node::pauseSchedulerAndActions() {
	scheduler().pauseTarget(this);
	actions().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
	scheduler().resumeTarget(this);
	actions().resumeTarget(this);
}

}  // namespace mv
