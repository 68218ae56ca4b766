// SocialFuzz: what the three social fuzz targets share: the game's social
// hooks on a bare engine (no view, in-memory store), the player logged in,
// and fresh managers for every input so one input cannot hide in the state
// left by another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "services/FacebookManager.h"
#include "services/FriendsManager.h"
#include "services/FriendsRank.h"
#include "services/GiftManager.h"
#include "services/HostEntryPoints.h"
#include "services/SocialHooks.h"

namespace socialfuzz {

inline void setUp() {
	static const bool once = [] {
		SocialHooks::install();
		return true;
	}();
	(void)once;
	FacebookManager::CachePath = "/tmp/mv-fuzz-cache/";
	HostEntry::nativeFBsetUserInfo("1001");
	HostEntry::nativeFBseverTimeAndLocalTime(1767312000, 0);
}

inline void tearDown() {
	FriendsRank::purgeSharedFriendsRank();
	GiftManager::purgeSharedGiftManager();
	FriendsManager::purgeSharedFriendsManager();
	FacebookManager::purgeSharedFacebookManager();
}

inline std::string text(const uint8_t* data, size_t size) {
	return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace socialfuzz
