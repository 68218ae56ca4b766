// Director: runs the frame loop and the one running scene. A process-wide
// singleton that owns the engine's frame services (scheduler, actions,
// touches, worker-task completions).
//
// One frame, mainLoop(dt), in this order:
//   1. touch events queued since the last frame are dispatched;
//   2. tasks finished by worker threads run their completions;
//   3. actions step; 4. the scheduler runs plain updates, then timed ones;
//   5. a requested scene change happens; a running fade advances;
//   6. the frame's draw call-back runs (the renderer hooks in here);
//   7. the autorelease pool drains.
// While paused, steps 3 and 4 are skipped; while the animation is stopped
// (app in the background), mainLoop does nothing at all.
//
// Frame-loop thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "action/ActionManager.h"
#include "assets/FileUtils.h"
#include "base/Geometry.h"
#include "base/Ref.h"
#include "base/TaskQueue.h"
#include "scheduler/Scheduler.h"
#include "touch/Touch.h"
#include "touch/TouchDispatcher.h"

namespace mv {

class Renderer;
class Scene;
class SpriteFrameCache;
class TextureCache;

enum class ResolutionPolicy {
	// The design area is stretched over the whole screen, each axis on its own.
	ExactFit,
};

class Director {
public:
	static Director& getInstance();

	// --- Services ---

	Scheduler& getScheduler() { return *m_scheduler; }
	ActionManager& getActionManager() { return *m_actionManager; }
	TouchDispatcher& getTouchDispatcher() { return *m_touchDispatcher; }
	TaskQueue& getTaskQueue() { return *m_taskQueue; }
	// Asset files, under the root the platform sets at start-up.
	FileUtils& getFileUtils() { return m_fileUtils; }
	TextureCache& getTextureCache() { return *m_textureCache; }
	SpriteFrameCache& getSpriteFrameCache() { return *m_spriteFrameCache; }

	// --- Scenes ---

	// Makes scene the running one at once (the first scene, at launch).
	void runWithScene(Scene* scene);
	// Replaces the running scene directly: the old one exits and the new one
	// enters at the scene-change step of the current frame (or of the next
	// frame, if called between frames).
	void replaceScene(Scene* scene);
	// Replaces it through a fade of `duration` seconds: the new scene enters
	// when the fade starts but stays hidden while the old one fades to black
	// over the first half; the new one fades in over the second half; the old
	// one exits and is released when the fade ends. New touches are dropped
	// while it runs.
	void replaceScene(Scene* scene, float duration);

	// The running scene: the incoming one as soon as a fade has started.
	Scene* getRunningScene() const { return m_runningScene.get(); }
	bool isInTransition() const { return m_fade.active; }
	// The scene a fade shows now (old in the first half, new in the second),
	// else the running scene.
	Scene* getVisibleScene() const;
	// Opacity (0..255) of the black veil a fade draws over the visible scene.
	uint8_t getFadeVeilOpacity() const;

	// --- Frame loop ---

	// Runs one frame of dt seconds (see the order above).
	void mainLoop(float dt);
	// Runs one frame timed by a monotonic clock reading in seconds; the first
	// frame after start-up or startAnimation() gets dt = 0.
	void mainLoopAt(double nowSeconds);
	// Number of the frame in progress, or of the last one between frames.
	uint64_t getFrameIndex() const { return m_frameIndex; }
	bool isInFrame() const { return m_inFrame; }

	// Background and foreground: while stopped, mainLoop does nothing.
	void stopAnimation();
	void startAnimation();
	bool isAnimating() const { return m_animating; }

	// Game time: while paused, actions and callbacks freeze; input and
	// drawing go on.
	void pause();
	void resume();
	bool isPaused() const { return m_paused; }

	// Asks the application to end: the running scene exits and is released
	// after the current frame; isEnding() tells the platform to stop looping.
	void end();
	bool isEnding() const { return m_ending; }

	// The renderer's hook, run at step 6 of every frame.
	void setDrawCallback(std::function<void()> draw) { m_draw = std::move(draw); }
	// Visits the visible scene into renderer and draws a fade's veil over it.
	// The caller brackets it with the renderer's beginFrame and endFrame.
	void drawScene(Renderer& renderer);

	// --- View ---

	// Attaches the drawing surface of the given size in pixels; until then
	// the director has no view. Attaching again only updates the size.
	void attachView(Size pixels);
	bool hasView() const { return m_hasView; }
	// The drawing surface in pixels.
	void setFrameSize(Size pixels);
	Size getFrameSize() const { return m_frameSize; }
	// The design area the game lays out in, stretched over the surface.
	void setDesignResolutionSize(Size design, ResolutionPolicy policy);
	// The design area (what the game calls the window size).
	Size getWinSize() const { return m_designSize; }
	Size getVisibleSize() const { return m_designSize; }
	Vec2 getVisibleOrigin() const { return {0.0f, 0.0f}; }
	// A surface point in pixels (origin top-left, y down) to design points.
	Vec2 convertToDesign(Vec2 pixels) const;
	// Design points to a surface point in pixels (origin top-left).
	Vec2 convertToPixels(Vec2 design) const;

	// --- Input ---

	// The back key's receiver (the game installs one; empty: none). It runs
	// when the platform reports the key and returns true when it used it.
	void setBackKeyHandler(std::function<bool()> handler) { m_backKey = std::move(handler); }
	// The platform saw the back key: asks the handler; false when there is none.
	bool backKeyPressed();

	// Queues a touch event in surface pixels (from the platform), delivered
	// at step 1 of the next frame.
	void queueTouch(TouchPhase phase, int id, Vec2 pixels);
	// The same in design points (tests and scripted touches).
	void queueTouchDesign(TouchPhase phase, int id, Vec2 design);

	// --- Tests ---

	// Drops every scene, callback, action, handler and queued event and
	// restores the defaults (1136x640 design and frame, not paused, frame 0).
	// Tests call it between cases; never call it from inside a frame.
	void reset();

private:
	Director();
	~Director();
	Director(const Director&) = delete;
	Director& operator=(const Director&) = delete;

	struct QueuedTouch {
		TouchPhase phase;
		int id;
		Vec2 design;
	};
	struct Fade {
		bool active = false;
		float duration = 0.0f;
		double elapsed = 0.0;
		RefPtr<Scene> outgoing;
	};

	void dispatchQueuedTouches();
	void applyNextScene();
	void startFade(Scene* incoming, float duration);
	void advanceFade(float dt);
	void finishFade();
	void purgeRunningScene();
	void createServices();
	void destroyServices();

	// Services are created before anything else and destroyed last.
	Scheduler* m_scheduler = nullptr;
	ActionManager* m_actionManager = nullptr;
	TouchDispatcher* m_touchDispatcher = nullptr;
	TaskQueue* m_taskQueue = nullptr;
	TextureCache* m_textureCache = nullptr;
	SpriteFrameCache* m_spriteFrameCache = nullptr;

	FileUtils m_fileUtils;

	RefPtr<Scene> m_runningScene;
	RefPtr<Scene> m_nextScene;
	float m_nextFadeDuration = -1.0f;  // < 0: direct replacement
	Fade m_fade;

	std::vector<QueuedTouch> m_touchQueue;
	std::vector<QueuedTouch> m_touchesNow;
	std::function<void()> m_draw;
	std::function<bool()> m_backKey;

	Size m_frameSize{1136.0f, 640.0f};
	Size m_designSize{1136.0f, 640.0f};
	uint64_t m_frameIndex = 0;
	double m_lastTime = -1.0;
	bool m_inFrame = false;
	bool m_hasView = false;
	bool m_animating = true;
	bool m_paused = false;
	bool m_ending = false;
};

}  // namespace mv
