// WidgetFixture: a running scene with the atlases the widgets' pictures come
// from (menu panel, dialog base, end layer) loaded from the generated assets.
// A case fails if any frame it asked for is missing.
#pragma once

#include <gtest/gtest.h>

#include "sprite/SpriteFrameCache.h"
#include "support/EngineTest.h"

#ifndef MV_ASSET_ROOT
#error "MV_ASSET_ROOT must name the generated asset root"
#endif

namespace mv::test {

class WidgetFixture : public EngineTest {
protected:
	void SetUp() override {
		EngineTest::SetUp();
		director().getFileUtils().setAssetRoot(MV_ASSET_ROOT);
		SpriteFrameCache& frames = director().getSpriteFrameCache();
		for (const char* atlas : {"scene/main.plist", "scene/base.plist", "scene/end.plist"}) {
			ASSERT_TRUE(frames.addSpriteFramesWithFile(atlas)) << atlas;
		}
	}

	void TearDown() override {
		EXPECT_TRUE(director().getSpriteFrameCache().getMisses().empty())
		    << "first missing frame: " << director().getSpriteFrameCache().getMisses().front();
		EngineTest::TearDown();
		director().getFileUtils().setAssetRoot("");
	}

	SpriteFrame* frame(const char* name) { return director().getSpriteFrameCache().loadFrame(name); }
};

}  // namespace mv::test
