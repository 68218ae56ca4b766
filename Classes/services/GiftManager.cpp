/*
 * Sorts the host's gift requests into gifts to show and requests to delete, works through the
 * deletions one by one, and stores when each friend was last sent a gift. Deletion is a loop
 * through the host: deleteNext() asks for one, deleteCallBack() counts it and schedules
 * deleteNext() again until the count reaches the end of the queue. Ids stay in the queue after
 * their deletion, so a late list that still holds them does not bring the gift back.
 */
#include "services/GiftManager.h"

#include <algorithm>

#include "base/Log.h"
#include "director/Director.h"
#include "profile/GameData.h"
#include "profile/SaveKeys.h"
#include "services/FacebookManager.h"
#include "services/SocialJson.h"
#include "store/SavedData.h"

int GiftManager::currentGiftType = 0;

namespace {

GiftManager*& slot() {
	static GiftManager* manager = nullptr;
	return manager;
}

using SocialJson::Field;

// Gift is shown, Delete goes to the deletion queue, Skip is passed over, Bad refuses the whole
// text.
enum class Read { Gift, Delete, Skip, Bad };

// The gift type inside the "data" text; -1 when it has none.
int giftType(const std::string& data) {
	// The field is a string that itself holds JSON, so it needs a parse of its own. A failure here
	// costs only this request, which the -1 sends to deletion, not the whole list.
	const SocialJson::Doc doc = SocialJson::parse(data);
	if (!doc || !cJSON_IsObject(doc.get())) return -1;
	int type = -1;
	if (SocialJson::readInt(doc.get(), "gift", type) != Field::Ok) return -1;
	return type;
}

Read readRequest(const cJSON* element, GiftItem& item, const char*& why) {
	if (!cJSON_IsObject(element)) {
		why = "an element is not an object";
		return Read::Bad;
	}
	const Field id = SocialJson::readString(element, "id", item.requestId);
	if (id == Field::WrongType) {
		why = "\"id\" is not a string";
		return Read::Bad;
	}
	// Without a valid id it can be neither shown nor deleted.
	if (id == Field::Missing || !SocialJson::isSafeId(item.requestId)) return Read::Skip;

	std::string data;
	const Field dataField = SocialJson::readString(element, "data", data);
	if (dataField == Field::WrongType) {
		why = "\"data\" is not a string";
		return Read::Bad;
	}
	const cJSON* from = nullptr;
	const Field fromField = SocialJson::readObject(element, "from", from);
	if (fromField == Field::WrongType) {
		why = "\"from\" is not an object";
		return Read::Bad;
	}
	if (fromField == Field::Ok) {
		std::string senderId;
		std::string senderName;
		if (SocialJson::readString(from, "id", senderId) == Field::WrongType ||
		    SocialJson::readString(from, "name", senderName) == Field::WrongType) {
			why = "\"from\" holds a field of the wrong kind";
			return Read::Bad;
		}
		// A sender id that fails the check leaves the item's default "NoUserId", and the gift
		// itself is kept.
		if (SocialJson::isSafeId(senderId)) item.senderId = senderId;
		if (!senderName.empty()) item.senderName = SocialJson::cleanName(senderName);
	}
	// Decided only after "from" was checked, so a malformed sender refuses the text even for a
	// request bound for deletion.
	if (dataField != Field::Ok) return Read::Delete;
	item.type = giftType(data);
	return item.type == 0 || item.type == 1 ? Read::Gift : Read::Delete;
}

mv::Scheduler& scheduler() {
	return mv::Director::getInstance().getScheduler();
}

}  // namespace

// --- The instance ---

GiftManager* GiftManager::sharedGiftManager() {
	if (!slot()) {
		auto* manager = new GiftManager();
		manager->init();
		slot() = manager;
	}
	return slot();
}

void GiftManager::purgeSharedGiftManager() {
	GiftManager* manager = slot();
	if (!manager) return;
	slot() = nullptr;
	// A scheduled deleteNext() must not be left pointing at the object released below.
	scheduler().unscheduleAll(manager);
	manager->release();
}

bool GiftManager::hasSharedGiftManager() {
	return slot() != nullptr;
}

// --- Received gifts ---

bool GiftManager::resetWithJsonString(const std::string& json) {
	std::string why;
	const SocialJson::Doc doc = SocialJson::parseArray(json, why);
	if (!doc) {
		mv::Log::warn("social", "gift requests refused: %s; kept the last ones", why.c_str());
		return false;
	}
	std::vector<GiftItem> gifts;
	std::vector<std::string> toDelete;
	const cJSON* element = nullptr;
	cJSON_ArrayForEach(element, doc.get()) {
		GiftItem item;
		const char* fault = "";
		const Read read = readRequest(element, item, fault);
		if (read == Read::Bad) {
			mv::Log::warn("social", "gift requests refused: %s; kept the last ones", fault);
			return false;
		}
		// Looks at the member queue, which also holds ids already deleted. Repeats within this
		// text are not in it yet, so the deletion branch below searches its local list.
		if (read == Read::Skip || isQueued(item.requestId)) continue;
		if (read == Read::Gift) {
			gifts.push_back(std::move(item));
		} else if (std::find(toDelete.begin(), toDelete.end(), item.requestId) == toDelete.end()) {
			toDelete.push_back(std::move(item.requestId));
		}
	}

	m_gifts = std::move(gifts);
	// The ids are copied, not moved, since the test below still needs the local list. They go
	// behind the waiting ones, which keeps m_deletedCount a valid index.
	m_toDelete.insert(m_toDelete.end(), toDelete.begin(), toDelete.end());
	FacebookManager::sharedFacebookManager()->clearRequestsPending();
	if (!toDelete.empty() && !m_deleting) startDeleting();
	return true;
}

// --- Deletion queue ---

bool GiftManager::isQueued(const std::string& requestId) const {
	return std::find(m_toDelete.begin(), m_toDelete.end(), requestId) != m_toDelete.end();
}

void GiftManager::addToDelete(const std::string& requestId) {
	if (!SocialJson::isSafeId(requestId)) {
		mv::Log::warn("social", "gift: a request id that is not valid was not queued for deletion");
		return;
	}
	// An id already queued is not added twice, but its gift is still removed from the open ones
	// below.
	if (!isQueued(requestId)) m_toDelete.push_back(requestId);
	m_gifts.erase(std::remove_if(m_gifts.begin(), m_gifts.end(),
	                             [&](const GiftItem& gift) { return gift.requestId == requestId; }),
	              m_gifts.end());
	if (!m_deleting) startDeleting();
}

void GiftManager::startDeleting() {
	deleteNext(0.0f);
}

void GiftManager::deleteNext(float) {
	// m_deletedCount is both the number confirmed and the index of the next id: with three queued
	// and one confirmed, m_toDelete[1] goes out.
	if (m_deletedCount < m_toDelete.size()) {
		// Both flags are set before the host is asked, so a confirmation arriving inside that call
		// is accepted.
		m_deleting = true;
		m_awaitingConfirm = true;
		FacebookManager::sharedFacebookManager()->deleteRequest(m_toDelete[m_deletedCount]);
		return;
	}
	m_deleting = false;
}

void GiftManager::deleteCallBack() {
	if (!m_awaitingConfirm) {
		mv::Log::warn("social", "gift: a deletion was confirmed while none was asked for; ignored");
		return;
	}
	// Cleared at once, so a second confirmation of the same deletion cannot move the count past an
	// id that was not sent. m_deleting stays true until deleteNext() finds the queue done, so ids
	// added in the pause join this run and do not start another.
	m_awaitingConfirm = false;
	++m_deletedCount;
	scheduler().schedule(this, mv::scheduleFn(&GiftManager::deleteNext), 0.0f, 0, 0.001f, false);
}

// --- Send limit ---

bool GiftManager::isCanSendGift(int lastSendTime) const {
	if (lastSendTime <= 0) return true;
	const int now = FacebookManager::sharedFacebookManager()->getServerTimeNow();
	if (now <= 0) return false;
	// Exactly the delay is enough. A stored time ahead of the server clock gives a negative
	// difference, such as 900 - 1000 = -100, and the answer is no.
	return int64_t{now} - lastSendTime >= GameData::giftSendDelayTime;
}

int GiftManager::sendGiftSave(const std::string& friendId) {
	const int now = FacebookManager::sharedFacebookManager()->getServerTimeNow();
	if (!SocialJson::isSafeId(friendId)) {
		mv::Log::warn("social", "gift: a friend id that is not valid builds no send-time key");
		return now;
	}
	mv::KeyValueStore& store = mv::SavedData::store();
	store.setInt(SaveKeys::kGiftSentPrefix + friendId, now);
	// Flushed right after the write, so the send time does not wait for a later save.
	store.flush();
	return now;
}

int GiftManager::getLastSendTime(const std::string& friendId) const {
	if (!SocialJson::isSafeId(friendId)) return 0;
	// A negative stored value is raised to 0, which isCanSendGift() takes as never sent.
	return std::max(mv::SavedData::store().getInt(SaveKeys::kGiftSentPrefix + friendId, 0), 0);
}
