/*
 * Turns asset names into paths under one root and reads whole files in chunks. The name-based
 * calls go through fullPath, which judges the text of the name alone and answers a refusal with an
 * empty path, so its callers test for empty before touching the disk. The read template serves
 * bytes and text alike and turns exceptions into a warning, whereas readFile expects a finished
 * path and checks no name.
 */
#include "assets/FileUtils.h"

#include <cctype>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>

#include "base/Log.h"

namespace mv {

namespace {

namespace fs = std::filesystem;

// Names may hold any bytes; logs show them escaped and clipped.
std::string printable(std::string_view name) {
	return Log::printable(name, 120);
}

void warnRefused(const std::string& name) {
	Log::warn("files", "refusing asset name '%s': it must be a relative path inside the asset root",
	          printable(name).c_str());
}

}  // namespace

void FileUtils::setAssetRoot(const std::string& dir) {
	m_root = dir;
	// Stopping at one character keeps a root of "/" intact, while "assets//" becomes "assets".
	while (m_root.size() > 1 && (m_root.back() == '/' || m_root.back() == '\\'))
		m_root.pop_back();
}

bool FileUtils::isSafeName(std::string_view name) {
	if (name.empty() || name.find('\0') != std::string_view::npos) return false;
	if (name.front() == '/' || name.front() == '\\') return false;
	// The cast matters because isalpha is undefined for negative char values.
	if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':') return false;
	// Both separators count, so a name cannot climb out on Windows either.
	size_t start = 0;
	// Compares whole parts, so "a..b" passes while "a/../b" fails at its second part. After a
	// trailing separator start equals the size, where substr still gives a valid empty part.
	while (start <= name.size()) {
		size_t end = name.find_first_of("/\\", start);
		if (end == std::string_view::npos) end = name.size();
		if (name.substr(start, end - start) == "..") return false;
		start = end + 1;
	}
	return true;
}

std::string FileUtils::fullPath(const std::string& name) const {
	if (!isSafeName(name)) {
		warnRefused(name);
		return {};
	}
	if (m_root.empty()) return name;
	if (m_root == "/") return m_root + name;
	return m_root + "/" + name;
}

bool FileUtils::exists(const std::string& name) const {
	try {
		const std::string path = fullPath(name);
		if (path.empty()) return false;
		std::error_code ec;
		return fs::is_regular_file(path, ec);
	} catch (const std::exception& e) {
		Log::warn("files", "cannot check '%s' (%s)", printable(name).c_str(), e.what());
		return false;
	}
}

template <class Bytes>
std::optional<Bytes> FileUtils::read(const std::string& name) const {
	try {
		const std::string path = fullPath(name);
		if (path.empty()) return std::nullopt;
		std::error_code ec;
		// One status query serves both tests below, so a missing file and a folder get different
		// warnings.
		const fs::file_status status = fs::status(path, ec);
		if (!fs::exists(status)) {
			Log::warn("files", "missing asset '%s'", printable(path).c_str());
			return std::nullopt;
		}
		if (!fs::is_regular_file(status)) {
			Log::warn("files", "asset '%s' is not a regular file", printable(path).c_str());
			return std::nullopt;
		}
		// Closes the file on every way out, including an exception while bytes grows; unique_ptr
		// skips it for a null handle.
		struct Closer {
			void operator()(std::FILE* f) const { std::fclose(f); }
		};
		const std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "rb"));
		if (!file) {
			Log::warn("files", "cannot open asset '%s'", printable(path).c_str());
			return std::nullopt;
		}
		// The size is only a hint; read to the end whatever it is now.
		Bytes bytes;
		const uintmax_t hint = fs::file_size(path, ec);
		if (!ec) bytes.reserve(static_cast<size_t>(hint));
		char chunk[65536];
		size_t n = 0;
		while ((n = std::fread(chunk, 1, sizeof(chunk), file.get())) > 0)
			bytes.insert(bytes.end(), chunk, chunk + n);
		// fread returns 0 both at the end and on an error; without this test a partial file would
		// pass as whole.
		if (std::ferror(file.get()) != 0) {
			Log::warn("files", "cannot read asset '%s'", printable(path).c_str());
			return std::nullopt;
		}
		return bytes;
	} catch (const std::exception& e) {
		Log::warn("files", "cannot read asset '%s' (%s)", printable(name).c_str(), e.what());
		return std::nullopt;
	}
}

// After a failed read, out may hold the bytes read so far, so only the result tells whether they
// are complete. An empty file gives true.
bool FileUtils::readFile(const std::string& path, std::vector<uint8_t>& out) {
	out.clear();
	std::FILE* file = std::fopen(path.c_str(), "rb");
	if (!file) return false;
	char chunk[65536];
	size_t n = 0;
	while ((n = std::fread(chunk, 1, sizeof(chunk), file)) > 0)
		out.insert(out.end(), chunk, chunk + n);
	const bool ok = std::ferror(file) == 0;
	std::fclose(file);
	return ok;
}

std::optional<std::vector<uint8_t>> FileUtils::readBytes(const std::string& name) const {
	return read<std::vector<uint8_t>>(name);
}

std::optional<std::string> FileUtils::readText(const std::string& name) const {
	return read<std::string>(name);
}

}  // namespace mv
