// The achievement texts. The list shows the intro in a 175 x 100 box at size
// 15, so intros stay short; "%s" is where the game puts the tier's
// requirement (written as "2,000"). Tiers with a fixed intro in the game
// (ArchTables.cpp) still get a format, so every entry reads the same way.
// The titles are the words of the title pictures "arch_title_N.png"
// (SharedUiArt.cpp): keep the two lists in step.
#include <string>

#include "data/Data.h"
#include "data/PlistWriter.h"

namespace assetgen {

namespace {

struct ArchText {
	const char* title;
	const char* intro;
};

// Indexed by achievement type; the file numbers them type + 1.
constexpr ArchText kTexts[] = {
    {"Night Runner", "Play %s games"},                           // 0 plays
    {"Combo Master", "Reach a combo of %s"},                     // 1 best combo
    {"Clan Leader", "Unlock %s heroes"},                         // 2 heroes unlocked
    {"Second Chance", "Revive your hero %s times"},              // 3 revives
    {"Record Breaker", "Beat your best score %s times"},         // 4 best score beaten
    {"Double Leap", "Double jump %s times"},                     // 5 double jumps
    {"Bug Hunter", "Slash %s bugs"},                             // 6 bugs killed
    {"Autopilot", "Land on %s stars with auto jump"},            // 7 stars under auto jump
    {"Star Walker", "Land on %s stars"},                         // 8 stars landed on
    {"Peaceful Path", "Make %s leaps without slashing a bug"},   // 9 leaps without a kill
    {"Giant Slayer", "Slash %s big bugs"},                       // 10 big bugs killed
    {"Rising Ninja", "Reach player level %s"},                   // 11 player level
    {"Frenzy", "Slash %s bugs in one game"},                     // 12 kills in one play
    {"High Scorer", "Score %s points in one game"},              // 13 score of a best play
    {"Endurance", "Last %s seconds in one game"},                // 14 seconds in one play
    {"Star Skipper", "Leap over a star %s times"},               // 15 skipped stars
    {"Good Company", "Have %s friends in your ranking"},         // 16 friends
    {"Generous Soul", "Send %s gifts to friends"},               // 17 gifts sent
    {"Popular", "Accept %s gifts from friends"},                 // 18 gifts received
    {"Magnetic", "Slash %s bugs pulled in by the magnet"},       // 19 bugs killed under the magnet
    {"Double Trouble", "Score %s points with double score on"},  // 20 score under double score
    {"Time Bender", "Use add-time %s times"},                    // 21 add-time uses
};
static_assert(sizeof(kTexts) / sizeof(kTexts[0]) == 22, "one text per achievement type");

}  // namespace

void addAchievementTexts(AssetSet& set) {
	PlistWriter w;
	int number = 1;
	for (const ArchText& text : kTexts) {
		w.string("arch_title_" + std::to_string(number), text.title);
		w.string("arch_intro_" + std::to_string(number), text.intro);
		++number;
	}
	set.file("scene/archString.xml", w.text());
}

}  // namespace assetgen
