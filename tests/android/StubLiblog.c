/* The configure check's stand-in for the NDK's liblog: lines to stderr. */
#include <android/log.h>
#include <stdarg.h>
#include <stdio.h>

int __android_log_print(int prio, const char* tag, const char* fmt, ...) {
	va_list args;
	va_start(args, fmt);
	fprintf(stderr, "%d/%s: ", prio, tag);
	const int n = vfprintf(stderr, fmt, args);
	fputc('\n', stderr);
	va_end(args);
	return n;
}
