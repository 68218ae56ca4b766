#include "desktop/DesktopHost.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/Clock.h"
#include "base/JsonString.h"
#include "base/Log.h"
#include "services/HostEntryPoints.h"

namespace mv {

DesktopHost::DesktopHost(std::string dataDir)
    : m_dataDir(std::move(dataDir)), m_answers{&HostEntry::nativePaySuccess, &HostEntry::nativePayFail} {
	if (!m_dataDir.empty()) m_analyticsPath = (std::filesystem::path(m_dataDir) / "analytics.jsonl").string();
}

// --- Sandbox store ---

std::optional<DesktopHost::StoreMode> DesktopHost::storeModeNamed(const std::string& name) {
	if (name == "succeed") return StoreMode::Succeed;
	if (name == "fail") return StoreMode::Fail;
	return std::nullopt;
}

void DesktopHost::update() {
	if (m_purchases.empty()) return;
	const double now = Clock::current().monotonicSeconds();
	// Due ones leave the list first: an answer may start another checkout.
	m_dueNow.clear();
	size_t kept = 0;
	for (const Purchase& p : m_purchases) {
		if (p.due <= now) {
			m_dueNow.push_back(p);
		} else {
			m_purchases[kept++] = p;
		}
	}
	m_purchases.resize(kept);
	for (const Purchase& p : m_dueNow) {
		if (m_storeMode == StoreMode::Fail) {
			Log::info("host", "sandbox store: purchase of item %d failed", p.item);
			if (m_answers.payFail) m_answers.payFail();
		} else {
			Log::info("host", "sandbox store: item %d bought", p.item);
			if (m_answers.paySuccess) m_answers.paySuccess(p.item);
		}
	}
}

void DesktopHost::appendAnalytics(const std::string& line) {
	if (m_analyticsPath.empty()) return;
	std::error_code error;
	std::filesystem::create_directories(m_dataDir, error);
	std::ofstream out(m_analyticsPath, std::ios::app | std::ios::binary);
	out << line << '\n';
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
	if (m_toast) m_toast(message);
}

void DesktopHost::analyticalData(const std::string& event, const std::string& json, bool flag) {
	Log::info("host", "analytics %s %s %s", event.c_str(), json.c_str(), flag ? "true" : "false");
	appendAnalytics("{\"event\":" + mv::jsonQuote(event) + ",\"json\":" + mv::jsonQuote(json) +
	                ",\"flag\":" + (flag ? "true" : "false") + "}");
}

// --- Social network ---

void DesktopHost::FBlogin() {
	Log::info("host", "FBlogin");
}

void DesktopHost::FBneedPublish() {
	Log::info("host", "FBneedPublish");
}

void DesktopHost::FBneedNetWork() {
	Log::info("host", "FBneedNetWork");
}

void DesktopHost::FBgetAllRequests() {
	Log::info("host", "FBgetAllRequests");
}

void DesktopHost::FBgetAllScore() {
	Log::info("host", "FBgetAllScore");
}

void DesktopHost::FBgetAllFriends() {
	Log::info("host", "FBgetAllFriends");
}

void DesktopHost::FBshare() {
	Log::info("host", "FBshare");
}

void DesktopHost::FBuploadScore(int bestScore) {
	Log::info("host", "FBuploadScore %d", bestScore);
}

void DesktopHost::FBdeleteRequest(const std::string& requestId) {
	Log::info("host", "FBdeleteRequest %s", requestId.c_str());
}

void DesktopHost::FBshareBestScore(const std::string& text, int score) {
	Log::info("host", "FBshareBestScore '%s' %d", text.c_str(), score);
}

void DesktopHost::FBshareArch(const std::string& title, const std::string& text, int number) {
	Log::info("host", "FBshareArch '%s' '%s' %d", title.c_str(), text.c_str(), number);
}

void DesktopHost::FBinvite(int kind) {
	Log::info("host", "FBinvite %d", kind);
}

void DesktopHost::FBsendGift(const std::string& ids, int giftType) {
	Log::info("host", "FBsendGift %s %d", ids.c_str(), giftType);
}

// --- Store and offers ---

void DesktopHost::doCheckOutAction(int item) {
	Log::info("host", "doCheckOutAction %d: the sandbox store answers in %.1f s", item, kPurchaseDelay);
	m_purchases.push_back({item, Clock::current().monotonicSeconds() + kPurchaseDelay});
}

void DesktopHost::showOfferWall() {
	Log::info("host", "showOfferWall");
}

void DesktopHost::showGemsOfferWall() {
	Log::info("host", "showGemsOfferWall");
}

void DesktopHost::showRate() {
	Log::info("host", "showRate");
}

void DesktopHost::showEnableDialog() {
	Log::info("host", "showEnableDialog");
}

void DesktopHost::showGameShow() {
	Log::info("host", "showGameShow");
}

void DesktopHost::showQuit() {
	Log::info("host", "showQuit");
}

// --- Notifications ---

void DesktopHost::setNotiSwitch(bool on) {
	m_notiOn = on;
	Log::info("host", "setNotiSwitch %s", on ? "true" : "false");
}

bool DesktopHost::isNotiOn() {
	return m_notiOn;
}

}  // namespace mv
