// Buttons and dialogs of "gamesceneui": the pause button and panel, the
// save-me / retry dialog and the prop buttons' cooling faces.
#include <cmath>
#include <functional>

#include "art/Palette.h"
#include "art/hud/HudKit.h"
#include "art/hud/HudParts.h"

namespace assetgen::hud {

namespace {

// Local to this source file, so the tutorial pictures can use the same name for their own atlas.
const char* const kAtlas = "gamesceneui";

using PathFn = std::function<void(Paint&)>;

// An icon path filled with a colour inside a thick dark outline.
void inked(Paint& p, const PathFn& path, Rgba fill, double outline) {
	// The path is built once for each paint call, so the callback must add geometry and paint
	// nothing itself. The stroke is doubled because the fill covers its inner half, leaving
	// `outline` visible around the icon. Where an icon is made of overlapping pieces, stroking all
	// of them before filling also hides the outlines between the pieces.
	path(p);
	p.stroke(palette::ink, outline * 2);
	path(p);
	p.fill(fill);
}

// The rim keeps its default alpha of 0, so letter skips that pass. Callers get their own copy and
// may change the shadow or colours before drawing.
Lettering buttonLettering(double outline) {
	Lettering s;
	s.top = Rgba::bytes(255, 255, 255);
	s.bottom = Rgba::bytes(225, 235, 250);
	s.outline = palette::ink;
	s.outlineWidth = outline;
	s.shadow = 0;
	s.gloss = false;
	return s;
}

// --- Icon paths, centred on (cx, cy) with size s ---

void pausePath(Paint& p, double cx, double cy, double s) {
	// The bars run from -0.42 to -0.12 and from 0.12 to 0.42 of `s`, which leaves a gap of 0.24
	// centred on `cx`.
	p.roundedRect(cx - s * 0.42, cy - s * 0.5, s * 0.3, s, s * 0.08);
	p.roundedRect(cx + s * 0.12, cy - s * 0.5, s * 0.3, s, s * 0.08);
}

void playPath(Paint& p, double cx, double cy, double s) {
	// The box spans -0.36 to 0.5 of `s`, but the triangle's centre of mass lies about 0.07 of `s`
	// left of `cx`; a caller who wants it to look centred has to shift it right.
	const double pts[6] = {cx - s * 0.36, cy - s * 0.5, cx + s * 0.5, cy, cx - s * 0.36, cy + s * 0.5};
	p.polygon(pts, 3);
}

void housePath(Paint& p, double cx, double cy, double s) {
	const double h = s * 0.5;
	// Walks clockwise on screen from the roof tip: right eave, right wall, the door as a notch in
	// the bottom edge, then the foot of the left wall.
	const double pts[20] = {cx,
	                        cy - h,
	                        cx + h,
	                        cy - h * 0.05,
	                        cx + h * 0.66,
	                        cy - h * 0.05,
	                        cx + h * 0.66,
	                        cy + h * 0.9,
	                        cx + h * 0.18,
	                        cy + h * 0.9,
	                        cx + h * 0.18,
	                        cy + h * 0.35,
	                        cx - h * 0.18,
	                        cy + h * 0.35,
	                        cx - h * 0.18,
	                        cy + h * 0.9,
	                        cx - h * 0.66,
	                        cy + h * 0.9};
	double all[22];
	// Copies those nine points, then adds the top of the left wall and the left eave. The polygon
	// closes from there back to the roof tip, giving 11 points in all.
	for (int i = 0; i < 18; ++i)
		all[i] = pts[i];
	all[18] = cx - h * 0.66;
	all[19] = cy - h * 0.05;
	all[20] = cx - h;
	all[21] = cy - h * 0.05;
	p.polygon(all, 11);
}

void gearPath(Paint& p, double cx, double cy, double s, double turnDegrees) {
	cairo_t* cr = p.cr();
	const int teeth = 8;
	const double ro = s * 0.5, ri = s * 0.38;
	const double turn = turnDegrees * M_PI / 180;
	cairo_new_sub_path(cr);
	for (int i = 0; i < teeth * 4; ++i) {
		const double a = turn + i * 2 * M_PI / (teeth * 4) - M_PI / (teeth * 4);
		// Each tooth takes four points, two on the outer radius and two on the inner, so 8 teeth
		// need 32 points at 11.25 degree steps. Changing `teeth` keeps this pattern but alters the
		// angle by which a turned gear looks different.
		const double r = (i % 4 == 1 || i % 4 == 2) ? ro : ri;
		const double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
		i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
	}
	cairo_close_path(cr);
	// The hole, wound the other way so it stays open.
	cairo_new_sub_path(cr);
	cairo_arc_negative(cr, cx, cy, s * 0.16, 0, -2 * M_PI);
	cairo_close_path(cr);
}

void speakerPath(Paint& p, double cx, double cy, double s) {
	// Six points: the square back of the speaker on the left, widening from x -0.24 to the tall
	// front edge at 0.08.
	const double pts[12] = {cx - s * 0.5,  cy - s * 0.16, cx - s * 0.24, cy - s * 0.16, cx + s * 0.08, cy - s * 0.46,
	                        cx + s * 0.08, cy + s * 0.46, cx - s * 0.24, cy + s * 0.16, cx - s * 0.5,  cy + s * 0.16};
	p.polygon(pts, 6);
}

void speakerWaves(Paint& p, double cx, double cy, double s, Rgba c) {
	// Both dark arcs are painted before either coloured one. The dark bands cover 0.14 to 0.34 and
	// 0.34 to 0.54 of `s` and so touch; finishing one wave at a time would put dark edges next to
	// colour already painted.
	for (int pass = 0; pass < 2; ++pass) {
		for (int k = 0; k < 2; ++k) {
			cairo_new_path(p.cr());
			cairo_arc(p.cr(), cx + s * 0.1, cy, s * (0.24 + 0.2 * k), -M_PI * 0.3, M_PI * 0.3);
			p.stroke(pass == 0 ? palette::ink : c, pass == 0 ? s * 0.2 : s * 0.09);
		}
	}
}

void notePath(Paint& p, double cx, double cy, double s) {
	// Two heads joined by a beam: a pair of quavers.
	p.ellipse(cx - s * 0.28, cy + s * 0.3, s * 0.17, s * 0.13);
	p.ellipse(cx + s * 0.26, cy + s * 0.2, s * 0.17, s * 0.13);
	p.rect(cx - s * 0.16, cy - s * 0.4, s * 0.09, s * 0.72);
	p.rect(cx + s * 0.38, cy - s * 0.5, s * 0.09, s * 0.72);
	// The beam runs from the left edge of the left stem to the right edge of the right one (0.38 +
	// 0.09 = 0.47), and its slope follows the 0.1 difference between the stem tops. Moving a stem
	// means moving the matching beam corners.
	const double beam[8] = {cx - s * 0.16, cy - s * 0.4,  cx + s * 0.47, cy - s * 0.5,
	                        cx + s * 0.47, cy - s * 0.32, cx - s * 0.16, cy - s * 0.22};
	p.polygon(beam, 4);
}

void crossPath(Paint& p, double cx, double cy, double s) {
	// `a` is the reach of the arms and `t` sets their thickness: the four inner corners lie `t`
	// from the centre, and each arm end is cut between two points `t` in from the corner. For `s`
	// = 10 these are 5 and 1.4.
	const double a = s * 0.5, t = s * 0.14;
	const double pts[24] = {cx - a, cy - a + t, cx - a + t, cy - a, cx,     cy - t,     cx + a - t, cy - a,
	                        cx + a, cy - a + t, cx + t,     cy,     cx + a, cy + a - t, cx + a - t, cy + a,
	                        cx,     cy + t,     cx - a + t, cy + a, cx - a, cy + a - t, cx - t,     cy};
	p.polygon(pts, 12);
}

void offSlash(Paint& p, double cx, double cy, double s) {
	// The same line is laid twice, dark at 0.26 and coloured at 0.13, so 0.065 of `s` stays dark
	// on each side.
	cairo_move_to(p.cr(), cx - s * 0.45, cy - s * 0.45);
	cairo_line_to(p.cr(), cx + s * 0.45, cy + s * 0.45);
	p.stroke(palette::ink, s * 0.26);
	cairo_move_to(p.cr(), cx - s * 0.45, cy - s * 0.45);
	cairo_line_to(p.cr(), cx + s * 0.45, cy + s * 0.45);
	p.stroke(palette::buttonClose, s * 0.13);
}

// A round button frame of the given size with an icon drawn on its face.
void roundIconButton(AssetSet& set, const std::string& name, int size, Rgba body, bool pressed,
                     std::function<void(Paint&, double cx, double cy, double s)> icon) {
	// Everything is captured by value, including the icon function, so the callback holds no
	// reference to this call's arguments.
	set.frame(kAtlas, name, size, size, [=](Paint& p) {
		const double r = size * 0.5 - 2;
		roundButton(p, size * 0.5, size * 0.5, r, body, pressed);
		// Repeats the lip (0.09) and press shift (0.7) of roundButton, and the 0.036 below is its
		// 0.09 * 0.4 raise of the face. Change them together or icons drift off the face. For size
		// 124 the radius is 60, so the icon centre is at 59.84 released and 63.62 pressed. The
		// icon receives the radius as its size.
		const double face = pressed ? r * 0.09 * 0.7 : 0;
		icon(p, size * 0.5, size * 0.5 - r * 0.036 + face, r);
	});
}

void addPauseArt(AssetSet& set) {
	roundIconButton(set, "g_ui_pause.png", 76, palette::buttonNeutral, false,
	                [](Paint& p, double cx, double cy, double r) {
		                inked(
		                    p, [&](Paint& q) { pausePath(q, cx, cy, r * 0.9); }, Rgba{1, 1, 1, 1}, r * 0.08);
	                });

	// The panel back: a bar with the title on its left; the buttons sit on
	// its right two thirds and the two toggles slide out from behind its ends.
	set.frame(kAtlas, "g_ui_d_pauseback.png", 560, 180, [](Paint& p) {
		// This shadow has to come first, as the panel is painted over it and leaves only the lower
		// edge showing.
		p.roundedRect(4, 10, 552, 166, 48);
		p.fill(Rgba{0, 0, 0, 0.35});
		p.panel(2, 2, 556, 166, 46, palette::panel, 5);
		p.roundedRect(12, 12, 536, 146, 38);
		p.stroke(palette::panelRim, 3);
		Lettering s = goldLettering(5);
		// The box keeps the title within x 22 to 182; word shrinks the text if size 44 does not
		// fit.
		word(p, "PAUSED", 22, 40, 160, 86, 44, s);
	});
	for (int pressed = 0; pressed < 2; ++pressed) {
		// Frame "01" is the released picture and "02" the pressed one.
		const std::string n = pressed ? "02" : "01";
		roundIconButton(set, "g_ui_d_pause_play_on_" + n + ".png", 124, palette::buttonGo, pressed,
		                [](Paint& p, double cx, double cy, double r) {
			                // The shift of 0.08 right offsets the play triangle's weight, which
			                // sits about 0.07 of the radius left of its nominal centre at this
			                // size.
			                inked(
			                    p, [&](Paint& q) { playPath(q, cx + r * 0.08, cy, r * 0.95); }, Rgba{1, 1, 1, 1},
			                    r * 0.07);
		                });
		roundIconButton(set, "g_ui_d_pause_home_" + n + ".png", 104, palette::buttonBuy, pressed,
		                [](Paint& p, double cx, double cy, double r) {
			                inked(
			                    p, [&](Paint& q) { housePath(q, cx, cy, r * 1.1); }, Rgba{1, 1, 1, 1}, r * 0.08);
		                });
		// Settings open: the gear turned and lit gold.
		roundIconButton(set, "g_ui_d_pause_setting_" + n + ".png", 76, palette::buttonNeutral, pressed,
		                [pressed](Paint& p, double cx, double cy, double r) {
			                const Rgba fill = pressed ? palette::textGold : Rgba{1, 1, 1, 1};
			                // With 8 teeth the pitch is 45 degrees, so a turn of 22.5 puts teeth
			                // where the gaps were. Any multiple of 45 would look unturned.
			                inked(
			                    p, [&](Paint& q) { gearPath(q, cx, cy, r * 1.15, pressed ? 22.5 : 0); }, fill,
			                    r * 0.08);
		                });
	}
	// The sound-effects toggle uses the "music" frames and the music toggle
	// the "sound" frames (the names are swapped in the game); pictures follow
	// what each toggle does.
	for (int on = 0; on < 2; ++on) {
		const Rgba body = on ? palette::buttonNeutral : palette::buttonDisabled;
		roundIconButton(set, std::string("g_ui_d_pause_music_") + (on ? "on" : "off") + ".png", 76, body, false,
		                [on](Paint& p, double cx, double cy, double r) {
			                const Rgba c = on ? Rgba{1, 1, 1, 1} : Rgba::bytes(215, 215, 225);
			                inked(
			                    p, [&](Paint& q) { speakerPath(q, cx - r * 0.12, cy, r * 0.9); }, c, r * 0.08);
			                // The waves are open arcs, which cannot go through inked because it
			                // fills its path; they carry their own dark pass instead. The speaker
			                // sits 0.12 of the radius to the left to make room for them.
			                speakerWaves(p, cx - r * 0.12, cy, r * 0.9, c);
			                // Drawn last so the slash crosses both the speaker and its waves.
			                if (!on) offSlash(p, cx, cy, r * 1.1);
		                });
		roundIconButton(set, std::string("g_ui_d_pause_sound_") + (on ? "on" : "off") + ".png", 76, body, false,
		                [on](Paint& p, double cx, double cy, double r) {
			                const Rgba c = on ? Rgba{1, 1, 1, 1} : Rgba::bytes(215, 215, 225);
			                inked(
			                    p, [&](Paint& q) { notePath(q, cx, cy, r * 1.1); }, c, r * 0.07);
			                if (!on) offSlash(p, cx, cy, r * 1.1);
		                });
	}
}

void pill(AssetSet& set, const std::string& name, int w, int h, Rgba body, bool pressed, const std::string& text,
          bool replay) {
	set.frame(kAtlas, name, w, h, [=](Paint& p) {
		pillButton(p, 0, 0, w, h, body, pressed);
		const double lip = h * 0.09;
		// Must match the 0.8 lip by which pillButton lowers a pressed face, or the label would
		// slide against the button. At height 66 the lip is 5.94 and the shift about 4.75.
		const double dy = pressed ? lip * 0.8 : 0;
		double x = 10;
		if (replay) {
			replayIcon(p, h * 0.62, (h - lip) * 0.5 + dy, h * 0.3, Rgba{1, 1, 1, 1});
			// Starts the label to the right of the arrow. On a 210 by 66 pill the text box then
			// begins at 62.7 and is 137.3 wide, against 190 without the icon.
			x = h * 0.95;
		}
		word(p, text, x, 4 + dy, w - x - 10, h - lip - 8, h * 0.5, buttonLettering(4));
	});
}

void addSaveMeArt(AssetSet& set) {
	set.frame(kAtlas, "saveme_save_me.png", 320, 84, [](Paint& p) {
		// The copy's font is changed before word measures it, so the fit is worked out for the
		// oblique face that is drawn.
		Lettering s = goldLettering(7);
		s.font = "DejaVu Sans Bold Oblique";
		word(p, "SAVE ME!", 0, 0, 320, 84, 66, s);
	});
	set.frame(kAtlas, "saveme_need.png", 380, 36, [](Paint& p) {
		Lettering s = buttonLettering(3);
		s.shadow = 2;
		word(p, "Continue from where you fell!", 0, 0, 380, 36, 26, s);
	});
	for (int pressed = 0; pressed < 2; ++pressed) {
		// The pressed picture is the one with "on" in its name here, whereas for the retry pill
		// below the pressed picture is the "off" one.
		roundIconButton(set, pressed ? "saveme_closeon.png" : "saveme_close.png", 64, palette::buttonClose, pressed,
		                [](Paint& p, double cx, double cy, double r) {
			                inked(
			                    p, [&](Paint& q) { crossPath(q, cx, cy, r * 0.9); }, Rgba{1, 1, 1, 1}, r * 0.08);
		                });
		pill(set, pressed ? "saveme_ok_02.png" : "saveme_ok_01.png", 210, 66, palette::buttonGo, pressed, "REVIVE",
		     false);
		pill(set, pressed ? "g_ui_better_retryoff.png" : "g_ui_better_retryon.png", 210, 66, palette::buttonGo, pressed,
		     "RETRY", true);
	}
	set.frame(kAtlas, "g_ui_better.png", 400, 72, [](Paint& p) {
		Lettering s = goldLettering(6);
		s.font = "DejaVu Sans Bold Oblique";
		word(p, "YOU CAN DO BETTER!", 0, 0, 400, 72, 46, s);
	});
	set.frame(kAtlas, "g_ui_better2.png", 400, 76, [](Paint& p) {
		Lettering s = buttonLettering(3);
		s.shadow = 2;
		// The line break yields two centred lines that are measured and shrunk as one block.
		word(p, "Fell too soon? Retry now,\nyour life is kept!", 0, 0, 400, 76, 26, s);
	});
}

// --- Prop buttons while cooling down: the face under the refill bar. The
// bar is the bright prop icon (84 x 84, a disc of radius 38.5), so this is
// the same disc and sign, dimmed and greyed.

constexpr int kPropSize = 84;
constexpr double kPropC = 42, kPropR = 38.5;
const Rgba kCoolBody = Rgba::bytes(52, 58, 84);
const Rgba kCoolMark = Rgba::bytes(128, 136, 160);

void coolDisc(Paint& p) {
	// Paints an opaque-looking base, so it has to run before the sign that goes on top.
	p.circle(kPropC, kPropC, kPropR);
	p.fillRadial(kPropC - 8, kPropC - 12, kPropR * 1.6, kCoolBody.shade(0.2), kCoolBody.shade(-0.35), true);
	p.stroke(palette::ink, 4);
	p.circle(kPropC, kPropC, kPropR * 0.86);
	p.stroke(kCoolMark.withAlpha(0.5), 2);
}

void coolStar(Paint& p, double x, double y, double r) {
	p.star(x, y, r, r * 0.45, 5);
	p.fill(kCoolMark.shade(0.1), true);
	p.stroke(palette::ink, 2.5);
}

void addPropButtons(AssetSet& set) {
	set.frame(kAtlas, "g_ui_buttondoublec.png", kPropSize, kPropSize, [](Paint& p) {
		coolDisc(p);
		Lettering s = buttonLettering(4);
		// Replaces the white gradient with the cooled mark colour, lighter at the top; the dark
		// outline is kept.
		s.top = kCoolMark.shade(0.2);
		s.bottom = kCoolMark.shade(-0.1);
		// The box is as wide as the disc (77) and 0.8 of its height (61.6), so word shrinks the
		// sign if size 38 would leave the disc.
		word(p, "x2", kPropC - kPropR, kPropC - kPropR * 0.8, kPropR * 2, kPropR * 1.6, 38, s);
	});
	// Magnet: a horseshoe, poles down, like the icon it greys out.
	set.frame(kAtlas, "g_ui_buttonmagnetc.png", kPropSize, kPropSize, [](Paint& p) {
		coolDisc(p);
		cairo_t* cr = p.cr();
		const double r = kPropR * 0.48;
		for (int pass = 0; pass < 2; ++pass) {
			cairo_new_path(cr);
			cairo_arc_negative(cr, kPropC, kPropC - 2, r, M_PI, 0);
			p.stroke(pass == 0 ? palette::ink : kCoolMark.shade(0.2), pass == 0 ? r * 0.62 + 6 : r * 0.62);
		}
		for (double side : {-1.0, 1.0}) {
			p.rect(kPropC + side * r - r * 0.31, kPropC - 2, r * 0.62, r * 0.55);
			p.fill(kCoolMark.shade(0.45), true);
			p.stroke(palette::ink, 2.5);
		}
	});
	set.frame(kAtlas, "g_ui_buttonaddtimec.png", kPropSize, kPropSize, [](Paint& p) {
		coolDisc(p);
		// Only the face and rim are dimmed through the arguments; clockIcon chooses the colours of
		// its ticks and hands itself.
		clockIcon(p, kPropC - 3, kPropC + 4, 21, kCoolMark.shade(0.25), kCoolMark.shade(-0.15));
	});
	// Auto jump: a leap arc from star to star, as on the icon.
	set.frame(kAtlas, "g_ui_buttonautoc.png", kPropSize, kPropSize, [](Paint& p) {
		coolDisc(p);
		// `s` is only a scale for the offsets here: the stars land near (25.6, 58.4) and (60,
		// 45.3) with a radius of 9.84.
		const double s = 82;
		coolStar(p, kPropC - s * 0.2, kPropC + s * 0.2, s * 0.12);
		coolStar(p, kPropC + s * 0.22, kPropC + s * 0.04, s * 0.12);
		cairo_t* cr = p.cr();
		for (int pass = 0; pass < 2; ++pass) {
			cairo_new_path(cr);
			cairo_move_to(cr, kPropC - s * 0.24, kPropC + s * 0.06);
			cairo_curve_to(cr, kPropC - s * 0.2, kPropC - s * 0.36, kPropC + s * 0.16, kPropC - s * 0.36,
			               kPropC + s * 0.2, kPropC - s * 0.12);
			// The dark pass is 6 pixels wider (14.2 against 8.2), so 3 pixels of outline show on
			// each side. The arc comes after the stars and lies over them where they meet.
			p.stroke(pass == 0 ? palette::ink : kCoolMark.shade(0.2), pass == 0 ? s * 0.1 + 6 : s * 0.1);
		}
	});
	// Count badge: light, so the black count on it reads.
	set.frame(kAtlas, "g_ui_propnumber.png", 38, 38, [](Paint& p) {
		p.circle(19, 20, 16);
		p.fill(Rgba{0, 0, 0, 0.3});
		// One pixel above the shadow disc, so a thin dark edge shows at the bottom. With the
		// stroke it reaches 17.5 from the centre, inside the 19 available.
		p.circle(19, 19, 16);
		p.fillRadial(15, 13, 22, Rgba::bytes(255, 255, 240), Rgba::bytes(255, 214, 90), true);
		p.stroke(palette::ink, 3);
	});
	// Ready rim: a light ring just outside the prop disc, so a button that
	// still has units reads as usable even while its icon is left dimmed.
	set.frame(kAtlas, "g_ui_propready.png", 96, 96, [](Paint& p) {
		p.circle(48, 48, 44);
		p.stroke(Rgba::bytes(180, 230, 255).withAlpha(0.35), 7);
		// When this frame is centred on a prop button, 40.5 is exactly the outer edge of the
		// disc's outline (38.5 + 2), so the ring straddles that edge. Changing kPropR or the
		// disc's stroke means changing this radius too.
		p.circle(48, 48, 40.5);
		p.stroke(Rgba::bytes(245, 252, 255).withAlpha(0.95), 3.5);
	});
	// Use effect: a bright ring flung outwards from the button.
	set.frame(kAtlas, "g_ui_useprop.png", 128, 128, [](Paint& p) {
		p.glow(64, 64, 62, Rgba::bytes(255, 250, 210).withAlpha(0.55));
		// The wide ring covers radii 46 to 54 and the white one 48.5 to 51.5, which leaves a
		// coloured band on either side of the bright core.
		p.circle(64, 64, 50);
		p.stroke(Rgba::bytes(255, 240, 160).withAlpha(0.9), 8);
		p.circle(64, 64, 50);
		p.stroke(Rgba{1, 1, 1, 1}, 3);
		for (int i = 0; i < 8; ++i) {
			// Eight rays at 45 degree steps, from radius 30 to 44, so they stop short of the
			// ring's inner edge at 46.
			const double a = i * M_PI / 4;
			cairo_move_to(p.cr(), 64 + std::cos(a) * 30, 64 + std::sin(a) * 30);
			cairo_line_to(p.cr(), 64 + std::cos(a) * 44, 64 + std::sin(a) * 44);
			p.stroke(Rgba{1, 1, 1, 0.85}, 4);
		}
	});
}

}  // namespace

void addPanelArt(AssetSet& set) {
	// The three groups pass no results to one another; each adds its own frame names to the same
	// atlas.
	addPauseArt(set);
	addSaveMeArt(set);
	addPropButtons(set);
}

}  // namespace assetgen::hud
