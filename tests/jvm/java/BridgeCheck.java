import com.jov.common.GameView;
import com.jov.common.SinaWeiboDelegate;
import com.jov.common.SinaWeiboNaitveCallBack;
import com.jov.common.UMeng;
import com.jov.common.util;

// Loads the library into this virtual machine and checks the bridge from both sides: what the
// library answers through its probe, and what the Java classes above recorded.
public class BridgeCheck {
    static native String probe(String what);

    static int passed = 0;
    static int failed = 0;

    static void expect(String what, Object expected, Object actual) {
        if (expected.equals(actual)) {
            passed++;
        } else {
            failed++;
            System.out.println("FAILED " + what + ": expected [" + expected + "] got [" + actual + "]");
        }
    }

    public static void main(String[] args) {
        System.load(args[0]);

        expect("device id is cut at 40", "0123456789abcdefghij0123456789ABCDEFGHIJ", probe("udid"));
        expect("old id stops at zero", "old", probe("oldudid"));
        expect("package name", "com.pelloquin.check", probe("pack"));
        expect("a label that is no string", "", probe("label"));
        expect("missing method: mac fallback", "0123456789012345678901234567890123456789", probe("mac"));
        expect("missing method: device", "", probe("device"));
        expect("x dpi", "320", probe("xdpi"));
        expect("missing method: y dpi", "0", probe("ydpi"));
        expect("throwing method: density", "0", probe("density"));
        expect("writeable path", "/tmp/pq-jvm-check/", probe("writeable"));
        expect("sd card", "true", probe("sdcard"));
        expect("missing class", "null", probe("missing-class"));
        expect("null string", "", probe("null-string"));
        String text = "é 名字 🎯 a\u0000b";
        expect("text both ways", text, probe("roundtrip:" + text));
        expect("full-screen edit", "true", probe("fullscreen"));
        probe("keyboard");
        expect("keyboard opened once", 1, GameView.keyboardOpened);

        probe("open:https://example.org/a?b=1");
        expect("link opened", "https://example.org/a?b=1", util.openedUrl);
        probe("open:file:///etc/passwd");
        expect("non-web link refused", "https://example.org/a?b=1", util.openedUrl);
        probe("exit");
        expect("exit asked", true, util.exitAsked);

        int threadsBefore = Thread.getAllStackTraces().size();
        expect("a worker thread attaches", "0123456789abcdefghij0123456789ABCDEFGHIJ", probe("thread-udid"));
        expect("and is detached when it ends", threadsBefore, Thread.getAllStackTraces().size());

        probe("umeng");
        expect("analytics calls", "event:download/pack;begin:unpack;", UMeng.calls.toString());

        expect("share answered by Java succeeds", "1", probe("weibo-send"));
        expect("share arguments", "send:hello/;", SinaWeiboDelegate.calls.toString());
        expect("user id answer", "uid-1|名字 🎯", probe("weibo-uid"));
        SinaWeiboDelegate.calls.setLength(0);
        probe("weibo-friend");
        expect("friend post argument order", "friend:c/d//a;", SinaWeiboDelegate.calls.toString());
        int stale = SinaWeiboDelegate.handle;
        probe("weibo-destroy");
        SinaWeiboNaitveCallBack.sendWeiboSucess(stale);
        SinaWeiboNaitveCallBack.sendWeiboSucess(0);
        expect("late answer for a gone delegate", "1", probe("weibo-answers"));

        System.out.println(passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }
}
