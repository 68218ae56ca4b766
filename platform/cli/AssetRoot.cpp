/*
 * Picks the game's asset root and explains a failure to find one. resolve() takes the caller's
 * name as it stands or tries three folders relative to the running program, and check() then
 * judges the result, so a bad name is reported there and not replaced. Nothing is cached: each
 * call asks the file system again.
 */
#include "cli/AssetRoot.h"

#include <filesystem>
#include <system_error>

#ifndef MV_INSTALL_ASSETS_RELATIVE
#define MV_INSTALL_ASSETS_RELATIVE "../share/moonvault/assets"
#endif

namespace mv::AssetRoot {

namespace {

namespace fs = std::filesystem;

// The error_code overloads keep a missing or unreadable folder from throwing; it counts as empty.
bool holdsAnything(const fs::path& folder) {
	std::error_code ec;
	if (!fs::is_directory(folder, ec)) return false;
	fs::directory_iterator it(folder, ec);
	return !ec && it != fs::directory_iterator();
}

}  // namespace

std::string programFolder() {
	std::error_code ec;
	const fs::path self = fs::read_symlink("/proc/self/exe", ec);
	if (ec || self.empty()) return {};
	return self.parent_path().string();
}

std::string installedCandidate(const std::string& folder) {
	// For "/usr/bin" the joined "/usr/bin/../share/moonvault/assets" normalises to
	// "/usr/share/moonvault/assets", by text alone, without touching the disk.
	return (fs::path(folder) / MV_INSTALL_ASSETS_RELATIVE).lexically_normal().string();
}

std::string resolve(const std::string& named) {
	if (!named.empty()) return named;
	const std::string folder = programFolder();
	if (folder.empty()) return {};
	const fs::path candidates[] = {installedCandidate(folder), fs::path(folder) / "../assets",
	                               fs::path(folder) / "../../assets"};
	for (const fs::path& candidate : candidates) {
		// An existing but empty folder is passed over, so a later candidate can still win.
		if (holdsAnything(candidate)) return candidate.lexically_normal().string();
	}
	return {};
}

bool check(const std::string& root, std::string& why) {
	if (root.empty()) {
		const std::string folder = programFolder();
		why = "no asset folder beside the program (looked for " +
		      (folder.empty() ? std::string("share/moonvault/assets") : installedCandidate(folder)) +
		      " and the build's assets); name one with --assets or MOONVAULT_ASSETS";
		return false;
	}
	std::error_code ec;
	if (!fs::is_directory(root, ec)) {
		why = "no asset folder at '" + root + "'";
		return false;
	}
	if (!holdsAnything(root)) {
		why = "the asset folder '" + root + "' is empty";
		return false;
	}
	return true;
}

}  // namespace mv::AssetRoot
