// LogBackEnd: where the JNI library's log lines go. On a device they go to
// logcat under the tag kLogTag, as "module: text" at the line's priority;
// in a desktop JVM they stay on stderr, as everywhere else.
//
// Installed by the load hook, before the game starts or any worker logs.
#pragma once

namespace mv {

// The logcat tag of every line: `adb logcat -s moonvault` shows the game alone.
inline constexpr const char* kLogTag = "moonvault";

// Points the engine's log at the platform's own (see above).
void installLogBackEnd();

}  // namespace mv
