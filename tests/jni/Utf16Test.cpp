/*
 * Checks the UTF-8 and UTF-16 conversions with tables of text pairs. Valid text goes through both
 * directions, while malformed text goes only through the direction that has to repair it, since
 * U+FFFD cannot be turned back into the bytes it replaced.
 */
#include <string>

#include <gtest/gtest.h>

#include "android/Utf16.h"

namespace mv {
namespace {

using namespace std::string_literals;

struct Case {
	const char* what;
	// Both strings carry their length, so the embedded NUL row stays three units long; built from
	// a plain literal it would end at the NUL.
	std::string utf8;
	std::u16string utf16;
};

// Text that survives both ways unchanged.
const Case kRoundTrips[] = {
    {"empty", "", u""},
    {"ascii", "Ninja 42", u"Ninja 42"},
    {"an embedded NUL", "a\0b"s, u"a\0b"s},
    {"two-byte", "caf\xC3\xA9", u"caf\u00E9"},
    {"three-byte", "\xE6\x9C\x88", u"\u6708"},
    {"an emoji (a surrogate pair)", "\xF0\x9F\x8C\x99!", u"\U0001F319!"},
    {"the last scalar", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
    {"JSON with quotes", "{\"name\":\"A\\\"y\"}", u"{\"name\":\"A\\\"y\"}"},
};

TEST(Utf16Test, ValidTextConvertsBothWaysUnchanged) {
	for (const Case& c : kRoundTrips) {
		EXPECT_EQ(Utf16::fromUtf8(c.utf8), c.utf16) << c.what;
		EXPECT_EQ(Utf16::toUtf8(c.utf16), c.utf8) << c.what;
	}
}

TEST(Utf16Test, MalformedUtf8BecomesReplacementCharacters) {
	// In these rows each bad byte gives its own U+FFFD: the cut-off \xE6\x9C gives two, not one.
	// An ASCII byte after a lone lead byte is kept.
	const Case cases[] = {
	    {"a stray continuation byte", "a\x80z", u"a\uFFFDz"},
	    {"a truncated sequence at the end", "ok\xE6\x9C", u"ok\uFFFD\uFFFD"},
	    {"a lead byte followed by ASCII", "\xC3(", u"\uFFFD("},
	    {"an overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
	    {"an overlong three-byte NUL", "\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD"},
	    {"an encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
	    {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
	    {"a byte no UTF-8 uses", "\xFF", u"\uFFFD"},
	};
	for (const Case& c : cases) {
		EXPECT_EQ(Utf16::fromUtf8(c.utf8), c.utf16) << c.what;
	}
}

TEST(Utf16Test, UnpairedSurrogatesBecomeReplacementCharacters) {
	// EF BF BD is U+FFFD in UTF-8. In the last row only the first \xD83C is replaced; the second
	// still pairs with \xDF19.
	const Case cases[] = {
	    {"a lone high surrogate", "a\xEF\xBF\xBD", u"a\xD83C"},
	    {"a lone low surrogate", "\xEF\xBF\xBDz", u"\xDF19z"},
	    {"a high surrogate before a non-surrogate", "\xEF\xBF\xBD!", u"\xD83C!"},
	    {"two high surrogates, then a pair", "\xEF\xBF\xBD\xF0\x9F\x8C\x99", u"\xD83C\xD83C\xDF19"},
	};
	for (const Case& c : cases) {
		EXPECT_EQ(Utf16::toUtf8(c.utf16), c.utf8) << c.what;
	}
}

}  // namespace
}  // namespace mv
