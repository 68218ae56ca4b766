#include "store/KeyValueStore.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <limits>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Log.h"

namespace mv {

namespace {

constexpr char kMagic[] = "MVKV 1\n";
// sizeof counts the terminating zero, which is not written to the file: 8 - 1 = 7 bytes.
constexpr size_t kMagicSize = sizeof(kMagic) - 1;
constexpr size_t kCountSize = 4;
constexpr size_t kChecksumSize = 8;
// Far beyond any real save; a bigger file is treated as damaged rather than
// read into memory.
constexpr size_t kMaxFileBytes = size_t{64} << 20;
// Numbered names tried for a damaged file before giving up on keeping it.
constexpr int kMaxDamagedCopies = 1000;

using Values = std::map<std::string, std::variant<int, bool, std::string>>;

// The hash wraps modulo 2^64 by unsigned arithmetic. Changing a constant, or the order of the XOR
// and the multiplication, would make existing files fail their checksum.
uint64_t fnv1a(const char* data, size_t size) {
	uint64_t hash = 14695981039346656037ull;
	for (size_t i = 0; i < size; ++i) {
		hash ^= static_cast<uint8_t>(data[i]);
		hash *= 1099511628211ull;
	}
	return hash;
}

// Shifting instead of copying memory gives the same bytes on any host: 258 is written as 2, 1, 0,
// 0.
void putU32(std::string& out, uint32_t v) {
	for (int i = 0; i < 4; ++i)
		out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void putU64(std::string& out, uint64_t v) {
	for (int i = 0; i < 8; ++i)
		out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// The caller must make sure that bytes bytes exist from at on. Each byte is made unsigned, so that
// 0xff does not sign-extend, and widened to 64 bits before the shift, which reaches 56 for the
// checksum.
uint64_t getLE(const std::string& in, size_t at, int bytes) {
	uint64_t v = 0;
	for (int i = 0; i < bytes; ++i)
		v |= uint64_t{static_cast<uint8_t>(in[at + static_cast<size_t>(i)])} << (8 * i);
	return v;
}

// Keys may hold any bytes; logs show them escaped and clipped.
std::string printable(const std::string& key) {
	return Log::printable(key, 64);
}

const char* typeName(size_t index) {
	// The cases follow the order of the types in the variant; reordering those means changing this
	// too.
	switch (index) {
		case 0:
			return "int";
		case 1:
			return "bool";
		default:
			return "string";
	}
}

// Serialises values in the documented format. False when an entry is too
// big for its length field.
bool encode(const Values& values, std::string& out, std::string& why) {
	out.assign(kMagic, kMagicSize);
	// The map iterates in key order, so equal contents always encode to equal bytes.
	putU32(out, static_cast<uint32_t>(values.size()));
	for (const auto& [key, value] : values) {
		std::string bytes;
		char tag = 's';
		if (const int* i = std::get_if<int>(&value)) {
			tag = 'i';
			// The cast keeps the two's complement bits: -1 is stored as four 0xff bytes, and
			// decode casts them back.
			putU32(bytes, static_cast<uint32_t>(*i));
		} else if (const bool* b = std::get_if<bool>(&value)) {
			tag = 'b';
			bytes.push_back(*b ? 1 : 0);
		} else {
			bytes = std::get<std::string>(value);
		}
		// A size cut down to 32 bits would make decode take the rest of the bytes for the next
		// entry.
		if (key.size() > std::numeric_limits<uint32_t>::max() || bytes.size() > std::numeric_limits<uint32_t>::max()) {
			why = "entry '" + printable(key) + "' is too large";
			return false;
		}
		out.push_back(tag);
		putU32(out, static_cast<uint32_t>(key.size()));
		out += key;
		putU32(out, static_cast<uint32_t>(bytes.size()));
		out += bytes;
	}
	// The hash is computed before putU64 starts to append, so it covers everything but itself.
	putU64(out, fnv1a(out.data(), out.size()));
	return true;
}

// Parses a whole file. On failure returns false with the reason; out is then
// unspecified.
bool decode(const std::string& in, Values& out, std::string& why) {
	if (in.size() > kMaxFileBytes) {
		why = "file too large";
		return false;
	}
	// 7 + 4 + 8 = 19 bytes is exactly an empty store, so anything shorter is incomplete. The test
	// also keeps the subtraction for end below from wrapping.
	if (in.size() < kMagicSize + kCountSize + kChecksumSize) {
		why = "truncated (" + std::to_string(in.size()) + " bytes)";
		return false;
	}
	if (in.compare(0, kMagicSize, kMagic) != 0) {
		why = "bad magic or unknown version";
		return false;
	}
	// end is where the checksum starts and the limit for all entry data. The checksum is compared
	// before any count or length is used.
	const size_t end = in.size() - kChecksumSize;
	if (getLE(in, end, 8) != fnv1a(in.data(), end)) {
		why = "checksum mismatch";
		return false;
	}
	size_t at = kMagicSize;
	const uint64_t count = getLE(in, at, 4);
	at += kCountSize;
	// Reads a length and checks that many bytes follow before the checksum.
	auto readLength = [&](size_t& length) {
		// at never passes end, so end - at cannot wrap. The length is compared with the space left
		// instead of being added to at, which could overflow: with 10 bytes left after the length
		// field, 11 is refused.
		if (end - at < 4) return false;
		length = static_cast<size_t>(getLE(in, at, 4));
		at += 4;
		return length <= end - at;
	};
	// The count comes from the file and is not used to reserve memory. An entry takes at least 9
	// bytes, a tag and two lengths, so a count that is too high runs out of bytes and ends in an
	// error.
	for (uint64_t n = 0; n < count; ++n) {
		const std::string entry = "entry " + std::to_string(n) + ": ";
		if (at >= end) {
			why = entry + "missing";
			return false;
		}
		const char tag = in[at++];
		size_t keyLength = 0;
		if (!readLength(keyLength)) {
			why = entry + "key length runs past the end";
			return false;
		}
		std::string key = in.substr(at, keyLength);
		at += keyLength;
		size_t valueLength = 0;
		if (!readLength(valueLength)) {
			why = entry + "value length runs past the end";
			return false;
		}
		std::variant<int, bool, std::string> value;
		// Tag and length must agree. The length is tested before the value byte of a bool is
		// looked at, so that byte is known to lie before the checksum.
		if (tag == 'i' && valueLength == 4) {
			value = static_cast<int>(static_cast<uint32_t>(getLE(in, at, 4)));
		} else if (tag == 'b' && valueLength == 1 && static_cast<uint8_t>(in[at]) <= 1) {
			value = in[at] == 1;
		} else if (tag == 's') {
			value = in.substr(at, valueLength);
		} else {
			why = entry + "bad type tag or value size";
			return false;
		}
		at += valueLength;
		// emplace leaves an existing key alone and reports it, so a repeated key rejects the file
		// instead of one value silently winning.
		if (!out.emplace(std::move(key), std::move(value)).second) {
			why = entry + "duplicate key";
			return false;
		}
	}
	if (at != end) {
		why = "unexpected bytes after the last entry";
		return false;
	}
	return true;
}

// Missing is kept apart from Failed because load treats an absent file as normal, but warns about
// a main file that exists and cannot be read.
enum class ReadStatus { Ok, Missing, Failed };

// Reads a file whole, at most one byte past the size limit so decode can
// reject an oversized file without holding all of it.
ReadStatus readFile(const std::string& path, std::string& out, std::string& why) {
	out.clear();
	const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
	if (fd < 0) {
		// ENOTDIR means that a parent in the path is not a directory, so the file cannot exist
		// either.
		if (errno == ENOENT || errno == ENOTDIR) return ReadStatus::Missing;
		why = std::strerror(errno);
		return ReadStatus::Failed;
	}
	struct stat info {};
	if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
		why = "not a regular file";
		::close(fd);
		return ReadStatus::Failed;
	}
	char chunk[16384];
	while (out.size() <= kMaxFileBytes) {
		const ssize_t n = ::read(fd, chunk, sizeof(chunk));
		// A signal interrupted the call before any data arrived; the read is simply repeated.
		if (n < 0 && errno == EINTR) continue;
		if (n < 0) {
			why = std::strerror(errno);
			::close(fd);
			return ReadStatus::Failed;
		}
		if (n == 0) break;
		out.append(chunk, static_cast<size_t>(n));
	}
	::close(fd);
	return ReadStatus::Ok;
}

// Writes bytes to path and waits until they are on the disk.
bool writeSynced(const std::string& path, const std::string& bytes, std::string& why) {
	const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
	if (fd < 0) {
		why = std::strerror(errno);
		return false;
	}
	size_t done = 0;
	// write may accept only part of the data, so each round continues at done.
	while (done < bytes.size()) {
		const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
		if (n < 0 && errno == EINTR) continue;
		if (n <= 0) {
			why = n < 0 ? std::strerror(errno) : "short write";
			::close(fd);
			return false;
		}
		done += static_cast<size_t>(n);
	}
	// The data must be on disk before flush renames the file. Otherwise a power cut could leave
	// the new name on a file with missing contents.
	if (::fsync(fd) != 0) {
		why = std::strerror(errno);
		::close(fd);
		return false;
	}
	// Some file systems report a write error only on close, so its result counts as well.
	if (::close(fd) != 0) {
		why = std::strerror(errno);
		return false;
	}
	return true;
}

// Makes renames in the directory of path durable.
bool syncDirectoryOf(const std::string& path, std::string& why) {
	// Built whole rather than assigned "." afterwards: GCC 12 at -O3 reads that assignment as an
	// overlapping copy (a false -Wrestrict from the inlined string code).
	const std::string parent = std::filesystem::path(path).parent_path().string();
	const std::string dir = parent.empty() ? std::string(".") : parent;
	const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (fd < 0) {
		why = std::strerror(errno);
		return false;
	}
	// Some file systems cannot sync a directory; their renames are as durable
	// as they get.
	const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
	if (!ok) why = std::strerror(errno);
	::close(fd);
	return ok;
}

bool pathExists(const std::string& path) {
	struct stat info {};
	// lstat does not follow links, so a dangling link counts as existing. So does a path that
	// cannot be examined: in doubt a name is taken, and setAsideDamaged moves on to the next one.
	return ::lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

// The state of one candidate file after trying to load it.
struct Candidate {
	ReadStatus status = ReadStatus::Missing;
	// False together with status Ok means that the file was read but did not decode, which is what
	// load calls damaged.
	bool valid = false;
	Values values;
	std::string why;
};

Candidate loadCandidate(const std::string& path) {
	Candidate c;
	std::string bytes;
	c.status = readFile(path, bytes, c.why);
	if (c.status == ReadStatus::Ok) c.valid = decode(bytes, c.values, c.why);
	return c;
}

}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::open(const std::string& path) {
	MV_ASSERT(!path.empty(), "a store needs a file path");
	// The constructor is private, so std::make_unique could not call it.
	std::unique_ptr<KeyValueStore> store(new KeyValueStore(path));
	store->load();
	return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::createInMemory() {
	// The empty path is what marks a store as memory only; flush tests for it, and load is not
	// run.
	return std::unique_ptr<KeyValueStore>(new KeyValueStore(std::string()));
}

KeyValueStore::KeyValueStore(std::string path) : m_path(std::move(path)) {}

KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::load() {
	try {
		Candidate main = loadCandidate(m_path);
		if (main.valid) {
			m_values = std::move(main.values);
			m_source = Source::Main;
			return;
		}
		// Tells whether the main path is free. It can differ from main.status, which keeps
		// describing the file as it was first found.
		bool mainGone = main.status == ReadStatus::Missing;
		if (main.status == ReadStatus::Ok) {
			Log::warn("store", "'%s' is damaged (%s)", m_path.c_str(), main.why.c_str());
			setAsideDamaged();
			// Moving the file aside can fail, so the path is looked at again. An unreadable file
			// is not moved at all and leaves mainGone false.
			mainGone = !pathExists(m_path);
		} else if (main.status == ReadStatus::Failed) {
			Log::warn("store", "cannot read '%s' (%s)", m_path.c_str(), main.why.c_str());
		}

		// A valid tmp is a save that was fully written, so it is newer than
		// the backup.
		const std::string tmpPath = m_path + ".tmp";
		Candidate tmp = loadCandidate(tmpPath);
		if (tmp.valid) {
			m_values = std::move(tmp.values);
			m_source = Source::Temp;
			std::string why;
			// The terms run left to right and stop at the first failure, so .tmp is renamed only
			// when no main file is in its way. If any step fails the store stays dirty, and the
			// next flush writes everything again.
			m_dirty = !(mainGone && ::rename(tmpPath.c_str(), m_path.c_str()) == 0 && syncDirectoryOf(m_path, why));
			if (main.status != ReadStatus::Missing) {
				Log::warn("store", "restored saved data from the completed save '%s'", tmpPath.c_str());
			} else {
				Log::info("store", "'%s' is missing; restored saved data from '%s'", m_path.c_str(), tmpPath.c_str());
			}
			return;
		}
		const std::string bakPath = m_path + ".bak";
		Candidate bak = loadCandidate(bakPath);
		if (bak.valid) {
			m_values = std::move(bak.values);
			m_source = Source::Backup;
			// Rewrite the main file at the next flush; the backup stays as is
			// until then.
			m_dirty = true;
			if (main.status != ReadStatus::Missing) {
				Log::warn("store", "restored saved data from the last good copy '%s'", bakPath.c_str());
			} else {
				Log::info("store", "'%s' is missing; restored saved data from '%s'", m_path.c_str(), bakPath.c_str());
			}
			return;
		}
		// Here m_values is still empty and m_source still None. When all three files are missing,
		// as on a first start, nothing is logged.
		if (main.status != ReadStatus::Missing || bak.status != ReadStatus::Missing) {
			Log::warn("store", "no good copy of '%s' is left; starting with empty saved data", m_path.c_str());
		} else if (tmp.status != ReadStatus::Missing) {
			Log::info("store", "ignoring the unfinished first save '%s' (%s)", tmpPath.c_str(), tmp.why.c_str());
		}
	} catch (const std::exception& e) {
		// The exception may come after values were taken over, so both fields go back to the empty
		// state.
		m_values.clear();
		m_source = Source::None;
		Log::warn("store", "cannot load '%s' (%s); starting with empty saved data", m_path.c_str(), e.what());
	}
}

void KeyValueStore::setAsideDamaged() {
	for (int n = 0; n < kMaxDamagedCopies; ++n) {
		// Appended piece by piece: GCC 12 at -O3 reads `"." + std::string` as an overlapping copy (a false
		// -Wrestrict from the inlined string code).
		std::string name = m_path + ".damaged";
		if (n > 0) name.append(".").append(std::to_string(n));
		if (pathExists(name)) continue;
		if (::rename(m_path.c_str(), name.c_str()) == 0) {
			Log::warn("store", "kept the damaged file as '%s'", name.c_str());
		} else {
			Log::warn("store", "cannot move the damaged file aside to '%s' (%s)", name.c_str(), std::strerror(errno));
		}
		return;
	}
	Log::warn("store", "too many damaged copies of '%s'; leaving it in place", m_path.c_str());
}

void KeyValueStore::keepMainAsBackup() {
	// Only a valid main file may replace the backup, or one damaged file
	// could cost the last good copy.
	Candidate main = loadCandidate(m_path);
	if (!main.valid) return;
	const std::string bakPath = m_path + ".bak";
	// link fails when its target exists, so the old backup has to go first. In between, the valid
	// main file and the synced .tmp are both on disk. No backup yet, ENOENT, is the normal case
	// after a first save.
	if (::unlink(bakPath.c_str()) != 0 && errno != ENOENT) {
		Log::warn("store", "cannot replace '%s' (%s)", bakPath.c_str(), std::strerror(errno));
		return;
	}
	// A hard link keeps the main file in place throughout. Without link
	// support, rename: until the tmp file takes its place, load finds the
	// save in .tmp.
	if (::link(m_path.c_str(), bakPath.c_str()) == 0) return;
	if (::rename(m_path.c_str(), bakPath.c_str()) != 0) {
		Log::warn("store", "cannot keep '%s' as the last good copy (%s)", m_path.c_str(), std::strerror(errno));
	}
}

KeyValueStore::FlushResult KeyValueStore::flush() {
	if (m_path.empty()) {  // in memory: nothing to write
		m_dirty = false;
		return FlushResult::Durable;
	}
	std::string why;
	if (!m_dirty) {
		if (!m_syncPending) return FlushResult::Durable;
		if (!syncDirectoryOf(m_path, why)) {
			Log::warn("store", "'%s' is saved but its directory still cannot be synced (%s)", m_path.c_str(),
			          why.c_str());
			return FlushResult::WrittenNotDurable;
		}
		m_syncPending = false;
		return FlushResult::Durable;
	}
	const std::string tmpPath = m_path + ".tmp";
	try {
		std::string bytes;
		if (!encode(m_values, bytes, why)) {
			Log::warn("store", "cannot save '%s': %s", m_path.c_str(), why.c_str());
			return FlushResult::Failed;
		}
		if (!writeSynced(tmpPath, bytes, why)) {
			Log::warn("store", "cannot write '%s' (%s)", tmpPath.c_str(), why.c_str());
			::unlink(tmpPath.c_str());
			return FlushResult::Failed;
		}
		keepMainAsBackup();
		if (::rename(tmpPath.c_str(), m_path.c_str()) != 0) {
			Log::warn("store", "cannot replace '%s' (%s)", m_path.c_str(), std::strerror(errno));
			::unlink(tmpPath.c_str());
			// Undo the fallback rename of keepMainAsBackup, if it happened.
			if (!pathExists(m_path)) ::rename((m_path + ".bak").c_str(), m_path.c_str());
			return FlushResult::Failed;
		}
		// From here the new file is the save: whatever the sync says, writing
		// it again would change nothing.
		m_dirty = false;
		if (!syncDirectoryOf(m_path, why)) {
			Log::warn("store",
			          "'%s' is saved, but its directory cannot be synced (%s): a power cut may bring back "
			          "the save before it",
			          m_path.c_str(), why.c_str());
			m_syncPending = true;
			return FlushResult::WrittenNotDurable;
		}
		m_syncPending = false;
		return FlushResult::Durable;
	} catch (const std::exception& e) {
		Log::warn("store", "cannot save '%s' (%s)", m_path.c_str(), e.what());
		::unlink(tmpPath.c_str());
		return FlushResult::Failed;
	}
}

// The pointer leads into m_values and is good only until that entry is changed or removed, so the
// getters copy from it at once. wanted serves only the warning text.
template <class T>
const T* KeyValueStore::find(const std::string& key, const char* wanted) const {
	const auto it = m_values.find(key);
	if (it == m_values.end()) return nullptr;
	const T* value = std::get_if<T>(&it->second);
	if (!value) {
		Log::warn("store", "key '%s' holds a %s, read as %s; using the default", printable(key).c_str(),
		          typeName(it->second.index()), wanted);
	}
	return value;
}

int KeyValueStore::getInt(const std::string& key, int def) const {
	const int* value = find<int>(key, "int");
	// Only a null pointer selects def, so a stored 0 is returned as 0.
	return value ? *value : def;
}

bool KeyValueStore::getBool(const std::string& key, bool def) const {
	const bool* value = find<bool>(key, "bool");
	return value ? *value : def;
}

std::string KeyValueStore::getString(const std::string& key, const std::string& def) const {
	try {
		const std::string* value = find<std::string>(key, "string");
		return value ? *value : def;
	} catch (const std::exception& e) {
		Log::warn("store", "cannot read key '%s' (%s)", printable(key).c_str(), e.what());
		return std::string();
	}
}

bool KeyValueStore::contains(const std::string& key) const {
	return m_values.count(key) != 0;
}

std::vector<std::string> KeyValueStore::keys() const {
	std::vector<std::string> out;
	try {
		out.reserve(m_values.size());
		for (const auto& entry : m_values)
			out.push_back(entry.first);
	} catch (const std::exception& e) {
		Log::warn("store", "cannot list keys (%s)", e.what());
		// A partly filled list is dropped, so callers get all keys or none.
		out.clear();
	}
	return out;
}

void KeyValueStore::put(const std::string& key, Value value) {
	try {
		const auto it = m_values.find(key);
		if (it != m_values.end()) {
			// Variants compare equal only when the type matches too: replacing int 1 with bool
			// true is a change, while storing int 1 twice causes no write.
			if (it->second == value) return;
			it->second = std::move(value);
		} else {
			m_values.emplace(key, std::move(value));
		}
		// Reached only after the map was changed; if an allocation throws before that, the flag
		// stays as it was.
		m_dirty = true;
	} catch (const std::exception& e) {
		Log::warn("store", "cannot set key '%s' (%s)", printable(key).c_str(), e.what());
	}
}

void KeyValueStore::setInt(const std::string& key, int value) {
	// Naming the type picks the variant's alternative outright, without relying on conversion
	// rules.
	put(key, Value(std::in_place_type<int>, value));
}

void KeyValueStore::setBool(const std::string& key, bool value) {
	put(key, Value(std::in_place_type<bool>, value));
}

void KeyValueStore::setString(const std::string& key, const std::string& value) {
	try {
		// The string is copied here, before put and its own try block are entered, so this copy
		// needs its own handler.
		put(key, Value(std::in_place_type<std::string>, value));
	} catch (const std::exception& e) {
		Log::warn("store", "cannot set key '%s' (%s)", printable(key).c_str(), e.what());
	}
}

void KeyValueStore::remove(const std::string& key) {
	// erase returns the number of entries removed, so dropping an unknown key does not cause a
	// write.
	if (m_values.erase(key) != 0) m_dirty = true;
}

}  // namespace mv
