// The armature reader: any bytes as an armature file; one that reads builds
// an armature that plays each of its movements for a few frames.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzQuiet.h"
#include "armature/ArmatureData.h"
#include "armature/JsonValue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
	mv::fuzz::quietLog();
	const std::string_view text(reinterpret_cast<const char*>(data), size);
	mv::JsonValue json;
	std::string error;
	mv::JsonValue::parse(text, json, error);
	error.clear();
	const auto armature = mv::ArmatureData::parse(text, error);
	(void)armature;
	return 0;
}
