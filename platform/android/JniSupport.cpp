/*
 * Gives the JNI glue its environment, string conversion and exception handling. envFor() finds or
 * attaches the calling thread, and a thread-local object undoes the attachment. clearException()
 * has describe() put the Java error into words, which reads them through fromJava().
 */
#include "android/JniSupport.h"

#include <type_traits>

#include "android/Utf16.h"
#include "base/Log.h"

namespace mv::Jni {

namespace {

// Detaches the thread at its end if envFor attached it: the VM must not
// see an attached thread vanish (Android aborts the process).
struct Detacher {
	// Stays null for threads that already had an environment, so those are never detached from
	// here.
	JavaVM* vm = nullptr;
	~Detacher() {
		if (vm != nullptr) vm->DetachCurrentThread();
	}
};

thread_local Detacher t_detacher;

// The JDK's jni.h declares the out-parameter as void**, Android's as JNIEnv**.
template <class Vm>
jint attachAsDaemon(Vm* vm, JNIEnv** env) {
	// Asks which of the two pointer types the member function accepts; being a template, it never
	// compiles the other branch.
	if constexpr (std::is_invocable_v<decltype(&Vm::AttachCurrentThreadAsDaemon), Vm*, JNIEnv**, void*>) {
		return vm->AttachCurrentThreadAsDaemon(env, nullptr);
	} else {
		return vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(env), nullptr);
	}
}

// Throwable.toString() of the exception, or a stand-in when even that fails.
std::string describe(JNIEnv* env, jthrowable error) {
	std::string text = "an exception that cannot describe itself";
	jclass type = env->GetObjectClass(error);
	jmethodID toString = type ? env->GetMethodID(type, "toString", "()Ljava/lang/String;") : nullptr;
	if (toString != nullptr) {
		jstring description = static_cast<jstring>(env->CallObjectMethod(error, toString));
		// The text is replaced only if toString() returned normally with a non-null string.
		if (!env->ExceptionCheck() && description != nullptr) text = fromJava(env, description);
		if (description != nullptr) env->DeleteLocalRef(description);
	}
	// Covers a failed method lookup as well as a toString() that threw, so describe() leaves
	// nothing pending.
	env->ExceptionClear();
	if (type != nullptr) env->DeleteLocalRef(type);
	return text;
}

}  // namespace

JNIEnv* envFor(JavaVM* vm) {
	if (vm == nullptr) return nullptr;
	void* env = nullptr;
	const jint status = vm->GetEnv(&env, JNI_VERSION_1_4);
	if (status == JNI_OK) return static_cast<JNIEnv*>(env);
	if (status != JNI_EDETACHED) {
		Log::warn("jni", "the Java VM gives this thread no environment (status %d)", static_cast<int>(status));
		return nullptr;
	}
	JNIEnv* attached = nullptr;
	if (attachAsDaemon(vm, &attached) != JNI_OK || attached == nullptr) {
		Log::warn("jni", "the Java VM refused to attach this thread");
		return nullptr;
	}
	// Recorded only after attaching succeeded. Later envFor() calls on this thread then return
	// early through GetEnv.
	t_detacher.vm = vm;
	return attached;
}

std::string fromJava(JNIEnv* env, jstring text) {
	if (text == nullptr) return {};
	const jsize length = env->GetStringLength(text);
	std::u16string units(static_cast<size_t>(length), u'\0');
	static_assert(sizeof(jchar) == sizeof(char16_t));
	// Copies the units into our own buffer, so there is nothing to release afterwards.
	env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
	if (clearException(env, "jni", "GetStringRegion")) return {};
	return Utf16::toUtf8(units);
}

bool clearException(JNIEnv* env, const char* module, const char* context) {
	if (!env->ExceptionCheck()) return false;
	jthrowable error = env->ExceptionOccurred();
	// The error is held by its reference and cleared first, because describe() calls Java methods,
	// which is not allowed while an exception is pending.
	env->ExceptionClear();
	const std::string text = error ? describe(env, error) : std::string("an exception");
	if (error != nullptr) env->DeleteLocalRef(error);
	Log::warn(module, "%s threw %s; ignored", context, text.c_str());
	return true;
}

LocalString::LocalString(JNIEnv* env, std::string_view utf8) : m_env(env), m_text(nullptr) {
	const std::u16string units = Utf16::fromUtf8(utf8);
	// The length is passed explicitly, so a NUL inside the text does not cut it short.
	m_text = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
	if (m_text == nullptr) clearException(env, "jni", "NewString");
}

LocalString::~LocalString() {
	if (m_text != nullptr) m_env->DeleteLocalRef(m_text);
}

}  // namespace mv::Jni
