#include <gtest/gtest.h>

#include "gl/HeadlessGlContext.h"  // RenderTest holds one by unique_ptr
#include "node/ClipNode.h"
#include "render/RenderTest.h"
#include "renderer/Renderer.h"
#include "sprite/Sprite.h"
#include "support/Created.h"
#include "widgets/NewScissorLayer.h"

namespace mv {
namespace {

// Writes down the clip in force when it is drawn.
class ClipProbe : public Node {
public:
	static ClipProbe* create() { return createAutoreleased<ClipProbe>(); }
	void draw(Renderer& renderer, const AffineTransform&) override {
		drawn = true;
		clip = renderer.currentScissor();
	}
	bool drawn = false;
	Rect clip;
};

// A layer of size, centred on position, as the widgets place theirs.
NewScissorLayer* centredLayer(Size size, Vec2 position) {
	NewScissorLayer* layer = test::created(NewScissorLayer::create(), "a scissor layer");
	layer->setContentSize(size);
	layer->setIgnoreAnchorPointForPosition(false);
	layer->setPosition(position);
	return layer;
}

ClipProbe* probeIn(Node* parent, int z = 0) {
	ClipProbe* probe = test::created(ClipProbe::create(), "a clip probe");
	parent->addChild(probe, z);
	return probe;
}

void expectRect(const Rect& actual, const Rect& expected) {
	EXPECT_NEAR(actual.minX(), expected.minX(), 1e-3f);
	EXPECT_NEAR(actual.minY(), expected.minY(), 1e-3f);
	EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3f);
	EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3f);
}

// --- The clip in force when each part draws ---

class ScissorLayerTest : public test::RenderTest {
protected:
	ScissorLayerTest() {
		surfaceWidth = 568;
		surfaceHeight = 320;
	}
	void draw() { renderFrame(); }
	Rect whole() const { return Rect(0, 0, 568, 320); }
};

TEST_F(ScissorLayerTest, ALayerClipsToItsRectangleThroughEveryScaledAncestor) {
	struct Case {
		const char* name;
		float parentScaleX;
		float parentScaleY;
		bool ignoreAnchor;
		Rect expected;
	};
	// A 50x40 layer at (10, 0) in a parent at (100, 100).
	const Case cases[] = {
	    {"centred, unscaled", 1.0f, 1.0f, false, Rect(85, 80, 50, 40)},
	    {"centred, parent at 2", 2.0f, 2.0f, false, Rect(70, 60, 100, 80)},
	    {"centred, parent squashed", 2.0f, 0.5f, false, Rect(70, 90, 100, 20)},
	    {"placed by its corner", 1.0f, 1.0f, true, Rect(110, 100, 50, 40)},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		Node* parent = Node::create();
		parent->setPosition(100.0f, 100.0f);
		parent->setScaleX(c.parentScaleX);
		parent->setScaleY(c.parentScaleY);
		scene->addChild(parent);
		NewScissorLayer* layer = centredLayer(Size(50, 40), Vec2(10, 0));
		layer->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
		parent->addChild(layer);
		ClipProbe* inside = probeIn(layer);
		ClipProbe* after = probeIn(scene);

		draw();
		expectRect(layer->getViewRect(), c.expected);
		ASSERT_TRUE(inside->drawn);
		expectRect(inside->clip, c.expected);
		// The outermost layer leaves no clip behind.
		ASSERT_TRUE(after->drawn);
		expectRect(after->clip, whole());
		scene->removeAllChildren();
	}
}

TEST_F(ScissorLayerTest, NestedLayersClipToTheOverlapAndRestoreTheOuterClip) {
	// Outer: (20, 20)-(180, 180).
	NewScissorLayer* outer = centredLayer(Size(160, 160), Vec2(100, 100));
	scene->addChild(outer);
	ClipProbe* before = probeIn(outer, -1);
	// Inner reaches past the outer's top-right corner: (130, 130)-(210, 210)
	// in the scene, seen from the outer layer's corner at (20, 20).
	NewScissorLayer* inner = centredLayer(Size(80, 80), Vec2(150, 150));
	outer->addChild(inner);
	ClipProbe* overlap = probeIn(inner);
	// Entirely outside the outer clip.
	NewScissorLayer* away = centredLayer(Size(30, 30), Vec2(400, 40));
	outer->addChild(away);
	ClipProbe* lost = probeIn(away);
	ClipProbe* later = probeIn(outer, 1);
	ClipProbe* outside = probeIn(scene, 1);

	draw();
	expectRect(before->clip, Rect(20, 20, 160, 160));
	expectRect(overlap->clip, Rect(130, 130, 50, 50));
	EXPECT_FALSE(lost->drawn);
	EXPECT_FALSE(away->isClipActive());
	EXPECT_TRUE(inner->isClipActive());
	expectRect(later->clip, Rect(20, 20, 160, 160));
	expectRect(outside->clip, whole());
}

TEST_F(ScissorLayerTest, LayersAndClipNodesShareOneStack) {
	ClipNode* clip = ClipNode::create(Size(100, 100));
	clip->setPosition(0.0f, 0.0f);
	scene->addChild(clip);
	NewScissorLayer* layer = centredLayer(Size(100, 100), Vec2(80, 80));
	clip->addChild(layer);
	ClipProbe* inside = probeIn(layer);
	ClipProbe* beyond = probeIn(centredLayer(Size(20, 20), Vec2(150, 50)));
	clip->addChild(beyond->getParent());

	draw();
	expectRect(inside->clip, Rect(30, 30, 70, 70));
	EXPECT_FALSE(beyond->drawn);
}

TEST_F(ScissorLayerTest, AHiddenLayerDrawsNothingAndPushesNothing) {
	NewScissorLayer* layer = centredLayer(Size(60, 60), Vec2(100, 100));
	scene->addChild(layer);
	ClipProbe* inside = probeIn(layer);
	ClipProbe* after = probeIn(scene);
	layer->setVisible(false);
	draw();
	EXPECT_FALSE(inside->drawn);
	expectRect(after->clip, whole());
}

// --- The picture ---

class ScissorLayerRenderTest : public test::RenderTest {
protected:
	Sprite* solid(Node* parent, Size size, Vec2 at, Color4B color, int z = 0) {
		Sprite* s =
		    Sprite::createWithTexture(makeTexture(static_cast<int>(size.width), static_cast<int>(size.height), color));
		s->setPosition(at);
		parent->addChild(s, z);
		return s;
	}
};

TEST_F(ScissorLayerRenderTest, NestedAndScaledLayersClip) {
	const Color4B blue{50, 80, 230, 255};
	const Color4B red{230, 40, 40, 255};
	const Color4B green{40, 200, 60, 255};
	const Color4B white{250, 250, 250, 255};
	const Color4B yellow{240, 220, 40, 255};
	const Color4B magenta{220, 40, 220, 255};

	// Outer: (20, 20)-(180, 180), filled blue.
	NewScissorLayer* outer = centredLayer(Size(160, 160), Vec2(100, 100));
	scene->addChild(outer);
	solid(outer, Size(256, 256), Vec2(80, 80), blue);
	// Inner: only its overlap with the outer, (130, 130)-(180, 180), shows red.
	NewScissorLayer* inner = centredLayer(Size(80, 80), Vec2(150, 150));
	outer->addChild(inner);
	solid(inner, Size(256, 256), Vec2(40, 40), red);
	// Disjoint from the outer: no magenta anywhere.
	NewScissorLayer* away = centredLayer(Size(40, 40), Vec2(230, 60));
	outer->addChild(away);
	solid(away, Size(256, 256), Vec2(20, 20), magenta);
	// After the inner layer: a green bar clipped to the outer width again.
	solid(outer, Size(256, 10), Vec2(80, 40), green, 1);
	// After the outer layer: a white bar across the whole picture.
	solid(scene, Size(256, 6), Vec2(128, 230), white);
	// A 60x60 layer in a parent at scale 0.5: a 30x30 yellow square at
	// (205, 45)-(235, 75).
	Node* half = Node::create();
	half->setPosition(220.0f, 60.0f);
	half->setScale(0.5f);
	scene->addChild(half);
	NewScissorLayer* small = centredLayer(Size(60, 60), Vec2(0, 0));
	half->addChild(small);
	solid(small, Size(256, 256), Vec2(30, 30), yellow);

	expectMatchesGolden("scissor_layers");
}

}  // namespace
}  // namespace mv
