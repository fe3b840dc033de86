// Family 15: the battle maps a room may choose, each with its pictures and the channel band it
// needs. The battle's own map files come with the battle.
#include "protocol/map/MapMessages.h"
#include "server/HandlerRegistry.h"
#include "server/Session.h"

namespace pq::server {
namespace {

struct MapRow {
    int32_t id;
    const char* name;
    int32_t band;
    const char* description;
};

/// The maps, in the order the map choice lists them.
constexpr MapRow kMaps[] = {
    {1, "Meadow", 1, "Green hills with soft ground: good for a first duel."},
    {2, "Frost Ridge", 1, "Icy cliffs over a deep valley. Watch the wind."},
    {3, "Ember Caves", 2, "Hot rock tunnels. Only for the second channel and up."},
};

} // namespace

void registerMapHandlers(HandlerRegistry& registry) {
    registry.on<MapGetMapList>([](Session& session, MapGetMapList&) {
        MapGetMapListOk list;
        for (const MapRow& map : kMaps) {
            list.mapIds.push_back(map.id);
            list.mapNames.push_back(map.name);
            list.value4.push_back(0);
            list.minPlayerNumModes.push_back(map.band);
            const std::string picture = "map" + std::to_string(map.id) + ".png";
            list.mapImages.push_back(picture);
            list.mapImages2.push_back("map" + std::to_string(map.id) + "_small.png");
            list.mapDescs.push_back(map.description);
        }
        list.count = static_cast<int32_t>(list.mapIds.size());
        session.reply(list);
    });
}

} // namespace pq::server
