#include "FontFiles.h"

#include <filesystem>
#include <system_error>

#include <fontconfig/fontconfig.h>

namespace assetgen {

namespace {

struct Shipped {
	const char* pattern;  // as Pango names the face
	const char* family;   // what the match must be, not a stand-in
	const char* file;     // under out/fonts
};

constexpr Shipped kFonts[] = {
    {"DejaVu Sans:style=Book", "DejaVu Sans", "DejaVuSans.ttf"},
    {"DejaVu Sans:style=Bold", "DejaVu Sans", "DejaVuSans-Bold.ttf"},
};

// Where Debian keeps the DejaVu licence; the first that exists is shipped.
constexpr const char* kLicences[] = {"/usr/share/doc/fonts-dejavu-core/copyright",
                                     "/usr/share/doc/fonts-dejavu/copyright"};

// The file fontconfig picks for pattern, or "" when the pick is another family
// (fontconfig always answers with something).
std::string matchFile(const Shipped& font) {
	std::string file;
	FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(font.pattern));
	if (!pattern) return file;
	FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
	FcDefaultSubstitute(pattern);
	FcResult result = FcResultNoMatch;
	FcPattern* match = FcFontMatch(nullptr, pattern, &result);
	FcChar8* family = nullptr;
	FcChar8* path = nullptr;
	if (match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
	    FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
	    std::string(reinterpret_cast<const char*>(family)) == font.family) {
		file = reinterpret_cast<const char*>(path);
	}
	if (match) FcPatternDestroy(match);
	FcPatternDestroy(pattern);
	return file;
}

}  // namespace

bool writeFontFiles(const std::string& out, std::string& error) {
	namespace fs = std::filesystem;
	if (!FcInit()) {
		error = "fontconfig does not start";
		return false;
	}
	const fs::path dir = fs::path(out) / "fonts";
	std::error_code ec;
	fs::create_directories(dir, ec);
	for (const Shipped& font : kFonts) {
		const std::string source = matchFile(font);
		if (source.empty()) {
			error = std::string("no font file for '") + font.pattern + "' (install fonts-dejavu-core)";
			return false;
		}
		fs::copy_file(source, dir / font.file, fs::copy_options::overwrite_existing, ec);
		if (ec) {
			error = "cannot copy " + source + ": " + ec.message();
			return false;
		}
	}
	for (const char* licence : kLicences) {
		if (!fs::exists(licence, ec)) continue;
		fs::copy_file(licence, dir / "DejaVu-LICENSE.txt", fs::copy_options::overwrite_existing, ec);
		if (ec) {
			error = std::string("cannot copy ") + licence + ": " + ec.message();
			return false;
		}
		break;
	}
	return true;
}

}  // namespace assetgen
