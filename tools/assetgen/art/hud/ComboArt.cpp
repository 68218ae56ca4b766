/*
 * Registers the combo pictures in one atlas: a near-white digit font with a matching HITS word, a
 * smaller gold score font and four coloured praise words. addComboArt is the entry point and hands
 * each picture to the AssetSet as a name, a size and a drawing function. The count font is built
 * first because HITS takes its style, size and baseline from it.
 */
#include <cmath>

#include "art/Palette.h"
#include "art/hud/HudKit.h"
#include "art/hud/HudParts.h"

namespace assetgen::hud {

namespace {

const char* const kAtlas = "combo1";

std::vector<std::string> digits() {
	std::vector<std::string> d;
	for (char c = '0'; c <= '9'; ++c)
		d.push_back(std::string(1, c));
	return d;
}

// The count and the "hits" word are tinted orange while a long combo
// flashes, so they are lettered near-white.
Lettering countLettering() {
	Lettering s;
	s.top = Rgba::bytes(255, 255, 255);
	s.bottom = Rgba::bytes(214, 222, 240);
	s.outline = palette::ink;
	s.outlineWidth = 7;
	s.shadow = 5;
	s.font = "DejaVu Sans Bold Oblique";
	return s;
}

GlyphFont countFont() {
	GlyphFont f;
	f.atlas = kAtlas;
	f.pattern = "combo_h_%d.png";
	f.chars = digits();
	f.height = 80;
	f.style = countLettering();
	return f;
}

void sparkle(Paint& p, double x, double y, double r, Rgba c) {
	p.glow(x, y, r * 1.3, c.withAlpha(0.5));
	// Tips lie at r and notches at 0.22 r on both axes, so r = 10 gives four thin spikes with
	// notches 2.2 from the centre.
	const double s = r * 0.22;
	const double pts[16] = {x, y - r, x + s, y - s, x + r, y, x + s, y + s,
	                        x, y + r, x - s, y + s, x - r, y, x - s, y - s};
	p.polygon(pts, 8);
	p.fill(Rgba{1, 1, 1, 1});
}

// A praise word: the shared gold lettering with its own colour, a burst of
// light behind and a few sparkles.
void praise(AssetSet& set, const std::string& name, const std::string& text, Rgba top, Rgba bottom, int sparkles) {
	const int w = 380, h = 104;
	set.frame(kAtlas, name, w, h, [=](Paint& p) {
		p.save();
		// The squash turns the round glow into a flat ellipse. Dividing the centre by 0.24 cancels
		// it: 52 / 0.24 is 216.7, which lands back on 52.
		p.scale(1, 0.24);
		p.glow(w * 0.5, h * 0.5 / 0.24, w * 0.48, bottom.withAlpha(0.45));
		p.restore();
		Lettering s = goldLettering(7);
		s.top = top;
		s.bottom = bottom;
		s.font = "DejaVu Sans Bold Oblique";
		word(p, text, 6, 6, w - 12, h - 10, 78, s);
		// Seeded from the picture's name, so each word keeps its own sparkle layout from run to
		// run. Adding or reordering rng calls moves the sparkles.
		Lcg rng(name);
		for (int i = 0; i < sparkles; ++i) {
			const double x = rng.range(20, w - 20), y = rng.range(12, h - 16);
			sparkle(p, x, y, rng.range(7, 12), top);
		}
	});
}

}  // namespace

void addComboArt(AssetSet& set) {
	const GlyphFont count = countFont();
	addGlyphFont(set, count);

	// "HITS" stands on the count's baseline at the count's size.
	double size = 0, baseline = 0;
	glyphMetrics(count, size, baseline);
	const Extent hits = measure("HITS", count.style.font, size);
	// With outline 7 and shadow 5 the frame is the measured width plus 23, rounded up. Drawing at
	// 8 - hits.x puts 8 of that on the left and leaves 15 for the right outline and shadow.
	const int hw = static_cast<int>(std::ceil(hits.w + count.style.outlineWidth * 2 + 4 + count.style.shadow));
	const Lettering hitsStyle = count.style;
	set.frame(kAtlas, "hits.png", hw, count.height,
	          [=](Paint& p) { wordAt(p, "HITS", count.style.outlineWidth + 1 - hits.x, baseline, size, hitsStyle); });

	GlyphFont score;
	score.atlas = kAtlas;
	score.pattern = "combo_s_%d.png";
	score.chars = digits();
	score.chars.push_back("+");
	score.chars.push_back(",");
	score.height = 48;
	score.style = goldLettering(5);
	addGlyphFont(set, score);

	praise(set, "combo_goodjob.png", "GOOD JOB!", Rgba::bytes(250, 255, 170), Rgba::bytes(120, 210, 40), 2);
	praise(set, "combo_excellent.png", "EXCELLENT!", Rgba::bytes(255, 248, 160), Rgba::bytes(255, 150, 20), 3);
	praise(set, "combo_greatjob.png", "GREAT JOB!", Rgba::bytes(255, 236, 130), Rgba::bytes(250, 80, 30), 3);
	praise(set, "combo_perfect.png", "PERFECT!", Rgba::bytes(255, 250, 200), Rgba::bytes(240, 60, 150), 5);
}

}  // namespace assetgen::hud
