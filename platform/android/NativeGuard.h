// NativeGuard: the boundary of every native method. A C++ exception must
// not unwind into the Java VM; one that reaches here becomes a "jni"
// warning naming the method, and the method returns its fallback.
#pragma once

#include <exception>
#include <utility>

#include "base/Log.h"

namespace mv {

namespace detail {

inline void reportNativeFailure(const char* method) {
	try {
		throw;
	} catch (const std::exception& error) {
		Log::warn("jni", "%s failed: %s", method, error.what());
	} catch (...) {
		Log::warn("jni", "%s failed with an unknown exception", method);
	}
}

}  // namespace detail

// Runs body for the native method; nothing is returned.
template <class Body>
void nativeGuard(const char* method, Body&& body) {
	try {
		std::forward<Body>(body)();
	} catch (...) {
		detail::reportNativeFailure(method);
	}
}

// Runs body for the native method and returns its result, or fallback.
template <class Result, class Body>
Result nativeGuard(const char* method, Result fallback, Body&& body) {
	try {
		return std::forward<Body>(body)();
	} catch (...) {
		detail::reportNativeFailure(method);
	}
	return fallback;
}

}  // namespace mv
