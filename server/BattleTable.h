#pragma once
/// The player-versus-player battles the server runs: who fights, their hit points and anger,
/// whose turn it is, the wind and the two number lists of every turn, and the end with its
/// result. The clients simulate every shot; the server orders the turns, relays what one client
/// reports to the others and keeps the score. Each request is trusted from one client only: a
/// fighter's actions and damage from the client that plays it (its player, or for a bot the
/// client that runs the bots), and what it is told is clamped.
///
/// The table is shared by every session and locked inside; it reaches the players, the store
/// and the rooms through a `BattleOutlet`, called while the lock is held, so that every player
/// hears a battle's messages in the order they were decided. The outlet takes the sessions', the
/// store's and the rooms' locks inside the table's, so none of those may call the table while
/// holding its own.
#include "base/Random.h"
#include "protocol/battle/BattleMessages.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"
#include "server/BattleCommon.h"
#include "server/GameData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace pq::server {

/// Who fights a battle, as the pairing decided.
struct BattleFighterSetup {
    int32_t playerId = 0;
    std::string name;
    int32_t camp = 0;
    int32_t level = 1;
    /// A fighter that the server hands to one client's AI.
    bool bot = false;
    int32_t maxHp = 1000;
    int32_t maxAnger = 100;
    /// The anger it starts the battle with, given with the first change of turn.
    int32_t startAnger = 0;
};

struct BattleSetup {
    int32_t roomId = 0;
    /// The room's mode: 1 athletics, 2 resurrection, 3 every fighter for itself, 4 ranked, 5
    /// guild.
    int32_t battleType = 1;
    std::string mapName;
    /// In seat order.
    std::vector<BattleFighterSetup> fighters;
    /// Where the map's treasure chests may stand; fewer than four leaves the battle without.
    std::vector<std::pair<int32_t, int32_t>> chestPoints;
};

/// A result line of the experience bar: where the player's experience stands after a battle.
struct ExpBar {
    int32_t before = 0;
    int32_t required = 0;
    int32_t nextRequired = 0;
};

/// What a battle does outside itself.
class BattleOutlet {
public:
    virtual ~BattleOutlet() = default;
    /// Sends a message to a player, when the player is connected.
    virtual void send(int32_t playerId, AbstractData& message) = 0;
    /// Gives a player the result of a battle; answers the experience bar before the gain.
    virtual ExpBar award(int32_t playerId, int32_t exp, int32_t gold) = 0;
    /// The battle of a room is over: the room may start again.
    virtual void ended(int32_t roomId) = 0;
    /// The language a player reads the result in.
    virtual std::string language(int32_t playerId) = 0;
    /// A player left the battle for the room hall: it leaves the room as well.
    virtual void leftForHall(int32_t roomId, int32_t playerId) = 0;
    /// A player's battle is over, won or not: it counts in the player's record.
    virtual void played(int32_t playerId, bool won) {
        (void)playerId;
        (void)won;
    }
    /// A player's ranked match is over, won or not.
    virtual void rankedMatch(int32_t playerId, bool won) {
        (void)playerId;
        (void)won;
    }
};

/// Why a request was not taken; the handler answers it with an error reply.
enum class BattleRefusal { None, NoBattle, NotFighter, NotYours, Malformed };

class BattleTable {
public:
    /// `nowMs` of the clock the time-outs are measured on.
    explicit BattleTable(BattleRules rules) : rules_(std::move(rules)) {}

    /// Opens the battle of a paired room (a battle the room had before is dropped).
    void open(const BattleSetup& setup, int64_t nowMs);
    bool has(int32_t roomId) const;
    /// The battle a player fights in; 0 for none.
    int32_t battleOf(int32_t playerId) const;

    // Loading.
    BattleRefusal startLoading(int32_t sender, const BATTLE_StartLoading& request,
                               BattleOutlet& out);
    BattleRefusal loadingPercent(int32_t sender, const BATTLE_LoadingPercent& request,
                                 BattleOutlet& out);
    BattleRefusal positionsInMap(int32_t sender, const BATTLE_PositionsInMap& request,
                                 BattleOutlet& out);
    BattleRefusal finishLoading(int32_t sender, const BATTLE_FinishLoading& request,
                                BattleOutlet& out, int64_t nowMs);

    // The turn.
    BattleRefusal endTurn(int32_t sender, const BATTLE_EndCurRound& request, BattleOutlet& out,
                          int64_t nowMs);
    BattleRefusal move(int32_t sender, const BATTLE_PlayerMove& request, BattleOutlet& out);
    BattleRefusal useItems(int32_t sender, const BATTLE_SkillEquip& request, BattleOutlet& out);
    BattleRefusal bigSkill(int32_t sender, const BATTLE_BigSkill& request, BattleOutlet& out);
    BattleRefusal shoot(int32_t sender, const BATTLE_Shoot& request, BattleOutlet& out);
    BattleRefusal fly(int32_t sender, const BATTLE_Fly& request, BattleOutlet& out);
    BattleRefusal pass(int32_t sender, const BATTLE_Pass& request, BattleOutlet& out);
    BattleRefusal face(int32_t sender, const BATTLE_UsingFace& request, BattleOutlet& out);
    BattleRefusal useFly(int32_t sender, const BATTLE_UseFly& request, BattleOutlet& out);
    BattleRefusal frozen(int32_t sender, const BATTLE_BeFrozen& request);

    // Treasure chests.
    /// The sender's battle screen listens now: it gets the chest table (none for a battle
    /// without chests) and then what was held back for it since the battle started.
    BattleRefusal treasureTable(int32_t sender, const BOSSMAPBATTLE_GetTreasureInfo& request,
                                BattleOutlet& out);
    /// A fighter opened a chest; the hit points and anger it gives are added here.
    BattleRefusal treasureContact(int32_t sender, const BOSSMAPBATTLE_TreasureContact& request,
                                  BattleOutlet& out);

    // Hit points, deaths and revivals.
    BattleRefusal hurt(int32_t sender, const BATTLE_Hurt& request, BattleOutlet& out,
                       int64_t nowMs);
    BattleRefusal outOfScene(int32_t sender, const BATTLE_OutOfScene& request, BattleOutlet& out,
                             int64_t nowMs);
    BattleRefusal rebornPosition(int32_t sender, const BATTLE_RebornPosition& request);

    // Leaving.
    BattleRefusal quit(int32_t sender, const BATTLE_QuitBattle& request, BattleOutlet& out,
                       int64_t nowMs);
    /// The player's connection is gone.
    void leave(int32_t playerId, BattleOutlet& out, int64_t nowMs);
    /// Ends the turns and loadings that ran out of time.
    void tick(BattleOutlet& out, int64_t nowMs);

    /// A fighter as the table sees it (tests, logs); nothing when there is none.
    struct FighterState {
        int32_t hp = 0;
        int32_t anger = 0;
        bool dead = false;
        bool lost = false;
    };
    std::optional<FighterState> fighter(int32_t roomId, int32_t playerId) const;
    /// The fighter whose turn it is; -1 before the battle starts or when there is none.
    int32_t actor(int32_t roomId) const;

private:
    struct Fighter {
        BattleFighterSetup setup;
        int32_t hp = 0;
        int32_t anger = 0;
        int32_t x = 0;
        int32_t y = 0;
        bool dead = false;
        /// Left the battle: quit, lost the connection or never finished loading.
        bool lost = false;
        bool loading = false;
        bool loaded = false;
        /// Resurrection battles: where the fighter's client wants it back.
        bool rebornAsked = false;
        int32_t rebornX = 0;
        int32_t rebornY = 0;
        int32_t shots = 0;
        int32_t hits = 0;
        /// Whether the latest shot has hit a rival yet: a volley's blasts count as one hit.
        bool latestShotHit = false;
        int32_t damage = 0;
        int32_t kills = 0;
        /// The turn in which the fighter last opened a chest: one a turn.
        int32_t chestTurn = 0;
    };
    struct Battle {
        BattleSetup setup;
        std::vector<Fighter> fighters;
        Random48 numbers;
        /// The client that plays the bots; 0 while nobody does.
        int32_t aiHost = 0;
        bool placed = false;
        bool started = false;
        bool over = false;
        /// Fighter indexes in the order of turns: the camps take turns, seat by seat.
        std::vector<int> order;
        int64_t loadingDeadline = 0;
        // The turn: its fighter, the index in the order, the players who reported its end.
        int32_t actor = -1;
        int actorIndex = -1;
        int round = 1;
        int32_t turnNumber = 0;
        TurnBarrier barrier;
        bool firstKillDone = false;
        bool startAngerGiven = false;
        std::map<int32_t, int32_t> campKills;
        /// The players whose battle screen has asked for the chest table, so listens.
        std::set<int32_t> listening;

        /// The players still in the battle.
        std::vector<int32_t> humans() const;
    };
    /// Who may send a fighter's action: its client at any time, or only in the fighter's turn.
    enum class Acting { Anytime, InTurn };

    static Fighter* fighterIn(Battle& battle, int32_t playerId);
    /// The battle a request names, with the sender in it; null and `refusal` set otherwise.
    Battle* battleFor(int32_t roomId, int32_t sender, BattleRefusal& refusal);
    /// Whether the sender's client plays the fighter.
    static bool controls(const Battle& battle, int32_t sender, int32_t playerId);
    /// Runs `body(battle, fighter)` under the lock for an action of the fighter `playerId` in
    /// the battle of `roomId`, once the sender fights there and its client plays the fighter.
    template <typename Body>
    BattleRefusal act(int32_t roomId, int32_t sender, int32_t playerId, Acting when, Body body);
    /// An action that the other clients get as it came, in the relay `Relay`, which `fill`
    /// completes.
    template <typename Relay, typename Request, typename Fill>
    BattleRefusal relayAction(int32_t sender, const Request& request, Acting when,
                              BattleOutlet& out, Fill fill);
    /// Adds hit points to a living fighter and tells everyone.
    void heal(Battle& battle, std::vector<Fighter*> fighters, int32_t amount, BattleOutlet& out);

    void handBots(Battle& battle, BattleOutlet& out);
    void placeFighters(Battle& battle, const BATTLE_PositionsInMap& points);
    void start(Battle& battle, BattleOutlet& out, int64_t nowMs);
    /// The next fighter that may act after `index`, in the order of turns; -1 for none.
    int nextActor(const Battle& battle, int index) const;
    void nextTurn(Battle& battle, BattleOutlet& out, int64_t nowMs);
    /// Fills a turn's wind, critical flag and number lists.
    template <typename TurnMessage>
    void drawTurn(Battle& battle, TurnMessage& turn);
    void changeAnger(Battle& battle, Fighter& fighter, int32_t anger, BattleOutlet& out);
    void kill(Battle& battle, std::vector<int32_t> dead, int32_t killer, BattleOutlet& out);
    void revive(Battle& battle, BattleOutlet& out);
    /// `toHall`: the player's client goes on to the room hall (quit, or too slow to load and
    /// told so); a lost connection keeps the seat for the room's own leaving.
    void dropPlayer(Battle& battle, int32_t playerId, BattleOutlet& out, int64_t nowMs,
                    bool toHall);
    /// The winning camp when the battle is decided, else nothing.
    std::optional<int32_t> decided(const Battle& battle) const;
    /// Ends the battle when it is decided; true when it ended.
    bool checkOver(Battle& battle, BattleOutlet& out);
    void finish(Battle& battle, int32_t winner, BattleOutlet& out);

    BattleRules rules_;
    mutable std::mutex lock_;
    BattleBook<Battle> book_;
};

class GameServer;
/// The battles of one server.
BattleTable& battleTable(GameServer& server);

} // namespace pq::server
