/*
 * Builds the gift panel, asks the server for the gift list and fills the panel when the list
 * arrives. `loadData` copies the list's columns, rebuilds the five boxes, works out today's box
 * and opens it through `onLookRewardClick`, the same path a press takes. That method decides
 * whether the receive button is live, from `currentDay_` and `received_`. A claim changes
 * `received_` only through the server's answer, so both reply handlers and the box presses share
 * that state.
 */
#include "economy/rewards/DailyRewardsLayer.h"

#include "core/ClientTexts.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "economy/rewards/RewardCell.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "protocol/task/TaskMessages.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"

using namespace eng;
namespace rewards = pq::rewards;

namespace {
constexpr const char* kPanel = "gameResources/ui/daily_rewards/bg.png";
constexpr const char* kTitle = "gameResources/ui/daily_rewards/daily_rewards.png";
constexpr const char* kDays = "gameResources/ui/daily_rewards/daily_rewards_days.png";
constexpr const char* kBoxClosed = "gameResources/ui/daily_rewards/gift_box_2.png";
constexpr const char* kBoxOpen = "gameResources/ui/daily_rewards/gift_box_1.png";
constexpr const char* kReceive = "gameResources/ui/daily_rewards/receive_reward_nor.png";
constexpr const char* kReceiveSel = "gameResources/ui/daily_rewards/receive_reward_sel.png";
constexpr const char* kReceiveNot = "gameResources/ui/daily_rewards/receive_reward_not.png";
constexpr const char* kDayTexts[DailyRewardsLayer::kBoxes] = {
    "E_DAILYREWARDS_ONE", "E_DAILYREWARDS_TWO", "E_DAILYREWARDS_THREE", "E_DAILYREWARDS_FOUR",
    "E_DAILYREWARDS_FIVE"};
/// The boxes' x from the panel's centre, and the heights from it (pixels).
constexpr float kBoxX[DailyRewardsLayer::kBoxes] = {-328, -210, -60, 125, 329};
// Rises are measured up from the panel's centre and the drop down from it, so boxes stand 60
// above, captions 16 above and items 70 below.
constexpr float kBoxRise = 60, kCaptionRise = 16, kItemsDrop = 70;
constexpr float kTitleDrop = 100, kReceiveY = 130;
constexpr Vec2 kCloseAt{818, 498};
constexpr float kCaptionSize = 15;
constexpr Color3B kBlack{0, 0, 0};
constexpr int kButtonSound = 3;
constexpr int kHighlightZ = 2, kItemZ = 3;
/// The name's width in every language: four Chinese characters.
constexpr int kNameWidth = 8;
constexpr int kIslandPage = 1;
} // namespace

Ptr<DailyRewardsLayer> DailyRewardsLayer::node() {
    return Ptr<DailyRewardsLayer>::adopt(new DailyRewardsLayer());
}

void DailyRewardsLayer::onEnter() {
    WuiHelper::setPageId(kPageId);
    const Size win = Director::instance().winSize();
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setPositionAtAnchor(true);
    setIsTouchEnabled(true, true);
    WuiHelper::addMessageBox(this, kPanel);
    setPosition(Vec2(win.width / 2, win.height / 2));
    // Read after the panel picture is added, because the title and the receive button are placed
    // from this size.
    const Size size = contentSize();

    if (Ptr<Node> title = pq::plistSprite(kTitle)) {
        title->setAnchorPoint(Vec2(0.5f, 1));
        title->setPositionInPixels(Vec2(size.width / 2, size.height - kTitleDrop));
        addChild(title, 1);
    }
    Ptr<Menu> menu = Menu::create();
    menu->setPosition(Vec2(0, 0));
    addChild(menu, kItemZ);
    receive_ = pq::plistItem(kReceive, kReceiveSel, kReceiveNot,
                             [this](MenuItem* item) { onAcceptAwardClick(item); });
    if (receive_) {
        receive_->setPositionInPixels(Vec2(size.width / 2, kReceiveY));
        // Disabled until a list arrives: `dayKey_`, which a claim has to carry, is filled by
        // `loadData`.
        receive_->setEnabled(false);
        menu->addChild(receive_);
    }
    if (Ptr<MenuItemSprite> close =
            pq::stemItem(pq::kCloseStem, true, [this](MenuItem* item) { onCloseClick(item); })) {
        close->setPositionInPixels(kCloseAt);
        pq::enlargeCloseForJapanese(close.get());
        menu->addChild(close);
    }

    Layer_Frame::onEnter();
    // Requested last, so the receive button already exists when the reply reaches `loadData`.
    Send(std::make_unique<TaskGetEverydayRewardList>(), false, true);
}

void DailyRewardsLayer::InitProtocol() {
    on<TaskSendEverydayRewardList>([this](TaskSendEverydayRewardList& list) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        loadData(list);
    });
    on<TaskReceivedRewardOk>([this](TaskReceivedRewardOk&) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        if (receive_) receive_->setEnabled(false);
        // Remembered as well as disabling the button, because `onLookRewardClick` sets the button
        // anew at each press and would otherwise offer today's gift again.
        received_ = true;
        WuiHelper::showMessage(lookupClientText("E_DAILYREWARD_RECEIVESUCCESS"));
    });
}

bool DailyRewardsLayer::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        // A refused claim may be tried again.
        if (message->main == TaskReceivedReward::kMain &&
            message->sub == TaskReceivedReward::kSub) {
            // The main and sub numbers are compared so that an error answering some other request,
            // such as the list, leaves the claim state alone.
            received_ = false;
            if (receive_) receive_->setEnabled(true);
        }
        return false;
    }
    return Layer_Frame::OnReceiveCallback(message);
}

void DailyRewardsLayer::loadData(const TaskSendEverydayRewardList& list) {
    // Copied into members because the boxes are pressed long after the message has been handled,
    // and each press reads these columns again.
    perBox_ = list.dayItemCounts;
    names_ = list.itemNames;
    icons_ = list.itemIcons;
    counts_ = list.itemCounts;
    const Size size = contentSize();
    const Vec2 centre(size.width / 2, size.height / 2);

    // A second list replaces the boxes of the first.
    for (const Ptr<Node>& box : boxes_)
        if (box) box->removeFromParent(true);
    boxes_.clear();
    if (highlight_) highlight_->removeFromParent(true);
    highlight_ = nullptr;

    if (Ptr<Node> strip = pq::plistSprite(kDays)) {
        strip->setPositionInPixels(centre + Vec2(0, kBoxRise));
        addChild(strip, 1);
        // The strip, the menu and the captions all go into `boxes_`, whatever their kind, so the
        // loop above can take them down when another list comes. Removing the menu takes its box
        // buttons with it.
        boxes_.push_back(strip);
    }
    Ptr<Menu> menu = Menu::create();
    menu->setPosition(Vec2(0, 0));
    addChild(menu, 1);
    boxes_.push_back(menu);
    // Boxes count from 1 in tags, presses and `currentDay_`, and from 0 in the arrays. Box 3 uses
    // `kBoxX[2]`, -60, and so stands 60 pixels left of the centre.
    for (int k = 1; k <= kBoxes; ++k) {
        const float x = centre.x + kBoxX[k - 1];
        if (Ptr<MenuItemSprite> box = pq::plistItem(
                kBoxClosed, kBoxOpen, kBoxClosed, [this, k](MenuItem*) { onLookRewardClick(k); })) {
            box->setPositionInPixels(Vec2(x, centre.y + kBoxRise));
            menu->addChild(box, 0, k);
        }
        Ptr<Label> caption = WuiHelper::addLabel(this, lookupClientText(kDayTexts[k - 1]),
                                                 Vec2(x, centre.y + kCaptionRise), kBlack,
                                                 Vec2(0.5f, 0.5f), kCaptionSize);
        boxes_.push_back(caption);
    }

    const rewards::GiftDay today = rewards::currentGiftDay(list.dayNumbers, list.currentFlags);
    dayKey_ = today.key;
    currentDay_ = today.day;
    // The open-box picture is laid over today's closed one, at z 2 above the menu's 1. For day 4
    // it stands at `kBoxX[3]`, 125 pixels right of the centre.
    highlight_ = pq::plistSprite(kBoxOpen);
    if (highlight_) {
        highlight_->setPositionInPixels(
            Vec2(centre.x + kBoxX[currentDay_ - 1], centre.y + kBoxRise));
        addChild(highlight_, kHighlightZ);
    }
    // Must be set, like `currentDay_`, before the call below, which reads both to decide on the
    // receive button.
    received_ = list.received;
    onLookRewardClick(currentDay_);
}

// Takes down the cells of the box shown before. Entries can be null where a picture could not be
// made, hence the tests before removal.
void DailyRewardsLayer::clearShown() {
    for (const Ptr<Node>& node : items_)
        if (node) node->removeFromParent(true);
    for (const Ptr<Node>& node : backgrounds_)
        if (node) node->removeFromParent(true);
    items_.clear();
    backgrounds_.clear();
}

void DailyRewardsLayer::onLookRewardClick(int k) {
    // The method is public, so numbers outside 1 to 5 are turned away before anything shown is
    // cleared.
    if (k < 1 || k > kBoxes) return;
    clearShown();
    shownBox_ = k;
    // Only today's box can be claimed, and only once. With `currentDay_` 2 and nothing received,
    // box 2 enables the button and box 4 disables it; after a successful claim box 2 disables it
    // too.
    if (receive_) receive_->setEnabled(k == currentDay_ && !received_);
    const std::vector<rewards::RewardItem> items =
        rewards::flattenedRow(perBox_, size_t(k - 1), names_, icons_, counts_, kItemPlaces);
    const Size size = contentSize();
    for (size_t j = 0; j < items.size(); ++j) {
        // The offset depends on the number of items as well as on the index, so the row has to be
        // fetched in full before the first cell is placed.
        const Vec2 at(size.width / 2 + rewards::rowOffset(j, items.size()),
                      size.height / 2 - kItemsDrop);
        Ptr<Node> background;
        items_.push_back(
            rewards::addRewardCell(this, at, items[j], kNameWidth, true, kItemZ, &background));
        // Pushed once per item, null or not, so `items_` and `backgrounds_` keep the same length
        // and the same indexes.
        backgrounds_.push_back(background);
    }
}

void DailyRewardsLayer::onAcceptAwardClick(Node*) {
    WMusic::shareMusic().PlaySound(kButtonSound);
    auto claim = std::make_unique<TaskReceivedReward>();
    // The key comes from the list and not from `shownBox_`, so a claim names today's gift
    // whichever box was opened last.
    claim->rewardKey = dayKey_;
    Send(std::move(claim), false, true);
    // Disabled as soon as the claim is sent, so a quick second press sends nothing. `received_`
    // waits for the server's confirmation, and a refusal enables the button again.
    if (receive_) receive_->setEnabled(false);
}

void DailyRewardsLayer::onCloseClick(Node*) {
    WuiHelper::setPageId(kIslandPage);
    WMusic::shareMusic().PlaySound(kButtonSound);
    // Kept last: the parent may hold the only reference, so the layer may be gone once this
    // returns.
    removeFromParent(true);
}
