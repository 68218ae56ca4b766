// effect0: the glows of the play field. Bug-ring flashes and rays, the big
// cannon's glow and burst, the hero's tail light, landing dust, the magnet
// ring and the prop flashes on the hero.
//
// Glows are bright in the middle and fade to fully transparent at the
// edge, so they read both alpha-blended and additive.
#include <cstdio>
#include <string>

#include "art/Palette.h"
#include "art/playfield/PlayFieldKit.h"

namespace assetgen::playfield {

namespace {

const Rgba kHot = Rgba::bytes(255, 252, 226);
const Rgba kGoldGlow = Rgba::bytes(255, 196, 70);

// A flame standing on (x, y), `h` tall, swaying by `sway` (-1..1).
void flame(Paint& p, double x, double y, double w, double h, double sway, Rgba outer, Rgba inner) {
	cairo_t* cr = p.cr();
	for (int layer = 0; layer < 2; ++layer) {
		const double k = layer == 0 ? 1.0 : 0.55;
		const double fw = w * k, fh = h * (layer == 0 ? 1.0 : 0.6);
		const double tipX = x + sway * w * 0.6 * k;
		cairo_new_path(cr);
		cairo_move_to(cr, x, y);
		cairo_curve_to(cr, x - fw * 0.75, y - fh * 0.05, x - fw * 0.55, y - fh * 0.55, tipX, y - fh);
		cairo_curve_to(cr, x + fw * 0.55, y - fh * 0.55, x + fw * 0.75, y - fh * 0.05, x, y);
		cairo_close_path(cr);
		if (layer == 0) {
			fillLinearStops(p, 0, y, 0, y - fh, {{0, inner}, {0.35, outer}, {1, outer.withAlpha(0)}});
		} else {
			fillLinearStops(p, 0, y, 0, y - fh, {{0, kHot}, {0.6, inner}, {1, inner.withAlpha(0)}});
		}
	}
}

// --- Bug ring ---

// One ray of a cleared ring: its foot (the bottom) is nearest the ring's
// centre; it narrows and fades outwards.
void drawRay(Paint& p) {
	const double w = p.width(), h = p.height(), cx = w * 0.5;
	cairo_t* cr = p.cr();
	cairo_new_path(cr);
	cairo_move_to(cr, cx, h);
	cairo_curve_to(cr, cx - w * 0.5, h * 0.75, cx - w * 0.3, h * 0.3, cx, 0);
	cairo_curve_to(cr, cx + w * 0.3, h * 0.3, cx + w * 0.5, h * 0.75, cx, h);
	cairo_close_path(cr);
	fillLinearStops(p, 0, h, 0, 0, {{0, kHot}, {0.3, Rgba::bytes(255, 230, 120, 230)}, {1, kGoldGlow.withAlpha(0)}});
	cairo_new_path(cr);
	cairo_move_to(cr, cx, h * 0.95);
	cairo_line_to(cr, cx, h * 0.2);
	cairo_pattern_t* g = cairo_pattern_create_linear(0, h, 0, h * 0.2);
	addStops(g, {{0, Rgba{1, 1, 1, 1}}, {1, Rgba{1, 1, 1, 0}}});
	cairo_set_source(cr, g);
	cairo_set_line_width(cr, 2.5);
	cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
	cairo_stroke(cr);
	cairo_pattern_destroy(g);
}

// Expanding ring: radius r, width w, strength a.
void ring(Paint& p, double x, double y, double r, double w, Rgba c, double a) {
	if (a <= 0.01 || r <= 0) return;
	const double outer = r + w;
	p.circle(x, y, outer);
	const double in = std::max(0.0, (r - w) / outer), mid = r / outer;
	fillRadialStops(p, x, y, outer,
	                {{0, c.withAlpha(0)}, {in, c.withAlpha(0)}, {mid, c.withAlpha(a)}, {1, c.withAlpha(0)}});
}

// Flash 1, the hit on a big bug: 16 frames. Frame 0 is only a faint spark
// (the sprite may be left on it when the flash ends).
void drawHitFlash(Paint& p, int f) {
	const double cx = p.cx(), cy = p.cy(), R = p.width() * 0.5;
	const double t = f / 15.0;
	if (f == 0) {
		softGlow(p, cx, cy, R * 0.18, kHot.withAlpha(0.35), kGoldGlow.withAlpha(0.15));
		return;
	}
	const double fade = 1 - t;
	const Rgba pink = Rgba::bytes(255, 120, 190);
	softGlow(p, cx, cy, R * (0.35 + 0.5 * hump(t * 1.6)), kHot.withAlpha(fade), pink.withAlpha(0.6 * fade));
	ring(p, cx, cy, R * (0.2 + 0.7 * t), R * 0.08, kGoldGlow, fade * 1.1);
	ring(p, cx, cy, R * (0.1 + 0.5 * t), R * 0.05, pink, fade * 0.8);
	const double len = R * (0.45 + 0.5 * hump(t * 1.3));
	sparkle(p, cx, cy, len, R * 0.07 * (0.4 + fade), kHot.withAlpha(fade), 45 * t);
	sparkle(p, cx, cy, len * 0.65, R * 0.05 * (0.4 + fade), Rgba::bytes(255, 220, 150).withAlpha(fade), 45 + 45 * t);
	Rng rng("hitflash");
	for (int i = 0; i < 10; ++i) {
		const double a = rng.range(0, 2 * M_PI), sp = rng.range(0.5, 0.9);
		const double d = R * sp * (0.2 + 0.8 * t);
		sparkle(p, cx + std::cos(a) * d, cy + std::sin(a) * d, R * 0.09 * fade + 1, R * 0.025 * fade + 0.5,
		        kHot.withAlpha(fade), 0);
	}
}

// Flash 2, a small kill: 10 frames, a quick star pop. Frame 0 faint.
void drawPopFlash(Paint& p, int f) {
	const double cx = p.cx(), cy = p.cy(), R = p.width() * 0.5;
	const double t = f / 9.0;
	const Rgba cyan = Rgba::bytes(140, 230, 255);
	if (f == 0) {
		softGlow(p, cx, cy, R * 0.2, kHot.withAlpha(0.35), cyan.withAlpha(0.15));
		return;
	}
	const double fade = std::pow(1 - t, 1.2);
	softGlow(p, cx, cy, R * (0.3 + 0.4 * hump(t * 2)), kHot.withAlpha(fade), cyan.withAlpha(0.55 * fade));
	ring(p, cx, cy, R * (0.15 + 0.75 * t), R * 0.07, cyan, fade);
	sparkle(p, cx, cy, R * (0.35 + 0.6 * hump(t * 1.5)), R * 0.08 * (0.3 + fade), kHot.withAlpha(fade), 0);
	sparkle(p, cx, cy, R * (0.25 + 0.4 * hump(t * 1.5)), R * 0.05 * (0.3 + fade), kHot.withAlpha(fade * 0.8), 45);
}

// --- Hero ---

// Tail light: anchor (1, 1), so the flame roots at the top-right corner and
// trails down and out to the left (its twin is mirrored).
void drawTailLight(Paint& p) {
	const double w = p.width(), h = p.height();
	p.save();
	p.translate(w - 8, 6);
	p.rotate(180 + 22);  // point the flame down and slightly outwards
	flame(p, 0, 0, w * 0.55, h * 0.95, 0.1, Rgba::bytes(255, 120, 40, 230), Rgba::bytes(255, 220, 90));
	p.restore();
	softGlow(p, w - 8, 7, 9, kHot, Rgba::bytes(255, 180, 80, 180));
}

// Landing dust, 7 frames: puffs roll out along the ground both ways.
void drawDust(Paint& p, int k) {
	const double t = (k - 1) / 6.0;
	const double cx = p.cx(), ground = p.height() * 0.62;
	const double fade = 1 - t * t;
	Rng rng("dust");
	for (int i = 0; i < 14; ++i) {
		const int side = i % 2 ? 1 : -1;
		const double speed = rng.range(0.45, 1.0);
		const double x = cx + side * (8 + (p.width() * 0.42) * speed * std::sqrt(t));
		const double y = ground - rng.range(0, 10) - 14 * t * speed;
		const double r = (6 + 13 * std::sqrt(t)) * rng.range(0.7, 1.1);
		const double a = 0.75 * fade;
		p.circle(x, y, r);
		fillRadialStops(p, x, y, r,
		                {{0, Rgba::bytes(236, 228, 246).withAlpha(a)},
		                 {0.6, Rgba::bytes(200, 190, 220).withAlpha(a * 0.8)},
		                 {1, Rgba::bytes(180, 170, 210).withAlpha(0)}});
	}
}

// Magnet ring around the hero (drawn large; the game shrinks it to 0.4..0).
void drawMagnetRing(Paint& p) {
	const double cx = p.cx(), cy = p.cy(), R = p.width() * 0.5 - 8;
	const Rgba m = palette::prop[2];
	ring(p, cx, cy, R - 14, 18, m, 0.8);
	ring(p, cx, cy, R - 14, 5, Rgba::bytes(255, 220, 255), 1.0);
	// Field ticks around the ring, so its shrinking reads as a pull.
	for (int i = 0; i < 24; ++i) {
		const double a = i * M_PI / 12;
		const double x = cx + std::cos(a) * (R - 14), y = cy + std::sin(a) * (R - 14);
		p.glow(x, y, 9, Rgba::bytes(255, 230, 255, 200));
	}
}

// Add-time flash on the hero: a green ring and a clock popping out.
void drawAddTimeFlash(Paint& p, int f) {
	const double cx = p.cx(), cy = p.cy(), R = p.width() * 0.5;
	const double t = f / 9.0, fade = 1 - t;
	const Rgba g = palette::prop[3];
	softGlow(p, cx, cy, R * (0.4 + 0.4 * t), kHot.withAlpha(0.7 * fade), g.withAlpha(0.5 * fade));
	ring(p, cx, cy, R * (0.25 + 0.62 * t), R * 0.07, g, fade * 1.2);
	const double s = R * 0.34 * (0.6 + 0.6 * hump(std::min(1.0, t * 1.6)));
	const double a = t < 0.7 ? 1 : (1 - t) / 0.3;
	faded(p, a, [&] {
		p.circle(cx, cy, s);
		p.fill(Rgba{1, 1, 1, 1}, true);
		p.stroke(g.shade(-0.45), 4);
		for (int i = 0; i < 12; ++i) {
			const double ang = i * M_PI / 6;
			p.circle(cx + std::cos(ang) * s * 0.78, cy + std::sin(ang) * s * 0.78, s * 0.06);
			p.fill(g.shade(-0.5));
		}
		cairo_t* cr = p.cr();
		cairo_new_path(cr);
		cairo_move_to(cr, cx, cy);
		cairo_line_to(cr, cx, cy - s * 0.6);
		cairo_move_to(cr, cx, cy);
		cairo_line_to(cr, cx + s * 0.45 * std::cos(-M_PI / 2 + t * 6), cy + s * 0.45 * std::sin(-M_PI / 2 + t * 6));
		p.stroke(palette::ink, 3.5);
		p.text("+", cx + s * 0.55, cy - s * 1.6, s * 1.2, s * 1.2, s * 0.9, g.shade(0.3), Align::Center,
		       palette::ink.withAlpha(0.9), 3);
	});
}

// Double-score flash: an orange burst with "x2".
void drawDoubleFlash(Paint& p, int f) {
	const double cx = p.cx(), cy = p.cy(), R = p.width() * 0.5;
	const double t = f / 5.0, fade = 1 - t * 0.8;
	const Rgba o = palette::prop[1];
	cairo_t* cr = p.cr();
	for (int i = 0; i < 12; ++i) {
		const double a = i * M_PI / 6 + t * 0.6;
		const double r0 = R * 0.2, r1 = R * (0.6 + 0.35 * t);
		cairo_new_path(cr);
		cairo_move_to(cr, cx + std::cos(a - 0.1) * r0, cy + std::sin(a - 0.1) * r0);
		cairo_line_to(cr, cx + std::cos(a) * r1, cy + std::sin(a) * r1);
		cairo_line_to(cr, cx + std::cos(a + 0.1) * r0, cy + std::sin(a + 0.1) * r0);
		cairo_close_path(cr);
		cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
		addStops(g, {{0, Rgba::bytes(255, 230, 140).withAlpha(fade)}, {1, o.withAlpha(0)}});
		cairo_set_source(cr, g);
		cairo_fill(cr);
		cairo_pattern_destroy(g);
	}
	softGlow(p, cx, cy, R * 0.55, Rgba::bytes(255, 200, 110).withAlpha(0.7 * fade), o.withAlpha(0.6 * fade));
	const double s = R * (0.5 + 0.35 * std::min(1.0, t * 2));
	faded(p, t < 0.5 ? 1.0 : 1.0 - (t - 0.5) * 1.7, [&] {
		p.text("x2", cx - s, cy - s * 0.6, s * 2, s * 1.2, s * 0.95, palette::textGold, Align::Center, palette::ink, 4);
	});
}

// --- Big cannon ---

void drawBurstRing(Paint& p) {
	const double cx = p.cx(), cy = p.cy(), R = p.width() * 0.5;
	p.circle(cx, cy, R);
	fillRadialStops(p, cx, cy, R,
	                {{0, kGoldGlow.withAlpha(0.15)},
	                 {0.6, kGoldGlow.withAlpha(0.35)},
	                 {0.82, kHot},
	                 {0.9, kGoldGlow.withAlpha(0.6)},
	                 {1, kGoldGlow.withAlpha(0)}});
}

void drawBurstGlow(Paint& p) {
	const double cx = p.cx(), cy = p.cy(), R = p.width() * 0.5;
	p.circle(cx, cy, R);
	fillRadialStops(p, cx, cy, R,
	                {{0, kHot},
	                 {0.3, Rgba::bytes(255, 210, 110, 220)},
	                 {0.65, Rgba::bytes(255, 140, 50, 90)},
	                 {1, Rgba::bytes(255, 120, 40, 0)}});
}

// Halo behind the waiting big cannon: a golden glow with soft rays.
void drawCannonHalo(Paint& p) {
	const double cx = p.cx(), cy = p.cy(), R = p.width() * 0.5;
	cairo_t* cr = p.cr();
	for (int i = 0; i < 16; ++i) {
		const double a = i * M_PI / 8;
		cairo_new_path(cr);
		cairo_move_to(cr, cx, cy);
		cairo_line_to(cr, cx + std::cos(a - 0.09) * R, cy + std::sin(a - 0.09) * R);
		cairo_line_to(cr, cx + std::cos(a + 0.09) * R, cy + std::sin(a + 0.09) * R);
		cairo_close_path(cr);
		fillRadialStops(p, cx, cy, R,
		                {{0, kGoldGlow.withAlpha(0.5)}, {0.5, kGoldGlow.withAlpha(0.25)}, {1, kGoldGlow.withAlpha(0)}});
	}
	p.circle(cx, cy, R);
	fillRadialStops(
	    p, cx, cy, R,
	    {{0, Rgba::bytes(255, 230, 150, 200)}, {0.45, kGoldGlow.withAlpha(0.45)}, {1, kGoldGlow.withAlpha(0)}});
}

void drawFiringFlash(Paint& p) {
	const double cx = p.cx(), cy = p.cy(), R = p.width() * 0.5;
	softGlow(p, cx, cy, R, kHot, kGoldGlow.withAlpha(0.7));
	sparkle(p, cx, cy, R * 0.95, R * 0.09, kHot, 0);
	sparkle(p, cx, cy, R * 0.7, R * 0.06, kHot, 45);
}

// A hollow glow ring around the cannon (pulses while it waits).
void drawPulseRing(Paint& p) {
	const double cx = p.cx(), cy = p.cy(), R = p.width() * 0.5;
	ring(p, cx, cy, R * 0.7, R * 0.22, kGoldGlow, 0.75);
	ring(p, cx, cy, R * 0.7, R * 0.05, kHot, 0.9);
}

// Thin rays with an empty heart, so the cannon shows through the shimmer.
void drawShimmer(Paint& p) {
	const double cx = p.cx(), cy = p.cy(), R = p.width() * 0.5;
	cairo_t* cr = p.cr();
	for (int i = 0; i < 12; ++i) {
		const double a = i * M_PI / 6 + 0.13;
		const double r0 = R * 0.35;
		cairo_new_path(cr);
		cairo_move_to(cr, cx + std::cos(a - 0.05) * r0, cy + std::sin(a - 0.05) * r0);
		cairo_line_to(cr, cx + std::cos(a) * R, cy + std::sin(a) * R);
		cairo_line_to(cr, cx + std::cos(a + 0.05) * r0, cy + std::sin(a + 0.05) * r0);
		cairo_close_path(cr);
		cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r0, cx, cy, R);
		addStops(g, {{0, kHot.withAlpha(0)}, {0.2, kHot.withAlpha(0.75)}, {1, kGoldGlow.withAlpha(0)}});
		cairo_set_source(cr, g);
		cairo_fill(cr);
		cairo_pattern_destroy(g);
	}
}

void drawSpark(Paint& p, int f) {
	const double cx = p.cx(), cy = p.cy(), R = p.width() * 0.5;
	softGlow(p, cx, cy, R * 0.6, kHot, kGoldGlow.withAlpha(0.5));
	sparkle(p, cx, cy, R * (f == 0 ? 0.95 : 0.7), R * 0.12, kHot, f == 0 ? 0 : 45);
}

// The fuse flame at the back of the big cannon. The sprite's centre sits
// on the fuse, so the flame stands on the middle of the picture.
void drawFuseFlame(Paint& p, int f) {
	const double w = p.width(), h = p.height();
	const double sway[] = {0, 0.35, -0.2, 0.45, -0.4, 0.15};
	const double tall[] = {0.85, 0.95, 0.8, 1.0, 0.88, 0.78};
	softGlow(p, w * 0.5, h * 0.52, w * 0.45, Rgba::bytes(255, 220, 120, 200), Rgba::bytes(255, 120, 40, 90));
	flame(p, w * 0.5, h * 0.58, w * 0.42, h * 0.56 * tall[f], sway[f], Rgba::bytes(255, 110, 40, 235),
	      Rgba::bytes(255, 214, 80));
}

}  // namespace

void addEffectArt(AssetSet& set) {
	const std::string atlas = "effect0";
	set.frame(atlas, "buglight.png", 36, 110, drawRay);
	for (int f = 0; f < 16; ++f) {
		set.frame(atlas, "buglight_1_" + std::to_string(f) + ".png", 176, 176, [f](Paint& p) { drawHitFlash(p, f); });
	}
	for (int f = 0; f < 10; ++f) {
		set.frame(atlas, "buglight_2_" + std::to_string(f) + ".png", 120, 120, [f](Paint& p) { drawPopFlash(p, f); });
	}
	set.frame(atlas, "bc_taillight.png", 40, 64, drawTailLight);
	for (int k = 1; k <= 7; ++k) {
		set.frame(atlas, "dust_" + std::to_string(k) + ".png", 128, 64, [k](Paint& p) { drawDust(p, k); });
	}
	set.frame(atlas, "magnet.png", 480, 480, drawMagnetRing);
	for (int f = 0; f < 10; ++f) {
		set.frame(atlas, "m_useaddtime" + std::to_string(f) + ".png", 160, 160,
		          [f](Paint& p) { drawAddTimeFlash(p, f); });
	}
	for (int f = 0; f < 6; ++f) {
		set.frame(atlas, "m_usedouble" + std::to_string(f) + ".png", 160, 160,
		          [f](Paint& p) { drawDoubleFlash(p, f); });
	}

	set.frame(atlas, "bc_b_0.png", 128, 128, drawBurstRing);
	set.frame(atlas, "bc_b_1.png", 128, 128, drawBurstGlow);
	set.frame(atlas, "bc_b_2.png", 320, 320, drawCannonHalo);
	set.frame(atlas, "bc_f_0.png", 320, 320, drawFiringFlash);
	set.frame(atlas, "bc_f_1.png", 256, 256, drawPulseRing);
	set.frame(atlas, "bc_f_2.png", 220, 220, drawShimmer);
	set.frame(atlas, "bc_f_3_0.png", 48, 48, [](Paint& p) { drawSpark(p, 0); });
	set.frame(atlas, "bc_f_3_1.png", 48, 48, [](Paint& p) { drawSpark(p, 1); });
	const int flames[] = {0, 2, 4, 6, 8, 9};
	for (int i = 0; i < 6; ++i) {
		set.frame(atlas, "bc_f_4_" + std::to_string(flames[i]) + ".png", 40, 64,
		          [i](Paint& p) { drawFuseFlame(p, i); });
	}
}

}  // namespace assetgen::playfield
