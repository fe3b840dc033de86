// Once the application has filled the navigation table, every entry has its screen, but for
// the screens that are not built yet; that list shrinks as they arrive.
#include "app/AllScreens.h"
#include "core/GameStateHooks.h"
#include "core/Navigation.h"
#include "protocol/system/BindAccountTipsSettings.h"
#include "ui/UiHooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// The entries whose screens are not built yet, in the table's order.
const std::vector<std::string> kNotBuiltYet = {};

TEST(AllScreens, EveryEntryIsFilledButTheScreensNotBuiltYet) {
    pq::fillAllScreens();
    EXPECT_EQ(pq::navigation().unfilled(), kNotBuiltYet)
        << "a new entry needs its fill in app/, and a screen that is built leaves the list";
    // The launch's calls into the sprite kit reach it.
    const pq::GameStateHooks& hooks = pq::gameStateHooks();
    EXPECT_TRUE(hooks.tuneEngine && hooks.loadWidgetMap && hooks.setPropertyListMode);
    pq::navigation().reset();
    pq::gameStateHooks() = pq::GameStateHooks{};
    pq::uiHooks() = pq::UiHooks{};
    pq::setBindAccountTipsSettings(nullptr);
}

} // namespace
