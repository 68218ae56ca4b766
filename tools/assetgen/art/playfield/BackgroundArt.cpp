// The skies behind the play field (backgroundb1) and their twinkling stars
// (backgroundb0).
//
// A sky picture is drawn at scale 2 about the screen centre, so 576 x 368
// covers the widest (1136 x 640) and the tallest (960 x 720) design areas,
// with a little to spare for the shake. Five moods, one per background:
// blue night, violet nebula, green aurora, red dusk, deep space; and the
// special stage's festive sky.
#include <cstdio>
#include <string>

#include "art/Palette.h"
#include "art/playfield/PlayFieldKit.h"

namespace assetgen::playfield {

namespace {

constexpr int kSkyW = 576;
constexpr int kSkyH = 368;

void sky(Paint& p, Stops stops) {
	p.rect(0, 0, p.width(), p.height());
	fillLinearStops(p, 0, 0, 0, p.height(), stops);
}

// A soft cloud: an elliptical radial fade, turned.
void cloud(Paint& p, double x, double y, double rx, double ry, double degrees, Rgba c) {
	p.save();
	p.translate(x, y);
	p.rotate(degrees);
	p.scale(rx, ry);
	p.circle(0, 0, 1);
	fillRadialStops(p, 0, 0, 1, {{0, c}, {0.5, c.withAlpha(c.a * 0.55)}, {1, c.withAlpha(0)}});
	p.restore();
}

// Clouds scattered around a line from (x0, y0) to (x1, y1).
void nebula(Paint& p, Rng& rng, int n, double x0, double y0, double x1, double y1, double spread, double size,
            const Rgba* colors, int ncolors, double alpha) {
	for (int i = 0; i < n; ++i) {
		const double t = rng.next();
		const double x = lerp(x0, x1, t) + rng.range(-spread, spread);
		const double y = lerp(y0, y1, t) + rng.range(-spread, spread) * 0.6;
		const double r = size * rng.range(0.5, 1.3);
		const Rgba c = colors[rng.below(ncolors)];
		// One draw a statement (argument order is the compiler's choice), the last argument's first as the art
		// was made.
		const double fade = rng.range(0.5, 1.0);
		const double tilt = rng.range(-40, 40);
		const double height = r * rng.range(0.45, 0.8);
		cloud(p, x, y, r, height, tilt, c.withAlpha(alpha * fade));
	}
}

// Distant stars: many faint dots, a few bright ones with a glow.
void starfield(Paint& p, Rng& rng, int n, Rgba tint, double yBias = 0) {
	for (int i = 0; i < n; ++i) {
		const double x = rng.range(0, p.width());
		// yBias > 0 packs the stars towards the top.
		const double y = std::pow(rng.next(), 1 + yBias) * p.height();
		const double r = rng.range(0.35, 1.1);
		const Rgba c = mix(Rgba{1, 1, 1, 1}, tint, rng.next() * 0.6);
		p.circle(x, y, r);
		p.fill(c.withAlpha(rng.range(0.35, 0.95)));
	}
	for (int i = 0; i < n / 18; ++i) {
		const double x = rng.range(0, p.width()), y = std::pow(rng.next(), 1 + yBias) * p.height();
		p.glow(x, y, rng.range(3, 6), tint.withAlpha(0.6));
		p.circle(x, y, 1.2);
		p.fill(Rgba{1, 1, 1, 1});
	}
	for (int i = 0; i < 4; ++i) {
		const double x = rng.range(20, p.width() - 20), y = std::pow(rng.next(), 1 + yBias) * (p.height() - 40) + 20;
		sparkle(p, x, y, rng.range(6, 10), 1.2, mix(Rgba{1, 1, 1, 1}, tint, 0.3), 0);
	}
}

// 0: blue night with the milky way across it and a small far moon.
void drawBlueNight(Paint& p) {
	Rng rng("sky0");
	sky(p, {{0, Rgba::bytes(6, 12, 44)}, {0.55, Rgba::bytes(16, 36, 96)}, {1, Rgba::bytes(34, 70, 142)}});
	const Rgba band[] = {Rgba::bytes(90, 130, 230), Rgba::bytes(140, 170, 255), Rgba::bytes(70, 90, 190)};
	nebula(p, rng, 40, -40, 330, 620, 40, 55, 70, band, 3, 0.22);
	// Dense small stars along the band.
	for (int i = 0; i < 260; ++i) {
		const double t = rng.next();
		const double x = lerp(-40, 620, t) + rng.range(-50, 50), y = lerp(330, 40, t) + rng.range(-40, 40);
		p.circle(x, y, rng.range(0.3, 0.8));
		p.fill(Rgba{0.85, 0.9, 1, rng.range(0.3, 0.8)});
	}
	starfield(p, rng, 240, Rgba::bytes(170, 200, 255));
	// Far moon.
	p.glow(468, 70, 60, Rgba::bytes(160, 200, 255, 90));
	p.circle(468, 70, 26);
	fillRadialStops(
	    p, 460, 62, 34,
	    {{0, Rgba::bytes(240, 246, 255)}, {0.7, Rgba::bytes(190, 206, 240)}, {1, Rgba::bytes(140, 160, 210)}});
	p.circle(476, 64, 26);
	p.save();
	p.circle(468, 70, 26);
	cairo_clip(p.cr());
	p.circle(480, 62, 24);
	p.fill(Rgba::bytes(30, 50, 110, 150));
	p.restore();
	cairo_new_path(p.cr());
}

// 1: violet nebula, thick glowing clouds with dark dust lanes.
void drawVioletNebula(Paint& p) {
	Rng rng("sky1");
	sky(p, {{0, Rgba::bytes(18, 6, 40)}, {0.6, Rgba::bytes(46, 16, 84)}, {1, Rgba::bytes(70, 24, 104)}});
	const Rgba glowing[] = {Rgba::bytes(200, 80, 255), Rgba::bytes(255, 100, 200), Rgba::bytes(130, 80, 255),
	                        Rgba::bytes(255, 160, 240)};
	nebula(p, rng, 34, 40, 260, 540, 120, 90, 110, glowing, 4, 0.3);
	nebula(p, rng, 16, 120, 220, 460, 140, 50, 60, glowing + 1, 2, 0.35);
	const Rgba dust[] = {Rgba::bytes(16, 4, 30)};
	nebula(p, rng, 14, 60, 200, 520, 170, 60, 50, dust, 1, 0.5);
	// Bright hearts inside the cloud.
	p.glow(300, 180, 90, Rgba::bytes(255, 200, 250, 110));
	p.glow(190, 230, 50, Rgba::bytes(255, 170, 240, 90));
	starfield(p, rng, 230, Rgba::bytes(240, 190, 255));
}

// An aurora curtain along a wavy line: bright lower edge, fading upwards.
void curtain(Paint& p, Rng& rng, double baseY, double amp, double height, Rgba low, Rgba high) {
	cairo_t* cr = p.cr();
	const double ph = rng.range(0, 6.28), f1 = rng.range(0.008, 0.014), f2 = rng.range(0.02, 0.035);
	cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
	for (double x = -4; x < p.width() + 4; x += 2.5) {
		const double y = baseY + std::sin(ph + x * f1) * amp + std::sin(ph * 2 + x * f2) * amp * 0.35;
		const double hgt = height * (0.6 + 0.4 * std::sin(ph + x * 0.05) * std::sin(x * 0.013 + 1));
		const double strength = 0.55 + 0.45 * std::sin(x * 0.07 + ph) * std::sin(x * 0.021);
		cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y - hgt);
		addStops(g, {{0, low.withAlpha(0)},
		             {0.06, low.withAlpha(0.55 * strength)},
		             {0.35, mix(low, high, 0.5).withAlpha(0.3 * strength)},
		             {1, high.withAlpha(0)}});
		cairo_set_source(cr, g);
		cairo_set_line_width(cr, 3);
		cairo_move_to(cr, x, y + 4);
		cairo_line_to(cr, x, y - hgt);
		cairo_stroke(cr);
		cairo_pattern_destroy(g);
	}
}

// 2: green aurora over a dark teal night.
void drawGreenAurora(Paint& p) {
	Rng rng("sky2");
	sky(p, {{0, Rgba::bytes(4, 14, 30)}, {0.6, Rgba::bytes(8, 40, 56)}, {1, Rgba::bytes(14, 66, 72)}});
	starfield(p, rng, 220, Rgba::bytes(190, 255, 230));
	curtain(p, rng, 150, 34, 130, Rgba::bytes(90, 255, 160), Rgba::bytes(120, 120, 255));
	curtain(p, rng, 220, 26, 110, Rgba::bytes(60, 240, 200), Rgba::bytes(160, 255, 140));
	curtain(p, rng, 110, 20, 80, Rgba::bytes(140, 255, 120), Rgba::bytes(200, 100, 255));
	const Rgba haze[] = {Rgba::bytes(60, 200, 150), Rgba::bytes(40, 140, 160)};
	nebula(p, rng, 12, 0, 320, 576, 300, 40, 90, haze, 2, 0.15);
}

// 3: red dusk: a huge low red sun behind layers of dusky cloud.
void drawRedDusk(Paint& p) {
	Rng rng("sky3");
	sky(p, {{0, Rgba::bytes(26, 8, 30)},
	        {0.45, Rgba::bytes(84, 18, 46)},
	        {0.8, Rgba::bytes(170, 52, 46)},
	        {1, Rgba::bytes(226, 104, 52)}});
	starfield(p, rng, 160, Rgba::bytes(255, 200, 180), 1.5);
	p.glow(300, 380, 260, Rgba::bytes(255, 120, 60, 120));
	p.circle(300, 396, 130);
	fillRadialStops(p, 300, 396, 130,
	                {{0, Rgba::bytes(255, 200, 120)}, {0.7, Rgba::bytes(250, 110, 60)}, {1, Rgba::bytes(210, 60, 50)}});
	// Long cloud streaks across the glow.
	for (int i = 0; i < 14; ++i) {
		const double y = rng.range(180, 360), x = rng.range(-40, 620);
		const Rgba c = i % 3 ? Rgba::bytes(60, 14, 40, 170) : Rgba::bytes(255, 150, 110, 90);
		const double tilt = rng.range(-4, 4);
		const double height = rng.range(6, 14);
		const double width = rng.range(90, 200);
		cloud(p, x, y, width, height, tilt, c);
	}
	const Rgba warm[] = {Rgba::bytes(255, 90, 80), Rgba::bytes(200, 60, 120)};
	nebula(p, rng, 10, 0, 90, 576, 60, 60, 90, warm, 2, 0.14);
}

// 4: deep space: almost black, a tilted spiral galaxy and far smudges.
void drawDeepSpace(Paint& p) {
	Rng rng("sky4");
	sky(p, {{0, Rgba::bytes(3, 3, 12)}, {0.7, Rgba::bytes(10, 8, 28)}, {1, Rgba::bytes(18, 12, 40)}});
	starfield(p, rng, 300, Rgba::bytes(220, 210, 255));
	// Galaxy: blobs along two log-spiral arms, squashed and turned.
	p.save();
	p.translate(380, 150);
	p.rotate(-24);
	p.scale(1, 0.42);
	for (int arm = 0; arm < 2; ++arm) {
		for (int i = 0; i < 70; ++i) {
			const double t = i / 70.0;
			const double a = arm * M_PI + t * 3.6 * M_PI / 2 + rng.range(-0.15, 0.15);
			const double d = 14 + t * 150;
			const double x = std::cos(a) * d, y = std::sin(a) * d;
			const Rgba c = mix(Rgba::bytes(255, 230, 200), Rgba::bytes(130, 150, 255), t);
			p.circle(x, y, 14 * (1 - t) + 6);
			fillRadialStops(p, x, y, 14 * (1 - t) + 6, {{0, c.withAlpha(0.28 * (1 - t) + 0.06)}, {1, c.withAlpha(0)}});
		}
	}
	p.circle(0, 0, 60);
	fillRadialStops(p, 0, 0, 60,
	                {{0, Rgba::bytes(255, 250, 230, 240)},
	                 {0.25, Rgba::bytes(255, 220, 170, 140)},
	                 {1, Rgba::bytes(200, 160, 255, 0)}});
	p.restore();
	for (int i = 0; i < 5; ++i) {
		const double tilt = rng.range(-60, 60);
		const double height = rng.range(2, 4);
		const double width = rng.range(6, 12);
		const double y = rng.range(30, 340);
		const double x = rng.range(30, 540);
		cloud(p, x, y, width, height, tilt, Rgba::bytes(220, 200, 255, 120));
	}
	const Rgba faint[] = {Rgba::bytes(60, 40, 120), Rgba::bytes(30, 50, 110)};
	nebula(p, rng, 10, 0, 300, 576, 260, 60, 90, faint, 2, 0.2);
}

// The special stage: a festive magenta sky with gold rays and bokeh.
void drawSpecialSky(Paint& p) {
	Rng rng("skyspecial");
	sky(p, {{0, Rgba::bytes(40, 10, 80)}, {0.55, Rgba::bytes(110, 30, 130)}, {1, Rgba::bytes(200, 70, 130)}});
	const double cx = p.cx(), cy = p.cy();
	cairo_t* cr = p.cr();
	for (int i = 0; i < 18; ++i) {
		const double a = i * M_PI / 9;
		cairo_new_path(cr);
		cairo_move_to(cr, cx, cy);
		cairo_line_to(cr, cx + std::cos(a - 0.07) * 420, cy + std::sin(a - 0.07) * 420);
		cairo_line_to(cr, cx + std::cos(a + 0.07) * 420, cy + std::sin(a + 0.07) * 420);
		cairo_close_path(cr);
		fillRadialStops(p, cx, cy, 420, {{0, Rgba::bytes(255, 220, 120, 60)}, {1, Rgba::bytes(255, 200, 100, 0)}});
	}
	p.glow(cx, cy, 180, Rgba::bytes(255, 200, 220, 110));
	const Rgba bokeh[] = {Rgba::bytes(255, 220, 120), Rgba::bytes(255, 140, 220), Rgba::bytes(140, 220, 255),
	                      Rgba::bytes(200, 160, 255)};
	for (int i = 0; i < 26; ++i) {
		const double x = rng.range(0, p.width()), y = rng.range(0, p.height()), r = rng.range(6, 22);
		const Rgba c = bokeh[rng.below(4)];
		p.circle(x, y, r);
		p.fill(c.withAlpha(rng.range(0.08, 0.2)), true);
		p.stroke(c.withAlpha(0.25), 1.2);
	}
	starfield(p, rng, 140, Rgba::bytes(255, 230, 200));
}

// Turning glow over the special sky: soft gold rays from the middle.
void drawSpecialGlow(Paint& p) {
	const double cx = p.cx(), cy = p.cy(), R = p.width() * 0.5;
	cairo_t* cr = p.cr();
	for (int i = 0; i < 12; ++i) {
		const double a = i * M_PI / 6;
		cairo_new_path(cr);
		cairo_move_to(cr, cx, cy);
		cairo_line_to(cr, cx + std::cos(a - 0.12) * R, cy + std::sin(a - 0.12) * R);
		cairo_line_to(cr, cx + std::cos(a + 0.12) * R, cy + std::sin(a + 0.12) * R);
		cairo_close_path(cr);
		fillRadialStops(p, cx, cy, R,
		                {{0, Rgba::bytes(255, 240, 190, 120)},
		                 {0.5, Rgba::bytes(255, 210, 140, 60)},
		                 {1, Rgba::bytes(255, 200, 120, 0)}});
	}
	p.glow(cx, cy, R * 0.5, Rgba::bytes(255, 240, 210, 90));
}

// Magnet swirl over the sky: purple arms turning in on the middle. The
// middle stays clear so the hero is never hidden.
void drawMagnetSwirl(Paint& p) {
	const double cx = p.cx(), cy = p.cy(), R = p.width() * 0.5;
	cairo_t* cr = p.cr();
	const Rgba m = palette::prop[2];
	cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, R);
	addStops(g, {{0, m.withAlpha(0)},
	             {0.2, m.withAlpha(0.05)},
	             {0.45, Rgba::bytes(230, 140, 255, 110)},
	             {0.8, m.withAlpha(0.25)},
	             {1, m.withAlpha(0)}});
	for (int arm = 0; arm < 5; ++arm) {
		cairo_new_path(cr);
		for (int s = 0; s <= 80; ++s) {
			const double t = s / 80.0;
			const double a = arm * 2 * M_PI / 5 + t * 2.6;
			const double d = R * (0.08 + 0.92 * t);
			const double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
			s == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
		}
		cairo_set_source(cr, g);
		cairo_set_line_width(cr, R * 0.09);
		cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
		cairo_stroke(cr);
	}
	cairo_pattern_destroy(g);
}

// Twinkling star: long cross, short diagonals, glowing heart. Drawn for
// 133 px across.
void drawTwinkle(Paint& p, Rgba tint) {
	const double cx = p.cx(), cy = p.cy(), R = p.width() * 0.5;
	p.glow(cx, cy, R * 0.55, tint.withAlpha(0.45));
	sparkle(p, cx, cy, R * 0.98, R * 0.09, mix(Rgba{1, 1, 1, 1}, tint, 0.35), 0);
	sparkle(p, cx, cy, R * 0.5, R * 0.06, mix(Rgba{1, 1, 1, 0.9}, tint, 0.5), 45);
	p.glow(cx, cy, R * 0.16, Rgba{1, 1, 1, 1});
}

}  // namespace

void addBackgroundArt(AssetSet& set) {
	set.frame("backgroundb1", "b_back_0_0.png", kSkyW, kSkyH, drawBlueNight);
	set.frame("backgroundb1", "b_back_1_0.png", kSkyW, kSkyH, drawVioletNebula);
	set.frame("backgroundb1", "b_back_2_0.png", kSkyW, kSkyH, drawGreenAurora);
	set.frame("backgroundb1", "b_back_3_0.png", kSkyW, kSkyH, drawRedDusk);
	set.frame("backgroundb1", "b_back_4_0.png", kSkyW, kSkyH, drawDeepSpace);
	set.frame("backgroundb1", "b_back_special.png", kSkyW, kSkyH, drawSpecialSky);
	set.frame("backgroundb1", "b_back_special_e_0.png", 400, 400, drawSpecialGlow);
	set.frame("backgroundb1", "back_effect_magnet.png", 384, 384, drawMagnetSwirl);

	set.frame("backgroundb0", "b_back_0_e_0.png", 133, 133,
	          [](Paint& p) { drawTwinkle(p, Rgba::bytes(170, 205, 255)); });
	set.frame("backgroundb0", "b_back_2_e_0.png", 133, 133,
	          [](Paint& p) { drawTwinkle(p, Rgba::bytes(150, 255, 200)); });
	set.frame("backgroundb0", "b_back_3_e_0.png", 133, 133,
	          [](Paint& p) { drawTwinkle(p, Rgba::bytes(255, 190, 140)); });
	set.frame("backgroundb0", "b_back_4_e_0.png", 133, 133,
	          [](Paint& p) { drawTwinkle(p, Rgba::bytes(210, 190, 255)); });
	// Background 1's wheel stars are scaled R / 50: drawn 100 px across.
	set.frame("backgroundb0", "b_back_0_e_1.png", 100, 100,
	          [](Paint& p) { drawTwinkle(p, Rgba::bytes(255, 170, 240)); });
}

}  // namespace assetgen::playfield
