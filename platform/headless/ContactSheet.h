// ContactSheet: pictures of every atlas under an asset root, for people
// checking the art: each frame on a dark checkered background, in a grid of
// rows, with its name and pixel size written under it.
//
// Composed on the CPU, so no GL context is needed: the atlas texture is
// decoded and each frame's rectangle copied (turned upright when stored
// rotated); the captions are engine Labels in the system font, whose
// rasterised pictures are blended in. An atlas is any ".plist" with a
// "frames" dictionary; other property lists (particle effects) are skipped.
//
// Output mirrors the atlas names: "scene/base" becomes OUT/scene/base.png.
// A sheet never exceeds maxSide pixels a side; an atlas that needs more gets
// further pages "OUT/scene/base_2.png", "_3", ... Frame-loop thread only
// (labels use the shared font cache).
#pragma once

#include <string>
#include <vector>

namespace mv {

class ContactSheet {
public:
	static constexpr int kMaxSide = 4096;
	// Rows wrap here (or at maxSide, if smaller), so a sheet scaled down to a
	// screen stays readable; only a wider frame makes a wider sheet.
	static constexpr int kRowWidth = 2048;
	// Narrowest sheet, so the title line stays readable.
	static constexpr int kMinSheetWidth = 480;
	// Space around the sheet and between cells.
	static constexpr int kPadding = 8;
	// The sheet's title line (atlas name, frame count, page).
	static constexpr int kHeaderHeight = 24;
	// Least width of a cell, so names fit beside small frames.
	static constexpr int kLabelWidth = 150;
	// Between a frame and its caption.
	static constexpr int kLabelGap = 4;
	// Caption: two lines of name, then one line of size.
	static constexpr int kNameHeight = 28;
	static constexpr int kSizeHeight = 14;
	static constexpr int kLabelHeight = kNameHeight + kSizeHeight;

	// A frame's picture box on a page, top-left origin.
	struct Cell {
		size_t frame = 0;  // index into the sizes given to layout
		int x = 0;
		int y = 0;
	};
	struct Page {
		int width = 0;
		int height = 0;
		std::vector<Cell> cells;
	};
	struct FrameSize {
		int width = 0;
		int height = 0;
	};

	// Places frames of the given upright sizes in rows, in order, below the
	// title line: a cell is max(frame width, kLabelWidth) wide and frame height
	// + kLabelGap + kLabelHeight high, kPadding apart and from the edges. A new
	// row starts when the next cell would pass the row width, a new page when
	// it would pass maxSide down. A cell bigger than maxSide on its own (only with a small
	// maxSide) gets a page of its own at its own size. Always one page at least.
	static std::vector<Page> layout(const std::vector<FrameSize>& frames, int maxSide = kMaxSide);

	// The result of writeAll.
	struct Result {
		bool ok = false;                    // false: nothing could be written (see error)
		std::string error;                  // why, when not ok
		int sheets = 0;                     // PNG files written, pages included
		int atlases = 0;                    // atlases drawn
		std::vector<std::string> problems;  // atlases skipped, one line each
	};

	// Writes the sheets of every atlas under assetRoot into outDir (made if
	// needed), atlases in name order. A missing asset root or an outDir that
	// cannot be made is an error; a property list that does not parse, an
	// atlas whose texture does not load or a frame outside its texture is a
	// problem line, and the rest is still drawn.
	static Result writeAll(const std::string& assetRoot, const std::string& outDir, int maxSide = kMaxSide);
};

}  // namespace mv
