#include "renderer/Image.h"

#include <algorithm>
#include <climits>

#include <stb_image.h>
#include <stb_image_write.h>

namespace mv {

namespace {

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
	stbi_uc* pixels = stbi_load_from_memory(bytes, length, &w, &h, &channels, 4);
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
