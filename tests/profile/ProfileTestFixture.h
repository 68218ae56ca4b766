// GameStateTest: a fixture that gives every case a fresh game: a reset
// director without a scene, an in-memory store, every game singleton
// released, hooks and host handlers emptied, and a RecordingHost installed.
// Shared by the app, profile and services tests.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <stdlib.h>

#include "app/AppStart.h"
#include "app/GlobalReleaseUtil.h"
#include "base/Random.h"
#include "director/Director.h"
#include "driver/FrameDriver.h"
#include "node/Scene.h"
#include "profile/GameData.h"
#include "profile/UserData.h"
#include "services/HostHandlers.h"
#include "services/MusicHooks.h"
#include "services/MusicManager.h"
#include "services/RecordingHost.h"
#include "store/SavedData.h"

namespace mv::test {

class GameStateTest : public ::testing::Test {
protected:
	void SetUp() override {
		AppStart::shutdown();
		Director::getInstance().reset();
		Random::shared().seed(0);
		resetGame();
		m_previousHost = Host::install(&host);
	}

	void TearDown() override {
		AppStart::shutdown();
		resetGame();
		Host::install(m_previousHost);
		Director::getInstance().reset();
		Director::getInstance().getFileUtils().setAssetRoot("");
		if (!m_tempDir.empty()) {
			std::error_code ignored;
			std::filesystem::remove_all(m_tempDir, ignored);
		}
	}

	// Everything the game keeps between cases, back to a fresh process.
	static void resetGame() {
		GlobalReleaseUtil::releseAll();
		SavedData::closeForTests();
		MusicHooks::reset();
		MusicManager::BACK_NOW = -1;
		HostHandlers::reset();
		UserData::isNewUser = true;
		UserData::isNotificationOn = true;
		GameData::restoreShippedCheckPoints();
	}

	// Runs an empty scene, for cases that step frames without a launch.
	void runEmptyScene() { Director::getInstance().runWithScene(Scene::create()); }

	// A fresh folder removed after the case.
	const std::filesystem::path& tempDir() {
		if (m_tempDir.empty()) {
			std::string pattern = (std::filesystem::temp_directory_path() / "mv-game-XXXXXX").string();
			if (::mkdtemp(pattern.data()) != nullptr) m_tempDir = pattern;
		}
		return m_tempDir;
	}

	RecordingHost host;

private:
	Host* m_previousHost = nullptr;
	std::filesystem::path m_tempDir;
};

}  // namespace mv::test
