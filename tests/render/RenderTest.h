// RenderTest: renders a scene offscreen and compares it with a committed
// reference picture under tests/render/golden/.
//
// A case builds nodes under `scene` (a 256x256 design area mapped 1:1 onto a
// 256x256 surface; a fixture that wants another size sets surfaceWidth and
// surfaceHeight in its constructor), then calls expectMatchesGolden.
// With MV_UPDATE_GOLDEN=1 in the environment the reference is (re)written
// instead and the case passes; look at the picture before committing it.
// Without a usable GL context the case is skipped.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "renderer/Image.h"
#include "renderer/Renderer.h"
#include "support/EngineTest.h"

namespace mv {
class HeadlessGlContext;
}

namespace mv::test {

class RenderTest : public EngineTest {
protected:
	RenderTest();
	~RenderTest() override;
	void SetUp() override;
	void TearDown() override;

	// Draws the running scene once and reads the pixels back (top row first).
	Image renderFrame(Color4B clear = Color4B{40, 40, 48, 255});
	// Renders and compares with golden/<name>.png: at most `tolerance` per
	// channel, on at most 0.5% of the pixels (driver rounding differs at edges).
	void expectMatchesGolden(const std::string& name, int tolerance = 8);
	// Destroys the GL context and makes a new one of the same size, as
	// Android does with the surface; the renderer makes everything again in
	// it. False when the new context or the renderer fails.
	bool loseContext();
	// A solid-colour texture of the given size, for test sprites.
	Texture2D* makeTexture(int width, int height, Color4B color);
	// A texture with four coloured quadrants (red, green, blue, white from
	// top-left clockwise), to make flips and rotations visible.
	Texture2D* makeQuadrantTexture(int size);

	// What the last renderFrame cost (draw calls, quads).
	FrameStats lastStats;
	int surfaceWidth = 256;
	int surfaceHeight = 256;

private:
	void applySurface();

	std::unique_ptr<HeadlessGlContext> m_context;
	std::unique_ptr<Renderer> m_renderer;
};

}  // namespace mv::test
