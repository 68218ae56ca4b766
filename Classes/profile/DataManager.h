// DataManager: the one gateway between the player's profile and the saved
// store. Stateless; every operation is static and none reports failure.
//
// Two forms of profile value:
//   - scrambled integer: the key's letters go through a fixed substitution
//     (case kept, digits and '_' unchanged) and the value is stored encoded
//     with a check. A missing key reads as the caller's default; a stored
//     number whose check fails reads as 0, with a "save" warning.
//   - plain boolean: the key as written, the store's own boolean.
// Encoding covers every value from kLowestEncodable to INT32_MAX; the form is
// fixed for the life of an installation, since saved data depends on it.
//
// The bulk operations write a group of profile values and flush; getAllData
// loads every profile value at launch, each checked against the range the
// game writes (out of range: the key's default and a warning). Frame-loop
// thread only.
#pragma once

#include <string>

class DataManager {
public:
	// The smallest value the scrambled form holds (small negatives are legal).
	static constexpr int kLowestEncodable = -(1 << 20);

	DataManager() = default;
	~DataManager() = default;
	// Does nothing: the manager holds no state.
	static void deleDate() {}

	// --- Scrambled integers ---

	// Stores value under the scrambled key. Does not flush. A value below
	// kLowestEncodable is stored as kLowestEncodable, with a warning.
	static void setIntegerForKey(const std::string& key, int value);
	// The value under the scrambled key; def exactly when missing; 0 when damaged.
	static int getIntegerForKey(const std::string& key, int def);
	// As getIntegerForKey, for a value that must lie in lowest..highest: one
	// outside (a value the game never writes) reads as def, and a damaged one
	// as 0 (def when 0 is outside too), each with one "save" warning, so no
	// caller does arithmetic on it.
	static int getRangedIntegerForKey(const std::string& key, int def, int lowest, int highest);

	// The value's stored form, and back (0 when the check fails).
	static int encodeData(int value);
	static int decodeData(int code);
	// The stored name of a key: letters substituted, case kept.
	static std::string scrambleKey(const std::string& key);

	// --- Plain booleans ---

	static void setBoolForKey(const std::string& key, bool value);
	static bool getBoolForKey(const std::string& key, bool def);

	// --- Bulk saves (each flushes) ---

	// The wallet, after its integrity check (which ends the game on failure).
	static void saveBank();
	// Best score, lives, hero digits, experience and level.
	static void saveHero();
	// Best score and the eight prop keys.
	static void saveProp();
	// Every lifetime counter.
	static void saveAchieve();
	// The sound and music switches.
	static void saveSetting();
	// The four tutorial marks.
	static void saveGameTutorial();
	// Everything above, after the wallet check, in one flush.
	static void saveData();

	// --- Loading ---

	// Reads every profile value into the play state, Props, UserData, Bank,
	// GameCount and TutorialManager, in that order. Launch only.
	static void getAllData();

private:
	// The bodies of the bulk saves, without the flush.
	static void writeBestScore();
	static void writeProps();
	static void writeHero();
	static void writeBank();
	static void writeCounters();
	static void writeTutorial();
	static void writeSetting();
};
