// The atlas loader: any bytes as an atlas's frame list over a small good
// texture, loaded through the director's frame cache, its frames asked for,
// and unloaded.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "FuzzQuiet.h"
#include "assets/FileUtils.h"
#include "base/AutoreleasePool.h"
#include "director/Director.h"
#include "renderer/Image.h"
#include "sprite/SpriteFrameCache.h"

namespace {

const std::string& root() {
	static const std::string dir = [] {
		// Memory-backed when there is one: every input is written and synced.
		std::string pattern =
		    ::access("/dev/shm", W_OK) == 0 ? "/dev/shm/mv-fuzz-atlas-XXXXXX" : "/tmp/mv-fuzz-atlas-XXXXXX";
		const char* made = ::mkdtemp(pattern.data());
		if (!made) std::abort();
		static std::string removeAtExit = made;
		std::atexit([] {
			std::error_code ignored;
			std::filesystem::remove_all(removeAtExit, ignored);
		});
		mv::Image texture;
		texture.width = 4;
		texture.height = 4;
		texture.rgba.assign(4 * 4 * 4, 200);
		if (!texture.writePng(std::string(made) + "/atlas.png")) std::abort();
		mv::Director::getInstance().getFileUtils().setAssetRoot(made);
		return std::string(made);
	}();
	return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
	mv::fuzz::quietLog();
	const std::string& dir = root();
	{
		std::ofstream out(dir + "/atlas.plist", std::ios::binary | std::ios::trunc);
		out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
	}
	mv::SpriteFrameCache& frames = mv::Director::getInstance().getSpriteFrameCache();
	if (frames.addSpriteFramesWithFile("atlas.plist")) {
		frames.removeSpriteFramesFromFile("atlas.plist");
	}
	mv::AutoreleasePool::current().drain();
	return 0;
}
