// FileUtils: read-only access to the game's assets under one root folder.
//
// Asset names are relative, '/'-separated paths such as "scene/base.plist".
// A name that could reach outside the root (absolute, with a ".." part, a
// drive prefix or a NUL byte, or empty) is refused with a "files" warning;
// real asset names never look like that, so it means bad data or a hostile
// file. The check is on the name: symbolic links inside the root are
// followed like any path.
//
// A small value: the director owns one, and copies are independent. Nothing
// here is global. Reads are synchronous.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

class FileUtils {
public:
	// --- Set-up ------------------------------------------------------------

	// No root yet: names resolve against the working directory.
	FileUtils() = default;
	explicit FileUtils(const std::string& assetRoot) { setAssetRoot(assetRoot); }

	// Sets the folder all names resolve under. Call at start-up, before the
	// first read; trailing separators are dropped.
	void setAssetRoot(const std::string& dir);
	const std::string& assetRoot() const { return m_root; }

	// --- Names -------------------------------------------------------------

	// True when name is a relative asset name that stays inside the root.
	// Pure check: logs nothing.
	static bool isSafeName(std::string_view name);

	// The path of name under the root, or "" (with a warning) when refused.
	std::string fullPath(const std::string& name) const;

	// --- Reading -----------------------------------------------------------

	// True when name is a regular file under the root. A missing file is a
	// plain false; only a refused name warns.
	bool exists(const std::string& name) const;

	// The whole file, or nullopt with a "files" warning when the name is
	// refused or the file is missing, not a regular file, or unreadable.
	std::optional<std::vector<uint8_t>> readBytes(const std::string& name) const;
	// As readBytes, as a string of the same bytes (no decoding, a BOM kept).
	std::optional<std::string> readText(const std::string& name) const;

	// Reads a whole file by its full path (from fullPath) into out. Logs
	// nothing, touches no shared state: safe on worker threads.
	static bool readFile(const std::string& path, std::vector<uint8_t>& out);

private:
	// Shared body of readBytes and readText.
	template <class Bytes>
	std::optional<Bytes> read(const std::string& name) const;

	std::string m_root;
};

}  // namespace mv
