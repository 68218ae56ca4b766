#include "headless/GameProbe.h"
#include "headless/HeadlessRunner.h"

// Built when the game library does not exist yet: only the engine check runs.
namespace mv {

bool launchGame(int, int, int) {
	return false;
}

bool startSpecialVisit(int) {
	return false;
}

void shutdownGame() {}

bool startSocial(const std::string&, const std::string&, std::string& error) {
	error = "the game is not built yet: no social stand-in";
	return false;
}

void updateSocial() {}

void stopSocial() {}

bool isGameLinked() {
	return false;
}

std::unique_ptr<GameProbe> makeGameProbe(bool) {
	return nullptr;
}

bool launchMenuScene(int, int, const std::string&) {
	return false;
}

std::unique_ptr<RunHost> makeRunHost(const std::string&) {
	return nullptr;
}

}  // namespace mv
