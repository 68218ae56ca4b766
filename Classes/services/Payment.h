// Payment: the game's side of everything the host sells or shows: gem packs
// and the revive bought through the host's store, the coin and gem offer
// walls, the rate prompt, the notification switch, two promotional screens
// and the quit confirmation.
//
// A reference-counted singleton made by sharedPayment() (which also puts its
// receivers into HostHandlers) and released by purgeSharedPayment(). It only
// starts host actions and credits what the host reports back: a gem pack goes
// to the open gem shop or waits in "ptgs", offer-wall coins go to the coin
// shop or wait in "ptcs", so nothing paid is lost while no shop exists, even
// across restarts.
//
// Every checkout is a request in flight until the host answers it; a success
// with no matching request (a duplicate report) is logged and ignored, so one
// purchase never credits twice. The requests in flight are kept in the store
// ("ptrq"), so a purchase the host confirms after a restart still counts.
// Frame-loop thread only.
#pragma once

#include <deque>
#include <functional>

#include "base/Ref.h"

class Payment : public mv::Ref {
public:
	// Store items: 0..5 the gem packs, 6 the revive during a play.
	static constexpr int kReviveItem = 6;
	static constexpr int kItemCount = 7;
	// A single offer-wall payment above this is not believed.
	static constexpr int kMaxOfferWallPay = 1000000;
	// Requests kept in flight at most; the oldest goes first.
	static constexpr size_t kMaxInFlight = 16;

	// --- The instance ---

	static Payment* sharedPayment();
	// Takes the receivers out of HostHandlers and releases the object.
	static void purgeSharedPayment();
	static bool hasSharedPayment();

	// --- Store ---

	// Asks the host to sell item 0..6 and remembers the request (other items
	// are logged and refused).
	void doCheckOutAction(int item);
	// The host's answer: an item 0..6 bought, -1 a failure (forgets the oldest
	// request). Packs reach the gem shop or "ptgs"; the revive reaches the
	// revive receiver, or is only reported when no play takes it.
	void checkOutCallBack(int item);
	// Requests not answered yet.
	size_t pendingRequests() const { return m_inFlight.size(); }

	// Who takes a confirmed revive: the open game-over dialog sets itself and
	// clears it (empty) when it closes. It reports the event itself.
	void setReviveReceiver(std::function<void()> receiver) { m_revive = std::move(receiver); }
	const std::function<void()>& getReviveReceiver() const { return m_revive; }

	// --- Offer walls ---

	void showOfferwall();
	void showGemsOfferwall();
	// What a wall paid; below 1 or above kMaxOfferWallPay: logged and ignored.
	void offerWallCallBack(int coins);
	void gemsOfferWallCallBack(int gems);

	// --- Host screens ---

	void showRate();
	void showEnableDialog();
	void showGameShow();
	void showQuit();
	// Who quits when the host confirms (the main scene); empty: nobody.
	void setQuitTarget(std::function<void()> quit) { m_quit = std::move(quit); }
	// Runs the quit target when one is set.
	void quitGame();

	// --- Notifications ---

	void setNotiSwitch(bool on);
	bool isNotiOn();

	// --- Pending credits (scrambled "ptgs" / "ptcs"; negative reads as 0) ---

	static int pendingGems();
	static int pendingCoins();
	// Adds to a pending key and flushes.
	static void addPendingGems(int gems);
	static void addPendingCoins(int coins);

	bool init();

private:
	Payment() = default;
	~Payment() override = default;

	// The requests in flight into the store, unflushed (the change that goes
	// with them flushes).
	void writeInFlight() const;

	std::deque<int> m_inFlight;
	std::function<void()> m_revive;
	std::function<void()> m_quit;
};
