/*
 * Converts text between UTF-8 and UTF-16 by decoding each character to its code point and encoding
 * it again. Both directions put U+FFFD in place of what they cannot decode and carry on behind it.
 */
#include "android/Utf16.h"

#include <cstdint>

namespace mv::Utf16 {

namespace {

constexpr char16_t kReplacement = u'\uFFFD';

bool isContinuation(unsigned char byte) {
	return (byte & 0xC0) == 0x80;
}

// The caller must pass a scalar value, as nothing is checked here. U+00E9 takes the two-byte
// branch and becomes C3 A9.
void appendUtf8(std::string& out, uint32_t c) {
	if (c < 0x80) {
		out += static_cast<char>(c);
	} else if (c < 0x800) {
		out += static_cast<char>(0xC0 | (c >> 6));
		out += static_cast<char>(0x80 | (c & 0x3F));
	} else if (c < 0x10000) {
		out += static_cast<char>(0xE0 | (c >> 12));
		out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
		out += static_cast<char>(0x80 | (c & 0x3F));
	} else {
		out += static_cast<char>(0xF0 | (c >> 18));
		out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
		out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
		out += static_cast<char>(0x80 | (c & 0x3F));
	}
}

}  // namespace

std::u16string fromUtf8(std::string_view utf8) {
	std::u16string out;
	// Enough for any input, since no byte yields more than one unit.
	out.reserve(utf8.size());
	size_t i = 0;
	while (i < utf8.size()) {
		const unsigned char lead = static_cast<unsigned char>(utf8[i]);
		if (lead < 0x80) {
			out += static_cast<char16_t>(lead);
			++i;
			continue;
		}
		size_t length = 0;
		uint32_t c = 0;
		uint32_t lowest = 0;
		if ((lead & 0xE0) == 0xC0) {
			length = 2;
			c = lead & 0x1F;
			lowest = 0x80;
		} else if ((lead & 0xF0) == 0xE0) {
			length = 3;
			c = lead & 0x0F;
			lowest = 0x800;
		} else if ((lead & 0xF8) == 0xF0) {
			length = 4;
			c = lead & 0x07;
			lowest = 0x10000;
		}
		// A stray continuation byte leaves length at 0, and a sequence cut off by the end fails
		// the bounds test before any byte past it is read.
		bool valid = length != 0 && i + length <= utf8.size();
		for (size_t k = 1; valid && k < length; ++k) {
			const unsigned char next = static_cast<unsigned char>(utf8[i + k]);
			valid = isContinuation(next);
			// Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
			c = (c << 6) | (next & 0x3F);
		}
		// Overlong forms, UTF-16 surrogates and values past U+10FFFF are not
		// characters.
		valid = valid && c >= lowest && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
		if (!valid) {
			out += kReplacement;
			// Moves on by one byte only, so the next one gets its own chance as a lead. The
			// overlong C0 80 gives two U+FFFD.
			++i;
			continue;
		}
		if (c < 0x10000) {
			out += static_cast<char16_t>(c);
		} else {
			// U+1F600 leaves 0xF600 here, which splits into D83D and DE00.
			c -= 0x10000;
			out += static_cast<char16_t>(0xD800 + (c >> 10));
			out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
		}
		i += length;
	}
	return out;
}

std::string toUtf8(std::u16string_view utf16) {
	std::string out;
	out.reserve(utf16.size());
	for (size_t i = 0; i < utf16.size(); ++i) {
		const uint32_t unit = utf16[i];
		// A high surrogate counts only with a low one right behind it; D83D DE00 gives U+1F600
		// again, and the extra increment skips the second half.
		if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
		    utf16[i + 1] <= 0xDFFF) {
			appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00u));
			++i;
		} else if (unit >= 0xD800 && unit <= 0xDFFF) {
			appendUtf8(out, kReplacement);
		} else {
			appendUtf8(out, unit);
		}
	}
	return out;
}

}  // namespace mv::Utf16
