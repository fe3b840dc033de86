#include "app/RoomScreens.h"

#include "core/GameStateHooks.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "engine/Scene.h"
#include "rooms/BossmapRoomLayer.h"
#include "rooms/InvitePopups.h"
#include "rooms/Scene_Hall.h"
#include "rooms/Scene_Qualifying.h"
#include "rooms/Scene_Room.h"
#include "rooms/Scene_SelectBossmap.h"
#include "rooms/Scene_WorldBossHall.h"
#include "rooms/Vizarar_Scene.h"
#include "ui/Layer_Frame.h"

#include <functional>

namespace pq {

namespace {

/// The challenge screen inside a new scene, prepared before it shows; null when none was made.
eng::Ptr<eng::Scene> challengeScene(const std::function<void(Vizarar_Scene&)>& prepare) {
    eng::Ptr<eng::Scene> scene = Vizarar_Scene::scene(SceneTag::Challenge);
    if (!scene) return nullptr;
    for (const auto& child : scene->children())
        if (auto* screen = dynamic_cast<Vizarar_Scene*>(child.get())) prepare(*screen);
    return scene;
}

void fillChallenge(Navigation& nav) {
    // The island's button: the event's information, the team alive.
    nav.challenge.fill([](int tag) -> eng::Ptr<eng::Scene> { return Vizarar_Scene::scene(tag); });
    // An accepted invitation: straight to the team.
    nav.challengeTeam.fill(
        [] { return challengeScene([](Vizarar_Scene& screen) { screen.setInitialTab(1); }); });
    // Back from a battle: after its result to the team again, after quitting to the event.
    nav.challengeAfterBattle.fill([](bool fromResult) {
        return challengeScene([fromResult](Vizarar_Scene& screen) {
            screen.setInitialTab(fromResult ? 1 : 0);
            screen.setBackFromBattle(fromResult);
            screen.setTeamAlive(false);
            screen.setLevelUpCheck(false);
        });
    });
}

} // namespace

void fillRoomScreens() {
    Navigation& nav = navigation();
    nav.hall.fill([](int tag) { return Scene_Hall::scene(tag); });
    nav.room.fill([](int tag) { return Scene_Room::scene(tag); });
    nav.selectBossmap.fill([](int tag) { return Scene_SelectBossmap::scene(tag); });
    nav.bossmapRoom.fill([](int tag) { return BossmapRoomLayer::scene(tag); });
    nav.worldBossHall.fill([](int tag) { return Scene_WorldBossHall::scene(tag); });
    nav.qualifying.fill([](int tag) { return Scene_Qualifying::scene(tag); });
    fillChallenge(nav);
    GameStateHooks& hooks = gameStateHooks();
    hooks.makeRoomInvite = [] { return eng::Ptr<eng::Node>(LayerBeInvite::node()); };
    hooks.makeBossmapInvite = [] { return eng::Ptr<eng::Node>(BossmapLayerBeInvite::node()); };
    hooks.makeChallengeInvite = [] { return eng::Ptr<eng::Node>(BeInviteBattleLayer::node()); };
    // An accepted invitation's enter-room reply reaches the game state on any screen.
    hooks.enterRoom = [](AbstractData* message) { Layer_Frame::doEnterRoomOk(message); };
}

} // namespace pq
