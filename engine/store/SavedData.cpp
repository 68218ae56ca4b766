/*
 * Keeps one store for the whole program in a static slot. The slot starts with an in-memory store,
 * so store() works before open, and a failed open leaves the current store in place.
 */
#include "store/SavedData.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "base/Log.h"

namespace mv {

namespace {

std::unique_ptr<KeyValueStore>& slot() {
	static std::unique_ptr<KeyValueStore> store = KeyValueStore::createInMemory();
	return store;
}

}  // namespace

KeyValueStore& SavedData::store() {
	return *slot();
}

bool SavedData::open(const std::string& dataDir) {
	std::error_code error;
	std::filesystem::create_directories(dataDir, error);
	if (error) {
		Log::warn("store", "cannot create the data folder '%s': %s; progress will not be saved", dataDir.c_str(),
		          error.message().c_str());
		return false;
	}
	// The assignment destroys the previous store, so references obtained from store() earlier must
	// not be used afterwards.
	slot() = KeyValueStore::open((std::filesystem::path(dataDir) / "save.kv").string());
	return true;
}

void SavedData::closeForTests() {
	slot() = KeyValueStore::createInMemory();
}

std::string SavedData::path() {
	return slot()->path();
}

}  // namespace mv
