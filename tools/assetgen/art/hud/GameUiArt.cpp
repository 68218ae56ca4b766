// The clock, bars, checkpoint, alert, special-stage and effect pictures of
// "gamesceneui". Bars are drawn as pieces sharing one centre: the engine
// stacks them at the same position, so their channels must line up.
#include <cmath>

#include "art/Palette.h"
#include "art/hud/HudKit.h"
#include "art/hud/HudParts.h"

namespace assetgen::hud {

namespace {

const char* const kAtlas = "gamesceneui";

std::vector<std::string> digits() {
	std::vector<std::string> d;
	for (char c = '0'; c <= '9'; ++c)
		d.push_back(std::string(1, c));
	return d;
}

Lettering whiteLettering(double outline) {
	Lettering s;
	s.top = Rgba::bytes(255, 255, 255);
	s.bottom = Rgba::bytes(210, 222, 245);
	s.outline = palette::ink;
	s.outlineWidth = outline;
	s.shadow = outline * 0.7;
	return s;
}

// Time bar: 184 x 44 with a 160 x 24 channel; bonus bar: 144 x 30 with a
// 124 x 14 channel. Fill pictures are exactly the channel.
constexpr int kBigW = 184, kBigH = 44, kBigFillW = 160, kBigFillH = 24;
constexpr int kSmallW = 144, kSmallH = 30, kSmallFillW = 124, kSmallFillH = 14;

void capsule(Paint& p, double x, double y, double w, double h) {
	p.roundedRect(x, y, w, h, h * 0.5);
}

void addBars(AssetSet& set) {
	set.frame(kAtlas, "ui_power_big_back.png", kBigW, kBigH, [](Paint& p) {
		capsule(p, 2, 2, kBigW - 4, kBigH - 4);
		p.fillVertical(palette::panel.shade(0.1), palette::panel.shade(-0.45), true);
		p.stroke(palette::ink, 3);
		const double cx = (kBigW - kBigFillW) * 0.5, cy = (kBigH - kBigFillH) * 0.5;
		capsule(p, cx, cy, kBigFillW, kBigFillH);
		p.fill(Rgba::bytes(6, 8, 24).withAlpha(0.9));
	});
	// The fill is tinted red when time runs low and green above 40 s, so it
	// is lettered warm yellow: full red channel, colour left to the tint.
	set.frame(kAtlas, "ui_power_big_front.png", kBigFillW, kBigFillH, [](Paint& p) {
		capsule(p, 0, 0, kBigFillW, kBigFillH);
		p.fillVertical(Rgba::bytes(255, 250, 190), Rgba::bytes(255, 178, 30));
		capsule(p, 0, kBigFillH * 0.62, kBigFillW, kBigFillH * 0.38);
		p.fill(Rgba::bytes(230, 120, 10).withAlpha(0.45));
	});
	set.frame(kAtlas, "ui_power_big_front_2.png", kBigW, kBigH, [](Paint& p) {
		const double cx = (kBigW - kBigFillW) * 0.5, cy = (kBigH - kBigFillH) * 0.5;
		// Quarter marks (10 s each) across the channel.
		for (int i = 1; i < 4; ++i) {
			const double x = cx + kBigFillW * i / 4.0;
			cairo_move_to(p.cr(), x, cy + 3);
			cairo_line_to(p.cr(), x, cy + kBigFillH - 3);
			p.stroke(Rgba{0, 0, 0, 0.35}, 2);
		}
		capsule(p, cx + 6, cy + 2, kBigFillW - 12, kBigFillH * 0.36);
		p.fill(Rgba{1, 1, 1, 0.38});
		capsule(p, cx, cy, kBigFillW, kBigFillH);
		p.stroke(palette::ink, 2.5);
		capsule(p, 4.5, 4.5, kBigW - 9, kBigH - 9);
		p.stroke(palette::panelRim, 2);
	});
	set.frame(kAtlas, "ui_power_small_back.png", kSmallW, kSmallH, [](Paint& p) {
		capsule(p, 2, 2, kSmallW - 4, kSmallH - 4);
		p.fillVertical(palette::panel.shade(0.1), palette::panel.shade(-0.45), true);
		p.stroke(palette::ink, 2.5);
		capsule(p, 3.5, 3.5, kSmallW - 7, kSmallH - 7);
		p.stroke(palette::panelRim.withAlpha(0.8), 1.5);
		const double cx = (kSmallW - kSmallFillW) * 0.5, cy = (kSmallH - kSmallFillH) * 0.5;
		capsule(p, cx, cy, kSmallFillW, kSmallFillH);
		p.fill(Rgba::bytes(6, 8, 24).withAlpha(0.9));
	});
	// Light cyan: it flashes between white and a blue tint when full.
	set.frame(kAtlas, "ui_power_small_front.png", kSmallFillW, kSmallFillH, [](Paint& p) {
		capsule(p, 0, 0, kSmallFillW, kSmallFillH);
		p.fillVertical(Rgba::bytes(235, 252, 255), Rgba::bytes(120, 215, 255));
		capsule(p, 4, 1.5, kSmallFillW - 8, kSmallFillH * 0.38);
		p.fill(Rgba{1, 1, 1, 0.55});
	});
}

void star4(Paint& p, double x, double y, double r, Rgba c) {
	const double s = r * 0.25;
	const double pts[16] = {x, y - r, x + s, y - s, x + r, y, x + s, y + s,
	                        x, y + r, x - s, y + s, x - r, y, x - s, y - s};
	p.polygon(pts, 8);
	p.fill(c);
}

void addBarEffects(AssetSet& set) {
	// Overflow sparkle: twinkles sliding along the time bar (shown at x2).
	for (int i = 0; i < 7; ++i) {
		set.frame(kAtlas, frameName("ui_power_b_%d.png", i), 92, 24, [i](Paint& p) {
			Lcg rng("ui_power_b");
			for (int k = 0; k < 9; ++k) {
				const double base = rng.range(0, 92), y = rng.range(5, 19), phase = rng.range(0, 7);
				const double x = std::fmod(base + i * 6.0, 92.0);
				const double t = 0.5 + 0.5 * std::sin((i + phase) * 2 * M_PI / 7);
				const double r = 2 + 4 * t;
				p.glow(x, y, r * 1.8, Rgba::bytes(150, 255, 150).withAlpha(0.6 * t));
				star4(p, x, y, r, Rgba::bytes(240, 255, 230).withAlpha(0.5 + 0.5 * t));
			}
		});
	}
	// Centre burst / flash / full glow: a soft pulse swelling then fading.
	for (int i = 0; i < 7; ++i) {
		set.frame(kAtlas, frameName("ui_power_h_%d.png", i), 100, 36, [i](Paint& p) {
			const double t = std::sin(M_PI * (i + 0.5) / 7);
			p.save();
			p.scale(1, 36.0 / 100.0);
			p.glow(50, 50, 30 + 19 * t, Rgba::bytes(200, 245, 255).withAlpha(0.5 + 0.45 * t));
			p.glow(50, 50, 14 + 10 * t, Rgba::bytes(255, 255, 255).withAlpha(0.8 * t));
			p.restore();
			star4(p, 50, 18, 6 + 10 * t, Rgba{1, 1, 1, 0.4 + 0.5 * t});
		});
	}
	// Checkpoint side bursts: sparks fanning out to the left (the right one
	// is mirrored), spreading and fading over the seven frames.
	for (int i = 0; i < 7; ++i) {
		set.frame(kAtlas, frameName("ui_power_%d.png", i), 52, 52, [i](Paint& p) {
			const double t = (i + 1) / 7.0;
			const double fade = 1 - std::pow(t, 2.5) * 0.8;
			p.glow(36, 26, 10 + 8 * (1 - t), Rgba::bytes(255, 230, 120).withAlpha(0.7 * fade));
			Lcg rng("ui_power");
			for (int k = 0; k < 9; ++k) {
				const double a = M_PI + rng.range(-1.2, 1.2);
				const double d = (6 + 26 * t) * rng.range(0.7, 1.0);
				const double x = 36 + std::cos(a) * d, y = 26 + std::sin(a) * d;
				cairo_move_to(p.cr(), x - std::cos(a) * 6 * t, y - std::sin(a) * 6 * t);
				cairo_line_to(p.cr(), x, y);
				p.stroke(Rgba::bytes(255, 200, 60).withAlpha(0.8 * fade), 2.5);
				star4(p, x, y, 3 + 2 * (1 - t), Rgba::bytes(255, 255, 220).withAlpha(fade));
			}
		});
	}
}

void addTimeAlert(AssetSet& set) {
	// A red glow around the edges, clear in the middle (scaled to the screen).
	// A red band only along the edges, so bugs and stars stay clear: four
	// mitred strips, each fading inwards, so the corners do not double up.
	set.frame(kAtlas, "gui_timealert_egge.png", 290, 197, [](Paint& p) {
		cairo_t* cr = p.cr();
		const double w = p.width(), h = p.height();
		const double bx = 22, by = 15;
		struct Strip {
			double quad[8];
			double x0, y0, x1, y1;  // gradient from the edge inwards
		};
		const Strip strips[] = {
		    {{0, 0, w, 0, w - bx, by, bx, by}, 0, 0, 0, by},
		    {{0, h, w, h, w - bx, h - by, bx, h - by}, 0, h, 0, h - by},
		    {{0, 0, 0, h, bx, h - by, bx, by}, 0, 0, bx, 0},
		    {{w, 0, w, h, w - bx, h - by, w - bx, by}, w, 0, w - bx, 0},
		};
		for (const Strip& s : strips) {
			cairo_move_to(cr, s.quad[0], s.quad[1]);
			for (int i = 2; i < 8; i += 2)
				cairo_line_to(cr, s.quad[i], s.quad[i + 1]);
			cairo_close_path(cr);
			cairo_pattern_t* g = cairo_pattern_create_linear(s.x0, s.y0, s.x1, s.y1);
			cairo_pattern_add_color_stop_rgba(g, 0.0, 0.9, 0.03, 0.06, 0.85);
			cairo_pattern_add_color_stop_rgba(g, 0.3, 0.95, 0.08, 0.1, 0.45);
			cairo_pattern_add_color_stop_rgba(g, 1.0, 1, 0.1, 0.1, 0);
			cairo_set_source(cr, g);
			cairo_fill(cr);
			cairo_pattern_destroy(g);
		}
	});
	Lettering red = goldLettering(8);
	red.top = Rgba::bytes(255, 226, 190);
	red.bottom = Rgba::bytes(228, 20, 36);
	for (int n = 1; n <= 5; ++n) {
		set.frame(kAtlas, frameName("gui_timealert_%d.png", n), 150, 180,
		          [n, red](Paint& p) { word(p, std::to_string(n), 0, 0, 150, 180, 170, red); });
	}
}

void addCheckpoint(AssetSet& set) {
	GlyphFont seconds;
	seconds.atlas = kAtlas;
	seconds.pattern = "g_ui_cp_%d.png";
	seconds.chars = digits();
	seconds.chars.push_back("+");
	seconds.chars.push_back("s");
	seconds.height = 60;
	seconds.style = goldLettering(5);
	seconds.style.top = Rgba::bytes(236, 255, 190);
	seconds.style.bottom = Rgba::bytes(50, 190, 70);
	addGlyphFont(set, seconds);

	set.frame(kAtlas, "g_ui_cp_addtime.png", 92, 92, [](Paint& p) {
		p.glow(46, 50, 46, palette::prop[3].withAlpha(0.45));
		clockIcon(p, 44, 52, 30, Rgba::bytes(255, 255, 255), palette::prop[3]);
		// A "+" badge: the clock gives time.
		p.circle(70, 26, 15);
		p.fillVertical(palette::buttonGo.shade(0.3), palette::buttonGo.shade(-0.2), true);
		p.stroke(palette::ink, 3);
		p.rect(63, 23.5, 14, 5);
		p.fill(Rgba{1, 1, 1, 1});
		p.rect(67.5, 19, 5, 14);
		p.fill(Rgba{1, 1, 1, 1});
	});
	set.frame(kAtlas, "g_ui_cp_word.png", 400, 76, [](Paint& p) {
		Lettering s = goldLettering(6);
		s.font = "DejaVu Sans Bold Oblique";
		word(p, "CHECKPOINT!", 0, 0, 400, 76, 58, s);
	});
}

void addBanners(AssetSet& set) {
	set.frame(kAtlas, "times_up.png", 560, 136, [](Paint& p) {
		Lettering s = goldLettering(9);
		s.top = Rgba::bytes(255, 244, 150);
		s.bottom = Rgba::bytes(245, 80, 30);
		word(p, "TIME'S UP!", 0, 0, 560, 136, 104, s);
	});
	set.frame(kAtlas, "ui_enterspecialstage.png", 540, 130, [](Paint& p) {
		Lettering s = goldLettering(8);
		s.top = Rgba::bytes(255, 250, 200);
		s.bottom = Rgba::bytes(236, 90, 220);
		s.font = "DejaVu Sans Bold Oblique";
		for (int i = 0; i < 2; ++i) {
			const double x = i == 0 ? 34 : 506;
			p.glow(x, 64, 30, Rgba::bytes(255, 240, 160).withAlpha(0.7));
			p.star(x, 64, 24, 10, 5);
			p.fillVertical(Rgba::bytes(255, 250, 180), Rgba::bytes(255, 170, 30), true);
			p.stroke(palette::ink, 3);
		}
		word(p, "SPECIAL STAGE!", 64, 0, 412, 130, 72, s);
	});
	set.frame(kAtlas, "leavespecial.png", 440, 170, [](Paint& p) {
		Lettering s = goldLettering(8);
		word(p, "BACK TO\nTHE STARS!", 0, 0, 440, 170, 70, s);
	});
	// Special-stage timer back: a plate for "00:59" (centred 13 left of the
	// plate's centre, at x1.2) with a clock at its right end.
	set.frame(kAtlas, "g_ui_timeback.png", 200, 56, [](Paint& p) {
		capsule(p, 2, 6, 180, 44);
		p.fillVertical(palette::panel.shade(0.05), palette::panel.shade(-0.5), true);
		p.stroke(palette::ink, 3);
		capsule(p, 5, 9, 174, 38);
		p.stroke(palette::gem.withAlpha(0.7), 2);
		clockIcon(p, 176, 29, 20, Rgba::bytes(255, 255, 255), palette::gem);
	});
	// Tinted blue by the timer label, so lettered white.
	GlyphFont timer;
	timer.atlas = kAtlas;
	timer.pattern = "same_num_%d.png";
	timer.chars = digits();
	timer.chars.push_back(":");
	timer.height = 32;
	timer.style = whiteLettering(3);
	timer.style.font = "DejaVu Sans Condensed Bold";
	addGlyphFont(set, timer);
}

void addRecordArt(AssetSet& set) {
	GlyphFont record;
	record.atlas = kAtlas;
	record.pattern = "ui_new_record_%d.png";
	record.chars = digits();
	record.chars.push_back("+");
	record.chars.push_back(",");
	record.height = 68;
	record.style = goldLettering(6);
	record.style.top = Rgba::bytes(255, 255, 215);
	record.style.bottom = Rgba::bytes(255, 60, 60);
	record.style.font = "DejaVu Sans Bold Oblique";
	addGlyphFont(set, record);

	// Turning rays of light behind the face on a new record.
	set.frame(kAtlas, "ui_new_record_back.png", 180, 180, [](Paint& p) {
		cairo_t* cr = p.cr();
		cairo_save(cr);
		for (int i = 0; i < 12; ++i) {
			const double a = i * M_PI / 6, da = M_PI / 22;
			cairo_move_to(cr, 90, 90);
			cairo_arc(cr, 90, 90, 88, a - da, a + da);
			cairo_close_path(cr);
		}
		cairo_pattern_t* g = cairo_pattern_create_radial(90, 90, 10, 90, 90, 88);
		cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.98, 0.7, 0.95);
		cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.7, 0.1, 0);
		cairo_set_source(cr, g);
		cairo_fill(cr);
		cairo_pattern_destroy(g);
		cairo_restore(cr);
		p.glow(90, 90, 60, Rgba::bytes(255, 230, 120).withAlpha(0.7));
	});
	GlyphFont rank;
	rank.atlas = kAtlas;
	rank.pattern = "rankscore%d.png";
	rank.chars = digits();
	rank.chars.push_back("#");
	for (char c = 'A'; c <= 'Z'; ++c)
		rank.chars.push_back(std::string(1, c));
	rank.height = 40;
	rank.style = whiteLettering(4);
	rank.style.bottom = Rgba::bytes(170, 215, 255);
	rank.style.font = "DejaVu Sans Condensed Bold";
	addGlyphFont(set, rank);
}

void addPlayEffects(AssetSet& set) {
	// Shade tile: scaled up to cover the screen (x24, x28) or a band.
	set.frame(kAtlas, "g_ui_backshadow.png", 48, 40, [](Paint& p) {
		p.rect(0, 0, 48, 40);
		p.fill(Rgba::bytes(4, 4, 14));
	});
	// Auto-jump speed line: bright head on the left (they rush leftwards).
	set.frame(kAtlas, "back_effect_auto.png", 240, 10, [](Paint& p) {
		cairo_t* cr = p.cr();
		cairo_move_to(cr, 2, 5);
		cairo_curve_to(cr, 10, 0.5, 30, 1, 238, 4.4);
		cairo_line_to(cr, 238, 5.6);
		cairo_curve_to(cr, 30, 9, 10, 9.5, 2, 5);
		cairo_close_path(cr);
		cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 240, 0);
		cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.95);
		cairo_pattern_add_color_stop_rgba(g, 0.25, 0.75, 0.93, 1, 0.7);
		cairo_pattern_add_color_stop_rgba(g, 1, 0.3, 0.78, 1, 0);
		cairo_set_source(cr, g);
		cairo_fill(cr);
		cairo_pattern_destroy(g);
	});
	// Double-score bands along the bottom edge; the two cross-fade.
	for (int i = 0; i < 2; ++i) {
		set.frame(kAtlas, frameName("g_doublebackeffect%d.png", i), 300, 66, [i](Paint& p) {
			const Rgba c = palette::prop[1];
			p.rect(0, 0, 300, 66);
			p.fillVertical(c.withAlpha(0), c.shade(0.2).withAlpha(0.8));
			p.rect(0, 56, 300, 10);
			p.fillVertical(Rgba::bytes(255, 230, 140, 0), Rgba::bytes(255, 240, 170).withAlpha(0.9));
			Lcg rng(i == 0 ? "double0" : "double1");
			for (int k = 0; k < 26; ++k) {
				const double x = rng.range(4, 296), len = rng.range(16, 54), wd = rng.range(2.5, 6);
				p.roundedRect(x - wd * 0.5, 66 - len, wd, len, wd * 0.5);
				p.fillVertical(Rgba::bytes(255, 255, 230, 0), Rgba::bytes(255, 255, 220).withAlpha(0.95));
			}
		});
	}
}

}  // namespace

void addGameUiArt(AssetSet& set) {
	addBars(set);
	addBarEffects(set);
	addTimeAlert(set);
	addCheckpoint(set);
	addBanners(set);
	addRecordArt(set);
	addPlayEffects(set);
	addPanelArt(set);
}

}  // namespace assetgen::hud
