// Fuzzes the friend list text the host sends (nativeFBsetAllFriends).
#include "SocialFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
	socialfuzz::setUp();
	HostEntry::nativeFBsetAllFriends(socialfuzz::text(data, size));
	const FriendsManager* friends = FriendsManager::sharedFriendsManager();
	// The three sublists must add up to the full list: 2 installed, 3 not installed and 1 sent
	// require 6 friends in all; any other total traps.
	const size_t split = friends->getInstalledFriends().size() + friends->getNotInstalledFriends().size() +
	                     friends->getSentFriends().size();
	if (split != friends->getAllFriends().size()) __builtin_trap();
	socialfuzz::tearDown();
	return 0;
}
