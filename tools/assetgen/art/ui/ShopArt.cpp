#include "art/ui/ShopArt.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "art/Palette.h"
#include "art/hero/Portrait.h"
#include "art/ui/UiKit.h"

namespace assetgen::ui {

namespace {

constexpr const char* kBase = "scene/base";
constexpr const char* kBase1 = "scene/base1";

// Fills a pattern that must hold exactly one int conversion: "buy_gems_i_%d.png" with 3 gives
// "buy_gems_i_3.png". The result is cut at 63 characters, so keep names short. Returning
// std::string copies the text out of the local buffer.
std::string numbered(const char* pattern, int n) {
	char name[64];
	std::snprintf(name, sizeof(name), pattern, n);
	return name;
}

// A lighter card inside a dialog, with a thin gold edge.
void card(Paint& p, double x, double y, double w, double h, double radius) {
	// The 1.5 inset is half the 3 px stroke, which straddles its path: with w = 260 the path runs
	// from 1.5 to 258.5 and the ink covers 0 to 260. The true argument keeps the path for the
	// stroke that follows.
	p.roundedRect(x + 1.5, y + 1.5, w - 3, h - 3, radius);
	p.fill(palette::ink, true);
	p.stroke(palette::ink, 3);
	// Corner radii shrink with each inset so the curves stay roughly parallel. The gloss below
	// takes off 4 in total, so pass a radius above 4.
	p.roundedRect(x + 3, y + 3, w - 6, h - 6, radius - 2);
	p.fillVertical(Rgba::bytes(74, 96, 186), Rgba::bytes(44, 58, 128), true);
	p.stroke(Rgba::bytes(250, 208, 92).withAlpha(0.85), 2);
	// The gloss fades to fully transparent white at its lower end, which hides the edge where this
	// shorter shape stops.
	p.roundedRect(x + 6, y + 6, w - 12, h * 0.45, radius - 4);
	p.fillVertical(Rgba{1, 1, 1, 0.12}, Rgba{1, 1, 1, 0});
}

// Light rays behind a prize.
void rays(Paint& p, double cx, double cy, double r, Rgba colour, int count) {
	cairo_t* cr = p.cr();
	for (int i = 0; i < count; ++i) {
		// Each ray fills 80% of half a step. With 12 rays the step is 30 degrees, the ray is 12
		// and the gap is 18. A count of zero skips the loop, so nothing is divided by it.
		const double a0 = i * 2 * M_PI / count, a1 = a0 + M_PI / count * 0.8;
		cairo_new_path(cr);
		cairo_move_to(cr, cx, cy);
		cairo_line_to(cr, cx + r * std::cos(a0), cy + r * std::sin(a0));
		cairo_line_to(cr, cx + r * std::cos(a1), cy + r * std::sin(a1));
		cairo_close_path(cr);
		// Fading to the same colour at zero alpha keeps the tint clean and hides the straight
		// outer edge of the triangle.
		p.fillRadial(cx, cy, r, colour, colour.withAlpha(0));
	}
	p.glow(cx, cy, r * 0.7, colour);
}

// A stack of coins seen from the side, `n` high, standing on baseY.
void coinStack(Paint& p, double cx, double baseY, int n, double r) {
	// Each coin adds 0.22 r of height. For r = 24 and n = 4 a coin is 5.28 thick and the top face
	// is centred 29.52 above baseY.
	const double t = r * 0.22;
	for (int i = 0; i < n; ++i) {
		// Coins are painted from the bottom up, so each one covers the upper part of the one
		// below. The lowest edge ends half a coin thickness under baseY.
		const double y = baseY - t * i - r * 0.35;
		p.roundedRect(cx - r, y - t * 0.5, r * 2, t + r * 0.35, r * 0.35);
		p.fillVertical(Rgba::bytes(250, 200, 50), Rgba::bytes(190, 110, 10), true);
		p.stroke(palette::ink, 1.6);
	}
	// Only the uppermost face is visible in full, so it is painted once, after the loop. With n =
	// 0 this still draws a single flat face.
	const double top = baseY - t * n - r * 0.35;
	p.ellipse(cx, top, r, r * 0.38);
	p.fillVertical(Rgba::bytes(255, 240, 150), Rgba::bytes(236, 170, 30), true);
	p.stroke(palette::ink, 1.6);
	p.ellipse(cx, top, r * 0.62, r * 0.22);
	p.stroke(Rgba::bytes(170, 100, 0).withAlpha(0.7), 1.2);
}

void chest(Paint& p, double cx, double cy, double s, bool open) {
	const double w = s, h = s * 0.55;
	const Rgba wood = Rgba::bytes(150, 80, 40);
	if (open) {
		// Lid tipped back.
		const double lid[] = {cx - w * 0.5,  cy - h * 0.1,  cx + w * 0.5,  cy - h * 0.1,
		                      cx + w * 0.44, cy - h * 0.75, cx - w * 0.44, cy - h * 0.75};
		p.polygon(lid, 4);
		p.fillVertical(wood.shade(-0.3), wood.shade(0.05), true);
		p.stroke(palette::ink, 2.5);
	}
	p.roundedRect(cx - w * 0.5, cy - h * 0.1, w, h * 0.8, s * 0.06);
	p.fillVertical(wood.shade(0.15), wood.shade(-0.35), true);
	p.stroke(palette::ink, 2.5);
	for (double x : {cx - w * 0.3, cx + w * 0.3}) {
		p.rect(x - s * 0.05, cy - h * 0.1, s * 0.1, h * 0.8);
		p.fillVertical(Rgba::bytes(255, 220, 110), Rgba::bytes(190, 120, 20), true);
		p.stroke(palette::ink, 1.5);
	}
	p.roundedRect(cx - s * 0.07, cy + h * 0.0, s * 0.14, s * 0.14, s * 0.03);
	p.fillVertical(Rgba::bytes(255, 230, 130), Rgba::bytes(200, 130, 20), true);
	p.stroke(palette::ink, 1.5);
}

// Shapes the ribbon from the frame's own size, so the frame passed to set.frame decides its
// proportions.
void ribbonBadge(Paint& p, const std::string& text, Rgba colour, double size) {
	const double W = p.width(), H = p.height();
	const double notch = H * 0.3;
	// Six points, with the third and sixth pulled inwards to cut the swallowtail ends. For a 116
	// by 42 frame the notch is 12.6, which puts the tips at x 14.6 and 101.4.
	const double pts[] = {2, 3, W - 2, 3, W - 2 - notch, H * 0.5, W - 2, H - 3, 2, H - 3, 2 + notch, H * 0.5};
	p.polygon(pts, 6);
	p.fillVertical(colour.shade(0.3), colour.shade(-0.25), true);
	p.stroke(palette::ink, 2.5);
	p.rect(8, 7, W - 16, 2);
	p.fill(Rgba{1, 1, 1, 0.35});
	Letters st = whiteLetters();
	st.outline = colour.shade(-0.75);
	st.outlineWidth = 2.5;
	// The text box runs exactly from one notch tip to the other, 86.8 wide in a 116 px frame.
	// Longer text is shrunk by letters to stay between them.
	letters(p, text, notch + 2, 3, W - notch * 2 - 4, H - 6, size, st);
}

void addGemShop(AssetSet& set) {
	// Pack card; the dialog places its parts around the centre (130, 105).
	set.frame(kBase, "buy_gems_item_bg.png", 260, 210, [](Paint& p) {
		card(p, 0, 0, 260, 210, 18);
		rays(p, 88, 64, 80, Rgba::bytes(120, 230, 255).withAlpha(0.35), 12);
		plate(p, 10, 119, 160, 32, 14);
		p.rect(14, 155, 232, 1.5);
		p.fill(Rgba::bytes(250, 208, 92).withAlpha(0.45));
	});
	// Gem packs, from one gem to a chest full.
	for (int pack = 1; pack <= 6; ++pack) {
		set.frame(kBase, numbered("buy_gems_i_%d.png", pack), 120, 100, [pack](Paint& p) {
			p.glow(60, 52, 50, Rgba::bytes(100, 220, 255).withAlpha(0.45));
			switch (pack) {
				case 1:
					gem(p, 60, 52, 62);
					break;
				case 2:
					gem(p, 38, 62, 44);
					gem(p, 82, 62, 44);
					gem(p, 60, 40, 50);
					break;
				case 3:
					for (int i = 0; i < 3; ++i)
						gem(p, 28 + 32 * i, 72, 36);
					gem(p, 44, 48, 38);
					gem(p, 76, 48, 38);
					gem(p, 60, 28, 40);
					break;
				case 4: {
					// A pouch spilling gems.
					p.ellipse(60, 62, 38, 30);
					p.fillVertical(Rgba::bytes(160, 90, 200), Rgba::bytes(90, 40, 130), true);
					p.stroke(palette::ink, 2.5);
					p.ellipse(60, 34, 26, 9);
					p.fill(Rgba::bytes(70, 30, 100), true);
					p.stroke(palette::ink, 2);
					gem(p, 50, 30, 30);
					gem(p, 72, 28, 30);
					gem(p, 60, 20, 32);
					gem(p, 20, 82, 26);
					gem(p, 100, 84, 24);
					break;
				}
				default: {
					const bool big = pack == 6;
					chest(p, 60, 60, big ? 100 : 88, true);
					const int n = big ? 7 : 5;
					for (int i = 0; i < n; ++i) {
						const double x = 60 + (i - (n - 1) * 0.5) * (big ? 13 : 15);
						gem(p, x, 50 - ((i % 2) * 10) - (big ? 4 : 0), big ? 30 : 28);
					}
					if (big) {
						gem(p, 14, 86, 24);
						gem(p, 106, 84, 26);
						p.star(94, 20, 10, 2.5, 4);
						p.fill(Rgba{1, 1, 1, 0.9});
					}
					break;
				}
			}
		});
	}
	const char* prices[6] = {"$1.99", "$4.99", "$9.99", "$19.99", "$29.99", "$49.99"};
	for (int pack = 1; pack <= 6; ++pack) {
		const std::string price = prices[pack - 1];
		set.frame(kBase, numbered("buy_gems_m_%d.png", pack), 110, 44, [price](Paint& p) {
			p.roundedRect(2, 4, 106, 36, 18);
			p.fillVertical(Rgba::bytes(130, 230, 110), Rgba::bytes(40, 150, 50), true);
			p.stroke(palette::ink, 2.5);
			Letters st = whiteLetters();
			st.outline = Rgba::bytes(10, 60, 20);
			letters(p, price, 8, 4, 94, 36, 24, st);
		});
	}
	set.frame(kBase, "buy_gems_extra.png", 100, 44, [](Paint& p) {
		p.star(50, 22, 48, 38, 16);
		p.fillVertical(Rgba::bytes(255, 130, 220), Rgba::bytes(190, 40, 150), true);
		p.stroke(palette::ink, 2.5);
		Letters st = whiteLetters();
		st.outline = Rgba::bytes(80, 0, 60);
		st.outlineWidth = 2.5;
		letters(p, "EXTRA", 14, 6, 72, 32, 20, st);
	});
	set.frame(kBase, "buyGems_bigsale.png", 116, 42,
	          [](Paint& p) { ribbonBadge(p, "BIG SALE", palette::buttonClose, 18); });
	set.frame(kBase, "buyGems_bestvalue.png", 116, 42,
	          [](Paint& p) { ribbonBadge(p, "BEST VALUE", Rgba::bytes(240, 170, 20), 16); });
	ButtonLook buy;
	buy.colour = palette::buttonBuy;
	buy.label = "BUY";
	buy.fontSize = 28;
	buttonSet(set, kBase, "buy_dialog_buy", 150, 56, buy);
	set.frame(kBase, "buy_gems_coin.png", 70, 60, [](Paint& p) {
		coinStack(p, 24, 56, 4, 18);
		coinStack(p, 46, 58, 2, 18);
		coin(p, 52, 20, 32);
	});
	ButtonLook coins;
	coins.colour = palette::buttonNeutral;
	coins.label = "COINS";
	coins.fontSize = 26;
	coins.icon = [](Paint& p, double x, double y, double s) { coin(p, x, y, s); };
	coins.iconSize = 36;
	buttonSet(set, kBase, "add_coins", 200, 62, coins);
	ButtonLook free;
	free.colour = palette::buttonGo;
	free.label = "FREE GEMS";
	free.fontSize = 24;
	free.icon = [](Paint& p, double x, double y, double s) { gem(p, x, y, s); };
	free.iconSize = 36;
	buttonSet(set, kBase, "dialog_earn_gems", 220, 62, free);
}

void addCoinAndLifeShops(AssetSet& set) {
	set.frame(kBase, "buy_coins_item_bg.png", 240, 250, [](Paint& p) { card(p, 0, 0, 240, 250, 20); });
	set.frame(kBase, "buy_coins_bg.png", 210, 150, [](Paint& p) {
		plate(p, 0, 0, 210, 150, 16, Rgba::bytes(20, 22, 60, 210));
		p.save();
		p.roundedRect(2, 2, 206, 146, 14);
		cairo_clip(p.cr());
		rays(p, 105, 70, 130, Rgba::bytes(255, 210, 80).withAlpha(0.35), 14);
		p.restore();
	});
	set.frame(kBase, "buy_life_bg.png", 210, 150, [](Paint& p) {
		plate(p, 0, 0, 210, 150, 16, Rgba::bytes(40, 16, 50, 210));
		p.save();
		p.roundedRect(2, 2, 206, 146, 14);
		cairo_clip(p.cr());
		rays(p, 105, 70, 130, Rgba::bytes(255, 110, 150).withAlpha(0.35), 14);
		p.restore();
	});
	for (int pack = 1; pack <= 3; ++pack) {
		set.frame(kBase, numbered("buy_coins_i_%d.png", pack), 150, 110, [pack](Paint& p) {
			if (pack == 1) {
				coinStack(p, 62, 100, 4, 24);
				coinStack(p, 98, 102, 2, 22);
				coin(p, 40, 70, 34);
			} else if (pack == 2) {
				coinStack(p, 40, 100, 5, 22);
				coinStack(p, 78, 102, 7, 24);
				coinStack(p, 114, 104, 3, 22);
				coin(p, 124, 52, 34);
				coin(p, 24, 56, 30);
			} else {
				chest(p, 75, 66, 116, true);
				for (int i = 0; i < 6; ++i)
					coin(p, 34 + i * 16.5, 42 - (i % 2) * 8, 28);
				coin(p, 16, 96, 26);
				coin(p, 136, 94, 28);
			}
		});
		const char* amounts[3] = {"7,500", "15,000", "75,000"};
		const std::string amount = amounts[pack - 1];
		set.frame(kBase, numbered("buy_coins_c_%d.png", pack), 200, 44,
		          [amount](Paint& p) { letters(p, amount, 0, 0, 200, 44, 32, goldLetters()); });
		const int lives[3] = {1, 2, 5};
		const int n = lives[pack - 1];
		set.frame(kBase, numbered("buy_life_i_%d.png", pack), 150, 110, [n](Paint& p) {
			p.glow(75, 55, 60, palette::life.withAlpha(0.4));
			if (n == 1) {
				lifeStar(p, 75, 55, 84);
			} else if (n == 2) {
				lifeStar(p, 52, 62, 66);
				lifeStar(p, 98, 48, 72);
			} else {
				const double xs[5] = {28, 122, 50, 100, 75}, ys[5] = {70, 70, 44, 44, 64};
				for (int i = 0; i < 5; ++i)
					lifeStar(p, xs[i], ys[i], i == 4 ? 64 : 48);
			}
		});
		const std::string label = n == 1 ? "1 LIFE" : std::to_string(n) + " LIVES";
		set.frame(kBase, numbered("buy_life_c_%d.png", pack), 200, 44,
		          [label](Paint& p) { letters(p, label, 0, 0, 200, 44, 30, tintedLetters(palette::life)); });
	}
	// The price in gems beside the exchange button.
	set.frame(kBase, "buy_coins_gem.png", 34, 34, [](Paint& p) { gem(p, 17, 18, 32); });
	ButtonLook buy;
	buy.colour = palette::buttonBuy;
	buy.label = "BUY";
	buy.fontSize = 28;
	buttonSet(set, kBase, "exchange", 150, 56, buy);
	ButtonLook gems;
	gems.colour = palette::buttonNeutral;
	gems.label = "GEMS";
	gems.fontSize = 26;
	gems.icon = [](Paint& p, double x, double y, double s) { gem(p, x, y, s); };
	gems.iconSize = 36;
	buttonSet(set, kBase, "add_gems", 200, 62, gems);
	ButtonLook more;
	more.colour = palette::buttonNeutral;
	more.label = "MORE LIVES";
	more.fontSize = 24;
	more.icon = [](Paint& p, double x, double y, double s) { heart(p, x, y, s); };
	more.iconSize = 34;
	buttonSet(set, kBase, "more_life", 220, 62, more);
}

void addMoneyLack(AssetSet& set) {
	// The 340 limits the width alone. If the measured text is wider, the frame keeps its full
	// height and the lettering is scaled down inside it.
	word(set, kBase, "money_lack_word_gems.png", "NOT ENOUGH GEMS!", 28, tintedLetters(palette::gem), 340);
	word(set, kBase, "money_lack_word_coins.png", "NOT ENOUGH COINS!", 28, goldLetters(), 340);
	// The flag selects both the frame name and the contents, so name and picture cannot get out of
	// step.
	for (bool gems : {true, false}) {
		set.frame(kBase, gems ? "money_lack_gems.png" : "money_lack_coins.png", 160, 84, [gems](Paint& p) {
			// An empty open chest with a single piece left in it.
			p.glow(80, 46, 46, (gems ? palette::gem : palette::coin).withAlpha(0.35));
			chest(p, 80, 54, 96, true);
			if (gems) {
				// Painted after the chest, the gem spans about y 28.6 to 50 while the chest body
				// starts near 48.7, so it shows against the open lid.
				gem(p, 80, 38, 26);
			} else {
				coin(p, 80, 38, 24);
			}
			// A worried sweat drop.
			cairo_t* cr = p.cr();
			cairo_new_path(cr);
			// Two mirrored curves around x 138 join the tip at y 14 to the round bottom at y 36.
			// Paint fills the current path of the same cairo context, so raw cairo calls and Paint
			// calls can be mixed.
			cairo_move_to(cr, 138, 14);
			cairo_curve_to(cr, 146, 26, 148, 34, 138, 36);
			cairo_curve_to(cr, 128, 34, 130, 26, 138, 14);
			cairo_close_path(cr);
			p.fillVertical(Rgba::bytes(200, 240, 255), Rgba::bytes(90, 180, 255), true);
			p.stroke(palette::ink, 2);
		});
	}
	ButtonLook more;
	more.colour = palette::buttonGo;
	more.label = "GET MORE";
	more.fontSize = 26;
	buttonSet(set, kBase, "money_lack_getMore", 190, 58, more);
}

void addPropShop(AssetSet& set) {
	word(set, kBase1, "b_score.png", "BEST:", 28, goldLetters());
	word(set, kBase1, "bpd_intro.png", "Take props along on your next run!", 24, whiteLetters(), 520);
	const char* titles[4][2] = {{"bpd_title_b.png", "AUTO JUMP"},
	                            {"bpd_title_sb.png", "DOUBLE SCORE"},
	                            {"bpd_title_mm.png", "MAGNET"},
	                            {"bpd_title_pc.png", "ADD TIME"}};
	// The row order must match palette::prop and the kinds in propIcon: jump, double score,
	// magnet, time. Reordering the titles alone would give them the wrong colours.
	for (int kind = 0; kind < 4; ++kind) {
		Letters st = tintedLetters(palette::prop[kind].shade(0.2));
		word(set, kBase1, titles[kind][0], titles[kind][1], 26, st, 240);
	}
	set.frame(kBase1, "bpd_pc_bg.png", 64, 34, [](Paint& p) { plate(p, 1, 1, 62, 32, 14); });
	ButtonLook ask;
	ask.colour = palette::buttonNeutral;
	ask.label = "ASK";
	ask.fontSize = 24;
	// The lambda supplies the figure colour, since an icon callback receives only a position and a
	// size.
	ask.icon = [](Paint& p, double x, double y, double s) { people(p, x, y, s, Rgba::bytes(255, 220, 190)); };
	ask.iconSize = 30;
	buttonSet(set, kBase1, "bpd_ask", 124, 50, ask);
	ButtonLook go;
	go.colour = palette::buttonGo;
	go.label = "GO!";
	go.fontSize = 40;
	buttonSet(set, kBase1, "bpd_go", 220, 72, go);
	set.frame(kBase1, "eg_item_bg.png", 520, 46, [](Paint& p) {
		// A radius of 21 is half the height of 42, which makes both ends full half circles.
		p.roundedRect(1, 2, 518, 42, 21);
		p.fill(Rgba::bytes(120, 150, 240).withAlpha(0.18), true);
		p.stroke(Rgba::bytes(140, 170, 255).withAlpha(0.25), 1.2);
	});
}

void addEarnGems(AssetSet& set) {
	struct Row {
		const char* text;
		int icon;
	};
	const Row rows[8] = {
	    {"Log in with friends", 0},   {"Allow posting", 1}, {"Share the game", 2}, {"Invite friends", 3},
	    {"Send lives to friends", 4}, {"Gem offers", 5},    {"Coin offers", 6},    {"Gem shop", 7}};
	for (int i = 0; i < 8; ++i) {
		const Row row = rows[i];
		// Anchored left-middle; the reward label sits at x 384 from here.
		set.frame(kBase1, numbered("eg_item_%d.png", i + 1), 330, 44, [row](Paint& p) {
			const double cx = 22, cy = 22;
			p.circle(cx, cy, 20);
			p.fillVertical(palette::buttonNeutral.shade(0.2), palette::buttonNeutral.shade(-0.3), true);
			p.stroke(palette::ink, 2.5);
			switch (row.icon) {
				case 0:
					people(p, cx, cy, 28, Rgba::bytes(255, 220, 190));
					break;
				case 1:
					bell(p, cx, cy, 24);
					break;
				case 2:
					shareArrow(p, cx, cy, 24);
					break;
				case 3:
					people(p, cx - 2, cy, 26, Rgba::bytes(255, 220, 190));
					p.circle(cx + 11, cy - 10, 7);
					p.fill(palette::buttonGo, true);
					p.stroke(palette::ink, 1.5);
					plusMark(p, cx + 11, cy - 10, 10);
					break;
				case 4:
					giftBox(p, cx, cy + 2, 26, palette::life, Rgba::bytes(255, 230, 120));
					break;
				case 5:
					gem(p, cx, cy, 26);
					break;
				case 6:
					coin(p, cx, cy, 26);
					break;
				default:
					gem(p, cx - 5, cy + 3, 20);
					gem(p, cx + 6, cy - 3, 20);
					break;
			}
			Letters st = whiteLetters();
			st.align = Align::Left;
			st.outlineWidth = 2.5;
			letters(p, row.text, 48, 2, 280, 40, 22, st);
		});
	}
	set.frame(kBase1, "eg_done.png", 100, 42, [](Paint& p) {
		tick(p, 20, 21, 32);
		Letters st = tintedLetters(palette::buttonGo.shade(0.2));
		st.align = Align::Left;
		letters(p, "DONE", 38, 2, 60, 38, 22, st);
	});
	ButtonLook claim;
	claim.colour = palette::buttonBuy;
	claim.label = "CLAIM";
	claim.fontSize = 20;
	buttonSet(set, kBase1, "eg_claim", 100, 44, claim);
	ButtonLook go;
	go.colour = palette::buttonGo;
	go.label = "GO";
	go.fontSize = 22;
	buttonSet(set, kBase1, "eg_go", 100, 44, go);
}

void addFirstBuy(AssetSet& set) {
	// Shown at scale 1.2; the game writes two gem values at (124, 105) and
	// (238, 103) from the bottom-left, over the plates under each prize.
	set.frame("scene/firstBuy", "gems_first_buy_reward.png", 362, 250, [](Paint& p) {
		goldPanel(p, 0, 0, 362, 250, 26, 5);
		rays(p, 181, 120, 200, Rgba::bytes(255, 220, 120).withAlpha(0.18), 16);
		Letters title = goldLetters();
		letters(p, "FIRST PURCHASE BONUS!", 14, 10, 334, 38, 24, title);
		// Prize one: three lives; prize two: a hero.
		p.glow(124, 92, 44, palette::life.withAlpha(0.45));
		lifeStar(p, 104, 96, 36);
		lifeStar(p, 144, 96, 36);
		lifeStar(p, 124, 80, 42);
		p.glow(238, 92, 44, palette::hero[1].withAlpha(0.45));
		p.save();
		p.circle(238, 92, 44);
		cairo_clip(p.cr());
		hero::drawPortrait(p, 2, 240, 84, 46);
		p.restore();
		Letters cap = whiteLetters();
		cap.outlineWidth = 2;
		letters(p, "3 LIVES", 74, 114, 100, 20, 15, cap);
		letters(p, "HERO AngL", 184, 114, 108, 20, 15, cap);
		plate(p, 84, 132, 80, 30, 12);
		plate(p, 198, 134, 80, 30, 12);
		Letters extra = tintedLetters(palette::gem);
		letters(p, "+30% EXTRA GEMS", 20, 176, 322, 36, 26, extra);
		Letters tap = whiteLetters();
		tap.outlineWidth = 1.5;
		tap.shadow = 0;
		tap.top = tap.bottom = Rgba::bytes(200, 206, 240);
		letters(p, "tap to continue", 20, 216, 322, 22, 14, tap);
	});
}

}  // namespace

// None of these calls reads what another one added, so a builder can be added or moved without
// touching the rest, provided its frame names do not clash.
void addShopArt(AssetSet& set) {
	addGemShop(set);
	addCoinAndLifeShops(set);
	addMoneyLack(set);
	addPropShop(set);
	addEarnGems(set);
	addFirstBuy(set);
}

}  // namespace assetgen::ui
