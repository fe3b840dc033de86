#pragma once
/// The boss-map battles the server runs, and the world boss's: the heroes of one room (all of
/// one side) against a boss map's monsters. The clients simulate everything; one of them, the
/// controller, also plays the monsters and reports what they do. The server orders the turns
/// (each hero, then each boss and ranged monster, then every melee monster at once), waits for
/// every client's end of a turn, relays what one client reports to the others, hands out the
/// battle ids of summoned monsters, keeps everyone's hit points, and decides the end: won when
/// no boss stands, lost when every hero is down or the rounds are used up. A won battle leaves
/// each player eggs to smash, the first two free, the others for diamonds.
///
/// The world boss is a boss map whose boss's hit points are shared by every battle of its hall:
/// the damage each player deals is kept, and the result is the hall's settlement message.
///
/// Locking and the outlet are those of the player-versus-player table (`BattleOutlet`).
#include "protocol/bossmapbattle/BossmapBattleMessages.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "server/BattleCommon.h"
#include "server/BattleTable.h"
#include "server/BossMaps.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace pq::server {

/// A monster as a battle starts with it; `battleId` -1 for a waiting template.
struct BossMonsterSetup {
    BossMonsterData data;
    int32_t battleId = -1;
    int32_t hp = 0;
};

struct BossBattleSetup {
    int32_t roomId = 0;
    /// -1 a boss map; otherwise the world boss's hall, whose hit points the battle shares.
    int32_t worldBossHall = -1;
    const BossMapData* map = nullptr;
    int32_t difficulty = 1;
    /// In seat order; every hero is camp 0 and played by its own client.
    std::vector<BattleFighterSetup> heroes;
    std::vector<BossMonsterSetup> monsters;
    /// The battle ids the controller gives its first summons.
    std::vector<int32_t> idPool;
};

/// What a boss-map battle does outside itself, beyond what every battle does.
class BossOutlet : public BattleOutlet {
public:
    /// Takes diamonds from a player; false when the player has too few.
    virtual bool charge(int32_t playerId, int32_t diamonds) = 0;
    /// Gives a player one egg's reward.
    virtual void grant(int32_t playerId, const Reward& reward) = 0;
    /// The players beat the room's map with these stars (1..3).
    virtual void won(int32_t roomId, const std::vector<int32_t>& playerIds, int32_t stars) = 0;
};

class BossTable {
public:
    /// Hit points of the world boss, and the damage each player dealt it, of one hall.
    struct WorldBoss {
        int32_t hpMax = 0;
        int32_t hp = 0;
        std::map<int32_t, int32_t> damageBy;
        std::map<int32_t, std::string> names;
        /// When each player may fight it again (the clock of `nowMs`).
        std::map<int32_t, int64_t> coolUntil;
    };

    explicit BossTable(BattleRules rules) : rules_(std::move(rules)) {}

    /// The ids that a battle's monsters and summons take: above every player id.
    static constexpr int32_t kFirstMonsterId = 1000000;

    /// Builds the set-up of a room's battle on a map: heroes from the given fighters, monsters
    /// of the map's set at the difficulty, fresh battle ids.
    BossBattleSetup setupFor(int32_t roomId, const BossMapData& map, int32_t difficulty,
                             std::vector<BattleFighterSetup> heroes);
    /// Opens the battle (a battle the room had before is dropped).
    void open(const BossBattleSetup& setup, int64_t nowMs);
    bool has(int32_t roomId) const;
    /// The running battle a player fights in; 0 for none.
    int32_t battleOf(int32_t playerId) const;

    // Loading.
    BattleRefusal startLoading(int32_t sender, const BOSSMAPBATTLE_StartLoading& request,
                               BossOutlet& out);
    BattleRefusal loadingPercent(int32_t sender, const BOSSMAPBATTLE_LoadingPercent& request,
                                 BossOutlet& out);
    BattleRefusal finishLoading(int32_t sender, const BOSSMAPBATTLE_FinishLoading& request,
                                BossOutlet& out, int64_t nowMs);
    /// The sender's battle screen listens: the chest table, then what was held back for it.
    BattleRefusal treasureTable(int32_t sender, const BOSSMAPBATTLE_GetTreasureInfo& request,
                                BossOutlet& out);
    BattleRefusal treasureContact(int32_t sender, const BOSSMAPBATTLE_TreasureContact& request,
                                  BossOutlet& out);

    // The turn and what its actors do.
    BattleRefusal endTurn(int32_t sender, const BOSSMAPBATTLE_EndCurRound& request, BossOutlet& out,
                          int64_t nowMs);
    BattleRefusal move(int32_t sender, const BOSSMAPBATTLE_PlayerMove& request, BossOutlet& out);
    BattleRefusal useItems(int32_t sender, const BOSSMAPBATTLE_SkillEquip& request,
                           BossOutlet& out);
    BattleRefusal bigSkill(int32_t sender, const BOSSMAPBATTLE_BigSkill& request, BossOutlet& out);
    BattleRefusal shoot(int32_t sender, const BOSSMAPBATTLE_Shoot& request, BossOutlet& out,
                        int64_t nowMs);
    BattleRefusal fly(int32_t sender, const BOSSMAPBATTLE_Fly& request, BossOutlet& out);
    BattleRefusal pass(int32_t sender, const BOSSMAPBATTLE_Pass& request, BossOutlet& out);
    BattleRefusal face(int32_t sender, const BOSSMAPBATTLE_UsingFace& request, BossOutlet& out);
    BattleRefusal useFly(int32_t sender, const BOSSMAPBATTLE_UseFly& request, BossOutlet& out);
    BattleRefusal nearAttack(int32_t sender, const BOSSMAPBATTLE_NearAttack& request,
                             BossOutlet& out, int64_t nowMs);
    BattleRefusal changePosition(int32_t sender, const BOSSMAPBATTLE_ChangePosition& request,
                                 BossOutlet& out);

    // Monsters that come and go.
    BattleRefusal buildMonsters(int32_t sender, const BOSSMAPBATTLE_BuildGuai& request,
                                BossOutlet& out);
    BattleRefusal requestIds(int32_t sender, const BOSSMAPBATTLE_RequestGuaiBattleId& request,
                             BossOutlet& out);
    BattleRefusal bossChange(int32_t sender, const BOSSMAPBATTLE_BossChange& request,
                             BossOutlet& out);
    BattleRefusal killMonsters(int32_t sender, const BOSSMAPBATTLE_KillGuai& request,
                               BossOutlet& out, int64_t nowMs);

    // Hit points and deaths.
    BattleRefusal hurt(int32_t sender, const BOSSMAPBATTLE_Hurt& request, BossOutlet& out,
                       int64_t nowMs);
    BattleRefusal outOfScene(int32_t sender, const BOSSMAPBATTLE_OutOfScene& request,
                             BossOutlet& out, int64_t nowMs);

    // After the battle and leaving.
    /// A paid egg: the player's next reward for the map's price.
    BattleRefusal smashEgg(int32_t sender, BossOutlet& out);
    BattleRefusal quit(int32_t sender, const BOSSMAPBATTLE_QuitBattle& request, BossOutlet& out,
                       int64_t nowMs);
    void leave(int32_t playerId, BossOutlet& out, int64_t nowMs);
    /// Ends the turns and loadings that ran out of time.
    void tick(BossOutlet& out, int64_t nowMs);

    // The world boss.
    /// The hall's boss, made with full hit points on first sight.
    WorldBoss worldBoss(int32_t hallId, int32_t hpMax) const;
    /// Whether the player may fight the hall's boss now; the seconds left otherwise.
    int32_t worldBossCoolDown(int32_t hallId, int32_t playerId, int64_t nowMs) const;
    void clearWorldBossCoolDown(int32_t hallId, int32_t playerId);

    /// A hero or monster as the table sees it (tests, logs); nothing when there is none.
    struct ActorState {
        int32_t hp = 0;
        int32_t anger = 0;
        bool dead = false;
        bool lost = false;
    };
    std::optional<ActorState> hero(int32_t roomId, int32_t playerId) const;
    std::optional<ActorState> monster(int32_t roomId, int32_t battleId) const;
    /// Whose turn it is: kind 0 hero, 1 monster; id -1 for the monster phase.
    std::optional<std::pair<int32_t, int32_t>> actor(int32_t roomId) const;
    /// The client that plays the monsters; 0 for none.
    int32_t controller(int32_t roomId) const;

private:
    /// Kinds of actor the messages name, and the id of the monster phase, in which every melee
    /// monster acts at once.
    static constexpr int32_t kHero = 0;
    static constexpr int32_t kMonster = 1;
    static constexpr int32_t kMeleePhase = -1;
    /// A monster's turn lasts at least this: its client moves the camera to it, lets it think,
    /// summon and wait for ids before it acts, however short the players' turns are.
    static constexpr int64_t kLeastMonsterTurnMs = 15000;
    /// Once a turn's actor shoots or strikes, the turn lasts at least this much longer: its
    /// clients play the shells, the hits and the camera's return before they report the end.
    static constexpr int64_t kActionPlayMs = 12000;

    struct Hero {
        BattleFighterSetup setup;
        int32_t hp = 0;
        int32_t anger = 0;
        bool dead = false;
        bool lost = false;
        bool loaded = false;
        int32_t shots = 0;
        int32_t hits = 0;
        int32_t damage = 0;
        int32_t kills = 0;
        int32_t chestTurn = 0;
    };
    struct Monster {
        BossMonsterData data;
        int32_t battleId = -1;
        int32_t hp = 0;
        int32_t maxHp = 0;
        bool dead = false;
        /// Taken off the field by its boss (71/61): it neither acts nor counts.
        bool removed = false;
        bool standing() const { return battleId > 0 && !dead && !removed; }
    };
    /// A turn: a hero (kind 0), a monster (kind 1), or the monster phase (kind 1, id -1).
    struct Turn {
        int32_t kind = 0;
        int32_t id = -1;
        bool operator==(const Turn&) const = default;
    };
    /// What the players of a won battle may still smash.
    struct Eggs {
        std::vector<Reward> rewards;
        size_t opened = 0;
        int32_t price = 0;
        /// The others of the battle, who see each paid egg open.
        std::vector<int32_t> others;
    };
    struct Battle {
        BossBattleSetup setup;
        std::vector<Hero> heroes;
        std::vector<Monster> monsters;
        Random48 numbers;
        int32_t controller = 0;
        bool controlled = false;
        bool started = false;
        bool over = false;
        int64_t loadingDeadline = 0;
        /// The turns of the round in progress; `turnIndex` points at the current one.
        std::vector<Turn> round;
        size_t turnIndex = 0;
        Turn turn;
        int32_t roundNumber = 1;
        int32_t turnNumber = 0;
        TurnBarrier barrier;
        /// Decided while a turn was still being played: sent once the barrier falls.
        std::optional<bool> decided;
        int32_t lastKiller = 0;
        std::set<int32_t> listening;
        /// The ids handed out and not yet seen on the field.
        std::set<int32_t> granted;
        int32_t nextId = kFirstMonsterId;
        /// Bosses whose form change has been passed on.
        std::set<int32_t> changed;

        /// The players still in the battle.
        std::vector<int32_t> humans() const;
    };

    static Hero* heroIn(Battle& battle, int32_t playerId);
    static Monster* monsterIn(Battle& battle, int32_t battleId);
    Battle* battleFor(int32_t roomId, int32_t sender, BattleRefusal& refusal);
    /// Whether the sender's client plays the actor: a hero its own player, a monster the
    /// controller.
    static bool controls(const Battle& battle, int32_t sender, int32_t kind, int32_t id);
    /// Runs `body(battle)` under the lock for an action of actor (`kind`, `id`), once the sender
    /// fights there and its client plays the actor.
    template <typename Body>
    BattleRefusal act(int32_t roomId, int32_t sender, int32_t kind, int32_t id, Body body);
    /// Passes an action on to the other clients as it came.
    template <typename Relay, typename Request>
    BattleRefusal relay(int32_t sender, const Request& request, int32_t kind, int32_t id,
                        BossOutlet& out);

    void handControl(Battle& battle, BossOutlet& out);
    void start(Battle& battle, BossOutlet& out, int64_t nowMs);
    /// The turns of a round: each standing hero, each standing boss and ranged monster, and the
    /// monster phase when a melee monster stands.
    std::vector<Turn> roundOf(const Battle& battle) const;
    bool canAct(const Battle& battle, const Turn& turn) const;
    void nextTurn(Battle& battle, BossOutlet& out, int64_t nowMs);
    /// Whether it is that actor's turn; in the monster phase every monster's.
    static bool actsNow(const Battle& battle, int32_t kind, int32_t id);
    /// How long the current turn may last before it ends without its reports.
    int64_t turnLengthMs(const Battle& battle) const;
    void changeAnger(Battle& battle, Hero& hero, int32_t anger, BossOutlet& out);
    void heal(Battle& battle, std::vector<Hero*> heroes, int32_t amount, BossOutlet& out);
    /// Sends the new hit points and the deaths of a blast, and sees whether it decided the end.
    void applyHurt(Battle& battle, Hero* shooter, BOSSMAPBATTLE_UpdateHP& update,
                   BOSSMAPBATTLE_SomeOneDead& deaths, BossOutlet& out);
    /// True when the battle is won (no boss stands), false when lost (no hero stands or the
    /// rounds are over), nothing while it goes on.
    std::optional<bool> verdict(const Battle& battle) const;
    void finish(Battle& battle, bool won, BossOutlet& out, int64_t nowMs);
    void finishWorldBoss(Battle& battle, bool won, BossOutlet& out, int64_t nowMs);
    void dropPlayer(Battle& battle, int32_t playerId, BossOutlet& out, int64_t nowMs, bool toHall);

    BattleRules rules_;
    mutable std::mutex lock_;
    BattleBook<Battle> book_;
    std::map<int32_t, Eggs> eggs_;
    mutable std::map<int32_t, WorldBoss> worldBosses_;
};

// The table's member templates, which both of its source files use.

template <typename Body>
BattleRefusal BossTable::act(int32_t roomId, int32_t sender, int32_t kind, int32_t id, Body body) {
    std::lock_guard guard(lock_);
    BattleRefusal refusal;
    Battle* battle = battleFor(roomId, sender, refusal);
    if (!battle) return refusal;
    const bool known = kind == kHero ? heroIn(*battle, id) != nullptr
                                     : id == kMeleePhase || monsterIn(*battle, id) != nullptr;
    if (!known) return BattleRefusal::Malformed;
    if (!controls(*battle, sender, kind, id)) return BattleRefusal::NotYours;
    return body(*battle);
}

template <typename Relay, typename Request>
BattleRefusal BossTable::relay(int32_t sender, const Request& request, int32_t kind, int32_t id,
                               BossOutlet& out) {
    return act(request.roomId, sender, kind, id, [&](Battle& battle) {
        // The sender plays its own copy already: it would play the relay twice.
        book_.toAll(battle, sameFieldsAs<Relay>(request), out, sender);
        return BattleRefusal::None;
    });
}

class GameServer;
/// The boss-map battles of one server.
BossTable& bossTable(GameServer& server);

} // namespace pq::server
