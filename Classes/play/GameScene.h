// GameScene: the layer that holds one game: background (z 0), zoom node with
// the play field and special stage (z 1), HUD (z 2), combo read-out (z 3),
// tutorial overlay (z 100) and, once a play has ended, the results holder
// (z 101, tag 10). It pauses and resumes them together, starts a new play in
// place and hands over to the results layer.
//
// Built once per visit to the game (the loading scene wraps it with scene());
// every later play reuses the same children through reset(). The layer sits
// at ScreenChanger::scp(0, 0), so design point (480, 320) is the screen
// centre. The children are owned as children; the getters are non-owning.
// pause() and resume() are called through GameController::setPause.
// Frame-loop thread only.
#pragma once

#include "node/Layer.h"

namespace mv {
class Scene;
}

class BackLayer;
class ComboHits;
class GameMenuLayer;
class ScaleNode;
class TutorialLayer;

class GameScene : public mv::Layer {
public:
	static constexpr int kBackLayerZ = 0;
	static constexpr int kScaleNodeZ = 1;
	static constexpr int kMenuLayerZ = 2;
	static constexpr int kComboZ = 3;
	// The combo read-out while the HUD covers the play: under the HUD layer,
	// over the field (it comes after the zoom node at the same z).
	static constexpr int kComboUnderCoverZ = kScaleNodeZ;
	static constexpr int kGemDialogZ = 10;
	static constexpr int kArchBarZ = 11;
	static constexpr int kTutorialZ = 100;
	static constexpr int kEndHolderZ = 101;
	static constexpr int kEndHolderTag = 10;
	// The first-play tutorial starts at this step.
	static constexpr int kFirstPlayStep = 5;

	// An engine scene holding a new game scene.
	static mv::Scene* scene();
	static GameScene* create();
	// Builds the scene; counts a play in the lifetime counters.
	bool init() override;

	// --- Play ---

	// Pauses the zoom node (the world driver with it), the HUD, the combo
	// read-out, the background and the scene's own actions and callbacks.
	void pause();
	void resume();
	// A new play in the same scene: the results layer goes, every child is
	// reset in place (nothing is re-created), the course starts afresh.
	// Does not count a play.
	void reset();
	// Ends the play: pauses the HUD and shows the results layer over the
	// field. A second call while the results show does nothing.
	void toEndScene();

	// The pause panel or the time-up banner covers the play: the combo
	// read-out goes under the HUD layer's shade and banner, and back over the
	// HUD when the cover lifts. A reset lifts it.
	void setComboUnderCover(bool under);

	// The scene's own per-frame step, first among the play's plain updates.
	void update(float dt) override;
	// Forgets the hero (GameController), then leaves.
	void onExit() override;

	// --- Children ---

	ComboHits* getComboHits() const { return m_comboHits; }
	ScaleNode* getScaleNode() const { return m_scaleNode; }
	GameMenuLayer* getGameMenuLayer() const { return m_menuLayer; }
	BackLayer* getBackLayer() const { return m_backLayer; }
	TutorialLayer* getTutorialLayer() const { return m_tutorialLayer; }
	// The results holder, or null while playing.
	mv::Node* getEndHolder() const { return getChildByTag(kEndHolderTag); }

	GameScene() = default;

private:
	void setUpTutorial();
	// The shared achievement banner, lent to this scene at kArchBarZ, and
	// taken back (only while this scene holds it).
	void lendArchBar();
	void takeBackArchBar();

	ScaleNode* m_scaleNode = nullptr;
	GameMenuLayer* m_menuLayer = nullptr;
	ComboHits* m_comboHits = nullptr;
	BackLayer* m_backLayer = nullptr;
	TutorialLayer* m_tutorialLayer = nullptr;
};
