// The top bar: lives and their timer, the coin count-up, spending and
// restoring lives, and its buttons.
#include <gtest/gtest.h>

#include "alloc/AllocationCounter.h"
#include "shops/ShopFixture.h"
#include "sprite/Sprite.h"
#include "widgets/TextSprite.h"

namespace mv::test {
namespace {

// Sets lives and coins in the profile, lends the shared bar to the scene and reads back its stars,
// timer and coin label. lendAll() refreshes the bar, so tests that start from given values set
// them first; a later change of lives is picked up by a step. The life timer follows the manual
// clock, while the coin count and the star animations run on stepped frames.
class TopBarTest : public ShopFixture {
protected:
	TopBar* bar() { return TopBar::sharedTopBar(); }
	// Counts the normal stars only, adding each visibility as 0 or 1; the extra star is not
	// included.
	int litStars() {
		int lit = 0;
		for (int i = 0; i < TopBar::kStars; ++i)
			lit += bar()->getStar(i)->isVisible();
		return lit;
	}
};

TEST_F(TopBarTest, WithFiveLivesTheTimerReadsZeroAndNeverCounts) {
	UserData::sharedUserData()->setNormalLife(5);
	lendAll();
	step();
	EXPECT_EQ(bar()->getTimerLabel()->getString(), "00:00");
	EXPECT_FALSE(bar()->isTimerOn());
	clock.advance(100.0);
	// The engine clock and the host clock both move, so time passing on either one must not start
	// the timer.
	host.advanceClock(100);
	driver.stepSeconds(2.0);
	EXPECT_EQ(bar()->getTimerLabel()->getString(), "00:00");
	EXPECT_EQ(litStars(), 5);
}

TEST_F(TopBarTest, TheTimerCountsDownToTheNextLifeAndLightsItsStarWithoutAllocating) {
	// The stand-in host reads the engine clock without keeping a record.
	Host* recording = Host::install(nullptr);
	UserData* user = UserData::sharedUserData();
	user->setNormalLife(5);
	// Losing a life from a full five starts a wait of 30 minutes: after 61 seconds 28:59 is left,
	// and the 120 seconds of the loop bring it to 26:59.
	user->deleteNormalLife();
	lendAll();
	step();
	EXPECT_TRUE(bar()->isTimerOn());
	EXPECT_EQ(litStars(), 4);
	EXPECT_EQ(bar()->getTimerLabel()->getString(), "30:00");
	clock.advance(61.0);
	step(2);
	EXPECT_EQ(bar()->getTimerLabel()->getString(), "28:59");

	const uint64_t before = AllocationCounter::total();
	for (int i = 0; i < 120; ++i) {
		clock.advance(1.0);
		step();
	}
	if (AllocationCounter::isCounting()) {
		EXPECT_EQ(AllocationCounter::total() - before, 0u);
	}
	EXPECT_EQ(bar()->getTimerLabel()->getString(), "26:59");

	user->setNormalLife(5);
	step();
	EXPECT_EQ(litStars(), 5);
	EXPECT_EQ(bar()->getTimerLabel()->getString(), "00:00");
	EXPECT_FALSE(bar()->isTimerOn());
	// The checks above are EXPECTs, which do not return, so this restore is reached; a failing
	// ASSERT would skip it.
	Host::install(recording);
}

TEST_F(TopBarTest, CoinsCountUpAlongTheDriverNodeAndEndExactlyOnTheTarget) {
	Bank::getInstance().setCoins(100);
	lendAll();
	ASSERT_EQ(bar()->getShownCoins(), 100);
	bar()->setCoinsTo(300);
	for (int i = 0; i < 60 && bar()->isCounting(); ++i) {
		step();
		const float x = bar()->getCountDriver()->getPosition().x;
		// The driver's x runs from 0 to 100 as the share already counted: x 25 gives 100 + 50 =
		// 150. At the very end the target itself is expected, since truncation could stop at 299.
		const int expected = x >= 99.9999f ? 300 : 100 + static_cast<int>(200.0f * x / 100.0f);
		EXPECT_EQ(bar()->getShownCoins(), expected) << "at x " << x;
	}
	EXPECT_FALSE(bar()->isCounting());
	EXPECT_EQ(bar()->getCoinsLabel()->getString(), "300");

	// Half way along the driver's path shows half way between the counts.
	Bank::getInstance().setCoins(100);
	bar()->updateAll();
	bar()->setCoinsTo(300);
	// With its actions stopped the driver stays where it is put, so x 50 reads as 100 + 200 * 50 /
	// 100 = 200.
	bar()->getCountDriver()->stopAllActions();
	bar()->getCountDriver()->setPosition(Vec2(50.0f, 0.0f));
	bar()->updateCoins(0.0f);
	EXPECT_EQ(bar()->getCoinsLabel()->getString(), "200");
	EXPECT_TRUE(bar()->isCounting());
}

TEST_F(TopBarTest, SpendingALifeAnimatesTheExtraStarWhenThereAreExtraLivesElseTheLastNormalStar) {
	struct Case {
		int normal;
		int extra;
		bool extraStar;
	};
	const Case cases[] = {{5, 2, true}, {3, 0, false}, {1, 0, false}};
	for (const Case& c : cases) {
		UserData::sharedUserData()->setNormalLife(c.normal);
		UserData::sharedUserData()->setExtraLife(c.extra);
		lendAll();
		bar()->checkLife();
		bar()->costOneLife();
		EXPECT_TRUE(bar()->isCostAnimation());
		Sprite* star = c.extraStar ? bar()->getExtraStar() : bar()->getStar(c.normal - 1);
		EXPECT_TRUE(star->isVisible());
		EXPECT_GT(star->numberOfRunningActions(), 0u) << c.normal << "+" << c.extra;
		for (int i = 0; i < TopBar::kStars; ++i) {
			if (bar()->getStar(i) != star) {
				EXPECT_EQ(bar()->getStar(i)->numberOfRunningActions(), 0u);
			}
		}
		// Read after costOneLife() and expected to grow by one within the next second, so the
		// sound comes during the animation and not with the call.
		const int sounds = audio.plays("m_cost_life");
		driver.stepSeconds(1.0);
		EXPECT_EQ(audio.plays("m_cost_life"), sounds + 1);
		EXPECT_FALSE(bar()->isCostAnimation());
		EXPECT_EQ(star->getOpacity(), 0);
	}
}

TEST_F(TopBarTest, RestoringLivesLightsOneStarMoreEachTimeUpToFive) {
	UserData::sharedUserData()->setNormalLife(1);
	lendAll();
	bar()->resetForRestoreAll();
	for (int call = 1; call <= 7; ++call) {
		bar()->restoreLife();
		// After the reset the first call shows one star and the fifth all five; calls 6 and 7 must
		// change nothing.
		EXPECT_EQ(litStars(), std::max(1, std::min(call, 5))) << call;
	}
	EXPECT_EQ(bar()->getShownLives(), 5);
}

TEST_F(TopBarTest, ItsButtonsOpenTheGemShopTheLifeShopEarnGemsAndTheSettings) {
	lendAll();
	step();
	struct Case {
		Button* (TopBar::*button)() const;
		BaseDialogProtocol* (*dialog)();
		const char* event;
	};
	const Case cases[] = {
	    {&TopBar::getGemsButton, [] { return static_cast<BaseDialogProtocol*>(BuyGemsDialog::sharedBuyGemsDialog()); },
	     "Show_Buy_Gems"},
	    {&TopBar::getLifeButton, [] { return static_cast<BaseDialogProtocol*>(BuyLifeDialog::sharedBuyLifeDialog()); },
	     "Show_Buy_Life"},
	    {&TopBar::getEarnButton,
	     [] { return static_cast<BaseDialogProtocol*>(EarnGemsDialog::sharedEarnGemsDialog()); }, nullptr},
	    {&TopBar::getSettingButton,
	     [] { return static_cast<BaseDialogProtocol*>(SettingDialog::sharedSettingDialog()); }, nullptr},
	};
	for (const Case& c : cases) {
		tap((bar()->*c.button)());
		BaseDialogProtocol* dialog = c.dialog();
		EXPECT_TRUE(dialog->isShowing());
		if (c.event) {
			EXPECT_EQ(events(c.event), 1) << c.event;
		}
		// Closed again so that the last check below can only pass if the gem shop is opened anew.
		dialog->dismiss();
	}
	// The small plus buttons reach past their picture.
	const Vec2 plus = bar()->getGemsButton()->convertToWorldSpaceAR(Vec2());
	tap(plus + Vec2(24.0f, 0.0f));
	EXPECT_TRUE(BuyGemsDialog::sharedBuyGemsDialog()->isShowing());
}

}  // namespace
}  // namespace mv::test
