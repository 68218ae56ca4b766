// BackBase: one sky behind the play field, a large picture under a field of
// stars, the base of BackGround0 .. BackGround4. BackLayer owns five of them
// and cross-fades from one to the next.
//
// The cross-fade operations are virtual and do nothing here, except that the
// end of a fade-out hides the background; each background builds its own from
// the protected helpers below. Every action the helpers run is built once
// when the part is added and re-run afterwards, so a cross-fade or a shake
// allocates nothing. A new fade on a part first stops the fade it replaces,
// so fades that overlap (a reset in the middle of a cross-fade) never leave a
// stale one to hide or dim the sky later. Frame-loop thread only.
#pragma once

#include <vector>

#include "base/Ref.h"
#include "node/Node.h"

namespace mv {
class Action;
class FiniteTimeAction;
class Sprite;
}  // namespace mv

class BackBase : public mv::Node {
public:
	// --- Timing of the cross-fade (seconds) ---

	static constexpr float kFadeInDelay = 2.0f;   // an incoming sky waits for the outgoing one
	static constexpr float kResetDelay = 0.1f;    // a new play shows its sky almost at once
	static constexpr float kFadeTime = 1.0f;      // every fade, in or out
	static constexpr float kFadeOutDelay = 1.0f;  // the outgoing picture holds while its stars fade
	static constexpr float kShakeScale = 1.02f;   // the pulse of a big cannon's shot
	static constexpr float kShakeStep = 0.05f;    // one swell or one return
	static constexpr float kShakeRound = 0.4f;    // two pulses

	// --- Cross-fade (BackLayer calls these) ---

	// Runs the fade-out of the background going out.
	virtual void fadeOut() {}
	// Runs the fade-in of the background coming in, and shows it.
	virtual void fadeIn() {}
	// Stop and restart the background's drift.
	virtual void pause() {}
	virtual void resume() {}
	// Called when the picture has faded in.
	virtual void fadeInActionCallBack() {}
	// Called when the picture has faded out: hides the background and drops
	// a shake still pending on it.
	virtual void fadeOutActionCallBack();
	// Called as the picture starts to fade in. The track is chosen from the
	// play state elsewhere, so no background plays one.
	virtual void playBackMusic() {}
	// Shows the background quickly for a new play.
	virtual void reset() {}

	// Pulses the background's scale to 1.02 and back twice per 0.4 s for
	// int((seconds + 0.4) / 0.4) rounds, restarting any shake in progress.
	void shakeBackGround(float seconds);
	// Builds the shake of that length ahead, so the first one in play
	// allocates nothing; false (logged) for a length outside 0..60 s.
	bool prepareShake(float seconds);
	// Ends a shake at once, at scale 1.
	void stopShake();

	// Whether pause() has stopped the drift (BackLayer keeps it stopped
	// across a pause of the whole layer).
	bool isStopped() const { return m_stopped; }

	mv::Sprite* getPicture() const { return m_picture; }
	// The shake last run (null before the first), for tests.
	mv::FiniteTimeAction* getShakeAction() const;

	// A sprite batch over the loaded texture; a plain node with a warning
	// when no atlas of that texture is loaded.
	static mv::Node* createBatch(const char* texture);

	BackBase();

protected:
	~BackBase() override;

	// --- Parts ---

	// Takes picture (already added as a descendant) and builds its fades.
	void setPicture(mv::Sprite* picture);
	// Takes a star sprite (already added) and builds its fades.
	void addStar(mv::Sprite* star);

	// --- Fades of the parts ---

	// Picture and stars to opacity 0, then after kFadeInDelay (kResetDelay
	// for a reset) both fade in; playBackMusic() as the picture starts and
	// fadeInActionCallBack() when it is done.
	void fadeInParts(bool forReset);
	// The picture holds for kFadeOutDelay, fades out and then calls
	// fadeOutActionCallBack().
	void fadeOutPicture();
	// Every star fades out over kFadeTime, or goes to opacity 0 at once.
	void fadeOutStars(bool atOnce);

	bool m_stopped = false;

private:
	struct StarFades {
		mv::Sprite* sprite;
		mv::RefPtr<mv::FiniteTimeAction> fadeIn;
		mv::RefPtr<mv::FiniteTimeAction> resetIn;
		mv::RefPtr<mv::FiniteTimeAction> fadeOut;
	};

	void stopStarFades(const StarFades& star);
	void stopPictureFades();

	mv::Sprite* m_picture = nullptr;
	mv::RefPtr<mv::FiniteTimeAction> m_pictureIn;
	mv::RefPtr<mv::FiniteTimeAction> m_pictureResetIn;
	mv::RefPtr<mv::FiniteTimeAction> m_pictureOut;
	std::vector<StarFades> m_stars;
	mv::RefPtr<mv::FiniteTimeAction> m_shake;
	float m_shakeSeconds = -1.0f;  // what m_shake was built for
};
