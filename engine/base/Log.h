// Log: the engine's one way to report bad data and broken invariants.
//
// Three tiers of error handling meet here:
//   - programmer errors are asserts (MV_ASSERT), compiled out of release;
//   - bad data (a damaged file, a missing asset, malformed input) is a
//     warning through Log::warn with a module prefix, and the caller goes on
//     with a safe default;
//   - a broken invariant the game cannot continue past goes to Log::fatal,
//     the single path that ends the process.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace mv {

enum class LogLevel { Info, Warning, Fatal };

class Log {
public:
	// Receives every line; the default writes to stderr. Tests install their
	// own to assert on warnings. Set before the frame loop starts.
	using Sink = std::function<void(LogLevel level, const char* module, const char* text)>;

	// Replaces the sink; an empty function restores the default. Returns the old one.
	static Sink setSink(Sink sink);

	// The platform's own log, where lines go while no sink is set (logcat on
	// Android); null restores stderr. Set at start-up, before any thread logs.
	using BackEnd = void (*)(LogLevel level, const char* module, const char* text);
	static void setBackEnd(BackEnd backEnd);

	// Formats printf-style and hands the line to the sink.
	static void info(const char* module, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
	static void warn(const char* module, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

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
