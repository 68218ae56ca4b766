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

	// The image as PNG bytes into out; false for an empty image.
	bool encodePng(std::vector<uint8_t>& out) const;
	// Writes the image as a PNG file, whole or not at all (OutputFile.h).
	// False when it cannot be written in full, with the reason in why if given.
	bool writePng(const std::string& path, std::string* why = nullptr) const;
};

}  // namespace mv
