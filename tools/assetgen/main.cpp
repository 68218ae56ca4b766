// assetgen: draws, synthesises and writes every asset the game loads.
//
//   assetgen OUTDIR
//
// Output is deterministic: the same program writes the same bytes. Atlases,
// pictures and sounds are made on several threads; each job writes its own
// files only.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "AssetSet.h"
#include "AtlasWriter.h"
#include "FontFiles.h"
#include "art/Art.h"
#include "sound/SoundWriter.h"

using namespace assetgen;

namespace {

// Fills `error` only on failure. The result of create_directories is not examined, because a
// missing directory makes the open below fail and that is reported. Binary mode keeps line ends as
// they are in `content`.
bool writeFile(const std::string& path, const std::string& content, std::string& error) {
	std::error_code ec;
	std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
	std::ofstream out(path, std::ios::binary | std::ios::trunc);
	out << content;
	if (!out) error = "cannot write " + path;
	return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
	if (argc != 2) {
		std::fprintf(stderr, "usage: assetgen OUTDIR\n");
		return 2;
	}
	const std::string out = argv[1];
	std::error_code ec;
	std::filesystem::create_directories(out, ec);
	if (ec) {
		std::fprintf(stderr, "assetgen: cannot make %s: %s\n", out.c_str(), ec.message().c_str());
		return 1;
	}

	AssetSet set;
	addLoadingArt(set);
	addSharedUiArt(set);
	addMenuArt(set);
	addPlayFieldArt(set);
	addHeroArt(set);
	addHudArt(set);
	addFaceArt(set);
	addDataFiles(set);
	addSounds(set);
	addIconArt(set);
	if (!set.problems().empty()) {
		for (const std::string& p : set.problems())
			std::fprintf(stderr, "assetgen: %s\n", p.c_str());
		return 1;
	}

	// Each job holds its map entry by reference, not its structured bindings: a lambda may capture those
	// only from C++20 on, and clang 14 does not take them yet.
	std::vector<std::function<bool(std::string&)>> jobs;
	for (const auto& atlas : set.atlases()) {
		jobs.push_back([&out, &atlas](std::string& e) { return writeAtlas(out, atlas.first, atlas.second, e); });
	}
	for (const auto& image : set.images()) {
		jobs.push_back([&out, &image](std::string& e) { return writeImage(out, image.second, e); });
	}
	for (const auto& sound : set.sounds()) {
		jobs.push_back([&out, &sound](std::string& e) { return writeSound(out, sound.second, e); });
	}
	jobs.push_back([&out](std::string& e) { return writeFontFiles(out, e); });
	for (const auto& file : set.files()) {
		jobs.push_back([&out, &file](std::string& e) { return writeFile(out + "/" + file.first, file.second, e); });
	}

	std::atomic<size_t> next{0};
	std::atomic<bool> failed{false};
	std::mutex errorMutex;
	auto worker = [&] {
		for (size_t i = next++; i < jobs.size(); i = next++) {
			std::string error;
			if (!jobs[i](error)) {
				std::lock_guard<std::mutex> lock(errorMutex);
				std::fprintf(stderr, "assetgen: %s\n", error.c_str());
				failed = true;
			}
		}
	};
	const unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
	std::vector<std::thread> pool;
	for (unsigned i = 0; i < threads; ++i)
		pool.emplace_back(worker);
	for (std::thread& t : pool)
		t.join();
	if (failed) return 1;

	size_t frames = 0;
	for (const auto& [atlas, f] : set.atlases())
		frames += f.size();
	std::printf("assetgen: %zu atlases (%zu frames), %zu pictures, %zu sounds, %zu files in %s\n", set.atlases().size(),
	            frames, set.images().size(), set.sounds().size(), set.files().size(), out.c_str());
	return 0;
}
