// NinjaFixture: the world driver fixture with sound recorded and helpers to
// set the hero up on a star of a chosen row, away from the rest of the course.
#pragma once

#include <array>
#include <cmath>

#include "MoveNodeFixture.h"
#include "audio/AudioEngine.h"
#include "audio/RecordingAudioEngine.h"
#include "profile/TutorialManager.h"
#include "touch/Touch.h"

namespace mv::test {

using Row = std::array<float, 10>;

// Columns: type, r, angle, reach, spin, bugs, kind, offset x, offset y, ring shift.
// Spin 0, so a star holds the hero where it is put.
constexpr Row kStillPlanet = {1, 80, 30, 400, 0, 4, 0, 0, 0, 0};
constexpr Row kCannon = {0, 80, 20, 600, 0, 5, 3, 0, 0, 0};
constexpr Row kBigCannon = {0, 80, 35, 2400, 0, 7, 4, 0, 0, 0};

class NinjaFixture : public MoveNodeFixture {
protected:
	void SetUp() override {
		MoveNodeFixture::SetUp();
		m_previousAudio = AudioEngine::install(&audio);
		GameController::getInstance().setSoundOn(true);
	}

	void TearDown() override {
		AudioEngine::install(m_previousAudio);
		MoveNodeFixture::TearDown();
	}

	// A whole game scene without the first-play tutorial.
	MoveNode* buildQuietGame() {
		buildGame();
		TutorialManager::getInstance().setStep(-1);
		return world;
	}

	// Course slot `slot` as a star of row at `at`; every other star far away,
	// so nothing else is reached.
	Star* isolate(int slot, const Row& row, Vec2 at = Vec2(0.0f, 0.0f)) {
		for (int k = 0; k < MoveNode::kStarCount; ++k) {
			world->getStar(k)->setPosition(-20000.0f - 1000.0f * static_cast<float>(k), -20000.0f);
		}
		world->hideSpecialStar();
		Star* star = world->getStar(slot);
		star->resetStar(row.data());
		star->setPosition(at);
		star->setScale(star->isPlanet() ? star->getR() / 80.0f : 1.0f);
		return star;
	}

	// Stands the hero on star at `angle` (engine degrees, so facing -angle).
	void standOn(Star* star, float angle) {
		// Standing again would be no change of state, and keep the old star.
		if (hero->getNinjaState() == Ninja::kStanding) hero->setNinjaState(Ninja::kDead);
		hero->setNinjaState(Ninja::kStanding, star);
		hero->setVisible(true);
		hero->setRotatePosition(angle, star->getR(), star->getPosition());
	}

	bool tap() { return hero->touchBegan(Touch{}); }

	// The direction of the hero's velocity, mathematical degrees.
	float heading() const { return std::atan2(hero->getSpeedY(), hero->getSpeedX()) * 180.0f / 3.1415925f; }
	float speed() const { return std::hypot(hero->getSpeedX(), hero->getSpeedY()); }

	RecordingAudioEngine audio;

private:
	AudioEngine* m_previousAudio = nullptr;
};

}  // namespace mv::test
