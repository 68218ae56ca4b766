// BuyPropDialog: the prop shop before a play. Four slots (auto jump, add
// time, magnet, double score): units of the last three are bought for coins
// once the prop is unlocked (level 1), auto jump is asked of friends; the go
// button closes the shop and starts the play.
//
// A BaseDialogProtocol singleton: sharedBuyPropDialog() / purgeSharedBuyPropDialog().
// The scene that shows it sets the go and bought call-backs. Frame-loop thread only.
#pragma once

#include <functional>

#include "action/Action.h"
#include "dialogs/BaseDialogProtocol.h"

namespace mv {
class Sprite;
}
class Button;
class NormalButton;
class TextSprite;

class BuyPropDialog : public BaseDialogProtocol {
public:
	static constexpr int kSlots = 4;
	// The prop kind (propType) of each display slot.
	static constexpr int SLOT_KINDS[kSlots] = {0, 3, 2, 1};
	static constexpr float kSlideTime = 0.7f;

	static BuyPropDialog* sharedBuyPropDialog();
	static void purgeSharedBuyPropDialog();

	void show() override;
	void toDismiss();

	// Slot 1..3: buys one unit for coins (locked props: nothing, no sound).
	void addCallBack(Button* sender);
	// Slot 0: asks friends for auto jumps through the social gate.
	void askCallBack(Button* sender);
	void goCallBack(Button* sender);
	void closeCallBack(Button* sender);

	// The scene starts the play (empty: none).
	void setGoCallBack(std::function<void()> callBack) { m_goCallBack = std::move(callBack); }
	// Runs after each unit bought (empty: none).
	void setBoughtCallBack(std::function<void()> callBack) { m_boughtCallBack = std::move(callBack); }

	NormalButton* getBuyButton(int slot) const { return m_buy[slot]; }
	mv::Sprite* getLock(int slot) const { return m_lock[slot]; }
	TextSprite* getCountLabel(int slot) const { return m_count[slot]; }
	TextSprite* getPriceLabel(int slot) const { return m_price[slot]; }
	TextSprite* getBestLabel() const { return m_best; }
	Button* getGoButton() const { return m_go; }
	Button* getAskButton() const { return m_ask; }
	Button* getCloseButton() const { return m_close; }

	bool init() override;

private:
	void refreshSlots();

	NormalButton* m_buy[kSlots] = {};
	mv::Sprite* m_lock[kSlots] = {};
	TextSprite* m_count[kSlots] = {};
	TextSprite* m_price[kSlots] = {};
	TextSprite* m_best = nullptr;
	mv::Sprite* m_scoreFrame = nullptr;
	Button* m_go = nullptr;
	Button* m_ask = nullptr;
	Button* m_close = nullptr;
	mv::RefPtr<mv::FiniteTimeAction> m_slideIn;
	std::function<void()> m_goCallBack;
	std::function<void()> m_boughtCallBack;
};
