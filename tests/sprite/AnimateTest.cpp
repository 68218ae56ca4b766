/*
 * Plays frame animations on a sprite and checks, one display frame at a time, which picture is
 * showing. The fixture holds the sprite frames, makeAnimation() wraps four of them in a fresh
 * Animation, and shown() turns the sprite's current picture back into an index. A test hands an
 * action to runAction() and moves it on with driver.step(), so the expected index follows from the
 * number of steps, mostly as n / 6. The cases cover playing once, looping, restoring the first
 * picture, missing frame names and input that cannot be played.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "action/CompositeActions.h"
#include "action/IntervalActions.h"
#include "renderer/Texture2D.h"
#include "sprite/Animate.h"
#include "sprite/Animation.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrame.h"
#include "sprite/SpriteFrameCache.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace mv {
namespace {

// Four 16x16 frames side by side on a size-only texture, plus a separate
// "idle" frame the sprite shows before any animation runs. 0.1 s per frame
// at 1/60 s per display frame: each animation frame lasts 6 display frames.
class AnimateTest : public test::EngineTest {
protected:
	void SetUp() override {
		EngineTest::SetUp();
		Texture2D* texture = Texture2D::createWithRGBA(nullptr, 80, 16);
		ASSERT_NE(texture, nullptr);
		// Frame i covers x from 16 * i to 16 * i + 16, so the fifth, which becomes idle, ends at
		// the texture's width of 80.
		for (int i = 0; i < 5; ++i) {
			frames.emplace_back(SpriteFrame::create(texture, Rect(16.0f * static_cast<float>(i), 0, 16, 16), false,
			                                        Vec2(), Size(16, 16)));
		}
		// idle takes its reference before pop_back() drops the one in the vector.
		idle = frames.back();
		frames.pop_back();
		sprite = Sprite::createWithSpriteFrame(idle.get());
		scene->addChild(sprite);
	}

	// Builds a new Animation on each call, so the loop count and restore flag of one case cannot
	// reach another. The raw pointers are borrowed from frames, which keeps the sprite frames
	// alive.
	Animation* makeAnimation(unsigned loops = 1, bool restore = false) {
		std::vector<SpriteFrame*> raw;
		for (const RefPtr<SpriteFrame>& f : frames)
			raw.push_back(f.get());
		Animation* animation = Animation::createWithSpriteFrames(raw, 0.1f, loops);
		animation->setRestoreOriginalFrame(restore);
		return animation;
	}

	// Which of the four frames the sprite shows: 0..3, 4 for idle, -1 else.
	int shown() const { return shownOn(sprite); }
	int shownOn(const Sprite* s) const {
		// The four animation frames have different rectangles, so at most one of them can match.
		for (size_t i = 0; i < frames.size(); ++i) {
			if (s->isFrameDisplayed(frames[i].get())) return static_cast<int>(i);
		}
		return s->isFrameDisplayed(idle.get()) ? 4 : -1;
	}

	// Held by reference because the tests step the frame loop, and an autoreleased sprite frame
	// that nobody holds dies at the end of a frame.
	std::vector<RefPtr<SpriteFrame>> frames;
	RefPtr<SpriteFrame> idle;
	Sprite* sprite = nullptr;
};

TEST_F(AnimateTest, ShowsFrameKForItsDelayAndEndsOnTheLastOne) {
	Animate* animate = Animate::create(makeAnimation());
	ASSERT_NE(animate, nullptr);
	// Four frames of 0.1 s.
	EXPECT_FLOAT_EQ(animate->getDuration(), 0.4f);
	sprite->runAction(animate);
	EXPECT_EQ(shown(), 4) << "nothing changes before the first step";
	// Display frame n (1-based) has run n/60 s: frame k covers [6k, 6k + 6).
	for (int n = 1; n <= 24; ++n) {
		driver.step();
		// Step 5 still shows frame 0 and step 6 shows frame 1. At step 24 the quotient is 4, one
		// past the end, so it is capped at 3.
		ASSERT_EQ(shown(), std::min(n / 6, 3)) << "after " << n << " display frames";
	}
	EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
	driver.step(10);
	EXPECT_EQ(shown(), 3) << "ends on the last frame";
}

TEST_F(AnimateTest, LoopsRepeatsAndForeverKeepTheFrameGridWithoutDrift) {
	struct Case {
		const char* name;
		int displayFrames;  // how long it runs; 0: forever
		int runFor;
	};
	// Three rounds of 24 display frames make 72; running on to 90 checks that the last picture
	// stays. The endless case runs 50 rounds, enough for a small timing error in each round to add
	// up and show.
	const Case cases[] = {
	    {"loops 3", 72, 90},
	    {"Repeat x3", 72, 90},
	    {"RepeatForever", 0, 1200},
	    {"clone of loops 3", 72, 90},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		// Each case plays on its own sprite, removed at the end, so nothing left over from one can
		// affect the next.
		Sprite* s = Sprite::createWithSpriteFrame(idle.get());
		scene->addChild(s);
		const std::string name = c.name;
		Action* action = nullptr;
		if (name == "loops 3") {
			action = Animate::create(makeAnimation(3));
		} else if (name == "Repeat x3") {
			action = Repeat::create(Animate::create(makeAnimation()), 3);
		} else if (name == "RepeatForever") {
			action = RepeatForever::create(Animate::create(makeAnimation()));
		} else {
			action = Animate::create(makeAnimation(3))->clone();
		}
		// RepeatForever has no duration to compare and is expected to fail this cast. The others
		// last 3 * 0.4 s.
		if (auto* finite = dynamic_cast<FiniteTimeAction*>(action)) {
			EXPECT_NEAR(finite->getDuration(), 1.2f, 1e-6f);
		}
		s->runAction(action);
		for (int n = 1; n <= c.runFor; ++n) {
			driver.step();
			const bool over = c.displayFrames > 0 && n >= c.displayFrames;
			// Step 24 gives 4 % 4 = 0, the start of the second round. At step 72 the same formula
			// would begin a fourth round, so a finished action is held to frame 3 instead.
			const int expected = over ? 3 : (n / 6) % 4;
			ASSERT_EQ(shownOn(s), expected) << "after " << n << " display frames";
		}
		EXPECT_EQ(s->numberOfRunningActions(), c.displayFrames > 0 ? 0u : 1u);
		s->removeFromParent();
	}
}

TEST_F(AnimateTest, RestoringTheOriginalFrameOnEveryWayOfEnding) {
	struct Case {
		const char* name;
		bool restore;
		int stopAfter;  // display frames before stopping; 0: let it end
		int expected;
	};
	// Expected 4 is the idle picture. Stopping after 9 display frames falls within frame 1, since
	// 9 / 6 = 1, and without restore that picture stays.
	const Case cases[] = {
	    {"ends, restore", true, 0, 4},  {"ends, keep", false, 0, 3},          {"stopped, restore", true, 9, 4},
	    {"stopped, keep", false, 9, 1}, {"Repeat ends, restore", true, 0, 4}, {"sequence goes on, restore", true, 0, 4},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		const std::string name = c.name;
		// The sprite is shared by the cases. Stopping an action can itself change the picture, so
		// idle is put back afterwards; it is then what the next Animate finds as the original.
		sprite->stopAllActions();
		sprite->setDisplayFrame(idle.get());
		Action* action = Animate::create(makeAnimation(1, c.restore));
		if (name.starts_with("Repeat")) action = Repeat::create(Animate::create(makeAnimation(1, c.restore)), 2);
		// The original frame is back when the Animate ends, not when the sequence does.
		const bool inSequence = name.starts_with("sequence");
		// The five-second delay is still running after 24 display frames, so the sequence counts
		// as one action while the picture is already back.
		if (inSequence) action = Sequence::create(Animate::create(makeAnimation(1, c.restore)), DelayTime::create(5));
		sprite->runAction(action);
		if (c.stopAfter > 0) {
			driver.step(c.stopAfter);
			sprite->stopAction(action);
		} else {
			// Two rounds of 24 display frames for Repeat, one for the rest.
			driver.step(name.starts_with("Repeat") ? 48 : 24);
			if (inSequence) {
				EXPECT_EQ(sprite->numberOfRunningActions(), 1u);
			} else {
				EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
			}
		}
		EXPECT_EQ(shown(), c.expected);
	}
}

TEST_F(AnimateTest, RestoringBetweenRepeatRoundsNeverShowsTheOriginal) {
	sprite->runAction(Repeat::create(Animate::create(makeAnimation(1, true)), 3));
	for (int n = 1; n < 72; ++n) {
		driver.step();
		// Steps 24 and 48 end one round and begin the next, so they must show frame 0. An index of
		// 4 here would mean that the idle picture flashed up between rounds.
		ASSERT_EQ(shown(), (n / 6) % 4) << "after " << n << " display frames";
	}
	// Step 72 ends the last round, and now the original does come back.
	driver.step();
	EXPECT_EQ(shown(), 4);
}

TEST_F(AnimateTest, MissingFrameNamesAreSkippedAndRecorded) {
	SpriteFrameCache& cache = director().getSpriteFrameCache();
	// walk_1.png is left unregistered on purpose, to make a hole in the middle of the series.
	cache.addSpriteFrame(frames[0].get(), "walk_0.png");
	cache.addSpriteFrame(frames[2].get(), "walk_2.png");
	Animation* animation = Animation::create();
	animation->setDelayPerUnit(0.1f);
	test::LogCapture log;
	EXPECT_TRUE(animation->addSpriteFrameWithName("walk_0.png"));
	EXPECT_FALSE(animation->addSpriteFrameWithName("walk_1.png"));
	EXPECT_TRUE(animation->addSpriteFrameWithName("walk_2.png"));
	EXPECT_FALSE(animation->addSpriteFrame(nullptr));
	EXPECT_EQ(animation->getFrameCount(), 2u);
	EXPECT_EQ(cache.getMisses(), (std::vector<std::string>{"walk_1.png"}));
	// Two additions were refused, and each of the two log tags holds one warning.
	EXPECT_EQ(log.warnings("atlas"), 1);
	EXPECT_EQ(log.warnings("animation"), 1);

	// Two frames, so 0.2 s: the gap closes up.
	Animate* animate = Animate::create(animation);
	EXPECT_FLOAT_EQ(animate->getDuration(), 0.2f);
	sprite->runAction(animate);
	driver.step(6);
	// shown() gives the index in the fixture, so 2 is walk_2.png, the second picture of this
	// animation.
	EXPECT_EQ(shown(), 2);
	cache.clearMisses();
}

TEST_F(AnimateTest, BadInputIsReportedNotFatal) {
	test::LogCapture log;
	EXPECT_EQ(Animate::create(nullptr), nullptr);

	// A plain node cannot show frames: reported at start, then ignored.
	Node* node = Node::create();
	scene->addChild(node);
	node->runAction(Animate::create(makeAnimation()));
	driver.step(30);
	// One warning for the null animation and one for the plain node; 30 steps on the node must not
	// add more.
	EXPECT_EQ(log.warnings("action"), 2);

	// No frames: ends at once and leaves the sprite alone.
	sprite->runAction(Animate::create(Animation::create()));
	driver.step();
	EXPECT_EQ(shown(), 4);
	EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace mv
