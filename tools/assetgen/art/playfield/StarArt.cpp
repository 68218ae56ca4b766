// Stars of the course: the planets of each background, the special star, the
// two cannons and their muzzle flashes (all in gamescene0).
//
// A planet is drawn at scale r / 80, so its disc is exactly 80 px in radius:
// the hero stands on that rim. The sprite spins, so the shading is kept
// round (rim darkening, no fixed sun) and only the surface marks turn.
#include <cstdio>
#include <string>
#include <vector>

#include "art/Palette.h"
#include "art/playfield/PlayFieldKit.h"

namespace assetgen::playfield {

namespace {

// The disc takes 160 of the 184 px, which leaves 12 px on each side for the halo to fade out in.
constexpr int kPlanetFrame = 184;  // 160 px disc plus a thin atmosphere
// Several painters below reach the rim with literal numbers, not with this constant: the bands
// take 16 steps of 10 px to span 160. A new radius needs those numbers changed too.
constexpr double kPlanetR = 80;

// Picks the surface painter in drawPlanet. The switch there has no default, so a new value without
// a case gives a planet with body and shading but no marks.
enum class Surface { Craters, Bands, Continents, Crystal, Spots, Swirl, Lava, Dunes, Circuits, Sun, Special };

// The halo also tints the light ring inside the rim. The Special surface brings its own mark
// colours, so there only base and halo show.
struct PlanetLook {
	Surface surface;
	Rgba base;    // body colour
	Rgba accent;  // marks: craters, bands, land, cracks
	Rgba halo;    // atmosphere
};

// A closed smooth blob through n jittered points around (cx, cy).
void blobPath(cairo_t* cr, double cx, double cy, double r, int n, double jitter, Rng& rng) {
	// Only adds a subpath and paints nothing, so the caller must start with an empty path and then
	// fill or stroke it. Each call takes n + 1 numbers from rng: one for the turn, then one for
	// each point.
	std::vector<double> xs(n), ys(n);
	const double turn = rng.range(0, 2 * M_PI);
	for (int i = 0; i < n; ++i) {
		const double a = turn + 2 * M_PI * i / n;
		// The jitter is a share of the radius: r = 20 with jitter 0.45 puts the points between 11
		// and 29 px from the centre.
		const double rr = r * (1 + rng.range(-jitter, jitter));
		xs[i] = cx + std::cos(a) * rr;
		ys[i] = cy + std::sin(a) * rr;
	}
	cairo_new_sub_path(cr);
	for (int i = 0; i < n; ++i) {
		// The neighbours wrap round so the curve closes without a corner. With n = 9, i = 0 uses
		// points 8, 0, 1, 2 and i = 8 uses 7, 8, 0, 1. Adding n before the -1 keeps the first
		// index from going negative.
		const int i0 = (i + n - 1) % n, i1 = i, i2 = (i + 1) % n, i3 = (i + 2) % n;
		if (i == 0) cairo_move_to(cr, xs[i1], ys[i1]);
		// Catmull-Rom through the points, as cubic Beziers.
		cairo_curve_to(cr, xs[i1] + (xs[i2] - xs[i0]) / 6, ys[i1] + (ys[i2] - ys[i0]) / 6,
		               xs[i2] - (xs[i3] - xs[i1]) / 6, ys[i2] - (ys[i3] - ys[i1]) / 6, xs[i2], ys[i2]);
	}
	cairo_close_path(cr);
}

// Like the other surface painters, this relies on the clip set in drawPlanet: a crater may lie 62
// px out with a radius of nearly 20, which crosses the rim.
void drawCraters(Paint& p, const PlanetLook& look, Rng& rng, double cx, double cy) {
	for (int i = 0; i < 11; ++i) {
		// The square root spreads the craters evenly over the area, where a plain random distance
		// would crowd them at the centre. A draw of 0.25 gives 31 px, half the reach, because a
		// quarter of the area lies within half the radius.
		const double a = rng.range(0, 2 * M_PI), d = std::sqrt(rng.next()) * 62;
		// The first three craters may grow to 20 px and the rest to 12, so a few big ones stand
		// out.
		const double r = rng.range(6, i < 3 ? 20 : 12);
		const double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
		p.circle(x, y, r);
		fillRadialStops(p, x, y, r, {{0, look.accent.shade(-0.2)}, {0.75, look.accent}, {1, look.accent.shade(0.1)}});
		cairo_new_path(p.cr());
		// Cairo's y axis points down, so this sweep runs along the lower side of the crater and
		// gives it a lit lip.
		cairo_arc(p.cr(), x, y, r, M_PI * 0.1, M_PI * 0.9);
		p.stroke(look.base.shade(0.45).withAlpha(0.8), std::max(1.5, r * 0.18));
	}
}

// Stacks wavy strips from the top of the disc until they pass the bottom. Heights of 9 to 22 px
// mean 8 to 18 strips to cover 160 px, so the number of random draws before the storm eye depends
// on the seed.
void drawBands(Paint& p, const PlanetLook& look, Rng& rng, double cx, double cy) {
	double y = cy - kPlanetR;
	int k = 0;
	while (y < cy + kPlanetR) {
		const double h = rng.range(9, 22);
		const double wave = rng.range(2, 6), phase = rng.range(0, 6.28);
		cairo_t* cr = p.cr();
		cairo_new_path(cr);
		cairo_move_to(cr, cx - kPlanetR, y);
		for (int s = 0; s <= 16; ++s) {
			const double x = cx - kPlanetR + s * 10;
			cairo_line_to(cr, x, y + std::sin(phase + s * 0.7) * wave);
		}
		// The lower edge is walked back from right to left so the outline does not cross itself.
		// Its phase is shifted by 1, so the strip swells and narrows instead of keeping one
		// thickness.
		for (int s = 16; s >= 0; --s) {
			const double x = cx - kPlanetR + s * 10;
			cairo_line_to(cr, x, y + h + std::sin(phase + 1 + s * 0.7) * wave);
		}
		cairo_close_path(cr);
		// Odd strips take the accent. Even ones switch between a lighter base (k = 0, 4, 8) and a
		// slightly darker one (k = 2, 6), which gives a cycle of four.
		const Rgba c = k % 2 ? look.accent : look.base.shade(k % 4 == 0 ? 0.25 : -0.1);
		p.fill(c.withAlpha(0.85));
		y += h;
		++k;
	}
	// A storm eye, the mark that shows the spin.
	const double sx = cx + rng.range(-30, 30), sy = cy + rng.range(10, 35);
	p.ellipse(sx, sy, 15, 8);
	fillRadialStops(p, sx, sy, 15,
	                {{0, look.accent.shade(0.5)}, {0.6, look.accent.shade(-0.2)}, {1, look.accent.shade(-0.35)}});
	// The fill above used up the path, so the ellipse is built again for its outline.
	p.ellipse(sx, sy, 15, 8);
	p.stroke(look.base.shade(0.4).withAlpha(0.7), 2);
}

// Land goes down first and the white cloud ovals after it, so the clouds pass over the coasts.
void drawContinents(Paint& p, const PlanetLook& look, Rng& rng, double cx, double cy) {
	for (int i = 0; i < 6; ++i) {
		const double a = rng.range(0, 2 * M_PI), d = rng.range(10, 70);
		const double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
		const double r = rng.range(14, 28);
		blobPath(p.cr(), x, y, r, 9, 0.45, rng);
		// Jitter can push the coast to 1.45 r, past the gradient's 1.3 r. Cairo carries the last
		// stop on beyond the end, so those capes simply keep the dark shore colour.
		fillRadialStops(p, x, y, r * 1.3, {{0, look.accent.shade(0.25)}, {1, look.accent.shade(-0.25)}}, true);
		p.stroke(look.accent.shade(-0.5).withAlpha(0.8), 2);
	}
	for (int i = 0; i < 5; ++i) {
		const double a = rng.range(0, 2 * M_PI), d = rng.range(0, 60);
		const double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
		// One draw a statement (argument order is the compiler's choice), the later one first as the art was made.
		const double ry = rng.range(4, 7);
		const double rx = rng.range(14, 26);
		p.ellipse(x, y, rx, ry);
		p.fill(Rgba{1, 1, 1, 0.55});
	}
}

void drawCrystal(Paint& p, const PlanetLook& look, Rng& rng, double cx, double cy) {
	// Facets: a fan of triangles from an off-centre point, each its own shade.
	const int n = 11;
	const double fx = cx + rng.range(-14, 14), fy = cy + rng.range(-14, 14);
	double a0 = rng.range(0, 6.28);
	for (int i = 0; i < n; ++i) {
		// Each facet takes 0.7 to 1.3 of an even eleventh of a turn, about 23 to 43 degrees. At
		// the widest, the straight outer edge still passes about 112 px from the centre, well
		// outside the clip, so the chord never shows.
		const double a1 = a0 + 2 * M_PI / n * rng.range(0.7, 1.3);
		const double xy[] = {
		    fx, fy, cx + std::cos(a0) * 120, cy + std::sin(a0) * 120, cx + std::cos(a1) * 120, cy + std::sin(a1) * 120};
		p.polygon(xy, 3);
		const double tone = rng.next();
		const double shade = rng.range(-0.2, 0.3);
		p.fill(mix(look.base, look.accent, tone).shade(shade).withAlpha(0.9), true);
		p.stroke(look.base.shade(0.6).withAlpha(0.5), 1.5);
		// The next facet starts where this one ended, so neighbours share an edge.
		a0 = a1;
	}
	// Inner gems that catch light.
	for (int i = 0; i < 6; ++i) {
		const double a = rng.range(0, 2 * M_PI), d = rng.range(20, 62);
		const double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d, s = rng.range(5, 10);
		// A diamond listed as top, right, bottom, left, 1.6 times as tall as it is wide.
		const double xy[] = {x, y - s * 1.6, x + s, y, x, y + s * 1.6, x - s, y};
		p.polygon(xy, 4);
		p.fillVertical(Rgba{1, 1, 1, 0.95}, look.accent.shade(0.2), true);
		p.stroke(palette::ink.withAlpha(0.6), 1.5);
	}
}

void drawSpots(Paint& p, const PlanetLook& look, Rng& rng, double cx, double cy) {
	for (int i = 0; i < 16; ++i) {
		const double a = rng.range(0, 2 * M_PI), d = std::sqrt(rng.next()) * 68;
		const double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d, r = rng.range(5, 15);
		blobPath(p.cr(), x, y, r, 7, 0.25, rng);
		// Every third spot, from i = 0, is a light tint of the base: 6 of the 16. The other 10
		// take the accent.
		p.fill(i % 3 ? look.accent.withAlpha(0.9) : look.base.shade(0.4).withAlpha(0.9), true);
		p.stroke(look.accent.shade(-0.45).withAlpha(0.6), 1.5);
	}
}

// Three arms start 120 degrees apart and each winds through 4.2 radians, about two thirds of a
// turn, while its distance grows from 6 to 96 px. The clip cuts off the outer ends, so no line end
// shows at the rim.
void drawSwirl(Paint& p, const PlanetLook& look, Rng& rng, double cx, double cy) {
	cairo_t* cr = p.cr();
	const double turn = rng.range(0, 6.28);
	for (int arm = 0; arm < 3; ++arm) {
		cairo_new_path(cr);
		for (int s = 0; s <= 60; ++s) {
			const double t = s / 60.0;
			const double a = turn + arm * 2 * M_PI / 3 + t * 4.2;
			const double d = 6 + t * 90;
			const double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
			s == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
		}
		p.stroke(look.accent.withAlpha(0.85), 13);
		cairo_new_path(cr);
		for (int s = 0; s <= 60; ++s) {
			const double t = s / 60.0;
			// The same spiral turned by 0.25 radians makes a thin light line beside the arm. The
			// gap widens outwards, from about 5 px at 20 px from the centre to 20 px at 80.
			const double a = turn + arm * 2 * M_PI / 3 + t * 4.2 + 0.25;
			const double d = 6 + t * 90;
			const double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
			s == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
		}
		p.stroke(look.base.shade(0.5).withAlpha(0.6), 4);
	}
	// Covers the inner ends of the arms, which start 6 px from the centre.
	p.circle(cx, cy, 10);
	p.fill(look.base.shade(0.6));
}

// Adds one jagged line to the current path and leaves stroking to the caller. Each step is 11 px
// long and turns by up to 0.7 radians from the last heading, so the crack wanders but never
// doubles back in one step.
void crackPath(cairo_t* cr, double x, double y, double a, int steps, Rng& rng) {
	cairo_move_to(cr, x, y);
	for (int i = 0; i < steps; ++i) {
		a += rng.range(-0.7, 0.7);
		x += std::cos(a) * 11;
		y += std::sin(a) * 11;
		cairo_line_to(cr, x, y);
	}
}

void drawLava(Paint& p, const PlanetLook& look, Rng& rng, double cx, double cy) {
	cairo_t* cr = p.cr();
	// Dark plates first, then glowing seams between them.
	for (int i = 0; i < 7; ++i) {
		const double a = rng.range(0, 2 * M_PI), d = rng.range(10, 60);
		blobPath(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, rng.range(14, 24), 7, 0.3, rng);
		p.fill(look.base.shade(-0.35).withAlpha(0.8));
	}
	// All seven cracks gather in one path and are stroked together. Stroked one by one, the
	// translucent glow would build up wherever they cross.
	cairo_new_path(cr);
	for (int i = 0; i < 7; ++i) {
		const double a = rng.range(0, 2 * M_PI);
		crackPath(cr, cx + std::cos(a) * 12, cy + std::sin(a) * 12, a, 7, rng);
	}
	// Widest and faintest first, then narrower and brighter. The path is kept until the last
	// stroke, so the three line up as glow, seam and hot core.
	p.stroke(look.accent.withAlpha(0.35), 9, true);
	p.stroke(look.accent, 4, true);
	p.stroke(Rgba::bytes(255, 240, 150), 1.5);
	for (int i = 0; i < 4; ++i) {
		const double a = rng.range(0, 2 * M_PI), d = rng.range(15, 60);
		const double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
		softGlow(p, x, y, rng.range(8, 13), Rgba::bytes(255, 230, 120), look.accent.withAlpha(0.6));
	}
}

void drawDunes(Paint& p, const PlanetLook& look, Rng& rng, double cx, double cy) {
	cairo_t* cr = p.cr();
	for (int i = 0; i < 9; ++i) {
		// Nine ridges 18 px apart, from 75 px above the centre to 69 px below. The shift of up to
		// 4 px breaks the even spacing, yet neighbouring base lines stay at least 10 px apart.
		const double y0 = cy - 75 + i * 18 + rng.range(-4, 4);
		cairo_new_path(cr);
		cairo_move_to(cr, cx - 90, y0);
		const double amp = rng.range(5, 10), ph = rng.range(0, 6.28);
		for (int s = 0; s <= 18; ++s)
			cairo_line_to(cr, cx - 90 + s * 10, y0 + std::sin(ph + s * 0.55) * amp);
		p.stroke(look.accent.withAlpha(0.8), 5, true);
		cairo_translate(cr, 0, -3);
		p.stroke(look.base.shade(0.45).withAlpha(0.6), 2);
		cairo_translate(cr, 0, 3);
	}
	for (int i = 0; i < 3; ++i) {
		const double a = rng.range(0, 2 * M_PI), d = rng.range(20, 55);
		const double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
		const double ry = rng.range(5, 8);
		const double rx = rng.range(8, 13);
		p.ellipse(x, y, rx, ry);
		p.fill(look.accent.shade(-0.35).withAlpha(0.8));
	}
}

// The layers matter here: seams, then traces, then the glowing nodes, and last the hub, which
// covers whatever traces run through the middle.
void drawCircuits(Paint& p, const PlanetLook& look, Rng& rng, double cx, double cy) {
	cairo_t* cr = p.cr();
	// Panel seams, then glowing lines that run on a grid with nodes.
	for (int i = -3; i <= 3; ++i) {
		p.rect(cx - 90, cy + i * 24 - 1, 180, 2);
		p.fill(look.base.shade(-0.4).withAlpha(0.7));
	}
	cairo_new_path(cr);
	std::vector<std::pair<double, double>> nodes;
	for (int i = 0; i < 9; ++i) {
		// Starts snap to a 12 px grid: a draw of 31 gives 31 / 12 = 2.58, rounds to 3 and lands at
		// 36. With steps of 24 px, every corner stays on that grid.
		double x = cx + std::round(rng.range(-60, 60) / 12) * 12, y = cy + std::round(rng.range(-60, 60) / 12) * 12;
		cairo_move_to(cr, x, y);
		for (int s = 0; s < 4; ++s) {
			// One draw picks the axis and a second the direction, so traces turn only at right
			// angles. A step may also go straight back over the one before it.
			if (rng.next() < 0.5) {
				x += (rng.next() < 0.5 ? -1 : 1) * 24;
			} else {
				y += (rng.next() < 0.5 ? -1 : 1) * 24;
			}
			cairo_line_to(cr, x, y);
		}
		// Only the end of each trace gets a node.
		nodes.push_back({x, y});
	}
	p.stroke(look.accent.withAlpha(0.35), 8, true);
	p.stroke(look.accent, 3, true);
	p.stroke(Rgba{1, 1, 1, 0.8}, 1);
	for (const auto& [x, y] : nodes) {
		softGlow(p, x, y, 9, Rgba{1, 1, 1, 1}, look.accent.withAlpha(0.8));
	}
	p.circle(cx, cy, 16);
	p.fill(look.base.shade(-0.3), true);
	p.stroke(look.accent, 3);
	softGlow(p, cx, cy, 12, Rgba{1, 1, 1, 1}, look.accent);
}

void drawSun(Paint& p, const PlanetLook& look, Rng& rng, double cx, double cy) {
	// Each granule fades to nothing at its own edge, so overlapping ones melt together into an
	// uneven glow. The darker spots come after, so they stay on top.
	for (int i = 0; i < 24; ++i) {
		const double a = rng.range(0, 2 * M_PI), d = std::sqrt(rng.next()) * 70;
		const double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d, r = rng.range(4, 11);
		p.circle(x, y, r);
		fillRadialStops(p, x, y, r, {{0, look.accent.withAlpha(0.9)}, {1, look.accent.withAlpha(0)}});
	}
	for (int i = 0; i < 3; ++i) {
		const double a = rng.range(0, 2 * M_PI), d = rng.range(15, 55);
		const double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
		p.circle(x, y, rng.range(5, 9));
		p.fill(look.accent.shade(-0.45).withAlpha(0.85));
	}
}

void drawSpecial(Paint& p, const PlanetLook&, Rng&, double cx, double cy) {
	// Rainbow rings around a big gold star: the bonus star reads at once.
	const Rgba rings[] = {Rgba::bytes(255, 90, 150),  Rgba::bytes(255, 170, 60), Rgba::bytes(255, 235, 90),
	                      Rgba::bytes(110, 230, 120), Rgba::bytes(80, 190, 255), Rgba::bytes(170, 110, 255)};
	// Ring radii step from 78 down to 33 by 9 px while the stroke is 6 px wide, which leaves 3 px
	// of the body showing between rings. The outermost would reach 81 px and is trimmed by the
	// clip.
	for (int i = 0; i < 6; ++i) {
		p.circle(cx, cy, 78 - i * 9);
		p.stroke(rings[i].withAlpha(0.75), 6);
	}
	p.star(cx, cy, 44, 20, 5);
	p.fillVertical(Rgba::bytes(255, 250, 190), palette::coin, true);
	p.stroke(palette::ink, 3.5);
	p.star(cx, cy - 4, 24, 11, 5);
	p.fill(Rgba{1, 1, 1, 0.45});
}

// Paints from back to front: halo, body, clipped marks, shading, rim lines. One Rng is made per
// call and handed to the painter, so redrawing gives the same planet. Adding or reordering a draw
// in a painter changes the marks that follow it on that planet.
void drawPlanet(Paint& p, const PlanetLook& look, const std::string& seed) {
	Rng rng(seed);
	const double cx = p.cx(), cy = p.cy();
	// Atmosphere just outside the rim.
	p.circle(cx, cy, kPlanetFrame * 0.5);
	// The halo peaks at 80 / 92 - 0.02 = 0.85 of its radius, about 78 px, just under the edge of
	// the body painted next. What remains visible is the fade from the rim out to the frame.
	fillRadialStops(p, cx, cy, kPlanetFrame * 0.5,
	                {{0.0, look.halo.withAlpha(0)},
	                 {kPlanetR / (kPlanetFrame * 0.5) - 0.02, look.halo.withAlpha(0.75)},
	                 {1.0, look.halo.withAlpha(0)}});
	// Body: bright heart, darker towards the rim.
	p.circle(cx, cy, kPlanetR);
	fillRadialStops(p, cx, cy, kPlanetR, {{0, look.base.shade(0.3)}, {0.65, look.base}, {1, look.base.shade(-0.35)}});
	// Saves the drawing state as well as clipping, so it must pair with the restore below. The
	// clip stops 1 px short of the rim and its edge ends up under the ink outline.
	clipCircle(p, cx, cy, kPlanetR - 1);
	switch (look.surface) {
		case Surface::Craters:
			drawCraters(p, look, rng, cx, cy);
			break;
		case Surface::Bands:
			drawBands(p, look, rng, cx, cy);
			break;
		case Surface::Continents:
			drawContinents(p, look, rng, cx, cy);
			break;
		case Surface::Crystal:
			drawCrystal(p, look, rng, cx, cy);
			break;
		case Surface::Spots:
			drawSpots(p, look, rng, cx, cy);
			break;
		case Surface::Swirl:
			drawSwirl(p, look, rng, cx, cy);
			break;
		case Surface::Lava:
			drawLava(p, look, rng, cx, cy);
			break;
		case Surface::Dunes:
			drawDunes(p, look, rng, cx, cy);
			break;
		case Surface::Circuits:
			drawCircuits(p, look, rng, cx, cy);
			break;
		case Surface::Sun:
			drawSun(p, look, rng, cx, cy);
			break;
		case Surface::Special:
			drawSpecial(p, look, rng, cx, cy);
			break;
	}
	// Round shading over the marks: rim shadow and a soft inner rim light.
	p.circle(cx, cy, kPlanetR);
	// The middle 62 percent, about 50 px, stays untouched; from there the ink deepens to half
	// strength at the rim. This is still inside the clip.
	fillRadialStops(p, cx, cy, kPlanetR,
	                {{0, Rgba{0, 0, 0, 0}},
	                 {0.62, Rgba{0, 0, 0, 0}},
	                 {0.9, palette::ink.withAlpha(0.22)},
	                 {1, palette::ink.withAlpha(0.5)}});
	// The clip must end before the rim lines, or it would shave the outer pixel off the outline.
	p.restore();
	p.circle(cx, cy, kPlanetR - 5);
	p.stroke(look.halo.shade(0.5).withAlpha(0.45), 2.5);
	// A 3 px stroke centred at 78.5 covers 77 to 80 px, so its outer edge falls exactly on the
	// planet's radius.
	p.circle(cx, cy, kPlanetR - 1.5);
	p.stroke(palette::ink, 3);
}

// --- Cannons ---

const Rgba kSteel = Rgba::bytes(84, 104, 168);
const Rgba kGold = palette::panelRim;
const Rgba kCrimson = Rgba::bytes(206, 48, 64);

// A band across the barrel, gold with a dark edge.
void band(Paint& p, double x, double y, double w, double h) {
	p.roundedRect(x, y, w, h, 3);
	p.fillVertical(kGold.shade(0.4), kGold.shade(-0.3), true);
	p.stroke(palette::ink, 2.5);
}

// Later parts hide the joins of earlier ones: the breech ball covers the barrel's left end, and
// the flare covers its right end.
void drawCannon(Paint& p) {
	// 120 x 80, centre (60, 40) is the star; the mouth is the right edge at
	// mid height, where the flash child sits (120, 40).
	const double cy = 40;
	// Tail fins, behind the breech.
	const double finTop[] = {30, cy - 8, 14, 6, 34, 4, 50, cy - 14};
	const double finBottom[] = {30, cy + 8, 14, 74, 34, 76, 50, cy + 14};
	// The loop sees bare pointers, so the point count is given by hand and must match both arrays.
	for (const double* fin : {finTop, finBottom}) {
		p.polygon(fin, 4);
		p.fillVertical(kGold.shade(0.2), kGold.shade(-0.35), true);
		p.stroke(palette::ink, 2.5);
	}
	// Barrel, slightly tapered, steel with a light top.
	const double barrel[] = {44, cy - 21, 106, cy - 17, 106, cy + 17, 44, cy + 21};
	p.polygon(barrel, 4);
	fillLinearStops(p, 0, cy - 21, 0, cy + 21,
	                {{0, kSteel.shade(0.15)}, {0.25, kSteel.shade(0.55)}, {0.5, kSteel}, {1, kSteel.shade(-0.45)}},
	                true);
	p.stroke(palette::ink, 3);
	band(p, 70, cy - 20, 8, 40);
	// Muzzle flare with its dark mouth.
	p.roundedRect(102, cy - 26, 16, 52, 5);
	fillLinearStops(p, 0, cy - 26, 0, cy + 26, {{0, kGold.shade(0.5)}, {0.45, kGold}, {1, kGold.shade(-0.4)}}, true);
	p.stroke(palette::ink, 3);
	p.ellipse(113, cy, 3.5, 17);
	p.fill(palette::ink);
	// Breech ball.
	p.circle(40, cy, 27);
	// The gradient's centre sits up and to the left of the ball's, which gives it a lit shoulder.
	fillRadialStops(p, 33, cy - 9, 34, {{0, kSteel.shade(0.6)}, {0.5, kSteel}, {1, kSteel.shade(-0.5)}}, true);
	p.stroke(palette::ink, 3);
	p.star(40, cy, 12, 5.5, 5);
	p.fillVertical(kGold.shade(0.5), kGold.shade(-0.2), true);
	p.stroke(palette::ink, 1.8);
	// Highlight along the top of the barrel.
	p.roundedRect(50, cy - 15, 18, 4, 2);
	p.fill(Rgba{1, 1, 1, 0.55});
}

// The outline of the flare ends exactly at x = 190, so widening it or its stroke would cut it off
// at the frame.
void drawBigCannon(Paint& p) {
	// 190 x 288, centre (95, 144); mouth at the right edge, mid height (190, 144).
	// The fuse sits at (-50, +10) and the spark vent at (22, -49) in the
	// star's y-up space: the front effects play there.
	const double cy = 144;
	// Two great swept fins make it read as the big one from afar.
	const double finTop[] = {40, cy - 40, 18, 12, 70, 8, 132, cy - 46, 110, cy - 38};
	const double finBottom[] = {40, cy + 40, 18, 276, 70, 280, 132, cy + 46, 110, cy + 38};
	for (const double* fin : {finTop, finBottom}) {
		p.polygon(fin, 5);
		fillLinearStops(p, 18, 0, 132, 0, {{0, kCrimson.shade(-0.3)}, {0.5, kCrimson}, {1, kCrimson.shade(0.25)}},
		                true);
		p.stroke(palette::ink, 3.5);
	}
	// Gold spines on the fins.
	cairo_t* cr = p.cr();
	// Both spines share one path; the second move starts a new piece, so no line joins them.
	cairo_new_path(cr);
	cairo_move_to(cr, 44, 22);
	cairo_line_to(cr, 104, cy - 44);
	cairo_move_to(cr, 44, 266);
	cairo_line_to(cr, 104, cy + 44);
	p.stroke(kGold, 5);
	// Barrel.
	const double barrel[] = {86, cy - 42, 170, cy - 36, 170, cy + 36, 86, cy + 42};
	p.polygon(barrel, 4);
	fillLinearStops(p, 0, cy - 42, 0, cy + 42,
	                {{0, kCrimson.shade(0.1)}, {0.22, kCrimson.shade(0.5)}, {0.5, kCrimson}, {1, kCrimson.shade(-0.5)}},
	                true);
	p.stroke(palette::ink, 4);
	band(p, 118, cy - 41, 11, 82);
	band(p, 142, cy - 39, 8, 78);
	// Muzzle flare.
	p.roundedRect(162, cy - 52, 26, 104, 8);
	fillLinearStops(p, 0, cy - 52, 0, cy + 52, {{0, kGold.shade(0.55)}, {0.45, kGold}, {1, kGold.shade(-0.45)}}, true);
	p.stroke(palette::ink, 4);
	p.ellipse(181, cy, 5, 36);
	p.fill(palette::ink);
	// Drum, set back so the long barrel shows.
	const double dx = 64;
	p.circle(dx, cy, 56);
	fillRadialStops(p, dx - 16, cy - 20, 76, {{0, kCrimson.shade(0.55)}, {0.45, kCrimson}, {1, kCrimson.shade(-0.55)}},
	                true);
	p.stroke(palette::ink, 4);
	p.circle(dx, cy, 44);
	p.stroke(kGold, 5, true);
	p.stroke(palette::ink.withAlpha(0.5), 1.2);
	for (int i = 0; i < 12; ++i) {
		const double a = i * M_PI / 6;
		// The rivets sit 50 px out, in the strip between the gold ring, which ends at 46.5, and
		// the drum's outline, which starts at 54.
		p.circle(dx + std::cos(a) * 50, cy + std::sin(a) * 50, 2.4);
		p.fill(kGold.shade(0.3));
	}
	p.star(dx, cy, 30, 13, 5);
	p.fillVertical(Rgba::bytes(255, 248, 190), kGold.shade(-0.15), true);
	p.stroke(palette::ink, 3);
	// Fuse nozzle at the back, spark vent under the barrel.
	p.roundedRect(34, cy - 18, 16, 16, 4);
	// The fuse point (-50, +10) from the centre (95, 144) is (45, 134) in this y-down picture,
	// inside this nozzle. The vent's (22, -49) becomes (117, 193), inside the block below. Move
	// either part and its effect no longer meets it.
	p.fillVertical(kGold.shade(0.3), kGold.shade(-0.4), true);
	p.stroke(palette::ink, 2.5);
	p.roundedRect(109, cy + 41, 16, 14, 3);
	p.fillVertical(kSteel.shade(0.3), kSteel.shade(-0.4), true);
	p.stroke(palette::ink, 2.5);
	// Top highlight.
	p.roundedRect(100, cy - 34, 16, 6, 3);
	p.fill(Rgba{1, 1, 1, 0.5});
	// The highlight is split in two so that it leaves the gold bands uncovered.
	p.roundedRect(132, cy - 33, 8, 5, 2.5);
	p.fill(Rgba{1, 1, 1, 0.5});
}

// Muzzle flash: anchor (0, 0.5) at the mouth, so the fire grows rightwards
// from the left edge. Four frames: kindle, full blast, fade to smoke, smoke.
void drawMuzzleFlash(Paint& p, int frame, bool big, const std::string& seed) {
	// Only the smoke uses random numbers, so frame 0 looks the same for any seed. The frame number
	// indexes the four-entry tables below and must be 0 to 3. Apart from the fire colour, the big
	// flash differs only through its picture size.
	Rng rng(seed);
	const double w = p.width(), cy = p.cy();
	const Rgba fire = big ? Rgba::bytes(255, 190, 60) : Rgba::bytes(255, 160, 70);
	const Rgba hot = Rgba::bytes(255, 252, 220);
	const double grow[] = {0.45, 1.0, 0.95, 0.8};
	const double heat[] = {1.0, 1.0, 0.55, 0.15};
	const double len = w * grow[frame];
	// Smoke puffs, growing later frames.
	if (frame >= 1) {
		for (int i = 0; i < 6; ++i) {
			const double t = (i + 0.5) / 6;
			// Puffs line up along the blast. In the small frame 1, with len = 112, the first sits
			// at about 35 px and the last at about 100. Farther puffs are larger, and the sideways
			// spread widens with each frame.
			const double x = len * (0.25 + 0.7 * t) * (frame == 3 ? 1.05 : 1);
			const double y = cy + rng.range(-0.25, 0.25) * p.height() * (0.4 + 0.2 * frame);
			const double r = p.height() * (0.1 + 0.06 * frame) * (0.7 + 0.6 * t);
			// Smoke is thin during the blast, thickest as the fire fades and lighter again at the
			// end.
			const double a = frame == 1 ? 0.25 : (frame == 2 ? 0.5 : 0.35);
			p.circle(x, y, r);
			fillRadialStops(
			    p, x, y, r,
			    {{0, Rgba{0.92, 0.9, 0.96, a}}, {0.7, Rgba{0.75, 0.72, 0.85, a * 0.7}}, {1, Rgba{0.7, 0.68, 0.8, 0}}});
		}
	}
	const double mouth = p.height() * 0.22;  // half the barrel's opening
	// Skips the cone in frame 3, where heat is 0.15; a faint glow is still drawn there.
	if (heat[frame] > 0.2) {
		// Fire cone, as wide as the mouth where it leaves it.
		cairo_t* cr = p.cr();
		const double h = p.height() * 0.42 * heat[frame];
		cairo_new_path(cr);
		cairo_move_to(cr, 0, cy - mouth);
		cairo_curve_to(cr, len * 0.3, cy - h * 1.1, len * 0.8, cy - h * 0.5, len, cy);
		cairo_curve_to(cr, len * 0.8, cy + h * 0.5, len * 0.3, cy + h * 1.1, 0, cy + mouth);
		cairo_close_path(cr);
		fillLinearStops(p, 0, 0, len, 0,
		                {{0, hot.withAlpha(heat[frame])},
		                 {0.35, fire.withAlpha(0.95 * heat[frame])},
		                 {1, fire.shade(-0.2).withAlpha(0)}});
	}
	const double glowR = p.height() * (frame == 0 ? 0.4 : frame == 1 ? 0.5 : 0.38);
	// Placing the centre one radius in makes the glow touch the left edge without being cut by it.
	softGlow(p, glowR, cy, glowR, hot.withAlpha(heat[frame]), fire.withAlpha(0.7 * heat[frame]));
	if (frame <= 1) {
		// The blast star, kept whole inside the frame.
		const double outer = glowR * 0.85;
		p.save();
		// The star is stretched 1.3 times sideways, so this offset leaves 2 px at the left. For
		// the small frame 1, outer is 34, the centre is at 46.2 and the reach is 44.2.
		p.translate(outer * 1.3 + 2, cy);
		p.scale(1.3, 1);
		// Set after the scale, the turn applies to the points first, so the stretch stays
		// horizontal whatever the angle.
		p.rotate(frame * 11);
		p.star(0, 0, outer, outer * 0.4, 8);
		p.restore();
		p.fill(hot.withAlpha(0.85));
	}
}

}  // namespace

void addStarArt(AssetSet& set) {
	// Each background has its own planets: blue night, violet nebula, green
	// aurora, red dusk, deep space.
	const PlanetLook looks[5][3] = {
	    {{Surface::Craters, Rgba::bytes(150, 172, 214), Rgba::bytes(104, 124, 176), Rgba::bytes(140, 190, 255)},
	     {Surface::Bands, Rgba::bytes(104, 196, 240), Rgba::bytes(60, 130, 214), Rgba::bytes(130, 220, 255)}},
	    {{Surface::Crystal, Rgba::bytes(176, 120, 246), Rgba::bytes(240, 170, 255), Rgba::bytes(210, 140, 255)},
	     {Surface::Bands, Rgba::bytes(238, 112, 196), Rgba::bytes(170, 70, 200), Rgba::bytes(255, 140, 220)}},
	    {{Surface::Continents, Rgba::bytes(46, 150, 196), Rgba::bytes(96, 200, 80), Rgba::bytes(120, 255, 190)},
	     {Surface::Spots, Rgba::bytes(150, 214, 76), Rgba::bytes(60, 150, 70), Rgba::bytes(170, 255, 120)},
	     {Surface::Swirl, Rgba::bytes(40, 170, 150), Rgba::bytes(130, 250, 200), Rgba::bytes(90, 255, 200)}},
	    {{Surface::Lava, Rgba::bytes(120, 40, 40), Rgba::bytes(255, 130, 30), Rgba::bytes(255, 90, 50)},
	     {Surface::Dunes, Rgba::bytes(240, 156, 76), Rgba::bytes(196, 96, 50), Rgba::bytes(255, 170, 100)}},
	    {{Surface::Circuits, Rgba::bytes(70, 74, 110), Rgba::bytes(80, 230, 255), Rgba::bytes(90, 200, 255)},
	     {Surface::Sun, Rgba::bytes(255, 208, 96), Rgba::bytes(255, 250, 200), Rgba::bytes(255, 200, 90)}},
	};
	// Must match the filled entries in each row above, 11 in all. A larger count would register a
	// planet from an entry that was never given a look.
	const int kinds[5] = {2, 2, 3, 2, 2};
	for (int bg = 0; bg < 5; ++bg) {
		for (int v = 0; v < kinds[bg]; ++v) {
			char name[64];
			std::snprintf(name, sizeof(name), "b_back_%d_star_%d.png", bg, v);
			const PlanetLook look = looks[bg][v];
			// The frame name doubles as the seed, so renaming a planet also rearranges its marks.
			const std::string seed = name;
			// The look and seed are captured by copy, so the callback does not depend on this
			// loop's locals.
			set.frame("gamescene0", name, kPlanetFrame, kPlanetFrame,
			          [look, seed](Paint& p) { drawPlanet(p, look, seed); });
		}
	}
	const PlanetLook special{Surface::Special, Rgba::bytes(120, 60, 200), palette::coin, Rgba::bytes(255, 220, 120)};
	// This surface takes no random numbers, so the seed does not affect the picture.
	set.frame("gamescene0", "b_back_special_star0.png", kPlanetFrame, kPlanetFrame,
	          [special](Paint& p) { drawPlanet(p, special, "special"); });

	set.frame("gamescene0", "cannon.png", 120, 80, drawCannon);
	set.frame("gamescene0", "cannon_s.png", 190, 288, drawBigCannon);
	for (int f = 0; f < 4; ++f) {
		const std::string small = "cannonout_" + std::to_string(f) + ".png";
		const std::string big = "cannonout_s_" + std::to_string(f) + ".png";
		// Each flash is seeded by its own name, so the small and big ones get different smoke, as
		// do successive frames.
		set.frame("gamescene0", small, 112, 80, [f, small](Paint& p) { drawMuzzleFlash(p, f, false, small); });
		set.frame("gamescene0", big, 176, 144, [f, big](Paint& p) { drawMuzzleFlash(p, f, true, big); });
	}
}

}  // namespace assetgen::playfield
