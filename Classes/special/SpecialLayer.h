// SpecialLayer: the timed bonus stage, a child of the zoom node at
// (-480, -320) so that it shares the game scene's coordinates. Minimal for
// now: the arenas, the special hero, the read-outs and banners come later;
// this shows the stage's sky, runs the visit's clock and hands back to the
// zoom node when it runs out.
//
// Made once per game scene; hidden and idle between visits. The visit's
// score waits in SCORE until the zoom node adds it to the play. Frame-loop
// thread only.
#pragma once

#include "node/Layer.h"

class SpecialLayer : public mv::Layer {
public:
	// Seconds of a visit, by the arena drawn (two-formation, rotating, easy).
	static constexpr int kArenaCount = 3;
	static const float ARENA_SECONDS[kArenaCount];

	// Points of the current visit, added to the play after the exit.
	static int SCORE;
	// A visit is running (the music choice reads it).
	static bool IS_SHOW;

	// The active arena: 0 two-formation, 2 rotating, 3 easy. setShowType
	// stores 0..3 and turns anything else into 0.
	static int m_showType;
	static void setShowType(int type) { m_showType = type >= 0 && type <= 3 ? type : 0; }
	static int getShowType() { return m_showType; }

	static SpecialLayer* create();
	bool init() override;

	// Starts a visit: score 0, an arena's time drawn, clock running.
	void show();
	// Ends the visit once (time up, or the hero fell); a second call does nothing.
	void enterNormalStage();
	// The last step of the exit: the zoom node goes back to the course, the
	// play gets 4 s more.
	void overCallback();

	// Per-frame visit clock.
	void update(float dt) override;

	void pause();
	void resume();

	bool isActive() const { return m_active; }
	float getTimeLeft() const { return m_timeLeft; }

	SpecialLayer() = default;

private:
	float m_timeLeft = 0.0f;
	bool m_active = false;
};
