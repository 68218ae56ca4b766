// BuyGemsDialog: the gem shop. Six packs bought with real money through
// Payment, a best-value badge, the host's timed sale that adds bonus gems to
// chosen packs, a one-time first-purchase bonus, and shortcuts to the coin
// shop and the earn-gems dialog.
//
// A BaseDialogProtocol singleton: sharedBuyGemsDialog() builds it on first
// use (crediting the gems waiting in "ptgs" once per process) and
// purgeSharedBuyGemsDialog() releases it and clears isDialogInit. Every credit
// is added to the wallet and saved in one flush with whatever else it
// changes. Frame-loop thread only.
#pragma once

#include <functional>
#include <string>

#include "action/Action.h"
#include "dialogs/BaseDialogProtocol.h"
#include "dialogs/GemSale.h"
#include "profile/GameData.h"

namespace mv {
class Sprite;
}
class Button;
class TextSprite;
class TouchMask;

class BuyGemsDialog : public BaseDialogProtocol {
public:
	static constexpr int kPacks = GameData::kGemPacks;
	static constexpr float kSlideTime = 0.7f;
	static constexpr float kFirstBuyStartScale = 2.4096386f;
	static constexpr float kFirstBuyScale = 1.2048193f;
	static constexpr const char* kFirstBuyAtlas = "scene/firstBuy.plist";

	// --- Class-wide state ---

	// The dialog exists (Payment routes pack purchases to it).
	static bool isDialogInit;
	// The first-purchase bonus was given (mirrors "isfbgr").
	static bool isFirstBuyReward;
	// The sale: the text it came from, and what it says.
	static std::string _cutoffS;
	static int64_t _cutOffStartTime;
	static int64_t _cutOffEndTime;
	static int _cutOffP;
	static std::vector<int> _cutOffList;

	// Reads the host's sale text (empty: the stored "bgcs"); a text that is
	// not a sale clears the sale with one log line. A good one is stored.
	static void setCutoffString(const std::string& text);
	// The sale is on now (device wall clock) with a bonus above 0.
	static bool isSaleOn();
	static GemSale currentSale();

	// --- The instance ---

	static BuyGemsDialog* sharedBuyGemsDialog();
	static void purgeSharedBuyGemsDialog();
	// toDismiss() on the dialog when it exists.
	static void closeIfShown();

	// Gems of pack 0..5 in the running economy.
	static int packGems(int pack);
	// The pack with the most gems per dollar (ties keep the lower index).
	static int bestPack();
	// g x 0.3 rounded half up, in single precision.
	static int firstBuyBonus(int gemsBought);

	// --- Showing ---

	void show() override { show(true); }
	virtual void show(bool withShortcuts);
	void toDismiss();
	void closeCallBack(Button* sender);
	// Run after each close (empty: none).
	void setDismissCallBack(std::function<void()> callBack) { m_dismissCallBack = std::move(callBack); }

	// --- Buying ---

	// A pack button: tag 0..5 starts its checkout.
	void itemCallBack(Button* sender);
	// A confirmed purchase of pack 0..5.
	void buyGemsCallBack(int index);
	void gemsOfferwallCallBack(int gems);
	// Credits "ptgs" when above 0.
	static void checkPreAddGems();
	// The one-time bonus for a first purchase of gemsBought gems.
	void getFristBuyReward(int gemsBought);
	void dismissFirstBuyMask();
	void firstBuyMovieEnd();

	void addCoinsCallBack(Button* sender);
	void earnGemsCallBack(Button* sender);

	// --- Parts (tests) ---

	int getChosenPack() const { return m_chosenPack; }
	int getMarkedPack() const { return m_markedPack; }
	Button* getPackButton(int i) const { return m_buy[i]; }
	Button* getCloseButton() const { return m_close; }
	Button* getCoinShopButton() const { return m_coinShop; }
	Button* getEarnButton() const { return m_earn; }
	mv::Sprite* getExtraBadge(int i) const { return m_extraBadge[i]; }
	mv::Sprite* getBestBadge(int i) const { return m_bestBadge[i]; }
	TextSprite* getGemsLabel(int i) const { return m_gemsLabel[i]; }
	TextSprite* getExtraLabel(int i) const { return m_extraLabel[i]; }
	TextSprite* getGemCount() const { return m_gemCount; }
	TextSprite* getCoinCount() const { return m_coinCount; }
	TouchMask* getFirstBuyMask() const { return m_firstBuyMask.get(); }
	mv::Sprite* getFirstBuyPicture() const { return m_firstBuyPicture.get(); }
	bool isIntroEnded() const { return m_introEnded; }

	bool init() override;
	BuyGemsDialog();

protected:
	~BuyGemsDialog() override;

private:
	void buildPack(mv::Node* panel, int i);
	void buildFirstBuy();
	void refreshCounts();

	int m_chosenPack = 0;
	int m_bestPack = 0;
	int m_markedPack = 0;
	mv::Node* m_panel = nullptr;
	TextSprite* m_gemCount = nullptr;
	TextSprite* m_coinCount = nullptr;
	Button* m_buy[kPacks] = {};
	mv::Sprite* m_extraBadge[kPacks] = {};
	TextSprite* m_gemsLabel[kPacks] = {};
	TextSprite* m_extraLabel[kPacks] = {};
	mv::Sprite* m_bestBadge[kPacks] = {};
	Button* m_close = nullptr;
	Button* m_coinShop = nullptr;
	Button* m_earn = nullptr;
	mv::Sprite* m_coinIcon = nullptr;
	mv::RefPtr<TouchMask> m_firstBuyMask;
	mv::RefPtr<mv::Sprite> m_firstBuyPicture;
	mv::RefPtr<mv::FiniteTimeAction> m_slideIn;
	bool m_introEnded = false;
	std::function<void()> m_dismissCallBack;
};
