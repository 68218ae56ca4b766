// Paint: the drawing kit every picture of the game is made with. A thin layer
// over cairo (shapes, gradients, outlines) and pango (lettering with the
// DejaVu fonts), in the picture's own pixels: origin top-left, y down.
//
// Keep art readable at a glance: strong silhouettes, a dark outline around
// light shapes, and lettering with an outline so it reads on any background.
#pragma once

#include <cstdint>
#include <string>

#include <cairo.h>

namespace assetgen {

struct Rgba {
	double r = 1, g = 1, b = 1, a = 1;

	// From 0..255 components.
	static Rgba bytes(int r, int g, int b, int a = 255) { return {r / 255.0, g / 255.0, b / 255.0, a / 255.0}; }
	// The same colour with another alpha.
	Rgba withAlpha(double alpha) const { return {r, g, b, alpha}; }
	// Mixed towards white (t > 0) or black (t < 0) by |t| in 0..1.
	Rgba shade(double t) const;
};

enum class Align { Left, Center, Right };

class Paint {
public:
	Paint(cairo_t* cr, int width, int height) : m_cr(cr), m_width(width), m_height(height) {}

	cairo_t* cr() const { return m_cr; }
	int width() const { return m_width; }
	int height() const { return m_height; }
	double cx() const { return m_width * 0.5; }
	double cy() const { return m_height * 0.5; }

	// --- Paths (then fill / stroke them) ---

	void rect(double x, double y, double w, double h);
	void roundedRect(double x, double y, double w, double h, double radius);
	void circle(double x, double y, double radius);
	void ellipse(double x, double y, double rx, double ry);
	// A star with `points` tips, outer and inner radius, first tip straight up.
	void star(double x, double y, double outer, double inner, int points);
	// A closed polygon through n points (x0, y0, x1, y1, ...).
	void polygon(const double* xy, int n);

	// --- Filling and stroking the current path ---

	void fill(Rgba color, bool keepPath = false);
	// A vertical gradient from top to bottom colour over the path's extent.
	void fillVertical(Rgba top, Rgba bottom, bool keepPath = false);
	// A radial gradient from the centre colour to the edge colour.
	void fillRadial(double x, double y, double radius, Rgba centre, Rgba edge, bool keepPath = false);
	void stroke(Rgba color, double width, bool keepPath = false);

	// --- Shapes in one call ---

	// A rounded panel with a light rim and a dark outline.
	void panel(double x, double y, double w, double h, double radius, Rgba body, double outline = 3);
	// A soft glow: a radial fade from color to transparent.
	void glow(double x, double y, double radius, Rgba color);

	// --- Lettering ---

	// Draws text in the box, scaled down to fit if needed, with an outline.
	// `size` is the font size in pixels; bold DejaVu Sans unless `font` says
	// otherwise (a pango family name).
	void text(const std::string& text, double x, double y, double w, double h, double size, Rgba color,
	          Align align = Align::Center, Rgba outline = Rgba{0, 0, 0, 0.85}, double outlineWidth = 3,
	          const std::string& font = "DejaVu Sans Bold");

	// --- Transform helpers ---

	void save() { cairo_save(m_cr); }
	void restore() { cairo_restore(m_cr); }
	void translate(double x, double y) { cairo_translate(m_cr, x, y); }
	void rotate(double degreesClockwise);
	void scale(double sx, double sy) { cairo_scale(m_cr, sx, sy); }

private:
	cairo_t* m_cr;
	int m_width;
	int m_height;
};

}  // namespace assetgen
