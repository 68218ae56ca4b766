/*
 * Lays UTF-8 text out as lines of glyphs and draws them into one white texture whose alpha holds
 * the glyph coverage. A setter that changes something calls relayout, which rebuilds everything
 * from the text: code points, glyphs and advances in parallel arrays, then line breaks, content
 * size and image. breakLines and rasterise index those arrays and count on the face and pixel size
 * relayout has just set. When relayout stops early there is no texture, and draw does nothing.
 */
#include "label/Label.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "base/Log.h"
#include "label/FontFace.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"

namespace mv {

namespace {

// A code point that takes no room and draws nothing (line breaks, controls).
constexpr uint32_t kNoGlyph = 0xffffffffu;
// Texture2D refuses larger sides.
constexpr int kMaxTextureSide = 8192;

bool isSpace(char32_t c) {
	return c == U' ' || c == U'\t';
}

// UTF-8 to code points; each malformed sequence becomes one U+FFFD.
void decodeUtf8(const std::string& text, std::vector<char32_t>& out) {
	out.clear();
	const size_t n = text.size();
	size_t i = 0;
	while (i < n) {
		const unsigned char lead = static_cast<unsigned char>(text[i]);
		int extra = 0;
		char32_t cp = 0;
		// The smallest code point that needs a sequence this long. A lower result is an overlong
		// form: C0 80 decodes to 0, below 0x80, and is refused.
		char32_t least = 0;
		if (lead < 0x80) {
			cp = lead;
		} else if ((lead & 0xe0) == 0xc0) {
			extra = 1;
			cp = lead & 0x1f;
			least = 0x80;
		} else if ((lead & 0xf0) == 0xe0) {
			extra = 2;
			cp = lead & 0x0f;
			least = 0x800;
		} else if ((lead & 0xf8) == 0xf0) {
			extra = 3;
			cp = lead & 0x07;
			least = 0x10000;
		} else {
			out.push_back(0xfffd);
			++i;
			continue;
		}
		size_t j = i + 1;
		bool ok = true;
		for (int k = 0; k < extra; ++k, ++j) {
			if (j >= n || (static_cast<unsigned char>(text[j]) & 0xc0) != 0x80) {
				ok = false;
				break;
			}
			// Each continuation byte adds six bits: C3 A9 starts as 3, then (3 << 6) | 0x29 gives
			// 0xE9.
			cp = (cp << 6) | (static_cast<unsigned char>(text[j]) & 0x3f);
		}
		if (!ok || cp < least || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) {
			out.push_back(0xfffd);
			// A broken sequence resumes at the byte that broke it, which may start a good
			// character: E2 82 41 gives one U+FFFD, then 'A'. A complete sequence with a forbidden
			// value is skipped whole.
			i = ok ? j : std::max(j, i + 1);
			continue;
		}
		out.push_back(cp);
		i = j;
	}
}

int fontPixels(float fontSize) {
	return std::clamp(static_cast<int>(std::lround(fontSize)), 1, Label::kMaxFontPixels);
}

float checkedFontSize(float fontSize) {
	if (std::isfinite(fontSize) && fontSize >= 1.0f) return fontSize;
	Log::warn("label", "font size %g is not usable: using %g", static_cast<double>(fontSize),
	          static_cast<double>(Label::kDefaultFontSize));
	return Label::kDefaultFontSize;
}

int pixelsUp(float points) {
	return static_cast<int>(std::ceil(points));
}

}  // namespace

Label::Label() = default;
Label::~Label() = default;

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                     TextHAlignment hAlignment, TextVAlignment vAlignment) {
	return createAutoreleasedWith<Label>(&Label::initWithText, text, fontName, fontSize, dimensions, hAlignment,
	                                     vAlignment);
}

bool Label::initWithText(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                         TextHAlignment hAlignment, TextVAlignment vAlignment) {
	if (!Node::init()) return false;
	setAnchorPoint({0.5f, 0.5f});
	m_text = text;
	m_fontName = fontName;
	m_fontSize = checkedFontSize(fontSize);
	// A negative side becomes 0, which lets that axis take its size from the text.
	m_dimensions = Size(std::max(dimensions.width, 0.0f), std::max(dimensions.height, 0.0f));
	m_hAlignment = hAlignment;
	m_vAlignment = vAlignment;
	m_face = FontFace::forName(fontName);
	relayout();
	return true;
}

// --- Text and layout ---

void Label::setString(const std::string& text) {
	if (text == m_text) return;
	m_text = text;
	relayout();
}

void Label::setFontName(const std::string& fontName) {
	if (fontName == m_fontName) return;
	m_fontName = fontName;
	m_face = FontFace::forName(fontName);
	relayout();
}

void Label::setFontSize(float fontSize) {
	// Checked before the comparison, so an unusable size that falls back to the one already set
	// costs no new layout.
	fontSize = checkedFontSize(fontSize);
	if (fontSize == m_fontSize) return;
	m_fontSize = fontSize;
	relayout();
}

void Label::setDimensions(Size dimensions) {
	dimensions = Size(std::max(dimensions.width, 0.0f), std::max(dimensions.height, 0.0f));
	if (dimensions == m_dimensions) return;
	m_dimensions = dimensions;
	relayout();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
	if (alignment == m_hAlignment) return;
	m_hAlignment = alignment;
	relayout();
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
	if (alignment == m_vAlignment) return;
	m_vAlignment = alignment;
	relayout();
}

const std::string& Label::getFontFile() const {
	// The caller gets a reference, so the empty result has to outlive the call.
	static const std::string kNone;
	return m_face ? m_face->getFile() : kNone;
}

void Label::relayout() {
	// Old results go first, so none of the early returns below leaves a stale image or line count
	// behind.
	m_texture.reset();
	m_image.width = 0;
	m_image.height = 0;
	m_lines.clear();
	m_lineCount = 0;
	m_textSize = Size();
	decodeUtf8(m_text, m_codePoints);

	// A label made before the asset root was set finds its font once it is.
	if (!m_face) m_face = FontFace::forName(m_fontName);
	FontFace* face = m_face.get();
	// Labels share faces, and another label may have left its own size on this one, so the size is
	// set again for each layout.
	if (face && !face->setPixelSize(fontPixels(m_fontSize))) face = nullptr;
	if (!face) {
		setContentSize(m_dimensions);
		return;
	}

	const size_t n = m_codePoints.size();
	m_glyphs.resize(n);
	m_advances.resize(n);
	for (size_t i = 0; i < n; ++i) {
		char32_t c = m_codePoints[i];
		// A tab is measured and drawn as one space. Only the local copy changes; m_codePoints
		// keeps the tab, and isSpace accepts both.
		if (c == U'\t') c = U' ';
		if (c < 0x20 || c == 0x7f) {
			// Line breaks and controls keep their slot, so one index fits all three arrays.
			m_glyphs[i] = kNoGlyph;
			m_advances[i] = 0;
			continue;
		}
		m_glyphs[i] = face->glyphIndex(c);
		m_advances[i] = face->advance(m_glyphs[i]);
	}

	const FontFace::Metrics metrics = face->metrics();
	// The pen moves in whole pixels, so a width of 100.7 allows lines of 100. Passing 0 turns
	// wrapping off.
	breakLines(m_dimensions.width > 0.0f ? static_cast<int>(std::floor(m_dimensions.width)) : 0);
	m_lineCount = m_lines.size();
	int textWidth = 0;
	for (const Line& line : m_lines)
		textWidth = std::max(textWidth, line.width);
	const int textHeight = static_cast<int>(m_lineCount) * metrics.lineHeight;
	m_textSize = Size(static_cast<float>(textWidth), static_cast<float>(textHeight));

	const Size box(m_dimensions.width > 0.0f ? m_dimensions.width : m_textSize.width,
	               m_dimensions.height > 0.0f ? m_dimensions.height : m_textSize.height);
	setContentSize(box);

	const int width = pixelsUp(box.width);
	const int height = pixelsUp(box.height);
	// Empty or all-space text keeps the content size set above but needs no image.
	if (textWidth == 0 || width < 1 || height < 1) return;
	if (width > kMaxTextureSide || height > kMaxTextureSide) {
		Log::warn("label", "text of %dx%d pixels is too large to draw", width, height);
		return;
	}
	int blockTop = 0;
	// Text taller than the box gives a negative offset, and rasterise clips the overhang: for a
	// height of 40 and text of 60, Center starts at -10 and cuts both ends, Bottom starts at -20
	// and cuts the top.
	if (m_vAlignment == TextVAlignment::Center) blockTop = (height - textHeight) / 2;
	if (m_vAlignment == TextVAlignment::Bottom) blockTop = height - textHeight;
	rasterise(width, height, blockTop);
}

// Fills lines greedily, one paragraph (the text between newlines) at a time. Empty text makes no
// lines, while "a" followed by a newline makes two, the second empty.
void Label::breakLines(int wrapWidth) {
	FontFace& face = *m_face;
	const size_t n = m_codePoints.size();
	if (n == 0) return;
	constexpr size_t kNone = static_cast<size_t>(-1);

	size_t paragraph = 0;
	while (true) {
		size_t paragraphEnd = paragraph;
		while (paragraphEnd < n && m_codePoints[paragraphEnd] != U'\n')
			++paragraphEnd;

		size_t lineStart = paragraph;
		bool wrapped = false;
		// The test comes last so that an empty paragraph still adds its one line.
		do {
			// A wrapped line does not start with the spaces it broke at.
			if (wrapped) {
				while (lineStart < paragraphEnd && isSpace(m_codePoints[lineStart]))
					++lineStart;
				// Only spaces were left after the break, so they add no line of their own.
				if (lineStart == paragraphEnd) break;
			}
			Line line{lineStart, paragraphEnd, 0};
			size_t next = paragraphEnd;
			int pen = 0;
			// pen counts spaces, but inkEnd stops after the last visible glyph, so trailing spaces
			// do not shift centred or right-aligned lines.
			int inkEnd = 0;
			uint32_t previous = 0;
			size_t breakAt = kNone;
			int widthAtBreak = 0;
			bool broke = false;
			for (size_t i = lineStart; i < paragraphEnd; ++i) {
				const uint32_t glyph = m_glyphs[i];
				if (glyph == kNoGlyph) {
					previous = 0;
					continue;
				}
				const bool space = isSpace(m_codePoints[i]);
				const int step = m_advances[i] + face.kerning(previous, glyph);
				// Spaces may hang past the width without forcing a break. Requiring i > lineStart
				// makes each line take at least one code point, so a glyph wider than wrapWidth
				// cannot stall the loop.
				if (wrapWidth > 0 && !space && i > lineStart && pen + step > wrapWidth) {
					// With advances of 10, no kerning and a width of 50, "ab cdef" overflows at
					// 'e' (50 + 10). The line goes back to the space at index 2 with width 20, and
					// the next starts at 'c'. A word with no space before it is cut at the
					// overflowing glyph instead.
					if (breakAt != kNone) {
						line.end = breakAt;
						line.width = widthAtBreak;
						next = breakAt + 1;
					} else {
						line.end = i;
						line.width = inkEnd;
						next = i;
					}
					broke = true;
					break;
				}
				// Break at the first space of the last run of spaces.
				if (space && (i == lineStart || !isSpace(m_codePoints[i - 1]))) {
					breakAt = i;
					widthAtBreak = inkEnd;
				}
				pen += step;
				if (!space) inkEnd = pen;
				previous = glyph;
			}
			if (!broke) line.width = inkEnd;
			m_lines.push_back(line);
			lineStart = next;
			wrapped = broke;
		} while (lineStart < paragraphEnd);

		if (paragraphEnd == n) break;
		paragraph = paragraphEnd + 1;
	}
}

void Label::rasterise(int width, int height, int blockTop) {
	FontFace& face = *m_face;
	const FontFace::Metrics metrics = face.metrics();
	const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
	std::vector<uint8_t>& pixels = m_image.rgba;
	pixels.resize(count * 4);
	for (size_t i = 0; i < count; ++i) {
		// The buffer may hold an earlier image, so each pixel is rewritten. White leaves the shape
		// to alpha alone; the label's colour comes in with the vertices in buildQuad.
		pixels[i * 4 + 0] = 255;
		pixels[i * 4 + 1] = 255;
		pixels[i * 4 + 2] = 255;
		pixels[i * 4 + 3] = 0;
	}

	for (size_t k = 0; k < m_lines.size(); ++k) {
		const Line& line = m_lines[k];
		// Image rows count downwards: with ascender 15, line height 19 and blockTop 0, the second
		// line's baseline is row 34.
		const int baseline = blockTop + metrics.ascender + static_cast<int>(k) * metrics.lineHeight;
		int pen = 0;
		if (m_hAlignment == TextHAlignment::Center) pen = (width - line.width) / 2;
		if (m_hAlignment == TextHAlignment::Right) pen = width - line.width;
		uint32_t previous = 0;
		for (size_t i = line.first; i < line.end; ++i) {
			const uint32_t glyph = m_glyphs[i];
			if (glyph == kNoGlyph) {
				previous = 0;
				continue;
			}
			// Kerning before the glyph and advance after it, as in breakLines; otherwise the drawn
			// line would not match the width used to align it.
			pen += face.kerning(previous, glyph);
			previous = glyph;
			FontFace::Bitmap bitmap;
			if (!isSpace(m_codePoints[i]) && face.render(glyph, bitmap)) {
				const int x0 = pen + bitmap.left;
				const int y0 = baseline - bitmap.top;
				for (int r = 0; r < bitmap.rows; ++r) {
					const int y = y0 + r;
					// Glyphs can reach outside the box, through a negative offset or their own
					// overhang, and those pixels are dropped.
					if (y < 0 || y >= height) continue;
					const uint8_t* src = bitmap.pixels + static_cast<std::ptrdiff_t>(r) * bitmap.pitch;
					for (int c = 0; c < bitmap.width; ++c) {
						const int x = x0 + c;
						if (x < 0 || x >= width) continue;
						uint8_t& alpha =
						    pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 +
						           3];
						// Neighbouring bitmaps can overlap, and taking the larger coverage keeps
						// an empty corner of one from erasing the other.
						alpha = std::max(alpha, src[c]);
					}
				}
			}
			pen += m_advances[i];
		}
	}
	m_texture = Texture2D::createWithRGBA(pixels.data(), width, height);
	if (!m_texture) return;
	m_texture->setPath("label");
	// Set only once the texture exists, so a failed creation leaves the image at 0 by 0.
	m_image.width = width;
	m_image.height = height;
}

// --- Drawing ---

Quad Label::buildQuad(const AffineTransform& world) const {
	Quad q;
	if (!m_texture) return q;
	// One texel per point, the image's top edge on the box's top edge.
	const float w = static_cast<float>(m_texture->getPixelsWide());
	const float h = static_cast<float>(m_texture->getPixelsHigh());
	const float top = getContentSize().height;
	// The image height is the box height rounded up, so the quad may reach slightly below the box:
	// a height of 40.4 gives 41 rows and a bottom of -0.6. Stretching it to fit would blur the
	// text.
	const float bottom = top - h;

	uint8_t c[4];
	premultipliedColor(getDisplayedColor(), getDisplayedOpacity(), c);
	auto corner = [&](float x, float y, float u, float v) { return makeVertex(world.apply({x, y}), c, u, v); };
	// The image's first row is its top, so v is 1 at the bottom corners and 0 at the top ones.
	q.bl = corner(0.0f, bottom, 0.0f, 1.0f);
	q.br = corner(w, bottom, 1.0f, 1.0f);
	q.tl = corner(0.0f, top, 0.0f, 0.0f);
	q.tr = corner(w, top, 1.0f, 0.0f);
	return q;
}

void Label::draw(Renderer& renderer, const AffineTransform& world) {
	if (!m_texture || getDisplayedOpacity() == 0) return;
	renderer.drawQuad(m_texture.get(), m_blend, buildQuad(world));
}

}  // namespace mv
