// PlistValue: one value of a property list (a texture atlas, a scene
// description): null, bool, integer, real, string, array or dictionary.
//
// Reading never fails: accessors take a default for a value of the wrong
// kind, and lookups of a missing key or index give a shared null value, so
// chains like value["frames"]["hero.png"]["frame"].asString() are safe.
// Dates come in as strings and data blocks as strings of raw bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace mv {

class PlistValue {
public:
	enum class Type { Null, Bool, Integer, Real, String, Array, Dict };
	using Array = std::vector<PlistValue>;
	// Ordered by key; looks up by string_view without a copy.
	using Dict = std::map<std::string, PlistValue, std::less<>>;

	// --- Making values -----------------------------------------------------

	// Null.
	PlistValue() = default;
	static PlistValue makeBool(bool value);
	static PlistValue makeInteger(int64_t value);
	static PlistValue makeReal(double value);
	static PlistValue makeString(std::string value);
	static PlistValue makeArray(Array items = {});
	static PlistValue makeDict(Dict entries = {});

	// Adds or replaces an entry. The value must be a dictionary.
	void set(std::string key, PlistValue value);
	// Appends an item. The value must be an array.
	void append(PlistValue item);

	// --- Kind --------------------------------------------------------------

	Type type() const { return static_cast<Type>(m_value.index()); }
	bool isNull() const { return type() == Type::Null; }
	bool isBool() const { return type() == Type::Bool; }
	bool isInteger() const { return type() == Type::Integer; }
	bool isReal() const { return type() == Type::Real; }
	bool isString() const { return type() == Type::String; }
	bool isArray() const { return type() == Type::Array; }
	bool isDict() const { return type() == Type::Dict; }

	// --- Scalars (never fail; def when there is no sensible reading) -------

	// A string as is; an integer, real or bool written out ("12", "0.5",
	// "true").
	std::string asString(const std::string& def = {}) const;
	// An integer; a real truncated toward zero and clamped to the int64
	// range; a bool as 0 or 1; a string holding a whole decimal number
	// (" 3", "-7", "3.5", "1e3") parsed likewise.
	int64_t asInt(int64_t def = 0) const;
	// A real or integer; a bool as 0 or 1; a numeric string parsed.
	double asDouble(double def = 0.0) const;
	float asFloat(float def = 0.0f) const;
	// A bool; a number as nonzero; the strings "true"/"yes"/"false"/"no"
	// (any case) or a numeric string.
	bool asBool(bool def = false) const;

	// --- Containers (never fail; a shared null or empty on a miss) ---------

	// The entry under key, or the shared null when missing or not a dict.
	const PlistValue& operator[](std::string_view key) const { return get(key); }
	const PlistValue& get(std::string_view key) const;
	bool contains(std::string_view key) const;
	// The item at index, or the shared null when out of range or not an array.
	const PlistValue& at(size_t index) const;
	// Items of an array or entries of a dict; 0 for anything else.
	size_t size() const;

	// For iteration: the entries of a dict and the items of an array, each
	// empty for any other kind.
	const Dict& entries() const;
	const Array& items() const;

	bool operator==(const PlistValue& other) const = default;

private:
	// Order matches Type.
	using Storage = std::variant<std::monostate, bool, int64_t, double, std::string, Array, Dict>;

	explicit PlistValue(Storage value) : m_value(std::move(value)) {}
	// asString without the out-of-memory guard.
	std::string toString(const std::string& def) const;

	Storage m_value;
};

}  // namespace mv
