/*
 * Throws kill debris and moves it one call at a time. scatter() draws a chip's opacity, rotation,
 * velocity and fade; scatterChip() gives it a scale and a place first. flyPiece() and flyChip()
 * then read those values back and update them until stillFlies() fails. The state lives in the
 * Chip itself, so a chip has to be scattered before it is flown.
 */
#include "effects/ChipBurst.h"

#include <algorithm>
#include <cmath>

#include "app/GameController.h"
#include "app/LeapGeometry.h"
#include "base/Random.h"
#include "effects/Chip.h"

namespace {

constexpr float kSpeed = 4.0f;
constexpr float kFadeBase = 5.0f;
constexpr float kFadeSpread = 2.0f;
constexpr float kOpacitySpread = 30.0f;
constexpr float kChipScale = 0.3f;
constexpr float kChipScaleSpread = 0.2f;
constexpr float kChipSpreadX = 10.0f;
constexpr float kChipSpreadY = 5.0f;
constexpr float kShrink = 0.01f;
constexpr float kShrinkSpread = 0.002f;
// Below this a piece counts as faded out.
constexpr int kVisibleOpacity = 10;

float unit() {
	return mv::Random::shared().uniform();
}

// Uniform in [-1, 1).
float spread() {
	return unit() * 2.0f - 1.0f;
}

float sign() {
	return unit() < 0.5f ? -1.0f : 1.0f;
}

// Opacity 11 still flies, 10 does not.
bool stillFlies(const Chip* chip) {
	return chip->getScaleX() > 0.0f && chip->getOpacity() > kVisibleOpacity;
}

void fly(Chip* chip, float dt) {
	const float frames = dt * 60.0f;
	chip->setPosition(chip->getPositionX() + chip->getSpeedX() * frames, chip->getPositionY() + chip->getSpeedY());
	chip->setSpeedY(chip->getSpeedY() + GameController::getA() * frames);
	const float opacity = static_cast<float>(chip->getOpacity()) - chip->getSpeedOpacity();
	// The cast drops the fraction, so a fade of 4.6 takes opacity 200 to 195, not 195.4.
	chip->setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0.0f, 255.0f)));
}

}  // namespace

namespace ChipBurst {

void scatter(Chip* chip) {
	chip->setOpacity(static_cast<uint8_t>(255.0f - unit() * kOpacitySpread));
	const float rotation = unit() * 360.0f;
	chip->setRotation(rotation);
	const float a = rotation * LeapGeometry::kPi / 180.0f;
	// One draw a statement: the order of an expression's operands is the compiler's choice.
	const float signX = sign();
	// The signs of x and y are drawn apart, so the flight need not follow the rotation: at 60
	// degrees with sign -1 and spread 0.5 the x speed is 0.5 * (-4 + 0.5) = -1.75.
	chip->setSpeedX(std::cos(a) * (signX * kSpeed + spread()));
	const float signY = sign();
	chip->setSpeedY(std::sin(a) * (signY * kSpeed + spread()));
	chip->setSpeedOpacity(kFadeBase + spread() * kFadeSpread);
}

void scatterChip(Chip* chip) {
	chip->setScale(kChipScale + spread() * kChipScaleSpread);
	// y first, as the chips have always been laid out with the GCC builds.
	const float y = spread() * kChipSpreadY;
	const float x = spread() * kChipSpreadX;
	chip->setPosition(x, y);
	scatter(chip);
}

bool flyPiece(Chip* piece, float dt) {
	if (!stillFlies(piece)) {
		piece->setVisible(false);
		return false;
	}
	fly(piece, dt);
	return true;
}

bool flyChip(Chip* chip, float dt) {
	if (!stillFlies(chip)) {
		chip->setVisible(false);
		return false;
	}
	chip->setVisible(true);
	// From scale 0.3 a chip lasts about 30 calls. This step can take the scale below 0; the next
	// call then hides the chip.
	chip->setScale(chip->getScaleX() - (kShrink + spread() * kShrinkSpread));
	fly(chip, dt);
	return true;
}

}  // namespace ChipBurst
