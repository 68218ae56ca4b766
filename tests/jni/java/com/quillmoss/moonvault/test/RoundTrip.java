package com.quillmoss.moonvault.test;

import com.quillmoss.moonvault.GameRenderer;
import com.quillmoss.moonvault.JNIManager;
import java.io.File;
import java.util.Arrays;
import java.util.List;

/**
 * Loads the game library into this VM and drives it the way the Android
 * host does: renderer start, frames, touches, keys, pause and resume, and
 * every host call-back, some with input a host should never send. Exits 1
 * after listing every failed check; a native method the library does not
 * export, or a Java exception it leaks, ends the run with the exception.
 *
 * Run with -Dmoonvault.library=/path/to/libmoonvault.so and
 * MOONVAULT_DATA_DIR naming an empty folder.
 */
public final class RoundTrip {
    private static int failures = 0;

    private RoundTrip() {}

    private static void check(boolean ok, String what) {
        if (!ok) {
            ++failures;
            System.err.println("FAILED: " + what);
        }
    }

    private static void frames(int n) {
        for (int i = 0; i < n; ++i) GameRenderer.nativeRender();
    }

    private static List<String> calls() {
        return Arrays.asList(JNIManager.takeCalls());
    }

    public static void main(String[] args) {
        String library = System.getProperty("moonvault.library");
        String dataDir = System.getenv("MOONVAULT_DATA_DIR");
        if (library == null || dataDir == null) {
            System.err.println("usage: MOONVAULT_DATA_DIR=<empty folder> java -Dmoonvault.library=<libmoonvault.so> "
                    + RoundTrip.class.getName());
            System.exit(2);
        }
        JNIManager.configure(1_000_000L, true, false);
        System.load(library);

        // Before the renderer starts, frames and input go nowhere.
        frames(2);
        GameRenderer.nativeTouchesBegin(0, 10f, 10f);
        GameRenderer.nativeOnResume();

        // Start: a desktop VM has no GL context, so the library makes its own.
        GameRenderer.nativeInit(1136, 640);
        frames(30);
        List<String> launch = calls();
        System.out.println("host calls at launch: " + launch);
        // The life timer starts from the host clock, through its ()J method.
        check(launch.contains("getElapsedRealSec()"), "the launch reads the host clock");
        check(new File(dataDir, "save.kv").isFile(), "the launch saves to MOONVAULT_DATA_DIR/save.kv");

        // The surface is re-created: a second game would abort the VM.
        GameRenderer.nativeInit(1136, 640);
        frames(2);

        // Touches in surface pixels, then lists a host should never send.
        GameRenderer.nativeTouchesBegin(0, 568f, 320f);
        GameRenderer.nativeTouchesMove(new int[] {0}, new float[] {570f}, new float[] {322f});
        GameRenderer.nativeTouchesEnd(0, 570f, 322f);
        GameRenderer.nativeTouchesMove(new int[] {0, 1}, new float[] {1f}, new float[] {1f, 2f, 3f});
        GameRenderer.nativeTouchesCancel(null, null, null);
        GameRenderer.nativeTouchesCancel(new int[0], new float[0], new float[0]);
        GameRenderer.nativeTouchesBegin(3, Float.NaN, Float.POSITIVE_INFINITY);
        frames(2);

        // Nothing handles the back key yet; no other key is used.
        check(!GameRenderer.nativeKeyDown(4), "the back key is not handled yet");
        check(!GameRenderer.nativeKeyDown(24), "a volume key is not the game's");

        // Background and back, with the repeats Android sends.
        GameRenderer.nativeOnPause();
        GameRenderer.nativeOnPause();
        frames(2);
        GameRenderer.nativeOnResume();
        GameRenderer.nativeOnResume();
        frames(2);
        List<String> resume = calls();
        System.out.println("host calls around pause and resume: " + resume);
        // Coming back recomputes the lives refilled meanwhile, by the host clock.
        check(resume.contains("getElapsedRealSec()"), "the return from the background reads the host clock");

        // Lives are full on a fresh install, whatever the clock says.
        for (int now : new int[] {0, 1_000_000, Integer.MAX_VALUE, -5}) {
            int left = JNIManager.nativeRemainLifeTime(now);
            check(left == 0, "nativeRemainLifeTime(" + now + ") on a fresh install is 0, got " + left);
        }

        // Every host call-back once, with the odd input a host may send.
        JNIManager.nativeSetNewVersion(true);
        JNIManager.nativeSetNotiSwitch(false);
        JNIManager.nativeSetCutoffString("Sale: 50% off \uD83C\uDF19");
        JNIManager.nativeSetCutoffString(null);
        JNIManager.nativeFBsetCachePath("/tmp/moonvault-avatars/");
        JNIManager.nativeFBnetworkReady(1);
        JNIManager.nativeFBpublishActionReady(0);
        JNIManager.nativeFBsetUserInfo("10001");
        JNIManager.nativeFBfriendScoreString("[{\"score\":1200,\"user\":{\"id\":\"10001\",\"name\":\"Ay\u00e7a \uD83C\uDF19\"}}]");
        JNIManager.nativeFBfriendScoreString("{ not json");
        JNIManager.nativeFBrequestsString(null);
        JNIManager.nativeFBsetAllFriends("[]");
        JNIManager.nativeFBdeleteCallBack();
        JNIManager.nativeFBseverTimeAndLocalTime(1_767_225_600L, 1_000_000);
        JNIManager.nativePaySuccess(99);
        JNIManager.nativePayFail();
        JNIManager.nativeOfferWallCallBack(-10);
        JNIManager.nativeGemsOfferWallCallBack(5);
        JNIManager.nativeFBsetUserInfo(null);
        frames(2);
        System.out.println("host calls after the call-backs: " + calls());

        JNIManager.nativeQuit();
        frames(2);

        if (failures > 0) {
            System.err.println("JVM round trip: " + failures + " check(s) failed");
            System.exit(1);
        }
        System.out.println("JVM round trip: all checks passed");
    }
}
