// GameProgressUI: the stars still to leap to the next checkpoint, under the
// clock in the top-right corner. Checkpoints lie on star 29 and then on every
// 15th star (44, 59, ...): the number counts down the stars left, and on a
// checkpoint star itself shows the length of the next stretch (15).
//
// Every frame it reads the index of the hero's star (GameController's hero)
// and brings up the first play's hint on this counter (tutorial step 8).
// Without a hero or a star it keeps the number it shows.
//
// Created by the game menu layer as its child at its resting spot, 52 points
// from the screen's right edge and 180 below its top, at scale 0.7. The number
// is written into a fixed buffer and the slides are built once, so its frames
// allocate nothing. A missing glyph texture is logged once; the counter then
// shows no number. Frame-loop thread only.
#pragma once

#include "base/Ref.h"
#include "node/Node.h"

namespace mv {
class ActionInterval;
class Sprite;
}  // namespace mv

class TextSprite;

class GameProgressUI : public mv::Node {
public:
	// The number shown for the hero on star `index`.
	static int starsToCheckpoint(int index);

	// Builds the icon and the number ("14") and schedules the per-frame update.
	static GameProgressUI* create();
	bool init() override;

	// The tutorial hint, then the number.
	void update(float dt) override;

	// Slide in to the resting spot, or off the right edge (still visible), 0.5 s.
	void show();
	void hide();
	// Pauses or resumes this node's update and actions.
	void pause();
	void resume();

	// --- Parts (tests and tools; the label is null when its texture is missing) ---

	TextSprite* getStarsLabel() const { return m_label; }
	mv::Sprite* getIcon() const { return m_icon; }

	GameProgressUI();

protected:
	~GameProgressUI() override;

private:
	int m_shown = -1;
	TextSprite* m_label = nullptr;
	mv::Sprite* m_icon = nullptr;
	mv::RefPtr<mv::ActionInterval> m_slideIn;
	mv::RefPtr<mv::ActionInterval> m_slideOut;
};
