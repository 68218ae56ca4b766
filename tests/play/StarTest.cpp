/*
 * Runs stars in a small play field built by the fixture: a generated atlas, a world node in a
 * running scene and a fake hero. The star reaches the hero and the background through hooks, so a
 * test sets plain fields, steps the driver and reads back the star's rotation, spin, scale and
 * picture. Hero snaps made by the star are recorded for the tutorial test. Most cases are table
 * rows of ten floats, which have to stay in memory for as long as a star points at them. The last
 * test runs the real course data through one reused star to prove that its pictures exist.
 */
#include <algorithm>
#include <array>
#include <deque>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "action/Actions.h"
#include "app/GameController.h"
#include "app/StarData.h"
#include "play/Star.h"
#include "profile/ProfileTestFixture.h"
#include "profile/TutorialManager.h"
#include "renderer/Image.h"
#include "sprite/SpriteFrameCache.h"

// The tests only handle pointers of these types and cast their own objects to them, so the names
// are enough.
class Ninja;
class TutorialLayer;

namespace mv::test {
namespace {

using Row = std::array<float, 10>;

// Columns: type, r, angle, reach, spin, bugs, kind, offset x, offset y, ring shift.
constexpr Row kPlanet = {1, 60, 25, 350, 4.5f, 3, 0, 0, 0, 0};
constexpr Row kCannon = {0, 80, 30, 600, 0, 5, 3, 0, 0, 0};
constexpr Row kBigCannon = {0, 80, 35, 2400, 0, 7, 4, 0, 0, 0};

// Every picture a star may ask for; the shipped "gamescene0.plist" holds them all.
const int kBackStarKind[5] = {2, 2, 3, 2, 2};

// Lists 21 names: 2 cannons, 2 + 2 + 3 + 2 + 2 = 11 planets and 8 flash frames. The atlas is
// written from this list and frameOf searches it, so a picture left out here is both absent and
// unrecognised.
std::vector<std::string> starFrameNames() {
	std::vector<std::string> names = {"cannon.png", "cannon_s.png"};
	for (int b = 0; b < 5; ++b) {
		for (int v = 0; v < kBackStarKind[b]; ++v) {
			names.push_back("b_back_" + std::to_string(b) + "_star_" + std::to_string(v) + ".png");
		}
	}
	for (int i = 0; i < 4; ++i) {
		names.push_back("cannonout_" + std::to_string(i) + ".png");
		names.push_back("cannonout_s_" + std::to_string(i) + ".png");
	}
	return names;
}

// What the star sees of the hero.
struct FakeHero {
	// The arguments of one setRotatePosition call, kept for checking; the fake hero itself does
	// not move.
	struct Snap {
		float angle;
		float distance;
		Vec2 centre;
	};
	// 0 is standing on a star, 1 in the air and -1 landing, as the tutorial cases use them.
	int state = 0;
	Star* onStar = nullptr;
	float rotation = 0.0f;
	float width = 34.0f;
	Vec2 position;
	Vec2 speed;
	std::vector<Snap> snaps;
};

// The pointer really leads to a FakeHero, so it may only be used after this cast back. A star that
// called a Ninja method on it directly would have undefined behaviour, which is why its access
// goes through the hooks.
FakeHero& heroOf(Ninja* ninja) {
	return *reinterpret_cast<FakeHero*>(ninja);
}

// A play field in miniature: a fixture atlas named like the shipped one, a
// world-driver node in a running scene, a fake hero and background.
class StarTest : public GameStateTest {
protected:
	// The order matters: the atlas must be on disk before it is loaded, a scene must run before
	// the world can join it, and the hero must be set before a star is made, since new stars are
	// expected to report it.
	void SetUp() override {
		GameStateTest::SetUp();
		writeAtlas();
		ASSERT_TRUE(frames().addSpriteFramesWithFile("gamescene0.plist"));
		runEmptyScene();
		world = Node::create();
		// An offset other than zero lets a test tell a star's local position from its position
		// with the world's added.
		world->setPosition(100.0f, 50.0f);
		Director::getInstance().getRunningScene()->addChild(world);
		GameController::getInstance().initPlayGameData();
		GameController::getInstance().setNinja(ninja());
		installHooks();
	}

	void TearDown() override {
		// The hooks are static and one of them captures this fixture, so they are cleared before
		// it is destroyed.
		Star::setHooks({});
		GameStateTest::TearDown();
	}

	void writeAtlas() {
		const std::string root = tempDir().string();
		Image image;
		image.width = 256;
		image.height = 256;
		// All pixels are alike, because the tests tell pictures apart by their frame objects and
		// not by their content.
		image.rgba.assign(256 * 256 * 4, 200);
		ASSERT_TRUE(image.writePng(root + "/gamescene0.png"));
		std::ofstream plist(root + "/gamescene0.plist");
		plist << "<plist version=\"1.0\"><dict><key>frames</key><dict>";
		for (const std::string& name : starFrameNames()) {
			// rfind with position 0 tests for a prefix. "cannonout" has to come first, since those
			// names also begin with "cannon". The planet frame is 160 wide, a radius of 80, which
			// matches the scale of r / 80.
			const char* rect = name.rfind("cannonout", 0) == 0 ? "{{0,0},{60,40}}"
			                   : name.rfind("cannon", 0) == 0  ? "{{0,0},{200,100}}"
			                                                   : "{{0,0},{160,160}}";
			plist << "<key>" << name << "</key><dict><key>frame</key><string>" << rect << "</string></dict>";
		}
		plist << "</dict><key>metadata</key><dict><key>textureFileName</key><string>gamescene0.png</string>"
		         "</dict></dict></plist>";
		// Closing flushes the text, so the loader reads a complete file.
		plist.close();
		Director::getInstance().getFileUtils().setAssetRoot(root);
	}

	void installHooks() {
		StarHooks hooks;
		hooks.getNinjaState = [](Ninja* n) { return heroOf(n).state; };
		hooks.getOnStar = [](Ninja* n) { return heroOf(n).onStar; };
		hooks.getNinjaRotation = [](Ninja* n) { return heroOf(n).rotation; };
		hooks.getWidth = [](Ninja* n) { return heroOf(n).width; };
		hooks.getPosition = [](Ninja* n) { return heroOf(n).position; };
		hooks.getSpeed = [](Ninja* n) { return heroOf(n).speed; };
		hooks.setRotatePosition = [](Ninja* n, float angle, float distance, Vec2 centre) {
			heroOf(n).snaps.push_back({angle, distance, centre});
		};
		// The index is read at each call, so a test can change the background between two resets.
		hooks.getBackgroundIndex = [this] { return background; };
		hooks.getBackStarKind = [](int b) { return kBackStarKind[b]; };
		Star::setHooks(hooks);
	}

	SpriteFrameCache& frames() { return Director::getInstance().getSpriteFrameCache(); }
	Ninja* ninja() { return reinterpret_cast<Ninja*>(&hero); }

	// Rows outlive the stars that point at them.
	const float* keep(const Row& row) { return rows.emplace_back(row).data(); }

	// Joining the world puts the star in the running scene, so driver steps reach it.
	Star* make(const Row& row) {
		Star* star = Star::createStar(keep(row));
		EXPECT_NE(star, nullptr);
		world->addChild(star);
		return star;
	}

	// The name of the picture the sprite shows, or "" for none or another.
	std::string frameOf(const Sprite* sprite) {
		// Frames are compared by pointer with those in the cache. The null check comes first, so
		// that a sprite without a frame cannot match a name the cache does not have.
		for (const std::string& name : starFrameNames()) {
			if (sprite->getDisplayFrame() && sprite->getDisplayFrame() == frames().findFrame(name)) return name;
		}
		return "";
	}

	// Adds k to the checkpoints already reached; call initPlayGameData first to count from zero.
	static void reachCheckpoints(int k) {
		for (int i = 0; i < k; ++i)
			GameController::getInstance().reachNextCP();
	}

	Node* world = nullptr;
	// ninja() hands out this member's address, so assigning a fresh FakeHero to it resets the hero
	// without making the pointer stale.
	FakeHero hero;
	int background = 0;
	// A deque, because appending leaves the addresses of earlier elements valid. A vector could
	// move its rows and leave the stars with dangling pointers.
	std::deque<Row> rows;
	// One step is a sixtieth of a second, in which a planet turns by exactly its spin.
	FrameDriver driver{1.0f / 60.0f};
};

// --- Building and reuse ---

TEST_F(StarTest, MadeFromARowWithThePictureRotationAndScaleOfItsKind) {
	background = 3;  // a star made at the start of a play ignores the background on show
	struct Case {
		const char* what;
		Row row;
		std::set<std::string> pictures;
		float rotation;
		float scale;
	};
	// The scale is r / 80, so 120 gives 1.5 and 80 gives 1. An ordinary cannon is turned by the
	// negated angle of its row, while a big one ignores its 35 degrees at first.
	const Case cases[] = {
	    {"planet", {1, 120, 25, 350, 2, 3, 0, 0, 0, 0}, {"b_back_0_star_0.png", "b_back_0_star_1.png"}, 0.0f, 1.5f},
	    {"cannon points along its shot", kCannon, {"cannon.png"}, -30.0f, 1.0f},
	    {"big cannon waits at rest", kBigCannon, {"cannon_s.png"}, 0.0f, 1.0f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		Star* star = make(c.row);
		// The planet's variant can be either of two, so membership in the set is checked.
		EXPECT_EQ(c.pictures.count(frameOf(star)), 1u) << frameOf(star);
		EXPECT_FLOAT_EQ(star->getRotation(), c.rotation);
		EXPECT_FLOAT_EQ(star->getScaleX(), c.scale);
		EXPECT_FLOAT_EQ(star->getScaleY(), c.scale);
		EXPECT_EQ(star->getType(), static_cast<int>(c.row[0]));
		EXPECT_EQ(star->getKind(), static_cast<int>(c.row[6]));
		EXPECT_FLOAT_EQ(star->getR(), c.row[1]);
		EXPECT_FLOAT_EQ(star->getNextAngle(), c.row[2]);
		EXPECT_FLOAT_EQ(star->getNextX(), c.row[3]);
		EXPECT_FLOAT_EQ(star->getSpin(), c.row[4]);
		// The star keeps a pointer to the row itself, here the one make() stored last.
		EXPECT_EQ(star->getStarData(), &rows.back()[0]);
		EXPECT_EQ(star->getNinja(), ninja());
		EXPECT_FALSE(star->isSmallPropOffered());
		EXPECT_FALSE(star->isMultiListShown());
		ASSERT_NE(star->getEffectSprite(), nullptr);
		EXPECT_FALSE(star->getEffectSprite()->isVisible());
		EXPECT_EQ(star->getEffectSprite()->getAnchorPoint(), Vec2(0.0f, 0.5f));
		EXPECT_EQ(star->getEffectSprite()->getPosition(), Vec2(120.0f, 40.0f));
	}
	// A null row gives no star.
	EXPECT_EQ(Star::createStar(nullptr), nullptr);
}

TEST_F(StarTest, PlanetPicturesCoverEveryVariantOfTheirBackground) {
	std::set<std::string> made;
	// If the two variants are drawn evenly, 40 draws miss one of them about once in 2^39 runs, so
	// a failure points to the choice and not to bad luck.
	for (int i = 0; i < 40; ++i)
		made.insert(frameOf(make(kPlanet)));
	EXPECT_EQ(made, (std::set<std::string>{"b_back_0_star_0.png", "b_back_0_star_1.png"}));

	Star* star = make(kPlanet);
	// Unlike creation, a reset uses the background on show. Background 2 has three variants and
	// background 4 has two, so a fixed count would fail on one of them.
	for (int b : {2, 4}) {
		background = b;
		std::set<std::string> seen;
		for (int i = 0; i < 60; ++i) {
			star->resetStar(keep(kPlanet));
			seen.insert(frameOf(star));
		}
		std::set<std::string> expected;
		for (int v = 0; v < kBackStarKind[b]; ++v) {
			expected.insert("b_back_" + std::to_string(b) + "_star_" + std::to_string(v) + ".png");
		}
		EXPECT_EQ(seen, expected) << "background " << b;
	}
}

TEST_F(StarTest, ResetTakesTheNewRowAndDropsEverythingOfTheOldOne) {
	Star* star = make(kCannon);
	star->setStarIndex(7);
	star->setSmallPropOffered(true);
	star->setMultiListShown(true);
	star->runAction(RotateTo::create(1.0f, 90.0f));  // a turn of the star's previous role
	star->showEffect();
	// 0.05 s is too short for either the turn or the recoil to finish, so the reset has running
	// actions to stop.
	driver.step(3);  // mid-recoil, flash showing
	ASSERT_TRUE(star->getEffectSprite()->isVisible());

	background = 1;
	const Row planet = {1, 100, -20, 400, -2, 4, 5, 0, 0, 0};
	const float* row = keep(planet);
	star->resetStar(row);
	EXPECT_EQ(star->getStarData(), row);
	EXPECT_TRUE(star->isPlanet());
	EXPECT_EQ(star->getKind(), 5);
	EXPECT_FLOAT_EQ(star->getR(), 100.0f);
	EXPECT_FLOAT_EQ(star->getNextAngle(), -20.0f);
	EXPECT_FLOAT_EQ(star->getNextX(), 400.0f);
	EXPECT_FLOAT_EQ(star->getSpin(), -2.0f);
	// Either variant of background 1 will do, so only the prefix is compared.
	EXPECT_EQ(frameOf(star).rfind("b_back_1_star_", 0), 0u) << frameOf(star);
	EXPECT_FLOAT_EQ(star->getScaleX(), 1.25f);
	EXPECT_FLOAT_EQ(star->getScaleY(), 1.25f);
	EXPECT_FALSE(star->isSmallPropOffered());
	EXPECT_FALSE(star->isMultiListShown());
	EXPECT_FALSE(star->getEffectSprite()->isVisible());
	// The turn and the recoil are both gone, on the star and on its flash sprite.
	EXPECT_EQ(star->numberOfRunningActions(), 0u);
	EXPECT_EQ(star->getEffectSprite()->numberOfRunningActions(), 0u);
	EXPECT_EQ(star->getStarIndex(), 7) << "the index is the world driver's";

	// The spin is not an action: with none running, the planet still turns.
	const float turnedTo = star->getRotation();
	driver.step(20);
	EXPECT_FLOAT_EQ(star->getScaleX(), 1.25f) << "the old recoil must not come back";
	EXPECT_NE(star->getRotation(), turnedTo);

	// The planet left a scale of 1.25 and a turned picture; a cannon must show neither.
	star->resetStar(keep(kBigCannon));
	EXPECT_EQ(frameOf(star), "cannon_s.png");
	EXPECT_FLOAT_EQ(star->getRotation(), 0.0f);
	EXPECT_FLOAT_EQ(star->getScaleX(), 1.0f);
	star->resetStar(keep(kCannon));
	EXPECT_EQ(frameOf(star), "cannon.png");
	EXPECT_FLOAT_EQ(star->getRotation(), -30.0f);
}

TEST_F(StarTest, SetRRedrawsAtRadiusOverEighty) {
	Star* star = make(kPlanet);
	// The star starts at 60 / 80 = 0.75, so 1.2 shows that the new radius reached the scale.
	star->setR(96.0f);
	EXPECT_FLOAT_EQ(star->getR(), 96.0f);
	EXPECT_FLOAT_EQ(star->getScaleX(), 1.2f);
	EXPECT_FLOAT_EQ(star->getScaleY(), 1.2f);
}

TEST_F(StarTest, ScalePositionAddsTheWorldDriversPosition) {
	Star* star = make(kPlanet);
	star->setPosition(10.0f, 20.0f);
	// The world sits at (100, 50), and 10 + 100 and 20 + 50 give the sum.
	EXPECT_EQ(star->getScalePosition(), Vec2(110.0f, 70.0f));
	// Once removed, the first star may be freed, so a new one without a parent is used. With
	// nothing to add, it reports its own position.
	star->removeFromParent();
	Star* loose = Star::createStar(keep(kPlanet));
	loose->setPosition(10.0f, 20.0f);
	EXPECT_EQ(loose->getScalePosition(), Vec2(10.0f, 20.0f));
}

// --- Spin ---

TEST_F(StarTest, CheckpointsSpeedPlanetsUpToTheCapOfTheirRadius) {
	struct Case {
		float r;
		float spin;
		int checkpoints;
		float expected;
	};
	// The gain is 0 at 2 checkpoints, 0.2 at 3, 0.3 at 5 and 0.4 at 7, added in the direction of
	// the spin. The cap is 5 below radius 89, 4 from there to below 139, and 3.5 from 139 up. The
	// gain has a limit of its own: radius 100 stays at 2 + 1 = 3 from 19 checkpoints to 35,
	// although its cap is 4.
	const Case cases[] = {
	    {60, 4.5f, 0, 4.5f},  {60, 4.5f, 2, 4.5f},  {60, 4.5f, 3, 4.7f}, {60, 4.5f, 7, 4.9f}, {60, 4.5f, 9, 5.0f},
	    {60, 4.5f, 19, 5.0f}, {150, -3, 0, -3.0f},  {150, -3, 5, -3.3f}, {150, -3, 7, -3.4f}, {150, -3, 11, -3.5f},
	    {150, -3, 40, -3.5f}, {100, 2, 19, 3.0f},   {100, 2, 20, 3.0f},  {100, 2, 35, 3.0f},  {88.9f, 6, 0, 5.0f},
	    {89, 6, 0, 4.0f},     {138.9f, 6, 0, 4.0f}, {139, 6, 0, 3.5f},   {139, -6, 0, -3.5f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << "r " << c.r << " spin " << c.spin << " after " << c.checkpoints);
		// Sets the checkpoint count back to zero, or the rows would add up.
		GameController::getInstance().initPlayGameData();
		reachCheckpoints(c.checkpoints);
		Star* star = make({1, c.r, 25, 350, c.spin, 3, 0, 0, 0, 0});
		for (int frame = 0; frame < 3; ++frame) {  // recomputed each frame, never accumulated
			driver.step();
			EXPECT_NEAR(star->getSpin(), c.expected, 1e-5f);
		}
		// Three frames at 4.7 make 14.1; a gain that built up from frame to frame would turn it
		// further.
		EXPECT_NEAR(star->getRotation(), 3.0f * c.expected, 1e-4f);
	}
}

TEST_F(StarTest, AutoJumpSpinsEveryPlanetFastClockwiseWithoutCap) {
	reachCheckpoints(19);
	GameController::getInstance().setAutoRun(true);
	// A backward spin on a radius whose normal cap is 3.5, so a value of 15 or more shows that
	// both the row's direction and the cap are set aside.
	Star* wide = make({1, 150, 25, 350, -3, 3, 0, 0, 0, 0});
	Star* small = make(kPlanet);
	Star* cannon = make({0, 80, 30, 600, 4, 5, 3, 0, 0, 0});
	EXPECT_FLOAT_EQ(wide->getSpin(), 8.0f) << "until its first step";
	for (int frame = 0; frame < 60; ++frame) {
		// The spin may differ from frame to frame, so each turn is compared with the spin of that
		// same frame.
		const float before[] = {wide->getRotation(), small->getRotation()};
		driver.step();
		for (const Star* star : {wide, small}) {
			EXPECT_GE(star->getSpin(), 15.0f);
			EXPECT_LT(star->getSpin(), 17.0f);
		}
		EXPECT_NEAR(wide->getRotation() - before[0], wide->getSpin(), 1e-3f);
		EXPECT_NEAR(small->getRotation() - before[1], small->getSpin(), 1e-3f);
	}
	EXPECT_FLOAT_EQ(cannon->getRotation(), -30.0f);
	small->resetStar(keep(kPlanet));
	EXPECT_FLOAT_EQ(small->getSpin(), 8.0f) << "a reset in auto-jump starts at 8";
}

TEST_F(StarTest, ACannonNeverTurnsWhateverItsRowSays) {
	// Both rows carry a spin, which a planet would follow. A cannon has to report a turn of 0 as
	// well, since that is what carries a standing hero round.
	Star* cannon = make({0, 80, 30, 600, 4, 5, 3, 0, 0, 0});
	Star* big = make({0, 80, 35, 2400, 3, 7, 4, 0, 0, 0});
	driver.step(30);
	EXPECT_FLOAT_EQ(cannon->getRotation(), -30.0f);
	EXPECT_FLOAT_EQ(big->getRotation(), 0.0f);
	EXPECT_EQ(cannon->getRotateSpeed(1.0f / 60.0f), 0.0f);
	EXPECT_EQ(big->getRotateSpeed(1.0f / 60.0f), 0.0f);
}

TEST_F(StarTest, APlanetTurnsItsSpinPerSixtiethAndCountsLongFramesAsShort) {
	struct Case {
		float dt;
		float turn;
	};
	// Up to 0.05 s the turn follows the time: 3 sixtieths at spin 2 give 6 degrees. Anything
	// longer counts as 0.04 s, so 2.4 sixtieths give 4.8, and a frame of 0.051 s turns the planet
	// less than one of 0.05 s.
	const Case cases[] = {{1.0f / 60.0f, 2.0f}, {0.05f, 6.0f}, {0.051f, 4.8f}, {0.5f, 4.8f}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.dt);
		Star* star = make({1, 60, 25, 350, 2, 3, 0, 0, 0, 0});
		// This driver also steps the stars of earlier rows, which does not matter because only the
		// new one is checked.
		FrameDriver frame(c.dt);
		frame.step();
		EXPECT_NEAR(star->getRotation(), c.turn, 1e-4f);
		EXPECT_NEAR(star->getRotateSpeed(c.dt), c.turn, 1e-4f) << "the hero rides what the star turns";
	}
}

// --- Tutorial stop ---

TEST_F(StarTest, TutorialStopsTheFirstStarsAtTheLaunchAngle) {
	// Its address stands for a layer that is not null; the hook below ignores the pointer and
	// counts the calls.
	int layerToken = 0;
	int shows = 0;
	TutorialManager& tutorial = TutorialManager::getInstance();
	tutorial.setTutorialLayer(reinterpret_cast<TutorialLayer*>(&layerToken));
	tutorial.setLayerHooks({{}, [&](TutorialLayer*) { ++shows; }, {}});

	struct Case {
		const char* what;
		int step;
		bool onThisStar;
		int state;
		int index;
		float facing;
		float angle;
		float spin;
		bool stops;
	};
	// The planet stops when the hero stands on it, the step is 5 to 7, the index is 0 to 2, and
	// the facing lies less than the size of the spin from the launch angle. The facing is first
	// cut to a whole number and reduced by 360 with its sign kept: 385.9 becomes 385, then 25, but
	// -335 stays -335 and is 360 away from 25. Facing 21 is 4 off 25, which spin 4.5 allows and
	// spin 2 would not.
	const Case cases[] = {
	    {"24.9 truncates to 24: 1 off", 5, true, 0, 0, 24.9f, 25, 2, true},
	    {"26.99 truncates to 26: 1 off", 5, true, 0, 0, 26.99f, 25, 2, true},
	    {"27.5 truncates to 27: 2 off is not under 2", 5, true, 0, 0, 27.5f, 25, 2, false},
	    {"22.9 truncates to 22: 3 off", 5, true, 0, 0, 22.9f, 25, 2, false},
	    {"the angle is not truncated: 27 is 1.5 off 25.5", 6, true, 0, 1, 27.9f, 25.5f, 2, true},
	    {"385.9 leaves 25 after the remainder", 7, true, 0, 2, 385.9f, 25, 2, true},
	    {"-24.5 truncates towards zero to -24", 5, true, 0, 0, -24.5f, -25, 2, true},
	    {"-335 keeps its sign: not 25", 5, true, 0, 0, -335.0f, 25, 2, false},
	    {"335 is not -25", 5, true, 0, 0, 335.0f, -25, 2, false},
	    {"a backward spin compares by size", 5, true, 0, 0, 24.0f, 25, -2, true},
	    {"a faster spin widens the window", 5, true, 0, 0, 21.0f, 25, 4.5f, true},
	    {"not a first-play step (4)", 4, true, 0, 0, 25.0f, 25, 2, false},
	    {"not a first-play step (8)", 8, true, 0, 0, 25.0f, 25, 2, false},
	    {"beyond the first three stars", 5, true, 0, 3, 25.0f, 25, 2, false},
	    {"the hero is in the air", 5, true, 1, 0, 25.0f, 25, 2, false},
	    {"the hero is landing", 5, true, -1, 0, 25.0f, 25, 2, false},
	    {"the hero is on another star", 5, false, 0, 0, 25.0f, 25, 2, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		tutorial.setStep(c.step);
		shows = 0;
		Star* star = make({1, 60, c.angle, 350, c.spin, 3, 0, 0, 0, 0});
		star->setPosition(300.0f, 200.0f);
		star->setStarIndex(c.index);
		// A fresh hero also drops the snaps recorded for the previous row.
		hero = FakeHero();
		hero.rotation = c.facing;
		hero.onStar = c.onThisStar ? star : nullptr;
		hero.state = c.state;
		// The stop takes effect within this very step, before the planet turns, so its rotation is
		// still 0.
		driver.step();
		if (c.stops) {
			EXPECT_EQ(star->getSpin(), 0.0f);
			EXPECT_EQ(star->getRotation(), 0.0f);
			EXPECT_EQ(star->getRotateSpeed(1.0f / 60.0f), 0.0f) << "the hero stops with it";
			ASSERT_EQ(hero.snaps.size(), 1u);
			// The hero is set at the exact launch angle, negated as for a cannon's picture. The
			// distance is the bare radius without half the hero's width, and the centre is the
			// star's local position, without the world's offset.
			EXPECT_FLOAT_EQ(hero.snaps[0].angle, -c.angle);
			EXPECT_FLOAT_EQ(hero.snaps[0].distance, 60.0f);
			EXPECT_EQ(hero.snaps[0].centre, Vec2(300.0f, 200.0f));
			EXPECT_EQ(shows, 1);
			driver.step();
			EXPECT_EQ(shows, 1) << "a hint already showing is not shown again";
		} else {
			EXPECT_NE(star->getSpin(), 0.0f);
			// No checkpoint has been reached, so one frame turns the planet by the plain spin of
			// its row.
			EXPECT_NEAR(star->getRotation(), c.spin, 1e-5f);
			EXPECT_TRUE(hero.snaps.empty());
			EXPECT_EQ(shows, 0);
		}
		// Takes the star out of the scene, so that later steps show the hero to one star at a
		// time.
		star->removeFromParent();
	}
}

// --- Reaching ---

TEST_F(StarTest, TheHeroReachesAStarWithinItsRadiusOneStepAhead) {
	struct Case {
		const char* what;
		Row row;
		bool visible;
		float width;
		Vec2 offset;  // hero from the star's centre
		Vec2 speed;
		bool reached;
	};
	// The hero's position plus its speed must be strictly closer than the reach. With 100 - 23.5 =
	// 76.5 the step ahead gets under 77, and 70 + 10 = 80 leaves it. The diagonal row is 49 times
	// the root of 2, about 69.3, from the centre, inside 70.33.
	const Case cases[] = {
	    {"planet: r + w/2 = 77, just inside", kPlanet, true, 34, {76.9f, 0}, {}, true},
	    {"planet: exactly on the radius is out", kPlanet, true, 34, {77, 0}, {}, false},
	    {"planet: a wider hero reaches further", kPlanet, true, 60, {0, -89.9f}, {}, true},
	    {"the step ahead brings it in", kPlanet, true, 34, {100, 0}, {-23.5f, 0}, true},
	    {"the step ahead takes it out", kPlanet, true, 34, {70, 0}, {10, 0}, false},
	    {"cannon: 2/3 r + w/2 = 70.33", kCannon, true, 34, {70.3f, 0}, {}, true},
	    {"cannon: 70.4 is out", kCannon, true, 34, {70.4f, 0}, {}, false},
	    {"cannon: diagonal inside", kCannon, true, 34, {-49, 49}, {}, true},
	    {"big cannon: r + w/2 = 97", kBigCannon, true, 34, {0, 96.9f}, {}, true},
	    {"big cannon: 97.1 is out", kBigCannon, true, 34, {0, 97.1f}, {}, false},
	    {"an invisible star is never reached", kPlanet, false, 34, {0, 0}, {}, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		Star* star = make(c.row);
		star->setPosition(500.0f, 300.0f);
		star->setVisible(c.visible);
		hero.width = c.width;
		hero.position = Vec2(500.0f + c.offset.x, 300.0f + c.offset.y);
		hero.speed = c.speed;
		EXPECT_EQ(Star::checkCollision(ninja(), star), c.reached);
	}
	// A missing hero or star counts as not reached.
	EXPECT_FALSE(Star::checkCollision(nullptr, make(kPlanet)));
	EXPECT_FALSE(Star::checkCollision(ninja(), nullptr));
}

// --- Recoil ---

TEST_F(StarTest, CannonRecoilFlashesOnceAndReturnsToRest) {
	struct Case {
		const char* what;
		Row row;
		Vec2 flashAt;
		const char* framePrefix;
	};
	// The big cannon has its own flash pictures and its own place for them, set when the effect
	// starts; before that the flash sits at (120, 40) for either kind.
	const Case cases[] = {
	    {"ordinary cannon", kCannon, {120, 40}, "cannonout_"},
	    {"big cannon", kBigCannon, {190, 144}, "cannonout_s_"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		Star* star = make(c.row);
		star->showEffect();
		Sprite* flash = star->getEffectSprite();
		EXPECT_TRUE(flash->isVisible());
		EXPECT_EQ(flash->getPosition(), c.flashAt);
		std::set<std::string> shown;
		float narrowest = 1.0f;
		// 30 frames, half a second, are enough for the whole recoil. The pictures seen and the
		// smallest width are gathered on the way, because at the end everything is back at rest.
		for (int frame = 0; frame < 30; ++frame) {
			driver.step();
			if (flash->isVisible()) shown.insert(frameOf(flash));
			narrowest = std::min(narrowest, star->getScaleX());
			// The recoil squeezes the width alone.
			EXPECT_EQ(star->getScaleY(), 1.0f);
		}
		std::set<std::string> expected;
		for (int i = 0; i < 4; ++i)
			expected.insert(c.framePrefix + std::to_string(i) + ".png");
		EXPECT_EQ(shown, expected);
		EXPECT_NEAR(narrowest, 0.8f, 1e-4f);
		EXPECT_EQ(star->getScaleX(), 1.0f);
		EXPECT_FALSE(flash->isVisible()) << "hidden once the flash is over";
		EXPECT_EQ(star->numberOfRunningActions(), 0u);
	}

	// For a planet the call does nothing: the scale stays at 60 / 80.
	Star* planet = make(kPlanet);
	planet->showEffect();
	driver.step(5);
	EXPECT_FALSE(planet->getEffectSprite()->isVisible()) << "planets do not recoil";
	EXPECT_FLOAT_EQ(planet->getScaleX(), 0.75f);
}

TEST_F(StarTest, RecoilLeavesTheWorldDriversTurnRunning) {
	Star* big = make(kBigCannon);
	// The turn needs 30 frames and the recoil starts after 10, so the two overlap. The recoil may
	// stop only its own actions; stopping them all would leave the cannon short of -35.
	big->runAction(RotateTo::create(0.5f, -35.0f));
	driver.step(10);
	big->showEffect();
	driver.step(40);
	EXPECT_FLOAT_EQ(big->getRotation(), -35.0f);
	EXPECT_EQ(big->getScaleX(), 1.0f);
}

TEST_F(StarTest, AStarThatLeavesAndReentersTheSceneStillRecoils) {
	// The RefPtr keeps the star alive while it has no parent. Removing it with false skips the
	// cleanup, so it comes back with its state kept.
	RefPtr<Star> star = make(kCannon);
	star->removeFromParent(false);
	world->addChild(star.get());
	star->showEffect();
	bool flashed = false;
	float narrowest = 1.0f;
	for (int frame = 0; frame < 30; ++frame) {
		driver.step();
		// A visible flash counts only if it shows a picture of the atlas.
		flashed = flashed || (star->getEffectSprite()->isVisible() && !frameOf(star->getEffectSprite()).empty());
		narrowest = std::min(narrowest, star->getScaleX());
	}
	EXPECT_TRUE(flashed);
	EXPECT_NEAR(narrowest, 0.8f, 1e-4f);
	EXPECT_FALSE(star->getEffectSprite()->isVisible());
}

// --- Pause ---

TEST_F(StarTest, PauseFreezesTheSpinAndTheRecoilUntilResumed) {
	Star* planet = make({1, 60, 25, 350, 2, 3, 0, 0, 0, 0});
	Star* cannon = make(kCannon);
	driver.step();
	cannon->showEffect();
	// Three frames leave the recoil under way, so the pause catches a squeezed cannon with its
	// flash showing.
	driver.step(3);
	planet->pause();
	cannon->pause();
	const float rotation = planet->getRotation();
	const float scale = cannon->getScaleX();
	const std::string flashFrame = frameOf(cannon->getEffectSprite());
	driver.step(30);
	EXPECT_EQ(planet->getRotation(), rotation);
	EXPECT_EQ(cannon->getScaleX(), scale);
	EXPECT_EQ(frameOf(cannon->getEffectSprite()), flashFrame);
	// The flash is a separate sprite with its own animation, so pausing the cannon has to hold
	// that too.
	EXPECT_TRUE(cannon->getEffectSprite()->isVisible());
	planet->resume();
	cannon->resume();
	driver.step(30);
	// 30 frames at spin 2 make 60 degrees. The 30 paused frames add nothing, and the spin does not
	// catch up on them.
	EXPECT_NEAR(planet->getRotation(), rotation + 60.0f, 1e-3f);
	EXPECT_EQ(cannon->getScaleX(), 1.0f);
	EXPECT_FALSE(cannon->getEffectSprite()->isVisible());
}

// --- A whole course ---

TEST_F(StarTest, EveryShippedRowOnEveryBackgroundFindsItsPictures) {
	GameController::getInstance().initPlayGameData();
	Star* star = make(kPlanet);
	Star* special = make(kPlanet);
	// Setting the kind and the radius directly gives a planet of kind 2; showBackgroundFrame then
	// asks for its picture on each new background.
	special->setKind(2);
	special->setR(80.0f);
	for (int n = 0; n < StarLists::kCount; ++n) {
		const StarList* list = StarData::getList(n);
		ASSERT_NE(list, nullptr) << n;
		// Goes round the five backgrounds, so consecutive lists are drawn on different ones.
		background = n % 5;
		special->showBackgroundFrame();
		for (int i = 0; i < StarLists::kRows; ++i) {
			star->resetStar((*list)[i]);
			// Only cannons have flash pictures to ask for.
			if (!star->isPlanet()) star->showEffect();
			driver.step(2);
		}
		if (n % 10 == 9) GameController::getInstance().reachNextCP();
	}
	driver.step(30);
	// The cache notes each name it could not find, so an empty list covers all rows at once.
	// front() is evaluated only when the check fails, when the list has an entry.
	EXPECT_TRUE(frames().getMisses().empty()) << frames().getMisses().front();
}

}  // namespace
}  // namespace mv::test
