#include "base/Log.h"

#include <cstdio>
#include <cstdlib>

namespace mv {

namespace {

Log::Sink& sinkSlot() {
	static Log::Sink sink;
	return sink;
}

Log::BackEnd g_backEnd = nullptr;

const char* levelName(LogLevel level) {
	switch (level) {
		case LogLevel::Info: return "info";
		case LogLevel::Warning: return "warning";
		case LogLevel::Fatal: return "fatal";
	}
	return "?";
}

}  // namespace

std::string Log::printable(std::string_view text, size_t maxLength) {
	std::string out;
	for (size_t i = 0; i < text.size() && i < maxLength; ++i) {
		const auto c = static_cast<unsigned char>(text[i]);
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
	char text[1024];
	std::vsnprintf(text, sizeof(text), fmt, args);
	const Sink& sink = sinkSlot();
	if (sink) {
		sink(level, module, text);
	} else if (g_backEnd) {
		g_backEnd(level, module, text);
	} else {
		std::fprintf(stderr, "[%s] %s: %s\n", module, levelName(level), text);
	}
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

void Log::fatal(const char* module, const char* fmt, ...) {
	va_list args;
	va_start(args, fmt);
	emit(LogLevel::Fatal, module, fmt, args);
	va_end(args);
	std::fflush(stderr);
	std::abort();
}

}  // namespace mv
