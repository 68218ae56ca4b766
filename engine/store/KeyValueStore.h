// KeyValueStore: the game's saved data, one file in the user's data directory.
//
// Values live in memory; set and remove change memory only, and flush writes
// the whole store to disk. A crash at any moment leaves a readable good copy
// on disk, and a damaged file is never silently thrown away: it is moved
// aside and the newest good copy is loaded instead. Main thread only.
//
// Files next to <path>:
//   <path>            the committed save
//   <path>.tmp        the next save while it is being written
//   <path>.bak        the save before the last flush (the last good copy)
//   <path>.damaged    a main file that failed to load, kept as evidence
//                     (.damaged.1, .damaged.2, ... when older ones exist)
//
// File format, all integers little-endian:
//   magic      7 bytes   "MVKV 1\n" (the digit is the format version)
//   count      u32       number of entries
//   entries    count times, sorted by key, keys unique:
//     type     u8        'i' int32, 'b' bool, 's' string
//     keyLen   u32       then keyLen bytes of key (any bytes)
//     valueLen u32       then valueLen bytes of value: 4 for 'i' (two's
//                        complement), 1 for 'b' (0 or 1), any for 's'
//   checksum   u64       64-bit FNV-1a of every byte before it
// A file is valid only when the checksum matches and the entries fill the
// space before it exactly, so truncation or any changed byte is caught.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace mv {

class KeyValueStore {
public:
	// Which file the contents came from when the store was opened.
	enum class Source {
		None,    // nothing valid on disk: the store started empty
		Main,    // <path>
		Temp,    // <path>.tmp, a complete save whose final rename was cut off
		Backup,  // <path>.bak, because the newer copies were missing or damaged
	};

	// --- Opening -----------------------------------------------------------

	// Opens the store saved at path (which must not be empty). Never fails: a
	// missing file gives an empty store without a warning; a damaged one is
	// reported, moved aside and replaced by the newest good copy, or by an
	// empty store when there is none. Never returns null.
	static std::unique_ptr<KeyValueStore> open(const std::string& path);

	// A store that lives in memory only: flush succeeds and writes nothing.
	static std::unique_ptr<KeyValueStore> createInMemory();

	KeyValueStore(const KeyValueStore&) = delete;
	KeyValueStore& operator=(const KeyValueStore&) = delete;
	// Does not flush: unsaved changes are lost, as after a crash.
	~KeyValueStore();

	// --- Reading -----------------------------------------------------------

	// The stored value, or def exactly when the key is missing. A key stored
	// with another type also gives def, with a "store" warning.
	int getInt(const std::string& key, int def) const;
	bool getBool(const std::string& key, bool def) const;
	std::string getString(const std::string& key, const std::string& def) const;

	// True when the key holds a value of any type.
	bool contains(const std::string& key) const;
	// Every key, sorted bytewise.
	std::vector<std::string> keys() const;

	// --- Writing (memory only until flush) ---------------------------------

	// Stores the value, replacing any value of any type under the key.
	void setInt(const std::string& key, int value);
	void setBool(const std::string& key, bool value);
	void setString(const std::string& key, const std::string& value);
	// Drops the key; a missing key is not an error.
	void remove(const std::string& key);

	// --- Saving ------------------------------------------------------------

	// What a flush achieved.
	enum class FlushResult {
		// The save on disk holds memory and will survive a power cut (also
		// when nothing had changed).
		Durable,
		// The save on disk holds memory and the next open reads it, but the
		// directory could not be synced, so a power cut might bring back the
		// save before it. Memory counts as saved: there is nothing to write
		// again. Each later flush tries the sync once more, and reports
		// Durable once it succeeds.
		WrittenNotDurable,
		// Nothing was replaced: the save on disk is the previous good one and
		// memory keeps its unsaved changes, which a later flush writes.
		Failed,
	};

	// Writes the whole store to disk (a new file beside the old, synced, then
	// renamed over it) and syncs the directory. Every result but Durable comes
	// with a "store" warning.
	FlushResult flush();

	// True when memory holds changes that flush has not written yet.
	bool hasUnsavedChanges() const { return m_dirty; }
	// True when the last write is in place but its directory sync failed.
	bool awaitsDirectorySync() const { return m_syncPending; }

	// The file, or "" for an in-memory store.
	const std::string& path() const { return m_path; }
	Source loadedFrom() const { return m_source; }

private:
	using Value = std::variant<int, bool, std::string>;

	explicit KeyValueStore(std::string path);

	// Fills memory from the best file on disk and sets the damaged ones aside.
	void load();
	// Moves the damaged main file to the first free ".damaged" name.
	void setAsideDamaged();
	// Makes the current main file the last good copy, if it is valid.
	void keepMainAsBackup();
	// Stores value under key, marking the store dirty only on a real change.
	void put(const std::string& key, Value value);
	// The value stored as T, or null (warning on a type mismatch).
	template <class T>
	const T* find(const std::string& key, const char* wanted) const;

	std::string m_path;
	std::map<std::string, Value> m_values;
	Source m_source = Source::None;
	bool m_dirty = false;
	bool m_syncPending = false;
};

}  // namespace mv
