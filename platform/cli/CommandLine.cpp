/*
 * Turns raw arguments into name and value pairs, checked against the program's own table, and
 * parses numbers and sizes strictly. The parsers report failure only by their result, while
 * split() also words the error. Both parseSize() forms rest on parseInt(), which does the range
 * checks.
 */
#include "cli/CommandLine.h"

#include <algorithm>
#include <charconv>

#ifndef MV_VERSION
#define MV_VERSION "unknown"
#endif

namespace mv::CommandLine {

namespace {

constexpr long long kSmallestSide = 16;
constexpr long long kLargestSide = 8192;

bool listed(const std::vector<std::string>& names, const std::string& name) {
	return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool split(const std::vector<std::string>& args, const OptionTable& table, std::vector<Option>& out,
           std::string& error) {
	// On failure out keeps the options read before the bad argument, so use it only after true.
	out.clear();
	for (size_t i = 0; i < args.size(); ++i) {
		const std::string& arg = args[i];
		if (arg == "-h") {
			out.push_back({"--help", ""});
			continue;
		}
		if (arg.rfind("--", 0) != 0 || arg.size() == 2) {
			error = "unexpected argument '" + arg + "'";
			return false;
		}
		const size_t equals = arg.find('=');
		// Without '=' equals is npos and substr takes the whole argument.
		const std::string name = arg.substr(0, equals);
		if (listed(table.alone, name)) {
			if (equals != std::string::npos) {
				error = name + " takes no value, got '" + arg + "'";
				return false;
			}
			out.push_back({name, ""});
		} else if (listed(table.withValue, name)) {
			if (equals != std::string::npos) {
				out.push_back({name, arg.substr(equals + 1)});
			} else if (i + 1 < args.size()) {
				// The next argument is consumed whatever it looks like: "--size --help" gives
				// --size the value "--help". "--size=" gives an empty value, not an error.
				out.push_back({name, args[++i]});
			} else {
				error = name + " needs a value";
				return false;
			}
		} else {
			error = "unknown flag '" + name + "'";
			return false;
		}
	}
	return true;
}

std::string versionText(const char* program) {
	return std::string(program) + " " + MV_VERSION + "\n";
}

bool parseInt(const std::string& text, long long min, long long max, long long& out) {
	long long v = 0;
	const char* end = text.data() + text.size();
	const auto [stop, error] = std::from_chars(text.data(), end, v);
	// from_chars skips no spaces and takes no '+', and reports overflow as an error. The stop test
	// refuses trailing text such as "12px".
	if (text.empty() || error != std::errc() || stop != end || v < min || v > max) return false;
	out = v;
	return true;
}

bool parseSize(const std::string& text, int& width, int& height) {
	return parseSize(text, static_cast<int>(kSmallestSide), static_cast<int>(kLargestSide), width, height);
}

bool parseSize(const std::string& text, int minSide, int maxSide, int& width, int& height) {
	// Splits at the first 'x': "640x480" gives "640" and "480", while "640x480x2" leaves "480x2",
	// which parseInt refuses. The outputs are written only once both sides pass.
	const size_t x = text.find('x');
	if (x == std::string::npos) return false;
	long long w = 0, h = 0;
	if (!parseInt(text.substr(0, x), minSide, maxSide, w) || !parseInt(text.substr(x + 1), minSide, maxSide, h)) {
		return false;
	}
	width = static_cast<int>(w);
	height = static_cast<int>(h);
	return true;
}

}  // namespace mv::CommandLine
