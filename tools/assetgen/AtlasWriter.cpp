/*
 * Puts drawn art on disk. For an atlas, the frames are packed into one rectangle, each is painted
 * into its own cell of a cairo surface, and the surface is saved beside a property list that tells
 * where each frame lies. Painting and list use the same placements, so they cannot disagree. A
 * stand-alone picture skips the packing and becomes a JPEG or PNG by its extension. Failures come
 * back as false with a message in the caller's error string.
 */
#include "AtlasWriter.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include <stb_image_write.h>

namespace assetgen {

namespace {

constexpr int kMaxSide = 2048;
constexpr int kPad = 2;  // empty pixels around each frame: filtering never bleeds

// The x and y are the corner of the picture itself, inside the padding. The frame pointer borrows
// from the caller's map, which must outlive the placement.
struct Placed {
	const FrameSpec* frame;
	int x, y;
};

// Shelf packing, tallest first: simple, deterministic, good enough here.
bool pack(const std::map<std::string, FrameSpec>& frames, int width, std::vector<Placed>& out, int& height) {
	std::vector<const FrameSpec*> order;
	for (const auto& [name, f] : frames)
		order.push_back(&f);
	// Ties in height fall back to the name, so the layout depends only on the set of frames.
	std::stable_sort(order.begin(), order.end(), [](const FrameSpec* a, const FrameSpec* b) {
		if (a->height != b->height) return a->height > b->height;
		return a->name < b->name;
	});
	out.clear();
	int x = 0, y = 0, shelf = 0;
	// Since heights only fall, the first frame of a shelf sets its height. At width 256, frames of
	// 100x50, 100x40 and 100x30 take cells 104 wide; the third would end at 312, so it opens a
	// shelf at y 54 and lands at (2,56), for a total height of 54 + 34 = 88.
	for (const FrameSpec* f : order) {
		const int w = f->width + kPad * 2, h = f->height + kPad * 2;
		if (w > width) return false;
		if (x + w > width) {
			x = 0;
			y += shelf;
			shelf = 0;
		}
		out.push_back({f, x + kPad, y + kPad});
		x += w;
		shelf = std::max(shelf, h);
	}
	height = y + shelf;
	return height <= kMaxSide;
}

// The error code is what counts here: create_directories also returns false when the folder is
// already there.
bool makeParent(const std::string& path, std::string& error) {
	std::error_code ec;
	std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
	if (ec) error = "cannot make the folder of " + path + ": " + ec.message();
	return !ec;
}

bool writeText(const std::string& path, const std::string& text, std::string& error) {
	if (!makeParent(path, error)) return false;
	// Binary mode keeps line ends as plain newlines on every platform. A failed open needs no
	// check of its own, because the stream stays failed through the write.
	std::ofstream out(path, std::ios::binary | std::ios::trunc);
	out << text;
	if (!out) error = "cannot write " + path;
	return static_cast<bool>(out);
}

std::string baseName(const std::string& path) {
	const size_t slash = path.find_last_of('/');
	return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool writeAtlas(const std::string& outDir, const std::string& atlas, const std::map<std::string, FrameSpec>& frames,
                std::string& error) {
	// Try widths from narrow to wide and keep the squarest packing that fits.
	std::vector<Placed> placed;
	int width = 0, height = 0;
	// The first width whose packing is no taller than it is wide wins. Two 300x300 frames fail at
	// 256, stack to 608 at 512, which is too tall, and sit side by side at 1024 with height 304.
	for (int w : {256, 512, 1024, 2048}) {
		std::vector<Placed> trial;
		int h = 0;
		if (pack(frames, w, trial, h) && h <= w) {
			placed = std::move(trial);
			width = w;
			height = h;
			break;
		}
	}
	if (width == 0) {
		int h = 0;
		if (!pack(frames, kMaxSide, placed, h)) {
			error = atlas + ": frames do not fit one 2048x2048 texture";
			return false;
		}
		width = kMaxSide;
		height = h;
	}
	// An atlas without frames packs to height 0, which no PNG can have; it becomes an empty 256x1
	// picture.
	height = std::max(height, 1);

	cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
	cairo_t* cr = cairo_create(surface);
	for (const Placed& p : placed) {
		// Each frame draws from its own (0,0) and is clipped to its cell. Restoring undoes the
		// clip and any transform left behind, but cairo does not save the path, so a draw function
		// must use up its path or it joins the next frame's clip.
		cairo_save(cr);
		cairo_rectangle(cr, p.x, p.y, p.frame->width, p.frame->height);
		cairo_clip(cr);
		cairo_translate(cr, p.x, p.y);
		Paint paint(cr, p.frame->width, p.frame->height);
		p.frame->draw(paint);
		cairo_restore(cr);
	}
	cairo_destroy(cr);
	const std::string png = outDir + "/" + atlas + ".png";
	if (!makeParent(png, error)) return false;
	cairo_surface_flush(surface);
	const cairo_status_t status = cairo_surface_write_to_png(surface, png.c_str());
	cairo_surface_destroy(surface);
	if (status != CAIRO_STATUS_SUCCESS) {
		error = "cannot write " + png;
		return false;
	}

	// The list is in name order, whatever order the packing chose.
	std::vector<Placed> byName = placed;
	std::sort(byName.begin(), byName.end(),
	          [](const Placed& a, const Placed& b) { return a.frame->name < b.frame->name; });
	std::string plist =
	    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
	    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
	    "<plist version=\"1.0\">\n<dict>\n\t<key>frames</key>\n\t<dict>\n";
	// Numbers only go through the small buffer; names are appended whole.
	char line[160];
	for (const Placed& p : byName) {
		plist += "\t\t<key>" + p.frame->name + "</key>\n\t\t<dict>\n";
		std::snprintf(line, sizeof(line), "\t\t\t<key>frame</key>\n\t\t\t<string>{{%d,%d},{%d,%d}}</string>\n", p.x,
		              p.y, p.frame->width, p.frame->height);
		plist += line;
		// Frames are stored untrimmed and upright, so the offset is zero and the source size below
		// equals the frame size.
		plist += "\t\t\t<key>offset</key>\n\t\t\t<string>{0,0}</string>\n\t\t\t<key>rotated</key>\n\t\t\t<false/>\n";
		std::snprintf(line, sizeof(line), "\t\t\t<key>sourceSize</key>\n\t\t\t<string>{%d,%d}</string>\n\t\t</dict>\n",
		              p.frame->width, p.frame->height);
		plist += line;
	}
	plist += "\t</dict>\n\t<key>metadata</key>\n\t<dict>\n\t\t<key>format</key>\n\t\t<integer>2</integer>\n";
	std::snprintf(line, sizeof(line), "\t\t<key>size</key>\n\t\t<string>{%d,%d}</string>\n", width, height);
	plist += line;
	plist += "\t\t<key>textureFileName</key>\n\t\t<string>" + baseName(atlas) +
	         ".png</string>\n\t</dict>\n</dict>\n</plist>\n";
	return writeText(outDir + "/" + atlas + ".plist", plist, error);
}

// Only a lower-case ".jpg" ending selects JPEG; every other name gets PNG data.
bool writeImage(const std::string& outDir, const ImageSpec& image, std::string& error) {
	cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
	cairo_t* cr = cairo_create(surface);
	Paint paint(cr, image.width, image.height);
	image.draw(paint);
	cairo_destroy(cr);
	cairo_surface_flush(surface);
	const std::string path = outDir + "/" + image.path;
	if (!makeParent(path, error)) {
		cairo_surface_destroy(surface);
		return false;
	}
	bool ok = false;
	if (path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0) {
		// Cairo keeps premultiplied BGRA words; a JPEG wants opaque RGB bytes.
		const unsigned char* data = cairo_image_surface_get_data(surface);
		// The stride is in bytes and is cairo's to choose, so rows are located by it and not by
		// the width.
		const int stride = cairo_image_surface_get_stride(surface);
		std::vector<unsigned char> rgb(static_cast<size_t>(image.width) * image.height * 3);
		for (int y = 0; y < image.height; ++y) {
			const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
			for (int x = 0; x < image.width; ++x) {
				// Pixels are read as whole words with red above green above blue, so the shifts
				// hold on either byte order. Dropping alpha from premultiplied colour amounts to a
				// black background: half-transparent white, 0x80808080, becomes grey 128.
				const uint32_t px = row[x];
				unsigned char* o = &rgb[(static_cast<size_t>(y) * image.width + x) * 3];
				o[0] = static_cast<unsigned char>((px >> 16) & 0xff);
				o[1] = static_cast<unsigned char>((px >> 8) & 0xff);
				o[2] = static_cast<unsigned char>(px & 0xff);
			}
		}
		ok = stbi_write_jpg(path.c_str(), image.width, image.height, 3, rgb.data(), 92) != 0;
	} else {
		ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
	}
	cairo_surface_destroy(surface);
	if (!ok) error = "cannot write " + path;
	return ok;
}

}  // namespace assetgen
