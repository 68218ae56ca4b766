// TextFile: small readers for what the runners write, for tests that check
// reports and saved files.
#pragma once

#include <string>

namespace mv::test {

// The whole file at path; empty when it cannot be read.
std::string slurp(const std::string& path);

// The integer value of key in a flat JSON report; -1 when absent or not an
// integer.
long long integerOf(const std::string& report, const std::string& key);

}  // namespace mv::test
