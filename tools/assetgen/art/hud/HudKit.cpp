/*
 * Turns text into outlined, gradient-filled lettering with Pango and Cairo, and paints the button,
 * clock and replay shapes the HUD pictures share. Both word and wordAt build a layout, read its
 * ink extents, move the Cairo origin and leave the painting to letter; word shrinks the text to
 * fit a box, while wordAt keeps the size and honours a given baseline. For number fonts,
 * addGlyphFont asks glyphMetrics for one size and baseline for the whole set, then registers a
 * frame per character whose callback goes through wordAt. The shapes derive their measures from
 * the radius or height passed in, so they scale with the picture.
 */
#include "art/hud/HudKit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <pango/pangocairo.h>

#include "art/Palette.h"

namespace assetgen::hud {

namespace {

// The caller owns the returned layout and must release it with g_object_unref.
PangoLayout* makeLayout(cairo_t* cr, const std::string& text, const std::string& font, double size) {
	PangoLayout* layout = pango_cairo_create_layout(cr);
	PangoFontDescription* desc = pango_font_description_from_string(font.c_str());
	// An absolute size is in device units rather than points, so `size` means pixels whatever the
	// font resolution; Pango counts in 1/PANGO_SCALE steps.
	pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
	pango_layout_set_font_description(layout, desc);
	pango_font_description_free(desc);
	pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
	pango_layout_set_text(layout, text.c_str(), -1);
	return layout;
}

// Uses the ink box, not the logical one, so fitting and centring follow the visible strokes rather
// than the line height and side bearings. The ink's x and y are offsets from the layout's top-left
// and need not be zero.
Extent extentOf(PangoLayout* layout) {
	PangoRectangle ink, logical;
	pango_layout_get_extents(layout, &ink, &logical);
	const double u = 1.0 / PANGO_SCALE;
	return {ink.x * u, ink.y * u, ink.width * u, ink.height * u, pango_layout_get_baseline(layout) * u};
}

void setSource(cairo_t* cr, Rgba c) {
	cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

Rgba mix(Rgba a, Rgba b, double t) {
	return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Shadow, outline, rim, gradient and sheen of a text path laid out at the
// current transform; `unit` is user units per picture pixel, [top, bottom]
// the ink's vertical span in user units.
void letter(cairo_t* cr, PangoLayout* layout, const Lettering& s, double top, double bottom, double unit) {
	cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
	cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
	// Dividing out the caller's scale keeps the outline constant in pixels: at scale 0.5 `unit` is
	// 2, so a width of 6 becomes 12 user units and is drawn 6 pixels wide again.
	const double ow = s.outlineWidth * unit;
	if (s.shadow > 0) {
		cairo_save(cr);
		cairo_translate(cr, s.shadow * 0.35 * unit, s.shadow * unit);
		cairo_new_path(cr);
		pango_cairo_layout_path(cr, layout);
		cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
		cairo_set_line_width(cr, ow * 2);
		cairo_stroke_preserve(cr);
		cairo_fill(cr);
		cairo_restore(cr);
	}
	// Clearing the path also clears the current point, so Pango lays the text out from the
	// user-space origin. Callers therefore position the text by translating first.
	cairo_new_path(cr);
	pango_cairo_layout_path(cr, layout);
	if (ow > 0) {
		setSource(cr, s.outline);
		// A stroke is centred on its path, so double the width leaves `ow` outside the glyph. The
		// inner half is hidden by the fill painted later.
		cairo_set_line_width(cr, ow * 2);
		cairo_stroke_preserve(cr);
	}
	if (s.rim.a > 0 && ow > 0) {
		setSource(cr, s.rim);
		// Painted over the outline, this shows 0.4 of `ow` outside the glyph. With an outline of 5
		// that is 2 pixels of rim, then 3 pixels of dark outline.
		cairo_set_line_width(cr, ow * 0.8);
		cairo_stroke_preserve(cr);
	}
	cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
	cairo_pattern_add_color_stop_rgba(g, 0, s.top.r, s.top.g, s.top.b, s.top.a);
	const Rgba mid = mix(s.top, s.bottom, 0.45);
	cairo_pattern_add_color_stop_rgba(g, 0.5, mid.r, mid.g, mid.b, mid.a);
	cairo_pattern_add_color_stop_rgba(g, 1, s.bottom.r, s.bottom.g, s.bottom.b, s.bottom.a);
	cairo_set_source(cr, g);
	cairo_fill_preserve(cr);
	cairo_pattern_destroy(g);
	if (s.gloss) {
		cairo_save(cr);
		// The clip uses up the path kept by the fill above and confines the sheen to the glyph
		// shapes. The oversized rectangle then only matters at its lower edge, 46% down the ink:
		// for ink from 10 to 60 the sheen ends at 33.
		cairo_clip(cr);
		cairo_rectangle(cr, -1e5, top - 1e3, 2e5, (bottom - top) * 0.46 + 1e3);
		cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
		cairo_fill(cr);
		cairo_restore(cr);
	}
	// Without gloss the filled path is still current here and would leak into the next shape
	// drawn.
	cairo_new_path(cr);
}

bool isDigit(const std::string& c) {
	return c.size() == 1 && c[0] >= '0' && c[0] <= '9';
}

}  // namespace

Lcg::Lcg(const std::string& seed) : m_state(2166136261u) {
	// Reading the bytes as unsigned keeps characters above 127 from being sign-extended before the
	// xor. The multiplication wraps at 32 bits, as unsigned arithmetic does.
	for (unsigned char c : seed)
		m_state = (m_state ^ c) * 16777619u;
	if (m_state == 0) m_state = 1;
}

double Lcg::next() {
	m_state = m_state * 1664525u + 1013904223u;
	// Drops the low 8 bits, the least random ones of such a generator. The largest result is
	// 16777215 / 16777216, so 1 is never reached.
	return (m_state >> 8) / 16777216.0;
}

Lettering goldLettering(double outlineWidth) {
	Lettering s;
	s.top = Rgba::bytes(255, 246, 150);
	s.bottom = Rgba::bytes(255, 128, 20);
	s.outline = palette::ink;
	s.rim = Rgba::bytes(255, 255, 235).withAlpha(0.95);
	s.outlineWidth = outlineWidth;
	s.shadow = outlineWidth * 0.7;
	return s;
}

Extent measure(const std::string& text, const std::string& font, double size) {
	// The one-pixel surface is there only to give Pango a Cairo context; nothing is painted on it.
	cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
	cairo_t* cr = cairo_create(surface);
	PangoLayout* layout = makeLayout(cr, text, font, size);
	const Extent e = extentOf(layout);
	g_object_unref(layout);
	cairo_destroy(cr);
	cairo_surface_destroy(surface);
	return e;
}

void word(Paint& p, const std::string& text, double x, double y, double w, double h, double size,
          const Lettering& style) {
	cairo_t* cr = p.cr();
	PangoLayout* layout = makeLayout(cr, text, style.font, size);
	const Extent e = extentOf(layout);
	const double ow = style.outlineWidth;
	// Reserves the outline on both sides, a pixel of margin each side and the shadow's sideways
	// shift. A 160 wide box with outline 5 and shadow 3.5 leaves 146.775 for ink. The box must be
	// big enough to leave a positive rest, since `k` is also divided by below.
	const double availW = w - ow * 2 - 2 - style.shadow * 0.35;
	const double availH = h - ow * 2 - 2 - style.shadow;
	// The 1.0 cap means text is shrunk but never enlarged, and the inner max avoids dividing by
	// zero for text without ink.
	const double k = std::min({1.0, availW / std::max(1.0, e.w), availH / std::max(1.0, e.h)});
	cairo_save(cr);
	// The scale is applied after this translation, so the ink centre is multiplied by `k` here to
	// land in the middle of the box, less the room kept for the shadow.
	cairo_translate(cr, x + (w - style.shadow * 0.35) * 0.5 - (e.x + e.w * 0.5) * k,
	                y + (h - style.shadow) * 0.5 - (e.y + e.h * 0.5) * k);
	cairo_scale(cr, k, k);
	letter(cr, layout, style, e.y, e.y + e.h, 1.0 / k);
	cairo_restore(cr);
	g_object_unref(layout);
}

void wordAt(Paint& p, const std::string& text, double x, double baseline, double size, const Lettering& style) {
	cairo_t* cr = p.cr();
	PangoLayout* layout = makeLayout(cr, text, style.font, size);
	const Extent e = extentOf(layout);
	cairo_save(cr);
	// Here `x` is the layout's left edge, not the ink's. Nothing is shrunk, so the caller must
	// leave enough room.
	cairo_translate(cr, x, baseline - e.baseline);
	letter(cr, layout, style, e.y, e.y + e.h, 1.0);
	cairo_restore(cr);
	g_object_unref(layout);
}

void glyphMetrics(const GlyphFont& font, double& size, double& baseline) {
	// Measure at a reference size, then scale so the tallest ink (comma
	// tails included) fits the frame height with its outline and shadow.
	const double ref = 100;
	double top = 0, bottom = 0;
	for (const std::string& c : font.chars) {
		const Extent e = measure(c, font.style.font, ref);
		top = std::min(top, e.y - e.baseline);
		bottom = std::max(bottom, e.y + e.h - e.baseline);
	}
	const double ow = font.style.outlineWidth;
	// With height 40, outline 4 and shadow 3, 27 pixels remain. If the ink at size 100 runs from
	// -73 to 17, the size is 30 and the baseline 5 + 21.9 = 26.9.
	const double avail = font.height - ow * 2 - font.style.shadow - 2;
	size = ref * avail / std::max(1.0, bottom - top);
	baseline = ow + 1 + (-top) * size / ref;
}

void addGlyphFont(AssetSet& set, const GlyphFont& font) {
	double size = 0, baseline = 0;
	glyphMetrics(font, size, baseline);
	double digitW = 0;
	for (const std::string& c : font.chars) {
		if (isDigit(c)) digitW = std::max(digitW, measure(c, font.style.font, size).w);
	}
	const double ow = font.style.outlineWidth;
	for (size_t k = 0; k < font.chars.size(); ++k) {
		const std::string c = font.chars[k];
		const Extent e = measure(c, font.style.font, size);
		// Digits nearly one width, so counting numbers barely shift, without
		// the wide gaps a fully even width leaves around the "1".
		const double inkW = isDigit(c) ? std::max(e.w, digitW * 0.82) : e.w;
		const int w = static_cast<int>(std::ceil(inkW + ow * 2 + 1 + font.style.shadow * 0.35 + font.tracking * 2));
		const Lettering style = font.style;
		set.frame(font.atlas, frameName(font.pattern, font.first + static_cast<int>(k)), w, font.height,
		          [c, style, size, baseline, e, w](Paint& p) {
			          // Subtracting `e.x` turns the wanted ink position into the layout origin
			          // that wordAt expects.
			          const double x = (w - style.shadow * 0.35 - e.w) * 0.5 - e.x;
			          wordAt(p, c, x, baseline, size, style);
		          });
	}
}

void roundButton(Paint& p, double cx, double cy, double r, Rgba body, bool pressed) {
	const double lip = r * 0.09;
	// Pressing moves only the face, while shadow and lip stay put. At radius 60 the lip is 5.4, so
	// the face centre goes from 2.16 above `cy` to 1.62 below it.
	const double face = pressed ? lip * 0.7 : 0;
	const Rgba b = pressed ? body.shade(-0.3) : body;
	// Drop shadow and the darker lip under the face give it thickness.
	p.circle(cx, cy + lip * 0.9, r - lip * 0.2);
	p.fill(Rgba{0, 0, 0, 0.35});
	p.circle(cx, cy + lip * 0.35, r - lip);
	p.fill(b.shade(-0.55));
	p.circle(cx, cy - lip * 0.4 + face, r - lip);
	p.fillRadial(cx, cy - r * 0.45 + face, r * 1.5, b.shade(0.35), b.shade(-0.25), true);
	p.stroke(palette::ink, std::max(2.0, r * 0.07));
	if (!pressed) {
		p.ellipse(cx, cy - r * 0.45 + face, r * 0.62, r * 0.3);
		p.fillVertical(Rgba{1, 1, 1, 0.5}, Rgba{1, 1, 1, 0.05});
	}
}

void pillButton(Paint& p, double x, double y, double w, double h, Rgba body, bool pressed) {
	const double lip = h * 0.09;
	const double face = pressed ? lip * 0.8 : 0;
	const Rgba b = pressed ? body.shade(-0.3) : body;
	const double ow = std::max(2.0, h * 0.05);
	// The three stacked bodies share this radius, half their height, which makes the ends full
	// semicircles. They are inset by half the stroke so the outline stays inside the box.
	const double r = (h - lip - ow) * 0.5;
	p.roundedRect(x + ow * 0.5, y + lip + ow * 0.5, w - ow, h - lip - ow, r);
	p.fill(Rgba{0, 0, 0, 0.35});
	p.roundedRect(x + ow * 0.5, y + lip * 0.6 + ow * 0.5, w - ow, h - lip - ow, r);
	p.fill(b.shade(-0.55));
	p.roundedRect(x + ow * 0.5, y + ow * 0.5 + face, w - ow, h - lip - ow, r);
	p.fillVertical(b.shade(0.35), b.shade(-0.2), true);
	p.stroke(palette::ink, ow);
	if (!pressed) {
		p.roundedRect(x + r * 0.6, y + ow + 2, w - r * 1.2, (h - lip) * 0.36, (h - lip) * 0.18);
		p.fillVertical(Rgba{1, 1, 1, 0.5}, Rgba{1, 1, 1, 0.06});
	}
}

void clockIcon(Paint& p, double cx, double cy, double r, Rgba face, Rgba rim) {
	// Bell knobs on top, then the rim, the face, twelve ticks and the hands.
	for (int side = -1; side <= 1; side += 2) {
		p.save();
		p.translate(cx, cy);
		p.rotate(side * 40);
		// The lower end of each knob reaches inside radius `r`, where the rim disc painted next
		// covers it.
		p.roundedRect(-r * 0.22, -r * 1.22, r * 0.44, r * 0.34, r * 0.1);
		p.fill(rim, true);
		p.stroke(palette::ink, r * 0.08);
		p.restore();
	}
	p.circle(cx, cy, r);
	p.fillRadial(cx - r * 0.3, cy - r * 0.3, r * 1.5, rim.shade(0.4), rim.shade(-0.3), true);
	p.stroke(palette::ink, r * 0.1);
	p.circle(cx, cy, r * 0.76);
	p.fillRadial(cx - r * 0.2, cy - r * 0.25, r, face.shade(0.3), face.shade(-0.1), true);
	p.stroke(palette::ink.withAlpha(0.6), r * 0.04);
	for (int i = 0; i < 12; ++i) {
		const double a = i * M_PI / 6;
		const double r0 = i % 3 == 0 ? r * 0.54 : r * 0.62;
		cairo_move_to(p.cr(), cx + std::cos(a) * r0, cy + std::sin(a) * r0);
		cairo_line_to(p.cr(), cx + std::cos(a) * r * 0.7, cy + std::sin(a) * r * 0.7);
		p.stroke(palette::ink, i % 3 == 0 ? r * 0.07 : r * 0.04);
	}
	cairo_move_to(p.cr(), cx, cy);
	cairo_line_to(p.cr(), cx, cy - r * 0.5);
	p.stroke(palette::ink, r * 0.09);
	cairo_move_to(p.cr(), cx, cy);
	cairo_line_to(p.cr(), cx + r * 0.34, cy + r * 0.12);
	p.stroke(palette::buttonClose, r * 0.08);
	p.circle(cx, cy, r * 0.08);
	p.fill(palette::ink);
}

void replayIcon(Paint& p, double cx, double cy, double r, Rgba color) {
	cairo_t* cr = p.cr();
	// The arc sweeps 297 degrees and leaves a 63 degree gap for the arrow head. Angles grow
	// clockwise on screen because y points down.
	const double a0 = -M_PI * 0.35, a1 = M_PI * 1.3;
	for (int pass = 0; pass < 2; ++pass) {
		const Rgba c = pass == 0 ? palette::ink : color;
		const double extra = pass == 0 ? r * 0.16 : 0;
		cairo_new_path(cr);
		cairo_arc(cr, cx, cy, r * 0.72, a0, a1);
		p.stroke(c, r * 0.26 + extra);
		// Arrow head at the end of the arc, pointing on round (clockwise).
		const double hx = cx + std::cos(a1) * r * 0.72, hy = cy + std::sin(a1) * r * 0.72;
		// (tx, ty) is the direction of travel at the arc's end and (nx, ny) points outward; the
		// head's tip lies ahead along the first, its base corners to both sides along the second.
		const double tx = -std::sin(a1), ty = std::cos(a1);
		const double nx = std::cos(a1), ny = std::sin(a1);
		const double s = r * 0.42;
		const double tri[6] = {hx + tx * s * 0.9,          hy + ty * s * 0.9,          hx + nx * s - tx * s * 0.3,
		                       hy + ny * s - ty * s * 0.3, hx - nx * s - tx * s * 0.3, hy - ny * s - ty * s * 0.3};
		p.polygon(tri, 3);
		if (pass == 0) {
			p.stroke(c, extra, true);
		}
		p.fill(c);
	}
}

std::string frameName(const std::string& pattern, int k) {
	char buf[128];
	// `pattern` must hold exactly one int conversion: "n_%02d.png" with 7 gives "n_07.png".
	// Results beyond 127 characters are cut.
	std::snprintf(buf, sizeof(buf), pattern.c_str(), k);
	return buf;
}

}  // namespace assetgen::hud
