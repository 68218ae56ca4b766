// ninjatail: the exhaust behind the hero shot out of a cannon, and the two
// motion-streak textures of the hero's trail.
//
// The exhaust hangs from the hero (anchor (0.5, 1): the top edge is at the
// hero's centre) and trails away from the flight. Its opening frames grow
// the jet; the looping frames move puffs along a fixed wavy path, so the
// last loop frame runs on into the first without a jump.
#include <cstdio>
#include <string>

#include "art/Palette.h"
#include "art/playfield/PlayFieldKit.h"

namespace assetgen::playfield {

namespace {

struct Exhaust {
	int firstLoop;  // first frame of the loop
	int lastLoop;   // last frame of the loop (and of the set)
	int first;      // first frame of the set
	Rgba smoke;     // puff colour
	Rgba fire;      // jet colour
	bool sparks;
};

void drawExhaust(Paint& p, const Exhaust& e, int frame) {
	const double w = p.width(), h = p.height(), cx = w * 0.5;
	const int loopLen = e.lastLoop - e.firstLoop + 1;
	// Position in the loop, 0..1, carried on from the opening frames.
	const int k = ((frame - e.firstLoop) % loopLen + loopLen) % loopLen;
	const double phase = double(k) / loopLen;
	const double grow = frame >= e.firstLoop ? 1.0 : double(frame - e.first + 1) / (e.firstLoop - e.first + 1);
	const double top = h * 0.12;  // just under the hero's feet
	const double length = (h - top) * (0.25 + 0.75 * grow);
	const double spacing = w * 0.42;
	const auto waveX = [&](double y) { return cx + std::sin(y * 0.045) * w * 0.09; };

	// Puffs along the path, bigger and fainter further out.
	const int n = static_cast<int>(length / spacing) + 2;
	for (int i = n; i >= 0; --i) {
		const double y = top + (i + phase) * spacing;
		const double d = (y - top) / (h - top);
		if (y - top > length) continue;
		const double r = w * (0.16 + 0.3 * d);
		const double a = 0.85 * (1 - d) * clamp01((length - (y - top)) / (spacing * 1.5));
		const double x = waveX(y);
		p.circle(x, y, r);
		fillRadialStops(
		    p, x, y, r,
		    {{0, e.smoke.withAlpha(a)}, {0.55, e.smoke.withAlpha(a * 0.7)}, {1, e.smoke.shade(-0.2).withAlpha(0)}});
	}
	// The jet: a bright tapering spike that flickers with the loop.
	const double flick = 0.85 + 0.15 * std::sin(2 * M_PI * phase * 2);
	const double jet = std::min(length, (h - top) * 0.38) * flick;
	cairo_t* cr = p.cr();
	cairo_new_path(cr);
	cairo_move_to(cr, cx - w * 0.16, top);
	cairo_curve_to(cr, cx - w * 0.14, top + jet * 0.5, cx - w * 0.04, top + jet * 0.85, cx, top + jet);
	cairo_curve_to(cr, cx + w * 0.04, top + jet * 0.85, cx + w * 0.14, top + jet * 0.5, cx + w * 0.16, top);
	cairo_close_path(cr);
	fillLinearStops(p, 0, top, 0, top + jet, {{0, Rgba{1, 1, 1, 1}}, {0.3, e.fire}, {1, e.fire.withAlpha(0)}});
	softGlow(p, cx, top + 2, w * 0.3, Rgba{1, 1, 1, 0.95}, e.fire.withAlpha(0.6));
	// The opening blast: a flash at the feet that dies as the jet grows.
	if (frame < e.firstLoop) {
		const double burst = 1 - grow;
		softGlow(p, cx, top + w * 0.2, w * 0.5, Rgba{1, 1, 1, burst}, e.fire.withAlpha(0.7 * burst));
	}
	if (e.sparks) {
		for (int i = 0; i < 6; ++i) {
			const double y = top + std::fmod(i * 0.37 + phase, 1.0) * length;
			const double d = (y - top) / (h - top);
			const double x = waveX(y) + std::sin(i * 2.1) * w * (0.1 + 0.25 * d);
			sparkle(p, x, y, 6 * (1 - d) + 2, 1.6, Rgba::bytes(255, 240, 170).withAlpha(1 - d), 0);
		}
	}
}

// Streak texture: white, bright along the ribbon's middle. The engine maps
// the texture's x across the ribbon and y along it, so the profile runs
// along x and nothing changes along y.
void drawStreak(Paint& p, double core) {
	const double w = p.width(), h = p.height();
	p.rect(0, 0, w, h);
	fillLinearStops(p, 0, 0, w, 0,
	                {{0, Rgba{1, 1, 1, 0}},
	                 {0.5 - core, Rgba{1, 1, 1, 0.55}},
	                 {0.5, Rgba{1, 1, 1, 1}},
	                 {0.5 + core, Rgba{1, 1, 1, 0.55}},
	                 {1, Rgba{1, 1, 1, 0}}});
}

}  // namespace

void addTailArt(AssetSet& set) {
	const Exhaust small{14, 23, 2, Rgba::bytes(214, 226, 255), Rgba::bytes(120, 200, 255), false};
	const Exhaust big{14, 22, 1, Rgba::bytes(255, 214, 150), Rgba::bytes(255, 170, 50), true};
	char name[32];
	// The numbers are printed as they come ("1_0009.png", "1_00010.png").
	for (int f = small.first; f <= small.lastLoop; ++f) {
		std::snprintf(name, sizeof(name), "1_000%d.png", f);
		set.frame("ninjatail", name, 64, 220, [small, f](Paint& p) { drawExhaust(p, small, f); });
	}
	for (int f = big.first; f <= big.lastLoop; ++f) {
		std::snprintf(name, sizeof(name), "2_000%d.png", f);
		set.frame("ninjatail", name, 96, 300, [big, f](Paint& p) { drawExhaust(p, big, f); });
	}
	set.image("streak0.png", 64, 64, [](Paint& p) { drawStreak(p, 0.2); });
	set.image("streak1.png", 32, 64, [](Paint& p) { drawStreak(p, 0.12); });
}

}  // namespace assetgen::playfield
