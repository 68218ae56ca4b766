// HudKit: the lettering and small shapes the HUD pictures share, so word
// pictures, number glyphs and buttons of the play screens look alike.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "AssetSet.h"
#include "Paint.h"

namespace assetgen::hud {

// A small fixed-seed generator: the same seed always draws the same picture.
class Lcg {
public:
	explicit Lcg(const std::string& seed);
	double next();  // 0 <= x < 1
	double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
	uint32_t m_state;
};

// How a word or glyph is lettered: a gradient fill, a light rim just outside
// the fill, a thick dark outline and a soft drop shadow.
struct Lettering {
	Rgba top;
	Rgba bottom;
	Rgba outline;
	Rgba rim = Rgba{1, 1, 1, 0};
	double outlineWidth = 6;  // pixels, each side
	double shadow = 4;        // drop of the shadow in pixels; 0: none
	bool gloss = true;        // a light sheen over the upper half
	std::string font = "DejaVu Sans Bold";
};

// Gold to orange, the game's "reward" lettering.
Lettering goldLettering(double outlineWidth);

// Ink extents of a text at a font size (pixels, relative to the layout's
// top-left; `baseline` is the first line's baseline).
struct Extent {
	double x = 0, y = 0, w = 0, h = 0, baseline = 0;
};
Extent measure(const std::string& text, const std::string& font, double size);

// Letters `text` (may hold newlines; lines are centred) into the box, as
// large as `size` allows, centred on its ink.
void word(Paint& p, const std::string& text, double x, double y, double w, double h, double size,
          const Lettering& style);

// A text path at a font size with its baseline at (x, baseline), filled and
// outlined in the lettering style. Used where glyphs must share a baseline.
void wordAt(Paint& p, const std::string& text, double x, double baseline, double size, const Lettering& style);

// A number font: one frame per character, all of one height, the digits of
// one width (so counting numbers do not jiggle), other characters as wide as
// their ink. Frame k is printf(pattern, first + k).
struct GlyphFont {
	std::string atlas;
	std::string pattern;
	int first = 0;
	std::vector<std::string> chars;
	int height = 40;
	Lettering style;
	double tracking = 0;  // extra pixels each side of a glyph
};
void addGlyphFont(AssetSet& set, const GlyphFont& font);
// The font size and baseline a glyph font letters with (for pictures that
// must line up with it, such as the "hits" word beside the combo count).
void glyphMetrics(const GlyphFont& font, double& size, double& baseline);

// --- Shapes ---

// A round glossy button body centred at (cx, cy).
void roundButton(Paint& p, double cx, double cy, double r, Rgba body, bool pressed);
// A pill-shaped glossy button filling the box.
void pillButton(Paint& p, double x, double y, double w, double h, Rgba body, bool pressed);
// A clock face (for time pictures).
void clockIcon(Paint& p, double cx, double cy, double r, Rgba face, Rgba rim);
// A curved arrow going round (replay), white with an outline.
void replayIcon(Paint& p, double cx, double cy, double r, Rgba color);

// Printf of one int into a frame name.
std::string frameName(const std::string& pattern, int k);

}  // namespace assetgen::hud
