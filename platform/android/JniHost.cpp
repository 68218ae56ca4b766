/*
 * Turns each request the game makes of its host into a call on a static Java method. A public
 * method names its entry in the Method enum, and prepare() uses that entry to fetch the thread's
 * environment, the class and the cached method id. Then the arguments are converted, the Java
 * method is called, and threw() clears whatever it raised. Requests with no argument or a single
 * int go through callVoid() and callInt(); the others follow the same steps themselves. Both
 * getters have a fallback value for a call that is skipped or throws.
 */
#include "android/JniHost.h"

#include <iterator>

#include "android/JniSupport.h"
#include "base/Clock.h"

namespace mv {

// The values index both kSignatures and m_slots, so a new entry needs a row at the same position
// in the table. Count must stay last, since it stands for the number of entries before it.
enum class JniHost::Method : size_t {
	GetElapsedRealSec,
	ShowToast,
	AnalyticalData,
	FBlogin,
	FBneedPublish,
	FBneedNetWork,
	FBgetAllRequests,
	FBgetAllScore,
	FBgetAllFriends,
	FBshare,
	FBuploadScore,
	FBdeleteRequest,
	FBshareBestScore,
	FBshareArch,
	FBinvite,
	FBsendGift,
	DoCheckOutAction,
	ShowOfferWall,
	ShowGemsOfferWall,
	ShowRate,
	ShowEnableDialog,
	ShowGameShow,
	ShowQuit,
	SetNotiSwitch,
	IsNotiOn,
	Count,
};

namespace {

struct Signature {
	// The descriptor is part of the lookup: a Java method with the right name but other parameter
	// or return types counts as absent.
	const char* name;
	const char* descriptor;
};

// In the order of JniHost::Method.
constexpr Signature kSignatures[] = {
    {"getElapsedRealSec", "()J"},
    {"showToast", "(Ljava/lang/String;)V"},
    {"analyticalData", "(Ljava/lang/String;Ljava/lang/String;Z)V"},
    {"FBlogin", "()V"},
    {"FBneedPublish", "()V"},
    {"FBneedNetWork", "()V"},
    {"FBgetAllRequests", "()V"},
    {"FBgetAllScore", "()V"},
    {"FBgetAllFriends", "()V"},
    {"FBshare", "()V"},
    {"FBuploadScore", "(I)V"},
    {"FBdeleteRequest", "(Ljava/lang/String;)V"},
    {"FBshareBestScore", "(Ljava/lang/String;I)V"},
    {"FBshareArch", "(Ljava/lang/String;Ljava/lang/String;I)V"},
    {"FBinvite", "(I)V"},
    {"FBsendGift", "(Ljava/lang/String;I)V"},
    {"doCheckOutAction", "(I)V"},
    {"showOfferWall", "()V"},
    {"showGemsOfferWall", "()V"},
    {"showRate", "()V"},
    {"showEnableDialog", "()V"},
    {"showGameShow", "()V"},
    {"showQuit", "()V"},
    {"setNotiSwitch", "(Z)V"},
    {"isNotiOn", "()Z"},
};

}  // namespace

JniHost::JniHost(JavaVM* vm, std::string className) : m_vm(vm), m_className(std::move(className)) {
	// A forgotten row or an outdated kMethodCount stops the build here. Two rows in swapped order
	// still compile, and would pair a call with the wrong Java method.
	static_assert(static_cast<size_t>(Method::Count) == kMethodCount && std::size(kSignatures) == kMethodCount);
	if (m_vm == nullptr) return;
	void* env = nullptr;
	// GetEnv is asked directly rather than through envFor(), so constructing the host never
	// attaches a thread. If the thread has no environment, the class lookup waits for the first
	// prepare().
	if (m_vm->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK) lookUpClass(static_cast<JNIEnv*>(env));
}

JniHost::~JniHost() {
	if (m_class == nullptr) return;
	// May attach the calling thread just to release the reference, because DeleteGlobalRef needs
	// an environment.
	if (JNIEnv* env = Jni::envFor(m_vm)) env->DeleteGlobalRef(m_class);
}

bool JniHost::lookUpClass(JNIEnv* env) {
	if (m_classLookedUp) return m_class != nullptr;
	// Set before the search, so a failure is remembered too: later calls return false at once and
	// never search again. This is why the first lookup has to run on a thread that can see the
	// class.
	m_classLookedUp = true;
	jclass found = env->FindClass(m_className.c_str());
	if (found == nullptr) {
		env->ExceptionClear();  // NoClassDefFoundError: a host without the class
		return false;
	}
	// The local reference from FindClass is valid only in this thread and until the native call
	// returns. The global one serves later calls, and keeps the class loaded so that the cached
	// method ids stay valid.
	m_class = static_cast<jclass>(env->NewGlobalRef(found));
	env->DeleteLocalRef(found);
	return m_class != nullptr;
}

// On true, env and id are ready for a call on m_class. On false, the caller must make no JNI call
// with them, as either may be null.
bool JniHost::prepare(Method method, JNIEnv*& env, jmethodID& id) {
	env = Jni::envFor(m_vm);
	if (env == nullptr) return false;
	// Calling into the VM with an exception pending is undefined; one left
	// by someone else is reported, not inherited.
	Jni::clearException(env, "host", "an earlier JNI call");
	if (!lookUpClass(env)) return false;
	Slot& slot = m_slots[static_cast<size_t>(method)];
	const Signature& signature = kSignatures[static_cast<size_t>(method)];
	if (!slot.lookedUp) {
		// Marked before the lookup, as with the class: a missing method leaves a null id in its
		// slot, and later calls skip it without asking the VM again.
		slot.lookedUp = true;
		slot.id = env->GetStaticMethodID(m_class, signature.name, signature.descriptor);
		// The failed lookup leaves an exception pending, which has to go before the next JNI call.
		if (slot.id == nullptr) env->ExceptionClear();  // NoSuchMethodError: skipped silently
	}
	id = slot.id;
	return id != nullptr;
}

// Has to run straight after each Java call, before its result is used or another JNI call is made.
bool JniHost::threw(JNIEnv* env, Method method) {
	if (!env->ExceptionCheck()) return false;
	// Put together only once something was thrown, so the normal path builds no string. The log
	// then names the class and the method.
	const std::string context = m_className + "." + kSignatures[static_cast<size_t>(method)].name;
	return Jni::clearException(env, "host", context.c_str());
}

// Only for entries whose descriptor is "()V": the variadic JNI call checks neither the arguments
// nor the return type.
void JniHost::callVoid(Method method) {
	JNIEnv* env = nullptr;
	jmethodID id = nullptr;
	if (!prepare(method, env, id)) return;
	env->CallStaticVoidMethod(m_class, id);
	threw(env, method);
}

// Only for entries whose descriptor is "(I)V".
void JniHost::callInt(Method method, int value) {
	JNIEnv* env = nullptr;
	jmethodID id = nullptr;
	if (!prepare(method, env, id)) return;
	env->CallStaticVoidMethod(m_class, id, static_cast<jint>(value));
	threw(env, method);
}

// --- Clock and messages ---

int64_t JniHost::getElapsedRealSec() {
	JNIEnv* env = nullptr;
	jmethodID id = nullptr;
	if (prepare(Method::GetElapsedRealSec, env, id)) {
		const jlong seconds = env->CallStaticLongMethod(m_class, id);
		// The returned number means nothing if the Java method threw, so it is used only after
		// this check.
		if (!threw(env, Method::GetElapsedRealSec)) return seconds;
	}
	return Clock::current().unixSeconds();
}

void JniHost::showToast(const std::string& message) {
	JNIEnv* env = nullptr;
	jmethodID id = nullptr;
	if (!prepare(Method::ShowToast, env, id)) return;
	Jni::LocalString text(env, message);
	// The LocalString constructor has already cleared and logged the failure, so leaving here
	// keeps no exception pending.
	if (!text) return;
	env->CallStaticVoidMethod(m_class, id, text.get());
	threw(env, Method::ShowToast);
}

void JniHost::analyticalData(const std::string& event, const std::string& json, bool flag) {
	JNIEnv* env = nullptr;
	jmethodID id = nullptr;
	if (!prepare(Method::AnalyticalData, env, id)) return;
	Jni::LocalString name(env, event);
	Jni::LocalString text(env, json);
	// One failed conversion drops the whole request; the string that did convert is released by
	// its own destructor.
	if (!name || !text) return;
	env->CallStaticVoidMethod(m_class, id, name.get(), text.get(), static_cast<jboolean>(flag ? JNI_TRUE : JNI_FALSE));
	threw(env, Method::AnalyticalData);
}

// --- Social network ---

void JniHost::FBlogin() {
	callVoid(Method::FBlogin);
}

void JniHost::FBneedPublish() {
	callVoid(Method::FBneedPublish);
}

void JniHost::FBneedNetWork() {
	callVoid(Method::FBneedNetWork);
}

void JniHost::FBgetAllRequests() {
	callVoid(Method::FBgetAllRequests);
}

void JniHost::FBgetAllScore() {
	callVoid(Method::FBgetAllScore);
}

void JniHost::FBgetAllFriends() {
	callVoid(Method::FBgetAllFriends);
}

void JniHost::FBshare() {
	callVoid(Method::FBshare);
}

void JniHost::FBuploadScore(int bestScore) {
	callInt(Method::FBuploadScore, bestScore);
}

void JniHost::FBdeleteRequest(const std::string& requestId) {
	JNIEnv* env = nullptr;
	jmethodID id = nullptr;
	if (!prepare(Method::FBdeleteRequest, env, id)) return;
	Jni::LocalString text(env, requestId);
	if (!text) return;
	env->CallStaticVoidMethod(m_class, id, text.get());
	threw(env, Method::FBdeleteRequest);
}

void JniHost::FBshareBestScore(const std::string& text, int score) {
	JNIEnv* env = nullptr;
	jmethodID id = nullptr;
	if (!prepare(Method::FBshareBestScore, env, id)) return;
	Jni::LocalString message(env, text);
	if (!message) return;
	env->CallStaticVoidMethod(m_class, id, message.get(), static_cast<jint>(score));
	threw(env, Method::FBshareBestScore);
}

void JniHost::FBshareArch(const std::string& title, const std::string& text, int number) {
	JNIEnv* env = nullptr;
	jmethodID id = nullptr;
	if (!prepare(Method::FBshareArch, env, id)) return;
	Jni::LocalString first(env, title);
	Jni::LocalString second(env, text);
	if (!first || !second) return;
	env->CallStaticVoidMethod(m_class, id, first.get(), second.get(), static_cast<jint>(number));
	threw(env, Method::FBshareArch);
}

void JniHost::FBinvite(int kind) {
	callInt(Method::FBinvite, kind);
}

void JniHost::FBsendGift(const std::string& ids, int giftType) {
	JNIEnv* env = nullptr;
	jmethodID id = nullptr;
	if (!prepare(Method::FBsendGift, env, id)) return;
	Jni::LocalString list(env, ids);
	if (!list) return;
	env->CallStaticVoidMethod(m_class, id, list.get(), static_cast<jint>(giftType));
	threw(env, Method::FBsendGift);
}

// --- Store and offers ---

void JniHost::doCheckOutAction(int item) {
	callInt(Method::DoCheckOutAction, item);
}

void JniHost::showOfferWall() {
	callVoid(Method::ShowOfferWall);
}

void JniHost::showGemsOfferWall() {
	callVoid(Method::ShowGemsOfferWall);
}

void JniHost::showRate() {
	callVoid(Method::ShowRate);
}

void JniHost::showEnableDialog() {
	callVoid(Method::ShowEnableDialog);
}

void JniHost::showGameShow() {
	callVoid(Method::ShowGameShow);
}

void JniHost::showQuit() {
	callVoid(Method::ShowQuit);
}

// --- Notifications ---

void JniHost::setNotiSwitch(bool on) {
	JNIEnv* env = nullptr;
	jmethodID id = nullptr;
	if (!prepare(Method::SetNotiSwitch, env, id)) return;
	// The descriptor takes a Java boolean, so the C++ bool is mapped to the JNI constants
	// explicitly.
	env->CallStaticVoidMethod(m_class, id, static_cast<jboolean>(on ? JNI_TRUE : JNI_FALSE));
	threw(env, Method::SetNotiSwitch);
}

bool JniHost::isNotiOn() {
	JNIEnv* env = nullptr;
	jmethodID id = nullptr;
	// A skipped call and one that throws both answer true, so false comes only from a Java method
	// that ran to its end.
	if (!prepare(Method::IsNotiOn, env, id)) return true;
	const jboolean on = env->CallStaticBooleanMethod(m_class, id);
	if (threw(env, Method::IsNotiOn)) return true;
	return on != JNI_FALSE;
}

}  // namespace mv
