/*
 * Turns property list XML into a PlistValue tree in two stages: pugixml builds a document, then
 * convert() walks its elements, calling convertDict() and convertArray(), which call it back for
 * their children. A Context goes along on the walk and holds the source text and the first error;
 * each step returns false on failure, which ends the walk. parseQuietly() does all of this without
 * logging, so that parse() and load() can each log a failure once, load() with the asset's name in
 * front.
 */
#include "assets/PlistReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <exception>
#include <optional>
#include <system_error>
#include <vector>

#include <pugixml.hpp>

#include "assets/FileUtils.h"
#include "base/Log.h"

namespace mv {

namespace {

// Keeps whitespace-only text when it is an element's only content, so
// <string> </string> stays " ".
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

// Lives for one parse. xml is a view of the caller's text, which must outlast it, and is used to
// turn node offsets into line numbers.
struct Context {
	std::string_view xml;
	std::string error;

	// Records the first error, located by the node it is about.
	bool fail(const pugi::xml_node& node, const std::string& message) {
		if (!error.empty()) return false;
		const ptrdiff_t offset = node.offset_debug();
		// The offset is negative when pugixml cannot tell it. The upper bound keeps the count
		// below inside xml; outside these limits the message goes without a line.
		if (offset >= 0 && static_cast<size_t>(offset) <= xml.size()) {
			const auto line = 1 + std::count(xml.begin(), xml.begin() + offset, '\n');
			error = "line " + std::to_string(line) + ": " + message;
		} else {
			error = message;
		}
		return false;
	}
};

std::string tag(const pugi::xml_node& node) {
	return std::string("<") + node.name() + ">";
}

// Text that is only layout between elements.
bool isBlank(std::string_view s) {
	return std::all_of(s.begin(), s.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

bool isText(const pugi::xml_node& node) {
	return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// The element children of a container, refusing stray text among them.
bool elementChildren(const pugi::xml_node& node, std::vector<pugi::xml_node>& out, Context& ctx) {
	for (pugi::xml_node child : node.children()) {
		if (child.type() == pugi::node_element) {
			out.push_back(child);
		} else if (isText(child) && !isBlank(child.value())) {
			return ctx.fail(child, "unexpected text inside " + tag(node));
		}
	}
	return true;
}

// The text content of a scalar element, which may not hold elements.
bool textOf(const pugi::xml_node& node, std::string& out, Context& ctx) {
	out.clear();
	for (pugi::xml_node child : node.children()) {
		if (isText(child)) {
			// Appends because the text may come in several pieces, such as plain text followed by
			// a CDATA section.
			out += child.value();
		} else if (child.type() == pugi::node_element) {
			return ctx.fail(child, tag(node) + " may hold only text, found " + tag(child));
		}
	}
	return true;
}

// The text of a number without surrounding whitespace or a leading '+',
// which from_chars does not take.
std::string_view numberText(std::string_view s) {
	while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
		s.remove_prefix(1);
	while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
		s.remove_suffix(1);
	// The sign stays when another follows or nothing does, so "+-5" and "+" are still refused by
	// from_chars, while "+5" becomes "5".
	if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
	return s;
}

int base64Digit(char c) {
	if (c >= 'A' && c <= 'Z') return c - 'A';
	if (c >= 'a' && c <= 'z') return c - 'a' + 26;
	if (c >= '0' && c <= '9') return c - '0' + 52;
	if (c == '+') return 62;
	if (c == '/') return 63;
	return -1;
}

// Decodes base64, skipping whitespace (files wrap it across lines).
bool decodeBase64(std::string_view in, std::string& out, std::string& why) {
	uint32_t bits = 0;
	int bitCount = 0;
	size_t digits = 0;
	size_t padding = 0;
	for (char c : in) {
		if (std::isspace(static_cast<unsigned char>(c))) continue;
		if (c == '=') {
			++padding;
			continue;
		}
		const int digit = base64Digit(c);
		if (digit < 0) {
			why = "invalid character in base64 data";
			return false;
		}
		if (padding > 0) {
			why = "base64 data continues after '=' padding";
			return false;
		}
		// Each digit adds six bits, and a byte leaves as soon as eight are waiting. For "TWFu", T
		// is 19 and W is 22, so bits is 19 * 64 + 22 = 1238 with 12 waiting; shifting by 4 gives
		// 77, the letter M, and four bits stay for the next byte. Older bits shifted out at the
		// top have already been written.
		bits = (bits << 6) | static_cast<uint32_t>(digit);
		bitCount += 6;
		++digits;
		if (bitCount >= 8) {
			bitCount -= 8;
			out.push_back(static_cast<char>((bits >> bitCount) & 0xff));
		}
	}
	// One digit left over holds only six bits, too few for a byte. Padding may be left out
	// altogether, but if present it must complete the group of four: "TQ" and "TQ==" both decode
	// to M, while "TQ=" fails.
	if (digits % 4 == 1 || padding > 2 || (padding > 0 && (digits + padding) % 4 != 0)) {
		why = "truncated base64 data";
		return false;
	}
	return true;
}

// Declared ahead because convert() and the two container functions call each other.
bool convert(const pugi::xml_node& node, int depth, PlistValue& out, Context& ctx);

bool convertDict(const pugi::xml_node& node, int depth, PlistValue& out, Context& ctx) {
	std::vector<pugi::xml_node> children;
	if (!elementChildren(node, children, ctx)) return false;
	out = PlistValue::makeDict();
	// Children are taken in pairs, the key at i and its value at i + 1, so an even position must
	// hold a <key>.
	for (size_t i = 0; i < children.size(); i += 2) {
		const pugi::xml_node& keyNode = children[i];
		if (std::string_view(keyNode.name()) != "key") {
			return ctx.fail(keyNode, "expected <key> in <dict>, found " + tag(keyNode));
		}
		std::string key;
		if (!textOf(keyNode, key, ctx)) return false;
		// Covers both a key at the very end and a key directly followed by another. Without the
		// second test the next <key> would be converted as a value and reported as an unknown
		// element, which hides the real mistake.
		if (i + 1 >= children.size() || std::string_view(children[i + 1].name()) == "key") {
			return ctx.fail(keyNode, "<key> '" + key + "' has no value");
		}
		// Tested before the value is converted, so a repeated key is an error and cannot replace
		// the earlier entry.
		if (out.contains(key)) return ctx.fail(keyNode, "duplicate <key> '" + key + "'");
		PlistValue value;
		if (!convert(children[i + 1], depth + 1, value, ctx)) return false;
		out.set(std::move(key), std::move(value));
	}
	return true;
}

bool convertArray(const pugi::xml_node& node, int depth, PlistValue& out, Context& ctx) {
	std::vector<pugi::xml_node> children;
	if (!elementChildren(node, children, ctx)) return false;
	PlistValue::Array items;
	items.reserve(children.size());
	for (const pugi::xml_node& child : children) {
		PlistValue item;
		if (!convert(child, depth + 1, item, ctx)) return false;
		items.push_back(std::move(item));
	}
	out = PlistValue::makeArray(std::move(items));
	return true;
}

// Converts one value element. depth counts the containers around it.
bool convert(const pugi::xml_node& node, int depth, PlistValue& out, Context& ctx) {
	const std::string_view name = node.name();
	if (name == "dict" || name == "array") {
		// The outermost container has depth 0, so 256 nested containers pass and the 257th fails.
		// Scalars are not tested, since they do not recurse.
		if (depth >= PlistReader::kMaxDepth) {
			return ctx.fail(node, "nested deeper than " + std::to_string(PlistReader::kMaxDepth) + " levels");
		}
		return name == "dict" ? convertDict(node, depth, out, ctx) : convertArray(node, depth, out, ctx);
	}
	if (name == "true" || name == "false") {
		std::string text;
		if (!textOf(node, text, ctx)) return false;
		if (!isBlank(text)) return ctx.fail(node, tag(node) + " must be empty");
		out = PlistValue::makeBool(name == "true");
		return true;
	}
	const bool known = name == "string" || name == "date" || name == "integer" || name == "real" || name == "data";
	// Tested before the text is read, so that an unknown element with children is reported by its
	// own name and not for what it holds.
	if (!known) return ctx.fail(node, "unknown element " + tag(node));
	std::string text;
	if (!textOf(node, text, ctx)) return false;
	if (name == "string" || name == "date") {
		out = PlistValue::makeString(std::move(text));
	} else if (name == "integer") {
		const std::string_view digits = numberText(text);
		int64_t value = 0;
		const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
		// from_chars stops at the first character it cannot use, so the end pointer must be
		// compared too: "12px" would otherwise read as 12. A value too large for int64_t sets ec
		// and fails here as well.
		if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size()) {
			return ctx.fail(node, "bad integer '" + text + "'");
		}
		out = PlistValue::makeInteger(value);
	} else if (name == "real") {
		const std::string_view digits = numberText(text);
		double value = 0.0;
		const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
		if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size()) {
			return ctx.fail(node, "bad real '" + text + "'");
		}
		out = PlistValue::makeReal(value);
	} else {
		std::string bytes;
		std::string why;
		if (!decodeBase64(text, bytes, why)) return ctx.fail(node, why);
		out = PlistValue::makeString(std::move(bytes));
	}
	return true;
}

PlistReader::Result parseQuietly(std::string_view xml) {
	PlistReader::Result result;
	try {
		pugi::xml_document doc;
		const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size(), kParseOptions);
		Context ctx{xml, {}};
		if (!parsed) {
			// Clamped so that the count below stays inside xml whatever offset the parser reports.
			const auto offset = std::clamp<ptrdiff_t>(parsed.offset, 0, static_cast<ptrdiff_t>(xml.size()));
			const auto line = 1 + std::count(xml.begin(), xml.begin() + offset, '\n');
			result.error = "line " + std::to_string(line) + ": malformed XML (" + parsed.description() + ")";
			return result;
		}
		std::vector<pugi::xml_node> roots;
		if (!elementChildren(doc, roots, ctx)) {
			result.error = ctx.error;
			return result;
		}
		// pugixml itself accepts several elements at the top level, so this has to be checked
		// here.
		if (roots.size() != 1) {
			result.error = "expected one top-level element, found " + std::to_string(roots.size());
			return result;
		}
		pugi::xml_node root = roots[0];
		if (std::string_view(root.name()) == "plist") {
			std::vector<pugi::xml_node> values;
			if (!elementChildren(root, values, ctx)) {
				result.error = ctx.error;
				return result;
			}
			if (values.size() != 1) {
				ctx.fail(root, "<plist> must hold exactly one value, found " + std::to_string(values.size()));
				result.error = ctx.error;
				return result;
			}
			// Only this one wrapper is removed. A <plist> further inside reaches convert() and
			// fails as an unknown element, and the wrapper does not count towards the depth.
			root = values[0];
		}
		PlistValue value;
		if (!convert(root, 0, value, ctx)) {
			result.error = ctx.error;
			return result;
		}
		result.ok = true;
		result.value = std::move(value);
	} catch (const std::exception& e) {
		// Starts again from an empty result so that nothing half filled comes back with the error.
		result = {};
		result.error = std::string("cannot parse (") + e.what() + ")";
	}
	return result;
}

}  // namespace

PlistReader::Result PlistReader::parse(std::string_view xml) {
	Result result = parseQuietly(xml);
	// The message can quote text from the document, so it is passed as an argument; used as the
	// format, a '%' in it would be misread.
	if (!result.ok) Log::warn("plist", "%s", result.error.c_str());
	return result;
}

PlistReader::Result PlistReader::load(const FileUtils& files, const std::string& name) {
	Result result;
	try {
		const std::optional<std::string> text = files.readText(name);
		// Nothing is logged here because readText() has already warned about the file.
		if (!text) {
			result.error = name + ": cannot read the file";
			return result;
		}
		// Uses parseQuietly() and not parse(), which would log the error a first time without the
		// asset's name.
		result = parseQuietly(*text);
		if (!result.ok) {
			result.error = name + ": " + result.error;
			Log::warn("plist", "%s", result.error.c_str());
		}
	} catch (const std::exception& e) {
		result = {};
		result.error = name + ": cannot load (" + e.what() + ")";
		Log::warn("plist", "%s", result.error.c_str());
	}
	return result;
}

}  // namespace mv
