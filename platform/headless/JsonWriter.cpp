/*
 * Turns each value into JSON text the moment it is added and keeps key and text as a pair, so
 * str() only has to quote the keys and join. Nothing looks for a key already there, so adding one
 * twice puts it in the object twice. With no fields the object comes out as two braces on lines of
 * their own.
 */
#include "headless/JsonWriter.h"

#include <cmath>
#include <cstdio>

#include "assets/OutputFile.h"
#include "base/JsonString.h"

namespace mv {

std::string JsonWriter::quote(const std::string& s) {
	return jsonQuote(s);
}

void JsonWriter::addNumber(const std::string& key, double value) {
	char buf[64];
	// JSON has no literal for NaN or infinity.
	if (!std::isfinite(value)) {
		m_fields.emplace_back(key, "null");
		return;
	}
	// Six significant digits: 1234567 is written as 1.23457e+06, where addInteger keeps every
	// digit.
	std::snprintf(buf, sizeof(buf), "%.6g", value);
	m_fields.emplace_back(key, buf);
}

void JsonWriter::addInteger(const std::string& key, long long value) {
	m_fields.emplace_back(key, std::to_string(value));
}

void JsonWriter::addString(const std::string& key, const std::string& value) {
	m_fields.emplace_back(key, quote(value));
}

void JsonWriter::addStringArray(const std::string& key, const std::vector<std::string>& values) {
	std::string out = "[";
	for (size_t i = 0; i < values.size(); ++i) {
		if (i) out += ", ";
		out += quote(values[i]);
	}
	m_fields.emplace_back(key, out + "]");
}

void JsonWriter::addBool(const std::string& key, bool value) {
	m_fields.emplace_back(key, value ? "true" : "false");
}

void JsonWriter::addRaw(const std::string& key, const std::string& json) {
	m_fields.emplace_back(key, json);
}

std::string JsonWriter::str() const {
	std::string out = "{\n";
	for (size_t i = 0; i < m_fields.size(); ++i) {
		out += "  " + quote(m_fields[i].first) + ": " + m_fields[i].second;
		out += i + 1 < m_fields.size() ? ",\n" : "\n";
	}
	return out + "}\n";
}

bool JsonWriter::writeFile(const std::string& path) const {
	std::string why;
	return OutputFile::write(path, str(), why);
}

}  // namespace mv
