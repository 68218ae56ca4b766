// Vertex: what the batcher sends to the GPU. Positions are design points;
// colours are premultiplied by their alpha, like the textures.
#pragma once

#include <cstdint>

#include "base/Geometry.h"

namespace mv {

struct Vertex {
	float x = 0.0f, y = 0.0f;
	uint8_t r = 255, g = 255, b = 255, a = 255;
	float u = 0.0f, v = 0.0f;
};
static_assert(sizeof(Vertex) == 20, "the vertex layout is fixed for the shader");

// The four corners of a quad: bottom-left, bottom-right, top-left, top-right.
struct Quad {
	Vertex bl, br, tl, tr;
};

// Normal is source-over for premultiplied colour; additive adds light.
enum class BlendMode : uint8_t { Normal, Additive };

// A premultiplied vertex colour for a tint and an opacity (rounded).
inline void premultipliedColor(Color3B tint, uint8_t opacity, uint8_t out[4]) {
	out[0] = static_cast<uint8_t>((tint.r * opacity + 127) / 255);
	out[1] = static_cast<uint8_t>((tint.g * opacity + 127) / 255);
	out[2] = static_cast<uint8_t>((tint.b * opacity + 127) / 255);
	out[3] = opacity;
}

// A vertex at p with a premultiplied colour and texture coordinates.
inline Vertex makeVertex(Vec2 p, const uint8_t color[4], float u, float v) {
	Vertex out;
	out.x = p.x;
	out.y = p.y;
	out.r = color[0];
	out.g = color[1];
	out.b = color[2];
	out.a = color[3];
	out.u = u;
	out.v = v;
	return out;
}

}  // namespace mv
