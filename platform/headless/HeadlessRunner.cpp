#include "headless/HeadlessRunner.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "alloc/AllocationCounter.h"
#include "assets/OutputFile.h"
#include "audio/CountingAudioEngine.h"
#include "base/Random.h"
#include "cli/AssetRoot.h"
#include "director/Director.h"
#include "gl/HeadlessGlContext.h"
#include "headless/ContactSheet.h"
#include "headless/EngineCheckScene.h"
#include "headless/GameProbe.h"
#include "headless/JsonWriter.h"
#include "renderer/GL.h"
#include "renderer/Image.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "sprite/SpriteFrameCache.h"
#include "store/SavedData.h"

namespace mv {

namespace {

// Frames before the allocation figure counts: loading, first actions, pools.
constexpr int kWarmUpFrames = 120;

int fail(const std::string& message) {
	std::fprintf(stderr, "moonvault-headless: %s\n", message.c_str());
	return 1;
}

std::string makeTempDataDir() {
	std::string pattern = (std::filesystem::temp_directory_path() / "moonvault-data-XXXXXX").string();
	// mkdtemp replaces the six X's in place, so it needs a writable buffer, and returns null on
	// failure; the empty string then tells run to stop.
	char* made = mkdtemp(pattern.data());
	return made ? std::string(made) : std::string();
}

// A bad argument that only the GL driver could judge.
int refuse(const std::string& message) {
	std::fprintf(stderr, "moonvault-headless: %s\n", message.c_str());
	return HeadlessRunner::kBadArgument;
}

bool writeShot(HeadlessGlContext& context, const std::string& path, std::string& why) {
	Image image;
	image.width = context.width();
	image.height = context.height();
	context.readPixels(image.rgba);
	return image.writePng(path, &why);
}

// The run's own temporary data folder goes when the run ends, however it ends.
class TempDataDir {
public:
	explicit TempDataDir(bool keep) : m_keep(keep) {}
	~TempDataDir() {
		if (m_path.empty()) return;
		if (m_keep) {
			std::printf("moonvault-headless: the saved data is kept in %s\n", m_path.c_str());
			return;
		}
		std::error_code ec;
		std::filesystem::remove_all(m_path, ec);
		if (ec)
			std::fprintf(stderr, "moonvault-headless: cannot remove '%s': %s\n", m_path.c_str(), ec.message().c_str());
	}
	TempDataDir(const TempDataDir&) = delete;
	TempDataDir& operator=(const TempDataDir&) = delete;

	bool make() {
		m_path = makeTempDataDir();
		return !m_path.empty();
	}
	const std::string& path() const { return m_path; }

private:
	std::string m_path;
	bool m_keep;
};

// The contact sheets instead of a run: no GL, no saved data.
int writeContactSheets(const std::string& assets, const std::string& outDir) {
	const ContactSheet::Result result = ContactSheet::writeAll(assets, outDir);
	if (!result.ok) return fail(result.error);
	for (const std::string& problem : result.problems) {
		std::fprintf(stderr, "moonvault-headless: %s\n", problem.c_str());
	}
	std::printf("moonvault-headless: wrote %d contact sheets of %d atlases to %s\n", result.sheets, result.atlases,
	            outDir.c_str());
	// The sheets that worked are already on disk; the status of 1 lets a script notice that some
	// art is missing from them.
	if (!result.problems.empty()) {
		return fail(std::to_string(result.problems.size()) + " atlas problems: what they name could not be drawn");
	}
	return 0;
}

}  // namespace

int HeadlessRunner::run() {
	const RunnerOptions& o = m_options;
	// The game and the contact sheets need an asset root; the engine check
	// scene draws without one unless one is named.
	const std::string assets = AssetRoot::resolve(o.assets);
	std::string why;
	if ((!o.contactSheetDir.empty() || o.isGameScene() || !o.assets.empty()) && !AssetRoot::check(assets, why)) {
		return fail(why);
	}
	if (!o.contactSheetDir.empty()) return writeContactSheets(assets, o.contactSheetDir);

	// What GL can allocate is known only to the driver.
	const int maxSide = HeadlessGlContext::driverMaxSide();
	if (maxSide > 0 && (o.width > maxSide || o.height > maxSide)) {
		return refuse("--size " + std::to_string(o.width) + "x" + std::to_string(o.height) +
		              " is beyond this GL driver's largest framebuffer, " + std::to_string(maxSide) + " pixels a side");
	}

	// Saved data first: launching the game reads it.
	TempDataDir tempData(o.keepData);
	std::string dataDir = o.dataDir;
	if (dataDir.empty()) {
		if (!tempData.make()) return fail("cannot make a temporary data folder");
		dataDir = tempData.path();
	}
	if (!SavedData::open(dataDir)) return fail("cannot use the data folder '" + dataDir + "'");

	std::error_code ec;
	if (!o.screenshotDir.empty()) {
		std::filesystem::create_directories(o.screenshotDir, ec);
		if (ec) return fail("cannot make the screenshot folder '" + o.screenshotDir + "'");
	}

	Random::shared().seed(o.seed);
	std::unique_ptr<HeadlessGlContext> context = HeadlessGlContext::create(o.width, o.height);
	if (!context) return fail("no offscreen OpenGL ES 2 context (is Mesa's EGL installed?)");
	Renderer renderer;
	if (!renderer.init()) return fail("the GL context cannot run the renderer's shaders");
	// The driver compiles shader variants when a new state first shows up;
	// that is its allocation, not the game's.
	renderer.setDriverCallHooks({&AllocationCounter::pauseThisThread, &AllocationCounter::resumeThisThread});

	Director& director = Director::getInstance();
	director.getFileUtils().setAssetRoot(assets);

	// What a listener would have heard, for the report; silent.
	CountingAudioEngine audio;
	AudioEngine* previousAudio = AudioEngine::install(&audio);
	struct RestoreAudio {
		AudioEngine* previous;
		~RestoreAudio() { AudioEngine::install(previous); }
	} restoreAudio{previousAudio};

	if (!o.social.empty()) {
		std::string error;
		if (!startSocial(o.social, (std::filesystem::path(dataDir) / "social-cache").string(), error))
			return fail(error);
	}
	struct StopSocial {
		~StopSocial() { stopSocial(); }
	} stopSocialAtEnd;

	bool launched = false;
	std::unique_ptr<GameProbe> probe;
	// Before launch: the game asks the host from its first step.
	std::unique_ptr<RunHost> host = o.isGameScene() ? makeRunHost(dataDir) : nullptr;
	if (o.isGameScene()) {
		if (!isGameLinked()) {
			std::fprintf(stderr, "moonvault-headless: the game is not built yet; running the engine check\n");
		} else {
			launched =
			    o.isMenuScene() ? launchMenuScene(o.width, o.height, o.scene) : launchGame(o.width, o.height, o.hero);
			if (!launched) return fail("the game did not start (see the log above)");
			probe = makeGameProbe(o.autoplay);
			if (probe) probe->seedSounds(audio);
			const int arena = o.specialArena();
			if (arena >= 0 && !startSpecialVisit(arena)) {
				shutdownGame();
				return fail("the special stage did not start (see the log above)");
			}
		}
	}
	if (!launched) {
		director.attachView(Size(static_cast<float>(o.width), static_cast<float>(o.height)));
		director.setDesignResolutionSize(Size(1136, 640), ResolutionPolicy::ExactFit);
		director.runWithScene(EngineCheckScene::create());
	}
	// However the run ends from here, the engine is left as it was found.
	struct EndScene {
		Director& director;
		bool game;
		~EndScene() {
			director.setDrawCallback(nullptr);
			if (game) {
				shutdownGame();
			} else {
				director.reset();
			}
			Texture2D::setGLAvailable(false);
		}
	} endScene{director, launched};

	uint64_t drawCallSum = 0, quadSum = 0;
	uint32_t drawCallMax = 0;
	director.setDrawCallback([&] {
		renderer.beginFrame(director.getFrameSize(), director.getWinSize());
		director.drawScene(renderer);
		renderer.endFrame();
		const FrameStats& s = renderer.getStats();
		drawCallSum += s.drawCalls;
		quadSum += s.quads;
		drawCallMax = std::max(drawCallMax, s.drawCalls);
	});

	long long worstAllocations = 0;
	int framesRun = 0;
	for (int frame = 1; frame <= o.frames && !director.isEnding(); ++frame) {
		const bool inPlayBefore = !probe || probe->isInPlay();
		const uint64_t before = AllocationCounter::total();
		if (host) host->beforeFrame(o.dt);
		m_touches.deliverUpTo(static_cast<uint64_t>(frame));
		updateSocial();
		if (probe) probe->beforeFrame(static_cast<float>(o.dt));
		director.mainLoop(static_cast<float>(o.dt));
		// Nothing swaps an offscreen framebuffer: without a flush the driver
		// keeps every frame's commands and their memory.
		glFlush();
		if (probe) probe->afterFrame();
		const bool goOn = !m_observer || m_observer(frame);
		const uint64_t made = AllocationCounter::total() - before;
		// Handing a play to the results builds that screen: not a frame of play.
		// A menu backdrop has no play: every frame after the warm-up counts.
		const bool inPlay = o.isMenuScene() || (inPlayBefore && (!probe || probe->isInPlay()));
		if (frame > kWarmUpFrames && inPlay)
			worstAllocations = std::max(worstAllocations, static_cast<long long>(made));
		++framesRun;
		if (o.screenshotEvery > 0 && frame % o.screenshotEvery == 0) {
			char name[32];
			std::snprintf(name, sizeof(name), "frame_%06d.png", frame);
			const std::string path = (std::filesystem::path(o.screenshotDir) / name).string();
			if (!writeShot(*context, path, why)) return fail(why);
		}
		if (!goOn) break;
		if (o.untilResults && probe && probe->resultsShown()) break;
	}

	if (!o.screenshot.empty() && !writeShot(*context, o.screenshot, why)) return fail(why);
	if (!o.report.empty()) {
		JsonWriter report;
		const double n = framesRun > 0 ? framesRun : 1;
		report.addInteger("frames", framesRun);
		report.addNumber("draw_calls_mean", static_cast<double>(drawCallSum) / n);
		report.addInteger("draw_calls_max", drawCallMax);
		report.addNumber("quads_mean", static_cast<double>(quadSum) / n);
		report.addInteger("texture_bytes", static_cast<long long>(Texture2D::bytesAlive()));
		report.addStringArray("frame_misses", director.getSpriteFrameCache().getMisses());
		if (AllocationCounter::isCounting() && framesRun > kWarmUpFrames) {
			report.addInteger("allocs_per_frame_max", worstAllocations);
		} else {
			report.addRaw("allocs_per_frame_max", "null");  // not counted in this build, or too few frames
		}
		if (probe) probe->addReport(report);
		if (host) host->addReport(report);
		report.addRaw("sounds", audio.effectsJson());
		report.addRaw("music", audio.tracksJson());
		if (!OutputFile::write(o.report, report.str(), why)) return fail(why);
	}

	std::printf("moonvault-headless: %d frames, %.1f draw calls a frame\n", framesRun,
	            static_cast<double>(drawCallSum) / (framesRun > 0 ? framesRun : 1));
	return 0;
}

}  // namespace mv
