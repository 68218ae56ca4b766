/*
 * Turns command-line text into bounded numbers. parseSize cuts the text at its 'x' and sends both
 * halves through parseInt, and neither function writes its outputs until everything has passed.
 */
#include "cli/CommandLine.h"

#include <charconv>

namespace mv::CommandLine {

namespace {

constexpr long long kSmallestSide = 16;
constexpr long long kLargestSide = 8192;

}  // namespace

bool parseInt(const std::string& text, long long min, long long max, long long& out) {
	long long v = 0;
	const char* end = text.data() + text.size();
	const auto [stop, error] = std::from_chars(text.data(), end, v);
	// stop must reach the end, so "12px" fails, and a number too big for long long comes back in
	// error.
	if (text.empty() || error != std::errc() || stop != end || v < min || v > max) return false;
	out = v;
	return true;
}

bool parseSize(const std::string& text, int& width, int& height) {
	// Splits at the first 'x': "640x480x2" leaves "480x2" for the height, which parseInt refuses.
	const size_t x = text.find('x');
	if (x == std::string::npos) return false;
	long long w = 0, h = 0;
	if (!parseInt(text.substr(0, x), kSmallestSide, kLargestSide, w) ||
	    !parseInt(text.substr(x + 1), kSmallestSide, kLargestSide, h)) {
		return false;
	}
	width = static_cast<int>(w);
	height = static_cast<int>(h);
	return true;
}

}  // namespace mv::CommandLine
