// Label: a line or block of text in a system font, drawn as one textured quad.
//
// The text (UTF-8, "\n" breaks lines) is laid out and rasterised on the CPU
// into a white-with-alpha image, uploaded as one texture each time the text
// or a layout setting changes; setting the same value again does nothing.
// Colour and opacity work as for a sprite: setColor tints the white glyphs.
//
// Box: with dimensions of 0 x 0 the label fits the text. A nonzero width
// wraps lines at spaces (a word wider than the box breaks between letters)
// and aligns each line within it; a nonzero height fixes the box height and
// places the block of lines by the vertical alignment. Text outside the box
// is clipped. The content size is the box; the anchor is the centre.
//
// Fonts: see FontFace for the names understood. A font that does not open
// falls back to the default with a "label" warning; when even that is
// missing the label keeps its box but draws nothing, and looks for the font
// again at its next layout (the asset root may be set by then). The font size is in
// design points (pixels at scale 1), rounded to whole pixels; sizes below 1
// or not finite are a "label" warning and become kDefaultFontSize.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "node/Node.h"
#include "renderer/Image.h"
#include "renderer/Vertex.h"

namespace mv {

class FontFace;
class Texture2D;

enum class TextHAlignment : uint8_t { Left, Center, Right };
enum class TextVAlignment : uint8_t { Top, Center, Bottom };

class Label : public Node {
public:
	static constexpr float kDefaultFontSize = 12.0f;
	// Largest font size honoured, in pixels.
	static constexpr int kMaxFontPixels = 512;

	// --- Creation (autoreleased) ---

	// A label showing text; never null for bad data (see fonts above).
	static Label* create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions = Size(),
	                     TextHAlignment hAlignment = TextHAlignment::Left,
	                     TextVAlignment vAlignment = TextVAlignment::Top);

	// Set-up run by create().
	bool initWithText(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
	                  TextHAlignment hAlignment, TextVAlignment vAlignment);

	// --- Text and layout (each change lays out and uploads again) ---

	void setString(const std::string& text);
	const std::string& getString() const { return m_text; }
	void setFontName(const std::string& fontName);
	const std::string& getFontName() const { return m_fontName; }
	void setFontSize(float fontSize);
	float getFontSize() const { return m_fontSize; }
	// The box; 0 on an axis fits the text along it.
	void setDimensions(Size dimensions);
	Size getDimensions() const { return m_dimensions; }
	void setHorizontalAlignment(TextHAlignment alignment);
	TextHAlignment getHorizontalAlignment() const { return m_hAlignment; }
	void setVerticalAlignment(TextVAlignment alignment);
	TextVAlignment getVerticalAlignment() const { return m_vAlignment; }

	// --- What the layout made ---

	// The rasterised text; null while there is nothing to draw.
	Texture2D* getTexture() const { return m_texture.get(); }
	// The font file in use, or "" when no font opened.
	const std::string& getFontFile() const;
	// Lines after breaking and wrapping (0 for empty text).
	size_t getLineCount() const { return m_lineCount; }
	// The laid-out text's size, whatever the box.
	Size getTextSize() const { return m_textSize; }
	// The picture last uploaded (straight alpha, top row first); empty while
	// there is no texture.
	const Image& getImage() const { return m_image; }

	// --- Drawing ---

	BlendMode getBlendMode() const { return m_blend; }
	void setBlendMode(BlendMode blend) { m_blend = blend; }
	void draw(Renderer& renderer, const AffineTransform& world) override;
	// The quad draw() would emit, in world space.
	Quad buildQuad(const AffineTransform& world) const;

	Label();

protected:
	~Label() override;

private:
	struct Line {
		size_t first = 0;  // first code point
		size_t end = 0;    // one past the last code point shown
		int width = 0;     // pixels, trailing spaces excluded
	};

	void relayout();
	void breakLines(int wrapWidth);
	void rasterise(int width, int height, int blockTop);

	std::string m_text;
	std::string m_fontName;
	float m_fontSize = kDefaultFontSize;
	Size m_dimensions;
	TextHAlignment m_hAlignment = TextHAlignment::Left;
	TextVAlignment m_vAlignment = TextVAlignment::Top;
	BlendMode m_blend = BlendMode::Normal;

	RefPtr<FontFace> m_face;
	RefPtr<Texture2D> m_texture;
	Size m_textSize;
	size_t m_lineCount = 0;

	// Layout scratch, kept between layouts.
	std::vector<char32_t> m_codePoints;
	std::vector<uint32_t> m_glyphs;
	std::vector<int> m_advances;
	std::vector<Line> m_lines;
	Image m_image;
};

}  // namespace mv
