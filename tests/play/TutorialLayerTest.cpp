/*
 * Runs the tutorial overlay inside a game scene and checks it through simulated frames and taps.
 * startGame builds the scene for a given screen size and fetches the layer from it, so it comes
 * before goTo and before the layer pointer is used. Steps are set and shown through the
 * TutorialManager singleton, and the layer is then read back for its step, visibility, hole and
 * sprites. A probe listening at the hero's touch priority tells whether a tap got past the layer.
 * The director and the hooks outlive a test, which is why TearDown resets them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameController.h"
#include "app/ScreenChanger.h"
#include "base/AutoreleasePool.h"
#include "hud/GameMenuLayer.h"
#include "hud/TimeUI.h"
#include "menus/TextureManager.h"
#include "play/GameScene.h"
#include "play/ScaleNode.h"
#include "play/Star.h"
#include "play/TutorialLayer.h"
#include "profile/ProfileTestFixture.h"
#include "profile/TutorialManager.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrameCache.h"

#ifndef MV_ASSET_ROOT
#error "MV_ASSET_ROOT must name the generated asset root"
#endif

namespace mv::test {
namespace {

// What the hero (priority -1, below the tutorial's -128) hears.
struct HeroProbe : TouchDelegate {
	int began = 0;
	// Returning true claims the touch; the count tells a test that the tap came past the tutorial
	// layer.
	bool touchBegan(const Touch&) override {
		++began;
		return true;
	}
};

// The game scene's tutorial layer with the generated assets.
class TutorialLayerTest : public GameStateTest {
protected:
	void SetUp() override {
		GameStateTest::SetUp();
		Director::getInstance().getFileUtils().setAssetRoot(MV_ASSET_ROOT);
		GameController::getInstance().setNinjaType(1);
		TextureManager::loadGameScene();
		touches().addTargetedDelegate(&hero, -1, true);
	}

	// The probe is a member of the fixture while the dispatcher belongs to the director singleton,
	// so it is taken off before the fixture is destroyed. The frame size goes back before
	// ScreenChanger::Init, the same order as in startGame.
	void TearDown() override {
		touches().removeDelegate(&hero);
		Director::getInstance().setFrameSize(Size(960.0f, 640.0f));
		ScreenChanger::Init(0);
		Star::setHooks({});
		ScaleNode::setHeroHooks({});
		GameStateTest::TearDown();
	}

	static TouchDispatcher& touches() { return Director::getInstance().getTouchDispatcher(); }

	// The frame size is set first, then ScreenChanger, then the scene is built, because hole
	// positions depend on the screen offsets. A second call in one test replaces the running scene
	// and points game and layer into the new one, so pointers kept from the old scene must not be
	// used afterwards. A failed ASSERT here leaves just this function, hence the
	// ASSERT_NO_FATAL_FAILURE around the calls.
	void startGame(float width = 1136.0f, float height = 640.0f) {
		Director& director = Director::getInstance();
		director.setFrameSize(Size(width, height));
		ScreenChanger::Init(0);
		Scene* scene = GameScene::scene();
		if (director.getRunningScene()) {
			director.replaceScene(scene);
			driver.step();
		} else {
			director.runWithScene(scene);
		}
		game = dynamic_cast<GameScene*>(scene->getChildren().front());
		ASSERT_NE(game, nullptr);
		layer = game->getTutorialLayer();
		driver.step();
	}

	// Puts the tutorial on step, its hint shown or hidden, as the game would.
	void goTo(int step, bool shown) {
		TutorialManager& tutorial = TutorialManager::getInstance();
		tutorial.setStep(step);
		tutorial.show();  // places the hole even for a hint that is then hidden
		if (!shown) tutorial.hide();
		// One frame passes here, so a fade begun by show has already advanced by 1/60 s when goTo
		// returns.
		driver.step();
	}

	HeroProbe hero;
	GameScene* game = nullptr;
	TutorialLayer* layer = nullptr;
	FrameDriver driver{1.0f / 60.0f};
};

// --- The touch filter ---

enum class Where { Hole, Outside, Corner };

// One tap and what must follow from it. stepAfter is the step that manager and layer must both
// report, -1 once the tutorial has ended. clockAfter defaults to false, so a row names it just
// where the tap must set the game clock going.
struct TouchCase {
	const char* name;
	int step;
	bool shown;
	Where where;
	bool reachesBelow;
	int stepAfter;
	bool shownAfter;
	bool clockAfter = false;
};

const TouchCase kTouchCases[] = {
    {"the highlighted control gets the tap", 2, true, Where::Hole, true, 2, true},
    {"a tap beside it is swallowed", 2, true, Where::Outside, false, 2, true},
    {"the first-play hints let every leap through", 5, true, Where::Corner, true, 5, true},
    {"welcome: a tap on a control still moves on", 19, true, Where::Hole, false, 1, true},
    {"checkpoint message: a tap anywhere", 8, true, Where::Hole, false, 9, true},
    {"login message", 0, true, Where::Outside, false, 12, true},
    {"gift message moves on and hides", 12, true, Where::Hole, false, 13, false},
    {"hero screen: a tap beside the heroes moves on", 3, true, Where::Outside, false, 4, true},
    {"buying hint: a tap beside hides", 14, true, Where::Outside, false, 15, false},
    // The prop menu's auto-jump button takes it (no unit used: the hero is on the ship).
    {"auto jump: the button gets the tap", 10, true, Where::Hole, false, 11, false},
    {"auto jump: a tap beside ends the tutorial", 10, true, Where::Outside, false, -1, false, true},
    {"double score: a tap beside ends it", 21, true, Where::Outside, false, -1, false, true},
    {"hidden welcome takes nothing", 19, false, Where::Hole, true, 19, false},
    {"hidden hint takes nothing outside the hole", 2, false, Where::Outside, true, 2, false},
    {"hidden auto-jump hint keeps the clock", 10, false, Where::Outside, true, 10, false},
};

TEST_F(TutorialLayerTest, TouchFilterFollowsTheStep) {
	ASSERT_NO_FATAL_FAILURE(startGame());
	TimeUI* clock = game->getGameMenuLayer()->getTimeUI();
	// In play the prop buttons under the hints have slid in.
	game->getGameMenuLayer()->UIShow();
	// The step 10 row that taps the hole needs the button in place: the button takes that tap, so
	// the probe must count nothing.
	driver.stepSeconds(0.6);
	for (const TouchCase& c : kTouchCases) {
		SCOPED_TRACE(c.name);
		// Rows that end the tutorial leave the clock running, so it is stopped again before the
		// next row.
		clock->start(false);
		goTo(c.step, c.shown);
		const Vec2 hole = layer->getHoleCentre();
		// The first column of the step's row serves as the hole's radius. With a radius of 80, an
		// outside tap lands 80 + 40 = 120 points to the right of the centre.
		const float r = static_cast<float>(TutorialLayer::TOUCH_POSITION[c.step][0]);
		const Vec2 at = c.where == Where::Hole      ? hole
		                : c.where == Where::Outside ? hole + Vec2(r + 40.0f, 0.0f)
		                                            : Vec2(0.0f, 0.0f);
		hero.began = 0;
		driver.tap(at);
		EXPECT_EQ(hero.began == 1, c.reachesBelow);
		EXPECT_EQ(TutorialManager::getInstance().getStep(), c.stepAfter);
		EXPECT_EQ(layer->getStep(), c.stepAfter);
		EXPECT_EQ(layer->isVisible(), c.shownAfter);
		EXPECT_EQ(clock->isStart(), c.clockAfter);
	}
}

// Holes sit over their controls on every screen: design positions plus
// multiples of the offsets, inside a game scene that is itself offset.
TEST_F(TutorialLayerTest, HolesFollowTheScreenOffsets) {
	struct Case {
		int step;
		float width;
		float height;
		Vec2 hole;  // in screen points
	};
	// On 1024x768 the expected holes are in a space of 960 by 720 points, both sides divided by
	// 16/15. Its centre is 480,360, and 70 below a top of 720 gives the 650 of step 9.
	const Case cases[] = {
	    {8, 1136.0f, 640.0f, {1046.0f, 450.0f}},  // right edge, 90 in
	    {10, 1136.0f, 640.0f, {460.0f, 50.0f}},   // the prop buttons at the left edge
	    {10, 1024.0f, 768.0f, {460.0f, 50.0f}},  {9, 1024.0f, 768.0f, {830.0f, 650.0f}},  // the clock, 70 below the top
	    {5, 1024.0f, 768.0f, {480.0f, 360.0f}},                                           // the screen centre
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << "step " << c.step << " on " << c.width << "x" << c.height);
		// Restarting for each row gives the layer a scene laid out for that row's screen; layer is
		// fetched anew by the call.
		ASSERT_NO_FATAL_FAILURE(startGame(c.width, c.height));
		goTo(c.step, true);
		EXPECT_EQ(layer->getHoleCentre(), c.hole);
	}
}

TEST_F(TutorialLayerTest, ShowingAStepFadesItsPartsIn) {
	struct Case {
		int step;
		const char* picture;
		bool arrow;
	};
	ASSERT_NO_FATAL_FAILURE(startGame());
	SpriteFrameCache& frames = Director::getInstance().getSpriteFrameCache();
	for (const Case c : {Case{9, "tutorial_time.png", true}, Case{19, "tutorial_welcome.png", false},
	                     Case{5, "tutorial_jump.png", true}}) {
		SCOPED_TRACE(c.step);
		// Column 0 divided by 10 gives the scale of the veil, and column 7 is the arrow's
		// rotation.
		const int* row = TutorialLayer::TOUCH_POSITION[c.step];
		goTo(c.step, true);
		EXPECT_TRUE(layer->isVisible());
		EXPECT_EQ(layer->getPicture()->getDisplayFrame(), frames.findFrame(c.picture));
		EXPECT_FLOAT_EQ(layer->getVeil()->getScale(), static_cast<float>(row[0]) / 10.0f);
		EXPECT_EQ(layer->getArrow()->getRotation(), static_cast<float>(row[7]));
		EXPECT_EQ(layer->getArrow()->isVisible(), c.arrow);
		// Just one frame has run. A fade to 180 spread evenly over half a second would stand near
		// 6 here, well below the limit.
		EXPECT_LT(layer->getVeil()->getOpacity(), 20);
		driver.stepSeconds(0.5);
		EXPECT_EQ(layer->getVeil()->getOpacity(), 180);
		EXPECT_EQ(layer->getPicture()->getOpacity(), 255);
		if (c.arrow) {
			EXPECT_EQ(layer->getArrow()->getOpacity(), 255);
		}
	}
	// Equal frame pointers alone do not show that the pictures exist, so no frame lookup may have
	// missed either.
	EXPECT_TRUE(Director::getInstance().getSpriteFrameCache().getMisses().empty());
}

TEST_F(TutorialLayerTest, ArrowAndPicturePulseUntilHidden) {
	ASSERT_NO_FATAL_FAILURE(startGame());
	TutorialManager::getInstance().setStep(9);
	TutorialManager::getInstance().show();
	// show is called directly instead of through goTo, so no frame has passed and the sample times
	// count from the moment of showing. Frames of 0.05 s make those times whole frames: 0.45 s is
	// 9 frames, 1.4 s is 28.
	driver = FrameDriver(0.05f);
	struct Sample {
		double at;
		Sprite* sprite;
		float scaleX;
		float scaleY;
	};
	// The arrow peaks at 0.45 s and is back at rest at 0.95 s, so its next peak falls at 0.45 +
	// 0.95 = 1.4 s. The picture runs on a slightly longer beat of 1.0 s. Rows must stay in order
	// of time, since the loop runs just the difference to the row before.
	const Sample samples[] = {
	    {0.45, layer->getArrow(), 1.04f, 0.94f}, {0.5, layer->getPicture(), 1.04f, 0.94f},
	    {0.95, layer->getArrow(), 1.0f, 1.0f},   {1.0, layer->getPicture(), 1.0f, 1.0f},
	    {1.4, layer->getArrow(), 1.04f, 0.94f},  // and again
	};
	double now = 0.0;
	for (const Sample& s : samples) {
		SCOPED_TRACE(s.at);
		driver.stepSeconds(s.at - now);
		now = s.at;
		EXPECT_NEAR(s.sprite->getScaleX(), s.scaleX, 0.001f);
		EXPECT_NEAR(s.sprite->getScaleY(), s.scaleY, 0.001f);
	}
	TutorialManager::getInstance().hide();
	EXPECT_FALSE(layer->isVisible());
	EXPECT_EQ(layer->getArrow()->numberOfRunningActions(), 0u);
	EXPECT_EQ(layer->getPicture()->numberOfRunningActions(), 0u);
}

TEST_F(TutorialLayerTest, ChooseHeroHoleSweepsAcrossAndBack) {
	ASSERT_NO_FATAL_FAILURE(startGame());
	TutorialManager::getInstance().setStep(3);
	TutorialManager::getInstance().show();
	// 88 is half of what 1136 has over the design width of 960, so the sweep starts at x = 450 +
	// 176 = 626.
	const Vec2 start(450.0f + 2.0f * 88.0f, 60.0f);  // the hole over the heroes, in the offset scene
	EXPECT_EQ(layer->getHoleCentre(), start);
	driver = FrameDriver(0.05f);
	driver.stepSeconds(1.0);
	EXPECT_NEAR(layer->getHoleCentre().x, start.x + 450.0f, 0.5f);
	// The hole is where it is now: a tap there reaches the heroes.
	hero.began = 0;
	// This tap lands about 450 points from where the hole started, so it gets through only if the
	// filter follows the moving centre. Step 3 would move on to 4 if the tap counted as beside the
	// hole.
	driver.tap(layer->getHoleCentre());
	EXPECT_EQ(hero.began, 1);
	EXPECT_EQ(layer->getStep(), 3);
	// Two tap frames of 0.05 s plus 0.9 s make the one second the way back takes.
	driver.stepSeconds(0.9);  // the tap took two frames
	EXPECT_NEAR(layer->getHoleCentre().x, start.x, 0.5f);
}

TEST_F(TutorialLayerTest, StepTwentyOnlyMovesTheVeil) {
	ASSERT_NO_FATAL_FAILURE(startGame());
	goTo(9, true);
	// Lets the fade of step 9 finish. A fade restarted by step 20 would then show as a picture
	// opacity far below 255 after goTo's single frame.
	driver.stepSeconds(0.5);
	const Vec2 picture = layer->getPicture()->getPosition();
	SpriteFrame* frame = layer->getPicture()->getDisplayFrame();
	goTo(20, true);
	EXPECT_EQ(layer->getPicture()->getPosition(), picture);
	EXPECT_EQ(layer->getPicture()->getDisplayFrame(), frame);
	EXPECT_EQ(layer->getPicture()->getOpacity(), 255);
	EXPECT_FLOAT_EQ(layer->getVeil()->getScale(), 8.0f);
	EXPECT_EQ(layer->getVeil()->getPosition(), Vec2(200.0f, 50.0f));
}

TEST_F(TutorialLayerTest, ManagerDrivesTheLayerItHolds) {
	ASSERT_NO_FATAL_FAILURE(startGame());
	TutorialManager& tutorial = TutorialManager::getInstance();
	// The test never hands the layer over itself: building the game scene must have registered it
	// with the manager.
	ASSERT_EQ(tutorial.getTutorialLayer(), layer);
	tutorial.setStep(9);
	EXPECT_EQ(layer->getStep(), 9);
	// Setting a step reaches the layer at once but leaves it hidden until show is called.
	EXPECT_FALSE(layer->isVisible());
	tutorial.show();
	EXPECT_TRUE(layer->isVisible());
	EXPECT_EQ(tutorial.getHintShowing(), 1);
	tutorial.hide();
	EXPECT_FALSE(layer->isVisible());
}

TEST_F(TutorialLayerTest, DyingLayerLeavesTheManagerWithout) {
	TutorialManager& tutorial = TutorialManager::getInstance();
	tutorial.setTutorialLayer(TutorialLayer::create());
	// Draining drops the pool's reference to the new layer. The manager must not keep it alive,
	// and its pointer must be cleared as the layer dies, or the setStep and show below would go
	// through a dangling pointer.
	AutoreleasePool::current().drain();
	EXPECT_EQ(tutorial.getTutorialLayer(), nullptr);
	tutorial.setStep(2);
	tutorial.show();  // nothing to show, nothing to crash on
}

}  // namespace
}  // namespace mv::test
