// BackLayer: the sky behind the play field, at z 0 of the game scene and at
// its origin. It holds the five backgrounds (BackGround0 .. BackGround4, in
// index order, only one on show) and, above them, the prop overlays
// (BackEffect). A run moves through the backgrounds in the cycle 0, 1, 2, 3,
// 4, 0, ... with a cross-fade: the outgoing picture fades out from 1 s to
// 2 s, the incoming one fades in from 2 s to 3 s.
//
// The index on show is class-wide because the play-field stars pick their
// pictures from it (through StarHooks, whose background half creating a layer
// installs) and the pause dialog picks its music track from it; creating a
// layer sets it back to 0. Lives as long as the game scene; reset between
// plays. Frame-loop thread only.
#pragma once

#include "node/Node.h"

namespace mv {
class Sprite;
}

class BackBase;
class BackEffect;

class BackLayer : public mv::Node {
public:
	static constexpr int kBackgroundCount = 5;
	// Star pictures per background ("b_back_%d_star_%d.png").
	static const int BACK_STAR_KIND[kBackgroundCount];

	static BackLayer* create();
	bool init() override;

	// The background on show, 0..4.
	static int getBackgroundIndex() { return m_countShow; }

	// Cross-fades to the next background of the cycle.
	void showNext();
	// Back to background 0 for a new play: the others are hidden and stopped
	// and background 0 fades in after 0.1 s. Nothing happens while background
	// 0 is already the one on show.
	void reset();
	// The shake of a big cannon's shot, on every background.
	void shake(float seconds);
	// Freeze and thaw everything in the layer: fades, drift, twinkle, shakes
	// and overlays. A background stopped by its fade-out stays stopped.
	void pause();
	void resume();

	// The picture of the background on show.
	mv::Sprite* getPicture() const;
	BackBase* getBackground(int index) const;
	BackEffect* getBackEffect() const { return m_effect; }

	BackLayer() = default;

private:
	static int m_countShow;
	BackBase* m_backgrounds[kBackgroundCount] = {};
	BackEffect* m_effect = nullptr;
};
