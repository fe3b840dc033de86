/*
 * Gives the invite layers a common place on the window, a close button and one way to enter, leave
 * and close. A derived screen supplies only its content in build(), which the first onEnter calls
 * once touches are claimed. A close press ends in close(), which takes the layer off its parent.
 */
#include "social/invite/InviteFrame.h"

#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Menu.h"
#include "net/AbstractData.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiLayer.h"

namespace pq::invite {

namespace {
constexpr int kButtonSound = 3;
} // namespace

eng::Vec2 centre() {
    return eng::Vec2(WUtil::kDesignWidth / 2, WUtil::kDesignHeight / 2);
}

void windowLayer(eng::Node* layer) {
    layer->setContentSize(eng::Size(WUtil::kDesignWidth, WUtil::kDesignHeight));
    layer->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    layer->setPositionAtAnchor(true);
    layer->setPosition(centre());
}

eng::Ptr<eng::MenuItemSprite> addCloseButton(eng::Node* layer, eng::Vec2 at, int zOrder,
                                             std::function<void()> pressed) {
    eng::Ptr<eng::MenuItemSprite> close =
        pq::stemItem(pq::kCloseStem, true, [pressed](eng::MenuItem*) { pressed(); });
    // Without its picture there is no button and no menu is added, so the caller must be ready for
    // null.
    if (!close) return nullptr;
    if (pq::ui::language() == "ja") pq::enlargeCloseForJapanese(close.get());
    eng::Ptr<eng::Menu> menu = eng::Menu::create({close});
    menu->setPosition(at);
    layer->addChild(menu, zOrder);
    return close;
}

std::string text(const char* key) {
    return WKVT_GLOBAL.getClientText(key);
}

void InviteFrame::onEnter() {
    Layer_Frame::onEnter();
    setIsTouchEnabled(true, true);
    if (built_) return;
    // Set before build() runs, so that a later entry finds the content already there and does not
    // add it twice.
    built_ = true;
    build();
}

void InviteFrame::onExit() {
    if (purgeOnExit_) pq::purgeUnusedPictures();
    Layer_Frame::onExit();
}

bool InviteFrame::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        return false;
    }
    return Layer_Frame::OnReceiveCallback(message);
}

void InviteFrame::close() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    // The parent may hold the last reference; this one keeps the layer alive until the function
    // returns.
    eng::Ptr<eng::Node> hold(this);
    removeFromParent();
}

} // namespace pq::invite
