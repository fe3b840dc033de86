package com.jov.common;

// The sharing side: a post "succeeds" at once by calling back into the library with the id of
// the delegate that registered last; asking for the user id answers with a non-ASCII name.
public class SinaWeiboDelegate {
    public static int handle = 0;
    public static StringBuilder calls = new StringBuilder();

    public static void init(String appKey) {
        calls.append("init:").append(appKey).append(';');
    }

    public static void registSendWeiboCallBack(int id) {
        handle = id;
    }

    public static void sendWeibo(String a, String b) {
        calls.append("send:").append(a).append('/').append(b).append(';');
        SinaWeiboNaitveCallBack.sendWeiboSucess(handle);
    }

    public static void addFriendandSendWeibo(String a, String b, String c, String d) {
        calls.append("friend:").append(a).append('/').append(b).append('/').append(c)
                .append('/').append(d).append(';');
    }

    public static void GetUID() {
        SinaWeiboNaitveCallBack.getUIDSucess(handle, "uid-1", "名字 🎯");
    }
}
