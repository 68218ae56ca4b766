// JsonWriter: builds a small JSON object key by key, for reports. Keys keep
// the order they were added in; strings are escaped.
#pragma once

#include <string>
#include <vector>

namespace mv {

class JsonWriter {
public:
	void addNumber(const std::string& key, double value);
	void addInteger(const std::string& key, long long value);
	void addString(const std::string& key, const std::string& value);
	void addStringArray(const std::string& key, const std::vector<std::string>& values);
	void addBool(const std::string& key, bool value);
	// A value that is already JSON (an object or array made elsewhere).
	void addRaw(const std::string& key, const std::string& json);

	// The object, pretty-printed one key per line.
	std::string str() const;
	// Writes str() to path, whole or not at all (OutputFile.h); false when it cannot be written.
	bool writeFile(const std::string& path) const;

	// s as a JSON string literal, quotes included (base/JsonString.h).
	static std::string quote(const std::string& s);

private:
	std::vector<std::pair<std::string, std::string>> m_fields;
};

}  // namespace mv
