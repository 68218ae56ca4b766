// FacebookManager: the player's social network session as the host reports
// it (network and publish state, login, the player's id, server time) and
// every social request to the host.
//
// A reference-counted singleton made by the first sharedFacebookManager()
// call and released by purgeSharedFacebookManager(). At creation it copies
// the three saved reward flags ("fbisshare", "fbisivite", "fbissgift") into
// UserData::isFBRewardReady[2..4]. Requests go through Host::get(); the
// host's answers arrive through the native entry points, which SocialHooks
// routes here and to the other social managers.
//
// What a social button needs before it acts (the social gate): if
// !isNetworkReady(), needNetwork(); else if isLoggedIn(), act; else
// loginFor(position), which reports the analytics login event with the
// button's position and asks the host to log in.
//
// Frame-loop thread only.
#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"

class FacebookManager : public mv::Ref {
public:
	// Prefix of the local picture files (a folder path ending in "/"), set by
	// the host; empty until then, and no picture is cached while it is.
	static std::string CachePath;

	// --- The instance ---

	static FacebookManager* sharedFacebookManager();
	static void purgeSharedFacebookManager();
	static bool hasSharedFacebookManager();

	// --- State ---

	bool isNetworkReady() const { return m_networkReady; }
	bool isLoggedIn() const { return m_loggedIn; }
	bool isPublishReady() const { return m_publishReady; }
	bool isScoresReceived() const { return m_scoresReceived; }
	void setScoresReceived() { m_scoresReceived = true; }
	bool isRequestsPending() const { return m_requestsPending; }
	void clearRequestsPending() { m_requestsPending = false; }
	bool isFriendsPending() const { return m_friendsPending; }
	void clearFriendsPending() { m_friendsPending = false; }
	const std::string& getOwnId() const { return m_ownId; }

	// Server seconds at the last sync and the host clock then; -1 before one.
	int getServerTime() const { return m_serverTime; }
	int getLocalTime() const { return m_localTime; }
	// Server seconds now (server time + host clock elapsed since the sync);
	// -1 while no sync has given a server time above 0.
	int getServerTimeNow() const;

	// --- Host call-backs ---

	// n > 0: the network is up; when logged in and no ranking has come yet,
	// the ranking is asked for. n <= 0: down.
	void networkReadyCallBack(int n);
	void publishActionCallBack(int n);
	// The player's id; empty (or not a valid id) logs out.
	void loginCallBack(const std::string& id);
	// A time sync: server seconds and the host clock at that moment.
	void severTimeCallBack(int64_t serverSeconds, int hostClockSeconds);

	// --- Requests to the host ---

	void login();
	// The gate's login: the analytics login event with the button's
	// position, then login().
	void loginFor(int position);
	void needPublishAction();
	void needNetwork();
	void uploadScore(int score);
	void getAllScore();
	// Skipped while a friend list is pending; marks one pending.
	void getAllFriends();
	// Skipped while a request list is pending; marks one pending.
	void getAllRequests();
	void deleteRequest(const std::string& requestId);
	// The three shares, then the share reward.
	void share();
	void shareBestScore(const std::string& text, int score);
	void shareArch(const std::string& title, const std::string& text, int number);
	// FBinvite 0, 1, 2, then the invite reward.
	void invite();
	void askForAuto();
	void askForLife();
	// ids joined by ","; only valid ids are sent. Then the send-gift reward
	// and the gifts-sent counter, by the number of friends sent to. Returns
	// that number (0: nothing was sent).
	int sendGift(const std::string& ids, int giftType);

	// --- Rewards (each sets its flag and saved key once, and flushes) ---

	void hasShared();
	void hasInvite();
	void hasSendGift();

	bool init();

private:
	FacebookManager() = default;
	~FacebookManager() override = default;

	bool m_networkReady = false;
	bool m_loggedIn = false;
	bool m_publishReady = false;
	bool m_scoresReceived = false;
	bool m_requestsPending = false;
	bool m_friendsPending = false;
	int m_serverTime = -1;
	int m_localTime = -1;
	std::string m_ownId;
};
