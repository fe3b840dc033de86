// Family 18, the boss maps' lists: the boss-map list of the selection screen (with its four
// rewards a map), a map's information popup, the map choice and the island's boss list. Every
// list comes from the boss maps of the game data, so the ids match the battles' maps.
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "server/BossMaps.h"
#include "server/GameData.h"
#include "server/HandlerRegistry.h"
#include "server/Session.h"

namespace pq::server {
namespace {

constexpr size_t kRewardIcons = 4;

/// The boss maps a room may be opened on: all but the world boss's field.
std::vector<const BossMapData*> roomMaps(const GameData& data) {
    std::vector<const BossMapData*> maps;
    if (!data.bossMaps) return maps;
    for (const BossMapData& map : *data.bossMaps)
        if (map.bossSet != "worldboss") maps.push_back(&map);
    return maps;
}

} // namespace

void registerBossmapRoomHandlers(HandlerRegistry& registry) {
    registry.on<BossmapRoomGetBossmapItems>([](Session& session, BossmapRoomGetBossmapItems&) {
        BossmapRoomSendBossmapItems list;
        const std::string language = session.language();
        for (const BossMapData* map : roomMaps(session.data())) {
            list.bossmapIds.push_back(map->id);
            list.value3.push_back(map->title.in(language));
            list.images.push_back(map->image);
            list.coldTimes.push_back(0);
            list.open.push_back(true);
            list.clearedDifficulties.push_back(0);
            list.refreshPrices.push_back(map->refreshPrice);
            // Exactly four a map: the list's rows are read four at a time.
            for (size_t k = 0; k < kRewardIcons; ++k)
                list.rewardIcons.push_back(k < map->rewardIcons.size() ? map->rewardIcons[k]
                                                                       : "shopitems/gold.png");
            list.doubleModes.push_back(1);
            list.requiredLevels.push_back(map->requiredLevel);
        }
        list.count = static_cast<int32_t>(list.bossmapIds.size());
        session.reply(list);
    });
    registry.on<BossmapRoomGetRoomInfo>([](Session& session, BossmapRoomGetRoomInfo& ask) {
        BossmapRoomSendRoomInfo info;
        const BossMapData* map =
            session.data().bossMaps ? bossMap(*session.data().bossMaps, ask.bossmapId) : nullptr;
        if (map) {
            info.title = map->title.in(session.language());
            info.rewardIcons = map->rewardIcons;
        }
        session.reply(info);
    });
    registry.on<BossmapRoomGetBossMapList>([](Session& session, BossmapRoomGetBossMapList&) {
        BossmapRoomSendBossMapList list;
        const std::string language = session.language();
        for (const BossMapData* map : roomMaps(session.data())) {
            list.mapIds.push_back(map->id);
            list.mapNames.push_back(map->title.in(language));
            list.value6.push_back("");
            list.mapImages.push_back("map1.png");
            list.mapFiles.push_back(map->map);
            list.mapDescriptions.push_back(map->title.in(language));
            list.value8.push_back(false);
            list.coldTimes.push_back(0);
            list.unlocked.push_back(true);
            list.value11.push_back(0);
        }
        list.count = static_cast<int32_t>(list.mapIds.size());
        session.reply(list);
    });
    registry.on<BossmapRoomGetBossList>([](Session& session, BossmapRoomGetBossList&) {
        BossmapRoomSendBossList list;
        for (const BossMapData* map : roomMaps(session.data())) {
            list.value1.push_back(map->id);
            list.value2.push_back(map->title.in(session.language()));
            list.value3.push_back(1);
            list.value4.push_back(0);
            list.value5.push_back(0);
        }
        session.reply(list);
    });
}

} // namespace pq::server
