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

	// Decodes PNG or JPEG bytes. Returns false (and leaves out empty) for
	// anything else or a damaged file; `why` says what went wrong.
	static bool decode(const uint8_t* bytes, size_t size, Image& out, std::string& why);

	// The image as PNG bytes into out; false for an empty image.
	bool encodePng(std::vector<uint8_t>& out) const;
	// Writes the image as a PNG file, whole or not at all (OutputFile.h).
	// False when it cannot be written in full, with the reason in why if given.
	bool writePng(const std::string& path, std::string* why = nullptr) const;
};

}  // namespace mv
