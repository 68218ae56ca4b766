// DesktopOptions: the command line of the desktop game, moonvault, parsed
// and checked, over the settings of the environment (RuntimeSettings.h and
// MOONVAULT_STORE): a flag wins over its variable.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "desktop/DesktopHost.h"

namespace mv {

struct DesktopOptions {
	int width = 1136;  // window, pixels
	int height = 640;
	bool sizeGiven = false;  // --size: else the size the window last had, when remembered
	// "" : $XDG_DATA_HOME/moonvault, else ~/.local/share/moonvault (made when missing).
	std::string dataDir;
	std::string assets;            // "" : the asset root beside the program (AssetRoot.h)
	std::optional<uint64_t> seed;  // nullopt: from the clock
	std::string record;            // touch script to write
	std::string touches;           // touch script to play, as the headless runner does
	int frames = 0;                // quit after N frames; 0 = play until the window closes
	std::string screenshot;        // PNG of the last frame
	std::string social;            // social fixture (DesktopSocial.h); "" : no network
	std::string scene;             // "" : the game; else a menu backdrop with a dialog ("shop-gems", ...)
	DesktopHost::StoreMode store = DesktopHost::StoreMode::Succeed;
	bool help = false;
	bool version = false;

	// Parses argv (CommandLine.h: "--opt value" or "--opt=value") over the
	// environment read through lookup (a variable's value, or null when
	// unset). False with a message in error for an unknown flag, a missing or
	// malformed value, or a bad MOONVAULT_STORE. MOONVAULT_ASSETS is taken as
	// given: whether it is an asset root is checked at start.
	static bool parse(const std::vector<std::string>& args, const std::function<const char*(const char*)>& lookup,
	                  DesktopOptions& out, std::string& error);

	static const char* usage();
};

}  // namespace mv
