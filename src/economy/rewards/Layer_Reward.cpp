/*
 * Draws the recharge-reward panel and its prize cells, and turns button presses into server
 * requests whose replies redraw it. InitData builds the nodes once and asks for the list; loadList
 * then fills the cells and counters and turns the buttons on. Claiming the chest and drawing a
 * prize send the same message with a different kind, and the reply handler in InitProtocol tells
 * the two apart by the result. A draw runs on two timers, one moving the highlight and one sending
 * the request, and both must be stopped before a prize is marked or the panel leaves.
 */
#include "economy/rewards/Layer_Reward.h"

#include "base/Format.h"
#include "core/ClientTexts.h"
#include "core/GameStateHooks.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "protocol/Columns.h"
#include "protocol/purchase/PurchaseMessages.h"
#include "protocol/reward/RewardMessages.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxSprite.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"

using namespace eng;

namespace {
constexpr const char* kChestSparkleSet = "shopEfficients";
constexpr const char* kChestSparkle = "starlight";
constexpr const char* kChestBanner = "gameResources/ui/reward/recharge_reward_888.png";
constexpr int kChestBannerFrames = 4;
constexpr eng::Size kChestBannerFrame{329, 103};
constexpr int kLoop = -1;
constexpr float kFrameDelay = 0.2f;
} // namespace

namespace {
constexpr const char* kCellBackground = "gameResources/ui/shop/Item_icon_bg.png";
constexpr const char* kDefaultPicture = "gameResources/shopitems/recharge_reward.png";
constexpr const char* kPlate = "gameResources/ui/shop/Item_icon_information.png";
constexpr const char* kDigits = "gameResources/ui/strengthen/weapon_level_number.png";
constexpr const char* kCellHighlight = "gameResources/ui/reward/item_icon_on_lotterybg.png";
constexpr const char* kResourceRoot = "gameResources/";
// The list puts this in place of an icon path when a place holds no item. A chest cell then shows
// the default picture, while a prize cell is left as it is.
constexpr const char* kNoItem = "-1";
constexpr const char* kRechargeNormal = "gameResources/ui/reward/reward_recharge.png";
constexpr const char* kRechargeSelected = "gameResources/ui/reward/reward_recharge_sel.png";
constexpr const char* kClaimNormal = "gameResources/ui/reward/button_first_charge.png";
constexpr const char* kClaimSelected = "gameResources/ui/reward/button_first_charge_sel.png";
constexpr const char* kLotteryStem = "gameResources/ui/reward/lottery";
constexpr const char* kReturnStem = "gameResources/ui/common/return";
constexpr const char* kFont = "Helvetica";
constexpr Color3B kWhite{255, 255, 255};
constexpr float kCellTextSize = 24;
constexpr int kButtonSound = 3, kHintSlot = 1, kRechargeTag = 172, kTipsZ = 100;
// At 0.2 s a step, the 3 seconds before the request make room for about 15 steps, two and a half
// rounds of the six cells.
constexpr float kStepSeconds = 0.2f, kLotterySeconds = 3;
constexpr int kDigitWidth = 24, kDigitHeight = 31;
// The first two are kinds sent in a RewardGetReward request; kChestClaimed is a result that comes
// back. Any other result is taken as a prize id.
constexpr int kChestClaim = 0, kRunLottery = 1, kChestClaimed = -1;

/// The one step counter of the lottery, shared by every panel.
int gStep = 0;

// One counter's caption picture and its position for each layout: `ja` and `pt` for those
// languages, `at` for the rest.
struct Counter {
    const char* picture;
    Vec2 at, ja, pt;
};
// The order must match the `values` array in loadList, which fills the labels by the same index.
constexpr Counter kCounters[4] = {
    {"gameResources/ui/reward/recharge_reward_diamond.png", {50, 310}, {50, 310}, {30, 330}},
    {"gameResources/ui/reward/recharge_reward_times.png", {550, 310}, {500, 310}, {500, 330}},
    {"gameResources/ui/reward/recharge_reward_accumulative.png", {50, 270}, {50, 270}, {30, 270}},
    {"gameResources/ui/reward/recharge_reward_extract.png", {550, 270}, {500, 270}, {500, 270}}};

// The width limit handed to getLimitedString for a cell's name; Japanese gets a shorter one.
int nameWidth() {
    return pq::ui::language() == "ja" ? 8 : 10;
}
} // namespace

// The prize cell --------------------------------------------------------------------------------

Ptr<RewareIcon> RewareIcon::itemWithTarget() {
    Ptr<RewareIcon> cell = Ptr<RewareIcon>::adopt(new RewareIcon());
    cell->build();
    return cell;
}

// Stacks the parts by z order: background 0, picture 1, plates 2, texts 3, highlight 4. Most parts
// start hidden or blank and the setters reveal them. A sprite that fails to load leaves its
// pointer null, so the other methods test the sprites before use.
void RewareIcon::build() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setPositionAtAnchor(true);
    Ptr<Node> background = pq::plistSprite(kCellBackground);
    // The cell takes the background's size, and the other parts are placed from it; 128 by 128
    // stands in when the background can't be loaded.
    const Size size = background ? background->contentSize() : Size(128, 128);
    setContentSize(size);
    const Vec2 centre(size.width / 2, size.height / 2);
    if (background) {
        background->setPosition(centre);
        addChild(background, 0);
    }
    // Stays hidden, so a cell that never gets an icon shows only its background. setItemIcon puts
    // a new node in its place instead of revealing this one.
    picture_ = pq::plistSprite(kDefaultPicture);
    if (picture_) {
        picture_->setPosition(centre);
        picture_->setVisible(false);
        addChild(picture_, 1);
    }
    lowerPlate_ = pq::plistSprite(kPlate);
    if (lowerPlate_) {
        lowerPlate_->setAnchorPoint(Vec2(0.5f, 0));
        lowerPlate_->setPosition(Vec2(size.width / 2, 0));
        lowerPlate_->setVisible(false);
        addChild(lowerPlate_, 2);
    }
    // The same plate picture again, flipped vertically and hung from the top edge. It is held as a
    // Sprite here because setFlipY is needed before it is stored as a plain Node.
    if (Ptr<Sprite> upper = pq::plistPicture(kPlate)) {
        upper->setFlipY(true);
        upper->setAnchorPoint(Vec2(0.5f, 1));
        upper->setPosition(Vec2(size.width / 2, size.height));
        upper->setVisible(false);
        addChild(upper, 2);
        upperPlate_ = upper;
    }
    count_ = LabelAtlas::create("", kDigits, kDigitWidth, kDigitHeight, U'0');
    if (count_) {
        count_->setAnchorPoint(Vec2(1, 0.5f));
        count_->setPosition(Vec2(size.width - 10, size.height * 2 / 3));
        count_->setVisible(false);
        addChild(count_, 3);
    }
    highlight_ = pq::plistSprite(kCellHighlight);
    if (highlight_) {
        highlight_->setPosition(centre);
        highlight_->setVisible(false);
        addChild(highlight_, 4);
    }
    nameLabel_ = Label::create("", kFont, kCellTextSize);
    nameLabel_->setColor(kWhite);
    nameLabel_->setAnchorPoint(Vec2(0.5f, 1));
    nameLabel_->setPosition(Vec2(size.width / 2 + 5, size.height));
    addChild(nameLabel_, 3);
    descLabel_ = Label::create("", kFont, kCellTextSize);
    descLabel_->setColor(kWhite);
    descLabel_->setAnchorPoint(Vec2(1, 0));
    descLabel_->setPosition(Vec2(size.width, 0));
    addChild(descLabel_, 3);
}

// An empty path gives the default picture; any other is taken relative to the resource root. The
// old picture goes even when the new one can't be loaded, which leaves the cell without one.
void RewareIcon::setItemIcon(const std::string& path) {
    // Icon paths come from the server; the resource lookup refuses any that climb out.
    Ptr<Node> picture = pq::plistSprite(path.empty() ? kDefaultPicture : kResourceRoot + path);
    if (picture_) picture_->removeFromParent(true);
    picture_ = picture;
    if (!picture_) return;
    picture_->setPosition(Vec2(contentSize().width / 2, contentSize().height / 2));
    addChild(picture_, 1);
}

// The full name is kept in name_ for the prize message, while the label shows it cut to
// nameWidth().
void RewareIcon::setItemName(const std::string& name) {
    name_ = name;
    nameLabel_->setString(WUtil::getLimitedString(name, nameWidth()));
    if (lowerPlate_) lowerPlate_->setVisible(true);
}

void RewareIcon::setItemDesc(const std::string& description) {
    descLabel_->setString(description);
    if (upperPlate_) upperPlate_->setVisible(true);
}

// Call it after setItemIcon, since the scale is worked out from the picture present at that
// moment. Callers leave out negative counts.
void RewareIcon::setItemCount(int count) {
    if (!count_) return;
    // The atlas glyph after "9" stands for ":".
    count_->setString(":" + itoa(count));
    count_->setVisible(true);
    // The count stands on the picture, its right end fixed: a long one shrinks to the room
    // from there to the picture's left edge.
    const float pictureWidth =
        picture_ ? picture_->contentSize().width * picture_->scaleX() : contentSize().width;
    // In a cell 128 wide with a picture 100 wide, the count ends at x 118 and the picture begins
    // at 14, so the room is 104. With glyphs 24 wide, ":100" takes 96 and fits; ":1000" takes 120
    // and is scaled to about 0.87.
    const float room = count_->position().x - (contentSize().width - pictureWidth) / 2;
    const float width = count_->contentSize().width;
    // Setting 1 when the text fits undoes the shrinking from an earlier, longer count, as prize
    // cells are reused. The test on room keeps the scale from becoming zero or negative.
    count_->setScale(width > room && room > 0 ? room / width : 1);
}

void RewareIcon::selected() {
    if (highlight_) highlight_->setVisible(true);
}

void RewareIcon::unselected() {
    if (highlight_) highlight_->setVisible(false);
}

bool RewareIcon::highlighted() const {
    return highlight_ && highlight_->isVisible();
}

// The panel -------------------------------------------------------------------------------------

Ptr<Layer_Reward> Layer_Reward::node() {
    Ptr<Layer_Reward> panel = Ptr<Layer_Reward>::adopt(new Layer_Reward());
    panel->setIsTouchEnabled(true, false);
    return panel;
}

void Layer_Reward::onEnter() {
    Layer_Frame::onEnter();
    WUtil::setFPS();
}

// Undoes what showing the panel set up. Stopping the timers also cancels a draw whose three
// seconds have not run out, so its request is not sent.
void Layer_Reward::onExit() {
    ZevudPassportDelegateHandler* sms = ZevudPassportDelegateHandler::GetDelegateHandler();
    // Cleared only while this panel is still the receiver, so that another object registered since
    // then keeps its place.
    if (sms->purchaseReceiver() == this) sms->SetPurchaseSMSProductDelegate(nullptr);
    stopStepping();
    WUtil::resetFPS();
    Layer_Frame::onExit();
}

void Layer_Reward::InitData() {
    // SMS purchase results come to the panel for as long as it shows.
    ZevudPassportDelegateHandler::GetDelegateHandler()->SetPurchaseSMSProductDelegate(this);
    // Registration above is repeated on each call, but the nodes are built once; a second pass
    // would add another set of cells and buttons.
    if (built_) return;
    built_ = true;
    setIsTouchEnabled(true, true);
    const Size win = Director::instance().winSize();
    setContentSize(win);
    WuiHelper::addBackGround(this, "gameResources/ui/reward/recharge_reward_bg");
    WuiHelper::addBackGround(this, "gameResources/ui/reward/banner_big");
    setContentSize(win);
    WuiHelper::addSprite(this, Vec2(0.5f, 1), Vec2(win.width / 2, win.height - 10),
                         "gameResources/ui/reward/recharge_reward_title.png", -1, 1);
    WuiHelper::addSprite(this, Vec2(0, 0.5f), Vec2(310, 504),
                         "gameResources/ui/reward/recharge_reward_get.png", -1, 1);

    const Vec2 chestAt(150, 410);
    if (Ptr<Node> light =
            WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), chestAt,
                                 "gameResources/ui/reward/recharge_reward_light.png", -1, 1))
        light->runAction(RepeatForever::create(RotateBy::create(5, 360)));
    if (Ptr<Node> chest =
            WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), chestAt,
                                 "gameResources/ui/reward/recharge_reward_chest.png", -1, 2)) {
        // The title, twinkle and banner are children of the chest and placed in its own
        // coordinates, so the 0.6 scale for Portuguese shrinks them along with it.
        const Size box = chest->contentSize();
        WuiHelper::addSprite(chest.get(), Vec2(0.5f, 0), Vec2(box.width / 2, 0),
                             "gameResources/ui/reward/recharge_reward_recharge_title.png", -1, 1);
        // The chest twinkles, and in Chinese its "888" banner flickers over its lid.
        if (Ptr<zrQoxSprite> twinkle = WAnimationManagerQox::createAnime(
                kChestSparkleSet, kChestSparkle, kLoop, kFrameDelay)) {
            twinkle->setPosition(Vec2(box.width / 2, box.height / 2));
            chest->addChild(twinkle, 2);
        }
        if (WUtil::getLanguage() == "zh-Hans")
            if (Ptr<Node> banner = pq::sheetLoop(kChestBanner, kChestBannerFrames,
                                                 kChestBannerFrame, kFrameDelay, false)) {
                banner->setAnchorPoint(Vec2(0.5f, 0.5f));
                banner->setPosition(Vec2(box.width / 2, box.height));
                chest->addChild(banner, 3);
            }
        if (pq::ui::language() == "pt") chest->setScale(0.6f);
    }

    // The chest's places stand empty until the list names its items.
    for (int i = 0; i < kChestCells; ++i)
        chest_.push_back(addChestCell(i));

    const std::string& language = pq::ui::language();
    for (int i = 0; i < 4; ++i) {
        const Counter& c = kCounters[i];
        const Vec2 at = language == "ja" ? c.ja : language == "pt" ? c.pt : c.at;
        Ptr<Node> pair = WuiHelper::addSpriteAndLabel(c.picture, "0", at);
        pair->setAnchorPoint(Vec2(0, 0));
        addChild(pair, 2);
        // addSpriteAndLabel returns the pair as one node, so the label is picked out by type and
        // kept for loadList to write the number into.
        for (const auto& child : pair->children())
            if (auto* label = dynamic_cast<Label*>(child.get())) counters_[i] = Ptr<Label>(label);
    }
    for (int i = 0; i < kPrizeCells; ++i) {
        Ptr<RewareIcon> cell = RewareIcon::itemWithTarget();
        // Centres run from x 80 to x 880 in steps of 160.
        cell->setPosition(Vec2(80 + 160.0f * float(i), 180));
        cell->unselected();
        addChild(cell, 2);
        prizes_.push_back(cell);
    }
    // The counter outlives the panel, so a new one sets it back to match the first cell, which is
    // lit next.
    gStep = 0;
    prizes_[0]->selected();

    const float scale = pq::ui::contentScale();
    recharge_ = pq::plistItem(WKVT_GLOBAL.getLocalResFile(kRechargeNormal),
                              WKVT_GLOBAL.getLocalResFile(kRechargeSelected), {}, nullptr);
    if (recharge_) {
        recharge_->setAnchorPoint(Vec2(0, 0));
        addGlobalItem(recharge_.get(), kRecharge, 30 / scale, 10 / scale);
        // The recharge and lottery buttons stay off until the first list arrives, or an error
        // reply turns them on. The return button works from the start.
        recharge_->setEnabled(false);
    }
    lottery_ = pq::stemItem(kLotteryStem, true, nullptr);
    if (lottery_) {
        lottery_->setAnchorPoint(Vec2(1, 0));
        addGlobalItem(lottery_.get(), kLottery, (win.width - 180) / scale, 10 / scale);
        lottery_->setEnabled(false);
    }
    if (Ptr<MenuItemSprite> back = pq::stemItem(kReturnStem, true, nullptr)) {
        back->setAnchorPoint(Vec2(1, 0));
        addGlobalItem(back.get(), kReturn, (win.width - 20) / scale, 10 / scale);
    }
    requestList();
}

void Layer_Reward::InitProtocol() {
    on<RewardGetRewardListOk>([this](RewardGetRewardListOk& list) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        loadList(list);
    });
    // Answers both the claim and the draw. The result is either kChestClaimed or the id of the
    // prize won.
    on<RewardGetRewardOk>([this](RewardGetRewardOk& got) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        if (got.result == kChestClaimed) {
            WuiHelper::showMessage(lookupClientText("E_SHOUCHONG_REWARD_SUCCESS"));
            // Must be done here, because loadList only ever switches the claim look on and would
            // leave the button claiming.
            setChestLook(false);
            if (recharge_) recharge_->setEnabled(true);
            requestList();
            return;
        }
        // Comes before the marking, since a later step would move the highlight off the winning
        // cell.
        stopStepping();
        RewareIcon* matched = nullptr;
        for (const Ptr<RewareIcon>& cell : prizes_) {
            // Only the first cell with the id is lit: with ids 5, 7, 7 and result 7, the second
            // cell is chosen and the third is unselected.
            if (!matched && cell->prizeId == got.result) {
                matched = cell.get();
                cell->selected();
            } else {
                cell->unselected();
            }
        }
        // A prize no cell shows leaves the buttons off until the panel is opened again.
        if (!matched) return;
        WuiHelper::showMessage(lookupClientText("E_SHOUCHONG_REWARD_TIXING") + matched->name());
        requestList();
    });
    on<PurchaseBuySuccess>([this](PurchaseBuySuccess&) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        requestList();
    });
}

// An error ends any draw in progress and gives back the buttons that runLottery turned off, so the
// player can try again. It is not passed on to Layer_Frame.
bool Layer_Reward::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        stopStepping();
        setButtonsEnabled(true);
        return false;
    }
    return Layer_Frame::OnReceiveCallback(message);
}

void Layer_Reward::requestList() {
    Send(std::make_unique<RewardGetRewardList>(), true, true);
}

// The message itself is not read; the fresh list brings the new counters and chest state.
void Layer_Reward::OnPurchaseSMSProductBuySuccess(AbstractData*) {
    requestList();
}

// Changes the button's pictures and its tag together. The tag is what onClickGlobalMenu switches
// on, so it decides whether a press recharges or claims. A picture that can't be loaded leaves the
// earlier one in place, but the tag still changes.
void Layer_Reward::setChestLook(bool claim) {
    if (!recharge_) return;
    Ptr<Node> normal =
        pq::plistSprite(WKVT_GLOBAL.getLocalResFile(claim ? kClaimNormal : kRechargeNormal));
    Ptr<Node> selected =
        pq::plistSprite(WKVT_GLOBAL.getLocalResFile(claim ? kClaimSelected : kRechargeSelected));
    if (claim) {
        if (Ptr<Node> glow = pq::sheetLoop("gameResources/ui/animation_button/button_4.png", 9,
                                           Size(287, 78), 0.1f, false)) {
            if (normal) {
                // Placing the claim picture at the glow's anchor point lays it over the animation,
                // which then serves as the normal image. Without the glow, the plain claim picture
                // is used.
                normal->setPosition(glow->anchorPointInPoints());
                glow->addChild(normal);
            }
            normal = glow;
        }
    }
    if (normal) recharge_->setNormalImage(normal.get());
    if (selected) {
        recharge_->setSelectedImage(selected.get());
        recharge_->setContentSize(selected->contentSize());
    }
    recharge_->setTag(claim ? kClaim : kRecharge);
}

// Places 0 to 3 are centred at x 360, 520, 680 and 840. The caller stores the cell in chest_.
Ptr<RewareIcon> Layer_Reward::addChestCell(int place) {
    Ptr<RewareIcon> cell = RewareIcon::itemWithTarget();
    cell->setPosition(Vec2(360 + 160.0f * float(place), 420));
    addChild(cell, 2);
    return cell;
}

// Chest cells are thrown away and made again, one for each icon up to kChestCells: two icons give
// two cells, five give four. Prize cells are kept and refilled, so their number doesn't change.
void Layer_Reward::loadList(const RewardGetRewardListOk& list) {
    for (const Ptr<RewareIcon>& cell : chest_)
        cell->removeFromParent(true);
    chest_.clear();
    const size_t chestCells = std::min(list.incentiveIcons.size(), size_t(kChestCells));
    for (size_t i = 0; i < chestCells; ++i) {
        Ptr<RewareIcon> cell = addChestCell(int(i));
        chest_.push_back(cell);
        // A list without counts leaves its chest cells empty.
        if (list.incentiveCounts.empty()) continue;
        const std::string& icon = list.incentiveIcons[i];
        if (icon == kNoItem) {
            cell->setItemIcon("");
            continue;
        }
        cell->setItemIcon(icon);
        cell->setItemName(pq::columnAt(list.incentiveNames, int64_t(i)));
        // The fallback of -1 makes a missing count look like a negative one, and in both cases no
        // number is shown.
        const int count = pq::columnAt(list.incentiveCounts, int64_t(i), -1);
        if (count >= 0) cell->setItemCount(count);
        cell->setItemDesc(pq::columnAt(list.incentiveDescriptions, int64_t(i)));
    }
    for (size_t i = 0; i < prizes_.size() && i < list.lotteryIcons.size(); ++i) {
        const std::string& icon = list.lotteryIcons[i];
        if (icon == kNoItem) continue;
        RewareIcon& cell = *prizes_[i];
        // The fallback of -2 differs from kChestClaimed, so a cell without an id isn't confused
        // with the chest result.
        cell.prizeId = pq::columnAt(list.lotteryIds, int64_t(i), -2);
        cell.setItemIcon(icon);
        cell.setItemName(pq::columnAt(list.lotteryNames, int64_t(i)));
        const int count = pq::columnAt(list.lotteryCounts, int64_t(i), -1);
        if (count >= 0) cell.setItemCount(count);
        cell.setItemDesc(pq::columnAt(list.lotteryDescriptions, int64_t(i)));
    }
    // The counters: the diamond, times, accumulated and draws captions.
    const int32_t values[4] = {list.rechargeDiamond, list.rechargeTimes, list.rechargeAccumulative,
                               list.rechargeExtract};
    for (int i = 0; i < 4; ++i)
        if (counters_[i]) counters_[i]->setString(itoa(values[i]));
    if (list.firstCharge) setChestLook(true);
    if (recharge_) recharge_->setEnabled(true);
    // Enabled even when no draw is allowed; lotteryAllowed_ is tested at the press, which then
    // explains the refusal in a tips box.
    if (lottery_) lottery_->setEnabled(true);
    lotteryAllowed_ = list.canDrawLottery;
}

// Dispatches on the button's tag. The first button reaches kRecharge or kClaim depending on what
// setChestLook last gave it.
void Layer_Reward::onClickGlobalMenu(MenuItem* item) {
    if (WKVT_GLOBAL.optionalTeach) WKVT_GLOBAL.optionalTeach->forgetDialog(kHintSlot);
    WMusic::shareMusic().PlaySound(kButtonSound);
    switch (item->tag()) {
    case kReturn: pq::navigation().island.open(pq::SceneTag::Island); return;
    case kRecharge:
        if (Scene* running = Director::instance().runningScene())
            if (Ptr<Node> pay = pq::navigation().payLayer())
                running->addChild(pay, 0, kRechargeTag);
        return;
    case kClaim: {
        auto claim = std::make_unique<RewardGetReward>();
        claim->kind = kChestClaim;
        Send(std::move(claim), true, true);
        return;
    }
    case kLottery: {
        if (lotteryAllowed_) return runLottery();
        pq::TipsBoxRequest box;
        box.message = lookupClientText("E_RECHARGE_LOTTERY");
        box.layout = 4;
        box.buttonKind = 1;
        if (Ptr<Node> tips = pq::navigation().tipsBox(box))
            if (Scene* running = Director::instance().runningScene())
                running->addChild(tips, kTipsZ);
        return;
    }
    default: return;
    }
}

void Layer_Reward::setButtonsEnabled(bool enabled) {
    if (recharge_) recharge_->setEnabled(enabled);
    if (lottery_) lottery_->setEnabled(enabled);
}

// Both buttons go off first, so that a second draw or a claim can't begin before the reply. The
// highlight keeps moving after the request is sent, until the reply or an error calls
// stopStepping.
void Layer_Reward::runLottery() {
    setButtonsEnabled(false);
    stepping_ = true;
    schedule(&Layer_Reward::step, kStepSeconds);
    scheduleOnce(&Layer_Reward::askPrize, kLotterySeconds);
}

// Lights the cell at gStep and then moves on. After cell 5 the counter stands at 6, and the next
// call wraps it to 0 before using it. A later draw in the same panel goes on from where the last
// one stopped.
void Layer_Reward::step(float) {
    if (gStep > kPrizeCells - 1) gStep = 0;
    for (int i = 0; i < int(prizes_.size()); ++i)
        i == gStep ? prizes_[size_t(i)]->selected() : prizes_[size_t(i)]->unselected();
    ++gStep;
}

// Runs once, three seconds into the draw. The prize comes back through the RewardGetRewardOk
// handler.
void Layer_Reward::askPrize(float) {
    auto draw = std::make_unique<RewardGetReward>();
    draw->kind = kRunLottery;
    Send(std::move(draw), true, true);
}

// Also called on exit and on any error reply, when there may be no draw running.
void Layer_Reward::stopStepping() {
    stepping_ = false;
    unschedule(&Layer_Reward::step);
    unschedule(&Layer_Reward::askPrize);
}
