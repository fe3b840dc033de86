/*
 * Registers a second touch delegate next to the menu's own, one priority step earlier. That
 * delegate forwards a touch to the menu only while the loading notice claims touches; otherwise it
 * declines and the menu is asked in its normal turn.
 */
#include "ui/CloseMenu.h"

#include "core/WNotifyManager.h"
#include "engine/Director.h"
#include "engine/TouchDispatcher.h"
#include "ui/WErrShowLayer.h"
#include "ui/WuiCircleLoading.h"

using namespace eng;

Ptr<CloseMenu> CloseMenu::create(Ptr<MenuItem> item) {
    Ptr<CloseMenu> menu = Ptr<CloseMenu>::adopt(new CloseMenu());
    if (item) menu->addChild(item);
    return menu;
}

CloseMenu::CloseMenu() : ahead_(std::make_unique<AheadOfLoading>(*this)) {}

// The dispatcher was given a raw pointer to ahead_, so it has to be dropped before the member is
// freed; at shutdown the director may already be gone.
CloseMenu::~CloseMenu() {
    if (Director::alive()) Director::instance().touchDispatcher().removeDelegate(ahead_.get());
}

void CloseMenu::onEnter() {
    Menu::onEnter();
    Director::instance().touchDispatcher().addTargetedDelegate(
        ahead_.get(), TouchDispatcher::kMenuPriority - 1, true);
}

void CloseMenu::onExit() {
    Director::instance().touchDispatcher().removeDelegate(ahead_.get());
    Menu::onExit();
}

bool CloseMenu::loadingClaimsTouches() {
    auto* notices = dynamic_cast<WErrShowLayer*>(
        WNotifyManager::shareNotifyManager()->registeredErrShowLayer());
    if (!notices || !notices->isLoadingShown()) return false;
    const WuiCircleLoading* loading = notices->loading();
    return loading && loading->isSwallowing() && loading->isTouchEnabled();
}

bool CloseMenu::AheadOfLoading::touchBegan(Touch* touch) {
    // Without the loading notice the menu takes its touches in its usual turn.
    if (!loadingClaimsTouches()) return false;
    // The menu's answer decides the claim, so a touch it refuses passes on.
    return menu_.touchBegan(touch);
}
