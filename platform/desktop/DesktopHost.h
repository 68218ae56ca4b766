// DesktopHost: the host of the desktop build, a stand-in for the Android
// Java layer. Nothing real happens: toasts and requests are logged ("host"),
// analytics events are logged and appended as JSON lines to
// "<dataDir>/analytics.jsonl", one object per event:
//   {"event":"...","json":"...","flag":true}
// with both texts as JSON strings (the event's own JSON is kept verbatim,
// escaped), so a test or a person can read exactly what the game sent.
//
// The clock is the engine's wall clock, Clock::current().unixSeconds():
// the game compares host-clock readings across runs (lives refill while the
// app is closed), which a monotonic clock with a per-boot origin would not
// allow. The notification switch is remembered for the run, on by default.
//
// Frame-loop thread only.
#pragma once

#include <string>

#include "services/Host.h"

namespace mv {

class DesktopHost final : public Host {
public:
	// dataDir: where analytics.jsonl goes (created when needed); "" logs the
	// events only.
	explicit DesktopHost(std::string dataDir);

	// The analytics file, or "" when there is none.
	const std::string& analyticsPath() const { return m_analyticsPath; }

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

	// The text as a JSON string literal, quotes included: '"', '\' and the
	// control characters escaped; other bytes (the game's UTF-8) kept.
	static std::string jsonString(const std::string& text);

private:
	void appendAnalytics(const std::string& line);

	std::string m_dataDir;
	std::string m_analyticsPath;
	bool m_notiOn = true;
	bool m_warnedWrite = false;
};

}  // namespace mv
