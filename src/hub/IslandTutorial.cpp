// The tutorial steps that take place on the island: the room-hall step of the new-player
// tutorial, the tutorial-complete banner and its rewards, the strengthening, pets and boss-map
// guides over their buildings, the feature hints and the touch guide dialog for new players.
#include "hub/IslandState.h"
#include "hub/IslandTutorialRules.h"
#include "hub/Scene_IsLand.h"

#include "base/Log.h"
#include "battle/scenes/WBWin.h"
#include "core/ClientTexts.h"
#include "core/FileHelper.h"
#include "core/Navigation.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/InstantActions.h"
#include "net/NetSocketConnection.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/room/RoomMessages.h"
#include "protocol/strengthen/StrengthenMessages.h"
#include "protocol/system/SystemMessages.h"
#include "protocol/task/TaskMessages.h"
#include "ui/Pictures.h"
#include "ui/WDialog.h"
#include "ui/WTouchDialog.h"
#include "widgets/OptionalTeach.h"
#include "widgets/WuiTeachLayerLockTouch.h"

using namespace pq::island;

namespace {

constexpr const char* kArea = "island";
constexpr int kLockZ = 3;
constexpr int kFinishLockTag = 30;
// Must equal the tag of the same name in the island menus, which look for it on the hub's parent
// before they switch the right column.
constexpr int kRewardListTag = 111;
constexpr float kBannerIn = 0.3f;
constexpr float kBannerStay = 5;
constexpr const char* kGuideBubble = "gameResources/ui/teach/dialog_box_6.png";
constexpr eng::Vec2 kGuideDialogAt{450, 510};

// Null until a task list is kept, so callers must test it.
TaskTiroTaskOk* noviceTasks() {
    return WKVT_GLOBAL.account.noviceTasks.get();
}

/// The tutorial route code of the actor log-in reply.
int routeCode() {
    const AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get();
    return role ? role->guideStage : 0;
}

} // namespace

// At entry -------------------------------------------------------------------------------------

void Scene_IsLand::leaveRoomForTutorial() {
    kvt_global& g = WKVT_GLOBAL;
    const RoomEnterRoomOk* room = g.account.enterRoomReply.get();
    // Applies only at step 20 of a running tutorial, and only while the reply of an entered room
    // is kept, since the room id and seat for the quit message come from it.
    if (!g.teachRunning || g.teachStep != 20 || !room) return;
    const AccountRoleActorLoginOk* role = g.account.actorInfo.get();
    auto quit = std::make_unique<RoomQuitRoom>();
    quit->roomId = room->roomId;
    quit->seatIndex = room->onGetPlayerIndexByID(role ? role->playerId : 0);
    Send(std::move(quit), true, false);
}

void Scene_IsLand::enableGuide() {
    kvt_global& g = WKVT_GLOBAL;
    // A stage found for the role's level starts or replaces the running guide. Without a task list
    // or a stage, a guide that was already running goes on from its own step.
    if (const TaskTiroTaskOk* tasks = noviceTasks()) {
        if (std::optional<int> stage = guideStageFor(tasks->getEnableTeach(roleLevel()))) {
            g.teachRunning = true;
            g.teachStep = *stage;
        }
    }
    if (!g.teachRunning) return;
    // The strengthening guide waits for the item list: onStrengthenList either shows it or closes
    // it, depending on whether a strengthened item is already there.
    if (g.teachStep == kStrengthenGuide) {
        Send(std::make_unique<StrengthenGetItemList>(), true, true);
        return;
    }
    if (const BuildingGuide* guide = buildingGuide(g.teachStep)) showBuildingGuide(*guide);
}

void Scene_IsLand::removeGuideNodes() {
    // The pointers are cleared along with the nodes, because updateIsShowDialog takes an empty
    // lock_ as the sign that a lock has to be made.
    for (eng::Ptr<eng::Node>* node : {&lock_, &bubble_}) {
        if (*node) (*node)->removeFromParent();
        *node = nullptr;
    }
}

void Scene_IsLand::showBuildingGuide(const BuildingGuide& guide) {
    // The previous lock and bubble go first; otherwise the members would be overwritten and the
    // old nodes would stay on the hub out of reach.
    removeGuideNodes();
    auto lock = WuiTeachLayerLockTouch::node();
    lock->setRect(guide.open);
    addChild(lock, kLockZ);
    lock_ = lock;
    auto bubble = WDialog::node();
    bubble->pushString(lookupClientText(guide.text));
    const bool ja = WKVT_GLOBAL.language == "ja";
    bubble->setDialogPosition(ja ? guide.bubbleJa : guide.bubble);
    bubble->newAutoAdapt(guide.layout, guide.layoutExtra, true);
    addChild(bubble, guide.bubbleZ);
    bubble_ = bubble;
    // A sheet that cannot be loaded costs only the highlight; the lock and bubble are already in
    // place.
    if (eng::Ptr<eng::Node> highlight =
            pq::sheetLoop(guide.highlight, 3, guide.highlightFrame, 0.1f, true)) {
        highlight->setPosition(guide.highlightAt);
        addChild(highlight, 1);
    }
}

void Scene_IsLand::advanceGuide(int from, int to) {
    kvt_global& g = WKVT_GLOBAL;
    // Moves on only from the expected step, so a repeated or late call changes nothing.
    if (!g.teachRunning || g.teachStep != from) return;
    removeGuideNodes();
    g.teachStep = to;
}

// The room-hall step and the end of the tutorial -----------------------------------------------

void Scene_IsLand::startTutorialSteps() {
    // A running tutorial takes the scheduled check for itself; none of the feature hints or the
    // touch dialog below starts beside it.
    if (WKVT_GLOBAL.teachRunning) {
        schedule(&Scene_IsLand::updateIsShowDialog);
        return;
    }
    // Feature guides belong to players past the tutorial.
    panduanWhichTypeDateNeedGet(kCommunityHint);
    schedule(&Scene_IsLand::updateIsShowOptionalDialog);
    // The hints queue by what is still pending: the shop waits for both strengthening hints,
    // grow-up for the shop and the bag for grow-up. With the shop's row unfinished, grow-up is not
    // tried, and the bag then depends on the grow-up row alone.
    if (!panduanZhiXingLiuCheng(kStrengthenHintA) && !panduanZhiXingLiuCheng(kStrengthenHintB))
        panduanWhichTypeDateNeedGet(kShopHint);
    if (!panduanZhiXingLiuCheng(kShopHint)) panduanWhichTypeDateNeedGet(kGrowUpHint);
    if (!panduanZhiXingLiuCheng(kGrowUpHint)) panduanWhichTypeDateNeedGet(kBagHint);
    openTouchDialog();
}

// True while the task list reports the interface as not finished. Without a list it is false, so
// nothing waits for a hint that cannot be known.
bool Scene_IsLand::panduanZhiXingLiuCheng(int interfaceId) const {
    const TaskTiroTaskOk* tasks = noviceTasks();
    return tasks && !tasks->getIsFinish(interfaceId);
}

// Starts the hint of an interface if the task list has a row for it that the role's level has
// reached, and reports whether it did. For a role of level 12, a row at level 10 counts and one at
// 15 does not.
bool Scene_IsLand::panduanWhichTypeDateNeedGet(int interfaceId) {
    const TaskTiroTaskOk* tasks = noviceTasks();
    if (!tasks) return false;
    const int level = roleLevel();
    // Levels and interface ids are parallel lists; taking the shorter length keeps the index
    // inside both if they differ.
    const size_t rows = std::min(tasks->levels.size(), tasks->interfaceIds.size());
    bool found = false;
    for (size_t r = 0; r < rows && !found; ++r)
        found = tasks->interfaceIds[r] == interfaceId && tasks->levels[r] <= level;
    if (!found) return false;
    const FeatureHint* hint = featureHint(interfaceId);
    if (!hint) return false;
    kvt_global& g = WKVT_GLOBAL;
    // The cast also gives null when no hint object is kept. The miss is logged, and the method
    // still records the stage and returns true.
    if (auto* hints = dynamic_cast<OptionalTeach*>(g.optionalTeach.get()))
        hints->setNextOptionalTeach(this, hint->step, hint->slot);
    else
        pq::logWarn(kArea, "no feature hints to show interface ", interfaceId);
    // The hint's stage decides which of the three global origins receives its value.
    switch (hint->stage) {
    case FeatureHint::Community: g.communityOrigin = hint->value; break;
    case FeatureHint::Strengthen: g.equipmentOrigin = hint->value; break;
    case FeatureHint::Feature: g.featureOrigin = hint->value; break;
    }
    if (interfaceId == kStrengthenHintA) guide171_ = true;
    // Once either strengthening hint has started, the scheduled check has done its work and is
    // stopped.
    if (interfaceId == kStrengthenHintA || interfaceId == kStrengthenHintB)
        unschedule(&Scene_IsLand::updateIsShowOptionalDialog);
    return true;
}

void Scene_IsLand::updateIsShowOptionalDialog(float) {
    // Strengthening hints wait until neither the community hint nor the friends hint is pending;
    // until then the check comes back on its next run.
    if (panduanZhiXingLiuCheng(kCommunityHint) || panduanZhiXingLiuCheng(kFriendsHint)) return;
    panduanWhichTypeDateNeedGet(kStrengthenHintA);
    // The call above sets guide171_ when it starts its hint, so the second hint cannot follow it
    // in the same run.
    if (!guide171_) panduanWhichTypeDateNeedGet(kStrengthenHintB);
}

void Scene_IsLand::updateIsShowDialog(float) {
    kvt_global& g = WKVT_GLOBAL;
    // This route goes straight to the closing banner. Clearing firstTime_ and then moving to step
    // 100 keeps the step 20 case below from opening a second banner in the same run.
    if (g.teachRunning && routeCode() == kBannerRoute && firstTime_) {
        g.teachStep = 20;
        newGuideFinish();
        firstTime_ = false;
        g.teachStep = 100;
    }
    // Tested apart from the bubble: the lock is made whenever it is missing at step 3, while the
    // bubble is bound to firstTime_.
    if (g.teachStep == 3 && !lock_) {
        auto lock = WuiTeachLayerLockTouch::node();
        lock->setRect(kHallOpening);
        addChild(lock, kLockZ);
        lock_ = lock;
    }
    // All three cases that use firstTime_ clear it, so while it stays cleared the hall bubble and
    // the banner exclude each other.
    if (g.teachRunning && g.teachStep == 3 && firstTime_) {
        auto bubble = WDialog::node();
        bubble->pushString(lookupClientText("E_TEACH_DIALOG_23"));
        const bool chinese = g.language == "zh-Hans" || g.language == "zh-Hant";
        bubble->setDialogPosition(chinese ? eng::Vec2(100, 680) : eng::Vec2(100, 580));
        bubble->autoAdaptDialog(false, false);
        addChild(bubble, 1);
        bubble_ = bubble;
        firstTime_ = false;
    }
    if (g.teachRunning && g.teachStep == 20 && firstTime_) {
        newGuideFinish();
        firstTime_ = false;
    }
}

void Scene_IsLand::hallTutorialStep() {
    kvt_global& g = WKVT_GLOBAL;
    if (!g.teachRunning || g.teachStep != 3) return;
    if (hallGlow_) hallGlow_->removeFromParent();
    hallGlow_ = nullptr;
    // The step advances only if the bubble was on show; the glow has already been removed either
    // way.
    if (!bubble_) return;
    bubble_->removeFromParent();
    bubble_ = nullptr;
    g.teachStep = 4;
    // The local step has moved on by now, so without a connection the tutorial continues here and
    // the server is simply not told.
    if (NetSocketConnection* connection = g.getConnection()) {
        auto step = std::make_unique<PlayerSendTeachStep>();
        step->step = 1;
        connection->send(std::move(step), false);
    }
}

void Scene_IsLand::newGuideFinish() {
    pq::logInfo(kArea, "the tutorial is complete");
    auto lock = WuiTeachLayerLockTouch::node();
    // Unlike the hall lock, this one gets an empty rectangle, so no area is left open while the
    // banner plays. Its tag lets removeFinishAni take it away.
    lock->setRect(eng::Rect());
    addChild(lock, kLockZ, kFinishLockTag);
    const pq::Size win = WUtil::GetWindowSizeInPixels();
    banner_ = WBWin::node();
    if (!banner_) return;
    // Starts 400 beyond the right edge and slides to the centre: in a window 640 wide, from x 1040
    // to 320 in 0.3 seconds. It then stays for five seconds before removeFinishAni runs.
    banner_->setPosition(eng::Vec2(win.width + 400, win.height / 2));
    addChild(banner_, kLockZ);
    pq::WeakLifeline owner = lifeline();
    banner_->runAction(eng::Sequence::create(
        {eng::MoveTo::create(kBannerIn, eng::Vec2(win.width / 2, win.height / 2)),
         eng::DelayTime::create(kBannerStay), eng::CallFunc::create([this, owner] {
             // The scene may be gone before the banner's time is up, so the lifeline is tested
             // before this is used.
             if (pq::alive(owner)) removeFinishAni();
         })}));
}

void Scene_IsLand::removeFinishAni() {
    kvt_global& g = WKVT_GLOBAL;
    g.teachRunning = false;
    openTouchDialog();
    Send(std::make_unique<SystemGetIslandState>(), true, false);
    // The banner marks an ending still to be settled; once it is cleared, another call stops here
    // and cannot report the tutorial row or raise the reward counter again.
    if (!banner_) return;
    banner_->removeFromParent();
    banner_ = nullptr;
    TaskTiroTaskOk* tasks = noviceTasks();
    const bool listed = tasks && !tasks->getIsFinish(kNewPlayerRow);
    pq::logInfo(kArea, "the tutorial ends; its novice row ", listed ? "is" : "is not", " listed");
    // An unfinished new-player row is closed here: the teach data is written, the server is told,
    // and the counter goes up, so that rewards arriving at a count of 1 open their list.
    if (listed) {
        g.teachRunning = false;
        FileHelper::writeTeachData(1);
        tasks->sendFinish(kNewPlayerRow);
        ++rewardCounter_;
    }
    removeChildByTag(kFinishLockTag);
}

// Rewards and replies --------------------------------------------------------------------------

void Scene_IsLand::onPetsPlaced() {
    // Opens the list only from a count of zero. After the banner has raised the counter to 1, this
    // call merely takes it to 2.
    if (rewardCounter_ == 0) openRewardList();
    ++rewardCounter_;
}

void Scene_IsLand::openRewardList() {
    eng::Node* parent = this->parent();
    // The list is attached to the hub's parent, so it cannot be shown while the hub itself is not
    // attached.
    if (!parent) return;
    eng::Ptr<eng::Node> list =
        pq::navigation().teachRewards(rewardNames_, rewardIcons_, rewardCounts_);
    if (list) parent->addChild(list, 0, kRewardListTag);
}

void Scene_IsLand::onTutorialRewards(PlayerRewardPlayer& rewards) {
    // The rewards are stored before the counter is tested, because openRewardList reads these
    // members, and it may also be called later from onPetsPlaced.
    rewardNames_ = rewards.rewardNames;
    rewardCounts_ = rewards.rewardCounts;
    rewardIcons_ = rewards.rewardIcons;
    pq::logInfo(kArea, "tutorial rewards: ", rewardNames_.size(), ", counter ", rewardCounter_);
    if (rewardCounter_ == 1) openRewardList();
}

void Scene_IsLand::onStrengthenList(StrengthenGetItemListOk& list) {
    kvt_global& g = WKVT_GLOBAL;
    WNotifyManager::shareNotifyManager()->EndShowLoading();
    // One strengthened item is enough to show that the player knows the step: the guide ends at
    // step 40, and the break keeps the finish message from being sent again for further items.
    for (size_t i = 0; i < list.rowCount(); ++i) {
        const pq::StrengthenItemRow row = list.row(i);
        if (!isStrengthenedEquipment(row.kind, row.subKind, row.strengthenLevel)) continue;
        if (TaskTiroTaskOk* tasks = noviceTasks()) tasks->sendFinish(kStrengthenRow);
        g.teachRunning = false;
        g.teachStep = 40;
        break;
    }
    // Reached with the guide still running only if the loop found no strengthened item.
    if (g.teachRunning && g.teachStep == kStrengthenGuide) showBuildingGuide(strengthenGuide());
}

// The touch guide dialog -----------------------------------------------------------------------

void Scene_IsLand::openTouchDialog() {
    const SystemGetIslandStateOk& state = keptState();
    // The limit itself still counts: with a touchDialogLevel of 10, a role of level 10 gets the
    // dialog, and at 11 a dialog left from before is removed.
    if (state.touchDialogLevel < roleLevel()) {
        removeChildByTag(kGuideDialogTag);
        return;
    }
    const std::string& language = WKVT_GLOBAL.language;
    const bool cjk = cjkLayout(language);
    // Portuguese shares the wider text setting of 125 with the CJK languages but keeps the 0.8
    // bubble scale of the others.
    const bool wideText = cjk || language == "pt";
    auto dialog = WTouchDialog::node();
    dialog->setWTouchDialogIsTouchEnabled(true, false);
    dialog->setThreshold(static_cast<float>(state.islandHintDelay));
    dialog->setText(lookupClientText("E_DIALOG_GUIDE_ISLAND"));
    dialog->setDialogPosition(kGuideDialogAt);
    dialog->setBubbleScale(cjk ? 0.7f : 0.8f, 0.7f);
    dialog->setCustom(kGuideBubble, eng::Size(wideText ? 125 : 85, 0), eng::Vec2(20, 60));
    dialog->autoAdaptDialog(false, false);
    // This method runs more than once, for instance again after the banner, so the earlier dialog
    // is removed before the new one takes its tag.
    removeChildByTag(kGuideDialogTag);
    addChild(dialog, 2, kGuideDialogTag);
}
