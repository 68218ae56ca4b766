// SavedData: the installation's one persistent key-value store, the
// documented process-wide store the game saves its profile in.
//
// The platform opens it once at start-up in the user's data directory; until
// then (and in logic tests that never open one) an in-memory store stands in,
// so reads give defaults and flushes go nowhere. Frame-loop thread only.
#pragma once

#include <string>

#include "store/KeyValueStore.h"

namespace mv {

class SavedData {
public:
	// The store in use.
	static KeyValueStore& store();

	// Opens "<dataDir>/save.kv" as the store (creating dataDir if needed) and
	// returns false, keeping the in-memory store, when the folder cannot be
	// made. Replaces any store opened before, without flushing it.
	static bool open(const std::string& dataDir);

	// Drops the store in use for a fresh in-memory one (between tests).
	static void closeForTests();

	// The file in use, or "" for the in-memory store.
	static std::string path();
};

}  // namespace mv
