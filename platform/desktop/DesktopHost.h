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
// would drop them. The two offer walls pay a fixed amount (kOfferWallCoins,
// kOfferWallGems) after the same delay, through their entry points. The
// quit confirmation asks once, with the toast kQuitToast, and a second
// showQuit() within kQuitWindow seconds confirms it (nativeQuit).
//
// Every request (the clock and isNotiOn queries aside) is kept in order in
// requests(), as its name and its arguments as text, for reports and tests.
//
// Frame-loop thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/Host.h"

namespace mv {

class DesktopSocial;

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
	// Where the offer walls' payments and the quit confirmation go; by
	// default the game's entry points.
	struct OfferAnswers {
		std::function<void(int coins)> offerWall;
		std::function<void(int gems)> gemsOfferWall;
		std::function<void()> quit;
	};
	// Seconds from a checkout (or an offer wall) to its answer.
	static constexpr double kPurchaseDelay = 1.5;
	// What the sandbox offer walls pay.
	static constexpr int kOfferWallCoins = 50;
	static constexpr int kOfferWallGems = 5;
	// The quit confirmation.
	static constexpr const char* kQuitToast = "press Esc again to quit";
	static constexpr double kQuitWindow = 3.0;

	void setStoreMode(StoreMode mode) { m_storeMode = mode; }
	StoreMode storeMode() const { return m_storeMode; }
	// "succeed" or "fail" (as MOONVAULT_STORE and --store spell it); nullopt
	// for anything else.
	static std::optional<StoreMode> storeModeNamed(const std::string& name);
	void setStoreAnswers(StoreAnswers answers) { m_answers = std::move(answers); }
	void setOfferAnswers(OfferAnswers answers) { m_offers = std::move(answers); }
	// Checkout and offer-wall requests not answered yet.
	size_t pendingPurchases() const { return m_purchases.size(); }
	// Where the delays are measured (monotonic seconds); by default the
	// engine's clock. The headless runner counts its fixed frame steps.
	void setTimeSource(std::function<double()> now) { m_now = std::move(now); }

	// --- Journal ---

	// Every request so far: {name, arg, ...}.
	const std::vector<std::vector<std::string>>& requests() const { return m_requests; }
	// Every toast's text so far.
	const std::vector<std::string>& toasts() const { return m_toasts; }

	// --- Frame loop ---

	// Answers the purchases whose delay has passed, oldest first. Between frames.
	void update();

	// --- Social stand-in ---

	// Social requests also go to social (not owned; null: none, no network),
	// whose answers update() sends.
	void setSocial(DesktopSocial* social) { m_social = social; }
	DesktopSocial* social() const { return m_social; }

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
	void record(std::vector<std::string> request);
	double now() const;
	void answer(int kind, int item);

	std::string m_dataDir;
	std::string m_analyticsPath;
	enum Kind { kPay = 0, kCoinsWall = 1, kGemsWall = 2 };
	struct Purchase {
		int item;
		double due;  // monotonic seconds
		int kind = kPay;
	};

	bool m_notiOn = true;
	bool m_warnedWrite = false;
	StoreMode m_storeMode = StoreMode::Succeed;
	StoreAnswers m_answers;
	OfferAnswers m_offers;
	std::vector<Purchase> m_purchases;
	std::vector<Purchase> m_dueNow;  // scratch of update()
	std::function<void(const std::string&)> m_toast;
	DesktopSocial* m_social = nullptr;
	std::function<double()> m_now;
	std::vector<std::vector<std::string>> m_requests;
	std::vector<std::string> m_toasts;
	double m_quitAskedAt = -1.0;
};

}  // namespace mv
