#include "desktop/DesktopHost.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "base/Clock.h"
#include "base/JsonString.h"
#include "base/Log.h"
#include "desktop/DesktopSocial.h"
#include "services/HostEntryPoints.h"

namespace mv {

DesktopHost::DesktopHost(std::string dataDir)
    : m_dataDir(std::move(dataDir)),
      m_answers{&HostEntry::nativePaySuccess, &HostEntry::nativePayFail},
      m_offers{&HostEntry::nativeOfferWallCallBack, &HostEntry::nativeGemsOfferWallCallBack, &HostEntry::nativeQuit} {
	// An empty path is what later turns the analytics file off.
	if (!m_dataDir.empty()) m_analyticsPath = (std::filesystem::path(m_dataDir) / "analytics.jsonl").string();
}

// --- Sandbox store ---

std::optional<DesktopHost::StoreMode> DesktopHost::storeModeNamed(const std::string& name) {
	if (name == "succeed") return StoreMode::Succeed;
	if (name == "fail") return StoreMode::Fail;
	return std::nullopt;
}

// Due times and the quit window are both measured here, so change the time source only while
// neither is pending: readings from two clocks do not compare.
double DesktopHost::now() const {
	return m_now ? m_now() : Clock::current().monotonicSeconds();
}

void DesktopHost::record(std::vector<std::string> request) {
	m_requests.push_back(std::move(request));
}

// The wall kinds are tested before the store mode, so StoreMode::Fail affects checkouts only and
// the walls still pay. For a wall, item carries the amount, not an item id.
void DesktopHost::answer(int kind, int item) {
	if (kind == kCoinsWall) {
		Log::info("host", "sandbox offer wall: %d coins", item);
		// Calling an empty std::function throws, so a callback left unset drops the answer after
		// logging it.
		if (m_offers.offerWall) m_offers.offerWall(item);
	} else if (kind == kGemsWall) {
		Log::info("host", "sandbox gem offer wall: %d gems", item);
		if (m_offers.gemsOfferWall) m_offers.gemsOfferWall(item);
	} else if (m_storeMode == StoreMode::Fail) {
		Log::info("host", "sandbox store: purchase of item %d failed", item);
		if (m_answers.payFail) m_answers.payFail();
	} else {
		Log::info("host", "sandbox store: item %d bought", item);
		if (m_answers.paySuccess) m_answers.paySuccess(item);
	}
}

void DesktopHost::update() {
	// Comes before the early return, so social answers go out even when no purchase waits.
	if (m_social) m_social->update();
	if (m_purchases.empty()) return;
	// One reading serves the whole pass, so entries are all judged against the same moment.
	const double now = this->now();
	// Due ones leave the list first: an answer may start another checkout.
	m_dueNow.clear();
	// Compacts in place, keeping the order. At time 2.0 with dues 1.5, 1.9 and 3.4, the first two
	// move to m_dueNow and the third is copied to slot 0, then the list shrinks to one. kept never
	// passes the entry being read, so no unread entry is overwritten.
	size_t kept = 0;
	for (const Purchase& p : m_purchases) {
		if (p.due <= now) {
			m_dueNow.push_back(p);
		} else {
			m_purchases[kept++] = p;
		}
	}
	m_purchases.resize(kept);
	// A checkout started by an answer is appended to m_purchases, not to the list walked here, and
	// waits for a later update(). An answer must not call update() itself, since that could clear
	// m_dueNow during this loop.
	for (const Purchase& p : m_dueNow)
		answer(p.kind, p.item);
}

// Opens the file anew for each event in append mode, so lines from earlier runs stay and no handle
// is held between events.
void DesktopHost::appendAnalytics(const std::string& line) {
	if (m_analyticsPath.empty()) return;
	std::error_code error;
	// The error is not looked at: if the folder cannot be made, the open below fails and the
	// stream reports it.
	std::filesystem::create_directories(m_dataDir, error);
	std::ofstream out(m_analyticsPath, std::ios::app | std::ios::binary);
	out << line << '\n';
	// Flushing first brings a buffered write's failure into the stream state before it is tested.
	// Later events still try to write; only the warning is limited to one.
	out.flush();
	if (!out && !m_warnedWrite) {
		// Once: a folder that refuses one line refuses them all.
		m_warnedWrite = true;
		Log::warn("host", "cannot append to %s; analytics are only logged", m_analyticsPath.c_str());
	}
}

// --- Clock and messages ---

int64_t DesktopHost::getElapsedRealSec() {
	return Clock::current().unixSeconds();
}

void DesktopHost::showToast(const std::string& message) {
	Log::info("host", "toast: %s", message.c_str());
	// Journalled before the handler runs, so requests the handler might make come after this one
	// in requests().
	record({"showToast", message});
	m_toasts.push_back(message);
	if (m_toast) m_toast(message);
}

void DesktopHost::analyticalData(const std::string& event, const std::string& json, bool flag) {
	Log::info("host", "analytics %s %s %s", event.c_str(), json.c_str(), flag ? "true" : "false");
	record({"analyticalData", event, json, flag ? "true" : "false"});
	// The event's JSON is quoted as a string, not nested as an object: {"n":1} is written as
	// "{\"n\":1}". A line therefore stays parseable even if that text is not valid JSON.
	appendAnalytics("{\"event\":" + mv::jsonQuote(event) + ",\"json\":" + mv::jsonQuote(json) +
	                ",\"flag\":" + (flag ? "true" : "false") + "}");
}

// --- Social network ---

void DesktopHost::FBlogin() {
	Log::info("host", "FBlogin");
	record({"FBlogin"});
	if (m_social) m_social->login();
}

void DesktopHost::FBneedPublish() {
	Log::info("host", "FBneedPublish");
	record({"FBneedPublish"});
}

void DesktopHost::FBneedNetWork() {
	Log::info("host", "FBneedNetWork");
	record({"FBneedNetWork"});
}

void DesktopHost::FBgetAllRequests() {
	Log::info("host", "FBgetAllRequests");
	record({"FBgetAllRequests"});
	if (m_social) m_social->getAllRequests();
}

void DesktopHost::FBgetAllScore() {
	Log::info("host", "FBgetAllScore");
	record({"FBgetAllScore"});
	if (m_social) m_social->getAllScore();
}

void DesktopHost::FBgetAllFriends() {
	Log::info("host", "FBgetAllFriends");
	record({"FBgetAllFriends"});
	if (m_social) m_social->getAllFriends();
}

void DesktopHost::FBshare() {
	Log::info("host", "FBshare");
	record({"FBshare"});
	if (m_social) m_social->note("FBshare");
}

void DesktopHost::FBuploadScore(int bestScore) {
	Log::info("host", "FBuploadScore %d", bestScore);
	record({"FBuploadScore", std::to_string(bestScore)});
	if (m_social) m_social->note("FBuploadScore " + std::to_string(bestScore));
}

void DesktopHost::FBdeleteRequest(const std::string& requestId) {
	Log::info("host", "FBdeleteRequest %s", requestId.c_str());
	record({"FBdeleteRequest", requestId});
	if (m_social) m_social->deleteRequest(requestId);
}

void DesktopHost::FBshareBestScore(const std::string& text, int score) {
	Log::info("host", "FBshareBestScore '%s' %d", text.c_str(), score);
	record({"FBshareBestScore", text, std::to_string(score)});
	// The note carries the score alone; the text is kept in the log and the journal.
	if (m_social) m_social->note("FBshareBestScore " + std::to_string(score));
}

void DesktopHost::FBshareArch(const std::string& title, const std::string& text, int number) {
	Log::info("host", "FBshareArch '%s' '%s' %d", title.c_str(), text.c_str(), number);
	record({"FBshareArch", title, text, std::to_string(number)});
	if (m_social) m_social->note("FBshareArch " + std::to_string(number));
}

void DesktopHost::FBinvite(int kind) {
	Log::info("host", "FBinvite %d", kind);
	record({"FBinvite", std::to_string(kind)});
	if (m_social) m_social->note("FBinvite " + std::to_string(kind));
}

void DesktopHost::FBsendGift(const std::string& ids, int giftType) {
	Log::info("host", "FBsendGift %s %d", ids.c_str(), giftType);
	record({"FBsendGift", ids, std::to_string(giftType)});
	if (m_social) m_social->note("FBsendGift " + ids + " " + std::to_string(giftType));
}

// --- Store and offers ---

void DesktopHost::doCheckOutAction(int item) {
	Log::info("host", "doCheckOutAction %d: the sandbox store answers in %.1f s", item, kPurchaseDelay);
	record({"doCheckOutAction", std::to_string(item)});
	// A checkout at 10.0 falls due at 11.5. The store mode is read when the answer goes out, so
	// switching it in between changes the outcome of purchases already waiting.
	m_purchases.push_back({item, now() + kPurchaseDelay, kPay});
}

void DesktopHost::showOfferWall() {
	Log::info("host", "showOfferWall: the sandbox wall pays %d coins in %.1f s", kOfferWallCoins, kPurchaseDelay);
	record({"showOfferWall"});
	// The amount travels in the item field and the kind tells answer() how to read it.
	m_purchases.push_back({kOfferWallCoins, now() + kPurchaseDelay, kCoinsWall});
}

void DesktopHost::showGemsOfferWall() {
	Log::info("host", "showGemsOfferWall: the sandbox wall pays %d gems in %.1f s", kOfferWallGems, kPurchaseDelay);
	record({"showGemsOfferWall"});
	m_purchases.push_back({kOfferWallGems, now() + kPurchaseDelay, kGemsWall});
}

void DesktopHost::showRate() {
	Log::info("host", "showRate");
	record({"showRate"});
}

void DesktopHost::showEnableDialog() {
	Log::info("host", "showEnableDialog");
	record({"showEnableDialog"});
}

void DesktopHost::showGameShow() {
	Log::info("host", "showGameShow");
	record({"showGameShow"});
}

void DesktopHost::showQuit() {
	Log::info("host", "showQuit");
	record({"showQuit"});
	const double at = now();
	// A negative m_quitAskedAt means no question is open. Asked at 10.0, a second call at 12.5
	// confirms, while one at 13.5 is too late and asks again with a fresh window.
	if (m_quitAskedAt >= 0.0 && at - m_quitAskedAt <= kQuitWindow) {
		// Closed before the callback runs, so a further showQuit() starts with a new question.
		m_quitAskedAt = -1.0;
		if (m_offers.quit) m_offers.quit();
		return;
	}
	m_quitAskedAt = at;
	// Goes through showToast(), so the journal gains a "showToast" entry right after "showQuit".
	showToast(kQuitToast);
}

// --- Notifications ---

void DesktopHost::setNotiSwitch(bool on) {
	// Kept in memory only: a new host starts with the switch on again.
	m_notiOn = on;
	Log::info("host", "setNotiSwitch %s", on ? "true" : "false");
	record({"setNotiSwitch", on ? "true" : "false"});
}

bool DesktopHost::isNotiOn() {
	return m_notiOn;
}

}  // namespace mv
