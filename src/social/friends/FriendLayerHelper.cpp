/*
 * Turns a friend-list reply into the rows of a scroll menu and builds the dialog parts around that
 * menu. The functions keep no state of their own: the caller passes the menu, the reply and the
 * press handlers on each call. A pressed row reports its index in the reply's columns, not its
 * place on the screen, so the caller must look it up in the same list it passed in here.
 */
#include "social/friends/FriendLayerHelper.h"

#include "core/Account.h"
#include "core/ClientTexts.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/friend/FriendMessages.h"
#include "ui/Pictures.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollMenu.h"

using namespace eng;

namespace {
// False also while no role is loaded, so a missing role counts as a boy.
bool ownGirl() {
    const auto* role = WKVT_GLOBAL.account.actorInfo.get();
    return role && role->sex != 0;
}
} // namespace

void FriendLayerHelper::initScrollMenu(WuiScrollMenu* menu, const FriendSendFriendList& list,
                                       const Handlers& handlers, LayerType type) {
    if (!menu) return;
    menu->removeAllChildren();
    // The builder borrows the handlers because it runs only during this call; the function it
    // returns outlives the call and so holds its own copies of the page and the handler.
    auto toPage = [&handlers](int32_t page) {
        return [page, go = handlers.page](MenuItem*) {
            if (go) go(page);
        };
    };
    // Page 2 of 3 gets a row to page 1 above the players and a row to page 3 below them; page 1 of
    // 1 gets neither.
    if (pq::friends::hasPreviousPage(list.page, list.pageCount))
        WuiHelper::addPreviousPageItem(menu, kOfflineRow, kRowSelected, toPage(list.page - 1),
                                       list.page, list.pageCount, kPageColour);
    for (const _FriendData& data : pq::friends::friendRows(list, type, ownGirl())) {
        const int row = data.index;
        Ptr<MenuItemSprite> item =
            pq::plistItem(data.online ? kOnlineRow : kOfflineRow, kRowSelected, {},
                          [row, press = handlers.row](MenuItem*) {
                              if (press) press(row);
                          });
        if (!item) continue;
        item->setAnchorPoint(Vec2(0.5f, 0.5f));
        initMenuItem(item.get(), data);
        // The tag is the reply index, by which a screen finds the row again with childByTag; after
        // filtering, the first row may well have tag 1.
        menu->addChild(item, 0, row);
    }
    if (pq::friends::hasNextPage(list.page, list.pageCount))
        WuiHelper::addNextPageItem(menu, kOfflineRow, kRowSelected, toPage(list.page + 1),
                                   list.page, list.pageCount, kPageColour);
    menu->alignItemsVerticallyWithPadding(0, true);
}

void FriendLayerHelper::initMenuItem(MenuItem* item, const _FriendData& data) {
    const Size size = item->contentSize();
    WuiHelper::addLevelSign(item, Vec2(80, size.height / 2), data.level, 1.0f, data.rebirth);
    Ptr<Label> name = Label::create(data.name, "Courier-Bold", 24);
    name->setColor(kNameColour);
    name->setAnchorPoint(Vec2(0.5f, 0.5f));
    name->setPosition(Vec2(size.width / 2, size.height / 2));
    item->addChild(name);
    WuiHelper::addSexSign(item, Vec2(size.width - 30, size.height / 2), !data.girl);
}

Ptr<Node> FriendLayerHelper::addDialogFrame(Node* dialog, const char* title,
                                            std::function<void()> close) {
    // Empties the dialog first, so callers must add their own children after this call.
    dialog->removeAllChildren();
    dialog->setAnchorPoint(Vec2(0.5f, 0.5f));
    dialog->setPositionAtAnchor(true);
    const pq::Size window = WUtil::GetWindowSize();
    dialog->setPosition(Vec2(window.width / 2, window.height / 2));
    // Must come before the panel is placed, since the panel's x is half the width that the box
    // gives the dialog.
    WuiHelper::addMessageBox(dialog, kDialogBox);
    WuiHelper::addMessageBoxTitle(dialog, title, 0);
    WuiHelper::addCloseBtn(
        dialog,
        [close = std::move(close)](MenuItem*) {
            if (close) close();
        },
        kCloseTag);
    return WuiHelper::addSprite(dialog, Vec2(0.5f, 0), Vec2(dialog->contentSize().width / 2, 38),
                                kPanel, 0, 0);
}

Ptr<Node> FriendLayerHelper::addJoinCommunityLable(Node* parent) {
    Ptr<Label> label =
        Label::create(lookupClientText("E_FRIEND_NOCOMMUNITYFRIEND"), "Helvetica", 28);
    label->setPosition(Vec2(parent->contentSize().width / 2, 240));
    label->setVisible(false);
    parent->addChild(label, 0, kNoCommunityLabelTag);
    return label;
}
