// The JNI host against a real Java VM in this process, with checked JNI on:
// every host method is found by its exact signature and receives its
// arguments; missing classes and methods and throwing Java code are
// survived as the host's contract says.
#include <cstdarg>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <jni.h>

#include "android/JniHost.h"
#include "android/JniSupport.h"
#include "base/Clock.h"
#include "support/LogCapture.h"

#ifndef MV_JNI_TEST_CLASSES
#error "MV_JNI_TEST_CLASSES must name the folder of the compiled Java test classes"
#endif

namespace mv {
namespace {

using namespace std::string_literals;

// Written with slashes, as FindClass wants it. The exception test expects the same form in the
// host's warning, followed by a dot and the method name.
constexpr const char* kRecorder = "com/quillmoss/moonvault/JNIManager";

// What the VM printed (checked JNI reports misuse there).
std::string& vmOutput() {
	// Built on first use, so it exists whenever the VM first prints. The tests share it: SetUp
	// empties it and TearDown searches it.
	static std::string output;
	return output;
}

jint JNICALL captureVmOutput(FILE* stream, const char* format, va_list args) {
	// Text past 2047 characters is cut in the capture, while the result is still the full length,
	// as from vfprintf itself.
	char line[2048];
	va_list copy;
	va_copy(copy, args);
	const int n = std::vsnprintf(line, sizeof(line), format, copy);
	va_end(copy);
	vmOutput() += line;
	std::fputs(line, stream);
	return n;
}

// The process's one VM (a process cannot make a second), made on first use.
JavaVM* testVm() {
	// The initialiser runs once even if it fails: nullptr is then kept, and later tests stop at
	// the assert in SetUp instead of trying again.
	static JavaVM* vm = [] {
		std::string classPath = "-Djava.class.path="s + MV_JNI_TEST_CLASSES;
		std::string checked = "-Xcheck:jni";
		std::string heap = "-Xmx64m";
		std::string hook = "vfprintf";
		JavaVMOption options[4] = {};
		// The options only point into the local strings above, so those must live until
		// JNI_CreateJavaVM has returned.
		options[0].optionString = classPath.data();
		options[1].optionString = checked.data();
		options[2].optionString = heap.data();
		options[3].optionString = hook.data();
		options[3].extraInfo = reinterpret_cast<void*>(&captureVmOutput);
		JavaVMInitArgs args{};
		args.version = JNI_VERSION_1_8;
		args.nOptions = 4;
		args.options = options;
		// An option the VM does not know makes it refuse to start, so the tests cannot run with
		// checked JNI or the output hook silently left out.
		args.ignoreUnrecognized = JNI_FALSE;
		JavaVM* made = nullptr;
		void* env = nullptr;
		return JNI_CreateJavaVM(&made, &env, &args) == JNI_OK ? made : nullptr;
	}();
	return vm;
}

// One request to the host and the record the Java side makes of it.
struct Request {
	std::function<void(Host&)> call;
	// The method name, then its arguments in parentheses, joined by |. The exception test cuts the
	// name out at the first parenthesis, so keep this form.
	const char* record;
};

const std::vector<Request>& requests() {
	// Three tests run this whole table: against the recorder, against class names without usable
	// methods, and with the recorder throwing. A row added here is covered by all three.
	static const std::vector<Request> table = {
	    {[](Host& h) { h.getElapsedRealSec(); }, "getElapsedRealSec()"},
	    {[](Host& h) { h.showToast("Lives are full"); }, "showToast(Lives are full)"},
	    {[](Host& h) { h.analyticalData("Login", "{\"position\":3}", true); },
	     "analyticalData(Login|{\"position\":3}|true)"},
	    {[](Host& h) { h.analyticalData("Share", "", false); }, "analyticalData(Share||false)"},
	    {[](Host& h) { h.FBlogin(); }, "FBlogin()"},
	    {[](Host& h) { h.FBneedPublish(); }, "FBneedPublish()"},
	    {[](Host& h) { h.FBneedNetWork(); }, "FBneedNetWork()"},
	    {[](Host& h) { h.FBgetAllRequests(); }, "FBgetAllRequests()"},
	    {[](Host& h) { h.FBgetAllScore(); }, "FBgetAllScore()"},
	    {[](Host& h) { h.FBgetAllFriends(); }, "FBgetAllFriends()"},
	    {[](Host& h) { h.FBshare(); }, "FBshare()"},
	    {[](Host& h) { h.FBuploadScore(2147483647); }, "FBuploadScore(2147483647)"},
	    {[](Host& h) { h.FBdeleteRequest("req_17"); }, "FBdeleteRequest(req_17)"},
	    {[](Host& h) { h.FBshareBestScore("Beat this", 98765); }, "FBshareBestScore(Beat this|98765)"},
	    {[](Host& h) { h.FBshareArch("Sky walker", "20 stars", -3); }, "FBshareArch(Sky walker|20 stars|-3)"},
	    {[](Host& h) { h.FBinvite(2); }, "FBinvite(2)"},
	    {[](Host& h) { h.FBsendGift("101,102", 1); }, "FBsendGift(101,102|1)"},
	    {[](Host& h) { h.doCheckOutAction(6); }, "doCheckOutAction(6)"},
	    {[](Host& h) { h.showOfferWall(); }, "showOfferWall()"},
	    {[](Host& h) { h.showGemsOfferWall(); }, "showGemsOfferWall()"},
	    {[](Host& h) { h.showRate(); }, "showRate()"},
	    {[](Host& h) { h.showEnableDialog(); }, "showEnableDialog()"},
	    {[](Host& h) { h.showGameShow(); }, "showGameShow()"},
	    {[](Host& h) { h.showQuit(); }, "showQuit()"},
	    {[](Host& h) { h.setNotiSwitch(false); }, "setNotiSwitch(false)"},
	    {[](Host& h) { h.setNotiSwitch(true); }, "setNotiSwitch(true)"},
	    {[](Host& h) { h.isNotiOn(); }, "isNotiOn()"},
	};
	return table;
}

// Connects a test to the shared VM and to the recorder class, whose static methods set the answers
// and hand back the calls seen. The VM outlives each test, so SetUp resets that state and TearDown
// checks that the test left no exception or checked JNI warning behind.
class JniHostTest : public testing::Test {
protected:
	void SetUp() override {
		vm = testVm();
		ASSERT_NE(vm, nullptr) << "the Java VM did not start";
		env = Jni::envFor(vm);
		ASSERT_NE(env, nullptr);
		recorder = env->FindClass(kRecorder);
		expectNoJavaException("FindClass JNIManager");
		ASSERT_NE(recorder, nullptr) << "test classes missing from " << MV_JNI_TEST_CLASSES;
		// Answers and recorded calls could still be there from the previous test, so both are
		// reset before the host is used.
		configure(0, true, false);
		takeCalls();
		Clock::install(&clock);
		// Cleared last, so that TearDown searches only what was printed after the set-up.
		vmOutput().clear();
	}

	void TearDown() override {
		// Done before the early return: the installed clock is a member of this fixture and would
		// dangle once the test object is gone.
		Clock::install(nullptr);
		// TearDown runs even when an assert ended SetUp early, so env and recorder may still be
		// null here.
		if (env == nullptr) return;
		EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left pending";
		// The next test uses the same thread and VM, and would start with this exception still
		// pending.
		env->ExceptionClear();
		EXPECT_EQ(vmOutput().find("WARNING"), std::string::npos) << "checked JNI reported:\n" << vmOutput();
		if (recorder != nullptr) env->DeleteLocalRef(recorder);
	}

	// The test's own JNI calls must not throw; checked JNI wants each one
	// looked at before the next.
	void expectNoJavaException(const char* call) {
		if (!env->ExceptionCheck()) return;
		// ExceptionDescribe prints the Java stack trace and also clears the exception, so the JNI
		// calls that follow are legal again.
		env->ExceptionDescribe();
		ADD_FAILURE() << call << " threw";
	}

	// What the recording host class answers, and whether it throws instead.
	void configure(jlong clockSeconds, bool notiOn, bool failing) {
		jmethodID method = env->GetStaticMethodID(recorder, "configure", "(JZZ)V");
		expectNoJavaException("GetStaticMethodID configure");
		// Variadic arguments are not converted to the Java signature, so their types must match
		// (JZZ)V here: a jlong for J and a jboolean for each Z.
		env->CallStaticVoidMethod(recorder, method, clockSeconds, static_cast<jboolean>(notiOn),
		                          static_cast<jboolean>(failing));
		expectNoJavaException("configure");
	}

	// The calls the recording host class saw since the last take.
	std::vector<std::string> takeCalls() {
		jmethodID method = env->GetStaticMethodID(recorder, "takeCalls", "()[Ljava/lang/String;");
		expectNoJavaException("GetStaticMethodID takeCalls");
		auto calls = static_cast<jobjectArray>(env->CallStaticObjectMethod(recorder, method));
		expectNoJavaException("takeCalls");
		std::vector<std::string> out;
		const jsize n = calls != nullptr ? env->GetArrayLength(calls) : 0;
		for (jsize i = 0; i < n; ++i) {
			auto call = static_cast<jstring>(env->GetObjectArrayElement(calls, i));
			expectNoJavaException("GetObjectArrayElement");
			out.push_back(Jni::fromJava(env, call));
			// This native thread does not return to a Java frame that would free its local
			// references, so each one is deleted by hand.
			env->DeleteLocalRef(call);
		}
		if (calls != nullptr) env->DeleteLocalRef(calls);
		return out;
	}

	// Threads the VM knows of.
	int vmThreads() {
		// Thread.getAllStackTraces returns a map with one entry for each live thread, attached
		// native threads included, so its size is the count. Only the difference between two calls
		// matters, as the VM runs threads of its own.
		jclass thread = env->FindClass("java/lang/Thread");
		expectNoJavaException("FindClass Thread");
		jmethodID all = env->GetStaticMethodID(thread, "getAllStackTraces", "()Ljava/util/Map;");
		expectNoJavaException("GetStaticMethodID getAllStackTraces");
		jobject map = env->CallStaticObjectMethod(thread, all);
		expectNoJavaException("getAllStackTraces");
		jclass mapClass = env->FindClass("java/util/Map");
		expectNoJavaException("FindClass Map");
		jmethodID size = env->GetMethodID(mapClass, "size", "()I");
		expectNoJavaException("GetMethodID size");
		const int n = env->CallIntMethod(map, size);
		expectNoJavaException("Map.size");
		env->DeleteLocalRef(mapClass);
		env->DeleteLocalRef(map);
		env->DeleteLocalRef(thread);
		return n;
	}

	JavaVM* vm = nullptr;
	JNIEnv* env = nullptr;
	jclass recorder = nullptr;
	// Nothing here advances it, so a time that falls back to the clock can be compared exactly.
	ManualClock clock{1767225600};
};

TEST_F(JniHostTest, EveryRequestReachesItsJavaMethodWithItsArguments) {
	JniHost host(vm);
	test::LogCapture log;
	for (const Request& request : requests()) {
		request.call(host);
		// takeCalls also empties the recorder, so the one-element list shows that this request
		// made exactly one call.
		EXPECT_EQ(takeCalls(), std::vector<std::string>{request.record});
	}
	EXPECT_TRUE(log.lines().empty());
}

TEST_F(JniHostTest, AnswersComeBackWhole) {
	JniHost host(vm);
	// Past 32 bits: a jint on the way would cut it.
	configure(5'000'000'123LL, false, false);
	// Cut to 32 bits, 5'000'000'123 would come back as 705'032'827.
	EXPECT_EQ(host.getElapsedRealSec(), 5'000'000'123LL);
	EXPECT_FALSE(host.isNotiOn());
	// The second round flips the boolean, so a constant answer cannot pass, and shows that a
	// negative time is handed on rather than taken for a failure.
	configure(-7, true, false);
	EXPECT_EQ(host.getElapsedRealSec(), -7);
	EXPECT_TRUE(host.isNotiOn());
}

TEST_F(JniHostTest, TextCrossesAsUnicodeNotModifiedUtf8) {
	JniHost host(vm);
	struct Case {
		std::string sent;
		std::string received;
	};
	// Modified UTF-8 stores the emoji as two three-byte surrogates and NUL as C0 80, so the first
	// two rows tell it apart from real UTF-8. The records are read back through Jni::fromJava,
	// which puts both directions to the test.
	const Case cases[] = {
	    {"Moon \xF0\x9F\x8C\x99 caf\xC3\xA9 \"quoted\"\nnext", "Moon \xF0\x9F\x8C\x99 caf\xC3\xA9 \"quoted\"\nnext"},
	    {"nul\0inside"s, "nul\0inside"s},
	    {"broken \xFF byte", "broken \xEF\xBF\xBD byte"},
	};
	for (const Case& c : cases) {
		host.showToast(c.sent);
		EXPECT_EQ(takeCalls(), std::vector<std::string>{"showToast(" + c.received + ")"});
	}
}

TEST_F(JniHostTest, MissingClassOrMethodsAreSkippedSilently) {
	const char* const classes[] = {"com/quillmoss/moonvault/test/EmptyHost", "com/quillmoss/moonvault/test/NoSuchHost"};
	for (const char* className : classes) {
		JniHost host(vm, className);
		test::LogCapture log;
		for (const Request& request : requests()) {
			request.call(host);
			EXPECT_FALSE(env->ExceptionCheck()) << className << ": " << request.record;
		}
		EXPECT_TRUE(host.isNotiOn()) << className;
		// The recorder was configured to answer 0, so the clock's time can only be the fallback.
		EXPECT_EQ(host.getElapsedRealSec(), clock.unixSeconds()) << className;
		EXPECT_TRUE(log.lines().empty()) << className;
		EXPECT_TRUE(takeCalls().empty()) << className;
	}
}

TEST_F(JniHostTest, JavaExceptionsAreClearedAndLogged) {
	JniHost host(vm);
	// 99 and false differ from the fallbacks, the clock's time and true, so a Java value that
	// slipped through would show.
	configure(99, false, true);
	for (const Request& request : requests()) {
		// A fresh capture for each request makes the count of one warning apply to that request
		// alone.
		test::LogCapture log;
		request.call(host);
		EXPECT_FALSE(env->ExceptionCheck()) << request.record;
		EXPECT_EQ(log.warnings("host"), 1) << request.record;
		EXPECT_TRUE(log.contains("IllegalStateException")) << request.record;
		// With a char pointer first, the second argument is a length: "showToast(Lives are full)"
		// has its parenthesis at 9, which leaves "showToast".
		const std::string name(request.record, std::string(request.record).find('('));
		EXPECT_TRUE(log.contains(std::string(kRecorder) + "." + name)) << request.record;
		takeCalls();
	}
	// A failed answer is no answer: the fallbacks, not the Java values.
	test::LogCapture log;
	EXPECT_TRUE(host.isNotiOn());
	EXPECT_EQ(host.getElapsedRealSec(), clock.unixSeconds());
}

TEST_F(JniHostTest, AThreadTheVmDoesNotKnowIsAttachedAndDetachedAgain) {
	JniHost host(vm);
	const int threadsBefore = vmThreads();
	std::thread worker([&] { host.showToast("from a worker"); });
	// Joined before anything is read, so the call has been recorded and the worker has ended when
	// the threads are counted.
	worker.join();
	EXPECT_EQ(takeCalls(), std::vector<std::string>{"showToast(from a worker)"});
	EXPECT_EQ(vmThreads(), threadsBefore) << "the worker is still attached";
}

}  // namespace
}  // namespace mv
