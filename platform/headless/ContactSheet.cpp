/*
 * Finds the property lists with a frames dictionary under an asset root, works out where their
 * frames go on one or more pages, and paints each page into an RGBA buffer that is written as a
 * PNG. writeAll drives it: findAtlases fills the Atlas records through readAtlas and parseRect,
 * layout turns upright frame sizes into cells, and a fresh Canvas per page takes the title,
 * frames, outlines and captions. Cells refer back to frames by index, so the size list and the
 * frame list must keep the same order. Three labels are shared by all pages and given new text
 * before each drawing.
 */
#include "headless/ContactSheet.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "assets/FileUtils.h"
#include "assets/PlistReader.h"
#include "base/AutoreleasePool.h"
#include "base/Ref.h"
#include "director/Director.h"
#include "label/Label.h"
#include "renderer/Image.h"

namespace mv {

namespace {

constexpr int kCheckerSquare = 8;
const uint8_t kCheckerDark[3] = {30, 30, 38};
const uint8_t kCheckerLight[3] = {46, 46, 56};
const uint8_t kFrameBorder[3] = {96, 96, 120};
const uint8_t kNameColor[3] = {236, 236, 240};
const uint8_t kSizeColor[3] = {150, 190, 230};
const uint8_t kHeaderColor[3] = {255, 214, 80};
constexpr float kNameFontSize = 11.0f;
constexpr float kHeaderFontSize = 14.0f;

struct AtlasFrame {
	std::string name;
	int x = 0, y = 0, width = 0, height = 0;  // the stored rectangle in the texture
	bool rotated = false;                     // stored turned clockwise
	int sourceWidth = 0, sourceHeight = 0;    // untrimmed size

	// The stored sides swap for a rotated frame: one stored 30 x 50 is 50 wide and 30 high
	// upright. Layout and drawing use these two, while checks against the texture use the stored
	// sides.
	int uprightWidth() const { return rotated ? height : width; }
	int uprightHeight() const { return rotated ? width : height; }
};

struct Atlas {
	std::string name;     // path without ".plist"
	std::string texture;  // asset name of the texture
	std::vector<AtlasFrame> frames;
};

// Atlases write "{{x,y},{w,h}}" and "{w,h}" with numbers inside braces.
bool parseRect(const std::string& text, AtlasFrame& f) {
	float x, y, w, h;
	// A blank in the format matches any run of white space, even none. Four conversions mean that
	// all four floats were set.
	if (std::sscanf(text.c_str(), " { { %f , %f } , { %f , %f } }", &x, &y, &w, &h) != 4) return false;
	constexpr float kMax = 65536.0f;  // far beyond any texture, and safe to turn into an int
	// Written as a negated "all of these hold" so that NaN, which fails every comparison, is
	// refused too. The cap also keeps x + width far from int overflow later.
	if (!(x >= 0 && y >= 0 && w >= 1 && h >= 1 && x < kMax && y < kMax && w < kMax && h < kMax)) return false;
	f.x = static_cast<int>(x);
	f.y = static_cast<int>(y);
	f.width = static_cast<int>(w);
	f.height = static_cast<int>(h);
	return true;
}

void readAtlas(const std::string& plist, const PlistValue& root, Atlas& out) {
	// The name must end in ".plist", which the extension test in findAtlases ensures.
	out.name = plist.substr(0, plist.size() - std::string(".plist").size());
	const std::string textureName = root["metadata"]["textureFileName"].asString();
	// The texture name is taken relative to the list's own folder: "scene/base.plist" naming
	// "art.png" gives "scene/art.png". With no name given, it falls back to "scene/base.png".
	const size_t slash = plist.find_last_of('/');
	const std::string folder = slash == std::string::npos ? std::string() : plist.substr(0, slash + 1);
	out.texture = textureName.empty() ? out.name + ".png" : folder + textureName;
	for (const auto& [name, entry] : root["frames"].entries()) {
		AtlasFrame f;
		f.name = name;
		// A frame without a readable rectangle is left out, so it takes no cell and is not counted
		// in the title.
		if (!parseRect(entry["frame"].asString(), f)) continue;
		f.rotated = entry["rotated"].asBool(false);
		// Needs rotated to be set already. These defaults stand when there is no readable
		// sourceSize, and the caption then shows no "of" part.
		f.sourceWidth = f.uprightWidth();
		f.sourceHeight = f.uprightHeight();
		float sw = 0, sh = 0;
		if (std::sscanf(entry["sourceSize"].asString().c_str(), " { %f , %f }", &sw, &sh) == 2) {
			f.sourceWidth = static_cast<int>(sw);
			f.sourceHeight = static_cast<int>(sh);
		}
		out.frames.push_back(std::move(f));
	}
	std::sort(out.frames.begin(), out.frames.end(),
	          [](const AtlasFrame& a, const AtlasFrame& b) { return a.name < b.name; });
}

// Every atlas under the root, by name; a property list that does not parse
// may be a broken atlas, so it is a problem line.
std::vector<Atlas> findAtlases(const FileUtils& files, std::vector<std::string>& problems) {
	std::vector<std::string> plists;
	std::error_code ec;
	const std::filesystem::path root(files.assetRoot());
	// The error_code forms report failure through ec instead of throwing, and the loop ends on an
	// error as it does at the end.
	for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
	     !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
		if (!it->is_regular_file(ec) || it->path().extension() != ".plist") continue;
		// Generic form has forward slashes on every platform, which the search for '/' in
		// readAtlas relies on.
		plists.push_back(std::filesystem::relative(it->path(), root, ec).generic_string());
	}
	// Directory iteration has no set order; sorting keeps the problem lines and the sheets in the
	// same order from run to run.
	std::sort(plists.begin(), plists.end());

	std::vector<Atlas> atlases;
	for (const std::string& plist : plists) {
		const std::optional<std::string> text = files.readText(plist);
		if (!text) continue;
		const PlistReader::Result parsed = PlistReader::parse(*text);
		if (!parsed.ok) {
			problems.push_back(plist + ": " + parsed.error);
			continue;
		}
		if (!parsed.value["frames"].isDict()) continue;
		Atlas atlas;
		readAtlas(plist, parsed.value, atlas);
		atlases.push_back(std::move(atlas));
	}
	return atlases;
}

// An opaque page. The constructor lays down the checkers, and all later drawing goes through
// blend, which clips to the page and leaves the alpha byte at 255.
class Canvas {
public:
	Canvas(int width, int height) {
		m_image.width = width;
		m_image.height = height;
		m_image.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
		for (int y = 0; y < height; ++y) {
			for (int x = 0; x < width; ++x) {
				// Odd sums are light: (8, 0) gives 1 + 0 and is light, (8, 8) gives 1 + 1 and is
				// dark.
				const bool light = ((x / kCheckerSquare) + (y / kCheckerSquare)) % 2 != 0;
				const uint8_t* c = light ? kCheckerLight : kCheckerDark;
				uint8_t* p = at(x, y);
				p[0] = c[0];
				p[1] = c[1];
				p[2] = c[2];
				p[3] = 255;
			}
		}
	}

	const Image& image() const { return m_image; }

	// Straight-alpha colour over the opaque sheet.
	void blend(int x, int y, const uint8_t* rgb, int alpha) {
		if (x < 0 || y < 0 || x >= m_image.width || y >= m_image.height || alpha <= 0) return;
		uint8_t* p = at(x, y);
		// Adding 127 rounds to nearest: 255 at alpha 128 over 30 is 142.94 and gives 143, where
		// plain division would give 142. The result stays within 0 to 255.
		for (int i = 0; i < 3; ++i)
			p[i] = static_cast<uint8_t>((rgb[i] * alpha + p[i] * (255 - alpha) + 127) / 255);
	}

	// A one-pixel line around the box, just outside it.
	void outline(int x, int y, int w, int h) {
		// The two horizontal lines take in the corners, so the vertical ones cover only the box's
		// own rows.
		for (int i = x - 1; i <= x + w; ++i) {
			blend(i, y - 1, kFrameBorder, 255);
			blend(i, y + h, kFrameBorder, 255);
		}
		for (int j = y; j < y + h; ++j) {
			blend(x - 1, j, kFrameBorder, 255);
			blend(x + w, j, kFrameBorder, 255);
		}
	}

	void copyFrame(const Image& texture, const AtlasFrame& f, int x, int y) {
		const int w = f.uprightWidth(), h = f.uprightHeight();
		for (int v = 0; v < h; ++v) {
			for (int u = 0; u < w; ++u) {
				// Rotated frames are stored turned clockwise: upright (u, v) is stored at (width-1-v, u).
				const int tx = f.rotated ? f.x + f.width - 1 - v : f.x + u;
				// For a frame stored 30 x 50 at (0, 0), upright (0, 0) comes from (29, 0), (49, 0)
				// from (29, 49) and (0, 29) from (0, 0).
				const int ty = f.rotated ? f.y + u : f.y + v;
				if (tx < 0 || ty < 0 || tx >= texture.width || ty >= texture.height) continue;
				const uint8_t* s = &texture.rgba[(static_cast<size_t>(ty) * static_cast<size_t>(texture.width) +
				                                  static_cast<size_t>(tx)) *
				                                 4];
				// The texel's own alpha is used, so see-through parts let the checkers show.
				blend(x + u, y + v, s, s[3]);
			}
		}
	}

	// The label's white-with-alpha picture, tinted, clipped to w x h.
	void drawText(const Label& label, int x, int y, int w, int h, const uint8_t* rgb) {
		const Image& text = label.getImage();
		if (text.empty()) return;
		for (int v = 0; v < std::min(h, text.height); ++v) {
			for (int u = 0; u < std::min(w, text.width); ++u) {
				const size_t i =
				    (static_cast<size_t>(v) * static_cast<size_t>(text.width) + static_cast<size_t>(u)) * 4;
				blend(x + u, y + v, rgb, text.rgba[i + 3]);
			}
		}
	}

private:
	// Does no bounds check: the caller must pass a point inside the page, as blend and the
	// constructor's loops do.
	uint8_t* at(int x, int y) {
		return &m_image
		            .rgba[(static_cast<size_t>(y) * static_cast<size_t>(m_image.width) + static_cast<size_t>(x)) * 4];
	}

	Image m_image;
};

// Used by both layout and the caption drawing, so a caption is clipped to the same width its cell
// was given.
int cellWidth(const ContactSheet::FrameSize& f) {
	return std::max(f.width, ContactSheet::kLabelWidth);
}

int cellHeight(const ContactSheet::FrameSize& f) {
	return f.height + ContactSheet::kLabelGap + ContactSheet::kLabelHeight;
}

// page counts from zero but the suffix from one: page 0 has no suffix, page 1 gets "_2".
std::string sheetPath(const std::string& outDir, const std::string& atlas, size_t page) {
	// Appended piece by piece: GCC 12 at -O3 reads `"_" + std::string` as an overlapping copy (a false
	// -Wrestrict from the inlined string code).
	std::string file = atlas;
	if (page > 0) file.append("_").append(std::to_string(page + 1));
	file.append(".png");
	return (std::filesystem::path(outDir) / file).string();
}

}  // namespace

std::vector<ContactSheet::Page> ContactSheet::layout(const std::vector<FrameSize>& frames, int maxSide) {
	const int top = kHeaderHeight + kPadding;
	const int minWidth = std::min(kMinSheetWidth, maxSide);
	const int rowWidth = std::min(kRowWidth, maxSide);
	std::vector<Page> pages;
	Page page;
	int x = kPadding, y = top, rowHeight = 0;
	for (size_t i = 0; i < frames.size(); ++i) {
		const int w = cellWidth(frames[i]), h = cellHeight(frames[i]);
		// x > kPadding means the row already holds a cell; a frame too wide for any row therefore
		// stays where it is instead of leaving a gap above. With 150-pixel cells the thirteenth
		// would reach 1904 + 150 + 8 = 2062, past 2048, and wraps.
		if (x > kPadding && x + w + kPadding > rowWidth) {
			x = kPadding;
			y += rowHeight + kPadding;
			rowHeight = 0;
		}
		// Tested per cell, so a tall frame can move to a new page from the middle of a row. The
		// check for existing cells keeps an oversized frame from leaving an empty page behind it.
		if (!page.cells.empty() && y + h + kPadding > maxSide) {
			pages.push_back(std::move(page));
			// A moved-from page keeps its width and height, which would set a false minimum for
			// the next one.
			page = Page();
			x = kPadding;
			y = top;
			rowHeight = 0;
		}
		page.cells.push_back(Cell{i, x, y});
		page.width = std::max({page.width, minWidth, x + w + kPadding});
		page.height = std::max(page.height, y + h + kPadding);
		rowHeight = std::max(rowHeight, h);
		x += w + kPadding;
	}
	// An empty frame list still gives one page with room for the title only, 480 x 32 at the
	// default maxSide.
	if (!page.cells.empty() || pages.empty()) {
		page.width = std::max(page.width, minWidth);
		page.height = std::max(page.height, top);
		pages.push_back(std::move(page));
	}
	return pages;
}

ContactSheet::Result ContactSheet::writeAll(const std::string& assetRoot, const std::string& outDir, int maxSide) {
	Result result;
	std::error_code ec;
	if (assetRoot.empty() || !std::filesystem::is_directory(assetRoot, ec)) {
		result.error = "no asset folder at '" + assetRoot + "'";
		return result;
	}
	std::filesystem::create_directories(outDir, ec);
	// create_directories returns false for a folder that already exists, so its result is not
	// used; ec and the folder test decide.
	if (ec || !std::filesystem::is_directory(outDir, ec)) {
		result.error = "cannot make the contact-sheet folder '" + outDir + "'";
		return result;
	}
	const FileUtils files(assetRoot);
	// The captions are drawn in the root's own fonts.
	Director::getInstance().getFileUtils().setAssetRoot(assetRoot);

	// One label of each kind, laid out again per caption.
	RefPtr<Label> name = Label::create("", "bold", kNameFontSize, Size(kLabelWidth, kNameHeight));
	RefPtr<Label> size = Label::create("", "", kNameFontSize, Size(kLabelWidth, kSizeHeight));
	RefPtr<Label> header = Label::create("", "bold", kHeaderFontSize);

	for (const Atlas& atlas : findAtlases(files, result.problems)) {
		Image texture;
		std::string why;
		const std::optional<std::vector<uint8_t>> bytes = files.readBytes(atlas.texture);
		// why stays empty when the file could not be read at all, so the message has a reason in
		// brackets only if decoding gave one.
		if (!bytes || !Image::decode(bytes->data(), bytes->size(), texture, why)) {
			result.problems.push_back(atlas.name + ": its texture '" + atlas.texture + "' does not load" +
			                          (why.empty() ? "" : " (" + why + ")"));
			continue;
		}
		// A rectangle outside the texture is bad data: reported, not drawn.
		std::vector<AtlasFrame> frames;
		for (const AtlasFrame& f : atlas.frames) {
			// parseRect has refused negative origins, so only the right and bottom edges need a
			// test.
			if (f.x + f.width > texture.width || f.y + f.height > texture.height) {
				result.problems.push_back(atlas.name + ": frame '" + f.name + "' lies outside its texture");
			} else {
				frames.push_back(f);
			}
		}
		// Filled in step with frames, so Cell::frame is a valid index into both.
		std::vector<FrameSize> sizes;
		sizes.reserve(frames.size());
		for (const AtlasFrame& f : frames)
			sizes.push_back({f.uprightWidth(), f.uprightHeight()});
		const std::vector<Page> pages = layout(sizes, maxSide);

		for (size_t p = 0; p < pages.size(); ++p) {
			const Page& page = pages[p];
			Canvas canvas(page.width, page.height);
			const size_t count = frames.size();
			std::string title = atlas.name + "  (" + std::to_string(count) + (count == 1 ? " frame, " : " frames, ") +
			                    std::to_string(texture.width) + " x " + std::to_string(texture.height) + ")";
			if (pages.size() > 1) title += "  page " + std::to_string(p + 1) + " of " + std::to_string(pages.size());
			header->setString(title);
			canvas.drawText(*header, kPadding, 4, page.width - 2 * kPadding, kHeaderHeight - 4, kHeaderColor);

			for (const Cell& cell : page.cells) {
				const AtlasFrame& f = frames[cell.frame];
				const int w = f.uprightWidth(), h = f.uprightHeight();
				const int captionWidth = cellWidth(sizes[cell.frame]);
				canvas.copyFrame(texture, f, cell.x, cell.y);
				canvas.outline(cell.x, cell.y, w, h);

				// A trimmed and turned frame reads like "40 x 30 of 64 x 64, rotated".
				std::string dims = std::to_string(w) + " x " + std::to_string(h);
				if (f.sourceWidth != w || f.sourceHeight != h) {
					dims += " of " + std::to_string(f.sourceWidth) + " x " + std::to_string(f.sourceHeight);
				}
				if (f.rotated) dims += ", rotated";
				const int captionY = cell.y + h + kLabelGap;
				name->setDimensions(Size(static_cast<float>(captionWidth), kNameHeight));
				name->setString(f.name);
				canvas.drawText(*name, cell.x, captionY, captionWidth, kNameHeight, kNameColor);
				size->setDimensions(Size(static_cast<float>(captionWidth), kSizeHeight));
				size->setString(dims);
				// The size line follows the name's lines, at most two of them.
				const int nameUsed = std::min(kNameHeight, static_cast<int>(name->getTextSize().height));
				canvas.drawText(*size, cell.x, captionY + nameUsed, captionWidth, kSizeHeight, kSizeColor);
			}

			const std::string path = sheetPath(outDir, atlas.name, p);
			// An atlas name may hold folders, as in "scene/base". A failure here shows up as a
			// failed write just below.
			std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
			if (!canvas.image().writePng(path)) {
				result.problems.push_back(atlas.name + ": cannot write '" + path + "'");
				continue;
			}
			++result.sheets;
		}
		++result.atlases;
	}
	// No frame runs in this function, so the pool is emptied by hand; the RefPtrs still hold the
	// three labels.
	AutoreleasePool::current().drain();
	// Problem lines do not clear ok, so a caller has to look at both.
	result.ok = true;
	return result;
}

}  // namespace mv
