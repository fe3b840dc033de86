/*
 * Carries sharing requests out to a Java class and brings its answers back to the right C++
 * object. Each delegate gets a number from a locked table when it is made and registers that
 * number with Java; an answer arrives at a native entry with the number, is looked up under the
 * lock and ends in the delegate's virtual method. Where Java is not available, asking for the user
 * id and posting with a picture go to the installed share service instead, under the same number.
 */
#include "core/SinaWeiboDelegate.h"

#include "base/Log.h"
#include "core/JniBridge.h"
#include "core/JniCalls.h"
#include "core/ShareService.h"
#include "core/WGameCmUtil.h"

#include <climits>
#include <map>
#include <mutex>

namespace {

constexpr const char* kArea = "weibo";
constexpr const char* kNoArgs = "()V";
constexpr const char* kOneText = "(Ljava/lang/String;)V";

// Building a std::string from a null pointer is undefined, so incoming C strings pass through here
// first.
const char* orEmpty(const char* text) {
    return text ? text : "";
}

struct WeiboTexts {
    std::string appKey, appSecret, redirect, account;
};
WeiboTexts& texts() {
    static WeiboTexts shared;
    return shared;
}

// Ids of live delegates. The lock is held while an answer is delivered, so a delegate cannot
// be destroyed in the middle of one; it is recursive so that a delegate may make or destroy
// delegates from inside its answer.
class HandleTable {
public:
    int add(SinaWeiboDelegate* delegate) {
        std::lock_guard<std::recursive_mutex> hold(lock_);
        do {
            // Counting goes from INT_MAX back to 1, so 0 is never given out and can mean "no
            // delegate". Numbers still in use are skipped: after the wrap, with 1 and 2 live, the
            // next delegate gets 3.
            next_ = next_ == INT_MAX ? 1 : next_ + 1;
        } while (delegates_.count(next_));
        delegates_[next_] = delegate;
        return next_;
    }
    void remove(int handle) {
        std::lock_guard<std::recursive_mutex> hold(lock_);
        delegates_.erase(handle);
    }
    template <typename Call>
    void with(int handle, Call call) {
        std::lock_guard<std::recursive_mutex> hold(lock_);
        auto found = delegates_.find(handle);
        if (found == delegates_.end()) {
            pq::logDebug(kArea, "answer for unknown delegate ", handle, " dropped");
            return;
        }
        // The iterator is not used after this call, so an answer may destroy its own delegate.
        // Other threads that make or destroy delegates wait until it returns, so an override
        // should not block on them.
        call(*found->second);
    }

private:
    std::recursive_mutex lock_;
    std::map<int, SinaWeiboDelegate*> delegates_;
    int next_ = 0;
};
// Built on first use and complete before the first delegate is, so even a delegate with static
// lifetime finds the table both when it is made and when it is destroyed.
HandleTable& table() {
    static HandleTable shared;
    return shared;
}

// Logs the method name and whether it was sent, never the arguments, which can hold keys or a
// user's text.
bool call(const char* method, const char* signature, std::initializer_list<pq::jni::Arg> args) {
    bool sent = pq::jni::callStaticVoid(SinaWeiboDelegate::kJavaClass, method, signature, args);
    pq::logInfo(kArea, method, sent ? "" : " (not sent)");
    return sent;
}

} // namespace

// The number must be in the table before Java learns it, or an early answer would be dropped as
// unknown.
SinaWeiboDelegate::SinaWeiboDelegate() : handle_(table().add(this)) {
    registSendWeiboSucessCallBack();
}

// By now the derived part is already gone, which is why a derived class may have to forget the
// number earlier. Forgetting twice is harmless, as erasing a missing key does nothing.
SinaWeiboDelegate::~SinaWeiboDelegate() {
    forgetHandle();
}

void SinaWeiboDelegate::forgetHandle() {
    table().remove(handle_);
}

void SinaWeiboDelegate::InitWeiBoKey(const char* appKey, const char* appSecret,
                                     const char* redirect, const char* account) {
    WeiboTexts& shared = texts();
    shared.appKey = orEmpty(appKey);
    shared.appSecret = orEmpty(appSecret);
    shared.redirect = orEmpty(redirect);
    // Unlike the three texts above, a null account keeps the earlier one; an empty, non-null text
    // replaces it.
    if (account) shared.account = account;
    // The secret stays out of the log.
    call("init", kOneText, {shared.appKey});
}

const std::string& SinaWeiboDelegate::appKey() {
    return texts().appKey;
}
const std::string& SinaWeiboDelegate::appSecret() {
    return texts().appSecret;
}
const std::string& SinaWeiboDelegate::redirectUrl() {
    return texts().redirect;
}
const std::string& SinaWeiboDelegate::appAccount() {
    return texts().account;
}

void SinaWeiboDelegate::AsynGetUID() {
    if (!pq::jni::available()) {
        pq::shareService().requestUserId(handle_);
        return;
    }
    call("GetUID", kNoArgs, {});
}

void SinaWeiboDelegate::sendWeibo(const char* a, const char* b) {
    call("sendWeibo", "(Ljava/lang/String;Ljava/lang/String;)V", {orEmpty(a), orEmpty(b)});
}

void SinaWeiboDelegate::viewWeiboInfo(const char* screenName) {
    call("userShow", kOneText, {orEmpty(screenName)});
}

void SinaWeiboDelegate::revokeoauth2() {
    call("revokeoauth2", kNoArgs, {});
}

void SinaWeiboDelegate::registSendWeiboSucessCallBack() {
    call("registSendWeiboCallBack", "(I)V", {static_cast<int32_t>(handle_)});
}

// By the fields of SharePost, a is the account to follow, b its screen name, c the text and d the
// picture link. The Java method takes them as text, picture, screen name, account, so the two
// calls below list them differently on purpose.
void SinaWeiboDelegate::addFriendandSendPicUrlWeibo(const char* a, const char* b, const char* c,
                                                    const char* d) {
    if (!pq::jni::available()) {
        // No Java side: the host's share service takes the post, or nothing does.
        const bool taken =
            pq::shareService().post(handle_, {orEmpty(a), orEmpty(b), orEmpty(c), orEmpty(d)});
        pq::logInfo(kArea, "addFriendandSendWeibo", taken ? "" : " (not sent)");
        return;
    }
    registSendWeiboSucessCallBack();
    call("addFriendandSendWeibo",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         {orEmpty(c), orEmpty(d), orEmpty(b), orEmpty(a)});
}

void SinaWeiboDelegate::deliverSendSuccess(int handle) {
    // No delegate has number 0, so it returns without taking the lock or logging a dropped answer.
    if (handle == 0) return;
    table().with(handle, [](SinaWeiboDelegate& delegate) { delegate.onSendWeiboSuccess(); });
}

void SinaWeiboDelegate::deliverAuthorizeSuccess(int handle, const std::string& uid,
                                                const std::string& text) {
    if (handle == 0) return;
    // Capturing by reference is enough because the call runs before `with` returns.
    table().with(handle,
                 [&](SinaWeiboDelegate& delegate) { delegate.onWeiboAuthorizeSuccess(uid, text); });
}

void SquareDelegate::viewWeiboInfo(const char* link) {
    const std::string url = orEmpty(link);
    // Only a web link is opened, and as one text, whatever side opens it.
    if (!WGameCmUtil::isOpenableUrl(url)) {
        pq::logWarn(kArea, "link not opened (not http or https)");
        return;
    }
    if (!pq::jni::available()) return WGameCmUtil::openURL(url);
    call("urlShow", kOneText, {url});
}

// Java finds this function by its exported name, which encodes the package, class and method. The
// spelling must match the Java side exactly; correcting it here alone would break the link.
extern "C" JNIEXPORT void JNICALL
Java_com_jov_common_SinaWeiboNaitveCallBack_sendWeiboSucess(JNIEnv*, jobject, jint handle) {
    SinaWeiboDelegate::deliverSendSuccess(handle);
}

extern "C" JNIEXPORT void JNICALL Java_com_jov_common_SinaWeiboNaitveCallBack_getUIDSucess(
    JNIEnv*, jobject, jint handle, jstring uid, jstring text) {
    if (handle == 0) return;
    SinaWeiboDelegate::deliverAuthorizeSuccess(handle, jovcommon::JniBridge::jstring2string(uid),
                                               jovcommon::JniBridge::jstring2string(text));
}
