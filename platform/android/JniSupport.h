// JniSupport: the few JNI chores every piece of the glue shares: the
// environment of the calling thread, strings both ways, and turning a
// pending Java exception into a log line.
//
// Strings cross as UTF-16 (see Utf16.h), never through JNI's modified UTF-8.
#pragma once

#include <string>
#include <string_view>

#include <jni.h>

namespace mv::Jni {

// The calling thread's environment. A thread the VM does not know is
// attached (as a daemon, so it never holds up the VM's exit) and detached
// again when it ends. Null, with a warning, when the VM refuses.
JNIEnv* envFor(JavaVM* vm);

// The Java string's text as UTF-8; "" for a null string.
std::string fromJava(JNIEnv* env, jstring text);

// If a Java exception is pending, clears it, logs it under module with the
// context (the Java method it came from) and returns true.
bool clearException(JNIEnv* env, const char* module, const char* context);

// A Java copy of a UTF-8 string as a local reference, deleted with this
// object. Empty (get() null) when the VM is out of memory; the exception is
// then cleared and logged.
class LocalString {
public:
	LocalString(JNIEnv* env, std::string_view utf8);
	~LocalString();
	LocalString(const LocalString&) = delete;
	LocalString& operator=(const LocalString&) = delete;

	jstring get() const { return m_text; }
	explicit operator bool() const { return m_text != nullptr; }

private:
	JNIEnv* m_env;
	jstring m_text;
};

}  // namespace mv::Jni
