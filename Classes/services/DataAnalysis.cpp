/*
 * Turns game actions into named analytics events and passes them to the host. The public functions
 * choose the event name, counter key and values; the helpers above them format the JSON, read and
 * advance the counters, and call send(). Counters live in the saved store and hold how often an
 * event happened before, so each helper reads the old value before writing the new one. The count
 * advances even when sendJson() drops an event whose text is too long.
 */
#include "services/DataAnalysis.h"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "base/Log.h"
#include "services/Host.h"
#include "store/SavedData.h"

namespace {

// Events and their JSON texts are formatted into buffers of this size.
constexpr size_t kBufferSize = 100;

// Every event leaves through here, with or without JSON parameters.
void send(const char* event, const char* json) {
	Host::get().analyticalData(event, json, true);
}

// Sends event with the JSON text of fmt, unless the text would be cut short.
void sendJson(const char* event, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void sendJson(const char* event, const char* fmt, ...) {
	char json[kBufferSize];
	va_list args;
	va_start(args, fmt);
	const int written = std::vsnprintf(json, sizeof(json), fmt, args);
	va_end(args);
	// vsnprintf returns the length the whole text needs, without the terminator, so up to 99
	// characters pass. Cut JSON would be malformed, so the event is dropped instead.
	if (written < 0 || static_cast<size_t>(written) >= sizeof(json)) {
		mv::Log::warn("analytics", "%s: parameters do not fit the event; not sent", event);
		return;
	}
	send(event, json);
}

int readCounter(const std::string& key) {
	// A key not stored yet reads as 0, so a first event reports a count of 0.
	return mv::SavedData::store().getInt(key, 0);
}

// Stores counter + 1 (never wrapping); the caller flushes.
void bump(const std::string& key, int old) {
	// Takes the value already read, so the number sent and the number stored come from the same
	// read. At INT_MAX the counter stays put.
	mv::SavedData::store().setInt(key, old == INT_MAX ? old : old + 1);
}

std::string indexed(const char* base, int index) {
	char name[kBufferSize];
	// Builds both store keys and event names: "Up_Prop" with 2 gives "Up_Prop_2". Changing the
	// format would detach counters already saved under the old keys.
	std::snprintf(name, sizeof(name), "%s_%d", base, index);
	return name;
}

// Bucketed shop event: "{position, level, count_5}".
void shopEvent(const char* event, const char* counter, int position, int level) {
	// The count goes out in steps of five to keep the number of distinct values small. With 12
	// earlier showings the event carries count_5 = 2 and the counter becomes 13.
	const int count = readCounter(counter);
	sendJson(event, "{\"position\":%d,\"level\":%d,\"count_5\":%d}", position, level, count / 5);
	bump(counter, count);
	mv::SavedData::store().flush();
}

// Paired purchase event: counts in total and per index, then sends both.
void pairedEvent(const char* event, const char* counter, int index, int level) {
	const std::string perIndexKey = indexed(counter, index);
	// Both old values are read before either is advanced. With a total of 7 and 3 for index 2, the
	// total event sends count 7, the event ending in "_2" sends count 3, and the store then holds
	// 8 and 4.
	const int total = readCounter(counter);
	const int perIndex = readCounter(perIndexKey);
	bump(counter, total);
	bump(perIndexKey, perIndex);
	mv::SavedData::store().flush();
	sendJson(event, "{\"index\":%d,\"level\":%d,\"count\":%d}", index, level, total);
	const std::string perIndexEvent = indexed(event, index);
	sendJson(perIndexEvent.c_str(), "{\"level\":%d,\"count\":%d}", level, perIndex);
}

// Bucketed list event: "{count_10}".
void listEvent(const char* event, const char* counter) {
	// Same order as shopEvent() but in steps of ten: the first ten events send 0, the eleventh
	// sends 1.
	const int count = readCounter(counter);
	sendJson(event, "{\"count_10\":%d}", count / 10);
	bump(counter, count);
	mv::SavedData::store().flush();
}

}  // namespace

namespace DataAnalysis {

// --- Social ---

void login(int position) {
	// Carries no counter, so the saved store is not touched; the other social events work the same
	// way.
	sendJson("Login", "{\"position\":%d}", position);
}

void share(int type) {
	sendJson("Share", "{\"type\":%d}", type);
}

void invite(int position) {
	sendJson("Invite", "{\"position\":%d}", position);
}

void sendGift(int type) {
	sendJson("Send_Gift", "{\"type\":%d}", type);
}

void askPublish(int position) {
	sendJson("Ask_Publish", "{\"position\":%d}", position);
}

// --- Shops ---

void showBuyGems(int position, int level) {
	shopEvent("Show_Buy_Gems", "showGemsCount", position, level);
}

void showBuyCoins(int position, int level) {
	shopEvent("Show_Buy_Coins", "showCoinsCount", position, level);
}

void showBuyLife(int position, int level) {
	shopEvent("Show_Buy_Life", "showLifeCount", position, level);
}

// --- Purchases ---

void preBuyGems(int index, int level) {
	pairedEvent("Pre_Buy_Gems", "preBuyGems", index, level);
}

void successBuyGems(int index, int level) {
	// The key differs from the one in preBuyGems(), so the two counts advance independently.
	pairedEvent("Success_Buy_Gems", "successBuyGems", index, level);
}

void successBuyCoins(int index, int level) {
	pairedEvent("Success_Buy_Coins", "successBuyCoins", index, level);
}

void successBuyLife(int index, int level) {
	pairedEvent("Success_Buy_Life", "successBuyLife", index, level);
}

// --- Props and heroes ---

void buyProp(int type) {
	sendJson("Buy_Prop", "{\"type\":%d}", type);
}

void buyPropDialog(int type) {
	sendJson("Buy_Prop_Dialog", "{\"type\":%d}", type);
}

void upProp(int type, int level) {
	// Sent under two names: upProp(2, 4) gives "Up_Prop" with type 2 and propLevel 4, then
	// "Up_Prop_2" with propLevel 4 alone.
	sendJson("Up_Prop", "{\"type\":%d,\"propLevel\":%d}", type, level);
	const std::string event = indexed("Up_Prop", type);
	sendJson(event.c_str(), "{\"propLevel\":%d}", level);
}

void unlockHero(int index, int level) {
	sendJson("Unlock_Hero", "{\"index\":%d,\"level\":%d}", index, level);
	const std::string event = indexed("Unlock_Hero", index);
	sendJson(event.c_str(), "{\"level\":%d}", level);
}

// --- Plays ---

void playHero(int hero, int unlockedHeroes) {
	// The event name carries how many heroes are unlocked and the JSON says which one plays:
	// playHero(1, 3) sends "Play_Hero_3" with index 1.
	const std::string event = indexed("Play_Hero", unlockedHeroes);
	sendJson(event.c_str(), "{\"index\":%d}", hero);
}

void playTimes() {
	listEvent("Play_Times", "DAplayTimes");
}

void playLastTime(int seconds) {
	// Integer division drops the rest: 95 seconds give time_30 = 3.
	sendJson("Play_Last_Time", "{\"time_30\":%d}", seconds / 30);
}

void playScore(int score) {
	// A score of 250000 is sent as 2, and anything below 100000 as 0.
	sendJson("Play_Score", "{\"score_100000\":%d}", score / 100000);
}

void playCP(int checkpoints) {
	sendJson("Play_CP_Count", "{\"count\":%d}", checkpoints);
}

void newBestScore(int level, int propsUnlocked, int heroesUnlocked) {
	// Sends the plain count, not a bucket. The fixed text takes 57 of the 99 usable characters, so
	// a further field could push large values over the limit.
	const int count = readCounter("DAnewBestScore");
	sendJson("New_Best_Score", "{\"level\":%d,\"propUnlockCount\":%d,\"heroUnlockCount\":%d,\"count\":%d}", level,
	         propsUnlocked, heroesUnlocked, count);
	bump("DAnewBestScore", count);
	mv::SavedData::store().flush();
}

void saveMe(int step) {
	// Follows the order of pairedEvent() but is written out, because its JSON names the value
	// "step" and has no level.
	const std::string perStepKey = indexed("DAsaveMe", step);
	const int total = readCounter("DAsaveMe");
	const int perStep = readCounter(perStepKey);
	bump("DAsaveMe", total);
	bump(perStepKey, perStep);
	mv::SavedData::store().flush();
	sendJson("Save_Me", "{\"step\":%d,\"count\":%d}", step, total);
	const std::string event = indexed("Save_Me", step);
	sendJson(event.c_str(), "{\"count\":%d}", perStep);
}

// --- Lists ---

void showArch() {
	listEvent("Show_Arch", "DAshowArch");
}

void showSendGift() {
	listEvent("Show_Send_Gift", "DAshowSendGift");
}

void showReceiveGift() {
	listEvent("Show_Receive_Gift", "DAshowReceiveGift");
}

// --- Offer walls and revives ---

void showOfferWall(int position) {
	sendJson("Show_Offerwall", "{\"position\":%d}", position);
}

void showGemsOfferwall() {
	// With no parameters to format, this event and those below skip sendJson() and go straight to
	// send().
	send("Show_Gems_Offerwall", "");
}

void getOfferWallReward() {
	send("Get_Offerwall_Reward", "");
}

void getGemsOfferwall() {
	send("Get_Gems_Offerwall_Reward", "");
}

void showSaveme() {
	send("Show_Save_Me", "");
}

void preSaveme() {
	send("Pre_Save_Me", "");
}

void successSaveme() {
	send("Success_Save_Me", "");
}

}  // namespace DataAnalysis
