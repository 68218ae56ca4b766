/*
 * Runs the release functions of the game's long-lived objects from one table, top to bottom, when
 * the application object is destroyed. The table is mutable state shared by all the functions
 * here: plugIn() changes a slot's function in place, and the next releseAll() uses whatever is
 * there. A slot's position decides when it runs, so the order in which subsystems plug in has no
 * effect. The social gate has no slot and is reset after the last one.
 */
#include "app/GlobalReleaseUtil.h"

#include <iterator>

#include "app/GameController.h"
#include "dialogs/BuyCoinsDialog.h"
#include "dialogs/BuyGemsDialog.h"
#include "dialogs/BuyLifeDialog.h"
#include "dialogs/BuyPropDialog.h"
#include "dialogs/EarnGemsDialog.h"
#include "dialogs/MoneyNotEnoughDialog.h"
#include "dialogs/SettingDialog.h"
#include "menus/ArchBar.h"
#include "menus/TopBar.h"
#include "profile/ArchManager.h"
#include "profile/Bank.h"
#include "profile/GameCount.h"
#include "profile/Props.h"
#include "profile/TutorialManager.h"
#include "profile/UserData.h"
#include "services/FacebookManager.h"
#include "services/FriendsManager.h"
#include "services/FriendsRank.h"
#include "services/GiftManager.h"
#include "services/Payment.h"
#include "services/SocialGate.h"

namespace {

// A null release marks an empty slot, which keeps its place in the order.
struct Slot {
	const char* name;
	GlobalReleaseUtil::ReleaseFn release;
};

// The release order. Empty slots belong to subsystems that plug in later.
Slot g_slots[] = {
    {"GameController", &GameController::releaseInstance},
    {"Props", &Props::releaseInstance},
    {"Bank", &Bank::releaseInstance},
    {"GameCount", &GameCount::releaseInstance},
    {"TutorialManager", &TutorialManager::releaseInstance},
    {"ArchManager", &ArchManager::purgeSharedArchManager},
    {"UserData", &UserData::purgeSharedUserData},
    {"FacebookManager", &FacebookManager::purgeSharedFacebookManager},
    {"FriendsRank", &FriendsRank::purgeSharedFriendsRank},
    {"GiftManager", &GiftManager::purgeSharedGiftManager},
    {"FriendsManager", &FriendsManager::purgeSharedFriendsManager},
    {"Payment", &Payment::purgeSharedPayment},
    {"BuyCoinsDialog", &BuyCoinsDialog::purgeSharedBuyCoinsDialog},
    {"BuyGemsDialog", &BuyGemsDialog::purgeSharedBuyGemsDialog},
    {"BuyLifeDialog", &BuyLifeDialog::purgeSharedBuyLifeDialog},
    {"MoneyNotEnoughDialog", &MoneyNotEnoughDialog::purgeSharedMoneyNotEnoughDialog},
    {"SettingDialog", &SettingDialog::purgeSharedSettingDialog},
    {"TopBar", &TopBar::purgeSharedTopBar},
    {"ArchBar", &ArchBar::purgeSharedArchBar},
    {"EarnGemsDialog", &EarnGemsDialog::purgeSharedEarnGemsDialog},
    {"BuyPropDialog", &BuyPropDialog::purgeSharedBuyPropDialog},
};

// Compares the text exactly, case included. The result points into the static table, so writing
// through it changes what releseAll() runs.
Slot* find(const std::string& name) {
	for (Slot& slot : g_slots) {
		if (name == slot.name) return &slot;
	}
	return nullptr;
}

}  // namespace

void GlobalReleaseUtil::releseAll() {
	for (const Slot& slot : g_slots) {
		if (slot.release) slot.release();
	}
	// What the social gate heard from the host belongs to the process too.
	SocialGate::reset();
}

bool GlobalReleaseUtil::plugIn(const std::string& name, ReleaseFn release) {
	Slot* slot = find(name);
	if (!slot) return false;
	// Replaces any function already there; passing null empties the slot again, so isPlugged()
	// turns false and releseAll() skips it.
	slot->release = release;
	return true;
}

// Lists empty slots as well, so a name here does not mean that something is released for it.
std::vector<std::string> GlobalReleaseUtil::order() {
	std::vector<std::string> names;
	names.reserve(std::size(g_slots));
	for (const Slot& slot : g_slots)
		names.emplace_back(slot.name);
	return names;
}

bool GlobalReleaseUtil::isPlugged(const std::string& name) {
	const Slot* slot = find(name);
	return slot && slot->release;
}
