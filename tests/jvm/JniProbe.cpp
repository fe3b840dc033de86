// The library side of the JVM check: one native method that answers by key what the client's
// code sees through the bridge, so the Java class can compare it with what it served.
#include "core/IFileManager.h"
#include "core/JniBridge.h"
#include "core/JniCalls.h"
#include "core/SinaWeiboDelegate.h"
#include "core/UMengInterface.h"
#include "core/WGameCmUtil.h"
#include "core/WUtil.h"

#include <memory>
#include <string>
#include <thread>

namespace {

// Every success answer that reached a delegate, alive or not.
int sendAnswers = 0;

// Records what the bridge reports back. `sent` counts for this object and goes with it, while
// sendAnswers keeps counting across objects, so the total can still be asked for after
// weibo-destroy.
struct CheckWeibo : SinaWeiboDelegate {
    int sent = 0;
    std::string uid, text;
    void onSendWeiboSuccess() override {
        ++sent;
        ++sendAnswers;
    }
    void onWeiboAuthorizeSuccess(const std::string& u, const std::string& t) override {
        uid = u;
        text = t;
    }
};
// Lives from one probe call to the next. weibo-send creates it, and weibo-uid and weibo-friend use
// it without a check, so they must come after a send and before weibo-destroy.
std::unique_ptr<CheckWeibo> weibo;

// Keys that only trigger an action answer with an empty string. An unknown key is named in the
// answer, so a misspelt one shows up in the comparison on the Java side.
std::string answer(const std::string& what) {
    if (what == "udid") return WGameCmUtil::GetUDID();
    if (what == "oldudid") return WGameCmUtil::GetOldUDID();
    if (what == "pack") return WGameCmUtil::GetBundleIdentifier();
    if (what == "label") return WGameCmUtil::GetGameProductName();
    if (what == "mac") return WGameCmUtil::getMacAddr();
    if (what == "device") return WGameCmUtil::getDeviceInfo();
    if (what == "xdpi") return std::to_string(WGameCmUtil::getXDpi());
    if (what == "ydpi") return std::to_string(WGameCmUtil::getYDpi());
    if (what == "density") return std::to_string(WGameCmUtil::getDensityDpi());
    if (what == "writeable") {
        // Without the reset, a path worked out for an earlier probe could be returned again.
        IFileManager::resetWriteablePath();
        return IFileManager::getWriteablePath();
    }
    if (what == "sdcard") return IFileManager::IsExistSDCard() ? "true" : "false";
    if (what == "missing-class") {
        jclass cls = jovcommon::JniBridge::getClassID("com/jov/common/Nowhere");
        // A second lookup would fail if the first had left its exception pending.
        jclass present = jovcommon::JniBridge::getClassID("com/jov/common/util");
        if (!present) return "exception left pending";
        jovcommon::JniBridge::getEnv()->DeleteLocalRef(present);
        return cls ? "found" : "null";
    }
    if (what == "null-string") return jovcommon::JniBridge::jstring2string(nullptr);
    if (what.starts_with("roundtrip:")) {
        jovcommon::JniBridgeMethodInfo info;
        info.env = jovcommon::JniBridge::getEnv();
        // The prefix is 10 characters long, so "roundtrip:abc" sends "abc" through a Java string
        // and back. The conversion takes its environment from info, which must be filled in first.
        jstring made = jovcommon::JniBridge::cStringToJString(info, what.substr(10));
        std::string back = jovcommon::JniBridge::jstring2string(made);
        info.env->DeleteLocalRef(made);
        return back;
    }
    if (what == "fullscreen") return isFullScreenEdit() ? "true" : "false";
    if (what == "keyboard") {
        Ime::openSoftKeyboard();
        Ime::closeSoftKeyboard(); // missing on the Java side: nothing happens
        return "";
    }
    if (what.starts_with("open:")) {
        WUtil::openURL(what.substr(5));
        return "";
    }
    if (what == "exit") {
        WUtil::ExitGame();
        return "";
    }
    if (what == "thread-udid") {
        std::string id;
        // A JNIEnv belongs to one thread, and the JVM did not start this one, so the bridge has to
        // get an environment for it by itself. The join must come before `id` is read.
        std::thread worker([&] { id = WGameCmUtil::GetUDID(); });
        worker.join();
        return id;
    }
    if (what == "umeng") {
        UMengInterface::shareUMengInterface()->event("download", "pack");
        UMengInterface::shareUMengInterface()->beginEvent("unpack");
        UMengInterface::shareUMengInterface()->endEvent("unpack"); // missing: nothing
        return "";
    }
    if (what == "weibo-send") {
        // A new delegate starts with `sent` at 0, so the answer counts only successes reported
        // before sendWeibo() returns.
        weibo = std::make_unique<CheckWeibo>();
        weibo->sendWeibo("hello", nullptr);
        return std::to_string(weibo->sent);
    }
    if (what == "weibo-uid") {
        weibo->AsynGetUID();
        // Both fields are filled by onWeiboAuthorizeSuccess(), so they hold this call's values
        // only if the answer comes before AsynGetUID() returns.
        return weibo->uid + "|" + weibo->text;
    }
    if (what == "weibo-friend") {
        weibo->addFriendandSendPicUrlWeibo("a", nullptr, "c", "d");
        return "";
    }
    if (what == "weibo-destroy") {
        weibo.reset();
        return "";
    }
    if (what == "weibo-answers") return std::to_string(sendAnswers);
    return "unknown probe " + what;
}

} // namespace

// The JVM finds this function by its name: the static native method `probe` of class BridgeCheck
// in the default package. Renaming either side breaks the link. The environment passed in is that
// of the calling thread and serves to build the result.
extern "C" JNIEXPORT jstring JNICALL Java_BridgeCheck_probe(JNIEnv* env, jclass, jstring what) {
    jovcommon::JniBridgeMethodInfo info;
    info.env = env;
    return jovcommon::JniBridge::cStringToJString(
        info, answer(jovcommon::JniBridge::jstring2string(what)));
}
