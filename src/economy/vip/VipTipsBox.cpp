/*
 * Runs one tip box from its appearance to its fade. A tap on buy either asks the server for an SMS
 * serial or opens the buy dialog, while a tap on close hands a code back through onClose_. Both
 * taps and the serial reply end in leave(), whose leaving_ flag turns later taps into no-ops. The
 * VIPTipsDialog is told when the box enters and exits the stage.
 */
#include "economy/vip/VipTipsBox.h"

#include "core/Navigation.h"
#include "core/SmsSerial.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/purchase/PurchaseMessages.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/VIPTipsDialog.h"

using namespace eng;

namespace {
constexpr const char* kBuyNormal = "gameResources/ui/setting/buy_vip.png";
constexpr const char* kBuyPressed = "gameResources/ui/setting/buy_vip_sel.png";
constexpr const char* kBuyDisabled = "gameResources/ui/setting/buy_vip_not.png";
constexpr const char* kCardIcon = "shopitems/expansioncard.png";
constexpr int kCardItem = 8, kCardShopKind = 6;
/// The SMS list's code of the membership: the item the first mode offers, and the product and
/// price codes of its SMS purchase.
constexpr int kSmsCode = 4;
// Decides only whether itemToBuy looks at the SMS list's item; whether an SMS is actually used is
// settled in onBuy, whatever the mode.
constexpr int kSmsMode = 1;
constexpr int kCloseCode = 1;
constexpr float kCloseInset = 39, kBuyLift = 35;
constexpr float kLeaveSeconds = 0.2f, kLeaveScale = 1.2f;
constexpr int kSound = 3;
constexpr int kDialogZOrder = 101;
} // namespace

Ptr<VipTipsBox> VipTipsBox::createTipsBox(VIPTipsDialog& tip, int mode, const std::string& text,
                                          std::function<void(int code)> onClose) {
    return Ptr<VipTipsBox>::adopt(new VipTipsBox(tip, mode, text, std::move(onClose)));
}

// The dialog is held by reference and is still called in onExit, so it must outlive the box.
VipTipsBox::VipTipsBox(VIPTipsDialog& tip, int mode, std::string text,
                       std::function<void(int code)> onClose)
    : tip_(tip), mode_(mode), text_(std::move(text)), onClose_(std::move(onClose)) {}

// With an SMS item of 12, mode 1 gives 12 and mode 2 gives 8; with an SMS item of 0, mode 1 falls
// back to 8 as well.
int VipTipsBox::itemToBuy(int mode, int smsItemOfCode4) {
    return mode == kSmsMode && smsItemOfCode4 > 0 ? smsItemOfCode4 : kCardItem;
}

pq::BuyDialogRequest VipTipsBox::buyRequest(int mode, int smsItemOfCode4) {
    pq::BuyDialogRequest request;
    // The box's mode picks the item only: the dialog always buys (its mode 1 would exchange).
    request.buyMode = 0;
    request.iconPath = kCardIcon;
    request.itemId = itemToBuy(mode, smsItemOfCode4);
    request.shopKind = kCardShopKind;
    return request;
}

void VipTipsBox::onEnter() {
    setTitle(text_);
    setTitleAlignment(TextAlign::Center);
    WuiBaseTipsLayerLittle::onEnter();
    tip_.setShowStatus(true);
    on<PurchaseRequestSmsCodeSerialidOk>([this](PurchaseRequestSmsCodeSerialidOk& serial) {
        // Both fields must carry the code that onBuy sent in both arguments of its request; any
        // other reply closes the box without an SMS.
        if (serial.value2 != kSmsCode || serial.purpose != kSmsCode) {
            leave();
            return false;
        }
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        const auto& role = WKVT_GLOBAL.account.actorInfo;
        WUtil::smscode_sendSms(serial.serialId, WUtil::smscode_getPrice(kSmsCode),
                               role ? role->playerId : 0);
        leave();
        return true;
    });
}

void VipTipsBox::onExit() {
    tip_.setShowStatus(false);
    WuiBaseTipsLayerLittle::onExit();
}

void VipTipsBox::initial() {
    WuiBaseTipsLayerLittle::initial();
    const Size size = contentSize();
    if (Ptr<MenuItemSprite> close =
            pq::stemItem(pq::kCloseStem, true, [this](MenuItem*) { onCloseBox(); })) {
        if (pq::ui::language() == "ja") close->setScale(1.5f);
        Ptr<Menu> menu = Menu::create({close});
        // The item sits at its menu's origin, so the menu's position places the button: in a 400
        // by 300 box that is (361, 261).
        menu->setPosition(Vec2(size.width - kCloseInset, size.height - kCloseInset));
        close->setPosition(Vec2(0, 0));
        addChild(menu, 2);
    }
    if (Ptr<MenuItemSprite> buy =
            pq::plistItem(kBuyNormal, kBuyPressed, kBuyDisabled, [this](MenuItem*) { onBuy(); })) {
        Ptr<Menu> menu = Menu::create({buy});
        menu->setPosition(Vec2(size.width / 2, buy->contentSize().height / 2 + kBuyLift));
        buy->setPosition(Vec2(0, 0));
        addChild(menu, 2);
    }
}

void VipTipsBox::onBuy() {
    if (leaving_) return;
    WMusic::shareMusic().PlaySound(kSound, false);
    // SMS takes precedence over the buy dialog, and on this path neither mode_ nor buyRequest is
    // consulted.
    if (WUtil::smscode_getIsCouldUseSms()) {
        Send(pq::smsSerialRequest(kSmsCode, kSmsCode), true, true);
        return leave();
    }
    const pq::BuyDialogRequest request = buyRequest(mode_, WUtil::smscode_getItemid(kSmsCode));
    // The dialog goes on the scene, not on this box, so it stays when the box is removed. Without
    // a running scene or a dialog nothing opens, yet the box still leaves.
    if (Scene* scene = Director::instance().runningScene())
        if (Ptr<Node> dialog = pq::navigation().buyDialog(request)) {
            const Size win = Director::instance().winSize();
            const Size size = dialog->contentSize();
            dialog->setPosition(Vec2((win.width - size.width) / 2, (win.height - size.height) / 2));
            scene->addChild(dialog, kDialogZOrder);
        }
    leave();
}

void VipTipsBox::onCloseBox() {
    if (leaving_) return;
    WMusic::shareMusic().PlaySound(kSound, false);
    // The local copy keeps the callback alive should it cause this box to be destroyed. It runs at
    // once, while the box is still fading; buying never calls it.
    std::function<void(int)> closed = onClose_;
    leave();
    if (closed) closed(kCloseCode);
}

// May be called repeatedly: only the first call starts the animation, so the removal is queued
// once.
void VipTipsBox::leave() {
    if (leaving_) return;
    leaving_ = true;
    setIsTouchEnabled(false);
    // Swelling and fading share the same 0.2 seconds, and removal follows as the next step of the
    // sequence. Until then the box is on stage, so the tip still counts as shown.
    runAction(Sequence::create({Spawn::create({ScaleTo::create(kLeaveSeconds, kLeaveScale),
                                               FadeOut::create(kLeaveSeconds)}),
                                CallFunc::create(std::function<void(Node*)>(
                                    [](Node* box) { box->removeFromParent(true); }))}));
}
