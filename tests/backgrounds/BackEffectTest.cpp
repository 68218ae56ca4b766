#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "backgrounds/BackLayerFixture.h"
#include "particle/ParticleSystem.h"

namespace mv::test {
namespace {

class BackEffectTest : public BackLayerFixture {
protected:
	struct Prop {
		const char* name;
		void (BackEffectTest::*set)(bool on);
		Node* (BackEffect::*holder)() const;
		bool (BackEffect::*showing)() const;
		double linger;  // the holder hides this long after the prop goes off
	};

	void magnet(bool on) { setMagnet(on); }
	void autoJump(bool on) { setAutoRun(on); }
	void doubleScore(bool on) { setDoubleScore(on); }

	static const Prop kProps[3];

	void set(const Prop& p, bool on) { (this->*p.set)(on); }
	Node* holder(const Prop& p) const { return (effect()->*p.holder)(); }
	bool showing(const Prop& p) const { return (effect()->*p.showing)(); }
};

const BackEffectTest::Prop BackEffectTest::kProps[3] = {
    {"magnet", &BackEffectTest::magnet, &BackEffect::getMagnetHolder, &BackEffect::isMagnetShow, 0.5},
    {"auto jump", &BackEffectTest::autoJump, &BackEffect::getAutoHolder, &BackEffect::isAutoShow, 0.2},
    {"double score", &BackEffectTest::doubleScore, &BackEffect::getDoubleHolder, &BackEffect::isDoubleShow, 5.5},
};

TEST_F(BackEffectTest, EachOverlayFollowsItsProp) {
	for (const Prop& p : kProps) {
		SCOPED_TRACE(p.name);
		makeLayer();
		step();
		EXPECT_FALSE(holder(p)->isVisible());
		set(p, true);
		EXPECT_FALSE(holder(p)->isVisible()) << "the overlay follows at the next frame";
		step();
		EXPECT_TRUE(showing(p));
		EXPECT_TRUE(holder(p)->isVisible());
		// The others stay hidden.
		for (const Prop& other : kProps) {
			if (&other != &p) {
				EXPECT_FALSE(holder(other)->isVisible()) << other.name;
			}
		}
		stepSeconds(1.0);
		set(p, false);
		step();
		EXPECT_FALSE(showing(p));
		stepSeconds(p.linger - 0.1);
		EXPECT_TRUE(holder(p)->isVisible()) << "still fading";
		stepSeconds(0.2);
		EXPECT_FALSE(holder(p)->isVisible());
	}
}

// A prop that ends and starts again between two frames (another one bought
// at once) keeps its overlay running as it was.
TEST_F(BackEffectTest, OffAndOnWithinAFrameLeavesTheOverlayAsItWas) {
	struct Case {
		const Prop& prop;
		int frames;  // run before the switch
		std::function<float(BackEffect*)> probe;
		float perFrame;  // how far the probe may move in one frame
	};
	const Case cases[] = {
	    {kProps[0], 40, [](BackEffect* e) { return static_cast<float>(e->getMagnet()->getOpacity()); }, 1.0f},
	    {kProps[1], 20, [](BackEffect* e) { return e->getAutoLine(0)->getPositionX(); }, 47.0f},
	    {kProps[2], 40, [](BackEffect* e) { return static_cast<float>(e->getBand(0)->getOpacity()); }, 6.0f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.prop.name);
		makeLayer();
		set(c.prop, true);
		step(c.frames);
		const float before = c.probe(effect());
		set(c.prop, false);
		set(c.prop, true);
		step();
		EXPECT_TRUE(showing(c.prop));
		EXPECT_NEAR(c.probe(effect()), before, c.perFrame) << "the overlay started over";
		stepSeconds(c.prop.linger + 0.2);
		EXPECT_TRUE(holder(c.prop)->isVisible());
	}
}

// Back on before the last hide has finished (double score bought again
// within 5.5 s): the pending hide must not take the new overlay away.
TEST_F(BackEffectTest, OnAgainBeforeTheHideHasFinishedKeepsTheOverlay) {
	for (const Prop& p : kProps) {
		SCOPED_TRACE(p.name);
		makeLayer();
		set(p, true);
		step(10);
		set(p, false);
		stepSeconds(p.linger / 2.0);
		set(p, true);
		step();
		EXPECT_TRUE(showing(p));
		stepSeconds(p.linger);
		EXPECT_TRUE(holder(p)->isVisible());
	}
}

TEST_F(BackEffectTest, DoubleScoreSparksOutliveTheBands) {
	makeLayer();
	setDoubleScore(true);
	stepSeconds(2.0);
	ParticleSystem* sparks = effect()->getSparks();
	ASSERT_NE(sparks, nullptr);
	EXPECT_TRUE(sparks->isActive());
	EXPECT_GT(sparks->getParticleCount(), 0u);

	setDoubleScore(false);
	stepSeconds(0.25);
	EXPECT_FALSE(sparks->isActive()) << "no new sparks once double score is over";
	EXPECT_GT(sparks->getParticleCount(), 0u) << "those in the air rise on";
	for (int i = 0; i < BackEffect::kBandCount; ++i) {
		EXPECT_GT(effect()->getBand(i)->getOpacity() + 0, 0) << "band " << i << " fades over 0.5 s";
	}
	stepSeconds(0.3);
	for (int i = 0; i < BackEffect::kBandCount; ++i)
		EXPECT_EQ(effect()->getBand(i)->getOpacity(), 0) << "band " << i;
	stepSeconds(4.8);  // 5.35 s after the end
	EXPECT_TRUE(effect()->getDoubleHolder()->isVisible());
	stepSeconds(0.3);
	EXPECT_FALSE(effect()->getDoubleHolder()->isVisible());

	// A new double score starts the sparks again.
	setDoubleScore(true);
	step(10);
	EXPECT_TRUE(sparks->isActive());
	EXPECT_TRUE(effect()->getDoubleHolder()->isVisible());
}

TEST_F(BackEffectTest, DoubleScoreBandsGlowInTurn) {
	makeLayer();
	setDoubleScore(true);
	step();
	Sprite* first = effect()->getBand(0);
	Sprite* second = effect()->getBand(1);
	struct Moment {
		double at;
		bool firstBrighter;
	};
	// Band 0: in over 1 s, out over 0.5 s; band 1: out over 1 s, in over 0.5 s.
	const Moment moments[] = {{0.5, true}, {1.3, false}, {1.7, false}, {2.3, true}};
	double now = 0.0;
	for (const Moment& m : moments) {
		SCOPED_TRACE(m.at);
		stepSeconds(m.at - now);
		now = m.at;
		EXPECT_EQ(first->getOpacity() > second->getOpacity(), m.firstBrighter);
	}
}

TEST_F(BackEffectTest, MagnetSwirlTurnsAnticlockwiseAndFreezesAsItFades) {
	makeLayer();
	setMagnet(true);
	step();
	const float start = effect()->getMagnet()->getRotation();
	stepSeconds(0.5);
	EXPECT_EQ(effect()->getMagnet()->getOpacity(), 255);
	stepSeconds(0.5);
	EXPECT_NEAR(effect()->getMagnet()->getRotation() - start, -90.0f, 0.5f);
	setMagnet(false);
	step();
	const float stopped = effect()->getMagnet()->getRotation();
	stepSeconds(0.3);
	EXPECT_EQ(effect()->getMagnet()->getRotation(), stopped);
	EXPECT_LT(effect()->getMagnet()->getOpacity(), 255);
}

// The lines rush left at 34 to 46 points a frame on their own lanes and come
// back on the right when they have left the screen; none gets lost.
TEST_F(BackEffectTest, SpeedLinesRushLeftAndComeBack) {
	makeLayer();
	setAutoRun(true);
	step();
	float lanes[BackEffect::kAutoLineCount];
	float previous[BackEffect::kAutoLineCount];
	for (int i = 0; i < BackEffect::kAutoLineCount; ++i) {
		const Sprite* line = effect()->getAutoLine(i);
		const float lane = static_cast<float>(i % 8);
		EXPECT_NEAR(line->getPositionY(), lane * 100.0f, 50.0f) << i;
		EXPECT_GT(line->getPositionX(), lane * 200.0f + 1350.0f - 46.0f) << i;
		EXPECT_GE(line->getScale(), 0.7f);
		EXPECT_LT(line->getScale(), 1.3f);
		lanes[i] = line->getPositionY();
		previous[i] = line->getPositionX();
	}
	int wrapped = 0;
	for (int frame = 0; frame < 120; ++frame) {
		step();
		for (int i = 0; i < BackEffect::kAutoLineCount; ++i) {
			const Sprite* line = effect()->getAutoLine(i);
			const float x = line->getPositionX();
			ASSERT_EQ(line->getPositionY(), lanes[i]) << i;
			// Put back at the end of a step; a frame may end just before that.
			ASSERT_GE(x, -400.0f - 46.0f) << "line " << i << " left behind";
			if (x > previous[i]) {
				++wrapped;
				EXPECT_GE(x, 1300.0f) << i;
				EXPECT_LT(x, 1500.0f) << i;
			} else {
				EXPECT_GE(previous[i] - x, 34.0f - 1e-3f) << i;
				EXPECT_LE(previous[i] - x, 46.0f + 1e-3f) << i;
			}
			previous[i] = x;
		}
	}
	EXPECT_GE(wrapped, BackEffect::kAutoLineCount) << "every line came round at least once";
}

}  // namespace
}  // namespace mv::test
