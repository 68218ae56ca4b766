/*
 * Turns the environment and the argument list into one DesktopOptions. parse() works in layers:
 * the field defaults, then the environment, then the flags in the order given, so the last writer
 * of a field wins. The first bad value ends the parse with a message in error, and out then holds
 * whatever was set up to that point. Files and folders are not opened here.
 */
#include "desktop/DesktopOptions.h"

#include "cli/CommandLine.h"
#include "menus/DialogBackdrop.h"
#include "runtime/RuntimeSettings.h"

namespace mv {

using CommandLine::parseInt;
using CommandLine::parseSize;

const char* DesktopOptions::usage() {
	return "usage: moonvault [options]   (--opt value or --opt=value)\n"
	       "  --data-dir DIR      where saved data and analytics.jsonl live\n"
	       "                      (default $XDG_DATA_HOME/moonvault, else ~/.local/share/moonvault)\n"
	       "  --assets DIR        asset root (default: MOONVAULT_ASSETS, else the one beside the program)\n"
	       "  --size WxH          window in pixels (default: the size it last had, else 1136x640)\n"
	       "  --seed N            random seed (default: from the clock, logged)\n"
	       "  --record FILE       write the play's touches as a script for moonvault-headless --touches\n"
	       "  --touches FILE      also deliver the touches of a script, by frame number\n"
	       "  --frames N          quit after N frames\n"
	       "  --screenshot FILE   PNG of the last frame\n"
	       "  --social FILE       a social network fixture (friends, scores, gifts); default none: no network\n"
	       "  --store MODE        the sandbox store: succeed (default) or fail; also MOONVAULT_STORE\n"
	       "  --scene NAME        a menu backdrop with the top bar and a dialog: topbar, shop-gems,\n"
	       "                      shop-coins, shop-life, shop-props, money-gems, money-coins, earn-gems, settings\n"
	       "  --version           the program's version\n"
	       "Mouse: the finger. Space or Enter: a tap at the centre. Esc: the back key.\n"
	       "F11 or Alt+Enter: full screen.\n";
}

bool DesktopOptions::parse(const std::vector<std::string>& args, const std::function<const char*(const char*)>& lookup,
                           DesktopOptions& out, std::string& error) {
	out = DesktopOptions();
	// Data folder and seed from the environment, as on Android; the asset
	// root as named, so that a wrong one is an error rather than a blank game.
	const RuntimeSettings settings = RuntimeSettings::parse(lookup);
	out.dataDir = settings.dataDir;
	// A variable that is set but empty leaves assets as "", the same as an unset one.
	if (const char* assets = lookup("MOONVAULT_ASSETS")) out.assets = assets;
	out.seed = settings.seed;
	// Checked before the flags are looked at, so a bad variable fails the parse even with a valid
	// --store or --help on the command line.
	if (const char* store = lookup("MOONVAULT_STORE")) {
		const std::optional<DesktopHost::StoreMode> mode = DesktopHost::storeModeNamed(store);
		if (!mode) {
			error = std::string("MOONVAULT_STORE is succeed or fail, got '") + store + "'";
			return false;
		}
		out.store = *mode;
	}

	// The first list holds the flags that come with a value, the second those that stand alone. A
	// new flag needs an entry here and a branch in the loop below; with no branch it would be
	// accepted and change nothing.
	static const CommandLine::OptionTable kTable = {
	    {"--size", "--seed", "--frames", "--data-dir", "--assets", "--record", "--touches", "--screenshot", "--store",
	     "--social", "--scene"},
	    {"--help", "--version"}};
	std::vector<CommandLine::Option> options;
	if (!CommandLine::split(args, kTable, options, error)) return false;
	// A repeated flag overwrites its earlier value: --seed 5 --seed 7 leaves seed at 7. --help
	// does not end the loop, so a bad value after it still fails the parse.
	for (const CommandLine::Option& option : options) {
		const std::string& flag = option.name;
		const std::string& value = option.value;
		long long n = 0;
		if (flag == "--help") {
			out.help = true;
		} else if (flag == "--version") {
			out.version = true;
		} else if (flag == "--size") {
			if (!parseSize(value, out.width, out.height)) {
				error = "--size needs WIDTHxHEIGHT with each side 16..8192, got '" + value + "'";
				return false;
			}
			out.sizeGiven = true;
		} else if (flag == "--seed") {
			// n is signed, so the top is INT64_MAX and the cast to uint64_t below keeps the value.
			if (!parseInt(value, 0, INT64_MAX, n)) {
				error = "--seed needs a whole number of at least 0, got '" + value + "'";
				return false;
			}
			out.seed = static_cast<uint64_t>(n);
		} else if (flag == "--frames") {
			// The least is 1 because a frames value of 0 means no limit; the top of 100000000 fits
			// in an int, so the cast cannot overflow.
			if (!parseInt(value, 1, 100000000, n)) {
				error = "--frames needs a whole number of at least 1, got '" + value + "'";
				return false;
			}
			out.frames = static_cast<int>(n);
		} else if (flag == "--data-dir" || flag == "--assets") {
			// An empty string in these two fields stands for the default folder, so an empty value
			// is refused rather than quietly taken as that.
			if (value.empty()) {
				error = flag + " needs a folder";
				return false;
			}
			(flag == "--data-dir" ? out.dataDir : out.assets) = value;
		} else if (flag == "--record") {
			out.record = value;
		} else if (flag == "--touches") {
			out.touches = value;
		} else if (flag == "--screenshot") {
			out.screenshot = value;
		} else if (flag == "--social") {
			out.social = value;
		} else if (flag == "--scene") {
			if (!DialogBackdrop::isName(value)) {
				error =
				    "--scene is one of topbar, shop-gems, shop-coins, shop-life, shop-props, money-gems, "
				    "money-coins, earn-gems, settings; got '" +
				    value + "'";
				return false;
			}
			out.scene = value;
		} else if (flag == "--store") {
			const std::optional<DesktopHost::StoreMode> mode = DesktopHost::storeModeNamed(value);
			if (!mode) {
				error = "--store is succeed or fail, got '" + value + "'";
				return false;
			}
			out.store = *mode;
		}
	}
	return true;
}

}  // namespace mv
