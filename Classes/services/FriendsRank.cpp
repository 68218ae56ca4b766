/*
 * Turns the host's JSON ranking into a sorted list and sets off what follows from it: a score
 * upload, a new friends count and picture downloads. Elements are read one by one into a local
 * list, so a refusal part way leaves the last ranking in place. Once the whole text is accepted
 * the members are replaced first, because the later steps read the new list and the server score
 * from them.
 */
#include "services/FriendsRank.h"

#include "app/GameController.h"
#include "base/Log.h"
#include "director/Director.h"
#include "profile/ArchManager.h"
#include "profile/DataManager.h"
#include "profile/GameCount.h"
#include "profile/UserData.h"
#include "services/FacebookManager.h"
#include "services/FriendsManager.h"
#include "services/SocialJson.h"

namespace {

FriendsRank*& slot() {
	static FriendsRank* rank = nullptr;
	return rank;
}

using SocialJson::Field;

// Item enters the ranking, Skip drops one element and reading goes on, Bad refuses the whole text.
enum class Read { Item, Skip, Bad };

// One element of the ranking; Bad names the fault in why.
Read readItem(const cJSON* element, FriendsRankItem& item, const char*& why) {
	if (!cJSON_IsObject(element)) {
		why = "an element is not an object";
		return Read::Bad;
	}
	const cJSON* user = nullptr;
	const Field userField = SocialJson::readObject(element, "user", user);
	// Tested before the score, so an element without "user" is dropped even when its score is
	// missing or malformed.
	if (userField == Field::Missing) return Read::Skip;
	if (userField == Field::WrongType) {
		why = "\"user\" is not an object";
		return Read::Bad;
	}
	if (SocialJson::readInt(element, "score", item.score) != Field::Ok) {
		why = "\"score\" is missing or not a number";
		return Read::Bad;
	}
	if (SocialJson::readString(user, "id", item.id) != Field::Ok) {
		why = "\"user\" / \"id\" is missing or not a string";
		return Read::Bad;
	}
	// Drops the element before its name and picture are read, so a wrong shape in those no longer
	// refuses the text.
	if (!SocialJson::isSafeId(item.id)) return Read::Skip;
	std::string name;
	if (SocialJson::readString(user, "name", name) == Field::WrongType) {
		why = "\"user\" / \"name\" is not a string";
		return Read::Bad;
	}
	item.name = SocialJson::cleanName(name);
	SocialJson::Picture picture;
	if (!SocialJson::readPicture(user, picture)) {
		why = "the picture record has the wrong shape";
		return Read::Bad;
	}
	item.pictureUrl = std::move(picture.url);
	item.pictureWidth = picture.width;
	item.pictureHeight = picture.height;
	item.scoreText = ArchManager::formatNumber(item.score);
	return Read::Item;
}

}  // namespace

// --- The instance ---

FriendsRank* FriendsRank::sharedFriendsRank() {
	if (!slot()) {
		auto* rank = new FriendsRank();
		rank->init();
		slot() = rank;
	}
	return slot();
}

void FriendsRank::purgeSharedFriendsRank() {
	FriendsRank* rank = slot();
	if (!rank) return;
	slot() = nullptr;
	// Takes away an upload still waiting, so the scheduler does not call uploadScore() on the
	// object given up here.
	mv::Director::getInstance().getScheduler().unscheduleAll(rank);
	rank->release();
}

bool FriendsRank::hasSharedFriendsRank() {
	return slot() != nullptr;
}

// --- Host call-back ---

bool FriendsRank::resetWithJsonString(const std::string& json) {
	std::string why;
	const SocialJson::Doc doc = SocialJson::parseArray(json, why);
	if (!doc) {
		mv::Log::warn("social", "ranking refused: %s; kept the last one", why.c_str());
		return false;
	}

	FacebookManager* facebook = FacebookManager::sharedFacebookManager();
	const std::string& ownId = facebook->getOwnId();
	std::vector<FriendsRankItem> items;
	items.reserve(static_cast<size_t>(cJSON_GetArraySize(doc.get())));
	int serverScore = 0;
	std::string ownName;
	bool ownSeen = false;
	const cJSON* element = nullptr;
	cJSON_ArrayForEach(element, doc.get()) {
		FriendsRankItem item;
		const char* fault = "";
		const Read read = readItem(element, item, fault);
		if (read == Read::Bad) {
			mv::Log::warn("social", "ranking refused: %s; kept the last one", fault);
			return false;
		}
		if (read == Read::Skip) continue;
		// The player's values are copied here because the insert below moves item away. An empty
		// own id matches no element, which leaves the server score at 0.
		if (!ownId.empty() && item.id == ownId) {
			serverScore = item.score;
			ownName = item.name;
			ownSeen = true;
		}
		// Before the first item whose score is not above the new one.
		auto at = items.begin();
		// Scores 50, 80, 50 arriving in turn give 80, 50, 50 with the later 50 ahead: the walk
		// stops at the first 50, as 50 > 50 is false.
		while (at != items.end() && at->score > item.score)
			++at;
		items.insert(at, std::move(item));
	}

	m_items = std::move(items);
	m_serverScore = serverScore;
	if (ownSeen && !ownName.empty()) UserData::UserName = ownName;
	facebook->setScoresReceived();

	const int best = GameController::getInstance().getBestScore();
	// A player absent from the ranking counts as 0 here, so a local best of 40 is still sent. The
	// score waits in a member because the call-back receives only a time.
	if (m_serverScore < best && facebook->isLoggedIn()) {
		m_scoreToUpload = best;
		mv::Director::getInstance().getScheduler().schedule(this, mv::scheduleFn(&FriendsRank::uploadScore), 0.0f, 0,
		                                                    0.001f, false);
	}

	GameCount& counts = GameCount::getInstance();
	// One entry is taken off for the player, so 12 items count as 11 friends. The counter is only
	// raised here; a shorter ranking neither lowers nor saves it.
	const int friends = static_cast<int>(m_items.size()) - 1;
	if (friends > counts.getFacebookFriends()) {
		counts.setFacebookFriends(friends);
		DataManager::saveAchieve();
	}

	FriendsManager* friendsManager = FriendsManager::sharedFriendsManager();
	for (const FriendsRankItem& item : m_items) {
		if (!item.pictureUrl.empty() && !FriendsManager::isPictureExist(item.pictureUrl))
			friendsManager->pushToLoadImage(item.pictureUrl);
	}
	return true;
}

void FriendsRank::uploadScore(float) {
	FacebookManager::sharedFacebookManager()->uploadScore(m_scoreToUpload);
}
