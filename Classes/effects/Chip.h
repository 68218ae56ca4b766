// Chip: a sprite of kill debris (a chip or a piece of a bug's body) that
// carries its own velocity and fade rate for the effect that moves it.
//
// Owned by its effect node's batch like any child. The speeds are in design
// points (or opacity steps) per frame of 1/60 s; the speed scale is carried
// for effects that want it, the kill bursts do not use it. Frame-loop thread
// only.
#pragma once

#include <string>

#include "sprite/Sprite.h"

class Chip : public mv::Sprite {
public:
	// A chip showing the named frame of the loaded atlases, autoreleased; an
	// unknown name gives an empty chip (and a recorded miss).
	static Chip* create(const std::string& frameName);

	float getSpeedX() const { return m_speedX; }
	void setSpeedX(float speed) { m_speedX = speed; }
	float getSpeedY() const { return m_speedY; }
	void setSpeedY(float speed) { m_speedY = speed; }
	float getSpeedScale() const { return m_speedScale; }
	void setSpeedScale(float speed) { m_speedScale = speed; }
	float getSpeedOpacity() const { return m_speedOpacity; }
	void setSpeedOpacity(float speed) { m_speedOpacity = speed; }

	Chip() = default;

private:
	float m_speedX = 0.0f;
	float m_speedY = 0.0f;
	float m_speedScale = 0.0f;
	float m_speedOpacity = 0.0f;
};
