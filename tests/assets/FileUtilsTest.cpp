/*
 * Checks FileUtils against a real folder tree that the fixture builds before each test and deletes
 * afterwards. Names go in relative to an asset root, and the tests compare the resolved path, the
 * bytes or text read, and the number of warnings in the "files" log. Three outcomes are kept
 * apart: a readable file logs nothing, a missing one warns when read but not when merely asked
 * about, and an unsafe name is refused with a warning by each lookup.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stdlib.h>

#include "assets/FileUtils.h"
#include "support/LogCapture.h"

namespace mv {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Binary mode keeps newlines and NUL bytes exactly as given, so reads can be compared byte for
// byte.
void writeAll(const fs::path& path, const std::string& bytes) {
	fs::create_directories(path.parent_path());
	std::ofstream out(path, std::ios::binary | std::ios::trunc);
	out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The s suffix keeps the NULs and the byte after them; a plain literal would end at the first NUL.
const std::string kBinary = "\x89PNG\r\n\x1a\n\0\0\0\xff"s;

// An asset root inside a scratch folder; "secret" sits next to the root,
// one ".." away from every asset.
class FileUtilsTest : public testing::Test {
protected:
	void SetUp() override {
		std::string pattern = (fs::temp_directory_path() / "mv-files-XXXXXX").string();
		// mkdtemp replaces the X's in place, so it needs the string's own writable buffer, and
		// pattern then holds the real path.
		ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
		m_scratch = pattern;
		m_root = m_scratch / "assets";
		writeAll(m_root / "hello.txt", "hello\nworld\n");
		writeAll(m_root / "scene" / "base.plist", "<plist/>");
		writeAll(m_root / "scene" / "deep" / "tile.bin", kBinary);
		// This file exists, so a name that escaped the root would find something and not pass for
		// a missing file.
		writeAll(m_scratch / "secret", "outside the root");
		m_files.setAssetRoot(m_root.string());
	}
	void TearDown() override {
		// The error_code overload keeps a failed cleanup from throwing out of the teardown.
		std::error_code ec;
		fs::remove_all(m_scratch, ec);
	}

	fs::path m_scratch;
	fs::path m_root;
	FileUtils m_files;
	test::LogCapture m_log;
};

TEST_F(FileUtilsTest, ReadsFilesUnderTheRoot) {
	EXPECT_EQ(m_files.fullPath("scene/base.plist"), (m_root / "scene" / "base.plist").string());
	EXPECT_EQ(m_files.readText("hello.txt"), "hello\nworld\n");
	EXPECT_EQ(m_files.readText("scene/base.plist"), "<plist/>");
	const auto bytes = m_files.readBytes("scene/deep/tile.bin");
	ASSERT_TRUE(bytes.has_value());
	EXPECT_EQ(std::string(bytes->begin(), bytes->end()), kBinary);
	EXPECT_TRUE(m_files.exists("scene/deep/tile.bin"));
	EXPECT_EQ(m_log.warnings("files"), 0);

	// A trailing separator on the root changes nothing.
	FileUtils slashed(m_root.string() + "/");
	EXPECT_EQ(slashed.fullPath("scene/base.plist"), m_files.fullPath("scene/base.plist"));
	EXPECT_EQ(slashed.readText("./hello.txt"), "hello\nworld\n");
}

TEST_F(FileUtilsTest, MissingFileOrFolderGivesNothingWithAWarning) {
	for (const std::string name : {"missing.png", "scene/missing.plist", "scene", "scene/deep"}) {
		SCOPED_TRACE(name);
		const int before = m_log.warnings("files");
		EXPECT_FALSE(m_files.readBytes(name).has_value());
		EXPECT_FALSE(m_files.readText(name).has_value());
		EXPECT_EQ(m_log.warnings("files"), before + 2);
		// exists is a question, not a failure.
		EXPECT_FALSE(m_files.exists(name));
		EXPECT_EQ(m_log.warnings("files"), before + 2);
	}
}

TEST_F(FileUtilsTest, RefusesNamesThatCouldLeaveTheRoot) {
	// The s suffix matters here too: without it "hello.txt\0.png" would shrink to "hello.txt",
	// which exists and is a safe name.
	const std::string refused[] = {
	    "../secret", "/etc/passwd", "a/../../secret",     "a\0b"s,      "hello.txt\0.png"s,      "",
	    "..",        "scene/..",    "scene/../hello.txt", "..\\secret", "scene\\..\\..\\secret", "\\\\server\\share",
	    "C:/secret", "c:secret",
	};
	for (const std::string& name : refused) {
		SCOPED_TRACE(testing::PrintToString(name));
		EXPECT_FALSE(FileUtils::isSafeName(name));
		const int before = m_log.warnings("files");
		EXPECT_EQ(m_files.fullPath(name), "");
		EXPECT_FALSE(m_files.readBytes(name).has_value());
		EXPECT_FALSE(m_files.readText(name).has_value());
		EXPECT_FALSE(m_files.exists(name));
		// One warning each from fullPath, readBytes, readText and exists; here even exists warns,
		// unlike for a missing file.
		EXPECT_EQ(m_log.warnings("files"), before + 4);
	}
	// Dots that do not form a ".." part are ordinary names.
	for (const std::string name : {"..hidden", "a..b.png", "scene/.../x", "scene/./base.plist", "dir/"}) {
		SCOPED_TRACE(name);
		EXPECT_TRUE(FileUtils::isSafeName(name));
	}
}

}  // namespace
}  // namespace mv
