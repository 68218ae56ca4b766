// MoveProgress, ESMoveProgress: progress bars whose filled part is a stripe
// scrolling endlessly inside a clip, so the bar looks alive.
//
// Two copies of a stripe picture slide right at 50 points a second inside a
// NewScissorLayer centred on the bar; a stripe that passes the style's wrap
// line jumps back by two stripe widths, so the pair tiles the clip without a
// gap. Over the stripes lies the cover, a bar timer anchored at the right
// edge whose percentage is the unfilled share (a bar at x % has its cover at
// 100 - x), and over that the top picture (the frame).
//
// MoveProgress is the small bar of the list items (plain or achievement
// style); ESMoveProgress is the end scene's experience bar, which can also
// fill in an animation over several laps and carries a spark at the fill
// front. Pictures come from the loaded atlases (the menu set for MoveProgress,
// the play set for ESMoveProgress); a missing one is a recorded miss and
// leaves that part empty.
//
// Every node is made at set-up; a frame only moves the stripes (and the
// spark) and allocates nothing. Frame-loop thread only.
#pragma once

#include "base/Ref.h"
#include "node/Node.h"

namespace mv {
class Action;
class ProgressTimer;
class Sprite;
}  // namespace mv

class NewScissorLayer;

// The layout of one kind of bar (tables in MoveProgressTables.cpp). Stripe
// positions are in the clip's space (origin at its bottom-left corner).
struct MoveProgressStyle {
	mv::Size clip;       // the clipping rectangle, centred on the bar
	const char* stripe;  // stripe picture
	float stripeX;       // X of stripe 0; stripe i sits stripeStep further right
	float stripeStep;
	float stripeY;
	float wrapX;        // a stripe whose X exceeds this ...
	float wrapBack;     // ... moves back by this much
	const char* cover;  // the cover timer's picture
	const char* top;    // the frame drawn over it all
};

// The part both bars share: clip, stripes, cover and top.
class StripeProgress : public mv::Node {
public:
	// Stripe speed, points per second (100 points every 2 s).
	static constexpr float kStripeSpeed = 50.0f;

	// --- Progress ---

	// Shows x % at once (x clamped to 0..100), ending any fill animation.
	virtual void setPercentage(float x);
	// The shown percentage: 100 minus the cover's.
	float getPercentage() const;

	// --- Parts (tests and layout) ---

	const MoveProgressStyle& getStyle() const { return *m_style; }
	NewScissorLayer* getClip() const { return m_clip; }
	mv::Sprite* getStripe(int i) const { return m_stripes[i]; }
	mv::ProgressTimer* getCover() const { return m_cover; }
	mv::Sprite* getTop() const { return m_top; }

	// Moves the stripes (and, in ESMoveProgress, the spark).
	void update(float dt) override;

	StripeProgress() = default;

protected:
	~StripeProgress() override;

	// Builds the parts for style (which must outlive the bar) at 0 %.
	bool initWithStyle(const MoveProgressStyle& style);

	// Tag of the cover's fill animation.
	static constexpr int kFillTag = 1;

private:
	const MoveProgressStyle* m_style = nullptr;
	NewScissorLayer* m_clip = nullptr;
	mv::Sprite* m_stripes[2] = {nullptr, nullptr};
	mv::ProgressTimer* m_cover = nullptr;
	mv::Sprite* m_top = nullptr;
};

// The list items' bar: gift send count-down (plain) or achievement progress.
class MoveProgress : public StripeProgress {
public:
	static const MoveProgressStyle PLAIN_STYLE;
	static const MoveProgressStyle ARCH_STYLE;

	// A bar at 0 %; archStyle picks the wider achievement look. Autoreleased.
	static MoveProgress* create(bool archStyle);
	bool initWithArchStyle(bool archStyle);

	bool isArchStyle() const { return m_archStyle; }

	MoveProgress() = default;

private:
	bool m_archStyle = false;
};

// The end scene's experience bar, with its fill animation and the spark.
class ESMoveProgress : public StripeProgress {
public:
	static const MoveProgressStyle STYLE;
	// One full bar takes this long in setPercentageTo.
	static constexpr float kSecondsPerBar = 1.5f;
	// The spark: Y, and X = kSparkRightX - cover / 100 * kSparkTravel.
	static constexpr float kSparkY = 2.0f;
	static constexpr float kSparkRightX = 152.0f;
	static constexpr float kSparkTravel = 334.0f;
	// The spark fades out within this many percent of either end.
	static constexpr float kSparkFade = 5.0f;
	static constexpr int kSparkFrames = 15;
	static constexpr float kSparkFrameDelay = 0.04f;

	// A bar at 0 % with its spark playing. Autoreleased.
	static ESMoveProgress* create();
	bool init() override;

	// --- Progress ---

	// Shows 0 %.
	void resetPercentage();
	// Animates from what the bar shows now to x % (clamped), at kSecondsPerBar
	// per full bar: with laps 0 straight there (up or down); with laps n >= 1
	// first up to full, then n - 1 full laps from empty, then from empty to
	// x %. Returns the animation's length in seconds. A later setPercentage
	// or setPercentageTo replaces it.
	float setPercentageTo(float x, int laps);

	mv::Sprite* getSpark() const { return m_spark; }

	// The stripes, then the spark follows the fill front.
	void update(float dt) override;

	ESMoveProgress() = default;

protected:
	~ESMoveProgress() override;

private:
	void placeSpark();

	mv::Sprite* m_spark = nullptr;
};
