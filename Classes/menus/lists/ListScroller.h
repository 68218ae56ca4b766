// ListScroller: the drag, glide and rubber-band ends the main scene's panel
// gives whichever list is current. Y is the list's position (larger Y shows
// later rows); the list rests between its top (the first row in view) and
// bottom margin + content height (the last), may be pulled 50 points past
// either end, and springs back at 6 ms per point.
//
// The scene feeds it touches (with the clock in milliseconds) and calls
// step() every frame; every move sets the list's Y and calls its
// updateByMove(). The end correction is run here rather than as an action so
// a steady frame allocates nothing. The scroller does not own the list; the
// scene clears it (setList(nullptr)) before the list goes. Frame-loop thread
// only.
#pragma once

#include <cstdint>

#include "base/Geometry.h"

class BaseList;

class ListScroller {
public:
	static constexpr float kDeceleration = 1000.0f;  // points per second squared
	static constexpr float kStopSpeed = 100.0f;      // points per second
	static constexpr float kOverscroll = 50.0f;      // points past either end
	static constexpr int64_t kSampleMs = 10;         // velocity samples at most this often
	// Seconds of end correction per point: 0.3 s over the whole overscroll.
	static constexpr float kCorrectionPerPoint = 0.3f / kOverscroll;

	// --- Set-up ---

	// listTop: resting Y at the first row; bottomMargin: added to the
	// content height for the resting Y at the last row.
	void setBounds(float listTop, float bottomMargin);
	// Drags start only inside area (the panel's background, in the
	// coordinates of the touches).
	void setTouchArea(const mv::Rect& area) { m_area = area; }
	// The list the drags act on; none stops every movement.
	void setList(BaseList* list);
	BaseList* getList() const { return m_list; }
	// Ends any drag, glide and correction (the scene's stopList).
	void stop();

	// --- Touches ---

	// Starts a drag when none runs, a list is current and point is inside
	// the area; stops the list's actions. The scene claims the touch anyway.
	void touchBegan(int id, mv::Vec2 point, int64_t nowMs);
	void touchMoved(int id, mv::Vec2 point, int64_t nowMs);
	// Glides when the list is inside its ends or moving back towards them,
	// else corrects the end.
	void touchEnded(int id);

	// --- Per frame ---

	// Advances the glide or the end correction by dt seconds.
	void step(float dt);
	// Moves the list by d points, clamped to the overscroll.
	void moveBy(float d);
	// Starts the spring back when the list is past an end.
	void endCorrection();

	// --- State (tests and the scene) ---

	bool isDragging() const { return m_dragging; }
	bool isGliding() const { return m_inertia; }
	bool isCorrecting() const { return m_correcting; }
	float getVelocity() const { return m_velocity; }
	int getDraggingTouch() const { return m_touch; }
	// Seconds the running correction takes in total.
	float getCorrectionDuration() const { return m_corrDuration; }
	float lowEnd() const;
	float highEnd() const;

private:
	bool needsInertia() const;
	float listY() const;

	BaseList* m_list = nullptr;
	mv::Rect m_area;
	float m_listTop = 0.0f;
	float m_bottomMargin = 0.0f;
	int m_touch = -1;
	bool m_dragging = false;
	bool m_inertia = false;
	float m_velocity = 0.0f;
	float m_lastY = 0.0f;
	int64_t m_lastSampleMs = 0;
	bool m_correcting = false;
	float m_corrFrom = 0.0f;
	float m_corrTo = 0.0f;
	float m_corrDuration = 0.0f;
	float m_corrElapsed = 0.0f;
};
