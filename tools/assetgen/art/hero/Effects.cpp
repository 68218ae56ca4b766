/*
 * Paints the glowing frames that go with the heroes, each about the centre of the given surface
 * except the facing marker, which is measured up from its bottom edge. The blade light follows the
 * figure code: a jump pose is solved into joints, mapped to frame pixels and made relative to the
 * light's centre. Sizing and drawing both start from that same blade, so a light frame has to be
 * created with the size returned for the same hero. Hero 2 takes its own path with fixed orbit
 * radii and does not use the blade at all.
 */
#include "art/hero/Effects.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/Palette.h"
#include "art/hero/Figure.h"
#include "art/hero/Poses.h"

namespace assetgen::hero {

namespace {

// Room for the soft edges: at full pulse the glow at the tip has radius 11 * 1 + 2 = 13, so a
// smaller margin could cut it off.
constexpr double kLightMargin = 13;
constexpr double kTrailSweep = -38;  // the light's wake swings toward the flight's tail

struct Blade {
	Vec guard, tip;     // light-frame pixels once placed
	double angle = 0;   // figure-unit blade direction
	double length = 0;  // pixels
};

// The blade of the first jump frame, relative to the light's centre.
Blade jumpBlade(int hero) {
	const Pose pose = jumpPose(hero, 1);
	const Look& L = look(hero);
	const Joints j = solve(L, pose);
	const Place place = bodyPlace(hero);
	const HeroFrames& f = frames(hero);
	// lightOffset.y counts upward while frame pixels count downward, hence the minus.
	const Vec c{place.cx + f.lightOffset.x, place.cy - f.lightOffset.y};
	// The light starts at the guard, 3.5 units along the blade from the hand. drawSword places its
	// guard at the same distance, so the two numbers must change together.
	const Vec g = toFrame(pose, place, add(j.hilt, mul(dir(pose.sword), 3.5)));
	const Vec t = toFrame(pose, place, j.tip);
	Blade b;
	b.guard = {g.x - c.x, g.y - c.y};
	b.tip = {t.x - c.x, t.y - c.y};
	b.angle = pose.sword;
	// Measured after placement, so the figure's scale and stretch are already in it.
	b.length = std::hypot(b.tip.x - b.guard.x, b.tip.y - b.guard.y);
	return b;
}

Rgba glowOf(int hero) {
	return look(hero).main.shade(0.35);
}

// Hero 2's light is a blade orbit round the whole body.
constexpr double kOrbitRx = 30, kOrbitRy = 47;

void drawOrbit(Paint& p, int hero, int frame, int count) {
	// The comets make one full turn over count frames, so a frame equal to count would repeat
	// frame 0 and the loop closes. count must not be zero.
	const double ph = static_cast<double>(frame) / count;
	const Rgba g = glowOf(hero);
	const double cx = p.cx(), cy = p.cy();
	for (int comet = 0; comet < 2; ++comet) {
		const double head = 360.0 * ph + comet * 180.0;
		const double len = comet == 0 ? 210 : 120;
		const double strength = comet == 0 ? 1.0 : 0.45;
		const int n = 30;
		// Short strokes let width and alpha fall along the tail: 7 degrees a piece for the 210
		// degree tail, 4 for the 120 degree one. These angles start at the right and grow
		// clockwise on screen, unlike those of dir.
		for (int i = 0; i < n; ++i) {
			const double t0 = static_cast<double>(i) / n, t1 = static_cast<double>(i + 1) / n;
			const double a0 = (head - len * t0) * M_PI / 180, a1 = (head - len * t1) * M_PI / 180;
			const double x0 = cx + kOrbitRx * std::cos(a0), y0 = cy + kOrbitRy * std::sin(a0);
			const double x1 = cx + kOrbitRx * std::cos(a1), y1 = cy + kOrbitRy * std::sin(a1);
			const double fade = std::pow(1 - t0, 1.6) * strength;
			cairo_move_to(p.cr(), x0, y0);
			cairo_line_to(p.cr(), x1, y1);
			p.stroke(g.withAlpha(0.28 * fade), 11 * (1 - 0.6 * t0));
			cairo_move_to(p.cr(), x0, y0);
			cairo_line_to(p.cr(), x1, y1);
			p.stroke(g.withAlpha(0.6 * fade), 5 * (1 - 0.6 * t0));
			cairo_move_to(p.cr(), x0, y0);
			cairo_line_to(p.cr(), x1, y1);
			p.stroke(Rgba{1, 1, 1, 0.95 * fade}, 2 * (1 - 0.5 * t0));
		}
		const double a = head * M_PI / 180;
		const double hx = cx + kOrbitRx * std::cos(a), hy = cy + kOrbitRy * std::sin(a);
		p.glow(hx, hy, 9 * strength + 3, g.withAlpha(0.8 * strength));
		sparkle(p, hx, hy, 6 * strength + 2, Rgba{1, 1, 1, strength});
	}
}

}  // namespace

void sparkle(Paint& p, double x, double y, double r, Rgba c) {
	// Inner corners at 0.22 of the radius pinch the sides into a star; with r = 10 they lie 2.2
	// from the centre on each axis.
	const double k = r * 0.22;
	const double pts[] = {x, y - r, x + k, y - k, x + r, y, x + k, y + k,
	                      x, y + r, x - k, y + k, x - r, y, x - k, y - k};
	// The count is in points, so 16 coordinates make 8.
	p.polygon(pts, 8);
	p.fill(c);
}

Size swordLightSize(int hero) {
	if (hero == 2) {
		// Radii of 30 and 47 plus 12 for the comet's glow give a frame of 84 by 118.
		return {static_cast<int>(2 * (kOrbitRx + 12)), static_cast<int>(2 * (kOrbitRy + 12))};
	}
	const Blade b = jumpBlade(hero);
	// The light's centre must stay the frame's centre, so the farther reach on either side sets
	// the half size for both.
	double mx = std::max(std::abs(b.guard.x), std::abs(b.tip.x));
	double my = std::max(std::abs(b.guard.y), std::abs(b.tip.y));
	// The wake swings round the guard.
	for (int i = 0; i <= 8; ++i) {
		// Samples the widest sweep the wake reaches in drawSwordLight, in steps of 4.75 degrees.
		const Vec d = dir(b.angle + kTrailSweep * i / 8.0);
		const Vec q = add(b.guard, mul({d.x, d.y}, b.length));
		mx = std::max(mx, std::abs(q.x));
		my = std::max(my, std::abs(q.y));
	}
	// Rounding the half size before doubling keeps the size even: a reach of 40.2 becomes 53.2,
	// then 54, then 108.
	return {2 * static_cast<int>(std::ceil(mx + kLightMargin)), 2 * static_cast<int>(std::ceil(my + kLightMargin))};
}

void drawSwordLight(Paint& p, int hero, int frame) {
	const HeroFrames& f = frames(hero);
	if (hero == 2) {
		drawOrbit(p, hero, frame, f.light);
		return;
	}
	const double ph = static_cast<double>(frame) / f.light;
	const Blade b = jumpBlade(hero);
	const Vec g{p.cx() + b.guard.x, p.cy() + b.guard.y}, t{p.cx() + b.tip.x, p.cy() + b.tip.y};
	const Rgba glow = glowOf(hero);
	// Falls from 1.0 at the start of the cycle to 0.4 halfway, where the wake is largest.
	const double pulse = 0.7 + 0.3 * std::cos(2 * M_PI * ph);

	// The wake: an arc off the blade that grows and fades each cycle.
	const double grow = std::sin(M_PI * ph);
	// The sine is 0 in frame 0, and a zero sweep would flatten the whole band onto one line.
	if (grow > 0.01) {
		std::vector<BandPoint> band;
		const int n = 16;
		for (int i = 0; i <= n; ++i) {
			const double u = static_cast<double>(i) / n;
			const Vec d = dir(b.angle + kTrailSweep * grow * u);
			// The inner edge climbs from 0.35 to 0.75 of the blade's length, so the wake narrows
			// as it fades to nothing at u = 1.
			const double in = b.length * (0.35 + 0.4 * u);
			band.push_back({add(g, mul(d, in)), add(g, mul(d, in + (b.length - in) * 0.7)), add(g, mul(d, b.length)),
			                0.75 * grow * std::pow(1 - u, 1.3)});
		}
		glowBand(p, band, glow);
	}

	// The blade itself glowing: wide soft halo, then a white core.
	const double widths[] = {16, 9, 4.5, 2};
	const double alphas[] = {0.22, 0.4, 0.75, 1.0};
	// Widest first, so the narrow strokes land on top. The last one keeps full alpha, which holds
	// the core solid when the pulse is low.
	for (int i = 0; i < 4; ++i) {
		cairo_move_to(p.cr(), g.x, g.y);
		cairo_line_to(p.cr(), t.x, t.y);
		const Rgba c = i < 2 ? glow : Rgba{1, 1, 1, 1};
		p.stroke(c.withAlpha(alphas[i] * (i < 3 ? pulse : 1.0)), widths[i] * (0.85 + 0.15 * pulse));
	}
	p.glow(t.x, t.y, 11 * pulse + 2, glow.withAlpha(0.8));
	sparkle(p, t.x, t.y, 7 * pulse, Rgba{1, 1, 1, 0.95});

	// Motes running up the blade.
	for (int i = 0; i < 3; ++i) {
		// The motes run a third of a cycle apart. Their alpha is 0 at both ends of the blade,
		// which hides the jump from tip back to guard.
		const double u = std::fmod(ph + i / 3.0, 1.0);
		const Vec m = add(g, mul({t.x - g.x, t.y - g.y}, u));
		const Vec side = mul(dir(b.angle + 90), (i - 1) * 3.0);
		sparkle(p, m.x + side.x, m.y + side.y, 3.5 * std::sin(M_PI * u) + 0.5, Rgba{1, 1, 1, 0.9 * std::sin(M_PI * u)});
	}
}

void drawKillFlash(Paint& p, int hero) {
	const Rgba tint = look(hero).main.shade(0.45);
	const double cx = p.cx(), cy = p.cy();
	p.glow(cx, cy, 56, tint.withAlpha(0.55));
	p.glow(cx, cy, 26, Rgba{1, 1, 1, 0.8});
	// Two crossing cuts: a long one and a short one.
	auto cut = [&](double angle, double len, double width) {
		p.save();
		p.translate(cx, cy);
		p.rotate(angle);
		for (int i = 0; i < 3; ++i) {
			// Each pass shrinks: 62 by 12 becomes about 57 by 8, then 52 by 4. The curve reaches
			// three quarters of w, so 12 bulges 9 pixels to each side.
			const double w = width * (1.0 - i * 0.33), l = len * (1.0 - i * 0.08);
			cairo_new_sub_path(p.cr());
			cairo_move_to(p.cr(), -l, 0);
			cairo_curve_to(p.cr(), -l * 0.3, -w, l * 0.3, -w, l, 0);
			cairo_curve_to(p.cr(), l * 0.3, w, -l * 0.3, w, -l, 0);
			cairo_close_path(p.cr());
			const Rgba c = i == 0 ? tint.withAlpha(0.7) : Rgba{1, 1, 1, i == 1 ? 0.85 : 1.0};
			p.fill(c);
		}
		p.restore();
	};
	cut(-38, 62, 12);
	cut(52, 34, 7);
	const double sparks[][3] = {{-40, -30, 6}, {42, 26, 7}, {30, -44, 5}, {-34, 40, 4.5}, {52, -8, 4}};
	for (const auto& s : sparks)
		sparkle(p, cx + s[0], cy + s[1], s[2], Rgba{1, 1, 1, 0.95});
}

void drawBigSword(Paint& p, int frame, int count) {
	// The 0.6 keeps the crescent open in the first frame. With count 4, frame 0 has ph = 0.15 and
	// spans about -90 to -45 degrees; frame 3 has ph = 0.9 and spans about 69 to 98 with alpha
	// 0.39.
	const double ph = (frame + 0.6) / count;
	const double cx = p.cx(), cy = p.cy();
	const double headA = -100 + 200 * (1 - std::pow(1 - ph, 2));  // eases out
	const double tailA = -100 + 200 * std::pow(ph, 1.6);          // catches up
	const double alpha = 1.0 - 0.75 * ph * ph;
	const double outer = 80, thick = 20;
	// Thick near the head, thin at the tail.
	std::vector<BandPoint> band;
	const int n = 40;
	for (int i = 0; i <= n; ++i) {
		const double t = static_cast<double>(i) / n;
		const double a = (tailA + (headA - tailA) * t) * M_PI / 180;
		// Zero at the tail and 20 at the head, where the band runs from radius 60 to 80 and still
		// fits the 180 pixel frame.
		const double w = thick * std::pow(t, 0.7);
		const Vec d{std::cos(a), std::sin(a)};
		band.push_back({{cx + (outer - w) * d.x, cy + (outer - w) * d.y},
		                {cx + (outer - w * 0.35) * d.x, cy + (outer - w * 0.35) * d.y},
		                {cx + outer * d.x, cy + outer * d.y},
		                alpha * (0.35 + 0.65 * t)});
	}
	glowBand(p, band, Rgba::bytes(150, 225, 255));
	const double ha = headA * M_PI / 180;
	const double hx = cx + (outer - 4) * std::cos(ha), hy = cy + (outer - 4) * std::sin(ha);
	p.glow(hx, hy, 14, Rgba{1, 1, 1, 0.8 * alpha});
	sparkle(p, hx, hy, 9 * alpha + 2, Rgba{1, 1, 1, alpha});
}

void drawDirectionMarker(Paint& p, int hero) {
	const Rgba c = look(hero).main.shade(0.25);
	const double cx = p.cx(), h = p.height();
	// The bottom stays clear: it sits over the hero's head.
	const double dots[][2] = {{46, 2.2}, {57, 2.7}, {68, 3.2}};
	for (const auto& d : dots) {
		p.circle(cx, h - d[0], d[1] + 1.2);
		p.fill(palette::ink.withAlpha(0.8));
		p.circle(cx, h - d[0], d[1]);
		p.fill(Rgba{1, 1, 1, 0.95});
	}
	p.glow(cx, h - 86, 14, c.withAlpha(0.6));
	// Heights are taken from the bottom edge, where the marker is anchored; in a frame 100 high
	// the arrow spans y = 3 to 22.
	const double tip = h - 97, base = h - 78;
	const double arrow[] = {cx, tip, cx + 11, base, cx + 4, base - 3, cx, base - 1, cx - 4, base - 3, cx - 11, base};
	p.polygon(arrow, 6);
	p.fillVertical(Rgba{1, 1, 1, 1}, c, true);
	p.stroke(palette::ink, 2);
}

}  // namespace assetgen::hero
