// Host: the seam to the host application (the Android Java layer, or the
// desktop stand-in). One virtual per static method of the host class
// "com/quillmoss/moonvault/JNIManager"; the JNI signature of each is noted.
//
// Game code reaches the host only through Host::get(). Until a platform
// installs one, a quiet host stands in: requests go nowhere, the clock is the
// engine's, and isNotiOn() is true. An implementation that cannot reach a
// method skips it silently (isNotiOn() then counts as true).
//
// Frame-loop thread only.
#pragma once

#include <cstdint>
#include <string>

class Host {
public:
	virtual ~Host() = default;

	// --- The host in use ---

	// The installed host, or the quiet stand-in.
	static Host& get();
	// Installs host (not owned; must outlive its use); null restores the
	// stand-in. Returns the previous one.
	static Host* install(Host* host);

	// --- Clock and messages ---

	// "getElapsedRealSec" ()J: the host clock in seconds.
	virtual int64_t getElapsedRealSec() = 0;
	// "showToast" (Ljava/lang/String;)V
	virtual void showToast(const std::string& message) = 0;
	// "analyticalData" (Ljava/lang/String;Ljava/lang/String;Z)V
	virtual void analyticalData(const std::string& event, const std::string& json, bool flag) = 0;

	// --- Social network ---

	// "FBlogin", "FBneedPublish", "FBneedNetWork", "FBgetAllRequests",
	// "FBgetAllScore", "FBgetAllFriends", "FBshare": ()V
	virtual void FBlogin() = 0;
	virtual void FBneedPublish() = 0;
	virtual void FBneedNetWork() = 0;
	virtual void FBgetAllRequests() = 0;
	virtual void FBgetAllScore() = 0;
	virtual void FBgetAllFriends() = 0;
	virtual void FBshare() = 0;
	// "FBuploadScore" (I)V
	virtual void FBuploadScore(int bestScore) = 0;
	// "FBdeleteRequest" (Ljava/lang/String;)V
	virtual void FBdeleteRequest(const std::string& requestId) = 0;
	// "FBshareBestScore" (Ljava/lang/String;I)V
	virtual void FBshareBestScore(const std::string& text, int score) = 0;
	// "FBshareArch" (Ljava/lang/String;Ljava/lang/String;I)V
	virtual void FBshareArch(const std::string& title, const std::string& text, int number) = 0;
	// "FBinvite" (I)V: 0 invite, 1 ask for auto jump, 2 ask for a life
	virtual void FBinvite(int kind) = 0;
	// "FBsendGift" (Ljava/lang/String;I)V: ids joined by ",", gift type
	virtual void FBsendGift(const std::string& ids, int giftType) = 0;

	// --- Store and offers ---

	// "doCheckOutAction" (I)V: 0..5 a gem pack, 6 the revive
	virtual void doCheckOutAction(int item) = 0;
	// "showOfferWall", "showGemsOfferWall", "showRate", "showEnableDialog",
	// "showGameShow", "showQuit": ()V
	virtual void showOfferWall() = 0;
	virtual void showGemsOfferWall() = 0;
	virtual void showRate() = 0;
	virtual void showEnableDialog() = 0;
	virtual void showGameShow() = 0;
	virtual void showQuit() = 0;

	// --- Notifications ---

	// "setNotiSwitch" (Z)V
	virtual void setNotiSwitch(bool on) = 0;
	// "isNotiOn" ()Z
	virtual bool isNotiOn() = 0;
};
