// Read-outs whose glyph textures do not load: logged, hidden, never a crash.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "hud/ComboHits.h"
#include "hud/GameDataUI.h"
#include "renderer/TextureCache.h"
#include "sprite/SpriteFrameCache.h"
#include "support/LogCapture.h"

namespace mv::test {
namespace {

TEST_F(HudTest, ReadOutsWithoutTheirGlyphTexturesLogAndKeepWorking) {
	Director& director = Director::getInstance();
	// SetUp has already loaded the real textures, so both caches are emptied and the asset root is
	// moved before the nodes are created; otherwise they would still find their glyphs.
	director.getSpriteFrameCache().removeAll();
	director.getTextureCache().removeAllTextures();
	director.getFileUtils().setAssetRoot(tempDir().string());
	useStandInHero();
	LogCapture log;

	ComboHits* hits = addToScene(ComboHits::createComboHits());
	GameDataUI* score = addToScene(GameDataUI::create());
	ASSERT_NE(hits, nullptr);
	ASSERT_NE(score, nullptr);
	EXPECT_EQ(log.warnings("combo"), 1);
	EXPECT_EQ(log.warnings("score"), 1);

	GameController& run = GameController::getInstance();
	run.setBestScore(10);
	run.setScore(5000);
	combo = 40;
	// These calls have no checks of their own: they walk the combo read-out through its states,
	// and getting past them is the test.
	hits->addLabelCombo();
	hits->setScore(900);
	hits->setState(1);
	hits->checkComboLevel();
	hits->showComboLevel();
	hits->callBackCheckHide();
	hits->callBackFinishHide();
	hits->setState(0);
	hits->hide();
	hits->reset();
	step(60);
	EXPECT_EQ(score->getScroe(), run.getScore()) << "the count-up still runs";
	EXPECT_TRUE(score->isBestAnnounced());
	score->reset();
	score->hide();
	score->show();
	step(40);
	// The missing frames are intended here, so the shared cache must not carry them into a test
	// that expects an empty list of misses.
	director.getSpriteFrameCache().clearMisses();
}

}  // namespace
}  // namespace mv::test
