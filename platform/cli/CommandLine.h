// CommandLine: the value parsers the command lines of our programs share.
#pragma once

#include <string>

namespace mv::CommandLine {

// A whole decimal integer in [min, max]; false (out untouched) otherwise.
bool parseInt(const std::string& text, long long min, long long max, long long& out);
// "WxH" with each side 16..8192.
bool parseSize(const std::string& text, int& width, int& height);

}  // namespace mv::CommandLine
