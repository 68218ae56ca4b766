// The game-over dialog in both offers and the faces of every hero in every
// state, drawn offscreen at 1136 x 640 and written to /tmp for people to
// look at: /tmp/gameover_save.png, /tmp/gameover_retry.png, /tmp/faces.png.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "armature/Armature.h"
#include "dialogs/GameOverFixture.h"
#include "profile/Bank.h"
#include "renderer/Image.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "support/ScenePicture.h"
#include "widgets/Button.h"

namespace mv::test {
namespace {

class GameOverPictureTest : public GameOverFixture {
protected:
	void SetUp() override {
		GameOverFixture::SetUp();
		if (!m_picture.open(1136, 640)) GTEST_SKIP() << "no offscreen GL context on this machine";
		fitScreen(1136.0f, 640.0f);
		TextureManager::loadGameScene();
		Director::getInstance().getSpriteFrameCache().addSpriteFramesWithFile("scene/base.plist");
	}

	void TearDown() override {
		m_picture.close();
		GameOverFixture::TearDown();
	}

	Image render() { return m_picture.draw(); }

	// Average brightness of a design-point rectangle (the design area is the surface).
	static int brightness(const Image& image, Rect r) {
		long sum = 0;
		long n = 0;
		for (int y = static_cast<int>(r.origin.y); y < static_cast<int>(r.origin.y + r.size.height); ++y) {
			for (int x = static_cast<int>(r.origin.x); x < static_cast<int>(r.origin.x + r.size.width); ++x) {
				const size_t row = static_cast<size_t>(image.height - 1 - y);
				const uint8_t* p = &image.rgba[(row * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
				sum += p[0] + p[1] + p[2];
				++n;
			}
		}
		return n ? static_cast<int>(sum / n) : 0;
	}

	// The picture of a node's box on screen is not the clear colour.
	static void expectDrawn(const Image& image, const Node* node, const char* what) {
		const Vec2 c = node->convertToWorldSpaceAR(Vec2());
		const size_t row = static_cast<size_t>(image.height - 1 - static_cast<int>(c.y));
		const uint8_t* p = &image.rgba[(row * static_cast<size_t>(image.width) + static_cast<size_t>(c.x)) * 4];
		EXPECT_FALSE(p[0] == 255 && p[1] == 0 && p[2] == 255) << what;
	}

	void expectNoMisses() {
		const auto& misses = Director::getInstance().getSpriteFrameCache().getMisses();
		EXPECT_TRUE(misses.empty()) << misses.front();
	}

private:
	ScenePicture m_picture;
};

TEST_F(GameOverPictureTest, SaveOfferWithTheRankLine) {
	installRanking({{"a", "Ann", 5000}, {"b", "Bob", 3000}, {"me", "Me", 2000}}, "me");
	Bank::getInstance().setGems(86);
	buildDialog();
	// After the scene's set-up, which starts the play from 0.
	GameController::getInstance().setScore(3500);
	fallFrom(15);
	driver.stepSeconds(1.0);
	const Image picture = render();
	EXPECT_TRUE(picture.writePng("/tmp/gameover_save.png"));
	expectDrawn(picture, dialog->getSaveButton(), "save button");
	expectDrawn(picture, dialog->getCloseButton(), "close button");
	expectDrawn(picture, dialog->getTitle(), "title");
	expectDrawn(picture, face, "face");
	// The dim darkens the field beyond the panel.
	EXPECT_GT(brightness(picture, Rect(470.0f, 70.0f, 200.0f, 40.0f)), 0);
	expectNoMisses();
}

TEST_F(GameOverPictureTest, RetryOffer) {
	buildDialog();
	fallFrom(14);
	driver.stepSeconds(1.0);
	const Image picture = render();
	EXPECT_TRUE(picture.writePng("/tmp/gameover_retry.png"));
	expectDrawn(picture, dialog->getRetryButton(), "retry button");
	expectDrawn(picture, dialog->getCloseButton(), "close button");
	expectNoMisses();
}

TEST_F(GameOverPictureTest, FacesOfEveryHeroInEveryState) {
	runScene(Scene::create());
	Scene* sheet = Director::getInstance().getRunningScene();
	for (int type = 1; type <= Ninja::kTypeCount; ++type) {
		for (int state = 0; state < FaceCS::kStateCount; ++state) {
			FaceCS* f = FaceCS::createWithHero(type);
			ASSERT_NE(f, nullptr);
			ASSERT_NE(f->getArmature(), nullptr);
			f->setPosition(120.0f + 220.0f * static_cast<float>(type - 1), 520.0f - 150.0f * static_cast<float>(state));
			f->setScale(1.5f);
			f->setFaceState(state);
			if (type == 1 && state == 0) f->showBestScore();
			sheet->addChild(f);
		}
	}
	// Part-way into each movement, where the faces differ most.
	driver.stepSeconds(0.3);
	const Image picture = render();
	EXPECT_TRUE(picture.writePng("/tmp/faces.png"));
	for (Node* f : sheet->getChildren())
		expectDrawn(picture, f, "face");
	expectNoMisses();
}

}  // namespace
}  // namespace mv::test
