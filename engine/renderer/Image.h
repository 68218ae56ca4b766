// Image: decoded pixels in memory, straight (not premultiplied) RGBA with the
// top row first. Decodes PNG and JPEG; encodes PNG for screenshots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mv {

struct Image {
	int width = 0;
	int height = 0;
	std::vector<uint8_t> rgba;  // width * height * 4 bytes

	bool empty() const { return width == 0 || height == 0; }

	// The largest side decode accepts by default: the largest texture the
	// renderer makes.
	static constexpr int kMaxSide = 8192;

	// Decodes PNG (through libpng) or JPEG (through libjpeg) bytes. Returns
	// false (and leaves out empty) for anything else, told apart by the
	// file's first bytes, for a damaged file, or for a picture wider or taller
	// than maxSide; `why` says what went wrong. The size comes from the
	// header, before any pixel is decoded, so a small file that claims a huge
	// picture costs nothing.
	static bool decode(const uint8_t* bytes, size_t size, Image& out, std::string& why, int maxSide = kMaxSide);

	// Writes the image as a PNG file. Returns false when the file cannot be written.
	bool writePng(const std::string& path) const;
};

}  // namespace mv
