// ArchManager: turns the lifetime counters into 22 achievements of three
// tiers, announces each tier newly reached (ArchBar) and keeps which tier
// rewards the player has claimed.
//
// A reference-counted singleton made and set up by the first
// sharedArchManager() call (the main scene); until then counter changes do no
// achievement work. Tiers are recomputed from the counters at every start;
// claims survive only in the scrambled plain string "a_s". Texts come from the
// plist dictionary "scene/archString.xml": for type t (written t + 1) a title
// under "arch_title_<n>" and an intro format under "arch_intro_<n>", whose
// first "%s" receives the requirement with thousands separators (the format
// is data: nothing else in it is interpreted). Frame-loop thread only.
#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"
#include "profile/ArchItem.h"
#include "profile/GameData.h"

class ArchManager : public mv::Ref {
public:
	// Achievement type at each display position.
	static const int ORDER[GameData::kArchCount];
	// Intros that are fixed texts rather than formatted from the dictionary.
	struct FixedIntro {
		int type;
		int tier;  // 0..2
		const char* text;
	};
	static constexpr int kFixedIntroCount = 5;
	static const FixedIntro FIXED_INTROS[kFixedIntroCount];
	// The dictionary of titles and intros.
	static constexpr const char* kTextFile = "scene/archString.xml";

	// True once the manager exists and has checked every achievement.
	static bool isArchManagerInit;

	// --- The instance ---

	static ArchManager* sharedArchManager();
	// Releases the manager and clears isArchManagerInit.
	static void purgeSharedArchManager();
	static bool hasSharedArchManager();

	// --- Checking ---

	// Recomputes the tier and progress of one type; unless silent, queues a
	// banner for every tier newly reached above the claimed ones and
	// recounts the rewards. An achievement fully claimed is left alone.
	void checkArch(int type, bool silent);
	// The counter of a type (0 outside 0..21).
	int getArchCompleteCount(int type) const;
	// Recounts unclaimed tiers and the first position holding one.
	void recheckRewardCount();

	// --- Claims ---

	// Takes the reward of the next tier at a display position when it is
	// reached and unclaimed: adds its gems to the wallet, saves the claims
	// and the wallet. Returns the gems added, 0 when nothing was claimable.
	int claimReward(int position);
	// Writes the claims to "a_s" and flushes.
	void saveData();
	// The claimed counts read from "a_s", one per display position; all 0
	// when the text is missing or damaged.
	std::vector<int> getData() const;

	// --- Reading ---

	const std::vector<ArchItem>& getArchItems() const { return m_items; }
	// Tiers reached and not yet claimed, over all achievements.
	int getRewardCount() const { return m_total; }
	// First display position with an unclaimed tier, or -1.
	int getFirstUnclaimed() const { return m_firstUnclaimed; }
	// The display position of a type (0 if none).
	static int positionOf(int type);

	// --- Texts ---

	// The number with "," every three digits from the right.
	static std::string formatNumber(int number);
	// The claims scramble and its inverse; decodeString gives "" for a text
	// of 10 characters or fewer or one whose check letter does not match.
	static std::string encodeString(const std::string& text);
	static std::string decodeString(const std::string& text);

private:
	ArchManager() = default;
	~ArchManager() override = default;

	bool init();
	// The 22 claim letters of the current items, and back (false when damaged).
	std::string claimLetters() const;
	static bool readClaimLetters(const std::string& letters, std::vector<int>& claimed);

	std::vector<ArchItem> m_items;
	int m_total = 0;
	int m_firstUnclaimed = -1;
};
