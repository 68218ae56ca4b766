// Sha256: the SHA-256 digest (FIPS 180-4) of a byte string, as 64 lower-case
// hex digits. Used where a name must stand for a whole untrusted text (a
// cached file named after its URL). A plain function; any thread.
#pragma once

#include <string>
#include <string_view>

namespace mv {

std::string sha256Hex(std::string_view bytes);

}  // namespace mv
