// The command lines: any bytes split at NUL into arguments, parsed as the
// headless runner's and the desktop game's, and the shared value parsers.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "desktop/DesktopOptions.h"
#include "headless/RunnerOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
	std::vector<std::string> args(1);
	for (size_t i = 0; i < size; ++i) {
		if (data[i] == 0) {
			args.emplace_back();
		} else {
			args.back().push_back(static_cast<char>(data[i]));
		}
	}

	mv::RunnerOptions runner;
	std::string error;
	if (!mv::RunnerOptions::parse(args, runner, error) && error.empty()) std::abort();

	mv::DesktopOptions desktop;
	error.clear();
	const auto lookup = [&args](const char*) -> const char* { return args.size() > 1 ? args[1].c_str() : nullptr; };
	if (!mv::DesktopOptions::parse(args, lookup, desktop, error) && error.empty()) std::abort();

	for (const std::string& arg : args) {
		long long n = 0;
		if (mv::CommandLine::parseInt(arg, -1000, 1000, n) && (n < -1000 || n > 1000)) std::abort();
		int w = 0, h = 0;
		if (mv::CommandLine::parseSize(arg, w, h) && (w < 16 || h < 16 || w > 8192 || h > 8192)) std::abort();
	}
	return 0;
}
