/*
 * Creates the sprites, buttons, counts and panels that the dialogs are made of, attaches each to
 * its parent and hands back a plain pointer for later updates. It also copies the wallet into the
 * store for dialogs that are about to save. Apart from addCount(), the builders use what they
 * create without a null check.
 */
#include "dialogs/DialogKit.h"

#include "app/ScreenChanger.h"
#include "base/Log.h"
#include "menus/TopBar.h"
#include "node/Layer.h"
#include "profile/Bank.h"
#include "profile/DataManager.h"
#include "profile/SaveKeys.h"
#include "profile/UserData.h"
#include "sprite/Scale9Sprite.h"
#include "sprite/Sprite.h"
#include "widgets/TextSprite.h"

namespace DialogKit {

mv::Sprite* addSprite(mv::Node* parent, const char* frame, mv::Vec2 place, int z) {
	mv::Sprite* sprite = mv::Sprite::createWithSpriteFrameName(frame);
	sprite->setPosition(place);
	parent->addChild(sprite, z);
	return sprite;
}

NormalButton* addButton(mv::Node* parent, const std::string& stem, ButtonTarget target, mv::Vec2 place, int tag) {
	NormalButton* button = NormalButton::create(Button::frameNamed((stem + "_up.png").c_str()),
	                                            Button::frameNamed((stem + "_down.png").c_str()), target);
	button->setPosition(place);
	button->setTag(tag);
	parent->addChild(button);
	return button;
}

mv::Node* addPanel(mv::Layer* content, mv::Size size) {
	content->setPosition(ScreenChanger::scp(480.0f, 320.0f));
	mv::Node* panel = mv::Node::create();
	// Shifts the panel by half its size so that the content's origin is the panel's centre. A 640
	// x 460 panel goes to (-320, -230), and moving the content to the screen centre then centres
	// the panel.
	panel->setPosition(mv::Vec2(-size.width / 2.0f, -size.height / 2.0f));
	content->addChild(panel);
	mv::Scale9Sprite* back = mv::Scale9Sprite::createWithSpriteFrameName("dialog_bg_s9.png");
	back->setPreferredSize(size);
	back->setPosition(mv::Vec2(size.width / 2.0f, size.height / 2.0f));
	panel->addChild(back);
	return panel;
}

TextSprite* addCount(mv::Node* parent, mv::Vec2 place, float scale, mv::Color3B color, bool centred) {
	TextSprite* count = TextSprite::create(kBaseGlyphs, TextSprite::frameNames("base_num_%d.png", 0, kBaseGlyphCount),
	                                       kBaseTexture, 8, centred ? wtTextAlignmentCenter : wtTextAlignmentLeft);
	if (!count) {
		// The digits are a shared atlas: without them the dialog shows no numbers.
		mv::Log::warn("dialogs", "no base digits in %s", kBaseTexture);
		// Falls back to a label that knows only the digit 0. If that fails too, the result is
		// null, so callers must test it before use.
		count = TextSprite::create("0", {"base_num_0.png"}, kBaseTexture, 1, wtTextAlignmentLeft);
		if (!count) return nullptr;
	}
	count->prepareGlyphs(10);
	// With the anchor at the left edge, longer numbers grow to the right and the start stays put.
	if (!centred) count->setAnchorPoint(mv::Vec2(0.0f, 0.5f));
	count->setScale(scale);
	count->setColor(color);
	count->setPosition(place);
	count->setString("0");
	parent->addChild(count);
	return count;
}

int playerLevel() {
	return UserData::sharedUserData()->getLevel();
}

void refreshTopBar() {
	TopBar::refreshShared();
}

// Writes both balances whichever one changed. Call it after the bank has changed and before the
// save that flushes.
void stageWallet() {
	const Bank& bank = Bank::getInstance();
	DataManager::setIntegerForKey(SaveKeys::kCoins, bank.getCoins());
	DataManager::setIntegerForKey(SaveKeys::kGems, bank.getGems());
}

}  // namespace DialogKit
