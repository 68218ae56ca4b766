// The home scene ("scene/home"): hero bar and icons, play and back, prop
// slots, the prop panel with its pages, and the hero info panel with the
// heroes' names and intros.
#include <cmath>
#include <cstdio>
#include <string>

#include "art/Palette.h"
#include "art/hero/Portrait.h"
#include "art/menu/MenuParts.h"
#include "art/ui/UiKit.h"

namespace assetgen::menu {

namespace {

using namespace ui;

// Paints the home scene's pictures in code: the group functions below hand the AssetSet a file
// name, a size in pixels and a lambda that draws on a Paint of that size. Helpers hold what
// several pictures share, so heroIcon serves both the open and the locked icon and calls emblem
// for the sign, while standard buttons and titles go through buttonSet and word. The groups share
// no state but the set and the constant tables. Those tables are indexed by hero from 0, while
// file names count from 1.
constexpr const char* kAtlas = "scene/home";

// The five heroes as the home scene names them.
const char* const kHeroNames[5] = {"Kaito", "AngL", "Raiden", "Midori", "Sakura"};
// Intros of heroes 2-5 (hero 1 shows only its name).
const char* const kHeroIntros[4] = {"A golden blade\nthat never misses.", "Fast as a\nlightning bolt.",
                                    "Silent leaps through\nthe forest sky.", "The swiftest blossom\nof the clan."};
// Colours for the bug kinds that are some hero's favourites.
Rgba bugColour(int kind) {
	const Rgba colours[11] = {Rgba::bytes(255, 120, 80),  Rgba::bytes(120, 220, 90),  Rgba::bytes(255, 210, 60),
	                          Rgba::bytes(90, 190, 255),  Rgba::bytes(255, 150, 40),  Rgba::bytes(200, 110, 255),
	                          Rgba::bytes(255, 90, 160),  Rgba::bytes(160, 240, 220), Rgba::bytes(255, 240, 120),
	                          Rgba::bytes(120, 140, 255), Rgba::bytes(255, 70, 70)};
	return colours[kind % 11];
}
// Favourite bugs per hero (as the game's table): hero 1 has none.
const int kFavourites[5][4] = {{-1, -1, -1, -1}, {4, -1, -1, -1}, {3, 8, -1, -1}, {2, 1, 9, -1}, {5, 0, 10, 6}};

// Builds a file name from a pattern with exactly one %d. snprintf cuts anything past 63
// characters, so a longer pattern would give a shortened name without any error.
std::string numbered(const char* pattern, int n) {
	char name[64];
	std::snprintf(name, sizeof(name), pattern, n);
	return name;
}

// Each hero's sign, so heroes of near colours tell apart at a glance.
void emblem(Paint& p, int hero, double x, double y, double s) {
	cairo_t* cr = p.cr();
	switch (hero) {
		case 0: {  // a crescent moon
			p.save();
			p.circle(x, y, s * 0.42);
			p.circle(x + s * 0.2, y - s * 0.12, s * 0.36);
			cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
			p.fill(Rgba::bytes(255, 240, 170), true);
			p.stroke(palette::ink, 1.5);
			p.restore();
			break;
		}
		case 1:  // a halo, drawn by the caller over the head
			break;
		case 2: {  // a lightning bolt
			const double pts[] = {x + s * 0.1,  y - s * 0.5, x - s * 0.3,  y + s * 0.06, x - s * 0.02, y + s * 0.06,
			                      x - s * 0.12, y + s * 0.5, x + s * 0.32, y - s * 0.1,  x + s * 0.04, y - s * 0.1};
			p.polygon(pts, 6);
			p.fillVertical(Rgba::bytes(255, 255, 200), Rgba::bytes(255, 200, 40), true);
			p.stroke(palette::ink, 1.5);
			break;
		}
		case 3: {  // a leaf
			cairo_new_path(cr);
			cairo_move_to(cr, x - s * 0.4, y + s * 0.4);
			cairo_curve_to(cr, x - s * 0.4, y - s * 0.2, x, y - s * 0.45, x + s * 0.45, y - s * 0.45);
			cairo_curve_to(cr, x + s * 0.45, y, x + s * 0.2, y + s * 0.4, x - s * 0.4, y + s * 0.4);
			cairo_close_path(cr);
			p.fillVertical(Rgba::bytes(170, 250, 120), Rgba::bytes(50, 160, 40), true);
			p.stroke(palette::ink, 1.5);
			cairo_new_path(cr);
			cairo_move_to(cr, x - s * 0.36, y + s * 0.36);
			cairo_line_to(cr, x + s * 0.2, y - s * 0.2);
			p.stroke(Rgba::bytes(30, 90, 20), 1.2);
			break;
		}
		default: {  // a blossom
			for (int i = 0; i < 5; ++i) {
				const double a = -M_PI / 2 + i * 2 * M_PI / 5;
				p.circle(x + s * 0.24 * std::cos(a), y + s * 0.24 * std::sin(a), s * 0.2);
				p.fill(Rgba::bytes(255, 200, 225), true);
				p.stroke(palette::ink, 1.2);
			}
			p.circle(x, y, s * 0.12);
			p.fill(Rgba::bytes(255, 220, 90));
			break;
		}
	}
}

void heroIcon(Paint& p, int hero, bool locked) {
	const Rgba c = palette::hero[hero];
	p.roundedRect(3, 3, 90, 90, 22);
	p.fill(palette::ink, true);
	p.stroke(palette::ink, 3);
	p.roundedRect(5, 5, 86, 86, 20);
	p.fillVertical(c.shade(0.1), c.shade(-0.55));
	p.save();
	p.roundedRect(5, 5, 86, 86, 20);
	cairo_clip(p.cr());
	p.glow(48, 40, 46, c.shade(0.6).withAlpha(0.6));
	// The same character as the hero's sprites, face and big pictures.
	hero::drawPortrait(p, hero + 1, 50, 46, 50);
	p.restore();
	emblem(p, hero, 20, 20, 22);
	p.roundedRect(5, 5, 86, 86, 20);
	p.stroke(c.shade(0.5).withAlpha(0.8), 2);
	if (locked) {
		// Dark and colourless, like a shadow of the hero.
		cairo_t* cr = p.cr();
		p.roundedRect(3, 3, 90, 90, 22);
		cairo_save(cr);
		cairo_clip(cr);
		cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
		cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
		cairo_paint(cr);
		cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
		cairo_set_source_rgba(cr, 0.05, 0.05, 0.15, 0.5);
		cairo_paint(cr);
		cairo_restore(cr);
	}
}

void addHeroBar(AssetSet& set) {
	for (int hero = 0; hero < 5; ++hero) {
		set.frame(kAtlas, numbered("hero_icon_%d.png", hero + 1), 96, 96,
		          [hero](Paint& p) { heroIcon(p, hero, false); });
		set.frame(kAtlas, numbered("hero_icon_%d_lock.png", hero + 1), 96, 96,
		          [hero](Paint& p) { heroIcon(p, hero, true); });
	}
	set.frame(kAtlas, "hero_icon_lock.png", 40, 46, [](Paint& p) { lock(p, 20, 24, 40); });
	set.frame(kAtlas, "hero_icon_frame.png", 110, 110, [](Paint& p) {
		// A soft halo outside the ring only: the icon shows through the middle.
		p.roundedRect(1.5, 1.5, 107, 107, 28);
		p.stroke(Rgba::bytes(255, 230, 140).withAlpha(0.45), 3);
		p.roundedRect(4, 4, 102, 102, 26);
		p.roundedRect(9, 9, 92, 92, 22);
		cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_EVEN_ODD);
		p.fillVertical(Rgba::bytes(255, 246, 190), Rgba::bytes(230, 150, 30));
		cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_WINDING);
		p.roundedRect(4, 4, 102, 102, 26);
		p.stroke(palette::ink, 2.5);
		p.roundedRect(9, 9, 92, 92, 22);
		p.stroke(palette::ink, 2);
		for (double x : {14.0, 96.0}) {
			for (double y : {14.0, 96.0}) {
				p.star(x, y, 7, 2, 4);
				p.fill(Rgba{1, 1, 1, 0.95});
			}
		}
	});
	set.frame(kAtlas, "hero_icon_choose.png", 40, 40, [](Paint& p) { tick(p, 20, 20, 38); });
	// Nine-slice in thirds (30 px corners), 568 x 125 at the bottom edge:
	// rounded on top only.
	set.frame(kAtlas, "icon_hero_bg.png", 90, 90, [](Paint& p) { goldPanel(p, 0, 0, 90, 120, 26, 5); });
}

void addPlayAndBack(AssetSet& set) {
	// Anchored on the right screen edge, so the right side runs off it.
	for (State st : {State::Up, State::Down}) {
		set.frame(kAtlas, st == State::Up ? "home_play_up.png" : "home_play_down.png", 200, 120, [st](Paint& p) {
			ButtonLook look;
			look.colour = palette::buttonGo;
			look.radius = 40;
			// Drawn 40 px wider than the picture, so its right end is cut square.
			Paint wide(p.cr(), 240, 120);
			button(wide, look, st);
			const Box b = buttonBody(200, 120, st);
			const double cx = b.x + 44, cy = b.y + b.h * 0.5;
			const double tri[] = {cx - 16, cy - 24, cx + 26, cy, cx - 16, cy + 24};
			p.polygon(tri, 3);
			p.fillVertical(Rgba{1, 1, 1, 1}, Rgba::bytes(210, 240, 210), true);
			p.stroke(palette::buttonGo.shade(-0.75), 4);
			Letters l = whiteLetters();
			l.outline = palette::buttonGo.shade(-0.75);
			l.outlineWidth = 4;
			l.shadow = 3;
			letters(p, "PLAY", b.x + 72, b.y, b.w - 80, b.h, 44, l);
		});
	}
	ButtonLook back;
	back.colour = palette::buttonNeutral;
	back.label = "BACK";
	back.fontSize = 26;
	back.icon = [](Paint& p, double x, double y, double s) {
		const double pts[] = {
		    x - s * 0.4,  y,           x + s * 0.05, y - s * 0.38, x + s * 0.05, y - s * 0.16, x + s * 0.4,
		    y - s * 0.16, x + s * 0.4, y + s * 0.16, x + s * 0.05, y + s * 0.16, x + s * 0.05, y + s * 0.38};
		p.polygon(pts, 7);
		p.fillVertical(Rgba{1, 1, 1, 1}, Rgba::bytes(200, 210, 240), true);
		p.stroke(palette::ink, 2.5);
	};
	back.iconSize = 30;
	buttonSet(set, kAtlas, "home_back", 160, 64, back);
}

void addPropSlots(AssetSet& set) {
	for (bool selected : {false, true}) {
		// The icon sits high (centre 85 from the bottom), the count below it.
		set.frame(kAtlas, selected ? "prop_bg_selected.png" : "prop_bg.png", 122, 126, [selected](Paint& p) {
			if (selected) p.glow(61, 63, 63, Rgba::bytes(255, 220, 120).withAlpha(0.6));
			p.roundedRect(3, 2, 116, 122, 24);
			p.fill(palette::ink, true);
			p.stroke(palette::ink, 3);
			p.roundedRect(5.5, 4.5, 111, 117, 22);
			if (selected) {
				p.fillVertical(Rgba::bytes(255, 236, 160), Rgba::bytes(214, 146, 34));
				p.roundedRect(10, 9, 102, 108, 18);
			}
			p.fillVertical(Rgba::bytes(70, 90, 180), Rgba::bytes(34, 42, 104), true);
			p.stroke(Rgba::bytes(150, 170, 250).withAlpha(0.5), 1.5);
		});
	}
	set.frame(kAtlas, "prop_count_bg.png", 58, 30,
	          [](Paint& p) { plate(p, 1, 1, 56, 28, 13, Rgba::bytes(10, 10, 36).withAlpha(0.85)); });
	// Points from the open slot to its panel.
	set.frame(kAtlas, "upgrade_props_light.png", 44, 110, [](Paint& p) {
		p.save();
		p.translate(22, 55);
		p.scale(0.4, 1);
		p.glow(0, 0, 55, Rgba::bytes(255, 230, 140).withAlpha(0.7));
		p.restore();
		const double pts[] = {8, 30, 36, 55, 8, 80};
		p.polygon(pts, 3);
		p.fillVertical(Rgba::bytes(255, 250, 200), Rgba::bytes(250, 180, 40), true);
		p.stroke(palette::ink, 2.5);
	});
	// Sticks out of the panel's right edge; closing slides the panel left.
	for (State st : {State::Up, State::Down}) {
		set.frame(kAtlas, st == State::Up ? "close_prop_btn_up.png" : "close_prop_btn_down.png", 50, 96,
		          [st](Paint& p) {
			          const Rgba c = st == State::Up ? palette::buttonClose : palette::buttonClose.shade(-0.15);
			          const double d = st == State::Down ? 2 : 0;
			          p.roundedRect(-22, 4 + d, 68, 88, 20);
			          p.fill(c.shade(-0.5), true);
			          p.stroke(palette::ink, 3);
			          p.roundedRect(-22, 2 + d, 68, 86, 20);
			          p.fillVertical(c.shade(0.28), c.shade(-0.14), true);
			          p.stroke(palette::ink, 3);
			          cairo_t* cr = p.cr();
			          for (int i = 0; i < 2; ++i) {
				          const double x = 30 - i * 12;
				          cairo_new_path(cr);
				          cairo_move_to(cr, x, 32 + d);
				          cairo_line_to(cr, x - 11, 45 + d);
				          cairo_line_to(cr, x, 58 + d);
				          p.stroke(palette::ink, 9, true);
				          p.stroke(Rgba{1, 1, 1, 1}, 4.5);
			          }
		          });
	}
}

void addPropPanel(AssetSet& set) {
	// Nine-slice in thirds (30 px corners): the same navy and gold.
	set.frame(kAtlas, "upgrade_props_bg_s9.png", 90, 90, [](Paint& p) { goldPanel(p, 0, 0, 90, 90, 24, 4); });
	set.frame(kAtlas, "hero_intro_bg_s9.png", 90, 90, [](Paint& p) { goldPanel(p, 0, 0, 90, 90, 24, 4); });
	set.frame(kAtlas, "upgrade_props_bg_line.png", 2, 4, [](Paint& p) {
		p.rect(0, 0, 2, 1);
		p.fill(palette::ink.withAlpha(0.6));
		p.rect(0, 1, 2, 2);
		p.fill(Rgba::bytes(250, 208, 92).withAlpha(0.9));
		p.rect(0, 3, 2, 1);
		p.fill(palette::ink.withAlpha(0.4));
	});
	const char* titles[4][2] = {{"prop_w_b.png", "AUTO JUMP"},
	                            {"prop_w_sb.png", "DOUBLE SCORE"},
	                            {"prop_w_mm.png", "MAGNET"},
	                            {"prop_w_tb.png", "ADD TIME"}};
	for (int kind = 0; kind < 4; ++kind) {
		word(set, kAtlas, titles[kind][0], titles[kind][1], 26, tintedLetters(palette::prop[kind].shade(0.2)), 204);
	}
	// Auto-jump page: a picture, what it does, how to get more.
	set.frame(kAtlas, "prop_auto_info_i.png", 226, 110, [](Paint& p) {
		plate(p, 1, 1, 224, 108, 14, Rgba::bytes(14, 16, 50).withAlpha(0.7));
		Lcg rnd("prop_auto_info_i");
		for (int i = 0; i < 16; ++i) {
			// One draw a statement (argument order is the compiler's choice), the last argument's first as the
			// art was made.
			const double r = rnd.range(0.6, 1.6);
			const double y = rnd.range(8, 100);
			const double x = rnd.range(8, 218);
			p.circle(x, y, r);
			p.fill(Rgba{1, 1, 1, rnd.range(0.3, 0.8)});
		}
		shinyStar(p, 34, 84, 34, palette::textGold);
		shinyStar(p, 112, 70, 30, palette::textGold);
		shinyStar(p, 192, 84, 34, palette::textGold);
		cairo_t* cr = p.cr();
		for (int hop = 0; hop < 2; ++hop) {
			const double x0 = hop ? 112 : 34, x1 = hop ? 192 : 112;
			cairo_new_path(cr);
			cairo_move_to(cr, x0, 66);
			cairo_curve_to(cr, x0 + 10, 14, x1 - 10, 14, x1, 58);
			const double dash[] = {5, 5};
			cairo_set_dash(cr, dash, 2, 0);
			p.stroke(Rgba{1, 1, 1, 0.8}, 2.5);
			cairo_set_dash(cr, nullptr, 0, 0);
		}
		p.glow(76, 44, 40, Rgba::bytes(140, 200, 255).withAlpha(0.5));
		ninjaLeap(p, 78, 40, 62, palette::hero[0]);
		propIcon(p, 0, 200, 24, 34);
	});
	Letters body = whiteLetters();
	body.outlineWidth = 2.5;
	set.frame(kAtlas, "prop_auto_info_w.png", 226, 60,
	          [body](Paint& p) { letters(p, "Leaps to the next\nstar all by itself!", 0, 0, 226, 60, 20, body); });
	Letters hint = tintedLetters(Rgba::bytes(255, 200, 110));
	hint.outlineWidth = 2.5;
	set.frame(kAtlas, "prop_auto_info_t.png", 226, 50,
	          [hint](Paint& p) { letters(p, "Ask your friends\nto send you more!", 0, 0, 226, 50, 18, hint); });
	ButtonLook ask;
	ask.colour = palette::buttonNeutral;
	ask.label = "ASK";
	ask.fontSize = 26;
	ask.icon = [](Paint& p, double x, double y, double s) { people(p, x, y, s, Rgba::bytes(255, 220, 190)); };
	ask.iconSize = 34;
	buttonSet(set, kAtlas, "ask", 170, 54, ask);
	// Level bar: five rungs at 17, 36, 54, 73 and 100 % of the height, so a
	// bar grown to a level's percentage lights exactly that many rungs.
	const double edges[6] = {0, 17, 36, 54, 73, 100};
	for (bool lit : {false, true}) {
		set.frame(kAtlas, lit ? "props_level_up.png" : "props_level_bottom.png", 200, 120, [lit, edges](Paint& p) {
			for (int level = 0; level < 5; ++level) {
				const double y0 = 120 - edges[level + 1] * 1.2 + 2, y1 = 120 - edges[level] * 1.2 - 2;
				const double w = 86 + level * 28;
				p.roundedRect(2, y0, w, y1 - y0, 4);
				if (lit) {
					const Rgba c = Rgba::bytes(90, 230, 110).shade(-0.05 * level);
					p.fillVertical(c.shade(0.35), c.shade(-0.2), true);
				} else {
					p.fill(Rgba::bytes(14, 16, 46).withAlpha(0.85), true);
				}
				p.stroke(lit ? palette::ink : Rgba::bytes(120, 140, 210).withAlpha(0.6), 1.5);
				Letters st = whiteLetters();
				st.outlineWidth = 1.5;
				st.shadow = 0;
				if (!lit) st.top = st.bottom = Rgba::bytes(120, 130, 180);
				st.align = Align::Left;
				letters(p, "Lv " + std::to_string(level + 1), 6, y0, 60, y1 - y0, 12, st);
			}
		});
	}
	ButtonLook buy;
	buy.colour = palette::buttonBuy;
	buy.label = "BUY +1";
	buy.fontSize = 24;
	buttonSet(set, kAtlas, "add_props", 160, 52, buy);
	// Laid out for anchor (0, 0) at (21, 310) and (21, 230) on the panel: the
	// two lines of the intro meet the required level (y 298) and the gem
	// price (y 268) that the game writes beside them.
	word(set, kAtlas, "prop_w_power.png", "POWER", 24, goldLetters(), 200);
	set.frame(kAtlas, "prop_w_up_intro.png", 200, 84, [body](Paint& p) {
		Letters st = body;
		st.align = Align::Left;
		letters(p, "Next level at Lv.", 0, 4, 200, 26, 18, st);
		letters(p, "Or pay:", 0, 36, 200, 26, 18, st);
	});
	ButtonLook up;
	up.colour = palette::buttonBuy;
	up.label = "UPGRADE";
	up.fontSize = 24;
	buttonSet(set, kAtlas, "upgrade_props", 190, 56, up, true);
}

void addHeroInfo(AssetSet& set) {
	for (int hero = 0; hero < 5; ++hero) {
		Letters st = tintedLetters(palette::hero[hero]);
		st.outlineWidth = 4;
		word(set, kAtlas, numbered("hero_name_%d.png", hero + 1), kHeroNames[hero], 34, st, 218);
	}
	for (int hero = 1; hero < 5; ++hero) {
		set.frame(kAtlas, numbered("hero_fav_%d.png", hero + 1), 200, 56, [hero](Paint& p) {
			Letters st = whiteLetters();
			st.outlineWidth = 2.5;
			st.align = Align::Left;
			letters(p, "LOVES:", 0, 8, 84, 40, 18, st);
			int n = 0;
			for (int k : kFavourites[hero])
				n += k >= 0;
			const double step = n > 3 ? 28 : 34;
			for (int i = 0; i < n; ++i)
				bug(p, 100 + step * i, 28, 34, bugColour(kFavourites[hero][i]));
		});
		set.frame(kAtlas, numbered("hero_intro_%d.png", hero + 1), 218, 50, [hero](Paint& p) {
			Letters st = whiteLetters();
			st.outlineWidth = 2;
			st.align = Align::Left;
			letters(p, kHeroIntros[hero - 1], 0, 0, 218, 50, 18, st);
		});
	}
	set.frame(kAtlas, "double_socre.png", 218, 44, [](Paint& p) {
		Letters st = tintedLetters(Rgba::bytes(255, 170, 60));
		st.outlineWidth = 2.5;
		st.align = Align::Left;
		letters(p, "Favourite bugs\nscore DOUBLE!", 0, 0, 218, 44, 17, st);
	});
	set.frame(kAtlas, "hero_selected_word.png", 190, 48, [](Paint& p) {
		tick(p, 24, 24, 36);
		Letters st = tintedLetters(palette::buttonGo.shade(0.25));
		st.outlineWidth = 3;
		letters(p, "SELECTED", 44, 2, 144, 44, 26, st);
	});
	ButtonLook unlock;
	unlock.colour = palette::buttonBuy;
	unlock.label = "UNLOCK";
	unlock.fontSize = 26;
	unlock.icon = [](Paint& p, double x, double y, double s) { lock(p, x, y, s); };
	unlock.iconSize = 30;
	buttonSet(set, kAtlas, "hero_unlock", 190, 56, unlock);
}

}  // namespace

// The only function here visible outside the file. No group reads what another has added, so their
// order matters only for the order in which frames reach the set.
void addHomeSceneArt(AssetSet& set) {
	addHeroBar(set);
	addPlayAndBack(set);
	addPropSlots(set);
	addPropPanel(set);
	addHeroInfo(set);
}

}  // namespace assetgen::menu
