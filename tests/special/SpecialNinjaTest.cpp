// The special-stage hero: where it stands on a star and how it rides it, the
// leap and the second leap, which touches it claims, the slow motion of a
// big-bug kill, the fall that ends a visit and the fall back in from above,
// the five variants against the generated atlases, and steady frames.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alloc/AllocationCounter.h"
#include "app/GameController.h"
#include "audio/AudioEngine.h"
#include "audio/RecordingAudioEngine.h"
#include "director/Director.h"
#include "menus/TextureManager.h"
#include "node/Scene.h"
#include "play/ScaleNode.h"
#include "profile/GameCount.h"
#include "profile/ProfileTestFixture.h"
#include "special/SpecialBug.h"
#include "special/SpecialLayer.h"
#include "special/SpecialNinja.h"
#include "special/SpecialNinjaHeroes.h"
#include "special/SpecialStar.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrameCache.h"
#include "support/LogCapture.h"
#include "touch/TouchDispatcher.h"

#ifndef MV_ASSET_ROOT
#error "MV_ASSET_ROOT must name the generated asset root"
#endif

namespace mv::test {
namespace {

constexpr float kPi = 3.14159265f;
const Vec2 kStarAt{480.0f, 300.0f};
// The hero rides this far from the centre of a star of radius 80.
constexpr float kRide = 80.0f + 40.0f;

float radians(float degrees) {
	return degrees * kPi / 180.0f;
}

// How far apart two angles are, in degrees, ignoring whole turns.
float angleGap(float a, float b) {
	// fmod keeps the sign of the difference, so a negative rest is moved up by a turn, and then
	// the shorter way round is taken. For 10 and 350 the difference is -340, which becomes 20, and
	// the smaller of 20 and 340 is 20.
	float d = std::fmod(a - b, 360.0f);
	if (d < 0.0f) d += 360.0f;
	return std::min(d, 360.0f - d);
}

// Where the hero rides at place `angle` on the star.
Vec2 rimPoint(float angle) {
	// The sine is negated because places on the star run clockwise while y points up. 270 degrees
	// is the top, (480, 420), 90 the bottom, (480, 180), and 0 the right side.
	return kStarAt + Vec2(std::cos(radians(angle)), -std::sin(radians(angle))) * kRide;
}

// Takes every touch it is offered, below the hero's priority.
struct Below : TouchDelegate {
	bool touchBegan(const Touch&) override {
		// The count tells the tests whether a touch got past the hero: it rises when the hero lets
		// the touch go and stays the same when the hero claims it.
		++began;
		return true;
	}
	int began = 0;
};

class SpecialNinjaTest : public GameStateTest {
protected:
	void SetUp() override {
		GameStateTest::SetUp();
		Director::getInstance().getFileUtils().setAssetRoot(MV_ASSET_ROOT);
		// install returns the engine that was in use. It is kept so that TearDown can put it back.
		m_previousAudio = AudioEngine::install(&audio);
		// The tests count played sounds and send touches, so sound must be on, and the stage type
		// and show type must match what the hero asks for before it claims a touch.
		GameController::getInstance().setSoundOn(true);
		ScaleNode::setStageType(ScaleNode::kSpecialStage);
		SpecialLayer::setShowType(0);
	}

	void TearDown() override {
		// These values are static and outlive the fixture, so they are reset for the tests that
		// follow. The audio engine has to be replaced here too, because the recording one is a
		// member and dies with the fixture.
		ScaleNode::setStageType(ScaleNode::kNormalStage);
		SpecialLayer::setShowType(0);
		SpecialLayer::SCORE = 0;
		SpecialLayer::IS_SHOW = false;
		AudioEngine::install(m_previousAudio);
		GameStateTest::TearDown();
	}

	// Scene -> layer -> arena -> (star, hero), as the special stage holds
	// them, with the play set of `hero` loaded. The star sits at (480, 300),
	// radius 80, still. The layer is a plain visible node unless one is given.
	SpecialNinja* build(int hero = 1, Node* givenLayer = nullptr) {
		// The hero type is set before the load, because the load picks the play set by it. In the
		// other order the hero could look for frames of a set that is not there.
		GameController::getInstance().setNinjaType(hero);
		TextureManager::loadGameScene();
		Director::getInstance().runWithScene(Scene::create());
		layer = givenLayer ? givenLayer : Node::create();
		Director::getInstance().getRunningScene()->addChild(layer);
		arena = Node::create();
		layer->addChild(arena);
		star = SpecialStar::create();
		star->setPosition(kStarAt);
		star->setSpeed(0.0f);
		arena->addChild(star);
		ninja = SpecialNinja::createForHero(hero);
		EXPECT_NE(ninja, nullptr);
		arena->addChild(ninja);
		// Ties the hero to the star it will ride. standAt relies on this link, since it gives a
		// position and no star.
		ninja->setOnStar(star);
		return ninja;
	}

	// Lands the hero on the star's rim at place `angle`.
	void standAt(float angle) {
		// Leaves the standing state first, so that the last line is a real change of state and
		// lands the hero anew. The position is set in between, because landing works out the angle
		// from where the hero is at that moment.
		if (ninja->getNinjaState() == SpecialNinja::kStanding) ninja->setNinjaState(SpecialNinja::kOut);
		ninja->setPosition(rimPoint(angle));
		ninja->setNinjaState(SpecialNinja::kStanding);
	}

	// Calls the hero directly, without the dispatcher, so priorities and other delegates play no
	// part. Tests about who claims a touch use touchScreen.
	bool tap() { return ninja->touchBegan(Touch{}); }

	void step(int frames = 1) { driver.step(frames); }

	// Taps through the dispatcher, as a finger does.
	void touchScreen() {
		// Sends the end of the touch with the same id as its start, so no touch is left open when
		// the next one begins.
		TouchDispatcher& touches = Director::getInstance().getTouchDispatcher();
		touches.dispatch(TouchPhase::Began, 1, Vec2(480.0f, 320.0f));
		touches.dispatch(TouchPhase::Ended, 1, Vec2(480.0f, 320.0f));
	}

	bool shows(const Sprite* sprite, const std::string& frame) const {
		// The null check comes first because a frame name that is not found may also give null.
		// Two nulls would compare equal and report a picture that is not shown.
		return sprite->getDisplayFrame() != nullptr &&
		       sprite->getDisplayFrame() == Director::getInstance().getSpriteFrameCache().findFrame(frame);
	}

	RecordingAudioEngine audio;
	// Plain pointers to the nodes of the latest build. The scene holds the nodes, and another
	// build in the same test points these at new ones.
	Node* layer = nullptr;
	Node* arena = nullptr;
	SpecialStar* star = nullptr;
	SpecialNinja* ninja = nullptr;
	// One step is a sixtieth of a second, so frame counts in the tests turn into seconds by
	// dividing by 60.
	FrameDriver driver{1.0f / 60.0f};

private:
	AudioEngine* m_previousAudio = nullptr;
};

// --- On a star ---

TEST_F(SpecialNinjaTest, StandsWhereItMetTheStarAndRidesItsRim) {
	build();
	star->setSpeed(0.0f);
	struct Case {
		Vec2 from;  // where the hero touches, from the star's centre
		float angle;
	};
	// The touching points lie at different distances, 150 straight out and about 127 on the
	// diagonals. Only the direction may decide the angle, and the next update must bring the hero
	// to 120 from the centre in each case.
	const Case cases[] = {
	    {{0, 150}, 270}, {{0, -150}, 90},  {{150, 0}, 0},     {{-150, 0}, 180},
	    {{90, 90}, 315}, {{-90, 90}, 225}, {{-90, -90}, 135}, {{90, -90}, 45},
	};
	int stands = 0;
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << "from (" << c.from.x << ", " << c.from.y << ")");
		// Goes out and back to standing, so that each case is a landing of its own and plays the
		// landing sound once.
		ninja->setNinjaState(SpecialNinja::kOut);
		ninja->setPosition(kStarAt + c.from);
		ninja->setNinjaState(SpecialNinja::kStanding);
		++stands;
		EXPECT_LT(angleGap(ninja->getAngle(), c.angle), 0.01f);
		// Facing away from the star already, for a tap before the next update.
		EXPECT_LT(angleGap(ninja->getRotation(), c.angle + 90.0f), 0.01f);
		EXPECT_EQ(ninja->getNinjaAnimation(), SpecialNinja::kAnimStand);
		EXPECT_TRUE(ninja->getArrow()->isVisible());
		EXPECT_FALSE(ninja->getSwordLight()->isVisible());
		step();
		// On the rim along the same line, feet to the star.
		const Vec2 rim = kStarAt + c.from * (kRide / c.from.length());
		EXPECT_NEAR(ninja->getPositionX(), rim.x, 0.01f);
		EXPECT_NEAR(ninja->getPositionY(), rim.y, 0.01f);
		EXPECT_LT(angleGap(ninja->getRotation(), c.angle + 90.0f), 0.01f);
	}
	EXPECT_EQ(audio.plays("m_stand"), stands);
}

TEST_F(SpecialNinjaTest, RidesATurningStarAtItsSpeed) {
	build();
	struct Case {
		float speed;      // degrees a frame
		float perSecond;  // degrees a second
	};
	// The star's speed is in degrees a frame, so 2 x 60 gives 120 degrees a second, and a negative
	// speed turns the other way.
	for (const Case& c : {Case{2.0f, 120.0f}, Case{-2.5f, -150.0f}}) {
		SCOPED_TRACE(c.speed);
		star->setSpeed(c.speed);
		standAt(270.0f);
		const float start = ninja->getAngle();
		step(60);
		// The plain difference is compared, so the angle must run on past a full turn. From 270
		// the first case ends at 390, and folding that to 30 would give -240 instead of 120.
		EXPECT_NEAR(ninja->getAngle() - start, c.perSecond, 0.01f);
		const Vec2 rim = rimPoint(start + c.perSecond);
		EXPECT_NEAR(ninja->getPositionX(), rim.x, 0.01f);
		EXPECT_NEAR(ninja->getPositionY(), rim.y, 0.01f);
		EXPECT_LT(angleGap(ninja->getRotation(), start + c.perSecond + 90.0f), 0.01f);
	}
}

TEST_F(SpecialNinjaTest, NothingMovesWhileTheStageLayerIsHidden) {
	build();
	star->setSpeed(2.0f);
	standAt(270.0f);
	layer->setVisible(false);
	const Vec2 standing = ninja->getPosition();
	step(10);
	EXPECT_EQ(ninja->getPosition(), standing);

	// A tap is still accepted while the layer is hidden and changes the state, but the arc must
	// not move until the layer shows again.
	ASSERT_TRUE(tap());
	step(10);
	EXPECT_EQ(ninja->getPosition(), standing) << "leaping";

	layer->setVisible(true);
	step();
	EXPECT_GT(ninja->getPositionY(), standing.y);
}

// --- Leaps ---

TEST_F(SpecialNinjaTest, ALeapLaunchesAlongTheFacingAtNinePointsAFrame) {
	build();
	struct Case {
		float place;
		Vec2 speed;
	};
	// On a diagonal the 9 points are shared equally between x and y, about 6.36 each, so the leap
	// is as fast there as it is straight up.
	const float d = 9.0f / std::sqrt(2.0f);
	const Case cases[] = {
	    {270, {0, 9}}, {0, {9, 0}}, {180, {-9, 0}}, {315, {d, d}}, {225, {-d, d}},
	};
	int leaps = 0;
	for (const Case& c : cases) {
		SCOPED_TRACE(c.place);
		standAt(c.place);
		// The counts are set to values other than 0 beforehand, as otherwise a leap that cleared
		// nothing would pass as well.
		SpecialBug::specialBugKillAll = 7;
		SpecialBug::specialBugKillSmall = 3;
		SpecialBug::specialBugKillBig = 2;
		// Tapped before any update since it landed.
		ASSERT_TRUE(tap());
		++leaps;
		EXPECT_EQ(ninja->getNinjaState(), SpecialNinja::kLeaping);
		EXPECT_EQ(ninja->getTapsThisLeap(), 1);
		EXPECT_NEAR(ninja->getSpeedX(), c.speed.x, 1e-3f);
		EXPECT_NEAR(ninja->getSpeedY(), c.speed.y, 1e-3f);
		// A leap starts its own count of small and big kills; the visit's stays.
		EXPECT_EQ(SpecialBug::specialBugKillSmall, 0);
		EXPECT_EQ(SpecialBug::specialBugKillBig, 0);
		EXPECT_EQ(SpecialBug::specialBugKillAll, 7);
		EXPECT_EQ(ninja->getNinjaAnimation(), SpecialNinja::kAnimLeap);
		EXPECT_FALSE(ninja->getArrow()->isVisible());
		EXPECT_TRUE(ninja->getSwordLight()->isVisible());

		const Vec2 from = ninja->getPosition();
		step();
		EXPECT_NEAR(ninja->getPositionX() - from.x, c.speed.x, 1e-3f);
		// The arc loses 0.15 of speed a frame, and after n frames the height lost is half of 0.15
		// x n x n. For the first frame that is 0.075.
		EXPECT_NEAR(ninja->getPositionY() - from.y, c.speed.y - 0.075f, 1e-3f);
	}
	EXPECT_EQ(audio.plays("m_jump"), leaps);
}

TEST_F(SpecialNinjaTest, ALeapStraightUpRisesForSixtyFramesThenFalls) {
	build();
	standAt(270.0f);
	ASSERT_TRUE(tap());
	const Vec2 from = ninja->getPosition();
	int highestFrame = 0;
	float highest = from.y;
	for (int frame = 1; frame <= 120; ++frame) {
		step();
		// Only a strictly greater height counts, so the first frame at the top is the one kept.
		// The height gained is 9 n - 0.075 n x n, which is 270 at frame 60 and 269.925 at both 59
		// and 61.
		if (ninja->getPositionY() > highest) {
			highest = ninja->getPositionY();
			highestFrame = frame;
		}
		EXPECT_NEAR(ninja->getPositionX(), from.x, 0.01f) << "frame " << frame;
		// The hero faces along its movement. Around the top the speed passes through zero and the
		// direction flips, so frames 60 and 61 are left out.
		if (frame < 60) {
			EXPECT_LT(angleGap(ninja->getRotation(), 0.0f), 0.1f) << "rising, frame " << frame;
		} else if (frame > 61) {
			EXPECT_LT(angleGap(ninja->getRotation(), 180.0f), 0.1f) << "falling, frame " << frame;
		}
	}
	EXPECT_EQ(highestFrame, 60);
	// 9 a frame losing 0.15 a frame: 60 x 9 / 2 points up.
	EXPECT_NEAR(highest - from.y, 270.0f, 0.1f);
}

TEST_F(SpecialNinjaTest, TheSecondLeapKeepsTheSideOfTheFirstAndAThirdTapDoesNothing) {
	build();
	struct Case {
		float place;  // on the right side it leaps right, on the left side left
		float rotation;
		float speedX;
	};
	// The second leap has a speed of 7 and goes off 20 degrees from straight up: 0.34202 and
	// 0.93969 are the sine and cosine of 20. That gives about 2.39 sideways and 6.58 upwards. The
	// hero itself is turned by 30 degrees, so its rotation is not the direction of flight here.
	const float v = 10.0f * 0.7f;
	// The counter belongs to a shared object, so the test starts from its present value and
	// follows the rises.
	int doubles = GameCount::getInstance().getDoubleJumpTimes();
	int jumps = 0;
	for (const Case& c : {Case{0, 30, v * 0.34202f}, Case{180, -30, -v * 0.34202f}, Case{315, 30, v * 0.34202f},
	                      Case{225, -30, -v * 0.34202f}}) {
		SCOPED_TRACE(c.place);
		standAt(c.place);
		ASSERT_TRUE(tap());
		step(10);
		ASSERT_TRUE(tap());
		jumps += 2;
		++doubles;
		EXPECT_EQ(ninja->getTapsThisLeap(), 2);
		EXPECT_FLOAT_EQ(ninja->getRotation(), c.rotation);
		EXPECT_NEAR(ninja->getSpeedX(), c.speedX, 1e-4f);
		EXPECT_NEAR(ninja->getSpeedY(), v * 0.93969f, 1e-4f);
		EXPECT_EQ(GameCount::getInstance().getDoubleJumpTimes(), doubles);

		// The new arc starts where the hero is.
		const Vec2 from = ninja->getPosition();
		step();
		EXPECT_NEAR(ninja->getPositionX() - from.x, c.speedX, 1e-3f);
		// The loss is again 0.075, so the fall is counted from the second tap. Carrying on after
		// the ten frames of the first leap would take (121 - 100) x 0.075 = 1.575 in this frame.
		EXPECT_NEAR(ninja->getPositionY() - from.y, v * 0.93969f - 0.075f, 1e-3f);

		const float speedX = ninja->getSpeedX();
		const float speedY = ninja->getSpeedY();
		EXPECT_TRUE(tap()) << "a third tap is still swallowed";
		EXPECT_EQ(ninja->getTapsThisLeap(), 2);
		EXPECT_EQ(ninja->getSpeedX(), speedX);
		EXPECT_EQ(ninja->getSpeedY(), speedY);
		EXPECT_EQ(GameCount::getInstance().getDoubleJumpTimes(), doubles);
	}
	// Two sounds are expected for each case, one per leap, so the third tap must be silent as
	// well.
	EXPECT_EQ(audio.plays("m_jump"), jumps);
}

// --- Touches ---

TEST_F(SpecialNinjaTest, ClaimsTouchesOnlyInItsOwnArenaOfTheSpecialStage) {
	build();
	Below below;
	TouchDispatcher& touches = Director::getInstance().getTouchDispatcher();
	touches.addTargetedDelegate(&below, 0, true);
	struct Case {
		const char* name;
		// The first two cases let the touch through, because the stage type or the active arena is
		// not the hero's own. The last two claim it although the hero cannot leap, so the touch
		// has no effect and does not reach the delegate below either.
		int stage;     // the zoom node's stage type
		int showType;  // the active arena
		int ownType;   // the hero's arena
		int state;
		bool claimed;
		int stateAfter;
	};
	const Case cases[] = {
	    {"normal stage", ScaleNode::kNormalStage, 0, 0, SpecialNinja::kStanding, false, SpecialNinja::kStanding},
	    {"another arena", ScaleNode::kSpecialStage, 2, 0, SpecialNinja::kStanding, false, SpecialNinja::kStanding},
	    {"its arena", ScaleNode::kSpecialStage, 3, 3, SpecialNinja::kStanding, true, SpecialNinja::kLeaping},
	    {"entering", ScaleNode::kSpecialStage, 2, 2, SpecialNinja::kEntering, true, SpecialNinja::kEntering},
	    {"out", ScaleNode::kSpecialStage, 0, 0, SpecialNinja::kOut, true, SpecialNinja::kOut},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		ScaleNode::setStageType(c.stage);
		// The show type is set before the state, because an entering hero takes its place on the
		// screen from it.
		SpecialLayer::setShowType(c.showType);
		ninja->setStageType(c.ownType);
		if (c.state == SpecialNinja::kStanding) {
			standAt(270.0f);
		} else {
			// Passes through standing, so that entering or going out is a change of state whatever
			// the case before left behind.
			ninja->setNinjaState(SpecialNinja::kStanding);
			ninja->setNinjaState(c.state);
		}
		// Read after the state is set, as that may itself move the hero. A difference after the
		// touch is then the touch's doing.
		const Vec2 at = ninja->getPosition();
		const int before = below.began;
		touchScreen();
		EXPECT_EQ(below.began - before, c.claimed ? 0 : 1);
		EXPECT_EQ(ninja->getNinjaState(), c.stateAfter);
		if (c.stateAfter != SpecialNinja::kLeaping) {
			EXPECT_EQ(ninja->getPosition(), at);
		}
	}
	// The delegate is a local variable, so the dispatcher must let it go before the test returns
	// and the pointer goes stale.
	touches.removeDelegate(&below);
}

TEST_F(SpecialNinjaTest, LeavingTheSceneLetsTouchesGoAndComingBackPlaysAgain) {
	build();
	TouchDispatcher& touches = Director::getInstance().getTouchDispatcher();
	EXPECT_TRUE(touches.hasDelegate(ninja));
	// Removing the hero gives up its parent's hold on it. This reference keeps it alive until it
	// is added again.
	RefPtr<SpecialNinja> kept(ninja);
	arena->removeChild(ninja, false);
	EXPECT_FALSE(touches.hasDelegate(ninja));

	arena->addChild(ninja);
	EXPECT_TRUE(touches.hasDelegate(ninja));
	standAt(270.0f);
	touchScreen();
	ASSERT_EQ(ninja->getNinjaState(), SpecialNinja::kLeaping);
	step();
	// The state alone would not show that the animations came back. The displayed frames prove
	// that body and sword light are running again after the return.
	EXPECT_TRUE(shows(ninja->getBody(), "ninjajump_1_1.png"));
	EXPECT_TRUE(shows(ninja->getSwordLight(), "swordjump_1_0.png"));
}

// --- Kills ---

TEST_F(SpecialNinjaTest, ABigBugKillSlowsTheArcToOneStepInFiveUntilItsAnimationEnds) {
	build();
	standAt(270.0f);
	ASSERT_TRUE(tap());
	step(3);
	ninja->setSpecialNinjaJumpState(SpecialNinja::kKillBigLeap);
	// The frames of the kill on which the arc took a step.
	std::vector<int> stepFrames;
	int frame = 0;
	// The loop leaves before recording the frame in which the kill ends, so stepFrames holds
	// slowed frames alone. The limit of 120 stops a kill that does not end, and the check after
	// the loop then fails.
	for (;;) {
		const Vec2 before = ninja->getPosition();
		step();
		++frame;
		// The animation ends before the hero's update, so the frame in which
		// it ends is a full-speed one already.
		if (ninja->getSpecialNinjaJumpState() != SpecialNinja::kKillBigLeap || frame > 120) break;
		if (ninja->getPosition() != before) stepFrames.push_back(frame);
	}
	ASSERT_EQ(ninja->getSpecialNinjaJumpState(), SpecialNinja::kPlainLeap) << "the kill animation ended";
	EXPECT_EQ(ninja->getNinjaAnimation(), SpecialNinja::kAnimLeap);
	// Hero 1's slash: ten frames of 0.03 s.
	EXPECT_NEAR(frame, 18, 1);
	ASSERT_FALSE(stepFrames.empty());
	for (size_t i = 1; i < stepFrames.size(); ++i)
		EXPECT_EQ(stepFrames[i] - stepFrames[i - 1], 5);
	// The ending frame is left out of the count. With 18 frames, 17 / 5 gives 3 steps, for example
	// on frames 5, 10 and 15.
	EXPECT_EQ(stepFrames.size(), static_cast<size_t>((frame - 1) / 5));

	// Full speed again.
	for (int i = 0; i < 5; ++i) {
		const Vec2 before = ninja->getPosition();
		step();
		EXPECT_NE(ninja->getPosition(), before);
	}
}

TEST_F(SpecialNinjaTest, LandingInTheMiddleOfAKillEndsIt) {
	build();
	standAt(270.0f);
	ASSERT_TRUE(tap());
	step(2);
	ninja->setSpecialNinjaJumpState(SpecialNinja::kKillBigLeap);
	step(2);
	// Lands four frames into the leap and two into the slash, far short of the slash's 18 frames,
	// so its animation is certainly still running.
	standAt(90.0f);
	EXPECT_EQ(ninja->getSpecialNinjaJumpState(), SpecialNinja::kPlainLeap);
	EXPECT_EQ(ninja->getNinjaAnimation(), SpecialNinja::kAnimStand);
	// Sixty frames last much longer than the rest of the slash. An end call left behind by it
	// would have fired by then and changed the animation.
	step(60);
	// The cut-off slash never comes back to start a leap animation.
	EXPECT_EQ(ninja->getNinjaAnimation(), SpecialNinja::kAnimStand);
	EXPECT_EQ(ninja->getNinjaState(), SpecialNinja::kStanding);
}

// --- Falls ---

TEST_F(SpecialNinjaTest, FallingBelowTheScreenDuringALeapEndsTheVisitAndParksTheHero) {
	// The stage layer itself is given to build as the hero's layer, so the fall finds a real visit
	// to end. With a plain node there would be none.
	SpecialLayer* stage = SpecialLayer::create();
	build(1, stage);
	stage->showArena(SpecialLayer::kArenaTwo);  // show type 0, the test hero's stage
	ASSERT_TRUE(stage->isActive());
	standAt(90.0f);  // under the star, facing down
	ASSERT_TRUE(tap());
	ASSERT_NEAR(ninja->getSpeedY(), -9.0f, 1e-3f);
	const float y0 = ninja->getPositionY();
	// y(n) = y0 - 9 n - 0.075 n^2 goes below -200 at frame n.
	int expected = 0;
	// Works out the frame from the arc instead of fixing a number. The hero starts at 300 - 120 =
	// 180. After 33 frames it has fallen 378.7 and is at -198.7; after 34 it has fallen 392.7 and
	// is at -212.7, so 34 is expected.
	while (y0 - 9.0f * static_cast<float>(expected) - 0.075f * static_cast<float>(expected * expected) >= -200.0f)
		++expected;
	int frame = 0;
	while (ninja->getNinjaState() == SpecialNinja::kLeaping && frame < 200) {
		// Checked before each step, so the visit must stay active right up to the frame in which
		// the hero passes the limit.
		EXPECT_TRUE(stage->isActive()) << "frame " << frame;
		step();
		++frame;
	}
	EXPECT_EQ(frame, expected);
	EXPECT_EQ(ninja->getNinjaState(), SpecialNinja::kOut);
	EXPECT_FALSE(stage->isActive());
	// The parking place depends on the arena shown: the middle of the screen's width for show type
	// 2, and x = 200 otherwise.
	const float parkX = SpecialLayer::getShowType() == 2 ? 480.0f : 200.0f;
	EXPECT_EQ(ninja->getPosition(), Vec2(parkX, 800.0f));
	EXPECT_EQ(ninja->getRotation(), 0.0f);
	EXPECT_EQ(ninja->getSpeedX(), 0.0f);
	EXPECT_EQ(ninja->getSpeedY(), 0.0f);
	// Parked: it stays put.
	step(10);
	EXPECT_EQ(ninja->getPosition(), Vec2(parkX, 800.0f));
}

TEST_F(SpecialNinjaTest, AFallOutsideAStageLayerStillParksTheHero) {
	build();
	standAt(90.0f);
	ASSERT_TRUE(tap());
	// A fall from under the star takes 34 frames, so 60 are plenty. The layer here is a plain
	// node, and the hero must manage without a visit to end.
	step(60);
	EXPECT_EQ(ninja->getNinjaState(), SpecialNinja::kOut);
}

TEST_F(SpecialNinjaTest, AnEnteringHeroFallsStraightDownAndComesBackFromAbove) {
	build();
	struct Case {
		int showType;
		float x;
	};
	for (const Case& c : {Case{0, 200}, Case{2, 480}, Case{3, 200}}) {
		SCOPED_TRACE(c.showType);
		// Set before entering, because the hero picks its x from the show type at that moment.
		SpecialLayer::setShowType(c.showType);
		standAt(0.0f);
		ninja->setNinjaState(SpecialNinja::kEntering);
		EXPECT_EQ(ninja->getPosition(), Vec2(c.x, 800.0f));
		EXPECT_EQ(ninja->getRotation(), 0.0f);
		EXPECT_EQ(ninja->getNinjaAnimation(), SpecialNinja::kAnimLeap);

		// Down past -500 (never ending a visit), then back in from 720.
		int frame = 0;
		float lowest = 800.0f;
		// A fall from rest covers the 1300 points from 800 to -500 in 132 frames, so the limit of
		// 400 leaves ample room and is there just to stop a hero that hangs.
		while (ninja->getPositionY() >= -500.0f && frame < 400) {
			step();
			++frame;
			EXPECT_EQ(ninja->getPositionX(), c.x);
			EXPECT_LT(ninja->getPositionY(), lowest);
			lowest = ninja->getPositionY();
		}
		EXPECT_EQ(ninja->getNinjaState(), SpecialNinja::kEntering);
		// The position is tested at the start of an update: the frame that passes -500 leaves the
		// hero there, and the next one puts it back at 720.
		step();
		EXPECT_EQ(ninja->getPosition(), Vec2(c.x, 720.0f));
		EXPECT_EQ(ninja->getSpeedY(), 0.0f);
		step();
		// The new fall starts from rest, so its first frame loses 0.075 and nothing is carried
		// over from the speed of the fall before.
		EXPECT_NEAR(ninja->getPositionY(), 720.0f - 0.075f, 1e-3f);
	}
}

// --- The five variants ---

struct HeroCase {
	// The hero number counts from 1, while the variant classes count from 0, so hero 1 is
	// SpecialNinja0 and hero 5 is SpecialNinja4.
	int hero;
	std::function<bool(SpecialNinja*)> isVariant;
	float bodyHeight;
	Vec2 arrow;
	Vec2 swordLight;
	// The bug types for which isGoodBug must say yes. The test asks about the types outside this
	// set too and expects no for them.
	std::set<int> goodBugs;
	// Lengths of the kill animations in seconds. The table writes them as a count times the time
	// of one frame: 10 * 0.03f is 0.3 s, or 18 steps of the driver, and 2 * 5 * 0.04f is 0.4 s, or
	// 24.
	float killSmallSeconds;
	float killBigSeconds;
	const char* firstKillSmallFrame;
	const char* firstKillBigFrame;
};

// GoogleTest finds this function by the parameter's type and prints its text in failures. Without
// it the parameter would appear as raw bytes.
void PrintTo(const HeroCase& c, std::ostream* os) {
	*os << "hero " << c.hero;
}

template <class T>
bool is(SpecialNinja* n) {
	// Wrapped in a plain function so that the table can hold one check per variant class. A null
	// hero gives false.
	return dynamic_cast<T*>(n) != nullptr;
}

const HeroCase kHeroes[] = {
    {1,
     is<SpecialNinja0>,
     81,
     {0, 10},
     {26, -40},
     {},
     4 * 0.08f,
     10 * 0.03f,
     "ninjakillsmall_1_0.png",
     "ninjakillbig_1_0.png"},
    {2,
     is<SpecialNinja1>,
     80,
     {0, 10},
     {0, 0},
     {4},
     4 * 0.1f,
     2 * 5 * 0.04f,
     "ninjakillsmall_2_0.png",
     "ninjakillbig_2_0.png"},
    {3,
     is<SpecialNinja2>,
     80,
     {0, 10},
     {12, 7},
     {3, 8},
     4 * 0.1f,
     7 * 0.04f,
     "ninjakillsmall_3_0.png",
     "ninjakillbig_3_0.png"},
    {4,
     is<SpecialNinja3>,
     80,
     {0, 0},
     {16, -25},
     {2, 1, 9},
     5 * 0.05f,
     8 * 0.04f,
     "ninjakillsmall_4_0.png",
     "ninjakillbig_4_0.png"},
    {5,
     is<SpecialNinja4>,
     80,
     {0, 0},
     {18, -15},
     {5, 0, 10, 6},
     2 * 5 * 0.03f,
     2 * 5 * 0.04f,
     "ninjakillsmall_5_0.png",
     "ninjakillbig_5_0.png"},
};

class SpecialNinjaHeroTest : public SpecialNinjaTest, public testing::WithParamInterface<HeroCase> {
protected:
	// Frames until the current kill animation hands back to the leap.
	int framesUntilKillEnds() {
		int frames = 0;
		// The limit makes a kill that does not hand back return 120, which fails the caller's
		// check on the length instead of hanging.
		while (ninja->getSpecialNinjaJumpState() != SpecialNinja::kPlainLeap && frames < 120) {
			step();
			++frames;
		}
		return frames;
	}
};

TEST_P(SpecialNinjaHeroTest, PlaysItsOwnFramesTimingsAndPlaces) {
	const HeroCase& c = GetParam();
	build(c.hero);
	EXPECT_TRUE(c.isVariant(ninja));
	EXPECT_EQ(ninja->getNinjaState(), SpecialNinja::kOut);
	EXPECT_EQ(ninja->getBodyHeight(), c.bodyHeight);
	EXPECT_EQ(ninja->getArrow()->getPosition(), c.arrow);
	EXPECT_EQ(ninja->getArrow()->getAnchorPoint(), Vec2(0.5f, 0.0f));
	// The range starts at -1 so that a type below the first is asked about too. For hero 1, whose
	// set is empty, the answer must be no each time.
	for (int type = -1; type <= 10; ++type)
		EXPECT_EQ(ninja->isGoodBug(type), c.goodBugs.count(type) == 1) << "bug type " << type;

	char name[32];
	standAt(270.0f);
	// One frame lets the animation put its first picture on the body before the picture is
	// compared.
	step();
	std::snprintf(name, sizeof name, "ninjastand_%d.png", c.hero);
	EXPECT_TRUE(shows(ninja->getBody(), name));
	EXPECT_TRUE(ninja->getArrow()->isVisible());

	ASSERT_TRUE(tap());
	step();
	std::snprintf(name, sizeof name, "ninjajump_%d_1.png", c.hero);
	EXPECT_TRUE(shows(ninja->getBody(), name));
	std::snprintf(name, sizeof name, "swordjump_%d_0.png", c.hero);
	EXPECT_TRUE(shows(ninja->getSwordLight(), name));
	EXPECT_EQ(ninja->getSwordLight()->getPosition(), c.swordLight);
	EXPECT_TRUE(ninja->getSwordLight()->isVisible());
	// A whole round of the looping leap animations.
	step(60);

	// A small kill: the arc goes on at full speed.
	ninja->setSpecialNinjaJumpState(SpecialNinja::kKillSmallLeap);
	EXPECT_EQ(ninja->getNinjaAnimation(), SpecialNinja::kAnimKillSmall);
	EXPECT_FALSE(ninja->getSwordLight()->isVisible());
	// A kill moves the sword light to a place shared by the five heroes, not the hero's own leap
	// place. The checks after the kill make sure that it is put back.
	EXPECT_EQ(ninja->getSwordLight()->getPosition(), Vec2(0.0f, 0.0f));
	const Vec2 before = ninja->getPosition();
	step();
	EXPECT_NE(ninja->getPosition(), before);
	EXPECT_TRUE(shows(ninja->getBody(), c.firstKillSmallFrame));
	// The 1 stands for the step already taken above. Hero 1 has 4 x 0.08 = 0.32 s, or 19.2 frames,
	// so a whole number of frames can only come close.
	EXPECT_NEAR(1 + framesUntilKillEnds(), c.killSmallSeconds * 60.0f, 1.0f);
	EXPECT_EQ(ninja->getNinjaAnimation(), SpecialNinja::kAnimLeap);
	EXPECT_EQ(ninja->getSwordLight()->getPosition(), c.swordLight);

	ninja->setSpecialNinjaJumpState(SpecialNinja::kKillBigLeap);
	EXPECT_EQ(ninja->getNinjaAnimation(), SpecialNinja::kAnimKillBig);
	EXPECT_FALSE(ninja->getSwordLight()->isVisible());
	EXPECT_EQ(ninja->getSwordLight()->getPosition(), Vec2(0.0f, 30.0f));
	// The big kill also halves the light. The scale is checked again after the animation, since a
	// leap that kept it would show a small light from then on.
	EXPECT_EQ(ninja->getSwordLight()->getScaleX(), 0.5f);
	step();
	EXPECT_TRUE(shows(ninja->getBody(), c.firstKillBigFrame));
	EXPECT_NEAR(1 + framesUntilKillEnds(), c.killBigSeconds * 60.0f, 1.0f);
	EXPECT_EQ(ninja->getNinjaAnimation(), SpecialNinja::kAnimLeap);
	EXPECT_EQ(ninja->getSwordLight()->getScaleX(), 1.0f);

	// Entering is the one part of the hero's play not yet run here. The miss list is read after
	// it, so it covers the frame names asked for through the whole test, and an empty list means
	// the generated atlas had them.
	ninja->setNinjaState(SpecialNinja::kEntering);
	step(30);
	EXPECT_EQ(Director::getInstance().getSpriteFrameCache().getMisses(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Heroes, SpecialNinjaHeroTest, testing::ValuesIn(kHeroes),
                         [](const testing::TestParamInfo<HeroCase>& param) {
	                         // Test names may hold only letters, digits and underscores and must
	                         // differ from each other, which the hero number ensures.
	                         return "Hero" + std::to_string(param.param.hero);
                         });

TEST_F(SpecialNinjaTest, AnUnknownHeroIsLoggedAndPlaysHeroOne) {
	build();
	// Capturing starts after build, so the one warning counted comes from the unknown number and
	// not from setting up the scene.
	LogCapture log;
	SpecialNinja* other = SpecialNinja::createForHero(9);
	ASSERT_NE(other, nullptr);
	EXPECT_NE(dynamic_cast<SpecialNinja0*>(other), nullptr);
	EXPECT_EQ(log.warnings("special"), 1);
}

// --- Steady frames ---

TEST_F(SpecialNinjaTest, RidingLeapingAndSlashingAllocateNothing) {
	// Where allocations are not counted the totals would not move, and the checks would pass
	// without having shown anything.
	if (!AllocationCounter::isCounting()) GTEST_SKIP() << "allocations are not counted under sanitizers";
	build();
	star->setSpeed(2.0f);
	standAt(270.0f);
	// Two frames let the landing finish its own work, so the measured second holds plain riding.
	// The leap and the slash below get the same two frames.
	step(2);
	uint64_t before = AllocationCounter::total();
	step(60);
	EXPECT_EQ(AllocationCounter::total() - before, 0u) << "riding";

	ASSERT_TRUE(tap());
	step(2);
	before = AllocationCounter::total();
	// Twenty-two frames after the tap the hero is still rising, as a leap from the top of the star
	// peaks at frame 60, so no landing or fall gets into the count.
	step(20);
	EXPECT_EQ(AllocationCounter::total() - before, 0u) << "leaping";

	ninja->setSpecialNinjaJumpState(SpecialNinja::kKillBigLeap);
	step(2);
	before = AllocationCounter::total();
	// Two frames and these ten make 12 of the slash's 18, so the count ends before the animation
	// hands back to the leap.
	step(10);
	EXPECT_EQ(AllocationCounter::total() - before, 0u) << "slashing";
}

}  // namespace
}  // namespace mv::test
