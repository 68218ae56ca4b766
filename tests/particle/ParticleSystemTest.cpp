/*
 * Runs particle systems frame by frame and checks their counts, their world positions and the
 * settings read from plist files. Most tests build a system with still(), change a few settings
 * and drive it with run() at 1/60 s a frame; the auto-remove test uses the scene and the driver
 * instead. Counts that follow from a rate get a tolerance of one particle, as summed fractions may
 * round either way. SetUp makes a temporary folder the asset root, and an effect file has to be
 * written there before create() reads it.
 */
#include <string>

#include <gtest/gtest.h>

#include "particle/ParticleSystem.h"
#include "renderer/Texture2D.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace mv {
namespace {

constexpr float kDt = 1.0f / 60.0f;

class ParticleSystemTest : public test::EngineTest {
protected:
	void SetUp() override {
		EngineTest::SetUp();
		director().getFileUtils().setAssetRoot(dir.path());
	}

	// A system of long-lived, motionless particles.
	static ParticleSystem* still(int max, float rate, float life = 100.0f) {
		ParticleSystem* ps = ParticleSystem::createWithTotalParticles(max);
		ps->setEmissionRate(rate);
		ps->setLife(life);
		return ps;
	}

	static void run(ParticleSystem* ps, int frames) {
		for (int i = 0; i < frames; ++i)
			ps->update(kDt);
	}

	// Adds the XML header and the plist element, so body has to bring the root value itself, be it
	// a dict or an array.
	void writeEffect(const std::string& name, const std::string& body) {
		dir.write(name, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>");
	}

	test::TempDir dir;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToThePoolSize) {
	struct Case {
		int max;
		float rate;
		int frames;
		size_t expected;
	};
	const Case cases[] = {
	    {1000, 10, 60, 10},   // one second at 10/s
	    {1000, 10, 120, 20},  // two seconds
	    {20, 100, 60, 20},    // capped by the pool
	    {1000, 0, 60, 0},     // no rate, nothing
	    {1000, 600, 1, 10},   // several in one frame
	};
	// At 600/s a frame of 1/60 s owes 600 / 60 = 10 particles. At 100/s a full second owes 100,
	// but the pool stops it at 20. Lives of 100 s keep deaths out of the counts.
	for (const Case& c : cases) {
		ParticleSystem* ps = still(c.max, c.rate);
		run(ps, c.frames);
		EXPECT_NEAR(static_cast<double>(ps->getParticleCount()), static_cast<double>(c.expected), 1.0)
		    << c.max << " at " << c.rate << "/s for " << c.frames << " frames";
	}
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLife) {
	// A burst in the first frame only, then every particle ages out together.
	ParticleSystem* ps = still(10, 6000, 0.5f);
	// One frame at 6000/s owes 100 particles, so the pool of 10 is full after the single frame
	// that a zero duration emits, and all ten have the same age.
	ps->setDuration(0.0f);
	run(ps, 1);
	EXPECT_EQ(ps->getParticleCount(), 10u);
	EXPECT_FALSE(ps->isActive()) << "a zero duration emits one frame";
	run(ps, 27);  // 28 frames: 0.467 s
	EXPECT_EQ(ps->getParticleCount(), 10u);
	run(ps, 3);  // 31 frames: 0.517 s
	EXPECT_EQ(ps->getParticleCount(), 0u);

	// A steady stream settles at rate x life.
	ParticleSystem* stream = still(1000, 20, 0.5f);
	// Two seconds are four lifetimes, long enough for births and deaths to balance at 20 x 0.5 =
	// 10.
	run(stream, 120);
	EXPECT_NEAR(static_cast<double>(stream->getParticleCount()), 10.0, 1.0);
}

TEST_F(ParticleSystemTest, StopLetsTheLiveParticlesFinish) {
	ParticleSystem* ps = still(100, 30, 1.0f);
	run(ps, 30);
	const size_t live = ps->getParticleCount();
	ASSERT_GT(live, 10u);
	ps->stopSystem();
	EXPECT_FALSE(ps->isActive());
	// The oldest particle is about 0.5 s into its life of 1 s, so one more frame kills none. The
	// 60 frames after it outlast even the youngest.
	run(ps, 1);
	EXPECT_EQ(ps->getParticleCount(), live) << "nothing new, nothing killed at once";
	run(ps, 60);
	EXPECT_EQ(ps->getParticleCount(), 0u);

	ps->resetSystem();
	EXPECT_TRUE(ps->isActive());
	run(ps, 30);
	EXPECT_NEAR(static_cast<double>(ps->getParticleCount()), 15.0, 1.0) << "a reset system emits again";
}

TEST_F(ParticleSystemTest, DurationEndsEmissionUnlessUnlimited) {
	ParticleSystem* timed = still(1000, 10);
	timed->setDuration(1.0f);
	ParticleSystem* forever = still(1000, 10);
	forever->setDuration(-1.0f);
	// 59 frames are 0.983 s and 62 are 1.033 s. The checks keep clear of exactly 1 s, where the
	// summed frame times could fall on either side.
	run(timed, 59);
	EXPECT_TRUE(timed->isActive());
	run(timed, 3);
	EXPECT_FALSE(timed->isActive());
	run(timed, 60);
	EXPECT_NEAR(static_cast<double>(timed->getParticleCount()), 10.0, 1.0);

	// Ten seconds at 10/s give 100 particles, and none has reached its life of 100 s.
	run(forever, 600);
	EXPECT_TRUE(forever->isActive());
	EXPECT_NEAR(static_cast<double>(forever->getParticleCount()), 100.0, 1.0);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
	auto make = [](uint64_t seed) {
		ParticleSystem* ps = ParticleSystem::createWithTotalParticles(50);
		ps->setEmissionRate(40);
		ps->setLife(1.0f, 0.5f);
		ps->setSpeed(80, 40);
		ps->setAngle(90, 60);
		ps->setGravity({0, -100});
		ps->setPositionVariance({10, 5});
		// The seed is set before the first frame, so it is in place for every particle that run()
		// emits.
		ps->setSeed(seed);
		run(ps, 90);
		return ps;
	};
	ParticleSystem* a = make(7);
	ParticleSystem* b = make(7);
	ParticleSystem* c = make(8);
	ASSERT_EQ(a->getParticleCount(), b->getParticleCount());
	ASSERT_GT(a->getParticleCount(), 0u);
	bool differs = c->getParticleCount() != a->getParticleCount();
	for (size_t i = 0; i < a->getParticleCount(); ++i) {
		EXPECT_EQ(a->getParticleWorldPosition(i), b->getParticleWorldPosition(i)) << i;
		// c is read only while differs is false. That means its count equals a's, so i is a valid
		// index for c as well.
		if (!differs && a->getParticleWorldPosition(i) != c->getParticleWorldPosition(i)) differs = true;
	}
	EXPECT_TRUE(differs) << "another seed, other particles";
}

TEST_F(ParticleSystemTest, FreeParticlesStayBehindAndRelativeOnesFollowTheEmitter) {
	struct Case {
		ParticlePositionType type;
		Vec2 expected;
	};
	const Case cases[] = {
	    {ParticlePositionType::Free, {100, 100}},
	    {ParticlePositionType::Relative, {250, 130}},
	};
	for (const Case& c : cases) {
		Node* parent = Node::create();
		parent->setPosition({50, 30});
		ParticleSystem* ps = still(5, 6000);
		ps->setPositionType(c.type);
		ps->setPosition({50, 70});
		parent->addChild(ps);
		// The first frame owes 100 particles and fills all five places, so the frame after the
		// move can add none. All five are born at the parent's (50, 30) plus the emitter's (50,
		// 70), which is (100, 100).
		run(ps, 1);
		ASSERT_EQ(ps->getParticleCount(), 5u);
		EXPECT_EQ(ps->getParticleWorldPosition(0), Vec2(100, 100));
		// The emitter is now at (250, 130) in the world. Relative particles go there with it, free
		// ones stay at (100, 100).
		ps->setPosition({200, 100});
		run(ps, 1);
		for (size_t i = 0; i < ps->getParticleCount(); ++i) {
			EXPECT_EQ(ps->getParticleWorldPosition(i), c.expected) << static_cast<int>(c.type);
		}
	}
}

TEST_F(ParticleSystemTest, ParticlesMoveAlongTheirAngleAndFall) {
	ParticleSystem* ps = still(1, 6000, 10.0f);
	ps->setSpeed(60);
	ps->setAngle(0);
	ps->setGravity({0, -120});
	// One second at 60 units/s gives x = 60. The fall is 0.5 x 120 x 1 = 60, and stepping it in 60
	// frames shifts that by about one unit, hence the wider tolerance on y.
	run(ps, 60);
	const Vec2 p = ps->getParticleWorldPosition(0);
	EXPECT_NEAR(p.x, 60.0f, 0.5f) << "angle 0 is +x";
	EXPECT_NEAR(p.y, -60.0f, 2.0f) << "half g t^2, stepped per frame";
}

TEST_F(ParticleSystemTest, AFinishedSystemRemovesItselfWhenAsked) {
	ParticleSystem* keep = still(10, 100, 0.2f);
	ParticleSystem* leave = still(10, 100, 0.2f);
	keep->setDuration(0.1f);
	leave->setDuration(0.1f);
	leave->setAutoRemoveOnFinish(true);
	scene->addChild(keep);
	scene->addChild(leave);
	// Emission ends at 0.1 s, but the last particles live 0.2 s longer. This check falls before
	// they are gone, the next one after.
	driver.step(10);
	EXPECT_EQ(scene->getChildrenCount(), 2u) << "still emitting or with particles alive";
	// The scene may hold the last reference to leave, so leave is not used after this step.
	driver.step(30);
	EXPECT_EQ(scene->getChildrenCount(), 1u);
	EXPECT_EQ(scene->getChildren().front(), keep);
	EXPECT_EQ(keep->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, ReadsAnEffectFile) {
	writeEffect("fx/spark.plist", R"(<dict>
  <key>maxParticles</key><integer>40</integer>
  <key>emissionRate</key><real>25</real>
  <key>duration</key><real>2.5</real>
  <key>life</key><real>0.8</real><key>lifeVariance</key><real>0.2</real>
  <key>speed</key><real>120</real><key>speedVariance</key><real>30</real>
  <key>angle</key><real>45</real><key>angleVariance</key><real>10</real>
  <key>gravityX</key><real>5</real><key>gravityY</key><real>-200</real>
  <key>positionVarianceX</key><real>4</real><key>positionVarianceY</key><real>2</real>
  <key>startSize</key><real>12</real><key>startSizeVariance</key><real>3</real>
  <key>endSize</key><real>2</real>
  <key>startColor</key><dict><key>r</key><real>1</real><key>g</key><real>0.5</real><key>b</key><real>0.25</real><key>a</key><real>1</real></dict>
  <key>endColor</key><dict><key>r</key><real>1</real><key>g</key><real>0</real><key>b</key><real>0</real><key>a</key><real>0</real></dict>
  <key>startColorVariance</key><dict><key>g</key><real>0.1</real></dict>
  <key>blendAdditive</key><true/>
  <key>positionType</key><string>relative</string>
</dict>)");
	// The capture has to exist before create() so that it sees what loading logs. A good file logs
	// nothing at all.
	test::LogCapture log;
	ParticleSystem* ps = ParticleSystem::create("fx/spark.plist");
	ASSERT_NE(ps, nullptr);
	EXPECT_TRUE(log.lines().empty());
	const ParticleConfig& c = ps->getConfig();
	EXPECT_EQ(c.maxParticles, 40);
	EXPECT_EQ(c.emissionRate, 25.0f);
	EXPECT_EQ(c.duration, 2.5f);
	EXPECT_EQ(c.life, 0.8f);
	EXPECT_EQ(c.lifeVariance, 0.2f);
	EXPECT_EQ(c.speed, 120.0f);
	EXPECT_EQ(c.angle, 45.0f);
	EXPECT_EQ(c.gravity, Vec2(5, -200));
	EXPECT_EQ(c.positionVariance, Vec2(4, 2));
	EXPECT_EQ(c.startSize, 12.0f);
	EXPECT_EQ(c.endSize, 2.0f);
	EXPECT_EQ(c.startColor, (ParticleColor{1, 0.5f, 0.25f, 1}));
	EXPECT_EQ(c.endColor, (ParticleColor{1, 0, 0, 0}));
	EXPECT_EQ(c.startColorVariance, (ParticleColor{0, 0.1f, 0, 0})) << "missing components keep their default";
	EXPECT_TRUE(c.blendAdditive);
	EXPECT_EQ(c.positionType, ParticlePositionType::Relative);
	ASSERT_NE(ps->getTexture(), nullptr);
	EXPECT_EQ(ps->getTexture()->getPixelsWide(), ParticleSystem::kDotSize) << "no texture key: the dot";
}

TEST_F(ParticleSystemTest, AnUnreadableEffectIsNullWithAWarning) {
	// Written without writeEffect, which would close the plist element; the tags have to stay open
	// here. The array file is well formed but has the wrong kind of root.
	dir.write("fx/broken.plist", "<plist><dict><key>life</key>");
	writeEffect("fx/array.plist", "<array><real>1</real></array>");
	for (const char* name : {"fx/missing.plist", "fx/broken.plist", "fx/array.plist"}) {
		// A new capture for each name, so a warning about one file cannot count for the next.
		test::LogCapture log;
		EXPECT_EQ(ParticleSystem::create(name), nullptr) << name;
		EXPECT_GE(log.warnings("particle"), 1) << name;
	}
}

TEST_F(ParticleSystemTest, BadValuesWarnAndKeepTheirDefaults) {
	writeEffect("fx/odd.plist", R"(<dict>
  <key>maxParticles</key><integer>999999</integer>
  <key>life</key><real>-3</real>
  <key>speed</key><string>fast</string>
  <key>endSize</key><real>-7</real>
  <key>startColor</key><string>red</string>
  <key>endColor</key><dict><key>r</key><real>2</real></dict>
  <key>positionType</key><string>sideways</string>
  <key>blendAdditive</key><string>maybe</string>
  <key>texture</key><string>fx/none.png</string>
</dict>)");
	test::LogCapture log;
	ParticleSystem* ps = ParticleSystem::create("fx/odd.plist");
	ASSERT_NE(ps, nullptr) << "bad values do not fail a readable file";
	const ParticleConfig defaults;
	const ParticleConfig& c = ps->getConfig();
	// Numbers beyond a limit are pulled to it instead of falling back to the default: 999999 to
	// kMaxParticles, an end size of -7 to -1, a red of 2 to 1. A negative life and values of the
	// wrong type do get the default.
	EXPECT_EQ(c.maxParticles, ParticleConfig::kMaxParticles);
	EXPECT_EQ(c.life, defaults.life);
	EXPECT_EQ(c.speed, defaults.speed);
	EXPECT_EQ(c.endSize, -1.0f);
	EXPECT_EQ(c.startColor, defaults.startColor);
	EXPECT_EQ(c.endColor.r, 1.0f);
	EXPECT_EQ(c.positionType, ParticlePositionType::Free);
	EXPECT_FALSE(c.blendAdditive);
	// Eight settings and the texture give one warning each. The texture then falls back to the
	// dot.
	EXPECT_EQ(log.warnings("particle"), 9) << "each bad value, and the missing texture";
	ASSERT_NE(ps->getTexture(), nullptr);
	EXPECT_EQ(ps->getTexture()->getPixelsWide(), ParticleSystem::kDotSize);
	run(ps, 10);
	EXPECT_GT(ps->getParticleCount(), 0u) << "and it still runs";
}

}  // namespace
}  // namespace mv
