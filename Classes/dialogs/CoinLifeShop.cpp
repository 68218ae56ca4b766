/*
 * Lays out a three-pack shop from the frame names and prices a concrete shop hands to build(), and
 * runs its slides in and out. Pack, gem and shortcut taps go to virtual methods, so this code
 * never spends or grants anything itself. A derived shop must call build() before show(), since
 * show() runs the slide made there and then has the shop fill the header counts.
 */
#include "dialogs/CoinLifeShop.h"

#include <cstdio>
#include <string>

#include "action/Actions.h"
#include "app/ScreenChanger.h"
#include "dialogs/DialogKit.h"
#include "node/LayerColor.h"
#include "services/MusicManager.h"
#include "sprite/Sprite.h"
#include "widgets/TextSprite.h"

namespace {

constexpr mv::Size kPanelSize{870.0f, 600.0f};
constexpr mv::Color3B kGemColour{248, 206, 252};
constexpr mv::Color3B kCoinColour{224, 224, 224};

// The panel is centred on the content and 435 wide on each side, so at x 1410 its left edge is at
// 975, past the 960-wide design screen. The y is that of the centre, which keeps the slide
// horizontal.
mv::Vec2 offStage() {
	return mv::Vec2(ScreenChanger::getOffsetX() + 1410.0f, ScreenChanger::scp(480.0f, 320.0f).y);
}

}  // namespace

bool CoinLifeShop::build(const Look& look, const int prices[kItems]) {
	if (!BaseDialogProtocol::init()) return false;
	mv::Node* panel = DialogKit::addPanel(getContent(), kPanelSize);
	m_close = DialogKit::addButton(panel, "dialog_close", ButtonTarget(this, &CoinLifeShop::closeCallBack),
	                               mv::Vec2(15.0f, 585.0f));

	DialogKit::addSprite(panel, "num_count_bg.png", mv::Vec2(435.0f, 565.0f));
	DialogKit::addSprite(panel, "num_count_bg.png", mv::Vec2(713.0f, 565.0f));
	DialogKit::addSprite(panel, look.leftIcon, mv::Vec2(336.0f, 560.0f));
	DialogKit::addSprite(panel, look.rightIcon, mv::Vec2(614.0f, 560.0f));
	// Compares the text, not the pointers, to learn which side shows gems. The two header colours
	// follow from it, so a look with another gem frame on the left would get them swapped.
	const bool gemsLeft = std::string(look.leftIcon) == "base_gems.png";
	m_leftCount = DialogKit::addCount(panel, mv::Vec2(370.0f, 565.0f), 0.8f, gemsLeft ? kGemColour : kCoinColour);
	m_rightCount = DialogKit::addCount(panel, mv::Vec2(638.0f, 565.0f), 0.8f, gemsLeft ? kCoinColour : kGemColour);

	char frame[40];
	for (int i = 0; i < kItems; ++i) {
		// Pack centres fall at x 160, 435 and 710.
		const mv::Vec2 place(160.0f + 275.0f * static_cast<float>(i), 300.0f);
		mv::Sprite* item = DialogKit::addSprite(panel, "buy_coins_item_bg.png", place);
		// Children of item are placed from its bottom-left corner, so mid is the item's own centre
		// and the offsets below are relative to that.
		const mv::Vec2 mid(item->getContentSize().width / 2.0f, item->getContentSize().height / 2.0f);
		DialogKit::addSprite(item, look.innerBg, mid + mv::Vec2(0.0f, 40.0f));
		// Frame numbers start at 1 while the item index and button tag start at 0: pack 0 uses
		// picture 1. The pattern must contain exactly one %d.
		std::snprintf(frame, sizeof(frame), look.packPattern, i + 1);
		DialogKit::addSprite(item, frame, mid + mv::Vec2(0.0f, 50.0f));
		std::snprintf(frame, sizeof(frame), look.amountPattern, i + 1);
		DialogKit::addSprite(item, frame, mid + mv::Vec2(0.0f, -40.0f));
		DialogKit::addSprite(item, "base_gems.png", mid + mv::Vec2(-30.0f, -95.0f));
		TextSprite* price = DialogKit::addCount(item, mid + mv::Vec2(-5.0f, -95.0f), 0.8f, kGemColour);
		if (price) {
			std::snprintf(frame, sizeof(frame), "%d", prices[i]);
			price->setString(frame);
		}
		m_items[i] = DialogKit::addButton(panel, "exchange", ButtonTarget(this, &CoinLifeShop::itemCallBack),
		                                  place + mv::Vec2(0.0f, -150.0f), i);
	}
	m_addGems = DialogKit::addButton(panel, "add_gems", ButtonTarget(this, &CoinLifeShop::addGemsCallBack),
	                                 mv::Vec2(165.0f, 46.0f));
	DialogKit::addSprite(panel, "base_gems.png", mv::Vec2(355.0f, 46.0f));
	m_shortcut = DialogKit::addButton(panel, look.shortcutStem, ButtonTarget(this, &CoinLifeShop::shortcutCallBack),
	                                  mv::Vec2(705.0f, 46.0f));
	m_slideIn = mv::Sequence::create(
	    mv::Place::create(offStage()),
	    mv::EaseExponentialOut::create(mv::MoveTo::create(kSlideTime, ScreenChanger::scp(480.0f, 320.0f))));
	// Only the two header counts decide success. A missing price label leaves its pack without a
	// number but does not fail the build.
	return m_leftCount && m_rightCount;
}

void CoinLifeShop::show() {
	if (!checkNeedShow()) return;
	BaseDialogProtocol::show();
	MusicManager::playSound("m_show");
	getContent()->stopAllActions();
	getContent()->runAction(m_slideIn.get());
	// Other dialogs are closed before the counts are read, so the header shows the balances as
	// they stand after that.
	closeOthers();
	refreshCounts();
}

void CoinLifeShop::toDismiss() {
	slideOut(mv::EaseExponentialIn::create(mv::MoveTo::create(kSlideTime, offStage())));
}

void CoinLifeShop::closeCallBack(Button*) {
	MusicManager::playSound("m_button");
	toDismiss();
}
