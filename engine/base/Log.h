// Log: the engine's one way to report bad data and broken invariants.
//
// Three tiers of error handling meet here:
//   - programmer errors are asserts (MV_ASSERT), compiled out of release;
//   - bad data (a damaged file, a missing asset, malformed input) is a
//     warning through Log::warn with a module prefix, and the caller goes on
//     with a safe default;
//   - a broken invariant the game cannot continue past goes to Log::fatal,
//     the single path that ends the process.
//
// Lines below the level filter are dropped before they reach the sink. The
// filter starts from MOONVAULT_LOG (debug, info, warn or error; default
// info) and fatal lines always pass. A platform that logs elsewhere (a file,
// the system log) installs its own sink, in its own file.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mv {

// In rising order of severity.
enum class LogLevel { Debug, Info, Warning, Error, Fatal };

class Log {
public:
	// Receives every line that passes the filter; the default writes to
	// stderr. Tests install their own to assert on warnings. Set before the
	// frame loop starts. May be called from worker threads.
	using Sink = std::function<void(LogLevel level, const char* module, const char* text)>;

	// Replaces the sink; an empty function restores the default. Returns the old one.
	static Sink setSink(Sink sink);
	// What the default sink does: writes the line to file as
	// "[module] level: text".
	static void writeLine(std::FILE* file, LogLevel level, const char* module, const char* text);
	// "debug", "info", "warning", "error" or "fatal".
	static const char* levelName(LogLevel level);

	// --- The level filter ---

	// Lines below level are dropped (fatal ones never). Returns the old level.
	static LogLevel setMinimumLevel(LogLevel level);
	static LogLevel minimumLevel();
	// The level a MOONVAULT_LOG value names ("debug", "info", "warn" or
	// "warning", "error"), or nullopt.
	static std::optional<LogLevel> levelNamed(std::string_view name);
	// True when a line of level would reach the sink (to skip costly messages).
	static bool passes(LogLevel level);

	// The platform's own log, where lines go while no sink is set (logcat on
	// Android); null restores stderr. Set at start-up, before any thread logs.
	using BackEnd = void (*)(LogLevel level, const char* module, const char* text);
	static void setBackEnd(BackEnd backEnd);

	// Formats printf-style and hands the line to the sink.
	static void debug(const char* module, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
	static void info(const char* module, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
	static void warn(const char* module, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
	// Something failed that the program reports and goes on past (an output
	// that could not be written); bad data stays a warning.
	static void error(const char* module, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

	// Logs and ends the process. Reserved for invariants the game cannot
	// survive (a failed integrity guard, an unusable GL context).
	[[noreturn]] static void fatal(const char* module, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

	// Outside text (a file name, a save key) made safe to log: bytes outside
	// printable ASCII and backslashes are escaped as \xNN, and the result is
	// clipped after maxLength characters with "...".
	static std::string printable(std::string_view text, size_t maxLength = 120);

private:
	static void emit(LogLevel level, const char* module, const char* fmt, va_list args);
};

}  // namespace mv

#ifdef NDEBUG
#define MV_ASSERT(cond, msg) ((void)0)
#else
#define MV_ASSERT(cond, msg) \
	((cond) ? (void)0 : ::mv::Log::fatal("assert", "%s:%d: %s (%s)", __FILE__, __LINE__, msg, #cond))
#endif
