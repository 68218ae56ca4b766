/*
 * Covers turning property list XML into PlistValue trees, through PlistReader::parse for text in
 * memory and PlistReader::load for a file reached by FileUtils. Successful input is checked by
 * comparing the whole tree or chosen entries of it. Failing input must give ok == false and an
 * error that tells the cause, and the table of malformed documents also requires a null value and
 * exactly one "plist" warning. Where warnings are counted, the LogCapture is created before the
 * parse or load it has to observe.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stdlib.h>

#include "assets/FileUtils.h"
#include "assets/PlistReader.h"
#include "support/LogCapture.h"

namespace mv {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

PlistValue str(std::string s) {
	return PlistValue::makeString(std::move(s));
}
PlistValue num(int64_t i) {
	return PlistValue::makeInteger(i);
}
PlistValue list(PlistValue::Array items) {
	return PlistValue::makeArray(std::move(items));
}

// The shape of a texture atlas as packing tools write it.
const char* const kAtlas = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
	<dict>
		<key>frames</key>
		<dict>
			<key>hero_idle_0.png</key>
			<dict>
				<key>frame</key>
				<string>{{2,3},{40,50}}</string>
				<key>offset</key>
				<string>{0,-1}</string>
				<key>rotated</key>
				<false/>
				<key>sourceColorRect</key>
				<string>{{1,0},{40,50}}</string>
				<key>sourceSize</key>
				<string>{42,52}</string>
			</dict>
			<key>coin.png</key>
			<dict>
				<key>frame</key>
				<string>{{44,3},{16,16}}</string>
				<key>rotated</key>
				<true/>
			</dict>
		</dict>
		<key>metadata</key>
		<dict>
			<key>format</key>
			<integer>2</integer>
			<key>size</key>
			<string>{256,128}</string>
			<key>textureFileName</key>
			<string>atlas.png</string>
			<!-- packer comments are ignored -->
		</dict>
	</dict>
</plist>
)";

// Shared by the in-memory and the file test, so both paths must give the same tree. A failing
// ASSERT here leaves only this helper; the calling test goes on.
void expectAtlas(const PlistValue& atlas) {
	ASSERT_TRUE(atlas.isDict());
	const PlistValue& frames = atlas["frames"];
	ASSERT_EQ(frames.size(), 2u);
	std::vector<std::string> names;
	for (const auto& entry : frames.entries())
		names.push_back(entry.first);
	// The entries come back in key order: coin.png is first although the XML lists hero_idle_0.png
	// before it.
	EXPECT_EQ(names, (std::vector<std::string>{"coin.png", "hero_idle_0.png"}));
	const PlistValue& hero = frames["hero_idle_0.png"];
	EXPECT_EQ(hero["frame"].asString(), "{{2,3},{40,50}}");
	EXPECT_EQ(hero["sourceSize"].asString(), "{42,52}");
	EXPECT_TRUE(hero["rotated"].isBool());
	// The default passed is true, so a false result can only come from the stored value, not from
	// a failed lookup.
	EXPECT_FALSE(hero["rotated"].asBool(true));
	EXPECT_TRUE(frames["coin.png"]["rotated"].asBool());
	EXPECT_EQ(atlas["metadata"]["format"].asInt(), 2);
	EXPECT_EQ(atlas["metadata"]["textureFileName"].asString(), "atlas.png");
}

TEST(PlistReaderTest, ReadsATextureAtlas) {
	test::LogCapture log;
	const PlistReader::Result result = PlistReader::parse(kAtlas);
	ASSERT_TRUE(result.ok) << result.error;
	EXPECT_TRUE(result.error.empty());
	expectAtlas(result.value);
	EXPECT_EQ(log.warnings("plist"), 0);
}

// Runs a good, a broken and a missing file through load. The log counts add up over the three
// calls, so the order of the loads and checks matters.
TEST(PlistReaderTest, LoadsThroughFileUtils) {
	std::string pattern = (fs::temp_directory_path() / "mv-plist-XXXXXX").string();
	ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
	const fs::path root = pattern;
	fs::create_directories(root / "atlas");
	// The unnamed stream is destroyed at the end of the statement, which flushes and closes the
	// file before load reads it.
	std::ofstream(root / "atlas" / "hero.plist") << kAtlas;
	std::ofstream(root / "atlas" / "broken.plist") << "<plist>\n<dict>\n<key>a</key>\n</dict>\n</plist>\n";
	FileUtils files(root.string());
	test::LogCapture log;

	const PlistReader::Result atlas = PlistReader::load(files, "atlas/hero.plist");
	ASSERT_TRUE(atlas.ok) << atlas.error;
	expectAtlas(atlas.value);

	const PlistReader::Result broken = PlistReader::load(files, "atlas/broken.plist");
	EXPECT_FALSE(broken.ok);
	EXPECT_EQ(broken.error, "atlas/broken.plist: line 3: <key> 'a' has no value");
	// The good atlas added no warning, so the single one belongs to the broken file.
	EXPECT_EQ(log.warnings("plist"), 1);

	const PlistReader::Result missing = PlistReader::load(files, "atlas/missing.plist");
	EXPECT_FALSE(missing.ok);
	// Only the file name is required in the message; its wording is left open.
	EXPECT_NE(missing.error.find("atlas/missing.plist"), std::string::npos);
	// Both earlier files were read without trouble, so this one warning comes from the missing
	// file.
	EXPECT_EQ(log.warnings("files"), 1);

	std::error_code ec;
	fs::remove_all(root, ec);
}

// One array holds a sample of each element kind, and a single deep comparison checks kinds, values
// and order together.
TEST(PlistReaderTest, ReadsEveryValueKind) {
	const PlistReader::Result result = PlistReader::parse(R"(<plist><array>
		<string>plain</string>
		<string>a &amp; b &lt;c&gt; &#x263A;</string>
		<string><![CDATA[<raw> & ]]></string>
		<string/>
		<string>  padded  </string>
		<string> </string>
		<integer>-9223372036854775808</integer>
		<integer> +17 </integer>
		<real>2.5</real>
		<real>-1e-3</real>
		<real>7</real>
		<true/>
		<false/>
		<date>2024-01-02T03:04:05Z</date>
		<data>AP8A
			Zm9v</data>
		<dict/>
		<array/>
		<array><integer>1</integer><array><integer>2</integer><array><string>3</string></array></array></array>
	</array></plist>)");
	ASSERT_TRUE(result.ok) << result.error;
	// Items stand in the same order as in the XML. Spaces around an integer are dropped (" +17 "
	// gives 17) but kept in a string, a date stays text, and data becomes a string of raw bytes,
	// here with NULs inside, which is why that literal has the s suffix. Line breaks within the
	// base64 text do not count.
	const PlistValue expected = list({
	    str("plain"),
	    str("a & b <c> \xe2\x98\xba"),
	    str("<raw> & "),
	    str(""),
	    str("  padded  "),
	    str(" "),
	    num(std::numeric_limits<int64_t>::min()),
	    num(17),
	    PlistValue::makeReal(2.5),
	    PlistValue::makeReal(-1e-3),
	    PlistValue::makeReal(7.0),
	    PlistValue::makeBool(true),
	    PlistValue::makeBool(false),
	    str("2024-01-02T03:04:05Z"),
	    str("\0\xff\0foo"s),
	    PlistValue::makeDict(),
	    list({}),
	    list({num(1), list({num(2), list({str("3")})})}),
	});
	EXPECT_EQ(result.value, expected);
}

TEST(PlistReaderTest, AcceptsABareTopLevelValue) {
	const PlistReader::Result dict = PlistReader::parse("<dict><key>k</key><integer>1</integer></dict>");
	ASSERT_TRUE(dict.ok) << dict.error;
	EXPECT_EQ(dict.value["k"].asInt(), 1);
	// The document starts with a UTF-8 byte order mark and an XML declaration; both must be
	// skipped before the top-level value.
	const PlistReader::Result array = PlistReader::parse("\xef\xbb\xbf<?xml version=\"1.0\"?>\n<array><true/></array>");
	ASSERT_TRUE(array.ok) << array.error;
	EXPECT_EQ(array.value, list({PlistValue::makeBool(true)}));
}

TEST(PlistReaderTest, DecodesBase64Data) {
	// Padding may be left out: "Zm8" carries 3 * 6 = 18 bits, which makes the two bytes "fo" with
	// 2 bits over, the same as "Zm8=". Whitespace may fall anywhere, even inside a group of four.
	const std::pair<const char*, std::string> cases[] = {
	    {"", ""},
	    {"Zg==", "f"},
	    {"Zm8=", "fo"},
	    {"Zm9v", "foo"},
	    {"Zg", "f"},
	    {"Zm8", "fo"},
	    {"AAEC/f7/", "\x00\x01\x02\xfd\xfe\xff"s},
	    {"\n\tSGVs\n\tbG8s\r\n IHdv cmxk\n", "Hello, world"},
	    {"+/+/", "\xfb\xff\xbf"},
	};
	for (const auto& [text, bytes] : cases) {
		SCOPED_TRACE(text);
		const PlistReader::Result result = PlistReader::parse("<data>"s + text + "</data>");
		ASSERT_TRUE(result.ok) << result.error;
		EXPECT_EQ(result.value.asString(), bytes);
	}
}

// Writes all the opening tags, then all the closing ones: nested(2, "<array>", "</array>") gives
// "<array><array></array></array>". An empty close leaves every element open.
std::string nested(int depth, const char* open, const char* close) {
	std::string xml;
	for (int i = 0; i < depth; ++i)
		xml += open;
	for (int i = 0; i < depth; ++i)
		xml += close;
	return xml;
}

TEST(PlistReaderTest, NestingIsLimited) {
	const int limit = PlistReader::kMaxDepth;
	// The limit is inclusive: kMaxDepth levels still parse and one more fails. The next check
	// shows that the <plist> wrapper does not use up a level.
	EXPECT_TRUE(PlistReader::parse(nested(limit, "<array>", "</array>")).ok);
	EXPECT_TRUE(PlistReader::parse("<plist>" + nested(limit, "<array>", "</array>") + "</plist>").ok);
	test::LogCapture log;
	EXPECT_FALSE(PlistReader::parse(nested(limit + 1, "<array>", "</array>")).ok);
	EXPECT_FALSE(PlistReader::parse(nested(limit + 1, "<dict><key>k</key>", "</dict>")).ok);
}

struct BadCase {
	const char* name;
	std::string xml;
	// Matched as a substring of both the error and the log, so the line prefix and any further
	// detail may vary.
	const char* mentions;  // part of the expected error
};

TEST(PlistReaderTest, RejectsMalformedInputWithAClearError) {
	// Some rows fix which error wins. Two keys in a row blame the first one, 'a', as it is the one
	// without a value. 9223372036854775808 is one above the int64_t maximum and must be refused,
	// not wrapped or clamped. A hundred thousand unclosed arrays must end as malformed XML, not as
	// a nesting error.
	const BadCase cases[] = {
	    {"empty input", "", "malformed XML"},
	    {"only whitespace", "  \n ", "malformed XML"},
	    {"not XML", "hello", "malformed XML"},
	    {"unclosed tag", "<plist><dict><key>a</key><string>x</string></plist>", "malformed XML"},
	    {"cut off", "<plist><dict><key>a</key><str", "malformed XML"},
	    {"key without value", "<dict><key>a</key></dict>", "<key> 'a' has no value"},
	    {"two keys", "<dict><key>a</key><key>b</key><string>x</string></dict>", "<key> 'a' has no value"},
	    {"value where a key belongs", "<dict><string>x</string></dict>", "expected <key> in <dict>, found <string>"},
	    {"duplicate key", "<dict><key>a</key><true/><key>a</key><false/></dict>", "duplicate <key> 'a'"},
	    {"element inside a key", "<dict><key>a<b/></key><true/></dict>", "<key> may hold only text"},
	    {"unknown element", "<plist><dict><key>a</key><color>red</color></dict></plist>", "unknown element <color>"},
	    {"unknown top level", "<plist><set/></plist>", "unknown element <set>"},
	    {"bad integer", "<integer>12x</integer>", "bad integer '12x'"},
	    {"real as integer", "<integer>1.5</integer>", "bad integer"},
	    {"integer overflow", "<integer>9223372036854775808</integer>", "bad integer"},
	    {"empty integer", "<integer/>", "bad integer"},
	    {"bad real", "<real>1.2.3</real>", "bad real"},
	    {"empty real", "<real> </real>", "bad real"},
	    {"true with content", "<true>no</true>", "<true> must be empty"},
	    {"element inside a string", "<string>a<b/>c</string>", "<string> may hold only text"},
	    {"text inside a dict", "<dict>loose</dict>", "unexpected text inside <dict>"},
	    {"text inside an array", "<array><true/>x</array>", "unexpected text inside <array>"},
	    {"empty plist", "<plist/>", "exactly one value, found 0"},
	    {"two values in plist", "<plist><string/><string/></plist>", "exactly one value, found 2"},
	    {"two top-level values", "<string/><string/>", "one top-level element, found 2"},
	    {"bad base64 character", "<data>Zm9v!</data>", "invalid character"},
	    {"truncated base64", "<data>Zm9vZ</data>", "truncated base64"},
	    {"base64 after padding", "<data>Zg==Zg==</data>", "after '=' padding"},
	    {"too much padding", "<data>Zg===</data>", "truncated base64"},
	    {"deep array nesting", nested(1000, "<array>", "</array>"), "nested deeper than 256"},
	    {"deep dict nesting", "<plist>" + nested(1000, "<dict><key>k</key>", "</dict>") + "</plist>", "nested deeper"},
	    {"deep unclosed nesting", nested(100000, "<array>", ""), "malformed XML"},
	};
	for (const BadCase& c : cases) {
		SCOPED_TRACE(c.name);
		// A fresh capture for each row, so the count of one below belongs to this document alone.
		test::LogCapture log;
		const PlistReader::Result result = PlistReader::parse(c.xml);
		EXPECT_FALSE(result.ok);
		// A failed parse hands back no partial tree, even when valid elements came before the
		// fault.
		EXPECT_TRUE(result.value.isNull());
		EXPECT_NE(result.error.find(c.mentions), std::string::npos) << result.error;
		EXPECT_EQ(log.warnings("plist"), 1);
		EXPECT_TRUE(log.contains(c.mentions));
	}
}

TEST(PlistReaderTest, ErrorsNameTheLine) {
	test::LogCapture log;
	const PlistReader::Result semantic = PlistReader::parse(
	    "<plist>\n<dict>\n\t<key>a</key>\n\t<integer>1</integer>\n\t<integer>2</integer>\n</dict>\n</plist>");
	EXPECT_EQ(semantic.error, "line 5: expected <key> in <dict>, found <integer>");
	const PlistReader::Result syntax = PlistReader::parse("<plist>\n<dict>\n</array>\n</plist>");
	// rfind with position 0 can match only at the start, so this tests the prefix; the parser's
	// own detail after it is not fixed.
	EXPECT_EQ(syntax.error.rfind("line 3: malformed XML", 0), 0u) << syntax.error;
}

}  // namespace
}  // namespace mv
