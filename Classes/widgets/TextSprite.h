// TextSprite: the text node for numbers, counters and short codes, drawn with
// one atlas frame per character, all from one texture in a single batch.
//
// The caller gives a character set and as many frame names: frame k is the
// picture of character k (a character listed twice keeps its first frame).
// Every frame must be in the SpriteFrameCache and on the batch's texture; one
// that is not is logged at set-up and its character is drawn as a gap, like
// a character outside the set.
//
// Layout. "\n" breaks lines; lines are aligned left, centre or right inside
// the block, and the anchor point pins the block to the node's position:
// (0, 0.5) its left edge, (0.5, 0.5) its centre, (1, 0.5) its right edge.
// A character advances by its glyph's width plus the word space width; one
// outside the set leaves a gap of the undefined word width plus the word
// space width. Lines are a line height apart; the block is as wide as its
// widest line and a line height per line tall (an empty or trailing line
// counts). The node's content size stays zero: read the block's size with
// getTextSize(). Defaults come from the set's first glyph (width w, height
// h): undefined word width w, line height 1.1 h, no word space.
//
// A fresh node shows the first character of its set, centred on its position.
// An empty string hides every glyph and keeps the last text size.
//
// Cost. Glyph sprites are pooled children: a new string reuses them, the pool
// grows only for more drawable characters than ever before, and surplus
// glyphs are hidden. Every setter ignores the value already held. Setting a
// string of up to 15 characters that needs no more glyphs than the pool has
// allocates nothing, so callers may set a number every frame.
//
// Colour and opacity. The node cascades its opacity and tint to its glyphs
// (switched on at set-up), and takes a cascading parent's values like any
// node, so fades and tints on it or on a cascading parent reach every glyph.
// Switching cascading off leaves the glyphs at their own opaque white.
//
// The anchor is part of the layout: set it through TextSprite::setAnchorPoint.
// A change made through a plain Node pointer is laid out at the next draw.
//
// Owned by its parent like any node. Frame-loop thread only.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "base/Ref.h"
#include "sprite/SpriteBatchNode.h"

namespace mv {
class Renderer;
class Sprite;
class SpriteFrame;
}  // namespace mv

enum wtTextAlignment { wtTextAlignmentLeft = 0, wtTextAlignmentCenter = 1, wtTextAlignmentRight = 2 };

class TextSprite : public mv::SpriteBatchNode {
public:
	// Line height as a multiple of the first glyph's height.
	static constexpr float kLineHeightFactor = 1.1f;

	// --- Creation ---

	// A text node over the texture file (loaded through the texture cache),
	// with room for `capacity` glyphs before the pool grows. Null when the set
	// and the frame list differ in length, the set is empty, or the texture
	// does not load. Autoreleased.
	static TextSprite* create(const std::string& charSet, const std::vector<std::string>& frameNames,
	                          const std::string& textureFile, int capacity, wtTextAlignment alignment);

	// The frame names for k = first .. first + count - 1 of a printf pattern
	// with one %d ("combo_s_%d.png"); empty for count <= 0.
	static std::vector<std::string> frameNames(const char* pattern, int first, int count);

	// Set-up run by create().
	bool initWithCharacterSet(const std::string& charSet, const std::vector<std::string>& frameNames,
	                          const std::string& textureFile, int capacity, wtTextAlignment alignment);

	// --- Text ---

	// Shows text, laid out at once; the text already shown is a no-op. A null
	// pointer is the empty string.
	void setString(const std::string& text);
	void setString(const char* text);
	const std::string& getString() const { return m_text; }
	const std::string& getCharacterSet() const { return m_charSet; }

	// --- Layout (each setter re-lays the text unless the value is the one held) ---

	void setAlignment(wtTextAlignment alignment);
	wtTextAlignment getAlignment() const { return m_alignment; }
	void setLineHeight(float lineHeight);
	float getLineHeight() const { return m_lineHeight; }
	// Advance of a character outside the set (before the word space).
	void setUndefinedWordWidth(float width);
	float getUndefinedWordWidth() const { return m_undefinedWordWidth; }
	// Extra advance after every character (letter spacing; may be negative).
	void setWordSpaceWidth(float width);
	float getWordSpaceWidth() const { return m_wordSpaceWidth; }
	// Where the block is pinned to the node's position (see above).
	void setAnchorPoint(mv::Vec2 anchor);

	// The laid-out block: width of the widest line, height of all lines.
	mv::Size getTextSize() const { return m_textSize; }
	// Lines of the last layout.
	int getLineCount() const { return m_lineCount; }

	// Lays the current text out again; the setters call it.
	void updateText();

	// Opacity always scales the colour: textures hold premultiplied alpha.
	bool isOpacityModifyRGB() const { return true; }

	// --- Glyph pool (tests and tools) ---

	size_t getGlyphPoolSize() const { return m_pool.size(); }
	// Grows the pool to at least count hidden glyphs now, so a number that
	// gains digits in play makes no new sprite then. Call at set-up.
	void prepareGlyphs(size_t count);
	// Pool sprite i: the i-th drawable character of the text while visible.
	mv::Sprite* getGlyph(size_t i) const;

	// Catches up with an anchor changed through Node, then draws the batch.
	void visit(mv::Renderer& renderer, const mv::AffineTransform& parent, uint8_t parentOpacity,
	           mv::Color3B parentColor) override;

	TextSprite();

protected:
	~TextSprite() override;

private:
	struct LineEnd {
		float width;
		size_t glyphEnd;  // pool index one past the line's last glyph
	};

	mv::Sprite* glyphAt(size_t used, mv::SpriteFrame* frame);

	std::array<mv::RefPtr<mv::SpriteFrame>, 256> m_glyphs;  // by unsigned character; null: a gap
	std::vector<mv::RefPtr<mv::Sprite>> m_pool;
	std::vector<LineEnd> m_lines;  // scratch of the layout, kept for its capacity
	std::string m_charSet;
	std::string m_text;
	float m_lineHeight = 0.0f;
	float m_undefinedWordWidth = 0.0f;
	float m_wordSpaceWidth = 0.0f;
	mv::Size m_textSize;
	int m_lineCount = 1;
	wtTextAlignment m_alignment = wtTextAlignmentLeft;
	mv::Vec2 m_laidOutAnchor;
};
