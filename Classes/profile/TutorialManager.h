// TutorialManager: the data side of the one-off hints: the current step, the
// four saved marks of lessons already given, and the layer of the current
// scene that draws the hint.
//
// A process-wide singleton made during static initialisation. The layer is
// drawn by TutorialLayer, which installs LayerHooks so the manager can move
// it; without hooks the manager only keeps the data. Callers save the marks
// through DataManager::saveGameTutorial(). Frame-loop thread only.
#pragma once

#include <functional>

class TutorialLayer;

class TutorialManager {
public:
	// How the manager moves the layer it holds (installed by TutorialLayer).
	struct LayerHooks {
		std::function<void(TutorialLayer*, int)> setStep;
		std::function<void(TutorialLayer*)> show;
		std::function<void(TutorialLayer*)> hide;
	};

	// The manager; after releaseInstance() the next call makes a fresh one.
	static TutorialManager& getInstance();
	static void releaseInstance();
	static bool hasInstance();

	void setLayerHooks(LayerHooks hooks) { m_hooks = std::move(hooks); }

	// --- Step ---

	int getStep() const { return m_step; }
	// Moves to step s (-1: none), tells the layer and clears the hint-showing state.
	void setStep(int s);
	void addStep(int n) { setStep(m_step + n); }
	// Steps 5..10: the first-play sequence.
	bool isTutorialGame() const { return m_step >= 5 && m_step <= 10; }
	// 2 at start, 0 after every setStep, 1 after show().
	int getHintShowing() const { return m_hintShowing; }

	// --- Layer (not owned) ---

	TutorialLayer* getTutorialLayer() const { return m_layer; }
	void setTutorialLayer(TutorialLayer* layer) { m_layer = layer; }
	// Shows the current step's hint, when there is a layer.
	void show();
	void hide();

	// --- Saved marks ---

	bool isUseAddTime() const { return m_useAddTime; }
	void setUseAddTime(bool shown) { m_useAddTime = shown; }
	bool isUseMagnet() const { return m_useMagnet; }
	void setUseMagnet(bool shown) { m_useMagnet = shown; }
	bool isUseDouble() const { return m_useDouble; }
	void setUseDouble(bool shown) { m_useDouble = shown; }
	bool isGameTutorial() const { return m_gameTutorial; }
	void setGameTutorial(bool shown) { m_gameTutorial = shown; }

private:
	TutorialManager() = default;

	LayerHooks m_hooks;
	TutorialLayer* m_layer = nullptr;
	int m_step = 0;
	int m_hintShowing = 2;
	bool m_useAddTime = false;
	bool m_useMagnet = false;
	bool m_useDouble = false;
	bool m_gameTutorial = false;
};
