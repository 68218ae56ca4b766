// MoneyNotEnoughDialog: the small notice shown when gems or coins are short,
// with a button to get more (the earn-gems dialog for gems, the coin shop for
// coins).
//
// A BaseDialogProtocol singleton: sharedMoneyNotEnoughDialog() /
// purgeSharedMoneyNotEnoughDialog(). Frame-loop thread only.
#pragma once

#include <functional>

#include "action/Action.h"
#include "dialogs/BaseDialogProtocol.h"

namespace mv {
class Sprite;
}
class Button;

class MoneyNotEnoughDialog : public BaseDialogProtocol {
public:
	static constexpr float kSlideTime = 0.8f;

	static MoneyNotEnoughDialog* sharedMoneyNotEnoughDialog();
	static void purgeSharedMoneyNotEnoughDialog();

	// The gems or the coins version, sliding up from below.
	void show(bool gems, bool secondFlag);
	void show() override { show(m_gems, m_secondFlag); }
	void getMoreCallBack(Button* sender);
	void closeCallBack(Button* sender);
	// Run by the close button (empty: none).
	void setCloseCallBack(std::function<void()> callBack) { m_closeCallBack = std::move(callBack); }

	bool isGemsVersion() const { return m_gems; }
	mv::Sprite* getWord() const { return m_word; }
	mv::Sprite* getPicture() const { return m_picture; }
	Button* getMoreButton() const { return m_more; }
	Button* getCloseButton() const { return m_close; }

	bool init() override;

private:
	mv::Sprite* m_word = nullptr;
	mv::Sprite* m_picture = nullptr;
	Button* m_more = nullptr;
	Button* m_close = nullptr;
	mv::RefPtr<mv::FiniteTimeAction> m_slideIn;
	std::function<void()> m_closeCallBack;
	bool m_gems = true;
	bool m_secondFlag = false;
};
