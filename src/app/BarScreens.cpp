/*
 * Installs two factories that build nothing until called; the level-up popup gets its onNoBg()
 * call before it is handed over.
 */
#include "app/BarScreens.h"

#include "core/Navigation.h"
#include "hub/PlayerUpdate.h"
#include "hub/UI_SysFunction.h"
#include "ui/UiHooks.h"

namespace pq {

void fillBarScreens() {
    uiHooks().systemBar = []() -> eng::Ptr<eng::Node> { return UI_SysFunction::node(); };
    navigation().levelUpPopup.fill([]() -> eng::Ptr<eng::Node> {
        auto popup = PlayerUpdate::node();
        popup->onNoBg();
        return popup;
    });
}

} // namespace pq
