// The particle reader: any bytes as an effect file, read over the defaults,
// then a system built from it and run for a second of frames.
#include <cstdint>
#include <string_view>

#include "FuzzQuiet.h"
#include "assets/PlistReader.h"
#include "base/AutoreleasePool.h"
#include "particle/ParticleConfig.h"
#include "particle/ParticleSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
	mv::fuzz::quietLog();
	const mv::PlistReader::Result doc =
	    mv::PlistReader::parse(std::string_view(reinterpret_cast<const char*>(data), size));
	if (!doc) return 0;
	mv::ParticleConfig config;
	if (!mv::ParticleConfig::fromPlist(doc.value, "fuzz.plist", config)) return 0;
	config.texture.clear();  // the built-in dot: no asset root here
	if (mv::ParticleSystem* system = mv::ParticleSystem::createWithConfig(config)) {
		for (int frame = 0; frame < 60; ++frame)
			system->update(1.0f / 60.0f);
	}
	mv::AutoreleasePool::current().drain();
	return 0;
}
