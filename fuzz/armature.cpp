// The armature reader: any bytes as an armature file.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzQuiet.h"
#include "armature/ArmatureData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
	mv::fuzz::quietLog();
	const std::string_view text(reinterpret_cast<const char*>(data), size);
	std::string error;
	const auto armature = mv::ArmatureData::parse(text, error);
	(void)armature;
	return 0;
}
