/*
 * Checks the analytics events that DataAnalysis sends to the host and the counters it keeps in
 * SavedData. A test fires calls, drains the recorded host calls through sent(), and compares event
 * names and JSON as exact text, so key order and spacing count. Events that carry a count send the
 * value from before the call and then raise the stored counter. Counters carry over from one call
 * to the next within a test, so the order of calls decides the numbers expected further down.
 */
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "profile/ProfileTestFixture.h"
#include "services/DataAnalysis.h"
#include "store/SavedData.h"
#include "support/LogCapture.h"

namespace mv::test {
namespace {

class DataAnalysisTest : public GameStateTest {
protected:
	// The (event, JSON) pairs sent since the last call.
	std::vector<std::pair<std::string, std::string>> sent() {
		std::vector<std::pair<std::string, std::string>> out;
		for (const RecordingHost::Call& call : host.callsOf("analyticalData")) {
			// The recorder holds arguments as text, so the bool flag shows up as "true". Checking
			// it here covers each event that a test reads through sent().
			EXPECT_EQ(call.args.at(2), "true");
			out.emplace_back(call.args.at(0), call.args.at(1));
		}
		// Without this, events already compared would turn up again in the next batch, and the
		// table test below would fail from its second row on.
		host.clear();
		return out;
	}
	// The default of -1 tells a counter that was never written from one stored as 0.
	int counter(const char* key) { return SavedData::store().getInt(key, -1); }
};

using Events = std::vector<std::pair<std::string, std::string>>;

TEST_F(DataAnalysisTest, PlainEventsCarryTheirParameters) {
	struct Case {
		std::function<void()> fire;
		Events expected;
	};
	// Ratios are whole-number divisions: playLastTime(95) sends 95 / 30 = 3 and playScore(250000)
	// sends 250000 / 100000 = 2. upProp and unlockHero send two events, a general one with the
	// first argument in its JSON, then one with that argument in its name. playHero(4, 3) sends
	// one event, with the second argument in the name and the first in the JSON.
	const Case cases[] = {
	    {[] { DataAnalysis::login(3); }, {{"Login", "{\"position\":3}"}}},
	    {[] { DataAnalysis::share(2); }, {{"Share", "{\"type\":2}"}}},
	    {[] { DataAnalysis::invite(5); }, {{"Invite", "{\"position\":5}"}}},
	    {[] { DataAnalysis::sendGift(1); }, {{"Send_Gift", "{\"type\":1}"}}},
	    {[] { DataAnalysis::askPublish(1); }, {{"Ask_Publish", "{\"position\":1}"}}},
	    {[] { DataAnalysis::buyProp(2); }, {{"Buy_Prop", "{\"type\":2}"}}},
	    {[] { DataAnalysis::buyPropDialog(3); }, {{"Buy_Prop_Dialog", "{\"type\":3}"}}},
	    {[] { DataAnalysis::upProp(1, 4); },
	     {{"Up_Prop", "{\"type\":1,\"propLevel\":4}"}, {"Up_Prop_1", "{\"propLevel\":4}"}}},
	    {[] { DataAnalysis::unlockHero(2, 9); },
	     {{"Unlock_Hero", "{\"index\":2,\"level\":9}"}, {"Unlock_Hero_2", "{\"level\":9}"}}},
	    {[] { DataAnalysis::playHero(4, 3); }, {{"Play_Hero_3", "{\"index\":4}"}}},
	    {[] { DataAnalysis::playLastTime(95); }, {{"Play_Last_Time", "{\"time_30\":3}"}}},
	    {[] { DataAnalysis::playScore(250000); }, {{"Play_Score", "{\"score_100000\":2}"}}},
	    {[] { DataAnalysis::playCP(7); }, {{"Play_CP_Count", "{\"count\":7}"}}},
	    {[] { DataAnalysis::showOfferWall(2); }, {{"Show_Offerwall", "{\"position\":2}"}}},
	    {[] { DataAnalysis::showGemsOfferwall(); }, {{"Show_Gems_Offerwall", ""}}},
	    {[] { DataAnalysis::getOfferWallReward(); }, {{"Get_Offerwall_Reward", ""}}},
	    {[] { DataAnalysis::getGemsOfferwall(); }, {{"Get_Gems_Offerwall_Reward", ""}}},
	    {[] { DataAnalysis::showSaveme(); }, {{"Show_Save_Me", ""}}},
	    {[] { DataAnalysis::preSaveme(); }, {{"Pre_Save_Me", ""}}},
	    {[] { DataAnalysis::successSaveme(); }, {{"Success_Save_Me", ""}}},
	};
	for (const Case& c : cases) {
		c.fire();
		// Drained per row, so an extra or missing event is reported against the call that caused
		// it.
		const Events got = sent();
		EXPECT_EQ(got, c.expected) << (c.expected.empty() ? "" : c.expected[0].first);
	}
	EXPECT_TRUE(SavedData::store().keys().empty());  // none of these keeps a counter
}

TEST_F(DataAnalysisTest, BucketedEventsSendTheCountBeforeThisOne) {
	// The count sent is the number of earlier plays divided by 10: play 10 sends 9 / 10 = 0 and
	// play 11 sends 10 / 10 = 1.
	for (int play = 1; play <= 11; ++play) {
		DataAnalysis::playTimes();
		const Events got = sent();
		// An assertion that ends the test, because got[0] below needs an element to exist.
		ASSERT_EQ(got.size(), 1u);
		EXPECT_EQ(got[0], std::make_pair(std::string("Play_Times"),
		                                 std::string(play <= 10 ? "{\"count_10\":0}" : "{\"count_10\":1}")))
		    << play;
	}
	EXPECT_EQ(counter("DAplayTimes"), 11);
	// The raised counter must not be left pending in memory once playTimes() has returned.
	EXPECT_FALSE(SavedData::store().hasUnsavedChanges());

	// Six calls are the fewest that leave the first bucket of five: the last one has five before
	// it, and 5 / 5 = 1.
	for (int i = 0; i < 6; ++i)
		DataAnalysis::showBuyGems(1, 7);
	Events got = sent();
	EXPECT_EQ(got.back(),
	          std::make_pair(std::string("Show_Buy_Gems"), std::string("{\"position\":1,\"level\":7,\"count_5\":1}")));
	// First use of each of these, so the counts start at 0 whatever the bucket size.
	DataAnalysis::showBuyCoins(0, 2);
	DataAnalysis::showBuyLife(2, 3);
	DataAnalysis::showArch();
	DataAnalysis::showSendGift();
	DataAnalysis::showReceiveGift();
	DataAnalysis::newBestScore(12, 3, 2);
	got = sent();
	const Events expected = {
	    {"Show_Buy_Coins", "{\"position\":0,\"level\":2,\"count_5\":0}"},
	    {"Show_Buy_Life", "{\"position\":2,\"level\":3,\"count_5\":0}"},
	    {"Show_Arch", "{\"count_10\":0}"},
	    {"Show_Send_Gift", "{\"count_10\":0}"},
	    {"Show_Receive_Gift", "{\"count_10\":0}"},
	    {"New_Best_Score", "{\"level\":12,\"propUnlockCount\":3,\"heroUnlockCount\":2,\"count\":0}"},
	};
	EXPECT_EQ(got, expected);
	for (const char* key : {"showGemsCount"})
		EXPECT_EQ(counter(key), 6);
	// The stored key names follow no single pattern, some with a DA prefix and some without, so
	// they are spelled out. A counter kept under another name would read as -1 here.
	for (const char* key :
	     {"showCoinsCount", "showLifeCount", "DAshowArch", "DAshowSendGift", "DAshowReceiveGift", "DAnewBestScore"}) {
		EXPECT_EQ(counter(key), 1) << key;
	}
}

// These calls keep two counters, a total and one for the index, and send an event for each. The
// index is part of both the second event's name and its stored key.
TEST_F(DataAnalysisTest, PairedEventsCountInTotalAndPerIndex) {
	DataAnalysis::successBuyGems(3, 5);
	EXPECT_EQ(sent(), (Events{{"Success_Buy_Gems", "{\"index\":3,\"level\":5,\"count\":0}"},
	                          {"Success_Buy_Gems_3", "{\"level\":5,\"count\":0}"}}));
	EXPECT_EQ(counter("successBuyGems"), 1);
	EXPECT_EQ(counter("successBuyGems_3"), 1);

	DataAnalysis::successBuyGems(1, 5);
	DataAnalysis::successBuyGems(3, 6);
	// Two calls give four events, so 2 and 3 belong to the second call. Two purchases came before
	// it in total (indexes 3 and 1) but just one with index 3, hence counts 2 and 1.
	const Events got = sent();
	ASSERT_EQ(got.size(), 4u);
	EXPECT_EQ(got[2].second, "{\"index\":3,\"level\":6,\"count\":2}");
	EXPECT_EQ(got[3], std::make_pair(std::string("Success_Buy_Gems_3"), std::string("{\"level\":6,\"count\":1}")));

	DataAnalysis::preBuyGems(0, 1);
	DataAnalysis::successBuyCoins(2, 1);
	DataAnalysis::successBuyLife(1, 1);
	// The repeated step raises both of its counts from 0 to 1, while the calls above each start
	// their own counters at 0.
	DataAnalysis::saveMe(2);
	DataAnalysis::saveMe(2);
	EXPECT_EQ(sent(), (Events{
	                      {"Pre_Buy_Gems", "{\"index\":0,\"level\":1,\"count\":0}"},
	                      {"Pre_Buy_Gems_0", "{\"level\":1,\"count\":0}"},
	                      {"Success_Buy_Coins", "{\"index\":2,\"level\":1,\"count\":0}"},
	                      {"Success_Buy_Coins_2", "{\"level\":1,\"count\":0}"},
	                      {"Success_Buy_Life", "{\"index\":1,\"level\":1,\"count\":0}"},
	                      {"Success_Buy_Life_1", "{\"level\":1,\"count\":0}"},
	                      {"Save_Me", "{\"step\":2,\"count\":0}"},
	                      {"Save_Me_2", "{\"count\":0}"},
	                      {"Save_Me", "{\"step\":2,\"count\":1}"},
	                      {"Save_Me_2", "{\"count\":1}"},
	                  }));
	EXPECT_EQ(counter("DAsaveMe_2"), 2);
}

TEST_F(DataAnalysisTest, ParametersThatWouldOverflowTheBufferAreNotSent) {
	LogCapture log;
	DataAnalysis::newBestScore(INT_MIN, INT_MIN, INT_MIN);
	// INT_MIN takes 11 characters where the first call's count of 0 took one. Those ten extra
	// characters push the second call's text past the buffer, so it is dropped with a warning
	// instead of being sent cut short.
	SavedData::store().setInt("DAnewBestScore", INT_MIN);
	DataAnalysis::newBestScore(INT_MIN, INT_MIN, INT_MIN);
	const Events got = sent();
	ASSERT_EQ(got.size(), 1u);  // the first one still fits
	EXPECT_EQ(log.warnings("analytics"), 1);
	// At INT_MAX one more increment would be signed overflow, so the counter has to stay where it
	// is.
	SavedData::store().setInt("DAplayTimes", INT_MAX);
	DataAnalysis::playTimes();
	EXPECT_EQ(counter("DAplayTimes"), INT_MAX);  // never wraps
}

}  // namespace
}  // namespace mv::test
