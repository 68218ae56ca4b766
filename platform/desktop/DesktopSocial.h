// DesktopSocial: the desktop's stand-in for the phone's social network SDK,
// played from a fixture file (`--social FILE`). It answers the game's social
// requests through the native entry points, kAnswerDelay seconds later on
// the monotonic clock, as the Java host would; answers go out from update(),
// which the frame loop calls between frames.
//
// The fixture is a JSON object:
//   {"id": "1001", "name": "Me", "score": 1200,        the player (score on the server)
//    "logged_in": true, "network": true, "publish": true,
//    "server_time": 1767312000,                        optional; else the wall clock
//    "friends": [{"id": "2001", "name": "Ann", "installed": true, "score": 5200,
//                 "picture": "ann.png"}],               file path (relative to the fixture),
//                                                       file:// or http(s):// URL
//    "requests": [{"id": "r1", "gift": 0, "from": "2001"}]}
// Friends and requests are optional; a malformed fixture is refused by load().
//
// At start (the first update after the delay) it sends the cache path, the
// player's id when logged in, the publish state, a time sync and the network
// state. Login answers with the player's id; the ranking lists the friends
// with scores and the player; each deletion is confirmed alone and the
// request leaves the fixture's list; shares, invites and gift sends are
// logged ("social") and kept in requests(). Pictures given as paths become
// file:// URLs, which the game's picture client is allowed to fetch while a
// fixture runs.
//
// Frame-loop thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mv {

class DesktopSocial {
public:
	static constexpr double kAnswerDelay = 0.3;

	// Reads the fixture; null with a reason in error when it cannot be used.
	// cacheDir is where the game keeps its pictures (made when missing).
	static std::unique_ptr<DesktopSocial> load(const std::string& path, const std::string& cacheDir,
	                                           std::string& error);

	// --- Requests from the game (the host forwards them) ---

	void login();
	void getAllScore();
	void getAllFriends();
	void getAllRequests();
	void deleteRequest(const std::string& requestId);
	// Shares, invites, gift sends and score uploads: logged and kept.
	void note(const std::string& request);

	// --- Frame loop ---

	// Sends the answers whose delay has passed, oldest first. Between frames.
	void update();
	size_t pendingAnswers() const { return m_answers.size(); }

	// What the game asked of the network that has no answer (shares,
	// invites, gift sends, uploads), in order.
	const std::vector<std::string>& requests() const { return m_requests; }

	// --- The texts it answers with ---

	std::string rankingJson() const;
	std::string friendsJson() const;
	std::string requestsJson() const;

private:
	struct Friend {
		std::string id, name, picture;
		bool installed = false;
		int score = 0;
		bool hasScore = false;
	};
	struct Request {
		std::string id, from;
		int gift = 0;
	};
	struct Answer {
		double due;
		std::function<void()> send;
	};

	DesktopSocial() = default;
	void answer(std::function<void()> send);

	std::string m_id, m_name, m_cacheDir;
	int m_score = 0;
	bool m_loggedIn = false, m_network = false, m_publish = false;
	long long m_serverTime = 0;  // 0: the wall clock
	std::vector<Friend> m_friends;
	std::vector<Request> m_pending;
	std::vector<Answer> m_answers;
	std::vector<Answer> m_dueNow;
	std::vector<std::string> m_requests;
};

}  // namespace mv
