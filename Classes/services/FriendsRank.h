// FriendsRank: the friends' best scores as the host last reported them,
// highest first, and the best score waiting to be uploaded when the server
// holds a lower one for the player.
//
// A reference-counted singleton made by the first sharedFriendsRank() call
// and released by purgeSharedFriendsRank(). resetWithJsonString() replaces
// the ranking from the host's JSON; a text that is not JSON, not an array,
// too large, or has an element of the wrong shape changes nothing and logs
// one line. Elements without "user" are skipped, and so are those whose id
// is not a valid social id. Frame-loop thread only.
#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"

struct FriendsRankItem {
	std::string id;
	std::string name;
	std::string pictureUrl;  // empty: no picture (a silhouette)
	std::string scoreText;   // the score with "," every three digits
	int score = 0;
	int pictureWidth = 0;
	int pictureHeight = 0;
};

class FriendsRank : public mv::Ref {
public:
	// --- The instance ---

	static FriendsRank* sharedFriendsRank();
	static void purgeSharedFriendsRank();
	static bool hasSharedFriendsRank();

	// --- The ranking ---

	// Highest score first; of equal scores, the one that came later first.
	const std::vector<FriendsRankItem>& getRankItems() const { return m_items; }
	// The player's score on the server in the last ranking; 0 when absent.
	int getServerScore() const { return m_serverScore; }

	// --- Host call-back ---

	// Replaces the ranking from the host's JSON (an array of
	// {"score", "user": {"id", "name", "picture": {"data": {...}}}}). Then
	// marks scores received, uploads the local best score 0.001 s later when
	// the server's is lower and the player is logged in, raises the friends
	// counter and queues the pictures not cached yet. Returns false when the
	// text was refused.
	bool resetWithJsonString(const std::string& json);

	// Sends the stored score to the host (scheduler call-back).
	void uploadScore(float dt);
	int getScoreToUpload() const { return m_scoreToUpload; }

	bool init() { return true; }

private:
	FriendsRank() = default;
	~FriendsRank() override = default;

	std::vector<FriendsRankItem> m_items;
	int m_serverScore = 0;
	int m_scoreToUpload = 0;
};
