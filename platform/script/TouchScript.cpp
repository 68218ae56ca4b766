/*
 * Turns the text form of a play's touches into a list and feeds that list back to the director,
 * frame by frame. Loading reads the whole file and hands it to the parser, which collects the
 * touches in a local list and moves them into the caller's script once the last line has passed.
 * Replay walks the list with a cursor that moves forward, so it relies on the frame order the
 * parser enforces. Reading and writing share one keyword table, so a written kind reads back as
 * the same phase.
 */
#include "script/TouchScript.h"

#include <charconv>
#include <cinttypes>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>

#include "director/Director.h"

namespace mv {

namespace {

struct Kind {
	const char* name;
	TouchPhase phase;
};
constexpr Kind kKinds[] = {
    {"began", TouchPhase::Began},
    {"moved", TouchPhase::Moved},
    {"ended", TouchPhase::Ended},
    {"cancelled", TouchPhase::Cancelled},
};

// Far beyond any screen, and well inside what a float holds exactly enough.
constexpr double kMaxCoordinate = 100000.0;

// The '\r' makes files with CRLF line ends readable: std::getline leaves it at the end of the
// line.
bool isBlank(char c) {
	return c == ' ' || c == '\t' || c == '\r';
}

// The line's fields, split at runs of blanks.
std::vector<std::string_view> fieldsOf(std::string_view line) {
	// The views point into the caller's line and hold only while that string is unchanged; parse
	// uses them within one turn of its loop.
	std::vector<std::string_view> fields;
	size_t i = 0;
	while (i < line.size()) {
		while (i < line.size() && isBlank(line[i]))
			++i;
		const size_t start = i;
		while (i < line.size() && !isBlank(line[i]))
			++i;
		// Blanks at the end of a line leave an empty run here, which must not become a field.
		if (i > start) fields.push_back(line.substr(start, i - start));
	}
	return fields;
}

// The whole text must be the number: "12x" stops at the x and gives nullopt, as does a value too
// large for T, or "-1" for an unsigned T.
template <class T>
std::optional<T> numberOf(std::string_view text) {
	T value{};
	const char* end = text.data() + text.size();
	const auto [stop, error] = std::from_chars(text.data(), end, value);
	if (error != std::errc() || stop != end) return std::nullopt;
	return value;
}

}  // namespace

// --- Reading ---

bool TouchScript::parse(const std::string& text, TouchScript& out, std::string& error) {
	// Reset first, so that every failing return below leaves no old touches and no old replay
	// position.
	out = TouchScript();
	std::vector<ScriptedTouch> touches;
	std::istringstream in(text);
	int lineNumber = 0;
	for (std::string line; std::getline(in, line);) {
		++lineNumber;
		const std::vector<std::string_view> fields = fieldsOf(line);
		// A field holds at least one character, so its first can be read unchecked. A '#' after a
		// touch starts no comment: "5 began 10 20 # x" has six fields and is refused.
		if (fields.empty() || fields[0][0] == '#') continue;
		const std::string where = "line " + std::to_string(lineNumber) + ": ";
		if (fields.size() != 4) {
			error = where + "expected FRAME KIND X Y, got " + std::to_string(fields.size()) + " fields";
			return false;
		}
		ScriptedTouch touch;
		const std::optional<uint64_t> frame = numberOf<uint64_t>(fields[0]);
		if (!frame || *frame == 0) {
			error = where + "the frame '" + std::string(fields[0]) + "' is not a whole number of at least 1";
			return false;
		}
		// Equal frames pass and keep the order of their lines: 3, 3, 5 is accepted, while 3, 5, 4
		// fails at the 4.
		if (!touches.empty() && *frame < touches.back().frame) {
			error = where + "frame " + std::to_string(*frame) + " goes back before frame " +
			        std::to_string(touches.back().frame) + " of an earlier line";
			return false;
		}
		touch.frame = *frame;
		const std::optional<TouchPhase> phase = kindOf(std::string(fields[1]));
		if (!phase) {
			error = where + "the kind '" + std::string(fields[1]) + "' is not began, moved, ended or cancelled";
			return false;
		}
		touch.phase = *phase;
		const std::optional<double> x = numberOf<double>(fields[2]);
		const std::optional<double> y = numberOf<double>(fields[3]);
		// std::from_chars also reads "inf" and "nan", so a parsed number still needs the finite
		// test.
		if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y)) {
			error = where + "the point '" + std::string(fields[2]) + " " + std::string(fields[3]) +
			        "' is not two finite numbers";
			return false;
		}
		// Tested on the doubles, before they are narrowed to float; the limits themselves are
		// accepted.
		if (std::fabs(*x) > kMaxCoordinate || std::fabs(*y) > kMaxCoordinate) {
			error = where + "the point '" + std::string(fields[2]) + " " + std::string(fields[3]) +
			        "' is outside -100000..100000 design points";
			return false;
		}
		touch.design = Vec2(static_cast<float>(*x), static_cast<float>(*y));
		touches.push_back(touch);
	}
	// m_next is still 0 from the reset above, so replay begins at the first touch.
	out.m_touches = std::move(touches);
	return true;
}

bool TouchScript::load(const std::string& path, TouchScript& out, std::string& error) {
	// A folder opens and reads as nothing: it would pass for an empty script.
	std::error_code ec;
	if (std::filesystem::is_directory(path, ec)) {
		out = TouchScript();
		error = "the touch script '" + path + "' is a folder, not a file";
		return false;
	}
	std::ifstream in(path, std::ios::binary);
	if (!in) {
		out = TouchScript();
		error = "cannot read the touch script '" + path + "'";
		return false;
	}
	std::stringstream text;
	text << in.rdbuf();
	if (!parse(text.str(), out, error)) {
		error = path + ": " + error;
		return false;
	}
	return true;
}

// --- Replay ---

void TouchScript::deliverUpTo(uint64_t frame) {
	Director& director = Director::getInstance();
	// With touches at frames 1, 3, 3 and 7, a call for 3 queues the first three and stops at the
	// 7; a second call for 3 queues nothing.
	for (; m_next < m_touches.size() && m_touches[m_next].frame <= frame; ++m_next) {
		const ScriptedTouch& touch = m_touches[m_next];
		director.queueTouchDesign(touch.phase, 0, touch.design);
	}
}

// --- Writing ---

const char* TouchScript::kindName(TouchPhase phase) {
	for (const Kind& kind : kKinds) {
		if (kind.phase == phase) return kind.name;
	}
	// Reached for a phase value the table does not list; the word is still one that parse accepts.
	return "cancelled";
}

std::optional<TouchPhase> TouchScript::kindOf(const std::string& word) {
	for (const Kind& kind : kKinds) {
		if (word == kind.name) return kind.phase;
	}
	return std::nullopt;
}

// Coordinates are rounded, so a touch read back need not compare equal to the one written.
bool TouchScript::writeLine(std::FILE* out, const ScriptedTouch& touch) {
	// Two decimals: a hundredth of a design point is finer than any screen.
	return std::fprintf(out, "%" PRIu64 " %s %.2f %.2f\n", touch.frame, kindName(touch.phase),
	                    static_cast<double>(touch.design.x), static_cast<double>(touch.design.y)) > 0;
}

}  // namespace mv
