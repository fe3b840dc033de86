/*
 * Builds the small widgets and notices that the community screens share, and reads the player's
 * own role values from the global game state. The button builders and setTriImages pass picture
 * names through localized(), so a stem leads to the same files whether a button is created or
 * changed later. Nothing is kept here between calls: notices go to the shared notify manager,
 * sounds to the shared music object, and role values are read afresh at the moment of the call.
 */
#include "social/community/CommunityKit.h"

#include "core/Account.h"
#include "core/ClientTexts.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "protocol/account/AccountMessages.h"
#include "ui/Pictures.h"
#include "ui/WuiHelper.h"

using namespace eng;

namespace pq::community {

std::string localized(std::string_view name) {
    return WKVT_GLOBAL.getLocalResFile(std::string(name).c_str());
}

Ptr<MenuItemSprite> pictureButton(std::string_view normal, std::string_view selected,
                                  std::string_view disabled, MenuItem::Callback callback) {
    // A selected or disabled name left empty is passed on as empty rather than localized, so the
    // caller can leave those pictures out.
    return pq::plistItem(localized(normal), selected.empty() ? "" : localized(selected),
                         disabled.empty() ? "" : localized(disabled), std::move(callback));
}

Ptr<MenuItemSprite> triButton(std::string_view stem, MenuItem::Callback callback) {
    const std::string s(stem);
    return pictureButton(s + "1.png", s + "2.png", s + "3.png", std::move(callback));
}

void setTriImages(MenuItemSprite* item, std::string_view stem) {
    if (!item) return;
    const std::string s(stem);
    // Each picture is replaced on its own. If one cannot be found the button keeps the one it had,
    // so a stem without "3.png" changes the normal and selected looks and leaves the old disabled
    // one.
    if (Ptr<Node> normal = pq::plistSprite(localized(s + "1.png")))
        item->setNormalImage(normal.get());
    if (Ptr<Node> selected = pq::plistSprite(localized(s + "2.png")))
        item->setSelectedImage(selected.get());
    if (Ptr<Node> disabled = pq::plistSprite(localized(s + "3.png")))
        item->setDisabledImage(disabled.get());
}

Ptr<Menu> addMenu(Node* parent, std::initializer_list<MenuItem*> items, Vec2 position, int zOrder,
                  int tag) {
    Ptr<Menu> menu = Menu::create();
    for (MenuItem* item : items)
        if (item) menu->addChild(item);
    menu->setPosition(position);
    parent->addChild(menu, zOrder, tag);
    return menu;
}

void centreInWindow(Node* popup) {
    popup->setAnchorPoint(Vec2(0.5f, 0.5f));
    popup->setPositionAtAnchor(true);
    const pq::Size window = WUtil::GetWindowSize();
    popup->setPosition(Vec2(window.width / 2, window.height / 2));
}

Ptr<Node> popupOn(Node* popup, const char* picture, Vec2 at) {
    Ptr<Node> back = WuiHelper::addSprite(popup, Vec2(0, 0), at, picture, -1, 0);
    // Without the picture the popup keeps its own size, but it is still centred below.
    if (back) popup->setContentSize(back->contentSize());
    centreInWindow(popup);
    return back;
}

void playButtonSound() {
    WMusic::shareMusic().PlaySound(kButtonSound);
}

void fadingNotice(const std::string& message) {
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(message, WNotifyManager::kFadingText);
}

void fadingNotice(int notice) {
    fadingNotice(WNotify::GetNotifyString(notice));
}

void boxNotice(int notice) {
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(WNotify::GetNotifyString(notice),
                                                           WNotifyManager::kMessageBox);
}

void endLoading() {
    WNotifyManager::shareNotifyManager()->EndShowLoading();
}

namespace {
// Null while no role record is held. The four readers below then return 0, so callers need no null
// test of their own.
const AccountRoleActorLoginOk* role() {
    return WKVT_GLOBAL.account.actorInfo.get();
}
} // namespace

int32_t ownPlayerId() {
    return role() ? role()->playerId : 0;
}
int32_t ownLevel() {
    return role() ? role()->level : 0;
}
int32_t ownGold() {
    return role() ? role()->gold : 0;
}
int32_t ownDiamonds() {
    return role() ? role()->ticket : 0;
}

std::string text(const char* key) {
    return lookupClientText(key);
}

} // namespace pq::community
