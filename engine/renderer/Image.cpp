/*
 * Turns PNG or JPEG bytes into straight RGBA pixels, and pixels back into PNG bytes. Image::decode
 * picks a decoder from the leading bytes, and both decoders check the size in the header before
 * they allocate and fill the pixels. A failure in either comes back as a reason in why and an
 * emptied image. Writing a file goes through encodePng first, so OutputFile is called only once
 * the whole PNG is in memory.
 */
#include "renderer/Image.h"

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <png.h>
#include <stb_image_write.h>

#include "assets/OutputFile.h"

namespace mv {

namespace {

constexpr uint8_t kPngMagic[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint8_t kJpegMagic[] = {0xff, 0xd8, 0xff};

bool startsWith(const uint8_t* bytes, size_t size, const uint8_t* magic, size_t length) {
	return size >= length && std::equal(magic, magic + length, bytes);
}

std::string tooLarge(unsigned w, unsigned h, int maxSide) {
	return "a " + std::to_string(w) + "x" + std::to_string(h) + " picture is larger than " + std::to_string(maxSide) +
	       " pixels a side";
}

bool fits(unsigned w, unsigned h, int maxSide) {
	return w > 0 && h > 0 && w <= static_cast<unsigned>(maxSide) && h <= static_cast<unsigned>(maxSide);
}

bool decodePng(const uint8_t* bytes, size_t size, Image& out, std::string& why, int maxSide) {
	png_image png{};
	png.version = PNG_IMAGE_VERSION;
	if (!png_image_begin_read_from_memory(&png, bytes, size)) {
		why = png.message;
		return false;
	}
	if (!fits(png.width, png.height, maxSide)) {
		why = tooLarge(png.width, png.height, maxSide);
		// After a successful begin_read the png_image holds memory that finish_read would release;
		// leaving before that call has to free it by hand.
		png_image_free(&png);
		return false;
	}
	png.format = PNG_FORMAT_RGBA;
	// Four bytes a pixel, so a 100x50 picture takes 20000. The size check above must come first,
	// as it bounds this allocation.
	std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(png));
	if (!png_image_finish_read(&png, nullptr, rgba.data(), 0, nullptr)) {
		why = png.message;
		png_image_free(&png);
		return false;
	}
	out.width = static_cast<int>(png.width);
	out.height = static_cast<int>(png.height);
	out.rgba = std::move(rgba);
	return true;
}

// libjpeg reports a fatal error by calling error_exit, which must not
// return: it jumps back into decodeJpeg with the message.
struct JpegErrors {
	// Must stay the first member: info->err points at it, and jpegFailed casts that pointer back
	// to the whole JpegErrors.
	jpeg_error_mgr manager;
	std::jmp_buf back;
	char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jpegFailed(j_common_ptr info) {
	auto* errors = reinterpret_cast<JpegErrors*>(info->err);
	(*info->err->format_message)(info, errors->message);
	std::longjmp(errors->back, 1);
}

// Replaces libjpeg's own printing of warnings and traces, so a file with recoverable damage still
// decodes, silently.
void jpegWarning(j_common_ptr, int) {}

// Only plain data lives here across the jump: the pixels go to out, which
// the caller clears on failure.
bool decodeJpeg(const uint8_t* bytes, size_t size, Image& out, std::string& why, int maxSide) {
	jpeg_decompress_struct info{};
	JpegErrors errors{};
	info.err = jpeg_std_error(&errors.manager);
	errors.manager.error_exit = jpegFailed;
	errors.manager.emit_message = jpegWarning;
	// Must be armed before the first libjpeg call that can fail. setjmp returns 0 here, and 1 when
	// jpegFailed jumps back with the message already formatted.
	if (setjmp(errors.back) != 0) {
		jpeg_destroy_decompress(&info);
		why = errors.message;
		return false;
	}
	jpeg_create_decompress(&info);
	jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
	jpeg_read_header(&info, TRUE);
	if (!fits(info.image_width, info.image_height, maxSide)) {
		why = tooLarge(info.image_width, info.image_height, maxSide);
		jpeg_destroy_decompress(&info);
		return false;
	}
	// Has to come after jpeg_read_header, which sets the defaults, and before the start. libjpeg
	// then writes four bytes a pixel with opaque alpha.
	info.out_color_space = JCS_EXT_RGBA;
	jpeg_start_decompress(&info);
	out.width = static_cast<int>(info.output_width);
	out.height = static_cast<int>(info.output_height);
	out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
	while (info.output_scanline < info.output_height) {
		// jpeg_read_scanlines advances output_scanline, which moves the row on: in a 100 pixel
		// wide picture row 3 starts at byte 1200.
		JSAMPROW row = out.rgba.data() + static_cast<size_t>(info.output_scanline) * static_cast<size_t>(out.width) * 4;
		jpeg_read_scanlines(&info, &row, 1);
	}
	jpeg_finish_decompress(&info);
	jpeg_destroy_decompress(&info);
	return true;
}

}  // namespace

bool Image::decode(const uint8_t* bytes, size_t size, Image& out, std::string& why, int maxSide) {
	out = Image();
	if (bytes == nullptr || size == 0 || size > static_cast<size_t>(INT_MAX)) {
		why = "no data";
		return false;
	}
	bool ok = false;
	if (startsWith(bytes, size, kPngMagic, sizeof kPngMagic)) {
		ok = decodePng(bytes, size, out, why, maxSide);
	} else if (startsWith(bytes, size, kJpegMagic, sizeof kJpegMagic)) {
		ok = decodeJpeg(bytes, size, out, why, maxSide);
	} else {
		why = "not a PNG or JPEG file";
	}
	// A decoder may already have sized or part filled out before it failed.
	if (!ok) out = Image();
	return ok;
}

bool Image::encodePng(std::vector<uint8_t>& out) const {
	out.clear();
	if (empty()) return false;
	// Captures nothing, so that it converts to the plain function pointer stb wants; the vector
	// travels as context. It appends, so the PNG may arrive in several pieces.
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
