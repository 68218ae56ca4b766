// Building and submitting a frame of 2,000 sprites of one texture on the
// offscreen context: quads per millisecond, draw calls and allocations.
#include <vector>

#include <benchmark/benchmark.h>

#include "alloc/AllocationCounter.h"
#include "director/Director.h"
#include "gl/HeadlessGlContext.h"
#include "node/Scene.h"
#include "renderer/GL.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteBatchNode.h"

namespace {

using namespace mv;

// The same scene is measured twice: 50 dry-run frames give the engine's own allocations, then the
// timed loop draws with the driver. Both passes call beginFrame, drawScene and endFrame directly,
// so the main loop's other work stays out of the figures.
void BM_SpriteBatchFrame(benchmark::State& state) {
	std::unique_ptr<HeadlessGlContext> context = HeadlessGlContext::create(1136, 640);
	// SkipWithError only marks the run as failed and does not leave the function, so the return
	// has to follow it.
	if (!context) {
		state.SkipWithError("no offscreen GL context");
		return;
	}
	Director& director = Director::getInstance();
	director.reset();
	Renderer renderer;
	if (!renderer.init()) {
		state.SkipWithError("renderer did not start");
		return;
	}
	director.attachView(Size(1136, 640));
	director.setDesignResolutionSize(Size(1136, 640), ResolutionPolicy::ExactFit);
	Scene* scene = Scene::create();
	director.runWithScene(scene);

	std::vector<uint8_t> pixels(16 * 16 * 4, 255);
	Texture2D* texture = Texture2D::createWithRGBA(pixels.data(), 16, 16);
	SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(texture);
	scene->addChild(batch);
	const int count = static_cast<int>(state.range(0));
	for (int i = 0; i < count; ++i) {
		Sprite* s = Sprite::createWithTexture(texture);
		// The multipliers share no factor with the screen sides, so no two of the 2,000 sprites
		// get the same position. Sprite 31 lands at x = 1147 % 1136 = 11 and y = 1643 % 640 = 363.
		s->setPosition({static_cast<float>((i * 37) % 1136), static_cast<float>((i * 53) % 640)});
		s->setRotation(static_cast<float>(i % 360));
		batch->addChild(s);
	}
	director.mainLoop(1.0f / 60.0f);  // drain the pool, start nothing

	// The engine's side alone first: visiting and batching, no driver.
	renderer.setDryRun(true);
	uint64_t engineWorst = 0;
	for (int i = 0; i < 50; ++i) {
		const uint64_t before = AllocationCounter::total();
		renderer.beginFrame(director.getFrameSize(), director.getWinSize());
		director.drawScene(renderer);
		renderer.endFrame();
		// Frame 0 is left out, so storage that grows once on first use does not count as a
		// per-frame cost.
		if (i > 0) engineWorst = std::max(engineWorst, AllocationCounter::total() - before);
	}
	renderer.setDryRun(false);

	uint64_t worst = 0;
	uint32_t drawCalls = 0;
	for (auto _ : state) {
		const uint64_t before = AllocationCounter::total();
		renderer.beginFrame(director.getFrameSize(), director.getWinSize());
		director.drawScene(renderer);
		renderer.endFrame();
		glFinish();  // count the GPU's share too
		worst = std::max(worst, AllocationCounter::total() - before);
		drawCalls = renderer.getStats().drawCalls;
	}
	// kIsRate divides by the measured seconds, and the 1000 turns that into milliseconds: 500
	// iterations of 2,000 sprites in one second give 1,000 quads per ms.
	state.counters["quads_per_ms"] = benchmark::Counter(
	    static_cast<double>(count) * static_cast<double>(state.iterations()) / 1000.0, benchmark::Counter::kIsRate);
	state.counters["draw_calls"] = drawCalls;
	// With the driver: Mesa's software rasteriser allocates its own bins.
	state.counters["allocs_worst_frame"] = static_cast<double>(worst);
	state.counters["engine_allocs_worst_frame"] = static_cast<double>(engineWorst);
	// The scene is dropped here, while the renderer and the context, both locals, still exist.
	director.reset();
	Texture2D::setGLAvailable(false);
}
BENCHMARK(BM_SpriteBatchFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
