// The kill bursts: how long they last, what show() and reset() do, and the
// big bug's shower leaving chip by chip.
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "EffectsFixture.h"
#include "effects/BigBugChip.h"
#include "effects/BugChips.h"
#include "effects/Chip.h"

namespace mv::test {
namespace {

using ChipsTest = EffectsFixture;

// Every chip then every piece of a burst.
std::vector<Chip*> partsOf(const BugChips* burst) {
	std::vector<Chip*> parts;
	for (int i = 0; i < BugChips::kChipCount; ++i)
		parts.push_back(burst->getChip(i));
	for (int i = 0; i < BugChips::kPieceCount; ++i)
		parts.push_back(burst->getPiece(i));
	return parts;
}

bool stillFlies(const Chip* part) {
	return part->getScaleX() > 0.0f && part->getOpacity() > 10;
}

TEST_F(ChipsTest, ABurstLastsOneSecondAndPartsThatFadeOrShrinkGoEarlier) {
	BugChips* burst = add(BugChips::createBugChips(2));
	burst->show();
	EXPECT_TRUE(burst->isVisible());
	std::set<const Chip*> gone;
	int frames = 0;
	while (burst->isActive() && frames < 90) {
		std::set<const Chip*> spent;
		for (const Chip* part : partsOf(burst)) {
			if (!stillFlies(part)) spent.insert(part);
		}
		step();
		++frames;
		for (const Chip* part : spent)
			EXPECT_FALSE(part->isVisible()) << "frame " << frames;
		gone.insert(spent.begin(), spent.end());
	}
	// 60 frames of 1/60 s make the second; the burst ends in the one that passes it.
	EXPECT_GE(frames, 60);
	EXPECT_LE(frames, 61);
	EXPECT_FALSE(gone.empty());
	EXPECT_TRUE(burst->isVisible());
	step();
	EXPECT_FALSE(burst->isVisible());
	EXPECT_FALSE(burst->isScheduled(&BugChips::step));
}

TEST_F(ChipsTest, ShowingAgainNeitherRestartsTheClockNorRestoresTheParts) {
	BugChips* burst = add(BugChips::createBugChips(7));

	// Shown again half-way: it still ends when its first second is up.
	burst->show();
	step(30);
	burst->show();
	const int rest = stepUntil([&] { return !burst->isActive(); }, 60);
	EXPECT_GE(rest, 30);
	EXPECT_LE(rest, 31);

	// Shown again once over: only the parts that had not faded or shrunk play
	// (with fades of 3 to 7 a step, few or none outlast the first second).
	step();
	ASSERT_FALSE(burst->isVisible());
	std::vector<Chip*> survivors;
	std::vector<Vec2> where;
	for (Chip* part : partsOf(burst)) {
		if (!stillFlies(part)) continue;
		survivors.push_back(part);
		where.push_back(part->getPosition());
	}
	ASSERT_LT(survivors.size(), partsOf(burst).size());
	burst->show();
	step(3);
	EXPECT_TRUE(burst->isVisible());
	for (const Chip* part : partsOf(burst)) {
		const bool survived = std::find(survivors.begin(), survivors.end(), part) != survivors.end();
		if (!survived) {
			EXPECT_FALSE(part->isVisible());
		}
	}
	for (size_t i = 0; i < survivors.size(); ++i)
		EXPECT_NE(survivors[i]->getPosition(), where[i]) << i;

	// Only reset() throws a fresh burst.
	burst->reset(7);
	EXPECT_FALSE(burst->isVisible());
	EXPECT_FALSE(burst->isActive());
	EXPECT_FLOAT_EQ(burst->getTime(), 0.0f);
	for (int i = 0; i < BugChips::kPieceCount; ++i) {
		const Chip* piece = burst->getPiece(i);
		EXPECT_EQ(piece->getPosition(), Vec2()) << i;
		EXPECT_FLOAT_EQ(piece->getScaleX(), 1.0f) << i;
		EXPECT_GE(piece->getOpacity(), 225) << i;
	}
	for (int i = 0; i < BugChips::kChipCount; ++i) {
		const Chip* chip = burst->getChip(i);
		EXPECT_GE(chip->getScaleX(), 0.1f) << i;
		EXPECT_LT(chip->getScaleX(), 0.5f) << i;
		EXPECT_GE(chip->getOpacity(), 225) << i;
		EXPECT_LE(std::abs(chip->getPositionX()), 10.0f) << i;
		EXPECT_LE(std::abs(chip->getPositionY()), 5.0f) << i;
	}
}

TEST_F(ChipsTest, ASmallBugBreaksInTwoAndABigOneInFour) {
	struct Case {
		const char* name;
		int type;
		const char* firstPiece;
		Vec2 firstAnchor;
		int visiblePieces;
	};
	const Case cases[] = {
	    {"small", 3, "bug3_01.png", {0.5f, 0.0f}, 2},
	    {"big", 9, "bug9_01.png", {1.0f, 0.0f}, 4},
	    {"unknown types count as 1", 11, "bug1_01.png", {0.5f, 0.0f}, 2},
	};
	SpriteFrameCache& frames = Director::getInstance().getSpriteFrameCache();
	BugChips* burst = add(BugChips::createBugChips(0));
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		burst->reset(c.type);
		EXPECT_EQ(burst->getPiece(0)->getDisplayFrame(), frames.findFrame(c.firstPiece));
		EXPECT_EQ(burst->getPiece(0)->getAnchorPoint(), c.firstAnchor);
		int visible = 0;
		for (int i = 0; i < BugChips::kPieceCount; ++i)
			visible += burst->getPiece(i)->isVisible() ? 1 : 0;
		EXPECT_EQ(visible, c.visiblePieces);
	}
	// Made for an unknown type, too.
	EXPECT_EQ(add(BugChips::createBugChips(40))->getType(), 1);
}

TEST_F(ChipsTest, TheBigBugShowerLetsItsChipsGoOneAfterAnother) {
	BigBugChip* shower = add(BigBugChip::createBigBugChips(6));
	std::vector<Vec2> start;
	for (int i = 0; i < BigBugChip::kChipCount; ++i)
		start.push_back(shower->getChip(i)->getPosition());
	shower->show();

	// After 1/60 s only the first has left; by 7/60 s (past 4/40 s) all have.
	step();
	EXPECT_TRUE(shower->getChip(0)->isVisible());
	EXPECT_NE(shower->getChip(0)->getPosition(), start[0]);
	for (int i = 1; i < BigBugChip::kChipCount; ++i) {
		EXPECT_FALSE(shower->getChip(i)->isVisible()) << i;
		EXPECT_EQ(shower->getChip(i)->getPosition(), start[i]) << i;
	}
	step(6);
	for (int i = 0; i < BigBugChip::kChipCount; ++i)
		EXPECT_NE(shower->getChip(i)->getPosition(), start[i]) << i;

	const int rest = stepUntil([&] { return !shower->isActive(); }, 60);
	EXPECT_GE(7 + rest, 60);
	EXPECT_LE(7 + rest, 61);
	step();
	EXPECT_FALSE(shower->isVisible());
}

}  // namespace
}  // namespace mv::test
