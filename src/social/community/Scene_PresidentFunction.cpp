/*
 * Runs the screen from which a community is managed: it edits the declaration and notice, mails
 * members, upgrades the community and starts the choice of a successor. The room data in info_ has
 * to be set before the first onEnter, because build() takes the notice text and the enabled state
 * of the buttons from it. Clicks open a SendMessageLayer, raise a confirmation box or change the
 * scene. Replies come back through OnReceiveCallback to the handlers of InitProtocol, which write
 * the confirmed values into info_, so that the next click starts from them.
 */
#include "social/community/Scene_PresidentFunction.h"

#include "base/Format.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/community/CommunityMessages.h"
#include "protocol/community/CommunityRules.h"
#include "social/community/CommunityKit.h"
#include "social/community/Scene_CommunityMemberList.h"
#include "social/community/SendMessageLayer.h"
#include "ui/OwnedNotice.h"
#include "ui/ScenePattern.h"
#include "ui/UiHooks.h"
#include "ui/WuiHelper.h"

using namespace eng;
using namespace pq::community;

namespace {
// Size of the coordinate space used for placing nodes: the title, for example, is centred at (960
// / 2, 640 - 50) = (480, 590).
constexpr float W = 960, H = 640;
} // namespace

Ptr<Scene> Scene_PresidentFunction::scene(int tag) {
    return pq::screenScene<Scene_PresidentFunction>(tag);
}

// The constructor is protected, so outside code gets its layer here, with touch already enabled.
Ptr<Scene_PresidentFunction> Scene_PresidentFunction::node() {
    Ptr<Scene_PresidentFunction> layer =
        Ptr<Scene_PresidentFunction>::adopt(new Scene_PresidentFunction());
    layer->setIsTouchEnabled(true);
    return layer;
}

// Looks only at the scene's direct children and returns the first that is of this class. A null
// scene or one without such a layer gives null, so callers have to check the result.
Scene_PresidentFunction* Scene_PresidentFunction::layerOf(Scene* scene) {
    if (!scene) return nullptr;
    for (const auto& child : scene->children())
        if (auto* layer = dynamic_cast<Scene_PresidentFunction*>(child.get())) return layer;
    return nullptr;
}

// The Button values 0 to 4 are valid. -1 or kButtons gives null, as does a button that has not
// been built yet.
MenuItemSprite* Scene_PresidentFunction::button(int index) const {
    return index >= 0 && index < kButtons ? buttons_[index].get() : nullptr;
}

// The three cost figures fill the localized pattern in a fixed order, so each translation has to
// take its arguments in that same order.
std::string Scene_PresidentFunction::upgradeText(int32_t level) {
    const UpgradeCost cost = upgradeCost(level);
    return ::Format(text("E_COMMUNITY_UPGRADE").c_str(), cost.first, cost.second, cost.third);
}

// ---- What it shows -------------------------------------------------------------------------

void Scene_PresidentFunction::onEnter() {
    // Nodes are built on the first entry only. A later entry keeps them but announces the
    // president chat channel again.
    if (!built_) build();
    auto channel = std::make_unique<ChatChangeChannel>();
    channel->location = ChatChangeChannel::kCommunityPresident;
    Send(std::move(channel), true, false);
    Layer_Frame::onEnter();
}

// Reads info_ once for the button states. A setRoomInfo() after this point changes what the clicks
// use, but neither the buttons nor the notice label until something refreshes them.
void Scene_PresidentFunction::build() {
    built_ = true;
    CommunityHelper::addBackGround(this);
    CommunityHelper::addBanner(this);
    WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(W / 2, H - 50),
                         localized("gameResources/ui/community/president_function_title.png"), -1,
                         1);
    CommunityHelper::addNoticeColumn(this, Vec2(36, 150));
    // Needs the notice column from the line above, since the text goes into a label found by its
    // tag.
    showNotice();
    const pq::WeakLifeline weak = lifeline();
    // Turns a member function into a menu callback. The lifeline is tested before this is used, so
    // a callback that outlives the layer does nothing.
    auto press = [this, weak](void (Scene_PresidentFunction::*action)()) {
        return [this, weak, action](MenuItem*) {
            if (pq::alive(weak)) (this->*action)();
        };
    };
    buttons_[Declaration] = triButton("gameResources/ui/community/modify_declaration_",
                                      press(&Scene_PresidentFunction::onModifyDeclarationClick));
    buttons_[Notice] = triButton("gameResources/ui/community/modify_notice_",
                                 press(&Scene_PresidentFunction::onModifyNoticeClick));
    buttons_[GroupMail] = triButton("gameResources/ui/community/group_email_",
                                    press(&Scene_PresidentFunction::onSendGroupMailClick));
    buttons_[Upgrade] = triButton("gameResources/ui/community/association_upgrade_",
                                  press(&Scene_PresidentFunction::onUpGradeClick));
    buttons_[Resign] = triButton("gameResources/ui/community/president_resign_",
                                 press(&Scene_PresidentFunction::onPresidentResignClick));
    // The state is fixed here for the level at build time; the upgrade reply turns the button off
    // once the new level allows no further upgrade.
    if (buttons_[Upgrade]) buttons_[Upgrade]->setEnabled(canUpgrade(info_.level));
    // With one member there is nobody else to write to, so the button works from two members on.
    if (buttons_[GroupMail]) buttons_[GroupMail]->setEnabled(info_.memberCount > 1);
    // Any position other than President sees the button but cannot press it.
    if (buttons_[Resign]) buttons_[Resign]->setEnabled(info_.ownPosition == President);
    // The list order is the order in the vertical menu; clicks do not depend on it, as each button
    // carries its own callback.
    addMenu(this,
            {buttons_[Declaration].get(), buttons_[Notice].get(), buttons_[GroupMail].get(),
             buttons_[Upgrade].get(), buttons_[Resign].get()},
            Vec2(720, 320), 0, kMenuTag)
        ->alignItemsVertically(4);
    // Both the hook and the bar it returns are optional; the screen works without them.
    if (pq::uiHooks().systemBar)
        if (Ptr<Node> bar = pq::uiHooks().systemBar()) addChild(bar, 0);
    CommunityHelper::addReturnBtn(this, press(&Scene_PresidentFunction::onReturnClick));
}

// Copies info_.notice to the label. Before build() there is no label, the cast gives null and
// nothing happens.
void Scene_PresidentFunction::showNotice() {
    if (auto* label = dynamic_cast<Label*>(childByTag(CommunityHelper::kNoticeLabelTag)))
        label->setString(info_.notice);
}

// ---- What a touch does -----------------------------------------------------------------------

void Scene_PresidentFunction::openEntryBox(int style, const std::string& initialText) {
    playButtonSound();
    // Removing the former box first keeps a single one under kEntryBoxTag, the tag by which the
    // success replies find the box to close.
    removeChildByTag(kEntryBoxTag);
    Ptr<SendMessageLayer> box = SendMessageLayer::node();
    // Style and text have to be set before initial(), which reads both while it creates the title,
    // the placeholder and the input.
    box->setLayerStyle(style);
    box->text = initialText;
    box->initial();
    addChild(box, 0, kEntryBoxTag);
}

// The box starts with the last known declaration, so the player edits it instead of typing it
// anew.
void Scene_PresidentFunction::onModifyDeclarationClick() {
    openEntryBox(SendMessageLayer::Declaration, info_.declaration);
}

void Scene_PresidentFunction::onModifyNoticeClick() {
    openEntryBox(SendMessageLayer::Notice, info_.notice);
}

// A mail has no earlier text to edit, so the box starts empty.
void Scene_PresidentFunction::onSendGroupMailClick() {
    openEntryBox(SendMessageLayer::GroupMail, std::string());
}

void Scene_PresidentFunction::onUpGradeClick() {
    playButtonSound();
    // The level is tested again at the click, independently of the button's enabled state.
    if (!canUpgrade(info_.level)) return;
    const pq::WeakLifeline weak = lifeline();
    // Nothing is requested yet: the box shows the cost for the present level, and
    // upGradeCallBack() gets the answer.
    pq::sendNotice(upgradeText(info_.level), WNotifyManager::kMessageBox,
                   {weak, [this](int code) { upGradeCallBack(code); }, nullptr});
}

// Only kBoxOk sends the request. The level stays as it is until CommunityUpgradeOk arrives.
void Scene_PresidentFunction::upGradeCallBack(int code) {
    if (code == kBoxOk) Send(std::make_unique<CommunityUpgrade>(), true, false);
}

void Scene_PresidentFunction::onPresidentResignClick() {
    playButtonSound();
    Ptr<Scene> scene = Scene_CommunityMemberList::scene(pq::SceneTag::Untagged);
    // The list is switched to choosing a president and told the player's position before the scene
    // is pushed, so it is configured by the time it is shown.
    if (auto* list = Scene_CommunityMemberList::layerOf(scene.get())) {
        list->setChoosePresident(true);
        list->setOwnPosition(info_.ownPosition);
    }
    pq::navigation().changeScene(pq::SceneChange::Push, scene.get());
}

void Scene_PresidentFunction::onReturnClick() {
    playButtonSound();
    pq::navigation().communityRoom.open(pq::SceneTag::CommunityRoom);
}

// ---- What a reply does -----------------------------------------------------------------------

bool Scene_PresidentFunction::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) return false;
    // Community messages end the loading display and go on to the handlers registered in
    // InitProtocol(); those of other groups are left to the shared helper.
    if (message->main == kCommunityMain) {
        endLoading();
        return Layer_Frame::OnReceiveCallback(message);
    }
    return CommunityHelper::routeReply(message, false);
}

void Scene_PresidentFunction::InitProtocol() {
    onInvitations();
    onErrorsOf<CommunityModifyDeclaration>();
    onErrorsOf<CommunityModifyNotice>();
    onErrorsOf<CommunityUpgrade>();
    // The stored text comes from the reply, not from the box, so reopening the box shows what the
    // server accepted. The box is closed here because SendMessageLayer has no handler for this
    // reply.
    on<CommunityModifyDeclarationOk>([this](CommunityModifyDeclarationOk& reply) {
        removeChildByTag(kEntryBoxTag);
        info_.declaration = reply.declaration;
        fadingNotice(kModifiedNotice);
    });
    // As for the declaration, but the notice is also visible on this screen, so its label is
    // redrawn after info_ has changed.
    on<CommunityModifyNoticeOk>([this](CommunityModifyNoticeOk& reply) {
        removeChildByTag(kEntryBoxTag);
        info_.notice = reply.notice;
        showNotice();
        fadingNotice(kModifiedNotice);
    });
    on<CommunityUpgradeOk>([this](CommunityUpgradeOk&) {
        // The new level is counted here, not read from the reply: level 3 becomes 4. The global
        // copy is set from it, and the button is tested against the raised level, so the order
        // matters.
        info_.level += 1;
        WKVT_GLOBAL.communityLevel = info_.level;
        if (buttons_[Upgrade] && !canUpgrade(info_.level)) buttons_[Upgrade]->setEnabled(false);
        fadingNotice(kUpgradedNotice);
    });
}
