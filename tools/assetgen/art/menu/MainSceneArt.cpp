// The main scene ("scene/main"): the desk of buttons, the gift button and
// badges, the list panel's tabs and buttons, the four kinds of list items
// and their moving-stripe bars.
#include <cmath>
#include <cstdio>
#include <string>

#include "art/Palette.h"
#include "art/menu/MenuParts.h"
#include "art/ui/UiKit.h"

namespace assetgen::menu {

namespace {

using namespace ui;

// Draws every picture of one atlas with vector calls. addMainSceneArt runs five group helpers, and
// each hands the AssetSet a frame name, a pixel size and a callback that paints on a Paint of that
// size. Plain buttons and words go through the shared kit functions, while shapes peculiar to this
// scene are built here from paths, mostly layered back to front: ink, colour, then highlights. The
// helpers share no state beyond the set and this atlas name. Several pictures are meant to be
// stacked or joined on screen, so their sizes and offsets have to agree with one another across
// separate callbacks.
constexpr const char* kAtlas = "scene/main";

// Wraps a plain drawing function so it can be stored as an Icon. The function must take exactly
// these four parameters; default arguments are not part of a pointer's type, so pictures that need
// a colour or an index get their own lambda instead.
Icon iconOf(void (*fn)(Paint&, double, double, double)) {
	return [fn](Paint& p, double x, double y, double s) { fn(p, x, y, s); };
}

// Sets only colour, label and font size. Everything else keeps ButtonLook's defaults, and callers
// add an icon to the returned copy where they want one.
ButtonLook labelled(Rgba colour, const std::string& label, double size) {
	ButtonLook look;
	look.colour = colour;
	look.label = label;
	look.fontSize = size;
	return look;
}

void addDesk(AssetSet& set) {
	// The left half; the game flips a copy for the right. Its right edge is
	// the screen's centre, where a raised plinth carries the start button.
	set.frame(kAtlas, "main_desk.png", 570, 100, [](Paint& p) {
		// Builds the desk outline with its top edge lowered by inset. The sides at -10 and 580 lie
		// outside the 570 px picture and the bottom stays on its border, so stacking several
		// insets leaves rims along the top edge only.
		auto shape = [&p](double inset) {
			cairo_t* cr = p.cr();
			cairo_new_path(cr);
			cairo_move_to(cr, -10, 100);
			cairo_line_to(cr, -10, 46 + inset);
			cairo_line_to(cr, 400, 46 + inset);
			cairo_curve_to(cr, 430, 46 + inset, 436, 14 + inset, 470, 14 + inset);
			cairo_line_to(cr, 580, 14 + inset);
			cairo_line_to(cr, 580, 100);
			cairo_close_path(cr);
		};
		// The four layers must go from the smallest inset to the largest, as each covers all but a
		// strip of the one before. On the flat parts this leaves 2.5 px of ink, 4.5 px of gold and
		// 1.5 px of ink above the panel colour.
		shape(0);
		p.fill(palette::ink);
		shape(2.5);
		p.fillVertical(Rgba::bytes(255, 236, 160), Rgba::bytes(200, 130, 30));
		shape(7);
		p.fill(palette::ink.withAlpha(0.9));
		shape(8.5);
		p.fillVertical(palette::panel.shade(0.05), palette::panel.shade(-0.45));
		// Panel seams and rivets for a built look.
		for (double x : {120.0, 260.0}) {
			// A dark 2 px line with a faint light one on its right reads as a groove. Both start
			// at y 58, below the rims of the low part of the desk.
			p.rect(x, 58, 2, 42);
			p.fill(palette::ink.withAlpha(0.5));
			p.rect(x + 2, 58, 1, 42);
			p.fill(Rgba::bytes(140, 160, 240).withAlpha(0.25));
		}
		for (double x : {30.0, 190.0, 330.0, 500.0}) {
			// Keeps each rivet 18 px under the desk's edge: 46 + 18 = 64 on the low part, and 14 +
			// 18 = 32 for the one at x 500, which stands on the plinth.
			const double y = x > 440 ? 32 : 64;
			p.circle(x, y, 3.5);
			p.fillVertical(Rgba::bytes(255, 240, 170), Rgba::bytes(190, 120, 20), true);
			p.stroke(palette::ink, 1.2);
		}
	});
	// Makes the up and down pictures of one desk tile. The drawing callback copies its captures,
	// so it does not depend on the loop variable or these parameters still being alive when it
	// runs.
	auto tiles = [&set](const std::string& base, Rgba colour, Icon icon, const std::string& label) {
		for (State st : {State::Up, State::Down}) {
			set.frame(kAtlas, base + (st == State::Up ? "_up.png" : "_down.png"), 140, 120,
			          [colour, icon, label, st](Paint& p) { tileButton(p, colour, icon, label, 22, st, 30); });
		}
	};
	tiles(
	    "main_achi", palette::buttonNeutral,
	    [](Paint& p, double x, double y, double s) { cup(p, x, y, s, palette::textGold); }, "AWARDS");
	tiles("main_rank", palette::buttonNeutral, iconOf(podium), "RANKING");
	tiles(
	    "main_shop", palette::buttonBuy,
	    [](Paint& p, double x, double y, double s) {
		    // The larger gem is drawn first, low and to the left, so the smaller one overlaps it
		    // from the upper right.
		    gem(p, x - s * 0.16, y + s * 0.06, s * 0.66);
		    gem(p, x + s * 0.2, y - s * 0.1, s * 0.56);
	    },
	    "SHOP");
	tiles("main_f", palette::buttonNeutral, iconOf(shareArrow), "SHARE");
	for (State st : {State::Up, State::Down}) {
		set.frame(kAtlas, st == State::Up ? "main_start_up.png" : "main_start_down.png", 240, 140, [st](Paint& p) {
			ButtonLook look;
			look.colour = palette::buttonGo;
			look.radius = 40;
			button(p, look, st);
			// The body box is asked for with the same size and state as the button, and the
			// triangle and word are placed from it, so they follow wherever that state puts the
			// body.
			const Box b = buttonBody(240, 140, st);
			// A play triangle and the word.
			const double cx = b.x + 52, cy = b.y + b.h * 0.5;
			// The triangle runs from b.x + 32 to b.x + 82, exactly where the word's box begins.
			// That box is b.w - 90 wide, which leaves 8 px free at the body's right.
			const double tri[] = {cx - 20, cy - 28, cx + 30, cy, cx - 20, cy + 28};
			p.polygon(tri, 3);
			p.fillVertical(Rgba{1, 1, 1, 1}, Rgba::bytes(210, 240, 210), true);
			p.stroke(palette::buttonGo.shade(-0.75), 4);
			Letters l = whiteLetters();
			l.outline = palette::buttonGo.shade(-0.75);
			l.outlineWidth = 5;
			l.shadow = 3;
			letters(p, "PLAY", b.x + 82, b.y, b.w - 90, b.h, 52, l);
		});
	}
}

void addGiftsAndBadges(AssetSet& set) {
	Letters num = whiteLetters();
	num.outlineWidth = 3;
	num.outline = Rgba::bytes(90, 0, 20);
	num.shadow = 1;
	glyphs(set, kAtlas, "gift_count_num_%d.png", "0123456789", 30, num);
	// The count sits at (35, 37) from the bottom-left: the disc's centre.
	set.frame(kAtlas, "gift_count_bg.png", 70, 74, [](Paint& p) {
		p.circle(35, 37, 29);
		p.fill(palette::ink);
		p.circle(35, 37, 26.5);
		p.fill(Rgba{1, 1, 1, 1});
		p.circle(35, 37, 23);
		p.fillVertical(Rgba::bytes(255, 110, 110), Rgba::bytes(200, 20, 40));
		p.ellipse(29, 25, 11, 6);
		p.fill(Rgba{1, 1, 1, 0.4});
	});
	// Built by a lambda called on the spot, so the finished look can be const.
	const ButtonLook giftLook = [] {
		ButtonLook look;
		look.colour = palette::buttonNeutral;
		look.round = true;
		look.icon = [](Paint& p, double x, double y, double s) {
			giftBox(p, x, y + s * 0.04, s, palette::life, Rgba::bytes(255, 226, 90));
		};
		look.iconSize = 64;
		return look;
	}();
	buttonSet(set, kAtlas, "topBar_gift", 104, 104, giftLook);
	for (bool life : {false, true}) {
		set.frame(kAtlas, life ? "receive_gift_icon_life.png" : "receive_gift_icon_auto.png", 84, 84, [life](Paint& p) {
			// The box colour and the small picture in the corner must name the same gift: the life
			// colour goes with the heart, and prop colour 0 with prop icon 0. The gift-type switch
			// further down pairs them the same way.
			const Rgba box = life ? palette::life : palette::prop[0];
			p.glow(42, 44, 40, box.withAlpha(0.4));
			giftBox(p, 42, 46, 66, box, Rgba::bytes(255, 226, 90));
			if (life) {
				heart(p, 64, 62, 26);
			} else {
				propIcon(p, 0, 64, 62, 28);
			}
		});
	}
	word(set, kAtlas, "gift_receive_word.png", "sent you a gift!", 22, tintedLetters(Rgba::bytes(255, 200, 120)));
	set.frame(kAtlas, "loading_circle.png", 72, 72, [](Paint& p) {
		// Twelve dots 30 degrees apart, starting at the top because of the - M_PI / 2 and running
		// clockwise. Radius grows from 3 to 6.85 and opacity from 0.15 to 0.92, so the ring has a
		// faint tail and a bright head. The largest dot reaches 26 + 6.85 + 0.6 = 33.45 px from
		// the centre, inside the 36 px available.
		for (int i = 0; i < 12; ++i) {
			const double a = i * M_PI / 6 - M_PI / 2;
			const double x = 36 + 26 * std::cos(a), y = 36 + 26 * std::sin(a);
			p.circle(x, y, 3 + i * 0.35);
			p.fill(Rgba::bytes(255, 230, 150).withAlpha(0.15 + i * 0.07), true);
			p.stroke(palette::ink.withAlpha(0.3 + i * 0.05), 1.2);
		}
	});
}

// Vertical tabs on the panel's left side; the panel covers their right edge.
void tab(Paint& p, bool on, const Icon& icon, const std::string& label) {
	const Rgba c = on ? palette::buttonBuy : Rgba::bytes(44, 56, 120);
	const double W = p.width(), H = p.height();
	// Runs past the picture's right border so that side looks cut off straight: the right-hand
	// corners begin at 2 + (W + 20) - 22 = W, just where the picture ends.
	p.roundedRect(2, 2, W + 20, H - 4, 22);
	p.fillVertical(c.shade(0.25), c.shade(-0.2), true);
	p.stroke(palette::ink, 3);
	p.roundedRect(6, 6, W + 10, H - 12, 18);
	p.stroke((on ? Rgba::bytes(255, 240, 170) : Rgba::bytes(150, 170, 240)).withAlpha(0.5), 1.5);
	icon(p, W * 0.5, 34, 40);
	p.save();
	// Moves the origin to the middle of the label's space, then turns it a quarter, so the box's
	// width below runs along the tab's height. With H = 150 the centre is y 99 and the 70 px long
	// label covers y 64 to 134, clear of the icon, which is centred at y 34 with size 40.
	p.translate(W * 0.5, H * 0.5 + 24);
	p.rotate(-90);
	Letters st = whiteLetters();
	st.outline = c.shade(-0.75);
	st.outlineWidth = 3;
	// An unselected tab gets dimmer lettering as well as the darker body.
	if (!on) {
		st.top = Rgba::bytes(190, 200, 235);
		st.bottom = Rgba::bytes(150, 160, 205);
	}
	letters(p, label, -(H - 80) * 0.5, -W * 0.36, H - 80, W * 0.72, 24, st);
	p.restore();
}

void addPanelPieces(AssetSet& set) {
	// Each band has one colour across the full width, so the line can be stretched sideways
	// without a visible change.
	set.frame(kAtlas, "list_line.png", 2, 4, [](Paint& p) {
		p.rect(0, 0, 2, 1);
		p.fill(palette::ink.withAlpha(0.6));
		p.rect(0, 1, 2, 2);
		p.fill(Rgba::bytes(250, 208, 92).withAlpha(0.9));
		p.rect(0, 3, 2, 1);
		p.fill(palette::ink.withAlpha(0.4));
	});
	buttonSet(set, kAtlas, "accept_all", 170, 50, labelled(palette::buttonGo, "ACCEPT ALL", 20), true);
	buttonSet(set, kAtlas, "send_selected", 130, 50, labelled(palette::buttonGo, "SEND", 22), true);
	buttonSet(set, kAtlas, "select_all", 130, 50, labelled(palette::buttonNeutral, "SELECT ALL", 18), true);
	Letters title = goldLetters();
	title.outlineWidth = 4;
	word(set, kAtlas, "main_list_title_arch.png", "ACHIEVEMENTS", 30, title, 340);
	word(set, kAtlas, "main_list_title_rank.png", "FRIENDS RANKING", 30, title, 340);
	set.frame(kAtlas, "gift_type_bg.png", 200, 54, [](Paint& p) { plate(p, 1, 1, 198, 52, 26); });
	// The two halves of the gift-type switch meet at the background's centre.
	for (int kind = 0; kind < 2; ++kind) {
		for (bool on : {false, true}) {
			const bool left = kind == 0;
			const std::string name =
			    std::string(left ? "gift_type_auto_" : "gift_type_life_") + (on ? "on.png" : "off.png");
			set.frame(kAtlas, name, 98, 46, [left, on](Paint& p) {
				const Rgba c = on ? (left ? palette::prop[0] : palette::life) : Rgba::bytes(50, 60, 120);
				// Both halves are 116 px capsules hanging over the inner side of a 98 px picture.
				// The left one spans 2 to 118 and the right one -20 to 96, so only the outer
				// rounded end of each is seen.
				const double x = left ? 2 : -20, w = 116;
				p.save();
				// The clip cuts each capsule where its inner rounding starts: 118 - 21 = 97 on the
				// left and -20 + 21 = 1 on the right. The edges at the join are therefore
				// straight, with one empty column on each side of it. Changing the width, offset
				// or radius means changing this too.
				p.rect(left ? 0 : 1, 0, 97, 46);
				cairo_clip(p.cr());
				p.roundedRect(x, 2, w, 42, 21);
				p.fillVertical(c.shade(0.3), c.shade(-0.25), true);
				p.stroke(palette::ink, 3);
				// Drops the clip, so the icon and label that follow are not cut by it.
				p.restore();
				const double ix = left ? 24 : 22;
				if (left) {
					propIcon(p, 0, ix, 23, 30);
				} else {
					heart(p, ix, 24, 26);
				}
				Letters st = whiteLetters();
				st.outline = c.shade(-0.75);
				st.outlineWidth = 2.5;
				if (!on) {
					st.top = Rgba::bytes(170, 180, 220);
					st.bottom = Rgba::bytes(140, 150, 200);
				}
				// The box always ends at x 94, since ix + 14 plus 98 - ix - 18 cancels ix out.
				// Moving the icon changes only where the word's space begins.
				letters(p, left ? "BOOST" : "LIFE", ix + 14, 4, 98 - ix - 18, 38, 18, st);
			});
		}
	}
	auto sendIcon = [](Paint& p, double x, double y, double s) {
		giftBox(p, x, y, s, palette::buttonBuy, Rgba::bytes(255, 240, 160));
	};
	auto inboxIcon = [](Paint& p, double x, double y, double s) {
		giftBox(p, x, y, s, palette::life, Rgba::bytes(255, 226, 90));
	};
	for (bool on : {false, true}) {
		set.frame(kAtlas, on ? "send_gift_title_on.png" : "send_gift_title_off.png", 72, 150,
		          [on, sendIcon](Paint& p) { tab(p, on, sendIcon, "SEND"); });
		set.frame(kAtlas, on ? "receive_title_on.png" : "receive_title_off.png", 72, 150,
		          [on, inboxIcon](Paint& p) { tab(p, on, inboxIcon, "INBOX"); });
	}
	// Sticks out of the panel's right side; closing slides the panel down.
	for (State st : {State::Up, State::Down}) {
		set.frame(kAtlas, st == State::Up ? "main_closeList_up.png" : "main_closeList_down.png", 60, 120,
		          [st](Paint& p) {
			          const Rgba c = st == State::Up ? palette::buttonClose : palette::buttonClose.shade(-0.15);
			          // Pressing moves both plates and the arrows down by 2 px and darkens the
			          // colour.
			          const double d = st == State::Down ? 2 : 0;
			          // The dark plate ends 4 px lower than the face drawn over it and shows as a
			          // lip underneath. Both start at x -24, so their left rounding falls outside
			          // the picture and the button seems to come out from behind the panel.
			          p.roundedRect(-24, 4 + d, 80, 110, 22);
			          p.fill(c.shade(-0.5), true);
			          p.stroke(palette::ink, 3);
			          p.roundedRect(-24, 2 + d, 80, 108, 22);
			          p.fillVertical(c.shade(0.28), c.shade(-0.14), true);
			          p.stroke(palette::ink, 3);
			          cairo_t* cr = p.cr();
			          for (int i = 0; i < 2; ++i) {
				          const double y = 46 + i * 18 + d;
				          cairo_new_path(cr);
				          cairo_move_to(cr, 16, y);
				          cairo_line_to(cr, 30, y + 12);
				          cairo_line_to(cr, 44, y);
				          // The last argument keeps the path, so the thinner white line follows
				          // the same chevron and leaves 2.5 px of ink on each side. The two
				          // chevrons sit 18 px apart and point down.
				          p.stroke(palette::ink, 10, true);
				          p.stroke(Rgba{1, 1, 1, 1}, 5);
			          }
		          });
	}
	Letters msg = whiteLetters();
	msg.outlineWidth = 3;
	set.frame(kAtlas, "main_facebook_word_1.png", 480, 90, [msg](Paint& p) {
		letters(p, "Log in to play with your friends\nand see their best scores!", 0, 0, 480, 90, 26, msg);
	});
	set.frame(kAtlas, "main_facebook_word_2.png", 480, 90, [msg](Paint& p) {
		letters(p, "Waiting for your friends' scores...\nInvite more friends to play!", 0, 0, 480, 90, 26, msg);
	});
	ButtonLook login = labelled(palette::buttonNeutral, "LOG IN", 28);
	login.icon = [](Paint& p, double x, double y, double s) { people(p, x, y, s, Rgba::bytes(255, 220, 190)); };
	login.iconSize = 40;
	buttonSet(set, kAtlas, "facebook", 240, 66, login);
	ButtonLook invite = labelled(palette::buttonGo, "INVITE", 24);
	invite.icon = [](Paint& p, double x, double y, double s) {
		people(p, x - s * 0.05, y, s, Rgba::bytes(255, 220, 190));
		// A small badge with a plus at the upper right, drawn after the people so that it covers
		// them. All its offsets scale with s: for 34 the badge has a radius of 6.8.
		p.circle(x + s * 0.34, y - s * 0.3, s * 0.2);
		p.fill(palette::buttonBuy, true);
		p.stroke(palette::ink, 1.5);
		plusMark(p, x + s * 0.34, y - s * 0.3, s * 0.28);
	};
	invite.iconSize = 34;
	buttonSet(set, kAtlas, "invite", 150, 54, invite);
}

// The moving-stripe bars: stripes fill the rows of the inner window across
// the whole width (they slide and tile), the cover darkens the unfilled
// part of the window, and the frame on top hides everything outside it.
struct BarStyle {
	Rgba stripeA, stripeB, cover, frame;
	// Distance in pixels from one stripe to the next. It must divide the picture's width evenly or
	// the stripes break where copies meet: 70 / 14 gives 5 stripes, and 122 / (122 / 6) gives 6.
	double period;
};

void barStripes(Paint& p, const BarStyle& st) {
	const double W = p.width();
	p.rect(0, 6, W, 20);
	p.fillVertical(st.stripeA.shade(0.15), st.stripeA.shade(-0.1));
	cairo_t* cr = p.cr();
	p.save();
	// Stripes start and end beyond the picture, and this clip trims them to the window rows and
	// the width.
	p.rect(0, 6, W, 20);
	cairo_clip(cr);
	// Starts one period early because the stripes lean 20 px to the right towards the top. With a
	// period of 14 the stripe at x -14 reaches 13 and is partly visible; one at -28 would end at
	// -1, so no earlier start is needed.
	for (double x = -st.period; x < W + st.period; x += st.period) {
		const double pts[] = {x, 26, x + st.period * 0.5, 26, x + st.period * 0.5 + 20, 6, x + 20, 6};
		p.polygon(pts, 4);
		p.fill(st.stripeB);
	}
	// A gloss band, uniform from side to side so that it does not disturb the tiling.
	p.rect(0, 7, W, 6);
	p.fill(Rgba{1, 1, 1, 0.28});
	p.restore();
}

void barCover(Paint& p, const BarStyle& st) {
	// The same rectangle as the hole in barFrame. The two must change together, or the cover will
	// show a gap or slip under the frame.
	p.roundedRect(4, 6, p.width() - 8, 20, 4);
	p.fillVertical(st.cover.shade(-0.1), st.cover.shade(0.1));
}

void barFrame(Paint& p, const BarStyle& st) {
	const double W = p.width();
	p.roundedRect(0, 0, W, 32, 7);
	p.roundedRect(4, 6, W - 8, 20, 4);
	// With the even-odd rule the inner rectangle becomes a hole in the outer one, which lets the
	// stripes and cover show through. The rule stays set on the cairo context, so it is put back
	// to winding before the next shapes.
	cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_EVEN_ODD);
	p.fillVertical(st.frame.shade(0.35), st.frame.shade(-0.3));
	cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_WINDING);
	// Inset by half the 1.5 px line, so the whole stroke stays inside the 32 px high picture.
	p.roundedRect(0.75, 0.75, W - 1.5, 30.5, 7);
	p.stroke(palette::ink, 1.5);
	p.roundedRect(4, 6, W - 8, 20, 4);
	p.stroke(palette::ink, 1.5);
	// A highlight that fades out down the window. As part of the frame it lies over both the
	// stripes and the cover.
	p.roundedRect(5, 7, W - 10, 8, 3);
	p.fillVertical(Rgba{1, 1, 1, 0.25}, Rgba{1, 1, 1, 0});
}

void addBars(AssetSet& set) {
	const BarStyle plain{Rgba::bytes(90, 210, 255), Rgba::bytes(40, 150, 240), Rgba::bytes(18, 20, 54),
	                     Rgba::bytes(170, 180, 210), 14};
	const BarStyle arch{Rgba::bytes(255, 214, 80), Rgba::bytes(255, 170, 30), Rgba::bytes(236, 228, 210),
	                    Rgba::bytes(220, 150, 40), 122.0 / 6};
	// The three layers of a bar take the same size and style, which is what makes their windows
	// line up. The second bar below follows the same pattern at 122 px.
	set.frame(kAtlas, "progressBottom.png", 70, 32, [plain](Paint& p) { barStripes(p, plain); });
	set.frame(kAtlas, "progress.png", 70, 32, [plain](Paint& p) { barCover(p, plain); });
	set.frame(kAtlas, "progressTop.png", 70, 32, [plain](Paint& p) { barFrame(p, plain); });
	set.frame(kAtlas, "arch_pt_bottom.png", 122, 32, [arch](Paint& p) { barStripes(p, arch); });
	set.frame(kAtlas, "arch_pt.png", 122, 32, [arch](Paint& p) { barCover(p, arch); });
	set.frame(kAtlas, "arch_pt_top.png", 122, 32, [arch](Paint& p) { barFrame(p, arch); });
}

void addListItems(AssetSet& set) {
	// Nine-slice in thirds (20 px corners) for the 512 x 106 rows.
	set.frame(kAtlas, "rank_bg_s9.png", 60, 60, [](Paint& p) {
		// The rounding ends at 1 + 14 = 15 px, inside the 20 px corner slices, so the stretched
		// slices hold only straight edges.
		p.roundedRect(1, 1, 58, 58, 14);
		p.fill(palette::ink);
		p.roundedRect(2.5, 2.5, 55, 55, 12.5);
		p.fillVertical(Rgba::bytes(76, 98, 190), Rgba::bytes(50, 64, 140), true);
		p.stroke(Rgba::bytes(250, 208, 92).withAlpha(0.8), 1.5);
		p.roundedRect(5, 5, 50, 50, 10);
		p.stroke(Rgba::bytes(160, 180, 255).withAlpha(0.3), 1);
	});
	set.frame(kAtlas, "arch_cup_bottom.png", 52, 56,
	          [](Paint& p) { cup(p, 26, 28, 52, Rgba::bytes(120, 130, 170), true); });
	set.frame(kAtlas, "arch_cup_top.png", 52, 56, [](Paint& p) {
		p.glow(26, 26, 26, palette::textGold.withAlpha(0.45));
		// Same position and size as the cup in arch_cup_bottom.png, so one covers the other
		// exactly when they are stacked.
		cup(p, 26, 28, 52, palette::textGold);
	});
	buttonSet(set, kAtlas, "arch_get_reward", 68, 50, labelled(palette::buttonBuy, "GET", 22));
	ButtonLook share;
	share.colour = palette::buttonNeutral;
	share.icon = iconOf(shareArrow);
	share.iconSize = 28;
	share.radius = 16;
	buttonSet(set, kAtlas, "arch_share", 54, 50, share);
	set.frame(kAtlas, "arch_complete.png", 100, 64, [](Paint& p) {
		p.save();
		// From here on coordinates are measured from the stamp's centre and tilt with it, so the
		// plate, the word and the stars turn as one piece.
		p.translate(50, 34);
		p.rotate(-8);
		p.roundedRect(-44, -16, 88, 32, 8);
		p.fillVertical(palette::buttonGo.shade(0.3), palette::buttonGo.shade(-0.3), true);
		p.stroke(palette::ink, 2.5);
		p.roundedRect(-40, -12, 80, 24, 5);
		p.stroke(Rgba{1, 1, 1, 0.6}, 1.2);
		Letters st = whiteLetters();
		st.outline = palette::buttonGo.shade(-0.75);
		st.outlineWidth = 2.5;
		letters(p, "COMPLETE", -40, -12, 80, 24, 15, st);
		// Three stars 18 px apart above the plate, the middle one raised by 4 px to form an arch.
		for (int i = -1; i <= 1; ++i)
			shinyStar(p, i * 18, -22 - (i == 0 ? 4 : 0), 16, palette::textGold);
		p.restore();
	});
	set.frame(kAtlas, "avatar_default.png", 68, 79, [](Paint& p) {
		p.rect(0, 0, 68, 79);
		p.fillVertical(Rgba::bytes(80, 100, 180), Rgba::bytes(40, 50, 110));
		// A plain hooded silhouette.
		p.ellipse(34, 82, 30, 24);
		// The shoulders' ellipse is centred at y 82, below the 79 px picture, so just its top from
		// y 58 down is visible.
		p.fill(Rgba::bytes(150, 165, 215));
		p.circle(34, 38, 18);
		p.fill(Rgba::bytes(150, 165, 215));
		p.roundedRect(20, 34, 28, 9, 4.5);
		p.fill(Rgba::bytes(60, 72, 140));
	});
	set.frame(kAtlas, "rank_list_frame.png", 80, 90, [](Paint& p) {
		p.roundedRect(1.5, 1.5, 77, 87, 10);
		// The hole is 68 x 79, the size of avatar_default.png, and is centred in the 80 x 90
		// frame: (80 - 68) / 2 = 6 and (90 - 79) / 2 = 5.5.
		p.roundedRect(6, 5.5, 68, 79, 4);
		cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_EVEN_ODD);
		p.fillVertical(Rgba::bytes(255, 236, 160), Rgba::bytes(200, 130, 30));
		cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_WINDING);
		p.roundedRect(1.5, 1.5, 77, 87, 10);
		p.stroke(palette::ink, 2.5);
		p.roundedRect(6, 5.5, 68, 79, 4);
		p.stroke(palette::ink, 2);
	});
	word(set, kAtlas, "rank_invite_word.png", "Invite friends to play!", 24, tintedLetters(Rgba::bytes(255, 214, 120)));
	buttonSet(set, kAtlas, "receive", 110, 52, labelled(palette::buttonGo, "ACCEPT", 20), true);
	for (bool on : {true, false}) {
		set.frame(kAtlas, on ? "instanll_on.png" : "instanll_off.png", 36, 36, [on](Paint& p) {
			p.circle(18, 18, 16);
			p.fillVertical(on ? Rgba::bytes(70, 80, 170) : Rgba::bytes(70, 74, 96),
			               on ? Rgba::bytes(30, 34, 90) : Rgba::bytes(40, 42, 56), true);
			p.stroke(palette::ink, 2);
			shinyStar(p, 18, 18, 24, on ? palette::textGold : Rgba::bytes(150, 150, 160));
		});
	}
	set.frame(kAtlas, "selected_bottom.png", 42, 42, [](Paint& p) {
		p.roundedRect(4, 4, 34, 34, 8);
		p.fillVertical(Rgba::bytes(240, 244, 255), Rgba::bytes(180, 190, 220), true);
		p.stroke(palette::ink, 3);
		p.roundedRect(8, 8, 26, 26, 5);
		// A faint dark fade from the top makes the box look sunken.
		p.fillVertical(Rgba{0, 0, 0.1, 0.18}, Rgba{0, 0, 0.1, 0});
	});
	// The tick alone on a clear ground, in the same 42 x 42 size as the box, so the two can be
	// laid over each other without an offset.
	set.frame(kAtlas, "selected_top.png", 42, 42, [](Paint& p) {
		cairo_t* cr = p.cr();
		cairo_new_path(cr);
		cairo_move_to(cr, 10, 20);
		cairo_line_to(cr, 19, 30);
		cairo_line_to(cr, 36, 6);
		p.stroke(palette::ink, 11, true);
		p.stroke(palette::buttonGo.shade(0.1), 6);
	});
	for (bool life : {false, true}) {
		ButtonLook send = labelled(palette::buttonGo, "SEND", 20);
		if (life) {
			send.icon = [](Paint& p, double x, double y, double s) { heart(p, x, y, s); };
		} else {
			send.icon = [](Paint& p, double x, double y, double s) { propIcon(p, 0, x, y, s); };
		}
		send.iconSize = 28;
		buttonSet(set, kAtlas, life ? "gift_typeLife" : "gift_typeAuto", 104, 52, send);
	}
	// Sits over the waiting bar below it, so only the upper part is drawn.
	set.frame(kAtlas, "send_gift_button_dis.png", 104, 52, [](Paint& p) {
		// The plate ends at y 28 of 52. The picture keeps the full 104 x 52 of the two send
		// buttons, so it can take their place without being moved, and its lower part stays clear.
		p.roundedRect(6, 2, 92, 26, 13);
		p.fillVertical(palette::buttonDisabled.shade(0.2), palette::buttonDisabled.shade(-0.2), true);
		p.stroke(palette::ink, 2.5);
		Letters st = whiteLetters();
		st.outline = palette::buttonDisabled.shade(-0.7);
		st.outlineWidth = 2;
		st.shadow = 0;
		letters(p, "SENT", 8, 2, 88, 26, 16, st);
	});
}

}  // namespace

// The order of these calls is free as far as the helpers go: none reads anything another one
// leaves behind.
void addMainSceneArt(AssetSet& set) {
	addDesk(set);
	addGiftsAndBadges(set);
	addPanelPieces(set);
	addBars(set);
	addListItems(set);
}

}  // namespace assetgen::menu
