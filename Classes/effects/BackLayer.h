// BackLayer: the sky behind the play field, at z 0 of the game scene.
// Minimal for now: the five scrolling backgrounds, their star fields and the
// prop overlays come later; this draws the picture of the background on
// show, scaled to cover the screen, and keeps the class-wide index.
//
// The index is class-wide because the play-field stars pick their pictures
// from it; creating a layer sets it back to 0 and installs the background
// half of StarHooks. Frame-loop thread only.
#pragma once

#include "node/Node.h"

namespace mv {
class Sprite;
}

class BackLayer : public mv::Node {
public:
	static constexpr int kBackgroundCount = 5;
	// Star pictures per background ("b_back_%d_star_%d.png").
	static const int BACK_STAR_KIND[kBackgroundCount];

	static BackLayer* create();
	bool init() override;

	// The background on show, 0..4.
	static int getBackgroundIndex() { return m_countShow; }

	// Moves on to the next background of the cycle 0..4 (no cross-fade yet).
	void showNext();
	// Back to background 0 for a new play.
	void reset();
	// The shake of a big cannon shot: nothing yet.
	void shake(float seconds);
	void pause();
	void resume();

	mv::Sprite* getPicture() const { return m_picture; }

	BackLayer() = default;

private:
	void showPicture();

	static int m_countShow;
	mv::Sprite* m_picture = nullptr;
};
