// The engine's sprite path beside a raw GLES2 loop writing the same 2,000
// quads, so their ratio is one run of this binary:
//   Build/*   the quads alone: the engine visits and batches in a dry run, the
//             raw loop writes vertices into a pre-sized array;
//   Submit/*  the same plus the one upload and draw call each makes (the
//             rasteriser's work is waited for outside the timing).
// The raw loop keeps per sprite what a hand-written game keeps (position,
// turn, scale) and builds each quad from it every frame; RawMatrices keeps
// each sprite's finished matrix instead, the floor no sprite state beats.
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "alloc/AllocationCounter.h"
#include "director/Director.h"
#include "gl/HeadlessGlContext.h"
#include "node/Scene.h"
#include "renderer/GL.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/Vertex.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteBatchNode.h"

namespace {

using namespace mv;

// The raw loop's 16-bit indices limit this count: four vertices per sprite allow at most 16,384
// sprites, and 2,000 use indices up to 7,999.
constexpr int kSprites = 2000;
// Side of the square texture in texels and also of the raw loop's quad in points, so both must
// change together.
constexpr int kSide = 16;
const Size kScreen(1136, 640);

// Both sides take their positions from here, so they write the same quads. Sprite 100 gives x =
// 3700 % 1136 = 292 and y = 5300 % 640 = 180.
Vec2 placeOf(int i) {
	return {static_cast<float>((i * 37) % 1136), static_cast<float>((i * 53) % 640)};
}

float turnOf(int i) {
	return static_cast<float>(i % 360);
}

// One offscreen context and renderer for both sides.
struct Stage {
	// Members are destroyed in reverse order, so the context, declared first, outlives the
	// renderer and the texture.
	std::unique_ptr<HeadlessGlContext> context;
	std::unique_ptr<Renderer> renderer;
	RefPtr<Texture2D> texture;

	// Returns false once the run is marked as skipped, and the caller must then return without
	// entering its timing loop. The order is fixed: the renderer needs the context, and the
	// texture is created after both.
	bool open(benchmark::State& state) {
		context = HeadlessGlContext::create(static_cast<int>(kScreen.width), static_cast<int>(kScreen.height));
		if (!context) {
			state.SkipWithError("no offscreen GL context");
			return false;
		}
		Director::getInstance().reset();
		renderer = std::make_unique<Renderer>();
		if (!renderer->init()) {
			state.SkipWithError("renderer did not start");
			return false;
		}
		std::vector<uint8_t> pixels(kSide * kSide * 4, 255);
		texture = Texture2D::createWithRGBA(pixels.data(), kSide, kSide);
		return true;
	}

	// Takes things down from user to owner: first the scene whose sprites draw with the texture,
	// then this reference to it, then the renderer. The context goes after this body, as a member.
	// It also runs when open() stopped halfway, where the empty pointers make the resets do
	// nothing.
	~Stage() {
		Director::getInstance().reset();
		texture.reset();
		renderer.reset();
		Texture2D::setGLAvailable(false);
	}
};

// --- The engine ---

void runEngine(benchmark::State& state, bool submit) {
	// The stage comes before everything else here, so its destructor runs last and also covers the
	// early return.
	Stage stage;
	if (!stage.open(state)) return;
	Director& director = Director::getInstance();
	director.attachView(kScreen);
	director.setDesignResolutionSize(kScreen, ResolutionPolicy::ExactFit);
	Scene* scene = Scene::create();
	director.runWithScene(scene);
	SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(stage.texture.get());
	scene->addChild(batch);
	for (int i = 0; i < kSprites; ++i) {
		Sprite* s = Sprite::createWithTexture(stage.texture.get());
		s->setPosition(placeOf(i));
		s->setRotation(turnOf(i));
		batch->addChild(s);
	}
	director.mainLoop(1.0f / 60.0f);  // drain the pool, start nothing

	Renderer& renderer = *stage.renderer;
	renderer.setDryRun(!submit);
	uint64_t worst = 0;
	for (auto _ : state) {
		const uint64_t before = AllocationCounter::total();
		renderer.beginFrame(director.getFrameSize(), director.getWinSize());
		director.drawScene(renderer);
		renderer.endFrame();
		worst = std::max(worst, AllocationCounter::total() - before);
		if (submit) {
			// Waiting here keeps one frame's rasterising from spilling into the timing of the
			// next.
			state.PauseTiming();
			glFinish();
			state.ResumeTiming();
		}
	}
	state.counters["quads"] = renderer.getStats().quads;
	state.counters["draw_calls"] = renderer.getStats().drawCalls;
	// Reported for the dry run only, since with submission the driver's allocations would be mixed
	// in.
	if (!submit) state.counters["allocs_worst_frame"] = static_cast<double>(worst);
}

// --- The raw loop ---

const char* kRawVertexShader = R"(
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

const char* kRawFragmentShader = R"(
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
	gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

GLuint compileRaw(GLenum type, const char* source) {
	GLuint shader = glCreateShader(type);
	glShaderSource(shader, 1, &source, nullptr);
	glCompileShader(shader);
	return shader;
}

// What a hand-written loop keeps per sprite.
struct RawSprite {
	float x, y, degrees, scaleX, scaleY;
};
// Maps a quad corner (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
struct RawMatrix {
	float a, b, c, d, tx, ty;
};

// The angle is negated because sprite degrees turn clockwise while the maths turns
// counterclockwise with y up. The translation puts the quad's centre, (8, 8), on the sprite's
// position. At 90 degrees a = 0, b = -1, c = 1 and d = 0, so tx = x - 8 and ty = y + 8: the bottom
// left corner moves to the top left.
RawMatrix matrixOf(const RawSprite& s) {
	const float half = kSide * 0.5f;
	const float radians = -degreesToRadians(s.degrees);
	const float cs = std::cos(radians), sn = std::sin(radians);
	const float a = cs * s.scaleX, b = sn * s.scaleX, c = -sn * s.scaleY, d = cs * s.scaleY;
	return {a, b, c, d, s.x - (a * half + c * half), s.y - (b * half + d * half)};
}

// Everything up to the loop is untimed setup. keepMatrices picks between copying a finished matrix
// and rebuilding it with a sine and cosine per sprite; submit adds the upload and the draw.
void runRaw(benchmark::State& state, bool submit, bool keepMatrices) {
	Stage stage;
	if (!stage.open(state)) return;

	GLuint program = glCreateProgram();
	GLuint vs = compileRaw(GL_VERTEX_SHADER, kRawVertexShader);
	GLuint fs = compileRaw(GL_FRAGMENT_SHADER, kRawFragmentShader);
	glAttachShader(program, vs);
	glAttachShader(program, fs);
	// Locations take effect only at link time, so they are bound before glLinkProgram. The vertex
	// pointers below rely on 0, 1 and 2.
	glBindAttribLocation(program, 0, "a_position");
	glBindAttribLocation(program, 1, "a_color");
	glBindAttribLocation(program, 2, "a_texCoord");
	glLinkProgram(program);
	// The shaders are still attached, so this only marks them; they are freed together with the
	// program.
	glDeleteShader(vs);
	glDeleteShader(fs);
	glUseProgram(program);
	// Column by column, as GL expects: x from 0 to 1136 and y from 0 to 640 map to -1 to 1, so x =
	// 568 gives 0.
	const float projection[16] = {
	    2.0f / kScreen.width, 0, 0, 0, 0, 2.0f / kScreen.height, 0, 0, 0, 0, 1, 0, -1.0f, -1.0f, 0, 1};
	glUniformMatrix4fv(glGetUniformLocation(program, "u_projection"), 1, GL_FALSE, projection);
	glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
	glEnable(GL_BLEND);
	glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

	GLuint buffers[2] = {0, 0};
	glGenBuffers(2, buffers);
	std::vector<uint16_t> indices(kSprites * 6);
	for (int q = 0; q < kSprites; ++q) {
		// Corners run bottom left, bottom right, top left, top right, and the two triangles share
		// the diagonal between the middle two. Quad 1 gives 4, 5, 6 and 5, 7, 6.
		const uint16_t b = static_cast<uint16_t>(q * 4);
		const uint16_t six[6] = {b,
		                         static_cast<uint16_t>(b + 1),
		                         static_cast<uint16_t>(b + 2),
		                         static_cast<uint16_t>(b + 1),
		                         static_cast<uint16_t>(b + 3),
		                         static_cast<uint16_t>(b + 2)};
		std::copy(six, six + 6, &indices[static_cast<size_t>(q) * 6]);
	}
	glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
	glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
	             GL_STATIC_DRAW);

	std::vector<RawSprite> sprites(kSprites);
	std::vector<RawMatrix> matrices(kSprites);
	for (int i = 0; i < kSprites; ++i) {
		const Vec2 p = placeOf(i);
		sprites[i] = {p.x, p.y, turnOf(i), 1.0f, 1.0f};
		matrices[i] = matrixOf(sprites[i]);
	}
	std::vector<Vertex> vertices(kSprites * 4);
	// Each row is x, y, u, v. The bottom corners have v = 1, which puts the first row of pixels at
	// the top edge.
	const float corners[4][4] = {{0, 0, 0, 1}, {kSide, 0, 1, 1}, {0, kSide, 0, 0}, {kSide, kSide, 1, 0}};

	for (auto _ : state) {
		if (submit) {
			glViewport(0, 0, static_cast<GLsizei>(kScreen.width), static_cast<GLsizei>(kScreen.height));
			glClear(GL_COLOR_BUFFER_BIT);
			glUseProgram(program);
		}
		Vertex* out = vertices.data();
		for (int i = 0; i < kSprites; ++i) {
			const RawMatrix s = keepMatrices ? matrices[i] : matrixOf(sprites[i]);
			for (const auto& k : corners) {
				out->x = s.a * k[0] + s.c * k[1] + s.tx;
				out->y = s.b * k[0] + s.d * k[1] + s.ty;
				out->r = out->g = out->b = out->a = 255;
				out->u = k[2];
				out->v = k[3];
				++out;
			}
		}
		// Without submission nothing reads the vertices, so the compiler could otherwise drop the
		// writes being measured.
		benchmark::DoNotOptimize(vertices.data());
		if (submit) {
			glBindTexture(GL_TEXTURE_2D, stage.texture->getName());
			glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
			glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
			             GL_STREAM_DRAW);
			glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
			const GLsizei stride = sizeof(Vertex);
			glEnableVertexAttribArray(0);
			glEnableVertexAttribArray(1);
			glEnableVertexAttribArray(2);
			// The offsets must match Vertex: two position floats at 0, four colour bytes at 8 and
			// two texture floats at 12. GL_TRUE scales a colour byte of 255 to 1.0.
			glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
			glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(8));
			glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(12));
			// With an element buffer bound, the null pointer means offset 0 in that buffer.
			glDrawElements(GL_TRIANGLES, kSprites * 6, GL_UNSIGNED_SHORT, nullptr);
			state.PauseTiming();
			glFinish();
			state.ResumeTiming();
		}
	}
	state.counters["quads"] = kSprites;
	state.counters["draw_calls"] = submit ? 1 : 0;
	// GL objects are deleted while the context is current; the stage takes it down on return.
	glDeleteBuffers(2, buffers);
	glDeleteProgram(program);
}

void BM_SpriteBuild_Engine(benchmark::State& state) {
	runEngine(state, false);
}
void BM_SpriteBuild_Raw(benchmark::State& state) {
	runRaw(state, false, false);
}
// Leaves out the sine and cosine, so its distance from the plain raw build shows what deriving the
// matrices costs.
void BM_SpriteBuild_RawMatrices(benchmark::State& state) {
	runRaw(state, false, true);
}
void BM_SpriteSubmit_Engine(benchmark::State& state) {
	runEngine(state, true);
}
void BM_SpriteSubmit_Raw(benchmark::State& state) {
	runRaw(state, true, false);
}
BENCHMARK(BM_SpriteBuild_Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpriteBuild_Raw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpriteBuild_RawMatrices)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpriteSubmit_Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpriteSubmit_Raw)->Unit(benchmark::kMicrosecond);

}  // namespace
