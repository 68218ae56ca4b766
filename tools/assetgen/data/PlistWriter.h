// PlistWriter: the text of an XML property list whose top level is one
// dictionary, for the data files the generator writes.
//
// Keys come out in the order they were added. Reals are written with at most
// four decimals, so the same values always give the same bytes.
#pragma once

#include <string>

namespace assetgen {

class PlistWriter {
public:
	// --- Entries of the top-level dictionary ---

	void string(const std::string& key, const std::string& value);
	void integer(const std::string& key, long long value);
	void real(const std::string& key, double value);
	void boolean(const std::string& key, bool value);
	// A dictionary {r, g, b, a} of reals.
	void color(const std::string& key, double r, double g, double b, double a);

	// The whole document.
	std::string text() const;

private:
	void key(const std::string& key);

	std::string m_body;
};

}  // namespace assetgen
