// What a run leaves behind: its outputs whole or not at all, no stray data
// folder, and a clear refusal of what cannot run (no assets, a size beyond
// the GL driver, a folder given as a touch script).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include "gl/HeadlessGlContext.h"
#include "headless/HeadlessRunner.h"
#include "renderer/Image.h"
#include "script/TouchScript.h"
#include "support/TempDir.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

// Uses the error_code form of the iterator, so a folder that does not exist gives an empty list
// instead of throwing. The order is whatever the file system returns; the tests here expect at
// most one name.
std::vector<std::string> namesIn(const std::string& folder) {
	std::vector<std::string> names;
	std::error_code ec;
	for (const auto& entry : fs::directory_iterator(folder, ec))
		names.push_back(entry.path().filename().string());
	return names;
}

// A disk that fills after a few bytes: the process may write no regular file
// past `bytes` (writes fail with EFBIG instead of the signal).
class FullDisk {
public:
	// Lowers only the soft limit and leaves the hard one alone, which is what lets the destructor
	// raise it again without privileges. The limit holds for the whole process and for each file
	// by itself, so keep the object's scope down to the run under test.
	explicit FullDisk(rlim_t bytes) {
		// Ignored before the limit drops: the signal's default action ends the process, and the
		// test with it.
		m_oldHandler = signal(SIGXFSZ, SIG_IGN);
		getrlimit(RLIMIT_FSIZE, &m_old);
		rlimit limit = m_old;
		limit.rlim_cur = bytes;
		setrlimit(RLIMIT_FSIZE, &limit);
	}
	~FullDisk() {
		// The limit goes back first, so no write can meet the low limit with the old handler
		// already in place.
		setrlimit(RLIMIT_FSIZE, &m_old);
		signal(SIGXFSZ, m_oldHandler);
	}
	FullDisk(const FullDisk&) = delete;
	FullDisk& operator=(const FullDisk&) = delete;

private:
	rlimit m_old{};
	sighandler_t m_oldHandler = SIG_DFL;
};

// Catches stderr in a pipe (the messages here are far below its capacity).
class StderrPipe {
public:
	// Flushes first so that text already buffered reaches the real stderr and not the pipe. If
	// pipe() fails, m_saved stays -1, stderr is untouched and restore() has nothing to undo.
	StderrPipe() {
		std::fflush(stderr);
		if (pipe(m_fds) != 0) return;
		m_saved = dup(STDERR_FILENO);
		dup2(m_fds[1], STDERR_FILENO);
	}
	~StderrPipe() { restore(); }
	StderrPipe(const StderrPipe&) = delete;
	StderrPipe& operator=(const StderrPipe&) = delete;

	// Everything written so far; ends the capture.
	std::string take() {
		// Has to come before the reading. It closes both write ends, the one on stderr and
		// m_fds[1]; while either stayed open, read() would wait for more instead of returning 0 at
		// the end.
		restore();
		std::string text;
		char buffer[4096];
		for (ssize_t n; (n = read(m_fds[0], buffer, sizeof(buffer))) > 0;)
			text.append(buffer, static_cast<size_t>(n));
		close(m_fds[0]);
		m_fds[0] = -1;
		return text;
	}

private:
	void restore() {
		// m_saved doubles as the "still capturing" flag, so the destructor's call after take()
		// does nothing.
		if (m_saved < 0) return;
		// Pushes what stdio still holds into the pipe before stderr points elsewhere again.
		std::fflush(stderr);
		dup2(m_saved, STDERR_FILENO);
		close(m_saved);
		close(m_fds[1]);
		m_saved = -1;
	}

	int m_fds[2] = {-1, -1};
	int m_saved = -1;
};

// TMPDIR pointed at a folder of the test's own for as long as it lives.
class TempDirectoryAt {
public:
	explicit TempDirectoryAt(const std::string& folder) {
		// Copied into a string because the pointer from getenv may not survive the setenv below.
		if (const char* old = std::getenv("TMPDIR")) m_old = old;
		// Tells an unset variable from an empty one: the first is unset again at the end, the
		// second set back to "".
		m_had = std::getenv("TMPDIR") != nullptr;
		setenv("TMPDIR", folder.c_str(), 1);
	}
	~TempDirectoryAt() {
		if (m_had) {
			setenv("TMPDIR", m_old.c_str(), 1);
		} else {
			unsetenv("TMPDIR");
		}
	}
	TempDirectoryAt(const TempDirectoryAt&) = delete;
	TempDirectoryAt& operator=(const TempDirectoryAt&) = delete;

private:
	std::string m_old;
	bool m_had = false;
};

// Names a data folder, so the runner needs no temporary one; the test of that temporary folder
// clears the field again. Four frames leave room for a screenshotEvery of 2 to come due.
RunnerOptions engineCheck(const test::TempDir& dir) {
	RunnerOptions o;
	o.width = 160;
	o.height = 90;
	o.frames = 4;
	o.scene = "engine-check";
	o.dataDir = dir.file("data");
	return o;
}

// Each case starts from fresh options and asks for one kind of output, so a failure belongs to
// that kind alone.
TEST(RunnerOutputsTest, OnAFullDiskNoOutputIsLeftHalfWrittenAndTheRunFails) {
	if (!HeadlessGlContext::create(16, 16)) GTEST_SKIP() << "no offscreen GL";
	struct Case {
		const char* name;
		void (*set)(RunnerOptions& o, const std::string& outDir);
	};
	const Case cases[] = {
	    {"screenshot", [](RunnerOptions& o, const std::string& out) { o.screenshot = out + "/last.png"; }},
	    {"report", [](RunnerOptions& o, const std::string& out) { o.report = out + "/report.json"; }},
	    {"screenshot-every",
	     [](RunnerOptions& o, const std::string& out) {
		     o.screenshotEvery = 2;
		     o.screenshotDir = out;
	     }},
	};
	for (const Case& c : cases) {
		test::TempDir dir;
		RunnerOptions o = engineCheck(dir);
		const std::string out = dir.file("out");
		fs::create_directories(out);
		// Both folders exist before the run, so a missing folder cannot be what makes it fail.
		fs::create_directories(o.dataDir);
		c.set(o, out);
		int status = 0;
		std::string err;
		{
			// Not gtest's capture: it keeps what it catches in a file.
			StderrPipe capture;
			// A PNG spends 45 bytes on its signature, header and end chunk alone, so no 160 x 90
			// picture fits into 64. The pipe is no regular file and still takes the messages.
			FullDisk full(64);
			status = HeadlessRunner(o).run();
			err = capture.take();
		}
		// Checked outside the block, where gtest's own output is neither captured nor cut off.
		EXPECT_EQ(status, 1) << c.name << ": " << err;
		EXPECT_NE(err.find("cannot write"), std::string::npos) << c.name << ": " << err;
		// Neither the output nor a temporary beside it.
		EXPECT_EQ(namesIn(out), std::vector<std::string>()) << c.name;
	}
}

TEST(RunnerOutputsTest, OnAFullDiskNoContactSheetIsLeftHalfWritten) {
	test::TempDir dir;
	Image texture;
	texture.width = 64;
	texture.height = 64;
	texture.rgba.assign(64 * 64 * 4, 200);
	fs::create_directories(dir.file("assets"));
	// The input is written in full before the disk "fills". Without it the run would fail for
	// another reason than the sheet.
	ASSERT_TRUE(texture.writePng(dir.file("assets/ui.png")));
	dir.write("assets/ui.plist",
	          "<plist><dict><key>frames</key><dict><key>a.png</key><dict><key>frame</key>"
	          "<string>{{0,0},{64,64}}</string></dict></dict><key>metadata</key><dict><key>textureFileName</key>"
	          "<string>ui.png</string></dict></dict></plist>");
	RunnerOptions o;
	o.assets = dir.file("assets");
	o.contactSheetDir = dir.file("sheets");
	int status = 0;
	std::string err;
	{
		StderrPipe capture;
		FullDisk full(64);
		status = HeadlessRunner(o).run();
		err = capture.take();
	}
	EXPECT_EQ(status, 1) << err;
	EXPECT_NE(err.find("cannot write"), std::string::npos) << err;
	// The test never creates this folder, so a run that made none and one that left it empty both
	// pass.
	EXPECT_EQ(namesIn(o.contactSheetDir), std::vector<std::string>());
}

TEST(RunnerOutputsTest, AnOutputReplacesAnOldFileWhole) {
	if (!HeadlessGlContext::create(16, 16)) GTEST_SKIP() << "no offscreen GL";
	test::TempDir dir;
	RunnerOptions o = engineCheck(dir);
	o.report = dir.write("out/report.json", "an old report");
	ASSERT_EQ(HeadlessRunner(o).run(), 0);
	EXPECT_EQ(namesIn(dir.file("out")), std::vector<std::string>{"report.json"});
	// The old text is 13 bytes long, so a size above 100 can only come from the new report.
	EXPECT_GT(fs::file_size(o.report), 100u);
}

TEST(RunnerOutputsTest, TheTemporaryDataFolderGoesAtExitUnlessKept) {
	if (!HeadlessGlContext::create(16, 16)) GTEST_SKIP() << "no offscreen GL";
	for (const bool keep : {false, true}) {
		test::TempDir dir;
		const std::string tmp = dir.file("tmp");
		fs::create_directories(tmp);
		// Set after dir exists and undone before dir is removed, so only the run's own leftovers
		// appear in tmp.
		TempDirectoryAt redirect(tmp);
		RunnerOptions o = engineCheck(dir);
		o.dataDir.clear();
		o.keepData = keep;
		testing::internal::CaptureStdout();
		// The runner is a temporary and gone by the end of this statement, so the listing below
		// sees the state after its clean-up.
		EXPECT_EQ(HeadlessRunner(o).run(), 0);
		const std::string said = testing::internal::GetCapturedStdout();
		const std::vector<std::string> left = namesIn(tmp);
		if (keep) {
			// Fatal, since the next lines read left[0].
			ASSERT_EQ(left.size(), 1u);
			EXPECT_EQ(left[0].rfind("moonvault-data-", 0), 0u) << left[0];
			EXPECT_NE(said.find(tmp + "/" + left[0]), std::string::npos) << said;
		} else {
			EXPECT_EQ(left, std::vector<std::string>());
		}
	}
}

TEST(RunnerOutputsTest, ASizeBeyondTheDriverIsABadArgument) {
	const int maxSide = HeadlessGlContext::driverMaxSide();
	if (maxSide == 0) GTEST_SKIP() << "no offscreen GL";
	// Here maxSide + 1 would lie beyond kMaxSide too, so the refusal could not be credited to the
	// driver's limit.
	if (maxSide >= RunnerOptions::kMaxSide) GTEST_SKIP() << "the driver allows more than the command line";
	test::TempDir dir;
	RunnerOptions o = engineCheck(dir);
	o.width = maxSide + 1;
	o.height = 16;
	testing::internal::CaptureStderr();
	EXPECT_EQ(HeadlessRunner(o).run(), HeadlessRunner::kBadArgument);
	const std::string err = testing::internal::GetCapturedStderr();
	// With a driver limit of 8192 the message must quote "--size 8193x16" and also name 8192,
	// which the quoted size does not contain.
	EXPECT_NE(err.find("--size " + std::to_string(maxSide + 1) + "x16"), std::string::npos) << err;
	EXPECT_NE(err.find(std::to_string(maxSide)), std::string::npos) << err;
}

TEST(RunnerOutputsTest, TheGameNeedsAnAssetRootThatHoldsSomething) {
	test::TempDir dir;
	fs::create_directories(dir.file("empty"));
	struct Case {
		std::string assets;
		const char* saying;
	};
	const Case cases[] = {
	    {dir.file("nowhere"), "no asset folder at"},
	    {dir.file("empty"), "is empty"},
	};
	for (const Case& c : cases) {
		// There is no GL probe in this test, so the refusal has to come on machines without a
		// context as well.
		for (const char* scene : {"game", "special-easy"}) {
			RunnerOptions o;
			o.scene = scene;
			o.assets = c.assets;
			o.dataDir = dir.file("data");
			o.frames = 1;
			testing::internal::CaptureStderr();
			EXPECT_EQ(HeadlessRunner(o).run(), 1) << c.assets;
			const std::string err = testing::internal::GetCapturedStderr();
			EXPECT_NE(err.find(c.saying), std::string::npos) << err;
		}
	}
}

TEST(RunnerOutputsTest, AFolderIsNoTouchScript) {
	test::TempDir dir;
	TouchScript script;
	std::string error;
	// On Linux a folder can be opened for reading and only the read fails, so without a check of
	// its own it could pass for an empty script.
	EXPECT_FALSE(TouchScript::load(dir.path(), script, error));
	EXPECT_NE(error.find("is a folder"), std::string::npos) << error;
	EXPECT_TRUE(script.touches().empty());
}

}  // namespace
}  // namespace mv
