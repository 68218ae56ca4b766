/*
 * Checks the HostEntry functions through which the platform calls into the game, and the Host
 * object through which the game calls out. Entry points either compute from saved data, set
 * UserData flags, or pass their arguments to a function held in HostHandlers::slots(). An empty
 * slot drops the call. The last test swaps the fixture's recording host out and back in to see
 * what answers in between.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "profile/DataManager.h"
#include "profile/ProfileTestFixture.h"
#include "profile/UserData.h"
#include "services/Host.h"
#include "services/HostEntryPoints.h"
#include "services/HostHandlers.h"
#include "store/SavedData.h"
#include "support/LogCapture.h"

namespace mv::test {
namespace {

using HostEntryPointsTest = GameStateTest;

TEST_F(HostEntryPointsTest, RemainingLifeTimeComesFromTheSavedLives) {
	// One row of saved state. The value -99 leaves a key unwritten, which differs from a stamp of
	// -1: that one is written and then counts as zero.
	struct Case {
		const char* what;
		int lives;  // saved "d_ln", or -99 for none
		int stamp;  // saved "lalt", or -99 for none
		int now;
		int expected;
	};
	// The wait is 1800 for each life missing from five, less the time since the stamp, and not
	// below 0. Two lives saved at 1000 and asked at 1100 give 3 * 1800 - 100 = 5300; three lives
	// asked at 9000 give 3600 - 8000, so 0. Full lives give 0 even with the stamp ahead of now. In
	// the last row 9000 + 2147483000 exceeds an int, so the result stops at 2147483647.
	const Case cases[] = {
	    {"nothing saved: full", -99, -99, 500, 0},
	    {"full lives", 5, 1000, 500, 0},
	    {"one missing, period just started", 4, 1000, 1000, 1800},
	    {"one missing, half way", 4, 1000, 1900, 900},
	    {"three missing", 2, 1000, 1100, 3 * 1800 - 100},
	    {"overdue", 3, 1000, 9000, 0},
	    {"no stamp counts from zero", 4, -1, 100, 1700},
	    {"negative lives count as none", -3, 0, 0, 5 * 1800},
	    {"huge stamp does not overflow", 0, 2147483000, 0, 2147483647},
	};
	for (const Case& c : cases) {
		SavedData::closeForTests();
		if (c.lives != -99) DataManager::setIntegerForKey("d_ln", c.lives);
		if (c.stamp != -99) SavedData::store().setInt("lalt", c.stamp);
		EXPECT_EQ(HostEntry::nativeRemainLifeTime(c.now), c.expected) << c.what;
	}
}

TEST_F(HostEntryPointsTest, HostSwitchesSetTheProfileFlags) {
	// Each flag is driven to false and then true, so a check cannot pass merely on the value the
	// flag started with. Note that nativeSetNewVersion writes isNewUser.
	HostEntry::nativeSetNotiSwitch(false);
	EXPECT_FALSE(UserData::isNotificationOn);
	HostEntry::nativeSetNotiSwitch(true);
	EXPECT_TRUE(UserData::isNotificationOn);
	HostEntry::nativeSetNewVersion(false);
	EXPECT_FALSE(UserData::isNewUser);
	HostEntry::nativeSetNewVersion(true);
	EXPECT_TRUE(UserData::isNewUser);
}

TEST_F(HostEntryPointsTest, LaterCallBacksReachTheirHandlers) {
	// One list shared by the handlers, so the final comparison checks the slot reached, the
	// argument passed and the order together. The handlers must run inside the entry call, since
	// the list is compared straight after the last one.
	std::vector<std::string> got;
	HostHandlers& slots = HostHandlers::slots();
	slots.fbSetUserInfo = [&](const std::string& s) { got.push_back("user " + s); };
	slots.fbFriendScoreString = [&](const std::string& s) { got.push_back("scores " + s); };
	slots.fbRequestsString = [&](const std::string& s) { got.push_back("requests " + s); };
	slots.fbSetAllFriends = [&](const std::string& s) { got.push_back("friends " + s); };
	slots.fbNetworkReady = [&](int n) { got.push_back("network " + std::to_string(n)); };
	slots.fbPublishActionReady = [&](int n) { got.push_back("publish " + std::to_string(n)); };
	slots.fbSetCachePath = [&](const std::string& s) { got.push_back("cache " + s); };
	slots.fbDeleteCallBack = [&] { got.push_back("deleted"); };
	slots.fbSeverTimeAndLocalTime = [&](int64_t server, int local) {
		got.push_back("time " + std::to_string(server) + " " + std::to_string(local));
	};
	slots.paySuccess = [&](int n) { got.push_back("paid " + std::to_string(n)); };
	slots.payFail = [&] { got.push_back("pay failed"); };
	slots.offerWallCallBack = [&](int n) { got.push_back("coins " + std::to_string(n)); };
	slots.gemsOfferWallCallBack = [&](int n) { got.push_back("gems " + std::to_string(n)); };
	slots.quit = [&] { got.push_back("quit"); };
	slots.setCutoffString = [&](const std::string& s) { got.push_back("sale " + s); };

	HostEntry::nativeFBsetUserInfo("42");
	HostEntry::nativeFBfriendScoreString("[]");
	HostEntry::nativeFBrequestsString("{}");
	HostEntry::nativeFBsetAllFriends("[1]");
	HostEntry::nativeFBnetworkReady(1);
	HostEntry::nativeFBpublishActionReady(0);
	HostEntry::nativeFBsetCachePath("/c/");
	HostEntry::nativeFBdeleteCallBack();
	// The server time needs more than 32 bits; narrowing it to int anywhere on the way would
	// change the text recorded.
	HostEntry::nativeFBseverTimeAndLocalTime(1767225600123LL, 77);
	HostEntry::nativePaySuccess(3);
	HostEntry::nativePayFail();
	HostEntry::nativeOfferWallCallBack(250);
	HostEntry::nativeGemsOfferWallCallBack(9);
	HostEntry::nativeQuit();
	HostEntry::nativeSetCutoffString("50% off");
	const std::vector<std::string> expected = {
	    "user 42",   "scores []", "requests {}",           "friends [1]", "network 1",  "publish 0",
	    "cache /c/", "deleted",   "time 1767225600123 77", "paid 3",      "pay failed", "coins 250",
	    "gems 9",    "quit",      "sale 50% off",
	};
	EXPECT_EQ(got, expected);
}

TEST_F(HostEntryPointsTest, UnhandledCallBacksAreLoggedWithoutTheirArgumentsAndDropped) {
	// Depends on the slots being empty when the test starts, so no handlers are set here.
	LogCapture log;
	HostEntry::nativeFBsetUserInfo("secret-user-id");
	HostEntry::nativePaySuccess(2);
	HostEntry::nativePayFail();  // has no effect by contract: not even a log line
	// An exact count, so a line logged by nativePayFail would fail the test.
	EXPECT_EQ(log.lines().size(), 2u);
	EXPECT_TRUE(log.contains("nativeFBsetUserInfo"));
	EXPECT_TRUE(log.contains("nativePaySuccess"));
	// The argument can be a user's id, so the log may name the entry point but not what it was
	// given.
	EXPECT_FALSE(log.contains("secret-user-id"));
}

TEST_F(HostEntryPointsTest, QuietHostStandsInUntilOneIsInstalled) {
	Host* recording = Host::install(nullptr);
	EXPECT_EQ(recording, &host);
	EXPECT_TRUE(Host::get().isNotiOn());
	Host::get().analyticalData("Login", "{}", true);  // goes nowhere
	EXPECT_EQ(Host::install(&host), nullptr);
	host.setClock(41);
	host.advanceClock(1);
	EXPECT_EQ(Host::get().getElapsedRealSec(), 42);
	// Set to false because the quiet host answers true, which shows that the reply now comes from
	// the recording host.
	host.setNotiOn(false);
	EXPECT_FALSE(Host::get().isNotiOn());
	Host::get().FBsendGift("1,2", 0);
	ASSERT_EQ(host.callsOf("FBsendGift").size(), 1u);
	// Arguments are recorded as text: the number 0 becomes "0", and the list "1,2" stays a single
	// argument.
	EXPECT_EQ(host.callsOf("FBsendGift")[0].args, (std::vector<std::string>{"1,2", "0"}));
	// Confirms that the event sent while the quiet host was in place did not reach this one.
	EXPECT_EQ(host.count("analyticalData"), 0);
}

}  // namespace
}  // namespace mv::test
