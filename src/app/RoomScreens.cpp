#include "app/RoomScreens.h"

#include "engine/Scene.h"
#include "rooms/Scene_Hall.h"
#include "rooms/Scene_Room.h"
#include "ui/Navigation.h"

namespace pq {

void fillRoomScreens() {
    Navigation& nav = navigation();
    nav.hall.fill([](int tag) { return Scene_Hall::scene(tag); });
    nav.room.fill([](int tag) { return Scene_Room::scene(tag); });
}

} // namespace pq
