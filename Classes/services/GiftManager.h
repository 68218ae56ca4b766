// GiftManager: the gift requests other players sent, the queue of requests
// to delete on the server, and the one-gift-a-day rule for sending.
//
// A reference-counted singleton made by the first sharedGiftManager() call
// and released by purgeSharedGiftManager().
//
// Deletions go to the host one at a time: the next id is sent only after
// the host confirmed the previous one (deleteCallBack), 0.001 s later. A
// confirmation that arrives while no deletion waits for one is ignored.
//
// Send times live under the plain key "fbg_" + friend id, in server seconds;
// only valid social ids (SocialJson::isSafeId) ever build such a key.
//
// Frame-loop thread only.
#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"

struct GiftItem {
	std::string requestId;
	std::string senderId = "NoUserId";
	std::string senderName = "NoName";
	int type = 0;  // 0 a life, 1 an auto jump unit ("Boost")
};

class GiftManager : public mv::Ref {
public:
	// The gift kind chosen on the main scene, 0 or 1.
	static int currentGiftType;

	// --- The instance ---

	static GiftManager* sharedGiftManager();
	static void purgeSharedGiftManager();
	static bool hasSharedGiftManager();

	// --- Received gifts ---

	const std::vector<GiftItem>& getGifts() const { return m_gifts; }

	// Replaces the open gifts from the host's JSON (an array of {"id",
	// "data": "<JSON text with \"gift\">", "from": {"id", "name"}}). Ids
	// already queued for deletion are skipped; gifts of type 0 or 1 are kept
	// and every other request is queued for deletion, which then starts when
	// none runs. Clears requests pending. A text that is not JSON, not an
	// array, too large, or has an element of the wrong shape changes nothing
	// and logs one line. Returns false when refused.
	bool resetWithJsonString(const std::string& json);

	// --- Deletion queue ---

	// Queues requestId, removes its gift from the open ones and starts the
	// deletion when none runs. An id that is not valid is refused.
	void addToDelete(const std::string& requestId);
	// The host finished one deletion.
	void deleteCallBack();
	bool isDeleting() const { return m_deleting; }
	const std::vector<std::string>& getDeleteQueue() const { return m_toDelete; }
	size_t getDeletedCount() const { return m_deletedCount; }

	// Sends the next deletion, or ends (scheduler call-back).
	void deleteNext(float dt);

	// --- Send limit ---

	// t <= 0: never sent, true. No server time yet: false. Else true once a
	// day (GameData::giftSendDelayTime) has passed on the server clock.
	bool isCanSendGift(int lastSendTime) const;
	// Stores the server time now under "fbg_" + id, flushes, and returns it.
	int sendGiftSave(const std::string& friendId);
	// The stored send time; 0 when none, negative, or the id is not valid.
	int getLastSendTime(const std::string& friendId) const;

	bool init() { return true; }

private:
	GiftManager() = default;
	~GiftManager() override = default;

	bool isQueued(const std::string& requestId) const;
	void startDeleting();

	std::vector<GiftItem> m_gifts;
	std::vector<std::string> m_toDelete;
	size_t m_deletedCount = 0;
	bool m_deleting = false;
	bool m_awaitingConfirm = false;  // a deleteRequest went out, its answer has not come
};
