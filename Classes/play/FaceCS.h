// FaceCS: the hero's face in the HUD corner, reacting to falls, revives,
// clean leaps and misses. Minimal for now: the animated portrait and the
// new-record glow come later; this keeps the face state it was last given.
//
// Made and owned by the HUD layer (GameMenuLayer::getFaceCS). Frame-loop
// thread only.
#pragma once

#include "node/Node.h"

class FaceCS : public mv::Node {
public:
	// Face states (FACE_STATE): the movement each one plays.
	static constexpr int kNormal = 0;
	static constexpr int kDead = 1;
	static constexpr int kLost = 2;
	static constexpr int kSmile = 3;

	static FaceCS* create();

	// Plays the face of state s (0..3); later it returns to kNormal by itself.
	void setFaceState(int s) { m_faceState = s; }
	int getFaceState() const { return m_faceState; }
	// For a new play: the normal face.
	void reset() { m_faceState = kNormal; }

	FaceCS() = default;

private:
	int m_faceState = kNormal;
};
