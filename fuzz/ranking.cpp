// Fuzzes the friends' ranking text the host sends (nativeFBfriendScoreString).
#include "SocialFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
	socialfuzz::setUp();
	HostEntry::nativeFBfriendScoreString(socialfuzz::text(data, size));
	// Whatever was kept must read back sanely.
	for (const FriendsRankItem& item : FriendsRank::sharedFriendsRank()->getRankItems()) {
		if (item.id.empty() || item.id.size() > 64) __builtin_trap();
		if (item.pictureUrl.empty()) continue;
		// The cached file is a plain name inside the cache folder.
		const std::string path = FriendsManager::httpToLocal(item.pictureUrl);
		const std::string name = path.substr(FacebookManager::CachePath.size());
		if (path.rfind(FacebookManager::CachePath, 0) != 0 || name.find('/') != std::string::npos || name[0] == '.')
			__builtin_trap();
	}
	socialfuzz::tearDown();
	return 0;
}
