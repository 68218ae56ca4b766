// FriendsRanking: what play code reads of the friends' ranking that the
// social network reports: the entries, best score first, and which of them
// is the player. The social managers implement it and install their ranking;
// until then (and with no network) there is none, which readers treat as an
// empty ranking.
//
// Installed objects are not owned and must outlive their installation.
// Frame-loop thread only.
#pragma once

#include <string>
#include <vector>

struct FriendsRankEntry {
	std::string id;    // social network user id
	std::string name;  // display name
	int score = 0;     // best score
};

class FriendsRanking {
public:
	virtual ~FriendsRanking() = default;

	// The entries, highest score first (the player among them when known).
	virtual const std::vector<FriendsRankEntry>& getRankEntries() const = 0;
	// The player's own social id; "" when not logged in.
	virtual const std::string& getOwnId() const = 0;

	// The installed ranking, or null.
	static const FriendsRanking* get();
	// Installs ranking (null: none); returns the previous one.
	static const FriendsRanking* install(const FriendsRanking* ranking);
};
