// PlistReader: turns an XML property list into a PlistValue.
//
// Understands <dict> (alternating <key> and value), <array>, <string>,
// <integer>, <real>, <true/>, <false/>, <date> (kept as its text) and <data>
// (base64, decoded into a string of bytes), inside the usual <plist> wrapper
// or as a bare top-level value. Anything else is an error, never a guess:
// malformed XML, a key without a value, a value where a key belongs, an
// unknown element, a number that does not parse, nesting deeper than
// kMaxDepth containers. Failures come back as a result and are logged once
// as a warning; nothing here throws or crashes on any input.
#pragma once

#include <string>
#include <string_view>

#include "assets/PlistValue.h"

namespace mv {

class FileUtils;

class PlistReader {
public:
	// The outcome of a parse: value when ok, otherwise null and an error
	// such as "line 4: <key> 'frames' has no value".
	struct Result {
		bool ok = false;
		PlistValue value;
		std::string error;

		explicit operator bool() const { return ok; }
	};

	// Deepest nesting of arrays and dictionaries accepted, far beyond real
	// files and shallow enough that a hostile one cannot exhaust the stack.
	static constexpr int kMaxDepth = 256;

	// Parses a whole document (any encoding pugixml detects, UTF-8 by
	// default). On failure logs a "plist" warning.
	static Result parse(std::string_view xml);

	// Reads the asset and parses it; errors are prefixed with the name. An
	// unreadable file is reported by "files", a bad document by "plist".
	static Result load(const FileUtils& files, const std::string& name);
};

}  // namespace mv
