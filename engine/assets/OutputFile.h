// OutputFile: writes a whole output file (a screenshot, a report) so that
// it is either complete or not there at all.
//
// The bytes go to a temporary name in the same folder; every write, the
// flush and the close are checked, and only then is the file renamed over
// the target. On any failure (a full disk, a read-only folder, a quota) the
// temporary is removed, the target is left as it was, and the caller gets
// false with the reason. Not meant for saved data, which the store writes
// with its own durability rules. Any thread; one call per file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mv::OutputFile {

// Writes size bytes as the whole of path. False, with why (the system's
// reason and the file), when the file could not be written in full.
bool write(const std::string& path, const void* data, size_t size, std::string& why);
inline bool write(const std::string& path, std::string_view text, std::string& why) {
	return write(path, text.data(), text.size(), why);
}

}  // namespace mv::OutputFile
