package com.jov.common;

// The device side as the test plays it. Some methods are missing on purpose (getMacAddr,
// getDevice, getYDpi) and others answer badly (a label that is no string, a dpi that throws),
// so that the library's fallbacks are exercised.
public class util {
    public static String openedUrl = "";
    public static boolean exitAsked = false;
    public static String writeablePath = "/tmp/pq-jvm-check";

    public static char[] getUUID() {
        // 50 characters: the library takes 40.
        return "0123456789abcdefghij0123456789ABCDEFGHIJ-too-long".toCharArray();
    }

    public static char[] GetOldUDID() {
        return new char[] {'o', 'l', 'd', 0, 'x'};
    }

    public static Object getPackName() {
        return "com.pelloquin.check";
    }

    public static Object getAppLabel() {
        return Integer.valueOf(7);
    }

    public static long getXDpi() {
        return 320L;
    }

    public static long getDensityDpi() {
        throw new IllegalStateException("no display");
    }

    public static Object GetWriteablePath() {
        return writeablePath;
    }

    public static boolean IsExistSDCard() {
        return true;
    }

    public static void ASynBrowUrl(String url) {
        openedUrl = url;
    }

    public static void ExitGame() {
        exitAsked = true;
    }
}
