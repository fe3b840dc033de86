/*
 * Implements the log-in, registration, change-password and find-password popups. In each, build
 * adds the rows and submit reads them back by index, so the two must be changed together. Submit
 * stops at the first failed check with a notice; otherwise it sends a request, except for a log-in
 * without the server check, which restarts at once. The handlers set up in InitProtocol end the
 * loading notice before they act on a reply.
 */
#include "hub/AccountPopups.h"

#include "core/ClientTexts.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "hub/AccountRules.h"
#include "protocol/account/AccountMessages.h"
#include "ui/Pictures.h"
#include "ui/UI_BackgroundLayer.h"

namespace {

constexpr const char* kPasswordPlaceholder = "E_HALL_INPUTPASSWORD";
constexpr const char* kTipFont = "Helvetica";
constexpr eng::Color3B kInk{64, 25, 0};
constexpr eng::Color3B kMarkColour{230, 20, 10};

void endLoading() {
    WNotifyManager::shareNotifyManager()->EndShowLoading();
}

template <typename T>
eng::Ptr<T> makePopup() {
    auto popup = eng::Ptr<T>::adopt(new T());
    popup->setIsTouchEnabled(true, false);
    return popup;
}

AccountForm::Row accountRow() {
    return {"E_STR_ACCOUNT", 16, lookupClientText("E_STR_ACCOUT_INPUT"), false};
}

// The last value marks the row as a password, which makes its input show stars.
AccountForm::Row passwordRow(const char* captionKey) {
    return {captionKey, 16, lookupClientText(kPasswordPlaceholder), true};
}

/// Change-password rows show the placeholder with twice their limit.
AccountForm::Row changeRow(const char* captionKey) {
    return {captionKey, 16, pq::account::placeholderWithNumber(kPasswordPlaceholder, 32), true};
}

eng::Ptr<eng::Label> addText(eng::Node* parent, const std::string& text, eng::Vec2 at,
                             eng::Color3B colour, eng::Vec2 anchor, float size) {
    auto label = eng::Label::create(text, kTipFont, size);
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label, 1);
    return label;
}

} // namespace

// Log-in ---------------------------------------------------------------------------------------

eng::Ptr<LayerAccountLogin> LayerAccountLogin::node() {
    return makePopup<LayerAccountLogin>();
}

// Row 0 is the account at height 320, row 1 the password at 220; submit relies on this order.
void LayerAccountLogin::build() {
    constexpr float kTopRow = 320, kRowGap = 100, kCaptionRight = 180, kInputLeft = 200;
    addRow(accountRow(), kCaptionRight, kInputLeft, kTopRow);
    addRow(passwordRow("E_STR_PassWord"), kCaptionRight, kInputLeft, kTopRow - kRowGap);
}

void LayerAccountLogin::InitProtocol() {
    on<AccountVerificationOk>([this](AccountVerificationOk& result) {
        endLoading();
        // Any result but 0 is a refusal. The popup stays open with its inputs, so the player can
        // correct them and try again.
        if (result.result != 0) return notice("E_STR_ACCOUNT_ERROR");
        pq::account::rememberAndRestart(sentAccount_, sentPassword_);
    });
}

void LayerAccountLogin::submit() {
    const std::string account = text(0), password = text(1);
    if (const char* key = pq::account::checkLogin(account, password)) return notice(key);
    // Without the server check nothing is sent: the inputs are stored as they are and the start
    // flow begins again.
    if (!checkAccount_) return pq::account::rememberAndRestart(account, password);
    // The plain texts are kept because rememberAndRestart takes them once the reply arrives, while
    // the message carries only the encrypted ones.
    sentAccount_ = account;
    sentPassword_ = password;
    auto check = std::make_unique<AccountVerification>();
    check->account = WUtil::EnCrypt(account);
    check->password = WUtil::EnCrypt(password);
    Send(std::move(check), true, false);
}

// Registration ---------------------------------------------------------------------------------

eng::Ptr<LayerAccountRegistry> LayerAccountRegistry::node() {
    return makePopup<LayerAccountRegistry>();
}

void LayerAccountRegistry::build() {
    constexpr float kTopRow = 410, kRowGap = 70, kCaptionRight = 225, kMarkX = 245,
                    kInputLeft = 255;
    // Decided once and kept, since submit derives its row indexes from the same flag. Asking the
    // channel separately there could let rows and indexes drift apart.
    withMail_ = !pq::account::mobileChannel();
    std::vector<Row> rows{accountRow(), passwordRow("E_STR_PassWord"),
                          passwordRow("E_STR_ConfirmPassWord")};
    // The mail row goes between the confirmation and the invite code, which moves the invite code
    // from index 3 to index 4.
    if (withMail_) rows.push_back({"E_STR_MAIL", 120, lookupClientText("E_STR_MAIL_INPUT")});
    rows.push_back({"E_STR_INVITECODE", 120, lookupClientText("E_STR_INVITECODE_INPUT")});
    // Every row but the last, the invite code, has to be filled in.
    const size_t mandatory = withMail_ ? 4 : 3;
    for (size_t i = 0; i < rows.size(); ++i) {
        // With mail the rows stand at 410, 340, 270, 200 and 130; without it the last one is at
        // 200.
        const float y = kTopRow - kRowGap * static_cast<float>(i);
        addRow(rows[i], kCaptionRight, kInputLeft, y);
        // The mark sits in the gap between the caption's end at 225 and the input's start at 255.
        if (i < mandatory) addText(this, "*", {kMarkX, y}, kMarkColour, {0.5f, 0.5f}, kCaptionFont);
    }
    // What the mark means, under the rows; OK moves to the corner below the last row.
    constexpr float kPromptY = 50;
    addText(this, "*", {40, kPromptY}, kMarkColour, {0, 0.5f}, kCaptionFont);
    addText(this, lookupClientText("E_STR_PROMPT"), {60, kPromptY}, kCaptionColour, {0, 0.5f}, 24);
    // The buttons have to exist before OK can be looked up and moved. If the lookup finds none,
    // only the move is skipped.
    InitGlobalButton();
    if (eng::MenuItem* ok = getGlobalMenuItemByTag(OkButton))
        ok->setPosition(eng::Vec2(contentSize().width - 30, 14));
}

void LayerAccountRegistry::InitProtocol() {
    on<AccountRegisterOk>([this](AccountRegisterOk&) {
        endLoading();
        pq::account::rememberAndRestart(sentAccount_, sentPassword_);
    });
    // A refused registration shows the server's text and leaves the popup open, so the inputs are
    // not lost.
    on<AccountRegisterFail>([](AccountRegisterFail& fail) {
        endLoading();
        noticeText(fail.message);
    });
}

void LayerAccountRegistry::submit() {
    const size_t inviteRow = withMail_ ? 4 : 3;
    const std::string account = text(0), password = text(1), confirmation = text(2);
    // Without mail, row 3 holds the invite code and must not be read as an address.
    const std::string mail = withMail_ ? text(3) : "";
    pq::account::Registration form{account, password, confirmation, mail, !withMail_};
    if (const char* key = pq::account::checkRegistration(form)) return notice(key);
    std::string invite = text(inviteRow);
    // The invite code is optional. An empty one is replaced only here, after the checks, so the
    // request carries the fixed code instead of an empty text.
    if (invite.empty()) invite = pq::account::kNoInviteCode;
    sentAccount_ = account;
    sentPassword_ = password;
    auto request = std::make_unique<AccountRegister>();
    request->account = WUtil::EnCrypt(account);
    request->password = WUtil::EnCrypt(password);
    request->appVersion = WUtil::getAppVersion();
    request->platform = "android";
    request->channelId = WUtil::GetChannelId();
    // A channel without mail has no row to read, so the placeholder address fills the field.
    request->email = WUtil::EnCrypt(withMail_ ? mail : std::string(kPlaceholderMail));
    request->extraInput = WUtil::EnCrypt(invite);
    Send(std::move(request), true, true);
}

// Change password ------------------------------------------------------------------------------

eng::Ptr<LayerChangePassword> LayerChangePassword::node() {
    return makePopup<LayerChangePassword>();
}

void LayerChangePassword::build() {
    constexpr float kTopRow = 350, kRowGap = 80, kCaptionRight = 230, kInputLeft = 240;
    Account& account = WKVT_GLOBAL.account;
    // The name is set only when readAccount gives 1. Otherwise it stays empty, the heading shows
    // no name, and the success handler leaves the stored account alone.
    if (account.readAccount() == 1) accountName_ = account.getAccountName();
    addText(this, lookupClientText("E_STR_ACCOUNT") + " " + accountName_, {390, 430}, kInk,
            {0.5f, 0.5f}, kCaptionFont);
    // The order is old, new, confirmation, at heights 350, 270 and 190; submit reads them as rows
    // 0, 1 and 2.
    addRow(changeRow("E_STR_OriginPassWord"), kCaptionRight, kInputLeft, kTopRow);
    addRow(changeRow("E_STR_NewPassWord"), kCaptionRight, kInputLeft, kTopRow - kRowGap);
    addRow(changeRow("E_STR_ConfirmPassWord"), kCaptionRight, kInputLeft, kTopRow - 2 * kRowGap);
}

void LayerChangePassword::InitProtocol() {
    on<AccountModifyPasswordOk>([this](AccountModifyPasswordOk&) {
        endLoading();
        notice("E_STR_PWD_CHANGE_SUCCESS");
        // A device that logs in as its guest has no account file to update.
        if (!accountName_.empty()) WKVT_GLOBAL.account.setAccount(accountName_, sentPassword_);
        // Closing comes last, after the handler has finished with the popup's members.
        close();
    });
    // Unlike a refused registration, a refused change closes the popup, so another try starts with
    // empty inputs.
    on<AccountModifyPasswordFail>([this](AccountModifyPasswordFail& fail) {
        endLoading();
        noticeText(fail.message);
        close();
    });
}

void LayerChangePassword::submit() {
    const std::string oldPassword = text(0), newPassword = text(1);
    // The confirmation is only compared here; it is neither kept nor sent.
    if (const char* key = pq::account::checkChangePassword(oldPassword, newPassword, text(2)))
        return notice(key);
    // Kept for the success handler, which stores it with the account name; the old stored password
    // stays in place until the server has accepted the new one.
    sentPassword_ = newPassword;
    auto request = std::make_unique<AccountModifyPassword>();
    request->oldPassword = oldPassword;
    request->newPassword = newPassword;
    Send(std::move(request), true, true);
}

// Find password --------------------------------------------------------------------------------

eng::Ptr<LayerFindPassword> LayerFindPassword::node() {
    return makePopup<LayerFindPassword>();
}

void LayerFindPassword::build() {
    constexpr float kRowY = 280;
    // If the picture cannot be made, the form still works, only without its caption.
    if (auto picture = pq::plistSprite(kMailPicture)) {
        picture->setPosition(eng::Vec2(80, kRowY));
        addChild(picture, 1);
    }
    // The caption key is empty because the picture takes its place. The input takes 120
    // characters, while the placeholder names 240, twice the limit as in the change-password rows.
    addInput({"", 120, pq::account::placeholderWithNumber("E_STR_MAIL_INPUT", 240)},
             eng::Vec2(240, kRowY));
    auto tip = eng::Label::create(lookupClientText("E_STR_FIND_PWD_TIPS"), kTipFont, 24,
                                  eng::Size(520, 0), eng::TextAlign::Center);
    tip->setColor(kInk);
    tip->setPosition(eng::Vec2(390, 220));
    addChild(tip, 1);
}

void LayerFindPassword::InitProtocol() {
    on<AccountFindPasswordOk>([this](AccountFindPasswordOk& reply) {
        endLoading();
        // A text from the server takes precedence over the client's own; the popup closes either
        // way.
        if (reply.message.empty())
            notice("E_STR_FIND_PASSWORD_OK");
        else
            noticeText(reply.message);
        close();
    });
}

// The address is the only input, at row 0. It is not kept, because the reply handler needs nothing
// that was sent.
void LayerFindPassword::submit() {
    const std::string mail = text(0);
    if (const char* key = pq::account::checkFindPassword(mail)) return notice(key);
    auto request = std::make_unique<AccountFindPassword>();
    request->email = mail;
    Send(std::move(request), true, true);
}
