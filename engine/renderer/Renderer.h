// Renderer: turns the quads and triangles that nodes emit, in visit order,
// into as few GLES2 draw calls as possible.
//
// Consecutive geometry that shares texture, blend mode and shader is merged
// into one draw call; anything that changes one of them, a scissor change or
// a full buffer flushes. Coordinates are design points; beginFrame maps the
// design area over the whole surface (exact fit).
//
// Needs a current GL context for init() and every frame. Frame-loop thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Geometry.h"
#include "base/Ref.h"
#include "renderer/Texture2D.h"
#include "renderer/Vertex.h"

namespace mv {

enum class ShaderKind : uint8_t { Textured };

// What one frame cost.
struct FrameStats {
	uint32_t drawCalls = 0;
	uint32_t quads = 0;      // quads submitted (a quad is two triangles)
	uint32_t triangles = 0;  // every triangle submitted, quads included
};

class Renderer {
public:
	Renderer();
	~Renderer();
	Renderer(const Renderer&) = delete;
	Renderer& operator=(const Renderer&) = delete;

	// --- Set-up ---

	// Compiles the shaders and makes the GPU buffers on the current context.
	// Returns false (with a "gl" warning) when the context cannot do it.
	bool init();
	bool isReady() const { return m_program != 0; }

	// --- A lost context ---

	// True while the shaders made by init() live in the current context;
	// false once that context is gone and another one is current.
	bool isContextCurrent() const;
	// A new context replaced the one init() ran on (Android re-creates it
	// with the surface): forgets the old GL names, makes the shaders and
	// buffers again, and uploads every texture alive again (see Texture2D).
	// False, with a "gl" warning, when the new context cannot run them.
	bool restoreOnNewContext();

	// --- Frame ---

	// Starts a frame on a surface of `pixels`, showing `design` points, and
	// clears it to `clear` (the whole framebuffer, bars of a letterbox too).
	void beginFrame(Size pixels, Size design, Color4B clear = Color4B{0, 0, 0, 255});
	// Where the surface's bottom-left corner lies in the framebuffer, in
	// pixels (a letterboxed window); scissors follow. Default (0, 0).
	void setViewportOrigin(int x, int y) {
		m_originX = x;
		m_originY = y;
	}
	// Draws what is still batched. Stats hold the whole frame after this.
	void endFrame();
	const FrameStats& getStats() const { return m_stats; }

	// --- Geometry ---

	// Queues one quad drawn with texture (null: plain colour).
	void drawQuad(const Texture2D* texture, BlendMode blend, const Quad& quad);
	// Makes room for `count` quads (at most kMaxQuads) and returns where their
	// corners go, four vertices a quad in Quad's order (bl, br, tl, tr). The
	// caller writes every vertex before the next call to the renderer.
	Vertex* appendQuads(const Texture2D* texture, BlendMode blend, size_t count) {
		const uint32_t name = (texture ? texture : m_white.get())->getName();
		// The common case, one more quad of the batch in progress, stays inline.
		if (!m_hasKey || !m_quadsOnly || m_key.texture != name || m_key.blend != blend ||
		    m_vertexCount + count * 4 > kMaxBatchVertices) {
			return appendQuadsSlow(name, blend, count);
		}
		Vertex* out = &m_vertices[m_vertexCount];
		m_vertexCount += count * 4;
		m_indexCount += count * 6;
		m_stats.quads += static_cast<uint32_t>(count);
		m_stats.triangles += static_cast<uint32_t>(count * 2);
		return out;
	}
	// Queues triangles: `indices` index into `vertices` (at most 65535 of them).
	void drawTriangles(const Texture2D* texture, BlendMode blend, const Vertex* vertices, size_t vertexCount,
	                   const uint16_t* indices, size_t indexCount);

	// One batch holds at most this many vertices: 16-bit indices must reach them.
	static constexpr size_t kMaxBatchVertices = 65532;
	// The most quads one call to appendQuads can take.
	static constexpr size_t kMaxQuads = kMaxBatchVertices / 4;

	// --- Clipping ---

	// Clips what follows to rect (design points, axis-aligned), intersected
	// with the clip already in force.
	void pushScissor(const Rect& rect);
	// Restores the clip in force before the matching push.
	void popScissor();
	// The clip in force (the whole design area when none is pushed).
	Rect currentScissor() const;

	// --- Measuring ---

	// In a dry run batches are built and counted but never sent to the GPU:
	// benchmarks use it to measure the engine's side of a frame apart from
	// the driver's.
	void setDryRun(bool dryRun) { m_dryRun = dryRun; }

	// Called around every stretch of GL calls (enter, then leave), so a
	// caller can tell the driver's own work apart, e.g. not count its heap
	// allocations. Either may be null.
	struct DriverCallHooks {
		void (*enter)() = nullptr;
		void (*leave)() = nullptr;
	};
	void setDriverCallHooks(DriverCallHooks hooks) { m_driverHooks = hooks; }

	// A 1x1 white texture for untextured colour.
	Texture2D* getWhiteTexture() const { return m_white.get(); }

private:
	struct BatchKey {
		uint32_t texture = 0;
		BlendMode blend = BlendMode::Normal;
		ShaderKind shader = ShaderKind::Textured;
		bool operator==(const BatchKey&) const = default;
	};

	void flush();
	void reserveOrFlush(const BatchKey& key, size_t vertices, size_t indices);
	void spellQuadIndices();
	Vertex* appendQuadsSlow(uint32_t texture, BlendMode blend, size_t count);
	void applyScissor();
	void bindVertexLayout();

	uint32_t m_program = 0;
	int32_t m_projectionLocation = -1;
	int32_t m_samplerLocation = -1;
	uint32_t m_vertexBuffer = 0;
	uint32_t m_indexBuffer = 0;      // indices of batches that hold meshes
	uint32_t m_quadIndexBuffer = 0;  // the quad pattern for a whole batch, uploaded once
	RefPtr<Texture2D> m_white;

	// Pre-sized to a full batch: geometry is written in place, never pushed.
	std::unique_ptr<Vertex[]> m_vertices;
	std::unique_ptr<uint16_t[]> m_indices;
	size_t m_vertexCount = 0;
	size_t m_indexCount = 0;
	// While a batch holds quads only, its indices are the static pattern and
	// m_indices stays unwritten; a mesh spells out the quads' indices first.
	bool m_quadsOnly = true;
	BatchKey m_key;
	bool m_hasKey = false;
	bool m_dryRun = false;
	DriverCallHooks m_driverHooks;

	std::vector<Rect> m_scissors;
	Size m_pixels;
	int m_originX = 0;  // setViewportOrigin
	int m_originY = 0;
	Size m_design;
	FrameStats m_stats;
};

}  // namespace mv
