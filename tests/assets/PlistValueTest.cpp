/*
 * Pins down how PlistValue behaves for callers that read it without checking types first. One
 * table sends values of each kind through all the scalar accessors and states what converts and
 * what falls back to the caller's default. The second test builds a small atlas-like tree and
 * shows that wrong keys, indexes and kinds lead to a null value that can be queried further, that
 * iteration order is fixed, and that a copy can be changed without touching its source.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/PlistValue.h"

namespace mv {
namespace {

using Type = PlistValue::Type;

// How one value reads through each scalar accessor; nullopt means the
// accessor must give back its default.
struct ScalarCase {
	const char* name;
	PlistValue value;
	std::optional<int64_t> asInt;
	std::optional<double> asDouble;
	std::optional<bool> asBool;
	std::optional<std::string> asString;
};

// Each row is read with defaults that differ from its expected numbers, so a fallback cannot pass
// for a conversion.
TEST(PlistValueTest, ScalarAccessorsConvertOrGiveTheDefault) {
	constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
	constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
	const std::optional<int64_t> noInt;
	const std::optional<double> noDouble;
	const std::optional<bool> noBool;
	// A string converts only if the whole of it is a number, apart from spaces around it: " -7 "
	// gives -7, "12x" gives the default. Reals are cut toward zero (-3.75 gives -3) and clamped to
	// the int64_t range (1e300 gives the maximum). As a bool, any nonzero number is true, NaN
	// included, and words such as "YES" and "False" count as well.
	const ScalarCase cases[] = {
	    {"integer", PlistValue::makeInteger(42), 42, 42.0, true, "42"},
	    {"integer zero", PlistValue::makeInteger(0), 0, 0.0, false, "0"},
	    {"integer min", PlistValue::makeInteger(kMin), kMin, -9223372036854775808.0, true, "-9223372036854775808"},
	    {"real", PlistValue::makeReal(3.75), 3, 3.75, true, "3.75"},
	    {"negative real truncates toward zero", PlistValue::makeReal(-3.75), -3, -3.75, true, "-3.75"},
	    {"huge real clamps", PlistValue::makeReal(1e300), kMax, 1e300, true, "1e+300"},
	    {"huge negative real clamps", PlistValue::makeReal(-1e300), kMin, -1e300, true, "-1e+300"},
	    {"nan has no integer", PlistValue::makeReal(std::nan("")), noInt, noDouble, true, "nan"},
	    {"true", PlistValue::makeBool(true), 1, 1.0, true, "true"},
	    {"false", PlistValue::makeBool(false), 0, 0.0, false, "false"},
	    {"integer string", PlistValue::makeString("3"), 3, 3.0, true, "3"},
	    {"real string", PlistValue::makeString("3.5"), 3, 3.5, true, "3.5"},
	    {"padded signed string", PlistValue::makeString(" -7 "), -7, -7.0, true, " -7 "},
	    {"plus string", PlistValue::makeString("+8"), 8, 8.0, true, "+8"},
	    {"exponent string", PlistValue::makeString("1e3"), 1000, 1000.0, true, "1e3"},
	    {"zero string", PlistValue::makeString("0.0"), 0, 0.0, false, "0.0"},
	    {"number then junk", PlistValue::makeString("12x"), noInt, noDouble, noBool, "12x"},
	    {"rect string", PlistValue::makeString("{{2,3},{40,50}}"), noInt, noDouble, noBool, "{{2,3},{40,50}}"},
	    {"empty string", PlistValue::makeString(""), noInt, noDouble, noBool, ""},
	    {"yes string", PlistValue::makeString("YES"), noInt, noDouble, true, "YES"},
	    {"false string", PlistValue::makeString("False"), noInt, noDouble, false, "False"},
	    {"null", PlistValue(), noInt, noDouble, noBool, std::nullopt},
	    {"array", PlistValue::makeArray({PlistValue::makeInteger(1)}), noInt, noDouble, noBool, std::nullopt},
	    {"dict", PlistValue::makeDict(), noInt, noDouble, noBool, std::nullopt},
	};
	for (const ScalarCase& c : cases) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(c.value.asInt(-99), c.asInt.value_or(-99));
		// NaN is the one row that is real yet has no expected double. It equals nothing, itself
		// included, so the default check below leaves reals out.
		if (c.asDouble) {
			EXPECT_DOUBLE_EQ(c.value.asDouble(-0.5), *c.asDouble);
			EXPECT_FLOAT_EQ(c.value.asFloat(-0.5f), static_cast<float>(*c.asDouble));
		} else if (!c.value.isReal()) {
			EXPECT_EQ(c.value.asDouble(-0.5), -0.5);
		}
		// Asking with both defaults tells the cases apart: a converted value answers the same
		// twice, while a value with no bool form echoes true, then false.
		EXPECT_EQ(c.value.asBool(true), c.asBool.value_or(true));
		EXPECT_EQ(c.value.asBool(false), c.asBool.value_or(false));
		EXPECT_EQ(c.value.asString("def"), c.asString.value_or("def"));
	}
}

TEST(PlistValueTest, LookupsMissNeverFail) {
	// The tree is built from the inside out, each dictionary filled before it goes into its
	// parent, so nothing here relies on later changes to a child showing up there.
	PlistValue frame = PlistValue::makeDict();
	frame.set("frame", PlistValue::makeString("{{0,0},{8,8}}"));
	frame.set("rotated", PlistValue::makeBool(true));
	PlistValue frames = PlistValue::makeDict();
	// Added before a.png on purpose for the order check below: key order gives a.png first,
	// insertion order would not.
	frames.set("b.png", frame);
	frames.set("a.png", PlistValue::makeDict());
	PlistValue root = PlistValue::makeDict();
	root.set("frames", frames);
	root.set("list", PlistValue::makeArray({PlistValue::makeInteger(7), PlistValue::makeString("x")}));

	EXPECT_EQ(root["frames"]["b.png"]["frame"].asString(), "{{0,0},{8,8}}");
	EXPECT_TRUE(root.get("frames").get("b.png").get("rotated").asBool());
	EXPECT_TRUE(root.contains("frames"));
	EXPECT_FALSE(root.contains("Frames"));

	// Misses through any kind of value land on null, however deep.
	EXPECT_TRUE(root["nope"].isNull());
	EXPECT_EQ(root["nope"]["deeper"]["still"].asString("def"), "def");
	EXPECT_TRUE(root["list"]["key on an array"].isNull());
	// The list has two items, so index 2 is the first one past the end.
	EXPECT_TRUE(root["list"].at(2).isNull());
	// Indexing a dictionary by number gives null even though it has entries.
	EXPECT_TRUE(root["frames"].at(0).isNull());
	EXPECT_TRUE(root["list"].at(0)["key on an int"].isNull());
	EXPECT_EQ(root["list"].at(1).asString(), "x");
	EXPECT_EQ(root["nope"].size(), 0u);
	EXPECT_TRUE(root["nope"].entries().empty());
	EXPECT_TRUE(root["frames"].items().empty());

	// Dictionaries iterate in key order, arrays in item order.
	std::vector<std::string> names;
	for (const auto& [name, value] : root["frames"].entries())
		names.push_back(name);
	EXPECT_EQ(names, (std::vector<std::string>{"a.png", "b.png"}));
	ASSERT_EQ(root["list"].size(), 2u);
	EXPECT_EQ(root["list"].items()[0].asInt(), 7);

	// set replaces, and values compare deeply.
	PlistValue copy = root;
	EXPECT_EQ(copy, root);
	// Replaces the whole frames dictionary in the copy by an integer; the root must still hold its
	// two frames afterwards.
	copy.set("frames", PlistValue::makeInteger(1));
	EXPECT_EQ(copy["frames"].type(), Type::Integer);
	EXPECT_NE(copy, root);
	EXPECT_EQ(root["frames"].size(), 2u);
}

}  // namespace
}  // namespace mv
