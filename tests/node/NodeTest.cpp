/*
 * Checks scene nodes from their geometry through child order and lifecycle to what they draw. The
 * geometry tests compare transforms and space conversions with points worked out by hand. The
 * lifecycle tests put Tracker nodes into the fixture's running scene, step its driver frame by
 * frame and read the log and counters the nodes keep. The opacity tests need no running scene:
 * they visit a tree directly with a dry-run renderer, then compare the quads it counted and,
 * through CountedSprite, whether the visit got as far as the leaf.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "node/Node.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrame.h"
#include "support/Created.h"
#include "support/EngineTest.h"

namespace mv {
namespace {

using NodeTest = test::EngineTest;

void expectNear(Vec2 actual, Vec2 expected) {
	EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
	EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

TEST_F(NodeTest, NodeToParentTransformPlacesTheAnchorAtThePosition) {
	struct Case {
		const char* what;
		Vec2 position, anchor;
		Size size;
		float scaleX, scaleY, rotation;
		Vec2 local, expected;  // a point in node space and where it lands in the parent
	};
	// Each expected point is (local - anchor * size), scaled, then rotated, then moved by the
	// position. For the corner case, (0, 0) - (50, 25) + (10, 20) = (-40, -5). For the 180 degree
	// case, (2, 1) - (1, 1) = (1, 0) turns to (-1, 0) and lands at (4, 5).
	const Case cases[] = {
	    {"anchor at origin", {10, 20}, {0, 0}, {100, 50}, 1, 1, 0, {0, 0}, {10, 20}},
	    {"centre anchor", {10, 20}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, {50, 25}, {10, 20}},
	    {"corner from centre anchor", {10, 20}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, {0, 0}, {-40, -5}},
	    {"scale pivots on anchor", {0, 0}, {0.5f, 0.5f}, {100, 50}, 2, 3, 0, {100, 50}, {100, 75}},
	    // clockwise: +x turns to -y on screen
	    {"rotation is clockwise", {0, 0}, {0, 0}, {10, 10}, 1, 1, 90, {1, 0}, {0, -1}},
	    {"rotation -90 is counter-clockwise", {0, 0}, {0, 0}, {10, 10}, 1, 1, -90, {1, 0}, {0, 1}},
	    {"rotate about anchor then move", {5, 5}, {0.5f, 0.5f}, {2, 2}, 1, 1, 180, {2, 1}, {4, 5}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		Node* n = Node::create();
		n->setPosition(c.position);
		n->setAnchorPoint(c.anchor);
		n->setContentSize(c.size);
		n->setScaleX(c.scaleX);
		n->setScaleY(c.scaleY);
		n->setRotation(c.rotation);
		expectNear(n->nodeToParentTransform().apply(c.local), c.expected);
	}
}

TEST_F(NodeTest, IgnoringTheAnchorPlacesTheBottomLeftCornerButStillPivotsOnTheAnchor) {
	Node* layer = Node::create();
	layer->setContentSize({100, 50});
	layer->setAnchorPoint({0.5f, 0.5f});
	layer->setIgnoreAnchorPointForPosition(true);
	layer->setPosition({10, 20});
	// The layer has no parent, so world space here is the space its position is given in. The
	// anchor lies at (10 + 50, 20 + 25) = (60, 45), the point that scaling must leave alone.
	expectNear(layer->convertToWorldSpace({0, 0}), {10, 20});
	layer->setScale(2.0f);
	// The centre stays put under scale.
	expectNear(layer->convertToWorldSpace({50, 25}), {60, 45});
}

TEST_F(NodeTest, WorldAndNodeSpaceConvertBothWaysThroughNestedParents) {
	Node* parent = Node::create();
	parent->setPosition({100, 100});
	parent->setRotation(30);
	parent->setScale(1.5f);
	Node* child = Node::create();
	child->setContentSize({40, 20});
	child->setAnchorPoint({0.5f, 0.5f});
	child->setPosition({10, -5});
	child->setRotation(-75);
	parent->addChild(child);
	scene->addChild(parent);

	const Vec2 world(123.0f, 87.0f);
	// A round trip shows only that the two conversions undo each other; both could be wrong in the
	// same way. The last check of this test ties the child to a place found through its parent.
	expectNear(child->convertToWorldSpace(child->convertToNodeSpace(world)), world);
	expectNear(child->convertToNodeSpaceAR(child->convertToWorldSpaceAR({3, 4})), {3, 4});
	// The anchor of the child is its position in the parent.
	expectNear(child->convertToWorldSpaceAR({0, 0}), parent->convertToWorldSpace({10, -5}));
}

TEST_F(NodeTest, ChildrenSortByZAndKeepArrivalOrderAmongEqualZ) {
	auto named = [](int tag) {
		Node* n = Node::create();
		n->setTag(tag);
		return n;
	};
	Node* parent = Node::create();
	parent->addChild(named(1), 5);
	parent->addChild(named(2), 0);
	parent->addChild(named(3), 5);
	parent->addChild(named(4), -1);
	parent->addChild(named(5), 0);
	// Reads the child list as it stands, with no visit or frame in between, so adding and
	// reordering must leave it sorted by the time it is read.
	auto order = [&] {
		std::vector<int> tags;
		for (Node* c : parent->getChildren())
			tags.push_back(c->getTag());
		return tags;
	};
	EXPECT_EQ(order(), (std::vector<int>{4, 2, 5, 1, 3}));

	// Reordering moves a child after those already at its new z.
	parent->reorderChild(parent->getChildByTag(2), 5);
	EXPECT_EQ(order(), (std::vector<int>{4, 5, 1, 3, 2}));
	EXPECT_EQ(parent->getChildByTag(2)->getZOrder(), 5);
}

TEST_F(NodeTest, AddChildWithTagAndRemoveByTag) {
	Node* parent = Node::create();
	Node* child = Node::create();
	parent->addChild(child, 3, 77);
	EXPECT_EQ(parent->getChildByTag(77), child);
	EXPECT_EQ(child->getParent(), parent);
	EXPECT_EQ(child->getZOrder(), 3);
	EXPECT_EQ(parent->getChildByTag(78), nullptr);
	parent->removeChildByTag(77);
	EXPECT_EQ(parent->getChildrenCount(), 0u);
}

// Records its lifecycle and counts its callbacks.
class Tracker : public Node {
public:
	// The log is borrowed, not owned. A tracker writes to it when it leaves a running scene, so a
	// test must take its trackers out of the scene before its local log is destroyed.
	static Tracker* create(std::vector<std::string>* log, const char* name) {
		Tracker* t = test::created(createAutoreleased<Tracker>(), "a tracker");
		t->m_log = log;
		t->m_name = std::string(name);  // not operator=(const char*): GCC 12 -O3 warns falsely (-Wrestrict)
		return t;
	}
	// Logged before chaining, so the log shows the order of the calls.
	void onEnter() override {
		m_log->push_back(m_name + " enter");
		Node::onEnter();
	}
	void onExit() override {
		m_log->push_back(m_name + " exit");
		Node::onExit();
	}
	void update(float) override { ++updates; }
	void tick(float) { ++ticks; }
	int updates = 0;
	int ticks = 0;

private:
	std::vector<std::string>* m_log = nullptr;
	std::string m_name;
};

TEST_F(NodeTest, EnterAndExitFollowTheRunningSceneThroughTheSubtree) {
	std::vector<std::string> log;
	Tracker* parent = Tracker::create(&log, "parent");
	Tracker* child = Tracker::create(&log, "child");
	parent->addChild(child);
	EXPECT_TRUE(log.empty()) << "not in a running scene yet";
	scene->addChild(parent);
	// The child's line is written while the parent's chained Node::onEnter runs. Without that
	// chained call the child would never enter.
	EXPECT_EQ(log, (std::vector<std::string>{"parent enter", "child enter"}));
	EXPECT_TRUE(child->isRunning());
	log.clear();
	parent->removeFromParent();
	EXPECT_EQ(log, (std::vector<std::string>{"parent exit", "child exit"}));
	EXPECT_FALSE(child->isRunning());
}

TEST_F(NodeTest, CallbacksPauseOffSceneAndStopForGoodOnCleanup) {
	std::vector<std::string> log;
	Tracker* t = Tracker::create(&log, "t");
	// Holds the node through the spells when no parent does; the release at the end of the test
	// balances it.
	t->retain();
	t->scheduleUpdate();
	t->schedule(&Tracker::tick);
	driver.step(2);
	EXPECT_EQ(t->updates, 0) << "a node out of the running scene waits";

	scene->addChild(t);
	driver.step(2);
	EXPECT_EQ(t->updates, 2);
	EXPECT_EQ(t->ticks, 2);

	t->removeFromParent(false);  // no clean-up: paused, resumes on return
	driver.step(2);
	EXPECT_EQ(t->updates, 2);
	scene->addChild(t);
	driver.step(1);
	EXPECT_EQ(t->updates, 3);

	// The node stays in the running scene here, so this pause is separate from the one that
	// leaving the scene brings. Both counters stand at 3 before it and reach 4 with the single
	// frame after the resume.
	t->pauseSchedulerAndActions();
	driver.step(2);
	EXPECT_EQ(t->ticks, 3);
	t->resumeSchedulerAndActions();
	driver.step(1);
	EXPECT_EQ(t->ticks, 4);

	t->removeFromParent(true);
	// Entering the scene resumes callbacks that were paused, but the clean-up left none to resume,
	// so both counters stay at 4.
	scene->addChild(t);
	driver.step(2);
	EXPECT_EQ(t->updates, 4 - 0) << "clean-up dropped the update for good";
	EXPECT_EQ(t->ticks, 4);
	t->removeFromParent();
	t->release();
}

TEST_F(NodeTest, RemovingAScheduledNodeWithCleanupFreesIt) {
	std::vector<std::string> log;
	Tracker* t = Tracker::create(&log, "t");
	scene->addChild(t);
	t->scheduleUpdate();
	EXPECT_GT(t->getReferenceCount(), 1u) << "the scheduler keeps its target alive";
	t->removeFromParent();
	// The test holds no reference of its own, so t must not be used after the removal. The check
	// asks the scheduler for its count instead.
	driver.step(1);
	EXPECT_EQ(director().getScheduler().updateCount(), 0u);
}

TEST_F(NodeTest, BoundingBoxIsTheHullInParentSpace) {
	Node* n = Node::create();
	n->setContentSize({10, 20});
	n->setAnchorPoint({0.5f, 0.5f});
	n->setPosition({100, 100});
	n->setRotation(90);
	const Rect box = n->boundingBox();
	// A quarter turn swaps the sides: the 10 x 20 node centred on (100, 100) covers x from 90 to
	// 110 and y from 95 to 105.
	EXPECT_NEAR(box.minX(), 90, 1e-3);
	EXPECT_NEAR(box.minY(), 95, 1e-3);
	EXPECT_NEAR(box.size.width, 20, 1e-3);
	EXPECT_NEAR(box.size.height, 10, 1e-3);
}

// A sprite that counts the visits that reach it.
class CountedSprite : public Sprite {
public:
	void visit(Renderer& renderer, const AffineTransform& parent, uint8_t opacity, Color3B color) override {
		++visits;
		Sprite::visit(renderer, parent, opacity, color);
	}
	int visits = 0;
};

CountedSprite* countedSprite() {
	CountedSprite* s = createAutoreleased<CountedSprite>();
	// The frame gives the sprite a quad to draw, so each visible sprite adds one to the count. The
	// tests compare counts only, so the texture needs no pixels.
	s->setDisplayFrame(SpriteFrame::create(Texture2D::createWithRGBA(nullptr, 8, 8)));
	return s;
}

uint32_t quadsDrawn(Node* root) {
	// A new renderer for each call keeps the quads of an earlier draw out of the count. The visit
	// counters of the sprites are not reset and add up over calls.
	Renderer renderer;
	renderer.setDryRun(true);
	root->visit(renderer, AffineTransform(), 255, Color3B{});
	return renderer.getStats().quads;
}

TEST_F(NodeTest, AFadedOutSubtreeIsSkippedOnlyWhenNothingBelowCanShow) {
	// root (opacity 0) > middle (sprite) > leaf (sprite): the leaf shows at
	// full opacity exactly when some node with children on the way stops
	// the cascade.
	struct Case {
		const char* name;
		bool rootCascades;
		bool middleCascades;
		uint32_t quads;
		bool leafVisited;
	};
	// In the second case the middle sprite still takes 0 from the root and draws nothing, while
	// the leaf starts afresh from its own opacity: one quad. In the third the root keeps its 0 to
	// itself, so both sprites draw.
	const Case cases[] = {
	    {"all cascade: nothing shows, nothing below is visited", true, true, 0, false},
	    {"the middle stops the cascade: the leaf shows", true, false, 1, true},
	    {"the root does not cascade: both show", false, true, 2, true},
	};
	for (const Case& c : cases) {
		Node* root = Node::create();
		root->setOpacity(0);
		root->setCascadeOpacityEnabled(c.rootCascades);
		CountedSprite* middle = countedSprite();
		middle->setCascadeOpacityEnabled(c.middleCascades);
		CountedSprite* leaf = countedSprite();
		middle->addChild(leaf);
		root->addChild(middle);
		EXPECT_EQ(quadsDrawn(root), c.quads) << c.name;
		// Checked apart from the quads, because a leaf visited at opacity 0 would also draw
		// nothing; only the counter shows that the subtree was skipped.
		EXPECT_EQ(leaf->visits > 0, c.leafVisited) << c.name;
	}
}

TEST_F(NodeTest, TheFadedOutSkipFollowsLaterChangesToTheTree) {
	Node* root = Node::create();
	root->setOpacity(0);
	root->setCascadeOpacityEnabled(true);
	CountedSprite* middle = countedSprite();
	middle->setCascadeOpacityEnabled(true);
	root->addChild(middle);
	EXPECT_EQ(quadsDrawn(root), 0u);

	// A non-cascading node with a child, added deep down, shows through.
	Node* holder = Node::create();
	// The holder draws nothing itself, so the one quad expected below is its child's. The change
	// happens two levels under the root, whose own settings stay the same, so an answer remembered
	// at the root has to be renewed.
	holder->addChild(countedSprite());
	middle->addChild(holder);
	EXPECT_EQ(quadsDrawn(root), 1u);

	// Cascading again (or gone), it no longer does.
	holder->setCascadeOpacityEnabled(true);
	EXPECT_EQ(quadsDrawn(root), 0u);
	holder->setCascadeOpacityEnabled(false);
	EXPECT_EQ(quadsDrawn(root), 1u);
	holder->removeFromParent();
	EXPECT_EQ(quadsDrawn(root), 0u);

	// Turning the middle's cascade off lets its own children show.
	middle->addChild(countedSprite());
	middle->setCascadeOpacityEnabled(false);
	EXPECT_EQ(quadsDrawn(root), 1u);

	// Faded back in, everything draws again.
	root->setOpacity(255);
	// The two quads are the middle sprite and the child added last; the root is a plain node and
	// the holder has left the tree.
	EXPECT_EQ(quadsDrawn(root), 2u);
}

}  // namespace
}  // namespace mv
