#pragma once
/// The holder of the push-notification token. Nothing on this platform registers for pushes,
/// so the token stays empty and the badge 0; the game state still sends the token after
/// log-in.
#include <string>

/// Receives the platform's push reports. A receiver that is destroyed while installed is
/// removed from the holder.
class IPushDelegate {
public:
    virtual ~IPushDelegate();
    virtual void didFailToRegister(int code, const std::string& text) {
        (void)code;
        (void)text;
    }
    virtual void didReceiveNotification(const std::string& text) { (void)text; }
    virtual void didRegisterToken(const std::string& token) { (void)token; }
};

class IPushHandler {
public:
    virtual ~IPushHandler() = default;
    virtual std::string GetToken() = 0;
    virtual void SetDelegate(IPushDelegate* receiver) = 0;
    virtual bool GetPushable() = 0;
    virtual void SetPushable(bool pushable) = 0;
    virtual int GetBadgeNumber() = 0;
    virtual void SetBadgeNumber(int number) = 0;
};

class PushHandler : public IPushHandler {
public:
    /// The longest token kept; a longer one is cut.
    static constexpr size_t kMaxTokenLength = 127;

    /// The one instance, made on first use.
    static PushHandler* GetHandler();

    std::string GetToken() override { return token_; }
    void SetDelegate(IPushDelegate* receiver) override { receiver_ = receiver; }
    bool GetPushable() override { return pushable_; }
    void SetPushable(bool pushable) override;
    int GetBadgeNumber() override { return 0; }
    void SetBadgeNumber(int) override {}

    /// The platform's reports.
    void didRegisterForRemoteNotificationsWithDeviceToken(const std::string& token);
    void didFailToRegisterForRemoteNotificationsWithError(int code, const std::string& text);
    void didReceiveRemoteNotification(const std::string& text);
    void didFinishLaunchingWithOptions() {}

    IPushDelegate* receiver() const { return receiver_; }

private:
    std::string token_;
    bool pushable_ = true;
    IPushDelegate* receiver_ = nullptr;
};

IPushHandler* IPushHandler_GetInstance();
