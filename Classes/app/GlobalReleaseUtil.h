// GlobalReleaseUtil: releases the game's process-wide objects at shutdown, in
// one fixed order: first the static-start singletons, then the shared ones.
//
// The order is a table of named slots (GlobalReleaseUtil.cpp). Slots of
// subsystems that are built later start empty; those subsystems plug their
// purge function in by name. Each release only acts on an object that exists,
// so releseAll() is safe to run at any time between frames, and afterwards
// the next use of any of them makes a fresh one. Frame-loop thread only.
#pragma once

#include <string>
#include <vector>

class GlobalReleaseUtil {
public:
	using ReleaseFn = void (*)();

	// Runs every filled slot in order.
	static void releseAll();
	// Fills the slot called name; false (and nothing changes) for an unknown name.
	static bool plugIn(const std::string& name, ReleaseFn release);
	// The slot names, in release order.
	static std::vector<std::string> order();
	// True when the slot called name has a release function.
	static bool isPlugged(const std::string& name);
};
