#include <gtest/gtest.h>

#include "node/FollowNode.h"
#include "node/Node.h"
#include "render/RenderTest.h"
#include "sprite/ProgressTimer.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteBatchNode.h"
#include "sprite/SpriteFrame.h"

namespace mv {
namespace {

using SpriteRenderTest = test::RenderTest;

TEST_F(SpriteRenderTest, TintOpacityFlipRotationAndAnchor) {
	Texture2D* quadrants = makeQuadrantTexture(64);
	struct Case {
		Vec2 position;
		Vec2 anchor;
		float rotation;
		bool flipX;
		Color3B tint;
		uint8_t opacity;
	};
	// Each row changes one property against the plain sprite, so a difference in the picture
	// points to its cause. The last one is placed by its lower-left corner and spans 176 to 240
	// across and 96 to 160 up.
	const Case cases[] = {
	    {{48, 208}, {0.5f, 0.5f}, 0, false, {255, 255, 255}, 255},    // plain
	    {{128, 208}, {0.5f, 0.5f}, 0, true, {255, 255, 255}, 255},    // flipped
	    {{208, 208}, {0.5f, 0.5f}, 45, false, {255, 255, 255}, 255},  // turned clockwise
	    {{48, 128}, {0.5f, 0.5f}, 0, false, {255, 200, 0}, 255},      // tinted
	    {{128, 128}, {0.5f, 0.5f}, 0, false, {255, 255, 255}, 110},   // faded
	    {{176, 96}, {0, 0}, 0, false, {255, 255, 255}, 255},          // anchored at its corner
	};
	for (const Case& c : cases) {
		Sprite* s = Sprite::createWithTexture(quadrants);
		s->setPosition(c.position);
		s->setAnchorPoint(c.anchor);
		s->setRotation(c.rotation);
		s->setFlipX(c.flipX);
		s->setColor(c.tint);
		s->setOpacity(c.opacity);
		scene->addChild(s);
	}
	expectMatchesGolden("sprites");
}

TEST_F(SpriteRenderTest, ABatchOfManySpritesIsOneDrawCall) {
	Texture2D* dot = makeTexture(4, 4, Color4B{255, 220, 120, 255});
	SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(dot);
	scene->addChild(batch);
	for (int i = 0; i < 2000; ++i) {
		Sprite* s = Sprite::createWithTexture(dot);
		// The factors spread the dots without random numbers, so the picture repeats. Coordinates
		// stay within 8 to 247, which keeps the 4 px dots on the surface.
		s->setPosition({static_cast<float>(8 + (i * 37) % 240), static_cast<float>(8 + (i * 53) % 240)});
		s->setRotation(static_cast<float>(i % 90));
		batch->addChild(s);
	}
	expectMatchesGolden("batch");
	EXPECT_EQ(lastStats.drawCalls, 1u);
	EXPECT_EQ(lastStats.quads, 2000u);
}

TEST_F(SpriteRenderTest, ChangingTextureOrBlendStartsANewDrawCall) {
	Texture2D* a = makeTexture(8, 8, Color4B{255, 0, 0, 255});
	Texture2D* b = makeTexture(8, 8, Color4B{0, 0, 255, 255});
	// The last sprite may not join the first two although it shares their texture, since it would
	// then be drawn before b.
	Texture2D* order[] = {a, a, b, a};
	for (int i = 0; i < 4; ++i) {
		Sprite* s = Sprite::createWithTexture(order[i]);
		s->setPosition({20.0f + 20 * i, 20});
		scene->addChild(s);
	}
	Sprite* glow = Sprite::createWithTexture(a);
	// It has the same texture as the sprite before it, so only the blend mode can force the fourth
	// call.
	glow->setBlendMode(BlendMode::Additive);
	scene->addChild(glow);
	renderFrame();
	EXPECT_EQ(lastStats.drawCalls, 4u);  // aa | b | a | a additive
	EXPECT_EQ(lastStats.quads, 5u);
}

TEST_F(SpriteRenderTest, ChildrenBelowZeroDrawBeforeTheirParentAndInvisibleSubtreesNotAtAll) {
	Texture2D* red = makeTexture(60, 60, Color4B{220, 30, 30, 255});
	Texture2D* blue = makeTexture(60, 60, Color4B{30, 30, 220, 255});
	Sprite* parent = Sprite::createWithTexture(red);
	parent->setPosition({100, 128});
	Sprite* behind = Sprite::createWithTexture(blue);
	behind->setPosition({60, 60});
	parent->addChild(behind, -1);
	Sprite* front = Sprite::createWithTexture(blue);
	front->setPosition({0, 0});
	parent->addChild(front, 1);
	scene->addChild(parent);
	Sprite* hidden = Sprite::createWithTexture(red);
	hidden->setPosition({200, 200});
	hidden->setVisible(false);
	// The child is visible in its own right; it has to disappear because its parent is hidden.
	hidden->addChild(Sprite::createWithTexture(blue));
	scene->addChild(hidden);
	expectMatchesGolden("z_order");
}

// The pixel at design point p (the surface maps the design area 1:1, top row first).
Color4B pixelAt(const Image& image, Vec2 p) {
	const int x = static_cast<int>(p.x);
	const int y = image.height - 1 - static_cast<int>(p.y);
	const uint8_t* px = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
	return Color4B{px[0], px[1], px[2], px[3]};
}

TEST_F(SpriteRenderTest, QuadsAfterAMeshInOneBatchStillLandWhereTheyBelong) {
	// A mesh between quads of one texture spells the quads' indices out; a
	// wrong base would send the later quads to the earlier ones' corners.
	Texture2D* green = makeTexture(40, 40, Color4B{0, 255, 0, 255});
	Sprite* first = Sprite::createWithTexture(green);
	first->setPosition({40, 128});
	scene->addChild(first);
	ProgressTimer* dial = ProgressTimer::createWithSprite(Sprite::createWithTexture(green));
	dial->setType(ProgressTimer::Type::Radial);
	dial->setPercentage(100.0f);
	dial->setPosition({128, 128});
	scene->addChild(dial);
	for (float x : {200.0f, 230.0f}) {
		Sprite* later = Sprite::createWithTexture(green);
		later->setPosition({x, 40});
		scene->addChild(later);
	}
	const Image image = renderFrame();
	EXPECT_EQ(lastStats.drawCalls, 1u);
	for (Vec2 p : {Vec2(40, 128), Vec2(128, 128), Vec2(200, 40), Vec2(230, 40)}) {
		EXPECT_EQ(pixelAt(image, p).g, 255) << p.x << "," << p.y;
	}
}

TEST_F(SpriteRenderTest, MoreQuadsThanOneBatchHoldsSplitAndAllDraw) {
	Texture2D* dot = makeTexture(2, 2, Color4B{255, 255, 255, 255});
	SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(dot);
	scene->addChild(batch);
	const int count = static_cast<int>(Renderer::kMaxQuads) + 10;
	for (int i = 0; i < count; ++i) {
		Sprite* s = Sprite::createWithTexture(dot);
		s->setPosition({10, 10});
		batch->addChild(s);
	}
	// The last of them, alone where it can be seen.
	batch->getChildren().back()->setPosition({200, 200});
	const Image image = renderFrame();
	EXPECT_EQ(lastStats.drawCalls, 2u);
	EXPECT_EQ(lastStats.quads, static_cast<uint32_t>(count));
	EXPECT_EQ(pixelAt(image, {200, 200}).r, 255);
}

TEST_F(SpriteRenderTest, ASpriteChangedAfterItsFirstFrameShowsTheChange) {
	// The sprite keeps its quad between frames: every change that alters the
	// quad must show in the next one.
	Texture2D* quadrants = makeQuadrantTexture(64);  // red, green over white, blue
	Texture2D* yellow = makeTexture(64, 64, Color4B{255, 255, 0, 255});
	struct Case {
		const char* change;
		void (*apply)(Sprite*, Texture2D*);
		Color4B topLeft;  // what the sprite's top-left quarter shows afterwards
	};
	const Case cases[] = {
	    {"nothing", [](Sprite*, Texture2D*) {}, {230, 40, 40, 255}},
	    {"flip x", [](Sprite* s, Texture2D*) { s->setFlipX(true); }, {40, 200, 60, 255}},
	    {"flip y", [](Sprite* s, Texture2D*) { s->setFlipY(true); }, {250, 250, 250, 255}},
	    {"tint",
	     [](Sprite* s, Texture2D*) {
		     s->setColor({0, 0, 0});
	     },
	     {0, 0, 0, 255}},
	    {"half opacity", [](Sprite* s, Texture2D*) { s->setOpacity(128); }, {135, 40, 44, 255}},
	    {"frame", [](Sprite* s, Texture2D* t) { s->setDisplayFrame(SpriteFrame::create(t)); }, {255, 255, 0, 255}},
	};
	for (const Case& c : cases) {
		scene->removeAllChildren();
		Sprite* s = Sprite::createWithTexture(quadrants);
		s->setPosition({128, 128});
		scene->addChild(s);
		renderFrame();
		c.apply(s, yellow);
		const Color4B got = pixelAt(renderFrame(), {112, 144});
		EXPECT_NEAR(got.r, c.topLeft.r, 3) << c.change;
		EXPECT_NEAR(got.g, c.topLeft.g, 3) << c.change;
		EXPECT_NEAR(got.b, c.topLeft.b, 3) << c.change;
	}
}

TEST_F(SpriteRenderTest, AFollowNodeDrawsItsChildrenWhereTheFollowedNodesChildrenWouldBe) {
	// The followed node is moved, turned and scaled inside a moved group; the
	// follower, a sibling, shows its child where a child of the followed
	// node would be, and nothing while the followed node is hidden.
	Texture2D* green = makeTexture(10, 10, Color4B{0, 255, 0, 255});
	Node* group = Node::create();
	group->setPosition({30, 20});
	scene->addChild(group);
	Node* followed = Node::create();
	followed->setPosition({100, 100});
	followed->setRotation(90);
	followed->setScale(2);
	group->addChild(followed);
	FollowNode* follow = FollowNode::create(followed);
	group->addChild(follow);
	Sprite* mark = Sprite::createWithTexture(green);
	mark->setPosition({20, 0});  // 40 pt right of the followed node, turned a quarter clockwise: 40 pt below
	follow->addChild(mark);
	const Vec2 expected(130, 80);
	EXPECT_EQ(pixelAt(renderFrame(), expected).g, 255);
	followed->setVisible(false);
	EXPECT_EQ(pixelAt(renderFrame(), expected).g, 40);  // the clear colour
	EXPECT_EQ(lastStats.quads, 0u);
}

}  // namespace
}  // namespace mv
