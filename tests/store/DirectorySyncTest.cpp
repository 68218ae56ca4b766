// A flush whose directory sync fails after the rename: the test binary's own
// fsync stands in for the C library's and fails on directories on demand.
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <string>

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include "store/KeyValueStore.h"
#include "support/LogCapture.h"

namespace {

// How many directory syncs are still to fail (0: none).
std::atomic<int> g_failDirectorySyncs{0};

}  // namespace

extern "C" int fsync(int fd) {
	struct stat info {};
	if (g_failDirectorySyncs > 0 && ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
		--g_failDirectorySyncs;
		errno = EIO;
		return -1;
	}
	using Fsync = int (*)(int);
	static const auto real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
	return real(fd);
}

namespace mv {
namespace {

namespace fs = std::filesystem;
using FlushResult = KeyValueStore::FlushResult;

class DirectorySyncTest : public testing::Test {
protected:
	void SetUp() override {
		std::string pattern = (fs::temp_directory_path() / "mv-dirsync-XXXXXX").string();
		ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
		m_root = pattern;
		m_path = (m_root / "save.dat").string();
	}
	void TearDown() override {
		g_failDirectorySyncs = 0;
		std::error_code ec;
		fs::remove_all(m_root, ec);
	}

	fs::path m_root;
	std::string m_path;
	test::LogCapture m_log;
};

TEST_F(DirectorySyncTest, AFailedSyncAfterTheRenameReportsTheSaveWrittenButNotDurable) {
	auto store = KeyValueStore::open(m_path);
	store->setInt("coins", 10);
	ASSERT_EQ(store->flush(), FlushResult::Durable);

	store->setInt("coins", 20);
	g_failDirectorySyncs = 1;
	EXPECT_EQ(store->flush(), FlushResult::WrittenNotDurable);
	EXPECT_TRUE(m_log.contains("is saved, but its directory cannot be synced"));
	// What the result says is true: the new save is the file on disk, and
	// memory has nothing left to write.
	EXPECT_EQ(KeyValueStore::open(m_path)->getInt("coins", 0), 20);
	EXPECT_FALSE(store->hasUnsavedChanges());
	EXPECT_TRUE(store->awaitsDirectorySync());
	EXPECT_FALSE(fs::exists(m_path + ".tmp"));
	EXPECT_EQ(KeyValueStore::open(m_path + ".bak")->getInt("coins", 0), 10) << "the last good copy is kept";

	// A later flush only retries the sync; it reports Durable once that works.
	g_failDirectorySyncs = 1;
	EXPECT_EQ(store->flush(), FlushResult::WrittenNotDurable);
	EXPECT_EQ(store->flush(), FlushResult::Durable);
	EXPECT_FALSE(store->awaitsDirectorySync());
	EXPECT_EQ(KeyValueStore::open(m_path + ".bak")->getInt("coins", 0), 10) << "a sync retry rewrites nothing";
}

TEST_F(DirectorySyncTest, ChangesAfterAnUnsyncedSaveAreWrittenAndSyncedByTheNextFlush) {
	auto store = KeyValueStore::open(m_path);
	store->setInt("coins", 10);
	g_failDirectorySyncs = 1;
	ASSERT_EQ(store->flush(), FlushResult::WrittenNotDurable);

	store->setInt("coins", 30);
	EXPECT_EQ(store->flush(), FlushResult::Durable);
	EXPECT_FALSE(store->awaitsDirectorySync());
	EXPECT_EQ(KeyValueStore::open(m_path)->getInt("coins", 0), 30);
}

}  // namespace
}  // namespace mv
