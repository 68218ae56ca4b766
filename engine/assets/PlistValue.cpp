/*
 * Stores one property-list value as a variant and reads it back leniently as the kind the caller
 * asks for. The scalar accessors switch on the stored kind; strings go through parseInteger and
 * parseReal, which ignore surrounding whitespace and accept only text that is a number from end to
 * end. Container lookups return references, either into the value itself or to function-local
 * static null and empty objects, so a reader can go on chaining or iterating after a miss.
 */
#include "assets/PlistValue.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <system_error>

#include "base/Log.h"

namespace mv {

namespace {

std::string_view trimmed(std::string_view s) {
	while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
		s.remove_prefix(1);
	while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
		s.remove_suffix(1);
	return s;
}

// from_chars takes no leading '+', which hand-written files do carry.
std::string_view withoutPlus(std::string_view s) {
	// Only a plus with something other than a sign after it is dropped: "+5" becomes "5", while
	// "+-5" and a lone "+" keep theirs and so fail in from_chars.
	if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
	return s;
}

// The whole of s as a decimal integer.
bool parseInteger(std::string_view s, int64_t& out) {
	s = withoutPlus(trimmed(s));
	const char* end = s.data() + s.size();
	const auto [ptr, ec] = std::from_chars(s.data(), end, out);
	// The ptr test rejects trailing text: "3.5" stops at the dot and fails here, though out
	// already holds 3, so callers must not use out after a false return.
	return ec == std::errc() && ptr == end && !s.empty();
}

// The whole of s as a decimal real.
bool parseReal(std::string_view s, double& out) {
	s = withoutPlus(trimmed(s));
	const char* end = s.data() + s.size();
	const auto [ptr, ec] = std::from_chars(s.data(), end, out, std::chars_format::general);
	return ec == std::errc() && ptr == end && !s.empty();
}

// Truncates toward zero, clamped to int64; NaN has no integer reading.
bool truncateReal(double d, int64_t& out) {
	if (std::isnan(d)) return false;
	// 2^63 is exact as a double but the int64 maximum is not, so the range is tested against it
	// with >= before the cast, which is undefined for a value out of range.
	constexpr double kTwo63 = 9223372036854775808.0;
	if (d >= kTwo63) {
		out = std::numeric_limits<int64_t>::max();
	} else if (d <= -kTwo63) {
		out = std::numeric_limits<int64_t>::min();
	} else {
		out = static_cast<int64_t>(d);
	}
	return true;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
	if (a.size() != b.size()) return false;
	for (size_t i = 0; i < a.size(); ++i) {
		if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
			return false;
	}
	return true;
}

const PlistValue& sharedNull() {
	static const PlistValue kNull;
	return kNull;
}

}  // namespace

PlistValue PlistValue::makeBool(bool value) {
	return PlistValue(Storage(std::in_place_type<bool>, value));
}
PlistValue PlistValue::makeInteger(int64_t value) {
	return PlistValue(Storage(std::in_place_type<int64_t>, value));
}
PlistValue PlistValue::makeReal(double value) {
	return PlistValue(Storage(std::in_place_type<double>, value));
}
PlistValue PlistValue::makeString(std::string value) {
	return PlistValue(Storage(std::in_place_type<std::string>, std::move(value)));
}
PlistValue PlistValue::makeArray(Array items) {
	return PlistValue(Storage(std::in_place_type<Array>, std::move(items)));
}
PlistValue PlistValue::makeDict(Dict entries) {
	return PlistValue(Storage(std::in_place_type<Dict>, std::move(entries)));
}

void PlistValue::set(std::string key, PlistValue value) {
	Dict* dict = std::get_if<Dict>(&m_value);
	MV_ASSERT(dict != nullptr, "set on a plist value that is not a dictionary");
	if (dict) dict->insert_or_assign(std::move(key), std::move(value));
}

void PlistValue::append(PlistValue item) {
	Array* array = std::get_if<Array>(&m_value);
	MV_ASSERT(array != nullptr, "append on a plist value that is not an array");
	// Growing the vector can move its items, so a reference got earlier from at must not be kept
	// across an append.
	if (array) array->push_back(std::move(item));
}

std::string PlistValue::asString(const std::string& def) const {
	try {
		return toString(def);
	} catch (const std::exception&) {
		// Empty and not def, because copying def could allocate and throw again.
		return std::string();  // out of memory: nothing better to give
	}
}

std::string PlistValue::toString(const std::string& def) const {
	switch (type()) {
		case Type::String:
			return std::get<std::string>(m_value);
		case Type::Integer:
			return std::to_string(std::get<int64_t>(m_value));
		case Type::Bool:
			return std::get<bool>(m_value) ? "true" : "false";
		case Type::Real: {
			char text[64];
			// Gives the shortest text that reads back as the same double, so 1.0 comes out as "1"
			// and 0.5 as "0.5". No terminator is written; ptr marks the end.
			const auto [ptr, ec] = std::to_chars(text, text + sizeof(text), std::get<double>(m_value));
			return ec == std::errc() ? std::string(text, ptr) : def;
		}
		default:
			return def;
	}
}

int64_t PlistValue::asInt(int64_t def) const {
	int64_t out = 0;
	switch (type()) {
		case Type::Integer:
			return std::get<int64_t>(m_value);
		case Type::Bool:
			return std::get<bool>(m_value) ? 1 : 0;
		case Type::Real:
			return truncateReal(std::get<double>(m_value), out) ? out : def;
		case Type::String: {
			const std::string& s = std::get<std::string>(m_value);
			double real = 0.0;
			// The integer reading goes first because it is exact: "9007199254740993" would change
			// its last digit as a double. What fails it gets the real reading, so "1e3" gives
			// 1000, and "99999999999999999999" overflows int64, parses as 1e20 and clamps to the
			// maximum.
			if (parseInteger(s, out)) return out;
			if (parseReal(s, real) && truncateReal(real, out)) return out;
			return def;
		}
		default:
			return def;
	}
}

double PlistValue::asDouble(double def) const {
	double out = 0.0;
	switch (type()) {
		case Type::Real:
			return std::get<double>(m_value);
		case Type::Integer:
			return static_cast<double>(std::get<int64_t>(m_value));
		case Type::Bool:
			return std::get<bool>(m_value) ? 1.0 : 0.0;
		case Type::String:
			return parseReal(std::get<std::string>(m_value), out) ? out : def;
		default:
			return def;
	}
}

float PlistValue::asFloat(float def) const {
	return static_cast<float>(asDouble(static_cast<double>(def)));
}

bool PlistValue::asBool(bool def) const {
	switch (type()) {
		case Type::Bool:
			return std::get<bool>(m_value);
		case Type::Integer:
			return std::get<int64_t>(m_value) != 0;
		case Type::Real:
			return std::get<double>(m_value) != 0.0;
		case Type::String: {
			const std::string_view s = trimmed(std::get<std::string>(m_value));
			if (equalsIgnoringCase(s, "true") || equalsIgnoringCase(s, "yes")) return true;
			if (equalsIgnoringCase(s, "false") || equalsIgnoringCase(s, "no")) return false;
			double real = 0.0;
			// Reached only by text that is none of the four words: "0.0" gives false, "2" gives
			// true, "maybe" or an empty string gives def.
			return parseReal(s, real) ? real != 0.0 : def;
		}
		default:
			return def;
	}
}

const PlistValue& PlistValue::get(std::string_view key) const {
	const Dict* dict = std::get_if<Dict>(&m_value);
	if (!dict) return sharedNull();
	const auto it = dict->find(key);
	return it != dict->end() ? it->second : sharedNull();
}

// Tells a missing key from one stored with a null value; the two look alike through get.
bool PlistValue::contains(std::string_view key) const {
	const Dict* dict = std::get_if<Dict>(&m_value);
	return dict && dict->find(key) != dict->end();
}

const PlistValue& PlistValue::at(size_t index) const {
	const Array* array = std::get_if<Array>(&m_value);
	return array && index < array->size() ? (*array)[index] : sharedNull();
}

size_t PlistValue::size() const {
	if (const Array* array = std::get_if<Array>(&m_value)) return array->size();
	if (const Dict* dict = std::get_if<Dict>(&m_value)) return dict->size();
	return 0;
}

const PlistValue::Dict& PlistValue::entries() const {
	static const Dict kEmpty;
	const Dict* dict = std::get_if<Dict>(&m_value);
	return dict ? *dict : kEmpty;
}

const PlistValue::Array& PlistValue::items() const {
	static const Array kEmpty;
	const Array* array = std::get_if<Array>(&m_value);
	return array ? *array : kEmpty;
}

}  // namespace mv
