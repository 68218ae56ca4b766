/*
 * Drives each frame and owns the running scene, the fade between scenes and the engine services. A
 * replaceScene call only records a request, which mainLoop applies after touches, completions and
 * updates but before drawing. During a fade m_runningScene is already the incoming scene, while
 * m_fade holds the outgoing one until finishFade. Touches wait in a queue, already in design
 * points, for the next frame that runs.
 */
#include "director/Director.h"

#include <algorithm>

#include "base/AutoreleasePool.h"
#include "base/Log.h"
#include "node/Scene.h"
#include "renderer/Renderer.h"
#include "renderer/TextureCache.h"
#include "sprite/SpriteFrameCache.h"

namespace mv {

Director& Director::getInstance() {
	static Director director;
	return director;
}

Director::Director() {
	m_touchQueue.reserve(32);
	m_touchesNow.reserve(32);
	createServices();
}

Director::~Director() {
	// Process exit: scenes go first so their nodes can still unschedule.
	purgeRunningScene();
	destroyServices();
}

void Director::createServices() {
	m_scheduler = new Scheduler();
	m_actionManager = new ActionManager();
	m_touchDispatcher = new TouchDispatcher();
	m_taskQueue = new TaskQueue(2);
	// The texture cache takes the task queue and the sprite frame cache takes the texture cache,
	// so this order matters; destroyServices deletes in reverse.
	m_textureCache = new TextureCache(m_fileUtils, *m_taskQueue);
	m_spriteFrameCache = new SpriteFrameCache(m_fileUtils, *m_textureCache);
}

void Director::destroyServices() {
	// Workers first: a load in flight must not finish into a dead cache.
	if (m_taskQueue) m_taskQueue->clear();
	delete m_spriteFrameCache;
	m_spriteFrameCache = nullptr;
	delete m_textureCache;
	m_textureCache = nullptr;
	delete m_taskQueue;
	m_taskQueue = nullptr;
	delete m_touchDispatcher;
	m_touchDispatcher = nullptr;
	delete m_actionManager;
	m_actionManager = nullptr;
	delete m_scheduler;
	m_scheduler = nullptr;
}

// --- Scenes ---

void Director::runWithScene(Scene* scene) {
	MV_ASSERT(scene != nullptr, "runWithScene(null)");
	MV_ASSERT(!m_runningScene, "runWithScene: a scene is running already; use replaceScene");
	m_runningScene = scene;
	scene->onEnter();
	scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
	MV_ASSERT(scene != nullptr, "replaceScene(null)");
	// The last request before the scene-change step wins, and the handle keeps that scene
	// referenced until then.
	m_nextScene = scene;
	m_nextFadeDuration = -1.0f;
}

void Director::replaceScene(Scene* scene, float duration) {
	MV_ASSERT(scene != nullptr, "replaceScene(null)");
	m_nextScene = scene;
	// Clamped because a negative duration would be read as a direct replacement.
	m_nextFadeDuration = std::max(0.0f, duration);
}

Scene* Director::getVisibleScene() const {
	if (m_fade.active && m_fade.elapsed * 2.0 < m_fade.duration) {
		return m_fade.outgoing.get();
	}
	return m_runningScene.get();
}

uint8_t Director::getFadeVeilOpacity() const {
	if (!m_fade.active || m_fade.duration <= 0.0f) return 0;
	const double half = m_fade.duration * 0.5;
	// Rises to the midpoint, then falls: 0.25 s into a 1 s fade, t is 0.25 / 0.5 = 0.5, which
	// rounds to an opacity of 128.
	const double t = m_fade.elapsed < half ? m_fade.elapsed / half : (m_fade.duration - m_fade.elapsed) / half;
	return static_cast<uint8_t>(std::clamp(t, 0.0, 1.0) * 255.0 + 0.5);
}

void Director::applyNextScene() {
	if (!m_nextScene) return;
	// The request is moved into locals and cleared first, so a replaceScene call made by a scene's
	// onEnter or onExit below survives as a new request.
	RefPtr<Scene> incoming = std::move(m_nextScene);
	m_nextScene.reset();
	const float duration = m_nextFadeDuration;
	m_nextFadeDuration = -1.0f;

	// A change requested during a fade cuts the fade short first.
	if (m_fade.active) finishFade();

	if (duration < 0.0f || !m_runningScene) {
		if (m_runningScene) {
			// This local reference keeps the old scene alive through onExit and cleanup, and is
			// dropped before the new scene enters.
			RefPtr<Scene> old = std::move(m_runningScene);
			m_runningScene.reset();
			old->onExit();
			old->cleanup();
		}
		m_runningScene = incoming;
		incoming->onEnter();
		incoming->onEnterTransitionDidFinish();
		return;
	}
	startFade(incoming.get(), duration);
}

void Director::startFade(Scene* incoming, float duration) {
	m_fade.active = true;
	m_fade.duration = duration;
	m_fade.elapsed = 0.0;
	m_fade.outgoing = m_runningScene;
	m_runningScene = incoming;
	incoming->onEnter();
	m_touchDispatcher->setEnabled(false);
	// With zero duration the new scene still enters before the old one exits, the reverse of a
	// direct replacement.
	if (duration <= 0.0f) finishFade();
}

void Director::advanceFade(float dt) {
	if (!m_fade.active) return;
	m_fade.elapsed += dt;
	// The small margin absorbs rounding in the summed steps, so a sum just short of the duration
	// does not cost an extra frame.
	if (m_fade.elapsed + 1e-6 >= m_fade.duration) finishFade();
}

void Director::finishFade() {
	RefPtr<Scene> old = std::move(m_fade.outgoing);
	// Reset before the scene call-backs run, so they already see the transition as over.
	m_fade = Fade();
	m_touchDispatcher->setEnabled(true);
	if (old) {
		old->onExit();
		old->cleanup();
	}
	if (m_runningScene) m_runningScene->onEnterTransitionDidFinish();
}

void Director::purgeRunningScene() {
	if (m_fade.active) finishFade();
	m_nextScene.reset();
	if (m_runningScene) {
		RefPtr<Scene> old = std::move(m_runningScene);
		m_runningScene.reset();
		old->onExit();
		old->cleanup();
	}
}

void Director::drawScene(Renderer& renderer) {
	if (Scene* scene = getVisibleScene()) {
		scene->visit(renderer, AffineTransform::identity(), 255, Color3B{});
	}
	const uint8_t veil = getFadeVeilOpacity();
	if (veil == 0) return;
	Quad q;
	const float w = m_designSize.width, h = m_designSize.height;
	for (Vertex* v : {&q.bl, &q.br, &q.tl, &q.tr}) {
		v->r = v->g = v->b = 0;
		v->a = veil;
	}
	q.br.x = w;
	q.tl.y = h;
	q.tr.x = w;
	q.tr.y = h;
	renderer.drawQuad(nullptr, BlendMode::Normal, q);
}

// --- Frame loop ---

void Director::dispatchQueuedTouches() {
	// Swap: a handler may queue touches (scripted input), which wait a frame.
	m_touchesNow.swap(m_touchQueue);
	for (const QueuedTouch& t : m_touchesNow) {
		m_touchDispatcher->dispatch(t.phase, t.id, t.design);
	}
	m_touchesNow.clear();
}

void Director::mainLoop(float dt) {
	if (!m_animating || m_ending) return;
	MV_ASSERT(!m_inFrame, "mainLoop re-entered");
	m_inFrame = true;
	++m_frameIndex;
	m_actionManager->setCurrentFrame(m_frameIndex);

	dispatchQueuedTouches();
	m_taskQueue->runCompletions();
	if (!m_paused) {
		m_actionManager->update(dt, m_frameIndex);
		m_scheduler->update(dt);
	}
	// Advance before applying a new change: a fade counts from the frame
	// after it starts.
	advanceFade(dt);
	applyNextScene();
	if (m_draw) m_draw();
	m_inFrame = false;

	// An end() called during the frame takes effect here, once no handler is running; the drain
	// below then releases what the teardown autoreleased.
	if (m_ending) purgeRunningScene();
	AutoreleasePool::current().drain();
}

void Director::mainLoopAt(double nowSeconds) {
	// A negative m_lastTime means there is no earlier reading. Readings of 10.0 and then 10.5 give
	// steps of 0 and 0.5, and a reading that goes backwards gives 0.
	const double dt = m_lastTime < 0.0 ? 0.0 : std::max(0.0, nowSeconds - m_lastTime);
	m_lastTime = nowSeconds;
	mainLoop(static_cast<float>(dt));
}

void Director::stopAnimation() {
	m_animating = false;
}

void Director::startAnimation() {
	m_animating = true;
	m_lastTime = -1.0;  // time away is not game time
}

void Director::pause() {
	m_paused = true;
}

void Director::resume() {
	m_paused = false;
}

void Director::end() {
	m_ending = true;
	// Between frames the scene must go now, because mainLoop returns early once m_ending is set.
	if (!m_inFrame) purgeRunningScene();
}

// --- View ---

void Director::attachView(Size pixels) {
	setFrameSize(pixels);
	m_hasView = true;
}

void Director::setFrameSize(Size pixels) {
	MV_ASSERT(pixels.width > 0.0f && pixels.height > 0.0f, "setFrameSize needs a positive size");
	m_frameSize = pixels;
}

void Director::setDesignResolutionSize(Size design, ResolutionPolicy) {
	MV_ASSERT(design.width > 0.0f && design.height > 0.0f, "setDesignResolutionSize needs a positive size");
	m_designSize = design;
}

Vec2 Director::convertToDesign(Vec2 pixels) const {
	// Flips y and scales each axis: on a 2272x1280 surface with a 1136x640 design, pixel (200,
	// 180) becomes (100, 550).
	return {pixels.x * m_designSize.width / m_frameSize.width,
	        (m_frameSize.height - pixels.y) * m_designSize.height / m_frameSize.height};
}

Vec2 Director::convertToPixels(Vec2 design) const {
	return {design.x * m_frameSize.width / m_designSize.width,
	        m_frameSize.height - design.y * m_frameSize.height / m_designSize.height};
}

// --- Input ---

bool Director::backKeyPressed() {
	if (!m_backKey) {
		Log::info("director", "back key: nothing handles it");
		return false;
	}
	return m_backKey();
}

void Director::queueTouch(TouchPhase phase, int id, Vec2 pixels) {
	// Converted on arrival, so a later change of surface or design size does not move events
	// already queued.
	m_touchQueue.push_back({phase, id, convertToDesign(pixels)});
}

void Director::queueTouchDesign(TouchPhase phase, int id, Vec2 design) {
	m_touchQueue.push_back({phase, id, design});
}

// --- Tests ---

void Director::reset() {
	MV_ASSERT(!m_inFrame, "reset inside a frame");
	purgeRunningScene();
	m_touchQueue.clear();
	m_touchesNow.clear();
	m_draw = nullptr;
	m_backKey = nullptr;
	// Drained while the services still exist, so objects destroyed here can reach them; the second
	// drain takes whatever destroying the services put in the pool.
	AutoreleasePool::current().drain();
	destroyServices();
	AutoreleasePool::current().drain();
	createServices();
	m_frameSize = Size(1136.0f, 640.0f);
	m_designSize = Size(1136.0f, 640.0f);
	m_frameIndex = 0;
	m_lastTime = -1.0;
	m_animating = true;
	m_paused = false;
	m_ending = false;
	m_hasView = false;
}

}  // namespace mv
