#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "action/Actions.h"
#include "backgrounds/BackLayerFixture.h"
#include "support/LogCapture.h"

namespace mv::test {
namespace {

class BackLayerTest : public BackLayerFixture {};

// Lets a cross-fade finish (the incoming picture is opaque after 3 s).
constexpr double kCrossFade = 3.1;

std::vector<bool> visibility(const BackLayer* layer) {
	std::vector<bool> shown;
	for (int i = 0; i < BackLayer::kBackgroundCount; ++i)
		shown.push_back(layer->getBackground(i)->isVisible());
	return shown;
}

std::vector<bool> onlyShown(int index) {
	std::vector<bool> shown(BackLayer::kBackgroundCount, false);
	shown[static_cast<size_t>(index)] = true;
	return shown;
}

// --- Building ---

TEST_F(BackLayerTest, StartsOnTheFirstBackgroundWithTheOverlaysHiddenAndOnTop) {
	makeLayer();
	ASSERT_NE(layer, nullptr);
	EXPECT_EQ(BackLayer::getBackgroundIndex(), 0);
	EXPECT_EQ(visibility(layer), onlyShown(0));
	EXPECT_EQ(layer->getChildren().back(), effect());
	EXPECT_FALSE(effect()->getMagnetHolder()->isVisible());
	EXPECT_FALSE(effect()->getAutoHolder()->isVisible());
	EXPECT_FALSE(effect()->getDoubleHolder()->isVisible());
	// The play-field stars read the background through their hooks.
	ASSERT_TRUE(Star::getHooks().getBackgroundIndex);
	EXPECT_EQ(Star::getHooks().getBackStarKind(2), 3);
	EXPECT_EQ(Star::getHooks().getBackStarKind(9), 2) << "an index out of range reads as the last background";
	step(3);
	EXPECT_TRUE(frames().getMisses().empty()) << frames().getMisses().front();
}

// --- The cycle ---

TEST_F(BackLayerTest, FiveStepsGoRoundTheCycleAndBringTheFirstBackBack) {
	makeLayer();
	const int expected[] = {1, 2, 3, 4, 0};
	for (int next : expected) {
		SCOPED_TRACE(next);
		layer->showNext();
		EXPECT_EQ(BackLayer::getBackgroundIndex(), next);
		EXPECT_EQ(Star::getHooks().getBackgroundIndex(), next);
		EXPECT_EQ(layer->getPicture(), background(next)->getPicture());
		// The incoming picture starts from nothing and is opaque at the end.
		EXPECT_EQ(background(next)->getPicture()->getOpacity(), 0);
		stepSeconds(kCrossFade);
		EXPECT_EQ(background(next)->getPicture()->getOpacity(), 255);
		EXPECT_EQ(visibility(layer), onlyShown(next));
	}
}

// The outgoing picture fades out from 1 s to 2 s, then its background hides;
// the incoming one fades in from 2 s to 3 s. The stars of a tiled background
// fade out over the first second; those of the wheel vanish at once. The
// incoming stars follow the incoming picture.
TEST_F(BackLayerTest, CrossFadeHandsOverThroughTheDark) {
	struct Moment {
		double at;
		int outPicture;  // -1: between 0 and 255 (fading)
		bool outShown;
		int outStars;
		int inPicture;
		int inStars;
	};
	struct Case {
		const char* name;
		int steps;  // showNext calls before the one timed
		bool outStarsFade;
	};
	const Case cases[] = {{"tiles to wheel", 0, true}, {"wheel to tiles", 1, false}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		makeLayer();
		for (int i = 0; i < c.steps; ++i) {
			layer->showNext();
			stepSeconds(kCrossFade);
		}
		const int from = BackLayer::getBackgroundIndex();
		const int to = from + 1;
		layer->showNext();
		const Sprite* outStar = from == 1 ? wheel()->getStar(0) : tiled(from)->getStar(1, 5);
		const Sprite* inStar = to == 1 ? wheel()->getStar(0) : tiled(to)->getStar(0, 3);
		const Moment moments[] = {
		    {0.5, 255, true, c.outStarsFade ? -1 : 0, 0, 0},
		    {1.5, -1, true, 0, 0, 0},
		    {2.5, 0, false, 0, -1, -1},
		    {3.1, 0, false, 0, 255, 255},
		};
		double now = 0.0;
		for (const Moment& m : moments) {
			SCOPED_TRACE(m.at);
			stepSeconds(m.at - now);
			now = m.at;
			auto expectOpacity = [](int expected, int actual) {
				if (expected < 0) {
					EXPECT_GT(actual, 0);
					EXPECT_LT(actual, 255);
				} else {
					EXPECT_EQ(actual, expected);
				}
			};
			expectOpacity(m.outPicture, background(from)->getPicture()->getOpacity());
			EXPECT_EQ(background(from)->isVisible(), m.outShown);
			expectOpacity(m.outStars, outStar->getOpacity());
			expectOpacity(m.inPicture, background(to)->getPicture()->getOpacity());
			expectOpacity(m.inStars, inStar->getOpacity());
			EXPECT_TRUE(background(to)->isVisible());
		}
	}
}

// --- Drift ---

TEST_F(BackLayerTest, TilesSlideLeftAndDownAndStartOverOnTheRight) {
	FrameDriver coarse(0.1f);
	makeLayer();
	BackGroundTiles* sky = tiled(0);
	struct Case {
		double at;
		int tile;
		Vec2 expected;
	};
	// The first slide of tile 0 takes 113.6 s, of tile 1 (568 + 1704) / 11 s;
	// each later one 227.2 s from (568, -320).
	const Case cases[] = {
	    {56.8, 0, {-1136.0f, -480.0f}},
	    {56.8, 1, {568.0f - 56.8f * 11.0f, -320.0f - 56.8f * 11.0f / 2272.0f * 320.0f}},
	    {120.0, 0, {568.0f - 6.4f * 10.0f, -320.0f - 64.0f / 2272.0f * 320.0f}},
	    {220.0, 1, {568.0f - 13.46f * 10.0f, -320.0f - 134.6f / 2272.0f * 320.0f}},
	};
	double now = 0.0;
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.at << " s, tile " << c.tile);
		coarse.stepSeconds(c.at - now);
		now = c.at;
		// A restart is first stepped in the frame after the slide ends: up to
		// two of these coarse 0.1 s frames of slide are lost.
		EXPECT_NEAR(sky->getTile(c.tile)->getPositionX(), c.expected.x, 4.0f);
		EXPECT_NEAR(sky->getTile(c.tile)->getPositionY(), c.expected.y, 1.0f);
	}
}

TEST_F(BackLayerTest, StarsTwinkleAndTheWheelTurnsWhileHidden) {
	makeLayer();
	const float star = tiled(0)->getStar(0, 0)->getRotation();
	const float wheelTurn = wheel()->getWheel()->getRotation();
	stepSeconds(1.0);
	// A fixed angle in [-3, 3) every 0.1 s, the same each time.
	const float turned = tiled(0)->getStar(0, 0)->getRotation() - star;
	EXPECT_LE(std::fabs(turned), 30.0f);
	stepSeconds(1.0);
	EXPECT_NEAR(tiled(0)->getStar(0, 0)->getRotation() - star, 2.0f * turned, 0.01f);
	EXPECT_FALSE(wheel()->isVisible());
	EXPECT_NEAR(wheel()->getWheel()->getRotation() - wheelTurn, 4.0f, 0.01f);
}

// --- Reset ---

TEST_F(BackLayerTest, ResetOnTheFirstBackgroundChangesNothing) {
	makeLayer();
	stepSeconds(1.0);
	const Vec2 tile = tiled(0)->getTile(0)->getPosition();
	layer->reset();
	EXPECT_EQ(BackLayer::getBackgroundIndex(), 0);
	EXPECT_EQ(background(0)->getPicture()->getOpacity(), 255);
	EXPECT_EQ(background(0)->getPicture()->numberOfRunningActions(), 0u);
	EXPECT_EQ(tiled(0)->getStar(0, 0)->getOpacity(), 255);
	EXPECT_EQ(visibility(layer), onlyShown(0));
	step();
	EXPECT_NE(tiled(0)->getTile(0)->getPosition(), tile) << "the drift goes on";
}

// Away from the first background (also in the middle of a cross-fade),
// reset shows background 0 after 0.1 s + 1 s and for good: no fade still
// running from before hides or dims it, and no other sky is left over it.
TEST_F(BackLayerTest, ResetFromAnotherBackgroundShowsTheFirstForGood) {
	struct Case {
		const char* name;
		int steps;
		double wait;  // after the last showNext
	};
	const Case cases[] = {
	    {"settled on background 2", 2, kCrossFade},
	    {"fading from 0 to 1", 1, 0.5},
	    {"fading from 3 to 4", 4, 1.5},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		makeLayer();
		for (int i = 0; i < c.steps; ++i) {
			layer->showNext();
			stepSeconds(i + 1 < c.steps ? kCrossFade : c.wait);
		}
		layer->reset();
		EXPECT_EQ(BackLayer::getBackgroundIndex(), 0);
		EXPECT_EQ(visibility(layer), onlyShown(0));
		EXPECT_EQ(background(0)->getPicture()->getOpacity(), 0);
		stepSeconds(0.6);
		const int halfway = background(0)->getPicture()->getOpacity();
		EXPECT_GT(halfway, 0);
		EXPECT_LT(halfway, 255);
		stepSeconds(3.0);
		EXPECT_EQ(visibility(layer), onlyShown(0));
		EXPECT_EQ(background(0)->getPicture()->getOpacity(), 255);
		EXPECT_EQ(tiled(0)->getStar(1, 16)->getOpacity(), 255);
		const Vec2 tile = tiled(0)->getTile(1)->getPosition();
		step();
		EXPECT_NE(tiled(0)->getTile(1)->getPosition(), tile) << "background 0 drifts again";
	}
}

// --- Shake ---

TEST_F(BackLayerTest, ShakePulsesEveryBackgroundForWholeRounds) {
	struct Case {
		float seconds;
		unsigned rounds;
	};
	// int((t + 0.4) / 0.4) rounds of 0.2 s each.
	const Case cases[] = {{6.0f, 16}, {0.0f, 1}, {0.4f, 2}, {1.0f, 3}, {2.2f, 6}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.seconds);
		makeLayer();
		layer->shake(c.seconds);
		const float length = 0.2f * static_cast<float>(c.rounds);
		for (int i = 0; i < BackLayer::kBackgroundCount; ++i) {
			ASSERT_NE(background(i)->getShakeAction(), nullptr);
			EXPECT_NEAR(background(i)->getShakeAction()->getDuration(), length, 1e-4f);
		}
		float low = 2.0f;
		float high = 0.0f;
		for (int frame = 0; frame < static_cast<int>(length * 60.0f) - 2; ++frame) {
			step();
			low = std::min(low, background(0)->getScale());
			high = std::max(high, background(0)->getScale());
		}
		EXPECT_GE(low, 1.0f);
		EXPECT_NEAR(high, 1.02f, 1e-3f);
		EXPECT_EQ(background(0)->numberOfRunningActions(), 1u) << "still shaking just before the end";
		step(4);
		EXPECT_EQ(background(0)->getScale(), 1.0f);
		EXPECT_EQ(background(0)->numberOfRunningActions(), 0u);
	}
}

TEST_F(BackLayerTest, AShakeCaughtByAFadeOutDoesNotPlayOutLater) {
	makeLayer();
	layer->shake(6.0f);
	step(2);
	layer->showNext();  // background 0 stops with its shake half done
	stepSeconds(kCrossFade);
	EXPECT_EQ(background(0)->getScale(), 1.0f);
	EXPECT_EQ(background(0)->numberOfRunningActions(), 0u);
	// Back on background 0 for a new play: it stands still.
	layer->reset();
	step(3);
	EXPECT_EQ(background(0)->getScale(), 1.0f);
}

TEST_F(BackLayerTest, AShakeOfNoSenseIsReportedAndIgnored) {
	makeLayer();
	LogCapture log;
	layer->shake(-1.0f);
	layer->shake(std::numeric_limits<float>::quiet_NaN());
	EXPECT_EQ(log.warnings("background"), 2 * BackLayer::kBackgroundCount);
	step();
	EXPECT_EQ(background(0)->getScale(), 1.0f);
}

// --- Pause ---

TEST_F(BackLayerTest, PauseFreezesTheLayerAndAStoppedBackgroundStaysStopped) {
	makeLayer();
	layer->showNext();
	stepSeconds(kCrossFade);
	layer->showNext();  // background 2 coming in; 0 stopped long ago, 1 fading out
	stepSeconds(1.5);
	struct Probe {
		const char* name;
		std::function<float()> read;
		bool movesAfterResume;
	};
	const Probe probes[] = {
	    {"tile of the sky on show", [&] { return tiled(2)->getTile(0)->getPositionX(); }, true},
	    {"star twinkle", [&] { return tiled(2)->getStar(0, 0)->getRotation(); }, true},
	    {"wheel", [&] { return wheel()->getWheel()->getRotation(); }, true},
	    {"fading picture", [&] { return static_cast<float>(wheel()->getPicture()->getOpacity()); }, true},
	    {"tile of a stopped sky", [&] { return tiled(0)->getTile(0)->getPositionX(); }, false},
	};
	layer->pause();
	setMagnet(true);
	std::vector<float> before;
	for (const Probe& p : probes)
		before.push_back(p.read());
	stepSeconds(1.0);
	for (size_t i = 0; i < std::size(probes); ++i)
		EXPECT_EQ(probes[i].read(), before[i]) << probes[i].name << " moved while paused";
	EXPECT_FALSE(effect()->getMagnetHolder()->isVisible()) << "the overlays wait for the resume";

	layer->resume();
	stepSeconds(0.3);
	for (size_t i = 0; i < std::size(probes); ++i)
		EXPECT_EQ(probes[i].read() != before[i], probes[i].movesAfterResume) << probes[i].name;
	EXPECT_TRUE(effect()->getMagnetHolder()->isVisible());
}

}  // namespace
}  // namespace mv::test
