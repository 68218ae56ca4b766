/*
 * Builds the dictionary body as text, one key and one value at a time, and adds the XML header and
 * footer only when text() is called. Each public adder goes through key() first, because a
 * property list pairs a key with the element right after it. Since text() leaves the body
 * untouched, entries can still be added after it. Keys are not checked for duplicates.
 */
#include "data/PlistWriter.h"

#include <cstdio>

namespace assetgen {

namespace {

std::string escaped(const std::string& text) {
	std::string out;
	out.reserve(text.size());
	for (const char c : text) {
		switch (c) {
			case '&':
				out += "&amp;";
				break;
			case '<':
				out += "&lt;";
				break;
			case '>':
				out += "&gt;";
				break;
			default:
				out += c;
		}
	}
	return out;
}

// Four decimals at most, trailing zeros dropped: "0.835", "-1", "12.5".
std::string number(double value) {
	char buffer[64];
	std::snprintf(buffer, sizeof(buffer), "%.4f", value);
	std::string text = buffer;
	// "%.4f" prints a decimal point, which stops this loop: "100.0000" becomes "100." and then
	// "100", keeping its own zeros.
	while (text.back() == '0')
		text.pop_back();
	if (text.back() == '.') text.pop_back();
	// A tiny negative such as -0.00001 rounds to "-0.0000" and would otherwise come out as "-0".
	if (text == "-0") text = "0";
	return text;
}

}  // namespace

void PlistWriter::key(const std::string& key) {
	m_body += "\t<key>" + escaped(key) + "</key>\n";
}

void PlistWriter::string(const std::string& key, const std::string& value) {
	// The parameter hides the method of the same name, so `this->` is required here and in the
	// other adders.
	this->key(key);
	m_body += "\t<string>" + escaped(value) + "</string>\n";
}

void PlistWriter::integer(const std::string& key, long long value) {
	this->key(key);
	m_body += "\t<integer>" + std::to_string(value) + "</integer>\n";
}

void PlistWriter::real(const std::string& key, double value) {
	this->key(key);
	m_body += "\t<real>" + number(value) + "</real>\n";
}

void PlistWriter::boolean(const std::string& key, bool value) {
	this->key(key);
	m_body += value ? "\t<true/>\n" : "\t<false/>\n";
}

void PlistWriter::color(const std::string& key, double r, double g, double b, double a) {
	this->key(key);
	m_body += "\t<dict><key>r</key><real>" + number(r) + "</real><key>g</key><real>" + number(g) +
	          "</real><key>b</key><real>" + number(b) + "</real><key>a</key><real>" + number(a) + "</real></dict>\n";
}

std::string PlistWriter::text() const {
	return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
	       "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
	       "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
	       "<plist version=\"1.0\">\n<dict>\n" +
	       m_body + "</dict>\n</plist>\n";
}

}  // namespace assetgen
