// UiKit: the pieces every menu, dialog and loading picture is built from, so
// buttons, panels, lettering and icons look the same on every screen.
#pragma once

#include <functional>
#include <string>

#include "AssetSet.h"
#include "Paint.h"

namespace assetgen::ui {

// --- Lettering ---

struct TextSize {
	double w = 0, h = 0;
};

// The logical size of a line (or lines) of text at `size` pixels.
TextSize measure(const std::string& text, double size, const std::string& font = "DejaVu Sans Bold");

// Lettering filled with a vertical gradient, an outline and a soft drop shadow;
// shrinks to fit the box like Paint::text.
struct Letters {
	Rgba top = Rgba{1, 1, 1, 1};
	Rgba bottom = Rgba::bytes(226, 226, 240);
	Rgba outline = Rgba::bytes(20, 16, 42);
	double outlineWidth = 3;
	double shadow = 2;  // drop of the shadow in pixels, 0 for none
	std::string font = "DejaVu Sans Bold";
	Align align = Align::Center;
};
void letters(Paint& p, const std::string& text, double x, double y, double w, double h, double size,
             const Letters& style);

// Common lettering styles.
Letters whiteLetters();
Letters goldLetters();
Letters tintedLetters(Rgba colour);

// Registers a word picture sized to its text (plus the outline), at most
// maxW wide (the text shrinks beyond that).
void word(AssetSet& set, const std::string& atlas, const std::string& name, const std::string& text, double size,
          const Letters& style, double maxW = 2000);

// --- Number glyphs ---

// One frame per character of `chars`, named by printf(pattern, k): all the
// same height, each as wide as its character.
void glyphs(AssetSet& set, const std::string& atlas, const std::string& pattern, const std::string& chars, int height,
            const Letters& style);

// --- Buttons ---

enum class State { Up, Down, Dis };

// Draws an icon centred at (cx, cy) with size s (about its height).
using Icon = std::function<void(Paint& p, double cx, double cy, double s)>;

struct ButtonLook {
	Rgba colour;
	std::string label;
	double fontSize = 24;
	Icon icon;            // optional, left of the label (or alone)
	double iconSize = 0;  // 0: from the button height
	bool round = false;   // a disc instead of a pill
	double radius = -1;   // corner radius; <0: half the height (pill)
};

// A raised button filling the picture: a body over a darker lip; pressed
// sinks onto the lip; disabled is grey.
void button(Paint& p, const ButtonLook& look, State state);

// Where the body of a button of that picture size lies in the given state
// (pressed sinks), for drawing extra content on it.
struct Box {
	double x = 0, y = 0, w = 0, h = 0;
};
Box buttonBody(double w, double h, State state);

// A square-ish button with the icon above a small label.
void tileButton(Paint& p, Rgba colour, const Icon& icon, const std::string& label, double fontSize, State state,
                double radius = 26);

// Registers base + "_up.png", "_down.png" and, when withDis, "_dis.png".
void buttonSet(AssetSet& set, const std::string& atlas, const std::string& base, int w, int h, const ButtonLook& look,
               bool withDis = false);

// --- Panels ---

// The navy panel with a gold rim (dialogs, lists). Corners and edges are
// plain along their length so the picture slices as a nine-slice.
void goldPanel(Paint& p, double x, double y, double w, double h, double radius, double rim = 5);
// A darker inset plate (counts, wells).
void plate(Paint& p, double x, double y, double w, double h, double radius, Rgba body = Rgba::bytes(12, 14, 40, 200));

// --- Icons ---

void gem(Paint& p, double cx, double cy, double s);
void coin(Paint& p, double cx, double cy, double s);
void lifeStar(Paint& p, double cx, double cy, double s);
void heart(Paint& p, double cx, double cy, double s, Rgba colour = Rgba::bytes(250, 70, 100));
void lock(Paint& p, double cx, double cy, double s);
void tick(Paint& p, double cx, double cy, double s, Rgba colour = Rgba::bytes(72, 190, 60));
void crossMark(Paint& p, double cx, double cy, double s);
void plusMark(Paint& p, double cx, double cy, double s);
void gear(Paint& p, double cx, double cy, double s);
void giftBox(Paint& p, double cx, double cy, double s, Rgba box, Rgba ribbon);
void cup(Paint& p, double cx, double cy, double s, Rgba metal, bool empty = false);
void speaker(Paint& p, double cx, double cy, double s);
void musicNote(Paint& p, double cx, double cy, double s);
void bell(Paint& p, double cx, double cy, double s);
void shareArrow(Paint& p, double cx, double cy, double s);
void people(Paint& p, double cx, double cy, double s, Rgba colour);
void podium(Paint& p, double cx, double cy, double s);
void clock(Paint& p, double cx, double cy, double s, Rgba face);
void bug(Paint& p, double cx, double cy, double s, Rgba colour);
// The four props by kind: 0 auto jump, 1 double score, 2 magnet, 3 add time.
void propIcon(Paint& p, int kind, double cx, double cy, double s);
// A hero's head: dark hood, eyes, headband in the hero's colour.
void ninjaHead(Paint& p, double cx, double cy, double s, Rgba colour);
// A leaping ninja, for the loading screens and the prop pages.
void ninjaLeap(Paint& p, double cx, double cy, double s, Rgba colour);
// A five-point star with an outline and a shine.
void shinyStar(Paint& p, double cx, double cy, double s, Rgba colour);

// --- Determinism ---

// A small deterministic generator, seeded from a name.
class Lcg {
public:
	explicit Lcg(const std::string& seed);
	double next();  // 0..1
	double range(double a, double b) { return a + (b - a) * next(); }

private:
	unsigned long long m_state;
};

}  // namespace assetgen::ui
