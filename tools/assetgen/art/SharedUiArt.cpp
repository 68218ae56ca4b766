// The always-loaded UI: top bar, number glyphs, money icons, dialog frames,
// settings, the achievement banner (scene/base) and the prop shop and earn
// gems pieces (scene/base1). Shops live in ui/ShopArt.cpp.
#include <cmath>
#include <cstdio>
#include <string>

#include "art/Art.h"
#include "art/Palette.h"
#include "art/ui/ShopArt.h"
#include "art/ui/UiKit.h"

namespace assetgen {

namespace {

using namespace ui;

// Both constants are the atlas name given as the first argument of each frame. Some helpers take
// the atlas as a parameter because their pieces go into both.
constexpr const char* kBase = "scene/base";
constexpr const char* kBase1 = "scene/base1";

// Achievement titles by type + 1; the lists and the banner show them.
const char* const kArchTitles[22] = {
    "Night Runner", "Combo Master", "Clan Leader",    "Second Chance", "Record Breaker", "Double Leap",
    "Bug Hunter",   "Autopilot",    "Star Walker",    "Peaceful Path", "Giant Slayer",   "Rising Ninja",
    "Frenzy",       "High Scorer",  "Endurance",      "Star Skipper",  "Good Company",   "Generous Soul",
    "Popular",      "Magnetic",     "Double Trouble", "Time Bender",
};

// Runs once for each atlas, so both hold the same two pictures under the same names. A change here
// shows up in both.
void addMoneyIcons(AssetSet& set, const std::string& atlas) {
	set.frame(atlas, "base_gems.png", 52, 52, [](Paint& p) { gem(p, 26, 27, 48); });
	set.frame(atlas, "base_coins.png", 52, 52, [](Paint& p) { coin(p, 26, 26, 48); });
}

// Fills in only the four fields that a round icon button needs; the rest of the look keeps its
// defaults. The icon comes in by value so it can be moved into the look.
ButtonLook roundIconButton(Rgba colour, Icon icon, double iconSize) {
	ButtonLook look;
	look.colour = colour;
	look.icon = std::move(icon);
	look.iconSize = iconSize;
	look.round = true;
	return look;
}

// The small green "+" of the top bar, the prop shop and the home slots.
void addPlusButtons(AssetSet& set, const std::string& atlas, bool withDis) {
	const ButtonLook look = roundIconButton(
	    palette::buttonGo, [](Paint& p, double x, double y, double s) { plusMark(p, x, y, s); }, 26);
	// withDis is passed straight on to buttonSet; the top bar asks for false and the prop shop for
	// true.
	buttonSet(set, atlas, "topBar_add", 44, 44, look, withDis);
}

// The cross scales with the button at half its size: a 64 px button gets a 32 px cross, a 56 px
// one gets 28.
void addCloseButton(AssetSet& set, const std::string& atlas, const std::string& base, int size) {
	const ButtonLook look = roundIconButton(
	    palette::buttonClose, [](Paint& p, double x, double y, double s) { crossMark(p, x, y, s); }, size * 0.5);
	buttonSet(set, atlas, base, size, size, look);
}

void addTopBar(AssetSet& set) {
	// 1140 wide so it reaches both edges of the widest screens; the bar's
	// origin (top centre) is x 570 here.
	set.frame(kBase, "topBar_bg.png", 1140, 84, [](Paint& p) {
		// Most x positions below are offsets from o, half of the 1140 width, so they read as
		// distances from the bar's origin.
		const double W = p.width(), o = 570;
		// Soft shadow under the bar, then the bar with a gold lower rim.
		p.rect(0, 66, W, 18);
		// The shadow starts at y 66 and the bar reaches y 70, so the bar, painted later, hides the
		// first 4 px and no gap can show between them. The fade ends in the same dark blue at
		// alpha 0, which keeps its hue constant.
		p.fillVertical(Rgba{0, 0, 0.05, 0.45}, Rgba{0, 0, 0.05, 0});
		p.rect(0, 0, W, 70);
		p.fillVertical(Rgba::bytes(22, 26, 70, 235), Rgba::bytes(40, 48, 110, 240));
		p.rect(0, 68, W, 5);
		p.fillVertical(Rgba::bytes(255, 232, 150), Rgba::bytes(200, 134, 30));
		p.rect(0, 73, W, 1.5);
		p.fill(palette::ink);
		p.rect(0, 2, W, 1.5);
		p.fill(Rgba::bytes(130, 150, 230).withAlpha(0.35));
		// Level plate (the level is written at scale 1 on it).
		p.roundedRect(o - 398, 10, 72, 50, 16);
		// The plate is three nested shapes painted from largest to smallest: 72 x 50 ink, 68 x 46
		// gold, 60 x 38 blue. Each is centred in the last, leaving a 2 px ink edge and a 4 px gold
		// rim before the inner stroke.
		p.fill(palette::ink);
		p.roundedRect(o - 396, 12, 68, 46, 14);
		p.fillVertical(Rgba::bytes(255, 236, 150), Rgba::bytes(206, 136, 24));
		p.roundedRect(o - 392, 16, 60, 38, 11);
		// The final true keeps the path after the fill, so the stroke that follows can trace the
		// same shape.
		p.fillVertical(Rgba::bytes(30, 30, 80), Rgba::bytes(58, 60, 130), true);
		p.stroke(palette::ink, 2);
		// Gem and coin wells with their icons; the counts centre on x o - 262.
		plate(p, o - 322, 23, 128, 22, 9);
		plate(p, o - 322, 47, 128, 21, 9);
		// Each icon sits on the middle line of its well: 23 + 22 / 2 = 34 for gems and 47 + 21 / 2
		// = 57.5 for coins.
		gem(p, o - 309, 34, 24);
		coin(p, o - 309, 57.5, 20);
		// Sockets of the five life stars.
		for (int i = 0; i < 5; ++i) {
			// Centres run from o - 50 to o + 146 in steps of 49. With an outer radius of 21 each
			// socket is about 42 px across, the size at which topBar_star.png draws its star.
			p.star(o + 49 * i - 50, 35, 21, 10, 5);
			p.fill(Rgba::bytes(8, 8, 30).withAlpha(0.85), true);
			p.stroke(Rgba::bytes(150, 160, 230).withAlpha(0.7), 1.5);
		}
		// Timer.
		clock(p, o + 212, 38, 26, Rgba::bytes(120, 200, 255));
		plate(p, o + 230, 24, 102, 28, 12);
	});
	buttonSet(set, kBase, "topBar_set", 54, 54,
	          roundIconButton(
	              palette::buttonNeutral, [](Paint& p, double x, double y, double s) { gear(p, x, y, s); }, 30));
	addPlusButtons(set, kBase, false);
	// Earn gems: the game puts a gem at (145, 25) on it.
	ButtonLook eg;
	eg.colour = palette::buttonGo;
	eg.label = "FREE";
	eg.fontSize = 24;
	for (State st : {State::Up, State::Down}) {
		set.frame(kBase, st == State::Up ? "topBar_eg_up.png" : "topBar_eg_down.png", 172, 50, [eg, st](Paint& p) {
			ButtonLook body = eg;
			// Only the copy loses its label, so button() paints a bare body and eg.label is still
			// there to be lettered below, off centre.
			body.label.clear();
			button(p, body, st);
			const double sink = st == State::Down ? 3 : 0;
			// The dark disc spans x 128 to 162 and the label box ends at x 124, so the two stay
			// apart. Both move down 3 px with the pressed body.
			p.circle(145, 22 + sink, 17);
			p.fill(Rgba::bytes(10, 40, 20).withAlpha(0.45));
			Letters l = whiteLetters();
			l.outline = palette::buttonGo.shade(-0.75);
			letters(p, eg.label, 12, 2 + sink, 112, 40, eg.fontSize, l);
		});
	}
	set.frame(kBase, "topBar_star.png", 44, 44, [](Paint& p) { lifeStar(p, 22, 22, 42); });
	set.frame(kBase, "num_count_bg.png", 200, 46, [](Paint& p) { plate(p, 1, 3, 198, 40, 18); });
}

void addGlyphSets(AssetSet& set) {
	Letters digits = whiteLetters();
	digits.outlineWidth = 3.5;
	digits.top = Rgba{1, 1, 1, 1};
	digits.bottom = Rgba::bytes(220, 222, 236);
	glyphs(set, kBase, "base_num_%d.png", "0123456789:,+.", 40, digits);
	// Copied after digits has been adjusted, so any setting not overridden below follows the
	// digits.
	Letters lives = digits;
	lives.outlineWidth = 2.5;
	lives.top = Rgba::bytes(255, 236, 240);
	lives.bottom = Rgba::bytes(255, 170, 190);
	lives.outline = Rgba::bytes(90, 10, 40);
	lives.shadow = 1;
	glyphs(set, kBase, "life_add_%d.png", "0123456789+", 26, lives);
}

void addDialogFrame(AssetSet& set) {
	// Nine-slice in thirds: 50 px corners, plain edges and centre.
	set.frame(kBase, "dialog_bg_s9.png", 150, 150, [](Paint& p) {
		goldPanel(p, 0, 0, 150, 150, 30, 5);
		// Studs in the corners only (the corners never stretch).
		for (double x : {20.0, 130.0}) {
			for (double y : {20.0, 130.0}) {
				// With its stroke a stud reaches less than 5 px from its centre, so those at 20
				// end before x or y 25, well inside the 50 px corner.
				p.circle(x, y, 4);
				p.fillVertical(Rgba::bytes(255, 240, 170), Rgba::bytes(190, 120, 20), true);
				p.stroke(palette::ink, 1.5);
			}
		}
	});
	addCloseButton(set, kBase, "dialog_close", 64);
	// The small notices put their close buttons on their own corner.
	addCloseButton(set, kBase, "setting_close", 56);
	addCloseButton(set, kBase, "money_lack_close", 56);
	addCloseButton(set, kBase1, "eg_close", 56);
}

void addSettings(AssetSet& set) {
	// The track runs from x 3 to 93, centred in the 96 px frame, so mirroring leaves it in place
	// and moves only the knob, from x 70 to 26, and the dots, from 20, 29, 38 to 76, 67, 58.
	set.frame(kBase, "setting_switch.png", 96, 44, [](Paint& p) {
		// Knob on the right; the game mirrors it for "off".
		p.roundedRect(3, 7, 90, 30, 15);
		p.fillVertical(Rgba::bytes(12, 14, 42), Rgba::bytes(44, 52, 110), true);
		p.stroke(palette::ink, 3);
		p.roundedRect(6, 10, 84, 24, 12);
		p.stroke(Rgba::bytes(250, 208, 92).withAlpha(0.6), 1.5);
		for (int i = 0; i < 3; ++i) {
			p.circle(20 + i * 9, 22, 2.2);
			p.fill(Rgba::bytes(140, 160, 230).withAlpha(0.7));
		}
		p.circle(70, 22, 19);
		p.fillVertical(Rgba::bytes(255, 244, 190), Rgba::bytes(222, 150, 30), true);
		p.stroke(palette::ink, 3);
		p.ellipse(64, 14, 8, 4);
		p.fill(Rgba{1, 1, 1, 0.7});
	});
	struct Word {
		const char* name;
		const char* text;
		bool lit;
		Rgba colour;
	};
	const Word words[] = {{"setting_on_on.png", "ON", true, palette::buttonGo},
	                      {"setting_on_off.png", "ON", false, palette::buttonGo},
	                      {"setting_off_on.png", "OFF", true, palette::buttonClose},
	                      {"setting_off_off.png", "OFF", false, palette::buttonClose}};
	for (const Word& w : words) {
		// The Word is captured by value, so the painter does not depend on the local array. Its
		// text pointers refer to string literals, which live as long as the program.
		set.frame(kBase, w.name, 70, 36, [w](Paint& p) {
			Letters st = w.lit ? tintedLetters(w.colour.shade(0.2)) : whiteLetters();
			if (!w.lit) {
				// Unlit words are greyed and lose their shadow, but share the box and font size of
				// the lit ones, so swapping the pictures does not shift the word.
				st.top = Rgba::bytes(160, 166, 200);
				st.bottom = Rgba::bytes(120, 126, 165);
				st.outline = Rgba::bytes(20, 20, 50).withAlpha(0.8);
				st.shadow = 0;
			}
			letters(p, w.text, 0, 0, 70, 36, 26, st);
		});
	}
	auto iconDisc = [](Icon icon) {
		// The returned painter must own its copy of the icon: the parameter is gone once iconDisc
		// returns, and a captured reference would dangle.
		return [icon](Paint& p) {
			p.circle(26, 26, 24);
			p.fillVertical(palette::buttonNeutral.shade(0.25), palette::buttonNeutral.shade(-0.25), true);
			p.stroke(palette::ink, 3);
			icon(p, 26, 26, 30);
		};
	};
	set.frame(kBase, "setting_sound.png", 52, 52,
	          iconDisc([](Paint& p, double x, double y, double s) { speaker(p, x, y, s); }));
	set.frame(kBase, "setting_music.png", 52, 52,
	          iconDisc([](Paint& p, double x, double y, double s) { musicNote(p, x, y, s); }));
	set.frame(kBase, "setting_notification.png", 52, 52,
	          iconDisc([](Paint& p, double x, double y, double s) { bell(p, x, y, s); }));
	set.frame(kBase, "setting_line.png", 320, 4, [](Paint& p) {
		p.rect(0, 0, 320, 1.5);
		p.fill(palette::ink.withAlpha(0.7));
		p.rect(0, 1.5, 320, 2);
		p.fill(Rgba::bytes(250, 208, 92).withAlpha(0.75));
	});
}

void addAchievementBanner(AssetSet& set) {
	// Hangs from the top edge: flat top, rounded bottom corners.
	set.frame(kBase, "arch_noti_bar_bg.png", 460, 92, [](Paint& p) {
		// Traces the banner outline shrunk by inset. The path starts at y -10, above the frame, so
		// no border shows along the top. Because r is 26 - inset, the corner centres stay at (26,
		// 64) and (434, 64) for every inset and the nested borders keep an even width around the
		// curves. The inset must stay below 26, or the radius is no longer positive.
		auto shape = [&p](double inset) {
			cairo_t* cr = p.cr();
			const double r = 26 - inset;
			cairo_new_path(cr);
			cairo_move_to(cr, inset, -10);
			cairo_line_to(cr, 460 - inset, -10);
			cairo_line_to(cr, 460 - inset, 90 - inset - r);
			cairo_arc(cr, 460 - inset - r, 90 - inset - r, r, 0, M_PI / 2);
			cairo_line_to(cr, inset + r, 90 - inset);
			cairo_arc(cr, inset + r, 90 - inset - r, r, M_PI / 2, M_PI);
			cairo_close_path(cr);
		};
		// Painted from the outside in, each layer covering the middle of the last: the insets 1,
		// 3, 8 and 9.5 leave 2 px of ink, 5 px of gold and 1.5 px of ink around the panel.
		shape(1);
		p.fill(palette::ink);
		shape(3);
		p.fillVertical(Rgba::bytes(255, 236, 160), Rgba::bytes(214, 146, 34));
		shape(8);
		p.fill(palette::ink.withAlpha(0.9));
		shape(9.5);
		p.fillVertical(palette::panel.shade(-0.1), palette::panel.shade(0.15));
		p.glow(230, 46, 120, Rgba::bytes(120, 160, 255).withAlpha(0.35));
		// A fixed seed makes the same specks on each run. The draws are taken in the order x, y,
		// radius, alpha, so adding or reordering one changes the whole scatter.
		Lcg rnd("arch_noti_bar_bg");
		for (int i = 0; i < 14; ++i) {
			const double x = rnd.range(110, 350), y = rnd.range(16, 78), r = rnd.range(0.8, 2.0);
			p.circle(x, y, r);
			p.fill(Rgba{1, 1, 1, rnd.range(0.3, 0.8)});
		}
	});
	const Rgba metals[3] = {Rgba::bytes(226, 140, 80), Rgba::bytes(210, 220, 236), Rgba::bytes(255, 206, 50)};
	for (int tier = 1; tier <= 3; ++tier) {
		char name[40];
		std::snprintf(name, sizeof(name), "arch_bar_cup_%d.png", tier);
		const Rgba metal = metals[tier - 1];
		// Same size as the banner background, so positions here are the banner's own: the cup on
		// the left, the tier stars on the right, clear of the specks between x 110 and 350.
		set.frame(kBase, name, 460, 92, [metal, tier](Paint& p) {
			p.glow(54, 46, 44, metal.withAlpha(0.55));
			cup(p, 54, 44, 66, metal);
			for (int i = 0; i < 3; ++i) {
				const double y = 24 + 22 * i;
				// Stars light from the bottom up. Tier 1 lights only i = 2 at y 68, tier 2 adds i
				// = 1 at y 46, and tier 3 lights all three.
				if (2 - i < tier) {
					shinyStar(p, 414, y, 22, palette::textGold);
				} else {
					p.star(414, y + 1, 10, 4.5, 5);
					p.fill(Rgba::bytes(10, 10, 40).withAlpha(0.6), true);
					p.stroke(Rgba::bytes(120, 130, 200).withAlpha(0.6), 1.2);
				}
			}
		});
	}
	// File numbers start at 1 and the array at 0, so "Night Runner" becomes arch_title_1.png. The
	// bound repeats the array's length; change both together.
	for (int i = 0; i < 22; ++i) {
		char name[40];
		std::snprintf(name, sizeof(name), "arch_title_%d.png", i + 1);
		word(set, kBase, name, kArchTitles[i], 24, goldLetters(), 220);
	}
}

void addPropShopPieces(AssetSet& set) {
	addMoneyIcons(set, kBase1);
	addPlusButtons(set, kBase1, true);
	// The index is also the kind handed to propIcon, so the names must stay in its order: auto,
	// double, magnet, add time.
	const char* icons[4] = {"g_ui_buttonauto.png", "g_ui_buttondouble.png", "g_ui_buttonmagnet.png",
	                        "g_ui_buttonaddtime.png"};
	for (int kind = 0; kind < 4; ++kind) {
		// 84 x 84, a disc of radius 38.5: the play screen's greyed buttons match it.
		set.frame(kBase1, icons[kind], 84, 84, [kind](Paint& p) { propIcon(p, kind, 42, 42, 82); });
	}
	set.frame(kBase1, "prop_unlock.png", 40, 46, [](Paint& p) { lock(p, 20, 24, 40); });
}

}  // namespace

void addSharedUiArt(AssetSet& set) {
	// Fills scene/base only; addPropShopPieces makes the same call for scene/base1.
	addMoneyIcons(set, kBase);
	addTopBar(set);
	addGlyphSets(set);
	addDialogFrame(set);
	addSettings(set);
	addAchievementBanner(set);
	addPropShopPieces(set);
	ui::addShopArt(set);
}

}  // namespace assetgen
