// GameOverDialog: what opens over the paused play when the hero falls. From
// the 15th star on (star index above kLastRetryStar) it offers to save the
// hero for a purchase made through the host (item kSaveItem) and says how
// far the score is from the next friend or the record; before that it offers
// a quick retry, and closing it or letting it run out gives the life spent on
// the play back. Left alone it closes by itself after kCountDown seconds and
// the play ends.
//
// A child of the HUD layer (which lives inside the game scene), centred on
// the 960 x 640 frame and hidden until show(). Built once and reused: show()
// resets everything it shows. The game scene is found through the parents;
// without one the endings only close the dialog (logged).
//
// The dialog that entered the running scene last answers the world driver's
// fall (MoveNode's game-over hooks: show() and the sibling FaceCS's
// setFaceState); leaving the scene it takes the hooks back unless a newer
// dialog holds them. While it is open it swallows every touch but its own
// buttons' (BaseDialogProtocol's layering). The revive is bought through
// Payment; while open the dialog is Payment's revive receiver, so a confirmed
// kSaveItem revives the hero. A failed or cancelled purchase changes nothing: the
// dialog stays open, without a count-down, until the player saves again or
// closes it.
//
// The count-down tick (every kTickInterval s while open) allocates nothing.
// Frame-loop thread only.
#pragma once

#include <functional>

#include "base/Geometry.h"
#include "base/Ref.h"
#include "node/Node.h"
#include "touch/Touch.h"

namespace mv {
class FiniteTimeAction;
class Label;
class Sprite;
}  // namespace mv

class Button;
class GameScene;
class NormalButton;
class TextSprite;

class GameOverDialog : public mv::Node, public mv::TouchDelegate {
public:
	// Falls from a star index up to this one offer the retry; later, the save.
	static constexpr int kLastRetryStar = 14;
	// Seconds the open dialog waits before it closes by itself.
	static constexpr float kCountDown = 15.0f;
	static constexpr float kTickInterval = 0.05f;
	// The host's purchase item of a revive.
	static constexpr int kSaveItem = 6;
	// Play time a revive gives back.
	static constexpr float kReviveTime = 5.0f;

	// The dialog's offers.
	enum class Offer { None, Save, Retry };

	// --- Creation ---

	// The dialog with every part built, hidden. Autoreleased.
	static GameOverDialog* create();
	bool init() override;

	// --- Opening ---

	// Opens the dialog for the hero's current star: the offer, the entrance,
	// the gem balance, "m_lose", every prop off, music stopped, the rank
	// line, the count-down. Pauses the play.
	void show();
	// Fills the rank line from the play's score, the best score and the
	// installed friends' ranking (RankLine).
	void dealRank();
	// No behaviour of its own.
	void reset() {}

	// --- Count-down ---

	// The tick: counts down by the time since the last tick; below 0 the
	// play ends (a life back under the retry offer) and the dialog closes.
	void saveMeTimeCallBack(float dt);
	float getCountDown() const { return m_countDown; }
	bool isCountingDown() const;

	// --- Buttons ---

	// Close: "m_button"; the play ends (a life back under the retry offer).
	void closeClickCallBack(mv::Ref* sender);
	// Save: "m_button"; the count-down stops and the host is asked for the
	// revive purchase.
	void okClickCallBack(mv::Ref* sender);
	// Retry: "m_button"; the dialog closes and a new play starts in the scene.
	void betterCallBack0(mv::Ref* sender);
	void closeSelectCallBack(mv::Ref* sender);
	void closeUnselectCallBack(mv::Ref* sender);
	void okSelectCallBack(mv::Ref* sender);
	void okUnselectCallBack(mv::Ref* sender);

	// The host reported a purchase; kSaveItem while open revives the hero.
	void paySuccessCallBack(int item);

	// --- Rank line placement ---

	// The second line beside a name label of that width: (-width/2, -53).
	static mv::Vec2 countRankScore2Position(float width);
	// The name label from the second line of that width: (10 + width/2, -13).
	static mv::Vec2 countRankScore3Position(float width);

	// --- State and parts ---

	// Open: shown and taking touches, until an ending, a revive or a retry.
	bool isOpen() const { return m_open; }
	Offer getOffer() const { return m_offer; }
	// The star index the hero fell from at the last show().
	int getStarIndex() const { return m_starIndex; }

	mv::Sprite* getDim() const { return m_dim; }
	mv::Node* getBalanceGroup() const { return m_balanceGroup; }
	mv::Node* getPanelGroup() const { return m_panelGroup; }
	mv::Node* getRetryGroup() const { return m_retryGroup; }
	mv::Node* getRankGroup() const { return m_rankGroup; }
	mv::Sprite* getTitle() const { return m_title; }
	mv::Sprite* getNeedPicture() const { return m_need; }
	NormalButton* getCloseButton() const { return m_closeButton; }
	NormalButton* getSaveButton() const { return m_saveButton; }
	NormalButton* getRetryButton() const { return m_retryButton; }
	TextSprite* getGemCount() const { return m_gemCount; }
	TextSprite* getRankLine1() const { return m_rankLine1; }
	TextSprite* getRankLine2() const { return m_rankLine2; }
	mv::Label* getRankName() const { return m_rankName; }

	// --- Touches and the scene ---

	// Claims (swallows) every touch while open.
	bool touchBegan(const mv::Touch& touch) override;
	// Registers for touches and installs the fall hooks on entering the
	// running scene; undoes both on leaving it.
	void onEnter() override;
	void onExit() override;

	GameOverDialog();

protected:
	~GameOverDialog() override;

	// The hero's revive after a confirmed purchase (a seam for tests).
	virtual void reviveHero();

private:
	// The revive receiver installed in Payment while open.
	struct PayReceiver {
		GameOverDialog* dialog;
		void operator()() const;
	};

	bool buildBalance();
	bool buildPanel();
	bool buildRetry(mv::Node* panel);
	bool buildRank(mv::Node* panel);
	void buildActions();

	void setOffer(Offer offer);
	void setButtonsEnabled(bool enabled);
	void installPayReceiver();
	void removePayReceiver();
	// Closes for good: the play ends, a life back when refund, saved; the
	// dialog shrinks away.
	void endPlay(bool refund);
	// Hides at once and stops everything (revive, retry).
	void hideNow();
	GameScene* findGameScene() const;
	void setFaceState(int state) const;

	// Parts (children, not owned).
	mv::Sprite* m_dim = nullptr;
	mv::Node* m_balanceGroup = nullptr;
	TextSprite* m_gemCount = nullptr;
	mv::Node* m_panelGroup = nullptr;
	mv::Sprite* m_title = nullptr;
	mv::Sprite* m_need = nullptr;
	NormalButton* m_closeButton = nullptr;
	NormalButton* m_saveButton = nullptr;
	mv::Node* m_retryGroup = nullptr;
	NormalButton* m_retryButton = nullptr;
	mv::Node* m_rankGroup = nullptr;
	TextSprite* m_rankLine1 = nullptr;
	TextSprite* m_rankLine2 = nullptr;
	mv::Label* m_rankName = nullptr;

	// Built once, re-run at every show().
	mv::RefPtr<mv::FiniteTimeAction> m_balanceIn;
	mv::RefPtr<mv::FiniteTimeAction> m_panelIn;
	mv::RefPtr<mv::FiniteTimeAction> m_dimIn;
	mv::RefPtr<mv::Action> m_titlePulse;
	mv::RefPtr<mv::Action> m_savePulse;
	mv::RefPtr<mv::FiniteTimeAction> m_shrink;

	Offer m_offer = Offer::None;
	int m_starIndex = 0;
	float m_countDown = 5.0f;
	bool m_open = false;
	bool m_receiverInstalled = false;
};
