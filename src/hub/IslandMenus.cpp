// The island's two feature menus: the small left menu (rankings, bulletin board, lottery) and
// the scrolling right column, whose world-boss and challenge entries light up and move to the
// top while those events are open.
#include "hub/InfoCenterLayer.h"
#include "hub/IslandState.h"
#include "hub/Scene_IsLand.h"

#include "core/Navigation.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Ease.h"
#include "engine/InstantActions.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "protocol/system/SystemMessages.h"
#include "ui/Pictures.h"
#include "ui/WuiScrollMenu.h"

using namespace pq::island;

namespace {

constexpr const char* kFolder = "gameResources/ui/island/";
constexpr float kLeftMenuX = 80;
constexpr float kItemGap = 20;
constexpr float kRightMenuX = 880;
constexpr float kRightMenuWidth = 160;
constexpr float kRightMenuInset = 120;
// Lifts the column's centre above the middle of the window; buildRightMenu adds it to half the
// window height.
constexpr float kRightMenuRaise = 30;
constexpr float kDropTime = 1;
constexpr int kPopupZ = 3;
constexpr int kInviteZ = 100;
constexpr float kLightTurnTime = 0.75f;
constexpr float kGlowScale = 0.9f;
// Frame size of the glow sheets, and also the holder's size in glowBehind when the icon picture
// cannot be made.
constexpr eng::Size kGlowFrame{137, 133};
// Also the glow of the challenge entry while it is lit, through switchKingBattleBtnState.
constexpr const char* kRechargeGlow = "gameResources/ui/island/icon_recharge_reward_an.png";
// Also the glow of the world-boss entry while it is lit, through switchWorldBossBtnState.
constexpr const char* kAwardGlow = "gameResources/ui/island/icon_iconaward_an.png";
constexpr const char* kEntryLight = "gameResources/ui/island/icon_world_boss_light.png";

/// Popups and overlays on the running scene while which the right menu does not switch.
constexpr int kBlockingSceneTags[] = {108, 109, 141, 139, 172, 137, 111, 173,
                                      135, 180, 167, 151, 152, 153, 154, 155};
/// The same among the hub's own children.
constexpr int kBlockingHubTags[] = {142, 143, 195, 162, 196, 198, 199, 200};
/// The tutorial reward list, on the hub's parent.
constexpr int kRewardListTag = 111;

enum LeftEntry { Rankings, Bulletin, Lottery };

// Joins stem, state and extension: "icon_ranking" with "_sel" gives "icon_ranking_sel.png", and
// without a state "icon_ranking.png".
std::string picture(const std::string& stem, const char* state = "") {
    return stem + state + ".png";
}

/// A glow sheet playing behind an icon, as the entry's normal picture.
eng::Ptr<eng::Node> glowBehind(const char* sheet, const std::string& icon) {
    eng::Ptr<eng::Node> glow = pq::sheetLoop(sheet, 3, kGlowFrame, 0.1f, true);
    // Null tells the caller that there is no glow: buildRightMenu then keeps the picture it has,
    // and light falls back to the plain one.
    if (!glow) return nullptr;
    auto holder = eng::Node::create();
    eng::Ptr<eng::Node> plain = pq::plistSprite(icon);
    // The holder takes the icon's size, not the glow's, so both can be centred on the same point
    // and the glow may reach past the edges.
    const eng::Size size = plain ? plain->contentSize() : kGlowFrame;
    holder->setContentSize(size);
    glow->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    glow->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    glow->setScale(kGlowScale);
    // The glow is added before the icon so that the icon is drawn over it.
    holder->addChild(glow);
    if (plain) {
        plain->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        plain->setPosition(eng::Vec2(size.width / 2, size.height / 2));
        holder->addChild(plain);
    }
    return holder;
}

} // namespace

// The left menu --------------------------------------------------------------------------------

void Scene_IsLand::buildLeftMenu() {
    // The menu is built once. A later call changes nothing, so whether the lottery is offered is
    // settled by the island state kept at the first call.
    if (leftMenu_) return;
    const bool lottery = leftMenuHasLottery(keptState());
    std::vector<eng::Ptr<eng::MenuItem>> items;
    // An entry whose pictures cannot be made is left out, and the alignment below then closes the
    // gap. The entry number is captured by value because the callback outlives this method.
    auto add = [&](const char* icon, int which) {
        const std::string stem = kFolder + std::string(icon);
        if (auto item = pq::plistItem(picture(stem), picture(stem, "_sel"), picture(stem, "_not"),
                                      [this, which](eng::MenuItem*) { onLeftEntry(which); }))
            items.push_back(item);
    };
    add("icon_ranking", Rankings);
    add("icon_messag", Bulletin);
    if (lottery) add("icon_lottery", Lottery);
    leftMenu_ = eng::Menu::create(items);
    leftMenu_->alignItemsVertically(kItemGap);
    leftMenu_->setPosition(
        eng::Vec2(kLeftMenuX, leftMenuY(WUtil::GetWindowSizeInPixels().height, lottery)));
    addChild(leftMenu_, kPopupZ);
}

void Scene_IsLand::onLeftEntry(int which) {
    switch (which) {
    case Rankings: return onRankingClick();
    case Bulletin: return onXinXiZhongXinClick();
    case Lottery: return onLotteryClick();
    }
}

void Scene_IsLand::onRankingClick() {
    if (eng::Ptr<eng::Node> panel = pq::navigation().rankings())
        addChild(panel, kPopupZ, kRankingsTag);
}

void Scene_IsLand::onXinXiZhongXinClick() {
    // An empty text makes the board ask for the bulletin itself.
    if (eng::Ptr<InfoCenterLayer> board = InfoCenterLayer::layerWithString("", true))
        addChild(board, kPopupZ, kBulletinTag);
}

void Scene_IsLand::onLotteryClick() {
    pq::navigation().lottery.open();
}

// The right menu -------------------------------------------------------------------------------

bool Scene_IsLand::menuSwitchBlocked() const {
    // While entries are still falling, their positions are in motion, so the order must not change
    // until the last has landed.
    if (dropIns_ > 0) return true;
    if (eng::Scene* running = eng::Director::instance().runningScene())
        for (int tag : kBlockingSceneTags)
            if (running->childByTag(tag)) return true;
    for (int tag : kBlockingHubTags)
        if (childByTag(tag)) return true;
    // The reward list hangs on the hub's parent, where openRewardList adds it, so neither of the
    // two searches above would find it.
    if (eng::Node* parent = this->parent())
        if (parent->childByTag(kRewardListTag)) return true;
    return false;
}

void Scene_IsLand::createScrollMenuRight(int mode) {
    // A blocked call drops its mode without storing it, so the caller has to call again once the
    // popup has gone.
    if (menuSwitchBlocked()) return;
    // The call that finds no menu only builds it and leaves the mode unapplied and rightMode_
    // unchanged; lights and order come from a later call.
    if (!rightMenu_) {
        buildRightMenu();
        return;
    }
    eng::MenuItemSprite* worldBoss = nullptr;
    eng::MenuItemSprite* challenge = nullptr;
    // Entries are found by the tag buildRightMenu gave them, not by position, because earlier
    // switches may have moved them. One that was never built stays null and is skipped below.
    for (const auto& child : rightMenu_->children()) {
        if (child->tag() == WorldBoss) worldBoss = dynamic_cast<eng::MenuItemSprite*>(child.get());
        if (child->tag() == Challenge) challenge = dynamic_cast<eng::MenuItemSprite*>(child.get());
    }
    const int count = static_cast<int>(rightMenu_->childCount());
    const ModeSwaps swaps = modeSwaps(mode, count);
    // The position is looked up again for each exchange, because the first may have moved the
    // other entry. If the world boss at 5 trades places with the challenge at 0, the challenge is
    // then found at 5.
    auto indexOf = [&](eng::Node* node) -> int {
        const auto& children = rightMenu_->children();
        for (size_t i = 0; i < children.size(); ++i)
            if (children[i].get() == node) return static_cast<int>(i);
        return -1;
    };
    // A negative target means the entry stays where it is. The upper bound is not checked here, so
    // modeSwaps must keep its targets below the count it is given.
    auto exchange = [&](eng::Node* node, int with) {
        const int at = indexOf(node);
        if (at >= 0 && with >= 0) rightMenu_->exchangeChildren(size_t(at), size_t(with));
    };
    if (worldBoss) {
        switchWorldBossBtnState(worldBoss, swaps.worldBossLit);
        exchange(worldBoss, swaps.worldBossWith);
    }
    if (challenge) {
        switchKingBattleBtnState(challenge, swaps.challengeLit);
        exchange(challenge, swaps.challengeWith);
    }
    rightMode_ = mode;
}

void Scene_IsLand::buildRightMenu() {
    const SystemGetIslandStateOk& state = keptState();
    const float H = WUtil::GetWindowSizeInPixels().height;
    rightMenu_ = WuiScrollMenu::node();
    // The clip window is centred on the menu's position by an offset of half its size. With a
    // window height of 960 it is 160 by 840, its corner lies at (-80, -420) and the menu stands at
    // y 510.
    const eng::Size clip(kRightMenuWidth, H - kRightMenuInset);
    rightMenu_->setContentSize(clip);
    rightMenu_->setClipContentSize(clip);
    rightMenu_->setClipPosition(eng::Vec2(-kRightMenuWidth / 2, -clip.height / 2));
    rightMenu_->setPosition(eng::Vec2(kRightMenuX, H / 2 + kRightMenuRaise));
    addChild(rightMenu_, kPopupZ);

    for (const RightEntry& entry : rightEntries(state, level_, reborn_)) {
        const std::string stem = kFolder + entry.image;
        // A closed entry shows its grey picture in every state.
        auto item = entry.open
                        ? pq::plistItem(picture(stem), picture(stem, "_sel"), picture(stem, "_not"),
                                        nullptr)
                        : pq::plistItem(picture(stem), picture(stem), picture(stem), nullptr);
        if (!item) continue;
        // The callback runs long after this loop, so it owns a copy of the entry instead of
        // referring to the loop variable. Closed entries get the callback too, which means that a
        // handler with a level requirement has to test it at the tap.
        const RightEntry copy = entry;
        item->setCallback([this, copy](eng::MenuItem*) { onRightEntry(copy); });
        // Two entries can glow: the first recharge while its reward is ready, and the sign-in
        // while an icon award is ready and attendance has not been seen.
        const bool glows =
            (entry.tag == FirstRecharge && state.rechargeRewardReady) ||
            (entry.tag == SignIn && state.iconAwardReady && !WKVT_GLOBAL.attendanceSeen);
        if (glows) {
            // The size is saved before the picture is swapped and restored afterwards, so the glow
            // cannot alter the space the entry takes in the column.
            const eng::Size size = item->contentSize();
            if (eng::Ptr<eng::Node> glow = glowBehind(
                    entry.tag == FirstRecharge ? kRechargeGlow : kAwardGlow, picture(stem))) {
                item->setNormalImage(glow);
                item->setContentSize(size);
            }
            item->setEnabled(true);
        }
        if (entry.tag == WorldBoss || entry.tag == Challenge) {
            // The light starts hidden but turns from the beginning, one full turn in 0.75 seconds.
            // Method light finds it by its tag and only has to show or hide it; z -1 keeps it
            // behind the entry's pictures.
            if (eng::Ptr<eng::Node> lightNode = pq::plistSprite(kEntryLight)) {
                const eng::Size size = item->contentSize();
                lightNode->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                lightNode->setPosition(eng::Vec2(size.width / 2, size.height / 2));
                lightNode->setVisible(false);
                lightNode->runAction(
                    eng::RepeatForever::create(eng::RotateBy::create(kLightTurnTime, -360)));
                item->addChild(lightNode, -1, kEntryLightTag);
            }
        }
        rightMenu_->addChild(item, 0, entry.tag);
    }
    // Alignment has to come before the drop-in, which works out its distance from the final
    // positions.
    rightMenu_->alignItemsVerticallyWithPadding(kItemGap, true);
    // Hidden until runScrollAction has entries to drop; a column without entries therefore stays
    // invisible.
    rightMenu_->setVisible(false);
    runScrollAction(rightMenu_);
}

void Scene_IsLand::runScrollAction(WuiScrollMenu* menu) {
    // A second start during a drop-in would shift the entries again from halfway and overwrite the
    // count of those still falling.
    if (!menu || dropIns_ > 0 || menu->childCount() == 0) return;
    const auto& children = menu->children();
    eng::Node* top = children.front().get();
    eng::Node* bottom = children.back().get();
    // The span from first to last entry, less one entry height. Three entries 100 high at y 240,
    // 120 and 0 give 140, so each starts 140 above its place and falls back by the same amount.
    const float distance = top->positionY() - bottom->positionY() - top->contentSize().height;
    // Counts the entries still falling. It is set before the actions start, and each landing takes
    // one off, so the menu stays blocked until the last one is down.
    dropIns_ = static_cast<int>(children.size());
    menu->setVisible(true);
    // The callbacks hold a weak lifeline and test it first, because the captured this is not valid
    // once the scene is gone.
    pq::WeakLifeline owner = lifeline();
    for (const auto& child : children) {
        child->setPosition(child->position() + eng::Vec2(0, distance));
        child->runAction(eng::Sequence::create(
            {eng::Ease::create(eng::EaseCurve::BounceOut,
                               eng::MoveBy::create(kDropTime, eng::Vec2(0, -distance))),
             eng::CallFunc::create([this, owner] {
                 if (pq::alive(owner)) runScrollCallfuncN();
             })}));
    }
}

void Scene_IsLand::runScrollCallfuncN() {
    // The test keeps the count from going below zero if a landing is reported when none is
    // expected.
    if (dropIns_ > 0) --dropIns_;
}

// Turns an entry's lit look on or off in two parts: the rotating light is shown or hidden, and the
// normal picture is rebuilt with or without the glow. Any tag other than WorldBoss selects the
// "icon_king" picture, so only the world-boss and challenge entries belong here.
void Scene_IsLand::light(eng::MenuItemSprite* item, bool on, const char* glowSheet) {
    if (!item) return;
    if (eng::Node* lightNode = item->childByTag(kEntryLightTag)) lightNode->setVisible(on);
    const std::string stem =
        kFolder + std::string(item->tag() == WorldBoss ? "icon_world_boss" : "icon_king");
    const eng::Size size = item->contentSize();
    eng::Ptr<eng::Node> normal = on ? glowBehind(glowSheet, picture(stem)) : nullptr;
    // Serves both the unlit state and a glow sheet that could not be loaded. If the plain picture
    // fails as well, the entry keeps the one it has.
    if (!normal) normal = pq::plistSprite(picture(stem));
    if (!normal) return;
    item->setNormalImage(normal);
    item->setContentSize(size);
}

void Scene_IsLand::switchWorldBossBtnState(eng::MenuItemSprite* item, bool on) {
    light(item, on, kAwardGlow);
}

void Scene_IsLand::switchKingBattleBtnState(eng::MenuItemSprite* item, bool on) {
    light(item, on, kRechargeGlow);
}

void Scene_IsLand::onRightEntry(const RightEntry& entry) {
    // A tag without a case does nothing, so a new entry in the column also needs a case here.
    switch (entry.tag) {
    case FirstRecharge: return onShouChongJiangLiClick();
    case SignIn: return onQianDaoClick();
    case StarDraw: return onDrawClick();
    case Exchange: return onExchangeClick();
    case Recover: return onRecoverClick();
    case GrowUp: return onGrowupClick();
    case Vip: return onHuiYuanClick();
    case Rebirth: return onRebirthClick();
    case Weibo: return onSinaWeiboClick();
    case InviteCode: return onInviteClick();
    case Titles: return onChengJiuClick();
    case GiftCode: return onLiBaoDuiHuanClick();
    case WorldBoss: return onWorldBossHallClick();
    case Challenge: return onChallengeBattleClick();
    }
}

// Navigation may return no popup; the null test here spares the click handlers their own.
void Scene_IsLand::addPopupToHub(eng::Ptr<eng::Node> node, int tag) {
    if (node) addChild(node, kPopupZ, tag);
}

// For popups that sit on the running scene instead of the hub. Without a running scene the popup
// is dropped.
void Scene_IsLand::addPopupToScene(eng::Ptr<eng::Node> node, int z, int tag) {
    eng::Scene* running = eng::Director::instance().runningScene();
    if (node && running) running->addChild(node, z, tag);
}

void Scene_IsLand::onShouChongJiangLiClick() {
    addPopupToHub(pq::navigation().firstRecharge(), 0);
}

void Scene_IsLand::onQianDaoClick() {
    pq::navigation().dailyRewards.open();
}

void Scene_IsLand::onDrawClick() {
    // The level is read again at the tap, so that level_ is current when openGated runs even if
    // the role has risen since the column was built.
    level_ = roleLevel();
    openGated(keptState().drawOpenLevel, [] { pq::navigation().siphonSelect.open(); });
}

void Scene_IsLand::onExchangeClick() {
    level_ = roleLevel();
    openGated(keptState().exchangeOpenLevel, [] { pq::navigation().exchange.open(); });
}

void Scene_IsLand::onRecoverClick() {
    pq::navigation().recovery.open();
}

void Scene_IsLand::onGrowupClick() {
    pq::navigation().growup.push();
}

void Scene_IsLand::onHuiYuanClick() {
    pq::navigation().vip.open();
}

void Scene_IsLand::onRebirthClick() {
    addPopupToScene(pq::navigation().rebirth(), 0, kRebirthTag);
}

void Scene_IsLand::onSinaWeiboClick() {
    addPopupToHub(pq::navigation().weibo(), kWeiboTag);
}

void Scene_IsLand::onInviteClick() {
    addPopupToScene(pq::navigation().inviteCode(), kInviteZ, kInviteCodeTag);
}

void Scene_IsLand::onChengJiuClick() {
    addPopupToHub(pq::navigation().titles(), kTitlesTag);
}

void Scene_IsLand::onLiBaoDuiHuanClick() {
    addPopupToHub(pq::navigation().giftCode(), kGiftCodeTag);
}

void Scene_IsLand::onWorldBossHallClick() {
    pq::navigation().worldBossHall.open();
}

void Scene_IsLand::onChallengeBattleClick() {
    pq::navigation().challenge.open();
}
