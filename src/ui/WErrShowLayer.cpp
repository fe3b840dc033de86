/*
 * Shows queued notices and the loading indicator, one step per frame. While ready_ is true, update
 * lets showNext move one record from the queue into current_; a box or a fading text then clears
 * ready_, and its callback sets it again and ends the record. A level-up notice or an unknown kind
 * ends its record at once and leaves ready_ set. The loading indicator has a state of its own, so
 * it can stand beside a notice.
 */
#include "ui/WErrShowLayer.h"

#include "core/GameStateHooks.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "ui/GlobalTipsDialog.h"
#include "ui/OwnedNotice.h"
#include "ui/WBLevelUp.h"
#include "ui/WFadeOutNotify.h"
#include "ui/WuiCircleLoading.h"
#include "ui/WuiMessageBox.h"

using namespace eng;

namespace {
/// Message-box flags by notice kind.
constexpr int kOkBox = WuiMessageBox::WithOk | WuiMessageBox::WithClose;
constexpr int kOkCancelBox = WuiMessageBox::WithOkCancel | WuiMessageBox::WithClose;
constexpr int kDownloadBox = WuiMessageBox::WithDownload | WuiMessageBox::WithClose;

WNotifyManager& notices() {
    return *WNotifyManager::shareNotifyManager();
}
} // namespace

Ptr<WErrShowLayer> WErrShowLayer::node() {
    return Ptr<WErrShowLayer>::adopt(new WErrShowLayer());
}

WErrShowLayer::~WErrShowLayer() {
    // Clears only its own registration: by now another layer may hold the place.
    if (isRegistered()) notices().RegisterErrShowLayer(nullptr);
    // A notice that was showing when its scene went ends here.
    dropCurrent();
}

bool WErrShowLayer::isRegistered() const {
    return notices().registeredErrShowLayer() == this;
}

void WErrShowLayer::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
    notices().RegisterErrShowLayer(this);
}

void WErrShowLayer::onExit() {
    unscheduleUpdate();
    notices().RegisterErrShowLayer(nullptr);
    Layer::onExit();
}

void WErrShowLayer::EndLoading() {
    if (!loading_) return;
    loadingShown_ = false;
    loading_->end();
    loading_ = nullptr;
}

int WErrShowLayer::noticeCodeForBox(int boxCode) {
    switch (boxCode) {
    case WuiMessageBox::Ok: return 2;
    case WuiMessageBox::Cancel: return 3;
    case WuiMessageBox::Close: return 4;
    default: return 0;
    }
}

// The record leaves current_ before noticeEnded runs, so whatever that sets off finds no current
// notice; it is deleted on return. With no record this does nothing.
void WErrShowLayer::dropCurrent() {
    if (!current_) return;
    std::unique_ptr<NOTIFY_MSG> record = std::move(current_);
    pq::noticeEnded(*record);
}

void WErrShowLayer::MsgBoxCallback(void* layer, int code, int, int) {
    auto* self = static_cast<WErrShowLayer*>(layer);
    // The notice's callback may take this layer off the stage; the extra reference keeps it alive
    // until the function returns.
    Ptr<WErrShowLayer> hold(self);
    // Taken out first: the callback may queue the next notice or leave the scene.
    std::unique_ptr<NOTIFY_MSG> record = std::move(self->current_);
    if (!record) return;
    self->ready_ = true;
    int noticeCode = noticeCodeForBox(code);
    // A code that maps to 0 skips the callback, but the record still ends and the queue moves on.
    if (record->callback && noticeCode != 0) record->callback(record->user, noticeCode, 0, 0);
    pq::noticeEnded(*record);
}

// The fading text has called the notice's callback itself and left the stage before it gets here,
// so only the record is left to end.
void WErrShowLayer::DoneCallBack(void* layer) {
    auto* self = static_cast<WErrShowLayer*>(layer);
    self->ready_ = true;
    self->fading_ = nullptr;
    self->dropCurrent();
}

void WErrShowLayer::update(float dt) {
    // Until the social screens give a chat panel there is none to drive (and nothing to log
    // every frame).
    Account& account = WKVT_GLOBAL.account;
    if (WKVT_GLOBAL.initialised && (account.chatNode() || pq::gameStateHooks().makeChatPanel))
        if (pq::ChatPanel* chat = account.getChat()) chat->onTimer(dt);
    GlobalTipsDialog::sharedTipsDialog()->update(dt);
    // The chat timer and the tips run without a registration; the queue is left to the registered
    // layer.
    if (!isRegistered()) return;

    if (std::unique_ptr<NOTIFY_MSG> request = notices().popLoadingMsg()) {
        if (!loadingShown_) {
            loadingShown_ = true;
            if (loading_) {
                if (loading_->parent()) loading_->removeFromParent(true);
                loading_ = nullptr;
            }
            loading_ = WuiCircleLoading::loadingWithString(request->text);
            addChild(loading_);
            return;
        }
        // A request while the indicator shows is dropped.
    }

    if (!ready_) {
        const NOTIFY_MSG* front = notices().frontMsg();
        // Only a text behind a text is cut short: a box waits for the fade to end, and a text
        // waits for a box to be answered.
        if (front && front->kind == WNotifyManager::kFadingText && current_ &&
            current_->kind == WNotifyManager::kFadingText) {
            // The waiting text replaces the showing one next frame; only the fading text goes.
            if (fading_) {
                // Goes before the record does, because the text holds a bare pointer to it.
                fading_->removeFromParent(true);
                fading_ = nullptr;
            }
            ready_ = true;
            dropCurrent();
        }
        return;
    }
    showNext();
}

void WErrShowLayer::showNext() {
    current_ = notices().popMsg();
    if (!current_) return;
    Size win = Director::instance().winSizeInPixels();
    switch (current_->kind) {
    case WNotifyManager::kFadingText:
        // In a window 640 high the text stands at y = 320 + 20 = 340. It borrows the record, which
        // current_ owns.
        fading_ = WFadeOutNotify::LabelWithString(
            Vec2(win.width / 2, win.height / 2 + kFadingTextRise), current_->text, current_.get(),
            &WErrShowLayer::DoneCallBack, this);
        addChild(fading_);
        ready_ = false;
        return;
    case WNotifyManager::kMessageBox:
    case WNotifyManager::kOkCancelBox:
    case WNotifyManager::kDownloadBox: {
        int flags = current_->kind == WNotifyManager::kMessageBox    ? kOkBox
                    : current_->kind == WNotifyManager::kOkCancelBox ? kOkCancelBox
                                                                     : kDownloadBox;
        addChild(WuiMessageBox::createMessageBox(
            current_->text, flags, &WErrShowLayer::MsgBoxCallback, this, kBoxFontSize));
        ready_ = false;
        return;
    }
    case WNotifyManager::kLevelUp:
        // ready_ stays true, so the next notice may come up while the animation still runs.
        addChild(WBLevelUp::node());
        dropCurrent();
        return;
    default:
        // Loading requests that reached the queue, and kinds nobody shows.
        dropCurrent();
        return;
    }
}
