// The factory the host calls: the game's application object.
#include "app/AccountScreens.h"
#include "app/BarScreens.h"
#include "app/BattleScreens.h"
#include "app/ChatScreens.h"
#include "app/EconomyWidgets.h"
#include "app/FriendScreens.h"
#include "app/GameApplication.h"
#include "app/GuideServices.h"
#include "app/IslandScreens.h"
#include "app/PlayerScreens.h"
#include "app/RoomScreens.h"
#include "app/StartFlowScreens.h"
#include "base/Log.h"

namespace eng {

Application* createApplication(const LaunchOptions& options) {
    auto* app = new GameApplication(options);
    if (!app->packageDamage().empty()) {
        // Said here, once, for the player; the host adds nothing.
        pq::logError("files", app->packageDamage());
        delete app;
        return nullptr;
    }
    // The screens the game shows; tests that build the application choose their own.
    pq::fillStartFlowScreens();
    pq::fillIslandScreens();
    pq::fillEconomyWidgets();
    pq::fillGuideServices();
    pq::fillAccountScreens();
    pq::fillChatScreens();
    pq::fillFriendScreens();
    pq::fillBarScreens();
    pq::fillRoomScreens();
    pq::fillPlayerScreens();
    pq::fillBattleScreens();
    return app;
}

} // namespace eng
