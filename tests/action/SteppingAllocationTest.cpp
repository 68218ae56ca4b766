// Steady-state stepping must not touch the heap. This binary replaces the
// global operator new to count; sanitizer builds bring their own allocator,
// so there the check is skipped.
#include <atomic>
#include <cstdlib>
#include <new>

#include "ActionTestSupport.h"
#include "action/Actions.h"

#if defined(__SANITIZE_ADDRESS__)
#define MV_COUNTS_ALLOCATIONS 0
#else
#define MV_COUNTS_ALLOCATIONS 1
#endif

#if MV_COUNTS_ALLOCATIONS
namespace {
std::atomic<unsigned long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
	g_allocations.fetch_add(1, std::memory_order_relaxed);
	if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
	throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
	return ::operator new(size);
}
void operator delete(void* p) noexcept {
	std::free(p);
}
void operator delete[](void* p) noexcept {
	std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
	std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
	std::free(p);
}
#endif

namespace mv {
namespace {

using SteppingAllocationTest = test::ActionTest;

TEST_F(SteppingAllocationTest, RunningEveryKindOfActionAllocatesNothingPerFrame) {
#if !MV_COUNTS_ALLOCATIONS
	GTEST_SKIP() << "allocations are not counted under sanitizers";
#else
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
	const unsigned long before = g_allocations.load();
	driver.step(600);
	EXPECT_EQ(g_allocations.load() - before, 0u);
	EXPECT_GT(calls, callsBefore);
#endif
}

}  // namespace
}  // namespace mv
