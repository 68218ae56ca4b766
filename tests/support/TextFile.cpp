/*
 * Reads a file whole through its stream buffer, and finds a report's integer by regular expression
 * rather than by parsing the JSON.
 */
#include "support/TextFile.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace mv::test {

std::string slurp(const std::string& path) {
	std::ifstream in(path);
	std::stringstream s;
	s << in.rdbuf();
	return s.str();
}

long long integerOf(const std::string& report, const std::string& key) {
	// A comma or newline must follow the digits directly, so "n": 12.5 does not match and gives
	// -1.
	const std::regex pattern("\"" + key + "\": (-?[0-9]+)[,\n]");
	std::smatch m;
	return std::regex_search(report, m, pattern) ? std::stoll(m[1].str()) : -1;
}

}  // namespace mv::test
