/*
 * Builds the literal in one pass: ASCII bytes go through a switch of escapes, while bytes from
 * 0x80 up are checked as whole UTF-8 sequences and then copied or replaced.
 */
#include "base/JsonString.h"

#include <cstdint>

namespace mv {

namespace {

// The length of the valid UTF-8 sequence starting at text[at], or 0.
size_t validSequenceAt(std::string_view text, size_t at) {
	const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
	const uint8_t lead = byte(at);
	size_t length = 0;
	uint32_t lowest = 0;
	uint32_t code = 0;
	// Leads 0xc0 and 0xc1 could only start overlong forms of ASCII, and leads above 0xf4 only
	// codes past U+10FFFF, so both fall through to 0.
	if (lead >= 0xc2 && lead <= 0xdf) {
		length = 2;
		code = lead & 0x1fu;
		lowest = 0x80;
	} else if (lead >= 0xe0 && lead <= 0xef) {
		length = 3;
		code = lead & 0x0fu;
		lowest = 0x800;
	} else if (lead >= 0xf0 && lead <= 0xf4) {
		length = 4;
		code = lead & 0x07u;
		lowest = 0x10000;
	} else {
		return 0;
	}
	if (text.size() - at < length) return 0;
	for (size_t i = 1; i < length; ++i) {
		const uint8_t next = byte(at + i);
		if ((next & 0xc0u) != 0x80u) return 0;
		code = (code << 6) | (next & 0x3fu);
	}
	// E0 80 80 decodes to 0, below 0x800, and is refused as overlong; ED A0 80 decodes to 0xd800,
	// a surrogate.
	if (code < lowest || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
	return length;
}

}  // namespace

void appendJsonQuoted(std::string& out, std::string_view text) {
	static constexpr char kHex[] = "0123456789abcdef";
	out += '"';
	for (size_t i = 0; i < text.size();) {
		const auto c = static_cast<uint8_t>(text[i]);
		if (c >= 0x80) {
			const size_t length = validSequenceAt(text, i);
			if (length == 0) {
				out += "\\ufffd";
				++i;
			} else {
				out.append(text.substr(i, length));
				i += length;
			}
			continue;
		}
		switch (c) {
			case '"':
				out += "\\\"";
				break;
			case '\\':
				out += "\\\\";
				break;
			case '\n':
				out += "\\n";
				break;
			case '\r':
				out += "\\r";
				break;
			case '\t':
				out += "\\t";
				break;
			case '\b':
				out += "\\b";
				break;
			case '\f':
				out += "\\f";
				break;
			default:
				if (c < 0x20 || c == 0x7f) {
					out += "\\u00";
					out += kHex[c >> 4];
					out += kHex[c & 0xf];
				} else {
					out += static_cast<char>(c);
				}
		}
		++i;
	}
	out += '"';
}

std::string jsonQuote(std::string_view text) {
	std::string out;
	out.reserve(text.size() + 2);
	appendJsonQuoted(out, text);
	return out;
}

}  // namespace mv
