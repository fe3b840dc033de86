/*
 * Shows the player's VIP state and lets them buy membership, start the monthly subscription by SMS
 * or collect the gift bag. Entering registers the reply handlers, builds the fixed parts and
 * requests the information; each information reply is kept in info_ and rebuild draws everything
 * that depends on it. The buttons decide from that same copy, so it must be current when they are
 * pressed. A purchase leads back to requestInfo, and the new reply redraws the screen.
 */
#include "economy/vip/NewVipLayer.h"

#include "base/Format.h"
#include "core/ClientTexts.h"
#include "core/GameIPDConnect.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/SmsSerial.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/purchase/PurchaseMessages.h"
#include "protocol/vip/VipGrowth.h"
#include "ui/OwnedNotice.h"
#include "ui/Pictures.h"
#include "ui/ScenePattern.h"
#include "ui/UiState.h"
#include "ui/VIPTipsDialog.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollLayer.h"

using namespace eng;

namespace {

constexpr const char* kFont = "Helvetica";
constexpr const char* kBackground = "gameResources/ui/bossmap/select_hurdle_bg";
constexpr const char* kTitle = "gameResources/ui/vip/vip_title.png";
constexpr const char* kVipMark = "gameResources/ui/vip/vip2_vip.png";
constexpr const char* kGrade = "gameResources/ui/vip/vip2_grade.png";
constexpr const char* kBarBack = "gameResources/ui/vip/vip2_growing_bg.png";
constexpr const char* kBarFill = "gameResources/ui/vip/vip2_growing_article.png";
constexpr const char* kMarkerPieces[4] = {
    "gameResources/ui/vip/vip2_growing_1.png", "gameResources/ui/vip/vip2_growing_2.png",
    "gameResources/ui/vip/vip2_growing_3.png", "gameResources/ui/vip/vip2_growing_4.png"};
constexpr const char* kBuyButton = "gameResources/ui/vip/vip2_buy_button.png";
constexpr const char* kBuyButtonPressed = "gameResources/ui/vip/vip2_buy_button_sel.png";
constexpr const char* kBuyCaption = "gameResources/ui/vip/vip2_buy.png";
constexpr const char* kMonthlyCaption = "gameResources/ui/vip/vip2_buy_1.png";
constexpr const char* kPrivilegesBack = "gameResources/ui/vip/vip2_bg.png";
constexpr const char* kGiftBack = "gameResources/ui/vip/spree_bg.png";
constexpr const char* kGiftWriting1 = "gameResources/ui/vip/vip_writing1.png";
constexpr const char* kGiftWriting2 = "gameResources/ui/vip/vip_writing2.png";
constexpr const char* kReceive = "gameResources/ui/vip/receive.png";
constexpr const char* kReceivePressed = "gameResources/ui/vip/receive_sel.png";
constexpr const char* kCardIcon = "shopitems/expansioncard.png";

constexpr const char* kDeadlineText = "E_VIP_DIEADLINE";
constexpr const char* kLevelText = "E_VIP_LEVEL";
constexpr const char* kGiftTakenText = "E_VIP_RECEIVEED_GIFTBAG";
constexpr const char* kNoVipText = "E_MSM_NOVIP";
constexpr const char* kGiftReceivedText = "E_VIP_RECEIVE_GIFTBAG";
constexpr const char* kTopLabel = "MAX";
constexpr const char* kMonthlyStartedText = "E_VIP_BUY_MOUTHLY";
constexpr const char* kMonthlyEndedText = "E_VIP_QUIT_MOUTHLY";
/// The monthly subscription's SMS product; its serial is asked with one price code and the
/// SMS bridge subscribes with another. A result of 1 is a subscription done.
constexpr int kMonthlyProduct = 35, kMonthlyAskPriceCode = 8, kMonthlyPriceCode = 20;
constexpr int32_t kSmsDone = 1;

constexpr Color3B kOrange{227, 136, 0}, kWhite{255, 255, 255}, kBlack{0, 0, 0};
constexpr int kButtonSound = 3;
constexpr int kMusic = 1;
/// The membership card: item 8 of shop kind 6, bought in the buy dialog's mode 0.
constexpr int kCardItem = 8, kCardShopKind = 6;
/// The message box's OK.
constexpr int kBoxOk = 2;
// The bar, the buy button and its caption share the height kBarY. The marker for the current
// points sits 45 below it and the one for the target 60 above, so the two do not collide when the
// points are close to the target.
constexpr float kBarY = 470, kBarX = 270;
constexpr float kCurrentMarkerY = 425, kTargetMarkerY = 530;
constexpr Size kPrivilegesSize{640, 280};

// Font sizes are halved where the content scale is 2 or more: 28 becomes 14 there and stays 28
// elsewhere.
float sized(float size) {
    return pq::ui::contentScale() >= 2 ? size / 2 : size;
}

const std::string& text(const char* key) {
    return lookupClientText(key);
}

} // namespace

Ptr<Scene> NewVipLayer::scene(int tag) {
    return pq::screenScene<NewVipLayer>(tag);
}

Ptr<NewVipLayer> NewVipLayer::node() {
    return Ptr<NewVipLayer>::adopt(new NewVipLayer());
}

NewVipLayer::GiftAction NewVipLayer::giftAction(const VipGetVipInfoOk& info) {
    // Membership is tested first, so someone who is not a member is offered the membership
    // whatever the gift flag says.
    if (!info.isVip) return GiftAction::NotMember;
    return info.giftReceived ? GiftAction::AlreadyTaken : GiftAction::Ask;
}

void NewVipLayer::onEnter() {
    on<VipGetVipInfoOk>([this](VipGetVipInfoOk& reply) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        // The reply is copied because rebuild and later presses read it after this handler has
        // returned. The copy comes before rebuild, which draws from info_ alone.
        info_ = reply;
        rebuild();
    });
    on<VipReceiveGiftBagOk>([this](VipReceiveGiftBagOk&) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        WuiHelper::showMessage(text(kGiftReceivedText));
        // The flag is set locally without asking for the information again, so the next press
        // answers that the gift is taken and sends no second request.
        info_.giftReceived = true;
    });
    on<PurchaseRequestSmsCodeSerialidOk>([this](PurchaseRequestSmsCodeSerialidOk& serial) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        const auto& role = WKVT_GLOBAL.account.actorInfo;
        // Without a loaded role the SMS bridge gets role id 0.
        const int roleId = role ? role->playerId : 0;
        if (info_.isVip)
            WUtil::smscode_unMonthlySms(serial.serialId, kMonthlyPriceCode, roleId);
        else
            WUtil::smscode_sendMonthlySms(serial.serialId, kMonthlyPriceCode, roleId);
    });
    // The handlers above are in place before the request goes out, and the fixed parts are built
    // before it too, because rebuild writes into statusLabel_ without a check.
    buildStatic();
    requestInfo();
    setIsTouchEnabled(true, true);
    WMusic::shareMusic().PlayBackGroundMusic(kMusic);
    Layer_Frame::onEnter();
    VIPTipsDialog::sharedTipsDailog()->setEnable(false);
    WUtil::setFPS();
    // From here the SMS results come to this screen; onExit has to give the place back before the
    // screen goes away.
    ZevudPassportDelegateHandler::GetDelegateHandler()->SetPurchaseSMSProductDelegate(this);
}

void NewVipLayer::OnPurchaseSMSProductBuySuccess(AbstractData* message) {
    auto* result = dynamic_cast<PurchaseSMSProductBuySuccess*>(message);
    // Only a subscription that went through is reported as done.
    if (!result || result->value3 != kSmsDone) return;
    // The text is chosen from the membership as it was before the purchase, so it has to be read
    // before a new information reply replaces info_.
    WuiHelper::showMessage(text(info_.isVip ? kMonthlyEndedText : kMonthlyStartedText));
    // Only the monthly product changes what this screen shows, so other products do not cause a
    // new request.
    if (result->value2 == kMonthlyProduct) requestInfo();
}

void NewVipLayer::onExit() {
    ZevudPassportDelegateHandler* sms = ZevudPassportDelegateHandler::GetDelegateHandler();
    // The receiver is cleared only while it is still this screen. If another screen has already
    // registered itself, clearing it here would cut off that screen's results.
    if (sms->purchaseReceiver() == this) sms->SetPurchaseSMSProductDelegate(nullptr);
    WUtil::resetFPS();
    Layer_Frame::onExit();
    VIPTipsDialog::sharedTipsDailog()->setEnable(true);
    VIPTipsDialog::sharedTipsDailog()->setCurrentDelta(0);
}

bool NewVipLayer::OnReceiveCallback(AbstractData* message) {
    // An error reply ends the loading notice here, since the handlers that normally end it run
    // only for their own successful replies. Everything else, a null message included, goes on to
    // Layer_Frame.
    if (message && message->isError()) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        return false;
    }
    return Layer_Frame::OnReceiveCallback(message);
}

void NewVipLayer::requestInfo() {
    Send(std::make_unique<VipGetVipInfo>(), true, true);
}

// ---- What it shows ----------------------------------------------------------------------------

void NewVipLayer::buildStatic() {
    // The status label marks that the fixed parts exist, so entering the screen again does not add
    // them twice.
    if (statusLabel_) return;
    const Size win = Director::instance().winSize();
    WuiHelper::addBackGround(this, kBackground);
    if (Ptr<Node> title = pq::plistSprite(kTitle)) {
        title->setPosition(Vec2(win.width / 2, win.height - 50));
        addChild(title, 1);
    }
    if (Ptr<MenuItemSprite> close =
            pq::stemItem(pq::kCloseStem, false, [this](MenuItem*) { onClose(); })) {
        if (pq::ui::language() == "ja") close->setScale(1.5f);
        Ptr<Menu> menu = Menu::create({close});
        menu->setPosition(Vec2(win.width - 60, win.height - 44));
        close->setPosition(Vec2(0, 0));
        addChild(menu, 3);
    }
    if (Ptr<Node> mark = pq::plistSprite(kVipMark)) {
        mark->setAnchorPoint(Vec2(0, 0));
        mark->setPosition(Vec2(30, 450));
        addChild(mark, 1);
    }
    Ptr<Label> deadline = Label::create(text(kDeadlineText), kFont, sized(28));
    deadline->setAnchorPoint(Vec2(0, 0.5f));
    deadline->setPosition(Vec2(40, 430));
    deadline->setColor(kOrange);
    deadline->setScale(1.2f);
    addChild(deadline, 1);
    statusLabel_ = Label::create("", kFont, sized(28));
    statusLabel_->setAnchorPoint(Vec2(0, 0));
    statusLabel_->setPosition(Vec2(40, 380));
    addChild(statusLabel_, 1);
}

void NewVipLayer::rebuild() {
    // Everything that depends on info_ is removed and made anew, so whatever a rebuild adds to
    // this layer must also go into built_; otherwise old copies would pile up with each reply. The
    // fixed parts from buildStatic are not in the list and stay.
    for (const Ptr<Node>& node : built_)
        node->removeFromParent(true);
    built_.clear();
    levelLabel_ = nullptr;
    statusLabel_->setString(info_.infoText);
    // At the top level both markers read "MAX" instead of their numbers.
    const bool top = pq::vip::atTop(info_.vipLevel, info_.growthNeeded);

    float gradeWidth = 0;
    if (Ptr<Node> grade = pq::plistSprite(kGrade)) {
        grade->setAnchorPoint(Vec2(0, 0));
        grade->setPosition(Vec2(270, 505));
        grade->setScale(1.2f);
        // The width is kept for placing the level label; it stays 0 when the picture is missing,
        // and the label then moves left.
        gradeWidth = grade->contentSize().width;
        addChild(grade, 1);
        built_.push_back(grade);
    }
    levelLabel_ = Label::create(Format(text(kLevelText), info_.vipLevel), kFont, sized(28));
    // Left-aligned beside the grade, so that a longer level text never runs into it.
    levelLabel_->setAnchorPoint(Vec2(0, 0.5f));
    // The 1.2 repeats the scale given to the grade picture and must change with it. A picture 100
    // wide puts the label at 270 + 120 + 12 = 402.
    levelLabel_->setPosition(Vec2(270 + gradeWidth * 1.2f + 12, 525));
    levelLabel_->setColor(kOrange);
    levelLabel_->setScale(1.3f);
    addChild(levelLabel_, 1);
    built_.push_back(levelLabel_);

    // The bar and its two markers.
    const pq::vip::GrowthBar bar = pq::vip::growthBar(info_.growthPoints, info_.growthNeeded);
    // Without the bar's background the width stays 0, and both markers gather at the bar's left
    // end.
    float barWidth = 0;
    if (Ptr<Node> back = pq::plistSprite(kBarBack)) {
        back->setAnchorPoint(Vec2(0, 0.5f));
        back->setPosition(Vec2(kBarX, kBarY));
        barWidth = back->contentSize().width;
        addChild(back, 1);
        built_.push_back(back);
    }
    // The fill has the same anchor and position as the background and lies one layer above it, so
    // the two must be moved together.
    if (Ptr<ProgressTimer> fill = ProgressTimer::create(kBarFill)) {
        fill->setType(ProgressTimer::Type::Bar);
        fill->setBarDirection(ProgressTimer::BarDirection::LeftToRight);
        fill->setAnchorPoint(Vec2(0, 0.5f));
        fill->setPosition(Vec2(kBarX, kBarY));
        fill->setPercentage(bar.percent);
        addChild(fill, 2);
        built_.push_back(fill);
    }
    // The marker follows the growth along the bar: with a bar 400 wide and a marker share of 0.5
    // it stands at 270 + 200 = 470.
    addMarker(kBarX + barWidth * bar.marker, kCurrentMarkerY, info_.growthPoints, top, false);
    // A member whose points exactly equal the growth needed gets no target marker, as it would
    // only repeat the same number. Anyone else gets both markers, the target one 5 short of the
    // bar's right end.
    if (!(info_.isVip && info_.growthPoints == info_.growthNeeded))
        addMarker(kBarX + barWidth - 5, kTargetMarkerY, info_.growthNeeded, top, true);
    addBuyButton();
    addPrivileges();
    addGiftBag();
}

// Draws a number in a box made of a stretched middle and two end pieces, with a pointer towards
// the bar. All pieces are children of one node, so only that node needs to be in built_.
void NewVipLayer::addMarker(float x, float y, int32_t value, bool top, bool pointDown) {
    Ptr<Node> marker = Node::create();
    marker->setPosition(Vec2(x, y));
    addChild(marker, 3);
    built_.push_back(marker);
    if (Ptr<Node> middle = pq::plistSprite(kMarkerPieces[1])) {
        middle->setScaleX(10);
        marker->addChild(middle);
    }
    if (Ptr<Node> left = pq::plistSprite(kMarkerPieces[0])) {
        // The left end hangs from its right edge and the right end from its left edge, so both
        // grow outwards from the middle. Their offsets belong to the middle's stretch of 10 and
        // have to change along with it.
        left->setAnchorPoint(Vec2(1, 0.5f));
        left->setPosition(Vec2(-33, 0));
        marker->addChild(left);
    }
    if (Ptr<Node> right = pq::plistSprite(kMarkerPieces[2])) {
        right->setAnchorPoint(Vec2(0, 0.5f));
        right->setPosition(Vec2(30, 0));
        marker->addChild(right);
    }
    if (Ptr<Node> pointer = pq::plistSprite(kMarkerPieces[3])) {
        pointer->setScale(3);
        // The marker above the bar has its pointer turned round and placed below the box, while
        // the one under the bar has it above. The pointer's layer of -1 keeps it behind the box.
        pointer->setPosition(Vec2(0, pointDown ? -22 : 22));
        if (pointDown) pointer->setRotation(180);
        marker->addChild(pointer, -1);
    }
    // A value above the limit gets the smaller font to fit the fixed width of the box. The size
    // follows the value even when the label reads "MAX".
    const float size = value > pq::vip::kLargeGrowthLabel ? 20 : 24;
    Ptr<Label> label = Label::create(top ? kTopLabel : std::to_string(value), kFont, sized(size));
    label->setColor(kBlack);
    marker->addChild(label, 1);
}

void NewVipLayer::addBuyButton() {
    const Size win = Director::instance().winSize();
    // The server connection's setting decides between the monthly subscription and the membership
    // card. onBuy reads it again at the press, so the caption and the action rest on the same
    // field.
    const bool monthly = GameIPDConnect::shareInstant()->orderMonthly == 1;
    Ptr<MenuItemSprite> button =
        pq::plistItem(kBuyButton, kBuyButtonPressed, {}, [this](MenuItem*) { onBuy(); });
    // Without the button's pictures the caption is left out as well, so no writing stands alone.
    if (!button) return;
    // A member cannot end the monthly subscription here: the button shows, disabled.
    if (monthly && info_.isVip) button->setEnabled(false);
    Ptr<Menu> menu = Menu::create({button});
    menu->setPosition(Vec2(win.width - 80, kBarY));
    button->setPosition(Vec2(0, 0));
    addChild(menu, 3);
    built_.push_back(menu);
    if (Ptr<Node> caption = pq::plistSprite(monthly ? kMonthlyCaption : kBuyCaption)) {
        // The Japanese card caption is placed from the middle of the window, the others from its
        // right edge. In a window 960 wide that is 480 + 399 = 879 against 960 - 85 = 875.
        const bool ja = pq::ui::language() == "ja" && !monthly;
        caption->setPosition(ja ? Vec2(win.width / 2 + 399, kBarY) : Vec2(win.width - 85, kBarY));
        addChild(caption, ja ? 5 : 4);
        built_.push_back(caption);
    }
}

void NewVipLayer::addPrivileges() {
    if (Ptr<Node> back = pq::plistSprite(kPrivilegesBack)) {
        back->setAnchorPoint(Vec2(0, 0.5f));
        back->setPosition(Vec2(40, 204));
        addChild(back, 1);
        built_.push_back(back);
    }
    Ptr<WuiScrollLayer> scroll = WuiScrollLayer::node();
    scroll->setContentSize(kPrivilegesSize);
    // The scroll area is placed by its lower edge, 204 - 140 = 64, which centres its height of 280
    // on the same line as the background, 204.
    scroll->setPosition(Vec2(40, 204 - kPrivilegesSize.height / 2));
    scroll->setClipPosition(Vec2(0, 0));
    scroll->setClipContentSize(Size(kPrivilegesSize.width, kPrivilegesSize.height + 20));
    // The label has a fixed width of 600 and a height of 0, which leaves the height to the wrapped
    // text. The measured height is what the English branch below then extends.
    Ptr<Label> privileges =
        Label::create(info_.value10, kFont, sized(30), Size(kPrivilegesSize.width - 40, 0));
    privileges->setColor(kWhite);
    // English privileges get one more line of room at their end.
    if (pq::ui::language() == "en")
        privileges->setDimensions(
            Size(kPrivilegesSize.width - 40, privileges->contentSize().height + sized(30)));
    privileges->setAnchorPoint(Vec2(0, 1));
    // The text hangs from its top left corner, 10 above the scroll area's height of 280; the clip
    // is 20 taller than the area, so the first line is not cut off.
    privileges->setPosition(Vec2(25, kPrivilegesSize.height + 10));
    scroll->addChild(privileges);
    addChild(scroll, 2);
    // The content size is worked out only after the label is added and has its final dimensions,
    // since the scroll length has to cover it.
    scroll->autoCalContentSize();
    built_.push_back(scroll);
}

void NewVipLayer::addGiftBag() {
    // Each picture is optional: a missing one is skipped and the rest of the gift bag still
    // appears. The helper also records the node in built_ for the next rebuild.
    auto place = [this](const char* path, Vec2 at, Vec2 anchor) {
        if (Ptr<Node> node = pq::plistSprite(path)) {
            node->setAnchorPoint(anchor);
            node->setPosition(at);
            addChild(node, 1);
            built_.push_back(node);
        }
    };
    place(kGiftBack, Vec2(700, 200), Vec2(0, 0.5f));
    place(kGiftWriting1, Vec2(817, 340), Vec2(0.5f, 0.5f));
    place(kGiftWriting2, Vec2(817, 300), Vec2(0.5f, 0.5f));
    if (Ptr<MenuItemSprite> receive =
            pq::plistItem(kReceive, kReceivePressed, {}, [this](MenuItem*) { onGiftBag(); })) {
        Ptr<Menu> menu = Menu::create({receive});
        menu->setPosition(Vec2(818, 90));
        receive->setPosition(Vec2(0, 0));
        addChild(menu, 3);
        built_.push_back(menu);
    }
}

// ---- What a touch does ------------------------------------------------------------------------

void NewVipLayer::onClose() {
    WMusic::shareMusic().PlaySound(kButtonSound, false);
    // Closing opens the island scene directly and does not return to whichever screen came before.
    pq::navigation().island.open(pq::SceneTag::Island);
}

void NewVipLayer::onBuy() {
    WMusic::shareMusic().PlaySound(kButtonSound, false);
    if (GameIPDConnect::shareInstant()->orderMonthly != 1) return openBuyDialog();
    // The monthly subscription: a member's button (which would end it) is disabled; anyone
    // else asks for the serial that the SMS bridge subscribes with.
    if (info_.isVip) return;
    // This only asks for the serial. The SMS itself goes out in the handler for the serial's
    // reply, and the outcome arrives later in OnPurchaseSMSProductBuySuccess.
    Send(pq::smsSerialRequest(kMonthlyProduct, kMonthlyAskPriceCode), true, true);
}

void NewVipLayer::onGiftBag() {
    WMusic::shareMusic().PlaySound(kButtonSound, false);
    // The decision uses the last information reply, so a request goes out only for a member whose
    // gift is still waiting; the other two cases are answered on the spot.
    switch (giftAction(info_)) {
    case GiftAction::Ask: return Send(std::make_unique<VipReceiveGiftBag>(), true, true);
    case GiftAction::AlreadyTaken: return WuiHelper::showMessage(text(kGiftTakenText));
    case GiftAction::NotMember:
        // The box's OK offers the membership while this screen still runs.
        pq::sendNotice(text(kNoVipText), WNotifyManager::kMessageBox,
                       {lifeline(),
                        [this](int code) {
                            // Any other answer closes the matter without a purchase.
                            if (code == kBoxOk) openBuyDialog();
                        },
                        nullptr});
        return;
    }
}

void NewVipLayer::openBuyDialog() {
    pq::BuyDialogRequest request;
    request.buyMode = 0;
    request.iconPath = kCardIcon;
    request.itemId = kCardItem;
    request.shopKind = kCardShopKind;
    // The dialog can outlive this screen, because it is attached to the parent and not to this
    // layer. The callback therefore holds only a weak lifeline and checks it before touching this.
    pq::WeakLifeline life = lifeline();
    request.bought = [this, life] {
        if (pq::alive(life)) buyItemSuccessCallBack();
    };
    if (Ptr<Node> dialog = pq::navigation().buyDialog(request)) {
        const Size win = Director::instance().winSize();
        const Size size = dialog->contentSize();
        // The position is that of the dialog's lower left corner: a dialog 600 wide in a window
        // 960 wide starts at 180.
        dialog->setPosition(Vec2((win.width - size.width) / 2, (win.height - size.height) / 2));
        // As a sibling one layer higher, the dialog lies above everything on this screen. Without
        // a parent it is not shown.
        if (Node* parent = this->parent()) parent->addChild(dialog, zOrder() + 1);
    }
}

void NewVipLayer::buyItemSuccessCallBack() {
    // Nothing is changed locally after the purchase: the level, the growth and the membership are
    // redrawn when the server's new information arrives.
    requestInfo();
}
