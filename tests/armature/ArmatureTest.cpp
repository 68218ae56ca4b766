/*
 * Checks that skeletal animations load from JSON, play and pose their sprites, using five face
 * files and a small hand-written skeleton with easy numbers. Text goes through ArmatureData::parse
 * into shared data, an Armature is built on it, play picks a movement at time 0, and advance,
 * called directly or through the scene's frames, moves the time on; the tests then read bone poses
 * and slot sprites back. Frames come from the director's cache, so an atlas has to be loaded
 * before its pictures can show. The refusal tests mostly edit the same skeleton text one piece at
 * a time.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alloc/AllocationCounter.h"
#include "armature/Armature.h"
#include "armature/ArmatureData.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrameCache.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#ifndef MV_ASSET_ROOT
#error "MV_ASSET_ROOT must name the generated asset root"
#endif

namespace mv::test {
namespace {

const char* const kMovements[] = {"normal", "dead", "lost", "smile"};

std::string faceName(int hero) {
	return "face_" + std::to_string(hero) + "Project";
}

class ArmatureTest : public EngineTest {
protected:
	void SetUp() override {
		EngineTest::SetUp();
		// Set for each test, since one of them points the root at a temporary directory.
		director().getFileUtils().setAssetRoot(MV_ASSET_ROOT);
	}

	SpriteFrameCache& frames() { return director().getSpriteFrameCache(); }
};

// A small skeleton over frames of the first face's atlas: an arm on the
// root, a hand on the arm; the movement turns and stretches the arm and
// switches the hand's picture half-way.
const char* const kWave = R"({
  "format": "moonvault-armature", "version": 1,
  "armature": "wave", "atlas": "face_1Project0.plist",
  "bones": [
    {"name": "root", "parent": "", "x": 0, "y": 0, "rotation": 0},
    {"name": "arm", "parent": "root", "x": 10, "y": 0, "rotation": 0},
    {"name": "hand", "parent": "arm", "x": 5, "y": 0, "rotation": 0}
  ],
  "slots": [
    {"name": "arm", "bone": "arm", "frame": "face1_head.png"},
    {"name": "hand", "bone": "hand", "frame": ""}
  ],
  "movements": [
    {"name": "wave", "duration": 1, "loop": false, "tracks": [
      {"bone": "arm", "keys": [
        {"time": 0, "x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "opacity": 1, "frame": "face1_head.png"},
        {"time": 1, "x": 0, "y": 4, "rotation": 90, "scaleX": 2, "scaleY": 1, "opacity": 0, "frame": "face1_head.png"}]},
      {"bone": "hand", "keys": [
        {"time": 0, "x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "opacity": 1, "frame": "face1_eye_open.png"},
        {"time": 0.5, "x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "opacity": 1, "frame": "face1_eye_closed.png"},
        {"time": 0.8, "x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "opacity": 1, "frame": ""}]}
    ]},
    {"name": "spin", "duration": 2, "loop": true, "tracks": [
      {"bone": "root", "keys": [
        {"time": 0, "x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "opacity": 1, "frame": ""},
        {"time": 2, "x": 0, "y": 0, "rotation": 360, "scaleX": 1, "scaleY": 1, "opacity": 1, "frame": ""}]}
    ]}
  ]
})";

Armature* makeWave() {
	std::string error;
	std::shared_ptr<const ArmatureData> data = ArmatureData::parse(kWave, error);
	EXPECT_NE(data, nullptr) << error;
	// createWithData is handed parsed data and no file name, so the atlas the data names is loaded
	// here first; Armature::create does that step itself.
	EXPECT_TRUE(Director::getInstance().getSpriteFrameCache().addSpriteFramesWithFile(data->atlas));
	return Armature::createWithData(data);
}

void expectNear(Vec2 actual, Vec2 expected, const char* what) {
	EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
	EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// --- The real faces ---

TEST_F(ArmatureTest, EveryHeroFaceLoadsWithItsFourMovementsAndAllItsFrames) {
	for (int hero = 1; hero <= 5; ++hero) {
		SCOPED_TRACE(hero);
		Armature* face = Armature::create(faceName(hero));
		ASSERT_NE(face, nullptr);
		EXPECT_TRUE(frames().isLoaded("face_" + std::to_string(hero) + "Project0.plist"));
		for (const char* movement : kMovements)
			EXPECT_TRUE(face->hasMovement(movement)) << movement;
		EXPECT_EQ(face->getChildrenCount(), face->getData().slots.size());
		// The setup pose shows the head.
		Sprite* head = face->getSlotSprite("head");
		ASSERT_NE(head, nullptr);
		EXPECT_TRUE(head->isVisible());
		EXPECT_NE(head->getDisplayFrame(), nullptr);
	}
	// Read after all five faces, so one missing picture in any of them fails here. The streamed
	// part runs only on failure, when the list has a front.
	EXPECT_TRUE(frames().getMisses().empty()) << frames().getMisses().front();
}

// At every key time each animated bone sits at its setup plus the key, and
// its slot shows the key's frame and opacity; looping movements wrap and the
// others hold their end.
TEST_F(ArmatureTest, EveryMovementOfEveryFaceReachesItsKeysAndEndsAsItLoops) {
	for (int hero = 1; hero <= 5; ++hero) {
		Armature* face = Armature::create(faceName(hero));
		ASSERT_NE(face, nullptr);
		const ArmatureData& data = face->getData();
		for (const ArmatureMovement& m : data.movements) {
			SCOPED_TRACE(faceName(hero) + " " + m.name);
			for (const ArmatureTrack& track : m.tracks) {
				const ArmatureBone& bone = data.bones[static_cast<size_t>(track.bone)];
				for (const ArmatureKey& key : track.keys) {
					if (m.loop && key.time >= m.duration) continue;  // that is time 0 again
					// Starting again for each key makes advance(key.time) land on the key itself,
					// with no rounding gathered from earlier steps.
					ASSERT_TRUE(face->play(m.name));
					face->advance(key.time);
					const Armature::BonePose pose = face->getBonePose(bone.name);
					// Position and rotation are offsets added to the setup pose; scale comes from
					// the key alone.
					EXPECT_FLOAT_EQ(pose.x, bone.x + key.x) << bone.name << " at " << key.time;
					EXPECT_FLOAT_EQ(pose.y, bone.y + key.y) << bone.name << " at " << key.time;
					EXPECT_FLOAT_EQ(pose.rotation, bone.rotation + key.rotation) << bone.name;
					EXPECT_FLOAT_EQ(pose.scaleX, key.scaleX) << bone.name;
					EXPECT_FLOAT_EQ(pose.scaleY, key.scaleY) << bone.name;
					if (const int slot = data.findSlot(bone.name); slot >= 0) {
						Sprite* sprite = face->getSlotSprite(bone.name);
						// A key's frame is an index into data.frames; a negative one hides the
						// sprite.
						EXPECT_EQ(sprite->isVisible(), key.frame >= 0) << bone.name << " at " << key.time;
						if (key.frame >= 0) {
							EXPECT_EQ(sprite->getDisplayFrame(),
							          frames().findFrame(data.frames[static_cast<size_t>(key.frame)]));
						}
						// Rounded, not cut off: 0.5 gives 127.5 and so 128.
						EXPECT_EQ(sprite->getOpacity(), static_cast<uint8_t>(std::lround(key.opacity * 255.0f)));
					}
				}
			}
			ASSERT_TRUE(face->play(m.name));
			// Together 1.25 durations, in two steps so that the second crosses the end: a loop
			// comes out at a quarter, the others stop at the full length.
			face->advance(m.duration * 0.75f);
			face->advance(m.duration * 0.5f);
			EXPECT_EQ(face->isComplete(), !m.loop);
			EXPECT_NEAR(face->getCurrentTime(), m.loop ? m.duration * 0.25f : m.duration, 1e-4f);
		}
	}
}

// --- The runtime's arithmetic ---

TEST_F(ArmatureTest, BonesInterpolateBetweenKeysAndCarryTheirChildren) {
	Armature* wave = makeWave();
	ASSERT_NE(wave, nullptr);
	ASSERT_TRUE(wave->play("wave"));
	// Halfway between the arm's two keys: y from 0 to 4 gives 2, rotation from 0 to 90 gives 45,
	// scaleX from 1 to 2 gives 1.5, and opacity from 1 to 0 gives 0.5, stored as 128. The x of 10
	// is the setup offset.
	wave->advance(0.5f);

	const Armature::BonePose arm = wave->getBonePose("arm");
	EXPECT_FLOAT_EQ(arm.x, 10.0f);
	EXPECT_FLOAT_EQ(arm.y, 2.0f);
	EXPECT_FLOAT_EQ(arm.rotation, 45.0f);
	EXPECT_FLOAT_EQ(arm.scaleX, 1.5f);
	EXPECT_EQ(wave->getSlotSprite("arm")->getOpacity(), 128);

	// The hand hangs 5 along the arm, stretched 1.5 and turned 45 degrees
	// clockwise: (10, 2) + 7.5 (cos 45, -sin 45).
	const float r = 7.5f * std::sqrt(0.5f);
	// The transform includes the parents, while getBonePose gives a bone's own values. With r
	// about 5.30 the hand is expected at (15.30, -3.30).
	const AffineTransform hand = wave->getBoneTransform("hand");
	expectNear(Vec2(hand.tx, hand.ty), Vec2(10.0f + r, 2.0f - r), "hand");
	// The stretch along the turned arm reaches the hand's own axes too.
	expectNear(hand.apply(Vec2(1.0f, 0.0f)) - Vec2(hand.tx, hand.ty),
	           Vec2(1.5f * std::sqrt(0.5f), -1.5f * std::sqrt(0.5f)), "hand x axis");
}

struct FrameCase {
	float time;
	const char* frame;  // "" hidden
};

TEST_F(ArmatureTest, SlotsShowTheFrameOfTheLastKeyReachedAndHideOnAnEmptyOne) {
	Armature* wave = makeWave();
	ASSERT_NE(wave, nullptr);
	Sprite* hand = wave->getSlotSprite("hand");
	// Before any movement the slot rests on its setup frame: none.
	EXPECT_FALSE(hand->isVisible());
	// Pictures switch at the key and are not blended, hence the times just before 0.5 and 0.8. At
	// 1.0, past the last key at 0.8, the hand stays hidden.
	const FrameCase cases[] = {{0.0f, "face1_eye_open.png"},
	                           {0.49f, "face1_eye_open.png"},
	                           {0.5f, "face1_eye_closed.png"},
	                           {0.79f, "face1_eye_closed.png"},
	                           {0.8f, ""},
	                           {1.0f, ""}};
	for (const FrameCase& c : cases) {
		SCOPED_TRACE(c.time);
		ASSERT_TRUE(wave->play("wave"));
		wave->advance(c.time);
		EXPECT_EQ(hand->isVisible(), *c.frame != '\0');
		if (*c.frame) {
			EXPECT_EQ(hand->getDisplayFrame(), frames().findFrame(c.frame));
		}
	}
}

TEST_F(ArmatureTest, PlayingFollowsTheFramesFromTheNextFrameOnAndLeavesUntrackedBonesAtRest) {
	Armature* wave = makeWave();
	ASSERT_NE(wave, nullptr);
	scene->addChild(wave);
	ASSERT_TRUE(wave->play("wave"));
	EXPECT_EQ(wave->getCurrentMovement(), "wave");
	EXPECT_FLOAT_EQ(wave->getBonePose("arm").rotation, 0.0f);
	driver.step(30);  // half a second
	EXPECT_NEAR(wave->getCurrentTime(), 0.5f, 1e-4f);
	// 90 frames in all, 1.5 s of a 1 s movement, so it has ended and holds the last key.
	driver.step(60);
	EXPECT_TRUE(wave->isComplete());
	EXPECT_FLOAT_EQ(wave->getBonePose("arm").rotation, 90.0f);

	// Another movement: the arm, untracked there, is back at its setup.
	ASSERT_TRUE(wave->play("spin"));
	driver.step(90);  // 1.5 s of a 2 s loop
	EXPECT_FLOAT_EQ(wave->getBonePose("arm").rotation, 0.0f);
	// 360 * 1.5 / 2 = 270: the full turn is interpolated as written, not reduced to the 0 degrees
	// it ends on.
	EXPECT_NEAR(wave->getBonePose("root").rotation, 270.0f, 0.01f);
	driver.step(60);
	EXPECT_FALSE(wave->isComplete());
	EXPECT_NEAR(wave->getCurrentTime(), 0.5f, 1e-3f);

	// A paused node holds its pose.
	wave->pauseSchedulerAndActions();
	// Half a second that must not count: unpaused, the time would reach 1.0.
	driver.step(30);
	EXPECT_NEAR(wave->getCurrentTime(), 0.5f, 1e-3f);
}

TEST_F(ArmatureTest, UnknownMovementIsReportedAndChangesNothing) {
	Armature* wave = makeWave();
	ASSERT_NE(wave, nullptr);
	ASSERT_TRUE(wave->play("wave"));
	wave->advance(0.25f);
	// Made after the setup, so the one warning counted comes from the refused play.
	LogCapture log;
	EXPECT_FALSE(wave->play("dance"));
	EXPECT_EQ(log.warnings("armature"), 1);
	EXPECT_EQ(wave->getCurrentMovement(), "wave");
	EXPECT_FLOAT_EQ(wave->getCurrentTime(), 0.25f);
}

TEST_F(ArmatureTest, SteadyPlayAllocatesNothing) {
	if (!AllocationCounter::isCounting()) GTEST_SKIP() << "allocations are not counted under sanitizers";
	Armature* face = Armature::create(faceName(2));
	ASSERT_NE(face, nullptr);
	scene->addChild(face);
	ASSERT_TRUE(face->play("dead"));
	// Two frames first, so that anything allocated once on starting is done before the count is
	// read.
	driver.step(2);
	const uint64_t before = AllocationCounter::total();
	driver.step(120);
	EXPECT_EQ(AllocationCounter::total() - before, 0u);
}

// --- Bad files ---

struct BadFile {
	const char* what;
	std::string text;
	const char* reason;  // part of the error
};

// kWave with one piece of it replaced.
std::string waveWith(const std::string& from, const std::string& to) {
	std::string text = kWave;
	// Finds the first match, so `from` has to be long enough to meet its target first: "x": 10 is
	// first met in the arm bone.
	const size_t at = text.find(from);
	// A piece that is not found fails the test; otherwise the case would run on the unchanged,
	// valid text.
	EXPECT_NE(at, std::string::npos) << from;
	if (at != std::string::npos) text.replace(at, from.size(), to);
	return text;
}

TEST_F(ArmatureTest, MalformedFilesAreRefusedWithTheReason) {
	// From the fourth on, each text is still valid JSON with one rule broken, so the reason names
	// that rule. The numbers follow kWave: 0.4 falls behind the key at 0.5, and 1.5 lies past the
	// duration of 1. slots[1] counts from zero, so it is the hand. In the case without keys the
	// old array is kept under another name, so the text still parses.
	const std::vector<BadFile> cases = {
	    {"not JSON", "{\"format\": ", "byte"},
	    {"trailing text", std::string(kWave) + " {}", "after the value"},
	    {"not an object", "[1, 2]", "not an object"},
	    {"someone else's format", waveWith("moonvault-armature", "dragon-bones"), "format"},
	    {"a later version", waveWith("\"version\": 1", "\"version\": 2"), "version"},
	    {"no bones", waveWith("\"bones\"", "\"bone_list\""), "bones: missing"},
	    {"a parent after its child",
	     waveWith("{\"name\": \"arm\", \"parent\": \"root\"", "{\"name\": \"arm\", \"parent\": \"hand\""), "parent"},
	    {"a slot on no bone", waveWith("\"bone\": \"hand\", \"frame\": \"\"", "\"bone\": \"leg\", \"frame\": \"\""),
	     "slots[1].bone"},
	    {"a number as text", waveWith("\"x\": 10", "\"x\": \"10\""), "bones[1].x: not a number"},
	    {"keys out of order", waveWith("{\"time\": 0.8", "{\"time\": 0.4"), "before the key ahead"},
	    {"a key past the end", waveWith("{\"time\": 0.8", "{\"time\": 1.5"), "outside the movement"},
	    {"opacity above 1", waveWith("\"opacity\": 0, ", "\"opacity\": 2, "), "opacity"},
	    {"a zero duration", waveWith("\"duration\": 1,", "\"duration\": 0,"), "duration"},
	    {"a track on no bone", waveWith("{\"bone\": \"root\", \"keys\"", "{\"bone\": \"tail\", \"keys\""), "bone"},
	    {"a bone animated twice", waveWith("{\"bone\": \"hand\", \"keys\"", "{\"bone\": \"arm\", \"keys\""),
	     "animated twice"},
	    {"a track without keys",
	     waveWith("{\"bone\": \"root\", \"keys\": [", "{\"bone\": \"root\", \"keys\": [], \"old\": ["), "empty"},
	    {"a loop flag as a number", waveWith("\"loop\": true", "\"loop\": 1"), "loop"},
	};
	for (const BadFile& c : cases) {
		SCOPED_TRACE(c.what);
		std::string error;
		EXPECT_EQ(ArmatureData::parse(c.text, error), nullptr);
		EXPECT_NE(error.find(c.reason), std::string::npos) << error;
	}
}

TEST_F(ArmatureTest, MissingOrDamagedFilesGiveNoArmatureAndAWarning) {
	TempDir dir;
	dir.write("broken.json", "{\"format\": \"moonvault-armature\", \"version\": 1, \"bones\": [");
	dir.write("renamed.json", waveWith("\"armature\": \"wave\"", "\"armature\": \"other\""));
	dir.write("noatlas.json", waveWith("face_1Project0.plist", "missing.plist"));
	// From here create looks for name + ".json" in the temporary directory, where "absent" has no
	// file.
	director().getFileUtils().setAssetRoot(dir.path());
	for (const char* name : {"absent", "broken", "renamed", "noatlas"}) {
		SCOPED_TRACE(name);
		// A new capture for each name, so each failure has to give its own warning.
		LogCapture log;
		EXPECT_EQ(Armature::create(name), nullptr);
		EXPECT_GE(log.warnings("armature"), 1);
	}
	// Null data is an accepted input and gives no armature.
	EXPECT_EQ(Armature::createWithData(nullptr), nullptr);
}

}  // namespace
}  // namespace mv::test
