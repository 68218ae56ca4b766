// FontFace: one font file opened with FreeType, shared by every label that
// uses it, and the glyph operations labels lay text out with.
//
// Fonts are assets: they come from the asset root (the director's FileUtils),
// never from the system. Font names resolve to asset names: "" (and any
// unknown name) is DejaVu Sans, "bold" is DejaVu Sans Bold, and an asset name
// ending in ".ttf" is that file. A font file that does not open is one
// "label" warning, once, and the default font stands in for it. Faces are
// kept in a small process-wide cache keyed by full path, so labels never
// reopen a font; a face lives while the cache or a label holds it. A face
// has one current pixel size: set it before each use (labels do).
//
// Frame-loop thread only.
#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"

struct FT_FaceRec_;

namespace mv {

class FontFace : public Ref {
public:
	// The asset names of the fonts the generator ships.
	static constexpr const char* kDefaultFontFile = "fonts/DejaVuSans.ttf";
	static constexpr const char* kBoldFontFile = "fonts/DejaVuSans-Bold.ttf";
	// Faces the cache keeps when no label holds them.
	static constexpr size_t kCacheSize = 8;

	// --- Finding a face ---

	// The asset name a font name stands for; an unknown name is the default
	// font, with a "label" warning.
	static std::string resolve(const std::string& fontName);
	// The shared face of the font name: the resolved asset, or the default
	// font when that does not open. Null only when the default font is
	// missing too (the label then draws nothing).
	static FontFace* forName(const std::string& fontName);
	// The shared face of a font file by full path, opened on first use. Null
	// when the file does not open as a font: a "label" warning the first time
	// a path fails, silence after it.
	static FontFace* forFile(const std::string& path);
	// Drops the cache's references (faces held by labels stay open) and
	// forgets which files failed.
	static void purgeCache();
	// Faces the cache holds now.
	static size_t cachedCount();

	const std::string& getFile() const { return m_file; }

	// --- Glyphs (at the current pixel size) ---

	// Vertical metrics in whole pixels.
	struct Metrics {
		int ascender = 0;    // baseline to the top of the line
		int descender = 0;   // baseline to the bottom of the line (positive)
		int lineHeight = 0;  // baseline to baseline
	};
	// A rendered glyph: 8-bit coverage rows, top row first. The pixels stay
	// valid until the next glyph call on any face.
	struct Bitmap {
		const uint8_t* pixels = nullptr;
		int width = 0;
		int rows = 0;
		int pitch = 0;  // bytes from one row to the next
		int left = 0;   // pen position to the left edge
		int top = 0;    // baseline to the top row (up is positive)
	};

	// Sets the size in pixels per em (at least 1). False when FreeType refuses.
	bool setPixelSize(int pixels);
	int getPixelSize() const { return m_pixelSize; }
	Metrics metrics() const;
	// The glyph for a code point; 0 (the font's missing-glyph box) when absent.
	uint32_t glyphIndex(char32_t codePoint) const;
	// Horizontal advance of a glyph in whole pixels (0 when it does not load).
	int advance(uint32_t glyph) const;
	// Kerning between two glyphs in whole pixels (0 when the font has none).
	int kerning(uint32_t left, uint32_t right) const;
	// Renders a glyph into out; false when it does not load or render.
	bool render(uint32_t glyph, Bitmap& out) const;

	FontFace() = default;
	// Set-up run by forFile.
	bool initWithFile(const std::string& path);

protected:
	~FontFace() override;

private:
	RefPtr<Ref> m_library;  // keeps FreeType alive as long as any face
	FT_FaceRec_* m_face = nullptr;
	std::string m_file;
	int m_pixelSize = 0;
};

}  // namespace mv
