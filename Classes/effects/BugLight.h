// BugLight: the flashes on a ring bug: the hit flash of a big bug (kind 0),
// the kill flash of a small bug (kind 2) and the burst of six rays when the
// last bug of a ring dies (kind 3).
//
// Each ring bug owns one as a child. Hidden at creation; the bug hides it
// again when it comes alive or is removed. The flashes and the ray bursts are
// built once and re-run, so show() allocates nothing. Drawn through a batch
// of "effect0.png". Frame-loop thread only.
#pragma once

#include "base/Ref.h"
#include "node/Node.h"

namespace mv {
class FiniteTimeAction;
class ScaleTo;
class Sprite;
}  // namespace mv

class BugLight : public mv::Node {
public:
	static constexpr int kRayCount = 6;

	// Kinds for show().
	static constexpr int kHitFlash = 0;
	static constexpr int kKillFlash = 2;
	static constexpr int kRays = 3;

	static BugLight* createBugLight();
	bool init() override;

	// Visible; kind 0 or 2 plays that flash once (it hides when done), kind 3
	// bursts the rays out and fades them, any other kind only shows the node.
	void show(int kind);

	// The kind last shown.
	int getType() const { return m_type; }
	void setType(int type) { m_type = type; }

	mv::Sprite* getFlash() const { return m_flash; }
	// Ray 0..5, or null.
	mv::Sprite* getRay(int i) const;

	// The node, its flash and its rays.
	void pause();
	void resume();

	BugLight();

protected:
	~BugLight() override;

private:
	void playFlash(mv::FiniteTimeAction* flash);
	void burstRays();

	mv::Node* m_batch = nullptr;
	mv::Sprite* m_flash = nullptr;
	mv::Sprite* m_rays[kRayCount] = {};
	mv::RefPtr<mv::FiniteTimeAction> m_hitFlash;
	mv::RefPtr<mv::FiniteTimeAction> m_killFlash;
	// Each ray's scale is re-aimed at random before its burst is re-run.
	mv::RefPtr<mv::ScaleTo> m_rayScales[kRayCount];
	mv::RefPtr<mv::FiniteTimeAction> m_rayBursts[kRayCount];
	int m_type = 0;
};
