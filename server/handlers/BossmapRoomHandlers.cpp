// Family 18: boss-map rooms. The boss maps' lists come from the game data's boss maps, with
// each player's stars (the hardest difficulty cleared, 1 to 3) and cooling after a won fight;
// diamonds end a cooling that has not run out. The rooms live in memory, shared by every
// session: one team of three seats, the owner counted as ready, every change answered with the
// whole room (18/6) to each of its players. A started room is handed to the boss battles, which
// report back through the rooms' hooks when the fight is over.
#include "base/Clock.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "server/Actors.h"
#include "server/BossBattles.h"
#include "server/BossMaps.h"
#include "server/GameData.h"
#include "server/GameServer.h"
#include "server/HandlerRegistry.h"
#include "server/SeatLooks.h"
#include "server/ServerOutlet.h"
#include "server/Session.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace pq::server {
namespace {

using nlohmann::json;

// Rooms are reported to the client with six seats, but only seats 0 to 2 are ever given to
// players. The code that seats, moves or checks a team runs to kTeamSeats, while the room record
// and the searches by player run over all six.
constexpr int kSeats = 6;
constexpr int kTeamSeats = 3;
/// Clear of the player-versus-player rooms' numbers: both reach the battles.
constexpr int32_t kFirstRoomId = 5001;
// The size of one map's row in the flat icon list of BossmapRoomSendBossmapItems. Changing it
// shifts the icons of every map after the first.
constexpr size_t kRewardIcons = 4;
// The boss set that marks a map as the world boss's field. roomMaps and roomMap both leave such
// maps out, so no room can be listed for one or opened on one.
constexpr const char* kWorldBossSet = "worldboss";
// Fills the places of a map that names fewer than kRewardIcons icons.
constexpr const char* kSpareIcon = "shopitems/gold.png";

// One place in a room. A default Seat is an empty one, so a seat is freed by assigning Seat{},
// which also clears the name, looks and ready mark of whoever sat there. Positive ids are real
// players and negative ids are bots, so "taken" is tested with != 0 and "a real player" with > 0.
struct Seat {
    int32_t playerId = 0; // 0 empty
    std::string name;
    int32_t level = 1;
    int32_t sex = 0;
    int32_t vipLevel = 0;
    bool ready = false;
    Avatar avatar;
};

// A room as the hall and the battles see it. The password "-1" stands for no password. Ownership
// goes by player id and not by seat, so an owner who changes seats stays the owner. The ready mark
// of the owner's own seat may be false; allReady and record count the owner as ready all the same.
struct Room {
    int32_t id = 0;
    int32_t mapId = 0;
    int32_t difficulty = 1;
    std::string password = "-1";
    int32_t ownerId = 0;
    bool inBattle = false;
    std::array<Seat, kSeats> seats;

    // Gives the seat index, or -1 when the player is not here. Callers use it as the membership
    // test too, so check the sign before indexing with it.
    int seatOf(int32_t playerId) const {
        for (int i = 0; i < kSeats; ++i)
            if (seats[static_cast<size_t>(i)].playerId == playerId) return i;
        return -1;
    }
    // Counts bots as well as real players, unlike hasPlayers, so that the rooms of bots show their
    // numbers in the hall.
    int players() const {
        return static_cast<int>(std::count_if(seats.begin(), seats.end(),
                                              [](const Seat& s) { return s.playerId != 0; }));
    }
    /// Whether a player (not a bot) is in it.
    bool hasPlayers() const {
        return std::any_of(seats.begin(), seats.end(),
                           [](const Seat& s) { return s.playerId > 0; });
    }
    // The lowest free team seat, or -1 when the three are taken. Seats 3 to 5 stay empty and must
    // not be offered, or the player there would be missed by allReady.
    int freeSeat() const {
        for (int i = 0; i < kTeamSeats; ++i)
            if (seats[static_cast<size_t>(i)].playerId == 0) return i;
        return -1;
    }
    // Only a real player who is not the owner can hold a start back. With the owner in seat 0, a
    // ready player in seat 1 and seat 2 empty the answer is true, and an owner alone in the room
    // may start as well.
    bool allReady() const {
        return std::all_of(seats.begin(), seats.begin() + kTeamSeats, [this](const Seat& s) {
            return s.playerId <= 0 || s.ready || s.playerId == ownerId;
        });
    }
};

// The rooms of one server. The lock guards the list, the next number and both flags; handlers and
// hooks take it before they touch them. It is not recursive, so code that already holds it must
// not call something that takes it again.
struct Rooms {
    std::mutex lock;
    std::vector<Room> rooms;
    int32_t nextId = kFirstRoomId;
    bool hooked = false;
    bool seeded = false;

    // The pointer leads into the vector and is good only until a room is added or erased. After
    // leaveCurrent or dropEmpty, look the room up again by its id.
    Room* find(int32_t id) {
        for (Room& r : rooms)
            if (r.id == id) return &r;
        return nullptr;
    }
    // A player sits in one room at most, because creating and entering both leave the current room
    // first. The first match is therefore the only one.
    Room* roomOf(int32_t playerId) {
        for (Room& r : rooms)
            if (r.seatOf(playerId) >= 0) return &r;
        return nullptr;
    }
};

// A player's boss maps live in the record as "bossmaps": {"<map id>": {"stars": 0..3,
// "coolUntil": wall seconds}}. A seed may give "cooling" (seconds from the first look) instead.

/// The entry of one map in a record, with a seeded "cooling" turned into its end.
json mapEntry(json& actor, int32_t mapId) {
    // A record without boss maps, or with something else under that key, gets an empty object
    // here, so that the lookups below cannot fail on a wrong type.
    json& maps = actor["bossmaps"];
    if (!maps.is_object()) maps = json::object();
    json& entry = maps[std::to_string(mapId)];
    if (!entry.is_object()) entry = json::object();
    if (entry.contains("cooling")) {
        // Turns a length into a moment: a cooling of 600 seen at wall second 1000 becomes a
        // coolUntil of 1600. The length is erased afterwards, so that an entry written back is not
        // converted a second time.
        entry["coolUntil"] = pq::clock().wallSeconds() + entry.value("cooling", 0);
        entry.erase("cooling");
    }
    // The entry goes out as a copy. A caller that changes it has to store it in the record again,
    // as changeProgress does.
    return entry;
}

// What one player has reached on one map: stars from 0 to 3, and the seconds of cooling left, 0
// when the map is free.
struct MapProgress {
    int32_t stars = 0;
    int32_t cooling = 0;
};

// Reads the player's record afresh on each call, so the remaining time is right for this moment. A
// player without a record gets no stars and no cooling, which still allows difficulty 1.
MapProgress progressOf(PlayerStore& store, int32_t playerId, int32_t mapId) {
    MapProgress out;
    std::optional<json> actor = readActorById(store, playerId);
    if (!actor) return out;
    const json entry = mapEntry(*actor, mapId);
    out.stars = std::clamp(entry.value("stars", 0), 0, 3);
    // With coolUntil at 1000 and the clock at 940, 60 seconds are left. At 1010 the difference is
    // -10 and the clamp makes it 0, so an old end needs no cleaning up. A map never won has no
    // coolUntil and counts as 0 too.
    const int64_t left = entry.value("coolUntil", int64_t{0}) - pq::clock().wallSeconds();
    out.cooling = static_cast<int32_t>(std::clamp<int64_t>(left, 0, INT32_MAX));
    return out;
}

/// Changes one map's entry in the named player's record.
void changeProgress(PlayerStore& store, int32_t playerId,
                    const std::function<void(json& entry)>& change, int32_t mapId) {
    std::optional<json> actor = readActorById(store, playerId);
    if (!actor) return;
    // The record is found by id but updated by name, so the name is read first. The change is
    // applied to the record that updateActor hands in and not to the copy read above.
    updateActor(store, actor->value("name", std::string()), [&](json& record) {
        json entry = mapEntry(record, mapId);
        change(entry);
        // mapEntry gave a copy, so without this line the change would be lost.
        record["bossmaps"][std::to_string(mapId)] = entry;
        return true;
    });
}

// Finds the rooms of this server, creating them at first use. The static lock covers only the map
// of servers and is released on return; the caller still has to take the rooms' own lock. The
// reference stays good because entries are never removed.
Rooms& rooms(GameServer& server) {
    static std::mutex lock;
    static std::map<uint64_t, std::unique_ptr<Rooms>> all;
    std::lock_guard guard(lock);
    std::unique_ptr<Rooms>& slot = all[server.instance()];
    if (!slot) slot = std::make_unique<Rooms>();
    return *slot;
}

/// Bots are players with ids below this; real players' ids are positive.
constexpr int32_t kBotIdBase = -2000;

/// Two rooms of bots that no one can join, one fighting and one full behind a password, so
/// that the hall shows what its rows look like before players open rooms of their own.
void seedBotRooms(Rooms& all, const GameData& data) {
    // onRoom calls this before each request, but the rooms are made once. Since it runs before any
    // player can create a room, the two rooms of bots get the numbers 5001 and 5002.
    if (all.seeded) return;
    all.seeded = true;
    struct BotRoom {
        int32_t mapId, difficulty;
        const char* password;
        bool fighting;
        std::vector<const char*> names;
    };
    const BotRoom bots[] = {{2, 2, "-1", true, {"Pippa", "Bram"}},
                            {3, 3, "4321", false, {"Tove", "Rook", "Fennel"}}};
    int32_t id = kBotIdBase;
    for (const BotRoom& bot : bots) {
        Room room;
        room.id = all.nextId++;
        room.mapId = bot.mapId;
        room.difficulty = bot.difficulty;
        room.password = bot.password;
        room.inBattle = bot.fighting;
        // The owner is the bot seated first, whose id the loop below reaches by its first
        // decrement. For the first room id is -2000, so owner and seat 0 are both -2001 and seat 1
        // is -2002; the second room starts at -2003. The negative owner is also what keeps
        // dropEmpty from erasing these rooms.
        room.ownerId = id - 1;
        for (size_t i = 0; i < bot.names.size(); ++i) {
            Seat& seat = room.seats[i];
            seat.playerId = --id;
            seat.name = bot.names[i];
            // Levels rise by three from seat to seat: 12, 15, 18.
            seat.level = 12 + static_cast<int32_t>(i) * 3;
            seat.ready = true;
            seat.avatar = botAvatar(data, -id);
        }
        all.rooms.push_back(room);
    }
}

/// The boss maps a room may be opened on: all but the world boss's field.
std::vector<const BossMapData*> roomMaps(const GameData& data) {
    std::vector<const BossMapData*> maps;
    // Without boss maps in the game data the list is empty, and the requests built on it answer
    // with empty lists.
    if (!data.bossMaps) return maps;
    for (const BossMapData& map : *data.bossMaps)
        if (map.bossSet != kWorldBossSet) maps.push_back(&map);
    return maps;
}

// Looks up a map that a room may use. It gives null for an unknown number, for missing data and
// for the world boss's field alike, so callers refuse all three in the same way.
const BossMapData* roomMap(const GameData& data, int32_t id) {
    const BossMapData* map = data.bossMaps ? bossMap(*data.bossMaps, id) : nullptr;
    return map && map->bossSet != kWorldBossSet ? map : nullptr;
}

/// The name of the map's boss, for the room's title.
std::string bossNameOf(const BossMapData& map, const std::string& language) {
    // Takes the first boss that is not held in reserve; a map without one falls back to its own
    // title.
    for (const BossMonsterData& monster : map.monsters)
        if (monster.boss && !monster.reserve) return monster.name.in(language);
    return map.title.in(language);
}

/// Whether stars allow a difficulty: hard after normal, hell after hard.
bool starsAllow(int32_t stars, int32_t difficulty) {
    // Zero stars allow only difficulty 1, one star adds 2, and two stars add 3. A difficulty
    // outside 1 to 3 is never allowed, whatever the stars.
    return difficulty == 1 || (difficulty == 2 && stars >= 1) || (difficulty == 3 && stars >= 2);
}

// Builds the seat from the session's presence and the stored record as they are now; later changes
// to the record do not reach a seat already taken. If the record cannot be read, the seat keeps
// level 1 and the default looks. Ready starts as false.
Seat playerSeat(Session& session) {
    Seat seat;
    const Session::Presence self = session.presence();
    seat.playerId = self.playerId;
    seat.name = self.actorName;
    if (std::optional<json> actor = readActor(session.store(), self.actorName)) {
        seat.level = actor->value("level", 1);
        seat.sex = actor->value("sex", 0);
        seat.vipLevel = actor->value("vipLevel", 0);
        seat.avatar = avatarOf(*actor, session.data());
    }
    return seat;
}

// Turns a room into the message for one recipient, in that recipient's language. The seat lists
// run in parallel, so the loop adds an entry for all six seats, empty ones included; skipping one
// would shift the later seats in that list.
BossmapRoomEnterRoomOk record(PlayerStore& store, const Room& room, const GameData& data,
                              const std::string& language) {
    BossmapRoomEnterRoomOk out;
    out.roomId = room.id;
    out.bossmapId = room.mapId;
    out.ownerId = room.ownerId;
    out.seatCount = kSeats;
    out.difficulty = room.difficulty;
    // The room's title is the map's name with the difficulty; the text before it stays empty,
    // since both stand on one line.
    if (const BossMapData* map = roomMap(data, room.mapId))
        out.bossmapName = map->title.in(language);
    for (int i = 0; i < kSeats; ++i) {
        const Seat& s = room.seats[static_cast<size_t>(i)];
        const bool taken = s.playerId != 0;
        // Seats 0 to 2 are sent as open and 3 to 5 as closed.
        out.seatOpen.push_back(i < kTeamSeats);
        out.playerIds.push_back(s.playerId);
        out.names.push_back(s.name);
        out.levels.push_back(taken ? s.level : 0);
        // The owner has no ready button: the room counts the owner as ready.
        out.ready.push_back(taken && (s.ready || s.playerId == room.ownerId));
        out.sexes.push_back(s.sex);
        appendSeatLooks(out, s.avatar, s.vipLevel);
        // Empty seats carry -1, so that they do not lower the room's stars.
        out.clearedDifficulties.push_back(taken ? progressOf(store, s.playerId, room.mapId).stars
                                                : -1);
        out.value27.push_back(false);
        out.vipProtected.push_back(false);
    }
    return out;
}

/// Sends the room to every player in it: the requester as the reply, the others as pushes.
void sendRoom(Session& session, const Room& room) {
    const int32_t self = session.presence().playerId;
    // The requester may have just left this room, as when leaveCurrent calls here. Then only those
    // who stay get the update.
    if (room.seatOf(self) >= 0) {
        BossmapRoomEnterRoomOk update =
            record(session.store(), room, session.data(), session.language());
        session.reply(update);
    }
    session.server().forEachSession([&](Session& other) {
        const int32_t id = other.presence().playerId;
        if (id <= 0 || id == self || room.seatOf(id) < 0) return;
        // Built anew for each recipient because the texts depend on the session's language.
        BossmapRoomEnterRoomOk update = record(other.store(), room, other.data(), other.language());
        other.push(update);
    });
}

/// Sends the room to its players from outside a request (the battle's hooks).
void pushRoom(GameServer& server, const Room& room) {
    server.forEachSession([&](Session& other) {
        const int32_t id = other.presence().playerId;
        if (id <= 0 || room.seatOf(id) < 0) return;
        BossmapRoomEnterRoomOk update = record(other.store(), room, other.data(), other.language());
        other.push(update);
    });
}

// Empties a seat and, if the owner sat there, passes the room to the first real player in seat
// order. With nobody left the old owner's positive id stays, which lets dropEmpty recognise the
// room as a player's room to be erased.
void vacate(Room& room, int seat) {
    const int32_t leaving = room.seats[static_cast<size_t>(seat)].playerId;
    room.seats[static_cast<size_t>(seat)] = Seat{};
    if (room.ownerId != leaving) return;
    for (const Seat& s : room.seats)
        if (s.playerId > 0) {
            room.ownerId = s.playerId;
            return;
        }
}

// Erases players' rooms that no real player sits in. The test on the owner spares the rooms of
// bots, whose owners are negative. Erasing moves the rooms behind, so pointers and references into
// the list are stale after this call.
void dropEmpty(Rooms& all) {
    std::erase_if(all.rooms, [](const Room& r) { return r.ownerId > 0 && !r.hasPlayers(); });
}

// Takes the player out of the current room, if there is one, and tells the others. The send has to
// come before dropEmpty, which may erase or move the room that old points to. The caller holds the
// rooms' lock.
void leaveCurrent(Session& session, Rooms& all, int32_t playerId) {
    Room* old = all.roomOf(playerId);
    if (!old) return;
    vacate(*old, old->seatOf(playerId));
    sendRoom(session, *old);
    dropEmpty(all);
}

/// Why a player may not take a room of that map and difficulty, or empty.
std::string refusalFor(PlayerStore& store, int32_t playerId, int32_t mapId, int32_t difficulty) {
    // The stars are checked before the cooling, so a player barred by both is told about the
    // difficulty. An empty text means the room may be taken.
    const MapProgress progress = progressOf(store, playerId, mapId);
    if (!starsAllow(progress.stars, difficulty))
        return "Clear the easier difficulty of this map first.";
    if (progress.cooling > 0) return "This boss map is still cooling down.";
    return {};
}

/// Seats the player and sends the room; the refusal's text otherwise.
std::string enter(Session& session, Rooms& all, Room& room) {
    const int32_t id = session.presence().playerId;
    // Entering the room one already sits in only sends it again, even while it fights, and keeps
    // the seat and the ready mark.
    if (room.seatOf(id) >= 0) {
        sendRoom(session, room);
        return {};
    }
    // This check and those below come before leaveCurrent, so a refused player keeps the seat in
    // the old room.
    if (room.inBattle) return "This room is fighting.";
    const int seat = room.freeSeat();
    if (seat < 0) return "This room is full.";
    if (std::string why = refusalFor(session.store(), id, room.mapId, room.difficulty);
        !why.empty())
        return why;
    // leaveCurrent may erase the old room and so move the others, which leaves the reference room
    // pointing at the wrong place. The number is kept and the room looked up again. The seat index
    // stays right: the player was not in this room, and the lock keeps others out.
    const int32_t roomId = room.id;
    leaveCurrent(session, all, id);
    Room* target = all.find(roomId);
    if (!target) return "There is no such room.";
    target->seats[static_cast<size_t>(seat)] = playerSeat(session);
    sendRoom(session, *target);
    return {};
}

/// The rooms' side of the boss battles: a fight's end frees the room, a won fight records the
/// stars and starts the map's cooling.
void hookBattles(GameServer& server, Rooms& all) {
    // Set up once per server, at the first room request. The hooks keep no reference to these
    // rooms; they find them again through the server they are given.
    if (all.hooked) return;
    all.hooked = true;
    BossRoomHooks& hooks = bossRoomHooks(server);
    // Like the other three hooks this one takes the rooms' lock itself, so none of them may be
    // called by code that holds it.
    hooks.ended = [](GameServer& on, int32_t roomId) {
        Rooms& rs = rooms(on);
        std::lock_guard guard(rs.lock);
        Room* room = rs.find(roomId);
        if (!room) return;
        room->inBattle = false;
        // Everyone but the owner has to press ready again before the next fight.
        for (Seat& seat : room->seats)
            if (seat.playerId != room->ownerId) seat.ready = false;
    };
    hooks.won = [](GameServer& on, int32_t roomId, const std::vector<int32_t>& players,
                   int32_t stars) {
        int32_t mapId = 0;
        {
            Rooms& rs = rooms(on);
            std::lock_guard guard(rs.lock);
            Room* room = rs.find(roomId);
            if (!room) return;
            // Only the map's number is needed from the room. Copying it lets the lock go before
            // the players' records are written.
            mapId = room->mapId;
        }
        const BossMapData* map = roomMap(on.data(), mapId);
        // One end for the whole team: a cool-down of 300 seconds won at wall second 1000 gives
        // 1300 to each player. If the map is no longer found the end is now, which means no
        // cooling.
        const int64_t until = pq::clock().wallSeconds() + (map ? map->coolDownSeconds : 0);
        for (int32_t id : players)
            changeProgress(
                on.store(), id,
                [&](json& entry) {
                    // The best result stays: winning with 1 star on a map that has 3 leaves 3. The
                    // cooling starts anew either way.
                    entry["stars"] = std::clamp(std::max(entry.value("stars", 0), stars), 0, 3);
                    entry["coolUntil"] = until;
                },
                mapId);
    };
    hooks.left = [](GameServer& on, int32_t roomId, int32_t playerId) {
        Rooms& rs = rooms(on);
        std::lock_guard guard(rs.lock);
        Room* room = rs.find(roomId);
        const int seat = room ? room->seatOf(playerId) : -1;
        // Covers both a room that is gone and a player who has already left it.
        if (seat < 0) return;
        vacate(*room, seat);
        // Sent before dropEmpty, which may erase this room.
        pushRoom(on, *room);
        dropEmpty(rs);
    };
    hooks.sendRoomBack = [](Session& session, int32_t roomId) {
        Rooms& rs = rooms(session.server());
        std::lock_guard guard(rs.lock);
        Room* room = rs.find(roomId);
        // False makes the battle's handler answer that the player is not in the room.
        if (!room || room->seatOf(session.presence().playerId) < 0) return false;
        BossmapRoomEnterRoomOk back =
            record(session.store(), *room, session.data(), session.language());
        session.reply(back);
        return true;
    };
}

/// Runs a room request of a logged-in player under the rooms' lock.
template <typename Request, typename Body>
void onRoom(HandlerRegistry& registry, Body body) {
    // The body runs with the lock held from start to end, so it can use the rooms freely but must
    // not call the battles' hooks or take the lock again. Hooks and bot rooms are set up first, so
    // that the body finds both in place.
    registry.on<Request>([body](Session& session, Request& request) {
        const int32_t self = session.presence().playerId;
        if (self <= 0) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        Rooms& all = rooms(session.server());
        std::lock_guard guard(all.lock);
        hookBattles(session.server(), all);
        seedBotRooms(all, session.data());
        body(session, all, self, request);
    });
}

void registerLists(HandlerRegistry& registry) {
    onRoom<BossmapRoomGetBossmapItems>(
        registry, [](Session& session, Rooms&, int32_t self, BossmapRoomGetBossmapItems&) {
            BossmapRoomSendBossmapItems list;
            const std::string language = session.language();
            // The columns are parallel, one entry a map, except the reward icons with four. A new
            // column needs an entry on each pass.
            for (const BossMapData* map : roomMaps(session.data())) {
                list.bossmapIds.push_back(map->id);
                list.value3.push_back(map->title.in(language));
                list.images.push_back(map->image);
                const MapProgress progress = progressOf(session.store(), self, map->id);
                list.coldTimes.push_back(progress.cooling);
                list.open.push_back(true);
                list.clearedDifficulties.push_back(progress.stars);
                list.refreshPrices.push_back(map->refreshPrice);
                // Exactly four a map: the list's rows are read four at a time.
                for (size_t k = 0; k < kRewardIcons; ++k)
                    list.rewardIcons.push_back(k < map->rewardIcons.size() ? map->rewardIcons[k]
                                                                           : kSpareIcon);
                list.doubleModes.push_back(1);
                list.requiredLevels.push_back(map->requiredLevel);
            }
            list.count = static_cast<int32_t>(list.bossmapIds.size());
            session.reply(list);
        });
    onRoom<BossmapRoomDoFast>(
        registry, [](Session& session, Rooms&, int32_t self, BossmapRoomDoFast& request) {
            const BossMapData* map = roomMap(session.data(), request.bossmapId);
            if (!map) return session.refuse(request, ErrorCode::NotFound, "There is no such map.");
            // A cooling that has run out costs nothing.
            if (progressOf(session.store(), self, map->id).cooling > 0) {
                ServerOutlet out(session.server());
                if (!out.charge(self, map->refreshPrice))
                    return session.refuse(request, ErrorCode::NotEnough, "Not enough diamonds.");
            }
            changeProgress(
                session.store(), self, [](json& entry) { entry.erase("coolUntil"); }, map->id);
            BossmapRoomDoFastOk done;
            session.reply(done);
        });
    onRoom<BossmapRoomGetRoomInfo>(
        registry, [](Session& session, Rooms&, int32_t, BossmapRoomGetRoomInfo& ask) {
            const BossMapData* map = roomMap(session.data(), ask.bossmapId);
            if (!map) return session.refuse(ask, ErrorCode::NotFound, "There is no such map.");
            BossmapRoomSendRoomInfo info;
            info.title = map->title.in(session.language());
            // These are the map's own icons, however many; the filling up to four belongs to the
            // list of maps only.
            info.rewardIcons = map->rewardIcons;
            session.reply(info);
        });
    onRoom<BossmapRoomGetBossMapList>(
        registry, [](Session& session, Rooms&, int32_t self, BossmapRoomGetBossMapList&) {
            BossmapRoomSendBossMapList list;
            const std::string language = session.language();
            for (const BossMapData* map : roomMaps(session.data())) {
                list.mapIds.push_back(map->id);
                list.mapNames.push_back(map->title.in(language));
                list.mapImages.push_back(map->map + ".png");
                list.mapFiles.push_back(map->map);
                list.value6.push_back("");
                // The description column carries the name of the map's boss.
                list.mapDescriptions.push_back(bossNameOf(*map, language));
                list.value8.push_back(false);
                list.coldTimes.push_back(progressOf(session.store(), self, map->id).cooling);
                list.unlocked.push_back(true);
                list.value11.push_back(0);
            }
            list.count = static_cast<int32_t>(list.mapIds.size());
            session.reply(list);
        });
    onRoom<BossmapRoomGetBossList>(
        registry, [](Session& session, Rooms&, int32_t self, BossmapRoomGetBossList&) {
            BossmapRoomSendBossList list;
            for (const BossMapData* map : roomMaps(session.data())) {
                const MapProgress progress = progressOf(session.store(), self, map->id);
                const int32_t stars = progress.stars;
                list.value1.push_back(map->id);
                list.value2.push_back(map->title.in(session.language()));
                // 2 for a map cleared on some difficulty, 1 for one not cleared yet.
                list.value3.push_back(stars > 0 ? 2 : 1);
                list.value4.push_back(stars);
                list.value5.push_back(progress.cooling);
            }
            session.reply(list);
        });
    onRoom<BossmapRoomGetRoomList>(registry, [](Session& session, Rooms& all, int32_t,
                                                BossmapRoomGetRoomList&) {
        BossmapRoomGetRoomListOk list;
        for (const Room& r : all.rooms) {
            const BossMapData* map = roomMap(session.data(), r.mapId);
            list.roomIds.push_back(r.id);
            // A room whose map is not found sends an empty name instead of being skipped, so that
            // the columns stay level.
            list.bossmapNames.push_back(map ? map->title.in(session.language()) : std::string());
            list.states.push_back(r.inBattle ? 1 : 0);
            list.capacities.push_back(kTeamSeats);
            list.passwords.push_back(r.password);
            list.playerCounts.push_back(r.players());
            // Full means that no team seat is free, which is separate from fighting: the first
            // room of bots shows two of three players, not full, but in state 1.
            list.full.push_back(r.freeSeat() < 0);
            list.bossmapIds.push_back(r.mapId);
            list.difficulties.push_back(r.difficulty);
        }
        list.count = static_cast<int32_t>(list.roomIds.size());
        session.reply(list);
    });
}

void registerEntries(HandlerRegistry& registry) {
    onRoom<BossmapRoomCreateRoom>(
        registry, [](Session& session, Rooms& all, int32_t self, BossmapRoomCreateRoom& request) {
            if (!roomMap(session.data(), request.bossmapId))
                return session.refuse(request, ErrorCode::NotFound, "There is no such map.");
            if (request.difficulty < 1 || request.difficulty > 3)
                return session.refuse(request, ErrorCode::Refused, "This difficulty is unknown.");
            if (std::string why =
                    refusalFor(session.store(), self, request.bossmapId, request.difficulty);
                !why.empty())
                return session.refuse(request, ErrorCode::Refused, why);
            // Only after all refusals, so that a failed request does not cost the player the
            // current room.
            leaveCurrent(session, all, self);
            Room room;
            room.id = all.nextId++;
            room.mapId = request.bossmapId;
            room.difficulty = request.difficulty;
            room.password = request.password.empty() ? "-1" : request.password;
            room.ownerId = self;
            // The creator takes seat 0 and owns the room. A seat with the owner's id must exist,
            // since it is vacate that passes ownership on.
            room.seats[0] = playerSeat(session);
            all.rooms.push_back(room);
            // The list holds a copy of the local room, so the one in the list is sent.
            sendRoom(session, all.rooms.back());
        });
    onRoom<BossmapRoomEnterRoom>(
        registry, [](Session& session, Rooms& all, int32_t, BossmapRoomEnterRoom& request) {
            Room* room = all.find(request.roomId);
            if (!room)
                return session.refuse(request, ErrorCode::NotFound, "There is no such room.");
            if (std::string why = enter(session, all, *room); !why.empty())
                session.refuse(request, ErrorCode::Refused, why);
        });
    onRoom<BossmapRoomSelectRoom>(
        registry, [](Session& session, Rooms& all, int32_t, BossmapRoomSelectRoom& request) {
            Room* room = all.find(request.roomId);
            if (!room)
                return session.refuse(request, ErrorCode::NotFound, "There is no such room.");
            // A room without a password asks for none: the search answers with the room itself.
            if (room->password == "-1") {
                if (std::string why = enter(session, all, *room); !why.empty())
                    session.refuse(request, ErrorCode::Refused, why);
                return;
            }
            BossmapRoomSelectRoomOk found;
            found.roomId = room->id;
            found.password = room->password;
            session.reply(found);
        });
    onRoom<BossmapRoomQuickGame>(registry, [](Session& session, Rooms& all, int32_t self,
                                              BossmapRoomQuickGame& request) {
        // Takes the first open room that suits the player's stars and cooling; rooms with a
        // password and the player's own are passed over. The loop has to return as soon as enter
        // succeeds, because leaving the old room may have erased an entry of the list being
        // walked.
        for (Room& r : all.rooms)
            if (r.password == "-1" && r.seatOf(self) < 0 && !r.inBattle && r.freeSeat() >= 0 &&
                refusalFor(session.store(), self, r.mapId, r.difficulty).empty() &&
                enter(session, all, r).empty())
                return;
        session.refuse(request, ErrorCode::NotFound, "No boss-map room is waiting for players.");
    });
    onRoom<BossmapRoomQuitRoom>(
        registry, [](Session& session, Rooms& all, int32_t self, BossmapRoomQuitRoom& request) {
            Room* room = all.find(request.roomId);
            const int own = room ? room->seatOf(self) : -1;
            if (own < 0)
                return session.refuse(request, ErrorCode::NotFound, "You are not in this room.");
            // Quitting and kicking share this request: one's own seat index means leaving, another
            // index means a kick. This branch comes first, so an owner who names the own seat
            // leaves like anybody else.
            if (request.seatIndex == own) {
                BossmapRoomQuitRoomOk left;
                session.reply(left);
                leaveCurrent(session, all, self);
                return;
            }
            // Another seat: a kick, for the owner only.
            if (room->ownerId != self || request.seatIndex < 0 || request.seatIndex >= kSeats)
                return session.refuse(request, ErrorCode::Refused, "Only the owner may do that.");
            // Read before vacate clears the seat, because the message below goes to this player.
            const int32_t kicked = room->seats[static_cast<size_t>(request.seatIndex)].playerId;
            if (kicked <= 0) return session.refuse(request, ErrorCode::NotFound, "Empty.");
            vacate(*room, request.seatIndex);
            session.server().forEachSession([&](Session& other) {
                if (other.presence().playerId != kicked) return;
                BossmapRoomQuitRoomOk out;
                out.kicked = true;
                other.push(out);
            });
            // No dropEmpty is needed after a kick: the owner who asked is still seated.
            sendRoom(session, *room);
        });
    onRoom<BossmapRoomInvite>(
        registry, [](Session& session, Rooms& all, int32_t self, BossmapRoomInvite& request) {
            Room* room = all.find(request.roomId);
            if (!room || room->seatOf(self) < 0)
                return session.refuse(request, ErrorCode::NotFound, "You are not in this room.");
            const std::string name = session.presence().actorName;
            // The invitation reaches the player only while a session of theirs is open. Otherwise
            // nothing is sent, and the inviter gets no answer in either case.
            session.server().forEachSession([&](Session& other) {
                if (other.presence().playerId != request.playerId) return;
                BossmapRoomBeInvite invite;
                invite.roomId = room->id;
                invite.inviterName = name;
                other.push(invite);
            });
        });
}

void registerSeats(HandlerRegistry& registry) {
    onRoom<BossmapRoomUpdateSeat>(
        registry, [](Session& session, Rooms& all, int32_t self, BossmapRoomUpdateSeat& request) {
            Room* room = all.find(request.roomId);
            const int own = room ? room->seatOf(self) : -1;
            const int to = request.targetSeat;
            // Asking for one's own seat is refused too, since it is taken. Only team seats can be
            // chosen, so a move never ends in seats 3 to 5.
            if (own < 0 || to < 0 || to >= kTeamSeats ||
                room->seats[static_cast<size_t>(to)].playerId != 0)
                return session.refuse(request, ErrorCode::Refused, "You cannot sit there.");
            room->seats[static_cast<size_t>(to)] = room->seats[static_cast<size_t>(own)];
            // A move takes the ready mark back, so the player has to confirm again; an owner
            // counts as ready regardless.
            room->seats[static_cast<size_t>(to)].ready = false;
            room->seats[static_cast<size_t>(own)] = Seat{};
            sendRoom(session, *room);
        });
    onRoom<BossmapRoomUpdateRoom>(
        registry, [](Session& session, Rooms& all, int32_t self, BossmapRoomUpdateRoom& request) {
            Room* room = all.find(request.roomId);
            if (!room || room->ownerId != self)
                return session.refuse(request, ErrorCode::Refused, "Only the owner may do that.");
            // -1 leaves the difficulty; a new one needs every player's stars.
            if (request.difficulty >= 1 && request.difficulty <= 3) {
                // All players are checked before anything changes, so a refusal leaves difficulty
                // and password as they were. With players at 2 stars and 1 star, difficulty 3 is
                // refused because of the second one.
                for (const Seat& s : room->seats)
                    if (s.playerId > 0 &&
                        !starsAllow(progressOf(session.store(), s.playerId, room->mapId).stars,
                                    request.difficulty))
                        return session.refuse(request, ErrorCode::Refused,
                                              "Someone has not cleared the easier difficulty.");
                room->difficulty = request.difficulty;
            }
            // "-1" or an empty text keeps the password the room has.
            if (request.password != "-1" && !request.password.empty())
                room->password = request.password;
            sendRoom(session, *room);
        });
    onRoom<BossmapRoomGameReady>(
        registry, [](Session& session, Rooms& all, int32_t self, BossmapRoomGameReady& request) {
            Room* room = all.find(request.roomId);
            const int own = room ? room->seatOf(self) : -1;
            if (own < 0)
                return session.refuse(request, ErrorCode::NotFound, "You are not in this room.");
            room->seats[static_cast<size_t>(own)].ready = request.ready;
            sendRoom(session, *room);
        });
}

// Starting does not go through onRoom, which would hold the rooms' lock during the whole handler.
// Here the lock covers only the checks and the copying of what the battle needs.
void registerStart(HandlerRegistry& registry) {
    registry.on<BossmapRoomMakePair>([](Session& session, BossmapRoomMakePair& request) {
        const int32_t self = session.presence().playerId;
        if (self <= 0) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        Rooms& all = rooms(session.server());
        BossRoomStart start;
        std::vector<int32_t> everyone;
        {
            std::lock_guard guard(all.lock);
            hookBattles(session.server(), all);
            Room* room = all.find(request.roomId);
            if (!room || room->ownerId != self)
                return session.refuse(request, ErrorCode::Refused, "Only the owner may start.");
            if (room->inBattle || !room->allReady())
                return session.refuse(request, ErrorCode::Refused, "Not everyone is ready.");
            // Set while the lock is still held, so that a second start is refused and nobody can
            // enter between here and the battle. It stays set until the ended hook clears it, or
            // the failure branch below.
            room->inBattle = true;
            start.roomId = room->id;
            start.bossMapId = room->mapId;
            start.difficulty = room->difficulty;
            // Only real players go into the battle. The copied ids also serve as the list of
            // recipients for the messages below, when the room may no longer be looked at without
            // the lock.
            for (const Seat& s : room->seats)
                if (s.playerId > 0) start.playerIds.push_back(s.playerId);
        }
        // Every player's countdown starts, then the battle pairs them; outside the rooms' lock,
        // because the battle's end calls the rooms' hooks under its own.
        auto toAll = [&](AbstractData& message) {
            session.server().forEachSession([&](Session& other) {
                const int32_t id = other.presence().playerId;
                if (std::find(start.playerIds.begin(), start.playerIds.end(), id) ==
                    start.playerIds.end())
                    return;
                // The owner who asked gets the message as the reply to the request, the others as
                // a push.
                if (id == self)
                    other.reply(message);
                else
                    other.push(message);
            });
        };
        BossmapRoomMakePair started;
        started.roomId = start.roomId;
        toAll(started);
        if (startBossBattle(session.server(), start)) return;
        {
            std::lock_guard guard(all.lock);
            // The lock was released in between, so the room is searched again by its number; it
            // may have gone when its last player left. Freeing it lets the owner try again.
            if (Room* room = all.find(start.roomId)) room->inBattle = false;
        }
        BossmapRoomMakePairFail failed;
        toAll(failed);
    });
    registry.onLeave([](Session& session) {
        Rooms& all = rooms(session.server());
        std::lock_guard guard(all.lock);
        // A player whose session ends gives up the seat here: the others see it free, ownership
        // passes on if needed, and a room left without players is erased.
        leaveCurrent(session, all, session.presence().playerId);
    });
}

} // namespace

// The four groups cover different requests, so their order does not matter.
void registerBossmapRoomHandlers(HandlerRegistry& registry) {
    registerLists(registry);
    registerEntries(registry);
    registerSeats(registry);
    registerStart(registry);
}

} // namespace pq::server
