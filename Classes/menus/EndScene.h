// EndScene: the results layer put over the game scene when a play ends.
// Minimal for now: the score, rewards, profile update and buttons come
// later; this claims every touch so nothing under it reacts, and offers the
// replay path.
//
// Lives in the game scene's results holder (a plain node, tag 10); takes
// touches at priority -128, swallowing, while it is in the running scene.
// Frame-loop thread only.
#pragma once

#include "node/Layer.h"
#include "touch/Touch.h"

class EndScene : public mv::Layer, public mv::TouchDelegate {
public:
	static constexpr int kTouchPriority = -128;

	static EndScene* create();

	// A new play in the same game scene (the holder's parent), which removes
	// this layer.
	void toGameScene();

	void onEnter() override;
	void onExit() override;
	bool touchBegan(const mv::Touch& touch) override;

	EndScene() = default;
};
