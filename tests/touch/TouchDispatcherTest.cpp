/*
 * Pins down the order and the reach of touch delivery by TouchDispatcher. Handlers append a line
 * to a shared log for each call, so the order of the lines is the order of delivery. Most tests
 * register handlers with a priority and a swallow flag, dispatch a few phases by touch id, and
 * compare the whole log, so that an extra call fails a test just as a missing one does.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "touch/TouchDispatcher.h"

namespace mv {
namespace {

// A handler that logs every event it gets and claims as told.
class Handler : public TouchDelegate {
public:
	Handler(std::string name, std::vector<std::string>* log, bool claims = true)
	    : m_name(std::move(name)), m_log(log), m_claims(claims) {}

	bool touchBegan(const Touch& t) override {
		m_log->push_back(m_name + " began " + std::to_string(t.id));
		// Runs in the middle of a dispatch, before the claim is returned, so a test can change the
		// dispatcher's list while it is being walked.
		if (onBegan) onBegan();
		return m_claims;
	}
	void touchMoved(const Touch& t) override { m_log->push_back(m_name + " moved " + std::to_string(t.id)); }
	void touchEnded(const Touch& t) override { m_log->push_back(m_name + " ended " + std::to_string(t.id)); }
	void touchCancelled(const Touch& t) override { m_log->push_back(m_name + " cancelled " + std::to_string(t.id)); }

	std::function<void()> onBegan;

private:
	std::string m_name;
	// Borrowed: the log must outlive the handler, so the tests declare it first.
	std::vector<std::string>* m_log;
	bool m_claims;
};

using Log = std::vector<std::string>;

TEST(TouchDispatcherTest, LowerPriorityFirstAndTiesInRegistrationOrder) {
	Log log;
	TouchDispatcher d;
	Handler late("late", &log, false), first("first", &log, false), second("second", &log, false),
	    low("low", &log, false);
	// Registered out of priority order on purpose: sorting must bring low (-128) to the front,
	// while first and second, both at 0, keep the order they were added in. Nobody claims, so the
	// touch travels down the whole list.
	d.addTargetedDelegate(&late, 10, false);
	d.addTargetedDelegate(&first, 0, false);
	d.addTargetedDelegate(&second, 0, false);
	d.addTargetedDelegate(&low, -128, false);
	d.dispatch(TouchPhase::Began, 1, {0, 0});
	EXPECT_EQ(log, (Log{"low began 1", "first began 1", "second began 1", "late began 1"}));
}

TEST(TouchDispatcherTest, ASwallowingClaimerHidesTheTouchFromEveryoneAfterIt) {
	Log log;
	TouchDispatcher d;
	Handler button("button", &log), hero("hero", &log);
	d.addTargetedDelegate(&button, -128, true);
	d.addTargetedDelegate(&hero, -1, true);
	// The button claims and swallows here, so hero never hears a began and therefore gets no moved
	// or ended either.
	d.dispatch(TouchPhase::Began, 1, {0, 0});
	d.dispatch(TouchPhase::Moved, 1, {1, 0});
	d.dispatch(TouchPhase::Ended, 1, {1, 0});
	EXPECT_EQ(log, (Log{"button began 1", "button moved 1", "button ended 1"}));
}

TEST(TouchDispatcherTest, AHandlerThatPassesLetsTheNextClaim) {
	Log log;
	TouchDispatcher d;
	Handler button("button", &log, false), hero("hero", &log);
	// The swallow flag takes effect only together with a claim: the button refuses the touch, so
	// hero still gets it and is the only one to hear its end.
	d.addTargetedDelegate(&button, -128, true);
	d.addTargetedDelegate(&hero, -1, true);
	d.dispatch(TouchPhase::Began, 1, {0, 0});
	d.dispatch(TouchPhase::Ended, 1, {0, 0});
	EXPECT_EQ(log, (Log{"button began 1", "hero began 1", "hero ended 1"}));
}

TEST(TouchDispatcherTest, NonSwallowingClaimersAllFollowTheirTouch) {
	Log log;
	TouchDispatcher d;
	Handler a("a", &log), b("b", &log), passer("passer", &log, false);
	d.addTargetedDelegate(&a, 0, false);
	// Sits between the two claimers: it hears the began but refuses it, so the later phases must
	// skip it without cutting off b behind it.
	d.addTargetedDelegate(&passer, 1, false);
	d.addTargetedDelegate(&b, 2, false);
	d.dispatch(TouchPhase::Began, 1, {0, 0});
	d.dispatch(TouchPhase::Moved, 1, {0, 0});
	d.dispatch(TouchPhase::Cancelled, 1, {0, 0});
	EXPECT_EQ(log, (Log{"a began 1", "passer began 1", "b began 1", "a moved 1", "b moved 1", "a cancelled 1",
	                    "b cancelled 1"}));
}

TEST(TouchDispatcherTest, SeveralFingersAreTrackedByIdAndStrayEventsIgnored) {
	Log log;
	TouchDispatcher d;
	Handler a("a", &log);
	d.addTargetedDelegate(&a, 0, true);
	d.dispatch(TouchPhase::Began, 1, {0, 0});
	d.dispatch(TouchPhase::Began, 2, {5, 5});
	EXPECT_EQ(d.activeTouchCount(), 2u);
	// The fingers end in another order than they began, so each event must be matched by id and
	// not by position in a list.
	d.dispatch(TouchPhase::Ended, 2, {5, 5});
	d.dispatch(TouchPhase::Moved, 1, {1, 1});
	d.dispatch(TouchPhase::Ended, 7, {0, 0});  // never began
	d.dispatch(TouchPhase::Ended, 1, {1, 1});
	EXPECT_EQ(log, (Log{"a began 1", "a began 2", "a ended 2", "a moved 1", "a ended 1"}));
	EXPECT_EQ(d.activeTouchCount(), 0u);
}

TEST(TouchDispatcherTest, TouchCarriesStartPreviousAndCurrentLocation) {
	struct Recorder : TouchDelegate {
		bool touchBegan(const Touch&) override { return true; }
		void touchMoved(const Touch& t) override { last = t; }
		Touch last;
	} r;
	TouchDispatcher d;
	d.addTargetedDelegate(&r, 0, true);
	d.dispatch(TouchPhase::Began, 3, {1, 2});
	// Two moves are needed to tell the three points apart: after the first, the previous point
	// would still be the start, (1, 2).
	d.dispatch(TouchPhase::Moved, 3, {3, 4});
	d.dispatch(TouchPhase::Moved, 3, {5, 6});
	EXPECT_EQ(r.last.start, Vec2(1, 2));
	EXPECT_EQ(r.last.previous, Vec2(3, 4));
	EXPECT_EQ(r.last.location, Vec2(5, 6));
}

TEST(TouchDispatcherTest, HandlersAddedOrRemovedDuringDispatchCountFromTheNextEvent) {
	Log log;
	TouchDispatcher d;
	Handler a("a", &log, false), b("b", &log, false), added("added", &log, false);
	a.onBegan = [&] {
		// The callback runs again for touch 2, when added is already registered; the check keeps
		// the change to a single time.
		if (!d.hasDelegate(&added)) {
			d.addTargetedDelegate(&added, -500, false);  // would be first, but only from the next touch
			d.removeDelegate(&b);                        // still hears this touch
		}
	};
	d.addTargetedDelegate(&a, 0, false);
	d.addTargetedDelegate(&b, 1, false);
	d.dispatch(TouchPhase::Began, 1, {0, 0});
	d.dispatch(TouchPhase::Began, 2, {0, 0});
	EXPECT_EQ(log, (Log{"a began 1", "b began 1", "added began 2", "a began 2"}));
}

TEST(TouchDispatcherTest, RemovedClaimerHearsNothingMore) {
	Log log;
	TouchDispatcher d;
	Handler a("a", &log);
	d.addTargetedDelegate(&a, 0, true);
	d.dispatch(TouchPhase::Began, 1, {0, 0});
	// The claimer leaves while its touch is still down. The ended event then has nobody to reach,
	// but the touch must not stay counted as active.
	d.removeDelegate(&a);
	d.dispatch(TouchPhase::Ended, 1, {0, 0});
	EXPECT_EQ(log, (Log{"a began 1"}));
	EXPECT_EQ(d.activeTouchCount(), 0u);
}

TEST(TouchDispatcherTest, CancelAllEndsEveryTouchForItsClaimers) {
	Log log;
	TouchDispatcher d;
	Handler a("a", &log);
	d.addTargetedDelegate(&a, 0, true);
	d.dispatch(TouchPhase::Began, 1, {0, 0});
	d.dispatch(TouchPhase::Began, 2, {0, 0});
	d.cancelAll();
	// The expected order is exact: the touch that began last, 2, is cancelled first.
	EXPECT_EQ(log, (Log{"a began 1", "a began 2", "a cancelled 2", "a cancelled 1"}));
	EXPECT_EQ(d.activeTouchCount(), 0u);
}

TEST(TouchDispatcherTest, DisabledDispatcherDropsNewTouchesButLetsOldOnesEnd) {
	Log log;
	TouchDispatcher d;
	Handler a("a", &log);
	d.addTargetedDelegate(&a, 0, true);
	d.dispatch(TouchPhase::Began, 1, {0, 0});
	d.setEnabled(false);
	// Touch 2 leaves no line in the log, while touch 1, claimed before the switch, still gets its
	// end and so leaves no handler waiting.
	d.dispatch(TouchPhase::Began, 2, {0, 0});
	d.dispatch(TouchPhase::Ended, 1, {0, 0});
	EXPECT_EQ(log, (Log{"a began 1", "a ended 1"}));
}

TEST(TouchDispatcherTest, SetPriorityReordersTheHandler) {
	Log log;
	TouchDispatcher d;
	Handler a("a", &log, false), b("b", &log, false);
	d.addTargetedDelegate(&a, 0, false);
	d.addTargetedDelegate(&b, 1, false);
	// Moves a from 0 to 2, past b at 1, without registering it again.
	d.setPriority(&a, 2);
	d.dispatch(TouchPhase::Began, 1, {0, 0});
	EXPECT_EQ(log, (Log{"b began 1", "a began 1"}));
}

}  // namespace
}  // namespace mv
