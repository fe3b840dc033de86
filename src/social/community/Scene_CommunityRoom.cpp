/*
 * Shows the player's community with its member count, prestige, money and notice, and leads on to
 * the members, the skills, the applicants, the president functions, the war and the way out. The
 * buttons are built disabled; onEnter sends the enter request, and its reply reaches LoadData,
 * which keeps the data in info_, fills the labels and enables what the player's position allows.
 * The member list and the president functions are given their data from info_, so they depend on
 * that reply. Leaving and dismissing first ask in a box, and the screen changes only when the
 * matching reply arrives.
 */
#include "social/community/Scene_CommunityRoom.h"

#include "base/Log.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/community/CommunityMessages.h"
#include "social/community/ApproveCommunityLayer.h"
#include "social/community/CommunityKit.h"
#include "social/community/Scene_CommunityMemberList.h"
#include "social/community/Scene_PresidentFunction.h"
#include "social/community/SituationLayer.h"
#include "ui/OwnedNotice.h"
#include "ui/Pictures.h"
#include "ui/ScenePattern.h"
#include "ui/UiHooks.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "ui/WuiLayer.h"

using namespace eng;
using namespace pq::community;

namespace {
constexpr float H = 640;
constexpr Color3B kValueColour{253, 253, 253};

// Puts up the background and an empty label over it. The text comes with LoadData, which finds the
// label by its tag, so each tag must be used once within the parent.
Ptr<Label> valueLabel(Node* parent, float x, float y, int tag) {
    WuiHelper::addSprite(parent, Vec2(0.5f, 0.5f), Vec2(x, y),
                         "gameResources/ui/community/room_value_bg.png", -1, 0);
    Ptr<Label> label = Label::create("", "Helvetica", 28);
    label->setColor(kValueColour);
    label->setPosition(Vec2(x, y));
    parent->addChild(label, 0, tag);
    return label;
}
} // namespace

Ptr<Scene> Scene_CommunityRoom::scene(int tag) {
    return pq::screenScene<Scene_CommunityRoom>(tag);
}

Ptr<Scene_CommunityRoom> Scene_CommunityRoom::node() {
    Ptr<Scene_CommunityRoom> layer = Ptr<Scene_CommunityRoom>::adopt(new Scene_CommunityRoom());
    layer->setIsTouchEnabled(true);
    return layer;
}

// Looks through the direct children of the running scene and returns null when there is no scene
// or another screen is showing.
Scene_CommunityRoom* Scene_CommunityRoom::running() {
    Scene* scene = Director::instance().runningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->children())
        if (auto* room = dynamic_cast<Scene_CommunityRoom*>(child.get())) return room;
    return nullptr;
}

// An index out of range gives null, and so does a button whose picture could not be made.
MenuItemSprite* Scene_CommunityRoom::button(int index) const {
    return index >= 0 && index < kButtons ? buttons_[index].get() : nullptr;
}

// ---- What it shows -------------------------------------------------------------------------

Scene_CommunityRoom::Scene_CommunityRoom() {
    build();
}

// Runs once from the constructor, before any reply, so it leaves the values empty and the buttons
// disabled.
void Scene_CommunityRoom::build() {
    CommunityHelper::addBackGround(this);
    CommunityHelper::addBanner(this);
    CommunityHelper::addLevel(this);
    CommunityHelper::addNameAndId(this);
    // In Japanese the people picture is scaled to 0.8 and stands at x = 87 instead of 93, and the
    // prestige picture is scaled to 0.7. The value labels keep their places in every language.
    const bool ja = pq::ui::language() == "ja";
    const float y = H - 129;
    if (Ptr<Node> people =
            WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(ja ? 87 : 93, y),
                                 localized("gameResources/ui/community/list_people.png"), -1, 0))
        if (ja) people->setScale(0.8f);
    valueLabel(this, 250, y, kMembersLabelTag);
    if (Ptr<Node> prestige =
            WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(390, y),
                                 localized("gameResources/ui/community/list_prestige.png"), -1, 0))
        if (ja) prestige->setScale(0.7f);
    valueLabel(this, 542, y, kPrestigeLabelTag);
    WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(691, y),
                         localized("gameResources/ui/community/list_money.png"), -1, 0);
    valueLabel(this, 840, y, kMoneyLabelTag);

    const pq::WeakLifeline weak = lifeline();
    // Turns a method of this class into a menu callback that first tests the lifeline, so a press
    // handled after the layer is gone does nothing.
    auto press = [this, weak](void (Scene_CommunityRoom::*action)()) {
        return [this, weak, action](MenuItem*) {
            if (pq::alive(weak)) (this->*action)();
        };
    };
    buttons_[MemberListButton] = triButton("gameResources/ui/community/member_list_",
                                           press(&Scene_CommunityRoom::onMemberListClick));
    buttons_[SkillsButton] = triButton("gameResources/ui/community/community_skill_",
                                       press(&Scene_CommunityRoom::skillBtnItemCallBack));
    // Has no callback yet. LoadData sets one once it knows that the player is more than a plain
    // member.
    buttons_[RecruitButton] = triButton("gameResources/ui/community/recruit_member_", nullptr);
    buttons_[PresidentButton] = triButton("gameResources/ui/community/president_function_",
                                          press(&Scene_CommunityRoom::onPresidentClick));
    buttons_[WarButton] = pictureButton("gameResources/ui/community_war/fighting.png",
                                        "gameResources/ui/community_war/fighting_sel.png",
                                        "gameResources/ui/community_war/fighting_not.png",
                                        press(&Scene_CommunityRoom::onSituationClick));
    buttons_[ExitButton] = triButton("gameResources/ui/community/exit_community_",
                                     press(&Scene_CommunityRoom::onExitClick));
    // The player's position is unknown until the enter reply arrives, so no button may be pressed
    // before then.
    for (auto& item : buttons_)
        if (item) item->setEnabled(false);
    addMenu(this, {buttons_[MemberListButton].get(), buttons_[SkillsButton].get()}, Vec2(690, 430))
        ->alignItemsHorizontally(50);
    addMenu(this, {buttons_[RecruitButton].get(), buttons_[PresidentButton].get()}, Vec2(690, 320))
        ->alignItemsHorizontally(50);
    addMenu(this, {buttons_[WarButton].get()}, Vec2(560, 210));
    addMenu(this, {buttons_[ExitButton].get()}, Vec2(223, 124));

    CommunityHelper::addNoticeColumn(this, Vec2(36, 150));
    if (pq::uiHooks().systemBar)
        if (Ptr<Node> bar = pq::uiHooks().systemBar()) addChild(bar, 0);
    CommunityHelper::addReturnBtn(this, press(&Scene_CommunityRoom::onReturnClick));
}

// Asks for the community's data on every entry, so the numbers are renewed when the player comes
// back from another screen.
void Scene_CommunityRoom::onEnter() {
    WuiHelper::setPageId(ChatChangeChannel::kCommunityRoom);
    WuiHelper::setParentPageId(ChatChangeChannel::kCommunityRoom);
    auto enter = std::make_unique<CommunityEnterCommunity>();
    enter->communityId = WKVT_GLOBAL.communityId;
    Send(std::move(enter), true, true);
    auto channel = std::make_unique<ChatChangeChannel>();
    channel->location = ChatChangeChannel::kCommunityRoom;
    Send(std::move(channel), true, false);
    Layer_Frame::onEnter();
}

void Scene_CommunityRoom::onExit() {
    Layer_Frame::onExit();
    // Unused pictures are dropped after the base class has finished its exit.
    pq::purgeUnusedPictures();
}

// May run again for a later enter reply, so each step has to be repeatable: rights are switched
// off as well as on, and the exit button is changed only once.
void Scene_CommunityRoom::LoadData(const CommunityEnterCommunityOk& reply) {
    info_ = _CommunityRoomInfo::fromEnterReply(reply);
    WKVT_GLOBAL.communityLevel = info_.level;
    // 35 members of at most 50 are shown as 35/50.
    if (auto* label = dynamic_cast<Label*>(childByTag(kMembersLabelTag)))
        label->setString(std::to_string(info_.memberCount) + "/" +
                         std::to_string(info_.maxMembers));
    if (auto* label = dynamic_cast<Label*>(childByTag(kPrestigeLabelTag)))
        label->setString(std::to_string(info_.prestige));
    if (auto* label = dynamic_cast<Label*>(childByTag(kMoneyLabelTag)))
        label->setString(std::to_string(info_.money));
    if (auto* label = dynamic_cast<Label*>(childByTag(CommunityHelper::kNoticeLabelTag)))
        label->setString(info_.notice);
    // These three are open to every position. This also enables the member list button again after
    // onMemberListClick has disabled it.
    for (int b : {MemberListButton, ExitButton, SkillsButton})
        if (buttons_[b]) buttons_[b]->setEnabled(true);
    const pq::WeakLifeline weak = lifeline();
    const int32_t position = info_.ownPosition;
    auto enable = [this](int b, bool on) {
        if (buttons_[b]) buttons_[b]->setEnabled(on);
    };
    // President and vice president may open the president functions, and the war button is enabled
    // for every position. Only for the president does the exit button turn into one that dismisses
    // the community.
    if (position == President) {
        enable(PresidentButton, true);
        enable(WarButton, true);
        // The flag keeps a second reply from changing the pictures and the callback again.
        if (buttons_[ExitButton] && !dismiss_) {
            dismiss_ = true;
            setTriImages(buttons_[ExitButton].get(),
                         "gameResources/ui/community/dismiss_community_");
            buttons_[ExitButton]->setCallback([this, weak](MenuItem*) {
                if (pq::alive(weak)) onDismissClick();
            });
        }
    } else if (position == VicePresident) {
        enable(PresidentButton, true);
        enable(WarButton, true);
    } else {
        enable(PresidentButton, false);
        enable(WarButton, true);
    }
    // A plain member cannot handle applicants; any other position gets the callback and the
    // enabled button. A vice president thus has recruiting, president functions and war, but still
    // an exit button that leaves.
    if (position == Member) {
        enable(RecruitButton, false);
    } else if (buttons_[RecruitButton]) {
        buttons_[RecruitButton]->setCallback([this, weak](MenuItem*) {
            if (pq::alive(weak)) onRecruitClick();
        });
        enable(RecruitButton, true);
    }
}

// ---- What a touch does -----------------------------------------------------------------------

void Scene_CommunityRoom::onMemberListClick() {
    playButtonSound();
    // Disabled at once, so that a second press cannot start the scene change again.
    if (buttons_[MemberListButton]) buttons_[MemberListButton]->setEnabled(false);
    Ptr<Scene> scene = pq::navigation().communityMemberList(pq::SceneTag::CommunityMemberList);
    if (!scene) return;
    // The position must be set before the scene is shown. The list starts from the position of a
    // plain member and would otherwise work out the wrong rights.
    if (auto* list = Scene_CommunityMemberList::layerOf(scene.get()))
        list->setOwnPosition(info_.ownPosition);
    pq::navigation().changeScene(pq::SceneChange::Replace, scene.get());
}

void Scene_CommunityRoom::skillBtnItemCallBack() {
    playButtonSound();
    pq::navigation().communitySkill.open(pq::SceneTag::CommunitySkill);
}

void Scene_CommunityRoom::onRecruitClick() {
    playButtonSound();
    // An older popup is removed first, so that a single one carries the tag by which the list
    // reply finds it.
    removeChildByTag(kApplicantsTag);
    addChild(ApproveCommunityLayer::node(), 0, kApplicantsTag);
}

void Scene_CommunityRoom::onPresidentClick() {
    playButtonSound();
    Ptr<Scene> scene = pq::navigation().presidentFunction(pq::SceneTag::PresidentFunction);
    if (!scene) return;
    // Hands over the data of the last enter reply before the scene is shown.
    if (auto* functions = Scene_PresidentFunction::layerOf(scene.get()))
        functions->setRoomInfo(info_);
    pq::navigation().changeScene(pq::SceneChange::Replace, scene.get());
}

void Scene_CommunityRoom::onSituationClick() {
    addChild(SituationLayer::node(), 1);
}

// Opens a box with OK and cancel and passes the answer code to the given method. The lifeline goes
// to the notice along with the callback, which uses a bare pointer to this layer.
void Scene_CommunityRoom::confirm(int notice, void (Scene_CommunityRoom::*answered)(int code)) {
    const pq::WeakLifeline weak = lifeline();
    pq::sendNotice(WNotify::GetNotifyString(notice), WNotifyManager::kOkCancelBox,
                   {weak, [this, answered](int code) { (this->*answered)(code); }, nullptr});
}

void Scene_CommunityRoom::onExitClick() {
    playButtonSound();
    confirm(kExitNotice, &Scene_CommunityRoom::onExitCallBack);
}

void Scene_CommunityRoom::onDismissClick() {
    playButtonSound();
    confirm(kDismissNotice, &Scene_CommunityRoom::onDismissCallBack);
}

void Scene_CommunityRoom::onExitCallBack(int code) {
    playButtonSound();
    // Only OK sends the request. The room stays on screen until CommunityExitCommunityOk arrives,
    // so a refused request leaves the player here.
    if (code == kBoxOk) Send(std::make_unique<CommunityExitCommunity>(), true, false);
}

void Scene_CommunityRoom::onDismissCallBack(int code) {
    playButtonSound();
    if (code == kBoxOk) Send(std::make_unique<CommunityDismissCommunity>(), true, false);
}

void Scene_CommunityRoom::onReturnClick() {
    playButtonSound();
    pq::navigation().communityHall.open(pq::SceneTag::CommunityHall);
}

// ---- What a reply does -----------------------------------------------------------------------

bool Scene_CommunityRoom::OnReceiveCallback(AbstractData* message) {
    // Errors end the loading state and are not passed on from here. Community replies go to the
    // handlers set in InitProtocol, and all others go to routeReply.
    if (message->isError()) {
        endLoading();
        return false;
    }
    if (message->main == kCommunityMain) return Layer_Frame::OnReceiveCallback(message);
    return CommunityHelper::routeReply(message, true);
}

void Scene_CommunityRoom::InitProtocol() {
    onInvitations();
    onErrorsOf<CommunityExitCommunity>();
    onErrorsOf<CommunityDismissCommunity>();
    on<CommunityEnterCommunityOk>([this](CommunityEnterCommunityOk& reply) {
        endLoading();
        // Fresh room data closes the applicants popup before the labels and buttons are set.
        removeChildByTag(kApplicantsTag);
        LoadData(reply);
    });
    on<CommunitySendApprovingMemberList>([this](CommunitySendApprovingMemberList& reply) {
        endLoading();
        // A list for a popup closed meanwhile is dropped.
        if (auto* popup = dynamic_cast<ApproveCommunityLayer*>(childByTag(kApplicantsTag)))
            popup->initScrollMenu(reply);
    });
    // Asks for the applicants again after an approval, so that the open popup is refilled from the
    // new list. The id is that of the last enter reply.
    on<CommunityApproveMemberOk>([this](CommunityApproveMemberOk&) {
        endLoading();
        auto list = std::make_unique<CommunityGetApprovingMemberList>();
        list->communityId = info_.communityId;
        Send(std::move(list), true, true);
    });
    // Both ways out of the community end in the hall and differ only in the notice. The lambda
    // holds no pointer to this layer, so it does not depend on the room that the scene change
    // takes away.
    auto leftCommunity = [](int notice) {
        pq::navigation().communityHall.open(pq::SceneTag::Untagged);
        fadingNotice(notice);
    };
    on<CommunityExitCommunityOk>(
        [leftCommunity](CommunityExitCommunityOk&) { leftCommunity(kExitedNotice); });
    on<CommunityDismissCommunityOk>(
        [leftCommunity](CommunityDismissCommunityOk&) { leftCommunity(kDismissedNotice); });
}
