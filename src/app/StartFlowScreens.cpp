/*
 * Sets up what the start flow needs: the scene changer, the game state's launch hooks and the
 * navigation entries from splash to download. The hooks let the game state reach the sprite kit
 * and the download path through plain callables. Apart from the scene changer, which is installed
 * at once, everything here runs only when its hook or entry is invoked.
 */
#include "app/StartFlowScreens.h"

#include "core/GameStateHooks.h"
#include "core/Navigation.h"
#include "engine/Scene.h"
#include "hub/DownloadRewardsLayer.h"
#include "hub/Scene_CreateActor.h"
#include "hub/Scene_Download.h"
#include "hub/Scene_Login.h"
#include "hub/Scene_Splash.h"
#include "spritekit/Widget.h"
#include "spritekit/zrQoxPlist.h"
#include "spritekit/zrQoxUtil.h"
#include "ui/zrQoxDirector.h"

namespace pq {

void fillStartFlowScreens() {
    zrQoxDirector::installSceneChanger();
    GameStateHooks& hooks = gameStateHooks();
    hooks.resetDownloadPath = [] { Scene_Download::resetResourcePath(); };
    // What the launch asks of the sprite kit: its engine tuning, the widget map and the
    // per-language property list.
    hooks.tuneEngine = [] { zrQoxUtil::androidOptimize(); };
    hooks.loadWidgetMap = [](const std::string& file) { Widget::init(file); };
    hooks.setPropertyListMode = [](bool on, const std::string& file) {
        // Without a file name the shorter call is made, so an empty path is never passed on as if
        // it were a real one.
        if (file.empty())
            setOpenLeastFileMode(on);
        else
            setOpenLeastFileMode(on, file);
    };
    Navigation& nav = navigation();
    nav.splash.fill([](int tag) { return Scene_Splash::scene(tag); });
    nav.login.fill([](int tag) { return Scene_Login::scene(tag); });
    nav.createActor.fill([](int tag) { return Scene_CreateActor::scene(tag); });
    nav.download.fill([](int tag) { return Scene_Download::scene(tag); });
    nav.downloadOffer.fill([]() -> eng::Ptr<eng::Node> { return DownloadRewardsLayer::node(); });
}

} // namespace pq
