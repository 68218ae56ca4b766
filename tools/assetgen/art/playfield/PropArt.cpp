// The rest of gamescene0: the intro ship (body, tail flame, drop beam), the
// floating pickups, and the play-field pieces of the HUD that live here (the
// multiplier glyphs, the stars-to-checkpoint icon, the magnet button's
// cooling face and the tap prompt).
#include <cstdio>
#include <string>

#include <pango/pangocairo.h>

#include "art/Palette.h"
#include "art/playfield/PlayFieldKit.h"

namespace assetgen::playfield {

namespace {

const Rgba kInk = palette::ink;
const Rgba kWhite{1, 1, 1, 1};

// Bold lettering with a vertical gradient fill and an ink outline, fitted
// to the box and centred in it.
void gradientText(Paint& p, const std::string& text, double x, double y, double w, double h, double size, Rgba top,
                  Rgba bottom, double outline, const char* font = "DejaVu Sans Bold") {
	cairo_t* cr = p.cr();
	PangoLayout* layout = pango_cairo_create_layout(cr);
	PangoFontDescription* desc = pango_font_description_from_string(font);
	pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
	pango_layout_set_font_description(layout, desc);
	pango_layout_set_text(layout, text.c_str(), -1);
	PangoRectangle ink, logical;
	pango_layout_get_pixel_extents(layout, &ink, &logical);
	const double tw = ink.width + outline * 2, th = ink.height + outline * 2;
	const double k = std::min(1.0, std::min(w / tw, h / th));
	cairo_save(cr);
	cairo_translate(cr, x + w * 0.5, y + h * 0.5);
	cairo_scale(cr, k, k);
	cairo_translate(cr, -(ink.x + ink.width * 0.5), -(ink.y + ink.height * 0.5));
	cairo_new_path(cr);
	pango_cairo_layout_path(cr, layout);
	cairo_set_source_rgba(cr, kInk.r, kInk.g, kInk.b, kInk.a);
	cairo_set_line_width(cr, outline * 2 / k);
	cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
	cairo_stroke_preserve(cr);
	cairo_pattern_t* g = cairo_pattern_create_linear(0, ink.y, 0, ink.y + ink.height);
	addStops(g, {{0, top}, {0.5, mix(top, bottom, 0.4)}, {1, bottom}});
	cairo_set_source(cr, g);
	cairo_fill(cr);
	cairo_pattern_destroy(g);
	cairo_restore(cr);
	pango_font_description_free(desc);
	g_object_unref(layout);
}

// --- Intro ship (200 x 112). The tail sits at (-94, -14) from its centre,
// so the 60 px flame roots on the nozzle; the beam hangs below at (9, -90).

const Rgba kHull = Rgba::bytes(74, 112, 206);
const Rgba kGold = palette::panelRim;

void drawShip(Paint& p) {
	cairo_t* cr = p.cr();
	const double cy = 58;
	// Fins behind the hull.
	const double finTop[] = {30, cy - 14, 8, 10, 30, 8, 66, cy - 20};
	const double finBottom[] = {30, cy + 12, 10, 104, 32, 104, 66, cy + 18};
	for (const double* fin : {finTop, finBottom}) {
		p.polygon(fin, 4);
		p.fillVertical(palette::buttonClose.shade(0.2), palette::buttonClose.shade(-0.35), true);
		p.stroke(kInk, 3);
	}
	// Engine nozzle where the tail flame comes out.
	p.roundedRect(10, 60, 24, 20, 5);
	p.fillVertical(Rgba::bytes(170, 180, 200), Rgba::bytes(90, 96, 120), true);
	p.stroke(kInk, 3);
	// Hull: a fat rocket pointing right.
	cairo_new_path(cr);
	cairo_move_to(cr, 24, cy - 22);
	cairo_curve_to(cr, 90, cy - 40, 160, cy - 36, 196, cy + 2);
	cairo_curve_to(cr, 160, cy + 34, 90, cy + 36, 24, cy + 24);
	cairo_curve_to(cr, 16, cy + 10, 16, cy - 10, 24, cy - 22);
	cairo_close_path(cr);
	fillLinearStops(p, 0, cy - 36, 0, cy + 34, {{0, kHull.shade(0.5)}, {0.35, kHull}, {1, kHull.shade(-0.5)}}, true);
	p.stroke(kInk, 3.5);
	// Gold stripe along the hull.
	p.save();
	cairo_new_path(cr);
	cairo_move_to(cr, 24, cy - 22);
	cairo_curve_to(cr, 90, cy - 40, 160, cy - 36, 196, cy + 2);
	cairo_curve_to(cr, 160, cy + 34, 90, cy + 36, 24, cy + 24);
	cairo_close_path(cr);
	cairo_clip(cr);
	p.rect(0, cy + 8, 200, 9);
	p.fillVertical(kGold.shade(0.4), kGold.shade(-0.3));
	p.rect(0, cy + 7, 200, 1.5);
	p.fill(kInk.withAlpha(0.7));
	p.rect(0, cy + 17, 200, 1.5);
	p.fill(kInk.withAlpha(0.7));
	p.restore();
	// Cockpit canopy and portholes.
	cairo_new_path(cr);
	cairo_move_to(cr, 120, cy - 30);
	cairo_curve_to(cr, 146, cy - 30, 170, cy - 20, 180, cy - 8);
	cairo_line_to(cr, 124, cy - 8);
	cairo_close_path(cr);
	fillLinearStops(p, 0, cy - 30, 0, cy - 8, {{0, Rgba::bytes(210, 250, 255)}, {1, Rgba::bytes(60, 170, 220)}}, true);
	p.stroke(kInk, 3);
	p.ellipse(140, cy - 22, 8, 3);
	p.fill(kWhite.withAlpha(0.8));
	for (int i = 0; i < 3; ++i) {
		const double x = 52 + i * 24;
		p.circle(x, cy - 6, 7);
		p.fill(kGold, true);
		p.stroke(kInk, 2.5);
		p.circle(x, cy - 6, 4);
		fillRadialStops(p, x - 1, cy - 7, 5, {{0, Rgba::bytes(230, 255, 255)}, {1, Rgba::bytes(70, 180, 230)}});
	}
	// Shine along the top.
	p.roundedRect(50, cy - 30, 60, 5, 2.5);
	p.fill(kWhite.withAlpha(0.45));
	// Star badge on the nose.
	p.star(172, cy + 6, 9, 4, 5);
	p.fill(palette::textGold, true);
	p.stroke(kInk, 1.8);
}

// The tail flame: roots at the right edge (the nozzle), flickers leftwards.
void drawShipTail(Paint& p, int f) {
	const double w = p.width(), h = p.height(), cy = h * 0.5;
	const double len = w * (f == 0 ? 0.95 : 0.78);
	const double fat = h * (f == 0 ? 0.36 : 0.42);
	cairo_t* cr = p.cr();
	for (int layer = 0; layer < 2; ++layer) {
		const double l = layer ? len * 0.6 : len, t = layer ? fat * 0.55 : fat;
		const double root = w - 4;
		cairo_new_path(cr);
		cairo_move_to(cr, root, cy - t);
		cairo_curve_to(cr, root - l * 0.4, cy - t * 1.1, root - l * 0.8, cy - t * 0.3, root - l, cy);
		cairo_curve_to(cr, root - l * 0.8, cy + t * 0.3, root - l * 0.4, cy + t * 1.1, root, cy + t);
		cairo_close_path(cr);
		if (layer == 0) {
			fillLinearStops(p, root, 0, root - l, 0,
			                {{0, Rgba::bytes(255, 230, 120)},
			                 {0.4, Rgba::bytes(255, 130, 40, 230)},
			                 {1, Rgba::bytes(255, 80, 30, 0)}});
		} else {
			fillLinearStops(p, root, 0, root - l, 0,
			                {{0, kWhite}, {0.5, Rgba::bytes(255, 240, 160)}, {1, Rgba::bytes(255, 200, 90, 0)}});
		}
	}
	softGlow(p, w - 6, cy, h * 0.45, kWhite, Rgba::bytes(255, 200, 90, 160));
}

// The drop beam under the hull; frame 0 is the idle hover glow (the sprite
// rests on it).
void drawShipOut(Paint& p, int f) {
	const double w = p.width(), h = p.height(), cx = w * 0.5;
	const Rgba beam = Rgba::bytes(150, 240, 255);
	p.save();
	p.translate(cx, h * 0.18);
	p.scale(1, 0.35);
	p.glow(0, 0, w * 0.4, beam.withAlpha(f == 0 ? 0.5 : 0.8));
	p.restore();
	if (f == 0) return;
	const double open[] = {0, 0.55, 1.0, 0.8};
	const double strength[] = {0, 0.7, 1.0, 0.45};
	const double top = h * 0.15, half0 = 14 * open[f], half1 = w * 0.45 * open[f];
	const double xy[] = {cx - half0, top, cx + half0, top, cx + half1, h, cx - half1, h};
	p.polygon(xy, 4);
	fillLinearStops(
	    p, 0, top, 0, h,
	    {{0, Rgba{1, 1, 1, 0.9 * strength[f]}}, {0.3, beam.withAlpha(0.6 * strength[f])}, {1, beam.withAlpha(0)}});
	for (int i = 0; i < 3; ++i) {
		const double y = top + (h - top) * (0.25 + 0.25 * i + 0.08 * f);
		p.save();
		p.translate(cx, y);
		p.scale(1, 0.3);
		p.circle(0, 0, half0 + (half1 - half0) * (y - top) / (h - top));
		p.restore();
		p.stroke(kWhite.withAlpha(0.5 * strength[f] * (1 - i * 0.25)), 2);
	}
}

// --- Pickups: a glass bubble round the prop's sign ---

void bubble(Paint& p, Rgba c) {
	const double cx = p.cx(), cy = p.cy(), r = p.width() * 0.5 - 4;
	p.glow(cx, cy, r + 4, c.withAlpha(0.55));
	p.circle(cx, cy, r);
	fillRadialStops(p, cx, cy, r, {{0, c.shade(0.45)}, {0.7, c}, {1, c.shade(-0.4)}}, true);
	p.stroke(kInk, 3);
	p.circle(cx, cy, r - 4);
	p.stroke(kWhite.withAlpha(0.5), 1.5);
}

void bubbleShine(Paint& p) {
	const double cx = p.cx(), cy = p.cy(), r = p.width() * 0.5 - 4;
	p.ellipse(cx - r * 0.3, cy - r * 0.55, r * 0.38, r * 0.16);
	p.fill(kWhite.withAlpha(0.7));
	p.circle(cx + r * 0.55, cy + r * 0.45, r * 0.08);
	p.fill(kWhite.withAlpha(0.6));
}

void magnetSign(Paint& p, double cx, double cy, double s, Rgba body, Rgba tips, bool withOutline = true) {
	cairo_t* cr = p.cr();
	cairo_new_path(cr);
	cairo_move_to(cr, cx - s * 0.22, cy - s * 0.22);
	cairo_line_to(cr, cx - s * 0.22, cy + s * 0.02);
	cairo_arc_negative(cr, cx, cy + s * 0.02, s * 0.22, M_PI, 0);
	cairo_line_to(cr, cx + s * 0.22, cy - s * 0.22);
	if (withOutline) p.stroke(kInk, s * 0.2 + 5, true);
	p.stroke(body, s * 0.2);
	for (double x : {cx - s * 0.22, cx + s * 0.22}) {
		p.rect(x - s * 0.1, cy - s * 0.34, s * 0.2, s * 0.13);
		p.fillVertical(tips, tips.shade(-0.3), true);
		if (withOutline) p.stroke(kInk, 2);
	}
}

void drawPickup(Paint& p, int type) {
	const double cx = p.cx(), cy = p.cy(), s = p.width() - 8;
	const Rgba colors[5] = {palette::prop[2], palette::prop[0], palette::prop[1], palette::prop[1], palette::prop[1]};
	bubble(p, colors[type]);
	if (type == 0) {
		magnetSign(p, cx, cy + 2, s * 0.95, Rgba::bytes(240, 60, 60), kWhite);
	} else if (type == 1) {
		// Auto jump: a leap arrow over two little stars.
		cairo_t* cr = p.cr();
		p.star(cx - s * 0.2, cy + s * 0.18, s * 0.12, s * 0.05, 5);
		p.fill(palette::textGold, true);
		p.stroke(kInk, 1.5);
		p.star(cx + s * 0.22, cy + s * 0.18, s * 0.12, s * 0.05, 5);
		p.fill(palette::textGold, true);
		p.stroke(kInk, 1.5);
		cairo_new_path(cr);
		cairo_move_to(cr, cx - s * 0.22, cy + s * 0.04);
		cairo_curve_to(cr, cx - s * 0.18, cy - s * 0.32, cx + s * 0.12, cy - s * 0.32, cx + s * 0.16, cy - s * 0.08);
		p.stroke(kInk, s * 0.1 + 5, true);
		p.stroke(kWhite, s * 0.1);
		const double head[] = {cx + s * 0.04, cy - s * 0.12, cx + s * 0.3, cy - s * 0.16, cx + s * 0.2, cy + s * 0.08};
		p.polygon(head, 3);
		p.fill(kWhite, true);
		p.stroke(kInk, 2);
	} else {
		const char* words[] = {"", "", "x2", "x3", "x5"};
		gradientText(p, words[type], cx - s * 0.42, cy - s * 0.32, s * 0.84, s * 0.64, s * 0.5, kWhite,
		             Rgba::bytes(255, 220, 100), 3, "DejaVu Sans Bold Oblique");
	}
	bubbleShine(p);
}

// --- HUD pieces ---

// Multiplier glyphs "0123456789+": all 48 px tall; "+" is drawn as the
// times sign, since the label shows the double-score rate ("+2" reads x2).
void drawMultiplierGlyph(Paint& p, int index) {
	const Rgba top = Rgba::bytes(255, 250, 200), bottom = palette::prop[1];
	if (index == 10) {
		gradientText(p, "\u00d7", 0, 2, p.width(), p.height() - 4, 44, top, bottom, 3.5);
	} else {
		gradientText(p, std::string(1, static_cast<char>('0' + index)), 0, 2, p.width(), p.height() - 4, 44, top,
		             bottom, 3.5);
	}
}

// Stars to the next checkpoint: a little planet with a flag planted on it.
void drawStarCount(Paint& p) {
	const double cx = 40;
	cairo_t* cr = p.cr();
	cairo_new_path(cr);
	cairo_move_to(cr, cx, 34);
	cairo_line_to(cr, cx, 6);
	p.stroke(kInk, 6, true);
	p.stroke(Rgba::bytes(230, 230, 240), 3);
	const double flag[] = {cx + 1, 6, cx + 26, 12, cx + 1, 20};
	p.polygon(flag, 3);
	p.fillVertical(palette::buttonClose.shade(0.3), palette::buttonClose.shade(-0.2), true);
	p.stroke(kInk, 2.5);
	p.circle(cx, 52, 24);
	fillRadialStops(p, cx - 8, 44, 34,
	                {{0, Rgba::bytes(200, 230, 255)}, {0.5, Rgba::bytes(110, 160, 240)}, {1, Rgba::bytes(50, 80, 170)}},
	                true);
	p.stroke(kInk, 3);
	p.circle(cx + 8, 58, 5);
	p.fill(Rgba::bytes(60, 100, 190, 200));
	p.circle(cx - 9, 60, 3.5);
	p.fill(Rgba::bytes(60, 100, 190, 200));
	p.star(cx - 2, 50, 10, 4.5, 5);
	p.fill(palette::textGold, true);
	p.stroke(kInk, 1.8);
}

// Cooling face of the magnet button, under its refill bar: the same dim
// disc as the other three prop buttons, with a grey magnet.

void drawTapToStart(Paint& p) {
	const double w = p.width(), h = p.height();
	p.save();
	p.translate(w * 0.5, h * 0.5);
	p.scale(w * 0.5, h * 0.42);
	p.circle(0, 0, 1);
	fillRadialStops(
	    p, 0, 0, 1,
	    {{0, Rgba::bytes(40, 30, 90, 150)}, {0.7, Rgba::bytes(40, 30, 90, 90)}, {1, Rgba::bytes(40, 30, 90, 0)}});
	p.restore();
	gradientText(p, "TAP TO START", 16, 8, w - 32, h - 16, 60, kWhite, palette::textGold, 5);
}

}  // namespace

void addPropArt(AssetSet& set) {
	const std::string atlas = "gamescene0";
	set.frame(atlas, "ship.png", 200, 112, drawShip);
	for (int f = 0; f < 2; ++f) {
		set.frame(atlas, "shiptail_" + std::to_string(f) + ".png", 60, 36, [f](Paint& p) { drawShipTail(p, f); });
	}
	for (int f = 0; f < 4; ++f) {
		set.frame(atlas, "shipout_" + std::to_string(f) + ".png", 110, 130, [f](Paint& p) { drawShipOut(p, f); });
	}
	for (int t = 0; t < 5; ++t) {
		set.frame(atlas, "g_small_prop" + std::to_string(t) + ".png", 60, 60, [t](Paint& p) { drawPickup(p, t); });
	}
	for (int i = 0; i <= 10; ++i) {
		set.frame(atlas, "ui_double_e" + std::to_string(i) + ".png", i == 10 ? 34 : 36, 48,
		          [i](Paint& p) { drawMultiplierGlyph(p, i); });
	}
	set.frame(atlas, "g_ui_starcount.png", 80, 80, drawStarCount);
	set.frame(atlas, "tap_to_start.png", 460, 96, drawTapToStart);
}

}  // namespace assetgen::playfield
