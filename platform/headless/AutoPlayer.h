// AutoPlayer: a bot that plays the game through the touch queue, as a
// player would. It drops off the ship when the ship waits, taps when the
// hero on a planet faces its launch angle (at the frame closest to it), fires
// at once from an ordinary cannon, takes the mid-air leap when the arc would
// miss and the second leap would land, and taps the tutorial's hints away
// (a tap outside the hole ends the prop hint). It also keeps the play's
// figures for the runner's report, with or without autoplay: among them
// whether time ran out ("time_up") and whether the play was handed to the
// results layer ("results_shown").
//
// Reads the game through GameController's hero; taps land at the screen's
// centre, where no HUD control sits. Allocates nothing per frame once the
// touch queue has grown. Frame-loop thread only.
#pragma once

#include "headless/GameProbe.h"

class GameScene;
class MoveNode;
class Ninja;
class Star;

namespace mv {

class AutoPlayer : public GameProbe {
public:
	explicit AutoPlayer(bool autoplay) : m_autoplay(autoplay) {}

	void seedSounds(CountingAudioEngine& audio) const override;
	void beforeFrame(float dt) override;
	void afterFrame() override;
	bool isInPlay() const override;
	void addReport(JsonWriter& report) const override;

	int getStarsLanded() const { return m_starsLanded; }
	int getFalls() const { return m_falls; }

	// Whether a hero at position with velocity (per 1/60 s) under gravity a
	// reaches a course star ahead of from before it drops out of the course.
	static bool wouldLand(const MoveNode& world, const Ninja& hero, const Star* from, float px, float py, float vx,
	                      float vy, float a);

private:
	// The game scene of the play (through the hero, else the running scene), or null.
	static GameScene* findGameScene();
	void tap();
	void playStanding(const Ninja& hero, float dt);
	void playInAir(const MoveNode& world, const Ninja& hero);

	bool m_autoplay = false;
	int m_starsLanded = 0;
	int m_highestSeen = -1;
	int m_falls = 0;
	int m_lastState = 0;
	bool m_tapped = false;
};

}  // namespace mv
