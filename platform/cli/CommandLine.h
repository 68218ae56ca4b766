// CommandLine: what the command lines of our programs share: splitting the
// arguments into options, and the value parsers.
//
// An option is "--name value" or "--name=value" when it takes a value, and
// "--name" alone when it does not; "-h" stands for "--help". Anything else is
// refused with a message that names the argument: an option the program does
// not have is "unknown", before any value is looked for.
#pragma once

#include <string>
#include <vector>

namespace mv::CommandLine {

// --- Options ---

struct Option {
	std::string name;   // "--size"
	std::string value;  // "" for an option without a value
};

// The options of one program.
struct OptionTable {
	std::vector<std::string> withValue;  // "--size", ...
	std::vector<std::string> alone;      // "--help", "--autoplay", ...
};

// Splits args (without the program name) into options, in order. False with
// a message in error for an unknown option, a missing value, a value given to
// an option without one, or an argument that is not an option.
bool split(const std::vector<std::string>& args, const OptionTable& table, std::vector<Option>& out,
           std::string& error);

// The text --version prints: "NAME VERSION\n".
std::string versionText(const char* program);

// --- Values ---

// A whole decimal integer in [min, max]; false (out untouched) otherwise.
bool parseInt(const std::string& text, long long min, long long max, long long& out);
// "WxH" with each side 16..8192.
bool parseSize(const std::string& text, int& width, int& height);
// "WxH" with each side in [minSide, maxSide].
bool parseSize(const std::string& text, int minSide, int maxSide, int& width, int& height);

}  // namespace mv::CommandLine
