// FaceCS: the chosen hero's animated portrait in the HUD corner. It reacts
// to the play: a fall (dead), a leap that killed nothing (lost), a cleared
// row or a revive (smile), and returns to its normal look after the state's
// time (FACE_ANIMATIONTIME, by hero). A glow behind it celebrates a new best
// score until the next reset().
//
// A child of the HUD layer, placed in its top-left corner. The portrait is
// the armature "face_<hero>Project" (its atlas registered on loading); when
// that does not load the face shows nothing but still keeps its state. The
// state's timer and the armature count in the face's own per-frame update,
// so they pause and resume with the node; glow actions are built once. A
// state change allocates nothing. Frame-loop thread only.
#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"
#include "node/Node.h"
#include "play/Ninja.h"

namespace mv {
class Action;
class Armature;
class FiniteTimeAction;
class Sprite;
class SpriteBatchNode;
}  // namespace mv

class FaceCS : public mv::Node {
public:
	// Face states, the index into FACE_STATE.
	static constexpr int kNormal = 0;
	static constexpr int kDead = 1;
	static constexpr int kLost = 2;
	static constexpr int kSmile = 3;
	static constexpr int kStateCount = 4;
	static constexpr int kGlowCount = 3;
	static constexpr int kArmatureZ = 100;

	// The armature's movement per state (FaceTables.cpp).
	static const char* const FACE_STATE[kStateCount];
	// Seconds a state lasts before the face returns to normal, at
	// [state + kStateCount * (hero - 1)] (FaceTables.cpp).
	static const float FACE_ANIMATIONTIME[kStateCount * Ninja::kTypeCount];

	// --- Creation (autoreleased) ---

	// The face of GameController's hero.
	static FaceCS* create();
	// The face of ninjaType 1..5; another type is logged and taken as 1.
	static FaceCS* createWithHero(int ninjaType);
	bool initWithHero(int ninjaType);

	// --- State ---

	// Plays the state's movement from its start; a state other than normal
	// returns to normal after its time. An unknown state is logged and ignored.
	void setFaceState(int state);
	int getFaceState() const { return m_state; }
	// Back to the normal face (the timer's end).
	void stateCallBack();
	// Seconds until the face returns to normal; 0 in the normal state.
	float getStateTimeLeft() const { return m_stateTimeLeft; }

	// --- New best score ---

	// Shows the glow behind the face (ignored while it shows).
	void showBestScore();
	bool isBestScoreShown() const;
	// For a new play: the glow hidden and stopped.
	void reset();

	// --- Parts ---

	int getHeroSlot() const { return m_heroSlot; }
	// The portrait, or null when it did not load.
	mv::Armature* getArmature() const { return m_armature; }
	mv::SpriteBatchNode* getGlow() const { return m_glow; }

	void update(float dt) override;

	FaceCS();

protected:
	~FaceCS() override;

private:
	void buildGlow();

	mv::Armature* m_armature = nullptr;
	mv::SpriteBatchNode* m_glow = nullptr;
	mv::Sprite* m_glowSprites[kGlowCount] = {};
	// Per glow sprite: its start (a wait, then the cycle) and its turning.
	mv::RefPtr<mv::FiniteTimeAction> m_glowStarts[kGlowCount];
	mv::RefPtr<mv::Action> m_glowCycles[kGlowCount];
	mv::RefPtr<mv::Action> m_glowTurns[kGlowCount];
	int m_heroSlot = 0;
	int m_state = kNormal;
	float m_stateTimeLeft = 0.0f;
};
