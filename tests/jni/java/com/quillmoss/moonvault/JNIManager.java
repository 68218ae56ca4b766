package com.quillmoss.moonvault;

import java.util.ArrayList;
import java.util.List;

/**
 * The test's stand-in for the host class: every static method the library
 * may call records its name and arguments, as "name(a|b|c)". The natives
 * are the library's call-backs.
 */
public final class JNIManager {
    private static final List<String> calls = new ArrayList<>();
    private static long clock = 0;
    private static boolean notiOn = true;
    private static boolean failing = false;

    private JNIManager() {}

    /** What the host methods answer, and whether they throw instead. */
    public static synchronized void configure(long clockSeconds, boolean notificationsOn, boolean fail) {
        clock = clockSeconds;
        notiOn = notificationsOn;
        failing = fail;
    }

    /** The calls recorded since the last take, oldest first. */
    public static synchronized String[] takeCalls() {
        String[] taken = calls.toArray(new String[0]);
        calls.clear();
        return taken;
    }

    private static synchronized void record(String name, Object... args) {
        StringBuilder line = new StringBuilder(name).append('(');
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) line.append('|');
            line.append(args[i]);
        }
        calls.add(line.append(')').toString());
        if (failing) throw new IllegalStateException("host failure in " + name);
    }

    // --- Called by the library ---

    public static long getElapsedRealSec() { record("getElapsedRealSec"); return clock; }
    public static void showToast(String message) { record("showToast", message); }
    public static void analyticalData(String event, String json, boolean flag) { record("analyticalData", event, json, flag); }

    public static void FBlogin() { record("FBlogin"); }
    public static void FBneedPublish() { record("FBneedPublish"); }
    public static void FBneedNetWork() { record("FBneedNetWork"); }
    public static void FBgetAllRequests() { record("FBgetAllRequests"); }
    public static void FBgetAllScore() { record("FBgetAllScore"); }
    public static void FBgetAllFriends() { record("FBgetAllFriends"); }
    public static void FBshare() { record("FBshare"); }
    public static void FBuploadScore(int bestScore) { record("FBuploadScore", bestScore); }
    public static void FBdeleteRequest(String requestId) { record("FBdeleteRequest", requestId); }
    public static void FBshareBestScore(String text, int score) { record("FBshareBestScore", text, score); }
    public static void FBshareArch(String title, String text, int number) { record("FBshareArch", title, text, number); }
    public static void FBinvite(int kind) { record("FBinvite", kind); }
    public static void FBsendGift(String ids, int giftType) { record("FBsendGift", ids, giftType); }

    public static void doCheckOutAction(int item) { record("doCheckOutAction", item); }
    public static void showOfferWall() { record("showOfferWall"); }
    public static void showGemsOfferWall() { record("showGemsOfferWall"); }
    public static void showRate() { record("showRate"); }
    public static void showEnableDialog() { record("showEnableDialog"); }
    public static void showGameShow() { record("showGameShow"); }
    public static void showQuit() { record("showQuit"); }

    public static void setNotiSwitch(boolean on) { record("setNotiSwitch", on); }
    public static boolean isNotiOn() { record("isNotiOn"); return notiOn; }

    // --- The library's call-backs ---

    public static native void nativeFBsetUserInfo(String userId);
    public static native void nativeFBfriendScoreString(String json);
    public static native void nativeFBrequestsString(String json);
    public static native void nativeFBsetAllFriends(String json);
    public static native void nativeFBnetworkReady(int ready);
    public static native void nativeFBpublishActionReady(int ready);
    public static native void nativeFBsetCachePath(String path);
    public static native void nativeFBdeleteCallBack();
    public static native void nativeFBseverTimeAndLocalTime(long serverSeconds, int hostClockSeconds);
    public static native void nativePaySuccess(int item);
    public static native void nativePayFail();
    public static native void nativeOfferWallCallBack(int coins);
    public static native void nativeGemsOfferWallCallBack(int gems);
    public static native void nativeQuit();
    public static native void nativeSetNotiSwitch(boolean on);
    public static native void nativeSetNewVersion(boolean isNewUser);
    public static native void nativeSetCutoffString(String text);
    public static native int nativeRemainLifeTime(int now);
}
