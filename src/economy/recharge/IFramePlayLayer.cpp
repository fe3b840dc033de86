/*
 * Carries a store purchase from the recharge button to the server's check of the receipt. A press
 * goes straight to the start timer when the callback address is known; otherwise it sends a query,
 * and the answer to that query starts the same timer. The timer calls the subclass's
 * StartPurchase, and the store reports back through the transaction methods. A completed
 * transaction is archived and then sent for checking, while a failed or cancelled one ends in a
 * message box.
 */
#include "economy/recharge/IFramePlayLayer.h"

#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "economy/recharge/PurchaseMessageProcesser.h"
#include "economy/recharge/StoreKit.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/purchase/PaymentQuery.h"
#include "protocol/purchase/PurchaseMessages.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"

using namespace eng;

namespace {
constexpr const char* kPanel = "gameResources/ui/pay/bg.png";
constexpr const char* kTitle = "gameResources/ui/pay/Recharge_text.png";
constexpr const char* kRecharge[3] = {"gameResources/ui/pay/recharge.png",
                                      "gameResources/ui/pay/recharge_sel.png",
                                      "gameResources/ui/pay/recharge_not.png"};
constexpr const char* kFont = "Helvetica";
constexpr const char* kProcessing = "处理中，请稍候..";
constexpr const char* kFailed = "交易失败";
constexpr Color3B kRed{255, 0, 0};
constexpr float kStartDelay = 1.0f;
constexpr float kCloseInset = 0.6f;
constexpr int kSound = 3;

// Gives 0 while no role record is loaded, so callers need no null check of their own.
int32_t roleId() {
    const auto& role = WKVT_GLOBAL.account.actorInfo;
    return role ? role->playerId : 0;
}

// The text tells the cases apart: no transaction gives "交易失败!", one with an error message gives
// "交易失败:" and that message, and one with an empty message gives the bare text.
void failureBox(const TransactionObj* transaction) {
    std::string text = kFailed;
    if (!transaction)
        text += "!";
    else if (!transaction->GetErrorMsg().empty())
        text += ":" + transaction->GetErrorMsg();
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(text, WNotifyManager::kMessageBox);
}
} // namespace

std::string IFramePlayLayer::GetTip() {
    return "充值越多，优惠越大\n单笔充值1元=10钻石~\n充值超过10元，钻石多送10%；\n"
           "充值超过50元，钻石多送15%；\n充值超过100元，钻石多送20%；\n"
           "充值超过300元，钻石多送25%。\n";
}

void IFramePlayLayer::onEnter() {
    setIsTouchEnabled(true, true);
    Layer_Frame::onEnter();
}

// The timer is removed before leaving, so a start still waiting cannot call StartPurchase on a
// screen that has been left.
void IFramePlayLayer::onExit() {
    unschedule(&IFramePlayLayer::purchaseTimer);
    Layer_Frame::onExit();
}

void IFramePlayLayer::InitData() {
    const Size win = Director::instance().winSize();
    Ptr<Node> panel = pq::plistSprite(kPanel);
    // Everything below is measured from the panel's size, so without its picture nothing else is
    // built.
    if (!panel) return;
    setContentSize(panel->contentSize());
    panel->setAnchorPoint(Vec2(0, 0));
    addChild(panel, -1);
    const Size size = contentSize();
    setPosition(Vec2((win.width - size.width) / 2, (win.height - size.height) / 2));
    float titleBottom = size.height;
    if (Ptr<Node> title = pq::plistSprite(kTitle)) {
        title->setPosition(Vec2(size.width / 2, size.height - title->contentSize().height));
        // One and a half title heights below the top is the lower edge of a title centred one
        // height down: with a panel 500 high and a title of 40, the centre is at 460 and the tip
        // starts at 440.
        titleBottom = size.height - title->contentSize().height * 1.5f;
        addChild(title, 1);
    }
    if (Ptr<MenuItemSprite> close = pq::stemItem(pq::kCloseStem, true, [this](MenuItem*) {
            // Removal can drop the last reference to the layer while its own button handler is
            // still running; this one holds it until the handler returns.
            Ptr<IFramePlayLayer> self(this);
            removeFromParent(true);
        })) {
        const Size c = close->contentSize();
        Ptr<Menu> menu = Menu::create({close});
        menu->setPosition(
            Vec2(size.width - c.width * kCloseInset, size.height - c.height * kCloseInset));
        close->setPosition(Vec2(0, 0));
        addChild(menu, 2);
    }
    Ptr<Label> tip = Label::create(GetTip(), kFont, pq::ui::contentScale() >= 2 ? 14 : 28);
    tip->setColor(kRed);
    tip->setAnchorPoint(Vec2(0.5f, 1));
    tip->setPosition(Vec2(size.width / 2, titleBottom));
    addChild(tip, 1);
    if (Ptr<MenuItemSprite> recharge = pq::plistItem(kRecharge[0], kRecharge[1], kRecharge[2],
                                                     [this](MenuItem*) { onRecharge(); })) {
        Ptr<Menu> menu = Menu::create({recharge});
        menu->setPosition(Vec2(size.width / 2, recharge->contentSize().height * 1.4f + 35));
        recharge->setPosition(Vec2(0, 0));
        addChild(menu, 2);
    }
}

void IFramePlayLayer::InitProtocol() {
    on<PurchaseGetCallBackUriOk>([this](PurchaseGetCallBackUriOk& uri) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        // Host and port are both checked before either is stored, so a rejected answer leaves
        // hasCallback() false and the next press asks the server again.
        if (!pq::recharge::isCallbackHost(uri.callbackUri) ||
            !pq::recharge::isCallbackPort(uri.value2))
            return failureBox(nullptr);
        callbackIp_ = uri.callbackUri;
        callbackPort_ = uri.value2;
        startLater();
    });
}

// An error message ends the loading notice that onRecharge put up and is not passed on to the base
// class.
bool IFramePlayLayer::OnReceiveCallback(AbstractData* message) {
    if (message && message->isError()) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        return false;
    }
    return Layer_Frame::OnReceiveCallback(message);
}

void IFramePlayLayer::onRecharge() {
    WMusic::shareMusic().PlaySound(kSound, false);
    if (!hasCallback()) {
        WNotifyManager::shareNotifyManager()->SendNotifyToShow(kProcessing,
                                                               WNotifyManager::kLoading);
        Send(std::make_unique<PurchaseGetCallBackUri>(), true, false);
        return;
    }
    startLater();
}

// Removing the timer first makes a new press restart the wait instead of adding to it: presses at
// 0 and 0.5 seconds lead to one start, at 1.5 seconds.
void IFramePlayLayer::startLater() {
    unschedule(&IFramePlayLayer::purchaseTimer);
    schedule(&IFramePlayLayer::purchaseTimer, kStartDelay);
}

void IFramePlayLayer::purchaseTimer(float) {
    // A scheduled method repeats at its interval, so it is removed before the purchase starts to
    // make it run once.
    unschedule(&IFramePlayLayer::purchaseTimer);
    StartPurchase();
}

void IFramePlayLayer::OnCompleteTransaction(TransactionObj* transaction) {
    // A start still waiting is dropped, so that it does not open another purchase on top of the
    // completed one.
    unschedule(&IFramePlayLayer::purchaseTimer);
    // The identifier is tested before the string below is built from it, because a std::string
    // must not be made from a null pointer.
    if (!transaction || !transaction->GetTransactionIdentifier()) return;
    transaction_ = *transaction;
    const std::string id = transaction->GetTransactionIdentifier();
    // Kept in the processor's archive, in its four-field records, before the check is asked.
    if (PurchaseMessageProcesser* processor = PurchaseMessageProcesser::current())
        processor->saveArchiveData(id, transaction->GetTransactionReceipt());
    auto check = std::make_unique<PurchaseAndroidSendProductCheckInfo>();
    check->transactionId = id;
    check->roleId = roleId();
    check->receipt = transaction->GetTransactionReceipt();
    Send(std::move(check), true, false);
}

void IFramePlayLayer::OnProductPurchaseFailed(TransactionObj* transaction) {
    WNotifyManager::shareNotifyManager()->EndShowLoading();
    failureBox(transaction);
}

// Unlike a failure, which leaves the panel open for another try, a cancelled purchase also closes
// it; the local reference keeps the layer alive until the method ends.
void IFramePlayLayer::OnProductPurchaseCancel(TransactionObj* transaction) {
    WNotifyManager::shareNotifyManager()->EndShowLoading();
    failureBox(transaction);
    Ptr<IFramePlayLayer> self(this);
    removeFromParent(true);
}

Ptr<StoreKitPlayLayer> StoreKitPlayLayer::node(std::string productId) {
    return Ptr<StoreKitPlayLayer>::adopt(new StoreKitPlayLayer(std::move(productId)));
}

void StoreKitPlayLayer::StartPurchase() {
    StoreKit::shared().purchase(productId_, *this);
}
