// GameDataUI: the running score in the top-left corner of the HUD.
//
// Every frame it closes a quarter of the gap between the score it shows and
// the run's score (GameController::getScore), snapping once the gap is under
// 5 or when the score went down, and writes it with commas (12,345). The
// first time in a run that the score passes a best score above 0 it
// announces a new best: a banner slides in, the plain digits drop away and
// record-style digits take their place for the rest of the run. It reads the
// run state and never writes it.
//
// Created by the game menu layer as its child and placed at its resting spot,
// 120 points from the screen's left edge and 40 below its top. Lives as long
// as the layer; reset() readies it for the next run. The actions it runs are
// built once and re-run, and the count-up formats into a fixed buffer, so its
// frames allocate nothing. When a glyph texture is missing it logs it once and
// shows no digits; every call stays safe. Frame-loop thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "base/Ref.h"
#include "node/Node.h"

namespace mv {
class ActionInterval;
class Sprite;
}  // namespace mv

class TextSprite;

class GameDataUI : public mv::Node {
public:
	// Room for any int with its sign and commas ("-2,147,483,648").
	static constexpr size_t kNumberTextSize = 16;

	// Writes number in decimal with a comma before every group of three
	// digits counted from the right (12345: "12,345"; 999: "999") into out,
	// and returns out.
	static const char* changeNumber(int number, char (&out)[kNumberTextSize]);

	// --- Creation ---

	// Builds the node at its resting spot and schedules its per-frame update.
	static GameDataUI* create();
	bool init() override;

	// The count-up, then the new-best check.
	void update(float dt) override;

	// --- HUD ---

	// Slide in to the resting spot, or up off the screen and hide (0.5 s).
	void show();
	void hide();
	// Pauses or resumes this node's update and actions.
	void pause();
	void resume();
	// A new run: shows 0 in plain digits, forgets the announcement.
	void reset();

	// --- Score ---

	// The score shown now.
	int getScroe() const { return m_displayedScore; }
	void setScroe(int score) { m_displayedScore = score; }
	void transform(bool) {}

	// The new-best announcement; at most once until reset().
	void showBestScore();
	bool isBestAnnounced() const { return m_bestAnnounced; }
	// Called once per run when the new best is first passed, after the
	// banner starts (the menu layer's face cheers with it). May be empty.
	void setNewBestCallBack(std::function<void()> callBack) { m_newBestCallBack = std::move(callBack); }

	// --- Parts (tests and tools; the labels are null when a texture is missing) ---

	TextSprite* getScoreLabel() const { return m_scoreLabel; }
	TextSprite* getRecordLabel() const { return m_recordLabel; }
	mv::Sprite* getBanner() const { return m_banner; }

	GameDataUI();

protected:
	~GameDataUI() override;

private:
	void initAnimation();
	void showNumber(int number);

	bool m_ready = false;
	int m_displayedScore = 0;
	bool m_bestAnnounced = false;
	std::function<void()> m_newBestCallBack;

	mv::Node* m_container = nullptr;
	TextSprite* m_scoreLabel = nullptr;
	TextSprite* m_recordLabel = nullptr;
	mv::Sprite* m_banner = nullptr;

	mv::RefPtr<mv::ActionInterval> m_slideIn;
	mv::RefPtr<mv::ActionInterval> m_slideOut;
	mv::RefPtr<mv::ActionInterval> m_bannerRun;
	mv::RefPtr<mv::ActionInterval> m_scoreDrop;
	mv::RefPtr<mv::ActionInterval> m_recordDrop;
};
