/*
 * Turns shape, gradient and lettering calls into cairo operations on one borrowed context. The
 * shape methods only add to the context's current path; a fill or stroke then paints it and clears
 * it, unless keepPath holds it for a second pass, as when a body is filled and then outlined.
 * Several shapes added before one fill are painted together. Colour, line width and the current
 * transform also live in the context and carry over from call to call.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

#include <pango/pangocairo.h>

namespace assetgen {

// Each channel covers the fraction |t| of its distance to 1 or 0: 0.4 becomes 0.55 at t = 0.25 and
// 0.2 at t = -0.5. Beyond 1 the fraction is capped, and alpha is kept.
Rgba Rgba::shade(double t) const {
	const double target = t > 0 ? 1.0 : 0.0;
	const double k = std::min(1.0, std::abs(t));
	return {r + (target - r) * k, g + (target - g) * k, b + (target - b) * k, a};
}

void Paint::rect(double x, double y, double w, double h) {
	cairo_rectangle(m_cr, x, y, w, h);
}

void Paint::roundedRect(double x, double y, double w, double h, double radius) {
	// The radius is held between 0 and half the shorter side, so a 40x20 box asked for radius 30
	// gets 10 and round ends.
	const double r = std::max(0.0, std::min(radius, std::min(w, h) * 0.5));
	// Without a new sub-path, cairo would draw a line from the last point to the start of the
	// first arc. The straight sides come from cairo joining one arc to the next.
	cairo_new_sub_path(m_cr);
	cairo_arc(m_cr, x + w - r, y + r, r, -M_PI / 2, 0);
	cairo_arc(m_cr, x + w - r, y + h - r, r, 0, M_PI / 2);
	cairo_arc(m_cr, x + r, y + h - r, r, M_PI / 2, M_PI);
	cairo_arc(m_cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
	cairo_close_path(m_cr);
}

void Paint::circle(double x, double y, double radius) {
	cairo_new_sub_path(m_cr);
	cairo_arc(m_cr, x, y, radius, 0, 2 * M_PI);
	cairo_close_path(m_cr);
}

// A unit circle is stretched under a temporary scale. The scale is undone before any stroke, so
// the pen keeps an even width, while the path keeps its shape. Both radii must be non-zero, since
// cairo rejects a scale of 0 and the context then stays in error.
void Paint::ellipse(double x, double y, double rx, double ry) {
	cairo_save(m_cr);
	cairo_translate(m_cr, x, y);
	cairo_scale(m_cr, rx, ry);
	cairo_new_sub_path(m_cr);
	cairo_arc(m_cr, 0, 0, 1, 0, 2 * M_PI);
	cairo_close_path(m_cr);
	cairo_restore(m_cr);
}

void Paint::star(double x, double y, double outer, double inner, int points) {
	cairo_new_sub_path(m_cr);
	for (int i = 0; i < points * 2; ++i) {
		const double r = i % 2 == 0 ? outer : inner;
		// Tips and notches alternate at half the tip spacing: five points give ten corners 36
		// degrees apart. Starting at -90 degrees points up because y runs down.
		const double a = -M_PI / 2 + i * M_PI / points;
		const double px = x + r * std::cos(a), py = y + r * std::sin(a);
		if (i == 0) {
			cairo_move_to(m_cr, px, py);
		} else {
			cairo_line_to(m_cr, px, py);
		}
	}
	cairo_close_path(m_cr);
}

// The array must hold 2 * n values.
void Paint::polygon(const double* xy, int n) {
	cairo_new_sub_path(m_cr);
	for (int i = 0; i < n; ++i) {
		if (i == 0) {
			cairo_move_to(m_cr, xy[0], xy[1]);
		} else {
			cairo_line_to(m_cr, xy[i * 2], xy[i * 2 + 1]);
		}
	}
	cairo_close_path(m_cr);
}

void Paint::fill(Rgba c, bool keepPath) {
	cairo_set_source_rgba(m_cr, c.r, c.g, c.b, c.a);
	keepPath ? cairo_fill_preserve(m_cr) : cairo_fill(m_cr);
}

void Paint::fillVertical(Rgba top, Rgba bottom, bool keepPath) {
	double x0, y0, x1, y1;
	// The gradient spans the path's own height, so the path must be complete before this call.
	cairo_path_extents(m_cr, &x0, &y0, &x1, &y1);
	cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
	cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
	cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
	cairo_set_source(m_cr, g);
	keepPath ? cairo_fill_preserve(m_cr) : cairo_fill(m_cr);
	// The context holds its own reference to the pattern, so this only gives up ours.
	cairo_pattern_destroy(g);
}

// Outside the radius cairo continues the edge colour, so the path may be larger than the gradient.
void Paint::fillRadial(double x, double y, double radius, Rgba centre, Rgba edge, bool keepPath) {
	cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, radius);
	cairo_pattern_add_color_stop_rgba(g, 0, centre.r, centre.g, centre.b, centre.a);
	cairo_pattern_add_color_stop_rgba(g, 1, edge.r, edge.g, edge.b, edge.a);
	cairo_set_source(m_cr, g);
	keepPath ? cairo_fill_preserve(m_cr) : cairo_fill(m_cr);
	cairo_pattern_destroy(g);
}

void Paint::stroke(Rgba c, double width, bool keepPath) {
	cairo_set_source_rgba(m_cr, c.r, c.g, c.b, c.a);
	cairo_set_line_width(m_cr, width);
	cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
	cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
	keepPath ? cairo_stroke_preserve(m_cr) : cairo_stroke(m_cr);
}

void Paint::panel(double x, double y, double w, double h, double radius, Rgba body, double outline) {
	// A stroke is centred on its path, so half the outline is taken off each side. With w = 100
	// and outline 3 the path runs from 1.5 to 98.5 and the stroke covers exactly 0 to 100.
	const double inset = outline * 0.5;
	roundedRect(x + inset, y + inset, w - outline, h - outline, radius);
	fillVertical(body.shade(0.25), body.shade(-0.2), true);
	stroke(body.shade(-0.65), outline);
	// The light rim runs inside the dark outline, its corner radius reduced to follow the curve.
	roundedRect(x + outline * 1.5, y + outline * 1.5, w - outline * 3, h - outline * 3,
	            std::max(0.0, radius - outline));
	stroke(body.shade(0.45).withAlpha(0.6), std::max(1.0, outline * 0.5));
}

void Paint::glow(double x, double y, double radius, Rgba color) {
	circle(x, y, radius);
	// Fading to the same colour at alpha 0 keeps the hue steady up to the rim.
	fillRadial(x, y, radius, color, color.withAlpha(0));
}

void Paint::text(const std::string& text, double x, double y, double w, double h, double size, Rgba color, Align align,
                 Rgba outline, double outlineWidth, const std::string& font) {
	PangoLayout* layout = pango_cairo_create_layout(m_cr);
	PangoFontDescription* desc = pango_font_description_from_string(font.c_str());
	// An absolute size is in pixels, not points, and replaces any size in the font name.
	pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
	pango_layout_set_font_description(layout, desc);
	pango_layout_set_text(layout, text.c_str(), -1);
	// No layout width is set, so this only lines up several lines with each other; ox below places
	// the block in the box.
	pango_layout_set_alignment(layout, align == Align::Left    ? PANGO_ALIGN_LEFT
	                                   : align == Align::Right ? PANGO_ALIGN_RIGHT
	                                                           : PANGO_ALIGN_CENTER);
	PangoRectangle ink, logical;
	pango_layout_get_pixel_extents(layout, &ink, &logical);
	// Fit: shrink uniformly so the text's box fits, never grow.
	const double pad = outlineWidth;
	// The minimum of 1 keeps the divisions valid for empty text. A 200x40 text with outline 3
	// needs 206x46, so a box 103 wide gives k = 0.5.
	const double tw = std::max(1, logical.width) + pad * 2;
	const double th = std::max(1, logical.height) + pad * 2;
	const double k = std::min(1.0, std::min(w / tw, h / th));
	double ox = x + (w - logical.width * k) * 0.5;
	if (align == Align::Left) ox = x + pad * k;
	if (align == Align::Right) ox = x + w - logical.width * k - pad * k;
	const double oy = y + (h - logical.height * k) * 0.5;

	cairo_save(m_cr);
	cairo_translate(m_cr, ox, oy);
	cairo_scale(m_cr, k, k);
	// The logical box need not start at 0, so its corner is moved to the origin before scaling.
	cairo_translate(m_cr, -logical.x, -logical.y);
	// Glyphs start at the current point, so no unfinished path may be pending when text is called.
	pango_cairo_layout_path(m_cr, layout);
	if (outline.a > 0 && outlineWidth > 0) {
		cairo_set_source_rgba(m_cr, outline.r, outline.g, outline.b, outline.a);
		// The fill afterwards hides the inner half of the stroke, hence the doubling. Dividing by
		// k cancels the scale: outline 3 at k = 0.5 is set as 12 and shows 3 pixels outside the
		// glyph.
		cairo_set_line_width(m_cr, outlineWidth * 2 / k);
		cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
		cairo_stroke_preserve(m_cr);
	}
	cairo_set_source_rgba(m_cr, color.r, color.g, color.b, color.a);
	cairo_fill(m_cr);
	cairo_restore(m_cr);

	pango_font_description_free(desc);
	g_object_unref(layout);
}

void Paint::rotate(double degreesClockwise) {
	// y points down here, so a positive cairo angle already turns clockwise.
	cairo_rotate(m_cr, degreesClockwise * M_PI / 180.0);
}

}  // namespace assetgen
