// Utf16: conversions between the game's UTF-8 strings and Java's UTF-16.
//
// JNI's own "UTF" functions speak modified UTF-8, which differs from UTF-8
// for NUL and for every character outside the basic plane (an emoji in a
// friend's name); Android's checked JNI aborts on such input. The glue
// converts with these instead. Both directions accept any input: malformed
// sequences and unpaired surrogates become U+FFFD, never a failure.
#pragma once

#include <string>
#include <string_view>

namespace mv::Utf16 {

// UTF-8 bytes to UTF-16 code units; each byte that does not start a valid,
// shortest-form sequence of a scalar value becomes one U+FFFD.
std::u16string fromUtf8(std::string_view utf8);

// UTF-16 code units to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string toUtf8(std::u16string_view utf16);

}  // namespace mv::Utf16
