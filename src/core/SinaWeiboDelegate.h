#pragma once
/// The sharing bridge: log-in, posting, showing a user or a link, through the Java side's
/// sharing class, and the two answers that come back from Java (a post was sent, the user id
/// is known). A delegate is known to Java by a small id, never by its address: the id table
/// forgets a delegate when it is destroyed, so a late answer for it finds nothing. Only an
/// answer from the Java side reports success; where nothing was sent, as on the desktop, no
/// success is ever reported.
#include <string>

class SinaWeiboDelegate {
public:
    /// The Java class that posts and the one whose native methods call back.
    static constexpr const char* kJavaClass = "com/jov/common/SinaWeiboDelegate";

    /// Registers this delegate's id with the Java side at once.
    SinaWeiboDelegate();
    virtual ~SinaWeiboDelegate();
    SinaWeiboDelegate(const SinaWeiboDelegate&) = delete;
    SinaWeiboDelegate& operator=(const SinaWeiboDelegate&) = delete;

    /// Overridden by the screens that post; called on the Java thread that answers.
    virtual void onSendWeiboSuccess() {}
    virtual void onWeiboAuthorizeSuccess(const std::string& uid, const std::string& text) {
        (void)uid;
        (void)text;
    }
    /// Asks for the user id; the answer comes through `onWeiboAuthorizeSuccess`.
    virtual void AsynGetUID();

    /// Keeps the four texts the game server sent (the account only when given) and starts the
    /// Java side with the app key. Null texts count as "".
    static void InitWeiBoKey(const char* appKey, const char* appSecret, const char* redirect,
                             const char* account);
    static const std::string& appKey();
    static const std::string& appSecret();
    static const std::string& redirectUrl();
    static const std::string& appAccount();

    void sendWeibo(const char* a, const char* b);
    void viewWeiboInfo(const char* screenName);
    void revokeoauth2();
    void registSendWeiboSucessCallBack();
    /// Registers for the answer, then posts with the arguments in the order (c, d, b, a).
    void addFriendandSendPicUrlWeibo(const char* a, const char* b, const char* c, const char* d);

    /// The id by which Java names this delegate; never 0.
    int handle() const { return handle_; }

    /// The answers from Java (the native entries call these); nothing for 0 or an id that is
    /// not, or no longer, registered.
    static void deliverSendSuccess(int handle);
    static void deliverAuthorizeSuccess(int handle, const std::string& uid,
                                        const std::string& text);

protected:
    /// A derived delegate whose answers may arrive while it is being destroyed calls this first
    /// in its own destructor; afterwards no answer reaches it.
    void forgetHandle();

private:
    int handle_ = 0;
};

/// The square screen's variant: it only shows web links through the same Java class.
class SquareDelegate {
public:
    virtual ~SquareDelegate() = default;
    virtual void onSendWeiboSuccess() {}
    virtual void onWeiboAuthorizeSuccess(const std::string& text) { (void)text; }

    void viewWeiboInfo(const char* link);
    void sendWeibo(const char*, const char*) {}
    void addFriendandSendPicUrlWeibo(const char*, const char*, const char*, const char*) {}

    std::string text1, text2, text3;
};
