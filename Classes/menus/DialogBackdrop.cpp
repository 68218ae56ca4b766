/*
 * Builds a standalone scene for one named dialog. create checks the name, puts a coloured layer
 * and the shared top bar into a new scene, lends the shared dialogs to it and opens the one that
 * matches, then sets the back-key and quit handlers. The names in names() and the comparisons in
 * lendAndShow must agree: a name without a comparison gives a scene with no dialog open.
 */
#include "menus/DialogBackdrop.h"

#include <algorithm>

#include "app/ScreenChanger.h"
#include "base/Log.h"
#include "dialogs/BuyCoinsDialog.h"
#include "dialogs/BuyGemsDialog.h"
#include "dialogs/BuyLifeDialog.h"
#include "dialogs/BuyPropDialog.h"
#include "dialogs/EarnGemsDialog.h"
#include "dialogs/MoneyNotEnoughDialog.h"
#include "dialogs/SettingDialog.h"
#include "director/Director.h"
#include "menus/TextureManager.h"
#include "menus/TopBar.h"
#include "node/LayerColor.h"
#include "node/Scene.h"
#include "services/Payment.h"

namespace {

constexpr int kZOrder = 10;
constexpr mv::Color4B kBackdrop{28, 36, 72, 255};

// Lends every dialog to the scene; the named one shows.
void lendAndShow(mv::Scene* scene, const std::string& name) {
	BaseDialogProtocol* dialogs[] = {
	    BuyGemsDialog::sharedBuyGemsDialog(),   BuyCoinsDialog::sharedBuyCoinsDialog(),
	    BuyLifeDialog::sharedBuyLifeDialog(),   BuyPropDialog::sharedBuyPropDialog(),
	    EarnGemsDialog::sharedEarnGemsDialog(), MoneyNotEnoughDialog::sharedMoneyNotEnoughDialog(),
	    SettingDialog::sharedSettingDialog()};
	for (BaseDialogProtocol* dialog : dialogs)
		dialog->setParentAndzOrder(scene, kZOrder);
	// "topbar" matches none of these tests, so the bar stays alone. The two money names open the
	// same dialog and differ in the first argument.
	if (name == "shop-gems") BuyGemsDialog::sharedBuyGemsDialog()->show(true);
	if (name == "shop-coins") BuyCoinsDialog::sharedBuyCoinsDialog()->show();
	if (name == "shop-life") BuyLifeDialog::sharedBuyLifeDialog()->show();
	if (name == "shop-props") BuyPropDialog::sharedBuyPropDialog()->show();
	if (name == "money-gems") MoneyNotEnoughDialog::sharedMoneyNotEnoughDialog()->show(true, false);
	if (name == "money-coins") MoneyNotEnoughDialog::sharedMoneyNotEnoughDialog()->show(false, false);
	if (name == "earn-gems") EarnGemsDialog::sharedEarnGemsDialog()->show();
	if (name == "settings") SettingDialog::sharedSettingDialog()->show();
}

}  // namespace

namespace DialogBackdrop {

const std::vector<std::string>& names() {
	static const std::vector<std::string> all = {"topbar",     "shop-gems",   "shop-coins", "shop-life", "shop-props",
	                                             "money-gems", "money-coins", "earn-gems",  "settings"};
	return all;
}

bool isName(const std::string& name) {
	const std::vector<std::string>& all = names();
	return std::find(all.begin(), all.end(), name) != all.end();
}

mv::Scene* create(const std::string& name) {
	// Checked before anything is loaded or moved, so an unknown name leaves the top bar, the
	// dialogs and the back-key handler as they were.
	if (!isName(name)) {
		mv::Log::warn("menus", "no dialog scene '%s'", name.c_str());
		return nullptr;
	}
	TextureManager::loadSharedUI();
	mv::Scene* scene = mv::Scene::create();
	const mv::Size area = mv::Director::getInstance().getWinSize();
	scene->addChild(mv::LayerColor::create(kBackdrop, area.width, area.height));
	TopBar* bar = TopBar::sharedTopBar();
	// The bar is shared and may still hang in an earlier scene; a node has one parent at a time,
	// so it is taken out before being added here.
	bar->removeFromParent(true);
	// scp supplies just x; y is worked out directly as 640 plus twice the vertical offset, so an
	// offset of 20 gives 680.
	bar->setPosition(mv::Vec2(ScreenChanger::scp(480.0f, 640.0f).x, 640.0f + ScreenChanger::getOffsetY() * 2.0f));
	bar->setCurrentScene(1);
	scene->addChild(bar, TopBar::kZOrder);
	bar->updateAll();
	lendAndShow(scene, name);
	// The back key asks the host to confirm quitting, as the main scene's does.
	mv::Director::getInstance().setBackKeyHandler([] {
		Payment::sharedPayment()->showQuit();
		return true;
	});
	// Neither this call-back nor the back-key handler captures anything, so both stay valid after
	// the scene is gone.
	Payment::sharedPayment()->setQuitTarget([] { mv::Director::getInstance().end(); });
	return scene;
}

}  // namespace DialogBackdrop
