/*
 * Shows one page of the community's members as rows, and turns a press on a row into a pop-up menu
 * of actions or, when a president is being chosen, into a hand-over question. Entering the screen
 * asks for page 1, and a list reply replaces the rows together with names_, ids_ and positions_.
 * The index shared by these three arrays is also the row's tag and the value of selectedRow_.
 * Pop-up actions work on the selected member, and the reply handlers in InitProtocol later change
 * a row or show a notice. The menu's rights are worked out from the player's own position, so
 * setOwnPosition has to be called before a row is pressed.
 */
#include "social/community/Scene_CommunityMemberList.h"

#include "core/Account.h"
#include "core/GameStateHooks.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/community/CommunityMessages.h"
#include "protocol/friend/FriendMessages.h"
#include "social/community/CommunityHelper.h"
#include "social/community/CommunityKit.h"
#include "ui/OwnedNotice.h"
#include "ui/Pictures.h"
#include "ui/ScenePattern.h"
#include "ui/UiHooks.h"
#include "ui/WuiHelper.h"
#include "ui/WuiPopMenu.h"
#include "ui/WuiScrollMenu.h"

using namespace eng;
using namespace pq::community;

namespace {
// The layout is measured in a space of 960 by 640 with y growing upwards, so H is the top edge.
constexpr float W = 960, H = 640;
constexpr const char* kMenuItem = "gameResources/ui/friend/menuitem_1.png";
constexpr const char* kMenuItemSel = "gameResources/ui/friend/menuitem_2.png";
// Marks the text picture inside a menu item, so that changePopMenuItemText can find it and put
// another in its place. It is looked up only among the item's own children.
constexpr int kTextTag = 103;
struct PopEntry {
    Scene_CommunityMemberList::PopAction action;
    const char* text;
};
// The entries go into the menu in this order. The last three depend on the player's rights, so
// build also keeps their items in rights_.
constexpr PopEntry kPopEntries[] = {
    {Scene_CommunityMemberList::PopAction::AddFriend,
     "gameResources/ui/friend/add_friend_text.png"},
    {Scene_CommunityMemberList::PopAction::SendMail, "gameResources/ui/friend/send_mail_text.png"},
    {Scene_CommunityMemberList::PopAction::PrivateChat,
     "gameResources/ui/friend/private_chat_text.png"},
    {Scene_CommunityMemberList::PopAction::ViewInfo, "gameResources/ui/friend/view_info_text.png"},
    {Scene_CommunityMemberList::PopAction::Promote,
     "gameResources/ui/friend/community_promotion_text.png"},
    {Scene_CommunityMemberList::PopAction::Demote,
     "gameResources/ui/friend/community_demoted_text.png"},
    {Scene_CommunityMemberList::PopAction::Fire,
     "gameResources/ui/friend/community_fired_text.png"},
};
// Indexed by the number of the Right, as rights_ and kRightOff are: promotion, demotion, removal.
// The three arrays must keep the same order, or an item would show the text of another right.
constexpr const char* kRightOn[3] = {"gameResources/ui/friend/community_promotion_text.png",
                                     "gameResources/ui/friend/community_demoted_text.png",
                                     "gameResources/ui/friend/community_fired_text.png"};
constexpr const char* kRightOff[3] = {"gameResources/ui/friend/community_promotion_text_not.png",
                                      "gameResources/ui/friend/community_demoted_text_not.png",
                                      "gameResources/ui/friend/community_fired_text_not.png"};
} // namespace

Ptr<Scene> Scene_CommunityMemberList::scene(int tag) {
    return pq::screenScene<Scene_CommunityMemberList>(tag);
}

Ptr<Scene_CommunityMemberList> Scene_CommunityMemberList::node() {
    Ptr<Scene_CommunityMemberList> layer =
        Ptr<Scene_CommunityMemberList>::adopt(new Scene_CommunityMemberList());
    layer->setIsTouchEnabled(true);
    return layer;
}

// Searches only the direct children of the scene and returns the first list found, or null. The
// room uses it to reach the list inside a finished scene and set the player's position before the
// scene is shown.
Scene_CommunityMemberList* Scene_CommunityMemberList::layerOf(Scene* scene) {
    if (!scene) return nullptr;
    for (const auto& child : scene->children())
        if (auto* list = dynamic_cast<Scene_CommunityMemberList*>(child.get())) return list;
    return nullptr;
}

WuiPopMenu* Scene_CommunityMemberList::popMenu() const {
    return popMenu_.get();
}

// The right is used as an index without a range check, so it must be one of the three. The result
// is null when the item's picture could not be made.
MenuItemSprite* Scene_CommunityMemberList::rightItem(Right right) const {
    return rights_[static_cast<int>(right)].get();
}

// ---- What it shows -------------------------------------------------------------------------

Scene_CommunityMemberList::Scene_CommunityMemberList() {
    build();
}

// Runs once, from the constructor, and makes everything except the rows, which come with each list
// reply.
void Scene_CommunityMemberList::build() {
    WuiHelper::addBackGround(this, CommunityHelper::kBackground);
    Ptr<Node> frame = WuiHelper::addSprite(this, Vec2(0.5f, 1), Vec2(W / 2, H),
                                           "gameResources/ui/community/list_black_bg.png", -1, 0);
    Ptr<Node> title = pq::plistSprite(localized("gameResources/ui/community/memberlist_title.png"));
    // Stands in for the height of a missing title picture, so that the list can still be measured.
    float titleHeight = 50;
    if (title) {
        titleHeight = title->contentSize().height;
        title->setAnchorPoint(Vec2(0, 1));
        title->setPosition(Vec2((W - title->contentSize().width) / 2, H));
        addChild(title, 1);
    }
    const Size frameSize = frame ? frame->contentSize() : Size(900, 580);
    const Size listSize(frameSize.width, frameSize.height - titleHeight);
    // The callbacks below hold a bare pointer to this layer. They test the lifeline first, because
    // a callback may outlive the layer.
    const pq::WeakLifeline weak = lifeline();
    list_ = WuiScrollMenu::node();
    list_->setContentSize(listSize);
    list_->setPosition(Vec2(W / 2, H - titleHeight - listSize.height / 2));
    list_->setClipContentSize(listSize);
    // The clip corner is counted from the list's centre, hence minus half the size: a list of 900
    // by 530 is clipped from (-450, -265).
    list_->setClipPosition(Vec2(-listSize.width / 2, -listSize.height / 2));
    // A touch on the list closes the pop-up menu, as touchBegan does for touches that reach the
    // layer itself.
    list_->setTouchCallBackFunc([this, weak](Touch*) {
        if (pq::alive(weak)) resetPopMenu();
    });
    addChild(list_, 1);

    popMenu_ = WuiPopMenu::node();
    popMenu_->setBackgroundImage("gameResources/ui/friend/popmenu_community.png");
    for (const PopEntry& entry : kPopEntries) {
        const PopAction action = entry.action;
        // The normal picture also serves as the disabled one, so a forbidden action is told apart
        // by its text picture.
        Ptr<MenuItemSprite> item =
            pq::plistItem(kMenuItem, kMenuItemSel, kMenuItem, [this, weak, action](MenuItem*) {
                if (pq::alive(weak)) onPopAction(action);
            });
        // An entry without a picture is left out of the menu. Its place in rights_ then stays
        // null, which changePopMenuItemText allows for.
        if (!item) continue;
        if (Ptr<Node> label = pq::plistSprite(localized(entry.text))) {
            // The negative anchor lifts the text by a quarter of its height: a picture 40 high
            // starts 10 above the item's lower edge. changePopMenuItemText uses the same anchor,
            // so the text does not jump when it is replaced.
            label->setAnchorPoint(Vec2(0, -0.25f));
            item->addChild(label, 0, kTextTag);
        }
        if (action == PopAction::Promote) rights_[0] = item;
        if (action == PopAction::Demote) rights_[1] = item;
        if (action == PopAction::Fire) rights_[2] = item;
        popMenu_->addMenuItem(item.get());
    }
    // The items are aligned once all of them are in. The menu then stays hidden until showPopMenu
    // places it beside a row.
    popMenu_->alignItemsVerticallyWithPadding(0);
    popMenu_->setVisible(false);
    addChild(popMenu_, 2, kPopMenuTag);

    if (pq::uiHooks().systemBar)
        if (Ptr<Node> bar = pq::uiHooks().systemBar()) addChild(bar, 0);
    CommunityHelper::addReturnBtn(this, [this, weak](MenuItem*) {
        if (!pq::alive(weak)) return;
        playButtonSound();
        // Pushed over the president functions to choose a successor, the list leaves the room
        // as the only scene, so that the stack does not grow with every visit.
        if (choosePresident_)
            pq::navigation().communityRoom.reset(pq::SceneTag::CommunityRoom);
        else
            pq::navigation().communityRoom.open(pq::SceneTag::CommunityRoom);
    });
}

// The sprite frames are loaded before the list is asked for, since the rows are built from
// pictures when the reply comes. The screen starts at page 1 on every entry.
void Scene_CommunityMemberList::onEnter() {
    WuiHelper::setPageId(ChatChangeChannel::kCommunityMembers);
    CommunityHelper::loadSpriteFrame();
    showPage(1);
    auto channel = std::make_unique<ChatChangeChannel>();
    channel->location = ChatChangeChannel::kCommunityMembers;
    Send(std::move(channel), true, false);
    Layer_Frame::onEnter();
}

// Only sends the request. page_ and the rows keep their old values until the reply arrives, and
// page_ is then taken from the reply and not from the number asked for here.
void Scene_CommunityMemberList::showPage(int32_t page) {
    auto request = std::make_unique<CommunityGetCommunityMemberList>();
    request->communityId = WKVT_GLOBAL.communityId;
    request->page = page;
    Send(std::move(request), true, true);
}

void Scene_CommunityMemberList::LoadData(const CommunitySendCommunityMemberList& reply) {
    endLoading();
    // The menu belongs to a row that is about to be removed, so it is hidden before the rows are
    // rebuilt.
    resetPopMenu();
    initScrollMenu(reply);
}

void Scene_CommunityMemberList::initScrollMenu(const CommunitySendCommunityMemberList& reply) {
    list_->removeAllChildren();
    // The reply holds one list per column. The shortest decides the number of rows, so that index
    // i is valid in each of them: 10 ids with 9 names give 9 rows.
    const size_t count =
        std::min({reply.memberIds.size(), reply.names.size(), reply.positions.size(),
                  reply.column3.size(), reply.column5.size(), reply.levels.size(),
                  reply.column8.size(), reply.column11.size(), reply.rebirthRanks.size()});
    // These copies outlast the reply and are cut to the same length, so one row index fits all
    // three when a row is pressed later.
    names_.assign(reply.names.begin(), reply.names.begin() + static_cast<long>(count));
    ids_.assign(reply.memberIds.begin(), reply.memberIds.begin() + static_cast<long>(count));
    positions_.assign(reply.positions.begin(), reply.positions.begin() + static_cast<long>(count));
    page_ = reply.page;
    // The old index would point at a different member on the new page. With -1, selectedId gives 0
    // and checkHasAuthority gives false.
    selectedRow_ = -1;
    const pq::WeakLifeline weak = lifeline();
    // Builds the callback for a page item with its target fixed at this moment, so page_ must
    // already hold the new page. On page 3 the two items ask for pages 2 and 4.
    auto toPage = [this, weak](int32_t to) {
        return [this, weak, to](MenuItem*) {
            if (pq::alive(weak)) showPage(to);
        };
    };
    // The item for the previous page is added before the rows and the one for the next page after
    // them, which puts them at the two ends of the list's children.
    WuiHelper::addPreviousPageItem(list_.get(), kRowPicture, kRowSelectedPicture, toPage(page_ - 1),
                                   page_, reply.pageCount, kPageColour);
    for (size_t i = 0; i < count; ++i) {
        const int index = static_cast<int>(i);
        Ptr<MenuItemSprite> row =
            pq::plistItem(kRowPicture, kRowSelectedPicture, {}, [this, weak, index](MenuItem*) {
                if (pq::alive(weak)) onItemClick(index);
            });
        if (!row) continue;
        row->setAnchorPoint(Vec2(0.5f, 0.5f));
        // The values fill _CommunityMemberInfo in the order of its fields, so column5 is the
        // number, column3 the contribution, column8 the state and column11 the given amount. A
        // change in the order of the fields must be repeated here.
        initMenuItem(row.get(), {reply.column5[i], reply.names[i], reply.memberIds[i],
                                 reply.positions[i], reply.column3[i], reply.column8[i],
                                 reply.levels[i], reply.column11[i], reply.rebirthRanks[i]});
        // The tag is the index into the arrays and not the count of rows added, so a row skipped
        // for want of a picture does not shift the ones after it.
        list_->addChild(row, 0, index);
    }
    WuiHelper::addNextPageItem(list_.get(), kRowPicture, kRowSelectedPicture, toPage(page_ + 1),
                               page_, reply.pageCount, kPageColour);
    list_->alignItemsVerticallyWithPadding(4, true);
}

// Places the labels at fixed x positions within the row, all at half its height. The player's own
// row is set apart by its colour.
void Scene_CommunityMemberList::initMenuItem(MenuItemSprite* row,
                                             const _CommunityMemberInfo& info) {
    const float y = row->contentSize().height / 2;
    const Color3B colour = info.playerId == ownPlayerId() ? kOwnRowColour : kRowColour;
    WuiHelper::addLabel(std::to_string(info.number), Vec2(82, y), 105, row, colour);
    WuiHelper::addLevelSign(row, Vec2(140, y), info.level, 0.7f, info.rebirthGrade);
    WuiHelper::addLabel(WUtil::getLimitedString(info.name, 16), Vec2(260, y), 106, row, colour);
    // This label carries a tag of its own because updatePositionText rewrites it after a promotion
    // or demotion.
    WuiHelper::addLabel(CommunityHelper::getPositionString(info.position), Vec2(448, y),
                        kPositionLabelTag, row, colour);
    // A contribution of 1200 with 50 given is shown as 1200(50).
    WuiHelper::addLabel(std::to_string(info.contribution) + "(" + std::to_string(info.given) + ")",
                        Vec2(621, y), 108, row, colour);
    WuiHelper::addLabel(info.state, Vec2(803, y), 109, row, colour);
}

// Changes the stored position as well as the label, since checkHasAuthority reads the stored one
// the next time the menu opens. When the member is not on the page now shown, nothing changes.
void Scene_CommunityMemberList::updatePositionText(int32_t position) {
    for (size_t i = 0; i < ids_.size(); ++i) {
        if (ids_[i] != changedId_) continue;
        positions_[i] = position;
        if (Node* row = list_ ? list_->childByTag(static_cast<int>(i)) : nullptr)
            if (auto* label = dynamic_cast<Label*>(row->childByTag(kPositionLabelTag)))
                label->setString(CommunityHelper::getPositionString(position));
    }
}

// ---- What a touch does -----------------------------------------------------------------------

bool Scene_CommunityMemberList::touchBegan(Touch* touch) {
    resetPopMenu();
    return Layer_Frame::touchBegan(touch);
}

// Hides the menu but keeps the selection, which lets onPopAction close the menu first and read the
// selected member afterwards.
void Scene_CommunityMemberList::resetPopMenu() {
    if (popMenu_) popMenu_->setVisible(false);
}

// Without a valid selection no right is granted. Otherwise the player's position is weighed
// against that of the selected member.
bool Scene_CommunityMemberList::checkHasAuthority(Right right) const {
    if (selectedRow_ < 0 || static_cast<size_t>(selectedRow_) >= positions_.size()) return false;
    return hasAuthority(right, ownPosition_, positions_[static_cast<size_t>(selectedRow_)]);
}

// Returns 0 when no row is selected, and onPopAction takes this as a reason to do nothing.
int32_t Scene_CommunityMemberList::selectedId() const {
    return selectedRow_ >= 0 && static_cast<size_t>(selectedRow_) < ids_.size()
               ? ids_[static_cast<size_t>(selectedRow_)]
               : 0;
}

std::string Scene_CommunityMemberList::selectedName() const {
    return selectedRow_ >= 0 && static_cast<size_t>(selectedRow_) < names_.size()
               ? names_[static_cast<size_t>(selectedRow_)]
               : std::string();
}

void Scene_CommunityMemberList::onItemClick(int row) {
    resetPopMenu();
    if (row < 0 || static_cast<size_t>(row) >= ids_.size()) return;
    selectedRow_ = row;
    // A press on the player's own row moves the selection but opens neither the menu nor the
    // hand-over question.
    if (ids_[static_cast<size_t>(row)] == ownPlayerId()) return;
    if (choosePresident_) {
        // An older question is removed first, so there is one box at a time and it asks about the
        // member pressed last.
        removeChildByTag(kChangePresidentTag);
        Ptr<ChangePresidentLayer> ask = ChangePresidentLayer::node();
        ask->setTargetId(ids_[static_cast<size_t>(row)]);
        addChild(ask, 1, kChangePresidentTag);
        return;
    }
    showPopMenu(list_ ? dynamic_cast<MenuItem*>(list_->childByTag(row)) : nullptr);
}

// Sets the text picture and the enabled state together from the right over the selected member.
// The old text has to go first, or the two pictures would lie on top of each other.
void Scene_CommunityMemberList::changePopMenuItemText(Right right, MenuItemSprite* item,
                                                      const char* enabled, const char* disabled) {
    if (!item) return;
    const bool allowed = checkHasAuthority(right);
    item->removeChildByTag(kTextTag);
    if (Ptr<Node> label = pq::plistSprite(localized(allowed ? enabled : disabled))) {
        label->setAnchorPoint(Vec2(0, -0.25f));
        item->addChild(label, 0, kTextTag);
    }
    item->setEnabled(allowed);
}

void Scene_CommunityMemberList::showPopMenu(MenuItem* row) {
    // The rights depend on the selected member, so the three items are brought up to date each
    // time before the menu is shown.
    for (int r = 0; r < 3; ++r)
        changePopMenuItemText(static_cast<Right>(r), rights_[r].get(), kRightOn[r], kRightOff[r]);
    float y = H / 2;
    if (row && list_) {
        // The row's position is counted within the list, so it goes through world space into this
        // layer's space. The row is anchored at its centre, and taking off half its height gives
        // the lower edge: a centre at 400 and a height of 80 give y = 360. Without a row the menu
        // stands at 320.
        const Vec2 world = list_->convertToWorldSpace(row->position());
        y = convertToNodeSpace(world).y - row->contentSize().height / 2;
    }
    popMenu_->setPositionInPixels(Vec2(600, y));
    popMenu_->setVisible(true);
}

void Scene_CommunityMemberList::onPopAction(PopAction action) {
    resetPopMenu();
    // The id and name are copied before anything is opened or sent, so the action stays with this
    // member even if the selection moves later.
    const int32_t id = selectedId();
    const std::string name = selectedName();
    if (id == 0) return;
    Scene* scene = Director::instance().runningScene();
    switch (action) {
    case PopAction::AddFriend: {
        auto add = std::make_unique<FriendAddFriend>();
        add->playerId = id;
        Send(std::move(add), true, false);
        return;
    }
    // The letter is addressed by name, and its panel is put on the running scene and not on this
    // layer.
    case PopAction::SendMail:
        if (scene)
            if (Ptr<Node> mail = pq::navigation().writeMail(name))
                scene->addChild(mail, 0, kMailTag);
        endLoading();
        return;
    case PopAction::PrivateChat:
        if (scene)
            if (pq::ChatPanel* chat = WKVT_GLOBAL.account.openChat(scene, 90, kChatTag))
                chat->setPrivateTalk(name);
        return;
    case PopAction::ViewInfo: {
        if (!scene) return;
        if (id == ownPlayerId()) {
            if (Ptr<Node> own = pq::navigation().selfInfoPanel(id))
                scene->addChild(own, 0, kSelfInfoTag);
            return;
        }
        pq::ViewPlayerRequest request;
        request.playerId = id;
        request.entrance = 10001;
        if (Ptr<Node> view = pq::navigation().viewPlayerPopup(request)) addChild(view, 2);
        return;
    }
    case PopAction::Promote:
    case PopAction::Demote: {
        // The id is remembered for the reply handler, which looks up the row by it because another
        // row may be selected by then.
        changedId_ = id;
        changePromote_ = action == PopAction::Promote;
        auto change = std::make_unique<CommunityChangePosition>();
        change->roleId = id;
        change->promote = changePromote_;
        Send(std::move(change), true, false);
        return;
    }
    case PopAction::Fire: {
        // The answer comes later, so the id and the page are captured by value here. The name is
        // kept in firedName_ for the notice that follows the removal.
        const int32_t page = page_;
        firedName_ = name;
        const pq::WeakLifeline weak = lifeline();
        pq::sendNotice(WNotify::GetNotifyString(kFireNotice), WNotifyManager::kMessageBox,
                       {weak,
                        [this, id, page](int code) {
                            // Only answer code 2 sends the request; after any other answer the
                            // member stays.
                            if (code != 2) return;
                            auto fire = std::make_unique<CommunityFiredMember>();
                            fire->roleId = id;
                            fire->page = page;
                            Send(std::move(fire), true, false);
                        },
                        nullptr});
        return;
    }
    }
}

// ---- What a reply does -----------------------------------------------------------------------

bool Scene_CommunityMemberList::OnReceiveCallback(AbstractData* message) {
    // Errors end the loading state and go no further here. Community replies and those with the
    // main number of FriendAddFriendOk go to the handlers set in InitProtocol, and the rest goes
    // to routeReply.
    if (message->isError()) {
        endLoading();
        return false;
    }
    if (message->main == kCommunityMain || message->main == FriendAddFriendOk::kMain)
        return Layer_Frame::OnReceiveCallback(message);
    return CommunityHelper::routeReply(message, true);
}

void Scene_CommunityMemberList::InitProtocol() {
    onInvitations();
    onErrorsOf<CommunityChangePosition>();
    onErrorsOf<CommunityFiredMember>();
    onErrorsOf<CommunityChangePresident>();
    on<CommunitySendCommunityMemberList>(
        [this](CommunitySendCommunityMemberList& reply) { LoadData(reply); });
    on<FriendAddFriendOk>([](FriendAddFriendOk&) { fadingNotice(kAddedNotice); });
    on<CommunityChangePositionOk>([this](CommunityChangePositionOk& reply) {
        // The row of the member that was asked for changes, wherever the selection is now.
        for (size_t i = 0; i < ids_.size(); ++i) {
            if (ids_[i] != changedId_) continue;
            fadingNotice(names_[i] +
                         WNotify::GetNotifyString(reply.promoted ? kUpNotice : kDownNotice));
            // The new position is worked out from the direction in the reply and the old position,
            // which is read before updatePositionText overwrites it.
            updatePositionText(positionAfter(reply.promoted, positions_[i]));
            break;
        }
    });
    // Shows only the notice, with the name stored when the removal was asked for. The rows change
    // when a list reply reaches LoadData.
    on<pq::At<CommunityExitCommunityOk, 36>>([this](CommunityExitCommunityOk&) {
        fadingNotice(firedName_ + WNotify::GetNotifyString(kFiredNotice));
    });
    on<CommunityChangePresidentOk>([](CommunityChangePresidentOk&) {
        // The list was pushed over the president functions: the room becomes the only scene,
        // so that the stack does not grow.
        pq::navigation().communityRoom.reset(pq::SceneTag::Untagged);
        fadingNotice(kNewPresidentNotice);
    });
}

// ---- The hand-over box -----------------------------------------------------------------------

Ptr<ChangePresidentLayer> ChangePresidentLayer::node() {
    return Ptr<ChangePresidentLayer>::adopt(new ChangePresidentLayer());
}

void ChangePresidentLayer::onEnter() {
    CommunityHelper::loadSpriteFrame();
    // A layer can enter more than once, and the flag keeps the box from being built a second time.
    if (!built_) initial();
    setIsTouchEnabled(true, true);
    Layer_Frame::onEnter();
}

void ChangePresidentLayer::initial() {
    built_ = true;
    popupOn(this, "gameResources/ui/community/create_box_bg.png");
    // The size is read after popupOn has put up the box, because the texts and buttons are placed
    // by it. A width of 600 gives a question 540 wide, centred at x = 300.
    const Size size = contentSize();
    const pq::WeakLifeline weak = lifeline();
    WuiHelper::addCloseBtn(
        this,
        [this, weak](MenuItem*) {
            if (pq::alive(weak)) onNoClick();
        },
        -1);
    Ptr<Label> question = Label::create(text("E_COMMUNITY_ISCHANGEPRESIDENT"), "Helvetica", 32,
                                        Size(size.width - 60, 0), TextAlign::Center);
    question->setColor(Color3B{52, 21, 1});
    question->setPosition(Vec2(size.width / 2, size.height / 2 + 30));
    addChild(question, 1);
    Ptr<MenuItemSprite> yes = triButton("gameResources/ui/community/yes_", [this, weak](MenuItem*) {
        if (pq::alive(weak)) onYesClick();
    });
    Ptr<MenuItemSprite> no = triButton("gameResources/ui/community/no_", [this, weak](MenuItem*) {
        if (pq::alive(weak)) onNoClick();
    });
    addMenu(this, {yes.get(), no.get()}, Vec2(size.width / 2, 120), 1)->alignItemsHorizontally(90);
}

// Sends nothing when the target is the player. The box stays open after sending, and the list's
// handler for CommunityChangePresidentOk leaves the screen.
void ChangePresidentLayer::onYesClick() {
    playButtonSound();
    if (targetId_ == ownPlayerId()) return;
    auto handOver = std::make_unique<CommunityChangePresident>();
    handOver->roleId = ownPlayerId();
    handOver->newPresidentId = targetId_;
    Send(std::move(handOver), true, false);
}

void ChangePresidentLayer::onNoClick() {
    playButtonSound();
    // Removal may free this layer, so it has to be the last step.
    removeFromParent();
}
