/*
 * Pins down the JSON parser from both sides. One test parses a document dense with features and
 * reads it back through the accessors; the other feeds texts that must be refused, then checks the
 * error message and the value left behind.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "armature/JsonValue.h"

namespace mv::test {
namespace {

TEST(JsonValueTest, ReadsNestedValuesEscapesAndMemberOrder) {
	JsonValue v;
	std::string error;
	ASSERT_TRUE(JsonValue::parse(
	    R"( {"b": [1, -2.5e2, true, null], "a": {"s": "tab\t \"q\" \u00e9 \ud83d\ude00 \/"}, "b": 3} )", v, error))
	    << error;
	ASSERT_TRUE(v.isObject());
	ASSERT_EQ(v.members().size(), 3u);
	EXPECT_EQ(v.members()[0].first, "b");
	EXPECT_EQ(v.members()[1].first, "a");
	// A repeated key: the first copy answers.
	const JsonValue* b = v.find("b");
	ASSERT_NE(b, nullptr);
	ASSERT_EQ(b->items().size(), 4u);
	EXPECT_EQ(b->items()[0].asNumber(), 1.0);
	EXPECT_EQ(b->items()[1].asNumber(), -250.0);
	EXPECT_TRUE(b->items()[2].asBool());
	EXPECT_TRUE(b->items()[3].isNull());
	EXPECT_EQ(v.find("a")->find("s")->asString(), "tab\t \"q\" \xc3\xa9 \xf0\x9f\x98\x80 /");
	// Reading the wrong kind answers the default.
	EXPECT_EQ(v.find("a")->asNumber(7.0), 7.0);
	EXPECT_EQ(v.find("missing"), nullptr);
	EXPECT_TRUE(b->members().empty());
}

TEST(JsonValueTest, RefusesWhatIsNotStrictJson) {
	const std::vector<std::string> bad = {
	    "",
	    "[1, 2,]",
	    "{\"a\": 1,}",
	    "{\"a\" 1}",
	    "01",
	    "+1",
	    "1.",
	    ".5",
	    "1e",
	    "1e999",
	    "NaN",
	    "tru",
	    "\"open",
	    "\"raw\ncontrol\"",
	    "\"bad \\x escape\"",
	    "\"\\ud83d alone\"",
	    "\"\\u12\"",
	    "[1] [2]",
	    std::string(JsonValue::kMaxDepth + 2, '[') + std::string(JsonValue::kMaxDepth + 2, ']'),
	};
	for (const std::string& text : bad) {
		// Cut to 40 characters because the nesting case is more than twice kMaxDepth long.
		SCOPED_TRACE(text.substr(0, 40));
		JsonValue v;
		std::string error;
		EXPECT_FALSE(JsonValue::parse(text, v, error));
		EXPECT_NE(error.find("byte"), std::string::npos) << error;
		// The result must be null even when earlier parts were well formed, as the 1 and 2 in "[1,
		// 2,]" are.
		EXPECT_TRUE(v.isNull());
	}
	// Nesting up to the limit is fine.
	JsonValue deep;
	std::string error;
	EXPECT_TRUE(
	    JsonValue::parse(std::string(JsonValue::kMaxDepth, '[') + std::string(JsonValue::kMaxDepth, ']'), deep, error))
	    << error;
}

}  // namespace
}  // namespace mv::test
