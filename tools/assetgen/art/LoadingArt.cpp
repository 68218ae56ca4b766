// The loading screens ("loading" atlas): sky, shade, turning stars, the
// title hero, caption, progress dots and the little ship that crosses the
// screen while a texture set loads.
#include <cmath>

#include "art/Art.h"
#include "art/Palette.h"
#include "art/ui/UiKit.h"

namespace assetgen {

namespace {

using namespace ui;

// Used by every frame that addLoadingArt registers, so the whole loading screen is kept in this
// one atlas.
constexpr const char* kAtlas = "loading";

// Drawn at scale 2, so it is soft by nature: broad gradients, few stars.
void drawBack(Paint& p) {
	const double W = p.width(), H = p.height();
	p.rect(0, 0, W, H);
	p.fillVertical(palette::skyTop, palette::skyBottom);
	p.glow(W * 0.5, H * 0.55, W * 0.42, Rgba::bytes(90, 70, 170).withAlpha(0.45));
	p.glow(W * 0.18, H * 0.25, W * 0.3, Rgba::bytes(40, 90, 170).withAlpha(0.35));
	p.glow(W * 0.85, H * 0.7, W * 0.3, Rgba::bytes(150, 60, 140).withAlpha(0.3));
	// The stars come from a generator seeded with a fixed name, and each one takes four draws in
	// order: x, y, radius, then alpha. Adding, removing or reordering a draw shifts every star
	// after it.
	Lcg rnd("load_back");
	for (int i = 0; i < 90; ++i) {
		const double x = rnd.range(0, W), y = rnd.range(0, H), r = rnd.range(0.4, 1.3);
		p.circle(x, y, r);
		p.fill(Rgba{1, 1, 1, rnd.range(0.3, 0.9)});
	}
	// Distant hills along the bottom.
	cairo_t* cr = p.cr();
	cairo_new_path(cr);
	cairo_move_to(cr, 0, H);
	// Thirteen ridge points from the left edge to the right. The two sines add at most 16 + 10 =
	// 26 to the base height of 34, so the ridge stays between 8 and 60 units above the bottom edge
	// and never dips out of the frame.
	for (int i = 0; i <= 12; ++i) {
		const double x = W * i / 12.0;
		cairo_line_to(cr, x, H - 34 - 16 * std::sin(i * 1.7) - 10 * std::sin(i * 0.6));
	}
	cairo_line_to(cr, W, H);
	cairo_close_path(cr);
	p.fillVertical(Rgba::bytes(30, 20, 70), Rgba::bytes(14, 10, 36));
}

// Draws count triangles that share the centre, alternating long wide rays (even i) with short
// narrow ones (odd i). With count 16 the rays are 22.5 degrees apart and their half-widths are
// about 6.2 and 3.9 degrees, which leaves a gap of some 12 degrees between neighbours. Keep count
// even: an odd count would put two long rays side by side where the circle closes.
void rayBurst(Paint& p, double cx, double cy, double r, Rgba colour, int count) {
	cairo_t* cr = p.cr();
	for (int i = 0; i < count; ++i) {
		const double a = i * 2 * M_PI / count, half = M_PI / count * (i % 2 ? 0.35 : 0.55);
		const double len = i % 2 ? r * 0.78 : r;
		cairo_new_path(cr);
		cairo_move_to(cr, cx, cy);
		cairo_line_to(cr, cx + len * std::cos(a - half), cy + len * std::sin(a - half));
		cairo_line_to(cr, cx + len * std::cos(a + half), cy + len * std::sin(a + half));
		cairo_close_path(cr);
		// The fade runs over this ray's own len, so short rays also reach zero alpha at their tips
		// and show no hard outer edge.
		p.fillRadial(cx, cy, len, colour, colour.withAlpha(0));
	}
}

// Coordinates are literal pixels for the 170 x 96 frame and do not follow the frame size. Parts
// are painted back to front: the hull's top edge lies near y 51, so it hides the foot of the mast
// (down to 64) and of both sails (down to 58).
void drawShip(Paint& p) {
	cairo_t* cr = p.cr();
	// Sail behind, on a mast.
	p.rect(84, 6, 5, 58);
	p.fill(Rgba::bytes(110, 60, 30), true);
	p.stroke(palette::ink, 2);
	cairo_new_path(cr);
	cairo_move_to(cr, 88, 8);
	cairo_curve_to(cr, 126, 18, 132, 42, 122, 58);
	cairo_line_to(cr, 88, 58);
	cairo_close_path(cr);
	p.fillVertical(palette::hero[0].shade(0.35), palette::hero[0].shade(-0.2), true);
	p.stroke(palette::ink, 2.5);
	// Moon emblem on the sail.
	p.save();
	p.circle(104, 34, 10);
	p.circle(108, 31, 8.5);
	// Even-odd leaves a point inside both circles unpainted, which cuts the crescent. The fill
	// rule belongs to cairo's saved state, so the restore below keeps it from reaching later
	// fills.
	cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
	p.fill(Rgba::bytes(255, 240, 170));
	p.restore();
	cairo_new_path(cr);
	cairo_move_to(cr, 84, 10);
	cairo_curve_to(cr, 60, 22, 56, 44, 62, 58);
	cairo_line_to(cr, 84, 58);
	cairo_close_path(cr);
	p.fillVertical(Rgba::bytes(240, 236, 250), Rgba::bytes(170, 170, 210), true);
	p.stroke(palette::ink, 2.5);
	// Hull.
	cairo_new_path(cr);
	cairo_move_to(cr, 6, 52);
	cairo_line_to(cr, 164, 50);
	cairo_curve_to(cr, 154, 74, 136, 86, 110, 88);
	cairo_line_to(cr, 46, 88);
	cairo_curve_to(cr, 26, 86, 12, 72, 6, 52);
	cairo_close_path(cr);
	p.fillVertical(Rgba::bytes(190, 110, 60), Rgba::bytes(100, 50, 24), true);
	p.stroke(palette::ink, 3);
	p.rect(10, 56, 150, 5);
	p.fillVertical(Rgba::bytes(255, 232, 150), Rgba::bytes(200, 134, 30), true);
	p.stroke(palette::ink, 1.5);
	for (int i = 0; i < 4; ++i) {
		p.circle(48 + i * 24, 72, 4.5);
		p.fill(Rgba::bytes(255, 230, 140), true);
		p.stroke(palette::ink, 1.5);
	}
	// Bow lantern.
	p.glow(160, 44, 14, Rgba::bytes(255, 200, 90).withAlpha(0.7));
	p.circle(160, 44, 5);
	p.fill(Rgba::bytes(255, 220, 120), true);
	p.stroke(palette::ink, 1.5);
	// A tiny ninja at the helm.
	ninjaHead(p, 36, 40, 26, palette::hero[0]);
}

// Exhaust sparks behind the ship; its right end tucks under the stern.
void drawTail(Paint& p, int frame) {
	const double W = p.width(), H = p.height();
	const double cy = H * 0.5;
	const double base = W * 0.56;  // the ship's stern covers what lies right of this
	cairo_t* cr = p.cr();
	p.glow(base, cy, H * 0.5, Rgba::bytes(255, 170, 80).withAlpha(0.5));
	// Three flames, each painted over the last, go from long, wide and orange to short, narrow and
	// nearly white. Frame 1 is shorter but fatter than frame 0, so swapping them flickers. At 80 x
	// 40 base is 44.8, and the outer flame is about 43.9 long in frame 0 and 38.6 in frame 1, so
	// its tip stays inside the left edge.
	for (int layer = 0; layer < 3; ++layer) {
		const double len = base * (0.98 - layer * 0.25) * (frame ? 0.88 : 1.0);
		const double th = H * (0.34 - layer * 0.09) * (frame ? 1.12 : 0.92);
		cairo_new_path(cr);
		cairo_move_to(cr, base + 4, cy - th);
		cairo_curve_to(cr, base - len * 0.5, cy - th * 0.9, base - len * 0.8, cy - th * 0.3, base - len, cy);
		cairo_curve_to(cr, base - len * 0.8, cy + th * 0.3, base - len * 0.5, cy + th * 0.9, base + 4, cy + th);
		cairo_close_path(cr);
		const Rgba c = layer == 0   ? Rgba::bytes(255, 120, 60).withAlpha(0.65)
		               : layer == 1 ? Rgba::bytes(255, 200, 80).withAlpha(0.85)
		                            : Rgba::bytes(255, 255, 220).withAlpha(0.95);
		// Full colour at base, clear at the tip. Cairo pads a gradient beyond its ends, so the 4
		// pixels right of base stay at full colour.
		cairo_pattern_t* g = cairo_pattern_create_linear(base, 0, base - len, 0);
		cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, c.a);
		cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
		cairo_set_source(cr, g);
		cairo_fill(cr);
		cairo_pattern_destroy(g);
	}
	// A separate seed per frame moves the sparks between the two frames.
	Lcg rnd(frame ? "load_shiptail_1" : "load_shiptail_0");
	for (int i = 0; i < 7; ++i) {
		const double x = rnd.range(4, base - 6), y = cy + rnd.range(-H * 0.35, H * 0.35);
		p.star(x, y, rnd.range(2.5, 5), 1, 4);
		p.fill(Rgba::bytes(255, 240, 180).withAlpha(rnd.range(0.5, 1)));
	}
}

}  // namespace

void addLoadingArt(AssetSet& set) {
	set.frame(kAtlas, "load_back.png", 584, 392, drawBack);
	// Scaled 28 over the screen: a vignette, clear in the middle.
	set.frame(kAtlas, "load_shadow.png", 42, 28, [](Paint& p) {
		p.save();
		// Squashes a 42 x 42 square onto the 42 x 28 frame, so the circular gradient below becomes
		// an ellipse that fits it.
		p.scale(1, 28.0 / 42.0);
		p.rect(0, 0, 42, 42);
		// The corners lie about 29.7 from the centre, so radius 30 brings them almost to the full
		// 0.9 alpha, while the middles of the edges, at 21, get only about 0.36.
		cairo_pattern_t* g = cairo_pattern_create_radial(21, 21, 6, 21, 21, 30);
		cairo_pattern_add_color_stop_rgba(g, 0, 0.02, 0.02, 0.1, 0);
		cairo_pattern_add_color_stop_rgba(g, 0.55, 0.02, 0.02, 0.1, 0.25);
		cairo_pattern_add_color_stop_rgba(g, 1, 0.02, 0.02, 0.1, 0.9);
		cairo_set_source(p.cr(), g);
		cairo_fill(p.cr());
		cairo_pattern_destroy(g);
		p.restore();
	});
	set.frame(kAtlas, "load_star0.png", 300, 300, [](Paint& p) {
		rayBurst(p, 150, 150, 150, Rgba::bytes(255, 220, 120).withAlpha(0.55), 16);
		p.glow(150, 150, 90, Rgba::bytes(255, 240, 190).withAlpha(0.6));
		p.star(150, 150, 64, 28, 5);
		p.fillVertical(Rgba::bytes(255, 250, 200), Rgba::bytes(250, 190, 50), true);
		p.stroke(Rgba::bytes(255, 255, 255).withAlpha(0.6), 3);
	});
	set.frame(kAtlas, "load_star1.png", 170, 170, [](Paint& p) {
		p.glow(85, 85, 84, Rgba::bytes(255, 220, 120).withAlpha(0.45));
		rayBurst(p, 85, 85, 84, Rgba::bytes(255, 230, 150).withAlpha(0.45), 10);
		shinyStar(p, 85, 85, 100, palette::textGold);
	});
	// Centred at (480, 350) over the turning star at (480, 250): the title on
	// top, the hero leaping out of the star below it.
	set.frame(kAtlas, "load_backhero.png", 400, 340, [](Paint& p) {
		// The hero goes first, so the title paints over whatever reaches into the top 80 pixels.
		ninjaLeap(p, 196, 222, 200, palette::hero[0]);
		Letters title = goldLetters();
		title.outlineWidth = 5;
		title.shadow = 4;
		letters(p, "MOONVAULT", 0, 0, 400, 80, 62, title);
	});
	set.frame(kAtlas, "load_word.png", 230, 56, [](Paint& p) {
		Letters st = whiteLetters();
		st.outlineWidth = 4;
		letters(p, "LOADING", 0, 0, 230, 56, 40, st);
	});
	set.frame(kAtlas, "load_dot.png", 22, 22, [](Paint& p) {
		p.glow(11, 11, 11, Rgba::bytes(255, 220, 120).withAlpha(0.7));
		p.circle(11, 11, 5.5);
		p.fillVertical(Rgba::bytes(255, 250, 210), Rgba::bytes(250, 180, 40), true);
		p.stroke(palette::ink, 1.5);
	});
	set.frame(kAtlas, "load_ship.png", 170, 96, drawShip);
	set.frame(kAtlas, "load_shiptail_0.png", 80, 40, [](Paint& p) { drawTail(p, 0); });
	set.frame(kAtlas, "load_shiptail_1.png", 80, 40, [](Paint& p) { drawTail(p, 1); });
}

}  // namespace assetgen
