/*
 * Finds the player's entry in the ranking, then climbs from it to the nearest score above the
 * play's; an empty ranking or first place goes to record() instead.
 */
#include "play/RankLine.h"

namespace {

// A tie still gives a record line, with gap 0.
RankLine record(int target, int score) {
	RankLine line;
	if (score > target) return line;
	line.kind = RankLine::Kind::Record;
	line.gap = target - score;
	return line;
}

}  // namespace

RankLine RankLine::count(int score, int bestScore, const std::vector<FriendsRankItem>& ranking,
                         const std::string& ownId) {
	if (ranking.empty()) return record(bestScore, score);

	size_t own = ranking.size();
	if (!ownId.empty()) {
		for (size_t i = 0; i < ranking.size(); ++i) {
			if (ranking[i].id == ownId) {
				own = i;
				break;
			}
		}
	}
	if (own == ranking.size()) return RankLine{};
	if (own == 0) return record(ranking[0].score, score);

	// With 900, 500 and 300 above the player and a play of 400, it skips 300 and returns rank 2,
	// gap 100.
	for (size_t j = own; j-- > 0;) {
		if (ranking[j].score > score) {
			RankLine line;
			line.kind = Kind::Pass;
			line.gap = ranking[j].score - score;
			line.rank = static_cast<int>(j) + 1;
			line.name = ranking[j].name;
			return line;
		}
	}
	return RankLine{};
}
