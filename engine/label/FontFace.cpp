/*
 * Turns font names into shared FreeType faces and wraps the glyph calls made on them. forName
 * resolves the name to an asset path and asks forFile, which looks in the cache, then in the list
 * of failed paths, and only then opens the file through initWithFile. Each open face holds a
 * reference to the one FreeType library, which shuts down when the last holder lets go. Sizes
 * leave FreeType as 26.6 fixed point and are rounded to whole pixels here.
 */
#include "label/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <vector>

#include "base/Log.h"
#include "director/Director.h"

namespace mv {

namespace {

// FreeType itself, alive while any face needs it: faces hold a reference, so
// the order in which statics die at exit does not matter.
class FreeTypeLibrary : public Ref {
public:
	// The running library, started when no face holds one; null (logged)
	// when FreeType does not start.
	static RefPtr<FreeTypeLibrary> acquire() {
		if (s_current) return RefPtr<FreeTypeLibrary>(s_current);
		FT_Library library = nullptr;
		if (FT_Init_FreeType(&library) != 0) {
			Log::warn("label", "FreeType does not start");
			return {};
		}
		s_current = new FreeTypeLibrary(library);
		RefPtr<FreeTypeLibrary> held(s_current);
		s_current->release();  // the handle's reference is the only one
		return held;
	}
	FT_Library get() const { return m_library; }

protected:
	~FreeTypeLibrary() override {
		FT_Done_FreeType(m_library);
		s_current = nullptr;
	}

private:
	explicit FreeTypeLibrary(FT_Library library) : m_library(library) {}

	// Owns nothing: the destructor nulls it, so an acquire after the last face has gone starts
	// FreeType again.
	static inline FreeTypeLibrary* s_current = nullptr;
	FT_Library m_library;
};

std::vector<RefPtr<FontFace>>& cache() {
	static std::vector<RefPtr<FontFace>> faces;
	return faces;
}

// Full paths that did not open: each is reported once, not at every label.
std::vector<std::string>& failedFiles() {
	static std::vector<std::string> files;
	return files;
}

bool endsWithTtf(const std::string& name) {
	if (name.size() < 4) return false;
	std::string ext = name.substr(name.size() - 4);
	// Setting bit 0x20 lowers ASCII letters ('T' 0x54 becomes 't' 0x74) and leaves '.' (0x2e) as
	// it is.
	std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(c | 0x20); });
	return ext == ".ttf";
}

// 26.6 values count 64ths of a pixel, and adding 63 before the shift rounds up: 64 gives 127 >> 6
// = 1, 65 gives 128 >> 6 = 2.
int pixelsRoundedUp(FT_Pos value26_6) {
	return static_cast<int>((value26_6 + 63) >> 6);
}

}  // namespace

// --- Finding a face ---

std::string FontFace::resolve(const std::string& fontName) {
	if (fontName.empty()) return kDefaultFontFile;
	if (fontName == "bold") return kBoldFontFile;
	if (endsWithTtf(fontName) && FileUtils::isSafeName(fontName)) return fontName;
	Log::warn("label", "unknown font '%s': using the default font", Log::printable(fontName).c_str());
	return kDefaultFontFile;
}

FontFace* FontFace::forName(const std::string& fontName) {
	const FileUtils& files = Director::getInstance().getFileUtils();
	const std::string name = resolve(fontName);
	if (FontFace* face = forFile(files.fullPath(name))) return face;
	// The default font is what just failed, so there is nothing left to fall back on.
	if (name == kDefaultFontFile) return nullptr;
	return forFile(files.fullPath(kDefaultFontFile));
}

FontFace* FontFace::forFile(const std::string& path) {
	std::vector<RefPtr<FontFace>>& faces = cache();
	for (const RefPtr<FontFace>& face : faces) {
		if (face->m_file == path) return face.get();
	}
	std::vector<std::string>& failed = failedFiles();
	// A failed path stays on the list until purgeCache, so a file that appears later is not tried
	// before that.
	if (std::find(failed.begin(), failed.end(), path) != failed.end()) return nullptr;
	FontFace* face = createAutoreleasedWith<FontFace>(&FontFace::initWithFile, path);
	if (!face) {
		failed.push_back(path);
		return nullptr;
	}
	if (faces.size() >= kCacheSize) {
		// Forget one face that only the cache holds; if labels hold them all, grow.
		auto unused = std::find_if(faces.begin(), faces.end(),
		                           [](const RefPtr<FontFace>& f) { return f->getReferenceCount() == 1; });
		if (unused != faces.end()) faces.erase(unused);
	}
	faces.emplace_back(face);
	return face;
}

void FontFace::purgeCache() {
	cache().clear();
	failedFiles().clear();
}

size_t FontFace::cachedCount() {
	return cache().size();
}

bool FontFace::initWithFile(const std::string& path) {
	RefPtr<FreeTypeLibrary> library = FreeTypeLibrary::acquire();
	if (!library) return false;
	FT_Face face = nullptr;
	if (FT_New_Face(library->get(), path.c_str(), 0, &face) != 0) {
		Log::warn("label", "cannot open font file '%s': labels in it use the default font, or draw nothing",
		          Log::printable(path, 400).c_str());
		return false;
	}
	if (!FT_IS_SCALABLE(face)) {
		Log::warn("label", "font file '%s' is not a scalable font", Log::printable(path, 400).c_str());
		// m_face is not set yet, so the destructor would not close this face.
		FT_Done_Face(face);
		return false;
	}
	m_library = library.get();
	m_face = face;
	m_file = path;
	return true;
}

FontFace::~FontFace() {
	// Runs before the members are destroyed, so m_library still keeps FreeType up while the face
	// closes.
	if (m_face) FT_Done_Face(m_face);
}

// --- Glyphs ---

bool FontFace::setPixelSize(int pixels) {
	pixels = std::max(pixels, 1);
	// m_pixelSize starts at 0 and pixels is at least 1, so the first call on a face does reach
	// FreeType.
	if (pixels == m_pixelSize) return true;
	if (FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(pixels)) != 0) {
		Log::warn("label", "font '%s' refuses size %d", m_file.c_str(), pixels);
		return false;
	}
	m_pixelSize = pixels;
	return true;
}

FontFace::Metrics FontFace::metrics() const {
	const FT_Size_Metrics& m = m_face->size->metrics;
	Metrics out;
	out.ascender = pixelsRoundedUp(m.ascender);
	// FreeType's descender is negative below the baseline. It is negated before rounding so that
	// it grows away from the baseline: -300 becomes 363 >> 6 = 5 pixels.
	out.descender = pixelsRoundedUp(-m.descender);
	// Some fonts state a height smaller than their own extents; the larger value keeps
	// neighbouring lines apart.
	out.lineHeight = std::max(pixelsRoundedUp(m.height), out.ascender + out.descender);
	return out;
}

uint32_t FontFace::glyphIndex(char32_t codePoint) const {
	return FT_Get_Char_Index(m_face, static_cast<FT_ULong>(codePoint));
}

int FontFace::advance(uint32_t glyph) const {
	if (FT_Load_Glyph(m_face, glyph, FT_LOAD_DEFAULT) != 0) return 0;
	// Adding 32, half a pixel, rounds to the nearest: 600 gives 9 and 610 gives 10.
	return static_cast<int>((m_face->glyph->advance.x + 32) >> 6);
}

int FontFace::kerning(uint32_t left, uint32_t right) const {
	// Index 0 also serves callers as "no previous glyph", as at the start of a line, so it takes
	// no kerning.
	if (!FT_HAS_KERNING(m_face) || left == 0 || right == 0) return 0;
	FT_Vector delta{0, 0};
	if (FT_Get_Kerning(m_face, left, right, FT_KERNING_DEFAULT, &delta) != 0) return 0;
	return static_cast<int>((delta.x + 32) >> 6);
}

bool FontFace::render(uint32_t glyph, Bitmap& out) const {
	if (FT_Load_Glyph(m_face, glyph, FT_LOAD_RENDER) != 0) return false;
	const FT_GlyphSlot slot = m_face->glyph;
	const FT_Bitmap& bitmap = slot->bitmap;
	// Callers read one coverage byte per pixel; another pixel mode packs its rows differently and
	// would be misread.
	if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return false;
	out.pixels = bitmap.buffer;
	out.width = static_cast<int>(bitmap.width);
	out.rows = static_cast<int>(bitmap.rows);
	out.pitch = bitmap.pitch;
	out.left = slot->bitmap_left;
	out.top = slot->bitmap_top;
	return true;
}

}  // namespace mv
