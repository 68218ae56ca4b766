/*
 * Renders sprites on their own, in a batch node and as parents and children. Pictures check how
 * they look and in which order they cover each other, while lastStats shows how many draw calls
 * were needed. Sprites share a call only while neighbours in drawing order use the same texture
 * and blend mode.
 */
#include <gtest/gtest.h>

#include "node/Node.h"
#include "render/RenderTest.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteBatchNode.h"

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

}  // namespace
}  // namespace mv
