/*
 * Collects quads and triangles in CPU arrays and sends them to GL in batches. Geometry joins the
 * batch in progress while its key matches and it fits; otherwise flush draws what is queued and a
 * new batch starts. Batches of quads alone use an index buffer filled once by init, while a mesh
 * switches its batch to indices written per vertex group. Clip changes flush first, so queued
 * geometry keeps the clip it was submitted under. The order is init once, then beginFrame,
 * geometry and endFrame for each frame, with restoreOnNewContext between frames when the context
 * was replaced.
 */
#include "renderer/Renderer.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "renderer/GL.h"
#include "renderer/Texture2D.h"

namespace mv {

namespace {

// Brackets a stretch of GL calls with the renderer's driver hooks.
class DriverCall {
public:
	// Holds a reference, so the hooks must outlive this object. The leave hook runs from the
	// destructor, which covers early returns such as the one in applyScissor.
	explicit DriverCall(const Renderer::DriverCallHooks& hooks) : m_hooks(hooks) {
		if (m_hooks.enter) m_hooks.enter();
	}
	~DriverCall() {
		if (m_hooks.leave) m_hooks.leave();
	}
	DriverCall(const DriverCall&) = delete;
	DriverCall& operator=(const DriverCall&) = delete;

private:
	const Renderer::DriverCallHooks& m_hooks;
};

// One batch holds at most this many vertices: 16-bit indices must reach them.
constexpr size_t kMaxVertices = Renderer::kMaxBatchVertices;
// 65532 / 4 is 16383 quads, and six indices each makes 98298. The vertex limit is a multiple of
// four, so a full batch ends on a whole quad.
constexpr size_t kMaxIndices = kMaxVertices / 4 * 6;

const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
	gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
	v_color = a_color;
	v_texCoord = a_texCoord;
}
)";

// GLES2 fragment shaders have no default float precision, so each varying states its own. The
// texel is multiplied by the vertex colour, which is why a white texel gives plain colour.
const char* kFragmentShader = R"(
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
	gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

GLuint compile(GLenum type, const char* source) {
	GLuint shader = glCreateShader(type);
	glShaderSource(shader, 1, &source, nullptr);
	glCompileShader(shader);
	GLint ok = GL_FALSE;
	glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
	if (!ok) {
		char log[512] = {};
		glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
		Log::warn("gl", "shader does not compile: %s", log);
		glDeleteShader(shader);
		return 0;
	}
	return shader;
}

// Attribute slots shared by init, which ties them to the shader names, and bindVertexLayout, which
// points them into the vertex buffer.
enum Attribute : GLuint { kPosition = 0, kColor = 1, kTexCoord = 2 };

// The two triangles of the quad whose first vertex is `base`, in Quad's corner order.
inline void writeQuadIndices(uint16_t* out, size_t base) {
	// The diagonal runs between corners 1 and 2. For base 4 this writes 4 5 6 and 5 7 6. The
	// highest base, 65528, reaches vertex 65531, which still fits 16 bits.
	const uint16_t b = static_cast<uint16_t>(base);
	out[0] = b;
	out[1] = static_cast<uint16_t>(b + 1);
	out[2] = static_cast<uint16_t>(b + 2);
	out[3] = static_cast<uint16_t>(b + 1);
	out[4] = static_cast<uint16_t>(b + 3);
	out[5] = static_cast<uint16_t>(b + 2);
}

}  // namespace

Renderer::Renderer()
    : m_vertices(std::make_unique<Vertex[]>(kMaxVertices)), m_indices(std::make_unique<uint16_t[]>(kMaxIndices)) {
	m_scissors.reserve(16);
}

// The GL calls here act on whatever context is current, so the one that owns these names must
// still be current.
Renderer::~Renderer() {
	m_white.reset();
	if (m_program != 0) {
		glDeleteProgram(m_program);
		GLuint buffers[3] = {m_vertexBuffer, m_indexBuffer, m_quadIndexBuffer};
		glDeleteBuffers(3, buffers);
	}
}

bool Renderer::init() {
	if (m_program != 0) return true;
	GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
	GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
	if (vs == 0 || fs == 0) return false;
	GLuint program = glCreateProgram();
	glAttachShader(program, vs);
	glAttachShader(program, fs);
	// Attribute locations only take effect at the next link, so they must be bound before
	// glLinkProgram.
	glBindAttribLocation(program, kPosition, "a_position");
	glBindAttribLocation(program, kColor, "a_color");
	glBindAttribLocation(program, kTexCoord, "a_texCoord");
	glLinkProgram(program);
	// Attached shaders are only marked for deletion here; GL frees them together with the program.
	glDeleteShader(vs);
	glDeleteShader(fs);
	GLint ok = GL_FALSE;
	glGetProgramiv(program, GL_LINK_STATUS, &ok);
	if (!ok) {
		char log[512] = {};
		glGetProgramInfoLog(program, sizeof(log), nullptr, log);
		Log::warn("gl", "shader program does not link: %s", log);
		glDeleteProgram(program);
		return false;
	}
	m_program = program;
	m_projectionLocation = glGetUniformLocation(program, "u_projection");
	m_samplerLocation = glGetUniformLocation(program, "u_texture");

	GLuint buffers[3] = {0, 0, 0};
	glGenBuffers(3, buffers);
	m_vertexBuffer = buffers[0];
	m_indexBuffer = buffers[1];
	m_quadIndexBuffer = buffers[2];
	// Every quad batch draws from one pattern: 0 1 2, 1 3 2, then the next four.
	for (size_t q = 0; q < kMaxVertices / 4; ++q)
		writeQuadIndices(&m_indices[q * 6], q * 4);
	// m_indices serves as scratch space for the upload. Later batches with meshes overwrite it,
	// while the GPU copy stays as it is.
	glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_quadIndexBuffer);
	glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(kMaxIndices * sizeof(uint16_t)), m_indices.get(),
	             GL_STATIC_DRAW);
	glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);

	// Must precede the white texture: Texture2D::init skips the upload while GL is marked
	// unavailable, which would leave it with name 0.
	Texture2D::setGLAvailable(true);
	if (!m_white) {
		const uint8_t white[4] = {255, 255, 255, 255};
		m_white = Texture2D::createWithRGBA(white, 1, 1);
	}
	return static_cast<bool>(m_white);
}

bool Renderer::isContextCurrent() const {
	// Nothing but the renderer makes programs, so a fresh context has none
	// under this name.
	return m_program != 0 && glIsProgram(m_program) == GL_TRUE;
}

bool Renderer::restoreOnNewContext() {
	// The old names died with their context: deleting them now would hit
	// whatever the new one gave those numbers to.
	Texture2D::forgetAllNames();
	// init returns at once while m_program is non-zero, so this reset is what makes it build
	// everything again.
	m_program = 0;
	m_vertexBuffer = 0;
	m_indexBuffer = 0;
	m_quadIndexBuffer = 0;
	m_projectionLocation = -1;
	m_samplerLocation = -1;
	if (!init()) {
		Log::warn("gl", "the new GL context cannot run the renderer; nothing is drawn");
		return false;
	}
	// Must follow init, which turns uploads on. An existing white texture is not recreated there,
	// so it gets its new name here with the others.
	const size_t textures = Texture2D::uploadAllAgain();
	Log::info("gl", "new GL context: shaders, buffers and %zu textures made again", textures);
	return true;
}

// Both sides of design must be non-zero, since the projection and the scissor scale divide by
// them. Geometry queued but not flushed before this call is dropped.
void Renderer::beginFrame(Size pixels, Size design, Color4B clear) {
	MV_ASSERT(isReady(), "beginFrame before init");
	m_pixels = pixels;
	m_design = design;
	m_stats = FrameStats();
	// A push left without its pop in the last frame does not clip this one.
	m_scissors.clear();
	m_hasKey = false;
	m_vertexCount = 0;
	m_indexCount = 0;
	m_quadsOnly = true;

	if (m_dryRun) return;
	const DriverCall call(m_driverHooks);
	glViewport(m_originX, m_originY, static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
	// glClear obeys the scissor, so a clip left on would keep part of the framebuffer from being
	// cleared.
	glDisable(GL_SCISSOR_TEST);
	glDisable(GL_DEPTH_TEST);
	glDisable(GL_CULL_FACE);
	glEnable(GL_BLEND);
	glClearColor(clear.r / 255.0f, clear.g / 255.0f, clear.b / 255.0f, clear.a / 255.0f);
	glClear(GL_COLOR_BUFFER_BIT);

	glUseProgram(m_program);
	// Design points to clip space: x in [0, w] and y in [0, h] to [-1, 1].
	const float projection[16] = {
	    2.0f / design.width, 0, 0, 0, 0, 2.0f / design.height, 0, 0, 0, 0, 1, 0, -1.0f, -1.0f, 0, 1};
	// The matrix is in column order, so the last four numbers are the translation. With a design
	// width of 480, x = 480 gives 480 * 2 / 480 - 1 = 1, the right edge. Uniforms go to the
	// program in use, hence glUseProgram first.
	glUniformMatrix4fv(m_projectionLocation, 1, GL_FALSE, projection);
	glUniform1i(m_samplerLocation, 0);
	glActiveTexture(GL_TEXTURE0);
	bindVertexLayout();
}

void Renderer::bindVertexLayout() {
	// One vertex buffer for the whole frame: re-filling it keeps these pointers.
	glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
	const GLsizei stride = sizeof(Vertex);
	glEnableVertexAttribArray(kPosition);
	glEnableVertexAttribArray(kColor);
	glEnableVertexAttribArray(kTexCoord);
	glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
	// The offsets must match Vertex: two floats of position fill bytes 0 to 7, four colour bytes
	// follow at 8, and the texture coordinates start at 12. GL_TRUE scales a colour byte of 255 to
	// 1.0.
	glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(8));
	glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(12));
}

void Renderer::endFrame() {
	flush();
}

// Callers must ask for no more than one whole batch: after the flush the counts are zero and the
// size is not checked again. The key is set last because flush draws with the old one and then
// clears m_hasKey.
void Renderer::reserveOrFlush(const BatchKey& key, size_t vertices, size_t indices) {
	if (m_hasKey && !(m_key == key)) flush();
	if (m_vertexCount + vertices > kMaxVertices || m_indexCount + indices > kMaxIndices) flush();
	m_key = key;
	m_hasKey = true;
}

Vertex* Renderer::appendQuadsSlow(uint32_t texture, BlendMode blend, size_t count) {
	MV_ASSERT(count > 0 && count <= kMaxQuads, "appendQuads: count out of range");
	reserveOrFlush({texture, blend, ShaderKind::Textured}, count * 4, count * 6);
	Vertex* out = &m_vertices[m_vertexCount];
	// Only a batch that already holds a mesh needs written indices. After a three-vertex mesh, a
	// quad starts at vertex 3 and gets 3 4 5 and 4 6 5, which the static pattern cannot express.
	if (!m_quadsOnly) {
		for (size_t q = 0; q < count; ++q)
			writeQuadIndices(&m_indices[m_indexCount + q * 6], m_vertexCount + q * 4);
	}
	m_vertexCount += count * 4;
	m_indexCount += count * 6;
	m_stats.quads += static_cast<uint32_t>(count);
	m_stats.triangles += static_cast<uint32_t>(count * 2);
	return out;
}

void Renderer::drawQuad(const Texture2D* texture, BlendMode blend, const Quad& quad) {
	// The pointer leads into the batch itself, so all four corners are written before anything
	// else can flush.
	Vertex* out = appendQuads(texture, blend, 1);
	out[0] = quad.bl;
	out[1] = quad.br;
	out[2] = quad.tl;
	out[3] = quad.tr;
}

void Renderer::spellQuadIndices() {
	// So far every four vertices were one quad: write the pattern out.
	for (size_t q = 0; q < m_vertexCount / 4; ++q)
		writeQuadIndices(&m_indices[q * 6], q * 4);
	m_quadsOnly = false;
}

void Renderer::drawTriangles(const Texture2D* texture, BlendMode blend, const Vertex* vertices, size_t vertexCount,
                             const uint16_t* indices, size_t indexCount) {
	if (vertexCount == 0 || indexCount == 0) return;
	if (vertexCount > kMaxVertices || indexCount > kMaxIndices) {
		Log::warn("gl", "dropping a mesh of %zu vertices: more than one batch holds", vertexCount);
		return;
	}
	const Texture2D* t = texture ? texture : m_white.get();
	reserveOrFlush({t->getName(), blend, ShaderKind::Textured}, vertexCount, indexCount);
	// Must come after reserveOrFlush, since a flush sets m_quadsOnly back to true. In an empty
	// batch it writes nothing and only changes the mode.
	if (m_quadsOnly) spellQuadIndices();
	const uint16_t base = static_cast<uint16_t>(m_vertexCount);
	std::copy(vertices, vertices + vertexCount, &m_vertices[m_vertexCount]);
	uint16_t* out = &m_indices[m_indexCount];
	for (size_t i = 0; i < indexCount; ++i) {
		MV_ASSERT(indices[i] < vertexCount, "triangle index out of range");
		// Mesh indices count from the mesh's own first vertex. With two quads already queued base
		// is 8, so index 2 becomes 10.
		out[i] = static_cast<uint16_t>(base + indices[i]);
	}
	m_vertexCount += vertexCount;
	m_indexCount += indexCount;
	m_stats.triangles += static_cast<uint32_t>(indexCount / 3);
}

void Renderer::flush() {
	// Nothing queued means no draw call is counted, so repeated clip changes cost no draws.
	if (m_indexCount == 0) return;
	if (!m_dryRun) {
		const DriverCall call(m_driverHooks);
		glBindTexture(GL_TEXTURE_2D, m_key.texture);
		// Both modes take the source colour as it is, because textures are uploaded premultiplied;
		// scaling by alpha here would darken edges twice.
		if (m_key.blend == BlendMode::Additive) {
			glBlendFunc(GL_ONE, GL_ONE);
		} else {
			glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
		}
		// A fresh store each time: the driver need not wait for the last draw.
		glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertexCount * sizeof(Vertex)), m_vertices.get(),
		             GL_STREAM_DRAW);
		// glDrawElements reads from the bound index buffer, starting at offset 0 given as nullptr.
		// The static pattern serves a quad batch of any length, as the count limits how much is
		// read.
		if (m_quadsOnly) {
			glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_quadIndexBuffer);
		} else {
			glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
			glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_indexCount * sizeof(uint16_t)),
			             m_indices.get(), GL_STREAM_DRAW);
		}
		glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_indexCount), GL_UNSIGNED_SHORT, nullptr);
	}
	// Counted in a dry run too, so the statistics match those of a real frame.
	++m_stats.drawCalls;
	m_vertexCount = 0;
	m_indexCount = 0;
	m_quadsOnly = true;
	m_hasKey = false;
}

Rect Renderer::currentScissor() const {
	if (m_scissors.empty()) return Rect(0, 0, m_design.width, m_design.height);
	return m_scissors.back();
}

void Renderer::pushScissor(const Rect& rect) {
	flush();
	// Stores the clip already narrowed by its parents, so popping simply returns to the previous
	// entry.
	m_scissors.push_back(currentScissor().intersection(rect));
	applyScissor();
}

void Renderer::popScissor() {
	MV_ASSERT(!m_scissors.empty(), "popScissor without a push");
	if (m_scissors.empty()) return;
	// Draws the clipped geometry while its scissor is still set in GL.
	flush();
	m_scissors.pop_back();
	applyScissor();
}

void Renderer::applyScissor() {
	if (m_dryRun) return;
	const DriverCall call(m_driverHooks);
	if (m_scissors.empty()) {
		glDisable(GL_SCISSOR_TEST);
		return;
	}
	const Rect& r = m_scissors.back();
	// Edges are rounded, not widths, so neighbouring clips share a pixel edge. At a scale of 1.5,
	// spans 0 to 5 and 5 to 10 become pixels 0 to 8 and 8 to 15, with no gap or overlap.
	const float sx = m_pixels.width / m_design.width;
	const float sy = m_pixels.height / m_design.height;
	// GL's scissor origin is the bottom-left pixel, like design space.
	const GLint x0 = static_cast<GLint>(std::lround(r.minX() * sx));
	const GLint y0 = static_cast<GLint>(std::lround(r.minY() * sy));
	const GLint x1 = static_cast<GLint>(std::lround(r.maxX() * sx));
	const GLint y1 = static_cast<GLint>(std::lround(r.maxY() * sy));
	glEnable(GL_SCISSOR_TEST);
	// glScissor rejects negative sizes, so a rect with reversed edges becomes an empty clip.
	glScissor(m_originX + x0, m_originY + y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

}  // namespace mv
