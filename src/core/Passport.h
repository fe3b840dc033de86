/*
 * Reports travel as virtual calls on IPassportDelegate, whose default bodies ignore them, so a
 * receiver overrides just those it needs. PassportDelegate can stand between the source of a
 * report and its receiver: it passes each report through one private helper to its target, with
 * the text unchanged. Passport is where a delegate is installed and fetched. The pointers are
 * plain and not owned, so a delegate has to be taken out before it is destroyed.
 */
#pragma once
/// The passport service (on a phone the separate native library `libjovpassport`) as a small
/// layer of our own: the delegate interface through which it reports log-ins and SMS purchases,
/// the delegate class that forwards every report to another delegate, and the service's entry
/// points. On the desktop the service never reports: no
/// log-in and no purchase happens, so nothing is ever reported as completed.
#include <string>

// All reports share one signature, a single text and no result, which lets PassportDelegate handle
// them through one member pointer type. A report added here needs an override there as well, or
// the empty default would swallow it on the way to the target.
class IPassportDelegate {
public:
    virtual ~IPassportDelegate() = default;
    // The base has no target and drops the pointer; a delegate that passes reports on overrides
    // this.
    virtual void SetDelegate(IPassportDelegate* delegate) { (void)delegate; }
    virtual void OnLogonSuccess(const std::string&) {}
    virtual void OnLogoneFail(const std::string&) {}
    virtual void OnLogoutSuccess(const std::string&) {}
    virtual void OnLogoutFail(const std::string&) {}
    virtual void OnRegisterSuccess(const std::string&) {}
    virtual void OnRegisterFail(const std::string&) {}
    virtual void OnCheck(const std::string&) {}
    virtual void OnCheckResponeSuccess(const std::string&) {}
    virtual void OnCheckResponeFail(const std::string&) {}
    virtual void OnReloginSuccess(const std::string&) {}
    virtual void OnReloginFail(const std::string&) {}
    virtual void OnChangePasswordSuccess(const std::string&) {}
    virtual void OnChangePasswordFail(const std::string&) {}
    virtual void OnRetrievePasswordSuccess(const std::string&) {}
    virtual void OnRetrievePasswordFail(const std::string&) {}
    virtual void OnBindEMailSuccess(const std::string&) {}
    virtual void OnBindEMailFail(const std::string&) {}
    virtual void OnCompleteTransaction(const std::string&) {}
    virtual void OnProductPurchaseFailed(const std::string&) {}
    virtual void OnProductPurchaseCancel(const std::string&) {}
    virtual void OnAppUpdateSuccess(const std::string&) {}
    // PassportDelegate does not override this, so called on one it gives the forwarder itself, not
    // its target.
    virtual IPassportDelegate* GetObj() { return this; }
};

/// Forwards every report to the delegate it was given (none at first).
class PassportDelegate : public IPassportDelegate {
public:
    // The previous target is neither told nor deleted. Null stops the forwarding.
    void SetDelegate(IPassportDelegate* delegate) override { target_ = delegate; }
    IPassportDelegate* target() const { return target_; }

    // The member pointer names the base method, but the call through it is still virtual, so the
    // target's own override runs. The same holds for the reports below; each must name its own
    // counterpart, as the compiler would accept any other report with this signature.
    void OnLogonSuccess(const std::string& t) override {
        forward(&IPassportDelegate::OnLogonSuccess, t);
    }
    void OnLogoneFail(const std::string& t) override {
        forward(&IPassportDelegate::OnLogoneFail, t);
    }
    void OnLogoutSuccess(const std::string& t) override {
        forward(&IPassportDelegate::OnLogoutSuccess, t);
    }
    void OnLogoutFail(const std::string& t) override {
        forward(&IPassportDelegate::OnLogoutFail, t);
    }
    void OnRegisterSuccess(const std::string& t) override {
        forward(&IPassportDelegate::OnRegisterSuccess, t);
    }
    void OnRegisterFail(const std::string& t) override {
        forward(&IPassportDelegate::OnRegisterFail, t);
    }
    void OnCheck(const std::string& t) override { forward(&IPassportDelegate::OnCheck, t); }
    // The spelling has to match the base exactly; with `override` a differing name fails to
    // compile instead of becoming a new method that no report reaches.
    void OnCheckResponeSuccess(const std::string& t) override {
        forward(&IPassportDelegate::OnCheckResponeSuccess, t);
    }
    void OnCheckResponeFail(const std::string& t) override {
        forward(&IPassportDelegate::OnCheckResponeFail, t);
    }
    void OnReloginSuccess(const std::string& t) override {
        forward(&IPassportDelegate::OnReloginSuccess, t);
    }
    void OnReloginFail(const std::string& t) override {
        forward(&IPassportDelegate::OnReloginFail, t);
    }
    void OnChangePasswordSuccess(const std::string& t) override {
        forward(&IPassportDelegate::OnChangePasswordSuccess, t);
    }
    void OnChangePasswordFail(const std::string& t) override {
        forward(&IPassportDelegate::OnChangePasswordFail, t);
    }
    void OnRetrievePasswordSuccess(const std::string& t) override {
        forward(&IPassportDelegate::OnRetrievePasswordSuccess, t);
    }
    void OnRetrievePasswordFail(const std::string& t) override {
        forward(&IPassportDelegate::OnRetrievePasswordFail, t);
    }
    void OnBindEMailSuccess(const std::string& t) override {
        forward(&IPassportDelegate::OnBindEMailSuccess, t);
    }
    void OnBindEMailFail(const std::string& t) override {
        forward(&IPassportDelegate::OnBindEMailFail, t);
    }
    // Completion, failure and cancellation stay separate reports, and nothing about a purchase is
    // remembered here.
    void OnCompleteTransaction(const std::string& t) override {
        forward(&IPassportDelegate::OnCompleteTransaction, t);
    }
    void OnProductPurchaseFailed(const std::string& t) override {
        forward(&IPassportDelegate::OnProductPurchaseFailed, t);
    }
    void OnProductPurchaseCancel(const std::string& t) override {
        forward(&IPassportDelegate::OnProductPurchaseCancel, t);
    }
    void OnAppUpdateSuccess(const std::string& t) override {
        forward(&IPassportDelegate::OnAppUpdateSuccess, t);
    }

private:
    // Drops the report when there is no target. A forwarder set as its own target is skipped too:
    // the call would land in its own override, which calls this again without end.
    void forward(void (IPassportDelegate::*report)(const std::string&), const std::string& text) {
        if (target_ && target_ != this) (target_->*report)(text);
    }

    // Null until SetDelegate is called, so earlier reports are dropped.
    IPassportDelegate* target_ = nullptr;
};

/// The service's entry points.
class Passport {
public:
    /// The delegate that receives the service's reports (not owned; null to stop them).
    static void SetDelegate(IPassportDelegate* delegate);
    // Null while no delegate is installed, so callers have to check.
    static IPassportDelegate* delegate();
    static void SetLoginUin(const std::string& uin);
};
