// The special stage end to end, headless: a seeded bot play from a fresh
// install takes the special star, plays the visit and gets its points and
// four seconds back exactly once; the dev scenes open each arena and the bot
// plays it until the visit ends.
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "alloc/AllocationCounter.h"
#include "app/GameController.h"
#include "director/Director.h"
#include "gl/HeadlessGlContext.h"
#include "headless/HeadlessRunner.h"
#include "node/Scene.h"
#include "play/GameScene.h"
#include "play/MoveNode.h"
#include "play/Ninja.h"
#include "play/ScaleNode.h"
#include "play/Star.h"
#include "special/SpecialArena.h"
#include "special/SpecialLayer.h"
#include "special/SpecialNinja.h"
#include "support/TempDir.h"
#include "support/TextFile.h"

namespace mv {
namespace {

using test::integerOf;
using test::slurp;

// Searches only the direct children of the running scene and returns null while no scene runs or
// none of its children is a GameScene. The observers below take null as a frame to skip, not as a
// failure.
GameScene* runningGame() {
	Scene* scene = Director::getInstance().getRunningScene();
	if (!scene) return nullptr;
	for (Node* child : scene->getChildren()) {
		if (auto* game = dynamic_cast<GameScene*>(child)) return game;
	}
	return nullptr;
}

// The name goes into both the data directory and the report file, so runs sharing one temporary
// directory keep separate profiles and reports.
RunnerOptions botRun(const test::TempDir& dir, const std::string& name, const std::string& scene, uint64_t seed,
                     int frames) {
	RunnerOptions o;
	o.width = 320;
	o.height = 180;
	o.frames = frames;
	o.seed = seed;
	o.scene = scene;
	o.autoplay = true;
	o.dataDir = dir.file(name + "-data");
	o.report = dir.file(name + ".json");
	return o;
}

// On this seed's course the first play offers the special star on its third
// list and the bot takes it.
constexpr uint64_t kSpecialSeed = 3;

TEST(SpecialVisitTest, ABotPlayTakesTheSpecialStarAndThePlayGetsTheVisitsPointsAndFourSecondsOnce) {
	if (!HeadlessGlContext::create(16, 16)) GTEST_SKIP() << "no offscreen GL";
	test::TempDir dir;
	const RunnerOptions o = botRun(dir, "visit", "game", kSpecialSeed, 12000);

	// The values as they stood at the end of the previous frame, next to what has been counted so
	// far. Every check in the observer is a comparison of this frame with those values.
	struct Watch {
		bool seen = false;
		long long score = 0;
		long long handed = 0;
		int visits = 0;
		int specialScore = 0;
		bool showing = false;
		float timeLeft = 0.0f;
		int handBacks = 0;
		int visitEnds = 0;
		int lastHandBackFrame = -1;
		bool landedAfter = false;
		bool clockRanAfter = false;
	} w;
	HeadlessRunner runner(o);
	// Returning true keeps the run going and false ends it before its frame limit. The lambda
	// holds w by reference, so w has to outlive the run.
	runner.setFrameObserver([&](int frame) {
		GameScene* game = runningGame();
		if (!game) return true;
		const ScaleNode* zoom = game->getScaleNode();
		const GameController& run = GameController::getInstance();
		const long long score = run.getScore();
		const long long handed = zoom->getSpecialScoreHandedBack();
		const float timeLeft = run.getTimeGame();
		// The first observed frame has nothing to be compared with; it only fills in the values.
		if (w.seen) {
			if (zoom->getSpecialVisits() != w.visits) {
				EXPECT_EQ(zoom->getSpecialVisits(), w.visits + 1) << "frame " << frame;
				EXPECT_EQ(ScaleNode::getStageType(), ScaleNode::kSpecialStage) << "frame " << frame;
			}
			// A change of the running total marks a hand-back, so a visit that brought no points
			// would not be counted here. The two flags start over because the landing and the
			// clock must follow the latest hand-back.
			if (handed != w.handed) {
				++w.handBacks;
				w.lastHandBackFrame = frame;
				w.landedAfter = false;
				w.clockRanAfter = false;
				const int rate = run.isDoubleScore() ? run.getDoubleRate() : 1;
				// The stage's score is already back at 0 in this frame, so the points come from
				// the frame before: 1234 points at a double rate of 2 must hand over 2468.
				EXPECT_EQ(handed - w.handed, static_cast<long long>(w.specialScore) * rate) << "frame " << frame;
				EXPECT_EQ(score - w.score, handed - w.handed) << "frame " << frame;
				EXPECT_EQ(SpecialLayer::SCORE, 0) << "frame " << frame;
			}
			// The visit ends on the frame where the flag drops. The tolerance of 0.001 s is far
			// below one 60 Hz frame of about 0.017 s, so a clock already counting down in that
			// frame would show up as a difference.
			if (w.showing && !SpecialLayer::IS_SHOW) {
				++w.visitEnds;
				EXPECT_NEAR(timeLeft - w.timeLeft, SpecialLayer::kAddedSeconds, 1e-3) << "frame " << frame;
			}
			if (w.lastHandBackFrame > 0 && frame > w.lastHandBackFrame) {
				const Ninja* hero = run.getNinja();
				const MoveNode* world = zoom->getMoveNode();
				// Standing on the special star does not count as being back on the course, so a
				// landing there is left out.
				if (hero && hero->getNinjaState() == Ninja::kLanding && hero->getOnStar() != world->getSpecialStar()) {
					w.landedAfter = true;
				}
				// Needs the landing first, then a clock lower than in the frame before. It must be
				// read before w.timeLeft is overwritten below.
				if (w.landedAfter && timeLeft < w.timeLeft) w.clockRanAfter = true;
			}
		}
		// Stored after all the comparisons; any earlier and each frame would be compared with
		// itself.
		w.seen = true;
		w.score = score;
		w.handed = handed;
		w.visits = zoom->getSpecialVisits();
		w.specialScore = SpecialLayer::SCORE;
		w.showing = SpecialLayer::IS_SHOW;
		w.timeLeft = timeLeft;
		// Once the play is back on its course after the first visit, enough.
		return !w.clockRanAfter;
	});
	ASSERT_EQ(runner.run(), 0);
	const std::string report = slurp(o.report);

	EXPECT_EQ(integerOf(report, "special_visits"), 1) << report;
	EXPECT_GT(integerOf(report, "special_score"), 0) << report;
	EXPECT_EQ(w.handBacks, 1) << "one hand-back per visit";
	EXPECT_EQ(w.visitEnds, 1);
	EXPECT_TRUE(w.landedAfter) << "the hero never landed on the course after the visit";
	EXPECT_TRUE(w.clockRanAfter) << "the play clock stood still after the visit";
	EXPECT_EQ(integerOf(report, "falls"), 0) << report;
	EXPECT_NE(report.find("\"frame_misses\": []"), std::string::npos) << report;
	// The allocation figure is checked only in builds where the counter is really counting.
	if (AllocationCounter::isCounting()) {
		EXPECT_EQ(integerOf(report, "allocs_per_frame_max"), 0) << report;
	}
}

TEST(SpecialVisitTest, EachDevSceneOpensItsArenaAndTheBotPlaysItUntilTheVisitEnds) {
	if (!HeadlessGlContext::create(16, 16)) GTEST_SKIP() << "no offscreen GL";
	struct Case {
		const char* scene;
		int showType;
	};
	const Case cases[] = {
	    {"special-two", SpecialLayer::kShowTwo},
	    {"special-rotate", SpecialLayer::kShowRotate},
	    {"special-easy", SpecialLayer::kShowEasy},
	};
	test::TempDir dir;
	for (const Case& c : cases) {
		SCOPED_TRACE(c.scene);
		// Long enough for the longest visit and its clear bonuses.
		const RunnerOptions o = botRun(dir, c.scene, c.scene, 1, 9000);
		// Declared inside the loop, so each scene starts from fresh counts. The star pointer is
		// only compared, never followed.
		struct Watch {
			bool opened = false;
			int leaps = 0;
			int landingsElsewhere = 0;
			const SpecialStar* stoodOn = nullptr;
			int lastState = SpecialNinja::kOut;
			bool ended = false;
			bool endedByFall = false;
			int handedAt = -1;
		} w;
		HeadlessRunner runner(o);
		runner.setFrameObserver([&](int frame) {
			GameScene* game = runningGame();
			if (!game) return true;
			SpecialLayer* layer = game->getScaleNode()->getSpecialLayer();
			const SpecialArena* arena = layer->getActiveArena();
			if (frame == 1) {
				w.opened = SpecialLayer::IS_SHOW && ScaleNode::getStageType() == ScaleNode::kSpecialStage && arena &&
				           arena->getShowType() == c.showType;
			}
			if (!arena) return true;
			const SpecialNinja* hero = arena->getNinja();
			const int state = hero->getNinjaState();
			if (!w.ended) {
				// Counts the change into a leap, not the frames spent in it: a leap of forty
				// frames adds one.
				if (state == SpecialNinja::kLeaping && w.lastState != SpecialNinja::kLeaping) ++w.leaps;
				if (state == SpecialNinja::kStanding && w.lastState != SpecialNinja::kStanding) {
					// The first star only sets the starting point, and coming down on the same
					// star again adds nothing: landings on A, B, B, C give 2.
					if (w.stoodOn && hero->getOnStar() != w.stoodOn) ++w.landingsElsewhere;
					w.stoodOn = hero->getOnStar();
				}
				if (!layer->isActive() && w.opened) {
					w.ended = true;
					// lastState still holds the previous frame's state, which tells a fall out of
					// a leap from a visit that ran out of time. Only the latter has to have its
					// time left below the end mark.
					w.endedByFall = w.lastState == SpecialNinja::kLeaping;
					if (!w.endedByFall) {
						EXPECT_LT(layer->getTimeLeft(), SpecialLayer::kEndBelow);
					}
				}
			}
			w.lastState = state;
			// The hand-back is taken as the first frame, after the visit has ended, in which the
			// layer is hidden. It stays at -1 until then, which also keeps the run going.
			if (w.handedAt < 0 && w.ended && !layer->isVisible()) w.handedAt = frame;
			// A little of the course after the hand-back, then enough.
			return w.handedAt < 0 || frame < w.handedAt + 300;
		});
		ASSERT_EQ(runner.run(), 0);
		const std::string report = slurp(o.report);
		EXPECT_TRUE(w.opened) << "the visit did not start at once in its arena";
		EXPECT_GE(w.leaps, 3);
		EXPECT_GE(w.landingsElsewhere, 2) << "the bot did not move from star to star";
		EXPECT_TRUE(w.ended) << "the visit never ended";
		EXPECT_GT(w.handedAt, 0) << "the stage never handed back";
		EXPECT_NE(report.find("\"frame_misses\": []"), std::string::npos) << report;
	}
}

}  // namespace
}  // namespace mv
