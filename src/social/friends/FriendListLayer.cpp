/*
 * Runs two modal pickers that request pages of friends, list them and pass the chosen id and name
 * to a callback. On entering, a picker builds its frame, takes the list replies over from the
 * friends screen if that is running, and then asks for page 1. A reply replaces list_, and the
 * rows are rebuilt from it: at the next update in the friend picker, at once in the other-sex
 * picker. A pressed row is an index into list_, which pickRow turns into a player before it closes
 * the picker. The ways of closing all lead to handBack, which returns the borrowed subscriptions.
 */
#include "social/friends/FriendListLayer.h"

#include "core/Account.h"
#include "core/GameStateHooks.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "protocol/Columns.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/friend/FriendMessages.h"
#include "social/friends/FriendLayer.h"
#include "social/friends/FriendLayerHelper.h"
#include "ui/Pictures.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollMenu.h"

using namespace eng;
namespace friends = pq::friends;

namespace {
constexpr const char* kTitle = "gameResources/ui/friend/friend_title_text.png";
constexpr const char* kOtherSexTitle = "gameResources/ui/marry/heterosexual_title.png";
constexpr const char* kFriends = "gameResources/ui/friend/friend_1.png";
constexpr const char* kFriendsOn = "gameResources/ui/friend/friend_2.png";
constexpr const char* kCommunity = "gameResources/ui/friend/community_1.png";
constexpr const char* kCommunityOn = "gameResources/ui/friend/community_2.png";
constexpr const char* kPointer = "gameResources/ui/friend/triangle_sign.png";
constexpr const char* kMenuBack = "gameResources/ui/friend/popmenu_friend.png";
constexpr const char* kMenuItem = "gameResources/ui/friend/menuitem_1.png";
constexpr const char* kMenuItemSel = "gameResources/ui/friend/menuitem_2.png";
constexpr int kButtonSound = 3;

bool ownGirl() {
    const auto* role = WKVT_GLOBAL.account.actorInfo.get();
    return role && role->sex != 0;
}

// 0 while no role is loaded.
int32_t ownId() {
    const auto* role = WKVT_GLOBAL.account.actorInfo.get();
    return role ? role->playerId : 0;
}

// Looks the picture up twice so that the normal and the selected state each get a node of their
// own. A picture that is not found leaves the old image in place.
void replaceImages(MenuItemSprite* item, const char* picture) {
    if (!item) return;
    if (Ptr<Node> normal = pq::plistSprite(picture)) item->setNormalImage(normal);
    if (Ptr<Node> selected = pq::plistSprite(picture)) item->setSelectedImage(selected);
}
} // namespace

// ---- What both pickers share -------------------------------------------------------------------

FriendPickerBase::~FriendPickerBase() = default;

// ownerGiven_ lets pickRow tell an owner that has died, whose function must not run, from a
// function registered without an owner.
void FriendPickerBase::registerItemClickNotify(PickFunction pick, pq::WeakLifeline owner) {
    pick_ = std::move(pick);
    pickOwner_ = std::move(owner);
    ownerGiven_ = true;
}

// Clearing the flag makes pickRow ignore an owner left from an earlier registration.
void FriendPickerBase::registerItemClickNotify(PickFunction pick) {
    pick_ = std::move(pick);
    ownerGiven_ = false;
}

// Places the list over the panel with its middle at the dialog's middle, which is why the clip
// starts at minus half the panel's width. With the fallback panel of 680 by 400 and a cut of 28,
// the list is 680 by 372 and its clip starts at (-340, 14).
void FriendPickerBase::buildFrame(const char* title, float listHeightCut) {
    const pq::WeakLifeline weak = lifeline();
    panel_ = FriendLayerHelper::addDialogFrame(this, title, [this, weak] {
        if (!pq::alive(weak)) return;
        WMusic::shareMusic().PlaySound(kButtonSound);
        onCloseButton();
    });
    const Size size = contentSize();
    const Size panel = panel_ ? panel_->contentSize() : Size(680, 400);
    scroll_ = WuiScrollMenu::node();
    scroll_->setContentSize(Size(panel.width, panel.height - listHeightCut));
    scroll_->setPosition(Vec2(size.width / 2, 38));
    scroll_->setClipContentSize(Size(panel.width, panel.height - listHeightCut));
    scroll_->setClipPosition(Vec2(-panel.width / 2, listHeightCut / 2));
    addChild(scroll_, 0, kListTag);
}

// Subscribes the picker to a reply type, whether or not the friends screen is there. When that
// screen lent the type, a function that gives back exactly this type is noted in taken_; the
// lambda captures nothing, so it fits the plain function pointer TakeBack.
template <typename Reply, typename Handler>
void FriendPickerBase::takeOver(Handler handler) {
    FriendLayer* friendsScreen = FriendLayer::running();
    if (friendsScreen && friendsScreen->lend<Reply>())
        taken_.push_back([](Layer_Frame& screen) { screen.takeBack<Reply>(); });
    on<Reply>(std::move(handler));
}

// May run several times while closing, from the close button, close() and onExit(). The first run
// empties taken_, so the later ones do nothing. If the friends screen has gone meanwhile, the
// notes are just dropped.
void FriendPickerBase::handBack() {
    if (taken_.empty()) return;
    if (FriendLayer* friendsScreen = FriendLayer::running())
        for (TakeBack takeBack : taken_)
            takeBack(*friendsScreen);
    taken_.clear();
}

bool FriendPickerBase::OnReceiveCallback(AbstractData* message) {
    // Comes before the error check so that a failed reply also takes the loading notice down.
    WNotifyManager::shareNotifyManager()->EndShowLoading();
    if (message->isError()) return false;
    return Layer_Frame::OnReceiveCallback(message);
}

void FriendPickerBase::onExit() {
    // However the picker goes (its buttons, a scene change), the friends screen gets its lists
    // back.
    handBack();
    Layer_Frame::onExit();
}

// Checks both columns because they can differ in length. A row outside either one does nothing and
// leaves the picker open.
void FriendPickerBase::pickRow(int row) {
    if (!list_ || row < 0 || static_cast<size_t>(row) >= list_->playerIds.size() ||
        static_cast<size_t>(row) >= list_->playerNames.size())
        return;
    const int32_t id = list_->playerIds[static_cast<size_t>(row)];
    const std::string name = list_->playerNames[static_cast<size_t>(row)];
    // Holds the picker until the end of the method, since the pick function may itself remove it
    // from the scene and close() still needs it.
    Ptr<Node> keep(this);
    // With a dead owner the function is skipped, but the picker still closes.
    if (pick_ && (!ownerGiven_ || pq::alive(pickOwner_))) pick_(id, name);
    close();
}

void FriendPickerBase::close() {
    handBack();
    removeFromParent();
}

// ---- The friend picker -------------------------------------------------------------------------

Ptr<FriendListLayer> FriendListLayer::node() {
    return Ptr<FriendListLayer>::adopt(new FriendListLayer());
}

// The exit function belongs to the close button alone; picking a friend closes the picker without
// running it.
void FriendListLayer::registerExitClickCallback(ExitFunction exit, pq::WeakLifeline owner) {
    exit_ = std::move(exit);
    exitOwner_ = std::move(owner);
}

// The order matters: buildFrame empties the dialog, so the tabs and the label are added after it,
// and the subscriptions are in place before the first request goes out. The friends tab starts
// with its lit picture to match tab_ being 0.
void FriendListLayer::onEnter() {
    buildFrame(kTitle, 28);
    const pq::WeakLifeline weak = lifeline();
    friendsTab_ = pq::plistItem(kFriendsOn, kFriendsOn, {}, [this, weak](MenuItem*) {
        if (pq::alive(weak)) selectTab(0);
    });
    communityTab_ = pq::plistItem(kCommunity, kCommunity, {}, [this, weak](MenuItem*) {
        if (pq::alive(weak)) selectTab(1);
    });
    if (friendsTab_ && communityTab_) {
        Ptr<Menu> tabs = Menu::create({friendsTab_, communityTab_});
        tabs->alignItemsHorizontally(4);
        tabs->setPosition(Vec2(180, contentSize().height - 110));
        addChild(tabs, 1);
    }
    noCommunity_ = FriendLayerHelper::addJoinCommunityLable(this);
    setIsTouchEnabled(true, true);
    takeOver<FriendSendFriendList>([this](FriendSendFriendList& list) { onList(0, list); });
    // Both reply types arrive as a FriendSendFriendList, so onList serves both and the number
    // tells it which tab the reply is for.
    takeOver<FriendCommunityListPage>([this](FriendSendFriendList& list) { onList(1, list); });
    Layer_Frame::onEnter();
    scheduleUpdate();
    tab_ = 0;
    auto request = std::make_unique<FriendGetFriendList>();
    request->page = 1;
    Send(std::move(request), true, false);
}

void FriendListLayer::setTabPictures() {
    replaceImages(friendsTab_.get(), tab_ == 0 ? kFriendsOn : kFriends);
    replaceImages(communityTab_.get(), tab_ == 1 ? kCommunityOn : kCommunity);
}

// Pressing the current tab sends nothing. The old rows stay on the screen until the new tab's
// reply arrives.
void FriendListLayer::selectTab(int tab) {
    if (tab == tab_ || (tab != 0 && tab != 1)) return;
    tab_ = tab;
    setTabPictures();
    if (tab == 1) {
        auto request = std::make_unique<FriendGetCommunityFriendList>();
        request->page = 1;
        Send(std::move(request), true, true);
    } else {
        // onList changes this label only for the community tab, so it has to be hidden here on the
        // way back to the friends.
        if (noCommunity_) noCommunity_->setVisible(false);
        auto request = std::make_unique<FriendGetFriendList>();
        request->page = 1;
        Send(std::move(request), true, true);
    }
}

// Asks for the page on the current tab; a number below 1 becomes 1.
void FriendListLayer::showPage(int32_t page) {
    page = std::max(page, 1);
    if (tab_ == 1) {
        auto request = std::make_unique<FriendGetCommunityFriendList>();
        request->page = page;
        Send(std::move(request), true, true);
    } else {
        auto request = std::make_unique<FriendGetFriendList>();
        request->page = page;
        Send(std::move(request), true, true);
    }
}

void FriendListLayer::onList(int tab, FriendSendFriendList& list) {
    // Drops a late reply: a friends page (0) that arrives after the switch to the community tab
    // (1) must not replace that tab's list.
    if (tab != tab_) return;
    list_ = std::make_unique<FriendSendFriendList>(std::move(list));
    // The rows are rebuilt in update(), so several replies between two frames cost one rebuild.
    refresh_ = true;
    if (tab == 1 && noCommunity_) noCommunity_->setVisible(list_->playerIds.empty());
}

void FriendListLayer::update(float) {
    if (!refresh_ || !list_) return;
    refresh_ = false;
    const pq::WeakLifeline weak = lifeline();
    FriendLayerHelper::Handlers handlers;
    handlers.row = [this, weak](int row) {
        if (pq::alive(weak)) pickRow(row);
    };
    handlers.page = [this, weak](int32_t page) {
        if (pq::alive(weak)) showPage(page);
    };
    FriendLayerHelper::initScrollMenu(scroll_.get(), *list_, handlers,
                                      FriendLayerHelper::LayerType::Picker);
}

// The subscriptions go back before the exit function runs, so the function finds the friends
// screen receiving its lists again. The local pointer keeps the picker alive if that function
// removes it.
void FriendListLayer::onCloseButton() {
    Ptr<Node> keep(this);
    handBack();
    if (exit_ && pq::alive(exitOwner_)) exit_();
    close();
}

// ---- The other-sex picker ----------------------------------------------------------------------

Ptr<DifferentGendersFriendListLayer> DifferentGendersFriendListLayer::node() {
    return Ptr<DifferentGendersFriendListLayer>::adopt(new DifferentGendersFriendListLayer());
}

void DifferentGendersFriendListLayer::onEnter() {
    buildFrame(kOtherSexTitle, 28);
    // An empty list lets the menu be built and the row checks work before the first reply arrives.
    list_ = std::make_unique<FriendSendFriendList>();
    rebuild();
    setIsTouchEnabled(true, true);
    takeOver<FriendSendFriendList>([this](FriendSendFriendList& list) {
        list_ = std::make_unique<FriendSendFriendList>(std::move(list));
        rebuild();
    });
    Layer_Frame::onEnter();
    showPage(1);
}

// Asks for friends of the other sex only, so a girl sends filter 0; friendRows also leaves out the
// own sex when the rows are built.
void DifferentGendersFriendListLayer::showPage(int32_t page) {
    auto request = std::make_unique<FriendGetFriendList>();
    request->page = std::max(page, 1);
    request->sexFilter = friends::otherSex(ownGirl());
    Send(std::move(request), true, true);
}

void DifferentGendersFriendListLayer::rebuild() {
    if (!list_) return;
    const pq::WeakLifeline weak = lifeline();
    FriendLayerHelper::Handlers handlers;
    handlers.row = [this, weak](int row) {
        if (pq::alive(weak)) onItemClick(row);
    };
    handlers.page = [this, weak](int32_t page) {
        if (pq::alive(weak)) showPage(page);
    };
    FriendLayerHelper::initScrollMenu(scroll_.get(), *list_, handlers,
                                      FriendLayerHelper::LayerType::OtherSexPicker);
}

// Removes the pointer, the background and the items, which are three separate children of the
// picker. onItemClick calls it first, so that a second press does not leave two sets under the
// same tags.
void DifferentGendersFriendListLayer::closeMenu() {
    for (int tag : {kPointerTag, kMenuBackTag, kMenuTag})
        removeChildByTag(tag);
}

// Opens the action menu beside the pressed row. The row number is the item's tag and also its
// index in list_; row_ keeps it for onAction.
void DifferentGendersFriendListLayer::onItemClick(int row) {
    closeMenu();
    if (!list_ || row < 0 || static_cast<size_t>(row) >= list_->playerIds.size()) return;
    row_ = row;
    float y = contentSize().height / 2, half = 0;
    if (Node* item = scroll_ ? scroll_->childByTag(row) : nullptr) {
        // The item's position is in the list's space, so it goes through world space into the
        // picker's. Without an item the menu opens from the picker's middle height.
        y = convertToNodeSpace(scroll_->convertToWorldSpace(item->position())).y;
        half = item->contentSize().height / 2;
    }
    Ptr<Node> pointer =
        WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(440, y - half), kPointer, kPointerTag, 2);
    const Size pointerSize = pointer ? pointer->contentSize() : Size(18, 30);
    Ptr<Node> back = pq::plistSprite(kMenuBack);
    if (!back) return;
    const Size backSize = back->contentSize();
    // The background's left edge meets the pointer's right edge, and its top lies one pointer
    // height above the row's lower edge.
    Vec2 at(440 + pointerSize.width / 2 + backSize.width / 2,
            y - half - backSize.height / 2 + pointerSize.height);
    // Keeps the menu off the dialog's bottom: a background 200 high centred at 105 would end at 5,
    // so it moves to 120 and ends at 20.
    if (at.y - backSize.height / 2 < 10) at.y = backSize.height / 2 + 20;
    back->setPosition(at);
    addChild(back, 2, kMenuBackTag);
    const pq::WeakLifeline weak = lifeline();
    std::vector<Ptr<MenuItem>> items;
    for (friends::Action action : {friends::Action::Pick, friends::Action::SendMail,
                                   friends::Action::PrivateChat, friends::Action::ViewPlayer}) {
        Ptr<MenuItemSprite> item =
            pq::plistItem(kMenuItem, kMenuItemSel, {}, [this, weak, action](MenuItem*) {
                if (pq::alive(weak)) onAction(action);
            });
        if (!item) continue;
        if (Ptr<Node> text = pq::plistSprite(friends::actionPicture(action))) {
            text->setAnchorPoint(Vec2(0, -0.25f));
            item->addChild(text, 2);
        }
        items.push_back(item);
    }
    Ptr<Menu> menu = Menu::create(items);
    menu->alignItemsVertically(0);
    menu->setPosition(at);
    addChild(menu, 2, kMenuTag);
}

// Runs a menu item for the row in row_, which is checked against the list again. Mail and private
// chat go by name, while the view goes by id. Apart from Pick, the actions leave the picker open
// and close only its menu.
void DifferentGendersFriendListLayer::onAction(friends::Action action) {
    if (!list_ || row_ < 0 || static_cast<size_t>(row_) >= list_->playerIds.size()) return;
    const int32_t id = list_->playerIds[static_cast<size_t>(row_)];
    const std::string name = pq::columnAt(list_->playerNames, row_);
    Scene* scene = Director::instance().runningScene();
    switch (action) {
    // Returns at once because pickRow closes the picker, which may then be destroyed; the lines
    // after the switch would still write to it.
    case friends::Action::Pick: closeMenu(); return pickRow(row_);
    case friends::Action::SendMail:
        if (scene)
            if (Ptr<Node> mail = pq::navigation().writeMail(name))
                scene->addChild(mail, FriendLayer::kChatZOrder + 10, 137);
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        break;
    case friends::Action::PrivateChat:
        if (scene)
            if (pq::ChatPanel* chat = WKVT_GLOBAL.account.openChat(scene, 100, 135))
                chat->setPrivateTalk(name);
        break;
    case friends::Action::ViewPlayer:
        if (!scene) break;
        // The player's own id opens the own info panel instead of the pop-up for other players.
        if (id == ownId()) {
            if (Ptr<Node> own = pq::navigation().selfInfoPanel(id)) scene->addChild(own, 0, 109);
        } else {
            pq::ViewPlayerRequest request;
            request.playerId = id;
            request.entrance = 10001;
            // In a room scene the pop-up gets no shortcuts.
            request.shortcutsAllowed = !pq::SceneTag::isRoom(scene->tag());
            if (Ptr<Node> view = pq::navigation().viewPlayerPopup(request))
                scene->addChild(view, 100, FriendLayer::kViewPlayerTag);
        }
        break;
    default: break;
    }
    actedName_ = name;
    closeMenu();
}
