// The particle effects, in the engine's effect-file format (keys as in
// engine/particle/ParticleConfig.h). Sizes and speeds are in the emitter's
// units: the double-score emitter is drawn at scale 2 and relative, so its
// numbers are half of what the screen shows; the others run at scale 1.
#include <string>
#include <vector>

#include "art/Palette.h"
#include "data/Data.h"
#include "data/PlistWriter.h"

namespace assetgen {

namespace {

// A white sparkle that particle colours tint; a texture of its own, not an
// atlas frame, as the effect format asks.
constexpr const char* kSpark = "particle_spark.png";
// The engine's soft round dot.
constexpr const char* kDot = "";

struct Tint {
	double r = 1, g = 1, b = 1, a = 1;
};

Tint tint(Rgba c, double alpha) {
	return {c.r, c.g, c.b, alpha};
}

struct Effect {
	std::string path;
	std::string texture;
	int maxParticles = 100;
	double emissionRate = 0;
	double duration = -1;  // negative: until the game stops it
	double life = 1, lifeVariance = 0;
	double speed = 0, speedVariance = 0;
	double angle = 90, angleVariance = 0;
	double gravityX = 0, gravityY = 0;
	double positionVarianceX = 0, positionVarianceY = 0;
	double startSize = 16, startSizeVariance = 0;
	double endSize = -1, endSizeVariance = 0;
	double startSpin = 0, startSpinVariance = 0;
	double endSpin = 0, endSpinVariance = 0;
	Tint startColor, startColorVariance{0, 0, 0, 0};
	Tint endColor{1, 1, 1, 0}, endColorVariance{0, 0, 0, 0};
	bool additive = true;
	bool relative = false;
};

// The life star's colour, which the end scene also sets on its star effects.
const Rgba kLifeStar = Rgba::bytes(213, 102, 145);
// Gold of the achievement cups.
const Rgba kCupGold = palette::textGold;
// Warm orange of the double-score prop, and its paler gold start.
const Rgba kDouble = palette::prop[1];
const Rgba kDoubleGlow = Rgba::bytes(255, 206, 90);

std::vector<Effect> effects() {
	std::vector<Effect> list;

	// Double score: sparkles rise out of the glowing band along the whole
	// bottom edge (x +-290 at scale 2 covers the widest screens), twinkling
	// as they turn, gold fading to orange.
	Effect doubleScore;
	doubleScore.path = "doubleps.plist";
	doubleScore.texture = kSpark;
	doubleScore.maxParticles = 150;
	doubleScore.emissionRate = 50;
	doubleScore.life = 2.2;
	doubleScore.lifeVariance = 0.6;
	doubleScore.speed = 42;
	doubleScore.speedVariance = 16;
	doubleScore.angle = 90;
	doubleScore.angleVariance = 8;
	doubleScore.gravityY = 12;
	doubleScore.positionVarianceX = 290;
	doubleScore.positionVarianceY = 4;
	doubleScore.startSize = 12;
	doubleScore.startSizeVariance = 5;
	doubleScore.endSize = 4;
	doubleScore.endSizeVariance = 2;
	doubleScore.startSpinVariance = 180;
	doubleScore.endSpin = 180;
	doubleScore.endSpinVariance = 180;
	doubleScore.startColor = tint(kDoubleGlow, 0.95);
	doubleScore.startColorVariance = {0, 0.1, 0.1, 0.05};
	doubleScore.endColor = tint(kDouble, 0);
	doubleScore.relative = true;
	list.push_back(doubleScore);

	// Achievement reward: a fountain of gold sparkles out of the cup for the
	// 1.8 s the list runs it, falling back under gravity.
	Effect cup;
	cup.path = "scene/cup.plist";
	cup.texture = kSpark;
	cup.maxParticles = 60;
	cup.emissionRate = 45;
	cup.duration = 1.8;
	cup.life = 0.9;
	cup.lifeVariance = 0.3;
	cup.speed = 110;
	cup.speedVariance = 40;
	cup.angle = 90;
	cup.angleVariance = 55;
	cup.gravityY = -220;
	cup.positionVarianceX = 6;
	cup.positionVarianceY = 4;
	cup.startSize = 18;
	cup.startSizeVariance = 6;
	cup.endSize = 4;
	cup.endSizeVariance = 2;
	cup.startSpinVariance = 90;
	cup.endSpin = 360;
	cup.endSpinVariance = 180;
	cup.startColor = tint(kCupGold, 1);
	cup.startColorVariance = {0, 0.1, 0.15, 0};
	cup.endColor = tint(kCupGold.shade(-0.15), 0);
	cup.relative = true;
	list.push_back(cup);

	// A life star lands in the top bar: one quick pink pop of sparks in all
	// directions. Short and finite, so the system removes itself.
	Effect starBomb;
	starBomb.path = "scene/starBomb.plist";
	starBomb.texture = kSpark;
	starBomb.maxParticles = 36;
	starBomb.emissionRate = 240;
	starBomb.duration = 0.15;
	starBomb.life = 0.5;
	starBomb.lifeVariance = 0.15;
	starBomb.speed = 110;
	starBomb.speedVariance = 40;
	starBomb.angle = 0;
	starBomb.angleVariance = 180;
	starBomb.positionVarianceX = 2;
	starBomb.positionVarianceY = 2;
	starBomb.startSize = 16;
	starBomb.startSizeVariance = 4;
	starBomb.endSize = 2;
	starBomb.endSizeVariance = 1;
	starBomb.startSpinVariance = 180;
	starBomb.endSpinVariance = 360;
	starBomb.startColor = tint(kLifeStar, 1);
	starBomb.endColor = tint(kLifeStar, 0);
	list.push_back(starBomb);

	// The flying life star leaves a soft pink comet tail: particles stay
	// where they were dropped (free) and shrink away behind it.
	Effect starTail;
	starTail.path = "scene/starTail.plist";
	starTail.texture = kDot;
	starTail.maxParticles = 56;
	starTail.emissionRate = 90;
	starTail.life = 0.45;
	starTail.lifeVariance = 0.12;
	starTail.speed = 12;
	starTail.speedVariance = 8;
	starTail.angle = 0;
	starTail.angleVariance = 180;
	starTail.positionVarianceX = 3;
	starTail.positionVarianceY = 3;
	starTail.startSize = 18;
	starTail.startSizeVariance = 4;
	starTail.endSize = 3;
	starTail.endSizeVariance = 1;
	starTail.startColor = tint(kLifeStar, 0.9);
	starTail.endColor = tint(kLifeStar, 0);
	list.push_back(starTail);

	// The reward gem lands: a cyan pop with some near-white sparks.
	Effect gemBomb;
	gemBomb.path = "scene/gemBomb.plist";
	gemBomb.texture = kSpark;
	gemBomb.maxParticles = 40;
	gemBomb.emissionRate = 260;
	gemBomb.duration = 0.15;
	gemBomb.life = 0.55;
	gemBomb.lifeVariance = 0.15;
	gemBomb.speed = 120;
	gemBomb.speedVariance = 45;
	gemBomb.angle = 0;
	gemBomb.angleVariance = 180;
	gemBomb.positionVarianceX = 2;
	gemBomb.positionVarianceY = 2;
	gemBomb.startSize = 18;
	gemBomb.startSizeVariance = 5;
	gemBomb.endSize = 2;
	gemBomb.endSizeVariance = 1;
	gemBomb.startSpinVariance = 180;
	gemBomb.endSpinVariance = 360;
	gemBomb.startColor = tint(palette::gem.shade(0.35), 1);
	gemBomb.startColorVariance = {0.2, 0.05, 0, 0};
	gemBomb.endColor = tint(palette::gem, 0);
	list.push_back(gemBomb);

	// The flying gem's cyan comet tail, a little thinner than the star's.
	Effect gemTail;
	gemTail.path = "scene/gemTail.plist";
	gemTail.texture = kDot;
	gemTail.maxParticles = 56;
	gemTail.emissionRate = 90;
	gemTail.life = 0.45;
	gemTail.lifeVariance = 0.12;
	gemTail.speed = 12;
	gemTail.speedVariance = 8;
	gemTail.angle = 0;
	gemTail.angleVariance = 180;
	gemTail.positionVarianceX = 3;
	gemTail.positionVarianceY = 3;
	gemTail.startSize = 16;
	gemTail.startSizeVariance = 4;
	gemTail.endSize = 3;
	gemTail.endSizeVariance = 1;
	gemTail.startColor = tint(palette::gem.shade(0.2), 0.9);
	gemTail.endColor = tint(palette::gem, 0);
	list.push_back(gemTail);

	return list;
}

std::string effectFile(const Effect& e) {
	PlistWriter w;
	auto color = [&w](const char* key, const Tint& c) { w.color(key, c.r, c.g, c.b, c.a); };
	w.string("texture", e.texture);
	w.integer("maxParticles", e.maxParticles);
	w.real("emissionRate", e.emissionRate);
	w.real("duration", e.duration);
	w.real("life", e.life);
	w.real("lifeVariance", e.lifeVariance);
	w.real("speed", e.speed);
	w.real("speedVariance", e.speedVariance);
	w.real("angle", e.angle);
	w.real("angleVariance", e.angleVariance);
	w.real("gravityX", e.gravityX);
	w.real("gravityY", e.gravityY);
	w.real("positionVarianceX", e.positionVarianceX);
	w.real("positionVarianceY", e.positionVarianceY);
	w.real("startSize", e.startSize);
	w.real("startSizeVariance", e.startSizeVariance);
	w.real("endSize", e.endSize);
	w.real("endSizeVariance", e.endSizeVariance);
	w.real("startSpin", e.startSpin);
	w.real("startSpinVariance", e.startSpinVariance);
	w.real("endSpin", e.endSpin);
	w.real("endSpinVariance", e.endSpinVariance);
	color("startColor", e.startColor);
	color("startColorVariance", e.startColorVariance);
	color("endColor", e.endColor);
	color("endColorVariance", e.endColorVariance);
	w.boolean("blendAdditive", e.additive);
	w.string("positionType", e.relative ? "relative" : "free");
	return w.text();
}

// Four thin rays and a soft halo, white on transparent.
void drawSpark(Paint& p) {
	const double c = p.cx();
	p.glow(c, c, c, Rgba{1, 1, 1, 0.55});
	p.star(c, c, c - 1, c * 0.16, 4);
	p.fillRadial(c, c, c - 1, Rgba{1, 1, 1, 1}, Rgba{1, 1, 1, 0.35});
	p.circle(c, c, c * 0.22);
	p.fill(Rgba{1, 1, 1, 1});
}

}  // namespace

void addParticleEffects(AssetSet& set) {
	set.image(kSpark, 32, 32, drawSpark);
	for (const Effect& e : effects())
		set.file(e.path, effectFile(e));
}

}  // namespace assetgen
