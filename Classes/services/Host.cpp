/*
 * Gives the game one way to reach the platform: Host::get() returns the installed host, or a
 * built-in silent one while none is installed, so callers need no null check. install() swaps a
 * borrowed pointer and deletes nothing.
 */
#include "services/Host.h"

#include "base/Clock.h"

namespace {

// Stands in until a platform installs its host: requests go nowhere, the
// clock is the engine's, notifications count as on.
class QuietHost final : public Host {
public:
	// The cast drops the fraction, giving the whole seconds that life refills count in.
	int64_t getElapsedRealSec() override { return static_cast<int64_t>(mv::Clock::current().monotonicSeconds()); }
	void showToast(const std::string&) override {}
	void analyticalData(const std::string&, const std::string&, bool) override {}
	void FBlogin() override {}
	void FBneedPublish() override {}
	void FBneedNetWork() override {}
	void FBgetAllRequests() override {}
	void FBgetAllScore() override {}
	void FBgetAllFriends() override {}
	void FBshare() override {}
	void FBuploadScore(int) override {}
	void FBdeleteRequest(const std::string&) override {}
	void FBshareBestScore(const std::string&, int) override {}
	void FBshareArch(const std::string&, const std::string&, int) override {}
	void FBinvite(int) override {}
	void FBsendGift(const std::string&, int) override {}
	void doCheckOutAction(int) override {}
	void showOfferWall() override {}
	void showGemsOfferWall() override {}
	void showRate() override {}
	void showEnableDialog() override {}
	void showGameShow() override {}
	void showQuit() override {}
	void setNotiSwitch(bool) override {}
	bool isNotiOn() override { return true; }
};

// Kept apart from installed(), so install() returns null, not this object, when no host was set
// before.
QuietHost& quietHost() {
	static QuietHost host;
	return host;
}

Host*& installed() {
	static Host* host = nullptr;
	return host;
}

}  // namespace

Host& Host::get() {
	Host* host = installed();
	return host ? *host : quietHost();
}

Host* Host::install(Host* host) {
	Host* previous = installed();
	// Installing null makes get() fall back to the quiet host again.
	installed() = host;
	return previous;
}
