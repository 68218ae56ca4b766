/*
 * Sends purchase and offer-wall requests to the host and credits what comes back. init fills the
 * HostHandlers slots, so host answers arrive at the callbacks here through the singleton. A
 * checkout is written to the store before the host is asked, and a success counts only if it
 * matches a stored request. Credits go to the open shop dialog, or else are added to a pending
 * amount in the store.
 */
#include "services/Payment.h"

#include <algorithm>
#include <string>

#include "base/Log.h"
#include "dialogs/BuyCoinsDialog.h"
#include "dialogs/BuyGemsDialog.h"
#include "profile/DataManager.h"
#include "profile/GameData.h"
#include "profile/SaveKeys.h"
#include "services/DataAnalysis.h"
#include "services/Host.h"
#include "services/HostHandlers.h"
#include "store/SavedData.h"

namespace {

// The one place the instance pointer lives; returning a reference lets callers set and clear it.
Payment*& slot() {
	static Payment* payment = nullptr;
	return payment;
}

// A pack's gems in the economy the store last saw: the plain "isNewUser".
int storedPackGems(int pack) {
	// Only packs 0 to 5 get here, since checkOutCallBack handles the revive before asking for
	// gems. A missing key counts as a new user.
	const bool isNew = DataManager::getBoolForKey(SaveKeys::kIsNewUser, true);
	return isNew ? GameData::NewBuyGemsAdd[pack] : GameData::buyGemsAdd[pack];
}

int readPending(const char* key) {
	return std::max(DataManager::getIntegerForKey(key, 0), 0);
}

void addPending(const char* key, int amount) {
	// Summed in 64 bits and capped, so 2147483000 pending plus 1000000 gives 2147483647 instead of
	// overflowing.
	const long long sum = static_cast<long long>(readPending(key)) + amount;
	DataManager::setIntegerForKey(key, static_cast<int>(std::min<long long>(sum, INT32_MAX)));
	mv::SavedData::store().flush();
}

}  // namespace

Payment* Payment::sharedPayment() {
	if (!slot()) {
		auto* payment = new Payment();
		payment->init();
		slot() = payment;
	}
	return slot();
}

void Payment::purgeSharedPayment() {
	Payment* payment = slot();
	if (!payment) return;
	// Cleared before the release, so nothing can fetch the object through slot() while it is being
	// destroyed.
	slot() = nullptr;
	HostHandlers& h = HostHandlers::slots();
	// These are the six slots init fills. A receiver left behind could create a new Payment at the
	// next host call, because most of them go through sharedPayment().
	h.paySuccess = nullptr;
	h.payFail = nullptr;
	h.offerWallCallBack = nullptr;
	h.gemsOfferWallCallBack = nullptr;
	h.quit = nullptr;
	h.setCutoffString = nullptr;
	payment->release();
}

bool Payment::hasSharedPayment() {
	return slot() != nullptr;
}

bool Payment::init() {
	// The receivers look the singleton up at each call: they never outlive it
	// in a way that matters, and a purge takes them out.
	HostHandlers& h = HostHandlers::slots();
	h.paySuccess = [](int item) { Payment::sharedPayment()->checkOutCallBack(item); };
	h.payFail = [] { Payment::sharedPayment()->checkOutCallBack(-1); };
	h.offerWallCallBack = [](int coins) { Payment::sharedPayment()->offerWallCallBack(coins); };
	h.gemsOfferWallCallBack = [](int gems) { Payment::sharedPayment()->gemsOfferWallCallBack(gems); };
	h.quit = [] { Payment::sharedPayment()->quitGame(); };
	h.setCutoffString = [](const std::string& text) { BuyGemsDialog::setCutoffString(text); };

	// Requests made before the last exit may still be answered.
	const std::string saved = mv::SavedData::store().getString(SaveKeys::kPurchasesInFlight, "");
	size_t from = 0;
	while (from < saved.size()) {
		size_t cut = saved.find(',', from);
		if (cut == std::string::npos) cut = saved.size();
		const std::string field = saved.substr(from, cut - from);
		from = cut + 1;
		// Each entry is a single digit, so the format holds while kItemCount is at most 10. A
		// saved "0,6,3" gives the requests 0, 6 and 3 in that order; entries beyond kMaxInFlight
		// are dropped as well.
		if (field.size() == 1 && field[0] >= '0' && field[0] < '0' + kItemCount && m_inFlight.size() < kMaxInFlight) {
			m_inFlight.push_back(field[0] - '0');
		} else {
			mv::Log::warn("payment", "saved purchase request '%s' is not a store item; dropped", field.c_str());
		}
	}
	return true;
}

void Payment::writeInFlight() const {
	std::string text;
	for (const int item : m_inFlight) {
		if (!text.empty()) text += ',';
		text += static_cast<char>('0' + item);
	}
	mv::SavedData::store().setString(SaveKeys::kPurchasesInFlight, text);
}

// --- Store ---

void Payment::doCheckOutAction(int item) {
	if (item < 0 || item >= kItemCount) {
		mv::Log::warn("payment", "no store item %d; nothing asked", item);
		return;
	}
	// Once its request is pushed out here, a late success for it is ignored unless the same item
	// is still in flight from another request.
	if (m_inFlight.size() >= kMaxInFlight) m_inFlight.pop_front();
	m_inFlight.push_back(item);
	// Stored and flushed before the host is asked, so an answer finds its request even if it
	// arrives during the call or after a restart.
	writeInFlight();
	mv::SavedData::store().flush();
	Host::get().doCheckOutAction(item);
}

void Payment::checkOutCallBack(int item) {
	if (item == -1) {
		// The host does not say which purchase failed: the oldest one did.
		if (!m_inFlight.empty()) m_inFlight.pop_front();
		writeInFlight();
		mv::SavedData::store().flush();
		return;
	}
	if (item < 0 || item >= kItemCount) {
		mv::Log::warn("payment", "purchase report for unknown item %d ignored", item);
		return;
	}
	// Takes the oldest request for this item. With 0, 3, 3 in flight, two reports of item 3 are
	// accepted and a third is ignored.
	const auto request = std::find(m_inFlight.begin(), m_inFlight.end(), item);
	if (request == m_inFlight.end()) {
		mv::Log::warn("payment", "purchase report for item %d without a request in flight ignored", item);
		return;
	}
	m_inFlight.erase(request);
	// Answered: the credit below flushes this with it.
	writeInFlight();

	if (item == kReviveItem) {
		// A revive adds no stored credit, so the shortened request list has to be flushed here.
		mv::SavedData::store().flush();
		// Called through a copy, because the receiver may clear or replace m_revive while it runs.
		if (std::function<void()> revive = m_revive) {
			revive();
		} else {
			DataAnalysis::successSaveme();  // the play is gone: only reported
		}
		return;
	}
	if (BuyGemsDialog::isDialogInit) {
		BuyGemsDialog::sharedBuyGemsDialog()->buyGemsCallBack(item);
		return;
	}
	addPendingGems(storedPackGems(item));
}

// --- Offer walls ---

void Payment::showOfferwall() {
	Host::get().showOfferWall();
}

void Payment::showGemsOfferwall() {
	Host::get().showGemsOfferWall();
}

// Accepts 1 to kMaxOfferWallPay inclusive. Unlike purchases, payments are not matched to a
// request, so each report in range is credited.
void Payment::offerWallCallBack(int coins) {
	if (coins < 1 || coins > kMaxOfferWallPay) {
		mv::Log::warn("payment", "offer wall paid %d coins; ignored", coins);
		return;
	}
	if (BuyCoinsDialog::isDialogInit) {
		BuyCoinsDialog::sharedBuyCoinsDialog()->offerwallCallBack(coins);
		return;
	}
	addPendingCoins(coins);
}

void Payment::gemsOfferWallCallBack(int gems) {
	if (gems < 1 || gems > kMaxOfferWallPay) {
		mv::Log::warn("payment", "gem offer wall paid %d gems; ignored", gems);
		return;
	}
	if (BuyGemsDialog::isDialogInit) {
		BuyGemsDialog::sharedBuyGemsDialog()->gemsOfferwallCallBack(gems);
		return;
	}
	addPendingGems(gems);
}

// --- Host screens ---

void Payment::showRate() {
	Host::get().showRate();
}

void Payment::showEnableDialog() {
	Host::get().showEnableDialog();
}

void Payment::showGameShow() {
	Host::get().showGameShow();
}

void Payment::showQuit() {
	Host::get().showQuit();
}

void Payment::quitGame() {
	// The copy keeps the target alive if running it replaces m_quit or purges this object.
	if (std::function<void()> quit = m_quit) quit();
}

// --- Notifications ---

void Payment::setNotiSwitch(bool on) {
	Host::get().setNotiSwitch(on);
}

bool Payment::isNotiOn() {
	return Host::get().isNotiOn();
}

// --- Pending credits ---

int Payment::pendingGems() {
	return readPending(SaveKeys::kPendingGems);
}

int Payment::pendingCoins() {
	return readPending(SaveKeys::kPendingCoins);
}

void Payment::addPendingGems(int gems) {
	addPending(SaveKeys::kPendingGems, gems);
}

void Payment::addPendingCoins(int coins) {
	addPending(SaveKeys::kPendingCoins, coins);
}
