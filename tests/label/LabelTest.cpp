/*
 * Checks Label layout and the FontFace cache by what a caller can observe: box size, line count,
 * texture identity, drawn pixels and logged warnings. Many expectations compare two measurements
 * from sizeOf instead of naming a width, so they do not hang on one font's metrics. Where the
 * position of the text matters, inkOf scans the alpha of the label's image. The face cache and the
 * asset root outlive a single label, so the tests that count missing-font warnings or cached faces
 * purge the cache first, and the one that moves the root puts it back.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include <gtest/gtest.h>

#include "label/FontFace.h"
#include "label/Label.h"
#include "renderer/Texture2D.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace mv {
namespace {

using LabelTest = test::EngineTest;

// The rectangle of pixels with any coverage, in image pixels (top row 0).
struct Ink {
	// The minimums start at the largest int and the maximums at -1, so the first inked pixel sets
	// all four. With no ink maxX stays -1, which is what any() tests.
	int minX = std::numeric_limits<int>::max(), minY = std::numeric_limits<int>::max();
	int maxX = -1, maxY = -1;
	bool any() const { return maxX >= 0; }
};

Ink inkOf(const Image& image) {
	Ink ink;
	for (int y = 0; y < image.height; ++y) {
		for (int x = 0; x < image.width; ++x) {
			// Four bytes a pixel, rows top to bottom, alpha last: in an image 10 wide, pixel (2,
			// 1) has its alpha at (1 * 10 + 2) * 4 + 3 = 51. Faintly antialiased pixels count as
			// ink too.
			if (image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4 +
			               3] == 0)
				continue;
			ink.minX = std::min(ink.minX, x);
			ink.maxX = std::max(ink.maxX, x);
			ink.minY = std::min(ink.minY, y);
			ink.maxY = std::max(ink.maxY, y);
		}
	}
	return ink;
}

// Without a box the label fits its text, so its content size is the measure of the text. The empty
// font name selects the default font.
Size sizeOf(const std::string& text, const std::string& font = "", float fontSize = 20.0f) {
	return Label::create(text, font, fontSize)->getContentSize();
}

TEST_F(LabelTest, FitsTheTextItShows) {
	const Size one = sizeOf("a");
	const Size four = sizeOf("aaaa");
	EXPECT_GT(one.width, 0.0f);
	EXPECT_GT(one.height, 0.0f);
	// Four letters need not measure exactly four times one, hence the slack of 2; the height has
	// none, as it comes from the line and not the letters.
	EXPECT_NEAR(four.width, 4 * one.width, 2.0f);
	EXPECT_EQ(four.height, one.height);

	const Size twoLines = sizeOf("ab\nab");
	EXPECT_EQ(twoLines.width, sizeOf("ab").width);
	EXPECT_EQ(twoLines.height, 2 * one.height);
	EXPECT_EQ(Label::create("a\n\nb", "", 20)->getLineCount(), 3u) << "an empty line still takes its height";

	EXPECT_GT(sizeOf("a", "", 40).height, one.height);
	EXPECT_GT(sizeOf("Moon", "bold").width, sizeOf("Moon").width);
}

TEST_F(LabelTest, FractionalSizesRoundToWholePixels) {
	// 20.4 goes down to 20 and 20.5 up to 21, so each pair must measure exactly the same.
	EXPECT_EQ(sizeOf("Moon", "", 20.4f), sizeOf("Moon", "", 20.0f));
	EXPECT_EQ(sizeOf("Moon", "", 20.5f), sizeOf("Moon", "", 21.0f));
}

TEST_F(LabelTest, EmptyTextHasNoTextureAndKeepsItsBox) {
	Label* fit = Label::create("", "", 20);
	EXPECT_EQ(fit->getContentSize(), Size());
	EXPECT_EQ(fit->getTexture(), nullptr);
	EXPECT_EQ(fit->getLineCount(), 0u);
	Label* boxed = Label::create("", "", 20, Size(80, 30));
	EXPECT_EQ(boxed->getContentSize(), Size(80, 30));
	EXPECT_EQ(boxed->getTexture(), nullptr);
	Label* spaces = Label::create("   ", "", 20);
	EXPECT_EQ(spaces->getTexture(), nullptr) << "nothing visible, nothing uploaded";
}

TEST_F(LabelTest, WrapsAtSpacesWithinTheWidth) {
	const std::string text = "the quick brown fox jumps over the lazy dog";
	Label* label = Label::create(text, "", 20, Size(120, 0));
	EXPECT_GT(label->getLineCount(), 2u);
	EXPECT_EQ(label->getContentSize().width, 120.0f);
	EXPECT_LE(label->getTextSize().width, 120.0f);
	EXPECT_EQ(label->getContentSize().height, label->getTextSize().height) << "height 0 fits the lines";
	EXPECT_EQ(label->getTextSize().height, label->getLineCount() * sizeOf("x").height);

	// Each wrapped line is one the width allows: words stay whole.
	EXPECT_EQ(Label::create("lazy dog", "", 20, Size(sizeOf("lazy dog").width, 0))->getLineCount(), 1u);
	// One unit less than the exact fit is enough to push the second word down.
	EXPECT_EQ(Label::create("lazy dog", "", 20, Size(sizeOf("lazy dog").width - 1, 0))->getLineCount(), 2u);
	EXPECT_EQ(Label::create("lazy     dog", "", 20, Size(sizeOf("lazy").width + 2, 0))->getLineCount(), 2u)
	    << "the spaces at a break vanish";
}

TEST_F(LabelTest, AWordWiderThanTheBoxBreaksBetweenLetters) {
	// There is no space to break at, so more than one line can only come from splitting the word.
	Label* label = Label::create("abcdefghijklmnop", "", 20, Size(40, 0));
	EXPECT_GT(label->getLineCount(), 3u);
	EXPECT_LE(label->getTextSize().width, 40.0f);
	Label* narrow = Label::create("WW", "", 20, Size(1, 0));
	EXPECT_EQ(narrow->getLineCount(), 2u) << "one letter per line at least, never an endless loop";
}

TEST_F(LabelTest, AlignsTheTextInsideItsBox) {
	struct Case {
		TextHAlignment h;
		TextVAlignment v;
		float expectX;  // ink centre, as a fraction of the box
		float expectY;  // from the top
	};
	// The fractions are rough targets: the tolerance of 0.1 is 20 pixels across and 12 down in the
	// 200 x 120 box, which leaves room for the size of the text itself.
	const Case cases[] = {
	    {TextHAlignment::Left, TextVAlignment::Top, 0.1f, 0.1f},
	    {TextHAlignment::Center, TextVAlignment::Center, 0.5f, 0.5f},
	    {TextHAlignment::Right, TextVAlignment::Bottom, 0.9f, 0.9f},
	};
	const float w = 200, h = 120;
	for (const Case& c : cases) {
		Label* label = Label::create("Hi", "", 20, Size(w, h), c.h, c.v);
		ASSERT_EQ(label->getContentSize(), Size(w, h));
		const Ink ink = inkOf(label->getImage());
		ASSERT_TRUE(ink.any());
		const float cx = (ink.minX + ink.maxX) * 0.5f / w;
		const float cy = (ink.minY + ink.maxY) * 0.5f / h;
		EXPECT_NEAR(cx, c.expectX, 0.1f) << static_cast<int>(c.h);
		EXPECT_NEAR(cy, c.expectY, 0.1f) << static_cast<int>(c.v);
	}
	// Lines of a fitted block align against the widest one.
	Label* block = Label::create("WWWWWW\nii", "", 20, Size(), TextHAlignment::Right);
	const Image& image = block->getImage();
	Ink secondLine;
	// Both lines are equally high, so the second one fills the lower half; starting two rows
	// further down keeps clear of the first.
	for (int y = image.height / 2 + 2; y < image.height; ++y) {
		for (int x = 0; x < image.width; ++x) {
			if (image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4 +
			               3] != 0)
				secondLine.minX = std::min(secondLine.minX, x);
		}
	}
	EXPECT_GT(secondLine.minX, image.width / 2) << "the short line sits on the right";
}

TEST_F(LabelTest, TheSameTextDoesNotLayOutAgain) {
	Label* label = Label::create("score 10", "", 20);
	Texture2D* first = label->getTexture();
	ASSERT_NE(first, nullptr);
	// None of these three calls changes the layout, so the texture must remain the same object.
	label->setString("score 10");
	label->setFontSize(20.0f);
	label->setHorizontalAlignment(TextHAlignment::Left);
	EXPECT_EQ(label->getTexture(), first);
	label->setString("score 100");
	EXPECT_NE(label->getTexture(), first);
	EXPECT_GT(label->getContentSize().width, 0.0f);
	EXPECT_EQ(label->getString(), "score 100");
}

TEST_F(LabelTest, TheTextureMatchesTheBoxInPixels) {
	Label* label = Label::create("Moon", "", 20, Size(100.5f, 40));
	ASSERT_NE(label->getTexture(), nullptr);
	// A texture has whole pixels, so the 100.5 wide box is rounded up to 101 and no part of it is
	// cut off.
	EXPECT_EQ(label->getTexture()->getPixelsWide(), 101);
	EXPECT_EQ(label->getTexture()->getPixelsHigh(), 40);
	// With the identity transform the quad is in the label's own coordinates, where y grows
	// upwards while v grows downwards from the image's top row.
	const Quad q = label->buildQuad(AffineTransform::identity());
	EXPECT_FLOAT_EQ(q.tl.y, 40.0f);
	EXPECT_FLOAT_EQ(q.bl.y, 0.0f);
	EXPECT_FLOAT_EQ(q.tl.v, 0.0f) << "the image's top row on the box's top edge";
}

TEST_F(LabelTest, BadUtf8ShowsReplacementsInsteadOfFailing) {
	// The literal is split because b is a hex digit: written together, \xffb would be read as one
	// escape. 0xff never occurs in UTF-8, and 0xc3 announces a second byte that does not come.
	Label* label = Label::create(
	    "a\xff"
	    "b\xc3",
	    "", 20);
	EXPECT_EQ(label->getLineCount(), 1u);
	EXPECT_GT(label->getContentSize().width, sizeOf("ab").width);
	EXPECT_EQ(sizeOf("\xc3\xa9").width, sizeOf("e").width) << "two bytes, one letter";
	// The valid pair is one letter, while two lead bytes in a row give a replacement each and so a
	// wider text.
	EXPECT_LT(sizeOf("\xc3\xa9").width, sizeOf("\xc3\xc3").width);
}

// Resolves against the asset root in force at the time of the call, so the same name gives another
// path once the root has moved.
std::string assetPath(const char* name) {
	return Director::getInstance().getFileUtils().fullPath(name);
}

TEST_F(LabelTest, AMissingFontFallsBackToTheDefaultWithAWarning) {
	const Size expected = sizeOf("Moon");
	struct Case {
		const char* font;
		bool warns;
	};
	const Case cases[] = {
	    {"", false},
	    {"NoSuchFont", true},
	    {"fonts/Missing.ttf", true},
	    {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", true},  // a system path is no font name
	    {"../fonts/DejaVuSans.ttf", true},
	    {"spark.plist", true},
	};
	for (const Case& c : cases) {
		// An empty cache for each row, so the warning count does not depend on what earlier rows
		// looked up.
		FontFace::purgeCache();
		test::LogCapture log;
		Label* label = Label::create("Moon", c.font, 20);
		ASSERT_NE(label, nullptr) << c.font;
		EXPECT_EQ(label->getFontFile(), assetPath(FontFace::kDefaultFontFile)) << c.font;
		EXPECT_EQ(label->getContentSize(), expected) << c.font;
		EXPECT_EQ(log.warnings("label"), c.warns ? 1 : 0) << c.font;
	}
	EXPECT_EQ(Label::create("Moon", "bold", 20)->getFontFile(), assetPath(FontFace::kBoldFontFile));
	EXPECT_EQ(Label::create("Moon", FontFace::kBoldFontFile, 20)->getFontFile(), assetPath(FontFace::kBoldFontFile));
}

TEST_F(LabelTest, FontsComeFromTheAssetRootAndAMissingOneIsOneWarning) {
	// An asset root whose only font is a copy of the bold one, under the
	// default's name: labels draw with whatever the root ships.
	test::TempDir dir;
	std::filesystem::create_directories(dir.file("fonts"));
	// Has to come before the root moves, since assetPath must still find the bold font in the real
	// assets.
	std::filesystem::copy_file(assetPath(FontFace::kBoldFontFile), dir.file("fonts/DejaVuSans.ttf"));
	const Size regular = sizeOf("Moon");
	const Size bold = sizeOf("Moon", "bold");
	// If both fonts measured the same, the comparisons with bold below could not tell which file
	// was used.
	ASSERT_NE(regular, bold);
	// Faces already open would otherwise still be served from the old root.
	FontFace::purgeCache();
	director().getFileUtils().setAssetRoot(dir.path());
	test::LogCapture log;
	EXPECT_EQ(sizeOf("Moon"), bold) << "the root's own file, not a system font";
	EXPECT_EQ(sizeOf("Moon", "bold"), bold) << "the missing bold font falls back to the default";
	for (int i = 0; i < 3; ++i)
		Label::create("Moon", "bold", 20);
	// Four labels have asked for bold by now, the one in sizeOf and three in the loop.
	EXPECT_EQ(log.warnings("label"), 1) << "one line for the missing file, not one per label";

	// No font at all: the label keeps its box and draws nothing.
	FontFace::purgeCache();
	director().getFileUtils().setAssetRoot(dir.file("nothing-here"));
	test::LogCapture none;
	Label* fit = Label::create("Moon", "", 20);
	Label* boxed = Label::create("Moon", "bold", 20, Size(80, 30));
	EXPECT_EQ(fit->getTexture(), nullptr);
	EXPECT_EQ(fit->getFontFile(), "");
	EXPECT_EQ(boxed->getContentSize(), Size(80, 30));
	EXPECT_EQ(boxed->getTexture(), nullptr);
	// The first label misses the default file; the second misses the bold one and falls back to
	// the default, which has already been reported.
	EXPECT_EQ(none.warnings("label"), 2) << "one line per missing file";

	// The root comes later (a platform that makes an overlay first): the
	// next layout finds the font.
	director().getFileUtils().setAssetRoot(MV_TEST_ASSET_ROOT);
	// The text has to differ, as setting the same string would not lay out again. The cache is not
	// purged first: the earlier miss must not stick.
	fit->setString("Moon!");
	EXPECT_NE(fit->getTexture(), nullptr);
	EXPECT_EQ(fit->getFontFile(), assetPath(FontFace::kDefaultFontFile));
	// Leaves no faces or remembered misses from this test to the next.
	FontFace::purgeCache();
}

TEST_F(LabelTest, UnusableFontSizesWarnAndUseTheDefault) {
	const Size expected = sizeOf("Moon", "", Label::kDefaultFontSize);
	// NaN compares false with everything, so a plain check for size <= 0 would let it through.
	for (float size : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) {
		test::LogCapture log;
		Label* label = Label::create("Moon", "", size);
		EXPECT_EQ(label->getContentSize(), expected) << size;
		EXPECT_EQ(log.warnings("label"), 1) << size;
	}
}

TEST_F(LabelTest, LabelsShareOneFacePerFontFile) {
	FontFace::purgeCache();
	for (int i = 0; i < 5; ++i)
		Label::create("x", "", 10.0f + i);
	Label::create("x", "bold", 10);
	// Six labels in five sizes, but two files: the size is not part of what a face is cached by.
	EXPECT_EQ(FontFace::cachedCount(), 2u);
	EXPECT_EQ(FontFace::forName(""), FontFace::forName("")) << "the same face, not a second open";
}

}  // namespace
}  // namespace mv
