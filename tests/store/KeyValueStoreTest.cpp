/*
 * Checks a store that keeps typed values in memory and writes them out on flush, along with the
 * way it recovers from damaged or half-written files. A Model describes the expected contents:
 * fill() puts one into a store, and holds() compares the two by key and by type. The fixture first
 * flushes two models in a temporary folder and keeps the resulting bytes, which the tests then
 * cut, flip or place as main, .tmp and .bak files before opening a store on them. Further helpers
 * build files by hand with a matching checksum, to reach the checks behind it. Each test gets its
 * own root folder, so leftovers cannot leak between tests.
 */
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <variant>

#include <gtest/gtest.h>
#include <stdlib.h>

#include "store/KeyValueStore.h"
#include "support/LogCapture.h"

namespace mv {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// What a store should hold, with the type of every value.
using Model = std::map<std::string, std::variant<int, bool, std::string>>;

// Only sets keys and removes none, so a store that already holds kOld must drop "dropped" itself
// before being filled with kNew. A variant holds one alternative at a time, so one of the three
// branches runs per entry.
void fill(KeyValueStore& store, const Model& model) {
	for (const auto& [key, value] : model) {
		if (const int* i = std::get_if<int>(&value)) store.setInt(key, *i);
		if (const bool* b = std::get_if<bool>(&value)) store.setBool(key, *b);
		if (const std::string* s = std::get_if<std::string>(&value)) store.setString(key, *s);
	}
}

// Exactly the model: same keys, and each value readable with its own type
// (the default passed differs from the value, so a mismatch shows).
testing::AssertionResult holds(const KeyValueStore& store, const Model& model) {
	// The map yields its keys in ascending byte order, so keys() must return them in that same
	// order, and not merely as the same set.
	std::vector<std::string> expectedKeys;
	for (const auto& entry : model)
		expectedKeys.push_back(entry.first);
	if (store.keys() != expectedKeys) {
		return testing::AssertionFailure() << "has " << store.keys().size() << " keys, expected " << model.size();
	}
	for (const auto& [key, value] : model) {
		if (const int* i = std::get_if<int>(&value)) {
			// Flipping the lowest bit gives a default that differs from the value for any int and
			// cannot overflow: INT_MAX becomes INT_MAX - 1, where adding 1 would be undefined.
			if (store.getInt(key, *i ^ 1) != *i)
				return testing::AssertionFailure() << "int key '" << key << "' differs";
		} else if (const bool* b = std::get_if<bool>(&value)) {
			if (store.getBool(key, !*b) != *b) return testing::AssertionFailure() << "bool key '" << key << "' differs";
		} else {
			const std::string& s = std::get<std::string>(value);
			// The longer default differs from any string, the empty one included.
			if (store.getString(key, s + "?") != s)
				return testing::AssertionFailure() << "string key '" << key << "' differs";
		}
	}
	return testing::AssertionSuccess();
}

std::string readAll(const fs::path& path) {
	// Through rdbuf rather than istreambuf_iterator: GCC 12 at -O2 sees a null get area in the inlined
	// iterator and warns, wrongly.
	std::ifstream in(path, std::ios::binary);
	// A file that cannot be opened comes back as an empty string, just like an empty file, so
	// tests for absence use fs::exists instead.
	std::ostringstream bytes;
	bytes << in.rdbuf();
	return bytes.str();
}

void writeAll(const fs::path& path, const std::string& bytes) {
	// The stream closes as it leaves scope, so the bytes are visible to a store opened right after
	// the call.
	std::ofstream out(path, std::ios::binary | std::ios::trunc);
	out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The save before and after one flush. Every key that survives changes its
// value, so a file mixing the two cannot pass as either.
const Model kOld = {
    {"coins", 120}, {"level", 3}, {"name", "Ayla"s}, {"sound", true}, {"dropped", "old only"s},
};
// Has five keys like kOld, so a key count alone cannot tell the two apart. The s suffix keeps the
// text after the null byte in "name".
const Model kNew = {
    {"coins", 9001}, {"level", 4}, {"name", "Ayla\nthe\0brave"s}, {"sound", false}, {"added", INT_MIN},
};

class KeyValueStoreTest : public testing::Test {
protected:
	void SetUp() override {
		// mkdtemp replaces the X characters in place, so pattern holds the real folder name
		// afterwards. m_root must be set before saved() runs, since that builds its paths from it.
		std::string pattern = (fs::temp_directory_path() / "mv-store-XXXXXX").string();
		ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
		m_root = pattern;
		m_oldBytes = saved(kOld, "old");
		m_newBytes = saved(kNew, "new");
	}
	void TearDown() override {
		// The overload taking an error code does not throw for file system errors, so cleanup
		// cannot end the test with an exception.
		std::error_code ec;
		fs::remove_all(m_root, ec);
	}

	// The file a flush of the model writes.
	std::string saved(const Model& model, const std::string& name) {
		const fs::path path = m_root / ("gen-" + name);
		auto store = KeyValueStore::open(path.string());
		fill(*store, model);
		// EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
		// returning void.
		EXPECT_EQ(store->flush(), KeyValueStore::FlushResult::Durable);
		return readAll(path);
	}

	// A new empty directory and the save path inside it.
	std::string freshSave(const std::string& name) {
		const fs::path dir = m_root / name;
		// An existing folder is accepted without complaint, so the name must be unique within a
		// test; loops append a length or an index to it.
		fs::create_directories(dir);
		return (dir / "save.dat").string();
	}

	fs::path m_root;
	// The exact file bytes for kOld and kNew. Comparing other flushes with them relies on equal
	// contents giving equal bytes, whatever changes led there.
	std::string m_oldBytes;
	std::string m_newBytes;
	// Captures for the whole test, so warning counts add up; loops note the count before a step
	// and compare with that.
	test::LogCapture m_log;
};

TEST_F(KeyValueStoreTest, RoundTripsEveryTypeAndAwkwardBytes) {
	Model model = {
	    {"int.min", INT_MIN},
	    {"int.max", INT_MAX},
	    {"int.zero", 0},
	    {"int.minus", -1},
	    {"bool.true", true},
	    {"bool.false", false},
	    {"str.empty", ""s},
	    {"str.bytes", "line1\nline2\r\n\0tail\xff\x80"s},
	    {"str.big", std::string(100000, 'q')},
	    {"", "empty key"s},
	    {"a\0b"s, 1},
	    {"a", 2},
	    {"\n\xff"s, true},
	};
	// Cycles through the types: 0 stores the int 0, 1 stores false, 2 stores two characters of
	// value 2, and 4 stores true. String lengths run from 0 to 16, with 17 giving an empty one,
	// and the largest int, 999 * 7919, is far below INT_MAX.
	for (int i = 0; i < 1000; ++i) {
		const std::string key = "many." + std::to_string(i);
		if (i % 3 == 0) model[key] = i * 7919;
		if (i % 3 == 1) model[key] = (i % 2) == 0;
		if (i % 3 == 2) model[key] = std::string(static_cast<size_t>(i % 17), static_cast<char>(i));
	}
	const std::string path = freshSave("roundtrip");
	{
		// The inner scope destroys this store before the next one opens, so the values can only
		// come back through the file.
		auto store = KeyValueStore::open(path);
		fill(*store, model);
		EXPECT_TRUE(holds(*store, model));
		ASSERT_EQ(store->flush(), KeyValueStore::FlushResult::Durable);
		EXPECT_FALSE(store->hasUnsavedChanges());
	}
	auto reopened = KeyValueStore::open(path);
	EXPECT_EQ(reopened->loadedFrom(), KeyValueStore::Source::Main);
	EXPECT_TRUE(holds(*reopened, model));
	EXPECT_EQ(m_log.warnings("store"), 0);
}

TEST_F(KeyValueStoreTest, MissingKeyGivesTheDefaultExactly) {
	auto store = KeyValueStore::open(freshSave("missing"));
	store->setInt("other", 5);
	EXPECT_FALSE(store->contains("absent"));
	// Two different defaults for the same absent key show that the first one was neither stored
	// nor remembered. Unlike a read with the wrong type, a missing key must log nothing.
	EXPECT_EQ(store->getInt("absent", INT_MIN), INT_MIN);
	EXPECT_EQ(store->getInt("absent", 42), 42);
	EXPECT_TRUE(store->getBool("absent", true));
	EXPECT_FALSE(store->getBool("absent", false));
	EXPECT_EQ(store->getString("absent", "fallback\0x"s), "fallback\0x"s);
	EXPECT_EQ(m_log.warnings("store"), 0);
}

TEST_F(KeyValueStoreTest, ReadingWithAnotherTypeGivesTheDefaultAndWarns) {
	auto store = KeyValueStore::open(freshSave("mismatch"));
	store->setInt("i", 7);
	store->setBool("b", true);
	store->setString("s", "7");
	const char* keys[] = {"i", "b", "s"};
	// The index stands for the stored type: 0 int, 1 bool, 2 string. The getter of that type is
	// skipped, so each key gets two wrong reads and two warnings. No conversion is allowed: the
	// string "7" read as an int gives -3, not 7.
	for (int stored = 0; stored < 3; ++stored) {
		const std::string key = keys[stored];
		SCOPED_TRACE(key);
		const int before = m_log.warnings("store");
		int expectedWarnings = before;
		if (stored != 0) {
			EXPECT_EQ(store->getInt(key, -3), -3);
			++expectedWarnings;
		}
		if (stored != 1) {
			EXPECT_FALSE(store->getBool(key, false));
			++expectedWarnings;
		}
		if (stored != 2) {
			EXPECT_EQ(store->getString(key, "def"), "def");
			++expectedWarnings;
		}
		EXPECT_EQ(m_log.warnings("store"), expectedWarnings);
		// A wrong read must leave the entry in place.
		EXPECT_TRUE(store->contains(key));
	}
}

TEST_F(KeyValueStoreTest, WritesChangeMemoryUntilFlush) {
	const std::string path = freshSave("memory");
	{
		auto store = KeyValueStore::open(path);
		fill(*store, kOld);
		ASSERT_EQ(store->flush(), KeyValueStore::FlushResult::Durable);
		// Setting a key that held an int replaces its type as well as its value.
		store->setString("coins", "now a string");
		store->remove("level");
		store->remove("never there");
		EXPECT_EQ(store->getString("coins", ""), "now a string");
		EXPECT_FALSE(store->contains("level"));
		EXPECT_TRUE(store->hasUnsavedChanges());
	}
	// Dropped without a flush: the disk still has the old save.
	auto reopened = KeyValueStore::open(path);
	EXPECT_TRUE(holds(*reopened, kOld));

	// A removal on its own must count as a change, or this flush would leave "level" in the file.
	reopened->remove("level");
	ASSERT_EQ(reopened->flush(), KeyValueStore::FlushResult::Durable);
	Model expected = kOld;
	expected.erase("level");
	EXPECT_TRUE(holds(*KeyValueStore::open(path), expected));
}

TEST_F(KeyValueStoreTest, FlushKeepsThePreviousSaveAsBackup) {
	const std::string path = freshSave("backup");
	auto store = KeyValueStore::open(path);
	fill(*store, kOld);
	ASSERT_EQ(store->flush(), KeyValueStore::FlushResult::Durable);
	// fill() would leave this key behind, and the file would then differ from m_newBytes.
	store->remove("dropped");
	fill(*store, kNew);
	ASSERT_EQ(store->flush(), KeyValueStore::FlushResult::Durable);

	EXPECT_EQ(readAll(path), m_newBytes);
	EXPECT_EQ(readAll(path + ".bak"), m_oldBytes);
	EXPECT_FALSE(fs::exists(path + ".tmp"));
}

// A crash can cut any write short. Whatever byte it stops at, the next start
// sees exactly the old save or the new one.
TEST_F(KeyValueStoreTest, WriteTornAtAnyByteYieldsOldOrNewSave) {
	const size_t size = m_newBytes.size();
	// Runs from an empty file up to and including the whole one. At full length the in-place file
	// must load as the new save; one byte less must send the load to the backup.
	for (size_t length = 0; length <= size; ++length) {
		SCOPED_TRACE("torn at " + std::to_string(length) + " of " + std::to_string(size));
		const std::string torn = m_newBytes.substr(0, length);
		{
			// The main file written in place, the old save kept as backup.
			const std::string path = freshSave("inplace" + std::to_string(length));
			writeAll(path, torn);
			writeAll(path + ".bak", m_oldBytes);
			auto store = KeyValueStore::open(path);
			if (length == size) {
				EXPECT_TRUE(holds(*store, kNew));
				EXPECT_EQ(store->loadedFrom(), KeyValueStore::Source::Main);
			} else {
				EXPECT_TRUE(holds(*store, kOld));
				EXPECT_EQ(store->loadedFrom(), KeyValueStore::Source::Backup);
				EXPECT_EQ(readAll(path + ".damaged"), torn);
			}
		}
		{
			// The crash hit while writing tmp; the committed main is intact.
			const std::string path = freshSave("tmp" + std::to_string(length));
			writeAll(path, m_oldBytes);
			writeAll(path + ".tmp", torn);
			auto store = KeyValueStore::open(path);
			// Holds even at full length, where the tmp file is a complete new save: an intact main
			// wins over any tmp.
			EXPECT_TRUE(holds(*store, kOld));
			EXPECT_EQ(store->loadedFrom(), KeyValueStore::Source::Main);
		}
	}
}

// What one file holds before the load. RecoveryCase also uses Old, New and Missing for the
// contents expected afterwards.
enum class Disk { Missing, Old, New, Torn, Garbage };

struct RecoveryCase {
	const char* name;
	Disk main;
	Disk tmp;
	Disk bak;
	Disk expect;  // Old, New, or Missing for an empty store
	KeyValueStore::Source source;
	// Whether opening must log a warning. In the table this is true exactly where main exists but
	// is damaged; a torn tmp beside a missing main stays quiet.
	bool warns;
};

TEST_F(KeyValueStoreTest, LoadPicksTheNewestGoodCopy) {
	using S = KeyValueStore::Source;
	// The rows follow one order: main if good, else tmp if good, else the backup, else an empty
	// store. In "crash between renames" the old save has already become .bak while the new one
	// still carries the .tmp name.
	const RecoveryCase cases[] = {
	    {"first run", Disk::Missing, Disk::Missing, Disk::Missing, Disk::Missing, S::None, false},
	    {"first save torn", Disk::Missing, Disk::Torn, Disk::Missing, Disk::Missing, S::None, false},
	    {"crash between renames", Disk::Missing, Disk::New, Disk::Old, Disk::New, S::Temp, false},
	    {"main gone, tmp torn", Disk::Missing, Disk::Torn, Disk::Old, Disk::Old, S::Backup, false},
	    {"only the backup", Disk::Missing, Disk::Missing, Disk::Old, Disk::Old, S::Backup, false},
	    {"stale complete tmp", Disk::Old, Disk::New, Disk::Missing, Disk::Old, S::Main, false},
	    {"damaged, tmp complete", Disk::Garbage, Disk::New, Disk::Old, Disk::New, S::Temp, true},
	    {"damaged, tmp torn", Disk::Torn, Disk::Torn, Disk::Old, Disk::Old, S::Backup, true},
	    {"damaged, nothing else", Disk::Garbage, Disk::Missing, Disk::Missing, Disk::Missing, S::None, true},
	    {"everything damaged", Disk::Torn, Disk::Torn, Disk::Garbage, Disk::Missing, S::None, true},
	};
	auto bytesOf = [&](Disk d) -> std::string {
		switch (d) {
			case Disk::Old:
				return m_oldBytes;
			case Disk::New:
				return m_newBytes;
			case Disk::Torn:
				return m_newBytes.substr(0, m_newBytes.size() / 2);
			case Disk::Garbage:
				return "not a save at all\n";
			// The caller writes no file at all for Missing, so the empty string below is not used
			// to make an empty file.
			case Disk::Missing:
				break;
		}
		return {};
	};
	int index = 0;
	for (const RecoveryCase& c : cases) {
		SCOPED_TRACE(c.name);
		const std::string path = freshSave("recovery" + std::to_string(index++));
		const std::pair<Disk, std::string> files[] = {{c.main, path}, {c.tmp, path + ".tmp"}, {c.bak, path + ".bak"}};
		for (const auto& [disk, file] : files) {
			if (disk != Disk::Missing) writeAll(file, bytesOf(disk));
		}
		// Because one branch is a temporary Model, the whole conditional yields a temporary copy,
		// and the reference keeps it alive to the end of the loop body.
		const Model& expected = c.expect == Disk::Old ? kOld : c.expect == Disk::New ? kNew : Model{};

		const int before = m_log.warnings("store");
		Model after = expected;
		{
			auto store = KeyValueStore::open(path);
			EXPECT_TRUE(holds(*store, expected));
			EXPECT_EQ(store->loadedFrom(), c.source);
			EXPECT_EQ(m_log.warnings("store") > before, c.warns);
			if (c.main == Disk::Garbage || c.main == Disk::Torn) {
				EXPECT_EQ(readAll(path + ".damaged"), bytesOf(c.main));
			}
			// The recovered save becomes the main file again.
			store->setInt("after", 1);
			after["after"] = 1;
			ASSERT_EQ(store->flush(), KeyValueStore::FlushResult::Durable);
		}
		auto reopened = KeyValueStore::open(path);
		EXPECT_EQ(reopened->loadedFrom(), S::Main);
		EXPECT_TRUE(holds(*reopened, after));
	}
}

TEST_F(KeyValueStoreTest, DamagedMainFallsBackAndIsSetAside) {
	// The header "MVKV 1\n" is seven bytes long, so substr(7) keeps everything after it. In the
	// last entry the s suffix matters: without it the literal would append nothing.
	std::vector<std::pair<std::string, std::string>> damages = {
	    {"zero length", ""},
	    {"text", "hello\n"},
	    {"magic only", "MVKV 1\n"},
	    {"other version", "MVKV 2\n" + m_oldBytes.substr(7)},
	    {"trailing byte", m_newBytes + "\0"s},
	};
	// A fixed seed gives the same bytes on each run, so a failure can be repeated.
	std::mt19937 random(1234);
	std::string garbage(300, '\0');
	for (char& c : garbage)
		c = static_cast<char>(random());
	damages.emplace_back("random bytes", garbage);
	// Flips one bit per byte, moving through the bit positions: byte 0 loses bit 0 and turns 'M'
	// into 'L', while byte 9 changes bit 1. Header, entries and checksum are all covered.
	for (size_t i = 0; i < m_newBytes.size(); ++i) {
		std::string flipped = m_newBytes;
		flipped[i] = static_cast<char>(flipped[i] ^ (1 << (i % 8)));
		damages.emplace_back("bit flipped in byte " + std::to_string(i), flipped);
	}
	int index = 0;
	for (const auto& [name, bytes] : damages) {
		SCOPED_TRACE(name);
		const std::string path = freshSave("damage" + std::to_string(index++));
		writeAll(path, bytes);
		writeAll(path + ".bak", m_oldBytes);
		const int before = m_log.warnings("store");
		auto store = KeyValueStore::open(path);
		EXPECT_TRUE(holds(*store, kOld));
		EXPECT_GT(m_log.warnings("store"), before);
		// The damaged file must be moved, not copied, by opening alone; no flush happens here.
		EXPECT_FALSE(fs::exists(path));
		EXPECT_EQ(readAll(path + ".damaged"), bytes);
		EXPECT_EQ(readAll(path + ".bak"), m_oldBytes);
	}
}

TEST_F(KeyValueStoreTest, OlderDamagedFilesAreNeverOverwritten) {
	const std::string path = freshSave("twice");
	writeAll(path + ".bak", m_oldBytes);
	writeAll(path, "first damage");
	// The temporary store dies at once; opening is what sets the file aside. This frees the main
	// name for the next damage, and the good backup stays available throughout.
	KeyValueStore::open(path);
	writeAll(path, "second damage");
	KeyValueStore::open(path);
	writeAll(path, "third damage");
	KeyValueStore::open(path);
	EXPECT_EQ(readAll(path + ".damaged"), "first damage");
	EXPECT_EQ(readAll(path + ".damaged.1"), "second damage");
	EXPECT_EQ(readAll(path + ".damaged.2"), "third damage");
}

// Hand-built files whose checksum is right, so only the structure checks
// stand between them and memory.
std::string u32(uint32_t v) {
	// Lowest byte first: 1000 is 0x3e8 and becomes e8 03 00 00.
	std::string out;
	for (int i = 0; i < 4; ++i)
		out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
	return out;
}

std::string entry(char tag, const std::string& key, const std::string& value) {
	// Tag, key length, key, value length, value. A bool under a one-letter key takes 1 + 4 + 1 + 4
	// + 1 = 11 bytes. The value's size is not checked against the tag, which lets tests build a
	// three-byte int.
	return std::string(1, tag) + u32(static_cast<uint32_t>(key.size())) + key +
	       u32(static_cast<uint32_t>(value.size())) + value;
}

// Takes the count separately from the entries so that the two can disagree. The checksum is a
// 64-bit FNV-1a hash over header, count and entries, appended lowest byte first.
std::string sealed(uint32_t count, const std::string& entries) {
	std::string out = "MVKV 1\n" + u32(count) + entries;
	uint64_t hash = 14695981039346656037ull;
	for (char c : out) {
		// The cast matters where char is signed: 0xff would otherwise extend to a negative value
		// and disturb the upper bits of the hash.
		hash ^= static_cast<uint8_t>(c);
		hash *= 1099511628211ull;
	}
	for (int i = 0; i < 8; ++i)
		out.push_back(static_cast<char>((hash >> (8 * i)) & 0xff));
	return out;
}

TEST_F(KeyValueStoreTest, HandBuiltFileInTheDocumentedFormatLoads) {
	const std::string path = freshSave("handmade");
	// 0xfffffffe is -2 as a 32-bit two's complement int. The entries stand in ascending key order.
	writeAll(path, sealed(3, entry('b', "b", "\1") + entry('i', "i", u32(0xfffffffe)) + entry('s', "s", "x\0y"s)));
	auto store = KeyValueStore::open(path);
	EXPECT_EQ(store->loadedFrom(), KeyValueStore::Source::Main);
	EXPECT_TRUE(holds(*store, Model{{"b", true}, {"i", -2}, {"s", "x\0y"s}}));
}

TEST_F(KeyValueStoreTest, StructurallyBadFileWithGoodChecksumIsDamaged) {
	// Each file breaks one structural rule. A key length of 0xffffffff would wrap a position added
	// up in 32 bits, and the duplicate key has two types, so neither entry could be preferred.
	const std::pair<const char*, std::string> cases[] = {
	    {"absurd key length", sealed(1, "s" + u32(0xffffffff) + "k" + u32(1) + "v")},
	    {"value length past the end", sealed(1, "s" + u32(1) + "k" + u32(1000) + "v")},
	    {"fewer entries than counted", sealed(2, entry('s', "k", "v"))},
	    {"absurd entry count", sealed(0xffffffff, "")},
	    {"more entries than counted", sealed(0, entry('s', "k", "v"))},
	    {"unknown type tag", sealed(1, entry('x', "k", "v"))},
	    {"int of three bytes", sealed(1, entry('i', "k", "abc"))},
	    {"bool of value 2", sealed(1, entry('b', "k", "\2"))},
	    {"duplicate key", sealed(2, entry('s', "k", "v") + entry('i', "k", u32(1)))},
	};
	int index = 0;
	for (const auto& [name, bytes] : cases) {
		SCOPED_TRACE(name);
		const std::string path = freshSave("crafted" + std::to_string(index++));
		writeAll(path, bytes);
		writeAll(path + ".bak", m_oldBytes);
		auto store = KeyValueStore::open(path);
		EXPECT_EQ(store->loadedFrom(), KeyValueStore::Source::Backup);
		// Comparing the full contents also shows that no entry read before the fault was found
		// stays in the store.
		EXPECT_TRUE(holds(*store, kOld));
		EXPECT_EQ(readAll(path + ".damaged"), bytes);
	}
}

TEST_F(KeyValueStoreTest, FailedFlushKeepsMemoryAndTheFileOnDisk) {
	{
		// The directory cannot exist: its parent is a regular file.
		writeAll(m_root / "plain-file", "x");
		// Opening must still give a usable store here; the failure only has to show at the flush.
		auto store = KeyValueStore::open((m_root / "plain-file" / "save.dat").string());
		fill(*store, kNew);
		const int before = m_log.warnings("store");
		EXPECT_EQ(store->flush(), KeyValueStore::FlushResult::Failed);
		EXPECT_GT(m_log.warnings("store"), before);
		// The changes must stay marked as unsaved, or a later flush would have no reason to write
		// them.
		EXPECT_TRUE(store->hasUnsavedChanges());
		EXPECT_TRUE(holds(*store, kNew));
	}
	{
		// The tmp name is taken by a directory, so the write fails with a
		// good save already on disk.
		const std::string path = freshSave("blocked");
		writeAll(path, m_oldBytes);
		fs::create_directory(path + ".tmp");
		auto store = KeyValueStore::open(path);
		store->remove("dropped");
		fill(*store, kNew);
		EXPECT_EQ(store->flush(), KeyValueStore::FlushResult::Failed);
		EXPECT_TRUE(holds(*store, kNew));
		EXPECT_EQ(readAll(path), m_oldBytes);
		// A second store on the same path reads only the disk, so it sees the old save while the
		// first still holds the new values.
		EXPECT_TRUE(holds(*KeyValueStore::open(path), kOld));

		// Once the way is clear, the retained changes go out.
		fs::remove(path + ".tmp");
		EXPECT_EQ(store->flush(), KeyValueStore::FlushResult::Durable);
		EXPECT_EQ(readAll(path), m_newBytes);
		EXPECT_EQ(readAll(path + ".bak"), m_oldBytes);
	}
}

}  // namespace
}  // namespace mv
