// BackEffect: the prop overlays over the sky: a turning magnetic swirl while
// the magnet is on, speed lines rushing left while auto jump is on, and a
// glowing band with rising sparks along the bottom while double score is on.
//
// The topmost child of BackLayer, in the game scene's coordinates. Its plain
// per-frame update follows GameController's prop flags: an effect shows when
// its prop has come on and hides when it has gone off, so a prop switched off
// and on again between two frames leaves its effect as it was. Each effect's
// actions are built once and re-run. The overlays hide when made; showing one
// again before its hide has finished cancels the pending hide. Needs the play
// set's "gamesceneui.png" and "backgroundb1.png" atlases and "doubleps.plist".
// Frame-loop thread only.
#pragma once

#include "base/Ref.h"
#include "node/Node.h"

namespace mv {
class Action;
class FiniteTimeAction;
class ParticleSystem;
class Sprite;
}  // namespace mv

class BackEffect : public mv::Node {
public:
	static constexpr int kAutoLineCount = 40;
	static constexpr int kBandCount = 2;

	// --- Magnet ---
	static constexpr float kMagnetScale = 3.5f;
	static constexpr float kMagnetFade = 0.5f;
	static constexpr float kMagnetTurn = -1.5f;  // degrees every 1/60 s: anticlockwise
	static constexpr float kMagnetTurnStep = 1.0f / 60.0f;

	// --- Auto jump: line i starts at ((i mod 8) 200 + 1400 + 50 u, (i mod 8) 100 + 50 v) ---
	static constexpr int kAutoLanes = 8;
	static constexpr float kAutoLaneX = 200.0f;
	static constexpr float kAutoLaneY = 100.0f;
	static constexpr float kAutoStartX = 1400.0f;
	static constexpr float kAutoJitter = 50.0f;
	static constexpr float kAutoStep = 1.0f / 60.0f;
	static constexpr float kAutoSpeed = -40.0f;  // points per step, plus 6 w
	static constexpr float kAutoSpeedSpread = 6.0f;
	static constexpr float kAutoScaleSpread = 0.3f;  // scale 1 + 0.3 z
	static constexpr float kAutoWrapX = -400.0f;     // a line left of this starts over
	static constexpr float kAutoRestartJitter = 100.0f;
	static constexpr float kAutoFade = 0.2f;

	// --- Double score ---
	static constexpr float kBandPictureWidth = 300.0f;
	static constexpr float kBandHalfHeight = 33.0f;
	static constexpr float kBandFadeLong = 1.0f;
	static constexpr float kBandFadeShort = 0.5f;
	static constexpr float kSparkScale = 2.0f;
	static constexpr float kSparkTail = 0.2f;     // emission time left once double score ends
	static constexpr float kDoubleLinger = 5.5f;  // the sparks' holder stays so long after
	static constexpr float kBandFadeOut = 0.5f;

	static BackEffect* create();
	bool init() override;

	// Shows or hides each effect whose prop has changed since the last frame.
	void update(float dt) override;

	// --- The effects (update calls these; tests may too) ---

	// Swirl from opacity 0 to 255 in 0.5 s, turning 90 degrees a second
	// anticlockwise for ever.
	void showMagnet();
	// The swirl stops turning and fades out in 0.5 s; then its holder hides.
	void hideMagnet();
	// Every line placed afresh to the right of the screen, at full opacity,
	// rushing left by 34 to 46 points a step.
	void showAuto();
	// Every line stops and fades out in 0.2 s; then their holder hides.
	void hideAuto();
	// Puts every line that has left the screen back at the right.
	void autoCallBack();
	// The sparks start again and the two bands glow in turn.
	void showDouble();
	// The sparks stop coming (those alive finish) and the bands fade out in
	// 0.5 s; the holder hides after 5.5 s.
	void hideDouble();

	bool isMagnetShow() const { return m_magnetShow; }
	bool isAutoShow() const { return m_autoShow; }
	bool isDoubleShow() const { return m_doubleShow; }

	// --- Parts (tests) ---

	mv::Node* getMagnetHolder() const { return m_magnetHolder; }
	mv::Sprite* getMagnet() const { return m_magnet; }
	mv::Node* getAutoHolder() const { return m_autoHolder; }
	mv::Sprite* getAutoLine(int i) const;
	mv::Node* getDoubleHolder() const { return m_doubleHolder; }
	mv::Sprite* getBand(int i) const;
	// Null when "doubleps.plist" did not load.
	mv::ParticleSystem* getSparks() const { return m_sparks; }

	BackEffect();

protected:
	~BackEffect() override;

private:
	struct AutoLine {
		mv::Sprite* sprite = nullptr;
		mv::RefPtr<mv::Action> rush;  // its speed is drawn once, when the line is built
		mv::RefPtr<mv::FiniteTimeAction> fade;
	};

	void initMagnet();
	void initAuto();
	void initDouble();

	mv::Node* m_magnetHolder = nullptr;
	mv::Sprite* m_magnet = nullptr;
	mv::RefPtr<mv::FiniteTimeAction> m_magnetIn;
	mv::RefPtr<mv::Action> m_magnetTurn;
	mv::RefPtr<mv::FiniteTimeAction> m_magnetOut;
	mv::RefPtr<mv::FiniteTimeAction> m_magnetHide;

	mv::Node* m_autoHolder = nullptr;
	AutoLine m_lines[kAutoLineCount];
	mv::RefPtr<mv::FiniteTimeAction> m_autoHide;

	mv::Node* m_doubleHolder = nullptr;
	mv::Sprite* m_bands[kBandCount] = {};
	mv::RefPtr<mv::Action> m_bandGlow[kBandCount];
	mv::RefPtr<mv::FiniteTimeAction> m_bandOut[kBandCount];
	mv::ParticleSystem* m_sparks = nullptr;
	mv::RefPtr<mv::FiniteTimeAction> m_doubleHide;

	bool m_magnetShow = false;
	bool m_autoShow = false;
	bool m_doubleShow = false;
};
