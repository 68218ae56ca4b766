/*
 * Draws one hero from a pose: solve turns the joint angles into points in figure units, drawFigure
 * sets up the transform, and the part helpers paint from back to front through a shared Ctx.
 * toFrame maps the same points to pixels without drawing, so that other art can line up with the
 * figure. Two angle senses meet here: dir has 0 pointing down and grows counter-clockwise on
 * screen, while turn and the surface's rotate go clockwise, so a rotation that follows a dir angle
 * is negated. Parts that belong to certain heroes check the Look and return early for the rest.
 */
#include "art/hero/Figure.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/Palette.h"

namespace assetgen::hero {

namespace {

constexpr double kDeg = M_PI / 180.0;
constexpr double kTorso = 26;
constexpr double kUpperArm = 13, kForearm = 12;
// A straight leg is 17 + 18 = 35 units, so a hip at y = -35 with both leg angles 0 puts the ankles
// at y = 0.
constexpr double kThigh = 17, kShin = 18;

double angleOf(Vec v) {
	// The inverse of dir, hence x before y; the result lies between -180 and 180.
	return std::atan2(v.x, v.y) / kDeg;
}

double dist(Vec a, Vec b) {
	return std::hypot(a.x - b.x, a.y - b.y);
}

void moveTo(Paint& p, Vec v) {
	cairo_move_to(p.cr(), v.x, v.y);
}

void lineTo(Paint& p, Vec v) {
	cairo_line_to(p.cr(), v.x, v.y);
}

// A rotation of v by `deg` on screen (clockwise, y down).
Vec turn(Vec v, double deg) {
	const double c = std::cos(deg * kDeg), s = std::sin(deg * kDeg);
	return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Everything a part needs: colours, outline width in units.
struct Ctx {
	// These are references to data held by drawFigure and its caller, so a Ctx must not be kept
	// after the drawing call ends.
	Paint& p;
	const Look& look;
	const Pose& pose;
	const Joints& j;
	double o;       // outline width in figure units
	double detail;  // 1 in game, more in the big menu pictures
};

void strokeSeg(Paint& p, Vec a, Vec b, double w, Rgba c) {
	moveTo(p, a);
	lineTo(p, b);
	p.stroke(c, w);
}

// A ribbon along a centre line with a width per point: scarves, hair, tails.
void ribbonPath(Paint& p, const std::vector<Vec>& c, const std::vector<double>& w) {
	// Each point is pushed half its width to both sides of the local direction; the outline runs
	// up one side and back down the other. w needs one entry per point of c.
	const size_t n = c.size();
	std::vector<Vec> left(n), right(n);
	for (size_t i = 0; i < n; ++i) {
		// The direction comes from the two neighbours, which smooths the bends; at the ends the
		// point itself stands in for the missing one.
		const Vec a = c[i == 0 ? 0 : i - 1], b = c[i + 1 < n ? i + 1 : n - 1];
		double tx = b.x - a.x, ty = b.y - a.y;
		// Coincident neighbours would otherwise divide by zero.
		const double len = std::max(1e-6, std::hypot(tx, ty));
		tx /= len;
		ty /= len;
		left[i] = {c[i].x - ty * w[i] * 0.5, c[i].y + tx * w[i] * 0.5};
		right[i] = {c[i].x + ty * w[i] * 0.5, c[i].y - tx * w[i] * 0.5};
	}
	cairo_new_sub_path(p.cr());
	for (size_t i = 0; i < n; ++i)
		i == 0 ? moveTo(p, left[i]) : lineTo(p, left[i]);
	// The decrement sits in the test because an unsigned index can't go below zero.
	for (size_t i = n; i-- > 0;)
		lineTo(p, right[i]);
	cairo_close_path(p.cr());
}

void fillOutlined(Ctx& c, Rgba fill, bool vertical = true) {
	if (vertical) {
		// Passing true keeps the path, so the stroke below runs round the shape just filled.
		c.p.fillVertical(fill.shade(0.22), fill.shade(-0.18), true);
	} else {
		c.p.fill(fill, true);
	}
	c.p.stroke(palette::ink, c.o);
}

// A streaming tail: scarf end, ribbon, ponytail. Widths run from w0 to w1
// with an optional bulge; `phase` offsets the wave.
void streamer(Ctx& c, Vec anchor, double angle, double length, double w0, double w1, double bulge, double phase,
              double amp, Rgba colour, Rgba tipColour = Rgba{0, 0, 0, 0}, double tipFrom = 1.0) {
	// The big pictures need twice the points to keep the curve smooth.
	const int n = c.detail > 1 ? 28 : 14;
	std::vector<Vec> pts;
	std::vector<double> ws;
	const Vec d = dir(angle), nrm = dir(angle + 90);
	for (int i = 0; i <= n; ++i) {
		const double t = static_cast<double>(i) / n;
		// The swing grows with t, so the anchor stays pinned while the tip moves most. Subtracting
		// t makes the crests travel toward the tip as pose.wave rises, and a rise of 1 brings the
		// same shape back.
		const double wave = std::sin(2 * M_PI * (c.pose.wave + phase - t * 0.9)) * amp * t;
		pts.push_back(add(add(anchor, mul(d, length * t)), mul(nrm, wave)));
		// The bulge peaks halfway. The fox tail, with widths 4 to 0.5 and bulge 15, is 2.25 + 15 =
		// 17.25 wide there. The floor of 0.4 keeps a thin end from closing up or turning inside
		// out.
		ws.push_back(std::max(0.4, w0 + (w1 - w0) * t + bulge * std::sin(M_PI * t)));
	}
	ribbonPath(c.p, pts, ws);
	c.p.fillVertical(colour.shade(0.2), colour.shade(-0.15), true);
	c.p.stroke(palette::ink, c.o);
	// The default tip colour has alpha 0, which leaves the streamer in one colour.
	if (tipColour.a > 0 && tipFrom < 1) {
		std::vector<Vec> tp;
		std::vector<double> tw;
		for (int i = 0; i <= n; ++i) {
			const double t = static_cast<double>(i) / n;
			// The tip starts at the first sample past tipFrom: with 0.74 and n = 14 that is i =
			// 11, leaving four points. Reusing the stored points and widths keeps the tip exactly
			// on the body's outline.
			if (t < tipFrom) continue;
			tp.push_back(pts[i]);
			tw.push_back(ws[i]);
		}
		if (tp.size() >= 2) {
			ribbonPath(c.p, tp, tw);
			c.p.fill(tipColour, true);
			c.p.stroke(palette::ink, c.o);
		}
	}
}

// --- Parts ---

// A tapered capsule from a (radius ra) to b (radius rb).
void capsule(Paint& p, Vec a, Vec b, double ra, double rb) {
	// When a and b coincide atan2 gives 0, and equal radii still make a full circle.
	const double th = std::atan2(b.y - a.y, b.x - a.x);
	cairo_new_sub_path(p.cr());
	cairo_arc(p.cr(), b.x, b.y, rb, th - M_PI / 2, th + M_PI / 2);
	// cairo_arc draws a line from the current point to where the arc starts, which makes one side
	// of the capsule; closing the path makes the other.
	cairo_arc(p.cr(), a.x, a.y, ra, th + M_PI / 2, th + 3 * M_PI / 2);
	cairo_close_path(p.cr());
}

struct Seg {
	Vec a, b;
	double ra, rb;
	Rgba colour;
};

// A limb of capsules: one ink rim round all of them, then each cel-shaded,
// dark on the lower back side, with a light edge on the upper front.
void drawSegs(Ctx& c, const Seg* segs, int n) {
	Paint& p = c.p;
	// All the rims go down before any fill, so the fills cover the ink at the joints and the limb
	// reads as one shape.
	for (int i = 0; i < n; ++i) {
		capsule(p, segs[i].a, segs[i].b, segs[i].ra + c.o, segs[i].rb + c.o);
		p.fill(palette::ink);
	}
	for (int i = 0; i < n; ++i) {
		const Seg& s = segs[i];
		const double r = (s.ra + s.rb) * 0.5;
		p.save();
		capsule(p, s.a, s.b, s.ra, s.rb);
		cairo_clip(p.cr());
		// Clipping consumes the path, so the capsule has to be traced again before it can be
		// filled.
		capsule(p, s.a, s.b, s.ra, s.rb);
		p.fill(s.colour.shade(-0.3));
		// The main colour is shifted forward and up inside the clip, which leaves a dark crescent
		// on the lower back side. For a thigh at bulk 1, r = 4.45 and the shift is about 1.3 units
		// each way.
		const Vec k{0.3 * r, -0.3 * r};
		capsule(p, add(s.a, k), add(s.b, k), s.ra, s.rb);
		p.fill(s.colour);
		const Vec h{0.55 * r, -0.55 * r};
		cairo_move_to(p.cr(), s.a.x + h.x, s.a.y + h.y);
		cairo_line_to(p.cr(), s.b.x + h.x, s.b.y + h.y);
		p.stroke(s.colour.shade(0.4).withAlpha(0.8), r * 0.35);
		// Restoring also lifts the clip; without it the next segment would be cut to this one's
		// shape.
		p.restore();
	}
}

void drawLeg(Ctx& c, Vec hip, Vec knee, Vec ankle, double shinAngle, bool back) {
	const double b = c.look.bulk;
	const Rgba suit = back ? c.look.main.shade(-0.35) : c.look.main;
	const Rgba wrap = back ? c.look.dark.shade(-0.3) : c.look.dark;
	// The foot stands at a right angle to the shin: a shin pointing straight down (0) gives a foot
	// pointing forward (90).
	const Vec fd = dir(shinAngle + 90);
	const Vec heel = add(ankle, mul(fd, -1.2)), toe = add(ankle, mul(fd, 5.2 * b));
	const Seg segs[] = {{hip, knee, 4.8 * b, 4.1 * b, suit},
	                    {knee, ankle, 4.0 * b, 3.3 * b, wrap},
	                    {heel, toe, 3.3 * b, 2.7 * b, wrap.shade(-0.15)}};
	drawSegs(c, segs, 3);
}

void drawArmUpper(Ctx& c, Vec sh, Vec el, Vec hand, bool back) {
	const double b = c.look.bulk;
	const Rgba suit = back ? c.look.main.shade(-0.35) : c.look.main;
	const Rgba wrap = back ? c.look.dark.shade(-0.3) : c.look.dark;
	// Covers the forearm as well as the upper arm. The hand is left to drawHand so that the sword
	// can be painted between the two.
	const Seg segs[] = {{sh, el, 3.9 * b, 3.4 * b, suit}, {el, hand, 3.4 * b, 3.0 * b, wrap}};
	drawSegs(c, segs, 2);
}

void drawHand(Ctx& c, Vec hand, bool back) {
	// The ponytail hero has bare hands; the others wear gloves.
	const Rgba glove = c.look.kind == Kind::Ponytail ? c.look.skin : c.look.dark.shade(0.15);
	const Rgba col = back ? glove.shade(-0.3) : glove;
	const double r = 4.2 * c.look.bulk;
	c.p.circle(hand.x, hand.y, r);
	c.p.fillRadial(hand.x + r * 0.3, hand.y - r * 0.3, r * 1.3, col.shade(0.3), col.shade(-0.2), true);
	c.p.stroke(palette::ink, c.o);
}

void drawSword(Ctx& c, Vec hilt, double angle) {
	Paint& p = c.p;
	const Vec d = dir(angle), n = dir(angle + 90);
	const double len = c.look.swordLength;
	const double bw = c.look.hero == 4 ? 4.6 : 3.4;
	// The handle reaches back past the hand by 9.5 units, or 12.35 for hero 4, whose blade is also
	// wider.
	const Vec butt = add(hilt, mul(d, -9.5 * (c.look.hero == 4 ? 1.3 : 1.0)));
	// jumpBlade repeats this 3.5 to find where the blade's light begins.
	const Vec guard = add(hilt, mul(d, 3.5));
	// Must agree with the tip in solve, which the smear and the jump light rely on.
	const Vec tip = add(hilt, mul(d, len));
	// Handle, wrapped in the hero's colour.
	strokeSeg(p, butt, guard, 3.8 + 2 * c.o, palette::ink);
	strokeSeg(p, butt, guard, 3.8, c.look.main.shade(-0.25));
	// Blade: a slight curve, edge lighter than the spine.
	const Vec b0 = add(guard, mul(n, bw * 0.5)), b1 = add(guard, mul(n, -bw * 0.5));
	const Vec mid = add(guard, mul(d, len * 0.55));
	cairo_new_sub_path(p.cr());
	moveTo(p, b0);
	// Both edges are pulled to the same side by 3% of the blade's length, which bends the blade
	// without changing its width at the guard. A blade of 42 shifts its control points by 1.26
	// units.
	const Vec c0 = add(mid, mul(n, bw * 0.5 + len * 0.03));
	cairo_curve_to(p.cr(), c0.x, c0.y, c0.x, c0.y, tip.x, tip.y);
	const Vec c1 = add(mid, mul(n, -bw * 0.5 + len * 0.03));
	cairo_curve_to(p.cr(), c1.x, c1.y, c1.x, c1.y, b1.x, b1.y);
	cairo_close_path(p.cr());
	// The gradient runs across the blade from one edge to the other, not along it.
	cairo_pattern_t* g = cairo_pattern_create_linear(b0.x, b0.y, b1.x, b1.y);
	cairo_pattern_add_color_stop_rgba(g, 0, 0.98, 1.0, 1.0, 1);
	cairo_pattern_add_color_stop_rgba(g, 0.45, 0.86, 0.91, 0.98, 1);
	cairo_pattern_add_color_stop_rgba(g, 1, 0.58, 0.64, 0.78, 1);
	cairo_set_source(p.cr(), g);
	cairo_fill_preserve(p.cr());
	// The context holds its own reference once the source is set, so ours can be released here.
	cairo_pattern_destroy(g);
	p.stroke(palette::ink, c.o * 0.85);
	// Guard.
	p.save();
	p.translate(guard.x, guard.y);
	// A dir angle grows the opposite way to rotate; the minus lays the guard's long axis across
	// the blade.
	p.rotate(-angle);
	p.ellipse(0, 0, 4.6, 1.9);
	p.fill(palette::coin.shade(-0.1), true);
	p.stroke(palette::ink, c.o * 0.85);
	p.restore();
}

// The slash arc trailing the blade, brightest at the blade.
void drawSmear(Ctx& c) {
	const Pose& pose = c.pose;
	// A sweep under one degree would be a sliver, and without a drawn sword there is nothing to
	// trail.
	if (std::abs(pose.smear) < 1 || pose.swordHand == 0) return;
	const Vec piv = c.j.fShoulder;
	const double r2 = dist(piv, c.j.tip) + 2;
	// The arc turns about the front shoulder, not the hand. The floor of 4 keeps the inner edge
	// off the pivot when the hand is close to it.
	const double r1 = std::max(4.0, dist(piv, c.j.hilt) + 2);
	const double a0 = angleOf({c.j.tip.x - piv.x, c.j.tip.y - piv.y});
	const int n = 24;
	std::vector<BandPoint> band;
	for (int i = 0; i <= n; ++i) {
		const double t = static_cast<double>(i) / n;
		// The sign of pose.smear picks the side on which the trail lies; t = 0 is the blade
		// itself.
		const Vec d = dir(a0 + pose.smear * t);
		// The inner edge closes 80% of the gap by the end: with r1 = 14 and r2 = 64 it goes from
		// 14 to 54, so the trail tapers while its alpha falls to 0.
		const double in = r1 + (r2 - r1) * t * 0.8;
		band.push_back({add(piv, mul(d, in)), add(piv, mul(d, in + (r2 - in) * 0.7)), add(piv, mul(d, r2)),
		                pose.smearAlpha * std::pow(1 - t, 1.4)});
	}
	glowBand(c.p, band, c.look.main.shade(0.55));
}

void drawTorso(Ctx& c) {
	Paint& p = c.p;
	const Look& L = c.look;
	const double ww = 7.6 * L.bulk, wc = 9.2 * L.bulk, top = -kTorso - 1.5;
	p.save();
	// From here the hip is the origin and the spine runs straight up, so the numbers below
	// describe an upright body whatever the lean.
	p.translate(c.j.hip.x, c.j.hip.y);
	p.rotate(c.pose.lean);
	// Sheathed sword across the back.
	if (c.pose.swordHand == 0) {
		// The wide ink stroke under a narrower coloured one leaves a rim of c.o on each side.
		strokeSeg(p, {-6.5, -29}, {9, 4}, 4.4 + 2 * c.o, palette::ink);
		strokeSeg(p, {-6.5, -29}, {9, 4}, 4.4, L.dark.shade(-0.1));
		strokeSeg(p, {-12, -37}, {-7, -30}, 3.6 + 2 * c.o, palette::ink);
		strokeSeg(p, {-12, -37}, {-7, -30}, 3.6, L.main.shade(-0.25));
		p.save();
		p.translate(-6.8, -29.6);
		p.rotate(-35);
		p.ellipse(0, 0, 4.2, 1.7);
		p.fill(palette::coin.shade(-0.1), true);
		p.stroke(palette::ink, c.o * 0.85);
		p.restore();
	}
	cairo_new_sub_path(p.cr());
	cairo_move_to(p.cr(), -ww, 3);
	cairo_curve_to(p.cr(), -ww - 1, -8, -wc, -14, -wc, top + 7);
	cairo_curve_to(p.cr(), -wc, top + 1, -wc * 0.6, top, 0, top);
	cairo_curve_to(p.cr(), wc * 0.6, top, wc, top + 1, wc, top + 7);
	cairo_curve_to(p.cr(), wc, -14, ww + 1, -8, ww, 3);
	cairo_curve_to(p.cr(), ww * 0.5, 5, -ww * 0.5, 5, -ww, 3);
	cairo_close_path(p.cr());
	p.fillVertical(L.main.shade(0.12), L.main.shade(-0.3), true);
	p.stroke(palette::ink, c.o);
	// Crossed collar.
	cairo_move_to(p.cr(), -wc * 0.55, top + 1);
	cairo_line_to(p.cr(), wc * 0.25, -9);
	p.stroke(L.main.shade(-0.45), c.o * 0.9);
	// Belt with its knot at the back.
	p.roundedRect(-ww - 0.8, -6.5, 2 * ww + 1.6, 5.2, 1.5);
	p.fill(L.dark, true);
	p.stroke(palette::ink, c.o * 0.9);
	if (c.detail > 1) {
		p.rect(-ww, -5.6, 2 * ww, 1.1);
		p.fill(L.dark.shade(0.3));
	}
	p.restore();
}

// Head-local point to figure units.
Vec headToFig(const Ctx& c, Vec local) {
	// The same turn drawHead applies through its transform. Streamers use this because they are
	// drawn before that transform is set: their anchors follow the head, while their direction
	// stays that of pose.scarf.
	const Vec r = turn(local, c.pose.lean + c.pose.head);
	return add(c.j.headCentre, r);
}

void drawEyes(Ctx& c, double R) {
	Paint& p = c.p;
	// Mode 1 draws closed lids and mode 2 adds brows; other values leave plain open eyes. The
	// coordinates are local to the head, so the caller's head transform must be active.
	const int mode = c.pose.eyes;
	const bool glowEyes = c.look.kind == Kind::StrawHat;
	const bool big = c.detail > 1;
	// The face looks toward +x, so the far eye sits near the middle and is drawn narrower.
	const Vec front{0.46 * R, 0.06 * R}, backE{0.02 * R, 0.06 * R};
	for (int i = 0; i < 2; ++i) {
		const Vec e = i == 0 ? front : backE;
		const double rx = (i == 0 ? 0.14 : 0.11) * R, ry = 0.21 * R;
		if (mode == 1) {
			cairo_move_to(p.cr(), e.x - rx * 1.2, e.y);
			cairo_curve_to(p.cr(), e.x - rx * 0.4, e.y + ry * 0.6, e.x + rx * 0.4, e.y + ry * 0.6, e.x + rx * 1.2, e.y);
			p.stroke(palette::ink, c.o * 1.1);
			continue;
		}
		if (glowEyes) {
			p.glow(e.x, e.y, ry * 1.9, Rgba::bytes(255, 250, 190, 150));
			p.ellipse(e.x, e.y, rx * 1.1, ry * 0.75);
			p.fill(Rgba::bytes(255, 252, 220));
			// Skips the brows too, so mode 2 looks like open eyes under the straw hat.
			continue;
		}
		if (big) {
			// White, iris in the hero's colour, pupil, glint.
			p.ellipse(e.x, e.y, rx * 1.25, ry * 1.05);
			p.fill(Rgba{1, 1, 1, 1}, true);
			p.stroke(palette::ink, c.o * 0.8);
			p.ellipse(e.x + rx * 0.25, e.y + ry * 0.05, rx * 0.85, ry * 0.85);
			p.fillRadial(e.x + rx * 0.25, e.y + ry * 0.3, ry, c.look.main.shade(-0.1), c.look.main.shade(-0.6));
			p.ellipse(e.x + rx * 0.3, e.y + ry * 0.1, rx * 0.45, ry * 0.5);
			p.fill(palette::ink);
			p.circle(e.x + rx * 0.55, e.y - ry * 0.3, rx * 0.3);
			p.fill(Rgba{1, 1, 1, 0.95});
		} else {
			p.ellipse(e.x, e.y, rx, ry);
			p.fill(palette::ink);
			p.circle(e.x + rx * 0.3, e.y - ry * 0.35, std::max(0.55, rx * 0.42));
			p.fill(Rgba{1, 1, 1, 0.95});
		}
		if (mode == 2) {
			// Brows pulled down toward the middle of the face.
			const double mid = (front.x + backE.x) * 0.5;
			// Points from each eye toward the middle at 0.24 R, so the lower end of both brows
			// falls on the inner side.
			const double inner = e.x < mid ? 1 : -1;
			cairo_move_to(p.cr(), e.x - inner * rx * 1.5, e.y - ry * 1.45);
			cairo_line_to(p.cr(), e.x + inner * rx * 1.3, e.y - ry * 0.8);
			p.stroke(palette::ink, std::max(c.o * 1.3, 0.09 * R));
		}
	}
}

void drawHead(Ctx& c) {
	Paint& p = c.p;
	const Look& L = c.look;
	const double R = L.headRadius;
	const double o = c.o;

	// Streamers that hang behind the head.
	if (L.kind == Kind::Ponytail) {
		const Vec a = headToFig(c, {-0.45 * R, -0.8 * R});
		streamer(c, a, c.pose.scarf - 18, 30, 5, 1, 5.5, 0.15, 4.5, L.trim);
		p.circle(a.x, a.y, 3.2);
		p.fill(L.main, true);
		p.stroke(palette::ink, o);
	}
	if (L.kind == Kind::Hooded) {
		// The hood is tied at the back of the head.
		const Vec a = headToFig(c, {-0.86 * R, -0.1 * R});
		streamer(c, a, c.pose.scarf + 20, 13, 3.6, 2.0, 0, 0.5, 2.0, L.main.shade(-0.3));
		streamer(c, a, c.pose.scarf + 2, 16, 3.6, 2.0, 0, 0.2, 2.0, L.main.shade(-0.1));
		p.circle(a.x, a.y, 3.0);
		p.fill(L.main.shade(-0.15), true);
		p.stroke(palette::ink, o);
	}
	// The ends of the headband; the ponytail hero has them as well as the hair tail above.
	if (L.kind == Kind::Ponytail || L.kind == Kind::Masked) {
		const Vec a = headToFig(c, {-0.92 * R, -0.28 * R});
		streamer(c, a, c.pose.scarf + 8, 17, 3.4, 2.2, 0, 0.4, 2.5, L.main.shade(-0.15));
		streamer(c, a, c.pose.scarf - 6, 21, 3.4, 2.2, 0, 0.1, 2.5, L.main);
	}

	// Parts from here on use head-local coordinates with the centre of the head as origin and
	// sizes in multiples of R.
	p.save();
	p.translate(c.j.headCentre.x, c.j.headCentre.y);
	p.rotate(c.pose.lean + c.pose.head);

	switch (L.kind) {
		case Kind::Hooded: {
			p.circle(0, 0, R);
			p.fillRadial(0.25 * R, -0.35 * R, R * 1.3, L.main.shade(0.3), L.main.shade(-0.25), true);
			p.stroke(palette::ink, o);
			// The face slit.
			p.save();
			// The rim's stroke reaches half its width inside the circle. Clipping at that inner
			// edge keeps the slit from painting over the rim.
			p.circle(0, 0, R - o * 0.5);
			cairo_clip(p.cr());
			p.roundedRect(-0.12 * R, -0.3 * R, 1.3 * R, 0.62 * R, 0.3 * R);
			p.fill(L.skin, true);
			p.stroke(palette::ink, o * 0.9);
			p.restore();
			drawEyes(c, R);
			break;
		}
		case Kind::Ponytail: {
			p.circle(0, 0, R);
			p.fillRadial(0.3 * R, 0, R * 1.2, L.skin.shade(0.1), L.skin.shade(-0.12), true);
			p.stroke(palette::ink, o);
			// Hair over the top and back, fringe at the front.
			p.save();
			// The hair shape runs well past the head on purpose; the clip trims it to the circle.
			p.circle(0, 0, R);
			cairo_clip(p.cr());
			cairo_new_sub_path(p.cr());
			cairo_move_to(p.cr(), 0.75 * R, -0.75 * R);
			cairo_line_to(p.cr(), 0.62 * R, -0.22 * R);
			cairo_line_to(p.cr(), 0.35 * R, -0.42 * R);
			cairo_line_to(p.cr(), 0.15 * R, -0.18 * R);
			cairo_line_to(p.cr(), -0.05 * R, -0.3 * R);
			cairo_line_to(p.cr(), -0.3 * R, 0.1 * R);
			cairo_line_to(p.cr(), -0.35 * R, 0.7 * R);
			cairo_line_to(p.cr(), -1.2 * R, 1.0 * R);
			cairo_line_to(p.cr(), -1.2 * R, -1.2 * R);
			cairo_line_to(p.cr(), 0.9 * R, -1.2 * R);
			cairo_close_path(p.cr());
			p.fillVertical(L.trim.shade(0.2), L.trim.shade(-0.2), true);
			p.stroke(palette::ink, o * 0.8);
			// Headband.
			cairo_move_to(p.cr(), -1.1 * R, -0.35 * R);
			cairo_line_to(p.cr(), 1.1 * R, -0.55 * R);
			// Ink first, wider by o on each side, then the colour on top; the clip cuts both ends
			// at the edge of the head.
			p.stroke(palette::ink, 0.3 * R + 2 * o);
			cairo_move_to(p.cr(), -1.1 * R, -0.35 * R);
			cairo_line_to(p.cr(), 1.1 * R, -0.55 * R);
			p.stroke(L.main, 0.3 * R);
			p.restore();
			// The hair and headband were clipped at R and cover the inner half of the rim, so the
			// rim is drawn once more.
			p.circle(0, 0, R);
			p.stroke(palette::ink, o);
			drawEyes(c, R);
			// Blush.
			p.ellipse(0.5 * R, 0.45 * R, 0.16 * R, 0.08 * R);
			p.fill(Rgba::bytes(255, 120, 120, 120));
			break;
		}
		case Kind::StrawHat: {
			p.circle(0, 0, R);
			p.fillRadial(0.3 * R, 0.3 * R, R * 1.2, L.skin.shade(-0.05), L.skin.shade(-0.45), true);
			p.stroke(palette::ink, o);
			// Cloth over the mouth in the hero's colour.
			p.save();
			p.circle(0, 0, R - o * 0.5);
			cairo_clip(p.cr());
			p.rect(-1.2 * R, 0.32 * R, 2.4 * R, 1.2 * R);
			p.fill(L.main.shade(-0.05), true);
			p.stroke(palette::ink, o * 0.9);
			// Shade cast by the brim.
			p.rect(-1.2 * R, -1.2 * R, 2.4 * R, 1.0 * R);
			p.fill(Rgba{0.08, 0.06, 0.16, 0.55});
			p.restore();
			// The eyes come before the hat so that the brim hides their tops: its lowest point is
			// near -0.03 R, while the eyes start at about -0.10 R.
			drawEyes(c, R);
			// The big hat: a wide shallow cone.
			const double by = -0.28 * R, hw = 2.1 * R, pkY = -1.35 * R;
			cairo_new_sub_path(p.cr());
			cairo_move_to(p.cr(), -hw, by + 0.05 * R);
			cairo_line_to(p.cr(), 0.08 * R, pkY);
			cairo_line_to(p.cr(), hw, by + 0.05 * R);
			cairo_curve_to(p.cr(), hw * 0.5, by + 0.32 * R, -hw * 0.5, by + 0.32 * R, -hw, by + 0.05 * R);
			cairo_close_path(p.cr());
			p.fillVertical(L.trim.shade(0.25), L.trim.shade(-0.3), true);
			p.stroke(palette::ink, o);
			const int ribs = c.detail > 1 ? 9 : 5;
			for (int i = 1; i < ribs; ++i) {
				const double t = static_cast<double>(i) / ribs;
				cairo_move_to(p.cr(), 0.08 * R, pkY + 0.15 * R);
				// The rib ends follow the curve of the brim, which dips by about 0.2 R in the
				// middle.
				cairo_line_to(p.cr(), -hw + 2 * hw * t, by + 0.05 * R + std::sin(M_PI * t) * 0.2 * R);
			}
			// One stroke for all the ribs, since the loop only adds lines to the path.
			p.stroke(L.trim.shade(-0.35), o * 0.6);
			// Band round the crown in the hero's colour.
			cairo_move_to(p.cr(), -0.9 * R, by - 0.42 * R);
			cairo_curve_to(p.cr(), -0.3 * R, by - 0.3 * R, 0.3 * R, by - 0.3 * R, 0.95 * R, by - 0.45 * R);
			p.stroke(palette::ink, 0.22 * R + 2 * o);
			cairo_move_to(p.cr(), -0.9 * R, by - 0.42 * R);
			cairo_curve_to(p.cr(), -0.3 * R, by - 0.3 * R, 0.3 * R, by - 0.3 * R, 0.95 * R, by - 0.45 * R);
			p.stroke(L.main, 0.22 * R);
			break;
		}
		case Kind::Masked: {
			// Spiky hair behind the face.
			const double spikes[] = {0.55 * R,  -0.55 * R, 0.5 * R,   -1.35 * R, 0.1 * R,  -0.85 * R, -0.2 * R,
			                         -1.55 * R, -0.45 * R, -0.95 * R, -0.95 * R, -1.3 * R, -0.85 * R, -0.6 * R,
			                         -1.4 * R,  -0.5 * R,  -0.95 * R, -0.05 * R, -0.6 * R, 0.3 * R};
			// Drawn first, so the face circle covers the inner points and only the spikes stand
			// out.
			p.polygon(spikes, 10);
			fillOutlined(c, L.trim);
			p.circle(0, 0, R);
			p.fillRadial(0.3 * R, 0, R * 1.2, L.skin.shade(0.05), L.skin.shade(-0.2), true);
			p.stroke(palette::ink, o);
			p.save();
			p.circle(0, 0, R - o * 0.5);
			cairo_clip(p.cr());
			// Hair cap and headband.
			p.rect(-1.2 * R, -1.2 * R, 2.4 * R, 0.62 * R);
			p.fill(L.trim, true);
			cairo_move_to(p.cr(), -1.2 * R, -0.42 * R);
			cairo_line_to(p.cr(), 1.2 * R, -0.48 * R);
			p.stroke(palette::ink, 0.34 * R + 2 * o);
			cairo_move_to(p.cr(), -1.2 * R, -0.42 * R);
			cairo_line_to(p.cr(), 1.2 * R, -0.48 * R);
			p.stroke(L.main, 0.34 * R);
			// Iron mask over nose and mouth.
			cairo_new_sub_path(p.cr());
			cairo_move_to(p.cr(), -0.35 * R, 0.25 * R);
			cairo_line_to(p.cr(), 1.15 * R, 0.2 * R);
			cairo_line_to(p.cr(), 1.15 * R, 1.2 * R);
			cairo_line_to(p.cr(), -0.35 * R, 1.2 * R);
			cairo_close_path(p.cr());
			p.fillVertical(Rgba::bytes(92, 96, 118), Rgba::bytes(44, 44, 64), true);
			p.stroke(palette::ink, o * 0.9);
			for (int i = 0; i < 3; ++i) {
				const double x = 0.25 * R + i * 0.28 * R;
				cairo_move_to(p.cr(), x, 0.55 * R);
				cairo_line_to(p.cr(), x, 0.85 * R);
			}
			p.stroke(palette::ink, o * 0.7);
			p.restore();
			p.circle(0, 0, R);
			p.stroke(palette::ink, o);
			drawEyes(c, R);
			break;
		}
		case Kind::Fox: {
			// Ears.
			for (int i = 0; i < 2; ++i) {
				const double x = i == 0 ? -0.5 * R : 0.25 * R;
				const Rgba shade = i == 0 ? L.main.shade(-0.3) : L.main;
				const double ear[] = {x - 0.38 * R, -0.72 * R, x + 0.02 * R, -1.55 * R, x + 0.42 * R, -0.7 * R};
				p.polygon(ear, 3);
				fillOutlined(c, shade);
				const double in[] = {x - 0.18 * R, -0.8 * R, x + 0.02 * R, -1.28 * R, x + 0.22 * R, -0.8 * R};
				p.polygon(in, 3);
				p.fill(Rgba::bytes(255, 235, 245));
			}
			// Hood.
			p.circle(0, 0, R);
			p.fillRadial(0.2 * R, -0.3 * R, R * 1.3, L.main.shade(0.25), L.main.shade(-0.3), true);
			p.stroke(palette::ink, o);
			// White fox mask with a short snout.
			cairo_new_sub_path(p.cr());
			// No clip here: the snout reaches 1.32 R and has to stick out past the hood.
			cairo_move_to(p.cr(), -0.2 * R, -0.55 * R);
			cairo_curve_to(p.cr(), 0.4 * R, -0.75 * R, 0.9 * R, -0.35 * R, 1.0 * R, 0.05 * R);
			cairo_line_to(p.cr(), 1.32 * R, 0.32 * R);
			cairo_curve_to(p.cr(), 1.1 * R, 0.6 * R, 0.7 * R, 0.85 * R, 0.25 * R, 0.9 * R);
			cairo_curve_to(p.cr(), -0.15 * R, 0.6 * R, -0.3 * R, 0.0 * R, -0.2 * R, -0.55 * R);
			cairo_close_path(p.cr());
			p.fillVertical(Rgba::bytes(255, 255, 255), Rgba::bytes(222, 216, 236), true);
			p.stroke(palette::ink, o);
			// Markings.
			cairo_move_to(p.cr(), 0.3 * R, -0.52 * R);
			cairo_line_to(p.cr(), 0.38 * R, -0.2 * R);
			p.stroke(L.main, o * 1.6);
			cairo_move_to(p.cr(), 0.2 * R, 0.55 * R);
			cairo_line_to(p.cr(), 0.62 * R, 0.45 * R);
			cairo_move_to(p.cr(), 0.15 * R, 0.35 * R);
			cairo_line_to(p.cr(), 0.5 * R, 0.32 * R);
			p.stroke(L.main, o * 1.3);
			p.circle(1.3 * R, 0.3 * R, 0.09 * R + o * 0.4);
			p.fill(palette::ink);
			// Eye slits.
			const int mode = c.pose.eyes;
			for (int i = 0; i < 2; ++i) {
				const double ex = i == 0 ? 0.52 * R : 0.05 * R, w = i == 0 ? 0.22 * R : 0.15 * R;
				if (mode == 1) {
					cairo_move_to(p.cr(), ex - w, 0.08 * R);
					cairo_curve_to(p.cr(), ex - w * 0.3, 0.2 * R, ex + w * 0.3, 0.2 * R, ex + w, 0.08 * R);
					p.stroke(palette::ink, o * 1.5);
					continue;
				}
				// Almond slits swept up at the outer corner, lined in the hero's colour.
				cairo_new_sub_path(p.cr());
				cairo_move_to(p.cr(), ex - w, 0.14 * R);
				cairo_curve_to(p.cr(), ex - w * 0.2, -0.1 * R, ex + w * 0.5, -0.12 * R, ex + w * 1.1, -0.2 * R);
				cairo_curve_to(p.cr(), ex + w * 0.6, 0.12 * R, ex - w * 0.2, 0.22 * R, ex - w, 0.14 * R);
				cairo_close_path(p.cr());
				p.fill(palette::ink, true);
				p.stroke(L.main.shade(-0.1), o * 0.6);
			}
			break;
		}
	}
	p.restore();
}

void drawScarf(Ctx& c) {
	const Look& L = c.look;
	// A length of 0 in the Look means no scarf; drawCollar makes the same test, so the two appear
	// together.
	if (L.scarfLength <= 0) return;
	const Vec up = dir(180 - c.pose.lean), perp = dir(90 - c.pose.lean);
	// Anchored behind and slightly below the neck, where the collar later covers the root.
	const Vec a = add(add(c.j.neck, mul(perp, -3.5)), mul(up, -1.5));
	const double w = L.kind == Kind::StrawHat ? 8.5 : 6.2;
	// The far end is shorter (36 gives about 26), hangs 14 degrees off and runs a third of a wave
	// apart, so the two ends don't move as one.
	streamer(c, a, c.pose.scarf + 14, L.scarfLength * 0.72, w, w * 0.5, 0, 0.33, 3.5, L.main.shade(-0.25));
	streamer(c, a, c.pose.scarf, L.scarfLength, w, w * 0.45, 0, 0, 4.2, L.main.shade(0.08));
}

void drawCollar(Ctx& c) {
	const Look& L = c.look;
	if (L.scarfLength <= 0) return;
	Paint& p = c.p;
	p.save();
	p.translate(c.j.neck.x, c.j.neck.y);
	p.rotate(c.pose.lean);
	const double w = L.kind == Kind::StrawHat ? 11.5 : 9.5;
	p.roundedRect(-w, -2.5, 2 * w, 6.0, 3);
	p.fillVertical(L.main.shade(0.3), L.main.shade(-0.1), true);
	p.stroke(palette::ink, c.o);
	p.restore();
}

void drawShoulderPad(Ctx& c, Vec sh, double upperAngle, bool back) {
	if (c.look.kind != Kind::Masked) return;
	Paint& p = c.p;
	p.save();
	p.translate(sh.x, sh.y);
	// Local +y now runs down the upper arm. The pad reaches from 4.5 above the shoulder to 8.5
	// along the arm and is wider than the arm painted over it.
	p.rotate(-upperAngle);
	p.roundedRect(-7.5, -4.5, 15, 13, 4);
	const Rgba col = back ? c.look.main.shade(-0.4) : c.look.main.shade(-0.05);
	p.fillVertical(col.shade(0.25), col.shade(-0.25), true);
	p.stroke(palette::ink, c.o);
	cairo_move_to(p.cr(), -6.5, 3);
	cairo_line_to(p.cr(), 6.5, 3);
	p.stroke(palette::ink, c.o * 0.7);
	p.restore();
}

void drawFoxTail(Ctx& c) {
	if (c.look.kind != Kind::Fox) return;
	const Vec up = dir(180 - c.pose.lean), perp = dir(90 - c.pose.lean);
	const Vec a = add(add(c.j.hip, mul(perp, -5)), mul(up, 2));
	// 180 is straight up, so 218 points up and 38 degrees to the back; taking off the lean keeps
	// the tail at the same angle to the body.
	const double ang = 218 - c.pose.lean + c.pose.tail;
	streamer(c, a, ang, 34, 4, 0.5, 15, 0.1, 5.0, c.look.main.shade(0.05), Rgba::bytes(255, 250, 252), 0.74);
}

}  // namespace

// Points run along the band, each giving an inner, middle and outer position. The colour goes from
// clear at the inner edge through the glow to white at the outer one, scaled by the alpha of each
// point.
void glowBand(Paint& p, const std::vector<BandPoint>& band, Rgba glow) {
	// One point has no neighbour to span a patch with.
	if (band.size() < 2) return;
	cairo_pattern_t* mesh = cairo_pattern_create_mesh();
	auto corner = [&](int k, Rgba c, double a) { cairo_mesh_pattern_set_corner_color_rgba(mesh, k, c.r, c.g, c.b, a); };
	const Rgba white{1, 1, 1, 1};
	for (size_t i = 0; i + 1 < band.size(); ++i) {
		const BandPoint& a = band[i];
		const BandPoint& b = band[i + 1];
		for (int ring = 0; ring < 2; ++ring) {
			const Vec a0 = ring == 0 ? a.in : a.mid, a1 = ring == 0 ? a.mid : a.out;
			const Vec b0 = ring == 0 ? b.in : b.mid, b1 = ring == 0 ? b.mid : b.out;
			// The corners are numbered in the order of the path: 0 and 1 on the inner edge at a
			// and b, 2 and 3 on the outer edge at b and a. The colours below depend on that order.
			cairo_mesh_pattern_begin_patch(mesh);
			cairo_mesh_pattern_move_to(mesh, a0.x, a0.y);
			cairo_mesh_pattern_line_to(mesh, b0.x, b0.y);
			cairo_mesh_pattern_line_to(mesh, b1.x, b1.y);
			cairo_mesh_pattern_line_to(mesh, a1.x, a1.y);
			if (ring == 0) {
				// Both rings use 0.6 of the alpha on the middle line they share, so no seam shows.
				// An alpha of 0.75 gives 0 inside, 0.45 in the middle and 0.75 in white outside.
				corner(0, glow, 0);
				corner(1, glow, 0);
				corner(2, glow, b.alpha * 0.6);
				corner(3, glow, a.alpha * 0.6);
			} else {
				corner(0, glow, a.alpha * 0.6);
				corner(1, glow, b.alpha * 0.6);
				corner(2, white, b.alpha);
				corner(3, white, a.alpha);
			}
			cairo_mesh_pattern_end_patch(mesh);
		}
	}
	cairo_set_source(p.cr(), mesh);
	// Painting the whole surface is fine because a mesh is transparent outside its patches.
	cairo_paint(p.cr());
	cairo_pattern_destroy(mesh);
}

Vec dir(double angle) {
	return {std::sin(angle * kDeg), std::cos(angle * kDeg)};
}

Vec add(Vec a, Vec b) {
	return {a.x + b.x, a.y + b.y};
}

Vec mul(Vec a, double k) {
	return {a.x * k, a.y * k};
}

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Numbers outside 1 to 5 are clamped: 0 gives hero 1 and 9 gives hero 5.
const Look& look(int hero) {
	static const Look kLooks[5] = {
	    // 1: hooded, long scarf.
	    {1, Kind::Hooded, palette::hero[0], Rgba::bytes(30, 34, 74), Rgba::bytes(30, 34, 74),
	     Rgba::bytes(255, 218, 186), 1.0, 17, 42, 36},
	    // 2: ponytail and headband, slim, short blade.
	    {2, Kind::Ponytail, palette::hero[1], Rgba::bytes(96, 40, 28), Rgba::bytes(82, 34, 88),
	     Rgba::bytes(255, 220, 192), 0.9, 16.5, 34, 0},
	    // 3: the big straw hat, wide cloth scarf.
	    {3, Kind::StrawHat, palette::hero[2], Rgba::bytes(70, 52, 40), Rgba::bytes(214, 172, 96),
	     Rgba::bytes(240, 196, 160), 1.05, 16, 42, 26},
	    // 4: broad, masked, spiky hair, long sword.
	    {4, Kind::Masked, palette::hero[3], Rgba::bytes(34, 48, 40), Rgba::bytes(36, 30, 44),
	     Rgba::bytes(238, 190, 150), 1.3, 15.5, 52, 0},
	    // 5: fox mask, ears and a big tail.
	    {5, Kind::Fox, palette::hero[4], Rgba::bytes(70, 24, 60), Rgba::bytes(255, 255, 255),
	     Rgba::bytes(255, 220, 200), 1.0, 16.5, 40, 0},
	};
	return kLooks[std::clamp(hero, 1, 5) - 1];
}

Pose lerp(const Pose& a, const Pose& b, double t) {
	auto m = [t](double x, double y) { return x + (y - x) * t; };
	// Fields that can't be blended, such as eyes and swordHand, switch over at the halfway point.
	// A new numeric field in Pose needs its own line below or it will jump too.
	Pose r = t < 0.5 ? a : b;
	r.hip = {m(a.hip.x, b.hip.x), m(a.hip.y, b.hip.y)};
	// Angles are blended as plain numbers, not the short way round: from 170 to -170 the limb
	// passes through 0. Write the second as 190 to turn just 20 degrees.
	r.lean = m(a.lean, b.lean);
	r.head = m(a.head, b.head);
	r.frontUpper = m(a.frontUpper, b.frontUpper);
	r.frontFore = m(a.frontFore, b.frontFore);
	r.backUpper = m(a.backUpper, b.backUpper);
	r.backFore = m(a.backFore, b.backFore);
	r.frontThigh = m(a.frontThigh, b.frontThigh);
	r.frontShin = m(a.frontShin, b.frontShin);
	r.backThigh = m(a.backThigh, b.backThigh);
	r.backShin = m(a.backShin, b.backShin);
	r.sword = m(a.sword, b.sword);
	r.smear = m(a.smear, b.smear);
	r.smearAlpha = m(a.smearAlpha, b.smearAlpha);
	r.scarf = m(a.scarf, b.scarf);
	r.wave = m(a.wave, b.wave);
	r.tail = m(a.tail, b.tail);
	r.spin = m(a.spin, b.spin);
	r.shift = {m(a.shift.x, b.shift.x), m(a.shift.y, b.shift.y)};
	r.stretch = m(a.stretch, b.stretch);
	return r;
}

// Works outward from the hip. Limb angles are absolute, not relative to the parent bone, so
// leaning moves the shoulders but doesn't turn the arms. With no lean and the hip at (0, -35), the
// neck is at y = -61 and the shoulders at y = -57.5.
Joints solve(const Look& look, const Pose& pose) {
	Joints j;
	const Vec up = dir(180 - pose.lean), perp = dir(90 - pose.lean);
	const double b = look.bulk;
	j.hip = pose.hip;
	j.neck = add(j.hip, mul(up, kTorso));
	// Less than a full radius above the neck, so the head overlaps the collar.
	j.headCentre = add(j.neck, mul(dir(180 - pose.lean - pose.head), look.headRadius * 0.8));
	const Vec sh = add(j.neck, mul(up, -3.5));
	j.fShoulder = add(sh, mul(perp, 2.5 * b));
	j.bShoulder = add(sh, mul(perp, -2.5 * b));
	j.fElbow = add(j.fShoulder, mul(dir(pose.frontUpper), kUpperArm));
	j.fHand = add(j.fElbow, mul(dir(pose.frontFore), kForearm));
	j.bElbow = add(j.bShoulder, mul(dir(pose.backUpper), kUpperArm));
	j.bHand = add(j.bElbow, mul(dir(pose.backFore), kForearm));
	// The hip joints are not stored in Joints; drawFigure works them out again with the same 2.2,
	// and the thighs come loose if only one is changed.
	const Vec fh = add(j.hip, mul(perp, 2.2 * b)), bh = add(j.hip, mul(perp, -2.2 * b));
	j.fKnee = add(fh, mul(dir(pose.frontThigh), kThigh));
	j.fAnkle = add(j.fKnee, mul(dir(pose.frontShin), kShin));
	j.bKnee = add(bh, mul(dir(pose.backThigh), kThigh));
	j.bAnkle = add(j.bKnee, mul(dir(pose.backShin), kShin));
	// The sword belongs to the front hand, and both points are set even when the pose has it
	// sheathed.
	j.hilt = j.fHand;
	j.tip = add(j.fHand, mul(dir(pose.sword), look.swordLength));
	return j;
}

Vec toFrame(const Pose& pose, const Place& place, Vec p) {
	// Stretch and spin pivot on the point 50 units above the figure's origin; with no shift that
	// point lands exactly on the place's centre.
	Vec v{p.x, (p.y + 50) * pose.stretch};
	v = turn(v, pose.spin);
	v = add(v, pose.shift);
	v = mul(v, place.scale);
	// The flip comes after the shift, so a pose's sideways shift is mirrored along with the body.
	if (place.mirror) v.x = -v.x;
	return {place.cx + v.x, place.cy + v.y};
}

void drawFigure(Paint& p, const Look& look, const Pose& pose, const Place& place) {
	const Joints j = solve(look, pose);
	// Dividing by the scale keeps the outline at its pixel width: 3 pixels at scale 2 are 1.5
	// units. The scale must not be zero.
	Ctx c{p, look, pose, j, place.outline / place.scale, place.scale > 2 ? 2.0 : 1.0};
	p.save();
	// The same steps as toFrame, listed from last to first because each call acts on points before
	// the ones above it. Change both together, or anything placed through toFrame drifts off the
	// figure.
	p.translate(place.cx, place.cy);
	p.scale(place.mirror ? -place.scale : place.scale, place.scale);
	p.translate(pose.shift.x, pose.shift.y);
	p.rotate(pose.spin);
	p.scale(1, pose.stretch);
	p.translate(0, 50);

	const Vec fh = add(j.hip, mul(dir(90 - pose.lean), 2.2 * look.bulk));
	const Vec bh = add(j.hip, mul(dir(90 - pose.lean), -2.2 * look.bulk));

	// The order below is the depth order: tail and scarf, far arm and leg, body, near leg, head,
	// then the near arm.
	drawFoxTail(c);
	drawScarf(c);
	drawShoulderPad(c, j.bShoulder, pose.backUpper, true);
	drawArmUpper(c, j.bShoulder, j.bElbow, j.bHand, true);
	drawHand(c, j.bHand, true);
	drawLeg(c, bh, j.bKnee, j.bAnkle, pose.backShin, true);
	drawTorso(c);
	drawLeg(c, fh, j.fKnee, j.fAnkle, pose.frontShin, false);
	drawCollar(c);
	drawHead(c);
	// After the head so the trail passes in front of the face, but under the near arm and the
	// blade.
	drawSmear(c);
	drawShoulderPad(c, j.fShoulder, pose.frontUpper, false);
	drawArmUpper(c, j.fShoulder, j.fElbow, j.fHand, false);
	// Between arm and hand, so the fingers close over the handle.
	if (pose.swordHand != 0) drawSword(c, j.hilt, pose.sword);
	drawHand(c, j.fHand, false);
	p.restore();
}

}  // namespace assetgen::hero
