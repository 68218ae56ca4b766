// ScaleNode: the zoom container between the game scene and the play field.
// Its scale is the play field's zoom (animated by the world driver); it owns
// the world driver (MoveNode) at (0, 0), the special-stage layer at
// (-480, -320) so that the layer shares the game scene's coordinates, and a
// cover sprite on top for the two cross-fades between the course and the
// special stage.
//
// The game scene adds it at (480, 320) with anchor (0.5, 0.5); its content
// size stays 0, so it zooms about the screen centre. The cross-fade actions
// are built once and kept. The two hero operations the hero does not offer
// yet go through HeroHooks; unset hooks do nothing. The stage type is class-wide (the hero reads it to refuse touches
// in the special stage). Frame-loop thread only.
#pragma once

#include <functional>

#include "base/Ref.h"
#include "node/Node.h"

namespace mv {
class FiniteTimeAction;
class Sprite;
}  // namespace mv

class GameScene;
class MoveNode;
class Ninja;
class SpecialLayer;

class ScaleNode : public mv::Node {
public:
	static constexpr int kNormalStage = 0;
	static constexpr int kSpecialStage = 1;

	// Hero operations of the stage switch that Ninja does not offer yet;
	// each gets the world driver's hero.
	struct HeroHooks {
		std::function<void(Ninja*, float vx, float vy)> setSpeed;  // per 1/60 s, after entering the fall
		std::function<void(Ninja*, bool)> setKillThisJump;         // Ninja::setKillThisJump()
	};
	static void setHeroHooks(HeroHooks hooks);

	// --- Creation ---

	// A zoom node with its world driver, special-stage layer and cover.
	static ScaleNode* createScalseNode();
	bool initScaleNode();

	MoveNode* getMoveNode() const { return m_moveNode; }
	SpecialLayer* getSpecialLayer() const { return m_specialLayer; }
	mv::Sprite* getCover() const { return m_cover; }

	// --- Play ---

	// The world driver's pause, then this node's actions and callbacks.
	void pause();
	void resume();
	// The world driver rebuilt for a new play, zoom 1.
	void reset();

	// --- Stage switch ---

	// From the course into the special stage (the world driver calls it
	// once the camera has centred the special star): the course blinks out
	// under the cover, which fades in over 1..2 s, calls showSpecialLayer at
	// full cover and fades out by 3 s, while the zoom swells and settles.
	void enterSpecialGame();
	// At full cover: the special stage starts, the world driver pauses and
	// parks the hero above its next star.
	void showSpecialLayer();
	// Back to the course (the special stage calls it when a visit ends): the
	// stage blinks out and the cover fades in over 1..2 s and out by 3 s.
	void enterNormalGame();
	// When the special stage has hidden (2 s in): pauses it and adds its
	// score to the play, once.
	void hideSpecialCallBack();
	// At full cover: the course shows again and the hero falls back in 400
	// above its star; the clock restarts.
	void showNormalLayer();

	// Visits begun since the zoom node was built, and the points their
	// hand-backs added to the play score (after double score), over all
	// plays in this scene.
	int getSpecialVisits() const { return m_specialVisits; }
	long long getSpecialScoreHandedBack() const { return m_specialScoreHandedBack; }

	static int getStageType() { return m_stageType; }
	// Ignores values other than kNormalStage and kSpecialStage.
	static void setStageType(int type);

	ScaleNode() = default;

protected:
	~ScaleNode() override;

private:
	void buildActions();
	GameScene* getGameScene() const;

	static int m_stageType;

	MoveNode* m_moveNode = nullptr;
	SpecialLayer* m_specialLayer = nullptr;
	mv::Sprite* m_cover = nullptr;
	int m_specialVisits = 0;
	long long m_specialScoreHandedBack = 0;

	mv::RefPtr<mv::FiniteTimeAction> m_worldOut;
	mv::RefPtr<mv::FiniteTimeAction> m_coverToSpecial;
	mv::RefPtr<mv::FiniteTimeAction> m_zoomToSpecial;
	mv::RefPtr<mv::FiniteTimeAction> m_specialOut;
	mv::RefPtr<mv::FiniteTimeAction> m_coverToNormal;
};
