/*
 * Draws the shared look of the interface pictures with cairo and pango: lettering, number glyphs,
 * buttons, panels and icons. The text routines build a pango layout, measure it and hand it to one
 * painter that lays down shadow, outline and gradient fill. Buttons stack a body, gloss, icon and
 * label, and the disabled state runs the same drawing through a group that strips its colour.
 * Icons take a centre and a size s and express their geometry as fractions of s, painting from
 * back to front, so the order of the calls is part of each picture. Set-level helpers measure
 * first, then register frames whose lambdas do the painting with copies of the style. A small
 * seeded generator at the end gives repeatable pseudo-random numbers.
 */
#include "art/ui/UiKit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <pango/pangocairo.h>

#include "art/Palette.h"

namespace assetgen::ui {

namespace {

// Returns a layout owned by the caller, who must release it with g_object_unref. The layout keeps
// its own copy of the font description, which is why the description can be freed here at once.
PangoLayout* makeLayout(cairo_t* cr, const std::string& text, double size, const std::string& font, Align align) {
	PangoLayout* layout = pango_cairo_create_layout(cr);
	PangoFontDescription* desc = pango_font_description_from_string(font.c_str());
	// The absolute size is in pango units, so 20 becomes 20 * 1024 = 20480, and it replaces a size
	// given in the font string.
	pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
	pango_layout_set_font_description(layout, desc);
	pango_font_description_free(desc);
	pango_layout_set_text(layout, text.c_str(), -1);
	// No layout width is set, so this alignment only moves the lines of a multi-line text against
	// each other. Placing the whole block inside a box is left to letters().
	pango_layout_set_alignment(layout, align == Align::Left    ? PANGO_ALIGN_LEFT
	                                   : align == Align::Right ? PANGO_ALIGN_RIGHT
	                                                           : PANGO_ALIGN_CENTER);
	return layout;
}

// Outline, shadow and gradient fill of a layout whose top-left is the
// current origin; `top`/`bottom` span the layout's logical height.
void paintLayout(cairo_t* cr, PangoLayout* layout, double k, const PangoRectangle& logical, const Letters& st) {
	// The caller has already scaled the context by k, so lengths divided by k come out at their
	// full pixel size however far the text was shrunk. The shadow goes first because the outline
	// and fill must cover it.
	if (st.shadow > 0) {
		cairo_save(cr);
		cairo_translate(cr, st.shadow * 0.5 / k, st.shadow / k);
		cairo_new_path(cr);
		pango_cairo_layout_path(cr, layout);
		cairo_set_source_rgba(cr, 0.02, 0.02, 0.1, 0.45);
		// One extra device pixel of line width makes the shadow half a pixel fatter than the
		// outline on each side.
		cairo_set_line_width(cr, st.outlineWidth * 2 / k + 1 / k);
		cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
		cairo_stroke_preserve(cr);
		cairo_fill(cr);
		cairo_restore(cr);
	}
	// Clearing the path also clears the current point, so pango places the layout at the origin
	// rather than where earlier drawing stopped.
	cairo_new_path(cr);
	pango_cairo_layout_path(cr, layout);
	if (st.outlineWidth > 0) {
		cairo_set_source_rgba(cr, st.outline.r, st.outline.g, st.outline.b, st.outline.a);
		// A stroke is centred on the glyph edge and the fill below hides its inner half, hence the
		// doubled width. With outlineWidth 3 and k 0.5 the line is 12 units, or 6 pixels, of which
		// 3 show outside the letter.
		cairo_set_line_width(cr, st.outlineWidth * 2 / k);
		cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
		cairo_stroke_preserve(cr);
	}
	// The gradient runs over the middle 70 percent of the logical height, since letters seldom
	// reach its ends. For y 0 and height 40 it goes from 6 to 34, and the end colours continue
	// beyond that.
	cairo_pattern_t* g =
	    cairo_pattern_create_linear(0, logical.y + logical.height * 0.15, 0, logical.y + logical.height * 0.85);
	cairo_pattern_add_color_stop_rgba(g, 0, st.top.r, st.top.g, st.top.b, st.top.a);
	cairo_pattern_add_color_stop_rgba(g, 1, st.bottom.r, st.bottom.g, st.bottom.b, st.bottom.a);
	cairo_set_source(cr, g);
	cairo_fill(cr);
	cairo_pattern_destroy(g);
}

// Provides a context for measuring when there is no picture to draw on yet. Each thread keeps its
// own 4 by 4 surface and reuses it, so callers borrow the context and must not destroy it.
cairo_t* scratchContext() {
	thread_local cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
	thread_local cairo_t* cr = cairo_create(surface);
	return cr;
}

void starPath(Paint& p, double cx, double cy, double outer, double inner) {
	p.star(cx, cy, outer, inner, 5);
}

}  // namespace

// --- Lettering ---

TextSize measure(const std::string& text, double size, const std::string& font) {
	// The result is the logical box at full size, without outline or shadow, so callers such as
	// word() add their own margin.
	PangoLayout* layout = makeLayout(scratchContext(), text, size, font, Align::Center);
	PangoRectangle ink, logical;
	pango_layout_get_pixel_extents(layout, &ink, &logical);
	g_object_unref(layout);
	return {static_cast<double>(logical.width), static_cast<double>(logical.height)};
}

// Fits text into the box by shrinking it when needed, never by enlarging it, then places it
// horizontally by st.align and centres it vertically.
void letters(Paint& p, const std::string& text, double x, double y, double w, double h, double size,
             const Letters& st) {
	cairo_t* cr = p.cr();
	PangoLayout* layout = makeLayout(cr, text, size, st.font, st.align);
	PangoRectangle ink, logical;
	pango_layout_get_pixel_extents(layout, &ink, &logical);
	const double pad = st.outlineWidth + st.shadow * 0.5;
	// The floor of 1 keeps the divisions below away from zero when the text is empty.
	const double tw = std::max(1, logical.width) + pad * 2;
	const double th = std::max(1, logical.height) + pad * 2 + st.shadow * 0.5;
	// With a logical width of 188, outline 4 and shadow 4, pad is 6 and tw is 200, so a box 100
	// wide gives k = 0.5 unless the height asks for less. One factor serves both axes, which keeps
	// the letter shapes undistorted.
	const double k = std::min(1.0, std::min(w / tw, h / th));
	double ox = x + (w - logical.width * k) * 0.5;
	if (st.align == Align::Left) ox = x + pad * k;
	if (st.align == Align::Right) ox = x + w - logical.width * k - pad * k;
	// The shadow falls downwards, so the text is centred in the height that remains above a small
	// reserve for it.
	const double oy = y + (h - logical.height * k - st.shadow * 0.5 * k) * 0.5;
	cairo_save(cr);
	cairo_translate(cr, ox, oy);
	cairo_scale(cr, k, k);
	// Moves the corner of the logical box to the origin. It comes after the scale because
	// logical.x and logical.y are in unscaled layout units.
	cairo_translate(cr, -logical.x, -logical.y);
	paintLayout(cr, layout, k, logical, st);
	cairo_restore(cr);
	g_object_unref(layout);
}

Letters whiteLetters() {
	// Takes the defaults of Letters unchanged. The labels of buttons and tiles start from this
	// style, so altering those defaults alters them too.
	return Letters{};
}

Letters goldLetters() {
	// Only the three colours are replaced; font, alignment, outline width and shadow stay at the
	// defaults of Letters.
	Letters s;
	s.top = Rgba::bytes(255, 246, 170);
	s.bottom = Rgba::bytes(246, 170, 30);
	s.outline = Rgba::bytes(70, 30, 10);
	return s;
}

Letters tintedLetters(Rgba colour) {
	Letters s;
	s.top = colour.shade(0.55);
	s.bottom = colour;
	s.outline = colour.shade(-0.8);
	return s;
}

void word(AssetSet& set, const std::string& atlas, const std::string& name, const std::string& text, double size,
          const Letters& style, double maxW) {
	// Sizes the frame from the measured text, so measuring must use the same size and font as the
	// painting lambda below.
	const TextSize t = measure(text, size, style.font);
	const double pad = style.outlineWidth + style.shadow * 0.5 + 2;
	// maxW caps the width but leaves the height alone. A text 300 wide with outline 4 and shadow 4
	// has pad 8 and wants 316; with maxW 200 the frame is 200 wide and letters() shrinks the text
	// by 200 / 312, about 0.64.
	const int w = static_cast<int>(std::ceil(std::min(maxW, t.w + pad * 2)));
	const int h = static_cast<int>(std::ceil(t.h + pad * 2 + style.shadow * 0.5));
	// The lambda holds copies of text and style, so it does not depend on the lifetime of the
	// caller's arguments.
	set.frame(atlas, name, w, h,
	          [text, size, style](Paint& p) { letters(p, text, 0, 0, p.width(), p.height(), size, style); });
}

// --- Number glyphs ---

void glyphs(AssetSet& set, const std::string& atlas, const std::string& pattern, const std::string& chars, int height,
            const Letters& style) {
	// Every glyph gets the same frame height and font size. For height 40, outline 3 and shadow 2,
	// pad is 4 and the size becomes (40 - 8 - 2) / 0.9, about 33.3.
	const double pad = style.outlineWidth + 1;
	// Digits fill the height; "," hangs a little below their baseline.
	const double size = (height - pad * 2 - style.shadow) / 0.9;
	PangoLayout* probe = makeLayout(scratchContext(), "0", size, style.font, Align::Left);
	PangoRectangle zeroInk, zeroLogical;
	pango_layout_get_pixel_extents(probe, &zeroInk, &zeroLogical);
	g_object_unref(probe);
	// The ink top of "0" serves as the common vertical reference, which keeps all glyphs on one
	// baseline. Using each glyph's own ink top would lift a comma to the top of its frame.
	const double inkTop = zeroInk.y;
	for (size_t k = 0; k < chars.size(); ++k) {
		// Each byte becomes one frame, so chars must hold single-byte characters; a multi-byte
		// UTF-8 character would be split.
		const std::string ch(1, chars[k]);
		PangoLayout* layout = makeLayout(scratchContext(), ch, size, style.font, Align::Left);
		PangoRectangle ink, logical;
		pango_layout_get_pixel_extents(layout, &ink, &logical);
		g_object_unref(layout);
		// Digits keep their advance (tabular figures line up); punctuation is tight.
		const bool digit = ch[0] >= '0' && ch[0] <= '9';
		// A digit gives up 8 percent of its advance. Punctuation takes its ink width plus 2, but
		// at least 0.28 of the size, so a very thin mark still has some room.
		const double body = digit ? logical.width * 0.92 : std::max(ink.width + 2.0, size * 0.28);
		const int w = static_cast<int>(std::ceil(body + pad * 2));
		// This is the layout x that lands on the left padding. Digits lose 4 percent on either
		// side; punctuation is centred by its ink. With ink.x 1, ink width 4 and body 9.33 it is 1
		// - 2.67 = -1.67, which leaves 2.67 free on both sides.
		const double inkLeft = digit ? logical.x + (logical.width - body) * 0.5 : ink.x - (body - ink.width) * 0.5;
		char name[96];
		// The number in the name is the position in chars, not the character, so reordering chars
		// renumbers the frames. The pattern must contain exactly one int conversion, and the
		// finished name must fit in 95 characters.
		std::snprintf(name, sizeof(name), pattern.c_str(), static_cast<int>(k));
		// The layout is built again here because the one used for measuring belonged to the
		// scratch context and is already released. Scale 1.0 is passed since the size was chosen
		// to fit the frame.
		set.frame(atlas, name, w, height, [ch, size, style, pad, inkLeft, inkTop](Paint& p) {
			cairo_t* cr = p.cr();
			PangoLayout* lay = makeLayout(cr, ch, size, style.font, Align::Left);
			PangoRectangle i2, l2;
			pango_layout_get_pixel_extents(lay, &i2, &l2);
			cairo_save(cr);
			cairo_translate(cr, pad - inkLeft, pad - inkTop);
			paintLayout(cr, lay, 1.0, l2, style);
			cairo_restore(cr);
			g_object_unref(lay);
		});
	}
}

// --- Buttons ---

namespace {

// Lets the lip, body, gloss and rim share one shape switch. For round buttons the radius is
// ignored and the box is filled by an ellipse.
void bodyPath(Paint& p, bool round, double x, double y, double w, double h, double radius) {
	if (round) {
		p.ellipse(x + w * 0.5, y + h * 0.5, w * 0.5, h * 0.5);
	} else {
		p.roundedRect(x, y, w, h, radius);
	}
}

// Runs draw immediately, so lambdas that capture by reference are fine. draw must balance its
// saves and restores, because the group push and pop are themselves a save and restore pair.
void desaturate(Paint& p, const std::function<void()>& draw) {
	cairo_t* cr = p.cr();
	cairo_push_group(cr);
	draw();
	cairo_pattern_t* group = cairo_pop_group(cr);
	cairo_set_source(cr, group);
	cairo_paint(cr);
	cairo_save(cr);
	// This operator takes the saturation from the source and keeps hue and luminosity of what lies
	// below. Grey has no saturation, so the picture turns grey while its light and dark parts
	// remain.
	cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
	cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
	// Masking with the group limits the effect to the pixels that draw covered, leaving the
	// background in its own colours. The restore below brings the normal operator back.
	cairo_mask(cr, group);
	cairo_restore(cr);
	cairo_pattern_destroy(group);
}

void drawButton(Paint& p, const ButtonLook& look, State state) {
	const double W = p.width(), H = p.height();
	// For H 100 the lip is 8 and the body is 88 high. It spans 2 to 90 when up; when down it sinks
	// by 6 to span 8 to 96, leaving 2 of the lip visible. Below a height of 37.5 the minimum lip
	// of 3 applies.
	const double lip = std::max(3.0, H * 0.08);
	const double sink = state == State::Down ? lip * 0.75 : 0;
	const Rgba c = state == State::Dis    ? palette::buttonDisabled
	               : state == State::Down ? look.colour.shade(-0.12)
	                                      : look.colour;
	const double bx = 2, by = 2 + sink, bw = W - 4, bh = H - 4 - lip;
	// A negative radius asks for a pill shape, whose ends are half circles of the body height.
	const double radius = look.radius < 0 ? bh * 0.5 : look.radius;

	// Lip under the body, then the body.
	bodyPath(p, look.round, bx, 2 + lip, bw, bh, radius);
	// The lip's position does not depend on sink, so pressing moves the body over a fixed lip. The
	// true argument keeps the path for the stroke that follows, a pattern used throughout the
	// icons.
	p.fill(c.shade(-0.5), true);
	p.stroke(palette::ink, 3);
	bodyPath(p, look.round, bx, by, bw, bh, radius);
	p.fillVertical(c.shade(0.28), c.shade(-0.14), true);
	p.stroke(palette::ink, 3);
	// A soft gloss over the upper half and a light inner rim.
	p.save();
	bodyPath(p, look.round, bx, by, bw, bh, radius);
	// The clip keeps the gloss inside the body outline and also consumes the path, so the gloss
	// shape starts afresh. The restore must come before the rim is drawn, or the clip would stay
	// in force.
	cairo_clip(p.cr());
	bodyPath(p, look.round, bx + 5, by + 3, bw - 10, bh * 0.48, std::max(0.0, radius - 4));
	p.fillVertical(Rgba{1, 1, 1, 0.42}, Rgba{1, 1, 1, 0.06});
	p.restore();
	bodyPath(p, look.round, bx + 3, by + 3, bw - 6, bh - 6, std::max(0.0, radius - 3));
	p.stroke(c.shade(0.55).withAlpha(0.45), 1.5);

	// Icon and label inside the body.
	const double pad = look.round ? bw * 0.16 : std::min(bh * 0.35, 14.0);
	// With an icon and a label, the icon takes the left end and the label the rest. For a body 200
	// by 60 that is not round, pad is 14 and the icon 43.2, so the label has 172 - 47.2 = 124.8
	// and letters() shrinks it if it is longer.
	double cx = bx + pad, cw = bw - pad * 2;
	const double cy = by + bh * 0.5;
	if (look.icon) {
		// An iconSize of zero or less means automatic, 72 percent of the body height. An icon
		// without a label is centred on the body.
		const double is = look.iconSize > 0 ? look.iconSize : bh * 0.72;
		if (look.label.empty()) {
			look.icon(p, bx + bw * 0.5, cy, is);
		} else {
			look.icon(p, cx + is * 0.5, cy, is);
			cx += is + 4;
			cw -= is + 4;
		}
	}
	if (!look.label.empty()) {
		Letters st = whiteLetters();
		st.outline = c.shade(-0.75);
		st.outlineWidth = std::max(2.0, look.fontSize * 0.12);
		letters(p, look.label, cx, by + 1, cw, bh - 2, look.fontSize, st);
	}
}

}  // namespace

void button(Paint& p, const ButtonLook& look, State state) {
	// The disabled base colour is already chosen in drawButton; the group pass additionally takes
	// the colour out of the icon and label.
	if (state == State::Dis) {
		desaturate(p, [&] { drawButton(p, look, state); });
	} else {
		drawButton(p, look, state);
	}
}

// Gives other drawing code the rectangle of the button body, including the shift when pressed. The
// formulas repeat those in drawButton and must change together with them, or tile contents would
// drift off the body.
Box buttonBody(double w, double h, State state) {
	const double lip = std::max(3.0, h * 0.08);
	const double sink = state == State::Down ? lip * 0.75 : 0;
	return {2, 2 + sink, w - 4, h - 4 - lip};
}

// Paints the plain button first and then stacks an icon over a label on it, instead of the
// side-by-side arrangement of drawButton.
void tileButton(Paint& p, Rgba colour, const Icon& icon, const std::string& label, double fontSize, State state,
                double radius) {
	ButtonLook look;
	look.colour = colour;
	look.radius = radius;
	button(p, look, state);
	const Box b = buttonBody(p.width(), p.height(), state);
	// For a body 100 by 88 and font size 20 the label strip is 26 high. The icon is min(100, 62) *
	// 0.78, about 48, centred 33 below the body top, and the label box starts at 58.
	const double labelH = fontSize * 1.3;
	auto content = [&] {
		icon(p, b.x + b.w * 0.5, b.y + (b.h - labelH) * 0.5 + 2, std::min(b.w, b.h - labelH) * 0.78);
		Letters st = whiteLetters();
		st.outline = (state == State::Dis ? palette::buttonDisabled : colour).shade(-0.75);
		st.outlineWidth = std::max(2.0, fontSize * 0.12);
		letters(p, label, b.x + 4, b.y + b.h - labelH - 4, b.w - 8, labelH, fontSize, st);
	};
	if (state == State::Dis) {
		// The group inside button() is finished by now, so the content needs its own pass to turn
		// grey.
		desaturate(p, content);
	} else {
		content();
	}
}

void buttonSet(AssetSet& set, const std::string& atlas, const std::string& base, int w, int h, const ButtonLook& look,
               bool withDis) {
	// Each lambda keeps its own copy of look, and the state is the only difference between the
	// frames. The disabled frame exists only when withDis is set.
	set.frame(atlas, base + "_up.png", w, h, [look](Paint& p) { button(p, look, State::Up); });
	set.frame(atlas, base + "_down.png", w, h, [look](Paint& p) { button(p, look, State::Down); });
	if (withDis) set.frame(atlas, base + "_dis.png", w, h, [look](Paint& p) { button(p, look, State::Dis); });
}

// --- Panels ---

void goldPanel(Paint& p, double x, double y, double w, double h, double radius, double rim) {
	// The panel is a stack of shrinking rounded rectangles, each covering the middle of the one
	// before, so every border is simply the part left uncovered.
	p.roundedRect(x + 1, y + 1, w - 2, h - 2, radius);
	p.fill(palette::ink);
	p.roundedRect(x + 3, y + 3, w - 6, h - 6, radius - 2);
	p.fillVertical(Rgba::bytes(255, 236, 160), Rgba::bytes(214, 146, 34));
	// With rim 6 and radius 24 the gold shows from inset 3 to 9. The dark line starts at 9 with
	// radius 15 and the panel at 10.5 with radius 13.5; reducing the radius with the inset keeps
	// the corners concentric.
	const double in = 3 + rim;
	p.roundedRect(x + in, y + in, w - in * 2, h - in * 2, std::max(2.0, radius - in));
	p.fill(palette::ink.withAlpha(0.9));
	const double in2 = in + 1.5;
	p.roundedRect(x + in2, y + in2, w - in2 * 2, h - in2 * 2, std::max(2.0, radius - in2));
	p.fillVertical(palette::panel.shade(0.1), palette::panel.shade(-0.22));
	// A light line just inside the top edge: plain along the edge.
	p.roundedRect(x + in2 + 2, y + in2 + 2, w - in2 * 2 - 4, h - in2 * 2 - 4, std::max(2.0, radius - in2 - 2));
	p.stroke(Rgba::bytes(120, 150, 230).withAlpha(0.35), 1.5);
}

void plate(Paint& p, double x, double y, double w, double h, double radius, Rgba body) {
	// The half-pixel inset keeps the 1.2 wide border almost entirely inside the given box.
	p.roundedRect(x + 0.5, y + 0.5, w - 1, h - 1, radius);
	p.fill(body, true);
	p.stroke(Rgba::bytes(140, 160, 230).withAlpha(0.5), 1.2);
	p.roundedRect(x + 2, y + 2, w - 4, h - 4, std::max(0.0, radius - 2));
	// The dark tint fades out downwards, which makes the plate look sunk into its background.
	p.fillVertical(Rgba{0, 0, 0.05, 0.35}, Rgba{0, 0, 0.05, 0});
}

// --- Icons ---

void gem(Paint& p, double cx, double cy, double s) {
	const Rgba g = palette::gem;
	// Heights relative to cy, with y growing downwards: top edge, widest line and lower tip. At s
	// 100 they are -36, -10 and 46.
	const double t = -0.36 * s, m = -0.1 * s, b = 0.46 * s;
	const double outline[] = {cx - 0.26 * s, cy + t, cx + 0.26 * s, cy + t,       cx + 0.5 * s,
	                          cy + m,        cx,     cy + b,        cx - 0.5 * s, cy + m};
	// The count passed to polygon is in points, so the ten numbers of the outline make 5.
	p.polygon(outline, 5);
	p.fillVertical(g.shade(0.35), g.shade(-0.35));
	// Facets: crown band, table, pavilion halves.
	const double crown[] = {cx - 0.26 * s, cy + t, cx + 0.26 * s, cy + t, cx + 0.14 * s, cy + m, cx - 0.14 * s, cy + m};
	p.polygon(crown, 4);
	p.fill(g.shade(0.6).withAlpha(0.9));
	const double leftF[] = {cx - 0.5 * s, cy + m, cx - 0.14 * s, cy + m, cx, cy + b};
	p.polygon(leftF, 3);
	p.fill(g.shade(0.2).withAlpha(0.8));
	const double rightF[] = {cx + 0.5 * s, cy + m, cx + 0.14 * s, cy + m, cx, cy + b};
	p.polygon(rightF, 3);
	p.fill(g.shade(-0.3).withAlpha(0.8));
	// The outline is stroked after the facets because their edges run along it and would otherwise
	// cover its inner half.
	p.polygon(outline, 5);
	p.stroke(palette::ink, std::max(1.5, s * 0.07));
	// Sparkle.
	p.star(cx - 0.18 * s, cy - 0.24 * s, s * 0.13, s * 0.03, 4);
	p.fill(Rgba{1, 1, 1, 0.95});
}

void coin(Paint& p, double cx, double cy, double s) {
	const double r = s * 0.5;
	p.circle(cx, cy, r - s * 0.03);
	p.fillVertical(Rgba::bytes(255, 236, 130), Rgba::bytes(214, 136, 10), true);
	p.stroke(palette::ink, std::max(1.5, s * 0.07));
	p.circle(cx, cy, r * 0.68);
	p.fillVertical(Rgba::bytes(226, 150, 14), Rgba::bytes(255, 214, 70), true);
	p.stroke(Rgba::bytes(150, 80, 0).withAlpha(0.7), std::max(1.0, s * 0.03));
	// Embossed crescent moon.
	p.save();
	p.circle(cx - r * 0.06, cy, r * 0.44);
	p.circle(cx + r * 0.14, cy - r * 0.1, r * 0.36);
	// Even-odd filling leaves the overlap of the two circles open, so the disc below shows
	// through. The surrounding save and restore keep this fill rule from reaching later shapes.
	cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_EVEN_ODD);
	p.fill(Rgba::bytes(255, 246, 190));
	p.restore();
	p.ellipse(cx - r * 0.35, cy - r * 0.55, r * 0.22, r * 0.12);
	p.fill(Rgba{1, 1, 1, 0.7});
}

void shinyStar(Paint& p, double cx, double cy, double s, Rgba colour) {
	starPath(p, cx, cy + s * 0.04, s * 0.52, s * 0.25);
	p.fillVertical(colour.shade(0.45), colour.shade(-0.2), true);
	p.stroke(palette::ink, std::max(1.5, s * 0.075));
	// The smaller star is stroked but not filled, so it reads as a light inner rim.
	starPath(p, cx, cy + s * 0.04, s * 0.36, s * 0.17);
	p.stroke(colour.shade(0.6).withAlpha(0.5), std::max(1.0, s * 0.03));
	p.ellipse(cx - s * 0.12, cy - s * 0.12, s * 0.09, s * 0.05);
	p.fill(Rgba{1, 1, 1, 0.8});
}

void lifeStar(Paint& p, double cx, double cy, double s) {
	shinyStar(p, cx, cy, s, palette::life);
	// Painted after the star so that it lies on top of it.
	heart(p, cx, cy + s * 0.08, s * 0.3, palette::life.shade(0.65));
}

void heart(Paint& p, double cx, double cy, double s, Rgba colour) {
	cairo_t* cr = p.cr();
	// Starts at the lower tip, runs up the left side and over the left lobe to the notch at 0.22 s
	// above the centre, then mirrors that back down the right side.
	auto path = [&] {
		cairo_new_sub_path(cr);
		cairo_move_to(cr, cx, cy + s * 0.45);
		cairo_curve_to(cr, cx - s * 0.2, cy + s * 0.25, cx - s * 0.52, cy + s * 0.05, cx - s * 0.5, cy - s * 0.17);
		cairo_curve_to(cr, cx - s * 0.48, cy - s * 0.45, cx - s * 0.1, cy - s * 0.5, cx, cy - s * 0.22);
		cairo_curve_to(cr, cx + s * 0.1, cy - s * 0.5, cx + s * 0.48, cy - s * 0.45, cx + s * 0.5, cy - s * 0.17);
		cairo_curve_to(cr, cx + s * 0.52, cy + s * 0.05, cx + s * 0.2, cy + s * 0.25, cx, cy + s * 0.45);
		cairo_close_path(cr);
	};
	path();
	p.fillVertical(colour.shade(0.35), colour.shade(-0.25), true);
	p.stroke(palette::ink, std::max(1.2, s * 0.07));
	p.ellipse(cx - s * 0.24, cy - s * 0.22, s * 0.1, s * 0.06);
	p.fill(Rgba{1, 1, 1, 0.75});
}

void lock(Paint& p, double cx, double cy, double s) {
	const double lw = std::max(1.5, s * 0.07);
	// Shackle.
	cairo_t* cr = p.cr();
	cairo_new_path(cr);
	// Angles grow clockwise on screen because y points down, so going from pi to 2 pi passes over
	// the top. The two legs then run down past the upper edge of the body, which is painted later
	// and hides their ends.
	cairo_arc(cr, cx, cy - s * 0.1, s * 0.22, M_PI, 2 * M_PI);
	cairo_line_to(cr, cx + s * 0.22, cy + s * 0.02);
	cairo_move_to(cr, cx - s * 0.22, cy + s * 0.02);
	cairo_line_to(cr, cx - s * 0.22, cy - s * 0.1);
	// A wide ink stroke keeps the path and a narrower one goes over it, which outlines an open
	// line. At s 100 that is 30 under 16, leaving 7 on each side. The other line icons use the
	// same two passes.
	p.stroke(palette::ink, s * 0.16 + lw * 2, true);
	p.stroke(Rgba::bytes(200, 206, 222), s * 0.16);
	// Body.
	p.roundedRect(cx - s * 0.36, cy - s * 0.04, s * 0.72, s * 0.5, s * 0.09);
	p.fillVertical(Rgba::bytes(255, 222, 110), Rgba::bytes(206, 128, 20), true);
	p.stroke(palette::ink, lw);
	p.circle(cx, cy + s * 0.16, s * 0.07);
	p.fill(palette::ink);
	const double hole[] = {cx - s * 0.04, cy + s * 0.18, cx + s * 0.04, cy + s * 0.18,
	                       cx + s * 0.06, cy + s * 0.33, cx - s * 0.06, cy + s * 0.33};
	p.polygon(hole, 4);
	p.fill(palette::ink);
}

void tick(Paint& p, double cx, double cy, double s, Rgba colour) {
	p.circle(cx, cy, s * 0.46);
	p.fillVertical(colour.shade(0.3), colour.shade(-0.2), true);
	p.stroke(palette::ink, std::max(1.5, s * 0.07));
	cairo_t* cr = p.cr();
	cairo_new_path(cr);
	cairo_move_to(cr, cx - s * 0.22, cy + s * 0.02);
	cairo_line_to(cr, cx - s * 0.06, cy + s * 0.18);
	cairo_line_to(cr, cx + s * 0.24, cy - s * 0.16);
	p.stroke(palette::ink, s * 0.2, true);
	p.stroke(Rgba{1, 1, 1, 1}, s * 0.11);
}

// Both arms share one path, so the ink of both is down before any white. Stroked one by one, the
// second arm's ink would cut across the white of the first; plusMark relies on the same order.
void crossMark(Paint& p, double cx, double cy, double s) {
	cairo_t* cr = p.cr();
	const double d = s * 0.3;
	cairo_new_path(cr);
	cairo_move_to(cr, cx - d, cy - d);
	cairo_line_to(cr, cx + d, cy + d);
	cairo_move_to(cr, cx + d, cy - d);
	cairo_line_to(cr, cx - d, cy + d);
	p.stroke(palette::ink, s * 0.3, true);
	p.stroke(Rgba{1, 1, 1, 1}, s * 0.17);
}

void plusMark(Paint& p, double cx, double cy, double s) {
	cairo_t* cr = p.cr();
	const double d = s * 0.32;
	cairo_new_path(cr);
	cairo_move_to(cr, cx - d, cy);
	cairo_line_to(cr, cx + d, cy);
	cairo_move_to(cr, cx, cy - d);
	cairo_line_to(cr, cx, cy + d);
	p.stroke(palette::ink, s * 0.32, true);
	p.stroke(Rgba{1, 1, 1, 1}, s * 0.18);
}

// Builds the outline from four points per tooth, two on the inner radius and two on the outer,
// then cuts the hub out.
void gear(Paint& p, double cx, double cy, double s) {
	const int teeth = 8;
	std::vector<double> pts;
	for (int i = 0; i < teeth * 4; ++i) {
		// i / 4 must stay an integer division, since it is the tooth number. Points lie 11.25
		// degrees apart: i = 0 to 3 gives -5.6, 5.6, 16.9 and 28.1 degrees, with the middle two on
		// the outer radius, and i = 4 starts the next tooth at 39.4.
		const double a = (i / 4 + (i % 4) * 0.25 - 0.125) * 2 * M_PI / teeth;
		const double r = (i % 4 == 1 || i % 4 == 2) ? s * 0.48 : s * 0.36;
		pts.push_back(cx + r * std::cos(a));
		pts.push_back(cy + r * std::sin(a));
	}
	p.polygon(pts.data(), teeth * 4);
	p.circle(cx, cy, s * 0.15);
	// The circle lies in the same path as the teeth, and even-odd turns it into a hole. The rule
	// is set back by hand after the fill, as there is no save around it, and the stroke then
	// outlines teeth and hole together.
	cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_EVEN_ODD);
	p.fillVertical(Rgba::bytes(255, 255, 255), Rgba::bytes(190, 200, 225), true);
	cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_WINDING);
	p.stroke(palette::ink, std::max(1.5, s * 0.07));
}

void giftBox(Paint& p, double cx, double cy, double s, Rgba box, Rgba ribbon) {
	const double lw = std::max(1.5, s * 0.06);
	// top is the reference height for bow, lid and box. The parts overlap on purpose: the box
	// hides nothing of the lid, which comes later, and the ribbon and knot cover the seams.
	const double w = s * 0.78, top = cy - s * 0.12;
	// Bow loops.
	p.ellipse(cx - s * 0.15, top - s * 0.13, s * 0.16, s * 0.1);
	p.ellipse(cx + s * 0.15, top - s * 0.13, s * 0.16, s * 0.1);
	p.fill(ribbon, true);
	p.stroke(palette::ink, lw);
	// Box and lid.
	p.rect(cx - w * 0.45, top + s * 0.1, w * 0.9, s * 0.5);
	p.fillVertical(box.shade(0.1), box.shade(-0.3), true);
	p.stroke(palette::ink, lw);
	p.rect(cx - w * 0.5, top - s * 0.04, w, s * 0.16);
	p.fillVertical(box.shade(0.35), box.shade(-0.05), true);
	p.stroke(palette::ink, lw);
	// Ribbon.
	p.rect(cx - s * 0.07, top - s * 0.04, s * 0.14, s * 0.64);
	// The ribbon starts at the lid's upper edge and ends 0.6 s below top, exactly where the box
	// ends; changing the height of one means changing the other.
	p.fillVertical(ribbon.shade(0.3), ribbon.shade(-0.2), true);
	p.stroke(palette::ink, lw * 0.8);
	p.circle(cx, top - s * 0.08, s * 0.07);
	p.fill(ribbon.shade(0.2), true);
	p.stroke(palette::ink, lw * 0.8);
}

void cup(Paint& p, double cx, double cy, double s, Rgba metal, bool empty) {
	const double lw = std::max(1.5, s * 0.06);
	const Rgba body = empty ? Rgba::bytes(30, 36, 80) : metal;
	// An empty cup gets a flat dark fill and a filled one a metal gradient. With keep set the path
	// survives for the edge stroke.
	auto fillBody = [&](bool keep) {
		if (empty) {
			p.fill(body, keep);
		} else {
			p.fillVertical(metal.shade(0.5), metal.shade(-0.25), keep);
		}
	};
	const Rgba edge = empty ? Rgba::bytes(90, 110, 190) : palette::ink;
	cairo_t* cr = p.cr();
	// Handles.
	cairo_new_path(cr);
	cairo_arc(cr, cx - s * 0.3, cy - s * 0.2, s * 0.12, M_PI * 0.5, M_PI * 1.6);
	// Without a new sub-path cairo would join the end of the left handle to the start of the right
	// one with a line. The negative arc mirrors the first: 1.6 pi on the left corresponds to -0.6
	// pi on the right.
	cairo_new_sub_path(cr);
	cairo_arc_negative(cr, cx + s * 0.3, cy - s * 0.2, s * 0.12, M_PI * 0.5, -M_PI * 0.6);
	p.stroke(edge, s * 0.09 + lw * 2, true);
	p.stroke(body.shade(empty ? 0.0 : 0.2), s * 0.09);
	// Bowl.
	cairo_new_path(cr);
	cairo_move_to(cr, cx - s * 0.32, cy - s * 0.38);
	cairo_line_to(cr, cx + s * 0.32, cy - s * 0.38);
	cairo_curve_to(cr, cx + s * 0.32, cy - s * 0.02, cx + s * 0.14, cy + s * 0.1, cx + s * 0.06, cy + s * 0.12);
	cairo_line_to(cr, cx + s * 0.06, cy + s * 0.24);
	cairo_line_to(cr, cx - s * 0.06, cy + s * 0.24);
	cairo_line_to(cr, cx - s * 0.06, cy + s * 0.12);
	cairo_curve_to(cr, cx - s * 0.14, cy + s * 0.1, cx - s * 0.32, cy - s * 0.02, cx - s * 0.32, cy - s * 0.38);
	cairo_close_path(cr);
	fillBody(true);
	p.stroke(edge, lw);
	// Base.
	p.roundedRect(cx - s * 0.24, cy + s * 0.24, s * 0.48, s * 0.16, s * 0.04);
	fillBody(true);
	p.stroke(edge, lw);
	// The shine and the star are left out of an empty cup, so it reads as a mere silhouette.
	if (!empty) {
		p.ellipse(cx - s * 0.14, cy - s * 0.22, s * 0.06, s * 0.11);
		p.fill(Rgba{1, 1, 1, 0.6});
		starPath(p, cx + s * 0.02, cy - s * 0.16, s * 0.11, s * 0.05);
		p.fill(metal.shade(0.7));
	}
}

void speaker(Paint& p, double cx, double cy, double s) {
	const double lw = std::max(1.5, s * 0.07);
	const double pts[] = {cx - s * 0.42, cy - s * 0.14, cx - s * 0.22, cy - s * 0.14, cx + s * 0.02, cy - s * 0.36,
	                      cx + s * 0.02, cy + s * 0.36, cx - s * 0.22, cy + s * 0.14, cx - s * 0.42, cy + s * 0.14};
	p.polygon(pts, 6);
	p.fillVertical(Rgba{1, 1, 1, 1}, Rgba::bytes(190, 200, 225), true);
	p.stroke(palette::ink, lw);
	cairo_t* cr = p.cr();
	// Two sound waves with radii 0.2 s and 0.36 s, each reaching 54 degrees above and below the
	// horizontal.
	for (int i = 0; i < 2; ++i) {
		cairo_new_path(cr);
		cairo_arc(cr, cx + s * 0.04, cy, s * (0.2 + 0.16 * i), -M_PI * 0.3, M_PI * 0.3);
		p.stroke(palette::ink, s * 0.07 + lw * 2, true);
		p.stroke(Rgba{1, 1, 1, 1}, s * 0.07);
	}
}

void musicNote(Paint& p, double cx, double cy, double s) {
	const double lw = std::max(1.5, s * 0.07);
	cairo_t* cr = p.cr();
	cairo_new_path(cr);
	cairo_move_to(cr, cx - s * 0.14, cy + s * 0.26);
	cairo_line_to(cr, cx - s * 0.14, cy - s * 0.34);
	cairo_line_to(cr, cx + s * 0.3, cy - s * 0.42);
	cairo_line_to(cr, cx + s * 0.3, cy + s * 0.18);
	p.stroke(palette::ink, s * 0.08 + lw * 2, true);
	p.stroke(Rgba{1, 1, 1, 1}, s * 0.08);
	// The heads are painted after the stems to cover their lower ends. The right head sits 0.08 s
	// higher, matching the slope of the beam.
	for (double x : {cx - s * 0.24, cx + s * 0.2}) {
		const double y = x < cx ? cy + s * 0.28 : cy + s * 0.2;
		p.ellipse(x, y, s * 0.14, s * 0.1);
		p.fillVertical(Rgba{1, 1, 1, 1}, Rgba::bytes(190, 200, 225), true);
		p.stroke(palette::ink, lw);
	}
}

void bell(Paint& p, double cx, double cy, double s) {
	const double lw = std::max(1.5, s * 0.07);
	cairo_t* cr = p.cr();
	// The clapper comes first so that the bell covers its upper part and only the lower part
	// shows.
	p.circle(cx, cy + s * 0.34, s * 0.09);
	p.fill(Rgba::bytes(255, 214, 80), true);
	p.stroke(palette::ink, lw);
	cairo_new_path(cr);
	cairo_move_to(cr, cx - s * 0.38, cy + s * 0.28);
	cairo_curve_to(cr, cx - s * 0.26, cy + s * 0.1, cx - s * 0.3, cy - s * 0.36, cx, cy - s * 0.38);
	cairo_curve_to(cr, cx + s * 0.3, cy - s * 0.36, cx + s * 0.26, cy + s * 0.1, cx + s * 0.38, cy + s * 0.28);
	cairo_close_path(cr);
	p.fillVertical(Rgba{1, 1, 1, 1}, Rgba::bytes(190, 200, 225), true);
	p.stroke(palette::ink, lw);
}

void shareArrow(Paint& p, double cx, double cy, double s) {
	const double lw = std::max(1.5, s * 0.07);
	cairo_t* cr = p.cr();
	// Tray.
	cairo_new_path(cr);
	cairo_move_to(cr, cx - s * 0.34, cy - s * 0.05);
	cairo_line_to(cr, cx - s * 0.34, cy + s * 0.36);
	cairo_line_to(cr, cx + s * 0.34, cy + s * 0.36);
	cairo_line_to(cr, cx + s * 0.34, cy - s * 0.05);
	p.stroke(palette::ink, s * 0.09 + lw * 2, true);
	p.stroke(Rgba{1, 1, 1, 1}, s * 0.09);
	// Arrow out of it.
	cairo_new_path(cr);
	cairo_move_to(cr, cx - s * 0.12, cy + s * 0.18);
	cairo_curve_to(cr, cx - s * 0.12, cy - s * 0.12, cx, cy - s * 0.22, cx + s * 0.22, cy - s * 0.22);
	p.stroke(palette::ink, s * 0.1 + lw * 2, true);
	p.stroke(Rgba{1, 1, 1, 1}, s * 0.1);
	// The head reaches back to 0.16 s while the shaft ends at 0.22 s, so it covers the shaft's
	// blunt end.
	const double head[] = {cx + s * 0.16, cy - s * 0.42, cx + s * 0.44, cy - s * 0.22, cx + s * 0.16, cy - s * 0.02};
	p.polygon(head, 3);
	p.fill(Rgba{1, 1, 1, 1}, true);
	p.stroke(palette::ink, lw);
}

void people(Paint& p, double cx, double cy, double s, Rgba colour) {
	const double lw = std::max(1.5, s * 0.06);
	// k scales the figure but not the outline, so the smaller person at the back has lines as
	// thick as the one in front.
	auto person = [&](double x, double y, double k, Rgba c) {
		p.roundedRect(x - s * 0.22 * k, y + s * 0.04 * k, s * 0.44 * k, s * 0.36 * k, s * 0.16 * k);
		p.fillVertical(c.shade(0.2), c.shade(-0.25), true);
		p.stroke(palette::ink, lw);
		p.circle(x, y - s * 0.12 * k, s * 0.15 * k);
		p.fillVertical(c.shade(0.45), c.shade(0.0), true);
		p.stroke(palette::ink, lw);
	};
	// The rear figure is painted first, letting the front one overlap it.
	person(cx - s * 0.18, cy - s * 0.02, 0.85, colour.shade(-0.2));
	person(cx + s * 0.16, cy + s * 0.04, 1.0, colour);
}

void podium(Paint& p, double cx, double cy, double s) {
	const double lw = std::max(1.5, s * 0.06);
	struct Block {
		double x, h;
		const char* n;
		Rgba c;
	};
	// x and h are fractions of s. The first place comes last because its block overlaps both
	// neighbours by 0.02 s and should lie in front.
	const Block blocks[] = {{-0.3, 0.3, "2", Rgba::bytes(200, 210, 230)},
	                        {0.3, 0.22, "3", Rgba::bytes(230, 150, 80)},
	                        {0.0, 0.44, "1", Rgba::bytes(255, 210, 60)}};
	const double base = cy + s * 0.42;
	for (const Block& b : blocks) {
		p.rect(cx + b.x * s - s * 0.16, base - b.h * s, s * 0.32, b.h * s);
		p.fillVertical(b.c.shade(0.3), b.c.shade(-0.2), true);
		p.stroke(palette::ink, lw);
		Letters st;
		st.outlineWidth = std::max(1.0, s * 0.03);
		st.shadow = 0;
		st.top = palette::ink;
		st.bottom = palette::ink;
		st.outline = b.c.shade(0.5);
		// The number's box is at most 0.26 s high and starts at the block's top, so the tall
		// middle block carries its number near the top instead of halfway down.
		letters(p, b.n, cx + b.x * s - s * 0.16, base - b.h * s, s * 0.32, std::min(b.h, 0.26) * s, s * 0.2, st);
	}
	shinyStar(p, cx, base - s * 0.44 - s * 0.2, s * 0.34, palette::textGold);
}

void clock(Paint& p, double cx, double cy, double s, Rgba face) {
	const double lw = std::max(1.5, s * 0.07);
	p.circle(cx, cy, s * 0.45);
	p.fillVertical(face.shade(0.5), face.shade(0.1), true);
	p.stroke(palette::ink, lw);
	p.circle(cx, cy, s * 0.34);
	p.fill(Rgba{1, 1, 1, 0.95});
	cairo_t* cr = p.cr();
	for (int i = 0; i < 12; ++i) {
		const double a = i * M_PI / 6;
		// The marks at 3, 6, 9 and 12 start further in, at 0.24 s instead of 0.28 s, and so are
		// longer; all end at 0.31 s.
		const double r0 = i % 3 == 0 ? s * 0.24 : s * 0.28;
		cairo_new_path(cr);
		cairo_move_to(cr, cx + r0 * std::cos(a), cy + r0 * std::sin(a));
		cairo_line_to(cr, cx + s * 0.31 * std::cos(a), cy + s * 0.31 * std::sin(a));
		p.stroke(palette::ink.withAlpha(0.7), std::max(1.0, s * 0.03));
	}
	// Both hands are one bent line through the centre, one straight up and the other down to the
	// right, showing roughly four o'clock.
	cairo_new_path(cr);
	cairo_move_to(cr, cx, cy - s * 0.22);
	cairo_line_to(cr, cx, cy);
	cairo_line_to(cr, cx + s * 0.16, cy + s * 0.08);
	p.stroke(palette::ink, std::max(1.5, s * 0.07));
	p.circle(cx, cy, s * 0.04);
	p.fill(palette::ink);
}

void bug(Paint& p, double cx, double cy, double s, Rgba colour) {
	const double lw = std::max(1.2, s * 0.06);
	// The glow has to be first, otherwise it would wash over the wings and body.
	p.glow(cx, cy, s * 0.62, colour.withAlpha(0.45));
	// Wings.
	p.ellipse(cx - s * 0.2, cy - s * 0.18, s * 0.2, s * 0.13);
	p.ellipse(cx + s * 0.2, cy - s * 0.18, s * 0.2, s * 0.13);
	p.fill(Rgba{1, 1, 1, 0.7}, true);
	p.stroke(palette::ink, lw * 0.8);
	// Body and head.
	p.ellipse(cx, cy + s * 0.06, s * 0.24, s * 0.3);
	p.fillVertical(colour.shade(0.35), colour.shade(-0.3), true);
	p.stroke(palette::ink, lw);
	p.circle(cx, cy - s * 0.24, s * 0.14);
	p.fill(palette::ink.shade(0.15));
	p.circle(cx - s * 0.05, cy - s * 0.26, s * 0.04);
	p.circle(cx + s * 0.05, cy - s * 0.26, s * 0.04);
	p.fill(Rgba{1, 1, 1, 1});
	cairo_t* cr = p.cr();
	cairo_new_path(cr);
	cairo_move_to(cr, cx - s * 0.06, cy - s * 0.36);
	cairo_line_to(cr, cx - s * 0.16, cy - s * 0.48);
	cairo_move_to(cr, cx + s * 0.06, cy - s * 0.36);
	cairo_line_to(cr, cx + s * 0.16, cy - s * 0.48);
	p.stroke(palette::ink, lw);
	// Stripes.
	for (int i = 0; i < 2; ++i) {
		p.ellipse(cx, cy + s * (0.04 + 0.14 * i), s * 0.2, s * 0.035);
		p.fill(palette::ink.withAlpha(0.45));
	}
}

void propIcon(Paint& p, int kind, double cx, double cy, double s) {
	// kind must be a valid index of palette::prop. The lookup happens before the switch, so the
	// default branch does not make other values acceptable.
	const Rgba c = palette::prop[kind];
	const double r = s * 0.47;
	const double lw = std::max(1.5, s * 0.05);
	p.circle(cx, cy, r);
	p.fillVertical(c.shade(0.35), c.shade(-0.35), true);
	p.stroke(palette::ink, lw * 1.2);
	p.circle(cx, cy, r * 0.86);
	p.stroke(c.shade(0.6).withAlpha(0.7), lw * 0.6);
	cairo_t* cr = p.cr();
	switch (kind) {
		case 0: {  // auto jump: a leap arc from star to star
			shinyStar(p, cx - s * 0.2, cy + s * 0.2, s * 0.24, palette::textGold);
			shinyStar(p, cx + s * 0.22, cy + s * 0.04, s * 0.24, palette::textGold);
			cairo_new_path(cr);
			cairo_move_to(cr, cx - s * 0.24, cy + s * 0.06);
			cairo_curve_to(cr, cx - s * 0.2, cy - s * 0.36, cx + s * 0.16, cy - s * 0.36, cx + s * 0.2, cy - s * 0.12);
			p.stroke(palette::ink, s * 0.1 + lw * 2, true);
			p.stroke(Rgba{1, 1, 1, 1}, s * 0.1);
			const double head[] = {cx + s * 0.08, cy - s * 0.16, cx + s * 0.32,
			                       cy - s * 0.2,  cx + s * 0.22, cy + s * 0.02};
			// The arrow head is painted over the end of the leap arc and hides its blunt tip.
			p.polygon(head, 3);
			p.fill(Rgba{1, 1, 1, 1}, true);
			p.stroke(palette::ink, lw);
			break;
		}
		case 1: {  // double score
			Letters st = goldLetters();
			st.top = Rgba{1, 1, 1, 1};
			st.bottom = Rgba::bytes(255, 226, 120);
			st.outline = palette::ink;
			st.outlineWidth = std::max(2.0, s * 0.06);
			st.shadow = std::max(1.0, s * 0.03);
			letters(p, "x2", cx - r, cy - r * 0.8, r * 2, r * 1.6, s * 0.46, st);
			break;
		}
		case 2: {  // magnet
			cairo_new_path(cr);
			cairo_arc_negative(cr, cx, cy - s * 0.02, s * 0.2, M_PI, 0);
			p.save();
			cairo_new_path(cr);
			cairo_move_to(cr, cx - s * 0.2, cy - s * 0.3);
			cairo_line_to(cr, cx - s * 0.2, cy - s * 0.02);
			// Going negatively from pi to 0 passes through pi / 2, which is below the centre here,
			// so the bend lies at the bottom and both legs point up.
			cairo_arc_negative(cr, cx, cy - s * 0.02, s * 0.2, M_PI, 0);
			cairo_line_to(cr, cx + s * 0.2, cy - s * 0.3);
			p.stroke(palette::ink, s * 0.17 + lw * 2, true);
			p.stroke(Rgba::bytes(240, 60, 60), s * 0.17);
			p.restore();
			// The metal tips span 0.36 s to 0.24 s above the centre and the legs end at 0.30 s, so
			// the tips cover the leg ends.
			for (double x : {cx - s * 0.2, cx + s * 0.2}) {
				p.rect(x - s * 0.085, cy - s * 0.36, s * 0.17, s * 0.12);
				p.fillVertical(Rgba{1, 1, 1, 1}, Rgba::bytes(170, 180, 200), true);
				p.stroke(palette::ink, lw);
			}
			// Pull lines.
			for (int i = -1; i <= 1; ++i) {
				cairo_new_path(cr);
				cairo_move_to(cr, cx + i * s * 0.16, cy + s * 0.3);
				cairo_line_to(cr, cx + i * s * 0.12, cy + s * 0.38);
				p.stroke(Rgba{1, 1, 1, 0.8}, lw);
			}
			break;
		}
		default: {  // add time: a clock with a plus
			clock(p, cx - s * 0.04, cy + s * 0.03, s * 0.62, Rgba::bytes(255, 255, 255));
			p.circle(cx + s * 0.24, cy - s * 0.22, s * 0.15);
			p.fill(Rgba::bytes(255, 214, 60), true);
			p.stroke(palette::ink, lw);
			plusMark(p, cx + s * 0.24, cy - s * 0.22, s * 0.2);
			break;
		}
	}
	// Gloss.
	p.save();
	// The gloss goes over the finished symbol, and the clip keeps it within the disc, clear of the
	// dark rim.
	p.circle(cx, cy, r * 0.9);
	cairo_clip(cr);
	p.ellipse(cx - r * 0.1, cy - r * 0.62, r * 0.7, r * 0.32);
	p.fillVertical(Rgba{1, 1, 1, 0.35}, Rgba{1, 1, 1, 0.0});
	p.restore();
}

void ninjaHead(Paint& p, double cx, double cy, double s, Rgba colour) {
	const double lw = std::max(1.5, s * 0.045);
	const Rgba hood = Rgba::bytes(36, 34, 70);
	cairo_t* cr = p.cr();
	// Headband tails behind the head.
	cairo_new_path(cr);
	cairo_move_to(cr, cx + s * 0.3, cy - s * 0.16);
	cairo_curve_to(cr, cx + s * 0.46, cy - s * 0.2, cx + s * 0.5, cy - s * 0.02, cx + s * 0.47, cy + s * 0.1);
	cairo_line_to(cr, cx + s * 0.38, cy + s * 0.02);
	cairo_curve_to(cr, cx + s * 0.36, cy - s * 0.04, cx + s * 0.34, cy - s * 0.08, cx + s * 0.28, cy - s * 0.08);
	cairo_close_path(cr);
	p.fillVertical(colour.shade(0.2), colour.shade(-0.3), true);
	p.stroke(palette::ink, lw);
	// Hood.
	p.circle(cx, cy, s * 0.38);
	p.fillRadial(cx - s * 0.1, cy - s * 0.14, s * 0.5, hood.shade(0.25), hood.shade(-0.3), true);
	p.stroke(palette::ink, lw * 1.3);
	// Eye slit.
	p.roundedRect(cx - s * 0.28, cy - s * 0.06, s * 0.56, s * 0.2, s * 0.09);
	p.fillVertical(Rgba::bytes(255, 226, 196), Rgba::bytes(236, 186, 150), true);
	p.stroke(palette::ink, lw);
	for (double ex : {cx - s * 0.12, cx + s * 0.12}) {
		p.ellipse(ex, cy + s * 0.04, s * 0.07, s * 0.055);
		p.fill(Rgba{1, 1, 1, 1});
		// Both pupils sit slightly right of the middle of the eye, so the face looks to the right.
		p.circle(ex + s * 0.015, cy + s * 0.045, s * 0.035);
		p.fill(palette::ink);
	}
	// Brows.
	for (int side : {-1, 1}) {
		// side mirrors one brow onto the other. The inner ends are lower than the outer ones,
		// which gives the stern look.
		cairo_new_path(cr);
		cairo_move_to(cr, cx + side * s * 0.05, cy - s * 0.01);
		cairo_line_to(cr, cx + side * s * 0.2, cy - s * 0.04);
		p.stroke(palette::ink, std::max(1.5, s * 0.035));
	}
	// Headband across the forehead, knot on the right.
	p.save();
	p.circle(cx, cy, s * 0.38);
	// The band is a plain rectangle wider than the hood, so it is clipped to the hood's circle.
	// The clip must end before the knot, which sticks out past that circle and would be cut off.
	cairo_clip(cr);
	p.rect(cx - s * 0.4, cy - s * 0.24, s * 0.8, s * 0.12);
	p.fillVertical(colour.shade(0.35), colour.shade(-0.2), true);
	p.stroke(palette::ink, lw);
	p.restore();
	p.circle(cx + s * 0.33, cy - s * 0.18, s * 0.06);
	p.fill(colour, true);
	p.stroke(palette::ink, lw);
	// Metal plate on the band.
	p.roundedRect(cx - s * 0.08, cy - s * 0.235, s * 0.16, s * 0.1, s * 0.02);
	p.fillVertical(Rgba::bytes(240, 244, 255), Rgba::bytes(150, 160, 190), true);
	p.stroke(palette::ink, lw * 0.7);
	// Rim light.
	cairo_new_path(cr);
	cairo_arc(cr, cx, cy, s * 0.34, M_PI * 1.1, M_PI * 1.45);
	p.stroke(Rgba{1, 1, 1, 0.35}, lw);
}

// The figure is layered from back to front: scarf, back leg, sword, torso with belt, front leg,
// arm and hand, then the head.
void ninjaLeap(Paint& p, double cx, double cy, double s, Rgba colour) {
	const double lw = std::max(1.5, s * 0.018);
	const Rgba suit = Rgba::bytes(40, 38, 78);
	cairo_t* cr = p.cr();
	p.save();
	// From here to the last restore the coordinates are relative to the figure's own centre, so
	// shapes use s without cx and cy and the rotation turns them as one.
	p.translate(cx, cy);
	p.rotate(18);  // leaning into the leap
	// Scarf streaming behind.
	cairo_new_path(cr);
	cairo_move_to(cr, -s * 0.02, -s * 0.26);
	cairo_curve_to(cr, -s * 0.2, -s * 0.3, -s * 0.3, -s * 0.16, -s * 0.5, -s * 0.22);
	cairo_curve_to(cr, -s * 0.42, -s * 0.14, -s * 0.36, -s * 0.1, -s * 0.46, -s * 0.04);
	cairo_curve_to(cr, -s * 0.28, -s * 0.04, -s * 0.16, -s * 0.16, -s * 0.02, -s * 0.18);
	cairo_close_path(cr);
	p.fillVertical(colour.shade(0.3), colour.shade(-0.25), true);
	p.stroke(palette::ink, lw);
	// Back leg, tucked.
	auto limb = [&](double x0, double y0, double x1, double y1, double x2, double y2, double w, Rgba c) {
		// The joints arrive as fractions of s, unlike the sizes passed to the Paint calls, and are
		// multiplied here. One path through all three gives the limb an unbroken outline at the
		// knee or elbow.
		cairo_new_path(cr);
		cairo_move_to(cr, x0 * s, y0 * s);
		cairo_line_to(cr, x1 * s, y1 * s);
		cairo_line_to(cr, x2 * s, y2 * s);
		p.stroke(palette::ink, w * s + lw * 2, true);
		p.stroke(c, w * s);
	};
	limb(-0.02, 0.1, -0.2, 0.2, -0.1, 0.36, 0.09, suit.shade(-0.15));
	// Sword arm behind, katana raised forward.
	cairo_new_path(cr);
	cairo_move_to(cr, s * 0.16, -s * 0.1);
	cairo_line_to(cr, s * 0.5, -s * 0.42);
	p.stroke(palette::ink, s * 0.04 + lw * 2, true);
	p.stroke(Rgba::bytes(230, 240, 255), s * 0.04);
	p.glow(s * 0.34, -s * 0.27, s * 0.16, Rgba::bytes(200, 230, 255).withAlpha(0.5));
	// Torso.
	p.ellipse(0, 0, s * 0.14, s * 0.2);
	p.fillVertical(suit.shade(0.25), suit.shade(-0.25), true);
	p.stroke(palette::ink, lw);
	// Belt in the hero colour.
	p.save();
	p.ellipse(0, 0, s * 0.14, s * 0.2);
	// Clipping to the torso's ellipse trims the belt rectangle to the body. The ellipse must match
	// the one painted for the torso.
	cairo_clip(cr);
	p.rect(-s * 0.2, s * 0.04, s * 0.4, s * 0.05);
	p.fill(colour);
	p.restore();
	// Front leg stretched back, arm reaching forward.
	limb(0.04, 0.14, 0.14, 0.3, 0.02, 0.44, 0.09, suit);
	limb(0.06, -0.08, 0.16, -0.02, 0.17, -0.1, 0.075, suit.shade(0.1));
	p.circle(s * 0.17, -s * 0.1, s * 0.045);
	p.fill(Rgba::bytes(255, 220, 190), true);
	p.stroke(palette::ink, lw);
	p.restore();
	// Head on top, upright.
	ninjaHead(p, cx + s * 0.1, cy - s * 0.31, s * 0.34, colour);
}

// --- Determinism ---

Lcg::Lcg(const std::string& seed) : m_state(1469598103934665603ULL) {
	// Mixes each byte into the state by xor and then a multiplication that wraps, so the order of
	// the characters matters. Reading them as unsigned char gives the same state whether or not
	// plain char is signed. An empty seed leaves the start value.
	for (unsigned char c : seed) {
		m_state ^= c;
		m_state *= 1099511628211ULL;
	}
}

double Lcg::next() {
	// The update relies on unsigned arithmetic wrapping modulo 2 to the 64, which is well defined,
	// so a given seed yields the same sequence on each run.
	m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
	// Dropping 11 bits leaves the upper 53, as many as a double holds exactly, and the low bits of
	// such a generator are its least random. Dividing by 2 to the 53 gives a value from 0 up to
	// but not including 1.
	return static_cast<double>(m_state >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace assetgen::ui
