/*
 * Checks how a screen size is turned into a design area and offsets, first as a plain calculation
 * with fitFor and then through Init, which applies the result to the Director. The offsets centre
 * a base area of 960 x 640 in the chosen one.
 */
#include <gtest/gtest.h>

#include "app/ScreenChanger.h"
#include "director/Director.h"

namespace mv::test {
namespace {

TEST(ScreenChangerTest, DesignAreaFollowsTheAspectTable) {
	struct Case {
		const char* what;
		float width;
		float height;
		float areaWidth;
		float areaHeight;
		float offsetX;
		float offsetY;
	};
	// An offset is half of what the area adds to 960 x 640: (1136 - 960) / 2 = 88 and (720 - 640)
	// / 2 = 40. For 800 x 480 the width is 640 * 800 / 480, rounded to 1067, which gives 53.5.
	const Case cases[] = {
	    {"16:9", 1920, 1080, 1136, 640, 88, 0},
	    {"2:1 is stretched, not widened", 2000, 1000, 1136, 640, 88, 0},
	    {"exactly the wide boundary", 1136, 640, 1136, 640, 88, 0},
	    {"5:3", 800, 480, 1067, 640, 53.5f, 0},
	    {"8:5", 1280, 800, 1024, 640, 32, 0},
	    {"exactly 1.5 takes the second row", 960, 640, 960, 640, 0, 0},
	    {"3:2 phone", 2160, 1440, 960, 640, 0, 0},
	    {"4:3", 1024, 768, 960, 720, 0, 40},
	    {"5:4", 1280, 1024, 960, 768, 0, 64},
	    {"square", 1000, 1000, 960, 640, 0, 0},
	};
	for (const Case& c : cases) {
		const ScreenChanger::Fit fit = ScreenChanger::fitFor(c.width, c.height);
		EXPECT_EQ(fit.area, Size(c.areaWidth, c.areaHeight))
		    << c.what << ": " << fit.area.width << "x" << fit.area.height;
		EXPECT_FLOAT_EQ(fit.offsetX, c.offsetX) << c.what;
		EXPECT_FLOAT_EQ(fit.offsetY, c.offsetY) << c.what;
	}
}

TEST(ScreenChangerTest, InitAppliesTheFitToTheDirectorAndTheOffsets) {
	Director& director = Director::getInstance();
	director.reset();
	director.attachView(Size(1024, 768));
	ScreenChanger::Init(0);
	EXPECT_EQ(director.getWinSize(), Size(960, 720));
	EXPECT_FLOAT_EQ(ScreenChanger::getOffsetX(), 0.0f);
	EXPECT_FLOAT_EQ(ScreenChanger::getOffsetY(), 40.0f);
	// scp shifts a point by the offsets: (480, 320) plus (0, 40).
	const Vec2 p = ScreenChanger::scp(480, 320);
	EXPECT_FLOAT_EQ(p.x, 480.0f);
	EXPECT_FLOAT_EQ(p.y, 360.0f);

	director.setFrameSize(Size(1920, 1080));
	// A changed frame size takes effect in the offsets through another Init, which replaces the
	// earlier ones.
	ScreenChanger::Init(0);
	EXPECT_EQ(director.getWinSize(), Size(1136, 640));
	EXPECT_FLOAT_EQ(ScreenChanger::scp(0, 0).x, 88.0f);
	director.reset();
}

}  // namespace
}  // namespace mv::test
