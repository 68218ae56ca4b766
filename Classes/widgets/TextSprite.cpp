/*
 * Draws text as one child sprite per mapped character, each showing a frame of one shared texture.
 * Set-up fills a table from character byte to frame, takes default metrics from the first usable
 * frame and runs a first layout; later, setters that change a value run updateText again. Layout
 * takes two passes: pen positions line by line, then a shift of each line for anchor and
 * alignment. Sprites come from a pool that grows on demand, and those left over are hidden for
 * reuse.
 */
#include "widgets/TextSprite.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "base/Log.h"
#include "director/Director.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrame.h"
#include "sprite/SpriteFrameCache.h"

namespace {

// A pool reservation beyond this is a caller's slip, not a real text.
constexpr int kMaxReservedGlyphs = 256;
constexpr size_t kReservedLines = 4;

size_t slot(char ch) {
	// Plain char may be signed: byte 0xE9 would be -23 and turn into a huge index, where the cast
	// gives 233.
	return static_cast<unsigned char>(ch);
}

}  // namespace

TextSprite::TextSprite() = default;
TextSprite::~TextSprite() = default;

TextSprite* TextSprite::create(const std::string& charSet, const std::vector<std::string>& frameNames,
                               const std::string& textureFile, int capacity, wtTextAlignment alignment) {
	return mv::createAutoreleasedWith<TextSprite>(&TextSprite::initWithCharacterSet, charSet, frameNames, textureFile,
	                                              capacity, alignment);
}

std::vector<std::string> TextSprite::frameNames(const char* pattern, int first, int count) {
	MV_ASSERT(pattern != nullptr, "a frame name pattern");
	std::vector<std::string> names;
	if (count <= 0 || pattern == nullptr) return names;
	names.reserve(static_cast<size_t>(count));
	for (int k = first; k < first + count; ++k) {
		char name[128];
		const int length = std::snprintf(name, sizeof(name), pattern, k);
		if (length < 0) {
			// A failed format still adds an entry, so later names keep their place beside their
			// characters.
			names.emplace_back();
		} else if (static_cast<size_t>(length) < sizeof(name)) {
			names.emplace_back(name, static_cast<size_t>(length));
		} else {
			// The returned length leaves out the terminator, so the buffer is one longer for the
			// second try and is then cut back.
			std::string longName(static_cast<size_t>(length) + 1, '\0');
			std::snprintf(longName.data(), longName.size(), pattern, k);
			longName.resize(static_cast<size_t>(length));
			names.push_back(std::move(longName));
		}
	}
	return names;
}

bool TextSprite::initWithCharacterSet(const std::string& charSet, const std::vector<std::string>& frameNames,
                                      const std::string& textureFile, int capacity, wtTextAlignment alignment) {
	if (charSet.size() != frameNames.size()) {
		mv::Log::warn("textsprite", "%zu characters but %zu frames for '%s'", charSet.size(), frameNames.size(),
		              mv::Log::printable(textureFile).c_str());
		return false;
	}
	if (charSet.empty()) {
		mv::Log::warn("textsprite", "an empty character set for '%s'", mv::Log::printable(textureFile).c_str());
		return false;
	}
	mv::Director& director = mv::Director::getInstance();
	mv::Texture2D* texture = director.getTextureCache().addImage(textureFile);
	if (!texture) {
		mv::Log::warn("textsprite", "the texture '%s' does not load", mv::Log::printable(textureFile).c_str());
		return false;
	}
	if (!initWithTexture(texture)) return false;

	m_charSet = charSet;
	mv::SpriteFrameCache& frames = director.getSpriteFrameCache();
	mv::SpriteFrame* metricsFrame = nullptr;
	for (size_t k = 0; k < charSet.size(); ++k) {
		// The cache logs and records a missing frame itself.
		mv::SpriteFrame* frame = frames.loadFrame(frameNames[k]);
		// A batch draws its children with one texture, so a frame from another would show the
		// wrong pixels.
		if (frame && frame->getTexture() != texture) {
			mv::Log::warn("textsprite", "the frame '%s' is not on '%s'; its character shows as a gap",
			              mv::Log::printable(frameNames[k]).c_str(), mv::Log::printable(textureFile).c_str());
			frame = nullptr;
		}
		if (!frame) continue;
		if (!metricsFrame) metricsFrame = frame;
		mv::RefPtr<mv::SpriteFrame>& glyph = m_glyphs[slot(charSet[k])];
		// When a character occurs twice in the set, its first usable frame wins.
		if (!glyph) glyph = frame;
	}

	// Only vector capacity is reserved, no sprite is made: -5 reserves 1 and 1000 reserves 256,
	// and longer texts still grow the pool.
	m_pool.reserve(static_cast<size_t>(std::clamp(capacity, 1, kMaxReservedGlyphs)));
	m_lines.reserve(kReservedLines);

	// The set's first glyph gives the metrics; when its frame is missing, the
	// first one that exists does, so the other characters keep their spacing.
	const mv::Size first = metricsFrame ? metricsFrame->getOriginalSize() : mv::Size();
	m_textSize = first;
	m_undefinedWordWidth = first.width;
	m_lineHeight = first.height * kLineHeightFactor;

	// Fades and tints on this node reach its glyphs.
	setCascadeOpacityEnabled(true);
	setCascadeColorEnabled(true);

	MV_ASSERT(alignment >= wtTextAlignmentLeft && alignment <= wtTextAlignmentRight, "a text alignment");
	m_alignment = alignment;
	m_text.assign(1, charSet[0]);
	// The base version is called because this class's override could run updateText too, and the
	// layout is due just below.
	mv::Node::setAnchorPoint(mv::Vec2(0.5f, 0.5f));
	updateText();
	return true;
}

// --- Text ---

void TextSprite::setString(const std::string& text) {
	if (text == m_text) return;
	m_text = text;
	updateText();
}

void TextSprite::setString(const char* text) {
	if (text == nullptr) text = "";
	if (m_text == text) return;
	m_text.assign(text);
	updateText();
}

// --- Layout ---

void TextSprite::setAlignment(wtTextAlignment alignment) {
	MV_ASSERT(alignment >= wtTextAlignmentLeft && alignment <= wtTextAlignmentRight, "a text alignment");
	if (alignment == m_alignment) return;
	m_alignment = alignment;
	updateText();
}

void TextSprite::setLineHeight(float lineHeight) {
	if (lineHeight == m_lineHeight) return;
	m_lineHeight = lineHeight;
	updateText();
}

void TextSprite::setUndefinedWordWidth(float width) {
	if (width == m_undefinedWordWidth) return;
	m_undefinedWordWidth = width;
	updateText();
}

void TextSprite::setWordSpaceWidth(float width) {
	if (width == m_wordSpaceWidth) return;
	m_wordSpaceWidth = width;
	updateText();
}

void TextSprite::setAnchorPoint(mv::Vec2 anchor) {
	if (anchor == getAnchorPoint()) return;
	// Glyph positions have the anchor worked into them, so a new anchor needs a new layout.
	mv::Node::setAnchorPoint(anchor);
	updateText();
}

mv::Sprite* TextSprite::getGlyph(size_t i) const {
	return i < m_pool.size() ? m_pool[i].get() : nullptr;
}

void TextSprite::prepareGlyphs(size_t count) {
	// The first character's frame is just a placeholder; glyphAt swaps in the right one when the
	// sprite is used.
	mv::SpriteFrame* frame = m_glyphs[slot(m_charSet.empty() ? '\0' : m_charSet[0])].get();
	// count is a target for the pool's size, not an addition: with 3 sprites and a count of 5, two
	// are made.
	while (m_pool.size() < count) {
		mv::Sprite* sprite = frame ? mv::Sprite::createWithSpriteFrame(frame) : mv::Sprite::create();
		sprite->setAnchorPoint(mv::Vec2(0.0f, 0.0f));
		sprite->setVisible(false);
		m_pool.emplace_back(sprite);
		addChild(sprite);
	}
}

// used must not exceed the pool's size. When equal, the new sprite lands at index used, which the
// second pass of updateText relies on.
mv::Sprite* TextSprite::glyphAt(size_t used, mv::SpriteFrame* frame) {
	if (used < m_pool.size()) {
		mv::Sprite* sprite = m_pool[used].get();
		sprite->setVisible(true);
		if (!sprite->isFrameDisplayed(frame)) sprite->setDisplayFrame(frame);
		return sprite;
	}
	mv::Sprite* sprite = mv::Sprite::createWithSpriteFrame(frame);
	sprite->setAnchorPoint(mv::Vec2(0.0f, 0.0f));
	m_pool.emplace_back(sprite);
	addChild(sprite);
	return sprite;
}

void TextSprite::updateText() {
	// Recorded before the early return, so an empty text does not make visit lay out again on each
	// draw.
	m_laidOutAnchor = getAnchorPoint();
	// Taken before the layout adds sprites: new ones are all in use, so only these older ones may
	// need hiding.
	const size_t poolSize = m_pool.size();
	if (m_text.empty()) {
		for (const mv::RefPtr<mv::Sprite>& sprite : m_pool)
			sprite->setVisible(false);
		return;
	}

	// Pen positions first, line by line; the block's size is known only at the end.
	m_textSize = mv::Size(0.0f, m_lineHeight);
	m_lineCount = 1;
	m_lines.clear();
	mv::Vec2 pen;
	size_t used = 0;
	// The walk goes byte by byte, so a multi-byte UTF-8 character counts as several lookups.
	for (const char ch : m_text) {
		if (ch == '\n') {
			if (pen.x > 0.0f && pen.x > m_textSize.width) m_textSize.width = pen.x;
			// The second value is one past the line's last glyph: "AB\nC", all mapped, gives ends
			// 2 and 3.
			m_lines.push_back({pen.x, used});
			// m_lineCount is not yet raised here, so the second line starts one line height below
			// the first.
			pen = mv::Vec2(0.0f, -static_cast<float>(m_lineCount) * m_lineHeight);
			++m_lineCount;
			m_textSize.height = m_lineHeight * static_cast<float>(m_lineCount);
			continue;
		}
		mv::SpriteFrame* frame = m_glyphs[slot(ch)].get();
		if (!frame) {
			// An unmapped character moves the pen but takes no sprite, so glyph indices can lag
			// behind text positions.
			pen.x += m_undefinedWordWidth + m_wordSpaceWidth;
			continue;
		}
		mv::Sprite* sprite = glyphAt(used, frame);
		sprite->setPosition(pen);
		++used;
		// The space is added after the last character too: widths 10 and 12 with a space of 1 make
		// a line of 24.
		pen.x += sprite->getContentSize().width + m_wordSpaceWidth;
	}
	if (pen.x > 0.0f && pen.x > m_textSize.width) m_textSize.width = pen.x;
	// The last line has no newline to close it, so it is recorded here.
	m_lines.push_back({pen.x, used});

	for (size_t i = used; i < poolSize; ++i)
		m_pool[i]->setVisible(false);

	// Pin the block by the anchor, then shift each line inside it.
	const mv::Vec2 anchor = getAnchorPoint();
	const float width = m_textSize.width;
	// Example: width 100, two lines of height 20 and a centre anchor give (-50, 0); the lines
	// start at Y 0 and -20, so the block spans -20 to 20.
	const mv::Vec2 origin(-width * anchor.x, (1.0f - anchor.y) * m_textSize.height - m_lineHeight);
	size_t glyph = 0;
	for (const LineEnd& line : m_lines) {
		mv::Vec2 offset = origin;
		if (m_alignment == wtTextAlignmentCenter) {
			// A line of 60 in a block of 100 moves right by 20 when centred, by 40 when
			// right-aligned.
			offset.x += width * 0.5f - line.width * 0.5f;
		} else if (m_alignment == wtTextAlignmentRight) {
			offset.x += width - line.width;
		}
		for (; glyph < line.glyphEnd; ++glyph) {
			mv::Sprite* sprite = m_pool[glyph].get();
			sprite->setPosition(sprite->getPosition() + offset);
		}
	}
}

void TextSprite::visit(mv::Renderer& renderer, const mv::AffineTransform& parent, uint8_t parentOpacity,
                       mv::Color3B parentColor) {
	// Catches an anchor set past this class's override, such as by a direct call of
	// Node::setAnchorPoint.
	if (getAnchorPoint() != m_laidOutAnchor) updateText();
	SpriteBatchNode::visit(renderer, parent, parentOpacity, parentColor);
}
