/*
 * Shows the purchasable products with their prices and the player's diamonds, and starts a
 * purchase when a product is tapped. Entering builds the fixed parts of the page and asks the
 * server for the product ids; the answer is kept in list_ and its ids go to StoreKit with this
 * layer as the receiver. OnReceiveProducts then builds the buttons and price labels from list_ and
 * prices_. A tap tells the server the chosen id before the store gets it, and the pending mark on
 * the purchase processor, which outlives a single tap, blocks further ones.
 */
#include "economy/recharge/PurchaseLayer.h"

#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "economy/recharge/PurchaseMessageProcesser.h"
#include "economy/recharge/StoreKit.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "protocol/account/AccountMessages.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"

#include <algorithm>

using namespace eng;

namespace {
constexpr int kPageId = 79;
constexpr const char* kBackground = "gameResources/ui/payment/Recharge_bg.png";
constexpr const char* kTitle = "gameResources/ui/payment/Recharge_text.png";
constexpr const char* kTickets = "gameResources/ui/payment/payment_tickets.png";
constexpr const char* kFont = "Helvetica";
constexpr Color3B kDiamondColour{64, 25, 0}, kWhite{255, 255, 255};
constexpr size_t kPerRow = 3, kMostProducts = 6;
constexpr float kProductGap = 28, kSecondRowY = 146, kRowRise = 46;
constexpr int kSound = 3, kCloseTag = 9;

// Counts as 0 while there is no role.
int roleDiamonds() {
    const auto& role = WKVT_GLOBAL.account.actorInfo;
    return role ? role->ticket : 0;
}
} // namespace

Ptr<PurchaseLayer> PurchaseLayer::node() {
    return Ptr<PurchaseLayer>::adopt(new PurchaseLayer());
}

// Opening the screen drops the pending mark; otherwise onProduct would go on refusing taps because
// of a purchase started earlier.
PurchaseLayer::PurchaseLayer() {
    if (PurchaseMessageProcesser* processor = PurchaseMessageProcesser::current())
        processor->setCheckPending(false);
}

// Left to right, upper row first, so place i belongs to product i. For a width of 960 the columns
// are at 176, 480 and 784. The count is capped at six because the copy would otherwise run past
// the array.
std::vector<Vec2> PurchaseLayer::pricePlaces(Size size, size_t count) {
    const Vec2 all[kMostProducts] = {{176, 254}, {size.width / 2, 254}, {size.width - 176, 254},
                                     {176, 76},  {size.width / 2, 76},  {size.width - 176, 76}};
    return std::vector<Vec2>(all, all + std::min(count, kMostProducts));
}

// Adds up the buttons in the row menus. The price labels hang under the same node and add only
// children of their own.
size_t PurchaseLayer::productCount() const {
    size_t count = 0;
    if (products_)
        for (const auto& menu : products_->children())
            count += menu->children().size();
    return count;
}

void PurchaseLayer::onEnter() {
    WuiHelper::setPageId(kPageId);
    layout();
    // Registered before the request is sent, so the handler is in place when the answer comes. The
    // list is copied because showProducts and onProduct read it long after the message was
    // handled.
    on<PurchaseSendProductIdList>([this](PurchaseSendProductIdList& list) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        list_ = list;
        prices_ = StoreKit::shared().getProductsInfo(list_.productIds, *this);
    });
    Send(std::make_unique<PurchaseGetProductIdList>(), true, true);
    setIsTouchEnabled(true, true);
    Layer_Frame::onEnter();
    schedule(&PurchaseLayer::updateDiamonds, 0);
}

void PurchaseLayer::onExit() {
    unschedule(&PurchaseLayer::updateDiamonds);
    Layer_Frame::onExit();
}

bool PurchaseLayer::OnReceiveCallback(AbstractData* message) {
    // An error ends the loading display here, since the product handler that normally does so will
    // not run for it; the base class does not see the message. A null message goes on to the base
    // class.
    if (message && message->isError()) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        return false;
    }
    return Layer_Frame::OnReceiveCallback(message);
}

void PurchaseLayer::layout() {
    removeAllChildren(true);
    // The product node has just been removed with the other children, so showProducts must not try
    // to detach it again.
    products_ = nullptr;
    const Size win = Director::instance().winSize();
    setContentSize(win);
    if (Ptr<Node> back = pq::plistSprite(kBackground)) {
        back->setAnchorPoint(Vec2(0, 0));
        addChild(back, -1);
        // From here on the layer is as large as the background; without the picture it keeps the
        // window's size. All later positions are measured from this size.
        setContentSize(back->contentSize());
    }
    const Size size = contentSize();
    // Centres the page: a 960 wide background in a 1136 wide window starts at x = 88.
    setPosition(Vec2((win.width - size.width) / 2, (win.height - size.height) / 2));
    if (Ptr<Node> title = pq::plistSprite(kTitle)) {
        title->setPosition(Vec2(size.width / 2, size.height - title->contentSize().height));
        addChild(title, 1);
    }
    WuiHelper::addCloseBtn(
        this, [this](MenuItem*) { onClose(); }, kCloseTag);
    if (Ptr<Node> tickets = pq::plistSprite(kTickets)) {
        tickets->setAnchorPoint(Vec2(1, 0.5f));
        tickets->setPosition(Vec2(120, size.height - 130));
        addChild(tickets, 1);
    }
    diamonds_ = Label::create("", kFont, pq::ui::contentScale() >= 2 ? 12 : 24);
    diamonds_->setColor(kDiamondColour);
    diamonds_->setAnchorPoint(Vec2(0, 0.5f));
    diamonds_->setPosition(Vec2(122, size.height - 130));
    addChild(diamonds_, 1);
    // No balance was shown on this new label yet. With the old value kept, an unchanged balance
    // would make updateDiamonds return early and leave the text empty.
    shownDiamonds_ = -1;
    updateDiamonds(0);
}

void PurchaseLayer::updateDiamonds(float) {
    const int diamonds = roleDiamonds();
    // Runs on a schedule, so the text is only rebuilt when the balance has changed.
    if (diamonds == shownDiamonds_ || !diamonds_) return;
    shownDiamonds_ = diamonds;
    diamonds_->setString(std::to_string(diamonds));
}

void PurchaseLayer::OnReceiveProducts() {
    WNotifyManager::shareNotifyManager()->EndShowLoading();
    showProducts();
}

void PurchaseLayer::showProducts() {
    // Buttons and prices share one node, so a repeated answer replaces both together instead of
    // drawing over them.
    if (products_) products_->removeFromParent(true);
    products_ = Node::create();
    addChild(products_, 2);
    const Size size = contentSize();
    // Parallel columns: a product needs its id and its picture.
    const size_t count = std::min({list_.productIds.size(), list_.texts2.size(), kMostProducts});
    std::vector<Ptr<MenuItem>> rows[2];
    for (size_t i = 0; i < count; ++i) {
        const std::string picture = "gameResources/ui/payment/" + list_.texts2[i];
        Ptr<MenuItemSprite> item = pq::plistItem(picture + ".png", picture + "_sel.png", {},
                                                 [this](MenuItem* sender) { onProduct(sender); });
        if (!item) continue;
        // The tag is the index in list_, not the place in the row, so onProduct finds the right id
        // even if an earlier picture was missing and its button skipped.
        item->setTag(static_cast<int>(i));
        rows[i < kPerRow ? 0 : 1].push_back(item);
    }
    const float rowY[2] = {size.height / 2 + kRowRise, kSecondRowY};
    for (int r = 0; r < 2; ++r) {
        // Also keeps size() - 1 below from wrapping around for an empty row.
        if (rows[r].empty()) continue;
        Ptr<Menu> menu = Menu::create({});
        float width = 0;
        for (const auto& item : rows[r])
            width += item->contentSize().width;
        // Gaps lie only between buttons. Three buttons of 200 make 600 + 2 * 28 = 656, so x starts
        // at -328 and the centres fall on -228, 0 and 228 around the menu's middle.
        width += kProductGap * static_cast<float>(rows[r].size() - 1);
        float x = -width / 2;
        for (const auto& item : rows[r]) {
            menu->addChild(item.get(), 0, item->tag());
            item->setPosition(Vec2(x + item->contentSize().width / 2, 0));
            x += item->contentSize().width + kProductGap;
        }
        menu->setPosition(Vec2(size.width / 2, rowY[r]));
        products_->addChild(menu);
    }
    const std::vector<Vec2> places = pricePlaces(size, count);
    // With fewer prices than products the remaining places stay without a label.
    for (size_t i = 0; i < places.size() && i < prices_.size(); ++i) {
        Ptr<Label> price = Label::create(prices_[i], kFont, pq::ui::contentScale() >= 2 ? 12 : 24);
        price->setColor(kWhite);
        price->setPosition(places[i]);
        products_->addChild(price);
    }
}

void PurchaseLayer::onProduct(MenuItem* item) {
    PurchaseMessageProcesser* processor = PurchaseMessageProcesser::current();
    if (!item || !processor || processor->checkPending()) return;
    // A negative tag turns into a huge index here and is refused by the range check.
    const size_t index = static_cast<size_t>(item->tag());
    if (index >= list_.productIds.size()) return;
    // Both marks are set before anything is sent, so a second tap is already refused while this
    // purchase runs. This layer does not clear the pending mark again until it is next created.
    processor->setCheckPending(true);
    processor->setStoreFinished(false);
    auto chosen = std::make_unique<PurchaseSendProductId>();
    chosen->productId = list_.productIds[index];
    Send(std::move(chosen), true, false);
    StoreKit::shared().sendProductIdToAppStore(list_.productIds[index]);
}

void PurchaseLayer::onClose() {
    WuiHelper::setPageId(WKVT_GLOBAL.parentPageId);
    WMusic::shareMusic().PlaySound(kSound, false);
    // Holds a reference until the method ends, as exit_ or the removal may give up the last other
    // one while this layer is still in use.
    Ptr<PurchaseLayer> self(this);
    if (exit_) exit_();
    removeFromParent(true);
}
