// SocialFixture: a fresh game (GameStateTest) with the social hooks
// installed, an empty scene running so the scheduler and the worker queue
// turn, and helpers that deliver host call-backs and step frames.
#pragma once

#include <string>

#include "director/Director.h"
#include "driver/FrameDriver.h"
#include "profile/ProfileTestFixture.h"
#include "services/FacebookManager.h"
#include "services/FriendsManager.h"
#include "services/FriendsRank.h"
#include "services/GiftManager.h"
#include "services/HostEntryPoints.h"
#include "services/SocialHooks.h"

namespace mv::test {

class SocialFixture : public GameStateTest {
protected:
	void SetUp() override {
		GameStateTest::SetUp();
		FacebookManager::CachePath.clear();
		GiftManager::currentGiftType = 0;
		for (bool& ready : UserData::isFBRewardReady)
			ready = false;
		SocialHooks::install();
		runEmptyScene();
		driver.step();
	}
	void TearDown() override {
		FacebookManager::CachePath.clear();
		GameStateTest::TearDown();
	}

	static FacebookManager* facebook() { return FacebookManager::sharedFacebookManager(); }
	static FriendsRank* rank() { return FriendsRank::sharedFriendsRank(); }
	static FriendsManager* friends() { return FriendsManager::sharedFriendsManager(); }
	static GiftManager* gifts() { return GiftManager::sharedGiftManager(); }

	// A few frames, enough for the 0.001 s hops.
	void frames(int n = 3) { driver.step(n); }

	FrameDriver driver{1.0f / 60.0f};
};

}  // namespace mv::test
