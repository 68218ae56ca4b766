/*
 * Writes a buffer to a hidden temporary file beside the target, then renames it into place. Each
 * failing step fills in the reason before cleaning up, because the cleanup calls may change errno.
 */
#include "assets/OutputFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace mv::OutputFile {

namespace {

std::string reason(const std::string& what, const std::string& path, int error) {
	return what + " '" + path + "': " + std::strerror(error);
}

}  // namespace

bool write(const std::string& path, const void* data, size_t size, std::string& why) {
	if (path.empty()) {
		why = "no file name";
		return false;
	}
	// Same folder, so the rename stays on one file system.
	const std::filesystem::path target(path);
	// For "shots/a.png" the template is "shots/.a.png.XXXXXX"; mkstemp fills in the X's in place,
	// so temp then holds the real name.
	std::string temp = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
	const int fd = mkstemp(temp.data());
	if (fd < 0) {
		why = reason("cannot create a file beside", path, errno);
		return false;
	}
	// mkstemp makes the file private; an output is an ordinary readable file.
	fchmod(fd, 0644);
	std::FILE* file = fdopen(fd, "wb");
	if (file == nullptr) {
		why = reason("cannot write", path, errno);
		close(fd);
		unlink(temp.c_str());
		return false;
	}
	errno = 0;
	const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
	// Saved at once, since the flush and close may overwrite errno; the first step to fail
	// supplies the reason.
	int error = errno;
	const bool flushed = written && std::fflush(file) == 0;
	if (written && !flushed) error = errno;
	// Runs even after a failed write, as it also releases the descriptor.
	const bool closed = std::fclose(file) == 0;
	if (written && flushed && !closed) error = errno;
	if (!written || !flushed || !closed) {
		why = reason("cannot write", path, error != 0 ? error : EIO);
		unlink(temp.c_str());
		return false;
	}
	if (std::rename(temp.c_str(), path.c_str()) != 0) {
		why = reason("cannot write", path, errno);
		unlink(temp.c_str());
		return false;
	}
	return true;
}

}  // namespace mv::OutputFile
