/*
 * Runs one star draw from building the screen to leaving it, driven by server replies and timers.
 * Entering asks for the prize list, whose reply sets price, balance, run and rungs and opens the
 * buttons. A draw reply puts the stars gained into toAnimate_; each round then goes through
 * startSpin, spinTick, spinStopped, flyStars, sparkBurst and nextSpin. A round started with none
 * left ends in the miss box, and reaching the last rung ends in the final box. won_ jumps to the
 * server's position at once while reached_ follows one landed star at a time, and busy_ holds back
 * the add, refresh, rung and close touches meanwhile.
 */
#include "economy/stardraw/Siphon_Layer.h"

#include "base/Format.h"
#include "base/Random.h"
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "economy/stardraw/SiphonTooltip.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/draw/DrawMessages.h"
#include "protocol/purchase/PurchaseMessages.h"
#include "ui/OwnedNotice.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"

#include <algorithm>
#include <cmath>

using namespace eng;
namespace draw = pq::stardraw;

namespace {
constexpr const char* kUi = "gameResources/ui/";
constexpr const char* kSiphon = "gameResources/ui/siphon/";
constexpr const char* kBackground = "gameResources/ui/bossmap/select_hurdle_bg";
constexpr const char* kRingBackground = "gameResources/ui/siphon/siphon_bg.png";
constexpr const char* kFirstListLoading = "....";
constexpr const char* kStartStem = "gameResources/ui/siphon/siphon_start_button";
constexpr const char* kStartWord = "gameResources/ui/siphon/siphon_start.png";
constexpr const char* kRefreshStem = "gameResources/ui/siphon/siphon_button";
// Stands in the cost row and beside the balance until the first list names the currency's own
// icon.
constexpr const char* kFirstCostIcon = "gameResources/ui/shop/tickets_s.png";
constexpr const char* kRungNormal = "gameResources/ui/siphon/siphon_lottery_nor.png";
constexpr const char* kRungSelected = "gameResources/ui/siphon/siphon_lottery_sel.png";
constexpr const char* kRungDisabled = "gameResources/ui/siphon/siphon_lottery_not.png";
constexpr const char* kSlot = "gameResources/ui/property/property_goods_bg.png";
constexpr const char* kPlateAhead = "gameResources/ui/siphon/star_not_bg.png";
constexpr const char* kPlateReached = "gameResources/ui/siphon/star_bg.png";
constexpr const char* kAdd1 = "gameResources/ui/lottery/add_1.png";
constexpr const char* kAdd2 = "gameResources/ui/lottery/add_2.png";
constexpr const char* kAdd3 = "gameResources/ui/lottery/add_3.png";
constexpr const char* kAddButton = "gameResources/ui/lottery/add_button.png";
constexpr const char* kAddButtonSel = "gameResources/ui/lottery/add_button_sel.png";
constexpr const char* kGoldIcon = "shopitems/gold.png";
/// The ring's pictures, by their part: unlit, a rung still ahead, lit, just hit, flying and
/// sparks, the running highlight.
constexpr const char* kStarUnlit = "gameResources/ui/siphon/star_1.png";
constexpr const char* kStarAhead = "gameResources/ui/siphon/star_2.png";
constexpr const char* kStarLit = "gameResources/ui/siphon/star_3.png";
constexpr const char* kStarHit = "gameResources/ui/siphon/star_4.png";
constexpr const char* kStarFlying = "gameResources/ui/siphon/star_5.png";
constexpr const char* kStarFrame = "gameResources/ui/siphon/star_6.png";
// Indexed by titleOf in the order gold, diamond, medal, anything else; the numbers in the file
// names follow no such order.
constexpr const char* kTitles[4] = {"siphon_title_3.png", "siphon_title_5.png",
                                    "siphon_title_4.png", "siphon_title_2.png"};
constexpr const char* kFont = "Helvetica";
constexpr Color3B kWhite{255, 255, 255}, kBlack{0, 0, 0};
constexpr int kButtonSound = 3, kRungSound = 4, kMusic = 2;
// The answer code the notice callbacks below compare with; any other code counts as a refusal.
constexpr int kOk = 2;
constexpr int kGoldItem = 26, kOrdinaryShop = 6;
constexpr float kTick = 0.01f;
constexpr float kFlySpeed = 390, kNextSpinDelay = 1;
constexpr int kFlyingStars = 5, kSparks = 20;

std::string siphon(const char* name) {
    return std::string(kSiphon) + name;
}

void endLoading() {
    WNotifyManager::shareNotifyManager()->EndShowLoading();
}

AccountRoleActorLoginOk* role() {
    return WKVT_GLOBAL.account.actorInfo.get();
}

const char* titleOf(int32_t type) {
    switch (type) {
    case draw::kGoldType: return kTitles[0];
    case draw::kDiamondType: return kTitles[1];
    case draw::kMedalType: return kTitles[2];
    default: return kTitles[3];
    }
}

// Gives an index from 0 to n - 1, or 0 when n is zero or negative, so the modulo never divides by
// zero. A raw value of 17 with n = 8 gives 1. It is handed to the star draw rules as their source
// of chance.
int pick(int n) {
    return n > 0 ? static_cast<int>(pq::random().lrand48() % n) : 0;
}
} // namespace

Ptr<Siphon_Layer> Siphon_Layer::node() {
    Ptr<Siphon_Layer> layer = Ptr<Siphon_Layer>::adopt(new Siphon_Layer());
    layer->setIsTouchEnabled(true, false);
    return layer;
}

// What it shows ----------------------------------------------------------------------------------

void Siphon_Layer::onEnter() {
    WuiHelper::setPageId(kPageId);
    Layer_Frame::onEnter();
    WMusic::shareMusic().PlayBackGroundMusic(kMusic);
    // The start button doubles as the mark that the screen is built: entering the stage again
    // restarts the music but neither builds a second set of nodes nor asks for the list again.
    if (start_) return;
    setIsTouchEnabled(true, true);
    const Size win = Director::instance().winSize();
    setContentSize(win);
    WuiHelper::addBackGround(this, kBackground);
    setContentSize(win);
    WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(win.width / 2, win.height - 50),
                         siphon(titleOf(drawType_)), -1, 2);
    close_ = WuiHelper::addSingleButton(
        this, pq::stemPicture(pq::kCloseStem), pq::stemPicture(pq::kCloseStem, "_sel"), "",
        [this](MenuItem*) { onClose(); }, Vec2(win.width - 60, win.height - 44), 5);
    if (close_ && pq::ui::language() == "ja") close_->setScale(1.5f);
    buildRing();
    buildMoney();
    buildRungs();
    // The first list waits under a loading notice of its own.
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(kFirstListLoading,
                                                           WNotifyManager::kLoading);
    auto ask = std::make_unique<DrawGetItemList>();
    ask->drawType = drawType_;
    // Recorded by hand because this request bypasses ask(), which sends with a different last
    // flag.
    last_ = kList;
    Send(std::move(ask), true, false);
}

void Siphon_Layer::onExit() {
    // Both timers call into this layer, so they are taken off before the base class leaves the
    // stage.
    unschedule(&Siphon_Layer::spinTick);
    unschedule(&Siphon_Layer::nextSpin);
    WMusic::shareMusic().StopBackGroundMusic();
    Layer_Frame::onExit();
}

// Must run before anything calls setStar or moves the highlight, since it sets centre_ and
// radius_, from which those positions are worked out. The start and refresh buttons are made
// disabled; showList opens them once the price and the run are known.
void Siphon_Layer::buildRing() {
    const Size win = contentSize();
    centre_ = Vec2(win.width / 2, win.height / 2);
    Ptr<Node> ring = WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), centre_, kRingBackground, -1, 1);
    start_ = WuiHelper::addSingleButton(
        this, pq::stemPicture(kStartStem), pq::stemPicture(kStartStem, "_sel"),
        pq::stemPicture(kStartStem, "_not"), [this](MenuItem*) { onStart(); }, centre_, 3);
    const Size button = start_ ? start_->contentSize() : Size(120, 120);
    if (start_) {
        WuiHelper::addSprite(start_.get(), Vec2(0.5f, 0.5f),
                             Vec2(button.width / 2, button.height / 4), kStartWord, -1, 1);
        // The row's origin is the middle of the price line, so showCurrency can centre label and
        // icon around x = 0 whatever their widths.
        costRow_ = Node::create();
        costRow_->setPosition(Vec2(button.width / 2, button.height * 2 / 3));
        start_->addChild(costRow_, 2);
        costLabel_ = Label::create("0", kFont, pq::ui::doubledFontSize(14));
        costLabel_->setColor(kWhite);
        costLabel_->setAnchorPoint(Vec2(0, 0.5f));
        costRow_->addChild(costLabel_, 1);
        costIcon_ = pq::plistSprite(kFirstCostIcon);
        if (costIcon_) {
            costIcon_->setAnchorPoint(Vec2(0, 0.5f));
            costRow_->addChild(costIcon_, 1);
        }
        start_->setEnabled(false);
    }
    const float ringWidth = ring ? ring->contentSize().width : 300;
    // Halfway between the button's edge and the ring's outer edge. With the fallback sizes, a ring
    // 300 wide and a button 120 wide, this is (150 + 60) / 2 = 105.
    radius_ = (ringWidth / 2 + button.width / 2) / 2;
    for (int k = 0; k < draw::kStars; ++k)
        setStar(k, kStarUnlit, kUnlit);
    frame_ = pq::plistSprite(kStarFrame);
    // An empty node takes the place of a missing picture, because spinTick moves frame_ without
    // checking it.
    if (!frame_) frame_ = Node::create();
    const auto [x, y] = draw::starOffset(0, radius_);
    frame_->setPosition(centre_ + Vec2(x, y));
    addChild(frame_, 6);
    highlighted_ = 0;

    refresh_ = WuiHelper::addSingleButton(
        this, pq::stemPicture(kRefreshStem), pq::stemPicture(kRefreshStem, "_sel"),
        pq::stemPicture(kRefreshStem, "_not"), [this](MenuItem*) { onRefresh(); },
        Vec2(win.width / 2, 60), 3);
    if (refresh_) {
        refresh_->setAnchorPoint(Vec2(0.5f, 1));
        refreshCaption_ = Label::create("", kFont, pq::ui::doubledFontSize(16));
        refreshCaption_->setColor(kWhite);
        refreshCaption_->setPosition(
            Vec2(refresh_->contentSize().width / 2, refresh_->contentSize().height / 2));
        refresh_->addChild(refreshCaption_, 2);
        refresh_->setEnabled(false);
    }
}

// The balance plate is put together from a left end, a middle piece stretched ninefold and a right
// end, on which the add button sits. The balance shows 0 until the list arrives.
void Siphon_Layer::buildMoney() {
    const Size win = contentSize();
    const float y = win.height - 44;
    Ptr<Node> left = WuiHelper::addSprite(this, Vec2(0, 0.5f), Vec2(60, y), kAdd1, -1, 2);
    const float leftWidth = left ? left->contentSize().width : 0;
    if (Ptr<Node> middle =
            WuiHelper::addSprite(this, Vec2(0, 0.5f), Vec2(60 + leftWidth, y), kAdd2, -1, 2))
        middle->setScaleX(9);
    WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(leftWidth + 240, y), kAdd3, -1, 2);
    balanceLabel_ = Label::create("0", kFont, pq::ui::doubledFontSize(12));
    balanceLabel_->setColor(kWhite);
    balanceLabel_->setPosition(Vec2(60 + leftWidth + 90, y));
    addChild(balanceLabel_, 3);
    if (Ptr<MenuItemSprite> add = WuiHelper::addSingleButton(
            this, kAddButton, kAddButtonSel, "", [this](MenuItem*) { onAdd(); },
            Vec2(leftWidth + 240, y), 4))
        (void)add;
    moneyIcon_ = WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(65, y), kFirstCostIcon, -1, 3);
}

void Siphon_Layer::buildRungs() {
    const Size win = contentSize();
    Ptr<Menu> menu = Menu::create();
    // With the menu at the origin, the items' positions are plain layer coordinates.
    menu->setPosition(Vec2(0, 0));
    addChild(menu, 3);
    for (int k = 0; k < draw::kStars; ++k) {
        Ptr<MenuItemSprite> item = pq::plistItem(kRungNormal, kRungSelected, kRungDisabled,
                                                 [this, k](MenuItem*) { onRung(k); });
        // A rung whose pictures are missing stays null in rungs_, which is why the other methods
        // check the pointer before using it.
        if (!item) continue;
        const Size size = item->contentSize();
        const auto [dx, dy] = draw::rungOffset(k, win.width, size.width, size.height);
        item->setPosition(Vec2(win.width / 2 + dx, win.height / 2 - 45 + dy));
        item->setEnabled(false);
        menu->addChild(item);
        rungs_[static_cast<size_t>(k)] = item;
        // Needs rungs_[k] filled in first, because markRung looks the item up there and returns at
        // once when it is null.
        markRung(k, false);
    }
}

// Sets both the look of a rung and whether it can be touched, so a rung can be claimed exactly
// when it is marked reached. The plate is replaced rather than changed, and rungContent_ keeps the
// current one because spinStopped aims the flying star at it.
void Siphon_Layer::markRung(int k, bool reached) {
    MenuItemSprite* item = rungs_[static_cast<size_t>(k)].get();
    if (!item) return;
    item->setEnabled(reached);
    const Size size = item->contentSize();
    Ptr<Node>& plate = rungContent_[static_cast<size_t>(k)];
    if (plate) plate->removeFromParent(true);
    plate = pq::plistSprite(reached ? kPlateReached : kPlateAhead);
    if (!plate) plate = Node::create();
    plate->setPosition(Vec2(size.width / 2, size.height - 20));
    item->addChild(plate, 4);
    const Size p = plate->contentSize();
    WuiHelper::addLabelzorder(plate.get(), itoa(k + 1), Vec2(p.width / 2, p.height / 2), kBlack,
                              Vec2(0.5f, 0.5f), 12, 1);
    // Centred on the middle of the plate's right edge, the same point spinStopped converts into
    // target_, so a flying star lands on this one.
    if (Ptr<Node> star =
            WuiHelper::addSprite(plate.get(), Vec2(0.5f, 0.5f), Vec2(p.width, p.height / 2),
                                 reached ? kStarUnlit : kStarAhead, -1, 1))
        star->setScale(0.5f);
}

// Replaces the star's node and records its state together. The picture and the state are separate
// arguments because a star can look hit while its state is still the old one. It sits at depth 5,
// just under the running highlight at 6.
void Siphon_Layer::setStar(int k, const char* picture, int state) {
    Ptr<Node>& star = stars_[static_cast<size_t>(k)];
    if (star) star->removeFromParent(true);
    star = pq::plistSprite(picture);
    if (!star) star = Node::create();
    const auto [x, y] = draw::starOffset(k, radius_);
    star->setPosition(centre_ + Vec2(x, y));
    addChild(star, 5);
    states_[static_cast<size_t>(k)] = state;
}

// Called after a list and after the miss box is answered; it redraws the price on the start
// button, the currency icon and the balance from the fields.
void Siphon_Layer::showCurrency() {
    const std::string icon = kUi + currencyIcon_;
    if (costRow_) {
        if (costIcon_) costIcon_->removeFromParent(true);
        costIcon_ = currencyIcon_.empty() ? nullptr : pq::plistSprite(icon);
        costLabel_->setString(itoa(cost_));
        float width = costLabel_->contentSize().width;
        if (costIcon_) {
            costIcon_->setAnchorPoint(Vec2(0, 0.5f));
            costRow_->addChild(costIcon_, 1);
            // Icon, a gap of 5 and label are centred as one. With an icon 30 wide and a label 40
            // wide the total is 75: the icon starts at -37.5 and the label at -37.5 + 30 + 5 =
            // -2.5.
            width += 5 + costIcon_->contentSize().width;
            costIcon_->setPosition(Vec2(-width / 2, 0));
            costLabel_->setPosition(Vec2(-width / 2 + costIcon_->contentSize().width + 5, 0));
        } else {
            costLabel_->setPosition(Vec2(-width / 2, 0));
        }
    }
    if (!currencyIcon_.empty()) {
        // The old icon's position is read before it is removed, so the new one takes the same
        // place.
        const Vec2 at = moneyIcon_ ? moneyIcon_->position() : Vec2(65, contentSize().height - 44);
        if (moneyIcon_) moneyIcon_->removeFromParent(true);
        moneyIcon_ = WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), at, icon, -1, 3);
    }
    balanceLabel_->setString(itoa(balance_));
}

// What a reply does ------------------------------------------------------------------------------

void Siphon_Layer::InitProtocol() {
    on<DrawGetItemListOk>([this](DrawGetItemListOk& list) { showList(list); });
    on<DrawOk>([this](DrawOk& drawn) { onDrawn(drawn); });
    on<PurchaseBuySuccess>([this](PurchaseBuySuccess& recharge) {
        // A recharge changes diamonds, so the balance of a gold or medal draw is left alone.
        if (drawType_ != draw::kDiamondType) return;
        // The result carries the role's new diamond total: read from it, the balance does not
        // depend on whether the purchase processor has written it into the record yet.
        balance_ = recharge.diamonds;
        if (balanceLabel_) balanceLabel_->setString(itoa(balance_));
    });
}

bool Siphon_Layer::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) {
        // An error never reaches the handlers that would otherwise take the loading notice away.
        endLoading();
        // A refused draw leaves the ring as it was: the player may try again.
        if (last_ == kDraw && !busy_) enableStartIfOpen();
        return false;
    }
    return Layer_Frame::OnReceiveCallback(message);
}

// Remembers the kind of request before sending it: the reply handling reads last_ to tell a
// refused draw from other errors and a claim's list from an ordinary one.
void Siphon_Layer::ask(std::unique_ptr<AbstractData> request, Request kind) {
    last_ = kind;
    Send(std::move(request), true, true);
}

// Takes the whole state from the server's list and rebuilds rungs and ring from it. It also serves
// as the reply to a claim, told apart by last_, which is therefore cleared only at the end.
void Siphon_Layer::showList(const DrawGetItemListOk& list) {
    endLoading();
    cost_ = list.drawPrice;
    won_ = draw::clampWon(list.position);
    reached_ = won_;
    // The message's refreshPrice is used as the number of free refreshes, with negatives taken as
    // 0, while its refreshCost is the price of a paid one.
    freeRefreshes_ = std::max(list.refreshPrice, 0);
    refreshPrice_ = list.refreshCost;
    currencyIcon_ = list.currencyIcon;
    balance_ = list.balance;
    if (refresh_) refresh_->setEnabled(draw::canRefresh(won_));
    // The icons, names and counts are parallel lists, so one row count is worked out from all
    // three sizes. Rungs from that count on lose their old prize and text and stay disabled.
    const size_t rows = draw::prizeRows(list.icons.size(), list.names.size(), list.counts.size());
    for (size_t k = 0; k < size_t(draw::kStars); ++k) {
        MenuItemSprite* item = rungs_[k].get();
        if (!item) continue;
        if (Node* old = item->childByTag(1)) old->removeFromParent(true);
        rungText_[k].clear();
        // The server's position is a count, the rung index starts at 0: with three stars won,
        // rungs 0, 1 and 2 are reached.
        markRung(int(k), int(k) < won_ && k < rows);
        if (k >= rows) continue;
        Ptr<Node> prize = Node::create();
        // Tag 1 is how the next list finds this prize and removes it; without the tag, prizes
        // would pile up on the rung.
        item->addChild(prize, 3, 1);
        const Size size = item->contentSize();
        Ptr<Node> slot = WuiHelper::addSprite(prize.get(), Vec2(0, 0.5f), Vec2(20, size.height / 2),
                                              kSlot, -1, 1);
        const Size s = slot ? slot->contentSize() : Size(80, 80);
        const Vec2 slotCentre(20 + s.width / 2, size.height / 2);
        if (Ptr<Node> picture = pq::plistSprite(std::string("gameResources/") + list.icons[k])) {
            // The smaller ratio keeps the picture's shape and fits it inside the slot: 160 by 100
            // in a slot of 80 by 80 is scaled by min(0.5, 0.8) = 0.5 to 80 by 50. An empty picture
            // is not scaled, which avoids dividing by zero.
            const Size p = picture->contentSize();
            if (p.width > 0 && p.height > 0)
                picture->setScale(std::min(s.width / p.width, s.height / p.height));
            picture->setPosition(slotCentre);
            prize->addChild(picture, 2);
        }
        const std::string count = " x" + itoa(list.counts[k]);
        WuiHelper::addLabelzorder(prize.get(), count,
                                  Vec2(20 + s.width - 2, size.height / 2 - s.height / 2 + 2),
                                  kWhite, Vec2(1, 0), 10, 3);
        // The 50 taken off is 20 before the slot, 10 after it and 20 at the right edge. A rung 300
        // wide with a slot of 80 leaves 170 for the name, from 110 to 280; a very narrow rung
        // still gets 10.
        Ptr<Label> name =
            Label::create(list.names[k], kFont, pq::ui::doubledFontSize(13),
                          Size(std::max(size.width - s.width - 50, 10.f), 0), TextAlign::Left);
        name->setColor(kBlack);
        name->setAnchorPoint(Vec2(0, 0.5f));
        name->setPosition(Vec2(20 + s.width + 10, size.height / 2 - 8));
        prize->addChild(name, 2);
        // Kept for the question onRung asks before a claim.
        rungText_[k] = list.names[k] + count;
    }
    if (refreshCaption_)
        refreshCaption_->setString(
            Format(lookupClientText("E_BUTTON_SIPHON_REFRESH"), freeRefreshes_));
    showCurrency();
    if (start_) start_->setEnabled(draw::canStart(won_));
    for (int k = 0; k < draw::kStars; ++k)
        setStar(k, kStarUnlit, kUnlit);
    // The server sends only how many stars are won, not which, so the lit places on the ring are
    // picked here.
    for (int k : draw::litPositions(won_, pick))
        setStar(k, kStarLit, kLit);
    // After a claim the ring is shown empty, whatever was lit just above.
    if (last_ == kClaim) {
        for (int k = 0; k < draw::kStars; ++k)
            setStar(k, kStarUnlit, kUnlit);
        WuiHelper::showMessage(lookupClientText("E_TIP_GET_FINAL_PRIZE_SUCCESS"));
    }
    last_ = kNone;
}

void Siphon_Layer::onDrawn(const DrawOk& drawn) {
    endLoading();
    last_ = kNone;
    finalPrize_ = drawn.message;
    // The draw is paid at the old price, so this must come before cost_ takes the next one. With a
    // balance of 100, a price of 10 and a next price of 15, the balance becomes 90, not 85.
    balance_ -= cost_;
    balanceLabel_->setString(itoa(balance_));
    cost_ = drawn.drawPrice;
    const int32_t after = draw::clampWon(drawn.position);
    // Worked out before won_ is overwritten. Going from 2 stars to 4 gives 2: two spins that each
    // gain a star, then a third that misses. Going from 6 to 8 also gives 2, but the run is then
    // full and no miss follows. A position that went back counts as 0.
    toAnimate_ = std::max(0, after - won_);
    won_ = after;
    startSpin();
}

// The spin ---------------------------------------------------------------------------------------

void Siphon_Layer::startSpin() {
    busy_ = true;
    // Later spins go on from the place after the last stop, so the highlight does not jump back
    // between rounds.
    const int start = firstSpin_ ? draw::kFirstSpinStart : nextStart_;
    firstSpin_ = false;
    int states[draw::kStars];
    std::copy(states_.begin(), states_.end(), states);
    // The stop is chosen before the spin begins, from the current star states and whether a gain
    // is still to be shown. states_ must therefore be up to date: a star won in the last round has
    // to be lit by now.
    const int end = draw::spinEnd(states, toAnimate_ >= 1, pick);
    spin_.emplace(start, end);
    // Only showList enables this button again, so after a draw it stays off until the next list.
    if (refresh_) refresh_->setEnabled(false);
    if (start_) start_->setEnabled(false);
    schedule(&Siphon_Layer::spinTick, kTick);
}

void Siphon_Layer::spinTick(float dt) {
    if (!spin_) return;
    const draw::Spin::Tick tick = spin_->tick(dt);
    // A tick may pass without reaching a new star, in which case the highlight stays put. It is
    // updated before the stop is handled because flyStars takes its starting place from
    // highlighted_.
    if (tick.star) {
        highlighted_ = *tick.star;
        const auto [x, y] = draw::starOffset(highlighted_, radius_);
        frame_->setPosition(centre_ + Vec2(x, y));
    }
    if (tick.stopped) spinStopped();
}

void Siphon_Layer::spinStopped() {
    unschedule(&Siphon_Layer::spinTick);
    // Read before the reset, which destroys the spin that holds it.
    const int end = spin_->end();
    spin_.reset();
    // Wraps round the ring: a stop at star 7 makes the next spin start at 0.
    nextStart_ = (end + 1) % draw::kStars;
    // reached_ is the count of rungs already reached and so also the index of the next one. Its
    // plate's right edge is converted through world space into this layer's coordinates, since
    // plate and flying star have different parents.
    if (reached_ < draw::kStars)
        if (MenuItemSprite* item = rungs_[static_cast<size_t>(reached_)].get())
            if (Node* plate = rungContent_[static_cast<size_t>(reached_)].get())
                target_ = convertToNodeSpace(plate->convertToWorldSpace(
                    Vec2(plate->contentSize().width, plate->contentSize().height / 2)));
    if (toAnimate_ <= 0) return showMissBox();
    // Only the picture changes here; the star counts as lit once the flight begins.
    setStar(end, kStarHit, states_[static_cast<size_t>(end)]);
    flyStars();
}

// Sends five copies of the star to the next rung, one starting every 0.2 seconds, each fainter and
// drawn lower than the one before. Only the first carries the callbacks that advance the run, so
// one flight counts as one star.
void Siphon_Layer::flyStars() {
    const int end = highlighted_;
    const auto [x, y] = draw::starOffset(end, radius_);
    const Vec2 from = centre_ + Vec2(x, y);
    // A constant speed rather than a constant time: a distance of 195 takes 195 / 390 = 0.5
    // seconds.
    const float time = (target_ - from).length() / kFlySpeed;
    // The callbacks keep this reference, so the layer outlives them even if it is taken off the
    // stage.
    Ptr<Siphon_Layer> self(this);
    for (int i = 0; i < kFlyingStars; ++i) {
        Ptr<Node> star = pq::plistSprite(kStarFlying);
        if (!star) star = Node::create();
        star->setPosition(from);
        star->setOpacity(static_cast<uint8_t>((1 - 0.2f * float(i)) * 255));
        addChild(star, 15 - 3 * i);
        ActionList steps;
        steps.push_back(DelayTime::create(0.2f * float(i)));
        steps.push_back(ScaleTo::create(0.1f, 2));
        if (i == 0)
            steps.push_back(CallFunc::create([self, end] { self->setStar(end, kStarLit, kLit); }));
        steps.push_back(Spawn::create({MoveTo::create(time, target_), RotateBy::create(time, -360),
                                       ScaleTo::create(time, 0.5f)}));
        if (i == 0) steps.push_back(CallFunc::create([self] { self->sparkBurst(); }));
        steps.push_back(CallFunc::create([](Node* node) { node->removeFromParent(true); }));
        star->runAction(Sequence::create(steps));
    }
}

// Runs when the first flying star lands. The rung is marked before reached_ goes up, because until
// then reached_ is that rung's index. The next round waits 1 second, by which time the last
// trailing star, 0.8 seconds behind, has landed too.
void Siphon_Layer::sparkBurst() {
    if (reached_ < draw::kStars) markRung(reached_, true);
    ++reached_;
    if (toAnimate_ > 0) {
        --toAnimate_;
        scheduleOnce(&Siphon_Layer::nextSpin, kNextSpinDelay);
    }
    const float scale = pq::ui::contentScale();
    for (int i = 0; i < kSparks; ++i) {
        Ptr<Node> spark = pq::plistSprite(kStarFlying);
        if (!spark) continue;
        spark->setPosition(target_);
        spark->setScale(0.5f);
        spark->setOpacity(178);
        addChild(spark, 100 - 3 * i);
        // Paths 0 to 3 go up right, up left, down left and down right. With five different waits,
        // the 20 sparks use each pairing of path and wait exactly once.
        const int path = i % 4;
        float dx = float(40 + pq::random().lrand48() % 60) / scale;
        float dy = float(40 + pq::random().lrand48() % 60) / scale;
        // The height of the curve's two control points: upward sparks rise towards 100 and then
        // settle at 40 to 99, downward ones dip by 10 before falling.
        float h = 100 / scale;
        if (path == 2 || path == 3) {
            h = -10 / scale;
            dy = -dy;
        }
        if (path == 1 || path == 2) dx = -dx;
        const float wait = float(i % 5) * 0.05f;
        // Growing for 1/6 second and shrinking for 1/3 add up to the 0.5 seconds of the fade and
        // the curve, so all three end together before the spark removes itself.
        spark->runAction(Sequence::create(
            {DelayTime::create(wait),
             Spawn::create(
                 {Sequence::create({ScaleBy::create(1.f / 6, 2), ScaleBy::create(1.f / 3, 0.5f)}),
                  FadeOut::create(0.5f),
                  BezierBy::create(0.5f, {Vec2(0, h), Vec2(dx, h), Vec2(dx, dy)})}),
             CallFunc::create([](Node* node) { node->removeFromParent(true); })}));
    }
}

void Siphon_Layer::nextSpin(float) {
    // With all eight rungs reached there is no unlit star left to play for, so the closing miss is
    // skipped.
    if (reached_ < draw::kStars) return startSpin();
    showFinalBox();
}

void Siphon_Layer::showFinalBox() {
    Ptr<Siphon_Layer> self(this);
    // busy_ stays set until the box's callback runs. The start button stays off after that as
    // well, since a full run can only be claimed.
    pq::sendNotice(Format(lookupClientText("E_TIP_GET_FINAL_PRIZE"), finalPrize_),
                   WNotifyManager::kMessageBox, {lifeline(), nullptr, [this] {
                                                     if (start_) start_->setEnabled(false);
                                                     busy_ = false;
                                                 }});
}

void Siphon_Layer::showMissBox() {
    busy_ = false;
    const std::string& language = pq::ui::language();
    // In these two languages the price belongs in the first text, with the icon before it;
    // elsewhere it goes into the second, with the icon between the two. Only the text that holds
    // the price goes through Format.
    const bool front = language == "ja" || language == "pt";
    const std::string first = lookupClientText("E_TIP_RESTART_SIPHON_OR_REFRESH_FRONT");
    const std::string second = lookupClientText("E_TIP_RESTART_SIPHON_OR_REFRESH_AFTER");
    Ptr<SiphonTooltip> box = SiphonTooltip::createTipsBox(
        front ? Format(first, cost_) : first, front ? second : Format(second, cost_),
        kUi + currencyIcon_,
        front ? SiphonTooltip::kIconFirstOverSecond : SiphonTooltip::kFirstIconSecond,
        SiphonTooltip::Buttons::of(siphon("getPrize")),
        SiphonTooltip::Buttons::of(siphon("reStartSiphon")), lifeline(), [this](int code) {
            // The left and close buttons only open the start button again; a prize is claimed by
            // touching a reached rung.
            if (code == SiphonTooltip::kRight)
                onStart();
            else
                enableStartIfOpen();
            showCurrency();
        });
    addChild(box, 50);
}

void Siphon_Layer::enableStartIfOpen() {
    // A run of eight stars has no rung left to aim at: only a claim starts it again.
    if (start_) start_->setEnabled(draw::canStart(won_));
}

// What a touch does ------------------------------------------------------------------------------

void Siphon_Layer::onStart() {
    WMusic::shareMusic().PlaySound(kButtonSound, false);
    if (!draw::canStart(won_)) return;
    // Checked against the balance kept here, so a draw that cannot be paid is not sent.
    if (balance_ < cost_) return notEnough();
    auto request = std::make_unique<Draw>();
    request->drawType = drawType_;
    ask(std::move(request), kDraw);
}

void Siphon_Layer::notEnough() {
    // Coming from the miss box the button is still disabled, and the boxes below do not enable it.
    enableStartIfOpen();
    // A type without a text key of its own falls through to the medal box, which offers two places
    // to go instead of a purchase.
    if (const char* key = draw::notEnoughKey(drawType_)) {
        pq::sendNotice(lookupClientText(key), WNotifyManager::kMessageBox,
                       {lifeline(),
                        [this](int code) {
                            if (code == kOk) onAdd();
                        },
                        nullptr});
        return;
    }
    showMedalBox();
}

void Siphon_Layer::showMedalBox() {
    Ptr<SiphonTooltip> box = SiphonTooltip::createTipsBox(
        lookupClientText("E_TIP_MEDAL_NOT_ENOUGH"), "", "", SiphonTooltip::kTextOnly,
        SiphonTooltip::Buttons::of(siphon("game_lobby")),
        SiphonTooltip::Buttons::of(siphon("copy_of_adventure")), lifeline(), [](int code) {
            constexpr int kModeSceneTag = 100;
            if (code == SiphonTooltip::kLeft) pq::navigation().hall.open(kModeSceneTag);
            if (code == SiphonTooltip::kRight) pq::navigation().selectBossmap.open(kModeSceneTag);
        });
    addChild(box, 50);
}

void Siphon_Layer::onAdd() {
    WMusic::shareMusic().PlaySound(kButtonSound, false);
    if (busy_) return;
    switch (drawType_) {
    case draw::kGoldType: {
        pq::BuyDialogRequest request;
        request.buyMode = 0;
        request.iconPath = kGoldIcon;
        request.itemId = kGoldItem;
        request.shopKind = kOrdinaryShop;
        // The dialog hangs on the running scene and can outlive this layer, so the lifeline is
        // checked before this is touched. The new balance is read from the role's record, and the
        // old one is kept when there is no record.
        request.bought = [weak = lifeline(), this] {
            if (!pq::alive(weak)) return;
            if (const AccountRoleActorLoginOk* r = role()) balance_ = r->gold;
            balanceLabel_->setString(itoa(balance_));
        };
        Ptr<Node> dialog = pq::navigation().buyDialog(request);
        Scene* running = Director::instance().runningScene();
        if (!dialog || !running) return;
        const Size win = Director::instance().winSize();
        const Size size = dialog->contentSize();
        dialog->setPosition(Vec2((win.width - size.width) / 2, (win.height - size.height) / 2));
        running->addChild(dialog, 100);
        return;
    }
    case draw::kDiamondType: return openRecharge();
    case draw::kMedalType: return showMedalBox();
    default: return;
    }
}

void Siphon_Layer::openRecharge() {
    pq::navigation().payLayer.open(0);
}

void Siphon_Layer::onRefresh() {
    WMusic::shareMusic().PlaySound(kButtonSound, false);
    if (busy_) return;
    // Captures only this and is copied into the notice's callback, which runs after onRefresh has
    // returned.
    auto refresh = [this] {
        auto request = std::make_unique<DrawRefresh>();
        request->drawType = drawType_;
        ask(std::move(request), kRefresh);
    };
    // A free refresh is sent without asking; a paid one needs a confirmation first. The count is
    // not lowered here but comes anew with the next list.
    if (freeRefreshes_ > 0) return refresh();
    pq::sendNotice(Format(lookupClientText("E_TIP_REFRESH_PRIZE"), refreshPrice_),
                   WNotifyManager::kOkCancelBox,
                   {lifeline(),
                    [this, refresh](int code) {
                        if (code != kOk) return;
                        // The role is looked up when the answer comes, not when the question is
                        // asked, so tickets gained in between count. Refreshes are paid in tickets
                        // whatever the draw type, and a missing role counts as having none.
                        const AccountRoleActorLoginOk* r = role();
                        if (draw::refreshAffordable(refreshPrice_, r ? r->ticket : 0))
                            return refresh();
                        pq::sendNotice(lookupClientText("E_TIP_BALANCE_NOT_ENOUGH_REFRESH"),
                                       WNotifyManager::kOkCancelBox,
                                       {lifeline(),
                                        [this](int answer) {
                                            if (answer == kOk) openRecharge();
                                        },
                                        nullptr});
                    },
                    nullptr});
}

void Siphon_Layer::onRung(int k) {
    if (busy_) return;
    WMusic::shareMusic().PlaySound(kRungSound, false);
    // Rungs are indexed from 0 but the server's rewards from 1: touching rung 2 claims reward 3.
    pendingLevel_ = k + 1;
    pq::sendNotice(
        Format(lookupClientText("E_TIP_IS_GET_PRIZE"), rungText_[static_cast<size_t>(k)]),
        WNotifyManager::kOkCancelBox,
        {lifeline(),
         [this](int code) {
             // Done for either answer, so a player who declines can go on drawing; on a full run
             // the button stays off.
             enableStartIfOpen();
             if (code != kOk) return;
             auto claim = std::make_unique<DrawGetReward>();
             claim->rewardId = pendingLevel_;
             claim->drawType = drawType_;
             ask(std::move(claim), kClaim);
         },
         nullptr});
}

void Siphon_Layer::onClose() {
    if (busy_) return;
    WMusic::shareMusic().PlaySound(kButtonSound, false);
    // With no star won there is nothing to lose, so the layer closes without a question. Otherwise
    // only the right button leaves, and the other two return to the draw.
    if (won_ == 0) return leave();
    Ptr<SiphonTooltip> box = SiphonTooltip::createTipsBox(
        lookupClientText("E_TIP_UNHOLD_REWARD"), "", "", SiphonTooltip::kTextOnly,
        SiphonTooltip::Buttons::of(siphon("getPrize")),
        SiphonTooltip::Buttons::of(siphon("withholdPrize")), lifeline(), [this](int code) {
            if (code == SiphonTooltip::kRight) return leave();
            enableStartIfOpen();
        });
    addChild(box, 50);
}

void Siphon_Layer::leave() {
    // Holds the layer through removeFromParent, which may let go of the last other reference while
    // this method is still running.
    Ptr<Siphon_Layer> self(this);
    removeFromParent(true);
    // Must follow the removal, because onExit stops the music and would silence it again.
    WMusic::shareMusic().PlayBackGroundMusic(kMusic);
}
