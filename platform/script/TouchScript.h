// TouchScript: a play's touches as text, one per line:
//
//   FRAME KIND X Y
//
// FRAME is the frame (counted from 1, the first frame) before whose step the
// touch is delivered; KIND is began, moved, ended or cancelled; X and Y are
// design points of the screen's design area, origin bottom-left, each within
// -100000..100000 (anything else is an error, never an infinite float). Lines whose
// first non-blank character is '#' are comments; blank lines are ignored.
// Frames never go backwards: a script is the order the touches happened in.
// Every touch is finger 0 (the desktop and the runner have one finger).
//
// The headless runner replays a script (--touches); the desktop game writes
// one from a real play (--record).
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "touch/Touch.h"

namespace mv {

struct ScriptedTouch {
	uint64_t frame = 1;
	TouchPhase phase = TouchPhase::Began;
	Vec2 design;

	bool operator==(const ScriptedTouch& other) const {
		return frame == other.frame && phase == other.phase && design.x == other.design.x && design.y == other.design.y;
	}
};

class TouchScript {
public:
	// --- Reading ---

	// Parses the text of a script. False, with "line N: what is wrong" in
	// error, at the first malformed line; out is then left empty.
	static bool parse(const std::string& text, TouchScript& out, std::string& error);
	// Reads and parses a file; an unreadable file or a folder is an error too.
	static bool load(const std::string& path, TouchScript& out, std::string& error);

	const std::vector<ScriptedTouch>& touches() const { return m_touches; }

	// --- Replay ---

	// Queues on the director, in design points, every touch of `frame` and of
	// any earlier frame not yet delivered; call it before that frame's step.
	// Allocates nothing.
	void deliverUpTo(uint64_t frame);
	// Touches not yet delivered.
	size_t pending() const { return m_touches.size() - m_next; }

	// --- Writing ---

	// The keyword of a phase ("began", ...), and back (nullopt when unknown).
	static const char* kindName(TouchPhase phase);
	static std::optional<TouchPhase> kindOf(const std::string& word);
	// Writes one line for touch, newline included; false when the stream failed.
	static bool writeLine(std::FILE* out, const ScriptedTouch& touch);

private:
	std::vector<ScriptedTouch> m_touches;
	size_t m_next = 0;
};

}  // namespace mv
