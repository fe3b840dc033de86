// Family 60: player-versus-player rooms. The rooms live in memory, shared by every session:
// the list, creating, searching and entering, seats, ready flags, settings, kicks, quick game
// and pairing. Every change sends the whole room (60/6) to each of its players. A few bot rooms
// stand open from the start; pairing a one-team room brings a bot team to fight it, which the
// battle hands to the owner's client to play. A player whose connection is gone leaves.
#include "base/Clock.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/room/RoomMessages.h"
#include "server/Actors.h"
#include "server/BattleTable.h"
#include "server/GameServer.h"
#include "server/HandlerRegistry.h"
#include "server/Loadout.h"
#include "server/PetState.h"
#include "server/RoomBattles.h"
#include "server/SeatLooks.h"
#include "server/Session.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace pq::server {
namespace {

using nlohmann::json;

constexpr int kSeats = 6;
constexpr int kTeamSeats = 3;
constexpr int32_t kFirstRoomId = 100001;
/// Bots are players with ids below this; real players' ids are positive and larger.
constexpr int32_t kBotIdBase = -1000;
constexpr int kDefaultMap = 1;
/// Every fighter for itself: each fighter is a side of its own.
constexpr int32_t kEveryoneForHimself = 3;
/// Random pairing: how long a team waits for another room's team before bots fight it. The
/// server's timer keeps the wait: the waiting players' sessions go on answering meanwhile.
constexpr auto kRivalWait = std::chrono::seconds(5);

struct Seat {
    int32_t playerId = 0; // 0 empty; below 0 a bot
    std::string name;
    int32_t level = 1;
    int32_t sex = 0;
    bool ready = false;
    int32_t vipLevel = 0;
    /// The anger the player's fighter starts a battle with.
    int32_t startAnger = 0;
    Avatar avatar;
    /// What the fighter carries into battle: props, then skills.
    std::array<std::pair<int32_t, int32_t>, 2 * kLoadoutSlots> loadout{};
    BattlePet pet;
};

struct Room {
    int32_t id = 0;
    std::string name;
    std::string password = "-1";
    int32_t battleMode = 1;
    int32_t teamSize = 1;
    int32_t startMode = 2;
    int32_t mapId = kDefaultMap;
    int32_t ownerId = 0;
    int32_t serverMode = 0;
    bool inBattle = false;
    /// The battle the room fights: its own id, or the id of the room of random pairing that
    /// took its team as the rivals.
    int32_t battleId = 0;
    /// Random pairing: the team waits for another room's team before bots fight it.
    bool waitingRival = false;
    std::array<Seat, kSeats> seats;
    /// A bot room's name in each language; players' rooms keep the name they were given.
    LocalizedText botName;

    std::string nameIn(const std::string& language) const {
        return botName.byLanguage.empty() ? name : botName.in(language);
    }

    bool open(int seat) const { return seat % kTeamSeats < teamSize; }
    int players() const {
        return static_cast<int>(std::count_if(seats.begin(), seats.end(),
                                              [](const Seat& s) { return s.playerId != 0; }));
    }
    int capacity() const { return teamSize * startMode; }
    int seatOf(int32_t id) const {
        for (int i = 0; i < kSeats; ++i)
            if (seats[static_cast<size_t>(i)].playerId == id) return i;
        return -1;
    }
    /// The first open empty seat a newcomer takes (team A first; team B only in two-team rooms).
    int freeSeat() const {
        for (int i = 0; i < kSeats; ++i) {
            if (startMode == 1 && battleMode != 3 && i >= kTeamSeats) break;
            if (open(i) && seats[static_cast<size_t>(i)].playerId == 0) return i;
        }
        return -1;
    }
};

/// A room of random pairing that waits for a rival team: bots fight `paired` when none came by
/// the time either the process clock, which journeys drive, or real time has run the wait out.
struct RivalWait {
    int32_t roomId = 0;
    int64_t dueMs = 0;
    std::chrono::steady_clock::time_point dueReal;
    Room paired;
};

struct Rooms {
    std::mutex lock;
    std::vector<Room> rooms;
    std::vector<RivalWait> rivalWaits;
    int32_t nextId = kFirstRoomId;
    bool seeded = false;

    Room* find(int32_t id) {
        for (Room& r : rooms)
            if (r.id == id) return &r;
        return nullptr;
    }
    Room* roomOf(int32_t playerId) {
        for (Room& r : rooms)
            if (r.seatOf(playerId) >= 0) return &r;
        return nullptr;
    }
    /// The room in which the player fights the battle `battleId`.
    Room* roomInBattle(int32_t battleId, int32_t playerId) {
        Room* room = roomOf(playerId);
        return room && (room->id == battleId || room->battleId == battleId) ? room : nullptr;
    }
    /// A team of random pairing that waits for rivals of the room's mode and size.
    Room* waitingRival(const Room& room) {
        for (Room& r : rooms)
            if (r.waitingRival && r.id != room.id && r.battleMode == room.battleMode &&
                r.teamSize == room.teamSize)
                return &r;
        return nullptr;
    }
    /// Whether another room of random pairing, of the room's mode and size and not in a battle,
    /// holds a player who may start it soon: only then is a rival worth waiting for.
    bool rivalMayCome(const Room& room) const {
        for (const Room& r : rooms)
            if (r.id != room.id && !r.inBattle && r.startMode == 1 &&
                r.battleMode == room.battleMode && r.teamSize == room.teamSize &&
                std::any_of(r.seats.begin(), r.seats.end(),
                            [](const Seat& s) { return s.playerId > 0; }))
                return true;
        return false;
    }
    void dropEmpty() {
        std::erase_if(rooms, [](const Room& r) {
            return std::none_of(r.seats.begin(), r.seats.end(),
                                [](const Seat& s) { return s.playerId > 0; }) &&
                   r.ownerId > 0;
        });
    }
};

/// The rooms of one server (tests run several servers in one process).
Rooms& rooms(GameServer& server) {
    static std::mutex lock;
    static std::map<uint64_t, std::unique_ptr<Rooms>> all;
    std::lock_guard guard(lock);
    std::unique_ptr<Rooms>& slot = all[server.instance()];
    if (!slot) slot = std::make_unique<Rooms>();
    return *slot;
}

Seat botSeat(int32_t id, const char* name, int32_t level, const GameData& data) {
    Seat seat;
    seat.avatar = botAvatar(data, -id);
    seat.playerId = id;
    seat.name = name;
    seat.level = level;
    seat.sex = id % 2 == 0 ? 1 : 0;
    seat.ready = true;
    seat.loadout = battleSlots(nullptr, data);
    return seat;
}

/// Two rooms that bots keep open, so the hall is never empty.
void seedBotRooms(Rooms& all, const GameData& data) {
    if (all.seeded) return;
    all.seeded = true;
    Room cove;
    cove.id = all.nextId++;
    cove.name = "Sunny Cove";
    cove.botName.byLanguage = {{"en", "Sunny Cove"}, {"zh-Hans", "阳光海湾"}};
    cove.ownerId = kBotIdBase - 1;
    cove.seats[0] = botSeat(cove.ownerId, "Pippa", 6, data);
    all.rooms.push_back(cove);
    Room peak;
    peak.id = all.nextId++;
    peak.name = "Windy Peak";
    peak.botName.byLanguage = {{"en", "Windy Peak"}, {"zh-Hans", "大风峰"}};
    peak.battleMode = 2;
    peak.teamSize = 2;
    peak.ownerId = kBotIdBase - 2;
    peak.seats[0] = botSeat(peak.ownerId, "Bram", 12, data);
    peak.seats[3] = botSeat(kBotIdBase - 3, "Tove", 9, data);
    peak.password = "1234";
    all.rooms.push_back(peak);
}

/// Fills a player's seat from the player's record as it is now.
void fillSeat(Seat& seat, const std::optional<json>& actor, const GameData& data) {
    if (actor) {
        seat.level = actor->value("level", 1);
        seat.sex = actor->value("sex", 0);
        seat.vipLevel = actor->value("vipLevel", 0);
        seat.startAnger = actor->value("anger", 0);
        seat.avatar = avatarOf(*actor, data);
    }
    seat.loadout = battleSlots(actor ? &*actor : nullptr, data);
    seat.pet = battlePetOf(actor ? &*actor : nullptr, data);
}

Seat playerSeat(Session& session) {
    Seat seat;
    const Session::Presence self = session.presence();
    seat.playerId = self.playerId;
    seat.name = self.actorName;
    fillSeat(seat, readActor(session.store(), self.actorName), session.data());
    return seat;
}

RoomEnterRoomOk record(const Room& room) {
    RoomEnterRoomOk out;
    out.roomId = room.id;
    out.battleMode = room.battleMode;
    out.channel = 1;
    out.playerNumMode = room.teamSize;
    out.mapId = room.mapId;
    out.ownerId = room.ownerId;
    out.startMode = room.startMode;
    out.seatCount = kSeats;
    out.serverMode = room.serverMode;
    for (int i = 0; i < kSeats; ++i) {
        const Seat& s = room.seats[static_cast<size_t>(i)];
        out.seatOpen.push_back(room.open(i));
        out.playerIds.push_back(s.playerId);
        out.names.push_back(s.name);
        out.levels.push_back(s.playerId != 0 ? s.level : 0);
        // The owner has no ready button: the room counts the owner as ready.
        out.ready.push_back(s.playerId != 0 && (s.ready || s.playerId == room.ownerId));
        out.sexes.push_back(s.sex);
        // The seats draw the avatar from "key=value" part texts, as the battle does.
        appendSeatLooks(out, s.avatar, s.vipLevel);
        out.value26.push_back(false);
        out.vipProtected.push_back(false);
    }
    return out;
}

/// Sends the room to every player in it: the requester as the reply, the others as pushes.
void sendRoom(Session& session, const Room& room) {
    RoomEnterRoomOk update = record(room);
    const int32_t self = session.presence().playerId;
    if (room.seatOf(self) >= 0) session.reply(update);
    session.server().forEachSession([&](Session& other) {
        const int32_t id = other.presence().playerId;
        if (id > 0 && id != self && room.seatOf(id) >= 0) other.push(update);
    });
}

void leaveCurrent(Session& session, Rooms& all, int32_t playerId) {
    Room* old = all.roomOf(playerId);
    if (!old) return;
    old->seats[static_cast<size_t>(old->seatOf(playerId))] = Seat{};
    if (old->ownerId == playerId) {
        for (const Seat& s : old->seats)
            if (s.playerId > 0) {
                old->ownerId = s.playerId;
                break;
            }
    }
    sendRoom(session, *old);
    all.dropEmpty();
}

/// Seats the player in the room and sends it; false when there is no place.
bool enter(Session& session, Rooms& all, Room& room) {
    const int32_t id = session.presence().playerId;
    if (room.seatOf(id) >= 0) {
        sendRoom(session, room);
        return true;
    }
    const int seat = room.freeSeat();
    if (seat < 0 || room.inBattle) return false;
    const int32_t roomId = room.id;
    leaveCurrent(session, all, id);
    Room* target = all.find(roomId);
    if (!target) return false;
    target->seats[static_cast<size_t>(seat)] = playerSeat(session);
    sendRoom(session, *target);
    return true;
}

struct Fighter {
    Seat seat;
    int32_t camp = 0;
    bool bot = false;
};

/// Who fights when the room is paired: its players by seat (team A, then team B) and, in a
/// one-team room, a bot team of the same size.
std::vector<Fighter> fightersOf(const Room& room, const GameData& data) {
    std::vector<Fighter> fighters;
    for (int i = 0; i < kSeats; ++i) {
        const Seat& s = room.seats[static_cast<size_t>(i)];
        if (s.playerId != 0) fighters.push_back({s, i < kTeamSeats ? 0 : 1, s.playerId < 0});
    }
    if (room.startMode == 1) {
        static const char* const names[] = {"Rook", "Fennel", "Juniper"};
        for (int i = 0; i < room.teamSize; ++i)
            fighters.push_back({botSeat(kBotIdBase - 10 - i, names[i], 5 + i, data), 1, true});
    }
    if (room.battleMode == kEveryoneForHimself)
        for (size_t i = 0; i < fighters.size(); ++i)
            fighters[i].camp = static_cast<int32_t>(i);
    return fighters;
}

/// The battle map of the room's map choice.
const MapData& roomMap(const Room& room, const GameData& data) {
    const size_t index = static_cast<size_t>(std::max(room.mapId, 1) - 1) % data.maps.size();
    return data.maps[index];
}

std::string mapName(const Room& room, const GameData& data) {
    return roomMap(room, data).name;
}

int32_t fighterHp(const BattleRules& rules, int32_t level) {
    return rules.hp + rules.hpPerLevel * (std::max(level, 1) - 1);
}

BattleSetup battleSetup(const Room& room, const GameData& data) {
    BattleSetup setup;
    setup.roomId = room.id;
    setup.battleType = room.battleMode;
    setup.mapName = mapName(room, data);
    setup.chestPoints = roomMap(room, data).chests;
    for (const Fighter& f : fightersOf(room, data)) {
        BattleFighterSetup one;
        one.playerId = f.seat.playerId;
        one.name = f.seat.name;
        one.camp = f.camp;
        one.level = f.seat.level;
        one.bot = f.bot;
        one.maxHp = fighterHp(data.battle, f.seat.level);
        one.maxAnger = data.battle.anger;
        one.startAnger = f.seat.startAnger;
        setup.fighters.push_back(one);
    }
    return setup;
}

/// The set-up of the room's battle, as the player `receiver` reads it.
RoomMakePairOk pairing(const Room& room, int32_t receiver, const GameData& data) {
    const BattleRules& rules = data.battle;
    RoomMakePairOk out;
    out.roomId = room.id;
    out.battleType = room.battleMode;
    out.battleMap = mapName(room, data);
    const std::vector<Fighter> fighters = fightersOf(room, data);
    out.playerCount = static_cast<int32_t>(fighters.size());
    for (const auto& [seat, camp, bot] : fighters) {
        out.playerIds.push_back(seat.playerId);
        out.value6.push_back(0);
        out.names.push_back(seat.name);
        out.levels.push_back(seat.level);
        out.sexes.push_back(seat.sex);
        // The figure builder reads "part=resource" texts here, not the room's bare names.
        const std::array<std::string, 5> parts = avatarDescriptions(seat.avatar);
        out.partResources1.push_back(parts[0]);
        out.partResources2.push_back(parts[1]);
        out.partResources3.push_back(parts[2]);
        out.partResources4.push_back(parts[3]);
        out.partResources5.push_back(parts[4]);
        for (auto* texts :
             {&out.titles, &out.value44, &out.value59, &out.petEffects, &out.serverNames})
            texts->push_back("");
        out.attackAnimationKinds.push_back(0);
        out.camps.push_back(camp);
        out.hp.push_back(fighterHp(rules, seat.level));
        out.energy.push_back(rules.energy);
        out.angryMax.push_back(rules.anger);
        out.attack.push_back(rules.attack + rules.attackPerLevel * (std::max(seat.level, 1) - 1));
        out.value20.push_back(0);
        out.critRate.push_back(rules.critRate);
        out.defence.push_back(rules.defence);
        out.bigSkillKinds.push_back(1);
        out.blastRadius.push_back(rules.blastRadius);
        for (const auto& [id, count] : seat.loadout) {
            out.slotIds.push_back(id);
            out.slotCounts.push_back(count);
        }
        for (auto* column :
             {&out.value30, &out.value31, &out.value32, &out.value33, &out.value34, &out.value35,
              &out.value36, &out.bonusCounts, &out.value40, &out.value41, &out.damageReduction,
              &out.penetration, &out.critThresholds, &out.reduceBuryChances, &out.rebirthRanks,
              &out.critKinds, &out.value64})
            column->push_back(0);
        out.petIds.push_back(seat.pet.kind);
        out.petStyles.push_back(seat.pet.type);
        out.petTypes.push_back(seat.pet.setNumber);
        out.petAttackChances.push_back(seat.pet.chance);
        out.petAttackRates.push_back(seat.pet.ratio);
    }
    out.selfPlayerId = receiver;
    return out;
}

/// Whether every seated player is ready (the owner counts as ready).
bool allReady(const Room& room) {
    bool human = false;
    for (const Seat& s : room.seats) {
        if (s.playerId == 0) continue;
        human = human || s.playerId > 0;
        if (!s.ready && s.playerId != room.ownerId) return false;
    }
    return human;
}

/// Whether a player in the room has never fought a battle.
bool firstBattleOfAny(Session& session, const Room& room) {
    for (const Seat& seat : room.seats) {
        if (seat.playerId <= 0) continue;
        const std::optional<json> actor = readActorById(session.store(), seat.playerId);
        if (actor && actor->value("games", 0) == 0) return true;
    }
    return false;
}

/// Marks the room in battle and answers the copy the pairing starts from, with the players'
/// loadouts and levels as they are now: players change them while they sit in the room.
Room takeToBattle(Session& session, Room& room) {
    room.inBattle = true;
    room.battleId = room.id;
    for (Seat& seat : room.seats)
        if (seat.playerId > 0)
            fillSeat(seat, readActorById(session.store(), seat.playerId), session.data());
    return room;
}

/// The battle of two rooms of random pairing: the room's team against the rival room's team,
/// which takes the seats of team B.
Room versus(const Room& room, const Room& rival) {
    Room match = room;
    for (int i = 0; i < kTeamSeats; ++i)
        match.seats[static_cast<size_t>(kTeamSeats + i)] = rival.seats[static_cast<size_t>(i)];
    // Both teams are here: no bot team joins.
    match.startMode = 2;
    return match;
}

std::vector<int32_t> membersOf(const Room& room) {
    std::vector<int32_t> members;
    for (const Seat& s : room.seats)
        if (s.playerId > 0) members.push_back(s.playerId);
    return members;
}

void toMembers(GameServer& server, const std::vector<int32_t>& members,
               const std::function<void(Session&, int32_t)>& send) {
    server.forEachSession([&](Session& other) {
        const int32_t id = other.presence().playerId;
        if (std::find(members.begin(), members.end(), id) != members.end()) send(other, id);
    });
}

/// Tells the room's players that pairing has begun: their countdown shows.
void announce(GameServer& server, const Room& room, int32_t serverMode) {
    RoomMakePair started;
    started.roomId = room.id;
    started.serverMode = serverMode;
    toMembers(server, membersOf(room), [&](Session& other, int32_t) { other.push(started); });
}

/// Opens the battle of the paired room and sends every fighter in it the pairing.
void openBattle(GameServer& server, const Room& paired) {
    // Outside the rooms' lock: a battle that ends frees its room under the table's lock.
    battleTable(server).open(battleSetup(paired, server.data()), pq::clock().nowMs());
    toMembers(server, membersOf(paired), [&](Session& other, int32_t id) {
        RoomMakePairOk ok = pairing(paired, id, server.data());
        other.push(ok);
    });
}

/// Opens the paired room's battle and sends its players the start message and, after the
/// pairing time, the pairing. `announced` is the room whose players hear the start here: in a
/// battle of two rooms the rival's players heard it when their room began to wait.
void pairAndStart(Session& session, const Room& paired, const Room& announced, int32_t serverMode) {
    announce(session.server(), announced, serverMode);
    std::this_thread::sleep_for(kPairingTime);
    openBattle(session.server(), paired);
}

/// The rooms whose wait for a rival ran out, taken off the waits: bots fight them now. A wait
/// whose room left its pairing, or was taken as another room's rivals, is dropped.
std::vector<Room> waitsRunOut(Rooms& all) {
    const int64_t now = pq::clock().nowMs();
    const auto real = std::chrono::steady_clock::now();
    std::vector<Room> due;
    std::erase_if(all.rivalWaits, [&](const RivalWait& wait) {
        Room* room = all.find(wait.roomId);
        if (!room || !room->inBattle || !room->waitingRival) return true;
        if (now < wait.dueMs && real < wait.dueReal) return false;
        room->waitingRival = false;
        due.push_back(wait.paired);
        return true;
    });
    return due;
}

} // namespace

bool startRankedMatch(Session& session, int32_t battleMode) {
    const Session::Presence self = session.presence();
    if (self.playerId <= 0 || battleTable(session.server()).battleOf(self.playerId) != 0)
        return false;
    int32_t id = 0;
    {
        Rooms& all = rooms(session.server());
        std::lock_guard guard(all.lock);
        leaveCurrent(session, all, self.playerId);
        // The match has no room: its battle takes an id no room will take.
        id = all.nextId++;
    }
    // A rival is found after the pairing time, as in a room: the screen's countdown shows.
    std::this_thread::sleep_for(kPairingTime);
    startTeamBattle(session.server(), id, battleMode, {{self.playerId, self.actorName, 1, false}});
    return true;
}

void endRoomBattle(GameServer& server, int32_t roomId) {
    Rooms& all = rooms(server);
    std::lock_guard guard(all.lock);
    // The room, and under random pairing the rival room whose team it fought.
    for (Room& room : all.rooms) {
        if (!room.inBattle || (room.id != roomId && room.battleId != roomId)) continue;
        room.inBattle = false;
        room.waitingRival = false;
        // The battle moved levels, and the players may have changed outfits since they sat.
        for (Seat& seat : room.seats) {
            if (seat.playerId <= 0) continue;
            if (seat.playerId != room.ownerId) seat.ready = false;
            fillSeat(seat, readActorById(server.store(), seat.playerId), server.data());
        }
    }
}

void leaveRoomOf(GameServer& server, int32_t roomId, int32_t playerId) {
    Rooms& all = rooms(server);
    std::lock_guard guard(all.lock);
    Room* room = all.roomInBattle(roomId, playerId);
    const int seat = room ? room->seatOf(playerId) : -1;
    if (seat < 0) return;
    room->seats[static_cast<size_t>(seat)] = Seat{};
    if (room->ownerId == playerId)
        for (const Seat& s : room->seats)
            if (s.playerId > 0) {
                room->ownerId = s.playerId;
                break;
            }
    RoomEnterRoomOk update = record(*room);
    server.forEachSession([&](Session& other) {
        const int32_t id = other.presence().playerId;
        if (id > 0 && room->seatOf(id) >= 0) other.push(update);
    });
    all.dropEmpty();
}

void startTeamBattle(GameServer& server, int32_t battleId, int32_t battleMode,
                     const std::vector<TeamFighter>& team) {
    const GameData& data = server.data();
    Room paired;
    paired.id = battleId;
    paired.battleMode = battleMode;
    // One team of its own: the pairing brings the bot team.
    paired.startMode = 1;
    paired.teamSize = static_cast<int32_t>(std::min<size_t>(team.size(), kTeamSeats));
    std::vector<int32_t> members;
    for (int i = 0; i < paired.teamSize; ++i) {
        const TeamFighter& f = team[static_cast<size_t>(i)];
        Seat seat = botSeat(-std::abs(f.playerId), f.name.c_str(), f.level, data);
        if (!f.bot) {
            server.forEachSession([&](Session& other) {
                if (other.presence().playerId == f.playerId) seat = playerSeat(other);
            });
            members.push_back(f.playerId);
        }
        paired.seats[static_cast<size_t>(i)] = seat;
    }
    paired.ownerId = members.empty() ? 0 : members.front();
    battleTable(server).open(battleSetup(paired, data), pq::clock().nowMs());
    server.forEachSession([&](Session& other) {
        const int32_t id = other.presence().playerId;
        if (std::find(members.begin(), members.end(), id) == members.end()) return;
        RoomMakePairOk ok = pairing(paired, id, data);
        other.push(ok);
    });
}

bool sendRoomBack(Session& session, int32_t roomId) {
    Rooms& all = rooms(session.server());
    std::lock_guard guard(all.lock);
    Room* room = all.roomInBattle(roomId, session.presence().playerId);
    if (!room) return false;
    RoomEnterRoomOk back = record(*room);
    session.reply(back);
    return true;
}

void registerRoomHandlers(HandlerRegistry& registry) {
    registry.onLeave([](Session& session) {
        Rooms& all = rooms(session.server());
        std::lock_guard guard(all.lock);
        leaveCurrent(session, all, session.presence().playerId);
    });

    registry.on<RoomGetRoomList>([](Session& session, RoomGetRoomList&) {
        Rooms& all = rooms(session.server());
        std::lock_guard guard(all.lock);
        seedBotRooms(all, session.data());
        RoomGetRoomListOk list;
        for (const Room& r : all.rooms) {
            list.roomIds.push_back(r.id);
            list.roomNames.push_back(r.nameIn(session.language()));
            list.battleStates.push_back(r.inBattle ? 1 : 0);
            list.battleModes.push_back(r.battleMode);
            list.playerNumModes.push_back(r.teamSize);
            list.passwords.push_back(r.password);
            list.playerCounts.push_back(r.players());
            list.startModes.push_back(r.startMode);
            list.value10.push_back(false);
        }
        list.count = static_cast<int32_t>(list.roomIds.size());
        session.reply(list);
    });

    registry.on<RoomCreateRoom>([](Session& session, RoomCreateRoom& request) {
        const int32_t self = session.presence().playerId;
        if (self <= 0) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        const bool modeKnown = request.battleMode == 1 || request.battleMode == 2 ||
                               request.battleMode == 3 || request.battleMode == 5;
        if (!modeKnown || request.playerNumMode < 1 || request.playerNumMode > 3 ||
            (request.startMode != 1 && request.startMode != 2))
            return session.refuse(request, ErrorCode::Refused, "These room settings are unknown.");
        if (request.battleMode == 5 && session.presence().communityId <= 0)
            return session.refuse(request, ErrorCode::Refused, "Join a guild first.");
        Rooms& all = rooms(session.server());
        std::lock_guard guard(all.lock);
        seedBotRooms(all, session.data());
        leaveCurrent(session, all, self);
        Room room;
        room.id = all.nextId++;
        room.name = request.roomName.empty() ? session.presence().actorName : request.roomName;
        room.password = request.password.empty() ? "-1" : request.password;
        room.battleMode = request.battleMode;
        room.teamSize = request.playerNumMode;
        room.startMode = request.startMode;
        room.serverMode = request.innerMode;
        room.ownerId = self;
        room.seats[0] = playerSeat(session);
        all.rooms.push_back(room);
        sendRoom(session, all.rooms.back());
    });

    registry.on<RoomEnterRoom>([](Session& session, RoomEnterRoom& request) {
        if (session.presence().playerId <= 0)
            return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        Rooms& all = rooms(session.server());
        std::lock_guard guard(all.lock);
        Room* room = all.find(request.roomId);
        if (!room) return session.refuse(request, ErrorCode::NotFound, "There is no such room.");
        if (!enter(session, all, *room))
            return session.refuse(request, ErrorCode::Refused, "This room is full.");
    });

    registry.on<RoomSelectRoom>([](Session& session, RoomSelectRoom& request) {
        Rooms& all = rooms(session.server());
        std::lock_guard guard(all.lock);
        Room* room = all.find(request.roomId);
        if (!room) return session.refuse(request, ErrorCode::NotFound, "There is no such room.");
        // A room without a password asks for none: the search answers with the room itself.
        if (room->password == "-1") {
            if (!enter(session, all, *room))
                session.refuse(request, ErrorCode::Refused, "This room is full.");
            return;
        }
        RoomSelectRoomOk found;
        found.roomId = room->id;
        found.password = room->password;
        session.reply(found);
    });

    registry.on<RoomQuickGame>([](Session& session, RoomQuickGame& request) {
        const int32_t self = session.presence().playerId;
        if (self <= 0) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        Rooms& all = rooms(session.server());
        std::lock_guard guard(all.lock);
        seedBotRooms(all, session.data());
        for (Room& r : all.rooms)
            if (r.password == "-1" && r.ownerId > 0 && r.seatOf(self) < 0 && enter(session, all, r))
                return;
        // No open room of players: a one-on-one room of the player's own that pairs at once.
        leaveCurrent(session, all, self);
        Room room;
        room.id = all.nextId++;
        room.name = session.presence().actorName;
        room.startMode = 1;
        room.ownerId = self;
        room.seats[0] = playerSeat(session);
        all.rooms.push_back(room);
        sendRoom(session, all.rooms.back());
    });

    registry.on<RoomQuitRoom>([](Session& session, RoomQuitRoom& request) {
        const int32_t self = session.presence().playerId;
        Rooms& all = rooms(session.server());
        std::lock_guard guard(all.lock);
        Room* room = all.find(request.roomId);
        if (!room || room->seatOf(self) < 0)
            return session.refuse(request, ErrorCode::NotFound, "You are not in this room.");
        const int own = room->seatOf(self);
        if (request.seatIndex == own) {
            RoomQuitRoomOk left;
            session.reply(left);
            leaveCurrent(session, all, self);
            return;
        }
        // Another seat: a kick, for the owner only.
        if (room->ownerId != self || request.seatIndex < 0 || request.seatIndex >= kSeats)
            return session.refuse(request, ErrorCode::Refused, "Only the owner may do that.");
        Seat& target = room->seats[static_cast<size_t>(request.seatIndex)];
        if (target.playerId == 0) return session.refuse(request, ErrorCode::NotFound, "Empty.");
        const int32_t kicked = target.playerId;
        target = Seat{};
        session.server().forEachSession([&](Session& other) {
            if (other.presence().playerId != kicked) return;
            RoomQuitRoomOk out;
            out.kicked = true;
            other.push(out);
        });
        sendRoom(session, *room);
    });

    registry.on<RoomUpdateSeat>([](Session& session, RoomUpdateSeat& request) {
        const int32_t self = session.presence().playerId;
        Rooms& all = rooms(session.server());
        std::lock_guard guard(all.lock);
        Room* room = all.find(request.roomId);
        const int own = room ? room->seatOf(self) : -1;
        const int to = request.targetSeat;
        if (own < 0 || to < 0 || to >= kSeats || !room->open(to) ||
            room->seats[static_cast<size_t>(to)].playerId != 0 ||
            (room->startMode == 1 && room->battleMode != 3 && to >= kTeamSeats))
            return session.refuse(request, ErrorCode::Refused, "You cannot sit there.");
        room->seats[static_cast<size_t>(to)] = room->seats[static_cast<size_t>(own)];
        room->seats[static_cast<size_t>(to)].ready = false;
        room->seats[static_cast<size_t>(own)] = Seat{};
        sendRoom(session, *room);
    });

    registry.on<RoomUpdateRoom>([](Session& session, RoomUpdateRoom& request) {
        const int32_t self = session.presence().playerId;
        Rooms& all = rooms(session.server());
        std::lock_guard guard(all.lock);
        Room* room = all.find(request.roomId);
        if (!room || room->ownerId != self)
            return session.refuse(request, ErrorCode::Refused, "Only the owner may do that.");
        // -1, "-1" and "" leave a setting as it is.
        if (request.mapId > 0) room->mapId = request.mapId;
        if (request.password != "-1" && !request.password.empty())
            room->password = request.password;
        if (request.serverMode == 0 || request.serverMode == 1)
            room->serverMode = request.serverMode;
        sendRoom(session, *room);
    });

    registry.on<RoomGameReady>([](Session& session, RoomGameReady& request) {
        const int32_t self = session.presence().playerId;
        Room paired;
        {
            Rooms& all = rooms(session.server());
            std::lock_guard guard(all.lock);
            Room* room = all.find(request.roomId);
            const int own = room ? room->seatOf(self) : -1;
            if (own < 0)
                return session.refuse(request, ErrorCode::NotFound, "You are not in a room.");
            room->seats[static_cast<size_t>(own)].ready = request.ready;
            sendRoom(session, *room);
            // A bot that owns the room starts it as soon as every player in it is ready.
            if (room->ownerId > 0 || room->inBattle || !allReady(*room)) return;
            paired = takeToBattle(session, *room);
        }
        pairAndStart(session, paired, paired, paired.serverMode);
    });

    registry.on<RoomMakePair>([](Session& session, RoomMakePair& request) {
        const int32_t self = session.presence().playerId;
        Room own, paired;
        bool waits = false;
        {
            Rooms& all = rooms(session.server());
            std::lock_guard guard(all.lock);
            Room* room = all.find(request.roomId);
            if (!room || room->ownerId != self)
                return session.refuse(request, ErrorCode::Refused, "Only the owner may start.");
            if (!allReady(*room))
                return session.refuse(request, ErrorCode::Refused, "Not everyone is ready.");
            own = takeToBattle(session, *room);
            paired = own;
            // Random pairing: players waiting in another room fight this one; otherwise, while
            // another room holds players who may start it, this room waits for them, and bots
            // come when nobody did. A player's first battle, which the guide leads, is against
            // bots at once.
            if (room->startMode == 1 && !firstBattleOfAny(session, *room)) {
                if (Room* rival = all.waitingRival(*room)) {
                    rival->waitingRival = false;
                    rival->battleId = room->id;
                    paired = versus(own, *rival);
                } else if (all.rivalMayCome(*room)) {
                    room->waitingRival = true;
                    waits = true;
                    all.rivalWaits.push_back(
                        {room->id,
                         pq::clock().nowMs() +
                             std::chrono::duration_cast<std::chrono::milliseconds>(kRivalWait)
                                 .count(),
                         std::chrono::steady_clock::now() + kRivalWait, paired});
                }
            }
        }
        if (!waits) return pairAndStart(session, paired, own, request.serverMode);
        // The countdown shows now; the timer opens the battle when the wait runs out.
        announce(session.server(), own, request.serverMode);
    });

    registry.onTick([](GameServer& server) {
        std::vector<Room> due;
        {
            Rooms& all = rooms(server);
            std::lock_guard guard(all.lock);
            due = waitsRunOut(all);
        }
        for (const Room& paired : due)
            openBattle(server, paired);
    });

    // An invitation goes to the invited player, when online and not in the room already.
    registry.on<RoomInvite>([](Session& session, RoomInvite& request) {
        const int32_t self = session.presence().playerId;
        RoomBeInvite invitation;
        {
            Rooms& all = rooms(session.server());
            std::lock_guard guard(all.lock);
            Room* room = all.find(request.roomId);
            if (!room || room->seatOf(self) < 0)
                return session.refuse(request, ErrorCode::Refused, "You are not in this room.");
            if (request.playerId <= 0 || request.playerId == self ||
                room->seatOf(request.playerId) >= 0)
                return session.refuse(request, ErrorCode::Refused, "That player is here already.");
            invitation.roomId = room->id;
            invitation.battleMode = room->battleMode;
            invitation.inviterName = session.presence().actorName;
        }
        // A battle's screens take no invitations.
        if (battleTable(session.server()).battleOf(request.playerId) != 0)
            return session.refuse(request, ErrorCode::Refused, "That player is in a battle.");
        bool delivered = false;
        session.server().forEachSession([&](Session& other) {
            if (other.presence().playerId != request.playerId) return;
            other.push(invitation);
            delivered = true;
        });
        if (!delivered) session.refuse(request, ErrorCode::NotFound, "That player is not online.");
    });
}

} // namespace pq::server
