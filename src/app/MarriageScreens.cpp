/*
 * Connects the share pop-up to the navigation table and forwards marriage messages from the game
 * state to a static handler, without needing a layer instance.
 */
#include "app/MarriageScreens.h"

#include "core/GameStateHooks.h"
#include "core/Navigation.h"
#include "social/marriage/MarryMainLayer.h"
#include "social/share/SendWeibo.h"

namespace pq {

void fillMarriageScreens() {
    Navigation& nav = navigation();
    nav.weibo.fill([]() -> eng::Ptr<eng::Node> { return SendWeibo::node(); });
    gameStateHooks().marriage = [](AbstractData* message) {
        MarryMainLayer::OnReceiveMarryCallback(message);
    };
}

} // namespace pq
