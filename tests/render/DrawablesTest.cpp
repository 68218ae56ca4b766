/*
 * Checks the drawable nodes in two ways. The geometry cases ask a node for its quads or its mesh
 * and compare plain numbers, using small helpers that reduce a triangle mesh to an area, a
 * bounding box or a point test. The picture cases place nodes in the scene, render them, and
 * either compare the frame with a reference picture or read the draw-call counts that the render
 * leaves in lastStats. Both kinds share the scene and the frame driver of the engine fixture, and
 * the expected values follow a y axis that points up while texture v runs down.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "action/IntervalActions.h"
#include "gl/HeadlessGlContext.h"  // RenderTest holds one by unique_ptr
#include "node/ClipNode.h"
#include "node/LayerColor.h"
#include "render/RenderTest.h"
#include "renderer/Texture2D.h"
#include "sprite/ProgressTimer.h"
#include "sprite/Scale9Sprite.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrame.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace mv {
namespace {

// --- Geometry, no GL needed (textures are size-only) ---

class DrawablesGeometryTest : public test::EngineTest {};

// Half the absolute cross product of two edges, so the winding of the triangle does not matter and
// three points on a line give 0.
float area(Vec2 a, Vec2 b, Vec2 c) {
	return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}

// Sums the triangles of the index list, three indices at a time, so indexCount has to be a
// multiple of 3. Overlapping triangles count twice, which means a sum equal to the expected area
// also speaks against overlap.
float meshArea(const ProgressTimer::Mesh& m) {
	float sum = 0.0f;
	for (size_t i = 0; i < m.indexCount; i += 3) {
		sum += area({m.vertices[m.indices[i]].x, m.vertices[m.indices[i]].y},
		            {m.vertices[m.indices[i + 1]].x, m.vertices[m.indices[i + 1]].y},
		            {m.vertices[m.indices[i + 2]].x, m.vertices[m.indices[i + 2]].y});
	}
	return sum;
}

// Tests p against each triangle by splitting it into three around p. Inside, the three parts add
// up to the whole; outside, they add up to more.
bool meshCovers(const ProgressTimer::Mesh& m, Vec2 p) {
	for (size_t i = 0; i < m.indexCount; i += 3) {
		const Vertex& a = m.vertices[m.indices[i]];
		const Vertex& b = m.vertices[m.indices[i + 1]];
		const Vertex& c = m.vertices[m.indices[i + 2]];
		const float whole = area({a.x, a.y}, {b.x, b.y}, {c.x, c.y});
		const float parts =
		    area(p, {b.x, b.y}, {c.x, c.y}) + area({a.x, a.y}, p, {c.x, c.y}) + area({a.x, a.y}, {b.x, b.y}, p);
		// The tolerance grows with the triangle: one of area 512 accepts an error just under
		// 0.0512. Points on an edge therefore count as covered, and so do points a hair outside
		// it.
		if (whole > 0.0f && std::abs(parts - whole) < whole * 1e-4f) return true;
	}
	return false;
}

Rect meshBounds(const ProgressTimer::Mesh& m) {
	// The box starts inside out so that the first vertex sets all four sides. A mesh without
	// vertices would come back with a huge negative size, so check vertexCount before calling.
	float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
	for (size_t i = 0; i < m.vertexCount; ++i) {
		x0 = std::min(x0, m.vertices[i].x);
		y0 = std::min(y0, m.vertices[i].y);
		x1 = std::max(x1, m.vertices[i].x);
		y1 = std::max(y1, m.vertices[i].y);
	}
	return Rect(x0, y0, x1 - x0, y1 - y0);
}

TEST_F(DrawablesGeometryTest, NineSliceShrinksCapsInProportionAndNeverGoesNegative) {
	// A 30x30 frame, caps 10 on the left, 5 on the right, 6 at the top, 9 at the bottom.
	Texture2D* texture = Texture2D::createWithRGBA(nullptr, 30, 30);
	// The inset rectangle is measured from the top of the frame: 6 above it and 30 - 6 - 15 = 9
	// below. The expected ys count from the bottom, which is why their first cut is at 9 and not
	// at 6.
	Scale9Sprite* nine = Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(texture), Rect(10, 6, 15, 15));
	struct Case {
		Size size;
		std::array<float, 4> xs;  // expected cut lines
		std::array<float, 4> ys;
	};
	// Caps keep their size while they fit: at 100 wide the right cut is 100 - 5 = 95. At 6 wide
	// the caps need 15, so they shrink by 6/15 to 4 and 2, which puts both inner cuts at 4. At 5
	// high the caps 9 and 6 become 3 and 2.
	const Case cases[] = {
	    {{30, 30}, {0, 10, 25, 30}, {0, 9, 24, 30}},    // as drawn
	    {{100, 50}, {0, 10, 95, 100}, {0, 9, 44, 50}},  // stretched
	    {{15, 15}, {0, 10, 10, 15}, {0, 9, 9, 15}},     // exactly the caps: no centre
	    {{6, 5}, {0, 4, 4, 6}, {0, 3, 3, 5}},           // smaller: caps scaled by 6/15 and 5/15
	    {{0, 40}, {0, 0, 0, 0}, {0, 9, 34, 40}},        // no width
	    {{-20, 30}, {0, 0, 0, 0}, {0, 9, 24, 30}},      // negative counts as 0
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.size.width << "x" << c.size.height);
		nine->setPreferredSize(c.size);
		std::array<Quad, Scale9Sprite::kMaxQuads> quads;
		// Only the first n entries of the array are filled, so the loop must not run to kMaxQuads.
		const size_t n = nine->buildQuads(AffineTransform::identity(), quads);
		float sum = 0.0f;
		for (size_t k = 0; k < n; ++k) {
			const Quad& q = quads[k];
			// Strictly greater than 0: a slice without area has to be left out, not returned as an
			// empty quad. At 15x15 the middle column and row vanish and only the four corner
			// slices remain.
			ASSERT_GT(q.br.x - q.bl.x, 0.0f);
			ASSERT_GT(q.tl.y - q.bl.y, 0.0f);
			sum += (q.br.x - q.bl.x) * (q.tl.y - q.bl.y);
			// Every corner sits on a cut line.
			for (const Vertex* v : {&q.bl, &q.tr}) {
				// The slices are axis-aligned, so two opposite corners give all four edges. The
				// search compares floats exactly, so a cut line that is off by a rounding error
				// fails.
				EXPECT_TRUE(std::find(c.xs.begin(), c.xs.end(), v->x) != c.xs.end()) << v->x;
				EXPECT_TRUE(std::find(c.ys.begin(), c.ys.end(), v->y) != c.ys.end()) << v->y;
			}
		}
		// The node's own size is used because it may differ from the requested one: -20x30 has to
		// end up 0 wide, where the raw request would give an area of -600 against a sum of 0.
		const Size expected = nine->getContentSize();
		EXPECT_NEAR(sum, expected.width * expected.height, 1e-3f) << "the slices tile the size exactly";
		EXPECT_GE(expected.width, 0.0f);
	}
}

TEST_F(DrawablesGeometryTest, NineSliceSamplesTheFrameLikeASpriteAlsoWhenRotatedInTheAtlas) {
	Texture2D* atlas = Texture2D::createWithRGBA(nullptr, 64, 64);
	// A 20x12 picture, once stored as is and once turned clockwise (12x20 in the atlas).
	SpriteFrame* frames[] = {SpriteFrame::create(atlas, Rect(4, 8, 20, 12), false, Vec2(), Size(20, 12)),
	                         SpriteFrame::create(atlas, Rect(30, 2, 20, 12), true, Vec2(), Size(20, 12))};
	for (SpriteFrame* frame : frames) {
		SCOPED_TRACE(frame->isRotated() ? "rotated" : "plain");
		// The plain sprite's quad is the reference, so the test needs no texture coordinates of
		// its own and follows whatever the sprite does for a turned frame.
		const Quad expected = Sprite::createWithSpriteFrame(frame)->buildQuad(AffineTransform::identity());
		Scale9Sprite* nine = Scale9Sprite::createWithSpriteFrame(frame);
		std::array<Quad, Scale9Sprite::kMaxQuads> quads;
		// All nine slices must be there before the fixed positions 0, 2, 6 and 8 are read. If an
		// empty slice were dropped, the later ones would move up and the wrong corners would be
		// compared.
		ASSERT_EQ(nine->buildQuads(AffineTransform::identity(), quads), 9u);
		// Rows bottom-up, columns left to right: 0 is the bottom-left slice, 8 the top-right.
		const std::pair<const Vertex*, const Vertex*> corners[] = {{&quads[0].bl, &expected.bl},
		                                                           {&quads[2].br, &expected.br},
		                                                           {&quads[6].tl, &expected.tl},
		                                                           {&quads[8].tr, &expected.tr}};
		for (const auto& [got, want] : corners) {
			EXPECT_FLOAT_EQ(got->x, want->x);
			EXPECT_FLOAT_EQ(got->y, want->y);
			EXPECT_FLOAT_EQ(got->u, want->u);
			EXPECT_FLOAT_EQ(got->v, want->v);
		}
	}
}

TEST_F(DrawablesGeometryTest, NineSliceInsetsOutsideTheFrameAreClampedWithAWarning) {
	Texture2D* texture = Texture2D::createWithRGBA(nullptr, 30, 30);
	// The capture starts before the node is created, so a warning raised during creation is
	// counted together with those raised by the two resizes.
	test::LogCapture log;
	Scale9Sprite* nine = Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(texture), Rect(20, -5, 40, 10));
	nine->setPreferredSize({60, 60});
	nine->setPreferredSize({70, 60});
	EXPECT_EQ(log.warnings("sprite"), 1) << "once, not on every resize";
	std::array<Quad, Scale9Sprite::kMaxQuads> quads;
	const size_t n = nine->buildQuads(AffineTransform::identity(), quads);
	for (size_t k = 0; k < n; ++k) {
		// The frame is the whole texture, so staying inside it means staying within 0 to 1.
		// Because v is 0 at the top, the lower bound is checked on the top corner and the upper
		// bound on the bottom one.
		EXPECT_GE(quads[k].bl.u, 0.0f);
		EXPECT_LE(quads[k].tr.u, 1.0f);
		EXPECT_GE(quads[k].tr.v, 0.0f);
		EXPECT_LE(quads[k].bl.v, 1.0f);
	}
}

TEST_F(DrawablesGeometryTest, BarShowsThePercentageMeasuredFromTheMidpoint) {
	// 80x40 sprite of the whole texture.
	ProgressTimer* bar =
	    ProgressTimer::createWithSprite(Sprite::createWithTexture(Texture2D::createWithRGBA(nullptr, 80, 40)));
	bar->setType(ProgressTimer::Type::Bar);
	struct Case {
		Vec2 midpoint;
		Vec2 rate;
		float percent;
		Rect shown;
	};
	// On each axis the shown share is 1 - rate * (1 - percent / 100), and the midpoint divides the
	// hidden rest between both sides. For midpoint 0.25 at 50 %, 40 of 80 show and 0.25 * 40 = 10
	// is hidden on the left. A rate of 0 leaves that axis whole.
	const Case cases[] = {
	    {{0, 0.5f}, {1, 0}, 25, {0, 0, 20, 40}},       // left to right
	    {{1, 0.5f}, {1, 0}, 25, {60, 0, 20, 40}},      // right to left
	    {{0.5f, 0}, {0, 1}, 75, {0, 0, 80, 30}},       // bottom to top
	    {{0.5f, 1}, {0, 1}, 75, {0, 10, 80, 30}},      // top to bottom
	    {{0.5f, 0.5f}, {1, 1}, 50, {20, 10, 40, 20}},  // both axes shrink to the centre
	    {{0.25f, 0.5f}, {1, 0}, 50, {10, 0, 40, 40}},  // about a point a quarter in
	    {{0, 0}, {0.5f, 0}, 20, {0, 0, 48, 40}},       // half rate: 1 - 0.5 * 0.8 shows
	    {{0, 0.5f}, {1, 0}, 140, {0, 0, 80, 40}},      // clamped to 100
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << "midpoint " << c.midpoint.x << "," << c.midpoint.y << " at " << c.percent);
		// One timer serves all cases, so each case sets all three values; one left out would carry
		// over from the case before.
		bar->setMidpoint(c.midpoint);
		bar->setBarChangeRate(c.rate);
		bar->setPercentage(c.percent);
		const ProgressTimer::Mesh m = bar->buildMesh(AffineTransform::identity());
		// This stops the case before meshBounds could see an empty mesh, and before the vertex
		// checks would pass for lack of vertices.
		ASSERT_EQ(m.vertexCount, 4u);
		const Rect r = meshBounds(m);
		EXPECT_FLOAT_EQ(r.minX(), c.shown.minX());
		EXPECT_FLOAT_EQ(r.minY(), c.shown.minY());
		EXPECT_FLOAT_EQ(r.maxX(), c.shown.maxX());
		EXPECT_FLOAT_EQ(r.maxY(), c.shown.maxY());
		for (size_t i = 0; i < m.vertexCount; ++i) {
			// The texture is not stretched: texels stay where the sprite has them (v = 0 on top).
			EXPECT_FLOAT_EQ(m.vertices[i].u, m.vertices[i].x / 80.0f);
			EXPECT_FLOAT_EQ(m.vertices[i].v, 1.0f - m.vertices[i].y / 40.0f);
		}
	}
	// With the full rate on x the share becomes 1 - 1 * (1 - 0) = 0, so nothing is left to draw
	// and the mesh has to be empty, not four vertices in a line.
	bar->setMidpoint({0, 0});
	bar->setBarChangeRate({1, 0});
	bar->setPercentage(0);
	EXPECT_EQ(bar->buildMesh(AffineTransform::identity()).vertexCount, 0u) << "0 % draws nothing";
}

TEST_F(DrawablesGeometryTest, RadialSweepsClockwiseFromTwelveAndKeepsTheTexture) {
	// No type is set, so this case also relies on a new timer being radial.
	ProgressTimer* pie =
	    ProgressTimer::createWithSprite(Sprite::createWithTexture(Texture2D::createWithRGBA(nullptr, 64, 64)));
	struct Case {
		float percent;
		Vec2 midpoint;
		bool reverse;
	};
	// The sweeps stop both on a corner (12.5 % is 45 degrees) and between corners (37 % is 133.2
	// degrees), and the midpoints lie in the centre, off it, on a corner and on an edge.
	const Case cases[] = {
	    {12.5f, {0.5f, 0.5f}, false}, {37.0f, {0.5f, 0.5f}, false}, {50.0f, {0.5f, 0.5f}, false},
	    {80.0f, {0.5f, 0.5f}, false}, {37.0f, {0.5f, 0.5f}, true},  {62.5f, {0.3f, 0.7f}, false},
	    {30.0f, {0.0f, 0.0f}, false}, {99.0f, {1.0f, 0.5f}, true},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.percent << "% around " << c.midpoint.x << "," << c.midpoint.y
		                                << (c.reverse ? " reversed" : ""));
		pie->setPercentage(c.percent);
		pie->setMidpoint(c.midpoint);
		pie->setReverseDirection(c.reverse);
		const ProgressTimer::Mesh m = pie->buildMesh(AffineTransform::identity());
		ASSERT_GT(m.indexCount, 0u);
		const Vec2 centre(c.midpoint.x * 64, c.midpoint.y * 64);
		const float sweep = c.percent * 3.6f;
		// Sample rays: inside the wedge up to the sweep, outside beyond it.
		for (float deg = 1.0f; deg < 360.0f; deg += 2.0f) {
			// Rays within a degree of the sweep's edge are skipped, since there the tolerance of
			// meshCovers could decide the answer. At 37 % the sweep ends at 133.2, so 133 is left
			// out and 135 is still tested.
			if (std::abs(deg - sweep) < 1.0f) continue;
			const float a = degreesToRadians(deg);
			// Sine for x and cosine for y put 0 degrees at twelve o'clock and turn clockwise: 90
			// degrees lands 10 px to the right. Reversing mirrors x only, so the same degrees run
			// anticlockwise.
			const Vec2 p = centre + Vec2((c.reverse ? -1.0f : 1.0f) * std::sin(a), std::cos(a)) * 10.0f;
			// Points outside the sprite are never covered, whatever the sweep. Around the corner
			// (0, 0) only the rays below 90 degrees remain, and at 30 % (108 degrees) all of those
			// must be covered.
			if (p.x <= 0 || p.x >= 64 || p.y <= 0 || p.y >= 64) continue;
			EXPECT_EQ(meshCovers(m, p), deg < sweep) << "at " << deg << " degrees";
		}
		for (size_t i = 0; i < m.vertexCount; ++i) {
			const Vertex& v = m.vertices[i];
			EXPECT_GE(v.x, 0.0f);
			EXPECT_LE(v.x, 64.0f);
			EXPECT_GE(v.y, 0.0f);
			EXPECT_LE(v.y, 64.0f);
			EXPECT_NEAR(v.u, v.x / 64.0f, 1e-6f);
			EXPECT_NEAR(v.v, 1.0f - v.y / 64.0f, 1e-6f);
		}
		// About the centre of a square, every eighth of a turn covers an eighth of it.
		if (c.midpoint == Vec2(0.5f, 0.5f) && std::fmod(c.percent, 12.5f) == 0.0f) {
			// An eighth is a right triangle with two sides of 32, so 12.5 % covers 512 of 4096 and
			// 50 % covers 2048. Between those steps the area does not grow evenly with the angle,
			// so the other percentages are left out.
			EXPECT_NEAR(meshArea(m), 64.0f * 64.0f * c.percent / 100.0f, 0.05f);
		}
	}
	// The midpoint and the reversed direction of the last case still apply, so a full turn has to
	// fill the square from an edge point as well, without overlap.
	pie->setPercentage(100);
	EXPECT_NEAR(meshArea(pie->buildMesh(AffineTransform::identity())), 64.0f * 64.0f, 1e-3f);
	pie->setPercentage(0);
	EXPECT_EQ(pie->buildMesh(AffineTransform::identity()).vertexCount, 0u);
}

TEST_F(DrawablesGeometryTest, ProgressActionsDriveTheTimerWithinZeroToHundred) {
	ProgressTimer* timer =
	    ProgressTimer::createWithSprite(Sprite::createWithTexture(Texture2D::createWithRGBA(nullptr, 8, 8)));
	scene->addChild(timer);
	// The range is wider than 0 to 100 on purpose: it climbs 200 per second, so the timer must
	// clamp at both ends while the action keeps counting on its own scale.
	timer->runAction(ProgressFromTo::create(1.0f, -50.0f, 150.0f));
	driver.step();
	EXPECT_FLOAT_EQ(timer->getPercentage(), 0.0f) << "below 0 counts as 0";
	// Thirty steps of 1/60 s have now run, which is half the time: -50 + 200 * 0.5 = 50. Clamping
	// the end points to 0 and 100 would give 50 here as well, but the first frame would then
	// already show more than 0.
	driver.step(29);
	EXPECT_NEAR(timer->getPercentage(), 50.0f, 1e-3f);
	driver.step(30);
	EXPECT_FLOAT_EQ(timer->getPercentage(), 100.0f);
	// The first action has used up its full second by now, so the two do not compete for the
	// percentage. This one lasts 30 frames.
	timer->runAction(ProgressTo::create(0.5f, 25.0f));
	driver.step(30);
	EXPECT_FLOAT_EQ(timer->getPercentage(), 25.0f);
}

// --- Pictures ---

class DrawablesTest : public test::RenderTest {
protected:
	// A 30x30 panel: 10 px corners in four colours (red top-left, green
	// top-right, blue bottom-right, white bottom-left), yellow edges and a
	// dark centre, so stretching shows which parts moved.
	Texture2D* makePanelTexture() {
		std::vector<uint8_t> rgba(30 * 30 * 4);
		for (int y = 0; y < 30; ++y) {
			for (int x = 0; x < 30; ++x) {
				const int col = x / 10;
				const int row = y / 10;  // 0 is the top
				// Yellow is the default, and the tests below replace it for the centre and the
				// four corners. No two of them match the same cell, so their order does not
				// matter.
				Color4B c{250, 210, 40, 255};
				if (col == 1 && row == 1) c = Color4B{40, 50, 90, 255};
				if (row == 0 && col == 0) c = Color4B{230, 40, 40, 255};
				if (row == 0 && col == 2) c = Color4B{40, 200, 60, 255};
				if (row == 2 && col == 2) c = Color4B{50, 80, 230, 255};
				if (row == 2 && col == 0) c = Color4B{250, 250, 250, 255};
				// Pixels are stored row by row from the top, four bytes each: x = 12, y = 3 is
				// pixel 102 and starts at byte 408.
				uint8_t* p = &rgba[static_cast<size_t>(y * 30 + x) * 4];
				p[0] = c.r;
				p[1] = c.g;
				p[2] = c.b;
				p[3] = c.a;
			}
		}
		return Texture2D::createWithRGBA(rgba.data(), 30, 30);
	}

	// Sets up a timer, adds it to the scene and returns it, so that a caller can still change it
	// before the frame is rendered.
	ProgressTimer* addTimer(Texture2D* texture, ProgressTimer::Type type, Vec2 midpoint, Vec2 rate, float percent,
	                        Vec2 at) {
		ProgressTimer* timer = ProgressTimer::createWithSprite(Sprite::createWithTexture(texture));
		timer->setType(type);
		timer->setMidpoint(midpoint);
		timer->setBarChangeRate(rate);
		timer->setPercentage(percent);
		timer->setPosition(at);
		scene->addChild(timer);
		return timer;
	}
};

TEST_F(DrawablesTest, NineSliceKeepsCornersAndStretchesEdgesAtTwoSizes) {
	Texture2D* panel = makePanelTexture();
	// Wide and short at the top, narrow and tall below; a tiny one whose caps shrink; the frame as is.
	const struct {
		Size size;
		Vec2 at;
	} cases[] = {{{220, 70}, {128, 200}}, {{60, 120}, {60, 90}}, {{12, 12}, {140, 90}}, {{30, 30}, {200, 90}}};
	// The caps take 10 px on every side, so at 220 wide the middle grows from 10 to 200. At 12
	// wide the 20 px of caps shrink to 6 each and no middle remains.
	for (const auto& c : cases) {
		Scale9Sprite* nine = Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(panel), Rect(10, 10, 10, 10));
		nine->setPreferredSize(c.size);
		nine->setPosition(c.at);
		scene->addChild(nine);
	}
	Scale9Sprite* faded = Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(panel));  // default: middle third
	faded->setPreferredSize({80, 40});
	faded->setPosition({190, 30});
	faded->setOpacity(128);
	faded->setColor({255, 128, 128});
	scene->addChild(faded);
	expectMatchesGolden("nine_slice");
}

TEST_F(DrawablesTest, BarTimersAtZeroThirtySevenAndHundredPercent) {
	Texture2D* quadrants = makeQuadrantTexture(64);
	// Rows: left to right, right to left, bottom to top. Columns: 0, 37, 100 %.
	const struct {
		Vec2 midpoint;
		Vec2 rate;
		float y;
	} rows[] = {{{0, 0.5f}, {1, 0}, 208}, {{1, 0.5f}, {1, 0}, 128}, {{0.5f, 0}, {0, 1}, 48}};
	const float percents[] = {0, 37, 100};
	for (const auto& row : rows) {
		for (int i = 0; i < 3; ++i) {
			// The columns are centred on x = 48, 128 and 208. At 37 % about 23.7 of the 64 px
			// show, so the cut falls inside a texel; the 0 % column has to stay empty.
			addTimer(quadrants, ProgressTimer::Type::Bar, row.midpoint, row.rate, percents[i],
			         {48.0f + 80.0f * static_cast<float>(i), row.y});
		}
	}
	expectMatchesGolden("bar_timers");
}

TEST_F(DrawablesTest, RadialTimersSweepClockwiseFromTwelve) {
	Texture2D* quadrants = makeQuadrantTexture(64);
	const float percents[] = {0, 37, 100};
	for (int i = 0; i < 3; ++i) {
		addTimer(quadrants, ProgressTimer::Type::Radial, {0.5f, 0.5f}, {1, 1}, percents[i],
		         {48.0f + 80.0f * static_cast<float>(i), 200});
	}
	// Below: 37 % anticlockwise, and 62.5 % around an off-centre point.
	addTimer(quadrants, ProgressTimer::Type::Radial, {0.5f, 0.5f}, {1, 1}, 37, {88, 80})->setReverseDirection(true);
	// The point lies 16 px from the left and 48 px above the bottom, and the sweep ends at 225
	// degrees. From there the corners are met at other angles than from the centre.
	addTimer(quadrants, ProgressTimer::Type::Radial, {0.25f, 0.75f}, {1, 1}, 62.5f, {168, 80});
	expectMatchesGolden("radial_timers");
}

TEST_F(DrawablesTest, ColourLayersWithOpacity) {
	Sprite* under = Sprite::createWithTexture(makeQuadrantTexture(128));
	under->setPosition({128, 128});
	scene->addChild(under);
	LayerColor* solid = LayerColor::create(Color4B{30, 160, 220, 255}, 100, 40);
	solid->setPosition({16, 16});  // placed by its corner, whatever its anchor
	scene->addChild(solid);
	LayerColor* veil = LayerColor::create(Color4B{255, 220, 0, 255}, 10, 100);
	// Created 10 wide and widened afterwards, so the picture is wrong if a new width does not
	// reach the drawn shape.
	veil->changeWidth(160);
	veil->setOpacity(128);
	veil->setPosition({48, 110});
	scene->addChild(veil);
	// It covers the whole surface and is added last, so if its alpha of 0 were ignored, magenta
	// would hide the entire picture.
	LayerColor* clear = LayerColor::create(Color4B{255, 0, 255, 0}, 256, 256);  // invisible
	scene->addChild(clear);
	expectMatchesGolden("color_layers");
}

TEST_F(DrawablesTest, NestedClipNodesIntersectAndRestore) {
	// Outer clip: (20, 20) to (170, 170).
	ClipNode* outer = ClipNode::create(Size(150, 150));
	outer->setPosition({20, 20});
	scene->addChild(outer);
	outer->addChild(LayerColor::create(Color4B{60, 140, 60, 255}, 256, 256));
	// Inner clip reaching past the outer one: only the overlap (120..170) shows red.
	ClipNode* inner = ClipNode::create(Size(120, 120));
	// Positions are relative to the parent: 100 + 20 puts this clip at 120 to 240 in the scene,
	// and the outer one cuts it at 170.
	inner->setPosition({100, 100});
	outer->addChild(inner);
	LayerColor* red = LayerColor::create(Color4B{220, 40, 40, 255}, 256, 256);
	// This moves the layer back to the outer clip's origin. Red would fill the whole outer area if
	// the inner clip were not applied.
	red->setPosition({-100, -100});
	inner->addChild(red);
	// Disjoint from the outer clip: draws nothing.
	ClipNode* away = ClipNode::create(Size(40, 40));
	// In the scene this is (210, 30) to (250, 70), past the outer edge at 170. An empty overlap
	// has to hide everything; if it were taken as no clipping, a white square would show.
	away->setPosition({190, 10});
	outer->addChild(away);
	away->addChild(LayerColor::create(Color4B{255, 255, 255, 255}, 40, 40));
	// After the inner subtree: clipped to the outer clip again.
	LayerColor* stripe = LayerColor::create(Color4B{40, 80, 230, 255}, 256, 20);
	// The stripe runs from x = 0 to 256 in the scene but may show only from 20 to 170. It has to
	// be added after the other two clips, or it would not test that the outer clip comes back.
	stripe->setPosition({-20, 40});
	outer->addChild(stripe);
	// Outside every clip node: the whole width.
	LayerColor* top = LayerColor::create(Color4B{250, 250, 250, 255}, 256, 12);
	top->setPosition({0, 230});
	scene->addChild(top);
	// A clip node with clipping off draws its subtree whole.
	ClipNode* off = ClipNode::create(Size(10, 10));
	// The node is only 10x10 while its child is 60x30, so the child's full size in the picture
	// shows that the clip is off.
	off->setClippingEnabled(false);
	off->setPosition({180, 180});
	off->addChild(LayerColor::create(Color4B{250, 200, 40, 255}, 60, 30));
	scene->addChild(off);
	expectMatchesGolden("clip_nodes");
}

TEST_F(DrawablesTest, SpritesAndTimersOfOneTextureShareADrawCall) {
	Texture2D* quadrants = makeQuadrantTexture(64);
	for (float x : {40.0f, 110.0f}) {
		Sprite* s = Sprite::createWithTexture(quadrants);
		s->setPosition({x, 60});
		scene->addChild(s);
	}
	// Half a bar is still one quad, which together with the two sprites makes three.
	addTimer(quadrants, ProgressTimer::Type::Bar, {0, 0.5f}, {1, 0}, 50, {180, 60});
	renderFrame();
	EXPECT_EQ(lastStats.drawCalls, 1u);
	EXPECT_EQ(lastStats.quads, 3u);

	addTimer(quadrants, ProgressTimer::Type::Radial, {0.5f, 0.5f}, {1, 1}, 60, {60, 180});
	// The earlier nodes are still in the scene, so this frame draws the two sprites, the bar and
	// the pie together. The quad count is not checked, as the pie is made of triangles.
	renderFrame();
	EXPECT_EQ(lastStats.drawCalls, 1u) << "the pie's triangles join the batch too";
	scene->addChild(LayerColor::create(Color4B{0, 0, 0, 100}, 50, 50));
	// It has the same texture as the first batch but comes after the layer. Drawing it with that
	// batch would put it under the layer, so it needs a call of its own.
	addTimer(quadrants, ProgressTimer::Type::Bar, {0, 0.5f}, {1, 0}, 50, {180, 180});
	renderFrame();
	EXPECT_EQ(lastStats.drawCalls, 3u) << "sprites and timers | colour layer | timer";
}

}  // namespace
}  // namespace mv
