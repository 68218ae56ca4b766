// The eleven bugs (gamescene0): six small ones (one frame each) and five big
// ones (six frames: wings flap, eyes blink), the pieces a slashed bug falls
// apart into, the coloured chips of a kill and the double-score marker.
//
// Bugs are drawn face-on and symmetric, so the halves and quarters of the
// kill burst are simply the body cut along its axes.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "art/Palette.h"
#include "art/playfield/PlayFieldKit.h"

namespace assetgen::playfield {

namespace {

// Keep both frame sizes even: addBugArt cuts them with the integer division s / 2, so an odd size
// would lose a row of pixels between the two halves of a bug.
constexpr int kSmall = 60;  // small bug frame; body about 40 px across
constexpr int kBig = 120;   // big bug frame; body about 100 px across
// The special stage packs bugs 40 points apart: its frames are drawn smaller,
// a big bug only a little larger than a small one.
constexpr double kSpecialSmallScale = 0.7;
constexpr double kSpecialBigScale = 0.42;
// Each special frame is the normal frame times its scale plus a small margin: 60 * 0.7 = 42 goes
// into 44, and 120 * 0.42 = 50.4 into 52. Change a scale and its frame size together.
constexpr int kSpecialSmall = 44;
constexpr int kSpecialBig = 52;

// Each kind's colour: its body, and the chips of its burst.
const Rgba kBugColor[11] = {Rgba::bytes(232, 60, 60),  Rgba::bytes(130, 212, 60), Rgba::bytes(60, 130, 250),
                            Rgba::bytes(255, 210, 40), Rgba::bytes(150, 90, 224), Rgba::bytes(255, 140, 40),
                            Rgba::bytes(206, 56, 206), Rgba::bytes(40, 210, 232), Rgba::bytes(255, 176, 24),
                            Rgba::bytes(40, 190, 140), Rgba::bytes(255, 116, 160)};

const Rgba kInk = palette::ink;
const Rgba kWhite{1, 1, 1, 1};

cairo_t* C(Paint& p) {
	return p.cr();
}

// Body fill: a lit top-left, a darker rim.
void shaded(Paint& p, double x, double y, double r, Rgba c) {
	// Fills and outlines whatever path is current, so the caller lays the path first; x, y and r
	// only place the light. The gradient's centre sits about 0.53 r up and left of the middle,
	// which puts the far lower-right rim about 1.53 r away, at the end of the 1.5 r gradient,
	// where the colour is darkest. The last argument keeps the path for the stroke.
	fillRadialStops(p, x - r * 0.35, y - r * 0.4, r * 1.5, {{0, c.shade(0.5)}, {0.45, c}, {1, c.shade(-0.45)}}, true);
	p.stroke(kInk, 2.5);
}

// A cartoon eye; `open` 1 is open, 0 closed (a lid line).
void eye(Paint& p, double x, double y, double r, double open, Rgba iris = kInk) {
	// Frame 4 of a big bug passes 0 here. Scaling by 0 would leave cairo with a matrix it cannot
	// invert, so a shut eye takes this branch and is drawn without any scaling.
	if (open <= 0.05) {
		cairo_new_path(C(p));
		// With y pointing down, the arc from 0.15 pi to 0.85 pi passes through the bottom of the
		// circle, so the lid line sags.
		cairo_arc(C(p), x, y - r * 0.2, r * 0.9, M_PI * 0.15, M_PI * 0.85);
		p.stroke(kInk, std::max(1.5, r * 0.35));
		return;
	}
	p.save();
	p.translate(x, y);
	p.scale(1, open);
	p.circle(0, 0, r);
	// Cairo keeps the current path when the state is restored. Dropping the squash before the
	// stroke leaves an oval eye whose outline is equally thick all round; stroking inside the
	// scale would thin it at the top and bottom.
	p.restore();
	p.fill(kWhite, true);
	p.stroke(kInk, std::max(1.2, r * 0.28));
	p.save();
	p.translate(x, y);
	p.scale(1, open);
	// The pupil and its glint have no outline, so they can be filled while the squash is still on.
	// The pupil sits a little right and below the middle, the glint up and to the left.
	p.circle(r * 0.15, r * 0.1, r * 0.55);
	p.fill(iris);
	p.circle(-r * 0.1, -r * 0.2, r * 0.22);
	p.fill(kWhite);
	p.restore();
}

// A bent line. Both control points are (x1, y1), so the curve leans towards that point without
// reaching it; its middle is (P0 + 6 P1 + P2) / 8. The ladybug's left antenna, bent at (-8, -26),
// passes through (-7.9, -24.75).
void line(Paint& p, double x0, double y0, double x1, double y1, double x2, double y2, double w, Rgba c = kInk) {
	cairo_new_path(C(p));
	cairo_move_to(C(p), x0, y0);
	cairo_curve_to(C(p), x1, y1, x1, y1, x2, y2);
	p.stroke(c, w);
}

// One wing: an ellipse turned about its own centre (x, y), not about the body. A mirrored pair
// therefore needs both x and the angle negated.
void wing(Paint& p, double x, double y, double rx, double ry, double degrees, Rgba tint) {
	p.save();
	p.translate(x, y);
	p.rotate(degrees);
	p.ellipse(0, 0, rx, ry);
	p.restore();
	// The gradient is a plain circle with the longer radius, laid after the rotation is undone.
	// Only the tips of the wing reach the full tint; the long edges stay paler.
	fillRadialStops(p, x, y, std::max(rx, ry), {{0, kWhite.withAlpha(0.85)}, {1, tint.withAlpha(0.55)}}, true);
	p.stroke(kInk.withAlpha(0.85), 2);
}

// Legs: `pairs` on each side of a body of half-width w, bent outwards.
void legs(Paint& p, int pairs, double w, double y0, double dy, double len, double thick) {
	// Each leg starts at 0.6 w, inside the body, so legs must be drawn before the body that hides
	// their roots. For the ladybug (w 14, len 10) the first right leg runs from (8.4, -2) over a
	// knee at (19.5, -5.5) to a foot at (24, -0.5). The terms with i push the knees and feet of
	// later pairs further down.
	for (int i = 0; i < pairs; ++i) {
		const double y = y0 + i * dy;
		for (int s : {-1, 1}) {
			cairo_new_path(C(p));
			cairo_move_to(C(p), s * w * 0.6, y);
			cairo_line_to(C(p), s * (w + len * 0.55), y - len * 0.35 + i * len * 0.25);
			cairo_line_to(C(p), s * (w + len), y + len * 0.15 + i * len * 0.2);
			p.stroke(kInk, thick);
		}
	}
}

// --- Small bugs, drawn about the origin, fitting a 60 px frame ---

void ladybug(Paint& p) {
	// The index into kBugColor is the bug's type number, the same one drawSmallBug and drawBigBug
	// switch on. drawChip uses it too, which is what keeps the chips in the colour of their bug.
	const Rgba c = kBugColor[0];
	legs(p, 3, 14, -2, 8, 10, 2.5);
	line(p, -3, -18, -8, -26, -12, -24, 2);
	line(p, 3, -18, 8, -26, 12, -24, 2);
	p.circle(0, -13, 9);
	p.fill(kInk);
	p.circle(0, 3, 17);
	shaded(p, 0, 3, 17, c);
	line(p, 0, -13, 0, 4, 0, 19, 2);
	const double spots[][3] = {{-8, -2, 3.5}, {8, -2, 3.5}, {-10, 9, 3}, {10, 9, 3}, {-4, 14, 2.5}, {4, 14, 2.5}};
	for (const auto& s : spots) {
		p.circle(s[0], s[1], s[2]);
		p.fill(kInk);
	}
	eye(p, -4, -15, 3.6, 1);
	eye(p, 4, -15, 3.6, 1);
	p.ellipse(-6, -5, 4, 2.2);
	p.fill(kWhite.withAlpha(0.6));
}

void fly(Paint& p) {
	const Rgba c = kBugColor[1];
	wing(p, -12, -3, 13, 7, -35, Rgba::bytes(170, 230, 255));
	wing(p, 12, -3, 13, 7, 35, Rgba::bytes(170, 230, 255));
	legs(p, 2, 9, 4, 8, 9, 2.2);
	p.ellipse(0, 6, 11, 15);
	shaded(p, 0, 6, 14, c);
	for (int i = 0; i < 3; ++i)
		line(p, -9, 4 + i * 6, 0, 6 + i * 6, 9, 4 + i * 6, 1.6, c.shade(-0.5));
	p.circle(0, -10, 9);
	shaded(p, 0, -10, 9, c.shade(-0.1));
	p.circle(-7, -12, 6.5);
	fillRadialStops(p, -8, -14, 7, {{0, Rgba::bytes(255, 140, 140)}, {1, Rgba::bytes(200, 30, 50)}}, true);
	p.stroke(kInk, 2);
	p.circle(7, -12, 6.5);
	fillRadialStops(p, 6, -14, 7, {{0, Rgba::bytes(255, 140, 140)}, {1, Rgba::bytes(200, 30, 50)}}, true);
	p.stroke(kInk, 2);
	p.circle(-8, -14, 2);
	p.fill(kWhite);
	p.circle(6, -14, 2);
	p.fill(kWhite);
}

void beetle(Paint& p) {
	const Rgba c = kBugColor[2];
	legs(p, 3, 13, -4, 8, 10, 2.5);
	line(p, -4, -16, -10, -24, -14, -25, 2);
	line(p, 4, -16, 10, -24, 14, -25, 2);
	p.circle(-14, -25, 2.6);
	p.fill(palette::gem);
	p.circle(14, -25, 2.6);
	p.fill(palette::gem);
	p.ellipse(0, -13, 10, 7);
	p.fill(c.shade(-0.45), true);
	p.stroke(kInk, 2.5);
	cairo_t* cr = C(p);
	cairo_new_path(cr);
	cairo_move_to(cr, -16, -6);
	cairo_curve_to(cr, -18, 10, -8, 22, 0, 26);
	cairo_curve_to(cr, 8, 22, 18, 10, 16, -6);
	cairo_curve_to(cr, 10, -11, -10, -11, -16, -6);
	cairo_close_path(cr);
	// The path here is the hand-drawn shell, not a circle; the 18 only sizes the light so that it
	// spans the shell.
	shaded(p, 0, 6, 18, c);
	line(p, 0, -8, 0, 8, 0, 25, 2);
	p.ellipse(-7, 0, 3, 7);
	p.fill(kWhite.withAlpha(0.55));
	eye(p, -4, -14, 3, 1);
	eye(p, 4, -14, 3, 1);
}

void bee(Paint& p) {
	const Rgba c = kBugColor[3];
	wing(p, -11, -12, 10, 6, -50, Rgba::bytes(200, 240, 255));
	wing(p, 11, -12, 10, 6, 50, Rgba::bytes(200, 240, 255));
	const double sting[] = {-3, 18, 3, 18, 0, 26};
	p.polygon(sting, 3);
	p.fill(kInk);
	legs(p, 2, 12, 4, 8, 7, 2.2);
	p.ellipse(0, 3, 15, 17);
	shaded(p, 0, 3, 17, c);
	// The clip opens a saved state that the p.restore() after the loop closes. Without that
	// restore the eyes and antennae would be clipped as well.
	clipCircle(p, 0, 3, 17);
	for (int i = 0; i < 3; ++i) {
		p.rect(-20, -3 + i * 9, 40, 4.5);
		p.fill(kInk);
	}
	p.restore();
	// The stripes have painted over the inner half of the first outline, so the ellipse is laid
	// and stroked again on top of them.
	p.ellipse(0, 3, 15, 17);
	p.stroke(kInk, 2.5);
	eye(p, -6, -7, 4, 1);
	eye(p, 6, -7, 4, 1);
	line(p, -3, -13, -6, -22, -10, -23, 2);
	line(p, 3, -13, 6, -22, 10, -23, 2);
}

void spider(Paint& p) {
	const Rgba c = kBugColor[4];
	for (int i = 0; i < 4; ++i) {
		// The spider has its own legs because they run from the middle line of the body, fan out
		// and reach further than legs() would take them. Feet go from y = -4 for the first pair to
		// 23 for the last; at x = 27 plus half the line width they end at 28.2, inside the frame's
		// half width of 30.
		const double y = -8 + i * 6;
		for (int s : {-1, 1}) {
			cairo_new_path(C(p));
			cairo_move_to(C(p), 0, y);
			cairo_line_to(C(p), s * 20, y - 10 + i * 3);
			cairo_line_to(C(p), s * 27, y + 4 + i * 3);
			p.stroke(kInk, 2.4);
		}
	}
	p.circle(0, 2, 16);
	shaded(p, 0, 2, 16, c);
	p.circle(0, -2, 8.5);
	p.fill(kWhite, true);
	p.stroke(kInk, 2);
	p.circle(1, -1, 4.5);
	p.fill(Rgba::bytes(120, 20, 120));
	p.circle(-0.5, -3, 1.8);
	p.fill(kWhite);
	const double fangL[] = {-5, 12, -2, 12, -3.5, 17};
	const double fangR[] = {5, 12, 2, 12, 3.5, 17};
	p.polygon(fangL, 3);
	p.fill(kWhite, true);
	p.stroke(kInk, 1.2);
	p.polygon(fangR, 3);
	p.fill(kWhite, true);
	p.stroke(kInk, 1.2);
}

void firefly(Paint& p) {
	const Rgba c = kBugColor[5];
	// The glow goes first so that the wings, legs and lamp are painted over it.
	softGlow(p, 0, 12, 20, Rgba::bytes(255, 255, 190), Rgba::bytes(255, 220, 80).withAlpha(0.5));
	wing(p, -10, -4, 11, 6, -25, Rgba::bytes(255, 230, 190));
	wing(p, 10, -4, 11, 6, 25, Rgba::bytes(255, 230, 190));
	legs(p, 2, 8, -2, 7, 8, 2.2);
	p.circle(0, 13, 10);
	fillRadialStops(p, 0, 13, 10, {{0, kWhite}, {0.6, Rgba::bytes(255, 250, 150)}, {1, Rgba::bytes(255, 200, 60)}},
	                true);
	p.stroke(kInk, 2.2);
	p.ellipse(0, -3, 9, 10);
	shaded(p, 0, -3, 10, c);
	p.circle(0, -14, 7.5);
	shaded(p, 0, -14, 7.5, c.shade(-0.3));
	eye(p, -3.5, -15, 3, 1);
	eye(p, 3.5, -15, 3, 1);
	line(p, -2, -20, -6, -27, -10, -26, 1.8);
	line(p, 2, -20, 6, -27, 10, -26, 1.8);
}

// --- Big bugs, fitting a 120 px frame; f is the frame 0..5 ---

double flapOf(int f) {
	// One full beat in six frames: 0, 0.87, 0.87, 0, -0.87, -0.87. Frame 5 leads back into frame
	// 0, so the animation can loop.
	return std::sin(2 * M_PI * f / 6.0);
}
double openOf(int f) {
	// Open for frames 0 to 2, then half, shut, half. Frame 0 has level wings and open eyes, and it
	// is the pose the burst quarters are cut from.
	return f == 4 ? 0 : (f == 3 || f == 5 ? 0.5 : 1);
}

void stagBeetle(Paint& p, int f) {
	const Rgba c = kBugColor[6];
	const double flap = flapOf(f);
	// Hind wings flicker out from under the shell.
	wing(p, -30, 4, 30, 12, -20 - flap * 18, Rgba::bytes(240, 200, 255));
	// The beat swings the angle between about 4 and 36 degrees either way. The left wing takes the
	// negated angle, so the two stay mirrored.
	wing(p, 30, 4, 30, 12, 20 + flap * 18, Rgba::bytes(240, 200, 255));
	legs(p, 3, 28, -4, 15, 20, 4);
	// Mandibles.
	for (int s : {-1, 1}) {
		cairo_t* cr = C(p);
		cairo_new_path(cr);
		cairo_move_to(cr, s * 8, -34);
		cairo_curve_to(cr, s * 26, -44, s * 26, -58, s * 10, -56);
		cairo_curve_to(cr, s * 18, -50, s * 14, -44, s * 4, -40);
		cairo_close_path(cr);
		p.fillVertical(c.shade(-0.2), c.shade(-0.6), true);
		p.stroke(kInk, 3);
	}
	p.ellipse(0, -30, 20, 14);
	shaded(p, 0, -30, 20, c.shade(-0.35));
	// Shell halves.
	for (int s : {-1, 1}) {
		cairo_t* cr = C(p);
		cairo_new_path(cr);
		cairo_move_to(cr, 0, -20);
		cairo_curve_to(cr, s * 30, -22, s * 38, 10, s * 30, 30);
		cairo_curve_to(cr, s * 20, 44, s * 6, 48, 0, 48);
		cairo_close_path(cr);
		// The light's centre is mirrored with s but its offset inside shaded() is not, so both
		// halves are lit from the top left while the shell as a whole stays symmetric.
		shaded(p, s * 12, 8, 36, c);
	}
	p.ellipse(-14, -2, 6, 14);
	p.fill(kWhite.withAlpha(0.45));
	p.ellipse(14, -2, 4, 10);
	p.fill(kWhite.withAlpha(0.25));
	for (int s : {-1, 1}) {
		p.circle(s * 18, 22, 5);
		p.fill(c.shade(0.45), true);
		p.stroke(kInk, 2);
	}
	eye(p, -9, -32, 6.5, openOf(f));
	eye(p, 9, -32, 6.5, openOf(f));
}

void dragonfly(Paint& p, int f) {
	const Rgba c = kBugColor[7];
	const double flap = flapOf(f);
	const Rgba tint = Rgba::bytes(150, 240, 255);
	// Two pairs of long wings beating out of phase.
	for (int s : {-1, 1}) {
		// The front and rear pairs turn in opposite directions and their widths change in opposite
		// ways. At flap 0.87 the front pair is at -31 degrees and 12.5 wide, the rear at 31
		// degrees and 5.4; at -0.87 they swing back past level.
		wing(p, s * 32, -10, 32, 9 + 4 * flap, s * (-12 - 22 * flap), tint);
		wing(p, s * 30, 8, 28, 8 - 3 * flap, s * (14 + 20 * flap), tint);
	}
	// Segmented tail.
	for (int i = 0; i < 6; ++i) {
		// Segments 7.5 apart and 10 tall overlap, each new one covering the end of the last. The
		// sixth is centred at 53.5 and ends, with its outline, at 59.75, just inside the frame's
		// 60, so there is no room for a seventh.
		const double y = 16 + i * 7.5, r = 7 - i * 0.6;
		p.ellipse(0, y, r, 5);
		shaded(p, 0, y, r, i % 2 ? c.shade(-0.15) : c);
	}
	p.ellipse(0, 0, 13, 16);
	shaded(p, 0, 0, 16, c);
	p.circle(0, -22, 14);
	shaded(p, 0, -22, 14, c.shade(-0.2));
	// Huge compound eyes.
	for (int s : {-1, 1}) {
		p.circle(s * 12, -26, 11);
		fillRadialStops(p, s * 10, -30, 12, {{0, Rgba::bytes(200, 255, 210)}, {1, Rgba::bytes(30, 150, 110)}}, true);
		p.stroke(kInk, 3);
		// eye() is not used here because the big eyeball keeps its shape through the blink: only
		// the pupil is squashed. The same 0.05 limit keeps a zero scale out.
		if (openOf(f) > 0.05) {
			p.save();
			p.translate(s * 12, -26);
			p.scale(1, openOf(f));
			p.circle(s * 1.5, 1, 5.5);
			p.restore();
			p.fill(kInk);
			p.circle(s * 12 - 2, -29, 2.5);
			p.fill(kWhite);
		} else {
			line(p, s * 12 - 8, -25, s * 12, -21, s * 12 + 8, -25, 3);
		}
	}
	line(p, -6, -12, 0, -9, 6, -12, 2.5);
}

void hornet(Paint& p, int f) {
	const Rgba c = kBugColor[8];
	const double flap = flapOf(f);
	const Rgba tint = Rgba::bytes(210, 240, 255);
	wing(p, -28, -22, 26, 11, -40 - flap * 25, tint);
	wing(p, 28, -22, 26, 11, 40 + flap * 25, tint);
	legs(p, 3, 18, -8, 12, 18, 3.5);
	const double sting[] = {-6, 40, 6, 40, 0, 56};
	p.polygon(sting, 3);
	p.fill(kInk);
	// Abdomen with stripes.
	p.ellipse(0, 16, 24, 28);
	shaded(p, 0, 16, 28, c);
	// Same steps as in bee(): clip, paint the bands, restore, then outline the abdomen again.
	clipCircle(p, 0, 16, 28);
	for (int i = 0; i < 4; ++i) {
		p.rect(-30, -2 + i * 12, 60, 6);
		p.fill(kInk);
	}
	p.restore();
	p.ellipse(0, 16, 24, 28);
	p.stroke(kInk, 3);
	p.ellipse(-9, 6, 5, 10);
	p.fill(kWhite.withAlpha(0.4));
	// Head with angry brows.
	p.circle(0, -24, 19);
	shaded(p, 0, -24, 19, c.shade(-0.1));
	eye(p, -8, -24, 7, openOf(f), Rgba::bytes(160, 20, 20));
	eye(p, 8, -24, 7, openOf(f), Rgba::bytes(160, 20, 20));
	line(p, -16, -36, -9, -32, -3, -30, 3.5);
	line(p, 16, -36, 9, -32, 3, -30, 3.5);
	line(p, -5, -40, -10, -52, -18, -54, 3);
	line(p, 5, -40, 10, -52, 18, -54, 3);
	line(p, -5, -12, 0, -14, 5, -12, 2.5);
}

void moth(Paint& p, int f) {
	const Rgba c = kBugColor[9];
	// The great wings fold in and out: their width follows the beat.
	const double fold = 0.72 + 0.28 * flapOf(f);
	for (int s : {-1, 1}) {
		p.save();
		// The wing is traced once, for the right side; a negative x scale mirrors it for the left
		// and the fold narrows it towards the body.
		p.scale(s * fold, 1);
		cairo_t* cr = C(p);
		cairo_new_path(cr);
		cairo_move_to(cr, 4, -12);
		cairo_curve_to(cr, 30, -52, 62, -48, 56, -14);
		cairo_curve_to(cr, 54, 0, 40, 4, 30, 6);
		cairo_curve_to(cr, 50, 14, 48, 44, 26, 44);
		cairo_curve_to(cr, 14, 44, 6, 24, 4, 12);
		cairo_close_path(cr);
		// Restored before filling and stroking so that the outline stays 3 wide on a folded wing.
		// The eye spots below repeat the save, scale and restore for each shape for the same
		// reason.
		p.restore();
		fillRadialStops(p, 0, 0, 60, {{0, c.shade(-0.3)}, {0.5, c}, {1, c.shade(0.35)}}, true);
		p.stroke(kInk, 3);
		// Eye spots.
		p.save();
		p.scale(s * fold, 1);
		p.circle(34, -24, 11);
		p.restore();
		p.fill(palette::coin, true);
		p.stroke(kInk, 2);
		p.save();
		p.scale(s * fold, 1);
		p.circle(34, -24, 5);
		p.restore();
		p.fill(kInk);
		p.save();
		p.scale(s * fold, 1);
		p.circle(28, 26, 6);
		p.restore();
		p.fill(c.shade(0.6));
	}
	// Fuzzy body.
	p.ellipse(0, 6, 10, 28);
	shaded(p, 0, 6, 28, Rgba::bytes(240, 230, 200));
	for (int i = 0; i < 4; ++i)
		line(p, -8, 0 + i * 9, 0, 3 + i * 9, 8, 0 + i * 9, 1.8, Rgba::bytes(170, 150, 120));
	p.circle(0, -26, 11);
	shaded(p, 0, -26, 11, Rgba::bytes(245, 236, 210));
	eye(p, -5, -27, 4.5, openOf(f));
	eye(p, 5, -27, 4.5, openOf(f));
	// Feathered antennae.
	for (int s : {-1, 1}) {
		line(p, s * 4, -35, s * 12, -50, s * 24, -54, 2.5);
		for (int k = 1; k <= 4; ++k) {
			const double t = k / 5.0;
			// The barbs start at fifths of the straight line between the antenna's ends, (4, -35)
			// and (24, -54): the first at (8, -38.8), the last at (20, -50.2).
			const double x = s * (4 + 20 * t), y = -35 - 19 * t;
			line(p, x, y, x + s * 3, y - 3, x + s * 6, y - 2, 1.6);
		}
	}
}

void cyclops(Paint& p, int f) {
	const Rgba c = kBugColor[10];
	const double flap = flapOf(f);
	// Bat wings.
	for (int s : {-1, 1}) {
		p.save();
		// The wings swing up to 12 degrees about the bug's origin. Their roots stay within the
		// body circle of radius 36 at either end of the beat, so the body drawn later hides the
		// joint.
		p.rotate(s * flap * 14);
		cairo_t* cr = C(p);
		cairo_new_path(cr);
		cairo_move_to(cr, s * 24, -14);
		cairo_line_to(cr, s * 56, -34);
		cairo_curve_to(cr, s * 52, -20, s * 58, -12, s * 56, -4);
		cairo_curve_to(cr, s * 48, -8, s * 44, 0, s * 44, 6);
		cairo_curve_to(cr, s * 36, 0, s * 30, 4, s * 26, 10);
		cairo_close_path(cr);
		p.restore();
		p.fillVertical(c.shade(-0.2), c.shade(-0.6), true);
		p.stroke(kInk, 3);
	}
	legs(p, 2, 26, 20, 12, 14, 4);
	// Spiky round body.
	p.star(0, 4, 44, 36, 14);
	p.fill(c.shade(-0.35), true);
	p.stroke(kInk, 3);
	p.circle(0, 4, 36);
	shaded(p, 0, 4, 36, c);
	// One huge eye.
	const double open = openOf(f);
	if (open > 0.05) {
		p.save();
		p.translate(0, 0);
		// The scale works about y = 0, which is why the eye is centred on the origin and not on
		// the body's centre at y = 4. Eyeball, iris and pupil all close towards that line.
		p.scale(1, open);
		p.circle(0, 0, 22);
		p.restore();
		fillRadialStops(p, 0, 0, 22, {{0, kWhite}, {0.85, kWhite}, {1, Rgba::bytes(220, 220, 240)}}, true);
		p.stroke(kInk, 3.5);
		p.save();
		p.scale(1, open);
		p.circle(3, 2, 12);
		p.restore();
		fillRadialStops(p, 3, 2, 12, {{0, Rgba::bytes(120, 230, 120)}, {1, Rgba::bytes(30, 120, 60)}}, true);
		p.stroke(kInk, 1.5);
		p.save();
		p.scale(1, open);
		p.circle(3, 2, 6);
		p.restore();
		p.fill(kInk);
		// The glint is drawn unscaled, with its height and radius multiplied by hand, so it stays
		// round as the eye closes: at half open it is a dot of radius 2 at (-3, -2.5).
		p.circle(-3, -5 * open, 4 * open);
		p.fill(kWhite);
	} else {
		line(p, -20, -2, 0, 8, 20, -2, 4.5);
	}
	// Horn and grin.
	const double horn[] = {-7, -30, 7, -30, 0, -50};
	p.polygon(horn, 3);
	p.fillVertical(Rgba::bytes(255, 250, 220), Rgba::bytes(230, 200, 140), true);
	p.stroke(kInk, 3);
	line(p, -12, 26, 0, 32, 12, 26, 3);
}

void drawSmallBug(Paint& p, int type) {
	switch (type) {
		case 0:
			ladybug(p);
			break;
		case 1:
			fly(p);
			break;
		case 2:
			beetle(p);
			break;
		case 3:
			bee(p);
			break;
		case 4:
			spider(p);
			break;
		// Type 5 ends up here; callers send only types below 6 to this function.
		default:
			firefly(p);
			break;
	}
}

void drawBigBug(Paint& p, int type, int f) {
	switch (type) {
		case 6:
			stagBeetle(p, f);
			break;
		case 7:
			dragonfly(p, f);
			break;
		case 8:
			hornet(p, f);
			break;
		case 9:
			moth(p, f);
			break;
		// Type 10 ends up here.
		default:
			cyclops(p, f);
			break;
	}
}

// The whole bug, centred at (x, y) of the picture.
void drawBugAt(Paint& p, int type, int frame, double x, double y) {
	p.save();
	p.translate(x, y);
	// Types 0 to 5 ignore the frame. The limit of 6 also stands in drawSpecialBug and, as t >= 6,
	// in addBugArt; the three have to change together.
	type < 6 ? drawSmallBug(p, type) : drawBigBug(p, type, frame);
	p.restore();
}

// The bug scaled by k about the picture's centre, on a soft light halo that
// keeps it apart from its neighbours and the background.
void drawSpecialBug(Paint& p, int type, int frame, double k) {
	// The halo fades to nothing at the nearest picture edge, so no square border shows around the
	// bug.
	const double r = std::min(p.cx(), p.cy());
	p.circle(p.cx(), p.cy(), r);
	fillRadialStops(p, p.cx(), p.cy(), r,
	                {{0, Rgba::bytes(255, 255, 255).withAlpha(0.55)},
	                 {0.7, Rgba::bytes(255, 255, 255).withAlpha(0.35)},
	                 {1, Rgba::bytes(255, 255, 255).withAlpha(0)}});
	p.save();
	p.translate(p.cx(), p.cy());
	// The scale covers the strokes as well as the shapes: a small bug's 2.5 outline comes out 1.75
	// wide.
	p.scale(k, k);
	type < 6 ? drawSmallBug(p, type) : drawBigBug(p, type, frame);
	p.restore();
}

// A bright slash along a cut edge of a piece, only where the body is.
void cutEdge(Paint& p, double x0, double y0, double x1, double y1) {
	p.save();
	// ATOP paints only where the picture already has paint, so the bug must be drawn before this
	// is called. The restore at the end puts the normal operator back.
	cairo_set_operator(p.cr(), CAIRO_OPERATOR_ATOP);
	cairo_new_path(p.cr());
	cairo_move_to(p.cr(), x0, y0);
	cairo_line_to(p.cr(), x1, y1);
	p.stroke(Rgba{1, 1, 0.85, 0.9}, 3);
	p.restore();
}

void drawChip(Paint& p, int type) {
	// Seeding with the type gives each chip its own outline and the same one on each run. The
	// draws are taken in order, angle then radius for each corner, so an extra draw in between
	// would reshape the chips.
	Rng rng("chip" + std::to_string(type));
	const Rgba c = kBugColor[type];
	const double cx = p.cx(), cy = p.cy();
	double xy[10];
	for (int i = 0; i < 5; ++i) {
		// Corners are 72 degrees (1.26 rad) apart and move by at most 0.3 rad each, so neighbours
		// stay at least 0.65 rad apart and the outline cannot cross itself. The largest radius, 17
		// plus half the outline, still fits the 40 px frame.
		const double a = -M_PI / 2 + i * 2 * M_PI / 5 + rng.range(-0.3, 0.3);
		const double r = rng.range(11, 17);
		xy[i * 2] = cx + std::cos(a) * r;
		xy[i * 2 + 1] = cy + std::sin(a) * r;
	}
	p.polygon(xy, 5);
	fillLinearStops(p, cx - 12, cy - 12, cx + 12, cy + 12, {{0, c.shade(0.55)}, {0.5, c}, {1, c.shade(-0.4)}}, true);
	p.stroke(kInk, 2.5);
	// A glossy facet: the first corner, the middle of the first edge and the centre of the chip.
	const double shine[] = {xy[0], xy[1], (xy[0] + xy[2]) / 2, (xy[1] + xy[3]) / 2, cx, cy};
	p.polygon(shine, 3);
	p.fill(kWhite.withAlpha(0.5));
}

void drawDoubleMarker(Paint& p) {
	const double cx = p.cx(), cy = p.cy();
	const Rgba gold = palette::textGold;
	p.circle(cx, cy, 32);
	// The glow peaks at 0.86 * 32 = 27.5, right around the thin circle of radius 27 drawn next.
	// Sparkles on that circle reach out to 34, inside the picture's half width of 36.
	fillRadialStops(
	    p, cx, cy, 32,
	    {{0, gold.withAlpha(0)}, {0.7, gold.withAlpha(0)}, {0.86, gold.withAlpha(0.75)}, {1, gold.withAlpha(0)}});
	p.circle(cx, cy, 27);
	p.stroke(Rgba::bytes(255, 250, 200).withAlpha(0.9), 2.5);
	for (int i = 0; i < 4; ++i) {
		const double a = -M_PI / 4 + i * M_PI / 2;
		sparkle(p, cx + std::cos(a) * 27, cy + std::sin(a) * 27, 7, 2, Rgba::bytes(255, 250, 210), 0);
	}
}

}  // namespace

// Registers each picture with a painter that captures its numbers by value, so the painters do not
// depend on the loop variables or on the reused name buffer.
void addBugArt(AssetSet& set) {
	char name[64];
	for (int t = 0; t < 11; ++t) {
		const bool big = t >= 6;
		const int s = big ? kBig : kSmall;
		if (!big) {
			std::snprintf(name, sizeof(name), "bug%d.png", t);
			set.frame("gamescene0", name, s, s, [t](Paint& p) { drawBugAt(p, t, 0, p.cx(), p.cy()); });
			// Top and bottom halves.
			std::snprintf(name, sizeof(name), "bug%d_01.png", t);
			// The picture is only half as tall, but the bug keeps its full-frame centre at (30,
			// 30), on the bottom edge. Its lower half falls outside and is cut away by the picture
			// itself.
			set.frame("gamescene0", name, s, s / 2, [t, s](Paint& p) {
				drawBugAt(p, t, 0, s / 2.0, s / 2.0);
				cutEdge(p, 2, s / 2.0 - 1, s - 2, s / 2.0 - 1);
			});
			std::snprintf(name, sizeof(name), "bug%d_02.png", t);
			// Here the bug's centre lies on the top edge, so only the lower half shows and the cut
			// runs along y = 1.
			set.frame("gamescene0", name, s, s / 2, [t, s](Paint& p) {
				drawBugAt(p, t, 0, s / 2.0, 0);
				cutEdge(p, 2, 1, s - 2, 1);
			});
		} else {
			for (int f = 0; f < 6; ++f) {
				std::snprintf(name, sizeof(name), "bug%d_%d.png", t, f);
				set.frame("gamescene0", name, s, s, [t, f](Paint& p) { drawBugAt(p, t, f, p.cx(), p.cy()); });
			}
			// Quarters: top-left, top-right, bottom-left, bottom-right.
			const int h = s / 2;
			// Where the bug's centre lies in each quarter picture. For the top-left piece it is
			// the bottom-right corner (60, 60), for the bottom-right piece it is (0, 0).
			const double ox[4] = {double(h), 0, double(h), 0};
			const double oy[4] = {double(h), double(h), 0, 0};
			for (int q = 0; q < 4; ++q) {
				std::snprintf(name, sizeof(name), "bug%d_0%d.png", t, q + 1);
				const double x = ox[q], y = oy[q];
				set.frame("gamescene0", name, h, h, [t, x, y, h](Paint& p) {
					drawBugAt(p, t, 0, x, y);
					// The cuts run along the two sides that meet at the bug's centre, one pixel
					// in: 59 when the centre is at 60, and 1 when it is at 0.
					const double ex = x > 0 ? h - 1 : 1, ey = y > 0 ? h - 1 : 1;
					cutEdge(p, ex, 2, ex, h - 2);
					cutEdge(p, 2, ey, h - 2, ey);
				});
			}
		}
		std::snprintf(name, sizeof(name), "chip_%d.png", t);
		set.frame("gamescene0", name, 40, 40, [t](Paint& p) { drawChip(p, t); });
	}
	set.frame("gamescene0", "bug_double_effect.png", 72, 72, drawDoubleMarker);

	for (int t = 0; t < 11; ++t) {
		const bool big = t >= 6;
		const int s = big ? kSpecialBig : kSpecialSmall;
		const double k = big ? kSpecialBigScale : kSpecialSmallScale;
		// Small bugs get a single frame and a name without a frame number; big ones get all six.
		for (int f = 0; f < (big ? 6 : 1); ++f) {
			if (big) {
				std::snprintf(name, sizeof(name), "special_bug%d_%d.png", t, f);
			} else {
				std::snprintf(name, sizeof(name), "special_bug%d.png", t);
			}
			set.frame("gamescene0", name, s, s, [t, f, k](Paint& p) { drawSpecialBug(p, t, f, k); });
		}
	}
}

}  // namespace assetgen::playfield
