// JsonValue: one value of a JSON text (RFC 8259): null, bool, number,
// string, array or object, and the parser that reads a whole text into one.
//
// Parsing is strict: anything but a single well-formed value surrounded by
// white space fails with a message naming the byte offset, nesting deeper
// than kMaxDepth fails instead of exhausting the stack, and a string holding
// a raw control character or a broken escape fails. Object members keep
// their order; a repeated key keeps every copy and find() returns the first.
//
// Reading never fails: find() gives null for a missing member, and the
// accessors answer a default for a value of another kind. A plain value;
// no shared state, safe on any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace mv {

class JsonValue {
public:
	enum class Type { Null, Bool, Number, String, Array, Object };
	using Array = std::vector<JsonValue>;
	using Member = std::pair<std::string, JsonValue>;
	using Object = std::vector<Member>;

	static constexpr int kMaxDepth = 64;

	// --- Parsing ---

	// Reads text into out. On failure returns false, leaves out null and
	// puts a short reason with the byte offset into error.
	static bool parse(std::string_view text, JsonValue& out, std::string& error);

	// --- Kind ---

	JsonValue() = default;
	Type type() const { return static_cast<Type>(m_value.index()); }
	bool isNull() const { return type() == Type::Null; }
	bool isBool() const { return type() == Type::Bool; }
	bool isNumber() const { return type() == Type::Number; }
	bool isString() const { return type() == Type::String; }
	bool isArray() const { return type() == Type::Array; }
	bool isObject() const { return type() == Type::Object; }

	// --- Scalars (def for a value of another kind) ---

	bool asBool(bool def = false) const;
	double asNumber(double def = 0.0) const;
	// The string, or an empty one for any other kind.
	const std::string& asString() const;

	// --- Containers ---

	// The items of an array (empty for any other kind).
	const Array& items() const;
	// The members of an object in text order (empty for any other kind).
	const Object& members() const;
	// The first member called key, or null when missing or not an object.
	const JsonValue* find(std::string_view key) const;

private:
	friend class JsonParser;

	std::variant<std::monostate, bool, double, std::string, Array, Object> m_value;
};

}  // namespace mv
