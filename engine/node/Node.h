// Node: the element of the scene tree. Every visible or logical object of the
// game is a node or derives from one.
//
// Coordinates are design points, origin bottom-left, y up. A node's position
// is where its anchor point sits in its parent; rotation is in degrees,
// clockwise on screen. The transform to the parent is
//     translate(position) * rotate * scale * translate(-anchor in points)
// and a node that ignores its anchor for positioning is placed by its
// bottom-left corner instead (rotation and scale still pivot on the anchor).
//
// Ownership: a parent retains its children; getParent() is non-owning.
// Removing a child with clean-up stops its actions and callbacks for good;
// without clean-up they only pause until it enters a running scene again.
//
// Frame-loop thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "base/Ref.h"
#include "scheduler/Scheduler.h"

namespace mv {

class Action;
class Renderer;

class Node : public Ref {
public:
	static constexpr int kInvalidTag = -1;

	// A new empty node, autoreleased.
	static Node* create();
	// Set-up run by create(); subclasses chain to it. Returns false on failure.
	virtual bool init();

	// --- Tree ---

	// Adds child (which must have no parent) at z-order z. Children are kept
	// sorted by z; equal z keeps the order of arrival. Enters the child if
	// this node is running.
	void addChild(Node* child);
	void addChild(Node* child, int z);
	void addChild(Node* child, int z, int tag);

	// Detaches child; with cleanup its actions and callbacks are dropped.
	void removeChild(Node* child, bool cleanup = true);
	void removeChildByTag(int tag, bool cleanup = true);
	void removeAllChildren(bool cleanup = true);
	// Detaches this node from its parent (no-op without one).
	void removeFromParent(bool cleanup = true);

	// Moves child to z, after the children already at that z.
	void reorderChild(Node* child, int z);

	// The first child with the tag, or null.
	Node* getChildByTag(int tag) const;
	const std::vector<Node*>& getChildren() const { return m_children; }
	size_t getChildrenCount() const { return m_children.size(); }
	Node* getParent() const { return m_parent; }

	int getZOrder() const { return m_zOrder; }
	int getTag() const { return m_tag; }
	void setTag(int tag) { m_tag = tag; }

	// --- Geometry ---

	Vec2 getPosition() const { return m_position; }
	void setPosition(Vec2 position);
	void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
	float getPositionX() const { return m_position.x; }
	float getPositionY() const { return m_position.y; }
	void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
	void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }

	Vec2 getAnchorPoint() const { return m_anchorPoint; }
	void setAnchorPoint(Vec2 anchor);
	Vec2 getAnchorPointInPoints() const;

	Size getContentSize() const { return m_contentSize; }
	virtual void setContentSize(Size size);

	// Uniform scale: getScale() asserts that both axes agree.
	float getScale() const;
	void setScale(float scale);
	float getScaleX() const { return m_scaleX; }
	float getScaleY() const { return m_scaleY; }
	void setScaleX(float sx);
	void setScaleY(float sy);

	float getRotation() const { return m_rotation; }
	void setRotation(float degrees);

	bool isVisible() const { return m_visible; }
	virtual void setVisible(bool visible) { m_visible = visible; }

	bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }
	void setIgnoreAnchorPointForPosition(bool ignore);

	// Opacity 0..255 and colour tint; what they do on screen is each
	// drawable's business.
	uint8_t getOpacity() const { return m_opacity; }
	virtual void setOpacity(uint8_t opacity) { m_opacity = opacity; }
	Color3B getColor() const { return m_color; }
	virtual void setColor(Color3B color) { m_color = color; }

	// Cascading: when on, children show this node's opacity (or tint)
	// multiplied into their own. Off by default.
	bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
	void setCascadeOpacityEnabled(bool on);
	bool isCascadeColorEnabled() const { return m_cascadeColor; }
	void setCascadeColorEnabled(bool on) { m_cascadeColor = on; }
	// What the last visit drew with: own values times cascaded parents'.
	uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
	Color3B getDisplayedColor() const { return m_displayedColor; }

	// --- Drawing ---

	// Draws the subtree: children with z < 0, then this node, then the rest.
	// An invisible node draws nothing, children included. A node whose
	// displayed opacity is 0 draws nothing itself; its subtree is skipped
	// when no descendant can show either, i.e. every node with children on
	// the way down cascades its opacity. `parent` is the
	// parent's node-to-world transform; the opacity and colour are what the
	// parent passes down (255 and white unless it cascades).
	virtual void visit(Renderer& renderer, const AffineTransform& parent, uint8_t parentOpacity, Color3B parentColor);
	// Emits this node's own geometry; `world` is its node-to-world transform.
	// The base node draws nothing, and no drawable draws at a displayed
	// opacity of 0 (visit relies on it).
	virtual void draw(Renderer& renderer, const AffineTransform& world);

	// --- Transforms ---

	AffineTransform nodeToParentTransform() const;
	AffineTransform nodeToWorldTransform() const;
	AffineTransform worldToNodeTransform() const;
	// World point to this node's space (relative to its bottom-left corner).
	Vec2 convertToNodeSpace(Vec2 worldPoint) const;
	// Node point (from its bottom-left corner) to world space.
	Vec2 convertToWorldSpace(Vec2 nodePoint) const;
	// The same, measured from the anchor point instead of the corner.
	Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
	Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
	// The content rectangle in the parent's space (axis-aligned hull).
	Rect boundingBox() const;

	// --- Running scene ---

	// Called when the node (or an ancestor) joins the running scene: resumes
	// its actions and callbacks. Overrides must chain to the base.
	virtual void onEnter();
	// Called when a scene transition that brought the node in has finished.
	virtual void onEnterTransitionDidFinish();
	// Called when the node leaves the running scene: pauses actions and callbacks.
	virtual void onExit();
	// Stops actions and callbacks of this node and its subtree for good.
	virtual void cleanup();
	bool isRunning() const { return m_running; }

	// --- Actions ---

	// Runs action on this node (retained until it ends) and returns it.
	Action* runAction(Action* action);
	void stopAllActions();
	void stopAction(Action* action);
	void stopActionByTag(int tag);
	Action* getActionByTag(int tag) const;
	size_t numberOfRunningActions() const;

	// --- Scheduling ---

	// Calls update(dt) every frame from now on.
	void scheduleUpdate();
	void unscheduleUpdate();
	// Per-frame work of subclasses that called scheduleUpdate().
	virtual void update(float dt);

	// Calls a member of this node every `interval` seconds (0 = every frame).
	template <class T>
	void schedule(void (T::*fn)(float), float interval = 0.0f) {
		scheduleTimer(scheduleFn(fn), interval, Scheduler::kRepeatForever, 0.0f);
	}
	// The same, first after `delay` and then `repeat` more times.
	template <class T>
	void schedule(void (T::*fn)(float), float interval, uint32_t repeat, float delay) {
		scheduleTimer(scheduleFn(fn), interval, repeat, delay);
	}
	// Calls a member once after `delay` seconds.
	template <class T>
	void scheduleOnce(void (T::*fn)(float), float delay) {
		scheduleTimer(scheduleFn(fn), 0.0f, 0, delay);
	}
	template <class T>
	void unschedule(void (T::*fn)(float)) {
		unscheduleTimer(scheduleFn(fn));
	}
	template <class T>
	bool isScheduled(void (T::*fn)(float)) const {
		return isTimerScheduled(scheduleFn(fn));
	}

	// Function callbacks, keyed by a name unique within this node.
	void schedule(const std::string& key, std::function<void(float)> fn, float interval = 0.0f,
	              uint32_t repeat = Scheduler::kRepeatForever, float delay = 0.0f);
	void scheduleOnce(const std::string& key, std::function<void(float)> fn, float delay);
	void unschedule(const std::string& key);
	bool isScheduled(const std::string& key) const;

	void unscheduleAllSelectors();

	// Pauses and resumes this node's actions and callbacks (not its children's).
	void pauseSchedulerAndActions();
	void resumeSchedulerAndActions();

	// Public for create() and subclasses; always go through a factory.
	Node();

protected:
	~Node() override;

	// The transform changed (position, scale, anchor...); drawables re-read it.
	void markTransformDirty() { m_transformDirty = true; }

private:
	void scheduleTimer(ScheduleFn fn, float interval, uint32_t repeat, float delay);
	void unscheduleTimer(ScheduleFn fn);
	bool isTimerScheduled(ScheduleFn fn) const;
	void insertChild(Node* child, int z);
	void detachChild(size_t index, bool cleanup);
	// Recomputes m_clearHidesAll and passes a change up to the parent.
	void refreshClearHidesAll();

	std::vector<Node*> m_children;
	Node* m_parent = nullptr;

	Vec2 m_position;
	Vec2 m_anchorPoint;
	Size m_contentSize;
	float m_scaleX = 1.0f;
	float m_scaleY = 1.0f;
	float m_rotation = 0.0f;
	int m_zOrder = 0;
	int m_tag = kInvalidTag;
	Color3B m_color;
	uint8_t m_opacity = 255;
	bool m_visible = true;
	bool m_ignoreAnchorPointForPosition = false;
	bool m_running = false;
	bool m_cascadeOpacity = false;
	bool m_cascadeColor = false;
	// At a displayed opacity of 0 nothing in this subtree can show: no
	// children, or it cascades opacity and so does each child's subtree.
	bool m_clearHidesAll = true;
	uint8_t m_displayedOpacity = 255;
	Color3B m_displayedColor;

	mutable AffineTransform m_transform;
	mutable bool m_transformDirty = true;
};

}  // namespace mv
