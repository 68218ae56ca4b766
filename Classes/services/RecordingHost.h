// RecordingHost: a host for tests. Records every call with its arguments as
// text, in order, and answers from settable values: the clock and isNotiOn.
//
// Install it with Host::install(&host) and put the previous host back after.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/Host.h"

class RecordingHost final : public Host {
public:
	struct Call {
		std::string method;
		std::vector<std::string> args;  // ints as decimal, bools as "true"/"false"
	};

	// --- Answers ---

	void setClock(int64_t seconds) { m_clock = seconds; }
	void advanceClock(int64_t seconds) { m_clock += seconds; }
	int64_t clock() const { return m_clock; }
	void setNotiOn(bool on) { m_notiOn = on; }

	// --- Record ---

	const std::vector<Call>& calls() const { return m_calls; }
	// The calls of one method, in order.
	std::vector<Call> callsOf(const std::string& method) const;
	int count(const std::string& method) const;
	// The analytics events of one name.
	int countEvents(const std::string& event) const;
	void clear() { m_calls.clear(); }

	// --- Host ---

	int64_t getElapsedRealSec() override;
	void showToast(const std::string& message) override;
	void analyticalData(const std::string& event, const std::string& json, bool flag) override;
	void FBlogin() override;
	void FBneedPublish() override;
	void FBneedNetWork() override;
	void FBgetAllRequests() override;
	void FBgetAllScore() override;
	void FBgetAllFriends() override;
	void FBshare() override;
	void FBuploadScore(int bestScore) override;
	void FBdeleteRequest(const std::string& requestId) override;
	void FBshareBestScore(const std::string& text, int score) override;
	void FBshareArch(const std::string& title, const std::string& text, int number) override;
	void FBinvite(int kind) override;
	void FBsendGift(const std::string& ids, int giftType) override;
	void doCheckOutAction(int item) override;
	void showOfferWall() override;
	void showGemsOfferWall() override;
	void showRate() override;
	void showEnableDialog() override;
	void showGameShow() override;
	void showQuit() override;
	void setNotiSwitch(bool on) override;
	bool isNotiOn() override;

private:
	void record(const char* method, std::vector<std::string> args = {});

	std::vector<Call> m_calls;
	int64_t m_clock = 0;
	bool m_notiOn = true;
};
