#include "desktop/DesktopGame.h"

#include <atomic>
#include <chrono>
#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <thread>

#include "app/AppDelegate.h"
#include "app/AppStart.h"
#include "assets/FileUtils.h"
#include "audio/SdlAudioEngine.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "cli/AssetRoot.h"
#include "desktop/DesktopHost.h"
#include "desktop/DesktopSocial.h"
#include "desktop/PlayInterruption.h"
#include "desktop/ToastOverlay.h"
#include "desktop/WindowMemory.h"
#include "director/Director.h"
#include "menus/DialogBackdrop.h"
#include "renderer/GL.h"
#include "renderer/Image.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "runtime/GameRuntime.h"
#include "script/TouchScript.h"
#include "window/SdlWindow.h"

namespace mv {

namespace {

// A runtime that opens on a menu backdrop with the named dialog (--scene).
GameRuntime backdropRuntime(const std::string& scene) {
	return GameRuntime(
	    [scene](int width, int height) {
		    AppDelegate::setLaunchSteps({nullptr, [scene] { return DialogBackdrop::create(scene); }});
		    return AppStart::rendererInit(width, height);
	    },
	    AppStart::shutdown);
}

// How often a minimised window looks for its restore.
constexpr int kAwayPollMs = 50;
// The headless runner's default step.
constexpr double kRecordStep = 1.0 / 60.0;

// Returns 1 so that a caller can report and leave, or set its status, in one expression.
int fail(const std::string& message) {
	std::fprintf(stderr, "moonvault: %s\n", message.c_str());
	return 1;
}

// The window's back buffer, top row first.
bool writeShot(const SdlWindow& window, const std::string& path) {
	Image image;
	image.width = window.drawableWidth();
	image.height = window.drawableHeight();
	const size_t rowBytes = static_cast<size_t>(image.width) * 4;
	image.rgba.resize(rowBytes * static_cast<size_t>(image.height));
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
	// glReadPixels gives the bottom row first, so rows trade places from the outside in: of 5
	// rows, 0 swaps with 4 and 1 with 3, while row 2 stays.
	for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
		uint8_t* a = image.rgba.data() + rowBytes * static_cast<size_t>(top);
		uint8_t* b = image.rgba.data() + rowBytes * static_cast<size_t>(bottom);
		std::swap_ranges(a, a + rowBytes, b);
	}
	// Index 3 is the alpha byte of the first RGBA pixel; steps of 4 visit the alpha of the others.
	for (size_t i = 3; i < image.rgba.size(); i += 4)
		image.rgba[i] = 255;  // the window is opaque
	return image.writePng(path);
}

// unique_ptr calls its deleter only for a non-null pointer, so fclose never receives null here.
struct FileCloser {
	void operator()(std::FILE* file) const { std::fclose(file); }
};

// Ctrl+C and SIGTERM end the play as closing the window does.
std::atomic<bool> g_quitAsked{false};

void askToQuit(int) {
	g_quitAsked = true;
}

class QuitSignals {
public:
	QuitSignals() {
		g_quitAsked = false;
		struct sigaction action {};
		action.sa_handler = askToQuit;
		sigemptyset(&action.sa_mask);
		sigaction(SIGINT, &action, &m_oldInt);
		sigaction(SIGTERM, &action, &m_oldTerm);
	}
	~QuitSignals() {
		sigaction(SIGINT, &m_oldInt, nullptr);
		sigaction(SIGTERM, &m_oldTerm, nullptr);
	}
	QuitSignals(const QuitSignals&) = delete;
	QuitSignals& operator=(const QuitSignals&) = delete;

private:
	struct sigaction m_oldInt {};
	struct sigaction m_oldTerm {};
};

// The program's icon from the asset root; a missing one leaves the system's.
void showIcon(SdlWindow& window, const std::string& assets) {
	std::vector<uint8_t> bytes;
	Image icon;
	std::string why;
	if (!FileUtils::readFile(assets + "/icon/moonvault.png", bytes)) {
		Log::warn("desktop", "no icon/moonvault.png in the assets; the window keeps the system's icon");
	} else if (!Image::decode(bytes.data(), bytes.size(), icon, why)) {
		Log::warn("desktop", "icon/moonvault.png does not decode (%s)", why.c_str());
	} else {
		window.setIcon(icon);
	}
}

}  // namespace

int DesktopGame::run(const DesktopOptions& o) {
	// A missing asset root would be a blank game.
	const std::string assets = AssetRoot::resolve(o.assets);
	std::string why;
	if (!AssetRoot::check(assets, why)) return fail(why);

	const QuitSignals quitSignals;
	WindowMemory::Size size{o.width, o.height};
	if (!o.sizeGiven && !o.dataDir.empty()) {
		if (const std::optional<WindowMemory::Size> kept = WindowMemory::recall(o.dataDir)) size = *kept;
	}
	std::unique_ptr<SdlWindow> window = SdlWindow::open("Moonvault", size.width, size.height);
	if (!window) {
		std::fprintf(stderr,
		             "moonvault: there is no display to open the game's window on.\n"
		             "The headless runner plays without one, for example:\n"
		             "  build/release/platform/headless/moonvault-headless --autoplay --frames 3000 "
		             "--screenshot shot.png\n");
		return kNoDisplay;
	}
	if (o.dataDir.empty()) return fail("no data folder (no HOME): give one with --data-dir");
	std::error_code ec;
	std::filesystem::create_directories(o.dataDir, ec);
	if (ec || !std::filesystem::is_directory(o.dataDir, ec)) {
		return fail("cannot make the data folder '" + o.dataDir + "'");
	}
	showIcon(*window, assets);

	// The seed is chosen here so that a recording can name it.
	const uint64_t seed = o.seed ? *o.seed
	                             : static_cast<uint64_t>(Clock::current().monotonicSeconds() * 1e9) ^
	                                   static_cast<uint64_t>(Clock::current().unixSeconds());
	TouchScript script;
	std::string scriptError;
	if (!o.touches.empty() && !TouchScript::load(o.touches, script, scriptError)) {
		fail(scriptError);
		return 2;  // a bad script is a bad argument, as in the headless runner
	}
	std::unique_ptr<std::FILE, FileCloser> record;
	if (!o.record.empty()) {
		record.reset(std::fopen(o.record.c_str(), "w"));
		if (!record) return fail("cannot write the touch script '" + o.record + "'");
		std::fprintf(record.get(),
		             "# moonvault touches; replay: moonvault-headless --seed %" PRIu64
		             " --size %dx%d --data-dir <a copy of the data folder as it was> --touches FILE\n",
		             seed, window->viewport().width, window->viewport().height);
	}

	std::unique_ptr<DesktopSocial> social;
	if (!o.social.empty()) {
		std::string error;
		social = DesktopSocial::load(o.social, (std::filesystem::path(o.dataDir) / "social-cache").string(), error);
		if (!social) return fail(error);
	}

	Renderer renderer;
	if (!renderer.init()) return fail("the window's OpenGL ES context cannot run the renderer's shaders");

	std::unique_ptr<SdlAudioEngine> sound = std::make_unique<SdlAudioEngine>();
	if (!sound->isOpen()) {
		Log::info("desktop", "no audio device: the game plays silent");
		sound.reset();
	}
	AudioEngine* previousAudio = AudioEngine::install(sound.get());

	// The toasts' label draws in the asset root's font.
	Director::getInstance().getFileUtils().setAssetRoot(assets);
	auto toasts = std::make_unique<ToastOverlay>();
	DesktopHost host(o.dataDir);
	host.setStoreMode(o.store);
	host.setToastHandler([&toasts](const std::string& message) { toasts->show(message); });
	host.setSocial(social.get());
	Host* previousHost = Host::install(&host);

	RuntimeSettings settings;
	settings.assetRoot = assets;
	settings.dataDir = o.dataDir;
	settings.seed = seed;
	// A recorded play steps like the headless runner, so its replay is the same play.
	if (record) settings.fixedDt = kRecordStep;
	GameRuntime runtime = o.scene.empty() ? GameRuntime() : backdropRuntime(o.scene);
	Director& director = Director::getInstance();
	int status = 0;
	if (!runtime.start(settings, window->viewport().width, window->viewport().height)) {
		status = fail("the game did not start (see the log above)");
	} else {
		director.setDrawCallback([&] {
			const Viewport picture = window->viewport();
			renderer.setViewportOrigin(picture.x, picture.y);
			renderer.beginFrame(director.getFrameSize(), director.getWinSize());
			director.drawScene(renderer);
			toasts->draw(renderer, director.getWinSize());
			renderer.endFrame();
		});

		uint64_t frame = 1;
		SdlWindow::Listener listener;
		listener.touch = [&](TouchPhase phase, int id, Vec2 pixels) {
			if (record) TouchScript::writeLine(record.get(), {frame, phase, director.convertToDesign(pixels)});
			runtime.touch(phase, id, pixels.x, pixels.y);
		};
		listener.backKey = [&] { runtime.keyDown(GameRuntime::kBackKey); };
		listener.hidden = [&] { runtime.enterBackground(); };
		listener.shown = [&] { runtime.enterForeground(); };
		// Turning to another window pauses a play, as a phone's interruption does.
		listener.focusLost = [&] {
			if (!runtime.isInBackground() && PlayInterruption::pauseRunningPlay()) {
				Log::info("desktop", "the window lost the focus: the play is paused");
			}
		};
		// The design area stays; exact fit stretches it over the new picture,
		// which the window keeps inside the adapted aspects.
		listener.resized = [&](int width, int height) {
			if (width > 0 && height > 0) {
				director.setFrameSize(Size(static_cast<float>(width), static_cast<float>(height)));
			}
		};

		// Swapping waits for the display where the driver syncs; where it
		// does not (a virtual display), the loop waits out the refresh itself.
		const int hz = window->refreshRate();
		const double period = 1.0 / (hz > 0 ? hz : 60);
		double frameStart = Clock::current().monotonicSeconds();
		for (;; ++frame) {
			if (!window->pumpEvents(listener) || g_quitAsked) break;
			if (runtime.isInBackground()) {
				// Minimised: no frames (nor frame numbers) pass until it is back.
				--frame;
				std::this_thread::sleep_for(std::chrono::milliseconds(kAwayPollMs));
				frameStart = Clock::current().monotonicSeconds();
				continue;
			}
			script.deliverUpTo(frame);
			host.update();
			runtime.frame();
			const bool last = runtime.isEnding() || (o.frames > 0 && frame >= static_cast<uint64_t>(o.frames));
			if (last && !o.screenshot.empty() && !writeShot(*window, o.screenshot)) {
				status = fail("cannot write the screenshot '" + o.screenshot + "'");
			}
			window->swap();
			if (last) break;
			const double spent = Clock::current().monotonicSeconds() - frameStart;
			if (spent < period) std::this_thread::sleep_for(std::chrono::duration<double>(period - spent));
			frameStart = Clock::current().monotonicSeconds();
		}
		director.setDrawCallback(nullptr);
	}
	if (g_quitAsked) Log::info("desktop", "asked to quit: saving and closing");

	// Quitting saves as leaving for the background would, then ends the game.
	runtime.enterBackground();
	runtime.shutdown();
	WindowMemory::keep(o.dataDir, {window->windowedWidth(), window->windowedHeight()});
	toasts.reset();  // its texture goes while the context lives
	Texture2D::setGLAvailable(false);
	Host::install(previousHost);
	AudioEngine::install(previousAudio);
	if (record && std::fflush(record.get()) != 0 && status == 0) {
		status = fail("cannot write the touch script '" + o.record + "'");
	}
	return status;
}

}  // namespace mv
