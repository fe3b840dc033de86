// The battle table's rules without a network: revivals and kills in a resurrection battle, every
// fighter for itself, the round limit, the one reporter a blast, the bots' player who leaves, and
// the chests and heals whose hit points and anger only the server adds.
#include "server/BattleTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

using namespace pq::server;

namespace {

/// Records what the table sends to each player, as the messages' own classes.
class Outlet : public BattleOutlet {
public:
    // Notes the ids of each message in order of sending, and keeps a copy of the three kinds whose
    // contents the tests read. The chest table is kept per player; the hit points and the game
    // over are kept once, so the last one sent to anybody wins.
    void send(int32_t playerId, AbstractData& message) override {
        got[playerId].push_back({message.main, message.sub});
        if (auto* table = dynamic_cast<BOSSMAPBATTLE_GetTreasureInfoOk*>(&message))
            chests[playerId] = *table;
        if (auto* hp = dynamic_cast<BATTLE_UpdateHP*>(&message)) lastHp = *hp;
        if (auto* over = dynamic_cast<BATTLE_GameOver*>(&message)) lastOver = *over;
    }
    // Records the reward and answers a fixed experience bar, so no player store is needed. The
    // second value of the recorded pair is the gold.
    ExpBar award(int32_t playerId, int32_t exp, int32_t gold) override {
        awarded[playerId] = {exp, gold};
        return {10, 100, 160};
    }
    void ended(int32_t roomId) override { endedRooms.push_back(roomId); }
    std::string language(int32_t) override { return "en"; }
    void leftForHall(int32_t, int32_t playerId) override { toHall.push_back(playerId); }
    void rankedMatch(int32_t playerId, bool won) override { ranked[playerId] = won; }

    /// How many messages of (main, sub) a player got.
    size_t count(int32_t playerId, int sub) const {
        auto it = got.find(playerId);
        // A player who was sent nothing has no entry and counts as 0; find keeps the lookup from
        // adding one.
        if (it == got.end()) return 0;
        size_t n = 0;
        for (const Sent& s : it->second)
            n += s.main == 70 && s.sub == sub;
        return n;
    }

    // The ids alone are enough for counting messages and checking their order.
    struct Sent {
        uint8_t main, sub;
    };
    std::map<int32_t, std::vector<Sent>> got;
    std::map<int32_t, BOSSMAPBATTLE_GetTreasureInfoOk> chests;
    BATTLE_UpdateHP lastHp;
    BATTLE_GameOver lastOver;
    std::map<int32_t, std::pair<int32_t, int32_t>> awarded;
    std::vector<int32_t> endedRooms;
    std::vector<int32_t> toHall;
    // Holds an entry only for a player whose ranked result was reported, so a missing key shows
    // that a fighter was left out.
    std::map<int32_t, bool> ranked;
};

constexpr int32_t kRoom = 500;

// Plays the clients' part by calling the table directly, with the outlet catching what it sends. A
// test calls begin() first, then acts through the helpers, which all use the same room. Time is
// passed as 0, so no turn here ends by the clock.
class BattleTableTest : public testing::Test {
protected:
    // Small limits keep the battles short: two kills decide a resurrection battle and three rounds
    // end a battle that nobody has won.
    BattleRules rules() {
        BattleRules r;
        r.winGold = {300};
        r.loseGold = {100};
        r.cardName.byLanguage["en"] = "Gold";
        r.rebornKills = 2;
        r.maxRounds = 3;
        // Each entry is a chest's id, effect and value. The tests open 22, which gives back 300
        // hit points, and 24, which adds 50 anger.
        for (auto [id, effect, value] :
             {std::tuple{21, 0, 30}, {22, 1, 300}, {23, 2, 1}, {24, 5, 50}}) {
            TreasureData chest;
            chest.id = id;
            chest.effect = effect;
            chest.value = value;
            chest.icon = "battleitems/chest.png";
            chest.name.byLanguage["en"] = "Chest";
            r.treasures.push_back(chest);
        }
        // Skill 16 gives 200 hit points to the user's camp.
        BattleItemData mend;
        mend.id = 16;
        mend.kind = 1;
        mend.subtype = 1;
        mend.value = 200;
        r.skills.push_back(mend);
        return r;
    }
    /// Opens and starts a battle of these fighters (id, camp, bot).
    /// `listen`: each player's battle screen comes up and asks for the chests, as the clients do.
    void begin(int type, std::vector<std::tuple<int32_t, int32_t, bool>> fighters,
               bool listen = true) {
        BattleSetup setup;
        // Four places for the four chests of the rules, so that a table can be dealt.
        setup.chestPoints = {{400, 300}, {700, 320}, {1000, 360}, {1300, 360}};
        setup.roomId = kRoom;
        setup.battleType = type;
        setup.mapName = "meadow";
        for (auto [id, camp, bot] : fighters) {
            BattleFighterSetup f;
            f.playerId = id;
            f.name = "F" + std::to_string(id);
            f.camp = camp;
            f.bot = bot;
            // Equal full hit points for all: a hit of 5000 kills at once, and the shares at the
            // round limit can be compared directly.
            f.maxHp = 1000;
            setup.fighters.push_back(f);
        }
        table.open(setup, 0);
        // The steps run in separate loops, as with real clients: all humans give their map points
        // before the first of them reports the end of loading. Bots have no client and send
        // nothing.
        for (auto [id, camp, bot] : fighters) {
            if (bot) continue;
            BATTLE_PositionsInMap points;
            points.roomId = kRoom;
            points.pointCount = 2;
            points.pointXs = {100, 900};
            points.pointYs = {300, 300};
            ASSERT_EQ(table.positionsInMap(id, points, out), BattleRefusal::None);
        }
        for (auto [id, camp, bot] : fighters) {
            if (bot) continue;
            BATTLE_FinishLoading finish;
            finish.roomId = kRoom;
            finish.playerId = id;
            ASSERT_EQ(table.finishLoading(id, finish, out, 0), BattleRefusal::None);
        }
        for (auto [id, camp, bot] : fighters)
            if (!bot && listen) ASSERT_EQ(askChests(id), BattleRefusal::None);
    }
    // Asking for the chests also tells the table that this player's battle screen is up; messages
    // held back until then follow.
    BattleRefusal askChests(int32_t id) {
        BOSSMAPBATTLE_GetTreasureInfo ask;
        ask.roomId = kRoom;
        return table.treasureTable(id, ask, out);
    }
    // Sender and fighter are separate, so a test can report a chest for a fighter that is not the
    // sender's own.
    BattleRefusal openChest(int32_t sender, int32_t fighter, int32_t chest) {
        BOSSMAPBATTLE_TreasureContact contact;
        contact.roomId = kRoom;
        contact.charaId = fighter;
        contact.count = 1;
        contact.treasureIds = {chest};
        return table.treasureContact(sender, contact, out);
    }
    int32_t current() const { return table.actor(kRoom); }
    // The sender is the client that reports, the attacker the fighter it names. They differ when a
    // client reports for a bot, or when a test tries a report that must be refused.
    BattleRefusal hurt(int32_t sender, int32_t attacker, std::vector<int32_t> ids,
                       std::vector<int32_t> damage) {
        BATTLE_Hurt h;
        h.roomId = kRoom;
        h.playerId = attacker;
        // Taken from the list, so the count agrees with the ids that are sent.
        h.count = static_cast<int32_t>(ids.size());
        h.playerIds = ids;
        h.hurtvalue = damage;
        return table.hurt(sender, h, out, 0);
    }
    BattleRefusal shoot(int32_t shooter) {
        BATTLE_Shoot shot;
        shot.roomId = kRoom;
        shot.playerId = shooter;
        // The message carries floats as integers, hence the conversion of speed and position.
        shot.velocityX = pq::floatToInt(3.f);
        shot.velocityY = pq::floatToInt(4.f);
        shot.pointX = pq::floatToInt(100.f);
        shot.pointY = pq::floatToInt(300.f);
        return table.shoot(shooter, shot, out);
    }
    void endTurn(std::vector<int32_t> humans) {
        // Read once before the loop: the last report moves the turn on, and all reports have to
        // name the turn that is ending.
        const int32_t now = current();
        for (int32_t id : humans) {
            BATTLE_EndCurRound end;
            end.roomId = kRoom;
            end.playerId = id;
            end.currentPlayerId = now;
            table.endTurn(id, end, out, 0);
        }
    }

    BattleTable table{rules()};
    Outlet out;
};

} // namespace

TEST_F(BattleTableTest, AResurrectionBattleRevivesItsDeadAndEndsAtItsKillCount) {
    begin(2, {{1, 0, false}, {2, 1, false}});
    // The table decides who begins, so the tests take the roles from it and do not fix them to
    // ids.
    const int32_t shooter = current();
    const int32_t target = shooter == 1 ? 2 : 1;
    // 5000 is far beyond the 1000 hit points, so one report kills.
    ASSERT_EQ(hurt(shooter, shooter, {target}, {5000}), BattleRefusal::None);
    EXPECT_TRUE(table.fighter(kRoom, target)->dead);
    EXPECT_TRUE(table.has(kRoom)) << "the dead come back in this mode";
    // Where the fallen fighter's client wants it back; only that client may say.
    BATTLE_RebornPosition at;
    at.roomId = kRoom;
    at.playerId = target;
    at.count = 1;
    at.playerIds = {target};
    at.curPositionX = {pq::floatToInt(420.f)};
    at.curPositionY = {pq::floatToInt(310.f)};
    // The shooter's client is refused although the shooter has the turn: the place belongs to the
    // fallen fighter.
    EXPECT_EQ(table.rebornPosition(shooter, at), BattleRefusal::NotYours);
    EXPECT_EQ(table.rebornPosition(target, at), BattleRefusal::None);

    endTurn({1, 2});
    EXPECT_FALSE(table.fighter(kRoom, target)->dead) << "back at the turn change";
    EXPECT_EQ(table.fighter(kRoom, target)->hp, 1000);
    // The revival is announced to the other player too, once.
    EXPECT_EQ(out.count(shooter, 33), 1u);
    EXPECT_EQ(current(), target) << "and its turn comes as usual";
    // Ends the revived fighter's turn, so that the shooter may report damage again.
    endTurn({1, 2});

    // The second kill of the same side wins.
    ASSERT_EQ(current(), shooter);
    ASSERT_EQ(hurt(shooter, shooter, {target}, {5000}), BattleRefusal::None);
    // This is kill 2 of the 2 that the rules ask for, so the battle closes at once and does not
    // wait for a revival.
    EXPECT_FALSE(table.has(kRoom));
    EXPECT_EQ(out.count(1, 27), 1u);
    EXPECT_EQ(out.count(2, 27), 1u);
    EXPECT_EQ(out.awarded[shooter].second, 300);
    EXPECT_EQ(out.endedRooms, std::vector<int32_t>{kRoom});
}

TEST_F(BattleTableTest, EveryoneForHimselfEndsWithOneStanding) {
    begin(3, {{1, 0, false}, {2, 1, false}, {3, 2, false}});
    const int32_t shooter = current();
    std::vector<int32_t> others;
    for (int32_t id : {1, 2, 3})
        if (id != shooter) others.push_back(id);
    // Each fighter has a camp of its own, so one death leaves two camps and the battle goes on.
    ASSERT_EQ(hurt(shooter, shooter, {others[0]}, {2000}), BattleRefusal::None);
    EXPECT_TRUE(table.has(kRoom)) << "two still stand";
    // The same turn is still running, so the shooter may report a second kill without a change of
    // turn.
    ASSERT_EQ(hurt(shooter, shooter, {others[1]}, {2000}), BattleRefusal::None);
    EXPECT_FALSE(table.has(kRoom));
    ASSERT_EQ(out.count(shooter, 27), 1u);
    EXPECT_EQ(out.awarded[shooter].second, 300) << "the winner's card";
    EXPECT_EQ(out.awarded[others[0]].second, 100);
}

TEST_F(BattleTableTest, OneReporterABlastAndTheRoundLimit) {
    begin(1, {{1, 0, false}, {2, 1, false}});
    const int32_t shooter = current();
    const int32_t other = shooter == 1 ? 2 : 1;
    // The target's client, a shooter out of turn and a count the lists do not hold: refused or
    // nothing.
    EXPECT_EQ(hurt(other, shooter, {other}, {100}), BattleRefusal::NotYours);
    // The sender names its own fighter, but that fighter does not have the turn and the target is
    // somebody else.
    EXPECT_EQ(hurt(other, other, {shooter}, {100}), BattleRefusal::NotYours);
    // Accepted without effect: the value is not taken as a gain, and the report is not refused
    // either.
    EXPECT_EQ(hurt(shooter, shooter, {other}, {-500}), BattleRefusal::None);
    EXPECT_EQ(table.fighter(kRoom, other)->hp, 1000) << "negative damage heals nobody";
    // A burn on the reporter's own fighter, outside its turn, is taken.
    EXPECT_EQ(hurt(other, other, {other}, {50}), BattleRefusal::None);
    // 1000 - 50 = 950. This small loss also decides the result at the round limit below.
    EXPECT_EQ(table.fighter(kRoom, other)->hp, 950);

    // Three rounds of two turns; then the side with the larger share of hit points wins.
    for (int turn = 0; turn < 6 && table.has(kRoom); ++turn)
        endTurn({1, 2});
    EXPECT_FALSE(table.has(kRoom));
    EXPECT_EQ(out.count(1, 27), 1u);
    // The shooter still has 1000 of 1000 hit points and the other 950 of 1000, so the larger share
    // takes the winner's 300 gold.
    EXPECT_EQ(out.awarded[shooter].second, 300);
}

TEST_F(BattleTableTest, TheBotsGoToTheNextPlayerWhenTheirPlayerLeaves) {
    // Two humans share camp 0 against one bot, so camp 0 still stands after one of them has left.
    begin(1, {{1, 0, false}, {2, 0, false}, {-11, 1, true}});
    BATTLE_StartLoading start;
    start.roomId = kRoom;
    start.playerId = 1;
    // Loading is over already here; the host's 70/3 still hands it the bot.
    table.startLoading(1, start, out);
    // 70/1 names the bots a client has to play. Only one client may hold them, so player 2 gets
    // none yet.
    EXPECT_EQ(out.count(1, 1), 1u);
    EXPECT_EQ(out.count(2, 1), 0u);
    table.leave(1, out, 0);
    EXPECT_EQ(out.count(2, 32), 1u);
    EXPECT_TRUE(out.toHall.empty()) << "a lost link leaves the room through the room itself";
    EXPECT_EQ(out.count(2, 1), 1u) << "the bot is the other player's now";
    EXPECT_TRUE(table.has(kRoom));
    // The bot's damage is now taken from player 2 only, in the bot's turn.
    for (int turn = 0; turn < 4 && current() != -11; ++turn)
        endTurn({2});
    // The loop above is bounded, so a bot that never gets its turn fails here and does not hang
    // the test.
    ASSERT_EQ(current(), -11);
    // Player 1 is no longer part of the battle, which is a different refusal from reporting for a
    // fighter that is not one's own.
    EXPECT_EQ(hurt(1, -11, {2}, {10}), BattleRefusal::NotFighter);
    EXPECT_EQ(hurt(2, -11, {2}, {10}), BattleRefusal::None);
}

TEST_F(BattleTableTest, WhatComesBeforeABattleScreenListensWaitsForIt) {
    // The last argument leaves out the request for the chests, so both battle screens still count
    // as not listening.
    begin(1, {{1, 0, false}, {2, 1, false}}, false);
    const int32_t shooter = current();
    const int32_t other = shooter == 1 ? 2 : 1;
    EXPECT_EQ(out.count(other, 9), 1u) << "the loading screen takes the start itself";
    BATTLE_Pass pass;
    pass.roomId = kRoom;
    pass.playerId = shooter;
    // The pass is the first message to be held back; the hit after it adds the rest, up to the
    // game over.
    ASSERT_EQ(table.pass(shooter, pass, out), BattleRefusal::None);
    ASSERT_EQ(hurt(shooter, shooter, {other}, {5000}), BattleRefusal::None);
    ASSERT_FALSE(table.has(kRoom)) << "over before the other screen came up";
    // Neither the pass (28) nor the game over (27) has gone out, though the battle has already
    // ended.
    EXPECT_EQ(out.count(other, 28), 0u);
    EXPECT_EQ(out.count(other, 27), 0u);

    // The screen asks for the chests; what it missed follows in order, the end included.
    EXPECT_EQ(askChests(other), BattleRefusal::None);
    // The held messages are the last five entries: 28 from the pass, then 29, 17, 30 and 27 from
    // the deadly hit. The order matters, since the game over has to come last.
    const auto& got = out.got[other];
    std::vector<int> subs;
    for (size_t i = got.size() - 5; i < got.size(); ++i)
        subs.push_back(got[i].sub);
    EXPECT_EQ(subs, (std::vector<int>{28, 29, 17, 30, 27}));
    EXPECT_EQ(askChests(other), BattleRefusal::NoBattle) << "held back once, given once";
}

TEST_F(BattleTableTest, ChestsAreListedAndTheServersPartOfOpeningThemIsAdded) {
    begin(1, {{1, 0, false}, {2, 1, false}});
    // Dealt while begin() ran, when player 1's screen asked for it.
    const auto& table71 = out.chests[1];
    EXPECT_EQ(table71.treasureIds, (std::vector<int32_t>{21, 22, 23, 24}));
    // These are the effects from the rules, in the same order as the ids.
    EXPECT_EQ(table71.codes2, (std::vector<int32_t>{0, 1, 2, 5}));
    EXPECT_EQ(table71.positionXs.size(), 4u);
    EXPECT_EQ(table71.values3, (std::vector<int32_t>(4, 1))) << "every opening is reported";

    const int32_t shooter = current();
    const int32_t other = shooter == 1 ? 2 : 1;
    ASSERT_EQ(hurt(shooter, shooter, {other}, {500}), BattleRefusal::None);
    ASSERT_EQ(table.fighter(kRoom, other)->hp, 500);
    // The hit may have raised the anger already, so the later checks compare with this value and
    // not with 0.
    const int32_t angerBefore = table.fighter(kRoom, other)->anger;
    // Only the fighter's own client reports its chest.
    EXPECT_EQ(openChest(shooter, other, 22), BattleRefusal::NotYours);
    EXPECT_EQ(openChest(other, other, 22), BattleRefusal::None);
    // 500 + 300 = 800, and the new total is also sent to the clients.
    EXPECT_EQ(table.fighter(kRoom, other)->hp, 800);
    EXPECT_EQ(out.lastHp.hps, std::vector<int32_t>{800});
    // One chest a turn; a second report in the same turn adds nothing.
    EXPECT_EQ(openChest(other, other, 24), BattleRefusal::None);
    // The report is accepted, but chest 22 has used up this fighter's opening for the turn, so the
    // 50 anger is not added.
    EXPECT_EQ(table.fighter(kRoom, other)->anger, angerBefore);

    endTurn({1, 2});
    EXPECT_EQ(openChest(other, other, 24), BattleRefusal::None);
    // The turn has changed, so the same chest now counts; anger stops at 100.
    EXPECT_EQ(table.fighter(kRoom, other)->anger, std::min(100, angerBefore + 50));
    endTurn({1, 2});
    EXPECT_EQ(openChest(other, other, 22), BattleRefusal::None);
    // 800 + 300 would be 1100, so the gain is cut at the full 1000.
    EXPECT_EQ(table.fighter(kRoom, other)->hp, 1000) << "never above full";
    // Unknown kinds and empty lists change nothing.
    endTurn({1, 2});
    // No chest has the id 0. The report passes without an effect, unlike the one below, whose
    // count promises three ids that the list does not hold.
    EXPECT_EQ(openChest(other, other, 0), BattleRefusal::None);
    BOSSMAPBATTLE_TreasureContact empty;
    empty.roomId = kRoom;
    empty.charaId = other;
    empty.count = 3;
    EXPECT_EQ(table.treasureContact(other, empty, out), BattleRefusal::Malformed);
}

TEST_F(BattleTableTest, ATeamHealRaisesTheLivingOfTheUsersCampOnly) {
    begin(1, {{1, 0, false}, {2, 0, false}, {3, 1, false}});
    // Hurt everyone a little, in whoever's turn it is.
    const int32_t shooter = current();
    // The shooter is among its own targets, so all three fighters drop to 600 whoever begins.
    ASSERT_EQ(hurt(shooter, shooter, {1, 2, 3}, {400, 400, 400}), BattleRefusal::None);
    BATTLE_SkillEquip use;
    use.roomId = kRoom;
    use.playerId = 1;
    use.count = 1;
    use.skillIds = {16};
    ASSERT_EQ(table.useItems(1, use, out), BattleRefusal::None);
    // 600 + 200 = 800 for the user and for its team mate.
    EXPECT_EQ(table.fighter(kRoom, 1)->hp, 800);
    EXPECT_EQ(table.fighter(kRoom, 2)->hp, 800);
    EXPECT_EQ(table.fighter(kRoom, 3)->hp, 600) << "the other camp is not healed";
    // Id 99 is not among the rules' skills, so the request is refused.
    use.skillIds = {99};
    EXPECT_EQ(table.useItems(1, use, out), BattleRefusal::Malformed);
}

TEST_F(BattleTableTest, ABattleWithoutChestPlacesIsNeverAnsweredWithATable) {
    // Built by hand, because begin() gives four chest places in every battle.
    BattleSetup setup;
    setup.roomId = kRoom;
    setup.fighters.resize(2);
    setup.fighters[0].playerId = 1;
    setup.fighters[1].playerId = 2;
    setup.fighters[1].camp = 1;
    // One place cannot hold the four chests of the rules, so no table may be sent. The request
    // itself is still accepted.
    setup.chestPoints = {{400, 300}};
    table.open(setup, 0);
    EXPECT_EQ(askChests(1), BattleRefusal::None);
    EXPECT_EQ(out.chests.count(1), 0u);
    // Player 7 is not in this battle and is refused before any question of chests.
    EXPECT_EQ(askChests(7), BattleRefusal::NotFighter);
}

TEST_F(BattleTableTest, AVolleysBlastsCountAsOneHitOfItsShot) {
    begin(1, {{1, 0, false}, {2, 1, false}});
    const int32_t shooter = current();
    const int32_t target = shooter == 1 ? 2 : 1;
    // One shot of three shells, two of which hit: a hit rate of 100 %, not 200 %.
    ASSERT_EQ(shoot(shooter), BattleRefusal::None);
    ASSERT_EQ(hurt(shooter, shooter, {target}, {100}), BattleRefusal::None);
    ASSERT_EQ(hurt(shooter, shooter, {target}, {100}), BattleRefusal::None);
    // Two ends of turn, the shooter's and the target's, bring the shooter back.
    endTurn({1, 2});
    endTurn({1, 2});
    // A second shot that misses, then a third that ends it.
    ASSERT_EQ(shoot(shooter), BattleRefusal::None);
    endTurn({1, 2});
    endTurn({1, 2});
    ASSERT_EQ(shoot(shooter), BattleRefusal::None);
    ASSERT_EQ(hurt(shooter, shooter, {target}, {5000}), BattleRefusal::None);
    ASSERT_FALSE(table.has(kRoom));
    // The order of the result's rows is not assumed: the shooter's row is looked up and its index
    // used for the percentages.
    const auto at =
        std::find(out.lastOver.playerIds.begin(), out.lastOver.playerIds.end(), shooter);
    ASSERT_NE(at, out.lastOver.playerIds.end());
    // Two of three shots hit: 200 / 3 gives 66 in whole numbers. Counting the three blasts instead
    // would give 3 of 3, or 100.
    EXPECT_EQ(out.lastOver.percentValues.at(size_t(at - out.lastOver.playerIds.begin())), 200 / 3);
}

TEST_F(BattleTableTest, ARankedMatchMovesTheSeasonPointsAndDealsNoCards) {
    begin(4, {{1, 0, false}, {-20, 1, true}});
    const int32_t shooter = current();
    const int32_t target = shooter == 1 ? -20 : 1;
    // Client 1 reports in either case: it plays the bot, so the report is its own whether the
    // fighter on turn is player 1 or -20.
    ASSERT_EQ(hurt(1, shooter, {target}, {5000}), BattleRefusal::None);
    ASSERT_FALSE(table.has(kRoom));
    EXPECT_EQ(out.lastOver.cardCount, -1) << "the result goes back to the season screen";
    EXPECT_TRUE(out.lastOver.cardCounts.empty());
    // Player 1 has won if it had the first turn and lost if the bot had. Comparing the whole map
    // also shows that -20 has no entry.
    EXPECT_EQ(out.ranked, (std::map<int32_t, bool>{{1, shooter == 1}})) << "bots have no points";

    // Other modes keep their cards and leave the season alone.
    out.ranked.clear();
    // The same room can be opened again, because the first battle is over and gone from the table.
    begin(1, {{1, 0, false}, {2, 1, false}});
    const int32_t first = current();
    ASSERT_EQ(hurt(first, first, {first == 1 ? 2 : 1}, {5000}), BattleRefusal::None);
    EXPECT_GT(out.lastOver.cardCount, 0);
    EXPECT_TRUE(out.ranked.empty());
}
