/*
 * Builds small atlases in a temporary folder from painted PNGs and hand-made property lists, has
 * contact sheets made of them, then reads the sheets back as pixels. Frames are found again by
 * their flat colours, so a test can check their place, size and orientation without comparing
 * whole pictures. Sheets are made either through HeadlessRunner, which adds the exit code and
 * messages, or by calling ContactSheet directly.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "assets/FileUtils.h"
#include "headless/ContactSheet.h"
#include "headless/HeadlessRunner.h"
#include "renderer/Image.h"
#include "support/TempDir.h"

namespace mv {
namespace {

struct Rgb {
	uint8_t r, g, b;
};
// Pure colours serve two purposes: boxOf() matches them exactly, and with two channels at 0 they
// never pass for lettering in brightPixels().
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kGreen{0, 255, 0};

// In image pixels with the origin at the top left; the defaults stand for a colour that was not
// found.
struct Box {
	int x = -1, y = -1, width = 0, height = 0;
};

// An opaque texture of one colour, with boxes painted over it.
class Texture {
public:
	Texture(int width, int height) {
		m_image.width = width;
		m_image.height = height;
		// All bytes 0 means transparent black; fill() gives its pixels alpha 255.
		m_image.rgba.assign(static_cast<size_t>(width * height * 4), 0);
	}
	// Does no clipping, so the rectangle must lie inside the texture.
	void fill(int x, int y, int w, int h, Rgb c) {
		for (int j = y; j < y + h; ++j) {
			for (int i = x; i < x + w; ++i) {
				uint8_t* p = &m_image.rgba[static_cast<size_t>((j * m_image.width + i) * 4)];
				p[0] = c.r;
				p[1] = c.g;
				p[2] = c.b;
				p[3] = 255;
			}
		}
	}
	bool write(const std::string& path) const { return m_image.writePng(path); }

private:
	Image m_image;
};

// "<key>NAME</key><dict>...</dict>" entries inside an atlas plist.
std::string atlasPlist(const std::string& frames, const std::string& texture) {
	return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
	       "</dict><key>metadata</key><dict><key>textureFileName</key><string>" + texture +
	       "</string></dict></dict></plist>\n";
}

// For a rotated frame w and h are the size as stored in the texture, not upright: the 30 x 20
// entry below comes out 20 wide and 30 high.
std::string frameEntry(const std::string& name, int x, int y, int w, int h, bool rotated = false) {
	return "<key>" + name + "</key><dict><key>frame</key><string>{{" + std::to_string(x) + "," + std::to_string(y) +
	       "},{" + std::to_string(w) + "," + std::to_string(h) + "}}</string><key>rotated</key>" +
	       (rotated ? "<true/>" : "<false/>") + "</dict>";
}

// Reports no error: callers notice a missing or broken file by empty() or by the boxes they find.
Image readPng(const std::string& path) {
	std::vector<uint8_t> bytes;
	Image image;
	std::string why;
	if (FileUtils::readFile(path, bytes)) Image::decode(bytes.data(), bytes.size(), image, why);
	return image;
}

// The bounding box of the pixels of exactly this colour.
Box boxOf(const Image& image, Rgb c) {
	// The minima start past the far edges and the maxima at -1, so the first match sets all four,
	// and maxX stays -1 if there is none.
	int minX = image.width, minY = image.height, maxX = -1, maxY = -1;
	for (int y = 0; y < image.height; ++y) {
		for (int x = 0; x < image.width; ++x) {
			const uint8_t* p = &image.rgba[static_cast<size_t>((y * image.width + x) * 4)];
			if (p[0] != c.r || p[1] != c.g || p[2] != c.b) continue;
			minX = std::min(minX, x);
			minY = std::min(minY, y);
			maxX = std::max(maxX, x);
			maxY = std::max(maxY, y);
		}
	}
	if (maxX < 0) return Box{};
	// Both ends are inclusive, hence the + 1: columns 0 to 39 make a width of 40.
	return Box{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

// Pixels bright enough to be caption lettering inside the box.
int brightPixels(const Image& image, Box box) {
	int n = 0;
	// Only the right and bottom are clipped, so x and y must not be negative.
	for (int y = box.y; y < std::min(image.height, box.y + box.height); ++y) {
		for (int x = box.x; x < std::min(image.width, box.x + box.width); ++x) {
			const uint8_t* p = &image.rgba[static_cast<size_t>((y * image.width + x) * 4)];
			if (p[0] > 140 && p[1] > 140 && p[2] > 140) ++n;
		}
	}
	return n;
}

TEST(ContactSheetTest, TheRunnerWritesASheetPerAtlasWithEveryFrameAndItsCaption) {
	test::TempDir dir;
	Texture texture(64, 64);
	texture.fill(0, 0, 40, 30, kRed);
	texture.fill(40, 0, 20, 50, kBlue);
	dir.write("assets/scene/ui.plist",
	          atlasPlist(frameEntry("red.png", 0, 0, 40, 30) + frameEntry("tall.png", 40, 0, 20, 50), "ui.png"));
	ASSERT_TRUE(texture.write(dir.file("assets/scene/ui.png")));
	// A property list without frames (a particle effect) is no atlas.
	dir.write("assets/spark.plist", "<plist><dict><key>life</key><real>1</real></dict></plist>");
	// The captions' fonts come with the asset root, as the generator ships them.
	std::filesystem::copy(std::string(MV_TEST_ASSET_ROOT) + "/fonts", dir.file("assets/fonts"));

	RunnerOptions o;
	o.assets = dir.file("assets");
	o.contactSheetDir = dir.file("sheets");
	testing::internal::CaptureStdout();
	ASSERT_EQ(HeadlessRunner(o).run(), 0);
	const std::string out = testing::internal::GetCapturedStdout();
	// The particle file must not be counted, so it is 1 of 1 and not 1 of 2.
	EXPECT_NE(out.find("wrote 1 contact sheets of 1 atlases"), std::string::npos) << out;
	EXPECT_FALSE(std::filesystem::exists(dir.file("sheets/spark.png")));

	const Image sheet = readPng(dir.file("sheets/scene/ui.png"));
	ASSERT_FALSE(sheet.empty());
	// Two cells side by side; the taller frame sets the row height.
	EXPECT_EQ(sheet.width, ContactSheet::kMinSheetWidth);
	EXPECT_EQ(sheet.height, ContactSheet::kHeaderHeight + ContactSheet::kPadding + 50 + ContactSheet::kLabelGap +
	                            ContactSheet::kLabelHeight + ContactSheet::kPadding);

	const Box red = boxOf(sheet, kRed), blue = boxOf(sheet, kBlue);
	EXPECT_EQ(red.width, 40);
	EXPECT_EQ(red.height, 30);
	EXPECT_EQ(blue.width, 20);
	EXPECT_EQ(blue.height, 50);
	EXPECT_EQ(red.y, blue.y);
	// The caption is looked for right under the red frame's own 30 rows, not under the 50 of the
	// row.
	const Box caption{red.x, red.y + red.height + ContactSheet::kLabelGap, ContactSheet::kLabelWidth,
	                  ContactSheet::kLabelHeight};
	EXPECT_GT(brightPixels(sheet, caption), 20) << "the name and size under the frame";
}

TEST(ContactSheetTest, RotatedFramesComeOutUpright) {
	test::TempDir dir;
	// Stored turned clockwise: the picture's top is the region's right edge.
	Texture texture(32, 32);
	// The region is 30 x 20 with a green strip 5 wide at its right. Turned upright, the strip
	// becomes 20 x 5 on top and the blue part 20 x 25 right under it; a turn the other way would
	// put green below.
	texture.fill(0, 0, 25, 20, kBlue);
	texture.fill(25, 0, 5, 20, kGreen);
	dir.write("a.plist", atlasPlist(frameEntry("turned.png", 0, 0, 30, 20, true), "a.png"));
	ASSERT_TRUE(texture.write(dir.file("a.png")));

	const ContactSheet::Result result = ContactSheet::writeAll(dir.path(), dir.file("sheets"));
	ASSERT_TRUE(result.ok) << result.error;
	const Image sheet = readPng(dir.file("sheets/a.png"));
	const Box top = boxOf(sheet, kGreen), body = boxOf(sheet, kBlue);
	EXPECT_EQ(top.width, 20);
	EXPECT_EQ(top.height, 5);
	EXPECT_EQ(body.width, 20);
	EXPECT_EQ(body.height, 25);
	EXPECT_EQ(body.y, top.y + 5);
}

TEST(ContactSheetTest, AtlasesTooBigForOneSheetGoOnPagesWithinTheLimit) {
	test::TempDir dir;
	Texture texture(400, 300);
	texture.fill(0, 0, 400, 300, kBlue);
	std::string frames;
	for (int i = 0; i < 12; ++i) {
		// Appended: GCC 12 at -O3 warns falsely (-Wrestrict) about `"f" + std::string`.
		std::string frame = "f";
		frame.append(std::to_string(i)).append(".png");
		// A grid of 4 columns and 3 rows: frame 6 lies at column 2, row 1, so at (200, 100).
		frames += frameEntry(frame, (i % 4) * 100, (i / 4) * 100, 100, 100);
	}
	dir.write("big.plist", atlasPlist(frames, "big.png"));
	ASSERT_TRUE(texture.write(dir.file("big.png")));

	constexpr int kLimit = 500;
	const ContactSheet::Result result = ContactSheet::writeAll(dir.path(), dir.file("sheets"), kLimit);
	ASSERT_TRUE(result.ok) << result.error;
	EXPECT_EQ(result.sheets, 2);
	for (const char* name : {"sheets/big.png", "sheets/big_2.png"}) {
		const Image page = readPng(dir.file(name));
		ASSERT_FALSE(page.empty()) << name;
		EXPECT_LE(page.width, kLimit) << name;
		EXPECT_LE(page.height, kLimit) << name;
	}
	EXPECT_FALSE(std::filesystem::exists(dir.file("sheets/big_3.png")));

	// Every frame is on exactly one page.
	std::vector<ContactSheet::FrameSize> sizes(12, {100, 100});
	// All frames are the same blue, so the pages cannot show how many they hold; the layout is
	// asked for its cells instead, with the same sizes and limit.
	size_t placed = 0;
	for (const ContactSheet::Page& page : ContactSheet::layout(sizes, kLimit))
		placed += page.cells.size();
	EXPECT_EQ(placed, sizes.size());
}

TEST(ContactSheetTest, FailuresSayWhatIsWrong) {
	struct Case {
		const char* name;
		bool makeRoot;
		bool brokenAtlas;
		const char* mentions;
	};
	const Case cases[] = {
	    {"no asset root", false, false, "no asset folder"},
	    {"an atlas without its texture", true, true, "could not be drawn"},
	};
	for (const Case& c : cases) {
		test::TempDir dir;
		if (c.makeRoot) dir.write("assets/ok.txt", "");
		// The property list names lost.png, which is never written, so the run gets past the
		// folder check and fails on drawing.
		if (c.brokenAtlas) dir.write("assets/lost.plist", atlasPlist(frameEntry("x.png", 0, 0, 4, 4), "lost.png"));
		RunnerOptions o;
		o.assets = dir.file("assets");
		o.contactSheetDir = dir.file("sheets");
		testing::internal::CaptureStderr();
		EXPECT_EQ(HeadlessRunner(o).run(), 1) << c.name;
		const std::string err = testing::internal::GetCapturedStderr();
		EXPECT_NE(err.find(c.mentions), std::string::npos) << c.name << ": " << err;
	}
}

}  // namespace
}  // namespace mv
