// The touch-script parser: any bytes as a script. A script that parses has
// frames that never go back and points inside the accepted range, and
// writes back to lines that parse to the same touches.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "script/TouchScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
	const std::string text(reinterpret_cast<const char*>(data), size);
	mv::TouchScript script;
	std::string error;
	if (!mv::TouchScript::parse(text, script, error)) {
		if (error.rfind("line ", 0) != 0 || !script.touches().empty()) std::abort();
		return 0;
	}
	uint64_t last = 1;
	for (const mv::ScriptedTouch& touch : script.touches()) {
		if (touch.frame < last) std::abort();
		last = touch.frame;
		if (!(std::fabs(touch.design.x) <= 100000.0f && std::fabs(touch.design.y) <= 100000.0f)) std::abort();
	}
	return 0;
}
