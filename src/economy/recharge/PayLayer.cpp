/*
 * Builds the recharge panel and carries a payment from the chosen amount to the payment service.
 * The list on the left picks a payment kind, and each choice clears and refills the pane on the
 * right, which sets the shared card type and amount. A button press first makes sure the callback
 * address is known, asking the server if it is not, and both ways meet in Payment. From there a
 * web payment opens a page after a short delay, while a card order goes out as an HTTP request
 * whose failure is passed back through an atomic flag. That flag is polled by a timer, so the
 * request never touches the screen itself.
 */
#include "economy/recharge/PayLayer.h"

#include "base/Format.h"
#include "base/Log.h"
#include "core/BuildSettings.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "net/HttpConnection.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/purchase/PurchaseMessages.h"
#include "protocol/purchase/RechargeRates.h"
#include "ui/Input.h"
#include "ui/Pictures.h"
#include "ui/RadioGroupMenu.h"
#include "ui/UI_BackgroundLayer.h"
#include "ui/UiState.h"
#include "ui/WuiScrollLayer.h"
#include "ui/WuiTextFieldTTF.h"
#include "widgets/TaskItem.h"

#include <array>
#include <span>

using namespace eng;
namespace recharge = pq::recharge;

namespace {

constexpr const char* kArea = "recharge";
constexpr const char* kFont = "Helvetica";
constexpr const char* kPanelPicture = "gameResources/ui/task/task_bg.png";
constexpr const char* kTitle = "gameResources/ui/payment/Recharge_text.png";
constexpr const char* kInnerBackground = "gameResources/ui/pay/recharge_bg.png";
constexpr const char* kModeHeader = "gameResources/ui/pay/recharge_mode.png";
constexpr const char* kCheckOff = "gameResources/ui/pay/checkboxunsel.png";
constexpr const char* kCheckOn = "gameResources/ui/pay/checkboxsel.png";
constexpr const char* kCardField = "gameResources/ui/pay/recharge_card_bg.png";
constexpr const char* kWebButton[3] = {"gameResources/ui/pay/alipay.png",
                                       "gameResources/ui/pay/alipay_sel.png",
                                       "gameResources/ui/pay/alipay_not.png"};
constexpr const char* kCardButton[3] = {"gameResources/ui/pay/recharge.png",
                                        "gameResources/ui/pay/recharge_sel.png",
                                        "gameResources/ui/pay/recharge_not.png"};

/// The screen's texts are the same in every language.
constexpr const char* kDescriptionEntry = "充值说明";
constexpr const char* kDescriptionHeading = "单笔充值越多优惠越大：";
constexpr const char* kDescriptionLines =
    "1元=10钻石；\n11-50元，多百分之十；\n51-100元，多百分之十五；\n"
    "101-300元，多百分之二十；\n301元以上，多百分之二十五；\n";
constexpr const char* kDescriptionHint =
    "(温馨提示：支付宝支付页面可使用储蓄卡快捷支付，无支付宝账号也可充值!)";
constexpr const char* kChooseAmount = "请选择您的充值卡面值：";
constexpr const char* kAmountFormat = "%d元";
constexpr const char* kNoAmountYet = "人民币可兑换钻石";
constexpr const char* kDiamondsFormat = "%d元人民币可兑换%d钻石";
constexpr const char* kCardWarning = "请您正确选择充值卡面值，与卡号不匹配会可能会导致交易失败，"
                                     "并造成充值卡失效，无法找回！";
constexpr const char* kCardNumberCaption = "卡号：";
constexpr const char* kPasswordCaption = "密码：";
constexpr const char* kWrongInput = "请输入正确信息！";
constexpr const char* kProcessing = "处理中，请稍候..";

constexpr Color3B kYellow{255, 255, 0}, kWhite{255, 255, 255}, kGreen{0, 255, 0};
/// What is typed into the light card fields.
constexpr Color3B kFieldText{52, 21, 1};
/// Font sizes at content scale 1 (halved at 2).
constexpr float kHeadingSize = 32, kBodySize = 24;

/// The design frame the layout is measured in: the panel's width is this many units.
constexpr float kDesignWidth = 391;
// These points count x from the left and y downwards from the top, in design units; they are
// multiplied by ratio_ and turned over for the engine, where y grows upwards.
constexpr Vec2 kInnerAt{13, 54};
constexpr Vec2 kModeHeaderAt{31, 16};
constexpr Vec2 kListCentreAt{30, 116};
constexpr Size kListClip{128, 188};
constexpr Size kPaneSize{230, 202};
// Unlike the points above, this one is measured upwards from the inner background's lower left
// corner, so it is scaled but not turned over.
constexpr Vec2 kPaneFromInnerBottomLeft{132, 16};
constexpr float kPaneMargin = 12;
// The gaps, like the pane margin, are used as they stand and are not multiplied by ratio_.
constexpr float kRowGap = 20, kAmountRowGap = 5;
constexpr int kAmountsPerRow = 3;
constexpr int kMaxInputCharacters = 32;

/// The web page opens once, this long after the last press.
constexpr float kWebPaymentDelay = 1.0f;
constexpr int kPurchaseFailedNotice = 42;
constexpr int kButtonSound = 3;

// Keeps text at the same apparent size on both kinds of screen: 32 stays 32 below content scale 2
// and becomes 16 from there on.
float fontSize(float size) {
    return pq::ui::contentScale() >= 2 ? size / 2 : size;
}

void notify(const std::string& text, int kind) {
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(text, kind);
}

// Gives "0" while no role record is loaded.
std::string roleToken() {
    const auto& role = WKVT_GLOBAL.account.actorInfo;
    return std::to_string(role ? role->playerId : 0);
}

// Nothing is put between port and path, so the configured path has to bring its own leading slash.
std::string serviceAddress(const std::string& path) {
    const pq::BuildSettings& settings = pq::buildSettings();
    return "http://" + settings.paymentHost + ":" + std::to_string(settings.paymentPort) + path;
}

// The characters are overwritten before the string is cleared, because clear() by itself resets
// the length and can leave the old text in the buffer.
void wipe(std::string& secret) {
    std::fill(secret.begin(), secret.end(), '\0');
    secret.clear();
}

// Runs as the connection's failure callback, with the flag that DoPay registered as its user
// pointer. It sets the flag and nothing more; the notices are left to pollOrder, which runs from
// the screen's scheduler.
void orderFailed(void* user) {
    static_cast<std::atomic<bool>*>(user)->store(true);
}

} // namespace

Ptr<PayLayerJov> PayLayerJov::node() {
    return Ptr<PayLayerJov>::adopt(new PayLayerJov());
}

PayLayerJov::PayLayerJov() : cardType_(recharge::kNothingChosen) {
    onNoBg();
    setIsEnableAnimeAction(false);
    if (Ptr<Node> back = pq::plistSprite(kPanelPicture)) {
        back->setAnchorPoint(Vec2(0, 0));
        addChild(back, -1);
        setContentSize(back->contentSize());
    }
    // All design positions depend on this ratio, so it is taken after the panel picture has set
    // the content size: a panel 782 wide gives 2.
    ratio_ = contentSize().width / kDesignWidth;
    const Size win = Director::instance().winSize();
    const Size size = contentSize();
    setPosition(Vec2((win.width - size.width) / 2, (win.height - size.height) / 2));
}

PayLayerJov::~PayLayerJov() {
    // Ends (and waits for) an order still on its way before the state it reports to goes.
    orderRequest_.reset();
    // The order's values stay in order_ between payments, so all of them are overwritten here, not
    // just the card's.
    for (auto& [key, value] : order_)
        wipe(value);
}

// Turns a design point, counted from the top left, into the panel's coordinates: with ratio 2 and
// a panel 1000 high, (13, 54) becomes (26, 892).
Vec2 PayLayerJov::designPoint(float x, float y) const {
    return Vec2(x * ratio_, contentSize().height - y * ratio_);
}

void PayLayerJov::InitGlobalButton() {
    UI_PushSceneFrame::InitGlobalButton();
    // The screen's only way out is its close button.
    if (okButton()) okButton()->setVisible(false);
}

void PayLayerJov::InitData() {
    setIsTouchEnabled(true, true);
    InitControl();
}

void PayLayerJov::InitControl() {
    setTitle(kTitle);
    inner_ = pq::plistSprite(kInnerBackground);
    // The pane and the list are children of this background, so without it neither is created and
    // no row is selected.
    if (!inner_) return;
    inner_->setAnchorPoint(Vec2(0, 1));
    inner_->setPosition(designPoint(kInnerAt.x, kInnerAt.y));
    addChild(inner_, 0);
    const Size inner = inner_->contentSize();

    pane_ = WuiScrollLayer::node();
    const Size pane(kPaneSize.width * ratio_, kPaneSize.height * ratio_);
    pane_->setPosition(
        Vec2(kPaneFromInnerBottomLeft.x * ratio_, kPaneFromInnerBottomLeft.y * ratio_));
    pane_->setContentSize(pane);
    pane_->setClipPosition(Vec2(0, 0));
    pane_->setClipContentSize(pane);
    inner_->addChild(pane_, 1);

    // Both sizes stay 0 when the header picture is missing, and the list is then still placed, by
    // its design point alone.
    float headerHeight = 0, headerWidth = 0;
    if (Ptr<Node> header = pq::plistSprite(kModeHeader)) {
        header->setAnchorPoint(Vec2(0, 1));
        header->setPosition(
            Vec2(kModeHeaderAt.x * ratio_, inner.height - kModeHeaderAt.y * ratio_));
        headerWidth = header->contentSize().width;
        headerHeight = header->contentSize().height;
        inner_->addChild(header, 1);
    }
    types_ = RadioGroupMenu::node();
    const Size clip(kListClip.width * ratio_, kListClip.height * ratio_);
    // The list is centred roughly on the header's middle: with ratio 2 and a header 100 wide, the
    // header spans 62 to 162 and the list's centre is at 110. The position set next is the lower
    // left corner, hence the half sizes taken off.
    const Vec2 centre(kListCentreAt.x * ratio_ + headerWidth / 2,
                      inner.height - kListCentreAt.y * ratio_ - headerHeight / 2);
    types_->setPosition(Vec2(centre.x - clip.width / 2, centre.y - clip.height / 2));
    types_->setContentSize(clip);
    types_->setClipPosition(Vec2(0, 0));
    types_->setClipContentSize(clip);
    types_->setIsEnableClip(true);
    inner_->addChild(types_, 1);
    // Comes last because selecting a row leads to onCardSelected, which draws into pane_; both the
    // pane and the list must exist by then.
    InitPanelCardType();
}

void PayLayerJov::InitProtocol() {
    on<PurchaseGetCallBackUriOk>([this](PurchaseGetCallBackUriOk& uri) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        // The service learns where the game server is from these; they go into a query, so
        // only a plain host and port are taken.
        if (!recharge::isCallbackHost(uri.callbackUri) || !recharge::isCallbackPort(uri.value2)) {
            pq::logWarn(kArea, "the server's callback address is not a host and port");
            notify(WNotify::GetNotifyString(kPurchaseFailedNotice), WNotifyManager::kMessageBox);
            return;
        }
        // Stored together once both have passed the check, after which Payment goes on with the
        // press that asked for them, so the player need not press again.
        callbackIp_ = uri.callbackUri;
        callbackPort_ = uri.value2;
        Payment();
    });
}

// An error answer ends the loading notice, which would otherwise stay up after a refused query,
// and goes no further.
bool PayLayerJov::OnReceiveCallback(AbstractData* message) {
    if (message && message->isError()) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        return false;
    }
    return UI_PushSceneFrame::OnReceiveCallback(message);
}

// Both timers are removed so that neither opens a page nor shows a failure once the screen is
// left, and a loading notice still up for a query or an order is taken down with them.
void PayLayerJov::onExit() {
    unschedule(&PayLayerJov::AiliPay);
    unschedule(&PayLayerJov::pollOrder);
    WNotifyManager::shareNotifyManager()->EndShowLoading();
    UI_PushSceneFrame::onExit();
}

void PayLayerJov::InitPanelCardType() {
    // The row's tag carries the payment kind, and onCardSelected reads it back from there, so the
    // order of the rows is free.
    auto addRow = [this](const std::string& text, int tag) {
        Ptr<TaskItem> row =
            TaskItem::itemWithTarget([this](MenuItem* item) { onCardSelected(item); });
        row->setString(text);
        types_->addChild(row, 0, tag);
    };
    // Added first so that it has index 0, the row selected at the end; the screen therefore opens
    // on the description.
    addRow(kDescriptionEntry, recharge::kDescriptionEntry);
    for (const recharge::emPayCardType type : recharge::typesForChannel(WUtil::GetChannelId()))
        addRow(std::string(recharge::PayCard::getCardDesc(type)), type);
    types_->alignItemsVertically(true);
    types_->setSelect(0);
}

void PayLayerJov::onCardSelected(MenuItem* item) {
    if (!item) return;
    cardType_ = item->tag();
    if (cardType_ == recharge::kDescriptionEntry)
        showPanelDesc(true);
    else
        showPanelCardInfo(cardType_, true);
}

// Places a text block with its top edge at cursor_, wrapped to the pane's width and as high as it
// needs, then moves cursor_ below it. With cursor_ at 404 and a label 60 high, the next block
// starts at 324. The pane owns the label, so the returned pointer is good until clearPane.
Label* PayLayerJov::addPaneText(const std::string& text, Color3B colour, float size) {
    const float width = pane_->contentSize().width - kPaneMargin;
    Ptr<Label> label = Label::create(text, kFont, fontSize(size), Size(width, 0), TextAlign::Left);
    label->setColor(colour);
    label->setAnchorPoint(Vec2(0, 1));
    label->setPosition(Vec2(0, cursor_));
    pane_->addChild(label, 1);
    cursor_ -= label->contentSize().height + kRowGap;
    return label.get();
}

// The kept pointers refer to children of the pane, so they are reset together with its content;
// the handlers test them for null before use.
void PayLayerJov::clearPane() {
    pane_->removeAllChildren(true);
    diamonds_ = nullptr;
    cardNumber_ = cardPassword_ = nullptr;
}

void PayLayerJov::showPanelDesc(bool show) {
    clearPane();
    if (show) InitPanelDesc();
}

void PayLayerJov::showPanelCardInfo(int type, bool show) {
    clearPane();
    if (show) InitPanelCardInfo(type);
}

void PayLayerJov::InitPanelDesc() {
    // Layout starts at the pane's upper edge and runs downwards, below 0 if the text is long;
    // autoCalContentSize then measures the result, so it has to follow the last block.
    cursor_ = pane_->contentSize().height;
    addPaneText(kDescriptionHeading, kYellow, kHeadingSize);
    addPaneText(kDescriptionLines, kWhite, kBodySize);
    addPaneText(kDescriptionHint, kYellow, kBodySize);
    pane_->autoCalContentSize();
}

void PayLayerJov::InitPanelCardInfo(int type) {
    // Reset so that an amount picked for the previous payment kind cannot be sent with this one. A
    // kind without amounts leaves it at 0 and the pane empty.
    amount_ = 0;
    std::span<const int32_t> amounts = recharge::cardAmounts(type);
    if (amounts.empty()) return;
    const float width = pane_->contentSize().width - kPaneMargin;
    cursor_ = pane_->contentSize().height;
    addPaneText(kChooseAmount, kYellow, kHeadingSize);

    Ptr<RadioGroupMenu> choices = RadioGroupMenu::node();
    // The choices neither clip nor scroll themselves, because the pane around them already does
    // both.
    choices->setIsEnableClip(false);
    choices->scrollEnabled = false;
    float itemHeight = 0;
    std::vector<MenuItem*> items;
    for (int32_t yuan : amounts) {
        Ptr<MenuItemSprite> item = pq::plistItem(
            kCheckOff, kCheckOn, {}, [this](MenuItem* sender) { onCardAoundSelected(sender); });
        // An item whose picture is missing is left out, and the grid below counts the items
        // actually made, so no hole appears in it.
        if (!item) continue;
        Ptr<Label> caption = Label::create(Format(kAmountFormat, yuan), kFont, fontSize(kBodySize));
        caption->setColor(kWhite);
        caption->setAnchorPoint(Vec2(0, 0.5f));
        caption->setPosition(Vec2(item->contentSize().width + 4, item->contentSize().height / 2));
        item->addChild(caption);
        item->setAnchorPoint(Vec2(0, 1));
        itemHeight = item->contentSize().height;
        // The tag holds the amount in yuan, which is what onCardAoundSelected takes as amount_.
        choices->addChild(item, 0, yuan);
        items.push_back(item.get());
    }
    // The menu is as large as its rows, so that the pane measures its content right. Items
    // are placed once added: the menu parks a new item until it is placed.
    const size_t rows = (items.size() + kAmountsPerRow - 1) / kAmountsPerRow;
    // The row count is rounded up: 7 items at 3 to a row give (7 + 2) / 3 = 3 rows, and with items
    // 30 high the menu is 3 * 35 = 105 high.
    const float rowsHeight = static_cast<float>(rows) * (itemHeight + kAmountRowGap);
    for (size_t i = 0; i < items.size(); ++i) {
        const float column = static_cast<float>(i % kAmountsPerRow) * width / kAmountsPerRow;
        const float row = static_cast<float>(i / kAmountsPerRow) * (itemHeight + kAmountRowGap);
        // Items hang from their upper left corner, so the first row starts at the menu's top: with
        // rows of 35 and a height of 105, item 4 falls in the second column and second row, at a
        // third of the width and y 70.
        items[i]->setPosition(Vec2(column, rowsHeight - row));
    }
    choices->setContentSize(Size(width, rowsHeight));
    choices->setPosition(Vec2(0, cursor_ - rowsHeight));
    pane_->addChild(choices, 2);
    cursor_ -= rowsHeight + kRowGap;

    // Kept because onCardAoundSelected rewrites this line with each chosen amount.
    diamonds_ = addPaneText(kNoAmountYet, kGreen, kHeadingSize);
    addPaneText(kCardWarning, kWhite, kBodySize);

    Ptr<MenuItemSprite> button;
    // A web payment needs no card, so no input fields are made and their pointers stay null from
    // clearPane.
    if (type == recharge::kWebPayment) {
        button = pq::plistItem(kWebButton[0], kWebButton[1], kWebButton[2],
                               [this](MenuItem*) { onGotoZhiFuBao(); });
    } else {
        auto field = [&](const char* caption, bool secret) {
            Ptr<Label> label = Label::create(caption, kFont, fontSize(kHeadingSize));
            label->setColor(kWhite);
            label->setAnchorPoint(Vec2(0, 0.5f));
            Ptr<Input> input = Input::create(fontSize(kHeadingSize));
            // Placed as given: the pane moves its children by their positions.
            input->setBackGround(kCardField, TextAlign::Left, fontSize(kHeadingSize), true);
            input->setPlaceholder("");
            input->setTextColor(kFieldText);
            input->setMaxCount(kMaxInputCharacters);
            if (WuiTextFieldTTF* text = input->textField()) text->setSecure(secret);
            // The keyboard lifts the whole panel, so the field keeps its place in the pane
            // and scrolls with it.
            input->setMoveNode(this);
            // The row is as high as the taller of the two, and both are centred on its middle.
            // With cursor_ at 200, a label of 40 and an input of 60, the label's centre is at 170,
            // the input's lower edge at 140, and cursor_ moves on to 130.
            const float height = std::max(label->contentSize().height, input->contentSize().height);
            label->setPosition(Vec2(0, cursor_ - height / 2));
            input->setPosition(Vec2(label->contentSize().width + 4,
                                    cursor_ - height / 2 - input->contentSize().height / 2));
            pane_->addChild(label, 1);
            pane_->addChild(input, 1);
            cursor_ -= height + kRowGap / 2;
            return input;
        };
        cardNumber_ = field(kCardNumberCaption, false);
        cardPassword_ = field(kPasswordCaption, true);
        button = pq::plistItem(kCardButton[0], kCardButton[1], kCardButton[2],
                               [this](MenuItem*) { onTopUpClick(); });
    }
    if (button) {
        const Size size = button->contentSize();
        button->setAnchorPoint(Vec2(0, 0));
        Ptr<Menu> menu = Menu::create({button});
        // The menu is given the button's size so that the pane counts it when measuring its
        // content. It is centred across the width, with half a row gap above it.
        menu->setContentSize(size);
        menu->setPosition(Vec2((width - size.width) / 2, cursor_ - kRowGap / 2 - size.height));
        button->setPosition(Vec2(0, 0));
        pane_->addChild(menu, 2);
    }
    pane_->autoCalContentSize();
    // Selected last, since the handler for an amount writes into diamonds_, which has to exist for
    // the line to show the first amount.
    if (!items.empty()) choices->setSelect(0);
}

void PayLayerJov::onCardAoundSelected(MenuItem* item) {
    if (!item) return;
    amount_ = item->tag();
    // The line may be gone, as clearPane sets the pointer to null; the amount is taken over all
    // the same.
    if (diamonds_)
        diamonds_->setString(
            Format(kDiamondsFormat, amount_,
                   static_cast<int>(recharge::PayCard::getMoney2Diamond(cardType_, amount_))));
}

void PayLayerJov::onTopUpClick() {
    WMusic::shareMusic().PlaySound(kButtonSound, false);
    const std::string number = cardNumber_ ? cardNumber_->getString() : std::string();
    const std::string password = cardPassword_ ? cardPassword_->getString() : std::string();
    // Checked before the loading notice goes up, so a wrong entry needs no notice taken down
    // again.
    if (amount_ < 1 || number.empty() || password.empty())
        return notify(kWrongInput, WNotifyManager::kMessageBox);
    notify(kProcessing, WNotifyManager::kLoading);
    if (!hasCallback()) {
        // The order is not sent yet: the answer to this query stores the address and calls
        // Payment, which reads the fields afresh.
        Send(std::make_unique<PurchaseGetCallBackUri>(), true, false);
        return;
    }
    Payment();
}

void PayLayerJov::onGotoZhiFuBao() {
    WMusic::shareMusic().PlaySound(kButtonSound, false);
    if (cardType_ != recharge::kWebPayment) return;
    // The loading notice is shown just for this query, whose answer takes it down; with a known
    // address the page opens without one.
    if (!hasCallback()) {
        notify(kProcessing, WNotifyManager::kLoading);
        Send(std::make_unique<PurchaseGetCallBackUri>(), true, false);
        return;
    }
    Payment();
}

// Reached from a button or from the server's answer, and chooses by the payment kind selected at
// that moment.
void PayLayerJov::Payment() {
    if (cardType_ == recharge::kWebPayment) {
        // However often the button is pressed meanwhile, the page opens once.
        if (webPending_) return;
        webPending_ = true;
        schedule(&PayLayerJov::AiliPay, kWebPaymentDelay);
        return;
    }
    orderByCard();
}

void PayLayerJov::AiliPay(float) {
    // Removing the timer makes it run once, and clearing the flag next lets a later press open the
    // page again.
    unschedule(&PayLayerJov::AiliPay);
    webPending_ = false;
    const pq::BuildSettings& settings = pq::buildSettings();
    recharge::Parameters query{{"app_name", settings.packageId},
                               {"ip", callbackIp_},
                               {"port", callbackPort_},
                               {"user_token", roleToken()},
                               {"channel", std::to_string(WUtil::GetChannelId())},
                               {"money", std::to_string(amount_)}};
    // The parameters are joined in the order given by kWebKeys, turned into a single key and
    // appended directly to the entry path, so the address carries no separate readable fields.
    const std::string key =
        recharge::webKey(recharge::joinQuery(recharge::kWebKeys, query), pq::scramblerKey());
    WUtil::openURL(serviceAddress(settings.paymentWebEntryPath) + key);
}

void PayLayerJov::orderByCard() {
    std::string number = cardNumber_ ? cardNumber_->getString() : std::string();
    std::string password = cardPassword_ ? cardPassword_->getString() : std::string();
    // The fields are checked again because the player may have changed them while the callback
    // query was under way. The loading notice is already up here and has to be ended before the
    // message box.
    if (amount_ < 1 || number.empty() || password.empty()) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        return notify(kWrongInput, WNotifyManager::kMessageBox);
    }
    notify(kProcessing, WNotifyManager::kLoading);
    const pq::BuildSettings& settings = pq::buildSettings();
    const int channel = WUtil::GetChannelId();
    // The agent code depends on the channel: the cards-only channel has its own, and the others
    // share the general one.
    PayUtil::SetExtValue(order_, "agent",
                         channel == recharge::kCardsOnlyChannel ? settings.channelAgentCode
                                                                : settings.agentCode);
    PayUtil::SetExtValue(order_, "app_name", settings.packageId);
    PayUtil::SetExtValue(order_, "card_medium", std::string(recharge::cardName(cardType_)));
    PayUtil::SetExtValue(order_, "pay_amt", std::to_string(amount_));
    PayUtil::SetExtValue(order_, "card_amt", std::to_string(amount_));
    PayUtil::SetExtValue(order_, "card_no", std::move(number));
    PayUtil::SetExtValue(order_, "card_pwd", std::move(password));
    PayUtil::SetExtValue(order_, "ip", callbackIp_);
    PayUtil::SetExtValue(order_, "port", callbackPort_);
    PayUtil::SetExtValue(order_, "user_token", roleToken());
    PayUtil::SetExtValue(order_, "channel", std::to_string(channel));
    // The old request goes first because it holds a pointer to the flag in the old state;
    // replacing the state before it would leave that pointer dangling while the request could
    // still report.
    orderRequest_.reset();
    orderState_ = std::make_unique<OrderState>();
    // DoPay takes order_ by reference and empties its card number and password, so each new order
    // fills them in again from the fields.
    orderRequest_ = PayUtil::DoPay(order_, &orderState_->failed);
    if (!orderRequest_) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        return notify(WNotify::GetNotifyString(kPurchaseFailedNotice), WNotifyManager::kMessageBox);
    }
    // The request reports a failure by setting the flag alone, so the screen has to look at it
    // regularly.
    schedule(&PayLayerJov::pollOrder, 0);
}

// An existing value under the key is replaced, which lets the same order_ serve one payment after
// another.
void PayUtil::SetExtValue(recharge::Parameters& order, const std::string& key, std::string value) {
    order[key] = std::move(value);
}

// Builds the address, wipes the card data from the order and starts the request. Null means that
// nothing was sent. The caller owns the returned request and must keep the flag alive for as long
// as the request exists.
std::unique_ptr<HttpConnection> PayUtil::DoPay(recharge::Parameters& order,
                                               std::atomic<bool>* failed) {
    const pq::BuildSettings& settings = pq::buildSettings();
    std::string address = recharge::orderAddress(serviceAddress(settings.paymentOrderPath), order);
    // The card's number and password leave the screen once, in this request, and are never
    // logged.
    wipe(order["card_no"]);
    // The wiping comes after the address is built but before the checks, so a refused order does
    // not keep the card data either.
    wipe(order["card_pwd"]);
    // A card's secrets travel in plain HTTP only to this machine.
    if (address.empty() || !recharge::isLoopbackHost(settings.paymentHost)) {
        // The address contains the card number and password as well, so it is wiped on this path
        // too, and the log line leaves it out.
        wipe(address);
        pq::logWarn(kArea, "card order refused: the payment service is not on this machine, or "
                           "the order is too long");
        return nullptr;
    }
    auto request = std::make_unique<HttpConnection>(address);
    wipe(address);
    // Registered before the connection starts, so that an immediate failure is not missed.
    if (failed) request->registerConnectFailedCallback(&orderFailed, failed);
    request->asynConnectUrl();
    return request;
}

// Does nothing until the flag is set. It then stops its own timer and clears the flag, so one
// failed order brings up one message box.
void PayLayerJov::pollOrder(float) {
    if (!orderState_ || !orderState_->failed.load()) return;
    unschedule(&PayLayerJov::pollOrder);
    orderState_->failed.store(false);
    WNotifyManager::shareNotifyManager()->EndShowLoading();
    notify(WNotify::GetNotifyString(kPurchaseFailedNotice), WNotifyManager::kMessageBox);
}
