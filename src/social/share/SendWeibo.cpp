/*
 * Shows the server's prepared message in an edit field, hands the edited text to the platform and
 * acts on its answers. The settings live in the global account: InitData uses the ones kept there
 * or requests them, and the handler set in InitProtocol stores the reply and fills the field. The
 * platform's callbacks do no work themselves; they queue closures through post(), and tick() runs
 * them. A successful post leads through sent() to AsynGetUID(), whose answer reaches
 * onWeibo_SendUserInfo2Server(), which closes the pop-up.
 */
#include "social/share/SendWeibo.h"

#include "base/Log.h"
#include "core/ClientTexts.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "protocol/bulletin/BulletinMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/task/TaskMessages.h"
#include "ui/Input.h"
#include "ui/Pictures.h"
#include "ui/UI_BackgroundLayer.h"
#include "ui/UiState.h"

using namespace eng;

namespace {
constexpr const char* kArea = "weibo";
constexpr const char* kTitle = "gameResources/ui/sinaweibo/weibo_share_title.png";
constexpr const char* kRelease = "gameResources/ui/sinaweibo/release.png";
constexpr const char* kReleaseSel = "gameResources/ui/sinaweibo/release_sel.png";
constexpr const char* kCancel = "gameResources/ui/common/button_cancel.png";
constexpr const char* kCancelSel = "gameResources/ui/common/button_cancel_sel.png";
constexpr const char* kField = "gameResources/ui/community/approve_community_bg.png";
constexpr Color3B kWhite{255, 255, 255}, kGrey{128, 128, 128};
constexpr int kButtonSound = 3;
constexpr float kButtonLift = 20, kFieldBottom = 120;

WNotifyManager& notices() {
    return *WNotifyManager::shareNotifyManager();
}

// Null until the first settings arrive. The account owns the object and a newer answer replaces
// it, so fetch the pointer anew for each use and do not store it.
BulletintGetWeiboInfoOk* keptInfo() {
    return WKVT_GLOBAL.account.weiboInfo.get();
}

Ptr<MenuItemSprite> button(const char* normal, const char* selected) {
    return pq::plistItem(WUtil::GetAllFilePath(normal), WUtil::GetAllFilePath(selected), {},
                         nullptr);
}

} // namespace

Ptr<SendWeibo> SendWeibo::node() {
    return Ptr<SendWeibo>::adopt(new SendWeibo());
}

SendWeibo::~SendWeibo() {
    // Before any member goes: an answer being delivered now finishes first, later ones drop.
    forgetHandle();
}

void SendWeibo::InitProtocol() {
    on<BulletintGetWeiboInfoOk>([this](BulletintGetWeiboInfoOk& info) {
        notices().EndShowLoading();
        // The account keeps the newest settings; the one it held goes.
        auto kept = std::make_unique<BulletintGetWeiboInfoOk>(info);
        WKVT_GLOBAL.account.weiboInfo = std::move(kept);
        showShareText();
    });
    onErrorsOf<PlayerSetWeiboId>();
    onErrorsOf<TaskSendWeibo>();
}

void SendWeibo::InitData() {
    // A second call would add another input field and could send the request again.
    if (built_) return;
    built_ = true;
    setIsTouchEnabled(true, true);
    const Size win = Director::instance().winSize();
    const Size size = contentSize();
    // Half the leftover space goes on each side: a window 960 wide and a frame 600 wide give x =
    // 180.
    setPosition(Vec2((win.width - size.width) / 2, (win.height - size.height) / 2));
    setTitle(kTitle);
    const float scale = pq::ui::contentScale();

    input_ = Input::create(pq::ui::doubledFontSize(12));
    input_->setTextColor(kWhite);
    input_->setBackGround(kField, TextAlign::Left, pq::ui::doubledFontSize(16), true);
    input_->setPlaceholder("");
    input_->setColorSpaceHolder(kGrey);
    input_->setMaxCount(kTextLimit);
    input_->setMoveNode(this);
    const float fieldWidth = input_->contentSize().width;
    // The height is divided by the content scale, so at scale 2 the field sits at 60, not 120.
    input_->setPosition(Vec2((size.width - fieldWidth) / 2, kFieldBottom / scale));
    addChild(input_, 1);

    // Settings kept from an earlier opening fill the field at once. Otherwise the field stays
    // empty until the reply's handler calls showShareText().
    if (keptInfo())
        showShareText();
    else
        Send(std::make_unique<BulletintGetWeiboInfo>(), true, false);
}

void SendWeibo::InitGlobalButton() {
    // The base call has to come first: the lines below look up the OK button it made in order to
    // replace it.
    UI_PushSceneFrame::InitGlobalButton();
    const Size size = contentSize();
    const float scale = pq::ui::contentScale();
    // The frame's OK becomes the release button, and a cancel button stands beside it.
    if (MenuItem* ok = getGlobalMenuItemByTag(OkButton)) ok->removeFromParent(true);
    // Kept outside the block because the cancel button uses the same height, which puts both
    // buttons on one line. With a height of 60 and scale 2, both get y = 60 - 10 = 50.
    float releaseHeight = 0;
    if (auto release = button(kRelease, kReleaseSel)) {
        releaseHeight = release->contentSize().height;
        release->setAnchorPoint(Vec2(0.5f, 0));
        release->setVisible(true);
        // Reusing the OkButton tag is what makes onClickGlobalMenu() send a press to
        // onReleaseClick().
        addGlobalItem(release, OkButton, size.width / 4, releaseHeight - kButtonLift / scale);
    }
    if (auto cancel = button(kCancel, kCancelSel)) {
        cancel->setAnchorPoint(Vec2(0.5f, 0));
        addGlobalItem(cancel, CloseButton, size.width * 3 / 4, releaseHeight - kButtonLift / scale);
    }
}

void SendWeibo::onClickGlobalMenu(MenuItem* item) {
    switch (item->tag()) {
    case OkButton: return onReleaseClick();
    case CloseButton: return UI_PushSceneFrame::onClickGlobalMenu(item);
    default: return; // the frame's other buttons do nothing here
    }
}

// Does nothing until both the field and the settings exist, so it does not matter whether the
// reply or InitData comes first.
void SendWeibo::showShareText() {
    const BulletintGetWeiboInfoOk* info = keptInfo();
    if (input_ && info) input_->setString(info->value1);
}

void SendWeibo::onReleaseClick() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    std::string typed = input_ ? input_->getString() : std::string();
    // The blank test works on a copy, so the message is posted as typed: " hi " keeps both spaces,
    // while "   " is refused.
    std::string trimmed = typed;
    if (WUtil::trim(trimmed).empty())
        return notices().SendNotifyToShow(lookupClientText(kEmptyText),
                                          WNotifyManager::kFadingText);
    // Until the settings are here there is no picture or account to post with.
    const BulletintGetWeiboInfoOk* info = keptInfo();
    if (!info) return;
    addFriendandSendPicUrlWeibo(info->appAccount.c_str(), nullptr, typed.c_str(),
                                info->value2.c_str());
    // This notice stays up after the return; onWeibo_SendUserInfo2Server() ends it when the
    // platform's id answer is handled.
    notices().SendNotifyToShow(lookupClientText(kSendingText), WNotifyManager::kLoading);
}

void SendWeibo::post(std::function<void()> answer) {
    std::lock_guard<std::mutex> hold(answersLock_);
    answers_.push_back(std::move(answer));
}

void SendWeibo::onSendWeiboSuccess() {
    // The closure can hold a bare this because it sits in this object's own queue and is called
    // from its own tick().
    post([this] { sent(); });
}

void SendWeibo::onWeiboAuthorizeSuccess(const std::string& userId, const std::string& text) {
    // Both strings are captured by value, since the references need not outlive the callback while
    // the closure waits for the next frame.
    post([this, userId, text] {
        // The texts are the player's platform identity: they stay out of the log.
        pq::logInfo(kArea, "onWeiboAuthorizeSuccess");
        onWeibo_SendUserInfo2Server(userId, text);
    });
}

void SendWeibo::sent() {
    pq::logInfo(kArea, "SendWeibo::onSendWeiboSuccess");
    // Sent before the id is asked for, so the task report does not depend on the platform ever
    // answering that second question.
    Send(std::make_unique<TaskSendWeibo>(), true, false);
    if (const BulletintGetWeiboInfoOk* info = keptInfo())
        pq::logInfo(kArea, "getkWeiboUID()=", info->appAccount);
    AsynGetUID();
}

void SendWeibo::onWeibo_SendUserInfo2Server(const std::string& userId,
                                            const std::string& secondText) {
    // If either text is empty, nothing is reported and userId_ keeps its value, but the notice
    // still ends and the pop-up still closes.
    if (!userId.empty() && !secondText.empty()) {
        userId_ = userId;
        auto report = std::make_unique<PlayerSetWeiboId>();
        report->value1 = 0;
        report->weiboText1 = userId;
        report->weiboText2 = secondText;
        Send(std::move(report), true, false);
    }
    notices().EndShowLoading();
    onClose();
}

void SendWeibo::tick(float dt) {
    UI_PushSceneFrame::tick(dt);
    std::vector<std::function<void()>> ready;
    {
        // The lock covers only the swap. The answers run without it, so one that leads straight
        // back into post() does not block on the mutex, and what it adds waits for the next frame.
        std::lock_guard<std::mutex> hold(answersLock_);
        ready.swap(answers_);
    }
    // An answer may close the pop-up and drop the last outside reference; this one keeps the
    // object alive while the loop still reads parent().
    Ptr<SendWeibo> hold(this);
    for (auto& answer : ready) {
        if (!parent()) return; // closed by an earlier answer
        answer();
    }
}
