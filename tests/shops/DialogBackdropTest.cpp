// The menu backdrops of --scene: each name opens its dialog over the top bar,
// and the back key asks the host to confirm quitting.
#include <gtest/gtest.h>

#include "menus/DialogBackdrop.h"
#include "shops/ShopFixture.h"

namespace mv::test {
namespace {

class DialogBackdropTest : public ShopFixture {};

// The dialogs and the top bar are shared objects, so all cases work on the same instances. Each
// case checks that the backdrop just created has become the parent of both.
TEST_F(DialogBackdropTest, EachNameOpensItsDialogOverTheTopBar) {
	struct Case {
		const char* name;
		// A plain function pointer: the lambdas capture nothing, and the casts give them one
		// return type, so dialogs of different classes fit in one table.
		BaseDialogProtocol* (*dialog)();
	};
	const Case cases[] = {
	    {"shop-gems", [] { return static_cast<BaseDialogProtocol*>(BuyGemsDialog::sharedBuyGemsDialog()); }},
	    {"shop-coins", [] { return static_cast<BaseDialogProtocol*>(BuyCoinsDialog::sharedBuyCoinsDialog()); }},
	    {"shop-life", [] { return static_cast<BaseDialogProtocol*>(BuyLifeDialog::sharedBuyLifeDialog()); }},
	    {"shop-props", [] { return static_cast<BaseDialogProtocol*>(BuyPropDialog::sharedBuyPropDialog()); }},
	    {"money-gems",
	     [] { return static_cast<BaseDialogProtocol*>(MoneyNotEnoughDialog::sharedMoneyNotEnoughDialog()); }},
	    {"earn-gems", [] { return static_cast<BaseDialogProtocol*>(EarnGemsDialog::sharedEarnGemsDialog()); }},
	    {"settings", [] { return static_cast<BaseDialogProtocol*>(SettingDialog::sharedSettingDialog()); }},
	};
	for (const Case& c : cases) {
		Scene* backdrop = DialogBackdrop::create(c.name);
		ASSERT_NE(backdrop, nullptr) << c.name;
		EXPECT_TRUE(c.dialog()->isShowing()) << c.name;
		EXPECT_EQ(c.dialog()->getParent(), backdrop) << c.name;
		EXPECT_EQ(TopBar::sharedTopBar()->getParent(), backdrop) << c.name;
		// Put away before the next case, so that no dialog is still showing when another backdrop
		// is made.
		c.dialog()->dismiss();
	}
	// A name without a backdrop gives null, which a caller has to check before running the scene.
	EXPECT_EQ(DialogBackdrop::create("menu"), nullptr);
}

TEST_F(DialogBackdropTest, TheBackKeyAsksToQuitAndAConfirmationEndsTheGame) {
	Director::getInstance().replaceScene(DialogBackdrop::create("topbar"));
	step();
	EXPECT_TRUE(Director::getInstance().backKeyPressed());
	EXPECT_EQ(host.count("showQuit"), 1);
	// The key press alone must not end the game; only the host's answer through nativeQuit() does.
	EXPECT_FALSE(Director::getInstance().isEnding());
	HostEntry::nativeQuit();
	EXPECT_TRUE(Director::getInstance().isEnding());
}

}  // namespace
}  // namespace mv::test
