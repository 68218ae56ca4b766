// EngineTest: a fixture that gives every case a fresh director with one
// running scene, and a frame driver at 1/60 s. Asset names resolve under the
// build's generated assets (the labels' fonts live there); a case that wants
// another root sets it.
#pragma once

#include <gtest/gtest.h>

#include "base/Random.h"
#include "director/Director.h"
#include "driver/FrameDriver.h"
#include "node/Scene.h"

namespace mv::test {

class EngineTest : public ::testing::Test {
protected:
	void SetUp() override {
		Director::getInstance().reset();
		Director::getInstance().getFileUtils().setAssetRoot(MV_TEST_ASSET_ROOT);
		Random::shared().seed(0);
		scene = Scene::create();
		Director::getInstance().runWithScene(scene);
	}
	void TearDown() override { Director::getInstance().reset(); }

	Director& director() { return Director::getInstance(); }

	Scene* scene = nullptr;
	FrameDriver driver{1.0f / 60.0f};
};

}  // namespace mv::test
