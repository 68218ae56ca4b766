// ComboHits: the combo read-out over the play field (z 3 of the game scene).
//
// When the hero lands (setState(1)) it pops up the bugs of the current combo
// beside the "hits" word, the points the landing earned with a plus sign and,
// while double score runs, the multiplier; the first landing past a combo
// threshold also shows a praise word with its voice. During a leap every kill
// bumps the count (addLabelCombo). A combo of 10 or more holds the read-out
// 3 s longer, flashing orange. It reads the run state (GameController) and
// never writes it.
//
// Positions are in the game scene's coordinates (origin at the screen offsets
// of ScreenChanger); the node itself stays at (0, 0). Every action it runs is
// built once at set-up, kept for the node's life and re-run, so landings and
// kills allocate nothing. When a glyph texture is missing the read-out logs it
// once and shows nothing, and every call stays safe.
//
// pause() and resume() do nothing by design: a read-out already running
// finishes while the game is paused. reset() hides it but keeps the combo
// level, which drops back at the first landing below it. Frame-loop thread only.
#pragma once

#include <array>

#include "base/Ref.h"
#include "node/Node.h"

namespace mv {
class Action;
class ActionInterval;
class Sprite;
class SpriteFrame;
}  // namespace mv

class TextSprite;

class ComboHits : public mv::Node {
public:
	// --- Tables (ComboTables.cpp) ---

	// Level i is reached when the combo count is strictly greater than entry i.
	static constexpr int kLevelCount = 12;
	static const int COMBO_LEVEL_NUMBER[kLevelCount];
	// One praise word per three levels (index level / 3): its frame, and the
	// voice played on reaching it (null: none).
	static constexpr int kWordCount = 4;
	static const char* const COMBO_LEVEL_NAME[kWordCount];
	static const char* const COMBO_LEVEL_SOUND[kWordCount];
	// From this combo on the read-out holds and flashes.
	static constexpr int kHoldCombo = 10;

	// The level a combo count reaches: the highest threshold it passes, or -1.
	static int levelForCombo(int combo);

	// --- Creation ---

	static ComboHits* createComboHits();
	// Builds the parts (hidden until the first landing) and the actions.
	bool initComboHits();

	// --- The run's calls ---

	// The landing score to show at the next setState(1); a negative one counts as 0.
	void setScore(int score);
	int getScore() const { return m_score; }
	// 1: the hero landed, show the read-out; 0 and 2: squash it away; other
	// values are only kept.
	void setState(int state);
	int getState() const { return m_state; }
	// One more bug killed in this leap: the count shows "+n" and pulses.
	void addLabelCombo();

	// Hide the count and the landing score (stage switch, new play).
	void hide();
	void reset();
	void pause() {}
	void resume() {}

	// --- Praise words ---

	// Compares the combo's level with the one showing: a higher one shows
	// its word, a lower one hides it and starts over from -1.
	void checkComboLevel();
	// Shows the word of the current level with its voice (nothing below level 0).
	void showComboLevel();
	// The level whose word was last shown, -1 for none.
	int getComboLevel() const { return m_comboLevel; }
	// The checkpoint banner holds the word's spot while it shows (the game
	// scene tells every frame): the banner wins it, so a word shown then, or
	// already up, takes the lower spot and keeps it until it is gone.
	void setWordSpotTaken(bool taken);

	// --- Action call-backs ---

	// Mid-way through the pop: a combo of kHoldCombo or more holds and flashes.
	void callBackCheckHide();
	// The read-out has squashed flat.
	void callBackFinishHide();
	void callBackFinishShow() {}

	// --- Parts (tests and tools; null when a glyph texture is missing) ---

	mv::Node* getHitsNode() const { return m_hitsNode; }
	mv::Sprite* getHitsSprite() const { return m_hitsSprite; }
	TextSprite* getCountLabel() const { return m_countLabel; }
	mv::Node* getScoreNode() const { return m_scoreNode; }
	TextSprite* getScoreLabel() const { return m_scoreLabel; }
	TextSprite* getMultiplierLabel() const { return m_multiplierLabel; }
	mv::Sprite* getLevelWord() const { return m_levelWord; }

	ComboHits();

protected:
	~ComboHits() override;

private:
	bool buildParts();
	void initAnimation();
	void showLanding();

	bool m_ready = false;
	int m_score = 0;
	int m_state = 0;
	int m_comboLevel = -1;

	mv::Node* m_hitsNode = nullptr;
	mv::Sprite* m_hitsSprite = nullptr;
	TextSprite* m_countLabel = nullptr;
	mv::Node* m_scoreNode = nullptr;
	TextSprite* m_scoreLabel = nullptr;
	TextSprite* m_multiplierLabel = nullptr;
	mv::Sprite* m_levelWord = nullptr;
	std::array<mv::RefPtr<mv::SpriteFrame>, kWordCount> m_wordFrames;

	// Built once, re-run. An action object runs on one node at a time, so
	// each node that needs one gets its own.
	mv::RefPtr<mv::ActionInterval> m_showAction;  // pop, check, squash
	mv::RefPtr<mv::ActionInterval> m_hideAction;  // squash
	mv::RefPtr<mv::ActionInterval> m_holdAction;  // 3 s, then squash
	mv::RefPtr<mv::ActionInterval> m_pulseAction;
	mv::RefPtr<mv::Action> m_hitsFlash;
	mv::RefPtr<mv::Action> m_countFlash;
	mv::RefPtr<mv::ActionInterval> m_scoreRise;
	mv::RefPtr<mv::ActionInterval> m_scoreFade;
	mv::RefPtr<mv::ActionInterval> m_multiplierFade;
	mv::RefPtr<mv::ActionInterval> m_wordScale;
	mv::RefPtr<mv::ActionInterval> m_wordFade;
};
