// The headless runner's social stand-in: the desktop host with its social
// fixture, installed for the run.
#include <memory>
#include <string>

#include "desktop/DesktopHost.h"
#include "desktop/DesktopSocial.h"
#include "headless/HeadlessRunner.h"

namespace mv {
namespace {

struct SocialRun {
	std::unique_ptr<DesktopSocial> social;
	std::unique_ptr<DesktopHost> host;
	Host* previous = nullptr;
};

std::unique_ptr<SocialRun>& run() {
	static std::unique_ptr<SocialRun> current;
	return current;
}

}  // namespace

bool startSocial(const std::string& fixture, const std::string& cacheDir, std::string& error) {
	auto next = std::make_unique<SocialRun>();
	next->social = DesktopSocial::load(fixture, cacheDir, error);
	if (!next->social) return false;
	// Events are logged only: the runner keeps no analytics file.
	next->host = std::make_unique<DesktopHost>("");
	next->host->setSocial(next->social.get());
	next->previous = Host::install(next->host.get());
	run() = std::move(next);
	return true;
}

void updateSocial() {
	if (run()) run()->host->update();
}

void stopSocial() {
	if (!run()) return;
	Host::install(run()->previous);
	run().reset();
}

}  // namespace mv
