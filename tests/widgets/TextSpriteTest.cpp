/*
 * Checks how TextSprite turns a string into placed glyph sprites, using real atlases from the
 * generated asset root. A test creates a text in the fixture's scene, changes its string or a
 * setting, then reads frames and positions back from the visible sprites of the glyph pool.
 * Expected places are worked out from a table of glyph widths. Where a result is settled only when
 * the scene is visited, as with inherited opacity, the test calls draw() before reading it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "action/Actions.h"
#include "alloc/AllocationCounter.h"
#include "assets/FileUtils.h"
#include "renderer/Renderer.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrame.h"
#include "sprite/SpriteFrameCache.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "widgets/TextSprite.h"

#ifndef MV_ASSET_ROOT
#error "MV_ASSET_ROOT must name the generated asset root"
#endif

namespace mv::test {
namespace {

// "combo_s_%d.png" glyph widths: 0..9, then "+" and ","; all 48 high.
constexpr float kComboWidth[12] = {36, 32, 34, 34, 36, 34, 35, 34, 35, 36, 37, 23};
// One line is taller or shorter than its glyphs by the factor; heights in these tests are
// multiples of this value, not of 48.
constexpr float kComboLine = 48.0f * TextSprite::kLineHeightFactor;

// A snapshot of one shown sprite. The position is the glyph's left edge and the bottom of its
// line, measured from the text's own origin.
struct Glyph {
	SpriteFrame* frame;
	Vec2 position;
};

class TextSpriteTest : public EngineTest {
protected:
	// The asset root has to be set before the sheets are read from it. Both sheets are loaded
	// because some tests mix frames of the two, and a failed load stops the test before its body
	// runs.
	void SetUp() override {
		EngineTest::SetUp();
		director().getFileUtils().setAssetRoot(MV_ASSET_ROOT);
		ASSERT_TRUE(frames().addSpriteFramesWithFile("combo1.plist"));
		ASSERT_TRUE(frames().addSpriteFramesWithFile("scene/base.plist"));
	}

	void TearDown() override {
		EngineTest::TearDown();
		director().getFileUtils().setAssetRoot("");
	}

	SpriteFrameCache& frames() { return director().getSpriteFrameCache(); }
	SpriteFrame* frame(const std::string& name) { return frames().findFrame(name); }
	// Digits map to their own number, and combo(10) is the "+".
	SpriteFrame* combo(int k) { return frame("combo_s_" + std::to_string(k) + ".png"); }

	// The combo digits and "+", in the scene.
	TextSprite* makeCombo(wtTextAlignment alignment = wtTextAlignmentLeft, Node* parent = nullptr) {
		// Eleven characters need eleven names, 0 to 10; creation is refused when the counts
		// differ.
		TextSprite* text = TextSprite::create("0123456789+", TextSprite::frameNames("combo_s_%d.png", 0, 11),
		                                      "combo1.png", 8, alignment);
		// A failed creation is passed on as null, so that the calling test can report it.
		if (text) (parent ? parent : scene)->addChild(text);
		return text;
	}

	static std::vector<Glyph> visibleGlyphs(const TextSprite* text) {
		std::vector<Glyph> glyphs;
		// Sprites are used in the order of the text, with the unused ones hidden, so the result
		// reads as the string does, without its gaps and newlines.
		for (size_t i = 0; i < text->getGlyphPoolSize(); ++i) {
			const Sprite* sprite = text->getGlyph(i);
			if (sprite->isVisible()) glyphs.push_back({sprite->getDisplayFrame(), sprite->getPosition()});
		}
		return glyphs;
	}

	static std::vector<float> xs(const TextSprite* text) {
		std::vector<float> out;
		for (const Glyph& g : visibleGlyphs(text))
			out.push_back(g.position.x);
		return out;
	}

	// Visits the scene as a frame would, without a GL context; the quads drawn.
	uint32_t draw() {
		// A new renderer for each call starts the quad count afresh. Several tests ignore the
		// count and call this for the visit itself, which brings a pending layout and the
		// displayed colours up to date.
		Renderer renderer;
		renderer.setDryRun(true);
		scene->visit(renderer, AffineTransform(), 255, Color3B{});
		return renderer.getStats().quads;
	}
};

void expectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
	// Comparing sizes first keeps the loop inside both vectors. A failure here leaves only this
	// function, and the calling test goes on.
	ASSERT_EQ(actual.size(), expected.size());
	for (size_t i = 0; i < actual.size(); ++i)
		EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "glyph " << i;
}

// --- Set-up ---

TEST_F(TextSpriteTest, AFreshNodeShowsTheFirstCharacterCentredWithMetricsFromIt) {
	TextSprite* text = makeCombo();
	ASSERT_NE(text, nullptr);
	EXPECT_EQ(text->getString(), "0");
	// The node's content size stays empty; the measured block is reported by getTextSize()
	// instead.
	EXPECT_EQ(text->getContentSize(), Size());
	EXPECT_FLOAT_EQ(text->getUndefinedWordWidth(), kComboWidth[0]);
	EXPECT_FLOAT_EQ(text->getLineHeight(), kComboLine);
	EXPECT_FLOAT_EQ(text->getTextSize().width, kComboWidth[0]);
	EXPECT_FLOAT_EQ(text->getTextSize().height, kComboLine);
	const std::vector<Glyph> glyphs = visibleGlyphs(text);
	ASSERT_EQ(glyphs.size(), 1u);
	EXPECT_EQ(glyphs[0].frame, combo(0));
	// The default anchor is the centre, so a block 36 wide starts at x = -18.
	EXPECT_FLOAT_EQ(glyphs[0].position.x, -kComboWidth[0] / 2);
	EXPECT_FLOAT_EQ(glyphs[0].position.y, -kComboLine / 2);
	EXPECT_TRUE(frames().getMisses().empty());
}

TEST_F(TextSpriteTest, RefusesMismatchedOrEmptySetsAndATextureThatDoesNotLoad) {
	struct Case {
		const char* what;
		std::string set;
		std::vector<std::string> frames;
		std::string texture;
	};
	// The last two cases have matching counts, 0 and 0, then 2 and 2, so they show that an empty
	// set and an unloadable texture are refused on their own account.
	const Case cases[] = {
	    {"fewer frames", "012", TextSprite::frameNames("combo_s_%d.png", 0, 2), "combo1.png"},
	    {"more frames", "01", TextSprite::frameNames("combo_s_%d.png", 0, 3), "combo1.png"},
	    {"nothing to draw", "", {}, "combo1.png"},
	    {"no texture", "01", TextSprite::frameNames("combo_s_%d.png", 0, 2), "nope.png"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		LogCapture log;
		EXPECT_EQ(TextSprite::create(c.set, c.frames, c.texture, 4, wtTextAlignmentLeft), nullptr);
		EXPECT_FALSE(log.lines().empty());
	}
}

TEST_F(TextSpriteTest, FrameNamesCountFromTheFirstNumber) {
	// The last argument is a count and not the final number: 9 and 3 give 9, 10 and 11, without
	// padding to equal length.
	EXPECT_EQ(TextSprite::frameNames("base_num_%d.png", 9, 3),
	          (std::vector<std::string>{"base_num_9.png", "base_num_10.png", "base_num_11.png"}));
	EXPECT_TRUE(TextSprite::frameNames("base_num_%d.png", 0, 0).empty());
}

// --- Glyph map ---

TEST_F(TextSpriteTest, EachCharacterShowsItsFrameAndARepeatedOneKeepsItsFirst) {
	// Twelve names for twelve characters, paired by position and not by the number in the name:
	// ',' is at index 10 and gets base_num_11, '.' at index 11 gets base_num_13.
	std::vector<std::string> skipping = TextSprite::frameNames("base_num_%d.png", 0, 10);
	skipping.push_back("base_num_11.png");
	skipping.push_back("base_num_13.png");
	struct Case {
		const char* what;
		std::string set;
		std::vector<std::string> frames;
		std::string texture;
		std::string text;
		std::vector<std::string> shown;
	};
	// In "7077" the first 7 takes combo_s_1 and the 0 takes combo_s_2; the later 7s use up a name
	// each but change nothing. The byte 0xe9 is negative where char is signed, so a lookup must
	// treat it as unsigned. Its literal is split before the "0" because a hex escape would
	// otherwise take that digit in as well.
	const Case cases[] = {
	    {"frames skipping ':' and '+'",
	     "0123456789,.",
	     skipping,
	     "scene/base.png",
	     "1,5.",
	     {"base_num_1.png", "base_num_11.png", "base_num_5.png", "base_num_13.png"}},
	    {"a repeated character",
	     "7077",
	     {"combo_s_1.png", "combo_s_2.png", "combo_s_3.png", "combo_s_4.png"},
	     "combo1.png",
	     "707",
	     {"combo_s_1.png", "combo_s_2.png", "combo_s_1.png"}},
	    {"a character above 127",
	     "0\xe9",
	     {"combo_s_0.png", "combo_s_1.png"},
	     "combo1.png",
	     "\xe9"
	     "0",
	     {"combo_s_1.png", "combo_s_0.png"}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		TextSprite* text = TextSprite::create(c.set, c.frames, c.texture, 4, wtTextAlignmentLeft);
		ASSERT_NE(text, nullptr);
		text->setString(c.text);
		const std::vector<Glyph> glyphs = visibleGlyphs(text);
		ASSERT_EQ(glyphs.size(), c.shown.size());
		for (size_t i = 0; i < glyphs.size(); ++i)
			EXPECT_EQ(glyphs[i].frame, frame(c.shown[i])) << "glyph " << i;
	}
}

TEST_F(TextSpriteTest, AFrameThatIsMissingOrOnAnotherTextureShowsAsAGap) {
	LogCapture log;
	// "1" has no frame; "2" is a frame of another atlas.
	TextSprite* text = TextSprite::create("012", {"combo_s_0.png", "combo_s_missing.png", "base_num_2.png"},
	                                      "combo1.png", 4, wtTextAlignmentLeft);
	ASSERT_NE(text, nullptr);
	// Only the absent name is a cache miss. The base_num_2 frame is found, but it cannot be drawn
	// with the combo texture.
	EXPECT_EQ(frames().getMisses(), (std::vector<std::string>{"combo_s_missing.png"}));
	EXPECT_EQ(log.warnings("textsprite"), 1);
	text->setAnchorPoint(Vec2(0.0f, 0.5f));
	text->setString("0120");
	// Both unusable characters advance by the default gap of 36: the first 0 is at 0, the gaps
	// start at 36 and 72, and the last 0 is at 108.
	expectNear(xs(text), {0, 3 * kComboWidth[0]});
	draw();  // the batch holds only its own texture's sprites
}

TEST_F(TextSpriteTest, WithoutTheFirstFrameTheMetricsComeFromTheNextThatLoads) {
	// The first character, "x", has no frame to measure, so the default gap and line height must
	// come from "0".
	TextSprite* text =
	    TextSprite::create("x0", {"combo_s_missing.png", "combo_s_0.png"}, "combo1.png", 4, wtTextAlignmentLeft);
	ASSERT_NE(text, nullptr);
	EXPECT_FLOAT_EQ(text->getUndefinedWordWidth(), kComboWidth[0]);
	EXPECT_FLOAT_EQ(text->getLineHeight(), kComboLine);
}

// --- Layout ---

TEST_F(TextSpriteTest, OneLineAdvancesByGlyphWidthsGapsAndWordSpace) {
	const float w0 = kComboWidth[0], w1 = kComboWidth[1], w2 = kComboWidth[2];
	struct Case {
		const char* what;
		std::string text;
		float wordSpace;
		float undefinedWidth;  // < 0: keep the default (the first glyph's width)
		std::vector<float> x;
		float width;
	};
	// With widths 36, 32 and 34 for 0, 1 and 2, "1 2" at word space 3 runs so: the 1 starts at 0,
	// the gap at 35, the 2 at 74, and the width is 111. The word space after the last character
	// counts too. A string of gaps alone still has a width, 72, though it shows no glyph.
	const Case cases[] = {
	    {"two digits", "12", 0, -1, {0, w1}, w1 + w2},
	    {"a space outside the set", "1 2", 0, -1, {0, w1 + w0}, w1 + w0 + w2},
	    {"word space after every character", "12", 3, -1, {0, w1 + 3}, w1 + w2 + 6},
	    {"word space after a gap too", "1 2", 3, -1, {0, w1 + w0 + 6}, w1 + w0 + w2 + 9},
	    {"a chosen gap", "1 2", 0, 10, {0, w1 + 10}, w1 + 10 + w2},
	    {"only gaps", "  ", 0, -1, {}, 2 * w0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		TextSprite* text = makeCombo();
		// With the anchor on the left edge the first glyph starts at 0, so the expected places are
		// plain running sums.
		text->setAnchorPoint(Vec2(0.0f, 0.5f));
		text->setWordSpaceWidth(c.wordSpace);
		if (c.undefinedWidth >= 0) text->setUndefinedWordWidth(c.undefinedWidth);
		text->setString(c.text);
		expectNear(xs(text), c.x);
		EXPECT_FLOAT_EQ(text->getTextSize().width, c.width);
		EXPECT_FLOAT_EQ(text->getTextSize().height, kComboLine);
		EXPECT_EQ(text->getLineCount(), 1);
	}
}

TEST_F(TextSpriteTest, TheAnchorPinsTheBlockToThePosition) {
	// "12": 66 wide, one line high.
	const float width = kComboWidth[1] + kComboWidth[2];
	struct Case {
		Vec2 anchor;
		float left;
		float bottom;
	};
	const Case cases[] = {
	    {{0.5f, 0.5f}, -width / 2, -kComboLine / 2},  // centre
	    {{0.0f, 0.5f}, 0, -kComboLine / 2},           // left edge
	    {{1.0f, 0.5f}, -width, -kComboLine / 2},      // right edge
	    {{0.5f, 0.0f}, -width / 2, 0},                // bottom edge
	    {{0.5f, 1.0f}, -width / 2, -kComboLine},      // top edge
	};
	TextSprite* text = makeCombo();
	text->setString("12");
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.anchor.x << ", " << c.anchor.y);
		// Called on the TextSprite itself, this lays the text out at once; the positions are read
		// without a draw in between.
		text->setAnchorPoint(c.anchor);
		const std::vector<Glyph> glyphs = visibleGlyphs(text);
		ASSERT_EQ(glyphs.size(), 2u);
		EXPECT_FLOAT_EQ(glyphs[0].position.x, c.left);
		EXPECT_FLOAT_EQ(glyphs[1].position.x, c.left + kComboWidth[1]);
		EXPECT_FLOAT_EQ(glyphs[0].position.y, c.bottom);
		EXPECT_FLOAT_EQ(glyphs[1].position.y, c.bottom);
	}
}

TEST_F(TextSpriteTest, LinesAlignInsideABlockAsWideAsTheWidestLine) {
	// "12\n345" around its centre: the lines are 66 and 104 wide.
	const float top = kComboWidth[1] + kComboWidth[2];
	const float bottom = kComboWidth[3] + kComboWidth[4] + kComboWidth[5];
	const float left = -bottom / 2;
	const std::vector<float> secondLine = {left, left + kComboWidth[3], left + kComboWidth[3] + kComboWidth[4]};
	struct Case {
		wtTextAlignment alignment;
		float firstLineLeft;
	};
	// The block is 104 wide and starts at -52. The first line, 66 wide, leaves 38 spare: it starts
	// at -52 aligned left, at -33 centred and at -14 aligned right. The second line fills the
	// block and must not move.
	const Case cases[] = {
	    {wtTextAlignmentLeft, left},
	    {wtTextAlignmentCenter, left + (bottom - top) / 2},
	    {wtTextAlignmentRight, left + bottom - top},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.alignment);
		TextSprite* text = makeCombo(c.alignment);
		text->setString("12\n345");
		EXPECT_EQ(text->getLineCount(), 2);
		EXPECT_FLOAT_EQ(text->getTextSize().width, bottom);
		EXPECT_FLOAT_EQ(text->getTextSize().height, 2 * kComboLine);
		const std::vector<Glyph> glyphs = visibleGlyphs(text);
		ASSERT_EQ(glyphs.size(), 5u);
		expectNear({glyphs[0].position.x, glyphs[1].position.x}, {c.firstLineLeft, c.firstLineLeft + kComboWidth[1]});
		expectNear({glyphs[2].position.x, glyphs[3].position.x, glyphs[4].position.x}, secondLine);
		// The block is centred: the first line sits on the middle, the second below it.
		for (int i = 0; i < 2; ++i)
			EXPECT_FLOAT_EQ(glyphs[i].position.y, 0.0f);
		for (int i = 2; i < 5; ++i)
			EXPECT_FLOAT_EQ(glyphs[i].position.y, -kComboLine);
	}
}

TEST_F(TextSpriteTest, EmptyLinesCountTowardsTheHeightButHoldNoGlyph) {
	struct Case {
		const char* what;
		std::string text;
		int lines;
		std::vector<float> y;  // glyph bottoms, block centred
	};
	// Three lines centred reach from 1.5 line heights above the middle to 1.5 below, so their
	// bottoms are at 0.5, -0.5 and -1.5; the empty middle line takes up the -0.5. A trailing
	// newline opens a second line, which lifts the first one's bottom to 0.
	const Case cases[] = {
	    {"one line", "12", 1, {-kComboLine / 2, -kComboLine / 2}},
	    {"a trailing newline", "12\n", 2, {0, 0}},
	    {"an empty line between", "1\n\n2", 3, {kComboLine / 2, -1.5f * kComboLine}},
	    {"a line of gaps", "1\n  ", 2, {0}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		TextSprite* text = makeCombo(wtTextAlignmentCenter);
		text->setString(c.text);
		EXPECT_EQ(text->getLineCount(), c.lines);
		EXPECT_FLOAT_EQ(text->getTextSize().height, c.lines * kComboLine);
		std::vector<float> y;
		for (const Glyph& g : visibleGlyphs(text))
			y.push_back(g.position.y);
		expectNear(y, c.y);
	}
}

TEST_F(TextSpriteTest, AnEmptyStringHidesEveryGlyphAndKeepsTheSize) {
	TextSprite* text = makeCombo();
	text->setString("12\n345");
	const Size size = text->getTextSize();
	text->setString("");
	EXPECT_TRUE(visibleGlyphs(text).empty());
	// The size and line count still describe the last string that was not empty, here two lines;
	// the next such string measures afresh.
	EXPECT_EQ(text->getTextSize(), size);
	EXPECT_EQ(text->getLineCount(), 2);
	text->setString("7");
	EXPECT_EQ(visibleGlyphs(text).size(), 1u);
	EXPECT_FLOAT_EQ(text->getTextSize().width, kComboWidth[7]);
}

// --- Pool ---

TEST_F(TextSpriteTest, ThePoolGrowsForMoreGlyphsReusesItsSpritesAndHidesTheSurplus) {
	TextSprite* text = makeCombo();
	struct Step {
		const char* text;
		size_t pool;
		size_t shown;
	};
	// The pool grows only when a string needs more glyphs than it holds, and never shrinks: "12"
	// shows two of the five sprites, and "1234567" adds two more.
	const Step steps[] = {
	    {"12345", 5, 5}, {"12", 5, 2},   {"1 2\n3", 5, 3},  // gaps and newlines take no glyph
	    {"", 5, 0},      {"9876", 5, 4}, {"1234567", 7, 7},
	};
	// The sprites present before the first change. Each step must find the same pointers in the
	// same places, which shows that growing neither replaces nor reorders them.
	std::vector<const Sprite*> first;
	for (size_t i = 0; i < text->getGlyphPoolSize(); ++i)
		first.push_back(text->getGlyph(i));
	for (const Step& s : steps) {
		SCOPED_TRACE(s.text);
		text->setString(s.text);
		EXPECT_EQ(text->getGlyphPoolSize(), s.pool);
		// Hidden sprites remain children of the text, so the child count follows the pool and not
		// the string.
		EXPECT_EQ(text->getChildrenCount(), s.pool);
		EXPECT_EQ(visibleGlyphs(text).size(), s.shown);
		for (size_t i = 0; i < first.size(); ++i)
			EXPECT_EQ(text->getGlyph(i), first[i]);
		for (size_t i = 0; i < text->getGlyphPoolSize(); ++i)
			EXPECT_EQ(text->getGlyph(i)->getParent(), text);
	}
	const std::vector<Glyph> glyphs = visibleGlyphs(text);
	for (int k = 0; k < 7; ++k)
		EXPECT_EQ(glyphs[static_cast<size_t>(k)].frame, combo(k + 1));
}

TEST_F(TextSpriteTest, ShortStringsOfNoMoreGlyphsSetWithoutAllocating) {
	if (!AllocationCounter::isCounting()) GTEST_SKIP() << "allocations are not counted under sanitizers";
	TextSprite* text = makeCombo(wtTextAlignmentCenter);
	// Fifteen glyphs fill the pool beforehand; no later string needs more, so no sprite has to be
	// made while allocations are counted.
	text->setString("888888888888888");
	// Built before the counter is read, so that their own construction is not counted. None is
	// longer than 15 characters, which common standard libraries store inside the string object.
	const std::string numbers[] = {"1", "+12", "999999999999999", "3\n4", "", "1 2 3"};
	const uint64_t before = AllocationCounter::total();
	for (int round = 0; round < 3; ++round) {
		for (const std::string& number : numbers) {
			text->setString(number);
			text->setString(number.c_str());
		}
		text->setString("+1234");
	}
	EXPECT_EQ(AllocationCounter::total() - before, 0u);
}

// --- Setters on the value held ---

TEST_F(TextSpriteTest, SettingTheValueHeldLeavesTheLayoutAlone) {
	using Setter = void (*)(TextSprite*);
	struct Case {
		const char* what;
		Setter set;
	};
	// Each setter gets what the text already holds: the string "12" and right alignment from the
	// loop below, and the defaults for the rest.
	const Case cases[] = {
	    {"string", [](TextSprite* t) { t->setString(std::string("12")); }},
	    {"string from chars", [](TextSprite* t) { t->setString("12"); }},
	    {"anchor", [](TextSprite* t) { t->setAnchorPoint(Vec2(0.5f, 0.5f)); }},
	    {"alignment", [](TextSprite* t) { t->setAlignment(wtTextAlignmentRight); }},
	    {"line height", [](TextSprite* t) { t->setLineHeight(kComboLine); }},
	    {"undefined word width", [](TextSprite* t) { t->setUndefinedWordWidth(kComboWidth[0]); }},
	    {"word space", [](TextSprite* t) { t->setWordSpaceWidth(0.0f); }},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		TextSprite* text = makeCombo(wtTextAlignmentRight);
		text->setString("12");
		// A layout would put the glyph back.
		text->getGlyph(0)->setPosition(500.0f, 500.0f);
		c.set(text);
		EXPECT_EQ(text->getGlyph(0)->getPosition(), Vec2(500.0f, 500.0f));
		// The counter-check: a forced layout does move the glyph, so the unchanged position above
		// really shows that the setter did none.
		text->updateText();
		EXPECT_NE(text->getGlyph(0)->getPosition(), Vec2(500.0f, 500.0f));
	}
}

TEST_F(TextSpriteTest, AnAnchorChangedThroughTheNodeIsLaidOutAtTheNextDraw) {
	TextSprite* text = makeCombo();
	text->setString("12");
	// The cast calls the setter as code that knows only a Node would. The new anchor need not show
	// in the glyphs until a visit, so draw() has to come before the positions are read.
	static_cast<Node*>(text)->setAnchorPoint(Vec2(0.0f, 0.5f));
	draw();
	expectNear(xs(text), {0, kComboWidth[1]});
}

// --- Colour and opacity ---

TEST_F(TextSpriteTest, OpacityAndTintReachEveryGlyphIncludingLaterOnes) {
	Node* group = Node::create();
	group->setCascadeOpacityEnabled(true);
	group->setCascadeColorEnabled(true);
	group->setOpacity(128);
	scene->addChild(group);
	TextSprite* text = makeCombo(wtTextAlignmentLeft, group);
	text->setString("12");
	text->setOpacity(128);
	text->setColor(Color3B{255, 128, 0});
	text->setString("1234");  // two glyphs made after the fade
	draw();
	ASSERT_EQ(text->getGlyphPoolSize(), 4u);
	for (size_t i = 0; i < 4; ++i) {
		// Group and text are both at 128, and 128 * 128 / 255 is about 64. The group has no tint
		// of its own, so the text's colour arrives unchanged.
		EXPECT_EQ(text->getGlyph(i)->getDisplayedOpacity(), 64) << i;
		EXPECT_EQ(text->getGlyph(i)->getDisplayedColor(), (Color3B{255, 128, 0})) << i;
	}

	// A fade action on the text reaches the glyphs too: faded out, none
	// draws (the visit skips the subtree, so their own values go stale).
	group->setOpacity(255);
	// One quad for each of the four glyphs, the reference for the zero after the fade.
	EXPECT_EQ(draw(), 4u);
	text->runAction(FadeTo::create(0.5f, 0));
	// Longer than the fade's 0.5 seconds, so the action has finished and the opacity is exactly 0.
	driver.stepSeconds(0.6);
	EXPECT_EQ(draw(), 0u);
	EXPECT_EQ(text->getDisplayedOpacity(), 0);

	// Without cascading the glyphs keep their own opaque white.
	text->setCascadeOpacityEnabled(false);
	// The text itself is still at opacity 0 and tinted; with both cascades off, the next visit
	// must give the glyphs back their own values and not the parent's.
	text->setCascadeColorEnabled(false);
	draw();
	EXPECT_EQ(text->getGlyph(0)->getDisplayedOpacity(), 255);
	EXPECT_EQ(text->getGlyph(0)->getDisplayedColor(), Color3B{});
}

}  // namespace
}  // namespace mv::test
