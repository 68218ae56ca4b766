#include <gtest/gtest.h>

#include "base/AutoreleasePool.h"
#include "base/Ref.h"
#include "support/EngineTest.h"

namespace mv {
namespace {

// Counts live instances so a test can see exactly when one dies.
class Probe : public Ref {
public:
	static Probe* create(bool succeed) { return createAutoreleased<Probe>(succeed); }
	bool init(bool succeed) { return succeed; }
	Probe() { ++alive; }
	~Probe() override { --alive; }
	static inline int alive = 0;
};

using RefTest = test::EngineTest;

TEST_F(RefTest, CreateIsAutoreleasedAndDiesAtTheEndOfTheFrame) {
	// The counter is static and shared by the tests, so each one that reads it starts it at zero.
	Probe::alive = 0;
	Probe* p = Probe::create(true);
	ASSERT_NE(p, nullptr);
	EXPECT_EQ(p->getReferenceCount(), 1u);
	EXPECT_TRUE(AutoreleasePool::current().contains(p));
	EXPECT_EQ(Probe::alive, 1);
	driver.step(1);
	EXPECT_EQ(Probe::alive, 0);
}

TEST_F(RefTest, FailedSetUpReturnsNullAndLeaksNothing) {
	Probe::alive = 0;
	EXPECT_EQ(Probe::create(false), nullptr);
	EXPECT_EQ(Probe::alive, 0);
}

TEST_F(RefTest, RetainedObjectOutlivesTheDrainUntilReleased) {
	Probe::alive = 0;
	Probe* p = Probe::create(true);
	p->retain();
	driver.step(3);
	EXPECT_EQ(Probe::alive, 1);
	EXPECT_EQ(p->getReferenceCount(), 1u);
	p->release();
	EXPECT_EQ(Probe::alive, 0);
}

TEST_F(RefTest, RefPtrHoldsOneReferenceThroughCopiesAndMoves) {
	Probe::alive = 0;
	{
		RefPtr<Probe> a(Probe::create(true));
		EXPECT_EQ(a->getReferenceCount(), 2u);
		RefPtr<Probe> b = a;
		EXPECT_EQ(a->getReferenceCount(), 3u);
		RefPtr<Probe> c = std::move(b);
		EXPECT_FALSE(b);
		EXPECT_EQ(c->getReferenceCount(), 3u);
		// Self-assignment keeps the object; through a second name, as real code meets it (and as clang
		// accepts it without a self-assign warning).
		const RefPtr<Probe>& same = c;
		c = same;
		EXPECT_EQ(c->getReferenceCount(), 3u);
		driver.step(1);  // the pool lets go of its reference
		EXPECT_EQ(a->getReferenceCount(), 2u);
		a.reset();
		EXPECT_EQ(Probe::alive, 1);
	}
	EXPECT_EQ(Probe::alive, 0);
}

TEST_F(RefTest, ObjectAutoreleasedWhileDrainingWaitsForTheNextDrain) {
	// A destructor that autoreleases must not be released in the same drain.
	struct Chain : Ref {
		Chain* next = nullptr;
		~Chain() override {
			if (next) next->autorelease();
		}
	};
	Chain* first = new Chain();
	Chain* second = new Chain();
	// Count is now 2: the one from new, which first's destructor passes to the pool, and this one,
	// which keeps second readable.
	second->retain();  // watched
	first->next = second;
	first->autorelease();
	AutoreleasePool::current().drain();
	// The first drain deleted first, which put second into the pool without releasing it yet.
	EXPECT_EQ(second->getReferenceCount(), 2u);
	AutoreleasePool::current().drain();
	EXPECT_EQ(second->getReferenceCount(), 1u);
	second->release();
}

}  // namespace
}  // namespace mv
