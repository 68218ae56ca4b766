/*
 * Stands in for the platform host by appending each host call to one ordered list and doing
 * nothing else. Tests read the list through callsOf, count and countEvents, and the two queries
 * answer from values the test has set. No call triggers a reply, so a test has to deliver purchase
 * or social results itself.
 */
#include "services/RecordingHost.h"

#include <algorithm>

namespace {

// Use these helpers for bools and ints only: a string literal passed to text would convert to bool
// and be recorded as "true".
std::string text(bool value) {
	return value ? "true" : "false";
}

std::string text(int value) {
	return std::to_string(value);
}

}  // namespace

// Returns copies, so the result stays usable after clear() or further calls.
std::vector<RecordingHost::Call> RecordingHost::callsOf(const std::string& method) const {
	std::vector<Call> out;
	for (const Call& call : m_calls) {
		if (call.method == method) out.push_back(call);
	}
	return out;
}

int RecordingHost::count(const std::string& method) const {
	return static_cast<int>(
	    std::count_if(m_calls.begin(), m_calls.end(), [&](const Call& call) { return call.method == method; }));
}

int RecordingHost::countEvents(const std::string& event) const {
	return static_cast<int>(std::count_if(m_calls.begin(), m_calls.end(), [&](const Call& call) {
		// The event name is the first argument analyticalData records, so that order must stay.
		return call.method == "analyticalData" && !call.args.empty() && call.args[0] == event;
	}));
}

void RecordingHost::record(const char* method, std::vector<std::string> args) {
	m_calls.push_back({method, std::move(args)});
}

int64_t RecordingHost::getElapsedRealSec() {
	// Reading the clock is recorded too, so it shows up when a test compares the whole list.
	record("getElapsedRealSec");
	return m_clock;
}

void RecordingHost::showToast(const std::string& message) {
	record("showToast", {message});
}

void RecordingHost::analyticalData(const std::string& event, const std::string& json, bool flag) {
	record("analyticalData", {event, json, text(flag)});
}

void RecordingHost::FBlogin() {
	record("FBlogin");
}

void RecordingHost::FBneedPublish() {
	record("FBneedPublish");
}

void RecordingHost::FBneedNetWork() {
	record("FBneedNetWork");
}

void RecordingHost::FBgetAllRequests() {
	record("FBgetAllRequests");
}

void RecordingHost::FBgetAllScore() {
	record("FBgetAllScore");
}

void RecordingHost::FBgetAllFriends() {
	record("FBgetAllFriends");
}

void RecordingHost::FBshare() {
	record("FBshare");
}

void RecordingHost::FBuploadScore(int bestScore) {
	record("FBuploadScore", {text(bestScore)});
}

void RecordingHost::FBdeleteRequest(const std::string& requestId) {
	record("FBdeleteRequest", {requestId});
}

// The parameter is called message, not text as in the header, because that name would hide the
// text() helper.
void RecordingHost::FBshareBestScore(const std::string& message, int score) {
	record("FBshareBestScore", {message, text(score)});
}

void RecordingHost::FBshareArch(const std::string& title, const std::string& message, int number) {
	record("FBshareArch", {title, message, text(number)});
}

void RecordingHost::FBinvite(int kind) {
	record("FBinvite", {text(kind)});
}

void RecordingHost::FBsendGift(const std::string& ids, int giftType) {
	record("FBsendGift", {ids, text(giftType)});
}

// Payment's request stays in flight until the test reports a result.
void RecordingHost::doCheckOutAction(int item) {
	record("doCheckOutAction", {text(item)});
}

void RecordingHost::showOfferWall() {
	record("showOfferWall");
}

void RecordingHost::showGemsOfferWall() {
	record("showGemsOfferWall");
}

void RecordingHost::showRate() {
	record("showRate");
}

void RecordingHost::showEnableDialog() {
	record("showEnableDialog");
}

void RecordingHost::showGameShow() {
	record("showGameShow");
}

void RecordingHost::showQuit() {
	record("showQuit");
}

// Does not change what isNotiOn answers; a test sets that with setNotiOn.
void RecordingHost::setNotiSwitch(bool on) {
	record("setNotiSwitch", {text(on)});
}

bool RecordingHost::isNotiOn() {
	record("isNotiOn");
	return m_notiOn;
}
