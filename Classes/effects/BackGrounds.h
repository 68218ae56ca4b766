// BackGround0 .. BackGround4: the five skies of a play, in the order a run
// meets them. Backgrounds 0, 2, 3 and 4 share one build (BackGroundTiles): a
// picture under two tiles of twinkling stars that slide left and down for
// ever. Background 1 is a picture under a slowly turning wheel of stars.
//
// Made by BackLayer, which places them in the game scene's coordinates: the
// tiled ones stand at the screen centre (480, 320) with their parts placed
// around it; background 1 stays at the origin and puts its parts at
// (480, 320). The star pictures come from "backgroundb0.png" and must be
// loaded with the play set. Tables in BackGroundTables.cpp. Frame-loop thread
// only.
#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"
#include "effects/BackBase.h"

namespace mv {
class Action;
class Sprite;
}  // namespace mv

// The shared build of backgrounds 0, 2, 3 and 4.
class BackGroundTiles : public BackBase {
public:
	static constexpr int kTileCount = 2;
	static constexpr int kStarCount = 17;  // per tile
	static constexpr int kWidthCount = 4;

	// Where the stars of a tile sit, from the tile's origin (all four
	// backgrounds alike).
	static const mv::Vec2 m_position[kStarCount];
	// The widths a star is drawn at, one picked at random per star.
	static const float m_starWidth[kWidthCount];

	// --- Layout and drift ---

	static constexpr float kStarPictureWidth = 133.0f;  // a star picture at scale 1
	static constexpr float kTwinkleStep = 0.1f;         // each star turns a fixed angle this often
	static constexpr float kTwinkleAngle = 3.0f;        // that angle lies in [-3, 3) degrees
	static const mv::Vec2 kTileStart[kTileCount];       // (-568, -320) and (568, -320)
	static const mv::Vec2 kDriftEnd;                    // (-1704, -640), where a tile starts over
	static const mv::Vec2 kDriftRestart;                // (568, -320)
	static constexpr float kDriftSpeed = 10.0f;         // points of x per second
	static constexpr float kFirstDriftSpeed1 = 11.0f;   // tile 1's first slide only

	// --- Cross-fade ---

	// The picture holds 1 s and fades out in 1 s, then hides the background;
	// the stars fade out over the first second; the drift stops (the fades
	// play out on their own sprites).
	void fadeOut() override;
	// Picture and stars from opacity 0: 2 s later they fade in over 1 s; the
	// drift runs again; the background shows.
	void fadeIn() override;
	// As fadeIn(), waiting 0.1 s instead of 2 s.
	void reset() override;
	// Stop or restart both tiles' drift and the background's own actions.
	void pause() override;
	void resume() override;

	mv::Node* getTile(int i) const;
	mv::Sprite* getStar(int tile, int i) const;

protected:
	// Builds background `number`: picture "b_back_N_0.png" at scale 2, and the
	// two tiles of "b_back_N_e_0.png" stars with their twinkle and drift
	// running.
	bool initTiles(int number);

private:
	mv::Node* m_tiles[kTileCount] = {};
	mv::Sprite* m_starSprites[kTileCount][kStarCount] = {};
	mv::RefPtr<mv::Action> m_firstDrift[kTileCount];  // from where the tile starts to kDriftEnd
	mv::RefPtr<mv::Action> m_drift[kTileCount];       // kDriftRestart to kDriftEnd, for ever
};

class BackGround0 : public BackGroundTiles {
public:
	static BackGround0* create();
	bool init() override { return initTiles(0); }
};

class BackGround2 : public BackGroundTiles {
public:
	static BackGround2* create();
	bool init() override { return initTiles(2); }
};

class BackGround3 : public BackGroundTiles {
public:
	static BackGround3* create();
	bool init() override { return initTiles(3); }
};

class BackGround4 : public BackGroundTiles {
public:
	static BackGround4* create();
	bool init() override { return initTiles(4); }
};

// The turning wheel. It has no reset of its own and its drift never stops:
// the wheel keeps turning while the background is hidden.
class BackGround1 : public BackBase {
public:
	static constexpr int kStarCount = 18;

	// Star i of the wheel sits at m_position[i] (from the wheel's centre) and
	// is drawn at scale m_R[i] / 50.
	static const mv::Vec2 m_position[kStarCount];
	static const float m_R[kStarCount];

	static constexpr float kStarRadiusUnit = 50.0f;
	static constexpr float kWheelScale = 2.0f;
	static constexpr float kWheelTurn = 2.0f;  // degrees per second, clockwise

	static BackGround1* create();
	bool init() override;

	// The picture holds 1 s and fades out in 1 s, then hides the background;
	// the stars vanish at once.
	void fadeOut() override;
	// As the tiled backgrounds' fade-in.
	void fadeIn() override;

	mv::Node* getWheel() const { return m_wheel; }
	mv::Sprite* getStar(int i) const;

private:
	mv::Node* m_wheel = nullptr;
	mv::Sprite* m_starSprites[kStarCount] = {};
};
