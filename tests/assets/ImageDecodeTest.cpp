#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/FileUtils.h"
#include "renderer/Image.h"
#include "support/TempDir.h"

namespace mv {
namespace {

using namespace std::string_literals;

void putBigEndian32(std::vector<uint8_t>& out, uint32_t v) {
	for (int shift = 24; shift >= 0; shift -= 8)
		out.push_back(static_cast<uint8_t>(v >> shift));
}

uint32_t crc32Of(const std::vector<uint8_t>& bytes) {
	uint32_t crc = 0xffffffffu;
	for (const uint8_t b : bytes) {
		crc ^= b;
		for (int k = 0; k < 8; ++k)
			crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
	}
	return ~crc;
}

void putChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
	putBigEndian32(out, static_cast<uint32_t>(data.size()));
	std::vector<uint8_t> typed(type, type + 4);
	typed.insert(typed.end(), data.begin(), data.end());
	out.insert(out.end(), typed.begin(), typed.end());
	putBigEndian32(out, crc32Of(typed));
}

// A PNG whose header promises width x height grey pixels, followed by a
// token data chunk: only the header is honest, as in a hostile file.
std::vector<uint8_t> pngClaiming(uint32_t width, uint32_t height) {
	std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
	std::vector<uint8_t> header;
	putBigEndian32(header, width);
	putBigEndian32(header, height);
	header.insert(header.end(), {8, 0, 0, 0, 0});  // 8-bit grey, no interlace
	putChunk(out, "IHDR", header);
	putChunk(out, "IDAT", {0x78, 0x9c, 0x63, 0, 0, 0, 1, 0});
	putChunk(out, "IEND", {});
	return out;
}

// A baseline JPEG's markers up to its frame header, claiming width x height.
std::vector<uint8_t> jpegClaiming(uint16_t width, uint16_t height) {
	std::vector<uint8_t> out = {0xff, 0xd8, 0xff, 0xc0, 0x00, 0x11, 0x08};
	for (const uint16_t side : {height, width}) {
		out.push_back(static_cast<uint8_t>(side >> 8));
		out.push_back(static_cast<uint8_t>(side & 0xff));
	}
	out.insert(out.end(), {3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1});  // three components
	// The start of a scan, where the header ends, and the end of the image.
	out.insert(out.end(),
	           {0xff, 0xda, 0x00, 0x0c, 0x03, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3f, 0x00, 0xff, 0xd9});
	return out;
}

// An uncompressed true-colour TGA header asking for width x height, padded
// with zero pixels to `total` bytes.
std::vector<uint8_t> tgaClaiming(uint16_t width, uint16_t height, size_t total) {
	std::vector<uint8_t> out = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
	out.insert(out.end(), {static_cast<uint8_t>(width & 0xff), static_cast<uint8_t>(width >> 8),
	                       static_cast<uint8_t>(height & 0xff), static_cast<uint8_t>(height >> 8), 24, 0});
	out.resize(total, 0);
	return out;
}

struct Case {
	const char* what;
	std::vector<uint8_t> bytes;
	const char* size;
};

TEST(ImageDecodeTest, PicturesLargerThanTheCapAreRefusedFromTheirHeader) {
	// Decoding either in full would take gigabytes; the header alone refuses them.
	const Case cases[] = {
	    {"a PNG one pixel past the cap each way", pngClaiming(Image::kMaxSide + 1, Image::kMaxSide + 1), "8193x8193"},
	    {"a 9000 x 9000 PNG", pngClaiming(9000, 9000), "9000x9000"},
	    {"a tall thin PNG", pngClaiming(1, 60000), "1x60000"},
	    {"a 9000 x 9000 JPEG", jpegClaiming(9000, 9000), "9000x9000"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		Image image;
		std::string why;
		EXPECT_FALSE(Image::decode(c.bytes.data(), c.bytes.size(), image, why));
		EXPECT_NE(why.find(c.size), std::string::npos) << c.what << ": " << why;
		EXPECT_NE(why.find("larger than 8192"), std::string::npos) << why;
		EXPECT_TRUE(image.empty());
	}
}

TEST(ImageDecodeTest, AGoodPictureDecodesUpToTheCapItIsGiven) {
	test::TempDir dir;
	Image small;
	small.width = 3;
	small.height = 2;
	small.rgba = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
	ASSERT_TRUE(small.writePng(dir.file("small.png")));
	std::vector<uint8_t> bytes;
	ASSERT_TRUE(FileUtils::readFile(dir.file("small.png"), bytes));

	Image image;
	std::string why;
	ASSERT_TRUE(Image::decode(bytes.data(), bytes.size(), image, why, 3)) << why;
	EXPECT_EQ(image.width, 3);
	EXPECT_EQ(image.height, 2);
	EXPECT_EQ(image.rgba, small.rgba);

	// A configured cap below the picture refuses it the same way.
	EXPECT_FALSE(Image::decode(bytes.data(), bytes.size(), image, why, 2));
	EXPECT_NE(why.find("3x2"), std::string::npos) << why;
	EXPECT_TRUE(image.empty());
}

TEST(ImageDecodeTest, FormatsTheGameDoesNotShipNeverReachADecoder) {
	const std::string pnm = "P6586 586 6666";  // a fuzz finding: the PNM decoder read past its 14 bytes
	const Case cases[] = {
	    {"a 501-byte TGA asking for 28605 x 16659", tgaClaiming(28605, 16659, 501), ""},
	    {"a good 2 x 2 TGA", tgaClaiming(2, 2, 18 + 12), ""},
	    {"a PNM header", std::vector<uint8_t>(pnm.begin(), pnm.end()), ""},
	    {"a BMP signature", {'B', 'M', 0, 0, 0, 0}, ""},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		Image image;
		std::string why;
		EXPECT_FALSE(Image::decode(c.bytes.data(), c.bytes.size(), image, why));
		EXPECT_EQ(why, "not a PNG or JPEG file");
		EXPECT_TRUE(image.empty());
	}
}

TEST(ImageDecodeTest, ADamagedStreamCannotMakeTheDecoderAskForMoreThanThePictureNeeds) {
	// A fuzz finding: a 2 x 2 PNG whose damaged data stream had the decoder
	// this engine used before grow its buffer to 2 GB before giving up.
	const std::string bytes =
	    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02"
	    "\x08\x00\x00\x00\x00\x57\xdd\x52\xf8\x00\x00\x00\x0e\x49\x44\x41\x54\x78\x9c\x63\x10\x50\x60\x30"
	    "\x70\x2c\x00\x01\x76\x00\xa1\xec\x30\x8a\xf8\x7a\x00\x00\x0e\x49\x44\x41\x54\x78\x9c\x63\x10\x50"
	    "\x60\x30\x70\x00\x00\x01\x76\x00\xa1\xec\x30\x8a\xf4\x00\x00\x00\x00\x49\x45\x4e\x44\xae\xf4\x00"
	    "\x00\x00\x00\x49\x45\x4e\x47\xae\x42\x60\x82"s;
	Image image;
	std::string why;
	ASSERT_EQ(bytes.size(), 107u);
	EXPECT_FALSE(Image::decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), image, why));
	EXPECT_FALSE(why.empty());
	EXPECT_TRUE(image.empty());
}

TEST(ImageDecodeTest, AJpegHuffmanTableWithMoreThan256CodesIsRefused) {
	// Fuzz findings: the decoder this engine used before wrote one entry per
	// listed code into tables of 257, so these overran its memory. The second
	// lists its counts past the end of the file.
	std::vector<uint8_t> table = {0xff, 0xd8, 0xff, 0xc4, 0x00, 0x13, 0x00};
	for (int i = 0; i < 16; ++i)
		table.push_back(17);  // 272 codes
	table.insert(table.end(), {0xff, 0xd9});
	const std::string found =
	    "\xff\xd8\xff\xe0\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\xff\xff\xff\xff\xff\xff\xc4\xff\xff\x00\xff\x7a"s;
	for (const std::vector<uint8_t>& bytes : {table, std::vector<uint8_t>(found.begin(), found.end())}) {
		Image image;
		std::string why;
		EXPECT_FALSE(Image::decode(bytes.data(), bytes.size(), image, why));
		EXPECT_FALSE(why.empty());
		EXPECT_TRUE(image.empty());
	}
}

TEST(ImageDecodeTest, DamagedHeadersAreRefusedWithAReason) {
	const std::vector<uint8_t> cut = {0x89, 'P', 'N', 'G', '\r', '\n'};
	const std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
	for (const auto& bytes : {cut, text, pngClaiming(0, 5)}) {
		Image image;
		std::string why;
		EXPECT_FALSE(Image::decode(bytes.data(), bytes.size(), image, why));
		EXPECT_FALSE(why.empty());
		EXPECT_TRUE(image.empty());
	}
}

}  // namespace
}  // namespace mv
