#include "renderer/Image.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

namespace {

// The largest single block the decoder may ask for while it decodes one
// picture; SIZE_MAX outside a decode.
thread_local size_t t_allocationCap = SIZE_MAX;

void* cappedMalloc(size_t size) {
	return size <= t_allocationCap ? std::malloc(size) : nullptr;
}

void* cappedRealloc(void* block, size_t size) {
	return size <= t_allocationCap ? std::realloc(block, size) : nullptr;
}

}  // namespace

// Our own build of the decoder, private to this file: PNG and JPEG only, and
// every allocation held to what the picture's header justifies. The shared
// library's zlib reader keeps producing bytes past the end of a damaged
// stream until memory runs out (a 128-byte PNG asked for 2 GB); the cap turns
// that into an ordinary failure.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MALLOC(size) cappedMalloc(size)
#define STBI_REALLOC(block, size) cappedRealloc(block, size)
#define STBI_FREE(block) std::free(block)
// The decoder is third-party code: our warnings stop at its door.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wcast-align"
#pragma GCC diagnostic ignored "-Wnull-dereference"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#pragma GCC diagnostic pop
#include <stb_image_write.h>

namespace mv {

namespace {

// Holds the decoder's allocations to cap for one decode.
class AllocationCapScope {
public:
	explicit AllocationCapScope(size_t cap) { t_allocationCap = cap; }
	~AllocationCapScope() { t_allocationCap = SIZE_MAX; }
	AllocationCapScope(const AllocationCapScope&) = delete;
	AllocationCapScope& operator=(const AllocationCapScope&) = delete;
};

// Enough for any block a good picture of w x h needs: 16-bit RGBA rows with
// their filter bytes, or the decoder's per-component planes, and the result.
size_t allocationCapFor(int w, int h) {
	const size_t pixels = static_cast<size_t>(w) * static_cast<size_t>(h);
	return pixels * 8 + static_cast<size_t>(h) * 8 + (size_t{1} << 20);
}

// Only the two formats the game ships reach the decoder: stb's other paths
// (TGA, BMP, PSD, GIF, HDR, PIC, PNM) are attack surface and nothing more,
// and its PNM path reads past the end of a 14-byte file.
bool isPngOrJpeg(const uint8_t* bytes, size_t size) {
	static constexpr uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
	static constexpr uint8_t kJpeg[] = {0xff, 0xd8, 0xff};
	const auto startsWith = [&](const uint8_t* magic, size_t length) {
		return size >= length && std::equal(magic, magic + length, bytes);
	};
	return startsWith(kPng, sizeof kPng) || startsWith(kJpeg, sizeof kJpeg);
}

// Every Huffman table of a JPEG lists at most 256 codes. The decoder trusts
// the counts and writes one entry per code into 257-entry arrays, so a table
// claiming more overruns its memory; such a file is refused before it runs.
// Walks the markers, skipping entropy-coded data, up to the end of the image.
bool jpegTablesFit(const uint8_t* bytes, size_t size) {
	size_t at = 2;  // after the start-of-image marker
	while (at + 1 < size) {
		if (bytes[at] != 0xff) {
			++at;  // entropy-coded data
			continue;
		}
		const uint8_t marker = bytes[at + 1];
		if (marker == 0xd9) return true;  // end of image
		if (marker == 0x00 || marker == 0xff || (marker >= 0xd0 && marker <= 0xd7) || marker == 0x01) {
			at += marker == 0xff ? 1 : 2;  // stuffed byte, fill byte, restart or standalone marker
			continue;
		}
		if (at + 3 >= size) return true;  // cut short: the decoder reports it
		const size_t length = static_cast<size_t>(bytes[at + 2]) << 8 | bytes[at + 3];
		const size_t end = at + 2 + length;
		if (marker == 0xc4) {
			// As the decoder reads it: to the declared end, bytes past the
			// file's end reading as zero.
			const auto byteAt = [&](size_t i) -> size_t { return i < size ? bytes[i] : 0; };
			for (size_t table = at + 4; table < end;) {
				size_t codes = 0;
				for (size_t i = 1; i <= 16; ++i)
					codes += byteAt(table + i);
				if (codes > 256) return false;
				table += 17 + codes;
			}
		}
		at = std::max(end, at + 2);
	}
	return true;
}

}  // namespace

bool Image::decode(const uint8_t* bytes, size_t size, Image& out, std::string& why, int maxSide) {
	out = Image();
	if (bytes == nullptr || size == 0 || size > static_cast<size_t>(INT_MAX)) {
		why = "no data";
		return false;
	}
	if (!isPngOrJpeg(bytes, size)) {
		why = "not a PNG or JPEG file";
		return false;
	}
	if (bytes[0] == 0xff && !jpegTablesFit(bytes, size)) {
		why = "a JPEG Huffman table lists more than 256 codes";
		return false;
	}
	int w = 0, h = 0, channels = 0;
	const auto length = static_cast<int>(size);
	if (!stbi_info_from_memory(bytes, length, &w, &h, &channels)) {
		const char* reason = stbi_failure_reason();
		why = reason ? reason : "not an image";
		return false;
	}
	if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
		why = "a " + std::to_string(w) + "x" + std::to_string(h) + " picture is larger than " +
		      std::to_string(maxSide) + " pixels a side";
		return false;
	}
	stbi_uc* pixels = nullptr;
	{
		const AllocationCapScope cap(allocationCapFor(w, h));
		pixels = stbi_load_from_memory(bytes, length, &w, &h, &channels, 4);
	}
	if (pixels == nullptr) {
		const char* reason = stbi_failure_reason();
		why = reason ? reason : "not an image";
		return false;
	}
	out.width = w;
	out.height = h;
	out.rgba.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
	stbi_image_free(pixels);
	return true;
}

bool Image::writePng(const std::string& path) const {
	if (empty()) return false;
	return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

}  // namespace mv
