// RankLine: what the game-over dialog says about the score of the play that
// just ended: how far it is from passing the nearest friend ahead, or from
// the player's record, or nothing.
//
// count() decides it from the play's score, the best score and the friends'
// ranking (best first):
//   - no ranking: the record case against the best score while the play has
//     not beaten it, else nothing;
//   - the player first in the ranking: the record case against the player's
//     own entry while the play has not beaten it, else nothing;
//   - the player lower: the nearest entry above the player whose score still
//     exceeds the play's is the friend to pass (its 1-based rank); none such,
//     nothing;
//   - the player not in the ranking: nothing.
// A plain value; no state.
#pragma once

#include <string>
#include <vector>

#include "services/FriendsRank.h"

struct RankLine {
	enum class Kind { None, Record, Pass };

	Kind kind = Kind::None;
	int gap = 0;       // score still missing (target - play score)
	int rank = 0;      // the friend's 1-based rank (pass case)
	std::string name;  // the friend's name (pass case)

	static RankLine count(int score, int bestScore, const std::vector<FriendsRankItem>& ranking,
	                      const std::string& ownId);
};
