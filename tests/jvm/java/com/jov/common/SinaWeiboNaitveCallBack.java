package com.jov.common;

// The library's entries for the answers of the sharing side.
public class SinaWeiboNaitveCallBack {
    public static native void sendWeiboSucess(int handle);

    public static native void getUIDSucess(int handle, String uid, String text);
}
