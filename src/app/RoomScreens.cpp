#include "app/RoomScreens.h"

#include "core/GameStateHooks.h"
#include "engine/Scene.h"
#include "rooms/InvitePopups.h"
#include "rooms/Scene_Hall.h"
#include "rooms/Scene_Room.h"
#include "ui/Navigation.h"

namespace pq {

void fillRoomScreens() {
    Navigation& nav = navigation();
    nav.hall.fill([](int tag) { return Scene_Hall::scene(tag); });
    nav.room.fill([](int tag) { return Scene_Room::scene(tag); });
    GameStateHooks& hooks = gameStateHooks();
    hooks.makeRoomInvite = [] { return eng::Ptr<eng::Node>(LayerBeInvite::node()); };
    hooks.makeBossmapInvite = [] { return eng::Ptr<eng::Node>(BossmapLayerBeInvite::node()); };
    hooks.makeChallengeInvite = [] { return eng::Ptr<eng::Node>(BeInviteBattleLayer::node()); };
}

} // namespace pq
