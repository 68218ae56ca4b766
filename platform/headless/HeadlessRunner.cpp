#include "headless/HeadlessRunner.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "alloc/AllocationCounter.h"
#include "audio/CountingAudioEngine.h"
#include "base/Random.h"
#include "director/Director.h"
#include "gl/HeadlessGlContext.h"
#include "headless/ContactSheet.h"
#include "headless/EngineCheckScene.h"
#include "headless/GameProbe.h"
#include "headless/JsonWriter.h"
#include "renderer/Image.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "sprite/SpriteFrameCache.h"
#include "store/SavedData.h"

#ifndef MV_DEFAULT_ASSETS
#define MV_DEFAULT_ASSETS ""
#endif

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
	char* made = mkdtemp(pattern.data());
	return made ? std::string(made) : std::string();
}

bool writeShot(HeadlessGlContext& context, const std::string& path) {
	Image image;
	image.width = context.width();
	image.height = context.height();
	context.readPixels(image.rgba);
	return image.writePng(path);
}

// The contact sheets instead of a run: no GL, no saved data.
int writeContactSheets(const std::string& assets, const std::string& outDir) {
	const ContactSheet::Result result = ContactSheet::writeAll(assets, outDir);
	if (!result.ok) return fail(result.error);
	for (const std::string& problem : result.problems) {
		std::fprintf(stderr, "moonvault-headless: %s\n", problem.c_str());
	}
	std::printf("moonvault-headless: wrote %d contact sheets of %d atlases to %s\n", result.sheets, result.atlases,
	            outDir.c_str());
	if (!result.problems.empty()) {
		return fail(std::to_string(result.problems.size()) + " atlas problems: what they name could not be drawn");
	}
	return 0;
}

}  // namespace

int HeadlessRunner::run() {
	const RunnerOptions& o = m_options;
	if (!o.contactSheetDir.empty()) {
		return writeContactSheets(o.assets.empty() ? std::string(MV_DEFAULT_ASSETS) : o.assets, o.contactSheetDir);
	}

	// Saved data first: launching the game reads it.
	std::string dataDir = o.dataDir;
	if (dataDir.empty()) {
		dataDir = makeTempDataDir();
		if (dataDir.empty()) return fail("cannot make a temporary data folder");
	}
	if (!SavedData::open(dataDir)) return fail("cannot use the data folder '" + dataDir + "'");

	std::string assets = o.assets.empty() ? std::string(MV_DEFAULT_ASSETS) : o.assets;
	std::error_code ec;
	if (!o.assets.empty() && !std::filesystem::is_directory(o.assets, ec)) {
		return fail("no asset folder at '" + o.assets + "'");
	}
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

	bool launched = false;
	std::unique_ptr<GameProbe> probe;
	if (o.isGameScene()) {
		if (!isGameLinked()) {
			std::fprintf(stderr, "moonvault-headless: the game is not built yet; running the engine check\n");
		} else {
			launched = launchGame(o.width, o.height, o.hero);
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
		m_touches.deliverUpTo(static_cast<uint64_t>(frame));
		if (probe) probe->beforeFrame(static_cast<float>(o.dt));
		director.mainLoop(static_cast<float>(o.dt));
		if (probe) probe->afterFrame();
		const bool goOn = !m_observer || m_observer(frame);
		const uint64_t made = AllocationCounter::total() - before;
		// Handing a play to the results builds that screen: not a frame of play.
		const bool inPlay = inPlayBefore && (!probe || probe->isInPlay());
		if (frame > kWarmUpFrames && inPlay) worstAllocations = std::max(worstAllocations, static_cast<long long>(made));
		++framesRun;
		if (o.screenshotEvery > 0 && frame % o.screenshotEvery == 0) {
			char name[32];
			std::snprintf(name, sizeof(name), "frame_%06d.png", frame);
			const std::string path = (std::filesystem::path(o.screenshotDir) / name).string();
			if (!writeShot(*context, path)) return fail("cannot write '" + path + "'");
		}
		if (!goOn) break;
		if (o.untilResults && probe && probe->resultsShown()) break;
	}

	if (!o.screenshot.empty() && !writeShot(*context, o.screenshot)) {
		return fail("cannot write the screenshot '" + o.screenshot + "'");
	}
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
		report.addRaw("sounds", audio.effectsJson());
		report.addRaw("music", audio.tracksJson());
		if (!report.writeFile(o.report)) return fail("cannot write the report '" + o.report + "'");
	}

	std::printf("moonvault-headless: %d frames, %.1f draw calls a frame\n", framesRun,
	            static_cast<double>(drawCallSum) / (framesRun > 0 ? framesRun : 1));
	director.setDrawCallback(nullptr);
	if (launched) {
		shutdownGame();
	} else {
		director.reset();
	}
	Texture2D::setGLAvailable(false);
	return 0;
}

}  // namespace mv
