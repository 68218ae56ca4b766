/*
 * Every line takes one path through emit: the filter, then formatting into a fixed buffer, then a
 * single receiver. The printf-style functions only gather their arguments and add a level, and
 * fatal aborts afterwards. The filter level is atomic and may change while threads log; the sink
 * and the back end are plain shared state with no lock.
 */
#include "base/Log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace mv {

namespace {

// A function-local static is built on first use, so code that logs during static initialization
// still finds a constructed sink.
Log::Sink& sinkSlot() {
	static Log::Sink sink;
	return sink;
}

Log::BackEnd g_backEnd = nullptr;

// The filter as read from MOONVAULT_LOG on first use.
std::atomic<int>& minimumSlot() {
	static std::atomic<int> minimum = [] {
		const char* named = std::getenv("MOONVAULT_LOG");
		if (named == nullptr || *named == '\0') return static_cast<int>(LogLevel::Info);
		const std::optional<LogLevel> level = Log::levelNamed(named);
		if (!level) {
			// Written straight to stderr because Log::warn would ask passes() for the level and
			// re-enter this static while it is still being initialized.
			std::fprintf(stderr, "[log] warning: MOONVAULT_LOG '%s' is not debug, info, warn or error; using info\n",
			             Log::printable(named).c_str());
			return static_cast<int>(LogLevel::Info);
		}
		return static_cast<int>(*level);
	}();
	return minimum;
}

}  // namespace

const char* Log::levelName(LogLevel level) {
	switch (level) {
		case LogLevel::Debug:
			return "debug";
		case LogLevel::Info:
			return "info";
		case LogLevel::Warning:
			return "warning";
		case LogLevel::Error:
			return "error";
		case LogLevel::Fatal:
			return "fatal";
	}
	return "?";
}

void Log::writeLine(std::FILE* file, LogLevel level, const char* module, const char* text) {
	std::fprintf(file, "[%s] %s: %s\n", module, levelName(level), text);
}

LogLevel Log::setMinimumLevel(LogLevel level) {
	// minimumSlot() reads the environment before the exchange, so a level set here is not
	// overwritten by a later first use.
	return static_cast<LogLevel>(minimumSlot().exchange(static_cast<int>(level)));
}

LogLevel Log::minimumLevel() {
	return static_cast<LogLevel>(minimumSlot().load(std::memory_order_relaxed));
}

std::optional<LogLevel> Log::levelNamed(std::string_view name) {
	if (name == "debug") return LogLevel::Debug;
	if (name == "info") return LogLevel::Info;
	if (name == "warn" || name == "warning") return LogLevel::Warning;
	if (name == "error") return LogLevel::Error;
	return std::nullopt;
}

bool Log::passes(LogLevel level) {
	// Relaxed order is enough, since the level is a lone number that publishes no other data.
	return level == LogLevel::Fatal || static_cast<int>(level) >= minimumSlot().load(std::memory_order_relaxed);
}

std::string Log::printable(std::string_view text, size_t maxLength) {
	std::string out;
	for (size_t i = 0; i < text.size() && i < maxLength; ++i) {
		const auto c = static_cast<unsigned char>(text[i]);
		// The backslash is escaped too, so a real newline (\x0a) can't be confused with the typed
		// characters \x0a, which come out as \x5cx0a.
		if (c >= 0x20 && c < 0x7f && c != '\\') {
			out.push_back(static_cast<char>(c));
		} else {
			static constexpr char kHex[] = "0123456789abcdef";
			out += "\\x";
			out.push_back(kHex[c >> 4]);
			out.push_back(kHex[c & 0xf]);
		}
	}
	if (text.size() > maxLength) out += "...";
	return out;
}

Log::Sink Log::setSink(Sink sink) {
	Sink old = std::move(sinkSlot());
	sinkSlot() = std::move(sink);
	return old;
}

void Log::setBackEnd(BackEnd backEnd) {
	g_backEnd = backEnd;
}

void Log::emit(LogLevel level, const char* module, const char* fmt, va_list args) {
	if (!passes(level)) return;
	char text[1024];
	// Longer messages are cut to 1023 characters plus the terminator. The buffer lives on this
	// stack frame, so a receiver that keeps the text must copy it.
	std::vsnprintf(text, sizeof(text), fmt, args);
	const Sink& sink = sinkSlot();
	if (sink) {
		sink(level, module, text);
	} else if (g_backEnd) {
		g_backEnd(level, module, text);
	} else {
		writeLine(stderr, level, module, text);
	}
}

void Log::debug(const char* module, const char* fmt, ...) {
	va_list args;
	va_start(args, fmt);
	emit(LogLevel::Debug, module, fmt, args);
	va_end(args);
}

void Log::info(const char* module, const char* fmt, ...) {
	va_list args;
	va_start(args, fmt);
	emit(LogLevel::Info, module, fmt, args);
	va_end(args);
}

void Log::warn(const char* module, const char* fmt, ...) {
	va_list args;
	va_start(args, fmt);
	emit(LogLevel::Warning, module, fmt, args);
	va_end(args);
}

void Log::error(const char* module, const char* fmt, ...) {
	va_list args;
	va_start(args, fmt);
	emit(LogLevel::Error, module, fmt, args);
	va_end(args);
}

void Log::fatal(const char* module, const char* fmt, ...) {
	va_list args;
	va_start(args, fmt);
	emit(LogLevel::Fatal, module, fmt, args);
	va_end(args);
	// abort() need not flush open streams, so this is done first. It also runs when a sink took
	// the line, and a sink that returns doesn't stop the process from ending.
	std::fflush(stderr);
	std::abort();
}

}  // namespace mv
