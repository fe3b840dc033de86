#include "app/RoomScreens.h"

#include "core/GameStateHooks.h"
#include "core/SceneHooks.h"
#include "engine/Scene.h"
#include "rooms/BossmapRoomLayer.h"
#include "rooms/InvitePopups.h"
#include "rooms/Scene_Hall.h"
#include "rooms/Scene_Qualifying.h"
#include "rooms/Scene_Room.h"
#include "rooms/Scene_SelectBossmap.h"
#include "rooms/Scene_WorldBossHall.h"
#include "ui/Navigation.h"

namespace pq {

void fillRoomScreens() {
    Navigation& nav = navigation();
    nav.hall.fill([](int tag) { return Scene_Hall::scene(tag); });
    nav.room.fill([](int tag) { return Scene_Room::scene(tag); });
    nav.selectBossmap.fill([](int tag) { return Scene_SelectBossmap::scene(tag); });
    nav.bossmapRoom.fill([](int tag) { return BossmapRoomLayer::scene(tag); });
    nav.worldBossHall.fill([](int tag) { return Scene_WorldBossHall::scene(tag); });
    nav.qualifying.fill([](int tag) { return Scene_Qualifying::scene(tag); });
    setSceneFactory(kBossmapRoomScene.name, [](int tag) { return BossmapRoomLayer::scene(tag); });
    GameStateHooks& hooks = gameStateHooks();
    hooks.makeRoomInvite = [] { return eng::Ptr<eng::Node>(LayerBeInvite::node()); };
    hooks.makeBossmapInvite = [] { return eng::Ptr<eng::Node>(BossmapLayerBeInvite::node()); };
    hooks.makeChallengeInvite = [] { return eng::Ptr<eng::Node>(BeInviteBattleLayer::node()); };
}

} // namespace pq
