// SaveKeys: the register of every key the game keeps in the saved store, with
// its form and its default. Code that reads or writes the store names keys
// through these constants, so the register is complete by construction.
//
// Scrambled keys go through DataManager (scrambled name, encoded value); the
// others are used by their owners as written.
#pragma once

#include <cstddef>

#include "profile/GameData.h"

namespace SaveKeys {

// --- Profile (scrambled integers unless noted) ---

inline constexpr const char* kBestScore = "d_best_score";
inline constexpr const char* kPropAutoNumber = "d_prop_auto_number";
inline constexpr const char* kPropMagnetNumber = "d_prop_magnet_number";
inline constexpr const char* kPropAddTimeNumber = "d_prop_addtime_number";
inline constexpr const char* kPropDoubleNumber = "d_prop_exp_number";
inline constexpr const char* kPropAutoLevel = "d_prop_auto_level";
inline constexpr const char* kPropMagnetLevel = "d_prop_magnet_level";
inline constexpr const char* kPropAddTimeLevel = "d_prop_addtime_level";
inline constexpr const char* kPropDoubleLevel = "d_prop_exp_level";
inline constexpr const char* kNormalLife = "d_ln";
inline constexpr const char* kExtraLife = "d_le";
inline constexpr const char* kHeroUnlock = "d_hu";
inline constexpr const char* kXp = "d_xp";
inline constexpr const char* kLevel = "d_level";
inline constexpr const char* kCoins = "d_total_coins";
inline constexpr const char* kGems = "d_total_gems";
// Pending offer-wall coins, purchased gems and earn-gems digits: scrambled,
// written and read by their owners, not part of getAllData.
inline constexpr const char* kPendingCoins = "ptcs";
inline constexpr const char* kPendingGems = "ptgs";
inline constexpr const char* kEarnGemsDigits = "egdg";

// The lifetime counters by counter type (GameCount), scrambled.
extern const char* const COUNTER_KEYS[GameData::kArchCount];
// The counter that is saved but not read back at start-up (social friends).
constexpr int kCounterNotReloaded = 16;

// Tutorial and sound switches (plain booleans through DataManager).
inline constexpr const char* kTutorialUseAddTime = "d_c_tutorial_use_addtime";
inline constexpr const char* kTutorialUseMagnet = "d_c_tutorial_use_magnet";
inline constexpr const char* kTutorialUseDouble = "d_c_tutorial_use_double";
inline constexpr const char* kTutorialGame = "d_c_tutorial_game";
inline constexpr const char* kSound = "d_c_sound";
inline constexpr const char* kMusic = "d_c_music";

// --- Plain keys of other owners ---

inline constexpr const char* kLifeStamp = "lalt";           // int, -1
inline constexpr const char* kIsNewUser = "isNewUser";      // bool, true
inline constexpr const char* kFirstBuyGiven = "isfbgr";     // bool, false
inline constexpr const char* kGemSaleText = "bgcs";         // string, ""
inline constexpr const char* kPurchasesInFlight = "ptrq";   // string, "": item numbers joined by commas
inline constexpr const char* kShareRewarded = "fbisshare";  // bool, false
inline constexpr const char* kInviteRewarded = "fbisivite";
inline constexpr const char* kSendGiftRewarded = "fbissgift";
inline constexpr const char* kGiftSentPrefix = "fbg_";  // + friend id: int, 0
inline constexpr const char* kArchClaims = "a_s";       // string, ""
inline constexpr const char* kHomeFirstTD = "isHomeFirstTD";
inline constexpr const char* kHomeSecondTD = "isHomeSecendTD";
inline constexpr const char* kMainFirstTD = "isMainFirstTD";
inline constexpr const char* kMainSecondTD = "isMainSecendTD";

// --- The register ---

enum class Form {
	ScrambledInt,  // DataManager::setIntegerForKey / getIntegerForKey
	Bool,          // the store's boolean, plain name
	PlainInt,      // the store's integer, plain name
	PlainString,   // the store's string, plain name
};

struct Entry {
	const char* name;  // a name with "%d" or "%s" is a family of keys
	Form form;
	const char* defaultValue;
	const char* holds;
};

// Every key, once.
extern const Entry REGISTER[];
extern const size_t kRegisterSize;

}  // namespace SaveKeys
