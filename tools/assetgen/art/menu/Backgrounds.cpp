// The two menu backgrounds. Each texture is one panorama: the wide-screen
// side pieces are its outer strips, so the three frames join without a seam
// (and filtering at a frame edge only reads the next strip of the same sky).
//
// The textures are JPEGs, which the atlas writer does not make, so each is a
// picture plus a hand-written frame list naming it.
#include <cmath>
#include <cstdio>
#include <string>

#include "art/Palette.h"
#include "art/menu/MenuParts.h"
#include "art/ui/UiKit.h"

namespace assetgen::menu {

namespace {

using namespace ui;

// Panorama: side strips of 100 around the 1022 wide centre; 768 high covers
// the tallest screens (the design's 640 centred).
constexpr int kSide = 100;
// The three widths add up to 1222, and framePlist cuts the texture at x 100 and 1122 from these
// same constants. Changing one moves the cuts and the drawing together.
constexpr int kCentre = 1022;
constexpr int kWidth = kSide * 2 + kCentre;
constexpr int kHeight = 768;

// Design point (x, y) of the 960 x 640 layout to panorama pixels.
double px(double x) {
	return kSide + kCentre * 0.5 + (x - 480);
}
double py(double y) {
	return kHeight * 0.5 - (y - 320);
}

std::string framePlist(const std::string& texture, const std::string& left, const std::string& centre,
                       const std::string& right) {
	std::string out =
	    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
	    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
	    "<plist version=\"1.0\">\n<dict>\n\t<key>frames</key>\n\t<dict>\n";
	struct Entry {
		const std::string* name;
		int x, w;
	};
	// Sorted by name, as the atlas writer does.
	Entry entries[3] = {{&centre, kSide, kCentre}, {&left, 0, kSide}, {&right, kSide + kCentre, kSide}};
	for (const Entry& e : entries) {
		char line[400];
		std::snprintf(
		    line, sizeof(line),
		    "\t\t<key>%s</key>\n\t\t<dict>\n\t\t\t<key>frame</key>\n\t\t\t<string>{{%d,0},{%d,%d}}</string>\n"
		    "\t\t\t<key>offset</key>\n\t\t\t<string>{0,0}</string>\n\t\t\t<key>rotated</key>\n\t\t\t<false/>\n"
		    "\t\t\t<key>sourceSize</key>\n\t\t\t<string>{%d,%d}</string>\n\t\t</dict>\n",
		    e.name->c_str(), e.x, e.w, kHeight, e.w, kHeight);
		out += line;
	}
	char meta[200];
	std::snprintf(meta, sizeof(meta), "\t\t<key>size</key>\n\t\t<string>{%d,%d}</string>\n", kWidth, kHeight);
	out += "\t</dict>\n\t<key>metadata</key>\n\t<dict>\n\t\t<key>format</key>\n\t\t<integer>2</integer>\n";
	out += meta;
	out += "\t\t<key>textureFileName</key>\n\t\t<string>" + texture + "</string>\n\t</dict>\n</dict>\n</plist>\n";
	return out;
}

// One colour of a vertical gradient; at runs from 0 at the top edge to 1 at the bottom.
struct Stop {
	double at;
	Rgba c;
};

void sky(Paint& p, const Stop* stops, int n) {
	cairo_t* cr = p.cr();
	cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kHeight);
	for (int i = 0; i < n; ++i)
		cairo_pattern_add_color_stop_rgb(g, stops[i].at, stops[i].c.r, stops[i].c.g, stops[i].c.b);
	cairo_rectangle(cr, 0, 0, kWidth, kHeight);
	cairo_set_source(cr, g);
	cairo_fill(cr);
	cairo_pattern_destroy(g);
}

// Small stars everywhere, a few bright twinkles; denser towards the top.
void starField(Paint& p, const std::string& seed, int count, double maxY, Rgba tint) {
	// The seed text fixes the sequence, so a given seed gives the same sky on each run. Values are
	// drawn in a set order, and adding or removing a draw shifts all the stars after it.
	Lcg rnd(seed);
	for (int i = 0; i < count; ++i) {
		const double x = rnd.range(0, kWidth);
		// The power pulls values towards 0, the top: a draw of 0.5 lands at 0.38 of maxY. The
		// radius below uses a cube, so 0.5 gives only 0.66 and stars near the full 1.8 are rare.
		const double y = maxY * std::pow(rnd.next(), 1.4);
		const double r = 0.5 + 1.3 * std::pow(rnd.next(), 3);
		// Brightness also falls with y, down to 40 percent of the drawn value at maxY, so the
		// field fades out without a hard edge.
		const double a = rnd.range(0.35, 1.0) * (1 - 0.6 * y / maxY);
		p.circle(x, y, r);
		p.fill(tint.withAlpha(a));
	}
	// Whole-number division: 420 stars bring 19 twinkles and 240 bring 10, while a count below 22
	// brings none.
	for (int i = 0; i < count / 22; ++i) {
		const double x = rnd.range(10, kWidth - 10), y = rnd.range(10, maxY * 0.8), s = rnd.range(5, 11);
		p.glow(x, y, s * 1.8, tint.withAlpha(0.35));
		p.star(x, y, s, s * 0.16, 4);
		p.fill(Rgba{1, 1, 1, 0.9});
	}
}

// A ridge of hills from x 0 to the panorama's width, base at the bottom.
void ridge(Paint& p, const std::string& seed, double y, double amp, Rgba top, Rgba bottom) {
	Lcg rnd(seed);
	const double ph1 = rnd.range(0, 6), ph2 = rnd.range(0, 6), f1 = rnd.range(0.004, 0.007),
	             f2 = rnd.range(0.012, 0.02);
	cairo_t* cr = p.cr();
	cairo_new_path(cr);
	cairo_move_to(cr, 0, kHeight);
	for (int x = 0; x <= kWidth + 6; x += 6) {
		const double h =
		    amp * (0.6 * std::sin(x * f1 + ph1) + 0.3 * std::sin(x * f2 + ph2) + 0.1 * std::sin(x * 0.05 + ph1));
		cairo_line_to(cr, x, y - h);
	}
	cairo_line_to(cr, kWidth, kHeight);
	cairo_close_path(cr);
	p.fillVertical(top, bottom);
}

// A pagoda silhouette standing on baseY, `s` high, with lit windows.
void pagoda(Paint& p, double cx, double baseY, double s, Rgba body, Rgba light) {
	const int tiers = 4;
	double y = baseY;
	for (int t = 0; t < tiers; ++t) {
		// Walls narrow from 0.34 s to 0.16 s over the four tiers. Each tier rises 0.22 s, so four
		// reach 0.88 s and the spire brings the total to s.
		const double w = s * (0.34 - t * 0.06), h = s * 0.16;
		p.rect(cx - w * 0.5, y - h, w, h);
		p.fill(body);
		p.rect(cx - w * 0.14, y - h * 0.72, w * 0.28, h * 0.45);
		p.fill(light);
		// Roof with upturned ends.
		cairo_t* cr = p.cr();
		const double rw = w * 0.9 + s * 0.08;
		cairo_new_path(cr);
		cairo_move_to(cr, cx - rw, y - h - s * 0.015);
		cairo_curve_to(cr, cx - rw * 0.5, y - h, cx - rw * 0.3, y - h - s * 0.07, cx, y - h - s * 0.08);
		cairo_curve_to(cr, cx + rw * 0.3, y - h - s * 0.07, cx + rw * 0.5, y - h, cx + rw, y - h - s * 0.015);
		cairo_line_to(cr, cx + rw * 0.8, y - h + s * 0.02);
		cairo_line_to(cr, cx - rw * 0.8, y - h + s * 0.02);
		cairo_close_path(cr);
		p.fill(body);
		// The roof peak is 0.08 s above its wall but the next tier starts only 0.06 s up, so its
		// wall overlaps the peak and no gap shows.
		y -= h + s * 0.06;
	}
	// The spire reaches 0.12 s up and also 0.02 s down into the top roof, which keeps it attached.
	p.rect(cx - s * 0.008, y - s * 0.12, s * 0.016, s * 0.14);
	p.fill(body);
}

void pine(Paint& p, double cx, double baseY, double s, Rgba c) {
	for (int i = 0; i < 3; ++i) {
		const double w = s * (0.34 - i * 0.08), top = baseY - s * (0.3 + i * 0.24);
		const double pts[] = {cx - w,        baseY - s * (0.08 + i * 0.24), cx + w, baseY - s * (0.08 + i * 0.24), cx,
		                      top - s * 0.12};
		p.polygon(pts, 3);
		p.fill(c);
	}
	p.rect(cx - s * 0.03, baseY - s * 0.1, s * 0.06, s * 0.1);
	p.fill(c);
}

void moon(Paint& p, double cx, double cy, double r, bool crescent) {
	p.glow(cx, cy, r * 3.2, Rgba::bytes(140, 170, 255).withAlpha(0.22));
	p.glow(cx, cy, r * 1.8, Rgba::bytes(220, 230, 255).withAlpha(0.35));
	cairo_t* cr = p.cr();
	if (crescent) {
		p.save();
		p.circle(cx, cy, r);
		p.circle(cx + r * 0.42, cy - r * 0.2, r * 0.86);
		// Even-odd keeps the areas lying in just one of the two circles. That includes the part of
		// the second circle outside the moon, but the fill below covers only the moon's own
		// circle, so a crescent remains. The save and restore keep the clip and the fill rule from
		// reaching later drawing.
		cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
		cairo_clip(cr);
		p.circle(cx, cy, r);
		p.fillRadial(cx - r * 0.3, cy - r * 0.2, r * 1.3, Rgba::bytes(255, 250, 225), Rgba::bytes(230, 210, 170));
		p.restore();
		return;
	}
	p.circle(cx, cy, r);
	p.fillRadial(cx - r * 0.3, cy - r * 0.3, r * 1.4, Rgba::bytes(255, 252, 235), Rgba::bytes(214, 210, 226));
	Lcg rnd("moon craters");
	for (int i = 0; i < 9; ++i) {
		// A crater lies at most 0.7 r out and is at most 0.18 r in radius, so it ends by 0.88 r
		// and never crosses the moon's edge.
		const double a = rnd.range(0, 2 * M_PI), d = rnd.range(0, r * 0.7), cr2 = rnd.range(r * 0.06, r * 0.18);
		p.circle(cx + d * std::cos(a), cy + d * std::sin(a), cr2);
		p.fill(Rgba::bytes(170, 170, 200).withAlpha(0.35));
	}
}

// Soft banks of cloud: overlapping radial puffs.
void clouds(Paint& p, const std::string& seed, double y, double spread, int puffs, Rgba c) {
	Lcg rnd(seed);
	for (int i = 0; i < puffs; ++i) {
		const double x = rnd.range(-40, kWidth + 40), yy = y + rnd.range(-spread, spread), r = rnd.range(40, 110);
		p.save();
		// Moving before scaling flattens each puff around its own centre. The other way round, its
		// height in the sky would be scaled too.
		p.translate(x, yy);
		p.scale(1.0, 0.42);
		// The alpha passed in is the upper limit: with 0.28 a puff gets between 0.14 and 0.28, and
		// overlapping puffs build up from there.
		p.glow(0, 0, r, c.withAlpha(c.a * rnd.range(0.5, 1.0)));
		p.restore();
	}
}

// A few of the game's stars hanging in the sky, as in play.
void floatingStar(Paint& p, double cx, double cy, double s, Rgba colour) {
	p.glow(cx, cy, s * 1.2, colour.withAlpha(0.35));
	shinyStar(p, cx, cy, s, colour);
}

void drawMain(Paint& p) {
	const Stop stops[] = {{0.0, Rgba::bytes(8, 10, 38)},
	                      {0.45, Rgba::bytes(22, 30, 92)},
	                      {0.78, Rgba::bytes(54, 44, 122)},
	                      {1.0, palette::skyBottom}};
	sky(p, stops, 4);
	// Milky way: a faint diagonal band.
	p.save();
	p.translate(kWidth * 0.5, kHeight * 0.36);
	p.rotate(-16);
	p.scale(1, 0.16);
	p.glow(0, 0, kWidth * 0.62, Rgba::bytes(120, 140, 230).withAlpha(0.22));
	p.restore();
	starField(p, "main stars", 420, kHeight * 0.85, Rgba::bytes(235, 240, 255));
	moon(p, px(872), py(505), 58, false);
	clouds(p, "main clouds high", py(300), 30, 26, Rgba::bytes(90, 100, 190).withAlpha(0.28));
	floatingStar(p, px(150), py(330), 46, palette::textGold);
	floatingStar(p, px(300), py(250), 30, palette::hero[0]);
	floatingStar(p, px(700), py(300), 36, palette::textGold);
	floatingStar(p, px(880), py(230), 26, palette::hero[4]);
	floatingStar(p, px(-40), py(240), 28, palette::hero[3]);
	floatingStar(p, px(1010), py(360), 30, palette::hero[1]);
	// Far ridge, pagodas on the middle ridge, pines in front.
	ridge(p, "main ridge far", py(170), 40, Rgba::bytes(44, 40, 110), Rgba::bytes(34, 28, 84));
	clouds(p, "main mist", py(140), 16, 30, Rgba::bytes(120, 110, 200).withAlpha(0.3));
	ridge(p, "main ridge mid", py(110), 34, Rgba::bytes(28, 24, 72), Rgba::bytes(20, 16, 54));
	const Rgba dark = Rgba::bytes(14, 12, 40);
	pagoda(p, px(90), py(130), 170, Rgba::bytes(24, 20, 62), Rgba::bytes(255, 190, 90).withAlpha(0.8));
	pagoda(p, px(860), py(118), 130, Rgba::bytes(24, 20, 62), Rgba::bytes(255, 190, 90).withAlpha(0.8));
	ridge(p, "main ridge near", py(60), 24, dark, Rgba::bytes(8, 6, 24));
	Lcg rnd("main pines");
	for (int i = 0; i < 16; ++i) {
		const double x = rnd.range(-20, kWidth + 20);
		// One draw a statement (argument order is the compiler's choice), the later one first as the art was made.
		const double height = rnd.range(50, 90);
		const double lift = rnd.range(0, 30);
		pine(p, x, py(40) + lift, height, dark);
	}
	// The title, high in the sky above the desk.
	Letters title = goldLetters();
	title.outlineWidth = 6;
	title.shadow = 5;
	p.glow(px(480), py(450), 220, Rgba::bytes(255, 220, 140).withAlpha(0.18));
	letters(p, "MOONVAULT", px(480) - 300, py(450) - 60, 600, 110, 96, title);
	Letters tag = whiteLetters();
	tag.outlineWidth = 3;
	tag.top = Rgba::bytes(220, 230, 255);
	tag.bottom = Rgba::bytes(170, 190, 250);
	letters(p, "leap from star to star", px(480) - 220, py(380) - 20, 440, 40, 26, tag);
}

void lantern(Paint& p, double cx, double cy, double s, Rgba c) {
	p.glow(cx, cy, s * 1.6, c.withAlpha(0.45));
	p.ellipse(cx, cy, s * 0.42, s * 0.5);
	p.fillVertical(c.shade(0.35), c.shade(-0.2), true);
	p.stroke(Rgba::bytes(40, 10, 20), 2);
	for (int i = -1; i <= 1; ++i) {
		p.ellipse(cx, cy, s * 0.42 * (1 - std::abs(i) * 0.55), s * 0.5);
		p.stroke(Rgba::bytes(120, 30, 20).withAlpha(0.5), 1.2);
	}
	// Both caps are filled as one path. Each overlaps the body by 0.02 s, so no gap opens at its
	// rounded ends.
	p.rect(cx - s * 0.2, cy - s * 0.58, s * 0.4, s * 0.1);
	p.rect(cx - s * 0.2, cy + s * 0.48, s * 0.4, s * 0.1);
	p.fill(Rgba::bytes(40, 20, 30));
}

void drawHome(Paint& p) {
	// Warmer: a violet dusk with a rose glow at the horizon.
	const Stop stops[] = {{0.0, Rgba::bytes(22, 10, 48)},
	                      {0.4, Rgba::bytes(62, 22, 96)},
	                      {0.72, Rgba::bytes(140, 56, 126)},
	                      {1.0, Rgba::bytes(220, 110, 120)}};
	sky(p, stops, 4);
	// Nebula swirls.
	p.glow(px(250), py(470), 300, Rgba::bytes(90, 60, 200).withAlpha(0.3));
	p.glow(px(820), py(520), 260, Rgba::bytes(220, 80, 170).withAlpha(0.22));
	starField(p, "home stars", 240, kHeight * 0.6, Rgba::bytes(255, 236, 240));
	moon(p, px(120), py(520), 44, true);
	clouds(p, "home clouds", py(260), 40, 30, Rgba::bytes(255, 140, 170).withAlpha(0.22));
	// Distant city of roofs with lit windows on the horizon.
	ridge(p, "home ridge far", py(150), 30, Rgba::bytes(96, 40, 100), Rgba::bytes(70, 28, 80));
	Lcg rnd("home roofs");
	for (int i = 0; i < 11; ++i) {
		const double x = rnd.range(0, kWidth);
		const double height = rnd.range(70, 130);
		const double lift = rnd.range(0, 20);
		pagoda(p, x, py(110) + lift, height, Rgba::bytes(60, 22, 70), Rgba::bytes(255, 200, 120).withAlpha(0.7));
	}
	ridge(p, "home ridge near", py(90), 20, Rgba::bytes(44, 16, 56), Rgba::bytes(26, 8, 36));
	// The stage the big hero stands on, lit from below, with a halo behind.
	const double sx = px(585), sy = py(165);
	p.glow(px(585), py(330), 240, Rgba::bytes(255, 210, 150).withAlpha(0.28));
	p.glow(px(585), py(330), 130, Rgba::bytes(255, 240, 210).withAlpha(0.25));
	p.ellipse(sx, sy + 18, 190, 46);
	p.fill(Rgba::bytes(20, 8, 30).withAlpha(0.6));
	p.ellipse(sx, sy, 180, 42);
	p.fillVertical(Rgba::bytes(120, 70, 130), Rgba::bytes(60, 30, 70), true);
	p.stroke(Rgba::bytes(255, 210, 120).withAlpha(0.9), 3);
	p.ellipse(sx, sy - 4, 150, 30);
	p.stroke(Rgba::bytes(255, 230, 180).withAlpha(0.45), 2);
	p.rect(sx - 180, sy, 360, 34);
	p.fillVertical(Rgba::bytes(60, 30, 70), Rgba::bytes(30, 12, 40));
	p.ellipse(sx, sy + 34, 180, 42);
	p.fill(Rgba::bytes(30, 12, 40));
	p.ellipse(sx, sy, 180, 42);
	p.fillVertical(Rgba::bytes(130, 80, 140), Rgba::bytes(70, 36, 80), true);
	p.stroke(Rgba::bytes(255, 210, 120).withAlpha(0.9), 3);
	// Lanterns on strings across the top.
	cairo_t* cr = p.cr();
	for (int row = 0; row < 2; ++row) {
		const double y0 = py(610 - row * 40), sag = 40;
		cairo_new_path(cr);
		cairo_move_to(cr, 0, y0);
		cairo_curve_to(cr, kWidth * 0.3, y0 + sag, kWidth * 0.7, y0 + sag, kWidth, y0);
		p.stroke(Rgba::bytes(30, 10, 30).withAlpha(0.8), 2);
		for (int i = 1; i < 9; ++i) {
			const double t = i / 9.0;
			const double x = kWidth * t, y = y0 + sag * 3 * t * (1 - t) * 0.98 + 20;
			lantern(p, x + row * 60, y, row ? 22 : 28, row ? Rgba::bytes(255, 170, 60) : Rgba::bytes(240, 70, 60));
		}
	}
	// Drifting petals.
	Lcg petals("home petals");
	for (int i = 0; i < 50; ++i) {
		const double x = petals.range(0, kWidth), y = petals.range(py(560), py(60)), r = petals.range(2, 4.5);
		p.save();
		p.translate(x, y);
		p.rotate(petals.range(0, 180));
		p.ellipse(0, 0, r, r * 0.55);
		p.fill(Rgba::bytes(255, 190, 220).withAlpha(petals.range(0.4, 0.85)));
		p.restore();
	}
}

}  // namespace

void addMenuBackgrounds(AssetSet& set) {
	set.image("scene/bg.jpg", kWidth, kHeight, drawMain);
	// The texture name must match the image written just above. It carries no folder, as both
	// files go into scene/.
	set.file("scene/bg.plist", framePlist("bg.jpg", "main_bg_left.jpg", "main_bg.jpg", "main_bg_right.jpg"));
	set.image("scene/homeBg.jpg", kWidth, kHeight, drawHome);
	set.file("scene/homeBg.plist", framePlist("homeBg.jpg", "home_bg_left.jpg", "home_bg.jpg", "home_bg_right.jpg"));
}

}  // namespace assetgen::menu
