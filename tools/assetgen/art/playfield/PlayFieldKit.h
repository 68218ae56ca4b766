// PlayFieldKit: small drawing helpers shared by the play-field art (stars,
// bugs, effects, backgrounds), on top of Paint.
//
// Everything random here comes from Rng, seeded from a frame name, so each
// picture is the same on every run and independent of drawing order.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include <cairo.h>

#include "AssetSet.h"
#include "Paint.h"

namespace assetgen::playfield {

// A small LCG: deterministic, seeded per picture.
class Rng {
public:
	explicit Rng(const std::string& seed) {
		uint32_t h = 2166136261u;
		for (unsigned char c : seed)
			h = (h ^ c) * 16777619u;
		m_state = h ? h : 1u;
	}
	// Uniform in [0, 1).
	double next() {
		m_state = m_state * 1664525u + 1013904223u;
		return (m_state >> 8) / 16777216.0;
	}
	double range(double lo, double hi) { return lo + (hi - lo) * next(); }
	int below(int n) { return static_cast<int>(next() * n) % n; }

private:
	uint32_t m_state;
};

using Stops = std::initializer_list<std::pair<double, Rgba>>;

inline void addStops(cairo_pattern_t* g, Stops stops) {
	for (const auto& [at, c] : stops)
		cairo_pattern_add_color_stop_rgba(g, at, c.r, c.g, c.b, c.a);
}

// Fills the current path with a radial gradient of several stops.
inline void fillRadialStops(Paint& p, double x, double y, double radius, Stops stops, bool keep = false) {
	cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, radius);
	addStops(g, stops);
	cairo_set_source(p.cr(), g);
	keep ? cairo_fill_preserve(p.cr()) : cairo_fill(p.cr());
	cairo_pattern_destroy(g);
}

// Fills the current path with a linear gradient from (x0, y0) to (x1, y1).
inline void fillLinearStops(Paint& p, double x0, double y0, double x1, double y1, Stops stops, bool keep = false) {
	cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
	addStops(g, stops);
	cairo_set_source(p.cr(), g);
	keep ? cairo_fill_preserve(p.cr()) : cairo_fill(p.cr());
	cairo_pattern_destroy(g);
}

// A soft glow with a bright core: centre colour, then `mid` at half radius,
// fading to nothing at the edge. Good under additive blending.
inline void softGlow(Paint& p, double x, double y, double radius, Rgba core, Rgba mid) {
	p.circle(x, y, radius);
	fillRadialStops(p, x, y, radius,
	                {{0.0, core}, {0.18, core.withAlpha(core.a * 0.85)}, {0.5, mid}, {1.0, mid.withAlpha(0)}});
}

// A four-pointed sparkle (long thin cross with a glowing heart), turned by
// `degrees`.
inline void sparkle(Paint& p, double x, double y, double length, double thickness, Rgba color, double degrees = 0) {
	cairo_t* cr = p.cr();
	cairo_save(cr);
	cairo_translate(cr, x, y);
	cairo_rotate(cr, degrees * M_PI / 180.0);
	for (int arm = 0; arm < 2; ++arm) {
		cairo_save(cr);
		cairo_rotate(cr, arm * M_PI / 2);
		cairo_new_path(cr);
		cairo_move_to(cr, -length, 0);
		cairo_curve_to(cr, -length * 0.3, -thickness * 0.25, -thickness * 0.5, -thickness, 0, -thickness);
		cairo_curve_to(cr, thickness * 0.5, -thickness, length * 0.3, -thickness * 0.25, length, 0);
		cairo_curve_to(cr, length * 0.3, thickness * 0.25, thickness * 0.5, thickness, 0, thickness);
		cairo_curve_to(cr, -thickness * 0.5, thickness, -length * 0.3, thickness * 0.25, -length, 0);
		cairo_close_path(cr);
		cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, length);
		addStops(g, {{0.0, color}, {0.35, color.withAlpha(color.a * 0.7)}, {1.0, color.withAlpha(0)}});
		cairo_set_source(cr, g);
		cairo_fill(cr);
		cairo_pattern_destroy(g);
		cairo_restore(cr);
	}
	cairo_restore(cr);
	p.glow(x, y, thickness * 2.2, color.withAlpha(color.a * 0.8));
}

// Clips further drawing to a circle (undo with p.restore()).
inline void clipCircle(Paint& p, double x, double y, double radius) {
	p.save();
	p.circle(x, y, radius);
	cairo_clip(p.cr());
}

// Draws `draw` opaque, then lays it down at alpha `a`: outlines and fills
// of a fading picture stay as they are relative to each other.
template <class Draw>
void faded(Paint& p, double a, Draw draw) {
	if (a <= 0.003) return;
	cairo_push_group(p.cr());
	draw();
	cairo_pop_group_to_source(p.cr());
	cairo_paint_with_alpha(p.cr(), std::min(1.0, a));
}

inline double lerp(double a, double b, double t) {
	return a + (b - a) * t;
}
inline Rgba mix(Rgba a, Rgba b, double t) {
	return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}
inline double clamp01(double t) {
	return t < 0 ? 0 : (t > 1 ? 1 : t);
}
// 0 -> 1 -> 0 over t in 0..1, smooth.
inline double hump(double t) {
	return std::sin(M_PI * clamp01(t));
}

// Registration of each share of the play field.
void addStarArt(AssetSet& set);        // planets, special star, cannons and their flashes
void addBugArt(AssetSet& set);         // bugs, their pieces and chips, double marker
void addEffectArt(AssetSet& set);      // effect0: bug lights, cannon glows, dust, magnet, prop flashes
void addTailArt(AssetSet& set);        // ninjatail and the streak textures
void addBackgroundArt(AssetSet& set);  // sky pictures, twinkling stars, overlays
void addPropArt(AssetSet& set);        // ship, pickups and the play-field HUD bits of gamescene0

}  // namespace assetgen::playfield
