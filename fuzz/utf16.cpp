// The JNI string conversions: any bytes as UTF-8 and as UTF-16 code units.
// Whatever comes in, what goes out is valid and survives a second trip.
#include "android/Utf16.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool validUtf16(const std::u16string& s) {
	for (size_t i = 0; i < s.size(); ++i) {
		const char16_t c = s[i];
		if (c >= 0xd800 && c <= 0xdbff) {
			if (i + 1 >= s.size() || s[i + 1] < 0xdc00 || s[i + 1] > 0xdfff) return false;
			++i;
		} else if (c >= 0xdc00 && c <= 0xdfff) {
			return false;
		}
	}
	return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
	const std::string utf8(reinterpret_cast<const char*>(data), size);
	const std::u16string wide = mv::Utf16::fromUtf8(utf8);
	if (!validUtf16(wide)) std::abort();
	// Valid UTF-16 goes to UTF-8 and back unchanged.
	const std::string narrow = mv::Utf16::toUtf8(wide);
	if (mv::Utf16::fromUtf8(narrow) != wide) std::abort();

	std::u16string units(size / 2, u'\0');
	for (size_t i = 0; i < units.size(); ++i)
		units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
	const std::string out = mv::Utf16::toUtf8(units);
	if (mv::Utf16::toUtf8(mv::Utf16::fromUtf8(out)) != out) std::abort();
	return 0;
}
