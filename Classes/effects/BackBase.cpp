/*
 * Supplies the fades and the shake from which a concrete sky builds its cross-fade. setPicture()
 * and addStar() build the actions for each part and keep them in members; the fade helpers then
 * stop whatever fade a part is running and start the one wanted. The picture's sequences also
 * drive the hooks for music, fade-in done and fade-out done, while the stars' sequences call
 * nothing back.
 */
#include "effects/BackBase.h"

#include "action/Actions.h"
#include "base/Log.h"
#include "director/Director.h"
#include "renderer/TextureCache.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteBatchNode.h"

namespace {

// Guards int((t + 0.4) / 0.4) against a quotient that lands a hair under a
// whole number (6 s must give 16 rounds).
constexpr float kRoundSlack = 1e-4f;
// Longer asks are bad data: no shot shakes the sky for minutes.
constexpr float kLongestShake = 60.0f;

mv::FiniteTimeAction* delayedFadeIn(float delay, float fade) {
	return mv::Sequence::create(mv::DelayTime::create(delay), mv::FadeIn::create(fade));
}

}  // namespace

BackBase::BackBase() = default;
BackBase::~BackBase() = default;

mv::Node* BackBase::createBatch(const char* texture) {
	mv::Texture2D* loaded = mv::Director::getInstance().getTextureCache().textureForKey(texture);
	if (mv::Node* batch = loaded ? mv::SpriteBatchNode::createWithTexture(loaded) : nullptr) return batch;
	mv::Log::warn("background", "no texture \"%s\" loaded; its sprites draw unbatched", texture);
	return mv::Node::create();
}

// --- Parts ---

void BackBase::setPicture(mv::Sprite* picture) {
	m_picture = picture;
	// Starts at 2 s and ends at 3 s. The outgoing picture holds for 1 s and fades for 1 s, so it
	// is gone just as this one begins.
	m_pictureIn =
	    mv::Sequence::create(mv::DelayTime::create(kFadeInDelay), mv::CallFunc::create([this] { playBackMusic(); }),
	                         mv::FadeIn::create(kFadeTime), mv::CallFunc::create([this] { fadeInActionCallBack(); }));
	m_pictureResetIn =
	    mv::Sequence::create(mv::DelayTime::create(kResetDelay), mv::CallFunc::create([this] { playBackMusic(); }),
	                         mv::FadeIn::create(kFadeTime), mv::CallFunc::create([this] { fadeInActionCallBack(); }));
	m_pictureOut = mv::Sequence::create(mv::DelayTime::create(kFadeOutDelay), mv::FadeOut::create(kFadeTime),
	                                    mv::CallFunc::create([this] { fadeOutActionCallBack(); }));
}

void BackBase::addStar(mv::Sprite* star) {
	// The fade-out has no delay, unlike the picture's: stars are gone after 1 s, when the picture
	// starts to fade.
	m_stars.push_back({star, delayedFadeIn(kFadeInDelay, kFadeTime), delayedFadeIn(kResetDelay, kFadeTime),
	                   mv::FadeOut::create(kFadeTime)});
}

// --- Fades ---

void BackBase::stopPictureFades() {
	// Stops all three because nothing records which one is running.
	m_picture->stopAction(m_pictureIn.get());
	m_picture->stopAction(m_pictureResetIn.get());
	m_picture->stopAction(m_pictureOut.get());
}

void BackBase::stopStarFades(const StarFades& star) {
	star.sprite->stopAction(star.fadeIn.get());
	star.sprite->stopAction(star.resetIn.get());
	star.sprite->stopAction(star.fadeOut.get());
}

void BackBase::fadeInParts(bool forReset) {
	if (m_picture) {
		stopPictureFades();
		// Dark from the start; otherwise the part would show at its old opacity during the delay.
		// Visibility is not touched here, so a hidden background has to be shown by its own
		// fadeIn() or reset().
		m_picture->setOpacity(0);
		m_picture->runAction(forReset ? m_pictureResetIn.get() : m_pictureIn.get());
	}
	for (const StarFades& star : m_stars) {
		stopStarFades(star);
		star.sprite->setOpacity(0);
		star.sprite->runAction(forReset ? star.resetIn.get() : star.fadeIn.get());
	}
}

void BackBase::fadeOutPicture() {
	if (!m_picture) return;
	stopPictureFades();
	m_picture->runAction(m_pictureOut.get());
}

void BackBase::fadeOutStars(bool atOnce) {
	for (const StarFades& star : m_stars) {
		stopStarFades(star);
		if (atOnce) {
			star.sprite->setOpacity(0);
		} else {
			star.sprite->runAction(star.fadeOut.get());
		}
	}
}

void BackBase::fadeOutActionCallBack() {
	setVisible(false);
	// A shake started just before the fade-out was paused with the drift; it
	// must not play out when this sky comes back.
	stopShake();
}

// --- Shake ---

bool BackBase::prepareShake(float seconds) {
	if (m_shake && seconds == m_shakeSeconds) return true;
	// The negated range test also turns away NaN, which fails both comparisons.
	if (!(seconds >= 0.0f && seconds <= kLongestShake)) {
		mv::Log::warn("background", "shake of %g s ignored", static_cast<double>(seconds));
		return false;
	}
	// The division rounds down after adding one round: 0 s gives 1, 0.5 s gives int(2.25) = 2, and
	// 6 s gives int(16.0001) = 16. The result is at least 1, so a shake of 0 s still pulses.
	const int rounds = static_cast<int>((seconds + kShakeRound) / kShakeRound + kRoundSlack);
	mv::FiniteTimeAction* round =
	    mv::Sequence::create(mv::ScaleTo::create(kShakeStep, kShakeScale), mv::ScaleTo::create(kShakeStep, 1.0f),
	                         mv::ScaleTo::create(kShakeStep, kShakeScale), mv::ScaleTo::create(kShakeStep, 1.0f));
	m_shake = mv::Repeat::create(round, static_cast<unsigned>(rounds));
	m_shakeSeconds = seconds;
	return true;
}

void BackBase::shakeBackGround(float seconds) {
	if (!prepareShake(seconds)) return;
	stopShake();
	runAction(m_shake.get());
}

void BackBase::stopShake() {
	if (m_shake) stopAction(m_shake.get());
	// A shake stopped in mid-swell would leave the sky slightly enlarged.
	setScale(1.0f);
}

mv::FiniteTimeAction* BackBase::getShakeAction() const {
	return m_shake.get();
}
