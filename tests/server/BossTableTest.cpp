// The boss-map table's rules without a network, on a small map of its own: one monster
// controller, the order of turns with the monster phase behind the barrier, summons that take
// handed-out ids and their template's hit points, the one reporter a blast, deaths, the end
// sent only after the barrier, stars, eggs and their price, the twins that must both fall, and
// the world boss whose hit points every battle of its hall shares.
#include "server/BossTable.h"

#include "protocol/worldbosshall/WorldBossHallMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

using namespace pq::server;

namespace {

/// Records what the table sends to each player; keeps the last of each kind of interest.
class Outlet : public BossOutlet {
public:
    void send(int32_t playerId, AbstractData& message) override {
        got[playerId].push_back({message.main, message.sub});
        keep<BOSSMAPBATTLE_AIControlCommon>(playerId, message, control);
        keep<BOSSMAPBATTLE_GotoBattle>(playerId, message, go);
        keep<BOSSMAPBATTLE_CanStartCurRound>(playerId, message, turn);
        keep<BOSSMAPBATTLE_UpdateHP>(playerId, message, hp);
        keep<BOSSMAPBATTLE_SomeOneDead>(playerId, message, dead);
        keep<BOSSMAPBATTLE_GameOver>(playerId, message, over);
        keep<BOSSMAPBATTLE_RequestGuaiBattleIdOk>(playerId, message, ids);
        keep<WorldBossHallSendSettlementInfo>(playerId, message, settlement);
    }
    ExpBar award(int32_t playerId, int32_t exp, int32_t gold) override {
        awarded[playerId] = {exp, gold};
        return {10, 100, 160};
    }
    void ended(int32_t roomId) override { endedRooms.push_back(roomId); }
    std::string language(int32_t) override { return "en"; }
    void leftForHall(int32_t, int32_t) override {}
    bool charge(int32_t playerId, int32_t diamonds) override {
        if (diamondsOf[playerId] < diamonds) return false;
        diamondsOf[playerId] -= diamonds;
        return true;
    }
    void grant(int32_t playerId, const Reward& reward) override {
        granted[playerId].push_back(reward.count);
    }
    void won(int32_t roomId, const std::vector<int32_t>& playerIds, int32_t stars) override {
        wins.push_back({roomId, playerIds, stars});
    }

    size_t count(int32_t playerId, int sub) const {
        auto it = got.find(playerId);
        size_t n = 0;
        if (it != got.end())
            for (auto [main, s] : it->second)
                n += main == 71 && s == sub;
        return n;
    }

    template <typename M>
    static void keep(int32_t playerId, AbstractData& message, std::map<int32_t, M>& into) {
        if (auto* m = dynamic_cast<M*>(&message)) into[playerId] = *m;
    }

    struct Win {
        int32_t roomId;
        std::vector<int32_t> players;
        int32_t stars;
    };
    std::map<int32_t, std::vector<std::pair<uint8_t, uint8_t>>> got;
    std::map<int32_t, BOSSMAPBATTLE_AIControlCommon> control;
    std::map<int32_t, BOSSMAPBATTLE_GotoBattle> go;
    std::map<int32_t, BOSSMAPBATTLE_CanStartCurRound> turn;
    std::map<int32_t, BOSSMAPBATTLE_UpdateHP> hp;
    std::map<int32_t, BOSSMAPBATTLE_SomeOneDead> dead;
    std::map<int32_t, BOSSMAPBATTLE_GameOver> over;
    std::map<int32_t, BOSSMAPBATTLE_RequestGuaiBattleIdOk> ids;
    std::map<int32_t, WorldBossHallSendSettlementInfo> settlement;
    std::map<int32_t, std::pair<int32_t, int32_t>> awarded;
    std::map<int32_t, int32_t> diamondsOf;
    std::map<int32_t, std::vector<int32_t>> granted;
    std::vector<int32_t> endedRooms;
    std::vector<Win> wins;
};

constexpr int32_t kRoom = 5001;
constexpr int32_t kAnna = 11;
constexpr int32_t kBert = 12;
/// Types of the little map's monsters.
constexpr int32_t kBossType = 1;
constexpr int32_t kImpType = 2;
constexpr int32_t kSpitterType = 3;

BossMonsterData monster(const std::string& set, int32_t type, MonsterAi ai, int32_t hp,
                        bool boss = false, bool reserve = false) {
    BossMonsterData m;
    m.setName = set;
    m.name.byLanguage["en"] = set;
    m.typeCode = type;
    m.ai = ai;
    m.hp = hp;
    m.boss = boss;
    m.reserve = reserve;
    m.x = 1500;
    m.y = 300;
    return m;
}

/// A boss, one melee and one ranged monster on the field, a waiting template of each.
BossMapData littleMap() {
    BossMapData map;
    map.id = 1;
    map.bossSet = "boss";
    map.map = "bossember";
    map.points = {{150, 400}, {300, 450}, {450, 470}};
    map.rounds = 3;
    map.eggPrice = 10;
    map.monsters = {monster("boss", kBossType, MonsterAi::Ranged, 5000, true),
                    monster("monster1", kImpType, MonsterAi::Melee, 600),
                    monster("monster3", kSpitterType, MonsterAi::Ranged, 700),
                    monster("monster1", kImpType, MonsterAi::Melee, 500, false, true),
                    monster("monster3", kSpitterType, MonsterAi::Ranged, 400, false, true)};
    map.monsters[0].summons = {kImpType, kSpitterType};
    for (int i = 0; i < 3; ++i) {
        Reward r;
        r.name.byLanguage["en"] = "Gold";
        r.icon = "shopitems/gold.png";
        r.count = 100 * (i + 1);
        r.value = "gold";
        map.rewards.push_back(r);
    }
    return map;
}

class BossTableTest : public testing::Test {
protected:
    BattleRules rules() {
        BattleRules r;
        r.turnSeconds = 40;
        return r;
    }

    /// Opens the battle of these players at time 0; the ids of the monsters on the field are
    /// `boss`, `imp` and `spitter`.
    void open(std::vector<int32_t> players, const BossMapData& on) {
        std::vector<BattleFighterSetup> heroes;
        for (int32_t id : players) {
            BattleFighterSetup f;
            f.playerId = id;
            f.name = "P" + std::to_string(id);
            f.maxHp = 1000;
            f.maxAnger = 100;
            heroes.push_back(f);
        }
        setup = table.setupFor(kRoom, on, 1, heroes);
        boss = setup.monsters[0].battleId;
        imp = setup.monsters[1].battleId;
        spitter = setup.monsters.size() > 2 ? setup.monsters[2].battleId : -1;
        table.open(setup, 0);
        this->players = players;
    }
    /// Every player loads and its battle screen asks for the chests.
    void load() {
        for (int32_t id : players) {
            BOSSMAPBATTLE_StartLoading start;
            start.roomId = kRoom;
            start.playerId = id;
            ASSERT_EQ(table.startLoading(id, start, out), BattleRefusal::None);
        }
        for (int32_t id : players) {
            BOSSMAPBATTLE_FinishLoading finish;
            finish.roomId = kRoom;
            finish.playerId = id;
            ASSERT_EQ(table.finishLoading(id, finish, out, now), BattleRefusal::None);
        }
        for (int32_t id : players) {
            BOSSMAPBATTLE_GetTreasureInfo ask;
            ask.roomId = kRoom;
            table.treasureTable(id, ask, out);
        }
    }
    /// Every player reports the end of the turn, past its first second.
    void endTurn(std::vector<int32_t> reporters = {}) {
        now += 2000;
        for (int32_t id : reporters.empty() ? players : reporters) {
            BOSSMAPBATTLE_EndCurRound end;
            end.roomId = kRoom;
            end.charaId = id;
            table.endTurn(id, end, out, now);
        }
    }
    std::pair<int32_t, int32_t> actor() const {
        return table.actor(kRoom).value_or(std::pair{-9, -9});
    }
    BattleRefusal hurt(int32_t sender, int32_t kind, int32_t id, std::vector<int32_t> heroes,
                       std::vector<int32_t> heroDamage, std::vector<int32_t> monsters,
                       std::vector<int32_t> monsterDamage, int32_t skillRate = 0) {
        BOSSMAPBATTLE_Hurt h;
        h.roomId = kRoom;
        h.charaType = kind;
        h.charaId = id;
        h.playerCount = int32_t(heroes.size());
        h.playerIds = heroes;
        h.hurtvalue = heroDamage;
        h.guaiCount = int32_t(monsters.size());
        h.guaiBattleIds = monsters;
        h.guaiHurtvalue = monsterDamage;
        h.skillRate = skillRate;
        return table.hurt(sender, h, out, now);
    }
    BattleRefusal summon(int32_t sender, int32_t summoner, std::vector<int32_t> newIds,
                         std::vector<int32_t> types) {
        BOSSMAPBATTLE_BuildGuai build;
        build.roomId = kRoom;
        build.charaType = 1;
        build.charaId = summoner;
        build.count = int32_t(newIds.size());
        build.guaiBattleIds = newIds;
        build.guaiKinds = types;
        build.guaiCurPositionX.assign(newIds.size(), 700);
        build.guaiCurPositionY.assign(newIds.size(), 500);
        return table.buildMonsters(sender, build, out);
    }
    /// Plays turns until the named actor's comes; false when it does not within 20 turns.
    bool until(std::pair<int32_t, int32_t> wanted) {
        for (int i = 0; i < 20 && actor() != wanted; ++i)
            endTurn();
        return actor() == wanted;
    }

    BossTable table{rules()};
    Outlet out;
    BossMapData map = littleMap();
    BossBattleSetup setup;
    std::vector<int32_t> players;
    int32_t boss = 0, imp = 0, spitter = 0;
    int64_t now = 0;
};

TEST_F(BossTableTest, OneClientPlaysTheMonstersAndEveryoneStartsWithTheSameNumbers) {
    open({kAnna, kBert}, map);
    // Field monsters have ids above every player's, templates -1, and the pool holds more.
    EXPECT_GE(boss, BossTable::kFirstMonsterId);
    EXPECT_EQ(setup.monsters[3].battleId, -1);
    EXPECT_GE(setup.idPool.size(), 6u);
    load();
    EXPECT_EQ(out.count(kAnna, 1), 1u);
    EXPECT_EQ(out.count(kBert, 1), 0u);
    const auto& control = out.control[kAnna];
    EXPECT_EQ(control.count, 0); // co-op players are never the AI's
    EXPECT_EQ(control.guaiBattleIds, (std::vector<int32_t>{boss, imp, spitter}));
    for (int32_t id : {kAnna, kBert}) {
        const auto& go = out.go[id];
        EXPECT_EQ(go.currentCharaType, 0);
        EXPECT_EQ(go.currentCharaId, kAnna);
        EXPECT_EQ(go.targetRounds, 3);
        ASSERT_FALSE(go.randomNumbers1.empty());
        ASSERT_FALSE(go.randomNumbers2.empty());
        for (int32_t n : go.randomNumbers2)
            EXPECT_GE(n, 0);
        EXPECT_EQ(go.randomNumbers2, out.go[kAnna].randomNumbers2);
    }
}

TEST_F(BossTableTest, TurnsGoHeroByHeroThenMonstersThenTheMeleePhaseBehindTheBarrier) {
    open({kAnna, kBert}, map);
    load();
    using Turn = std::pair<int32_t, int32_t>;
    std::vector<Turn> seen{actor()};
    // No turn came before the first, so a report in its first second counts; one client is
    // not all.
    BOSSMAPBATTLE_EndCurRound early;
    early.roomId = kRoom;
    table.endTurn(kAnna, early, out, now + 500);
    EXPECT_EQ(actor(), (Turn{0, kAnna}));
    endTurn({kBert});
    seen.push_back(actor());
    for (int i = 0; i < 4; ++i) {
        endTurn();
        seen.push_back(actor());
    }
    EXPECT_EQ(seen, (std::vector<Turn>{
                        {0, kAnna}, {0, kBert}, {1, boss}, {1, spitter}, {1, -1}, {0, kAnna}}));
    // The first turn of a new round says so, the others not.
    EXPECT_EQ(out.turn[kBert].round, 1);
    endTurn();
    EXPECT_EQ(out.turn[kBert].round, 0);
    // A turn played in less than a second ends when every client has played it.
    table.endTurn(kAnna, early, out, now + 100);
    table.endTurn(kBert, early, out, now + 200);
    EXPECT_EQ(actor(), (Turn{1, boss}));
    // A turn one client had not finished runs out; that client's late report, in the next
    // turn's first second, still belongs to it, while the other's report counts at once.
    endTurn({kAnna});
    now += 41000;
    table.tick(out, now);
    EXPECT_EQ(actor(), (Turn{1, spitter}));
    table.endTurn(kBert, early, out, now + 300);
    table.endTurn(kAnna, early, out, now + 400);
    EXPECT_EQ(actor(), (Turn{1, spitter}));
    table.endTurn(kBert, early, out, now + 1500);
    EXPECT_EQ(actor(), (Turn{1, -1}));
}

TEST_F(BossTableTest, ShortTurnsStillLetMonstersAndShotsPlayOut) {
    BattleRules quick = rules();
    quick.turnSeconds = 3;
    BossTable fast(quick);
    std::vector<BattleFighterSetup> heroes(1);
    heroes[0].playerId = kAnna;
    heroes[0].maxHp = 1000;
    const BossBattleSetup s = fast.setupFor(kRoom, map, 1, heroes);
    fast.open(s, 0);
    BOSSMAPBATTLE_StartLoading start;
    start.roomId = kRoom;
    start.playerId = kAnna;
    ASSERT_EQ(fast.startLoading(kAnna, start, out), BattleRefusal::None);
    BOSSMAPBATTLE_FinishLoading finish;
    finish.roomId = kRoom;
    finish.playerId = kAnna;
    ASSERT_EQ(fast.finishLoading(kAnna, finish, out, 0), BattleRefusal::None);
    using Turn = std::pair<int32_t, int32_t>;
    const auto turn = [&] { return fast.actor(kRoom).value_or(Turn{-9, -9}); };
    const auto shoot = [&](int32_t kind, int32_t id, int64_t at) {
        BOSSMAPBATTLE_Shoot shot;
        shot.roomId = kRoom;
        shot.charaType = kind;
        shot.charaId = id;
        return fast.shoot(kAnna, shot, out, at);
    };
    // A hero who does nothing loses the turn at the players' limit.
    fast.tick(out, 3000);
    ASSERT_EQ(turn(), (Turn{1, s.monsters[0].battleId}));
    // The boss's turn outlasts it: its client has the camera, summons and ids to play first.
    fast.tick(out, 3000 + 14000);
    EXPECT_EQ(turn(), (Turn{1, s.monsters[0].battleId}));
    // Its shot gives the shell's flight and hits their time, past the monsters' least length;
    // a shot of someone whose turn it is not gives nothing.
    ASSERT_EQ(shoot(1, s.monsters[0].battleId, 16000), BattleRefusal::None);
    ASSERT_EQ(shoot(0, kAnna, 17000), BattleRefusal::None);
    fast.tick(out, 3000 + 15000);
    EXPECT_EQ(turn(), (Turn{1, s.monsters[0].battleId}));
    fast.tick(out, 16000 + 12000);
    EXPECT_NE(turn(), (Turn{1, s.monsters[0].battleId}));
}

TEST_F(BossTableTest, SummonsTakeHandedOutIdsAndTheirTemplatesHitPoints) {
    open({kAnna, kBert}, map);
    load();
    BOSSMAPBATTLE_RequestGuaiBattleId ask;
    ask.roomId = kRoom;
    ask.count = 2;
    EXPECT_EQ(table.requestIds(kBert, ask, out), BattleRefusal::NotYours);
    ASSERT_EQ(table.requestIds(kAnna, ask, out), BattleRefusal::None);
    const std::vector<int32_t> fresh = out.ids[kAnna].guaiBattleIds;
    ASSERT_EQ(fresh.size(), 2u);
    EXPECT_EQ(out.count(kBert, 52), 0u);
    for (int32_t id : fresh) {
        EXPECT_GT(id, setup.idPool.back());
        EXPECT_EQ(std::count(setup.idPool.begin(), setup.idPool.end(), id), 0);
    }
    // A pool id and a fresh one: both are registered with their template's hit points; an id
    // nobody handed out and an unknown type are not, and an id serves once.
    ASSERT_EQ(summon(kAnna, boss, {setup.idPool[0], fresh[0], 4242, fresh[1]},
                     {kImpType, kSpitterType, kImpType, 99}),
              BattleRefusal::None);
    EXPECT_EQ(table.monster(kRoom, setup.idPool[0])->hp, 500);
    EXPECT_EQ(table.monster(kRoom, fresh[0])->hp, 400);
    EXPECT_FALSE(table.monster(kRoom, 4242));
    EXPECT_FALSE(table.monster(kRoom, fresh[1]));
    EXPECT_EQ(summon(kAnna, boss, {fresh[0]}, {kImpType}), BattleRefusal::None);
    EXPECT_EQ(table.monster(kRoom, fresh[0])->hp, 400);
    // An entry without its type is incomplete: nothing comes, and its id stays to be used.
    EXPECT_EQ(summon(kAnna, boss, {setup.idPool[2]}, {}), BattleRefusal::None);
    EXPECT_FALSE(table.monster(kRoom, setup.idPool[2]));
    EXPECT_EQ(summon(kAnna, boss, {setup.idPool[2]}, {kImpType}), BattleRefusal::None);
    EXPECT_TRUE(table.monster(kRoom, setup.idPool[2]));
    // Relayed to the others only; only the controller summons.
    EXPECT_EQ(out.count(kBert, 50), 4u);
    EXPECT_EQ(out.count(kAnna, 50), 0u);
    EXPECT_EQ(summon(kBert, boss, {setup.idPool[1]}, {kImpType}), BattleRefusal::NotYours);
    // From the next round on the new ranged monster has its turn.
    ASSERT_TRUE(until({0, kAnna}));
    ASSERT_TRUE(until({1, fresh[0]}));
}

TEST_F(BossTableTest, HitPointsChangeOnlyByTheShootersClientAndDeathsAreSent) {
    open({kAnna, kBert}, map);
    load();
    // Bert's client does not play Anna's shots, nor the monsters.
    EXPECT_EQ(hurt(kBert, 0, kAnna, {}, {}, {imp}, {100}), BattleRefusal::NotYours);
    EXPECT_EQ(hurt(kBert, 1, boss, {kAnna}, {100}, {}, {}), BattleRefusal::NotYours);
    // Anna's shot: more than the imp has, and columns shorter than their count.
    BOSSMAPBATTLE_Hurt h;
    h.roomId = kRoom;
    h.charaId = kAnna;
    h.guaiCount = 3;
    h.guaiBattleIds = {imp, spitter};
    h.guaiHurtvalue = {9999};
    ASSERT_EQ(table.hurt(kAnna, h, out, now), BattleRefusal::None);
    EXPECT_EQ(table.monster(kRoom, imp)->hp, 0);
    EXPECT_EQ(table.monster(kRoom, spitter)->hp, 700);
    EXPECT_EQ(out.dead[kBert].guaiBattleIds, (std::vector<int32_t>{imp}));
    EXPECT_EQ(out.hp[kBert].guaiHps, (std::vector<int32_t>{0}));
    // The monsters' blow through the controller, a negative one is none; Bert falls.
    ASSERT_EQ(hurt(kAnna, 1, boss, {kBert, kAnna}, {1500, -40}, {}, {}), BattleRefusal::None);
    EXPECT_TRUE(table.hero(kRoom, kBert)->dead);
    EXPECT_EQ(table.hero(kRoom, kAnna)->hp, 1000);
    EXPECT_EQ(out.dead[kAnna].playerIds, (std::vector<int32_t>{kBert}));
    // Life steal gives back its share of what the shot took.
    ASSERT_EQ(hurt(kAnna, 1, boss, {kAnna}, {400}, {}, {}), BattleRefusal::None);
    ASSERT_EQ(hurt(kAnna, 0, kAnna, {}, {}, {boss}, {1000}, 2500), BattleRefusal::None);
    EXPECT_EQ(table.hero(kRoom, kAnna)->hp, 850);
    // The dead imp's melee phase is gone: no melee monster stands.
    ASSERT_TRUE(until({1, spitter}));
    endTurn();
    EXPECT_EQ(actor(), (std::pair{0, kAnna}));
}

TEST_F(BossTableTest, TheWinComesAfterTheBarrierWithStarsEggsAndPrices) {
    open({kAnna, kBert}, map);
    load();
    ASSERT_EQ(hurt(kAnna, 1, boss, {kBert}, {1000}, {}, {}), BattleRefusal::None);
    ASSERT_EQ(hurt(kAnna, 0, kAnna, {}, {}, {boss}, {5000}), BattleRefusal::None);
    // Decided, but applied on arrival: it waits for every client's end of the turn.
    EXPECT_EQ(out.count(kAnna, 27), 0u);
    endTurn({kAnna});
    EXPECT_EQ(out.count(kAnna, 27), 0u);
    endTurn({kBert});
    ASSERT_EQ(out.count(kAnna, 27), 1u);
    ASSERT_EQ(out.count(kBert, 27), 1u);
    const BOSSMAPBATTLE_GameOver& over = out.over[kBert];
    EXPECT_EQ(over.lost, 0);
    EXPECT_EQ(over.markedPlayerId, kAnna);
    EXPECT_EQ(over.stars, (std::vector<int32_t>{3, 2})); // the fallen hero one fewer
    EXPECT_EQ(over.rewardCount, 12);
    EXPECT_EQ(std::count(over.rewardOwners.begin(), over.rewardOwners.end(), kBert), 6);
    for (const std::string& icon : over.rewardIcons)
        EXPECT_EQ(icon, "shopitems/gold.png");
    EXPECT_EQ(over.value20, (std::vector<int32_t>{10, 10}));
    EXPECT_EQ(out.endedRooms, (std::vector<int32_t>{kRoom}));
    ASSERT_EQ(out.wins.size(), 1u);
    EXPECT_EQ(out.wins[0].stars, 3);
    // The two free eggs are given with the result; then each egg costs its price.
    EXPECT_EQ(out.granted[kAnna].size(), 2u);
    out.diamondsOf[kAnna] = 25;
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(table.smashEgg(kAnna, out), BattleRefusal::None);
    EXPECT_EQ(table.smashEgg(kAnna, out), BattleRefusal::NotYours); // 5 diamonds left
    EXPECT_EQ(out.diamondsOf[kAnna], 5);
    EXPECT_EQ(out.count(kAnna, 56), 2u);
    EXPECT_EQ(out.count(kBert, 57), 2u);
    EXPECT_EQ(out.count(kAnna, 57), 0u);
    ASSERT_EQ(out.granted[kAnna].size(), 4u);
    // What the eggs give is what the result showed, in order.
    for (size_t k = 0; k < 4; ++k)
        EXPECT_EQ(out.granted[kAnna][k], over.rewardCounts[k]);
    out.diamondsOf[kAnna] = 100;
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(table.smashEgg(kAnna, out), BattleRefusal::None);
    EXPECT_EQ(table.smashEgg(kAnna, out), BattleRefusal::NoBattle); // six is all
}

/// Lost by the heroes' fall (false) or by the rounds running out (true).
class BossTableLoss : public BossTableTest, public testing::WithParamInterface<bool> {};

TEST_P(BossTableLoss, NoStarsNoEggs) {
    open({kAnna, kBert}, map);
    load();
    if (GetParam()) {
        for (int i = 0; i < 5 * 3 && out.count(kAnna, 27) == 0; ++i)
            endTurn();
    } else {
        ASSERT_EQ(hurt(kAnna, 1, boss, {kAnna, kBert}, {1000, 1000}, {}, {}), BattleRefusal::None);
        endTurn();
    }
    ASSERT_EQ(out.count(kAnna, 27), 1u);
    EXPECT_EQ(out.over[kAnna].lost, 1);
    EXPECT_EQ(out.over[kAnna].stars, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(out.over[kAnna].rewardCount, 0);
    EXPECT_TRUE(out.wins.empty());
    EXPECT_EQ(out.endedRooms, (std::vector<int32_t>{kRoom}));
    EXPECT_EQ(table.smashEgg(kAnna, out), BattleRefusal::NoBattle);
}
INSTANTIATE_TEST_SUITE_P(HeroesFallOrRoundsRunOut, BossTableLoss, testing::Bool());

TEST_F(BossTableTest, TheTwinsMustBothBeDownAndOneBringsTheOtherBack) {
    BossMapData twins = littleMap();
    twins.monsters = {monster("boss3-1", 11, MonsterAi::Ranged, 3000, true),
                      monster("boss3-2", 12, MonsterAi::Ranged, 3000, true),
                      monster("boss3-1", 11, MonsterAi::Ranged, 3000, true, true),
                      monster("boss3-2", 12, MonsterAi::Ranged, 3000, true, true)};
    open({kAnna}, twins);
    const int32_t dawn = boss, dusk = imp;
    load();
    ASSERT_EQ(hurt(kAnna, 0, kAnna, {}, {}, {dawn}, {3000}), BattleRefusal::None);
    endTurn();
    EXPECT_EQ(out.count(kAnna, 27), 0u);
    // Dusk brings Dawn back under a new id: both must fall again.
    ASSERT_EQ(summon(kAnna, dusk, {setup.idPool[0]}, {11}), BattleRefusal::None);
    ASSERT_EQ(hurt(kAnna, 0, kAnna, {}, {}, {dusk}, {3000}), BattleRefusal::None);
    endTurn();
    EXPECT_EQ(out.count(kAnna, 27), 0u);
    ASSERT_EQ(hurt(kAnna, 0, kAnna, {}, {}, {setup.idPool[0]}, {3000}), BattleRefusal::None);
    endTurn();
    ASSERT_EQ(out.count(kAnna, 27), 1u);
    EXPECT_EQ(out.over[kAnna].lost, 0);
}

TEST_F(BossTableTest, FormChangesPassOnOnceAndRemovedMonstersDieForTheOthers) {
    open({kAnna, kBert}, map);
    load();
    BOSSMAPBATTLE_BossChange change;
    change.roomId = kRoom;
    change.charaId = boss;
    EXPECT_EQ(table.bossChange(kBert, change, out), BattleRefusal::None);
    EXPECT_EQ(table.bossChange(kAnna, change, out), BattleRefusal::None);
    EXPECT_EQ(out.count(kAnna, 54), 1u);
    EXPECT_EQ(out.count(kBert, 54), 0u);
    BOSSMAPBATTLE_KillGuai kill;
    kill.roomId = kRoom;
    kill.guaiBattleIds = {spitter, 777};
    EXPECT_EQ(table.killMonsters(kBert, kill, out, now), BattleRefusal::NotYours);
    ASSERT_EQ(table.killMonsters(kAnna, kill, out, now), BattleRefusal::None);
    EXPECT_EQ(out.dead[kBert].guaiBattleIds, (std::vector<int32_t>{spitter}));
    EXPECT_EQ(out.count(kAnna, 30), 0u);
    EXPECT_TRUE(table.monster(kRoom, spitter)->dead);
}

TEST_F(BossTableTest, TheMonstersGoOnWithAnotherClientWhenTheirsLeaves) {
    open({kAnna, kBert}, map);
    load();
    table.leave(kAnna, out, now);
    EXPECT_EQ(table.controller(kRoom), kBert);
    EXPECT_EQ(out.count(kBert, 1), 1u);
    EXPECT_EQ(out.count(kBert, 32), 1u);
    // It was Anna's turn: the next one starts at once.
    EXPECT_EQ(actor(), (std::pair{0, kBert}));
}

TEST_F(BossTableTest, AWeakSetCapsTheStartingHitPointsOfEveryMonsterAndTheWorldBoss) {
    BattleRules weak = rules();
    weak.bossHitPoints = 1000;
    BossTable capped(weak);
    const BossBattleSetup s = capped.setupFor(kRoom, littleMap(), 1, {});
    std::vector<int32_t> hp;
    for (const BossMonsterSetup& m : s.monsters)
        hp.push_back(m.hp);
    EXPECT_EQ(hp, (std::vector<int32_t>{1000, 600, 700, 500, 400}));
    EXPECT_EQ(capped.worldBoss(3, 300000).hp, 1000);
    // Without the cap the harder difficulty multiplies them all.
    EXPECT_EQ(table.setupFor(kRoom, littleMap(), 3, {}).monsters[0].hp, 11000);
}

TEST_F(BossTableTest, TheWorldBossSharesItsHitPointsAcrossTheHallsBattles) {
    BossMapData field = littleMap();
    field.bossSet = "worldboss";
    field.monsters = {monster("worldboss", 17, MonsterAi::Ranged, 1, true)};
    field.coolDownSeconds = 60;
    const BossTable::WorldBoss fresh = table.worldBoss(3, 5000);
    EXPECT_EQ(fresh.hp, 5000);
    auto fight = [&](int32_t player, int32_t damage) {
        BattleFighterSetup hero;
        hero.playerId = player;
        hero.maxHp = 1000;
        BossBattleSetup s = table.setupFor(kRoom, field, 1, {hero});
        s.worldBossHall = 3;
        table.open(s, now);
        players = {player};
        boss = s.monsters[0].battleId;
        load();
        EXPECT_EQ(hurt(player, 0, player, {}, {}, {boss}, {damage}), BattleRefusal::None);
        // Beaten at once, or out of rounds with the boss standing.
        for (int i = 0; i < 10 && !out.settlement.count(player); ++i)
            endTurn();
    };
    fight(kAnna, 3000);
    EXPECT_EQ(table.worldBoss(3, 5000).hp, 2000);
    ASSERT_TRUE(out.settlement.count(kAnna));
    EXPECT_FALSE(out.settlement[kAnna].won);
    EXPECT_EQ(out.settlement[kAnna].hurtPercent, 6000);
    EXPECT_EQ(out.settlement[kAnna].value1, 3000) << "this fight's damage";
    EXPECT_EQ(out.settlement[kAnna].value2, 1) << "the place in the hall's ranking";
    EXPECT_EQ(out.count(kAnna, 27), 0u);
    EXPECT_EQ(table.worldBossCoolDown(3, kAnna, now), 60);
    // Bert's battle starts where Anna's left the boss, and beats it.
    fight(kBert, 2500);
    EXPECT_EQ(table.worldBoss(3, 5000).hp, 0);
    ASSERT_TRUE(out.settlement.count(kBert));
    EXPECT_TRUE(out.settlement[kBert].won);
    EXPECT_TRUE(out.settlement[kBert].lastKill);
    EXPECT_EQ(out.settlement[kBert].value2, 2);
    EXPECT_EQ(table.worldBoss(3, 5000).damageBy.at(kBert), 2000);
}

} // namespace
