// FuzzQuiet: silences the log once per fuzz process; warnings are expected
// on every bad input and would only slow the run down.
#pragma once

#include "base/Log.h"

namespace mv::fuzz {

inline void quietLog() {
	static const bool done = [] {
		Log::setSink([](LogLevel, const char*, const char*) {});
		return true;
	}();
	(void)done;
}

}  // namespace mv::fuzz
