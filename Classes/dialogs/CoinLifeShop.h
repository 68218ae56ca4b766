// CoinLifeShop: what the coin shop and the life shop share: an 870 x 600
// panel that slides in from the right and back out, a header of two counts,
// three packs bought for gems with an exchange button each (tagged 0..2),
// and a bottom row with the gem-shop button and one more shortcut.
//
// Concrete shops pass their frame names to build() and fill the counts and
// the call-backs. Frame-loop thread only.
#pragma once

#include "action/Action.h"
#include "dialogs/BaseDialogProtocol.h"

class Button;
class TextSprite;

class CoinLifeShop : public BaseDialogProtocol {
public:
	static constexpr int kItems = 3;
	static constexpr float kSlideTime = 0.7f;

	struct Look {
		const char* leftIcon;     // header, left pair of places
		const char* rightIcon;    // header, right pair of places
		const char* innerBg;      // "buy_coins_bg.png" / "buy_life_bg.png"
		const char* packPattern;  // "buy_coins_i_%d.png"
		const char* amountPattern;
		const char* shortcutStem;  // bottom right button
	};

	// base show() and the slide in; then refreshCounts().
	void show() override;
	// The slide out, then dismiss(); the dim fades.
	void toDismiss();
	void closeCallBack(Button* sender);

	virtual void itemCallBack(Button* sender) = 0;
	virtual void addGemsCallBack(Button* sender) = 0;
	virtual void shortcutCallBack(Button* sender) = 0;
	virtual void refreshCounts() = 0;

	Button* getItemButton(int i) const { return m_items[i]; }
	Button* getCloseButton() const { return m_close; }
	Button* getAddGemsButton() const { return m_addGems; }
	Button* getShortcutButton() const { return m_shortcut; }
	TextSprite* getLeftCount() const { return m_leftCount; }
	TextSprite* getRightCount() const { return m_rightCount; }

protected:
	// The layout; prices[i] is pack i's gem price.
	bool build(const Look& look, const int prices[kItems]);
	// Extra work of show() before the counts (closing other dialogs).
	virtual void closeOthers() {}

	TextSprite* m_leftCount = nullptr;
	TextSprite* m_rightCount = nullptr;

private:
	Button* m_items[kItems] = {};
	Button* m_close = nullptr;
	Button* m_addGems = nullptr;
	Button* m_shortcut = nullptr;
	mv::RefPtr<mv::FiniteTimeAction> m_slideIn;
};
