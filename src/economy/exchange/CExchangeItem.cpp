/*
 * Draws the exchange shop's offer cards and the confirmation dialog, and words their limits and
 * costs. A card copies one row out of the column-wise list, builds its picture, texts and button
 * under one content node, and hands the copied data to its exchange callback when the button is
 * pressed. The dialog holds its own copy of such data, builds its nodes the first time it is
 * entered, and passes the data to its own callback on OK. OK also moves the running tutorial on
 * through the global state, which the hint helper reads too.
 */
#include "economy/exchange/CExchangeItem.h"

#include "base/Format.h"
#include "core/ClientTexts.h"
#include "core/GameStateHooks.h"
#include "core/WMusic.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "net/NetSocketConnection.h"
#include "protocol/Columns.h"
#include "protocol/exchange/ExchangeMessages.h"
#include "protocol/exchange/ExchangeRules.h"
#include "protocol/task/TaskMessages.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"

using namespace eng;
namespace exchange = pq::exchange;

namespace {
constexpr const char* kExchangeStem = "gameResources/ui/exchange/exchang";
constexpr const char* kNameBand = "gameResources/ui/exchange/Item_icon_information2.png";
constexpr const char* kPriceBand = "gameResources/ui/shop/Item_icon_information.png";
constexpr const char* kResourceRoot = "gameResources/";
constexpr const char* kDialogBackground = "gameResources/ui/exchange/dialog_bg.png";
constexpr const char* kDialogTitle = "gameResources/ui/exchange/exchange_of_goods.png";
constexpr const char* kItemFrame = "gameResources/ui/exchange/exchange_itemimg_bg.png";
constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kDark{60, 30, 10};
constexpr float kTextSize = 9, kDialogTextSize = 12;
/// The card's texts stand over its bands.
constexpr int kTextZ = 3;
constexpr int kButtonSound = 3;
/// The tutorial's stage while its last hint runs, the bubble slot of its hints, the novice
/// task it finishes and the mark of a finished row.
constexpr int kTutorialRunning = 9, kHintSlot = 4, kTutorialInterface = 22, kRowDone = -300;

// The card, from its top left corner, top down: the picture, the name band, the price band,
// three value rows and the exchange button, within the list panel's height.
constexpr Vec2 kIconAt{48, 10};
constexpr Vec2 kNameBandAt{30, 120};
constexpr Vec2 kPriceBandAt{30, 150};
constexpr Vec2 kFirstRowAt{20, 180};
constexpr Vec2 kButtonAt{35, 262};
// Rows start 180, 206 and 232 below the top, which leaves the third one a full step above the
// button at 262.
constexpr float kRowStep = 26, kValueX = 110, kValueXPt = 125, kLimitValueX = 100;
constexpr int kNameWidth = 10, kNameWidthJa = 8;

bool isWeapon(int kind) {
    return kind == 0 || kind == 1;
}
bool isListedKind(int kind) {
    return kind >= 0 && kind <= 4;
}
const std::string& text(const char* key) {
    return lookupClientText(key);
}

// Does nothing unless the tutorial's last hint is running and there is a bubble in its slot.
void hideHint(bool hidden) {
    if (WKVT_GLOBAL.featureOrigin != kTutorialRunning || !WKVT_GLOBAL.optionalTeach) return;
    if (Node* bubble = WKVT_GLOBAL.optionalTeach->dialogNode(kHintSlot))
        bubble->setVisible(!hidden);
}
} // namespace

namespace pq::exchange {

const char* currencySign(int32_t currency) {
    switch (currency) {
    case kDiamonds: return "gameResources/ui/shop/tickets_s.png";
    case kGold: return "gameResources/ui/shop/gold_s.png";
    case kMedals: return "gameResources/ui/shop/badge_s.png";
    default: return "";
    }
}

std::string cardLimit(int32_t days, int32_t count) {
    switch (limitOf(days, count)) {
    case Limit::Days: return Format(text("E_EXCHANGE_ITEM_LIMIT_DAY"), days);
    case Limit::None: return text("E_EXCHANGE_DLG_LIMIT_NOT");
    case Limit::Count: return Format(text("E_EXCHANGE_ITEM_LIMIT_COUNT"), count);
    case Limit::Empty: return "";
    }
    return "";
}

// Unlike the card, the dialog puts a title in front of the no-limit text, since it draws the whole
// line as one label.
std::string dialogLimit(int32_t days, int32_t count) {
    switch (dialogLimitOf(days, count)) {
    case DialogLimit::Days: return Format(text("E_EXCHANGE_DLG_LIMIT_DAY"), days);
    case DialogLimit::NoLimit:
        return text("E_EXCHANGE_ITEM_LIMIT_DAY_TITLE") + text("E_EXCHANGE_DLG_LIMIT_NOT");
    case DialogLimit::Count: return Format(text("E_EXCHANGE_DLG_LIMIT_COUNT"), count);
    }
    return "";
}

std::string dialogCost(int32_t currency, int32_t price) {
    static constexpr const char* kKeys[3] = {
        "E_EXCHANGE_DLG_COST_DIAMOND", "E_EXCHANGE_DLG_COST_GOLD", "E_EXCHANGE_DLG_COST_METAL"};
    // Codes outside 0 to 2 would index past kKeys; a price type of -1, for example, gives an empty
    // line instead.
    if (currency < 0 || currency > 2) return "";
    return Format(text(kKeys[currency]), price);
}

} // namespace pq::exchange

// The card ------------------------------------------------------------------------------------

Ptr<CExchangeItem> CExchangeItem::itemWithTarget(Selected select, Exchange exchange) {
    Ptr<CExchangeItem> card = Ptr<CExchangeItem>::adopt(new CExchangeItem());
    card->select_ = std::move(select);
    card->exchange_ = std::move(exchange);
    if (Ptr<Node> background = pq::plistSprite(kBackground)) {
        background->setAnchorPoint(Vec2(0, 0));
        background->setPosition(Vec2(0, 0));
        card->addChild(background, 0);
        // The card takes its size from the background. The later layout measures from the top edge
        // through this height, so it must be set before setItemData runs.
        card->setContentSize(background->contentSize());
    }
    card->setAnchorPoint(Vec2(0, 0.5f));
    return card;
}

// Layout positions count down from the top left, while nodes count up from the bottom: on a card
// 300 high, 180 from the top becomes y = 120. The (0, 1) anchor pins the text's top left corner
// there.
Ptr<Label> CExchangeItem::addText(const std::string& line, Vec2 fromTopLeft, Color3B colour) {
    return WuiHelper::addLabelzorder(content_.get(), line,
                                     Vec2(fromTopLeft.x, contentSize().height - fromTopLeft.y),
                                     colour, Vec2(0, 1), kTextSize, kTextZ);
}

void CExchangeItem::setItemData(const ExchangeResponseItemList& list, size_t index) {
    // The former offer is cleared first, so that an early return below leaves no old data, limit
    // text or nodes behind.
    data_.reset();
    filled_ = false;
    limitText_.clear();
    if (content_) content_->removeFromParent(true);
    // The offer's labels, pictures and button all hang below this node, so removing it clears the
    // card, while the background, a direct child of the card, stays.
    content_ = Node::create();
    addChild(content_, 1);
    if (index >= list.itemIds.size()) return;
    const auto row = int64_t(index);
    data_.itemId = list.itemIds[index];
    data_.name = pq::columnAt(list.names, row);
    data_.icon = pq::columnAt(list.icons, row);
    data_.appearance = pq::columnAt(list.texts4, row);
    data_.text5 = pq::columnAt(list.texts5, row);
    // 255 lies outside the listed kinds, so a row that gets it stays unfilled.
    data_.kind = pq::columnAt(list.kinds, row, uint8_t(255));
    data_.column7 = pq::columnAt(list.column7, row);
    data_.strengthenLevel = pq::columnAt(list.column8, row);
    data_.hp = pq::columnAt(list.hp, row);
    data_.physical = pq::columnAt(list.physical, row);
    data_.attack = pq::columnAt(list.attack, row);
    data_.aoe = pq::columnAt(list.aoe, row);
    data_.column13 = pq::columnAt(list.column13, row);
    data_.defense = pq::columnAt(list.defense, row);
    data_.days = pq::columnAt(list.days, row);
    data_.counts = pq::columnAt(list.counts, row);
    data_.crit = pq::columnAt(list.column17, row);
    data_.price = pq::columnAt(list.prices, row);
    data_.priceType = pq::columnAt(list.priceTypes, row, -1);
    data_.proficiency = pq::columnAt(list.column20, row);
    // An unlisted kind keeps its copied data readable through data(), but filled_ stays false and
    // the card shows only its background.
    if (!isListedKind(data_.kind)) return;
    filled_ = true;

    const float height = contentSize().height;
    auto place = [&](Ptr<Node> node, Vec2 topLeft, int z) {
        if (!node) return;
        node->setAnchorPoint(Vec2(0, 1));
        node->setPosition(Vec2(topLeft.x, height - topLeft.y));
        content_->addChild(node, z);
    };
    place(pq::plistSprite(kResourceRoot + data_.icon), kIconAt, 1);
    place(pq::plistSprite(kNameBand), kNameBandAt, 1);
    const int width = pq::ui::language() == "ja" ? kNameWidthJa : kNameWidth;
    addText(WUtil::getLimitedString(data_.name, width), kNameBandAt + Vec2(2, 6));
    place(pq::plistSprite(kPriceBand), kPriceBandAt, 1);
    // The sign shares the band's corner, so it needs the higher z to show; the price text starts
    // 30 further right.
    place(pq::plistSprite(pq::exchange::currencySign(data_.priceType)), kPriceBandAt, 2);
    addText(Format("%d", data_.price), kPriceBandAt + Vec2(30, -2));

    const bool pt = pq::ui::language() == "pt";
    const bool weapon = isWeapon(data_.kind);
    const float valueX = pt ? kValueXPt : kValueX;
    addText(text(weapon ? "E_EXCHANGE_ITEM_ATK_TITLE" : "E_EXCHANGE_ITEM_HP_TITLE"), kFirstRowAt,
            kDark);
    addText(itoa(weapon ? data_.attack : data_.hp), Vec2(valueX, kFirstRowAt.y), kDark);
    const Vec2 second = kFirstRowAt + Vec2(0, kRowStep);
    Ptr<Label> title = addText(
        text(weapon ? "E_EXCHANGE_ITEM_AOE_TITLE" : "E_EXCHANGE_ITEM_DEF_TITLE"), second, kDark);
    // This value starts where its title ends, so it follows the width of the translated title; the
    // first row uses a fixed column instead.
    addText(itoa(weapon ? data_.aoe : data_.defense),
            Vec2(second.x + title->contentSize().width, second.y), kDark);
    limitText_ = pq::exchange::cardLimit(data_.days, data_.counts);
    // For "pt" the third row is not drawn, but limitText_ is set all the same, so limitText()
    // answers in that language too.
    if (!pt) {
        const Vec2 third = second + Vec2(0, kRowStep);
        addText(text(pq::exchange::countTitle(data_.counts) ? "E_EXCHANGE_ITEM_LIMIT_COUNT_TITLE"
                                                            : "E_EXCHANGE_ITEM_LIMIT_DAY_TITLE"),
                third, kDark);
        addText(limitText_, Vec2(kLimitValueX, third.y), kDark);
    }

    Ptr<MenuItemSprite> button =
        pq::stemItem(kExchangeStem, true, [this](MenuItem*) { OnExchangeOk(); });
    if (button) {
        button->setAnchorPoint(Vec2(0, 1));
        button->setPosition(Vec2(kButtonAt.x, height - kButtonAt.y));
        content_->addChild(Menu::create({button}), 3);
        if (Node* menu = button->parent()) menu->setPosition(Vec2(0, 0));
    }
}

void CExchangeItem::activate() {
    if (select_) select_(this);
}

void CExchangeItem::OnExchangeOk() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    // The test on filled_ keeps an empty card from passing default values, such as item 0, or an
    // unlisted kind to the callback.
    if (exchange_ && filled_) exchange_(data_);
}

void CExchangeItem::OnExchangeDialogOk(int code) {
    if (code == 2) OnExchangeOk();
}

// The confirmation ----------------------------------------------------------------------------

Ptr<CExchangeConfirmDlg> CExchangeConfirmDlg::sceneWithTarget(CExchangeItem::Exchange ok,
                                                              const CExchangeItem::ItemData& data) {
    Ptr<CExchangeConfirmDlg> dialog = Ptr<CExchangeConfirmDlg>::adopt(new CExchangeConfirmDlg());
    dialog->ok_ = std::move(ok);
    // This is a copy, so refilling the card while the dialog is open does not change what OK
    // exchanges.
    dialog->data_ = data;
    return dialog;
}

void CExchangeConfirmDlg::onEnter() {
    Layer_Frame::onEnter();
    setIsTouchEnabled(true, true);
    // Entering again repeats the two calls above but must not add the nodes a second time.
    if (built_) return;
    built_ = true;
    const Size win = Director::instance().winSize();
    Ptr<Node> background = pq::plistSprite(kDialogBackground);
    Size size = background ? background->contentSize() : Size(560, 340);
    setContentSize(size);
    // Centres the dialog: in a window of 800 by 480 the fallback size of 560 by 340 lands at (120,
    // 70).
    setPosition(Vec2((win.width - size.width) / 2, (win.height - size.height) / 2));
    if (background) {
        background->setAnchorPoint(Vec2(0, 0));
        addChild(background, 0);
    }
    WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(210, 296), kDialogTitle, -1, 1);
    Ptr<Menu> menu = Menu::create();
    menu->setPosition(Vec2(0, 0));
    addChild(menu, 3);
    auto button = [&](std::string_view stem, Vec2 at, std::function<void()> press) {
        Ptr<MenuItemSprite> item =
            pq::stemItem(stem, false, [press = std::move(press)](MenuItem*) { press(); });
        if (!item) return item;
        // The given point is the button's bottom left corner, and half the size is added to reach
        // its centre: a 60 by 40 button at (36, 40) is placed at (66, 60).
        item->setPosition(at + Vec2(item->contentSize().width / 2, item->contentSize().height / 2));
        menu->addChild(item);
        return item;
    };
    if (Ptr<MenuItemSprite> close = button(pq::kCloseStem, Vec2(514, 288), [this] { onCancel(); }))
        pq::enlargeCloseForJapanese(close.get());
    button(pq::kOkStem, Vec2(36, 40), [this] { onOk(); });
    button(pq::kCancelStem, Vec2(416, 40), [this] { onCancel(); });

    if (Ptr<Node> frame =
            WuiHelper::addSprite(this, Vec2(0, 0), Vec2(54, 128), kItemFrame, -1, 1)) {
        WuiHelper::addSprite(
            this, Vec2(0.5f, 0.5f),
            Vec2(54, 128) + Vec2(frame->contentSize().width / 2, frame->contentSize().height / 2),
            kResourceRoot + data_.icon, -1, 2);
    }
    WuiHelper::addSprite(this, Vec2(0, 0), Vec2(54, 128), kPriceBand, -1, 2);
    WuiHelper::addSprite(this, Vec2(0, 0), Vec2(54, 128),
                         pq::exchange::currencySign(data_.priceType), -1, 3);
    WuiHelper::addLabelzorder(this, Format("%d", data_.price), Vec2(84, 132), kWhite, Vec2(0, 0),
                              kDialogTextSize, 3);
    // Both lines are kept in members so that limitLine() and costLine() can answer after the
    // build; before the first onEnter they are empty.
    limitLine_ = pq::exchange::dialogLimit(data_.days, data_.counts);
    costLine_ = pq::exchange::dialogCost(data_.priceType, data_.price);
    WuiHelper::addLabelzorder(this, data_.name, Vec2(208, 212), kDark, Vec2(0, 0.5f),
                              kDialogTextSize, 2);
    WuiHelper::addLabelzorder(this, limitLine_, Vec2(208, 176), kDark, Vec2(0, 0.5f),
                              kDialogTextSize, 2);
    WuiHelper::addLabelzorder(this, costLine_, Vec2(208, 140), kDark, Vec2(0, 0.5f),
                              kDialogTextSize, 2);
}

void CExchangeConfirmDlg::onOk() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    // Holds a reference until the method ends, so the dialog outlives a callback that removes it
    // from its parent; the last line still needs it.
    Ptr<CExchangeConfirmDlg> self(this);
    if (ok_) ok_(data_);
    if (WKVT_GLOBAL.featureOrigin == kTutorialRunning) {
        if (WKVT_GLOBAL.optionalTeach) WKVT_GLOBAL.optionalTeach->removeCurrentDialog(kHintSlot);
        if (TaskTiroTaskOk* tasks = WKVT_GLOBAL.account.noviceTasks.get()) {
            // The two columns are separate vectors, so only rows present in both are read: with 3
            // task ids and 2 interface ids, rows 0 and 1.
            const size_t rows = std::min(tasks->taskIds.size(), tasks->interfaceIds.size());
            for (size_t row = 0; row < rows; ++row) {
                if (tasks->interfaceIds[row] != kTutorialInterface) continue;
                if (NetSocketConnection* connection = WKVT_GLOBAL.getConnection()) {
                    auto finish = std::make_unique<TaskTiroFinish>();
                    finish->taskId = tasks->taskIds[row];
                    connection->send(std::move(finish), false);
                }
                // The mark replaces 22, so a later confirmation does not match this row again.
                // Setting featureOrigin to 0 ends the tutorial state, yet the loop goes on and
                // handles further rows with the same interface.
                tasks->interfaceIds[row] = kRowDone;
                WKVT_GLOBAL.featureOrigin = 0;
            }
        }
    }
    removeFromParent(true);
}

void CExchangeConfirmDlg::onCancel() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    // Cancelling leaves the tutorial running and shows its bubble again, so a later OK can still
    // finish the step; ok_ is not called.
    hideHint(false);
    removeFromParent(true);
}
