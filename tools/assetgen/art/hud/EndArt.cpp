// "scene/end": the results layer. The frame is four pieces laid edge to
// edge (left pillar, bottom strip, middle band, right pillar); their gold
// and dark lines meet where the pieces meet.
#include <cmath>
#include <functional>

#include "art/Palette.h"
#include "art/hud/HudKit.h"
#include "art/hud/HudParts.h"

namespace assetgen::hud {

namespace {

const char* const kAtlas = "scene/end";

// The layer places the pillars 745 apart with the strips between them; the
// middle band starts 274 above the bottom.
constexpr int kPillarW = 68, kPillarH = 592, kStripW = 745, kBottomH = 24, kMidH = 56;

// Callers append their extra symbols after these ten, so digit n stays at index n of the list.
std::vector<std::string> digits() {
	std::vector<std::string> d;
	for (char c = '0'; c <= '9'; ++c)
		d.push_back(std::string(1, c));
	return d;
}

// The shadow follows the outline width, so an outline of 5 gives a shadow of 3. Button captions
// set it back to 0 after the call.
Lettering plainLettering(double outline) {
	Lettering s;
	s.top = Rgba::bytes(255, 255, 255);
	s.bottom = Rgba::bytes(220, 230, 250);
	s.outline = palette::ink;
	s.outlineWidth = outline;
	s.shadow = outline * 0.6;
	s.gloss = false;
	return s;
}

// Shared base colour of the pillars, both strips and the progress bar's rim; shading it here moves
// all of them together.
const Rgba kFrame = palette::panel.shade(-0.1);

// Draws the left pillar, with its inner edge at x = kPillarW. The right one is this same drawing
// mirrored, so a change here shows on both sides.
void pillar(Paint& p) {
	const double h = kPillarH;
	// The body runs past the inner edge so only the outer corners round.
	p.roundedRect(2, 2, kPillarW + 30, h - 4, 24);
	// The trailing true keeps the path after the fill, so the stroke that follows can outline the
	// same shape.
	p.fillVertical(kFrame.shade(0.15), kFrame.shade(-0.3), true);
	p.stroke(palette::ink, 4);
	// Inner trim: down the inner edge, then along the bottom strip's line.
	cairo_t* cr = p.cr();
	// The line turns at y = 592 - 20 = 572. The 24-high bottom strip begins at 568 when the lower
	// edges align, and its own rim line is at 4, so the two meet at 572. Running on to kPillarW +
	// 2 keeps the line's end out of sight at the seam.
	cairo_move_to(cr, 60, 20);
	cairo_line_to(cr, 60, h - 20);
	cairo_line_to(cr, kPillarW + 2, h - 20);
	p.stroke(palette::panelRim, 3);
	cairo_move_to(cr, 65, 24);
	cairo_line_to(cr, 65, h - 25);
	p.stroke(palette::ink.withAlpha(0.8), 2);
	// Outer trim and studs.
	p.roundedRect(9, 9, kPillarW + 30, h - 18, 17);
	p.stroke(palette::panelRim.withAlpha(0.55), 2);
	for (int i = 0; i < 4; ++i) {
		// Spreads four studs evenly from y = 70 to y = 522, about 150.7 apart.
		const double y = 70 + i * (h - 140) / 3.0;
		p.star(33, y, 11, 5, 4);
		p.fillVertical(Rgba::bytes(255, 246, 180), palette::panelRim.shade(-0.2), true);
		p.stroke(palette::ink, 2);
	}
	p.circle(33, 32, 13);
	// The highlight's centre is 4 up and 4 left of the stud's. In the mirrored pillar it falls to
	// the right instead.
	p.fillRadial(29, 28, 16, Rgba::bytes(255, 250, 200), palette::coin.shade(-0.2), true);
	p.stroke(palette::ink, 3);
}

void addFrame(AssetSet& set) {
	set.frame(kAtlas, "end_bg_left.png", kPillarW, kPillarH, [](Paint& p) { pillar(p); });
	set.frame(kAtlas, "end_bg_right.png", kPillarW, kPillarH, [](Paint& p) {
		// Maps x to 68 - x, so the inner trim at 60 lands at 8. The translation must come before
		// the flip; the other way round the pillar would be drawn outside the frame.
		p.translate(kPillarW, 0);
		p.scale(-1, 1);
		pillar(p);
	});
	set.frame(kAtlas, "end_bg_bottom.png", kStripW, kBottomH, [](Paint& p) {
		// The rectangle overshoots both ends by 4, so its upright outlines fall outside the frame
		// and no dark bar shows where the strip meets a pillar.
		p.rect(-4, 2, kStripW + 8, kBottomH - 4);
		p.fillVertical(kFrame.shade(0.05), kFrame.shade(-0.3), true);
		p.stroke(palette::ink, 4);
		cairo_move_to(p.cr(), 0, 4);
		cairo_line_to(p.cr(), kStripW, 4);
		p.stroke(palette::panelRim, 3);
	});
	set.frame(kAtlas, "end_bg_mid.png", kStripW, kMidH, [](Paint& p) {
		p.rect(-4, 1, kStripW + 8, kMidH - 2);
		p.fillVertical(kFrame.shade(0.15), kFrame.shade(-0.25), true);
		p.stroke(palette::ink, 2.5);
		// Rim lines at 5 and 51. Both list entries must be doubles, since a braced list of mixed
		// types does not compile here.
		for (double y : {5.0, kMidH - 5.0}) {
			cairo_move_to(p.cr(), 0, y);
			cairo_line_to(p.cr(), kStripW, y);
			p.stroke(palette::panelRim, 3);
		}
		for (int i = 0; i < 9; ++i) {
			// Nine rivets from x = 40 to x = 705, 83.125 apart.
			const double x = 40 + i * (kStripW - 80) / 8.0;
			p.circle(x, kMidH * 0.5, 3.5);
			p.fill(palette::panelRim.withAlpha(0.6));
		}
	});
	// Bonus panel, a nine-slice: the engine keeps the outer thirds and
	// stretches the middle, so edges are even along their length.
	set.frame(kAtlas, "end_bonus_bg.png", 96, 66, [](Paint& p) {
		// The outer thirds are 32 wide and 22 high. Both rounded outlines finish curving at 19 (3
		// + 16 and 7 + 12), so only straight edges reach the stretched middle. A larger radius
		// must still end before 22.
		p.roundedRect(3, 3, 90, 60, 16);
		p.fill(Rgba::bytes(20, 26, 66).withAlpha(0.92), true);
		p.stroke(palette::ink, 4);
		p.roundedRect(7, 7, 82, 52, 12);
		p.stroke(palette::panelRim, 2.5);
	});
}

void pill(AssetSet& set, const std::string& name, int w, int h, Rgba body, bool pressed, const std::string& text) {
	set.frame(kAtlas, name, w, h, [=](Paint& p) {
		pillButton(p, 0, 0, w, h, body, pressed);
		// The caption box leaves out this strip at the bottom of the button. When pressed, the
		// caption drops by 0.8 of it: for a height of 66 the strip is 5.94 and the drop about
		// 4.75.
		const double lip = h * 0.09;
		const double dy = pressed ? lip * 0.8 : 0;
		Lettering s = plainLettering(4);
		s.shadow = 0;
		word(p, text, 12, 4 + dy, w - 24, h - lip - 8, h * 0.46, s);
	});
}

// A round button with an icon above a small word.
void roundWordButton(AssetSet& set, const std::string& name, int size, Rgba body, bool pressed, const std::string& text,
                     std::function<void(Paint&, double, double, double)> icon) {
	// Captures by value, so the drawing function holds its own copy of the icon and the caption.
	set.frame(kAtlas, name, size, size, [=](Paint& p) {
		const double r = size * 0.5 - 2;
		roundButton(p, size * 0.5, size * 0.5, r, body, pressed);
		// Icon and word move down together when pressed. At size 116, r is 56 and the shift about
		// 3.5; the icon is centred 11.2 above the middle and the word's box starts at about 67.
		const double dy = pressed ? r * 0.09 * 0.7 : 0;
		icon(p, size * 0.5, size * 0.5 - r * 0.2 + dy, r * 0.5);
		Lettering s = plainLettering(3);
		s.shadow = 0;
		word(p, text, size * 0.16, size * 0.58 + dy, size * 0.68, size * 0.24, size * 0.2, s);
	});
}

// Only builds the path of a right-pointing arrow; the caller fills or strokes it. The shape is
// measured from (cx, cy) in units of s, so s = 20 puts the tail 16 to the left and the tip 17 to
// the right.
void arrowPath(Paint& p, double cx, double cy, double s) {
	const double pts[14] = {
	    cx - s * 0.8, cy - s * 0.28, cx + s * 0.05, cy - s * 0.28, cx + s * 0.05, cy - s * 0.7, cx + s * 0.85,
	    cy,           cx + s * 0.05, cy + s * 0.7,  cx + s * 0.05, cy + s * 0.28, cx - s * 0.8, cy + s * 0.28};
	p.polygon(pts, 7);
}

void addButtons(AssetSet& set) {
	// Each pass makes one state of all five buttons. Both states of a button share their size, so
	// swapping the pictures does not shift it.
	for (int down = 0; down < 2; ++down) {
		const std::string sfx = down ? "_down.png" : "_up.png";
		pill(set, "end_share" + sfx, 180, 66, palette::buttonNeutral, down, "SHARE");
		pill(set, "end_share_score" + sfx, 190, 62, palette::buttonBuy, down, "SHARE SCORE");
		pill(set, "end_submit_score" + sfx, 230, 62, palette::buttonGo, down, "SUBMIT SCORE");
		roundWordButton(set, "end_replay" + sfx, 116, palette::buttonGo, down, "REPLAY",
		                [](Paint& p, double cx, double cy, double s) {
			                replayIcon(p, cx, cy, s, Rgba{1, 1, 1, 1});
		                });
		roundWordButton(set, "end_next" + sfx, 116, palette::buttonNeutral, down, "NEXT",
		                [](Paint& p, double cx, double cy, double s) {
			                arrowPath(p, cx, cy, s);
			                // Stroked first and filled on top, so the white covers the inner half
			                // of the outline: at s = 28 about 3 of the 6.2 stay visible. The path
			                // is built again for the fill.
			                p.stroke(palette::ink, s * 0.22);
			                arrowPath(p, cx, cy, s);
			                p.fill(Rgba{1, 1, 1, 1});
		                });
	}
	// Hint arrow pointing right at the submit button (the left copy is
	// mirrored by turning it round).
	set.frame(kAtlas, "end_pointTo.png", 76, 50, [](Paint& p) {
		arrowPath(p, 36, 25, 40);
		p.fillVertical(Rgba::bytes(255, 248, 170), Rgba::bytes(255, 150, 20), true);
		p.stroke(palette::ink, 4);
	});
}

void addWords(AssetSet& set) {
	set.frame(kAtlas, "end_your_score.png", 280, 48, [](Paint& p) {
		Lettering s = plainLettering(4);
		s.bottom = Rgba::bytes(190, 220, 255);
		word(p, "YOUR SCORE", 0, 0, 280, 48, 36, s);
	});
	set.frame(kAtlas, "end_new_high_score.png", 300, 50,
	          [](Paint& p) { word(p, "NEW HIGH SCORE!", 0, 0, 300, 50, 40, goldLettering(5)); });
	set.frame(kAtlas, "end_level_title.png", 132, 50, [](Paint& p) {
		Lettering s = goldLettering(5);
		s.top = Rgba::bytes(250, 255, 190);
		s.bottom = Rgba::bytes(214, 220, 60);
		word(p, "LEVEL", 0, 0, 132, 50, 40, s);
	});
	set.frame(kAtlas, "level_up_bonus_title.png", 300, 56, [](Paint& p) {
		p.roundedRect(4, 6, 292, 46, 16);
		p.fillVertical(palette::buttonBuy.shade(0.2), palette::buttonBuy.shade(-0.25), true);
		p.stroke(palette::ink, 4);
		Lettering s = plainLettering(3);
		word(p, "LEVEL UP BONUS", 14, 8, 272, 42, 30, s);
	});
	set.frame(kAtlas, "end_level_up.png", 520, 130, [](Paint& p) {
		Lettering s = goldLettering(8);
		s.font = "DejaVu Sans Bold Oblique";
		s.top = Rgba::bytes(240, 255, 190);
		s.bottom = Rgba::bytes(90, 200, 40);
		word(p, "LEVEL UP!", 0, 0, 520, 130, 96, s);
	});
	set.frame(kAtlas, "end_new_best_score.png", 560, 130, [](Paint& p) {
		Lettering s = goldLettering(8);
		s.font = "DejaVu Sans Bold Oblique";
		word(p, "NEW RECORD!", 0, 0, 560, 130, 96, s);
	});
	set.frame(kAtlas, "earn_coins.png", 200, 34,
	          [](Paint& p) { word(p, "COINS EARNED", 0, 0, 200, 34, 26, plainLettering(3)); });
	set.frame(kAtlas, "b_score_bonus.png", 200, 34,
	          [](Paint& p) { word(p, "RECORD BONUS", 0, 0, 200, 34, 26, goldLettering(3)); });
}

void addFonts(AssetSet& set) {
	GlyphFont score;
	score.atlas = kAtlas;
	score.pattern = "ov_a_%d.png";
	score.chars = digits();
	// Goes in after the digits, at index 10, so the digits keep their places.
	score.chars.push_back("+");
	score.height = 70;
	score.style = goldLettering(7);
	addGlyphFont(set, score);

	GlyphFont gems;
	gems.atlas = kAtlas;
	gems.pattern = "prop_c_%d.png";
	gems.chars = digits();
	gems.chars.push_back("X");
	gems.height = 30;
	gems.style = plainLettering(3);
	// The tint replaces the two colours set by plainLettering, so it has to follow that call.
	gems.style.top = Rgba::bytes(230, 252, 255);
	gems.style.bottom = palette::gem;
	addGlyphFont(set, gems);
}

void addBonusItems(AssetSet& set) {
	set.frame(kAtlas, "bonus_shadow.png", 140, 124, [](Paint& p) {
		p.save();
		// Squashes a circle drawn in a 140 square to the frame's height: the centre moves from 70
		// to 62 and the radius of 68 becomes about 60 vertically. The gradient reaches zero alpha
		// at the circle's edge, so no rim shows.
		p.scale(1, 124.0 / 140.0);
		p.circle(70, 70, 68);
		p.fillRadial(70, 70, 68, Rgba{0, 0, 0, 0.55}, Rgba{0, 0, 0, 0});
		p.restore();
	});
	set.frame(kAtlas, "end_prop_pt_bg.png", 22, 72, [](Paint& p) {
		p.roundedRect(2, 2, 18, 68, 8);
		p.fill(Rgba::bytes(8, 10, 30).withAlpha(0.95), true);
		p.stroke(palette::ink, 3);
		// This inner outline is 14 x 64, exactly the size of end_prop_pt_top.png, with the same
		// corner radius of 6. Change the two pictures together.
		p.roundedRect(4, 4, 14, 64, 6);
		p.stroke(palette::panelRim.withAlpha(0.7), 1.5);
	});
	set.frame(kAtlas, "end_prop_pt_top.png", 14, 64, [](Paint& p) {
		p.roundedRect(0, 0, 14, 64, 6);
		p.fillVertical(Rgba::bytes(250, 255, 170), Rgba::bytes(80, 200, 50));
		p.roundedRect(2.5, 3, 4, 58, 2);
		p.fill(Rgba{1, 1, 1, 0.45});
	});
	// "LV. [n] UP!": the item's level digit (26 left of the caption's centre,
	// 5 above it) sits in the gap.
	set.frame(kAtlas, "end_prop_unlock.png", 150, 32, [](Paint& p) {
		p.roundedRect(2, 3, 146, 27, 12);
		p.fillVertical(palette::buttonGo.shade(0.15), palette::buttonGo.shade(-0.3), true);
		p.stroke(palette::ink, 3);
		// The caption's centre is (75, 16), so the digit lands at (49, 11). The disc spans x 37 to
		// 61, between the LV. box ending at 36 and the UP! box starting at 64.
		p.circle(49, 11, 12);
		p.fill(Rgba::bytes(10, 14, 40).withAlpha(0.85), true);
		p.stroke(palette::ink, 2);
		Lettering s = plainLettering(2.5);
		s.shadow = 0;
		word(p, "LV.", 4, 4, 32, 25, 20, s);
		word(p, "UP!", 64, 4, 80, 25, 22, s);
	});
	set.frame(kAtlas, "bonus_all_life.png", 130, 110, [](Paint& p) {
		const double xs[3] = {34, 65, 96}, ys[3] = {44, 32, 44}, rs[3] = {19, 24, 19};
		// The middle star is drawn last so that it overlaps both neighbours: it spans 41 to 89,
		// while they reach 53 and 77.
		for (int i : {0, 2, 1}) {
			p.glow(xs[i], ys[i], rs[i] * 1.5, palette::life.withAlpha(0.35));
			p.star(xs[i], ys[i] + 2, rs[i], rs[i] * 0.5, 5);
			p.fillVertical(palette::life.shade(0.45), palette::life.shade(-0.2), true);
			p.stroke(palette::ink, 3);
		}
		word(p, "LIVES FULL!", 0, 68, 130, 40, 24, goldLettering(3));
	});
	// A coin turning round over ten frames.
	for (int k = 1; k <= 10; ++k) {
		set.frame(kAtlas, frameName("free_coins_a_%d.png", k), 50, 50, [k](Paint& p) {
			// Steps of 18 degrees over half a turn. Frame 10 is at 162 degrees and the next step
			// would look like frame 1, so the loop closes without a repeated frame.
			const double a = (k - 1) * M_PI / 10;
			// Frame 6 is edge-on with a cosine of 0; the floor of 0.12 keeps a sliver of the face
			// there and avoids dividing by zero at the star.
			const double sx = std::max(0.12, std::abs(std::cos(a)));
			// Visible thickness: 0 in frame 1 and 4 in frame 6. The dark back disc shifts right by
			// half of it and the face shifts left by half.
			const double edge = 4 * std::sin(a);
			p.save();
			p.translate(25, 25);
			p.ellipse(edge * 0.5, 0, 21 * sx + std::abs(edge) * 0.5, 21);
			p.fill(palette::coin.shade(-0.45), true);
			p.stroke(palette::ink, 2.5);
			p.ellipse(-edge * 0.5, 0, 21 * sx, 21);
			p.fillRadial(-6 * sx, -7, 28, palette::coin.shade(0.55), palette::coin.shade(-0.15), true);
			p.stroke(palette::ink, 2.5);
			// Skips the ring and star on a face too narrow for them. Only frame 6 falls below the
			// limit; frames 5 and 7 are at about 0.309.
			if (sx > 0.3) {
				p.ellipse(-edge * 0.5, 0, 13 * sx, 13);
				p.stroke(palette::coin.shade(-0.35), 2.5);
				p.save();
				p.scale(sx, 1);
				// The offset is divided by sx because the scale multiplies it again, which keeps
				// the star centred on the shifted face. The path outlives the restore and is
				// filled afterwards.
				p.star(-edge * 0.5 / sx, 0.5, 8, 3.5, 5);
				p.restore();
				p.fill(palette::coin.shade(0.6));
			}
			p.restore();
		});
	}
}

void addProgress(AssetSet& set) {
	// The stripe scrolls in two copies 332 apart, so its slant period
	// divides 332 exactly and the copies join without a seam.
	set.frame(kAtlas, "end_level_progress_bottom.png", 332, 32, [](Paint& p) {
		p.rect(0, 0, 332, 32);
		p.fillVertical(Rgba::bytes(240, 250, 90), Rgba::bytes(150, 200, 20));
		const double period = 332.0 / 12;
		cairo_t* cr = p.cr();
		// Stripe 12 starts at 12 x 27.67 = 332, exactly one picture after stripe 0. Starting at -2
		// and running to 13 covers both ends despite the slant of 16.
		for (int i = -2; i < 14; ++i) {
			const double x = i * period;
			const double pts[8] = {x, 32, x + period * 0.5, 32, x + period * 0.5 + 16, 0, x + 16, 0};
			p.polygon(pts, 4);
		}
		// All stripes are gathered into one path and filled once.
		cairo_set_source_rgba(cr, 1, 1, 1, 0.28);
		cairo_fill(cr);
		p.rect(0, 3, 332, 8);
		p.fill(Rgba{1, 1, 1, 0.25});
		p.rect(0, 25, 332, 7);
		p.fill(Rgba{0.2, 0.35, 0, 0.25});
	});
	// Cover over the unfilled part: the empty groove.
	set.frame(kAtlas, "end_level_progress.png", 334, 32, [](Paint& p) {
		p.rect(0, 0, 334, 32);
		p.fillVertical(Rgba::bytes(6, 8, 26), Rgba::bytes(28, 34, 70));
	});
	// The rim over both: its inner corners round off the square clip.
	set.frame(kAtlas, "end_level_progress_top.png", 346, 44, [](Paint& p) {
		cairo_t* cr = p.cr();
		p.roundedRect(1.5, 1.5, 343, 41, 20);
		// The opening is 334 x 32, the size of the groove cover, inside a border of 6.
		p.roundedRect(6, 6, 334, 32, 14);
		// Even-odd turns the inner rectangle into a hole; the rule is set back below so that later
		// fills are not affected.
		cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
		p.fillVertical(kFrame.shade(0.2), kFrame.shade(-0.3), true);
		cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
		// Drops the two outlines kept by the fill; otherwise the ink stroke would also run round
		// the inner edge.
		cairo_new_path(cr);
		p.roundedRect(1.5, 1.5, 343, 41, 20);
		p.stroke(palette::ink, 3);
		p.roundedRect(6, 6, 334, 32, 14);
		p.stroke(palette::panelRim, 2.5);
		p.roundedRect(16, 8, 314, 6, 3);
		p.fill(Rgba{1, 1, 1, 0.22});
	});
	// Spark riding the fill front.
	for (int k = 1; k <= 15; ++k) {
		set.frame(kAtlas, frameName("espl_%d.png", k), 44, 44, [k](Paint& p) {
			const double t = (k - 1) / 15.0;
			// Beats twice over the fifteen frames, between 0.3 and 1. At its peak the glow's
			// radius is about 22, half the frame, so a larger one would be cut off.
			const double pulse = 0.65 + 0.35 * std::sin(t * 4 * M_PI);
			p.glow(22, 22, 20 * pulse + 2, Rgba::bytes(255, 255, 170).withAlpha(0.8));
			p.save();
			p.translate(22, 22);
			p.rotate(t * 90);
			const double r = 17 * pulse, s = r * 0.2;
			const double pts[16] = {0, -r, s, -s, r, 0, s, s, 0, r, -s, s, -r, 0, -s, -s};
			p.polygon(pts, 8);
			p.fill(Rgba{1, 1, 1, 1});
			p.restore();
			p.circle(22, 22, 4);
			p.fill(Rgba{1, 1, 1, 1});
		});
	}
}

}  // namespace

// The six helpers pass nothing to each other but the set. A new picture for this layer has to be
// added inside one of them or called from here.
void addEndArt(AssetSet& set) {
	addFrame(set);
	addButtons(set);
	addWords(set);
	addFonts(set);
	addBonusItems(set);
	addProgress(set);
}

}  // namespace assetgen::hud
