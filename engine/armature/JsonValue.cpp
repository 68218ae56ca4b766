/*
 * Reads JSON text into a tree of JsonValue and answers typed lookups on it. JsonValue::parse()
 * runs a JsonParser, whose methods share one cursor, m_pos, and one error text. value() looks at
 * the next byte and hands over to the method for that kind; object() and array() call value()
 * again with a greater depth. Each of these leaves the cursor just past what it read, and the
 * caller skips the white space that follows. A false result travels straight up to parse(), which
 * then drops whatever was built.
 */
#include "armature/JsonValue.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace mv {

// Recursive descent over the text; every failure records the first reason.
class JsonParser {
public:
	explicit JsonParser(std::string_view text) : m_text(text) {}

	bool run(JsonValue& out) {
		skipSpace();
		if (!value(out, 0)) return false;
		skipSpace();
		if (m_pos != m_text.size()) return fail("unexpected text after the value");
		return true;
	}

	const std::string& error() const { return m_error; }

private:
	// Returns false in every case so that callers can write return fail(...). The offset is m_pos
	// at the moment of the call, so where the cursor stands decides which position the message
	// names.
	bool fail(const char* why) {
		if (m_error.empty()) {
			char at[32];
			std::snprintf(at, sizeof at, " at byte %zu", m_pos);
			m_error = std::string(why) + at;
		}
		return false;
	}

	bool atEnd() const { return m_pos >= m_text.size(); }
	// The '\0' given at the end matches no character the grammar tests for, so callers need no
	// bounds check of their own. In value() it falls through to number(), which reports that a
	// value was expected.
	char peek() const { return atEnd() ? '\0' : m_text[m_pos]; }

	void skipSpace() {
		while (!atEnd()) {
			const char c = m_text[m_pos];
			if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
			++m_pos;
		}
	}

	bool literal(std::string_view word) {
		// substr() shortens itself near the end of the text, so a cut-off word such as tru
		// compares unequal. A longer word such as trueish passes here and is refused by the
		// caller, which finds more text where it wants a separator or the end.
		if (m_text.substr(m_pos, word.size()) != word) return fail("unknown literal");
		m_pos += word.size();
		return true;
	}

	bool value(JsonValue& out, int depth) {
		// The outermost value has depth 0, so a value may have up to 64 containers around it; one
		// with 65 fails.
		if (depth > JsonValue::kMaxDepth) return fail("nesting too deep");
		switch (peek()) {
			case '{':
				return object(out, depth);
			case '[':
				return array(out, depth);
			case '"': {
				std::string s;
				if (!string(s)) return false;
				out.m_value = std::move(s);
				return true;
			}
			case 't':
				if (!literal("true")) return false;
				out.m_value = true;
				return true;
			case 'f':
				if (!literal("false")) return false;
				out.m_value = false;
				return true;
			case 'n':
				if (!literal("null")) return false;
				out.m_value = std::monostate{};
				return true;
			default:
				return number(out);
		}
	}

	bool object(JsonValue& out, int depth) {
		++m_pos;  // '{'
		JsonValue::Object members;
		skipSpace();
		if (peek() == '}') {
			++m_pos;
			out.m_value = std::move(members);
			return true;
		}
		for (;;) {
			skipSpace();
			// The loop comes back here after a comma, so a trailing comma before the closing brace
			// fails: only a quote is accepted at this point.
			if (peek() != '"') return fail("expected a member name");
			std::string key;
			if (!string(key)) return false;
			skipSpace();
			if (peek() != ':') return fail("expected ':'");
			++m_pos;
			skipSpace();
			JsonValue item;
			if (!value(item, depth + 1)) return false;
			members.emplace_back(std::move(key), std::move(item));
			skipSpace();
			if (peek() == ',') {
				++m_pos;
				continue;
			}
			if (peek() == '}') {
				++m_pos;
				break;
			}
			return fail("expected ',' or '}'");
		}
		out.m_value = std::move(members);
		return true;
	}

	bool array(JsonValue& out, int depth) {
		++m_pos;  // '['
		JsonValue::Array items;
		skipSpace();
		if (peek() == ']') {
			++m_pos;
			out.m_value = std::move(items);
			return true;
		}
		for (;;) {
			skipSpace();
			JsonValue item;
			if (!value(item, depth + 1)) return false;
			items.push_back(std::move(item));
			skipSpace();
			if (peek() == ',') {
				++m_pos;
				continue;
			}
			if (peek() == ']') {
				++m_pos;
				break;
			}
			return fail("expected ',' or ']'");
		}
		out.m_value = std::move(items);
		return true;
	}

	bool hex4(uint32_t& code) {
		if (m_pos + 4 > m_text.size()) return fail("short \\u escape");
		code = 0;
		for (int i = 0; i < 4; ++i) {
			const char c = m_text[m_pos++];
			// Each digit moves the earlier ones up four bits: 00e9 builds 0, 0, 0xe and then 0xe9.
			code <<= 4;
			if (c >= '0' && c <= '9') {
				code |= static_cast<uint32_t>(c - '0');
			} else if (c >= 'a' && c <= 'f') {
				code |= static_cast<uint32_t>(c - 'a' + 10);
			} else if (c >= 'A' && c <= 'F') {
				code |= static_cast<uint32_t>(c - 'A' + 10);
			} else {
				return fail("bad \\u escape");
			}
		}
		return true;
	}

	// The first byte carries the top bits and each later byte six more: 0xe9 becomes 0xc0 | 3 and
	// 0x80 | 0x29, the bytes c3 a9. The code must not be a surrogate, which escape() has ruled out
	// before calling.
	static void appendUtf8(std::string& s, uint32_t code) {
		if (code < 0x80) {
			s += static_cast<char>(code);
		} else if (code < 0x800) {
			s += static_cast<char>(0xc0 | (code >> 6));
			s += static_cast<char>(0x80 | (code & 0x3f));
		} else if (code < 0x10000) {
			s += static_cast<char>(0xe0 | (code >> 12));
			s += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
			s += static_cast<char>(0x80 | (code & 0x3f));
		} else {
			s += static_cast<char>(0xf0 | (code >> 18));
			s += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
			s += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
			s += static_cast<char>(0x80 | (code & 0x3f));
		}
	}

	bool escape(std::string& s) {
		if (atEnd()) return fail("unterminated string");
		const char c = m_text[m_pos++];
		switch (c) {
			case '"':
			case '\\':
			case '/':
				s += c;
				return true;
			case 'b':
				s += '\b';
				return true;
			case 'f':
				s += '\f';
				return true;
			case 'n':
				s += '\n';
				return true;
			case 'r':
				s += '\r';
				return true;
			case 't':
				s += '\t';
				return true;
			case 'u': {
				uint32_t code = 0;
				if (!hex4(code)) return false;
				if (code >= 0xd800 && code <= 0xdbff) {
					// A high surrogate must be followed by its low half.
					if (m_text.substr(m_pos, 2) != "\\u") return fail("lone surrogate");
					m_pos += 2;
					uint32_t low = 0;
					if (!hex4(low)) return false;
					if (low < 0xdc00 || low > 0xdfff) return fail("lone surrogate");
					// Each half carries ten bits above 0x10000: d83d and de00 give 0x10000 + (0x3d
					// << 10) + 0x200 = 0x1f600.
					code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
				} else if (code >= 0xdc00 && code <= 0xdfff) {
					return fail("lone surrogate");
				}
				appendUtf8(s, code);
				return true;
			}
			default:
				return fail("unknown escape");
		}
	}

	bool string(std::string& s) {
		++m_pos;  // opening quote
		for (;;) {
			if (atEnd()) return fail("unterminated string");
			const char c = m_text[m_pos];
			if (c == '"') {
				++m_pos;
				return true;
			}
			// Without the cast, bytes from 0x80 up would be negative where char is signed and
			// would be refused as control characters.
			if (static_cast<unsigned char>(c) < 0x20) return fail("control character in a string");
			++m_pos;
			if (c == '\\') {
				if (!escape(s)) return false;
			} else {
				s += c;
			}
		}
	}

	bool number(JsonValue& out) {
		// The JSON grammar first (from_chars alone would take "01", "+1" or "inf").
		const size_t start = m_pos;
		if (peek() == '-') ++m_pos;
		// A leading zero ends the integer part. For 01 the number is 0, and the caller then fails
		// on the 1 left over.
		if (peek() == '0') {
			++m_pos;
		} else if (peek() >= '1' && peek() <= '9') {
			while (peek() >= '0' && peek() <= '9')
				++m_pos;
		} else {
			return fail("expected a value");
		}
		if (peek() == '.') {
			++m_pos;
			if (!(peek() >= '0' && peek() <= '9')) return fail("expected a digit after '.'");
			while (peek() >= '0' && peek() <= '9')
				++m_pos;
		}
		if (peek() == 'e' || peek() == 'E') {
			++m_pos;
			if (peek() == '+' || peek() == '-') ++m_pos;
			if (!(peek() >= '0' && peek() <= '9')) return fail("expected a digit in the exponent");
			while (peek() >= '0' && peek() <= '9')
				++m_pos;
		}
		double v = 0.0;
		const char* first = m_text.data() + start;
		const char* last = m_text.data() + m_pos;
		const auto result = std::from_chars(first, last, v);
		if (result.ec != std::errc() || result.ptr != last || !std::isfinite(v)) {
			// Going back to the start makes the message point at the number itself, for example at
			// the first digit of 1e400, and not at the text after it.
			m_pos = start;
			return fail("number out of range");
		}
		out.m_value = v;
		return true;
	}

	std::string_view m_text;
	// Never passes m_text.size(); substr() would throw if it did, so advance it only over bytes
	// known to be there.
	size_t m_pos = 0;
	std::string m_error;
};

bool JsonValue::parse(std::string_view text, JsonValue& out, std::string& error) {
	JsonParser parser(text);
	// Built apart from out, so a failed parse cannot leave part of a tree there.
	JsonValue value;
	if (!parser.run(value)) {
		out = JsonValue();
		error = parser.error();
		return false;
	}
	out = std::move(value);
	error.clear();
	return true;
}

bool JsonValue::asBool(bool def) const {
	const bool* b = std::get_if<bool>(&m_value);
	return b ? *b : def;
}

double JsonValue::asNumber(double def) const {
	const double* d = std::get_if<double>(&m_value);
	return d ? *d : def;
}

const std::string& JsonValue::asString() const {
	// Static because the caller gets a reference, which must stay valid after the call. items()
	// and members() do the same.
	static const std::string kEmpty;
	const std::string* s = std::get_if<std::string>(&m_value);
	return s ? *s : kEmpty;
}

const JsonValue::Array& JsonValue::items() const {
	static const Array kEmpty;
	const Array* a = std::get_if<Array>(&m_value);
	return a ? *a : kEmpty;
}

const JsonValue::Object& JsonValue::members() const {
	static const Object kEmpty;
	const Object* o = std::get_if<Object>(&m_value);
	return o ? *o : kEmpty;
}

const JsonValue* JsonValue::find(std::string_view key) const {
	// A linear scan in text order, which is what makes the first of several equal keys win. For a
	// value that is not an object, members() is empty and the loop does not run.
	for (const Member& m : members()) {
		if (m.first == key) return &m.second;
	}
	return nullptr;
}

}  // namespace mv
