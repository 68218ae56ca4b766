// Fuzzes the gift requests text the host sends (nativeFBrequestsString),
// with the deletions it queues confirmed as the host would.
#include "SocialFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
	socialfuzz::setUp();
	HostEntry::nativeFBrequestsString(socialfuzz::text(data, size));
	GiftManager* gifts = GiftManager::sharedGiftManager();
	for (const GiftItem& gift : gifts->getGifts()) {
		if (gift.type != 0 && gift.type != 1) __builtin_trap();
	}
	// Confirmations without frames between them: all but the first are stray.
	HostEntry::nativeFBdeleteCallBack();
	HostEntry::nativeFBdeleteCallBack();
	socialfuzz::tearDown();
	return 0;
}
