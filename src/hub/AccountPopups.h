#pragma once
/// The four account popups on the one form: log in with another account, register one, change
/// the password and ask for a forgotten one. Each remembers what it sent, so that a reply acts
/// on the inputs that were checked and sent, not on what the player typed since.
#include "hub/AccountForm.h"

class LayerAccountLogin : public AccountForm {
public:
    static constexpr int kTag = 107;
    static eng::Ptr<LayerAccountLogin> node();
    /// On: the account is checked with the server before it is remembered (switching accounts
    /// from the account screen). Off: it is remembered and the start flow logs in with it.
    void EnableCheckAccount(bool check) { checkAccount_ = check; }
    bool checksAccount() const { return checkAccount_; }

    void InitProtocol() override;
    std::string describe() const override { return "LayerAccountLogin"; }

protected:
    void build() override;
    void submit() override;

private:
    bool checkAccount_ = false;
    std::string sentAccount_, sentPassword_;
};

class LayerAccountRegistry : public AccountForm {
public:
    static constexpr int kTag = 107;
    /// The mail the channel without mail registers with: a reserved example domain, so that no
    /// recovery mail reaches a real mailbox.
    static constexpr const char* kPlaceholderMail = "player@example.com";
    static eng::Ptr<LayerAccountRegistry> node();

    void InitProtocol() override;
    std::string describe() const override { return "LayerAccountRegistry"; }

protected:
    void build() override;
    void submit() override;

private:
    std::string sentAccount_, sentPassword_;
    bool withMail_ = true;
};

class LayerChangePassword : public AccountForm {
public:
    static constexpr int kTag = 176;
    static eng::Ptr<LayerChangePassword> node();

    void InitProtocol() override;
    std::string describe() const override { return "LayerChangePassword"; }

protected:
    void build() override;
    void submit() override;

private:
    std::string accountName_, sentPassword_;
};

class LayerFindPassword : public AccountForm {
public:
    static constexpr int kTag = 176;
    static constexpr const char* kMailPicture = "gameResources/ui/mail/text_mail.png";
    static eng::Ptr<LayerFindPassword> node();

    void InitProtocol() override;
    void _onOK() { submit(); }
    std::string describe() const override { return "LayerFindPassword"; }

protected:
    void build() override;
    void submit() override;
};
