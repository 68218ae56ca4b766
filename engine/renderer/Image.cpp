#include "renderer/Image.h"

#include <climits>

#include <stb_image.h>
#include <stb_image_write.h>

#include "assets/OutputFile.h"

namespace mv {

bool Image::decode(const uint8_t* bytes, size_t size, Image& out, std::string& why) {
	out = Image();
	if (bytes == nullptr || size == 0 || size > static_cast<size_t>(INT_MAX)) {
		why = "no data";
		return false;
	}
	int w = 0, h = 0, channels = 0;
	stbi_uc* pixels = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &channels, 4);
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

bool Image::encodePng(std::vector<uint8_t>& out) const {
	out.clear();
	if (empty()) return false;
	const auto append = [](void* context, void* data, int size) {
		auto* bytes = static_cast<std::vector<uint8_t>*>(context);
		const auto* first = static_cast<const uint8_t*>(data);
		bytes->insert(bytes->end(), first, first + size);
	};
	return stbi_write_png_to_func(append, &out, width, height, 4, rgba.data(), width * 4) != 0 && !out.empty();
}

bool Image::writePng(const std::string& path, std::string* why) const {
	std::vector<uint8_t> bytes;
	std::string reason;
	if (!encodePng(bytes)) {
		reason = "cannot encode a PNG of an empty image for '" + path + "'";
	} else if (OutputFile::write(path, bytes.data(), bytes.size(), reason)) {
		return true;
	}
	if (why != nullptr) *why = reason;
	return false;
}

}  // namespace mv
