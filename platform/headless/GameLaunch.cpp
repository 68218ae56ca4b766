#include "app/AppStart.h"
#include "headless/HeadlessRunner.h"

namespace mv {

bool launchGame(int width, int height) {
	return AppStart::rendererInit(width, height);
}

void shutdownGame() {
	AppStart::shutdown();
}

bool isGameLinked() {
	return true;
}

}  // namespace mv
