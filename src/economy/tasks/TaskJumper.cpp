#include "economy/tasks/TaskJumper.h"

#include "core/GameStateHooks.h"
#include "core/InvitePopups.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "protocol/room/RoomMessages.h"
#include "ui/Layer_Frame.h"
#include "ui/WuiHelper.h"

#include <memory>

using pq::tasks::Jump;
using pq::tasks::JumpPlan;

namespace {

constexpr int kWeiboZOrder = 3;
constexpr int kChatZOrder = 90;
/// The tag the sign-in calendar is opened with from a task.
constexpr int kSignInTag = 166;
/// The bag opened from a task: none of the openers its close button treats specially.
constexpr int kBagFromTask = -1;
/// The feature scenes a task replaces the running one with carry no tag of their own.
constexpr int kUntaggedScene = 0;

void addToScene(eng::Ptr<eng::Node> node, int zOrder = 0) {
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (scene && node) scene->addChild(node, zOrder);
}

void openHallFunction(const pq::ScreenEntry& entry) {
    const int page = WKVT_GLOBAL.pageId;
    if (entry.open(kUntaggedScene)) WuiHelper::setParentPageId(page);
}

} // namespace

void TaskJumper::closeTaskScreen() {
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (!scene) return;
    if (eng::Node* tasks = scene->childByTag(pq::PopupTag::Tasks)) tasks->removeFromParent(true);
}

void TaskJumper::gotoTarget(int code, const std::string& parameter, Layer_Frame& screen) {
    // The plan is a copy: closing the task screen may end the list the parameter came from,
    // and the screen itself, which stays alive until the jump is done.
    const JumpPlan plan = pq::tasks::planJump(code, parameter);
    eng::Ptr<Layer_Frame> keep(&screen);
    if (plan.closeTasks) closeTaskScreen();
    perform(plan, screen);
}

void TaskJumper::perform(const JumpPlan& plan, Layer_Frame& screen) {
    pq::Navigation& nav = pq::navigation();
    switch (plan.to) {
    case Jump::None: return;
    case Jump::Mail: nav.mail.open(0); return;
    case Jump::StrengthenHall: nav.selectStrengthen.open(kUntaggedScene); return;
    case Jump::CommunityHall: nav.communityHall.open(kUntaggedScene); return;
    case Jump::Recharge: nav.payLayer.open(0); return;
    case Jump::BossmapRoom: {
        auto ask = std::make_unique<BossmapRoomCreateRoom>();
        ask->bossmapId = plan.number;
        ask->password = "-1";
        ask->difficulty = 1;
        screen.Send(std::move(ask), true, true);
        return;
    }
    case Jump::Growup: nav.growup.push(); return;
    case Jump::Shop: nav.shopPopup.open(0); return;
    case Jump::Exchange: nav.exchange.open(kUntaggedScene); return;
    case Jump::Bag: addToScene(nav.itemBag(nullptr, kBagFromTask)); return;
    case Jump::Chat: {
        eng::Scene* scene = eng::Director::instance().runningScene();
        pq::ChatPanel* chat = WKVT_GLOBAL.account.getChat();
        if (!scene || !chat) return;
        // The panel opens only on a channel its chooser offers.
        if (!chat->selectSendChannel(plan.number)) return;
        WKVT_GLOBAL.account.openChat(scene, kChatZOrder, pq::ChatPanel::kSceneTag);
        return;
    }
    case Jump::Qualifying: nav.qualifying.open(kUntaggedScene); return;
    case Jump::Merge: return openHallFunction(nav.merge);
    case Jump::Strengthen: return openHallFunction(nav.strengthen);
    case Jump::Recast: return openHallFunction(nav.recast);
    case Jump::Transfer: return openHallFunction(nav.transfer);
    case Jump::Lottery: nav.lottery.open(kUntaggedScene); return;
    case Jump::SignIn: nav.dailyRewards.open(kSignInTag); return;
    case Jump::Room: {
        // The room hall's settings in wire order: a, c, b, 0.
        auto ask = std::make_unique<RoomCreateRoom>();
        ask->battleMode = plan.a;
        ask->playerNumMode = plan.c;
        ask->startMode = plan.b;
        ask->innerMode = 0;
        screen.Send(std::move(ask), true, !plan.quiet);
        return;
    }
    case Jump::Weibo: addToScene(nav.weibo(), kWeiboZOrder); return;
    }
}

bool TaskJumper::OnReceiveCallback(AbstractData* message) {
    if (!message) return true;
    if (message->isError()) return false;
    kvt_global& g = WKVT_GLOBAL;
    // A boss map's room was made for the task: the account keeps the reply and the room opens.
    if (auto* bossmap = dynamic_cast<BossmapRoomEnterRoomOk*>(message)) {
        bossmap->autoDelete = false;
        g.account.bossmapEnterReply.reset(bossmap);
        pq::navigation().bossmapRoom.open(pq::SceneTag::BossmapRoom);
        return true;
    }
    if (dynamic_cast<BossmapRoomBeInvite*>(message)) {
        pq::showInvitePopup(pq::gameStateHooks().makeBossmapInvite, "BossmapLayerBeInvite",
                            message);
        return true;
    }
    if (dynamic_cast<RoomEnterRoomOk*>(message)) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        Layer_Frame::doEnterRoomOk(message);
        return true;
    }
    // The rest of the room families is not the jumper's; everything else takes the game
    // state's road of invitations.
    const auto family = static_cast<Family>(message->main);
    if (family != Family::BossmapRoom && family != Family::Room) g.OnReceiveInviteCallback(message);
    return true;
}
