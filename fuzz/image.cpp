// Image decoding: any bytes as a picture file. A picture that decodes is
// within the cap and holds exactly its pixels.
#include "renderer/Image.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
	mv::Image image;
	std::string why;
	// A small cap keeps each run fast; the header check is the same at any cap.
	if (!mv::Image::decode(data, size, image, why, 1024)) return 0;
	if (image.width < 1 || image.height < 1 || image.width > 1024 || image.height > 1024) std::abort();
	if (image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) std::abort();
	return 0;
}
