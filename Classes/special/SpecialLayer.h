// SpecialLayer: the timed bonus stage, a child of the zoom node at
// (-480, -320) so that it shares the game scene's coordinates. It owns the
// stage's sky, the three arenas (one active per visit), the visit's clock
// and score read-outs, the landing pop-up, the entry and exit banners, and
// the hand-back to the zoom node.
//
// Made once per game scene and never rebuilt: hidden and paused between
// visits (also across a re-entry into the running scene). A visit runs from
// show() to enterNormalStage() (time up, or the hero fell); the exit shade
// and banner then take 0.8 s and overCallback() hands back to the zoom node,
// which adds SCORE to the play once the stage has blinked out. The timer
// and score read-outs step in a plain per-frame update registered by show(),
// after the active arena's, so the hero moves, then the arena tests, then
// the clock counts. Every action is built once and re-run; a steady frame
// allocates nothing. Frame-loop thread only.
#pragma once

#include "base/Ref.h"
#include "node/Layer.h"

namespace mv {
class FiniteTimeAction;
class Action;
class Sprite;
}  // namespace mv

class SpecialArena;
class SpecialNinja;
class TextSprite;

class SpecialLayer : public mv::Layer {
public:
	// Arenas by pick (showArena): two-formation, rotating, easy.
	static constexpr int kArenaTwo = 0;
	static constexpr int kArenaRotate = 1;
	static constexpr int kArenaEasy = 2;
	static constexpr int kArenaCount = 3;
	// Seconds of a visit, by arena (SpecialTables.cpp).
	static const float ARENA_SECONDS[kArenaCount];

	// Show types: which arena is active (the bugs pay by it).
	static constexpr int kShowTwo = 0;
	static constexpr int kShowRotate = 2;
	static constexpr int kShowEasy = 3;

	// A visit ends at the first frame that starts with less than this left.
	static constexpr float kEndBelow = 0.1f;
	// The play's clock gains this at the hand-back.
	static constexpr float kAddedSeconds = 4.0f;

	// --- Class-wide state ---

	// Points of the current visit, added to the play after the exit.
	static int SCORE;
	// A visit is running (the music choice reads it).
	static bool IS_SHOW;
	// The active arena's show type (0, 2 or 3).
	static int m_showType;
	// Stores 0..3; anything else becomes 0.
	static void setShowType(int type);
	static int getShowType() { return m_showType; }
	// Adds a bug kill's points to SCORE.
	static void ADDSPECIALSCORE(int n);

	// --- Creation ---

	// The sky, the three arenas and the read-outs; hidden and paused. Null
	// when an arena cannot be built. Autoreleased.
	static SpecialLayer* create();
	bool init() override;

	// --- A visit ---

	// Starts a visit in a random arena: showArena(R(3)).
	void show();
	// Starts a visit in arena k (kArenaTwo..kArenaEasy; another k is logged
	// and gives kArenaTwo): score and kill counters zeroed, the arena's
	// seconds on the clock, the other two paused and hidden, the entry
	// banner dropping in, the special-stage music.
	void showArena(int k);
	// Ends the visit once (time up, or the hero fell); a call while no visit
	// runs does nothing. Freezes the arenas and the clock, parks the hero,
	// and starts the exit shade and banner, which end in overCallback().
	void enterNormalStage();
	// The last step of the exit: the zoom node goes back to the course, the
	// play gets 4 s more, IS_SHOW clears and the music stops.
	void overCallback();

	// A landing bonus: n < 1 is ignored; otherwise SCORE grows by n and the
	// "+n" pop-up springs up near (700, 400).
	void setSpecialScore(int n);
	// The last bonus given.
	int getSpecialScore() const { return m_specialScore; }
	// Seconds added to the visit's time left.
	void addTime(float seconds);

	// Per-frame clock and score read-out while a visit runs.
	void update(float dt) override;

	// Pauses the three arenas, or resumes the active one (the idle two stay
	// frozen), with the layer's own schedules and actions and its pictures'.
	void pause();
	void resume();
	void onEnter() override;

	// --- Read-outs ---

	bool isActive() const { return m_active; }
	float getTimeLeft() const { return m_timeLeft; }
	// What the score label counts towards SCORE.
	int getDisplayedScore() const { return m_displayedScore; }
	// Arena k (kArenaTwo..kArenaEasy), or null.
	SpecialArena* getArena(int k) const;
	// The arena of the current or last visit; null before the first.
	SpecialArena* getActiveArena() const { return m_activeArena; }
	// The active arena's hero (null before the first visit).
	SpecialNinja* getNinja() const { return m_ninja; }

	mv::Sprite* getBackground() const { return m_background; }
	mv::Sprite* getGlow() const { return m_glow; }
	mv::Sprite* getTimerBack() const { return m_timerBack; }
	TextSprite* getTimerLabel() const { return m_timerLabel; }
	TextSprite* getPopup() const { return m_popup; }
	mv::Sprite* getEntryBanner() const { return m_entryBanner; }
	mv::Sprite* getExitShade() const { return m_exitShade; }
	mv::Sprite* getExitBanner() const { return m_exitBanner; }
	TextSprite* getScoreLabel() const { return m_scoreLabel; }

	SpecialLayer() = default;

protected:
	~SpecialLayer() override;

private:
	void buildPictures();
	void buildActions();
	void showTime();
	void easeScore();
	// Pictures whose actions pause with the layer.
	template <class Fn>
	void forEachPicture(Fn fn);

	SpecialArena* m_arenas[kArenaCount] = {};
	SpecialArena* m_activeArena = nullptr;
	SpecialNinja* m_ninja = nullptr;

	mv::Sprite* m_background = nullptr;
	mv::Sprite* m_glow = nullptr;
	mv::Sprite* m_timerBack = nullptr;
	TextSprite* m_timerLabel = nullptr;
	TextSprite* m_popup = nullptr;
	mv::Sprite* m_entryBanner = nullptr;
	mv::Sprite* m_exitShade = nullptr;
	mv::Sprite* m_exitBanner = nullptr;
	TextSprite* m_scoreLabel = nullptr;

	mv::RefPtr<mv::Action> m_glowTurn;
	mv::RefPtr<mv::FiniteTimeAction> m_entryDrop;
	mv::RefPtr<mv::FiniteTimeAction> m_shadeIn;
	mv::RefPtr<mv::FiniteTimeAction> m_exitSequence;
	mv::RefPtr<mv::FiniteTimeAction> m_popupScale;
	mv::RefPtr<mv::FiniteTimeAction> m_popupFade;

	float m_timeLeft = 0.0f;
	int m_displayedScore = 0;
	int m_specialScore = 0;
	bool m_active = false;
	bool m_paused = false;
};
