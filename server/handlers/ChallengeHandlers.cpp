// Family 98: the three-player team challenge. Teams live in memory, shared by every session:
// the open teams, creating, applying and the captain's decisions, invitations, seats, ready
// flags, leaving and kicks, the points ranking and pairing. Every change of a team sends its
// record (98/5) to each of its players. Bots keep two teams open in the list (whose captains
// take an applicant after a few seconds), and two bots apply to every new team and are ready as
// soon as they are in. A paired team fights a bot team in a battle of the challenge's mode.
#include "base/Clock.h"
#include "protocol/challenge/ChallengeMessages.h"
#include "server/Actors.h"
#include "server/GameData.h"
#include "server/GameServer.h"
#include "server/HandlerRegistry.h"
#include "server/PerServer.h"
#include "server/RoomBattles.h"
#include "server/SeatLooks.h"
#include "server/Session.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace pq::server {
namespace {

// Seats are a fixed array of this size. An empty seat is a Member whose id is 0, so seat numbers
// run from 0 to 2 whether or not anyone sits there.
constexpr int kSeats = 3;
// Ids only count up and are not reused. The two seeded bot teams take 5001 and 5002, so the first
// team a player creates is 5003.
constexpr int32_t kFirstTeamId = 5001;
/// The battle of team N is battle kBattleIdBase + N: above every room id.
constexpr int32_t kBattleIdBase = 900000;
constexpr int32_t kChallengeMode = 6;
/// A bot captain takes an applicant after this long.
constexpr int64_t kBotAcceptMs = 3000;

// Stands for a seated player, an applicant or an empty seat. It is a copy taken when the player
// created, applied or came in, so a later change of level or looks does not show here.
struct Member {
    /// 0 for an empty seat. Bots have ids of their own below every player's.
    int32_t id = 0;
    // Needed beside the id, because bot ids are positive too: a test for a real player has to
    // check both id > 0 and !bot.
    bool bot = false;
    std::string name;
    int32_t level = 1;
    int32_t sex = 0;
    int32_t power = 0;
    // Bots start with true and players with false. A captain's own flag is not consulted when the
    // team is checked for readiness.
    bool ready = false;
    Avatar avatar;
};

// Held by value in Challenge::teams. The captain is known only by id, so moving to another seat
// does not change who leads.
struct Team {
    int32_t id = 0;
    std::string name;
    int32_t captain = 0;
    std::array<Member, kSeats> seats;
    std::vector<Member> applicants;
    /// Players a member invited; only they may come in on their own word.
    std::vector<int32_t> invited;
    // Set by toBattle() and cleared when a member comes back to the room. While it is set, the
    // team is left out of the list and takes no new applications.
    bool inBattle = false;

    // Gives -1 when the id has no seat. Id 0 also gives -1, although empty seats carry it, so a
    // session without a player id never matches an empty seat.
    int seatOf(int32_t id) const {
        for (int i = kSeats - 1; i >= 0; --i)
            if (seats[static_cast<size_t>(i)].id == id && id != 0) return i;
        return -1;
    }
    int players() const {
        return static_cast<int>(
            std::count_if(seats.begin(), seats.end(), [](const Member& m) { return m.id != 0; }));
    }
    // Gives the lowest empty seat, or -1 when the team is full. Callers must test for -1 before
    // they use it as an index.
    int freeSeat() const {
        for (int i = 0; i < kSeats; ++i)
            if (seats[static_cast<size_t>(i)].id == 0) return i;
        return -1;
    }
    // Needs all three seats filled, and everyone but the captain ready. A captain with ready =
    // false and two ready bots passes; the same captain with one bot does not, since players() is
    // 2.
    bool allReady() const {
        return players() == kSeats && std::all_of(seats.begin(), seats.end(), [&](const Member& m) {
                   return m.ready || m.id == captain;
               });
    }
    // The ids that can belong to a connected session, in seat order. Bots are left out because
    // they have no session to send to.
    std::vector<int32_t> humans() const {
        std::vector<int32_t> out;
        for (const Member& m : seats)
            if (m.id > 0 && !m.bot) out.push_back(m.id);
        return out;
    }
    bool botCaptain() const {
        return std::any_of(seats.begin(), seats.end(),
                           [&](const Member& m) { return m.id == captain && m.bot; });
    }
};

/// An applicant a bot captain takes in when its time comes.
struct PendingJoin {
    // Ids are kept here, not pointers, because the team may be gone or moved in memory by the time
    // the entry is due.
    int32_t teamId = 0;
    int32_t playerId = 0;
    int64_t dueMs = 0;
};

// The state shared by all sessions of one server. The methods below do not lock: the caller must
// already hold the lock, and must not take it again, since std::mutex is not recursive.
struct Challenge {
    std::mutex lock;
    bool seeded = false;
    int32_t nextId = kFirstTeamId;
    std::vector<Team> teams;
    std::vector<PendingJoin> joins;

    // The pointer points into the teams vector. Adding or erasing a team can make it invalid, so
    // it must not be kept past such a change or past the release of the lock.
    Team* find(int32_t id) {
        for (Team& t : teams)
            if (t.id == id) return &t;
        return nullptr;
    }
    // A player sits in at most one team as long as callers check this before seating, which is why
    // the first match is enough.
    Team* teamOf(int32_t playerId) {
        for (Team& t : teams)
            if (t.seatOf(playerId) >= 0) return &t;
        return nullptr;
    }
    /// The team when the player sits in it.
    Team* teamWith(int32_t teamId, int32_t playerId) {
        // An unknown team and a team the player does not sit in both give nullptr, so one test in
        // a handler covers both. After a non-null result, seatOf() for the same player is a valid
        // index.
        Team* team = find(teamId);
        return team && team->seatOf(playerId) >= 0 ? team : nullptr;
    }
};

Challenge& challenge(GameServer& server) {
    return perServer<Challenge>(server);
}

// Sex and power follow from the arguments, so the same bot comes out alike each time. Id 2012 at
// level 10 gets sex 1 and power 800 + 60 * 10 = 1400.
Member bot(int32_t id, const char* name, int32_t level, const GameData& data) {
    Member m;
    m.id = id;
    m.bot = true;
    m.name = name;
    m.level = level;
    m.sex = id % 2 == 0 ? 1 : 0;
    m.power = 800 + 60 * level;
    m.ready = true;
    m.avatar = botAvatar(data, id);
    return m;
}

/// The two bots that apply to every new team.
std::vector<Member> applyingBots(const GameData& data) {
    // Every new team gets its own copies under the same two ids, so a bot id is unique within a
    // team but not across teams.
    return {bot(2001, "Pippa", 7, data), bot(2002, "Bram", 9, data)};
}

// Runs its body once per Challenge; the flag is tested and set under the caller's lock. Handlers
// that list or create teams call it first, so the bot teams get the first ids. Sea Hawks starts
// with one free seat and Coral Crew with two.
void seed(Challenge& all, const GameData& data) {
    if (all.seeded) return;
    all.seeded = true;
    Team hawks;
    hawks.id = all.nextId++;
    hawks.name = "Sea Hawks";
    hawks.captain = 2011;
    hawks.seats[0] = bot(2011, "Tove", 12, data);
    hawks.seats[1] = bot(2012, "Rook", 10, data);
    Team coral;
    coral.id = all.nextId++;
    coral.name = "Coral Crew";
    coral.captain = 2021;
    coral.seats[0] = bot(2021, "Fennel", 8, data);
    all.teams.push_back(hawks);
    all.teams.push_back(coral);
}

// Builds a seat entry from the session's presence and the stored actor. The ready flag stays
// false, so a player who comes in has to press ready.
Member memberOf(Session& session) {
    Member m;
    const Session::Presence self = session.presence();
    m.id = self.playerId;
    m.name = self.actorName;
    // Without a stored actor the defaults stay: level 1, sex 0 and an empty avatar. The player can
    // still take a seat.
    if (std::optional<nlohmann::json> actor = readActor(session.store(), self.actorName)) {
        m.level = actor->value("level", 1);
        m.sex = actor->value("sex", 0);
        m.avatar = avatarOf(*actor, session.data());
    }
    // Worked out after the actor is read, because it depends on the level: 650 at the default
    // level 1, 850 at level 5.
    m.power = 600 + 50 * m.level;
    return m;
}

// Flattens the team into parallel lists, one entry per seat. Empty seats are written too, so that
// position i in every list means seat i; skipping them would shift the players behind.
GetBattleTeamInfo record(const Team& team) {
    GetBattleTeamInfo out;
    out.teamId = team.id;
    out.maxMembers = kSeats;
    out.ownerId = team.captain;
    out.seatCount = kSeats;
    for (const Member& m : team.seats) {
        out.seatOpen.push_back(true);
        out.playerIds.push_back(m.id);
        out.names.push_back(m.name);
        // A default Member has level 1, so an empty seat has to be turned into 0 here.
        out.levels.push_back(m.id != 0 ? m.level : 0);
        // The captain has no ready button: the team counts the captain as ready.
        out.ready.push_back(m.id != 0 && (m.ready || m.id == team.captain));
        out.sexes.push_back(m.sex);
        appendSeatLooks(out, m.avatar, 0);
        out.value25.push_back(false);
    }
    out.teamName = team.name;
    out.applyNums = static_cast<int32_t>(team.applicants.size());
    return out;
}

GetBattleTeamList teamList(const Challenge& all) {
    GetBattleTeamList out;
    for (const Team& t : all.teams) {
        // A team in battle cannot take anyone in, so it is not offered.
        if (t.inBattle) continue;
        const Member* captain = nullptr;
        int32_t power = 0;
        for (const Member& m : t.seats) {
            if (m.id == t.captain) captain = &m;
            // Empty seats add 0, so the sum needs no test. The average below divides by the seated
            // members only: Sea Hawks gives (1520 + 1400) / 2 = 1460.
            power += m.power;
        }
        out.teamIds.push_back(t.id);
        out.memberCounts.push_back(t.players());
        out.capacities.push_back(kSeats);
        out.teamNames.push_back(t.name);
        out.captainNames.push_back(captain ? captain->name : "");
        out.averageForces.push_back(t.players() > 0 ? power / t.players() : 0);
    }
    return out;
}

/// Sends the team's record to each of its players: the asking session's as its reply.
void sendTeam(Session& session, const Team& team) {
    // One record is built and sent to everyone, so all see the same state. The caller holds the
    // challenge's lock, which keeps the team still meanwhile.
    GetBattleTeamInfo now = record(team);
    const int32_t self = session.presence().playerId;
    const std::vector<int32_t> humans = team.humans();
    session.server().forEachSession([&](Session& other) {
        const int32_t id = other.presence().playerId;
        if (id == self || std::find(humans.begin(), humans.end(), id) == humans.end()) return;
        other.push(now);
    });
    // A caller without a seat in the team gets no reply from here.
    if (team.seatOf(self) >= 0) session.reply(now);
}

/// Tells the other players of the team that they are out of it (98/13).
void tellRemoved(GameServer& server, const std::vector<int32_t>& ids) {
    // Works from ids alone, because the team they sat in may already be erased. An empty list
    // sends nothing.
    ChallengeQuitRoomOk out;
    server.forEachSession([&](Session& other) {
        const int32_t id = other.presence().playerId;
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) other.push(out);
    });
}

/// Takes the player out of any team; a captain's team goes with the captain. Answers the
/// players that are out now (the player excepted).
std::vector<int32_t> leave(Challenge& all, int32_t playerId) {
    // Needs the challenge's lock. The result is empty when the player had no team or was not the
    // captain; the caller passes it to tellRemoved().
    std::vector<int32_t> removed;
    Team* team = all.teamOf(playerId);
    if (!team) return removed;
    if (team->captain == playerId) {
        for (int32_t id : team->humans())
            if (id != playerId) removed.push_back(id);
        // The id is copied first because erase_if moves and destroys elements of the vector that
        // team points into. After this call the caller's own Team pointers are invalid as well.
        const int32_t gone = team->id;
        std::erase_if(all.teams, [gone](const Team& t) { return t.id == gone; });
    } else {
        // Only this seat is emptied; the others keep their numbers.
        team->seats[static_cast<size_t>(team->seatOf(playerId))] = Member{};
    }
    std::erase_if(all.joins, [playerId](const PendingJoin& j) { return j.playerId == playerId; });
    return removed;
}

/// Marks the team in battle and gives who fights: its seats in order.
std::vector<TeamFighter> toBattle(Team& team) {
    // Called under the lock. The fighters are copies, so pair() can work after the lock is
    // released, even if the team changes or disappears.
    team.inBattle = true;
    std::vector<TeamFighter> fighters;
    for (const Member& m : team.seats)
        fighters.push_back({m.id, m.name, m.level, m.bot});
    return fighters;
}

/// Pairs a team marked in battle: its players hear that pairing began (98/26), and after the
/// pairing time the battle opens. Outside the challenge's lock.
void pair(GameServer& server, int32_t teamId, int32_t serverMode,
          const std::vector<TeamFighter>& fighters) {
    ChallengeMakePair started;
    started.teamId = teamId;
    started.challengeValue = serverMode;
    server.forEachSession([&](Session& other) {
        const int32_t id = other.presence().playerId;
        for (const TeamFighter& f : fighters)
            if (!f.bot && f.playerId == id) other.push(started);
    });
    // Blocks the calling thread for the whole pairing time. With the lock held, every other
    // challenge handler and the tick would wait as well.
    std::this_thread::sleep_for(kPairingTime);
    // Team 5003 fights in battle 905003. Only the copied fighters are used here, not the team.
    startTeamBattle(server, kBattleIdBase + teamId, kChallengeMode, fighters);
}

const LocalizedText& rules() {
    // Built on the first call and kept for the life of the program, so handing out a reference is
    // fine.
    static const LocalizedText text{
        {{"en", "Teams of three meet other teams. A win brings 10 points, a loss 2. The best "
                "teams of the week share the rewards."},
         {"zh-Hans", "三人一队，与其他战队对战。胜利得10积分，失败得2积分。每周积分最高的战队"
                     "分享奖励。"}}};
    return text;
}

} // namespace

void registerChallengeHandlers(HandlerRegistry& registry) {
    registry.on<GetInfoChallenge>([](Session& session, GetInfoChallenge&) {
        GetInfoChallengeOk info;
        info.myPoints = 0;
        info.rewardIcons = {"shopitems/gold.png", "shopitems/weapon2a.png", "shopitems/bbody2.png"};
        // Exactly three: the page draws three rows.
        info.topNames = {"Tove", "Fennel", "Rook"};
        info.topPowers = {"1520", "1280", "1400"};
        info.rulesText = rules().in(session.language());
        info.todayPoints = 0;
        session.reply(info);
    });

    registry.on<ChallengeJoinBattle>([](Session& session, ChallengeJoinBattle&) {
        Challenge& all = challenge(session.server());
        std::lock_guard guard(all.lock);
        seed(all, session.data());
        // A player who already has a team gets its record in place of the list, and so returns to
        // the room.
        if (Team* team = all.teamOf(session.presence().playerId)) {
            GetBattleTeamInfo own = record(*team);
            return session.reply(own);
        }
        GetBattleTeamList list = teamList(all);
        session.reply(list);
    });

    registry.on<CreateBattleTeam>([](Session& session, CreateBattleTeam& request) {
        const int32_t self = session.presence().playerId;
        if (request.teamName.empty())
            return session.refuse(request, ErrorCode::Refused, "Give your team a name.");
        Challenge& all = challenge(session.server());
        std::lock_guard guard(all.lock);
        seed(all, session.data());
        // Checked under the same lock as the insertion below, so two requests cannot both give one
        // player a team.
        if (all.teamOf(self))
            return session.refuse(request, ErrorCode::Refused, "You have a team.");
        Team team;
        team.id = all.nextId++;
        team.name = request.teamName.substr(0, 64);
        team.captain = self;
        team.seats[0] = memberOf(session);
        team.applicants = applyingBots(session.data());
        // The vector gets a copy. The local team is used for the messages below and stays valid
        // however the vector grows, but changes made to it from here on would not reach the stored
        // team.
        all.teams.push_back(team);
        sendTeam(session, team);
        ReceiveApplyNums applied;
        applied.applyNums = static_cast<int32_t>(team.applicants.size());
        session.push(applied);
    });

    registry.on<ChallengeInvite>([](Session& session, ChallengeInvite& request) {
        const int32_t self = session.presence().playerId;
        Challenge& all = challenge(session.server());
        // A unique_lock, because it is released before the sessions are walked. Everything the
        // invitation needs is copied out first; team must not be touched after the unlock.
        std::unique_lock guard(all.lock);
        Team* team = all.teamWith(request.teamId, self);
        if (!team) return session.refuse(request, ErrorCode::Refused, "You are not in this team.");
        if (request.playerId == self || team->seatOf(request.playerId) >= 0)
            return session.refuse(request, ErrorCode::Refused, "That player is here already.");
        ChallengeBeInvite invitation;
        invitation.teamId = team->id;
        invitation.inviterName = session.presence().actorName;
        invitation.teamName = team->name;
        // Keeps one entry per player however often they are invited, so that accepting, which
        // erases one entry, uses the invitation up.
        if (std::find(team->invited.begin(), team->invited.end(), request.playerId) ==
            team->invited.end())
            team->invited.push_back(request.playerId);
        guard.unlock();
        bool delivered = false;
        session.server().forEachSession([&](Session& other) {
            if (other.presence().playerId != request.playerId) return;
            other.push(invitation);
            delivered = true;
        });
        if (!delivered) session.refuse(request, ErrorCode::NotFound, "That player is not online.");
    });

    registry.on<ChallengeGameReady>([](Session& session, ChallengeGameReady& request) {
        const int32_t self = session.presence().playerId;
        // Stays empty unless a battle is to start, and so carries the decision out of the locked
        // block to the call of pair().
        std::vector<TeamFighter> fighters;
        {
            Challenge& all = challenge(session.server());
            std::lock_guard guard(all.lock);
            Team* team = all.teamWith(request.teamId, self);
            if (!team)
                return session.refuse(request, ErrorCode::NotFound, "You are not in a team.");
            const int own = team->seatOf(self);
            team->seats[static_cast<size_t>(own)].ready = request.ready;
            // Sent before any pairing starts, so the players see the last ready flag before they
            // hear that pairing began.
            sendTeam(session, *team);
            // A bot captain starts as soon as its team is ready.
            if (team->botCaptain() && team->allReady()) fighters = toBattle(*team);
        }
        if (!fighters.empty()) pair(session.server(), request.teamId, 0, fighters);
    });

    registry.on<ChallengeQuitRoom>([](Session& session, ChallengeQuitRoom& request) {
        const int32_t self = session.presence().playerId;
        std::vector<int32_t> removed;
        {
            Challenge& all = challenge(session.server());
            std::lock_guard guard(all.lock);
            Team* team = all.teamWith(request.teamId, self);
            if (!team)
                return session.refuse(request, ErrorCode::NotFound, "You are not in a team.");
            const int own = team->seatOf(self);
            // Naming one's own seat means leaving; any other seat is a kick. The client's number
            // is compared with the seat held here, so a player who names another seat needs to be
            // captain.
            if (request.seatIndex == own) {
                // For a captain this erases the team, so team must not be used after it.
                removed = leave(all, self);
                ChallengeQuitRoomOk left;
                session.reply(left);
            } else {
                // The captain removes the player of that seat.
                if (team->captain != self || request.seatIndex < 0 || request.seatIndex >= kSeats)
                    return session.refuse(request, ErrorCode::Refused, "Only the captain may.");
                Member& kicked = team->seats[static_cast<size_t>(request.seatIndex)];
                // Read before the seat is cleared, or the id would be lost. Bots and empty seats
                // add nothing, since nobody is there to be told.
                if (kicked.id > 0 && !kicked.bot) removed.push_back(kicked.id);
                kicked = Member{};
                // The kicked player is no longer in the team and does not get this record;
                // tellRemoved() below sends that player the notice instead.
                sendTeam(session, *team);
            }
        }
        tellRemoved(session.server(), removed);
    });

    registry.on<ChallengeUpdateSeate>([](Session& session, ChallengeUpdateSeate& request) {
        const int32_t self = session.presence().playerId;
        Challenge& all = challenge(session.server());
        std::lock_guard guard(all.lock);
        Team* team = all.teamWith(request.teamId, self);
        // The -1 never reaches the swap: it occurs only when team is null, and the next test
        // refuses that first.
        const int own = team ? team->seatOf(self) : -1;
        if (!team || request.targetSeat < 0 || request.targetSeat >= kSeats ||
            team->seats[static_cast<size_t>(request.targetSeat)].id != 0)
            return session.refuse(request, ErrorCode::Refused, "That seat is taken.");
        // The target is empty, so the swap moves the player with the ready flag and leaves an
        // empty Member behind. From seat 0 to seat 2, seat 0 becomes free. One's own seat counts
        // as taken and is refused above.
        std::swap(team->seats[static_cast<size_t>(own)],
                  team->seats[static_cast<size_t>(request.targetSeat)]);
        sendTeam(session, *team);
    });

    registry.on<ChallengeGetApplyList>([](Session& session, ChallengeGetApplyList& request) {
        Challenge& all = challenge(session.server());
        std::lock_guard guard(all.lock);
        Team* team = all.teamWith(request.teamId, session.presence().playerId);
        if (!team) return session.refuse(request, ErrorCode::NotFound, "You are not in this team.");
        ChallengeGetApplyListOk list;
        for (const Member& m : team->applicants) {
            list.playerIds.push_back(m.id);
            list.names.push_back(m.name);
            list.levels.push_back(m.level);
            list.forces.push_back(m.power);
        }
        session.reply(list);
    });

    // Serves two cases, told apart by the player id: one's own id accepts an invitation, another's
    // id is the captain's decision on an applicant.
    registry.on<ChallengeAuditPlayer>([](Session& session, ChallengeAuditPlayer& request) {
        const int32_t self = session.presence().playerId;
        Challenge& all = challenge(session.server());
        std::lock_guard guard(all.lock);
        Team* team = all.find(request.teamId);
        if (!team) return session.refuse(request, ErrorCode::NotFound, "That team is gone.");
        ChallengeAuditPlayerOk done;
        if (request.playerId == self) {
            // An invited player accepts: in, when there is a seat. Without an invitation the
            // player applies like anyone else.
            const auto invitation = std::find(team->invited.begin(), team->invited.end(), self);
            if (invitation == team->invited.end())
                return session.refuse(request, ErrorCode::Refused, "You were not invited.");
            if (all.teamOf(self))
                return session.refuse(request, ErrorCode::Refused, "You have a team.");
            // The seat is looked for before the invitation is erased, so a player refused by a
            // full team keeps the invitation and can try again.
            const int seat = team->freeSeat();
            if (seat < 0) return session.refuse(request, ErrorCode::Refused, "The team is full.");
            team->invited.erase(invitation);
            team->seats[static_cast<size_t>(seat)] = memberOf(session);
            session.reply(done);
            return sendTeam(session, *team);
        }
        if (team->captain != self)
            return session.refuse(request, ErrorCode::Refused, "Only the captain decides.");
        auto it = std::find_if(team->applicants.begin(), team->applicants.end(),
                               [&](const Member& m) { return m.id == request.playerId; });
        if (it == team->applicants.end())
            return session.refuse(request, ErrorCode::NotFound, "That player no longer waits.");
        // Any value but 1 turns the applicant down: the entry is dropped and no seat is filled.
        // When the team is full, an acceptance is refused and the applicant goes on waiting.
        if (request.accept == 1) {
            const int seat = team->freeSeat();
            if (seat < 0) return session.refuse(request, ErrorCode::Refused, "The team is full.");
            // Copied before the erase below makes the iterator invalid. The ready flag comes
            // along, so an accepted bot counts as ready at once.
            team->seats[static_cast<size_t>(seat)] = *it;
        }
        team->applicants.erase(it);
        session.reply(done);
        sendTeam(session, *team);
    });

    registry.on<ChallengeApplyJoinTeam>([](Session& session, ChallengeApplyJoinTeam& request) {
        const int32_t self = session.presence().playerId;
        Challenge& all = challenge(session.server());
        std::lock_guard guard(all.lock);
        Team* team = all.find(request.teamId);
        if (!team || team->inBattle)
            return session.refuse(request, ErrorCode::NotFound, "That team is gone.");
        if (all.teamOf(self))
            return session.refuse(request, ErrorCode::Refused, "You have a team.");
        if (team->freeSeat() < 0)
            return session.refuse(request, ErrorCode::Refused, "The team is full.");
        if (!team->botCaptain()) {
            // A player's team: the captain decides.
            team->applicants.push_back(memberOf(session));
            ReceiveApplyNums applied;
            applied.applyNums = static_cast<int32_t>(team->applicants.size());
            session.server().forEachSession([&](Session& other) {
                if (other.presence().playerId == team->captain) other.push(applied);
            });
        } else {
            // Only noted here: an application at 10000 ms is due at 13000 ms. No seat is held
            // meanwhile, so the tick checks for a free one again.
            all.joins.push_back({team->id, self, pq::clock().nowMs() + kBotAcceptMs});
        }
        // Confirms that the application was taken, not that the player has a seat.
        ChallengeApplyJoinTeamOk applied;
        session.reply(applied);
    });

    registry.on<ChallengeGetRankList>([](Session& session, ChallengeGetRankList&) {
        ChallengeSendRankList ranking;
        ranking.teamNames = {"Sea Hawks", "Coral Crew", "Sunny Cove", "Windy Peak", "Reef Rats"};
        ranking.values = {120, 96, 96, 80, 42};
        ranking.averageForces = {"Pelican", "Pelican", "Puffin", "Pelican", "Puffin"};
        session.reply(ranking);
    });

    registry.on<ChallengeMakePair>([](Session& session, ChallengeMakePair& request) {
        const int32_t self = session.presence().playerId;
        std::vector<TeamFighter> fighters;
        {
            Challenge& all = challenge(session.server());
            std::lock_guard guard(all.lock);
            // A plain find() is enough, since the captain test below is stricter than a test for a
            // seat.
            Team* team = all.find(request.teamId);
            if (!team || team->captain != self)
                return session.refuse(request, ErrorCode::Refused, "Only the captain may start.");
            if (!team->allReady())
                return session.refuse(request, ErrorCode::Refused,
                                      "Three ready players are needed.");
            // Marking and copying happen under the same lock as the readiness test, so nobody can
            // leave or change a flag in between.
            fighters = toBattle(*team);
        }
        pair(session.server(), request.teamId, request.challengeValue, fighters);
    });

    registry.on<ChallengeBackToRoom>([](Session& session, ChallengeBackToRoom& request) {
        const int32_t self = session.presence().playerId;
        Challenge& all = challenge(session.server());
        std::lock_guard guard(all.lock);
        Team* team = all.teamWith(request.teamId, self);
        if (!team) return session.refuse(request, ErrorCode::NotFound, "Your team is gone.");
        // Back from the battle: the players ready up again, bots at once.
        team->inBattle = false;
        // The captain is skipped because the captain's flag is not asked for, and bots keep theirs
        // because they have no way to set it again.
        for (Member& m : team->seats)
            if (m.id > 0 && !m.bot && m.id != team->captain) m.ready = false;
        sendTeam(session, *team);
    });

    // Changes nothing and sends no reply: the player keeps the seat and the team.
    registry.on<ChallengeQuitInterface>([](Session&, ChallengeQuitInterface&) {});

    // A session that ends counts as quitting: a captain's team is dissolved and its other players
    // are told. A session without a team passes through with an empty list.
    registry.onLeave([](Session& session) {
        std::vector<int32_t> removed;
        {
            Challenge& all = challenge(session.server());
            std::lock_guard guard(all.lock);
            removed = leave(all, session.presence().playerId);
        }
        tellRemoved(session.server(), removed);
    });

    // Bot captains take their applicants in when the time comes.
    registry.onTick([](GameServer& server) {
        Challenge& all = challenge(server);
        std::lock_guard guard(all.lock);
        const int64_t now = pq::clock().nowMs();
        // Due entries are copied out and then erased, whatever becomes of them, so one that cannot
        // be met is dropped and not tried again. They keep the order of applying: with one free
        // seat, the first applicant gets it.
        std::vector<PendingJoin> due;
        for (const PendingJoin& j : all.joins)
            if (j.dueMs <= now) due.push_back(j);
        std::erase_if(all.joins, [now](const PendingJoin& j) { return j.dueMs <= now; });
        for (const PendingJoin& j : due) {
            Team* team = all.find(j.teamId);
            // All of this may have changed during the wait. The test runs anew for each entry, so
            // a player who applied to both bot teams is seated in one and skipped for the other.
            if (!team || all.teamOf(j.playerId) || team->freeSeat() < 0) continue;
            // The Member is built from a session, so the player has to be connected. If no session
            // matches, the seat stays free.
            server.forEachSession([&](Session& other) {
                if (other.presence().playerId != j.playerId) return;
                team->seats[static_cast<size_t>(team->freeSeat())] = memberOf(other);
                GetBattleTeamInfo now = record(*team);
                other.push(now);
            });
        }
    });
}

} // namespace pq::server
