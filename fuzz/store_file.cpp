// The store's file loader: any bytes as the saved file, then a save and a
// second open, which must give back what the first one read.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "store/KeyValueStore.h"

namespace {

std::string folder() {
	static const std::string dir = [] {
		// Memory-backed when there is one: every input is written and synced.
		std::string pattern =
		    ::access("/dev/shm", W_OK) == 0 ? "/dev/shm/mv-fuzz-store-XXXXXX" : "/tmp/mv-fuzz-store-XXXXXX";
		const char* made = ::mkdtemp(pattern.data());
		if (!made) std::abort();
		static std::string removeAtExit = made;
		std::atexit([] {
			std::error_code ignored;
			std::filesystem::remove_all(removeAtExit, ignored);
		});
		return std::string(made);
	}();
	return dir;
}

void clear(const std::string& path) {
	for (const char* suffix : {"", ".tmp", ".bak", ".damaged", ".damaged.1"})
		::unlink((path + suffix).c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
	const std::string path = folder() + "/save.kv";
	clear(path);
	{
		std::ofstream out(path, std::ios::binary | std::ios::trunc);
		out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
	}
	auto store = mv::KeyValueStore::open(path);
	const auto keys = store->keys();
	for (const std::string& key : keys) {
		store->getInt(key, 0);
		store->getBool(key, false);
		store->getString(key, "");
	}
	store->setInt("fuzz", 1);
	if (store->flush() != mv::KeyValueStore::FlushResult::Durable) std::abort();
	auto again = mv::KeyValueStore::open(path);
	if (again->keys() != store->keys()) std::abort();
	clear(path);
	return 0;
}
