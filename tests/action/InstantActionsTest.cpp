/*
 * Checks when instant actions take effect and who keeps the objects involved alive. An action that
 * is run changes nothing until the next step, and a chain of instant actions then completes within
 * that one frame. Test nodes that raise a flag on destruction show when callback objects and
 * self-removing nodes are released. Since an object can be gone after a step, the order of
 * stepping and checking matters.
 */
#include <functional>
#include <string>
#include <vector>

#include "ActionTestSupport.h"
#include "action/CompositeActions.h"
#include "action/InstantActions.h"
#include "action/IntervalActions.h"

namespace mv {
namespace {

using InstantActionsTest = test::ActionTest;

TEST_F(InstantActionsTest, EachHappensInTheFirstFrameAfterItIsRun) {
	// setUp must leave the node in a state where applied is false, or the check before the first
	// step fails. Show therefore needs a node hidden beforehand, while a new node already suits
	// the other rows.
	struct Case {
		const char* what;
		std::function<FiniteTimeAction*()> make;
		std::function<void(Node*)> setUp;
		std::function<bool(const Node*)> applied;
	};
	const Case cases[] = {
	    {"Show", [] { return Show::create(); }, [](Node* n) { n->setVisible(false); },
	     [](const Node* n) { return n->isVisible(); }},
	    {"Hide", [] { return Hide::create(); }, [](Node*) {}, [](const Node* n) { return !n->isVisible(); }},
	    {"ToggleVisibility", [] { return ToggleVisibility::create(); }, [](Node*) {},
	     [](const Node* n) { return !n->isVisible(); }},
	    {"Place",
	     [] {
		     return Place::create({7.0f, -3.0f});
	     },
	     [](Node*) {}, [](const Node* n) { return n->getPosition() == Vec2(7.0f, -3.0f); }},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		Node* node = addNode();
		c.setUp(node);
		node->runAction(c.make());
		EXPECT_FALSE(c.applied(node)) << "nothing happens before the next frame";
		driver.step(1);
		EXPECT_TRUE(c.applied(node));
		EXPECT_FALSE(running(node));
	}
}

TEST_F(InstantActionsTest, ASequenceOfInstantActionsRunsWhollyInOneFrameInOrder) {
	std::vector<std::string> log;
	Node* node = addNode();
	Node* later = addNode();
	// The text pointer is captured by value because the callback outlives the call to record; log
	// is a local of the test and can be captured by reference.
	auto record = [&](const char* what) { return CallFunc::create([&log, what] { log.push_back(what); }); };
	node->runAction(Sequence::create(
	    record("a"), Place::create({5.0f, 5.0f}), record("b"),
	    // Run from inside a step: first stepped in the next frame.
	    CallFunc::create([&] { later->runAction(Sequence::create(record("later"), record("later 2"))); }),
	    Hide::create(), record("c")));
	EXPECT_TRUE(log.empty());

	driver.step(1);
	// The sequence started on the other node during this frame has added nothing yet.
	EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
	EXPECT_EQ(node->getPosition(), Vec2(5.0f, 5.0f));
	EXPECT_FALSE(node->isVisible());
	EXPECT_FALSE(running(node));

	driver.step(1);
	EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "later", "later 2"}));
}

TEST_F(InstantActionsTest, CallFuncNGetsTheTargetAndCallFuncNDItsRetainedObject) {
	Node* node = addNode();
	Node* seenN = nullptr;
	node->runAction(CallFuncN::create([&](Node* target) { seenN = target; }));

	bool objectDestroyed = false;
	// The autorelease pool and the action are the holders of this object; the test itself takes no
	// reference.
	Node* object = test::Watched::create(&objectDestroyed);
	Node* seenTarget = nullptr;
	Ref* seenObject = nullptr;
	node->runAction(CallFuncND::create(
	    [&](Node* target, Ref* o) {
		    seenTarget = target;
		    seenObject = o;
	    },
	    object));
	// Dropping the object between frames leaves it to the action.
	driver.step(1);
	EXPECT_EQ(seenN, node);
	EXPECT_EQ(seenTarget, node);
	// The object is already destroyed here, so the pointers are compared as addresses and nothing
	// may be read through them.
	EXPECT_EQ(seenObject, object);
	// The finished action is released at the end of its frame, and the object with it.
	EXPECT_TRUE(objectDestroyed);
}

TEST_F(InstantActionsTest, CallFuncNDKeepsItsObjectWhileTheActionLives) {
	bool objectDestroyed = false;
	Node* object = test::Watched::create(&objectDestroyed);
	RefPtr<Action> action = CallFuncND::create([](Node*, Ref*) {}, object);
	RefPtr<Action> copy = action->clone();
	driver.step(2);  // the pool drains: only the actions hold the object
	EXPECT_FALSE(objectDestroyed);
	// One reference from the action and one from its clone: cloning shares the object and does not
	// copy it.
	EXPECT_EQ(object->getReferenceCount(), 2u);
	// The original's death must not take the object away from the copy; the last holder frees it.
	action.reset();
	EXPECT_FALSE(objectDestroyed);
	copy.reset();
	EXPECT_TRUE(objectDestroyed);
}

TEST_F(InstantActionsTest, RemoveSelfInASequenceLetsTheRestOfThatFrameRunAndNothingLater) {
	bool destroyed = false;
	test::Watched* node = test::Watched::create(&destroyed);
	scene->addChild(node);
	// Starts as the scene so that a null afterwards proves the callback ran and saw a detached
	// node.
	Node* parentSeen = scene;
	int lateCalls = 0;
	node->runAction(Sequence::create(RemoveSelf::create(), CallFuncN::create([&](Node* target) {
		                                 // Still alive here, and already detached.
		                                 parentSeen = target->getParent();
		                                 target->setPosition(1.0f, 2.0f);
	                                 }),
	                                 DelayTime::create(0.1f), CallFunc::create([&] { ++lateCalls; })));
	// The callback takes no time and still runs in this frame, but the delay outlasts it, so the
	// sequence is cut off there. The node must not be touched after this step.
	driver.step(1);
	EXPECT_EQ(parentSeen, nullptr);
	EXPECT_EQ(scene->getChildrenCount(), 0u);
	EXPECT_TRUE(destroyed) << "released once the frame's actions are done";
	// 20 frames are well past the 0.1 s delay, so a sequence that had survived would have made its
	// call by now.
	driver.step(20);
	EXPECT_EQ(lateCalls, 0) << "the clean-up stopped the sequence";
}

TEST_F(InstantActionsTest, RemoveSelfWithoutCleanupPausesTheRestUntilTheNodeReturns) {
	Node* node = addNode();
	int calls = 0;
	node->runAction(
	    Sequence::create(RemoveSelf::create(false), DelayTime::create(0.05f), CallFunc::create([&] { ++calls; })));
	// Once detached, the node has no parent to hold it; this reference keeps it alive until it is
	// added again.
	RefPtr<Node> keep = node;
	driver.step(10);
	EXPECT_EQ(node->getParent(), nullptr);
	// Ten frames are longer than the 0.05 s delay, so a count of 0 shows that the sequence is
	// paused and not just waiting.
	EXPECT_EQ(calls, 0);
	scene->addChild(node);
	driver.step(10);
	EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace mv
