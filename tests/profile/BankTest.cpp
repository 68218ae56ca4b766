/*
 * Exercises the Bank singleton's gem and coin balances and the guarded integer: spending, adding,
 * repairing a negative balance and detecting a value edited outside the setters. Balances are set
 * first and then changed, because the singleton carries them from one loop pass to the next.
 */
#include <climits>

#include <gtest/gtest.h>

#include "profile/Bank.h"
#include "profile/GuardedInt.h"
#include "profile/ProfileTestFixture.h"
#include "support/LogCapture.h"

namespace mv::test {
namespace {

using BankTest = GameStateTest;

TEST_F(BankTest, SpendingFollowsTheBalance) {
	struct Case {
		int balance;
		int spend;
		bool ok;
		int after;
	};
	const Case cases[] = {
	    {10, 0, true, 10}, {10, -1, false, 10}, {10, 11, false, 10},
	    {10, 10, true, 0}, {10, 3, true, 7},    {0, 1, false, 0},
	};
	for (const Case& c : cases) {
		Bank& bank = Bank::getInstance();
		bank.setGems(c.balance);
		bank.setCoins(c.balance);
		EXPECT_EQ(bank.costGems(c.spend), c.ok) << c.balance << " - " << c.spend;
		EXPECT_EQ(bank.getGems(), c.after);
		EXPECT_EQ(bank.costCoins(c.spend), c.ok) << c.balance << " - " << c.spend;
		EXPECT_EQ(bank.getCoins(), c.after);
	}
}

TEST_F(BankTest, AddingIgnoresNegativesAndNeverWraps) {
	Bank& bank = Bank::getInstance();
	bank.setGems(7);
	bank.addGems(-5);
	EXPECT_EQ(bank.getGems(), 7);
	bank.addGems(5);
	EXPECT_EQ(bank.getGems(), 12);
	// One below the maximum plus 10 would overflow an int, so the sum stops at INT_MAX, and the
	// integrity check still holds afterwards.
	bank.setCoins(INT_MAX - 1);
	bank.addCoins(10);
	EXPECT_EQ(bank.getCoins(), INT_MAX);
	EXPECT_TRUE(bank.checkBank());
}

TEST_F(BankTest, NegativeLoadedBalanceBecomesZeroWithAWarning) {
	LogCapture log;
	Bank::getInstance().setCoins(-40);
	EXPECT_EQ(Bank::getInstance().getCoins(), 0);
	EXPECT_EQ(log.warnings("bank"), 1);
}

TEST_F(BankTest, GuardNoticesAnEditedValue) {
	GuardedInt guarded(0x1234u, 50);
	EXPECT_TRUE(guarded.isIntact());
	EXPECT_EQ(guarded.get(), 50);
	guarded.tamperForTests(5000);
	EXPECT_FALSE(guarded.isIntact());
	guarded.set(5000);
	EXPECT_TRUE(guarded.isIntact());
}

TEST_F(BankTest, EditedBalanceEndsTheGameOnTheNextChange) {
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	Bank::getInstance().setCoins(10);
	Bank::getInstance().tamperCoinsForTests(100000);
	EXPECT_DEATH(Bank::getInstance().addCoins(1), "wallet failed its integrity check");
	// Each death statement runs in a child process, so the edited coins are still in place here.
	// Spending zero gems fails too, so a gem change also checks the coins.
	EXPECT_DEATH(Bank::getInstance().costGems(0), "wallet failed its integrity check");
}

}  // namespace
}  // namespace mv::test
