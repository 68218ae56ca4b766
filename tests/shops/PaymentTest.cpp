// Payment: routing of what the host sells and pays, pending credits that wait
// for a shop (also across a relaunch), and host reports that must not credit.
#include <gtest/gtest.h>

#include "shops/ShopFixture.h"
#include "store/SavedData.h"
#include "support/LogCapture.h"

namespace mv::test {
namespace {

// Drives the host entry points against a real Payment and checks the wallet, the saved data and
// the recorded host calls. A checkout registers a request, a matching success turns it into
// pending gems, and building the gem shop moves the pending sum into the wallet; offer wall pay
// waits the same way for its own shop. Pending sums and requests in flight outlive relaunch(),
// which discards the singletons and reads the profile again. The remaining cases cover refused
// reports, revives, quitting and plain forwarding to the host.
class PaymentTest : public ShopFixture {
protected:
	Payment& payment() { return *Payment::sharedPayment(); }
	// A checkout the sandbox confirms at once.
	void buy(int item) {
		// The request has to come first: a success with no request in flight credits nothing.
		payment().doCheckOutAction(item);
		HostEntry::nativePaySuccess(item);
	}
};

TEST_F(PaymentTest, APackConfirmedBeforeTheShopWasEverBuiltWaitsAndIsCreditedOnceInTheEconomyStored) {
	DataManager::setBoolForKey(SaveKeys::kIsNewUser, false);
	const int before = gems();
	buy(2);
	EXPECT_EQ(Payment::pendingGems(), 35);
	EXPECT_EQ(gems(), before);
	EXPECT_EQ(host.count("doCheckOutAction"), 1);

	BuyGemsDialog::sharedBuyGemsDialog();
	EXPECT_EQ(gems(), before + 35);  // no sale, no first-purchase bonus
	EXPECT_EQ(savedGems(), before + 35);
	EXPECT_EQ(Payment::pendingGems(), 0);
	EXPECT_FALSE(BuyGemsDialog::isFirstBuyReward);
	// Built again later in the process: nothing more.
	BuyGemsDialog::purgeSharedBuyGemsDialog();
	// The first build must have emptied the pending sum, or this one would credit the 35 gems
	// again.
	BuyGemsDialog::sharedBuyGemsDialog();
	EXPECT_EQ(gems(), before + 35);
}

// Two packs add up in one pending sum, which a single build of the shop pays out. The second
// relaunch then shows that both the credit and the emptied pending sum were saved.
TEST_F(PaymentTest, ACreditConfirmedBeforeARelaunchIsFoundByTheFirstShopOfTheNewProcess) {
	const int before = gems();
	buy(0);
	buy(4);
	const int pending = GameData::NewBuyGemsAdd[0] + GameData::NewBuyGemsAdd[4];
	EXPECT_EQ(Payment::pendingGems(), pending);

	relaunch();
	EXPECT_EQ(gems(), before);
	BuyGemsDialog::sharedBuyGemsDialog();
	EXPECT_EQ(gems(), before + pending);
	relaunch();
	EXPECT_EQ(gems(), before + pending);
	EXPECT_EQ(Payment::pendingGems(), 0);
}

TEST_F(PaymentTest, ARequestMadeBeforeARelaunchIsStillAnsweredOnceAfterIt) {
	payment().doCheckOutAction(3);
	payment().doCheckOutAction(6);
	relaunch();
	EXPECT_EQ(payment().pendingRequests(), 2u);
	HostEntry::nativePaySuccess(3);
	EXPECT_EQ(Payment::pendingGems(), GameData::NewBuyGemsAdd[3]);
	relaunch();
	EXPECT_EQ(payment().pendingRequests(), 1u);  // the revive is still asked for
	LogCapture log;
	// Item 3 has already been answered, so this repeat finds no request: the pending gems stay at
	// one pack and one warning is logged.
	HostEntry::nativePaySuccess(3);
	EXPECT_EQ(Payment::pendingGems(), GameData::NewBuyGemsAdd[3]);
	EXPECT_EQ(log.warnings("payment"), 1);
}

TEST_F(PaymentTest, ADamagedListOfRequestsKeepsWhatItCanRead) {
	SavedData::store().setString(SaveKeys::kPurchasesInFlight, "2,x,9,,5");
	LogCapture log;
	relaunch();
	EXPECT_EQ(payment().pendingRequests(), 2u);
	// Of the five entries, 2 and 5 are kept; x, the unknown item 9 and the empty entry cost one
	// warning each.
	EXPECT_EQ(log.warnings("payment"), 3);
	HostEntry::nativePaySuccess(5);
	EXPECT_EQ(Payment::pendingGems(), GameData::NewBuyGemsAdd[5]);
}

TEST_F(PaymentTest, OfferWallCoinsWaitInPtcsUntilTheCoinShopIsBuilt) {
	HostEntry::nativeOfferWallCallBack(50);
	HostEntry::nativeOfferWallCallBack(30);
	EXPECT_EQ(Payment::pendingCoins(), 80);
	relaunch();
	const int before = coins();
	BuyCoinsDialog::sharedBuyCoinsDialog();
	EXPECT_EQ(coins(), before + 80);
	EXPECT_EQ(Payment::pendingCoins(), 0);
	EXPECT_EQ(DataManager::getIntegerForKey(SaveKeys::kCoins, -1), before + 80);
	ASSERT_EQ(host.count("showToast"), 1);
	EXPECT_EQ(host.callsOf("showToast")[0].args[0], "Get 80 coins from Offerwall");

	// With the shop there, a payment goes straight to the wallet.
	HostEntry::nativeOfferWallCallBack(20);
	EXPECT_EQ(coins(), before + 100);
	EXPECT_EQ(Payment::pendingCoins(), 0);
	// Three payments leave two events, which fits the waiting 50 and 30 being reported once as a
	// sum and the direct 20 on its own.
	EXPECT_EQ(events("Get_Offerwall_Reward"), 2);
}

TEST_F(PaymentTest, GemOfferWallGemsWaitInPtgsOrGoToTheOpenShopWithAToast) {
	HostEntry::nativeGemsOfferWallCallBack(7);
	EXPECT_EQ(Payment::pendingGems(), 7);
	const int before = gems();
	BuyGemsDialog::sharedBuyGemsDialog();
	EXPECT_EQ(gems(), before + 7);
	HostEntry::nativeGemsOfferWallCallBack(3);
	EXPECT_EQ(gems(), before + 10);
	EXPECT_EQ(savedGems(), before + 10);
	// Only the 3 gems paid with the shop open are announced; the 7 that waited were credited
	// without a toast.
	ASSERT_EQ(host.count("showToast"), 1);
	EXPECT_EQ(host.callsOf("showToast")[0].args[0], "Get 3 gems from Offerwall");
}

TEST_F(PaymentTest, ReportsThatDoNotMatchARequestOrAreNotBelievedAreLoggedAndCreditNothing) {
	struct Case {
		const char* what;
		void (*report)(Payment&);
		int creditedGems;  // by the part of the case that is a real purchase
	};
	// Each case must log exactly one warning and leave no request behind. The cases share one
	// profile, so gems are compared as a difference: the pack credited by the fourth case is still
	// pending when the later ones run.
	const Case cases[] = {
	    {"unknown item", [](Payment&) { HostEntry::nativePaySuccess(7); }, 0},
	    {"negative item", [](Payment&) { HostEntry::nativePaySuccess(-5); }, 0},
	    {"no request in flight", [](Payment&) { HostEntry::nativePaySuccess(1); }, 0},
	    {"second success of one request",
	     [](Payment& p) {
		     p.doCheckOutAction(1);
		     HostEntry::nativePaySuccess(1);
		     HostEntry::nativePaySuccess(1);
	     },
	     GameData::NewBuyGemsAdd[1]},
	    {"failed request, then a success for it",
	     [](Payment& p) {
		     p.doCheckOutAction(3);
		     // The failure names no item, yet it has to clear the request, so the late success for
		     // item 3 counts as unasked for.
		     HostEntry::nativePayFail();
		     HostEntry::nativePaySuccess(3);
	     },
	     0},
	    {"negative coins", [](Payment&) { HostEntry::nativeOfferWallCallBack(-50); }, 0},
	    {"zero coins", [](Payment&) { HostEntry::nativeOfferWallCallBack(0); }, 0},
	    {"absurd coins", [](Payment&) { HostEntry::nativeOfferWallCallBack(2000000000); }, 0},
	    {"absurd gems", [](Payment&) { HostEntry::nativeGemsOfferWallCallBack(Payment::kMaxOfferWallPay + 1); }, 0},
	    {"unknown checkout", [](Payment& p) { p.doCheckOutAction(9); }, 0},
	};
	for (const Case& c : cases) {
		LogCapture log;
		const int pendingGems = Payment::pendingGems();
		c.report(payment());
		EXPECT_EQ(Payment::pendingGems() - pendingGems, c.creditedGems) << c.what;
		EXPECT_EQ(Payment::pendingCoins(), 0) << c.what;
		EXPECT_EQ(log.warnings("payment"), 1) << c.what;
		EXPECT_EQ(payment().pendingRequests(), 0u) << c.what;
	}
	EXPECT_EQ(host.count("doCheckOutAction"), 2);  // item 9 never reached the host
}

TEST_F(PaymentTest, AReviveConfirmedWithNoPlayOnlyReportsAndAReviveReceiverTakesItWhileSet) {
	buy(Payment::kReviveItem);
	EXPECT_EQ(events("Success_Save_Me"), 1);
	int revives = 0;
	payment().setReviveReceiver([&revives] { ++revives; });
	buy(Payment::kReviveItem);
	EXPECT_EQ(revives, 1);
	EXPECT_EQ(events("Success_Save_Me"), 1);  // the receiver reports its own
	EXPECT_EQ(Payment::pendingGems(), 0);
}

TEST_F(PaymentTest, QuitRunsOnlyOnceATargetIsRegistered) {
	HostEntry::nativeQuit();
	int quits = 0;
	payment().setQuitTarget([&quits] { ++quits; });
	HostEntry::nativeQuit();
	// A count of 1 also shows that the earlier quit was dropped; one kept for the target would
	// have made it 2.
	EXPECT_EQ(quits, 1);
}

TEST_F(PaymentTest, HostScreensAndTheNotificationSwitchGoToTheHost) {
	payment().showRate();
	payment().showEnableDialog();
	payment().showGameShow();
	payment().showQuit();
	payment().showOfferwall();
	payment().showGemsOfferwall();
	payment().setNotiSwitch(false);
	// The state is set on the recording host, so isNotiOn() can only read false here by asking the
	// host or by remembering the switch.
	host.setNotiOn(false);
	EXPECT_FALSE(payment().isNotiOn());
	const char* const names[] = {"showRate",      "showEnableDialog",  "showGameShow", "showQuit",
	                             "showOfferWall", "showGemsOfferWall", "setNotiSwitch"};
	for (const char* name : names)
		EXPECT_EQ(host.count(name), 1) << name;
}

}  // namespace
}  // namespace mv::test
