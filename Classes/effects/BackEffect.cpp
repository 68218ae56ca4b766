/*
 * Shows the screen effects of three props by watching the play state, so nothing has to tell it
 * when a prop starts or ends. Each effect has a hidden holder node with its sprites inside, and
 * actions built once in init() and run again on every showing. update() compares each prop with
 * the matching m_...Show flag and calls the show or hide method only on a change. Hiding is in two
 * steps: the parts fade by their own actions while a delayed hide on the holder switches the whole
 * effect off afterwards.
 */
#include "effects/BackEffect.h"

#include "action/Actions.h"
#include "app/GameController.h"
#include "app/ScreenChanger.h"
#include "base/Log.h"
#include "base/Random.h"
#include "effects/BackBase.h"
#include "particle/ParticleSystem.h"
#include "sprite/Sprite.h"

namespace {

const mv::Vec2 kCentre{480.0f, 320.0f};
constexpr int kSparkZ = 0;
constexpr int kBandZ = 1;

// Uniform in [-1, 1).
float spread() {
	return mv::Random::shared().uniform() * 2.0f - 1.0f;
}

// Meant for a holder: the delay leaves its children time to fade before they vanish with it.
mv::FiniteTimeAction* hideAfter(float seconds) {
	return mv::Sequence::create(mv::DelayTime::create(seconds), mv::Hide::create());
}

mv::Action* glowFor(mv::FiniteTimeAction* first, mv::FiniteTimeAction* second) {
	return mv::RepeatForever::create(mv::Sequence::create(first, second));
}

}  // namespace

BackEffect::BackEffect() = default;
BackEffect::~BackEffect() = default;

BackEffect* BackEffect::create() {
	return mv::createAutoreleased<BackEffect>();
}

bool BackEffect::init() {
	if (!Node::init()) return false;
	initMagnet();
	initAuto();
	initDouble();
	// Comes after the three builders because update() uses the nodes and actions they make.
	scheduleUpdate();
	return true;
}

void BackEffect::initMagnet() {
	m_magnetHolder = mv::Node::create();
	m_magnetHolder->setVisible(false);
	addChild(m_magnetHolder);
	m_magnet = mv::Sprite::createWithSpriteFrameName("back_effect_magnet.png");
	m_magnet->setScale(kMagnetScale);
	m_magnet->setPosition(kCentre);
	m_magnetHolder->addChild(m_magnet);

	m_magnetIn = mv::FadeTo::create(kMagnetFade, 255);
	m_magnetTurn = mv::RepeatForever::create(mv::RotateBy::create(kMagnetTurnStep, kMagnetTurn));
	m_magnetOut = mv::FadeTo::create(kMagnetFade, 0);
	// Runs on the holder for as long as the sprite's own fade, so the holder is hidden when the
	// magnet has reached opacity 0.
	m_magnetHide = hideAfter(kMagnetFade);
}

void BackEffect::initAuto() {
	m_autoHolder = mv::Node::create();
	m_autoHolder->setVisible(false);
	addChild(m_autoHolder);
	// May be a plain node when the texture is not loaded; the lines are added to it in the same
	// way.
	mv::Node* batch = BackBase::createBatch("gamesceneui.png");
	m_autoHolder->addChild(batch);
	for (AutoLine& line : m_lines) {
		line.sprite = mv::Sprite::createWithSpriteFrameName("back_effect_auto.png");
		batch->addChild(line.sprite);
		// Drawn once per line and built into its action, so a line keeps its own speed through
		// every showing while its position is drawn afresh.
		const float w = spread();
		line.rush = mv::RepeatForever::create(
		    mv::Sequence::create(mv::MoveBy::create(kAutoStep, mv::Vec2(w * kAutoSpeedSpread + kAutoSpeed, 0.0f)),
		                         mv::CallFunc::create([this] { autoCallBack(); })));
		line.fade = mv::FadeOut::create(kAutoFade);
	}
	m_autoHide = hideAfter(kAutoFade);
}

void BackEffect::initDouble() {
	m_doubleHolder = mv::Node::create();
	m_doubleHolder->setVisible(false);
	addChild(m_doubleHolder);

	// The band spans the whole width of the screen and sits on its bottom edge.
	const float offsetX = ScreenChanger::getOffsetX();
	const float offsetY = ScreenChanger::getOffsetY();
	// The offsets widen the 960-point frame on both sides: with offsetX 88 the band covers 960 +
	// 176 = 1136 points.
	const float bandScale = (960.0f + 2.0f * offsetX) / kBandPictureWidth;
	const char* const names[kBandCount] = {"g_doublebackeffect0.png", "g_doublebackeffect1.png"};
	for (int i = 0; i < kBandCount; ++i) {
		m_bands[i] = mv::Sprite::createWithSpriteFrameName(names[i]);
		m_bands[i]->setScale(bandScale);
		// Half the scaled height above -offsetY, which puts the lower edge of the band on the
		// bottom edge of the screen.
		m_bands[i]->setPosition(kCentre.x, kBandHalfHeight * bandScale - offsetY);
		m_doubleHolder->addChild(m_bands[i], kBandZ);
		m_bandOut[i] = mv::FadeTo::create(kBandFadeOut, 0);
	}
	// The two bands glow in turn.
	m_bandGlow[0] = glowFor(mv::FadeIn::create(kBandFadeLong), mv::FadeOut::create(kBandFadeShort));
	// Mirrors the first band's order, so over the long step one band brightens while the other
	// dims, and the short step swaps them back.
	m_bandGlow[1] = glowFor(mv::FadeOut::create(kBandFadeLong), mv::FadeIn::create(kBandFadeShort));

	m_sparks = mv::ParticleSystem::create("doubleps.plist");
	if (m_sparks) {
		m_sparks->setPosition(kCentre.x, -offsetY);
		m_sparks->setScale(kSparkScale);
		m_sparks->setPositionType(mv::ParticlePositionType::Relative);
		m_sparks->setDuration(-1.0f);
		// Nothing to emit while the holder is hidden.
		m_sparks->stopSystem();
		m_doubleHolder->addChild(m_sparks, kSparkZ);
	} else {
		mv::Log::warn("background", "no \"doubleps.plist\"; double score shows without sparks");
	}
	m_doubleHide = hideAfter(kDoubleLinger);
}

// --- Following the props ---

void BackEffect::update(float) {
	// The show and hide methods set the flags themselves, so a prop that stays on triggers nothing
	// in later frames and its effect is not restarted.
	const GameController& run = GameController::getInstance();
	const bool magnet = run.isMagnet();
	if (magnet != m_magnetShow) {
		if (magnet) {
			showMagnet();
		} else {
			hideMagnet();
		}
	}
	const bool autoRun = run.isAutoRun();
	if (autoRun != m_autoShow) {
		if (autoRun) {
			showAuto();
		} else {
			hideAuto();
		}
	}
	const bool doubleScore = run.isDoubleScore();
	if (doubleScore != m_doubleShow) {
		if (doubleScore) {
			showDouble();
		} else {
			hideDouble();
		}
	}
}

// --- Magnet ---

void BackEffect::showMagnet() {
	m_magnetShow = true;
	// A magnet taken again during the fade-out still has a hide pending, which would switch off
	// the new effect partway.
	m_magnetHolder->stopAction(m_magnetHide.get());
	m_magnetHolder->setVisible(true);
	m_magnet->setOpacity(0);
	m_magnet->stopAllActions();
	m_magnet->runAction(m_magnetIn.get());
	m_magnet->runAction(m_magnetTurn.get());
}

void BackEffect::hideMagnet() {
	m_magnetShow = false;
	// Ends the endless turn as well as the fade-in, so the magnet fades out at the angle it had
	// reached.
	m_magnet->stopAllActions();
	m_magnetHolder->runAction(m_magnetHide.get());
	m_magnet->runAction(m_magnetOut.get());
}

// --- Auto jump ---

void BackEffect::showAuto() {
	m_autoShow = true;
	m_autoHolder->stopAction(m_autoHide.get());
	m_autoHolder->setVisible(true);
	for (int i = 0; i < kAutoLineCount; ++i) {
		AutoLine& line = m_lines[i];
		// Lines whose index has the same remainder share a lane; the jitter in x and y keeps them
		// from lying on top of each other.
		const int lane = i % kAutoLanes;
		const float u = spread();
		const float v = spread();
		line.sprite->setOpacity(255);
		line.sprite->setPosition(static_cast<float>(lane) * kAutoLaneX + kAutoStartX + u * kAutoJitter,
		                         static_cast<float>(lane) * kAutoLaneY + v * kAutoJitter);
		line.sprite->stopAllActions();
		line.sprite->runAction(line.rush.get());
		line.sprite->setScale(1.0f + spread() * kAutoScaleSpread);
	}
}

// Runs at the end of each line's step but checks all the lines. One that has passed the left limit
// goes back near the start x with fresh jitter and keeps its y, and so its lane.
void BackEffect::autoCallBack() {
	for (AutoLine& line : m_lines) {
		if (line.sprite->getPositionX() < kAutoWrapX)
			line.sprite->setPositionX(kAutoStartX + spread() * kAutoRestartJitter);
	}
}

void BackEffect::hideAuto() {
	m_autoShow = false;
	for (AutoLine& line : m_lines) {
		line.sprite->stopAllActions();
		// With the rush stopped, the line fades where it stands.
		line.sprite->runAction(line.fade.get());
	}
	m_autoHolder->runAction(m_autoHide.get());
}

// --- Double score ---

void BackEffect::showDouble() {
	m_doubleShow = true;
	if (m_sparks) {
		// Undoes the short duration hideDouble() set; a negative duration means emission without
		// end.
		m_sparks->setDuration(-1.0f);
		m_sparks->resetSystem();
	}
	// Drops a hide still pending from the last hideDouble(), which would otherwise cut the new
	// showing short.
	m_doubleHolder->stopAllActions();
	m_doubleHolder->setVisible(true);
	for (int i = 0; i < kBandCount; ++i) {
		m_bands[i]->setOpacity(0);
		m_bands[i]->stopAllActions();
		m_bands[i]->runAction(m_bandGlow[i].get());
	}
}

void BackEffect::hideDouble() {
	m_doubleShow = false;
	m_doubleHolder->stopAllActions();
	for (mv::Sprite* band : m_bands)
		band->stopAllActions();
	// Emission ends; the sparks in the air rise out their lives.
	if (m_sparks) m_sparks->setDuration(kSparkTail);
	// The holder stays visible for kDoubleLinger, so the bands can fade and the last sparks can
	// still be seen.
	m_doubleHolder->runAction(m_doubleHide.get());
	for (int i = 0; i < kBandCount; ++i)
		m_bands[i]->runAction(m_bandOut[i].get());
}

// Valid after init(). The sprite is held by its parent node, so a caller that outlasts this effect
// has to retain it.
mv::Sprite* BackEffect::getAutoLine(int i) const {
	MV_ASSERT(i >= 0 && i < kAutoLineCount, "line index out of range");
	return m_lines[i].sprite;
}

mv::Sprite* BackEffect::getBand(int i) const {
	MV_ASSERT(i >= 0 && i < kBandCount, "band index out of range");
	return m_bands[i];
}
