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
constexpr size_t kMaxVertices = 65532;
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

enum Attribute : GLuint { kPosition = 0, kColor = 1, kTexCoord = 2 };

}  // namespace

Renderer::Renderer() {
	m_vertices.reserve(kMaxVertices);
	m_indices.reserve(kMaxIndices);
	m_scissors.reserve(16);
}

Renderer::~Renderer() {
	m_white.reset();
	if (m_program != 0) {
		glDeleteProgram(m_program);
		GLuint buffers[2] = {m_vertexBuffer, m_indexBuffer};
		glDeleteBuffers(2, buffers);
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
	glBindAttribLocation(program, kPosition, "a_position");
	glBindAttribLocation(program, kColor, "a_color");
	glBindAttribLocation(program, kTexCoord, "a_texCoord");
	glLinkProgram(program);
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

	GLuint buffers[2] = {0, 0};
	glGenBuffers(2, buffers);
	m_vertexBuffer = buffers[0];
	m_indexBuffer = buffers[1];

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
	m_program = 0;
	m_vertexBuffer = 0;
	m_indexBuffer = 0;
	m_projectionLocation = -1;
	m_samplerLocation = -1;
	if (!init()) {
		Log::warn("gl", "the new GL context cannot run the renderer; nothing is drawn");
		return false;
	}
	const size_t textures = Texture2D::uploadAllAgain();
	Log::info("gl", "new GL context: shaders, buffers and %zu textures made again", textures);
	return true;
}

void Renderer::beginFrame(Size pixels, Size design, Color4B clear) {
	MV_ASSERT(isReady(), "beginFrame before init");
	m_pixels = pixels;
	m_design = design;
	m_stats = FrameStats();
	m_scissors.clear();
	m_hasKey = false;
	m_vertices.clear();
	m_indices.clear();

	if (m_dryRun) return;
	const DriverCall call(m_driverHooks);
	glViewport(m_originX, m_originY, static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
	glDisable(GL_SCISSOR_TEST);
	glDisable(GL_DEPTH_TEST);
	glDisable(GL_CULL_FACE);
	glEnable(GL_BLEND);
	glClearColor(clear.r / 255.0f, clear.g / 255.0f, clear.b / 255.0f, clear.a / 255.0f);
	glClear(GL_COLOR_BUFFER_BIT);

	glUseProgram(m_program);
	// Design points to clip space: x in [0, w] and y in [0, h] to [-1, 1].
	const float projection[16] = {2.0f / design.width, 0, 0, 0, 0, 2.0f / design.height, 0, 0, 0, 0, 1, 0,
	                              -1.0f, -1.0f, 0, 1};
	glUniformMatrix4fv(m_projectionLocation, 1, GL_FALSE, projection);
	glUniform1i(m_samplerLocation, 0);
	glActiveTexture(GL_TEXTURE0);
}

void Renderer::endFrame() {
	flush();
}

void Renderer::reserveOrFlush(const BatchKey& key, size_t vertices, size_t indices) {
	if (m_hasKey && !(m_key == key)) flush();
	if (m_vertices.size() + vertices > kMaxVertices || m_indices.size() + indices > kMaxIndices) flush();
	m_key = key;
	m_hasKey = true;
}

void Renderer::drawQuad(const Texture2D* texture, BlendMode blend, const Quad& quad) {
	const Texture2D* t = texture ? texture : m_white.get();
	reserveOrFlush({t->getName(), blend, ShaderKind::Textured}, 4, 6);
	const uint16_t base = static_cast<uint16_t>(m_vertices.size());
	m_vertices.push_back(quad.bl);
	m_vertices.push_back(quad.br);
	m_vertices.push_back(quad.tl);
	m_vertices.push_back(quad.tr);
	const uint16_t idx[6] = {base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2),
	                         static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 3),
	                         static_cast<uint16_t>(base + 2)};
	m_indices.insert(m_indices.end(), idx, idx + 6);
	++m_stats.quads;
	m_stats.triangles += 2;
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
	const uint16_t base = static_cast<uint16_t>(m_vertices.size());
	m_vertices.insert(m_vertices.end(), vertices, vertices + vertexCount);
	for (size_t i = 0; i < indexCount; ++i) {
		MV_ASSERT(indices[i] < vertexCount, "triangle index out of range");
		m_indices.push_back(static_cast<uint16_t>(base + indices[i]));
	}
	m_stats.triangles += static_cast<uint32_t>(indexCount / 3);
}

void Renderer::flush() {
	if (m_indices.empty()) return;
	if (m_dryRun) {
		++m_stats.drawCalls;
		m_vertices.clear();
		m_indices.clear();
		m_hasKey = false;
		return;
	}
	const DriverCall call(m_driverHooks);
	glBindTexture(GL_TEXTURE_2D, m_key.texture);
	if (m_key.blend == BlendMode::Additive) {
		glBlendFunc(GL_ONE, GL_ONE);
	} else {
		glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
	}
	glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
	// Orphan then fill: the driver need not wait for the last draw.
	glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(Vertex)), nullptr,
	             GL_STREAM_DRAW);
	glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(Vertex)),
	                m_vertices.data());
	glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
	glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_indices.size() * sizeof(uint16_t)),
	             m_indices.data(), GL_STREAM_DRAW);

	const GLsizei stride = sizeof(Vertex);
	glEnableVertexAttribArray(kPosition);
	glEnableVertexAttribArray(kColor);
	glEnableVertexAttribArray(kTexCoord);
	glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
	glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(8));
	glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(12));
	glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_indices.size()), GL_UNSIGNED_SHORT, nullptr);
	++m_stats.drawCalls;

	m_vertices.clear();
	m_indices.clear();
	m_hasKey = false;
}

Rect Renderer::currentScissor() const {
	if (m_scissors.empty()) return Rect(0, 0, m_design.width, m_design.height);
	return m_scissors.back();
}

void Renderer::pushScissor(const Rect& rect) {
	flush();
	m_scissors.push_back(currentScissor().intersection(rect));
	applyScissor();
}

void Renderer::popScissor() {
	MV_ASSERT(!m_scissors.empty(), "popScissor without a push");
	if (m_scissors.empty()) return;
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
	const float sx = m_pixels.width / m_design.width;
	const float sy = m_pixels.height / m_design.height;
	// GL's scissor origin is the bottom-left pixel, like design space.
	const GLint x0 = static_cast<GLint>(std::lround(r.minX() * sx));
	const GLint y0 = static_cast<GLint>(std::lround(r.minY() * sy));
	const GLint x1 = static_cast<GLint>(std::lround(r.maxX() * sx));
	const GLint y1 = static_cast<GLint>(std::lround(r.maxY() * sy));
	glEnable(GL_SCISSOR_TEST);
	glScissor(m_originX + x0, m_originY + y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

}  // namespace mv
