/*
 * Runs the friends screen, whose four tabs share one scrolling list. Selecting a tab or a page
 * sends a request; the reply is stored in list_ and sets refresh_, and the next update redraws the
 * rows from it. A click on a row records selected_ and either opens a popup of actions or, on the
 * online tab, goes straight to viewing the player. Actions send their own requests and leave the
 * player's name in actedName_ and the kind of add in fromBlacklist_, because the notices shown on
 * reply need them. The screen also moves the guide stage in WKVT_GLOBAL.friendOrigin forward as
 * the player goes along.
 */
#include "social/friends/FriendLayer.h"

#include "core/Account.h"
#include "core/ClientTexts.h"
#include "core/GameStateHooks.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/friend/FriendMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "social/friends/FriendLayerHelper.h"
#include "ui/Input.h"
#include "ui/Pictures.h"
#include "ui/RadioGroupMenu.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "ui/WuiPopMenu.h"
#include "ui/WuiScrollMenu.h"
#include "widgets/OptionalTeach.h"

using namespace eng;
namespace friends = pq::friends;

namespace {
constexpr const char* kTitle = "gameResources/ui/friend/friend_title_text.png";
constexpr const char* kSearchBack = "gameResources/ui/friend/add_friend_input.png";
constexpr const char* kSearch = "gameResources/ui/friend/add_friend_button.png";
constexpr const char* kSearchSel = "gameResources/ui/friend/add_friend_button_sel.png";
constexpr const char* kSearchNot = "gameResources/ui/friend/add_friend_button_not.png";
constexpr const char* kMenuItem = "gameResources/ui/friend/menuitem_1.png";
constexpr const char* kMenuItemSel = "gameResources/ui/friend/menuitem_2.png";
struct TabPictures {
    const char* normal;
    const char* selected;
};
// build pairs these by position with the friends, community, blacklist and online tabs, so the
// order here must match its rows.
constexpr TabPictures kTabs[friends::kTabCount] = {
    {"gameResources/ui/friend/friend_1.png", "gameResources/ui/friend/friend_2.png"},
    {"gameResources/ui/friend/community_1.png", "gameResources/ui/friend/community_2.png"},
    {"gameResources/ui/friend/black_name_1.png", "gameResources/ui/friend/black_name_2.png"},
    {"gameResources/ui/friend/online_friends_1.png",
     "gameResources/ui/friend/online_friends_2.png"},
};
constexpr int kButtonSound = 3;
constexpr int kNoticeAdded = 37, kNoticeDeleted = 38, kNoticeBlacklisted = 39, kNoticeMoved = 40;
constexpr int kSelfInfoTag = 109, kMailTag = 137, kChatTag = 135;

// Gives 0 while no role data is loaded.
int32_t ownId() {
    const auto* role = WKVT_GLOBAL.account.actorInfo.get();
    return role ? role->playerId : 0;
}

// Null when there is no guide object or it is of another type, so callers test the result before
// using it.
OptionalTeach* hints() {
    return dynamic_cast<OptionalTeach*>(WKVT_GLOBAL.optionalTeach.get());
}

void fadingNotice(const std::string& text) {
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(text, WNotifyManager::kFadingText);
}
} // namespace

Ptr<FriendLayer> FriendLayer::node() {
    return Ptr<FriendLayer>::adopt(new FriendLayer());
}

FriendLayer::~FriendLayer() = default;

FriendLayer* FriendLayer::running() {
    Scene* scene = Director::instance().runningScene();
    // Finds the screen only as a direct child of the running scene carrying kTag; otherwise the
    // result is null.
    return scene ? dynamic_cast<FriendLayer*>(scene->childByTag(kTag)) : nullptr;
}

WuiPopMenu* FriendLayer::popup() const {
    return dynamic_cast<WuiPopMenu*>(childByTag(kPopupTag));
}

// ---- What it shows -------------------------------------------------------------------------

void FriendLayer::onEnter() {
    build();
    setIsTouchEnabled(true, true);
    InitProtocol();
    Layer_Frame::onEnter();
    // Replies only set refresh_; without the scheduled update the rows would not be redrawn.
    scheduleUpdate();
}

void FriendLayer::InitProtocol() {
    // The type of the reply fixes which tab a list belongs to. The four list replies all end in
    // onList, which compares that tab with the one now open.
    on<FriendSendFriendList>(
        [this](FriendSendFriendList& list) { onList(friends::FriendsTab, list); });
    on<FriendCommunityListPage>(
        [this](FriendSendFriendList& list) { onList(friends::CommunityTab, list); });
    on<FriendBlackListPage>(
        [this](FriendSendFriendList& list) { onList(friends::BlacklistTab, list); });
    on<PlayerGetOnlinePlayerOk>(
        [this](PlayerGetOnlinePlayerOk& list) { onList(friends::OnlineTab, list); });
    on<FriendSearchFriendOk>([this](FriendSearchFriendOk& found) { onFound(found); });
    on<FriendAddFriendOk>([this](FriendAddFriendOk&) { onAdded(); });
    // The reply's content is not used here; the name comes from actedName_, stored when the
    // request was sent.
    on<FriendSetBlackListOk>([this](FriendSetBlackListOk&) {
        fadingNotice(actedName_ + WNotify::GetNotifyString(kNoticeBlacklisted));
    });
    on<FriendDeleteFriendOk>([](FriendDeleteFriendOk&) { WuiHelper::showMessage(kNoticeDeleted); });
}

void FriendLayer::build() {
    tabs_ = nullptr;
    scroll_ = nullptr;
    search_ = nullptr;
    noCommunity_ = nullptr;
    // The callbacks below capture both this and the lifeline, and test the lifeline first, so one
    // that fires after the screen is gone does nothing.
    const pq::WeakLifeline weak = lifeline();
    panel_ = FriendLayerHelper::addDialogFrame(this, kTitle, [this, weak] {
        if (pq::alive(weak)) onClose();
    });
    const Size size = contentSize();

    scroll_ = WuiScrollMenu::node();
    scroll_->setTouchCallBackFunc([this, weak](Touch*) {
        if (pq::alive(weak)) closePopup();
    });
    addChild(scroll_, 0, kListTag);
    // Created before the first selectTab call below, which hides it for tabs other than the
    // community one.
    noCommunity_ = FriendLayerHelper::addJoinCommunityLable(this);

    // The item's tag serves as the tab number, so the tags in the table have to be the tab ids.
    auto select = [this, weak](MenuItem* item) {
        if (pq::alive(weak)) selectTab(item->tag());
    };
    const tagMenuItemCorrespond rows[] = {
        {friends::FriendsTab, select, kTabs[0].normal, kTabs[0].selected, ""},
        {friends::CommunityTab, select, kTabs[1].normal, kTabs[1].selected, ""},
        {friends::BlacklistTab, select, kTabs[2].normal, kTabs[2].selected, ""},
        {friends::OnlineTab, select, kTabs[3].normal, kTabs[3].selected, ""},
    };
    tabs_ = createRadioGroupMenuFromTable(rows);
    tabs_->setIsEnableClip(false);
    tabs_->scrollEnabled = false;
    // Lays the tabs out from left to right with a gap of 4: with items 100 wide they start at 0,
    // 104, 208 and 312.
    float x = 0;
    for (const auto& child : tabs_->children()) {
        child->setAnchorPoint(Vec2(0, 0));
        child->setPosition(Vec2(x, 0));
        x += child->contentSize().width + 4;
    }
    tabs_->setPosition(Vec2(70, size.height - 120));
    addChild(tabs_, 1);
    if (auto* first = dynamic_cast<MenuItem*>(tabs_->childByTag(friends::FriendsTab))) {
        // Marks the item as pressed by hand, and then calls selectTab directly to load the first
        // page.
        first->selected();
        selectTab(friends::FriendsTab);
    }

    if (WKVT_GLOBAL.friendOrigin == friends::kGuideScreen)
        if (OptionalTeach* teach = hints()) {
            teach->setNextOptionalTeach(this, friends::kGuideScreen, kHintSlot);
            // The stage moves on only when a guide object exists; selectTab waits for this new
            // stage before it shows the next hint.
            WKVT_GLOBAL.friendOrigin = friends::kGuideOnlineTab;
        }
}

// Each tab has its own request type, but all of them carry just the page. An unknown tab sends
// nothing.
void FriendLayer::sendTabRequest(int tab, int32_t page, bool loading) {
    std::unique_ptr<AbstractData> request;
    switch (tab) {
    case friends::FriendsTab: {
        auto list = std::make_unique<FriendGetFriendList>();
        list->page = page;
        request = std::move(list);
        break;
    }
    case friends::CommunityTab: {
        auto list = std::make_unique<FriendGetCommunityFriendList>();
        list->page = page;
        request = std::move(list);
        break;
    }
    case friends::BlacklistTab: {
        auto list = std::make_unique<FriendGetBlackList>();
        list->page = page;
        request = std::move(list);
        break;
    }
    case friends::OnlineTab: {
        auto list = std::make_unique<PlayerGetOnlinePlayer>();
        list->page = page;
        request = std::move(list);
        break;
    }
    default: return;
    }
    Send(std::move(request), true, loading);
}

void FriendLayer::update(float) {
    if (refresh_) {
        // Cleared before the rebuild, so several replies arriving between two frames cost one
        // rebuild, made from the latest list.
        refresh_ = false;
        rebuildList();
    }
}

void FriendLayer::rebuildList() {
    // The search row is a child of this screen and not of the list, so it must be removed
    // separately. It comes back only for the friends tab, and search_ is cleared so that onSearch
    // cannot read a removed input.
    removeChildByTag(kSearchInputTag);
    removeChildByTag(kSearchButtonTag);
    search_ = nullptr;
    if (!scroll_ || !list_) return;
    scroll_->removeAllChildren();
    if (tab_ == friends::FriendsTab) addSearchRow();
    // The fallback values let the list be laid out even when the dialog frame is missing.
    const Size panelSize = panel_ ? panel_->contentSize() : Size(680, 400);
    const Vec2 panelAt = panel_ ? panel_->position() : Vec2(contentSize().width / 2, 38);
    const friends::ListFrame frame = friends::listFrame(tab_, panelSize.width, panelSize.height);
    scroll_->setContentSize(Size(frame.width, frame.height));
    scroll_->setPosition(Vec2(panelAt.x, panelAt.y + frame.dy));
    scroll_->setClipContentSize(Size(frame.clipWidth, frame.clipHeight));
    // Centres the clip area on the list's own x: a clip width of 600 runs from -300 to 300.
    scroll_->setClipPosition(Vec2(-frame.clipWidth / 2, frame.clipY));
    const pq::WeakLifeline weak = lifeline();
    FriendLayerHelper::Handlers handlers;
    handlers.row = [this, weak](int row) {
        if (pq::alive(weak)) onItemClick(row);
    };
    handlers.page = [this, weak](int32_t page) {
        if (pq::alive(weak)) showPage(page);
    };
    FriendLayerHelper::initScrollMenu(scroll_.get(), *list_, handlers,
                                      FriendLayerHelper::LayerType::Friends);
    // Remembers the page actually shown, as given by the reply; the delete and blacklist requests
    // send it along.
    page_ = list_->page;
}

void FriendLayer::addSearchRow() {
    const std::string& language = pq::ui::language();
    // The language "pt" gets 12 where the others get 32, both here and in the background call
    // below.
    search_ = Input::create(language == "pt" ? 12 : 32);
    search_->setTextColor(Color3B{255, 255, 255});
    search_->setBackGround(kSearchBack, TextAlign::Left, language == "pt" ? 12 : 32, false);
    search_->setPlaceholder(lookupClientText("E_FRIEND_SEARCHINPUT"));
    search_->setMaxCount(friends::searchLength(language));
    search_->setMoveNode(this);
    search_->setPosition(Vec2(94, 388));
    addChild(search_, 0, kSearchInputTag);
    const pq::WeakLifeline weak = lifeline();
    Ptr<MenuItemSprite> button =
        pq::plistItem(kSearch, kSearchSel, kSearchNot, [this, weak](MenuItem*) {
            if (pq::alive(weak)) onSearch();
        });
    // Without its pictures the button is left out, and the input stays on its own.
    if (!button) return;
    Ptr<Menu> menu = Menu::create({button});
    menu->setPosition(Vec2(580, 378 + button->contentSize().height / 2));
    addChild(menu, 0, kSearchButtonTag);
}

// ---- What a touch does -----------------------------------------------------------------------

bool FriendLayer::touchBegan(Touch* touch) {
    // Runs before the frame handles the touch, so a touch that reaches this layer dismisses an
    // open popup first.
    closePopup();
    return Layer_Frame::touchBegan(touch);
}

void FriendLayer::closePopup() {
    removeChildByTag(kPopupTag);
}

void FriendLayer::selectTab(int tab) {
    if (tab < 0 || tab >= friends::kTabCount) return;
    closePopup();
    tab_ = tab;
    // A row number is valid only for the list it was clicked in. With -1, selectedId gives 0 and
    // selectedName an empty string until a row is clicked again.
    selected_ = -1;
    sendTabRequest(tab, 1, true);
    // Hidden at once when leaving the community tab. Showing it is left to onList, which knows
    // whether the community list is empty.
    if (tab != friends::CommunityTab && noCommunity_) noCommunity_->setVisible(false);
    OptionalTeach* teach = hints();
    // The second guide step: opening the online tab at this stage replaces the current hint with
    // the next and advances the stage.
    if (tab == friends::OnlineTab && WKVT_GLOBAL.friendOrigin == friends::kGuideOnlineTab &&
        teach) {
        teach->removeCurrentDialog(kHintSlot);
        teach->setNextOptionalTeach(this, friends::kGuideOnlineTab, kHintSlot);
        WKVT_GLOBAL.friendOrigin = friends::kGuideViewPlayer;
    }
    // Tested after the step above, so it also applies to a hint set just now. The hint belongs to
    // the online tab and is hidden, not removed, while another tab is open.
    if (WKVT_GLOBAL.friendOrigin == friends::kGuideViewPlayer && teach)
        if (Node* bubble = teach->dialogNode(kHintSlot))
            bubble->setVisible(tab == friends::OnlineTab);
}

void FriendLayer::showPage(int32_t page) {
    // Pages start at 1, so 0 or -3 asks for page 1. There is no upper limit here.
    sendTabRequest(tab_, std::max(page, 1), true);
}

// Returns 0 for "nobody selected", which onAction uses to stop before sending anything.
int32_t FriendLayer::selectedId() const {
    if (!list_ || selected_ < 0 || static_cast<size_t>(selected_) >= list_->playerIds.size())
        return 0;
    return list_->playerIds[static_cast<size_t>(selected_)];
}

std::string FriendLayer::selectedName() const {
    // Checked against the names and not the ids, so a shorter list of names gives an empty name
    // instead of a read past its end.
    if (!list_ || selected_ < 0 || static_cast<size_t>(selected_) >= list_->playerNames.size())
        return {};
    return list_->playerNames[static_cast<size_t>(selected_)];
}

void FriendLayer::onItemClick(int row) {
    closePopup();
    if (row < 0 || !list_ || static_cast<size_t>(row) >= list_->playerIds.size()) return;
    // Must be set before onAction runs, since that finds the player through selectedId and
    // selectedName.
    selected_ = row;
    if (tab_ == friends::OnlineTab) return onAction(pq::friends::Action::ViewPlayer);
    const pq::WeakLifeline weak = lifeline();
    Ptr<WuiPopMenu> menu = WuiPopMenu::node();
    if (const char* back = friends::popupBackground(tab_)) menu->setBackgroundImage(back);
    for (pq::friends::Action action : friends::popupActions(tab_)) {
        Ptr<MenuItemSprite> item =
            pq::plistItem(kMenuItem, kMenuItemSel, {}, [this, weak, action](MenuItem*) {
                if (pq::alive(weak)) onAction(action);
            });
        // An action whose item pictures are missing is left out of the menu, while one whose
        // caption is missing still appears, without text.
        if (!item) continue;
        if (Ptr<Node> text = pq::plistSprite(friends::actionPicture(action))) {
            text->setAnchorPoint(Vec2(0, -0.25f));
            item->addChild(text, 2);
        }
        menu->addMenuItem(item.get());
    }
    menu->alignItemsVerticallyWithPadding(0);
    // Kept hidden until it has its final position beside the row.
    menu->setVisible(false);
    addChild(menu, 2, kPopupTag);
    // The middle of the screen is used when the row's item cannot be found.
    float y = contentSize().height / 2;
    if (scroll_)
        if (Node* rowItem = scroll_->childByTag(row)) {
            // The row's position is relative to the list, so it goes through world space to reach
            // this screen's coordinates. Half the row's height is then taken off.
            const Vec2 world = scroll_->convertToWorldSpace(rowItem->position());
            y = convertToNodeSpace(world).y - rowItem->contentSize().height / 2;
        }
    menu->setPositionInPixels(Vec2(440, y));
    menu->setVisible(true);
}

void FriendLayer::openViewPlayer(int32_t playerId) {
    Scene* scene = Director::instance().runningScene();
    if (!scene) return;
    // The player's own id, reached for example through a search, opens the own information panel
    // instead of the view-player popup.
    if (playerId == ownId()) {
        // The own panel does not answer the add-friend replies: this screen keeps them.
        if (Ptr<Node> own = pq::navigation().selfInfoPanel(playerId))
            scene->addChild(own, 0, kSelfInfoTag);
        return;
    }
    pq::ViewPlayerRequest request;
    request.playerId = playerId;
    request.entrance = 10001;
    // Shortcuts are switched off while the running scene is a room.
    request.shortcutsAllowed = !pq::SceneTag::isRoom(scene->tag());
    Ptr<Node> view = pq::navigation().viewPlayerPopup(request);
    // Leaving here, before the lend calls, keeps the add-friend messages with this screen when no
    // popup was made.
    if (!view) return;
    // The view-player screen takes the add-friend replies and gives them back when it closes.
    lend<FriendAddFriend>();
    lend<FriendAddFriendOk>();
    // The popup becomes a sibling of this screen where there is a parent, and a child of the scene
    // otherwise.
    Node* under = parent() ? parent() : scene;
    under->addChild(view, kViewPlayerZOrder, kViewPlayerTag);
}

void FriendLayer::onAction(pq::friends::Action action) {
    const int32_t id = selectedId();
    // A copy, so the name stays valid when list_ is replaced; the actions below keep it in
    // actedName_ for the notice shown on reply.
    const std::string name = selectedName();
    closePopup();
    // Without a selected player nothing is done. Pick passes this test but has no effect in the
    // switch.
    if (id == 0 && action != pq::friends::Action::Pick) return;
    switch (action) {
    case pq::friends::Action::ViewPlayer:
        openViewPlayer(id);
        actedName_ = name;
        return;
    case pq::friends::Action::SendMail:
        if (Scene* scene = Director::instance().runningScene())
            if (Ptr<Node> mail = pq::navigation().writeMail(name))
                scene->addChild(mail, kMailZOrder, kMailTag);
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        actedName_ = name;
        return;
    case pq::friends::Action::PrivateChat:
        if (Scene* scene = Director::instance().runningScene())
            if (pq::ChatPanel* chat = WKVT_GLOBAL.account.openChat(scene, kChatZOrder, kChatTag))
                chat->setPrivateTalk(name);
        actedName_ = name;
        return;
    case pq::friends::Action::MoveToBlacklist: {
        actedName_ = name;
        auto request = std::make_unique<FriendSetBlackList>();
        request->playerId = id;
        // The page on display, taken from the last list drawn.
        request->page = page_;
        Send(std::move(request), true, false);
        return;
    }
    case pq::friends::Action::Delete: {
        actedName_ = name;
        auto request = std::make_unique<FriendDeleteFriend>();
        request->playerId = id;
        request->page = page_;
        Send(std::move(request), true, false);
        return;
    }
    case pq::friends::Action::AddFriend:
    case pq::friends::Action::MoveToFriends: {
        actedName_ = name;
        // Adding a friend and moving one off the blacklist send the same request and get the same
        // reply, so this flag is what lets onAdded tell them apart.
        fromBlacklist_ = action == pq::friends::Action::MoveToFriends;
        auto request = std::make_unique<FriendAddFriend>();
        request->playerId = id;
        Send(std::move(request), true, false);
        return;
    }
    case pq::friends::Action::Pick: return;
    }
}

void FriendLayer::onSearch() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    // No value comes out when the search input is absent or searchId rejects the text. In both
    // cases the notice is shown and no request is sent.
    const std::optional<int32_t> id =
        search_ ? friends::searchId(search_->getString()) : std::nullopt;
    if (!id) return WuiHelper::showMessage(lookupClientText("E_G_NOTIFY_FRIEND_INPUTNULL"));
    auto request = std::make_unique<FriendSearchFriend>();
    request->playerId = *id;
    Send(std::move(request), true, true);
}

void FriendLayer::onClose() {
    const int stage = WKVT_GLOBAL.friendOrigin;
    // The hint is removed and the stage changed only if closing makes a difference to the guide;
    // otherwise both stay as they are.
    if (friends::guideStageOnClose(stage) != stage) {
        if (OptionalTeach* teach = hints()) teach->removeCurrentDialog(kHintSlot);
        WKVT_GLOBAL.friendOrigin = friends::guideStageOnClose(stage);
    }
    WMusic::shareMusic().PlaySound(kButtonSound);
    // Comes last because leaving the parent may release the last reference to this screen, after
    // which its members must not be used.
    removeFromParent();
}

// ---- What a reply does -----------------------------------------------------------------------

bool FriendLayer::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) {
        // An error does not reach the typed handlers, which otherwise end the loading display, so
        // it has to be ended here.
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        return false;
    }
    return Layer_Frame::OnReceiveCallback(message);
}

void FriendLayer::onList(int tab, FriendSendFriendList& list) {
    // Ended before the tab test, so the loading display also goes away when the reply is dropped.
    WNotifyManager::shareNotifyManager()->EndShowLoading();
    // A reply for a tab left in the meantime is dropped.
    if (tab != tab_) return;
    // Takes the contents out of the message instead of copying them. Of a reply with a derived
    // type, only the FriendSendFriendList part is kept.
    list_ = std::make_unique<FriendSendFriendList>(std::move(list));
    refresh_ = true;
    if (tab == friends::CommunityTab && noCommunity_)
        noCommunity_->setVisible(list_->playerIds.empty());
}

void FriendLayer::onFound(const FriendSearchFriendOk& found) {
    WNotifyManager::shareNotifyManager()->EndShowLoading();
    openViewPlayer(found.playerId);
    // An add reply handled here after a search is then reported as an added friend, not as a move
    // from the blacklist.
    fromBlacklist_ = false;
}

void FriendLayer::onAdded() {
    if (fromBlacklist_) {
        fadingNotice(actedName_ + WNotify::GetNotifyString(kNoticeMoved));
        // The moved player should no longer be among the blacklist rows, so page 1 is asked for
        // again. If another tab has been opened by then, onList drops the answer.
        sendTabRequest(friends::BlacklistTab, 1, true);
    } else {
        WuiHelper::showMessage(kNoticeAdded);
    }
    // Reset so that the next plain add is not announced as a move.
    fromBlacklist_ = false;
}
