#include "runtime/GameRuntime.h"

#include <cinttypes>
#include <cmath>

#include "app/AppDelegate.h"
#include "app/AppStart.h"
#include "app/FirstScene.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "base/Random.h"
#include "director/Application.h"
#include "director/Director.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "store/SavedData.h"

namespace mv {

// The launch steps are set inside the launcher, ahead of rendererInit, so a start after shutdown()
// sets them again.
GameRuntime::GameRuntime()
    : GameRuntime(
          [](int width, int height) {
	          // Until the loading scenes exist the game opens on a game scene.
	          AppDelegate::setLaunchSteps({nullptr, [] { return FirstScene::create(); }});
	          return AppStart::rendererInit(width, height);
          },
          AppStart::shutdown) {}

GameRuntime::GameRuntime(Launcher launch, std::function<void()> stop)
    : m_launch(std::move(launch)), m_stop(std::move(stop)) {}

GameRuntime::~GameRuntime() {
	// The director outlives the runtime; its draw call-back must not.
	if (m_renderer) Director::getInstance().setDrawCallback(nullptr);
}

// --- Start and stop ---

bool GameRuntime::start(const RuntimeSettings& settings, int width, int height) {
	if (width <= 0 || height <= 0) {
		Log::warn("runtime", "renderer initialisation with a %d x %d surface refused", width, height);
		return m_started;
	}
	if (!m_prepared) prepareEngine(settings);
	// Before the launch: the game's first textures upload as it loads them.
	if (m_drawsFrames) prepareDrawing();
	const bool wasStarted = m_started;
	const bool running = m_launch(width, height);
	if (!running && !m_started) Log::warn("runtime", "the game did not start on a %d x %d surface", width, height);
	m_started = m_started || running;
	if (wasStarted) {
		// A re-created surface may have turned: the design area stays.
		Director::getInstance().setFrameSize(Size(static_cast<float>(width), static_cast<float>(height)));
	}
	return m_started;
}

void GameRuntime::prepareDrawing() {
	Director& director = Director::getInstance();
	if (m_renderer && !m_renderer->isContextCurrent()) {
		if (!m_renderer->restoreOnNewContext()) {
			director.setDrawCallback(nullptr);
			m_renderer.reset();
		}
		return;
	}
	if (m_renderer) return;
	auto renderer = std::make_unique<Renderer>();
	if (!renderer->init()) {
		Log::warn("runtime", "the GL context cannot run the renderer; the game runs undrawn");
		return;
	}
	m_renderer = std::move(renderer);
	// After a restore that failed, the game's textures wait for a context.
	Texture2D::uploadAllAgain();
	Renderer* r = m_renderer.get();
	director.setDrawCallback([r] {
		Director& d = Director::getInstance();
		r->beginFrame(d.getFrameSize(), d.getWinSize());
		d.drawScene(*r);
		r->endFrame();
	});
}

void GameRuntime::prepareEngine(const RuntimeSettings& settings) {
	m_prepared = true;
	Director& director = Director::getInstance();
	if (!settings.assetRoot.empty()) {
		director.getFileUtils().setAssetRoot(settings.assetRoot);
		Log::info("runtime", "assets from %s", settings.assetRoot.c_str());
	}
	if (!settings.dataDir.empty() && SavedData::open(settings.dataDir)) {
		Log::info("runtime", "saved data in %s", settings.dataDir.c_str());
	}
	// Logged so that a play can be replayed with MOONVAULT_SEED.
	const uint64_t seed = settings.seed ? *settings.seed
	                                    : static_cast<uint64_t>(Clock::current().monotonicSeconds() * 1e9) ^
	                                          static_cast<uint64_t>(Clock::current().unixSeconds());
	// Without a configured seed the value is the monotonic time in nanoseconds XORed with the Unix
	// seconds: a reading of 2.5 s contributes 2500000000. Two runs with the same monotonic reading
	// can thus still get different seeds.
	Random::shared().seed(seed);
	Log::info("runtime", "random seed %" PRIu64, seed);
	m_fixedDt = settings.fixedDt;
	if (m_fixedDt > 0.0) Log::info("runtime", "fixed frame step %g s", m_fixedDt);
}

// m_started is tested first, so after shutdown() this is false whatever the director reports.
bool GameRuntime::isEnding() const {
	return m_started && Director::getInstance().isEnding();
}

void GameRuntime::shutdown() {
	if (!m_started) return;
	m_stop();
	m_started = false;
	if (m_renderer) {
		// The director's textures went with the game; the renderer's go while
		// its context may still be current.
		Director::getInstance().setDrawCallback(nullptr);
		m_renderer.reset();
		Texture2D::setGLAvailable(false);
	}
}

// --- Frames ---

void GameRuntime::frame() {
	if (!m_started) return;
	Director& director = Director::getInstance();
	// With a fixed step the clock is never read, so frames advance the game equally however long
	// they take to run.
	if (m_fixedDt > 0.0) {
		director.mainLoop(static_cast<float>(m_fixedDt));
	} else {
		director.mainLoopAt(Clock::current().monotonicSeconds());
	}
}

// --- Input ---

void GameRuntime::touch(TouchPhase phase, int id, float x, float y) {
	if (!m_started) {
		// The flag is never reset, so a burst of early touches logs one line per runtime object.
		if (!m_warnedEarlyTouch) Log::warn("runtime", "touches before the renderer started are dropped");
		m_warnedEarlyTouch = true;
		return;
	}
	if (!std::isfinite(x) || !std::isfinite(y)) {
		Log::warn("runtime", "touch %d at a point that is not finite dropped", id);
		return;
	}
	Director::getInstance().queueTouch(phase, id, Vec2(x, y));
}

bool GameRuntime::keyDown(int keyCode) {
	if (keyCode != kBackKey) return false;
	return Director::getInstance().backKeyPressed();
}

// Does not look at m_started, and neither does keyDown(), so the handler may be installed before
// start().
void GameRuntime::setBackKeyHandler(BackKeyHandler handler) {
	Director::getInstance().setBackKeyHandler(std::move(handler));
}

// --- Lifecycle ---

void GameRuntime::enterBackground() {
	Application* application = Application::getInstance();
	if (!m_started || application == nullptr || m_inBackground) return;
	m_inBackground = true;
	// The lift of a finger that is down never arrives once the app is away.
	Director::getInstance().getTouchDispatcher().cancelAll();
	// Comes after cancelAll(), so the touches are already cancelled when the application is told.
	application->applicationDidEnterBackground();
}

void GameRuntime::enterForeground() {
	Application* application = Application::getInstance();
	if (!m_started || application == nullptr || !m_inBackground) return;
	m_inBackground = false;
	application->applicationWillEnterForeground();
}

}  // namespace mv
