// Bank: the player's wallet of coins and gems, a process-wide singleton made
// during static initialisation.
//
// The balances are held guarded in memory; a balance changed outside the game
// ends the application through IntegrityGuard the next time it is checked.
// The wallet never saves itself: callers run DataManager::saveBank() after
// every change. Frame-loop thread only.
#pragma once

#include "profile/GuardedInt.h"

class Bank {
public:
	// The wallet; after releaseInstance() the next call makes a fresh one.
	static Bank& getInstance();
	// Deletes the wallet if it exists (application shutdown).
	static void releaseInstance();
	static bool hasInstance();

	// --- Balances ---

	int getCoins() const { return m_coins.get(); }
	int getGems() const { return m_gems.get(); }
	// Set a balance when loading; a negative one is stored as 0, with a warning.
	void setCoins(int coins);
	void setGems(int gems);
	// Re-arms the guard over both balances as they are now (after loading).
	void initBankVerify();

	// --- Checked changes ---

	// True when both balances are intact; a failed check ends the application
	// and does not return.
	bool checkBank() const;
	// Adds n (a negative n is ignored) after the check.
	void addCoins(int n);
	void addGems(int n);
	// Spends n: false, with nothing changed, when n is negative or above the
	// balance; otherwise checks, subtracts and returns true.
	bool costCoins(int n);
	bool costGems(int n);

	// Changes a balance behind the guard, as a memory editor would (tests).
	void tamperCoinsForTests(int coins) { m_coins.tamperForTests(coins); }

private:
	Bank() = default;

	static void addTo(GuardedInt& balance, int n);
	bool costFrom(GuardedInt& balance, int n);

	GuardedInt m_coins{0x43c0a1d5u};
	GuardedInt m_gems{0x9e5ab07fu};
};
