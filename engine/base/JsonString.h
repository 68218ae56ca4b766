// JsonString: the one way our JSON writers (the runner's report, the
// analytics log, the counting audio engine's lists) turn text into a JSON
// string literal.
//
// '"' and '\' are escaped, every control character (U+0000..U+001F and
// U+007F) too, as its short form (\n, \t, ...) or \u00XX. Valid UTF-8 is kept
// as it is; each byte that does not begin a valid, shortest-form UTF-8
// sequence of a scalar value becomes \ufffd, so the output is always valid
// JSON in valid UTF-8 whatever bytes come in. Pure functions, any thread.
#pragma once

#include <string>
#include <string_view>

namespace mv {

// text as a JSON string literal, quotes included.
std::string jsonQuote(std::string_view text);
// Appends jsonQuote(text) to out.
void appendJsonQuoted(std::string& out, std::string_view text);

}  // namespace mv
