// Steady-state stepping must not touch the heap. Sanitizer builds bring their
// own allocator and count nothing, so there the check is skipped.
#include <cstdint>

#include "ActionTestSupport.h"
#include "action/Actions.h"
#include "alloc/AllocationCounter.h"

namespace mv {
namespace {

using SteppingAllocationTest = test::ActionTest;

TEST_F(SteppingAllocationTest, RunningEveryKindOfActionAllocatesNothingPerFrame) {
	if (!AllocationCounter::isCounting()) GTEST_SKIP() << "allocations are not counted under sanitizers";
	int calls = 0;
	for (int i = 0; i < 4; ++i) {
		test::ProgressNode* node = addNode<test::ProgressNode>({10.0f * i, 0.0f});
		node->runAction(RepeatForever::create(Sequence::create({
		    EaseBackOut::create(MoveBy::create(0.13f, {5.0f, 0.0f})),
		    CallFunc::create([&calls] { ++calls; }),
		    Spawn::create(FadeTo::create(0.07f, 10), TintTo::create(0.11f, 1, 2, 3), Show::create()),
		    Blink::create(0.09f, 2),
		    CallFuncN::create([](Node* n) { n->setRotation(0.0f); }),
		    EaseBounceInOut::create(RotateTo::create(0.05f, 170.0f)),
		    EaseIn::create(ScaleTo::create(0.04f, 1.2f), 0.3f),
		    Repeat::create(EaseElasticInOut::create(ScaleBy::create(0.03f, 1.1f)), 2),
		    EaseSineInOut::create(Sequence::create(CatmullRomBy::create(0.1f, {{0, 0}, {3, 3}, {0, 6}}),
		                                           ToggleVisibility::create(), DelayTime::create(0.02f))),
		    ProgressFromTo::create(0.06f, 0.0f, 100.0f),
		    Place::create({10.0f * i, 0.0f}),
		    Hide::create(),
		})));
	}
	driver.step(120);  // a few rounds, so that everything has started once
	const int callsBefore = calls;
	const uint64_t before = AllocationCounter::total();
	driver.step(600);
	EXPECT_EQ(AllocationCounter::total() - before, 0u);
	EXPECT_GT(calls, callsBefore);
}

}  // namespace
}  // namespace mv
