// DesktopHost: the host of the desktop build, a stand-in for the Android
// Java layer. Requests are logged ("host"); toasts are logged and handed to
// the toast handler (the desktop game draws them over the play); analytics
// events are logged and appended as JSON lines to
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
// The store is a sandbox: doCheckOutAction(item) completes, for any item id,
// kPurchaseDelay seconds later on the monotonic clock, through the native
// entry point the Java host would call: nativePaySuccess(item), or
// nativePayFail() when the store is set to fail. The answers go out from
// update(), which the frame loop calls between frames; purchases still
// waiting when the host dies are dropped, as an app killed mid-purchase
// would drop them.
//
// Frame-loop thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/Host.h"

namespace mv {

class DesktopHost final : public Host {
public:
	// dataDir: where analytics.jsonl goes (created when needed); "" logs the
	// events only.
	explicit DesktopHost(std::string dataDir);

	// --- Sandbox store ---

	enum class StoreMode { Succeed, Fail };
	// Where the store's answers go; by default the game's entry points.
	struct StoreAnswers {
		std::function<void(int item)> paySuccess;
		std::function<void()> payFail;
	};
	// Seconds from a checkout request to its answer.
	static constexpr double kPurchaseDelay = 1.5;

	void setStoreMode(StoreMode mode) { m_storeMode = mode; }
	StoreMode storeMode() const { return m_storeMode; }
	// "succeed" or "fail" (as MOONVAULT_STORE and --store spell it); nullopt
	// for anything else.
	static std::optional<StoreMode> storeModeNamed(const std::string& name);
	void setStoreAnswers(StoreAnswers answers) { m_answers = std::move(answers); }
	// Checkout requests not answered yet.
	size_t pendingPurchases() const { return m_purchases.size(); }

	// --- Frame loop ---

	// Answers the purchases whose delay has passed, oldest first. Between frames.
	void update();

	// --- Toasts ---

	// Receives every toast's text (empty: toasts are only logged).
	void setToastHandler(std::function<void(const std::string&)> handler) { m_toast = std::move(handler); }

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

private:
	void appendAnalytics(const std::string& line);

	std::string m_dataDir;
	std::string m_analyticsPath;
	struct Purchase {
		int item;
		double due;  // monotonic seconds
	};

	bool m_notiOn = true;
	bool m_warnedWrite = false;
	StoreMode m_storeMode = StoreMode::Succeed;
	StoreAnswers m_answers;
	std::vector<Purchase> m_purchases;
	std::vector<Purchase> m_dueNow;  // scratch of update()
	std::function<void(const std::string&)> m_toast;
};

}  // namespace mv
