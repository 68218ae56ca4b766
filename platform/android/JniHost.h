// JniHost: the host reached through JNI, the static methods of the Java
// class "com/quillmoss/moonvault/JNIManager".
//
// Each method is looked up once, on first use, and its id kept. A class or
// method the VM does not have is skipped silently: requests go nowhere,
// isNotiOn() counts as true and getElapsedRealSec() reads the engine's wall
// clock. An exception thrown by a Java method is cleared and logged ("host")
// and the call counts as skipped; nothing propagates.
//
// Frame-loop thread only (any thread works, but the method cache is not
// locked). The VM must outlive the host.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <jni.h>

#include "services/Host.h"

namespace mv {

class JniHost final : public Host {
public:
	static constexpr const char* kJavaClass = "com/quillmoss/moonvault/JNIManager";

	// className: the JNI name of the class holding the methods (tests pass
	// their own). Looks the class up at once when the calling thread has an
	// environment: on Android only the loading thread can find app classes.
	explicit JniHost(JavaVM* vm, std::string className = kJavaClass);
	~JniHost() override;
	JniHost(const JniHost&) = delete;
	JniHost& operator=(const JniHost&) = delete;

	int64_t getElapsedRealSec() override;
	void showToast(const std::string& message) override;
	void analyticalData(const std::string& event, const std::string& json, bool flag) override;

	void FBlogin() override;
	void FBneedPublish() override;
	void FBneedNetWork() override;
	void FBgetAllRequests() override;
	void FBgetAllScore() override;
	void FBgetAllFriends() override;
	void FBshare() override;
	void FBuploadScore(int bestScore) override;
	void FBdeleteRequest(const std::string& requestId) override;
	void FBshareBestScore(const std::string& text, int score) override;
	void FBshareArch(const std::string& title, const std::string& text, int number) override;
	void FBinvite(int kind) override;
	void FBsendGift(const std::string& ids, int giftType) override;

	void doCheckOutAction(int item) override;
	void showOfferWall() override;
	void showGemsOfferWall() override;
	void showRate() override;
	void showEnableDialog() override;
	void showGameShow() override;
	void showQuit() override;

	void setNotiSwitch(bool on) override;
	bool isNotiOn() override;

private:
	enum class Method : size_t;
	struct Slot {
		jmethodID id = nullptr;
		bool lookedUp = false;
	};
	static constexpr size_t kMethodCount = 25;

	// The environment and method id for a call, or false to skip it.
	bool prepare(Method method, JNIEnv*& env, jmethodID& id);
	bool lookUpClass(JNIEnv* env);
	// Clears and logs what the Java method threw; true if it threw.
	bool threw(JNIEnv* env, Method method);
	void callVoid(Method method);
	void callInt(Method method, int value);

	JavaVM* m_vm;
	std::string m_className;
	jclass m_class = nullptr;  // a global reference
	bool m_classLookedUp = false;
	std::array<Slot, kMethodCount> m_slots{};
};

}  // namespace mv
