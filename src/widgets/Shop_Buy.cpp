/*
 * Runs the buy dialog from the price request to the answer to a purchase. InitData builds the
 * icon, the panel, the option list and the buy button, then InitBuy asks for prices. The price
 * reply fills options_, from which the radio rows and the discount note are built, and a tap on
 * the buy button sends the option at selected_. The purchase reply updates the calling cell, runs
 * the registered callbacks and closes the dialog, or offers a way to get more currency. An SMS
 * offer skips the price list and closes once its serial number has arrived. When openerReports is
 * set, the outcome is left to the opener.
 */
#include "widgets/Shop_Buy.h"

#include "base/Format.h"
#include "core/ClientTexts.h"
#include "core/SmsSerial.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/purchase/PurchaseMessages.h"
#include "protocol/trate/TrateMessages.h"
#include "ui/OwnedNotice.h"
#include "ui/Pictures.h"
#include "ui/RadioGroupMenu.h"
#include "ui/RadioMenuItems.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "widgets/RechargeTipLayer.h"
#include "widgets/ShopIconItem.h"

#include <algorithm>

using namespace eng;
using namespace pq::shop;

namespace {
constexpr Vec2 kIconAt{60, 200};
constexpr float kPanelX = 500;
// Taken off half the dialog's height, so the panel sits a little below the middle: at height 400
// its centre is at 180.
constexpr float kPanelDrop = 20;
constexpr Size kListGrowth{200, 100};
constexpr float kOptionGap = 40;
// Kept free between the option lines and the panel's sides.
constexpr float kPanelMargin = 12;
constexpr float kButtonInsetX = 80;
constexpr float kButtonY = 60;
// Pixels.
constexpr Vec2 kNoteAt{60, 420};
constexpr Color3B kNoteRed{250, 0, 0};
constexpr float kNoteFont = 12;
constexpr Vec2 kSmsTextAt{210, 260};
constexpr float kSmsTextWidth = 480;
constexpr float kSmsFont = 16;
/// The SMS purchase's purpose code that asks the platform for the payment message.
constexpr int32_t kSmsPurchasePurpose = 10;
constexpr const char* kBuyTwiceKey = "E_EXCHANGE_MSG_PROMOT_BUY_TWICE";

void endLoading() {
    WNotifyManager::shareNotifyManager()->EndShowLoading();
}

void toast(const std::string& text) {
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(text, WNotifyManager::kFadingText);
}

std::string buyTwiceText(int32_t remaining) {
    return Format(lookupClientText(kBuyTwiceKey), remaining);
}
} // namespace

Ptr<Shop_Buy> Shop_Buy::node() {
    return Ptr<Shop_Buy>::adopt(new Shop_Buy());
}

Shop_Buy::Shop_Buy() {
    setIsTouchEnabled(true, true);
}

// The cell is a raw pointer that this dialog does not own. Its lifeline is taken at the same time,
// and the pointer should be read through liveCell, since the list may drop the cell while the
// dialog is open.
void Shop_Buy::setCallingCell(BuyDialogCell* cell) {
    cell_ = cell;
    cellLife_ = cell ? cell->cellLife() : pq::WeakLifeline();
}

BuyDialogCell* Shop_Buy::liveCell() const {
    return cell_ && pq::alive(cellLife_) ? cell_ : nullptr;
}

// The target decides whether the callback runs: onPurchaseReply calls it only when a target was
// given and is still alive. Passing no target therefore means the callback is not called.
void Shop_Buy::registerBuySuccessCallback(SuccessCallback fn,
                                          std::optional<pq::WeakLifeline> target) {
    success_ = std::move(fn);
    successTarget_ = std::move(target);
}

void Shop_Buy::registerBuySuccessCallbackForResult(ResultCallback fn,
                                                   std::optional<pq::WeakLifeline> target) {
    result_ = std::move(fn);
    resultTarget_ = std::move(target);
}

void Shop_Buy::onEnter() {
    UI_PushSceneFrame::onEnter();
    entered_ = true;
}

void Shop_Buy::subscribePriceList() {
    on<TrateGetItemPriceOk>([this](TrateGetItemPriceOk& prices) {
        endLoading();
        // The account keeps the latest price list; the dialog reads its own copy of the options.
        WKVT_GLOBAL.account.itemPrice = std::make_unique<TrateGetItemPriceOk>(prices);
        options_ = priceOptions(prices);
        bulidList();
        showDiscountText();
        setBuyEnabled(!buyNeedsOption || !options_.empty());
    });
}

void Shop_Buy::InitProtocol() {
    subscribePriceList();
    // One handler serves the ordinary, promotion and exchange replies, so all three are judged by
    // the same outcome rules.
    auto bought = [this](TrateBuyItemsOk& reply) { onPurchaseReply(reply); };
    on<TrateBuyItemsOk>(bought);
    on<TrateBuyPromotionItemsOk>(bought);
    on<TrateBuyExchangeOk>(bought);
    on<PurchaseRequestSmsCodeSerialidOk>([this](PurchaseRequestSmsCodeSerialidOk& serial) {
        endLoading();
        // Serial numbers requested for another purpose are ignored, and the dialog stays open.
        if (serial.purpose != kSmsPurchasePurpose) return;
        const AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get();
        WUtil::smscode_sendSms(serial.serialId, WUtil::smscode_getPrice(itemId),
                               role ? role->playerId : 0);
        // Kept as the last statement, because removal may release the dialog that this handler
        // belongs to.
        removeFromParent(true);
    });
    on<PlayerGetPlayerInfoOk>([this](PlayerGetPlayerInfoOk& info) { onPlayerInfo(info); });
}

void Shop_Buy::InitData() {
    setIsEnableAnimeAction(false);
    setIsTouchEnabled(true, true);
    setTitle(kTitle);

    iconCell_ = ShopIconItem::node();
    iconCell_->setPosition(kIconAt);
    iconCell_->setPrice(-1);
    iconCell_->setIcon(iconPath_);
    iconCell_->setPriceType(kFree);
    addChild(iconCell_, 1);
    if (!nameText_.empty()) {
        const Size cell = iconCell_->contentSize();
        if (Ptr<Sprite> strip =
                pq::plistPicture("gameResources/ui/strengthen/Item_icon_information.png")) {
            strip->setAnchorPoint(Vec2(0.5f, 1));
            strip->setFlipY(true);
            strip->setPosition(Vec2(cell.width / 2, cell.height - 3));
            iconCell_->addChild(strip, 2);
        }
        // Japanese names are cut at a limit of 8, other languages at 10, to fit the strip on the
        // icon.
        const int limit = pq::ui::language() == "ja" ? 8 : 10;
        Ptr<Label> name = Label::create(WUtil::getLimitedString(nameText_, limit), "Helvetica",
                                        pq::ui::doubledFontSize(10));
        name->setPosition(Vec2(cell.width / 2, cell.height - 16));
        iconCell_->addChild(name, 3);
    }

    const Size size = contentSize();
    panel_ = pq::plistSprite(kPanel);
    // Worked out even when the panel picture is missing, since the option list is placed at the
    // same point.
    const Vec2 panelAt(kPanelX, size.height / 2 - kPanelDrop);
    if (panel_) {
        panel_->setPosition(panelAt);
        addChild(panel_);
    }

    // An SMS offer shows its remark text in place of the price options. optionMenu_ stays null,
    // which bulidList checks for.
    if (buyMode == kSmsOffer) {
        const float scale = pq::ui::contentScale();
        Ptr<Label> text = Label::create(WUtil::smscode_getRemark(itemId, true), "Helvetica",
                                        pq::ui::doubledFontSize(kSmsFont), Size(kSmsTextWidth, 0),
                                        TextAlign::Left);
        text->setColor(Color3B{0, 0, 0});
        text->setAnchorPoint(Vec2(0, 0.5f));
        text->setPosition(Vec2(kSmsTextAt.x / scale, kSmsTextAt.y / scale));
        addChild(text, 1);
    } else {
        optionMenu_ = addOptionList(this, panel_.get(), panelAt);
    }
    // The button must exist before InitBuy runs: InitBuyMode creates it disabled, and InitBuy
    // enables it at once for an SMS offer.
    InitBuyMode();
    InitBuy();
}

// The list is centred on the given point and is 200 wider and 100 higher than the panel: a 300 by
// 200 panel gives a 500 by 300 list with its clip corner at (-250, -150). Without a panel the size
// is the bare 200 by 100.
Ptr<eng::Menu> Shop_Buy::addOptionList(Node* dialog, Node* panel, Vec2 at) {
    // Larger than the panel and not clipped, so that long option lines stay whole.
    Ptr<RadioGroupMenu> list = RadioGroupMenu::node();
    const Size panelSize = panel ? panel->contentSize() : Size();
    const Size listSize(panelSize.width + kListGrowth.width, panelSize.height + kListGrowth.height);
    list->setIsEnableClip(false);
    list->setContentSize(listSize);
    list->setAnchorPoint(Vec2(0.5f, 0.5f));
    list->setPosition(at);
    list->setClipContentSize(listSize);
    list->setClipPosition(Vec2(-listSize.width / 2, -listSize.height / 2));
    dialog->addChild(list, 1);
    return list;
}

void Shop_Buy::InitBuyMode() {
    // The frame's close button stays; its OK button gives way to the buy mode's own.
    UI_PushSceneFrame::InitGlobalButton();
    if (okButton()) okButton()->removeFromParent(true);
    const char* stem =
        buyMode == kExchange ? "gameResources/ui/shop/exchang" : "gameResources/ui/shop/buy";
    buyButton_ = pq::stemItem(stem, true, nullptr);
    // Without a button picture the dialog still works as a display; setBuyEnabled allows for the
    // null button.
    if (!buyButton_) return;
    buyButton_->setAnchorPoint(Vec2(1, 0));
    // The OkButton tag is what onClickGlobalMenu recognises as a purchase. With the anchor at the
    // bottom right corner, a dialog 800 wide puts the button's right edge at 720.
    addGlobalItem(buyButton_, OkButton, contentSize().width - kButtonInsetX, kButtonY);
    // Stays off until there is something to buy: the price reply or the SMS branch of InitBuy
    // turns it on.
    setBuyEnabled(false);
}

// The single switch for the buy button, so the rule below holds for every caller, including those
// that re-enable it after an error.
void Shop_Buy::setBuyEnabled(bool enabled) {
    // A dialog whose opener reports has nothing to buy without a price option.
    if (openerReports && options_.empty()) enabled = false;
    if (buyButton_) buyButton_->setEnabled(enabled);
}

void Shop_Buy::InitBuy() {
    // This item has no price to ask for, so no request goes out and the button stays disabled as
    // InitBuyMode left it.
    if (buyMode == kUse && itemId == kUnpricedUseItem) return;
    if (buyMode == kSmsOffer) {
        setBuyEnabled(true);
        return;
    }
    auto ask = std::make_unique<TrateGetItemPrice>();
    ask->itemId = itemId;
    // The request's buyMode field carries the shop kind; the dialog's own buyMode is not sent.
    ask->buyMode = shopKind;
    Send(std::move(ask), true, true);
}

// Rebuilds the radio rows from options_. Each price reply comes through here, so the old rows are
// removed first and the selection returns to the first option. Row numbers equal indexes into
// options_, and sendPurchase relies on that.
void Shop_Buy::bulidList() {
    for (auto& item : optionItems_)
        item->removeFromParent(true);
    optionItems_.clear();
    selected_ = 0;
    if (!optionMenu_) return;
    for (size_t i = 0; i < options_.size(); ++i) {
        const PriceOption& option = options_[i];
        const int index = static_cast<int>(i);
        // The index is captured by value, so each row keeps its own number after the loop has
        // moved on.
        Ptr<RadioMenuItemBuy> item =
            RadioMenuItemBuy::itemWithTarget([this, index](MenuItem*) { selected_ = index; });
        // Free and unknown kinds have no price, so their row is added without one.
        if (option.priced)
            item->setPrice(option.kind, option.days, option.count, option.price, option.fullPrice);
        item->setAnchorPoint(Vec2(0.5f, 0.5f));
        optionMenu_->addChild(item, 0, index);
        optionItems_.push_back(item);
    }
    if (!optionItems_.empty()) {
        // Marks the first row in the menu to match selected_ = 0, so that buying without touching
        // the list sends the option shown as chosen.
        if (auto* radio = dynamic_cast<RadioGroupMenu*>(optionMenu_.get())) radio->setSelect(0);
        optionItems_.front()->selected();
    }
    setBuyEnabled(true);
    fitOptionsToPanel();
    if (auto* radio = dynamic_cast<RadioGroupMenu*>(optionMenu_.get()))
        radio->alignItemsVerticallyWithPadding(kOptionGap, false);
}

void Shop_Buy::fitOptionsToPanel() {
    // The option lines keep their own sizes; each is drawn smaller, about its centre, when the
    // widest line (check mark, text and rule) would run out of the panel it stands on.
    if (!panel_) return;
    float widest = 0;
    for (auto& item : optionItems_)
        widest = std::max(widest, item->contentSize().width);
    const float room = panel_->contentSize().width - 2 * kPanelMargin;
    // One scale serves all rows, so they stay equal in text size. A panel 300 wide leaves 276 of
    // room; a widest row of 345 gives 0.8, and a row that already fits gives 1.
    const float scale = widest > room && widest > 0 ? room / widest : 1.f;
    for (auto& item : optionItems_)
        item->setScale(scale);
}

void Shop_Buy::showDiscountText() {
    // A new price reply may bring a different note or none, so the old one goes before the rules
    // are asked again.
    if (discountNote_) discountNote_->removeFromParent(true);
    discountNote_ = nullptr;
    const AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get();
    // Before the role record is loaded the player counts as VIP 0, which yields no note.
    const int vip = role ? role->vipLevel : 0;
    const TrateGetItemPriceOk* kept = WKVT_GLOBAL.account.itemPrice.get();
    const char* key = discountInFirstCurrency
                          ? (kept ? discountNoteKeyInFirstCurrency(*kept, vip, shopKind) : nullptr)
                          : discountNoteKey(options_, vip, shopKind);
    if (!key) return;
    const float scale = pq::ui::contentScale();
    discountNote_ =
        WuiHelper::addLabel(this, lookupClientText(key), Vec2(kNoteAt.x / scale, kNoteAt.y / scale),
                            kNoteRed, Vec2(0, 0.5f), kNoteFont);
}

void Shop_Buy::onClickGlobalMenu(MenuItem* item) {
    if (item->tag() != OkButton) return UI_PushSceneFrame::onClickGlobalMenu(item);
    // Disabled before sending, so that a second tap cannot send the purchase twice while the reply
    // is awaited. The reply, an error or an empty choice enables it again.
    setBuyEnabled(false);
    sendPurchase();
}

void Shop_Buy::sendPurchase() {
    // An SMS shop has no option list, so it counts as having an option. For the other kinds this
    // range check is what allows options_ to be indexed further down.
    const bool haveOption = shopKind == kSmsShop ||
                            (selected_ >= 0 && static_cast<size_t>(selected_) < options_.size());
    const Request kind = purchaseRequest(shopKind, haveOption);
    if (kind == Request::None) {
        // Nothing to buy: the button comes back so that the player can close or try again.
        setBuyEnabled(true);
        return;
    }
    if (kind == Request::SmsSerial) {
        Send(pq::smsSerialRequest(itemId, kSmsPurchasePurpose), true, true);
        return;
    }
    const PriceOption& option = options_[static_cast<size_t>(selected_)];
    if (kind == Request::Exchange) {
        auto exchange = std::make_unique<TrateBuyExchange>();
        // An exchange sends the price id alone; the ordinary purchase below sends both ids.
        exchange->optionIds = {option.priceId};
        Send(std::move(exchange), true, true);
        return;
    }
    auto buy = std::make_unique<TrateBuyItems>();
    // A promotion uses the same message as an ordinary purchase and differs only in this field.
    if (kind == Request::Promotion) buy->sub = 9;
    buy->quantity = 1;
    // The names cross over here because priceOptions crossed them when reading. A reply row with
    // itemIds 70 and optionIds 3 is kept as optionId 70 and priceId 3, and goes back as itemIds
    // {70} and optionIds {3}. Swapping the two lines would send each id in the other's field.
    buy->optionIds = {option.priceId};
    buy->itemIds = {option.optionId};
    Send(std::move(buy), true, true);
}

bool Shop_Buy::OnReceiveCallback(AbstractData* message) {
    // Errors stop here and do not reach the frame; the false result tells the caller so.
    if (message->isError()) {
        // A refused request leaves the dialog usable: the player may choose again or close.
        endLoading();
        setBuyEnabled(true);
        return false;
    }
    UI_PushSceneFrame::OnReceiveCallback(message);
    return true;
}

void Shop_Buy::onPurchaseReply(const TrateBuyItemsOk& reply) {
    // The callbacks and onOk below can release the dialog, and members are still used after the
    // callbacks.
    Ptr<Shop_Buy> hold(this);
    endLoading();
    setBuyEnabled(true);
    WMusic::shareMusic().PlaySound(kBuySound, false);
    // The opener handles the outcome itself, so no toast, cell update or close happens here.
    if (openerReports) return;
    switch (buyOutcome(reply.success, reply.promotionLeft)) {
    case Outcome::Bought: {
        toast(reply.message);
        // The cell is updated before the callbacks run, as they may rebuild the list that holds
        // it.
        if (BuyDialogCell* cell = liveCell()) {
            // Cell kind 1 gets new button data, where a value9 of -1 is passed on as the text "-1"
            // with a false flag. Other cells change only in the promotion shop, where the text
            // shows how many purchases are left.
            if (cell->cellKind() == 1)
                cell->setButtonData(reply.value9 == -1 ? std::string("-1") : reply.buttonText,
                                    reply.value9 != -1);
            else if (cell->cellShopKind() == kPromotionShop)
                cell->setItemPromot(buyTwiceText(reply.promotionLeft));
        }
        if (success_ && successTarget_ && pq::alive(*successTarget_)) success_();
        if (result_ && resultTarget_ && pq::alive(*resultTarget_)) result_(reply);
        // For items 8 and 485 the dialog stays open and asks for a fresh player record;
        // onPlayerInfo closes it when that arrives.
        if (refreshesPlayerAfterBuy(itemId)) {
            Send(std::make_unique<PlayerGetPlayerInfo>(), true, true);
            return;
        }
        onOk();
        return;
    }
    case Outcome::ShortOfMoney: {
        // With no options, or a negative selection (which turns into a huge size_t), the kind
        // falls back to kFree and no prompt is shown.
        const int kind = static_cast<size_t>(selected_) < options_.size()
                             ? options_[static_cast<size_t>(selected_)].kind
                             : kFree;
        switch (shortfallFor(kind)) {
        case Shortfall::Diamonds:
            if (Scene* scene = Director::instance().runningScene())
                scene->addChild(RechargeTipLayer::node(), zOrder());
            return;
        case Shortfall::Gold: {
            // The notice may be answered after this dialog has gone, so the lifeline travels with
            // the callback that captures the raw pointer.
            pq::WeakLifeline life = lifeline();
            pq::sendNotice(
                lookupClientText("E_SHOP_NOGOLD"), WNotifyManager::kMessageBox,
                {life, [this](int code) { SSSS::noGoldCallback(this, code, 0, 0); }, nullptr});
            return;
        }
        case Shortfall::Nothing: return;
        }
        return;
    }
    case Outcome::SoldOut:
        // Zero is passed on purpose: in this case promotionLeft is -2 or lower, which must not
        // appear in the text as a count.
        if (BuyDialogCell* cell = liveCell()) cell->setItemPromot(buyTwiceText(0));
        toast(reply.message);
        onOk();
        return;
    }
}

void SSSS::noGoldCallback(Shop_Buy* target, int code, int, int) {
    if (target) target->noGoldAnswer(code);
}

// Answer 2 swaps this dialog for a new one that sells the gold pack; any other answer leaves this
// one open.
void Shop_Buy::noGoldAnswer(int code) {
    constexpr int kOkAnswer = 2;
    if (code != kOkAnswer) return;
    // onClose may release this dialog, so a reference is held until the function ends.
    Ptr<Shop_Buy> hold(this);
    Ptr<Shop_Buy> gold = Shop_Buy::node();
    // The item, mode and shop kind are set before the dialog joins the scene, because InitData and
    // InitBuy read them to choose the button and the price request.
    gold->buyMode = kBuy;
    gold->setIconPath(kGoldIcon);
    gold->itemId = kGoldPackItem;
    gold->shopKind = kOrdinaryShop;
    const Size win = Director::instance().winSize();
    const Size size = gold->contentSize();
    // Centred in the window: an 800 by 480 dialog in a 960 by 640 window goes to (80, 80).
    gold->setPosition(Vec2((win.width - size.width) / 2, (win.height - size.height) / 2));
    if (Scene* scene = Director::instance().runningScene()) scene->addChild(gold, zOrder());
    onClose();
}

// Finishes the purchase of an item that changes the player's record. The stored role is updated
// first, so that the panel refresh at the end shows the new VIP level and not the old one.
void Shop_Buy::onPlayerInfo(PlayerGetPlayerInfoOk& info) {
    // onOk runs before the panel is refreshed, so the dialog is kept alive to the end.
    Ptr<Shop_Buy> hold(this);
    endLoading();
    AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get();
    if (role) info.tranferToAccountRoleActorLoginOk(*role);
    // The opener that reports the outcome also decides when the dialog goes.
    if (openerReports) return;
    onOk();
    // The open player panel shows the new VIP level.
    if (Scene* scene = Director::instance().runningScene())
        if (auto* panel = dynamic_cast<VipLevelDisplay*>(scene->childByTag(kPlayerPanelTag)))
            if (role) panel->refreshVipIcon(role->vipLevel);
}
