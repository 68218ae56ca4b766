/*
 * Checks the exact text that quoting a string for JSON gives: a table of inputs with their
 * expected output for jsonQuote, then appendJsonQuoted adding to a string that already holds text.
 */
#include <string>

#include <gtest/gtest.h>

#include "base/JsonString.h"

namespace mv {
namespace {

using namespace std::string_literals;

TEST(JsonStringTest, QuotesEveryAwkwardCharacter) {
	struct Case {
		const char* what;
		std::string text;
		std::string json;
	};
	const Case cases[] = {
	    {"plain", "m_button", "\"m_button\""},
	    {"empty", "", "\"\""},
	    {"quote and backslash", "say \"hi\" \\o/", "\"say \\\"hi\\\" \\\\o/\""},
	    {"short escapes", "a\nb\rc\td\be\ff", "\"a\\nb\\rc\\td\\be\\ff\""},
	    {"other controls", "\x01\x1f\x7f", "\"\\u0001\\u001f\\u007f\""},
	    {"NUL inside", "a\0b"s, "\"a\\u0000b\""},
	    {"two-, three- and four-byte UTF-8 kept", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8c\x99",
	     "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8c\x99\""},
	    {"a stray continuation byte", "a\x80z", "\"a\\ufffdz\""},
	    {"a cut sequence at the end", "moon\xe2\x82", "\"moon\\ufffd\\ufffd\""},
	    {"an overlong slash", "\xc0\xaf", "\"\\ufffd\\ufffd\""},
	    {"an encoded surrogate", "\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""},
	    {"past U+10FFFF", "\xf4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},
	};
	for (const Case& c : cases) {
		EXPECT_EQ(jsonQuote(c.text), c.json) << c.what;
	}
}

TEST(JsonStringTest, AppendsAfterWhatIsThere) {
	std::string out = "{\"name\":";
	appendJsonQuoted(out, "\"x\"");
	EXPECT_EQ(out, "{\"name\":\"\\\"x\\\"\"");
}

}  // namespace
}  // namespace mv
