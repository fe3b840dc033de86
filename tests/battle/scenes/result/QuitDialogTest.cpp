/*
 * Drives the battle's quit dialog on a staged scene and calls its button handlers directly. Each
 * test connects, builds two fighters, prepares the battle record and then opens the dialog. What a
 * handler did is read from three places: the dialog's parent, the messages decoded from the
 * connection, and the list of screens in opened.
 */
#include "battle/scenes/BattleScreensFixture.h"

#include "battle/scenes/result/WBQuit.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"

using battletest::BattleScreensTest;

namespace {

class QuitDialogTest : public BattleScreensTest {
protected:
    eng::Ptr<eng::Scene> scene;
    // Held, so that the dialog can still be asked where it is after it has left the scene.
    eng::Ptr<WBQuit> dialog;

    // Replaces scene and dialog on each call, so one test can open several dialogs in turn. The 30
    // frames let the new dialog run before a handler is called.
    void open() {
        scene = stage();
        dialog = WBQuit::create();
        scene->addChild(dialog);
        frames(30);
    }
};

TEST_F(QuitDialogTest, EachQuitKindSendsItsMessageAndGoesBackWhereTheBattleCameFrom) {
    struct Case {
        int kind;
        int main; // 0: nothing sent
        const char* entry;
        int tag;
    };
    const Case cases[] = {
        {WBQuit::kRoomBattle, 70, "hall", 0},
        {WBQuit::kMonsterMap, 71, "selectBossmap", 100},
        {WBQuit::kBossMap, 71, "selectBossmap", 100},
        {WBQuit::kQualifying, 70, "qualifying", 0},
        {WBQuit::kWorldBoss, 71, "worldBossHall", 171},
        {WBQuit::kChallenge, 70, "challengeAfterQuit", 191},
        {3, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        // opened keeps growing otherwise, and the check for exactly one screen would fail from the
        // second case on.
        opened.clear();
        connect();
        buildFighters(pairing({{101, 0, "Ada"}, {201, 1, "Bo"}}, 101));
        record().battleMode = c.kind;
        // Raised for the challenge alone. The last check in the loop thus shows that a challenge
        // quit lowers the flag and that the other kinds leave it down.
        WKVT_GLOBAL.battleExitFlag = c.kind == WBQuit::kChallenge;
        open();
        EXPECT_TRUE(dialog->showsWarning());
        dialog->_onQuit(nullptr);
        frames(30);
        EXPECT_EQ(dialog->parent(), nullptr) << c.kind;
        auto sent = sentDecoded();
        auto pvp = of<BATTLE_QuitBattle>(sent);
        auto boss = of<BOSSMAPBATTLE_QuitBattle>(sent);
        EXPECT_EQ(pvp.size(), c.main == 70 ? 1u : 0u) << c.kind;
        EXPECT_EQ(boss.size(), c.main == 71 ? 1u : 0u) << c.kind;
        if (!pvp.empty()) {
            EXPECT_EQ(pvp[0]->roomId, 77);
            EXPECT_EQ(pvp[0]->playerId, 101);
        }
        // Kind 3 has no entry: the dialog still leaves its parent, but nothing is sent and no
        // screen opens.
        if (c.entry) {
            ASSERT_EQ(opened.size(), 1u) << c.kind;
            EXPECT_EQ(opened[0], std::make_pair(std::string(c.entry), c.tag));
        } else {
            EXPECT_TRUE(opened.empty());
        }
        EXPECT_FALSE(WKVT_GLOBAL.battleExitFlag);
    }
}

TEST_F(QuitDialogTest, AQuitToAScreenThisClientLacksLeadsToTheHall) {
    // With its entry emptied, the world boss hall cannot be opened, so the quit has to fall back
    // to the hall.
    pq::navigation().worldBossHall.clear();
    connect();
    buildFighters(pairing({{101, 0, "Ada"}, {201, 1, "Bo"}}, 101));
    record().battleMode = WBQuit::kWorldBoss;
    open();
    dialog->_onQuit(nullptr);
    frames(30);
    ASSERT_EQ(opened.size(), 1u) << "the player who quit is not left in the battle";
    EXPECT_EQ(opened[0].first, "hall");
}

TEST_F(QuitDialogTest, ContinueLeavesTheBattleAloneAndADeadFighterGetsNoWarning) {
    connect();
    buildFighters(pairing({{101, 0, "Ada"}, {201, 1, "Bo"}}, 101));
    record().ownHero->isDead = true;
    open();
    EXPECT_FALSE(dialog->showsWarning());
    EXPECT_TRUE(dialog->isSwallowing()) << "the battle below gets no touches";
    shot("quit_dialog");
    dialog->_onContinue(nullptr);
    frames(30);
    EXPECT_EQ(dialog->parent(), nullptr);
    auto sent = sentDecoded();
    EXPECT_TRUE(of<BATTLE_QuitBattle>(sent).empty());
    EXPECT_TRUE(opened.empty());
}

} // namespace
