// EarnGemsDialog: eight ways to get gems. Five social rows (log in, allow
// publishing, share, invite, send a gift) each pay a one-time reward once
// done, shown as go -> claim -> done; three shortcut rows open the gem offer
// wall, the coin offer wall and the gem shop.
//
// A BaseDialogProtocol singleton: sharedEarnGemsDialog() / purgeSharedEarnGemsDialog().
// Claimed rows are saved at once in "egdg" (five digits, row 0 the lowest,
// 1 unclaimed, 2 claimed). Social actions go through SocialGate. Frame-loop
// thread only.
#pragma once

#include "action/Action.h"
#include "dialogs/BaseDialogProtocol.h"

namespace mv {
class Sprite;
}
class Button;
class TextSprite;

class EarnGemsDialog : public BaseDialogProtocol {
public:
	static constexpr int kSocialRows = 5;
	static constexpr int kRows = 8;
	static constexpr int kDefaultDigits = 11111;
	static constexpr float kSlideTime = 0.7f;
	static constexpr float kCheckInterval = 0.5f;

	static EarnGemsDialog* sharedEarnGemsDialog();
	static void purgeSharedEarnGemsDialog();
	static void closeIfShown();

	// The claimed flags of the digits (a value outside 11111..22222, or a
	// digit that is not 1 or 2, reads as nothing claimed), and back.
	static void decodeDigits(int digits, bool claimed[kSocialRows]);
	static int encodeDigits(const bool claimed[kSocialRows]);

	void show() override;
	void toDismiss();
	void updateForCheck(float dt);
	void initGot();
	void saveGot();

	void claimCallBack(Button* sender);
	void goCallBack(Button* sender);
	void closeCallBack(Button* sender);
	// One life to up to five friends: the friend list's first five, else the
	// ranking's (the player left out); none: the "no friends" toast.
	void sendTempGift();

	bool isClaimed(int row) const { return m_claimed[row]; }
	bool isShownReady(int row) const { return m_shownReady[row]; }
	Button* getGoButton(int row) const { return m_go[row]; }
	Button* getClaimButton(int row) const { return m_claim[row]; }
	mv::Sprite* getDone(int row) const { return m_done[row]; }
	Button* getCloseButton() const { return m_close; }

	bool init() override;

private:
	void showRow(int row);
	static void refreshReady();

	bool m_claimed[kSocialRows] = {};
	bool m_shownReady[kSocialRows] = {};
	Button* m_go[kRows] = {};
	Button* m_claim[kSocialRows] = {};
	mv::Sprite* m_done[kSocialRows] = {};
	TextSprite* m_reward[kSocialRows] = {};
	Button* m_close = nullptr;
	mv::RefPtr<mv::FiniteTimeAction> m_slideIn;
	bool m_checking = false;
};
