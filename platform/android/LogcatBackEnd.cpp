// The device's log back end: every line to logcat. Built only for Android.
#include <android/log.h>

#include "android/LogBackEnd.h"
#include "base/Log.h"

namespace mv {

namespace {

int priorityOf(LogLevel level) {
	switch (level) {
		case LogLevel::Debug:
			return ANDROID_LOG_DEBUG;
		case LogLevel::Info:
			return ANDROID_LOG_INFO;
		case LogLevel::Warning:
			return ANDROID_LOG_WARN;
		case LogLevel::Error:
			return ANDROID_LOG_ERROR;
		case LogLevel::Fatal:
			return ANDROID_LOG_FATAL;
	}
	return ANDROID_LOG_WARN;
}

void writeToLogcat(LogLevel level, const char* module, const char* text) {
	__android_log_print(priorityOf(level), kLogTag, "%s: %s", module, text);
}

}  // namespace

void installLogBackEnd() {
	Log::setBackEnd(&writeToLogcat);
}

}  // namespace mv
