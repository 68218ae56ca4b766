/*
 * Feeds texts and values through the host entry points as if the host had sent them, then checks
 * what the ranking, friend list, gift and login managers made of them. Results are read in three
 * places: the managers' own state, the saved data, and the calls recorded by the host double. Some
 * work is put off to a later frame, so several tests look once before stepping and again after it.
 * The managers are shared instances, so tests that loop over cases clear or purge what an earlier
 * round left behind.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameController.h"
#include "app/GlobalReleaseUtil.h"
#include "profile/DataManager.h"
#include "profile/GameCount.h"
#include "services/SocialJson.h"
#include "social/SocialFixture.h"
#include "store/SavedData.h"
#include "support/LogCapture.h"

namespace mv::test {
namespace {

using SocialManagersTest = SocialFixture;

// Builds one ranking element, for example {"score":5,"user":{"id":"1","name":"A"}}. Nothing is
// escaped: the picture goes in as raw JSON, and an id or name must already be written as the
// inside of a JSON string. An empty picture leaves the key out.
std::string user(const std::string& id, const std::string& name, int score, const std::string& picture = "") {
	return "{\"score\":" + std::to_string(score) + ",\"user\":{\"id\":\"" + id + "\",\"name\":\"" + name + "\"" +
	       (picture.empty() ? "" : ",\"picture\":{\"data\":" + picture + "}") + "}}";
}

// --- Ranking ---

TEST_F(SocialManagersTest, RankingSkipsElementsWithoutUserAndTakesOnlyRealPictures) {
	// Five elements, of which the second has a score but no user. The others differ in one picture
	// detail each, and their scores already fall from 300 to 50, so sorting keeps their order.
	const std::string json =
	    "[" +
	    user("1", "Ann", 300, R"({"is_silhouette":false,"width":50,"height":50,"url":"https://p.example/a.jpg"})") +
	    "," + R"({"score":999})" + "," +
	    user("2", "Bob", 200, R"({"is_silhouette":true,"width":50,"height":50,"url":"https://p.example/b.jpg"})") +
	    "," + user("3", "Cid", 100, R"({"width":50,"height":50,"url":"https://p.example/c.jpg"})") + "," +
	    user("4", "Dee", 50, R"({"is_silhouette":false,"width":0,"height":50,"url":"https://p.example/d.jpg"})") + "]";
	HostEntry::nativeFBfriendScoreString(json);
	const std::vector<FriendsRankItem>& items = rank()->getRankItems();
	ASSERT_EQ(items.size(), 4u) << "the element without \"user\" is ignored";
	struct Expect {
		const char* id;
		const char* url;
	};
	// Matched by position with the sorted ranking, which is why the size is asserted first.
	const Expect expect[] = {
	    {"1", "https://p.example/a.jpg"},  // kept as given: never downgraded to http
	    {"2", ""},                         // a silhouette
	    {"3", ""},                         // silhouette by default
	    {"4", ""},                         // no size
	};
	for (size_t i = 0; i < 4; ++i) {
		SCOPED_TRACE(expect[i].id);
		EXPECT_EQ(items[i].id, expect[i].id);
		EXPECT_EQ(items[i].pictureUrl, expect[i].url);
	}
	EXPECT_EQ(items[0].pictureWidth, 50);
	EXPECT_TRUE(facebook()->isScoresReceived());
}

// The three scores of 100 arrive as a, c, e and must come out as e, c, a: a newcomer is placed
// before the entries it ties with.
TEST_F(SocialManagersTest, RankingSortsHighFirstAndAnEqualScoreGoesBeforeTheEarlierOne) {
	HostEntry::nativeFBfriendScoreString("[" + user("a", "A", 100) + "," + user("b", "B", 1234567) + "," +
	                                     user("c", "C", 100) + "," + user("d", "D", 5000) + "," + user("e", "E", 100) +
	                                     "]");
	std::vector<std::string> order;
	for (const FriendsRankItem& item : rank()->getRankItems())
		order.push_back(item.id);
	EXPECT_EQ(order, (std::vector<std::string>{"b", "d", "e", "c", "a"}));
	// The display text groups the digits in threes with commas.
	EXPECT_EQ(rank()->getRankItems()[0].scoreText, "1,234,567");
}

TEST_F(SocialManagersTest, RankingUploadsTheBestScoreOnlyWhenTheServerHoldsLessAndThePlayerIsLoggedIn) {
	struct Case {
		const char* what;
		const char* login;  // own id, "" logged out
		int serverScore;    // the player's entry, -1 for none
		int best;
		int uploaded;  // -1: no upload
	};
	// The player's entry decides, not the friend's 700. A missing entry counts as 0, so any higher
	// best score is uploaded, while an equal one is not.
	const Case cases[] = {
	    {"server lower", "me", 500, 900, 900}, {"player absent counts as 0", "me", -1, 900, 900},
	    {"server equal", "me", 900, 900, -1},  {"server higher", "me", 1500, 900, -1},
	    {"logged out", "", 500, 900, -1},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		// Forgets the calls of the case before, so the counts below belong to this one.
		host.clear();
		// Best score and login have to be in place before the ranking arrives, because that
		// arrival sets off the comparison.
		GameController::getInstance().setBestScore(c.best);
		HostEntry::nativeFBsetUserInfo(c.login);
		std::string json = "[" + user("f1", "Friend", 700);
		if (c.serverScore >= 0) json += "," + user("me", "Myself", c.serverScore);
		json += "]";
		HostEntry::nativeFBfriendScoreString(json);
		EXPECT_EQ(host.count("FBuploadScore"), 0) << "not before the next frames";
		// The upload is put off by a short delay, so it reaches the host only once frames have
		// run.
		frames();
		const std::vector<RecordingHost::Call> uploads = host.callsOf("FBuploadScore");
		if (c.uploaded < 0) {
			EXPECT_TRUE(uploads.empty());
		} else {
			ASSERT_EQ(uploads.size(), 1u);
			EXPECT_EQ(uploads[0].args[0], std::to_string(c.uploaded));
		}
	}
	// The name was taken from the player's own ranking entry. The last case is logged out, and the
	// name learnt before it stays.
	EXPECT_EQ(UserData::UserName, "Myself");
}

TEST_F(SocialManagersTest, FriendsCounterOnlyRises) {
	// Three entries give a counter of 2. The shorter list further down must not lower it.
	HostEntry::nativeFBfriendScoreString("[" + user("1", "A", 1) + "," + user("2", "B", 2) + "," + user("3", "C", 3) +
	                                     "]");
	EXPECT_EQ(GameCount::getInstance().getFacebookFriends(), 2);
	EXPECT_EQ(DataManager::getIntegerForKey("d_c_FACEBOOK_FRIENDS", 0), 2) << "saved";
	HostEntry::nativeFBfriendScoreString("[" + user("1", "A", 1) + "]");
	EXPECT_EQ(GameCount::getInstance().getFacebookFriends(), 2);
}

// Walks through the conditions one after another: logged out, not ready, ready with no ranking
// yet, and ready with one received.
TEST_F(SocialManagersTest, NetworkReadyAsksForTheRankingOnlyWhenLoggedInAndNoneCameYet) {
	HostEntry::nativeFBnetworkReady(1);
	EXPECT_TRUE(facebook()->isNetworkReady());
	EXPECT_EQ(host.count("FBgetAllScore"), 0) << "logged out";
	HostEntry::nativeFBsetUserInfo("me");
	// Zero means not ready, while both 1 and 2 count as ready.
	HostEntry::nativeFBnetworkReady(0);
	EXPECT_FALSE(facebook()->isNetworkReady());
	HostEntry::nativeFBnetworkReady(2);
	EXPECT_EQ(host.count("FBgetAllScore"), 1);
	// An empty list is still a received ranking, so the next ready signal does not ask again.
	HostEntry::nativeFBfriendScoreString("[]");
	HostEntry::nativeFBnetworkReady(1);
	EXPECT_EQ(host.count("FBgetAllScore"), 1) << "a ranking came already";

	// An empty id is how the host reports a logout.
	HostEntry::nativeFBsetUserInfo("");
	EXPECT_FALSE(facebook()->isLoggedIn());
	EXPECT_EQ(facebook()->getOwnId(), "");
}

// --- Refused texts ---

TEST_F(SocialManagersTest, AWrongTextChangesNothingAndLogsOneLine) {
	// Valid data goes in first, so that a refused text which still cleared or replaced a list
	// would be noticed.
	HostEntry::nativeFBsetUserInfo("me");
	const std::string goodRanking = "[" + user("1", "Ann", 10) + "]";
	const std::string goodFriends = R"([{"id":"7","name":"Gus","installed":true}])";
	const std::string goodRequests = R"([{"id":"r1","data":"{\"gift\":0}","from":{"id":"7","name":"Gus"}}])";

	std::string huge = "[";
	// The loop runs up to and including the limit, so the text holds one element too many.
	for (int i = 0; i <= SocialJson::kMaxItems; ++i)
		huge += i ? ",{}" : "{}";
	huge += "]";
	// Covers empty, broken and cut-off text, valid JSON that is not an array, and one text beyond
	// each of the two size limits. The last is all spaces, one byte over the limit.
	const std::string bad[] = {
	    "", "not json", "[{\"score\":1,", "{\"score\":1}", "42", huge, std::string(SocialJson::kMaxTextBytes + 1, ' '),
	};
	struct Shape {
		const char* what;
		std::string ranking, friends, requests;
	};
	// Each row carries one text per receiver, since the three expect different fields. These are
	// well-formed arrays in which an element has the wrong shape.
	const Shape shapes[] = {
	    {"element not an object", "[1]", "[\"7\"]", "[[]]"},
	    {"number as a string", R"([{"score":"10","user":{"id":"1"}}])", R"([{"id":7}])", R"([{"id":1}])"},
	    {"object where a text is", R"([{"score":10,"user":{"id":{"x":1}}}])", R"([{"id":"7","name":{}}])",
	     R"([{"id":"r","data":{"gift":0}}])"},
	    {"missing required key", R"([{"user":{"id":"1"}}])", R"([{"id":"7","installed":"yes"}])",
	     R"([{"id":"r","from":"7"}])"},
	    {"picture of the wrong shape", R"([{"score":1,"user":{"id":"1","picture":[]}}])",
	     R"([{"id":"7","picture":{"data":{"width":"50"}}}])", R"([{"id":"r","from":{"name":5}}])"},
	};

	HostEntry::nativeFBfriendScoreString(goodRanking);
	HostEntry::nativeFBsetAllFriends(goodFriends);
	HostEntry::nativeFBrequestsString(goodRequests);
	// A failed ASSERT leaves this lambda only, which protects the element access after each size
	// check but lets the outer loop go on.
	auto expectUnchanged = [&](const char* what) {
		SCOPED_TRACE(what);
		ASSERT_EQ(rank()->getRankItems().size(), 1u);
		EXPECT_EQ(rank()->getRankItems()[0].name, "Ann");
		ASSERT_EQ(friends()->getAllFriends().size(), 1u);
		EXPECT_EQ(friends()->getAllFriends()[0].name, "Gus");
		ASSERT_EQ(gifts()->getGifts().size(), 1u);
		// A request that could not be read must not be queued for deletion either.
		EXPECT_TRUE(gifts()->getDeleteQueue().empty());
	};
	for (const std::string& text : bad) {
		// Created anew in each round, so the count starts from zero. Three refused texts must give
		// exactly three warnings.
		LogCapture log;
		HostEntry::nativeFBfriendScoreString(text);
		HostEntry::nativeFBsetAllFriends(text);
		HostEntry::nativeFBrequestsString(text);
		EXPECT_EQ(log.warnings("social"), 3) << text.substr(0, 40);
		expectUnchanged(text.substr(0, 40).c_str());
	}
	for (const Shape& s : shapes) {
		LogCapture log;
		HostEntry::nativeFBfriendScoreString(s.ranking);
		HostEntry::nativeFBsetAllFriends(s.friends);
		HostEntry::nativeFBrequestsString(s.requests);
		EXPECT_EQ(log.warnings("social"), 3) << s.what;
		expectUnchanged(s.what);
	}
}

TEST_F(SocialManagersTest, IdsFromTheNetworkAreBoundedAndPlain) {
	const std::string longId(SocialJson::kMaxIdLength + 1, '1');
	// Written as the inside of a JSON string, so the doubled escapes reach the parser as a
	// backslash, a newline and a control character. Longest, empty and path-like ids are included.
	const std::vector<std::string> hostile = {
	    "", longId, "../../x", "a/b", "a\\\\b", "a.b", "a\\nb", "a b", "d_best_score\\u0001",
	};
	for (const std::string& id : hostile) {
		SCOPED_TRACE(id);
		HostEntry::nativeFBfriendScoreString("[" + user(id, "X", 1) + "]");
		EXPECT_TRUE(rank()->getRankItems().empty());
		HostEntry::nativeFBsetAllFriends(R"([{"id":")" + id + R"(","name":"X"}])");
		EXPECT_TRUE(friends()->getAllFriends().empty());
		// Type 2 would normally be queued for deletion, so an empty queue shows that the id itself
		// was refused.
		HostEntry::nativeFBrequestsString(R"([{"id":")" + id + R"(","data":"{\"gift\":2}"}])");
		EXPECT_TRUE(gifts()->getDeleteQueue().empty());
		EXPECT_TRUE(gifts()->getGifts().empty());
	}
	// And the one way a key is built from an id.
	HostEntry::nativeFBseverTimeAndLocalTime(1000000, 0);
	// These go straight to the manager and not through JSON, so here the newline is a real one.
	const std::string keyIds[] = {"", "../x", "a\nb", longId};
	for (const std::string& id : keyIds) {
		gifts()->sendGiftSave(id);
		EXPECT_EQ(gifts()->getLastSendTime(id), 0);
		// Getting the fallback of -7 back proves that nothing was stored under such a key; 0 could
		// also have been a stored value.
		EXPECT_EQ(SavedData::store().getInt("fbg_" + id, -7), -7) << "no key built";
	}
	// A valid id keeps its key and the name stays readable.
	HostEntry::nativeFBfriendScoreString("[" + user("100_200-ab", "Ann\\u0007\\tMarie", 1) + "]");
	ASSERT_EQ(rank()->getRankItems().size(), 1u);
	// The bell and the tab each become a space, hence two spaces between the names.
	EXPECT_EQ(rank()->getRankItems()[0].name, "Ann  Marie");
}

// --- Friends and the send limit ---

TEST_F(SocialManagersTest, SendLimitFollowsTheServerClock) {
	struct Case {
		const char* what;
		bool synced;
		int lastSend;
		bool can;
	};
	const int now = 2000000;
	// A gift is allowed again after exactly 86400 seconds, not one earlier. Zero or a negative
	// time means never sent. Before a sync there is no server time to compare with, so any
	// positive time blocks.
	const Case cases[] = {
	    {"never sent, before a sync", false, 0, true},
	    {"never sent, negative stored", false, -5, true},
	    {"sent once, before a sync", false, 100, false},
	    {"never sent, after a sync", true, 0, true},
	    {"a day ago exactly", true, now - 86400, true},
	    {"a second short of a day", true, now - 86399, false},
	    {"long ago", true, 1, true},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		// Forgets the sync of the case before; otherwise the unsynced cases would run with a known
		// time.
		FacebookManager::purgeSharedFacebookManager();
		host.setClock(50);
		// The sync was 30 host seconds ago.
		if (c.synced) HostEntry::nativeFBseverTimeAndLocalTime(now - 30, 20);
		EXPECT_EQ(gifts()->isCanSendGift(c.lastSend), c.can);
	}
	// The last case was synced at server time 1999970 with host clock 20. The clock now shows 50,
	// so 30 seconds are added and the result is 2000000.
	EXPECT_EQ(facebook()->getServerTimeNow(), now);
}

TEST_F(SocialManagersTest, FriendListSplitsByInstallAndRecentGifts) {
	// Friend 2 has a send time in the past, and friend 4 a negative one that must count as never
	// sent.
	SavedData::store().setInt("fbg_2", 1500);
	SavedData::store().setInt("fbg_4", -9);
	const std::string json =
	    R"([{"id":"1","name":"One","installed":true},{"id":"2","name":"Two","installed":true},)"
	    R"({"id":"3","name":"Three"},{"name":"No id"},{"id":"","name":"Empty"},{"id":"4","name":"Four","installed":false}])";
	// The first call reaches the host and marks the list as pending, so the second is dropped
	// until an answer comes.
	facebook()->getAllFriends();
	EXPECT_TRUE(facebook()->isFriendsPending());
	facebook()->getAllFriends();
	EXPECT_EQ(host.count("FBgetAllFriends"), 1) << "skipped while pending";

	// Before any time sync the friend with a stored send time cannot get one.
	HostEntry::nativeFBsetAllFriends(json);
	EXPECT_FALSE(facebook()->isFriendsPending());
	// Joins the ids into one string. They are single digits here, so the string shows both
	// membership and order.
	auto ids = [](const std::vector<FriendsItem>& list) {
		std::string out;
		for (const FriendsItem& f : list)
			out += f.id;
		return out;
	};
	// Six elements came in, and the two without a usable id are gone. Friend 2 is installed but
	// listed as sent, because its stored time blocks a new gift.
	EXPECT_EQ(ids(friends()->getInstalledFriends()), "1");
	EXPECT_EQ(ids(friends()->getNotInstalledFriends()), "34");
	EXPECT_EQ(ids(friends()->getSentFriends()), "2");
	// The combined list is installed, then not installed, then sent: 1, 3 and 4, 2.
	EXPECT_EQ(ids(friends()->getAllFriends()), "1342");
	EXPECT_EQ(friends()->getSentFriends()[0].lastSendTime, 1500);

	// After a sync a day later, everyone can get one again.
	HostEntry::nativeFBseverTimeAndLocalTime(1500 + 86400, static_cast<int>(host.clock()));
	// The split is made when a list arrives, so the same text has to be delivered again for the
	// new time to take effect.
	HostEntry::nativeFBsetAllFriends(json);
	EXPECT_EQ(ids(friends()->getInstalledFriends()), "12");
	EXPECT_TRUE(friends()->getSentFriends().empty());

	// A gift from the list marks the combined entry and stores the time.
	EXPECT_EQ(friends()->markGiftSent("3"), 1500 + 86400);
	EXPECT_EQ(SavedData::store().getInt("fbg_3", 0), 1500 + 86400);
	// The combined order is now 1, 2, 3, 4, so index 2 is friend 3.
	EXPECT_TRUE(friends()->getAllFriends()[2].sent);
	EXPECT_EQ(ids(friends()->getNotInstalledFriends()), "34") << "the lists change with the next friend list";
}

// --- Gift requests and deletion ---

TEST_F(SocialManagersTest, GiftRequestsKeepLivesAndBoostsAndDeleteTheRestOneAtATime) {
	// The data field is a JSON text inside a JSON text. Only r0 and r1 hold a number that stays
	// open; r2 has type 2, r3 no data, r4 unreadable data, and r5 a string where a number belongs.
	HostEntry::nativeFBrequestsString(R"([
		{"id":"r0","data":"{\"gift\":0}","from":{"id":"7","name":"Gus"}},
		{"id":"r1","data":"{\"gift\":1}"},
		{"id":"r2","data":"{\"gift\":2}","from":{"id":"8","name":"Hal"}},
		{"id":"r3"},
		{"id":"r4","data":"not json"},
		{"id":"r5","data":"{\"gift\":\"1\"}"}
	])");
	const std::vector<GiftItem>& open = gifts()->getGifts();
	ASSERT_EQ(open.size(), 2u) << "a type-2 request is never shown";
	EXPECT_EQ(open[0].requestId, "r0");
	EXPECT_EQ(open[0].senderName, "Gus");
	EXPECT_EQ(open[1].type, 1);
	// r1 came without a sender, so placeholder values stand in for both id and name.
	EXPECT_EQ(open[1].senderId, "NoUserId");
	EXPECT_EQ(open[1].senderName, "NoName");
	EXPECT_EQ(gifts()->getDeleteQueue(), (std::vector<std::string>{"r2", "r3", "r4", "r5"}));

	// One request at a time, each after the host confirmed the one before.
	auto deleted = [&] {
		std::vector<std::string> ids;
		for (const RecordingHost::Call& call : host.callsOf("FBdeleteRequest"))
			ids.push_back(call.args[0]);
		return ids;
	};
	// The first deletion goes out as soon as the list arrives, without a frame.
	EXPECT_EQ(deleted(), (std::vector<std::string>{"r2"}));
	frames(10);
	EXPECT_EQ(deleted().size(), 1u) << "waits for the confirmation";
	HostEntry::nativeFBdeleteCallBack();
	EXPECT_EQ(deleted().size(), 1u) << "the next goes 0.001 s later";
	HostEntry::nativeFBdeleteCallBack();  // a stray second confirmation
	frames();
	// Two confirmations came for one deletion, yet just one more request was sent and the count
	// stands at 1. A confirmation with no deletion in flight is ignored.
	EXPECT_EQ(deleted(), (std::vector<std::string>{"r2", "r3"}));
	EXPECT_EQ(gifts()->getDeletedCount(), 1u);

	// The same list again: queued ids are skipped, nothing queued twice.
	HostEntry::nativeFBrequestsString(R"([{"id":"r2","data":"{\"gift\":2}"},{"id":"r0","data":"{\"gift\":0}"}])");
	// The confirmed r2 is still in the queue, and that is how its repeated arrival is recognised.
	// The size stays 4.
	EXPECT_EQ(gifts()->getDeleteQueue().size(), 4u);
	ASSERT_EQ(gifts()->getGifts().size(), 1u);

	// Accepting a gift queues it behind the running deletions.
	gifts()->addToDelete("r0");
	EXPECT_TRUE(gifts()->getGifts().empty());
	// Confirms r3, r4 and r5 in turn, with frames after each so that the delayed next request can
	// go out.
	for (int i = 0; i < 3; ++i) {
		HostEntry::nativeFBdeleteCallBack();
		frames();
	}
	EXPECT_EQ(deleted(), (std::vector<std::string>{"r2", "r3", "r4", "r5", "r0"}));
	// r0 has been sent but not confirmed, and that still counts as deleting.
	EXPECT_TRUE(gifts()->isDeleting());
	HostEntry::nativeFBdeleteCallBack();
	frames();
	EXPECT_FALSE(gifts()->isDeleting());
	EXPECT_EQ(deleted().size(), 5u);
}

TEST_F(SocialManagersTest, RequestsPendingUntilTheListArrives) {
	facebook()->getAllRequests();
	// Dropped, because the first call is still waiting for its list. An empty list is enough to
	// end the wait.
	facebook()->getAllRequests();
	EXPECT_EQ(host.count("FBgetAllRequests"), 1);
	HostEntry::nativeFBrequestsString("[]");
	EXPECT_FALSE(facebook()->isRequestsPending());
	facebook()->getAllRequests();
	EXPECT_EQ(host.count("FBgetAllRequests"), 2);
}

// --- Host requests and rewards ---

TEST_F(SocialManagersTest, SharesInvitesAndGiftsEarnTheirRewardOnce) {
	struct Case {
		const char* what;
		std::function<void()> act;
		const char* method;
		int reward;
		const char* key;
		const char* firstArg;
	};
	// Several actions share one reward slot and one saved key: sharing uses slot 2, inviting 3 and
	// gifts 4. The three invite actions differ in the first argument, 0 to 2. An empty firstArg
	// means that no argument is checked.
	const Case cases[] = {
	    {"share", [] { FacebookManager::sharedFacebookManager()->share(); }, "FBshare", 2, "fbisshare", ""},
	    {"share best", [] { FacebookManager::sharedFacebookManager()->shareBestScore("t", 5); }, "FBshareBestScore", 2,
	     "fbisshare", "t"},
	    {"share arch", [] { FacebookManager::sharedFacebookManager()->shareArch("a", "b", 3); }, "FBshareArch", 2,
	     "fbisshare", "a"},
	    {"invite", [] { FacebookManager::sharedFacebookManager()->invite(); }, "FBinvite", 3, "fbisivite", "0"},
	    {"ask auto", [] { FacebookManager::sharedFacebookManager()->askForAuto(); }, "FBinvite", 3, "fbisivite", "1"},
	    {"ask life", [] { FacebookManager::sharedFacebookManager()->askForLife(); }, "FBinvite", 3, "fbisivite", "2"},
	    {"send gift", [] { FacebookManager::sharedFacebookManager()->sendGift("1,2", 0); }, "FBsendGift", 4,
	     "fbissgift", "1,2"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		// Cases share keys and slots, so the store, the manager and the slot are reset before each
		// one. The slot is a static of another class and has to be cleared by itself.
		SavedData::closeForTests();
		FacebookManager::purgeSharedFacebookManager();
		UserData::isFBRewardReady[c.reward] = false;
		host.clear();
		c.act();
		// Asserted, because the next check reads the first recorded call.
		ASSERT_EQ(host.count(c.method), 1);
		if (*c.firstArg) {
			EXPECT_EQ(host.callsOf(c.method)[0].args[0], c.firstArg);
		}
		EXPECT_TRUE(UserData::isFBRewardReady[c.reward]);
		EXPECT_TRUE(SavedData::store().getBool(c.key, false));
		EXPECT_FALSE(SavedData::store().hasUnsavedChanges()) << "flushed";
		// Claimed meanwhile: acting again does not make it claimable twice.
		UserData::isFBRewardReady[c.reward] = false;
		// The saved flag is already set, so the reward must not be offered a second time by the
		// same manager.
		c.act();
		EXPECT_FALSE(UserData::isFBRewardReady[c.reward]);
		// A new manager starts from the saved flag.
		FacebookManager::purgeSharedFacebookManager();
		// Called for its effect: it creates the manager, which reads the saved flag and fills the
		// slot again.
		facebook();
		EXPECT_TRUE(UserData::isFBRewardReady[c.reward]);
	}
}

TEST_F(SocialManagersTest, TheSavedRewardFlagsAreReadWhenTheHooksGoIn) {
	// SetUp has already installed the hooks once. Dropping the manager makes the second install
	// below read the flags anew.
	FacebookManager::purgeSharedFacebookManager();
	SavedData::store().setBool("fbisivite", true);
	UserData::isFBRewardReady[3] = false;
	SocialHooks::install();
	// The neighbouring slots have no saved flag, so they must stay false.
	EXPECT_FALSE(UserData::isFBRewardReady[2]);
	EXPECT_TRUE(UserData::isFBRewardReady[3]);
	EXPECT_FALSE(UserData::isFBRewardReady[4]);
}

TEST_F(SocialManagersTest, SendGiftCountsTheFriendsAndDropsIdsThatAreNotValid) {
	// The empty part and ../x are dropped, which leaves 1, 2 and 3. The return value, the joined
	// list for the host and the sent-gift counter must agree on that.
	EXPECT_EQ(facebook()->sendGift("1,,2,../x,3", 1), 3);
	const std::vector<RecordingHost::Call> sends = host.callsOf("FBsendGift");
	ASSERT_EQ(sends.size(), 1u);
	EXPECT_EQ(sends[0].args, (std::vector<std::string>{"1,2,3", "1"}));
	EXPECT_EQ(GameCount::getInstance().getSendGift(), 3);
	// With no valid id left the result is 0 and the host is not called, so its count stays at the
	// one earlier send.
	EXPECT_EQ(facebook()->sendGift(",../x,", 1), 0);
	EXPECT_EQ(host.count("FBsendGift"), 1);
}

TEST_F(SocialManagersTest, LoginForReportsTheButtonThenAsksTheHost) {
	facebook()->loginFor(7);
	// The size is asserted before the calls are read by index. Their order is part of the check:
	// the report comes before the login request.
	ASSERT_EQ(host.calls().size(), 2u);
	EXPECT_EQ(host.calls()[0].method, "analyticalData");
	EXPECT_EQ(host.calls()[0].args[0], "Login");
	EXPECT_EQ(host.calls()[0].args[1], "{\"position\":7}");
	EXPECT_EQ(host.calls()[1].method, "FBlogin");
}

TEST_F(SocialManagersTest, ManagersAreReleasedInTheApplicationsOrder) {
	for (const char* name : {"FacebookManager", "FriendsRank", "GiftManager", "FriendsManager"})
		EXPECT_TRUE(GlobalReleaseUtil::isPlugged(name)) << name;
	// Creates all four managers first; without that, the checks after the release would pass even
	// if it did nothing.
	facebook();
	rank();
	friends();
	gifts();
	GlobalReleaseUtil::releseAll();
	// The checks use the has-functions, which answer whether an instance exists without asking for
	// one.
	EXPECT_FALSE(FacebookManager::hasSharedFacebookManager());
	EXPECT_FALSE(FriendsRank::hasSharedFriendsRank());
	EXPECT_FALSE(FriendsManager::hasSharedFriendsManager());
	EXPECT_FALSE(GiftManager::hasSharedGiftManager());
}

}  // namespace
}  // namespace mv::test
