// "tutorial": the veil with its hole, the pointing arrow and one hint
// picture per lesson, each a bubble with a title and a short line.
#include <cmath>

#include "art/Palette.h"
#include "art/hud/HudKit.h"
#include "art/hud/HudParts.h"

namespace assetgen::hud {

namespace {

const char* const kAtlas = "tutorial";

Lettering bodyLettering() {
	Lettering s;
	s.top = Rgba::bytes(255, 255, 255);
	s.bottom = Rgba::bytes(225, 232, 250);
	s.outline = palette::ink;
	s.outlineWidth = 3;
	s.shadow = 0;
	s.gloss = false;
	return s;
}

// A hint bubble: dark panel, gold rim, title on top, body text under it.
void bubble(AssetSet& set, const std::string& name, int w, int h, const std::string& title, const std::string& body) {
	set.frame(kAtlas, name, w, h, [=](Paint& p) {
		p.roundedRect(6, 9, w - 10, h - 12, 24);
		p.fill(Rgba{0, 0, 0, 0.35});
		p.roundedRect(3, 3, w - 8, h - 9, 24);
		p.fillVertical(palette::panel.shade(0.12).withAlpha(0.96), palette::panel.shade(-0.3).withAlpha(0.96), true);
		p.stroke(palette::ink, 4);
		p.roundedRect(9, 9, w - 20, h - 21, 18);
		p.stroke(palette::panelRim, 2.5);
		const double titleH = body.empty() ? h - 30 : (h - 24) * 0.46;
		Lettering t = goldLettering(5);
		word(p, title, 18, 12, w - 40, titleH, 44, t);
		if (!body.empty()) word(p, body, 18, 12 + titleH, w - 40, h - 30 - titleH, 24, bodyLettering());
	});
}

}  // namespace

void addTutorialArt(AssetSet& set) {
	// The veil: dark everywhere but a hole of radius 10 at its centre. It is
	// scaled by R/10 so the hole fits the control; at the smallest hole
	// (x8) it still spans 2400 points, enough to cover any screen from
	// wherever the hole sits.
	set.frame(kAtlas, "tutorial_shadowm.png", 300, 300, [](Paint& p) {
		cairo_t* cr = p.cr();
		cairo_pattern_t* g = cairo_pattern_create_radial(150, 150, 9, 150, 150, 11.5);
		cairo_pattern_add_color_stop_rgba(g, 0, 0.02, 0.02, 0.07, 0);
		cairo_pattern_add_color_stop_rgba(g, 1, 0.02, 0.02, 0.07, 1);
		cairo_pattern_set_extend(g, CAIRO_EXTEND_PAD);
		cairo_set_source(cr, g);
		cairo_paint(cr);
		cairo_pattern_destroy(g);
	});
	// The arrow points right; each step turns it towards its control.
	set.frame(kAtlas, "tutorial_direct.png", 104, 66, [](Paint& p) {
		const double pts[14] = {6, 22, 52, 22, 52, 5, 98, 33, 52, 61, 52, 44, 6, 44};
		p.polygon(pts, 7);
		p.stroke(Rgba{1, 0.9, 0.4, 0.35}, 10, true);
		p.fillVertical(Rgba::bytes(255, 250, 180), Rgba::bytes(255, 140, 20), true);
		p.stroke(palette::ink, 4);
		const double shine[8] = {12, 26, 50, 26, 50, 30, 12, 30};
		p.polygon(shine, 4);
		p.fill(Rgba{1, 1, 1, 0.5});
	});
	// Generic "tap this" for menu controls: a tap ripple and the words.
	set.frame(kAtlas, "tutorial_click.png", 150, 96, [](Paint& p) {
		p.glow(75, 48, 48, Rgba::bytes(255, 240, 160).withAlpha(0.35));
		for (int i = 0; i < 2; ++i) {
			p.circle(75, 48, 30 + i * 14);
			p.stroke(palette::ink.withAlpha(0.5 - i * 0.2), 7);
			p.circle(75, 48, 30 + i * 14);
			p.stroke(Rgba::bytes(255, 240, 170).withAlpha(0.95 - i * 0.4), 3.5);
		}
		word(p, "TAP\nHERE!", 8, 4, 134, 88, 38, goldLettering(5));
	});
	bubble(set, "tutorial_welcome.png", 500, 230, "WELCOME TO\nMOONVAULT!",
	       "Leap from star to star, slash the bugs\nand beat the clock! Tap to go on.");
	bubble(set, "tutorial_life.png", 420, 150, "LIVES", "Each run costs one life.\nLives refill over time.");
	bubble(set, "tutorial_start.png", 380, 110, "TAP PLAY TO START!", "");
	bubble(set, "tutorial_choosehero.png", 400, 130, "CHOOSE YOUR NINJA!", "Pick a hero from the bar below.");
	bubble(set, "tutorial_jump.png", 380, 140, "TAP TO JUMP!", "Leap when you face\nthe next star.");
	bubble(set, "tutorial_killall.png", 380, 140, "SLASH THE BUGS!", "Fly through every bug\non the way.");
	bubble(set, "tutorial_killall2.png", 400, 140, "CLEAR THE ROW!",
	       "Get every bug of a leap\nto keep your combo going.");
	bubble(set, "tutorial_cp.png", 420, 140, "CHECKPOINT",
	       "Stars left to the next checkpoint.\nReach it for more time!");
	bubble(set, "tutorial_time.png", 380, 140, "WATCH THE CLOCK!",
	       "Checkpoints add time. Cleared\nrows fill the bonus bar.");
	bubble(set, "tutorial_prop.png", 340, 120, "USE A PROP!", "Tap the button below.");
	bubble(set, "tutorial_gift.png", 380, 130, "FREE GIFTS!", "Send lives to friends\nand collect theirs.");
	bubble(set, "tutorial_login.png", 420, 130, "PLAY WITH FRIENDS!", "Log in to see their scores\nand swap gifts.");
}

}  // namespace assetgen::hud
