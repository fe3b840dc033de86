// The boss-map hero where it differs from the player-versus-player one: the twins' shield, the
// double walking step, freezing without a request, the twins' story move, falling out of the
// field in the monsters' phase, the revival report, a death in the middle of a fall or while a
// shell flies and the boss-map shells of its shot.
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/WBItemSkill.h"
#include "battle/sim/WBUtil.h"
#include "battle/sim/shells/WBossBullet.h"

#include "battle/sim/shells/BossFixture.h"

namespace bosstest {
namespace {

constexpr float kFrame = 1.0f / 60;

class WBossHeroTest : public BossTest {
protected:
    WBossHero* hero = nullptr;

    void SetUp() override {
        BossTest::SetUp();
        field->setGround(1200, 600, 40);
        hero = addHero(7, 0, 300, 60);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            hero->update(kFrame);
    }
};

TEST_F(WBossHeroTest, LosingTheShieldHidesItAtOnceBeforeTheEventPlays) {
    hero->shieldSprite = zrQoxSprite::node();
    hero->SendMsgGetShield();
    frames(1);
    EXPECT_TRUE(hero->isShield);
    EXPECT_TRUE(hero->shieldSprite->isVisible());

    hero->SendMsgHurt(3, 50, 0); // something still plays when the loss arrives
    frames(1);
    hero->SendMsgLossShield();
    EXPECT_FALSE(hero->isShield);
    EXPECT_FALSE(hero->shieldSprite->isVisible());
    EXPECT_EQ(eventsOf(*hero, WBossHero::LossShield), 1);
}

TEST_F(WBossHeroTest, AWalkingStepIsSixPixels) {
    frames(20); // lands
    ASSERT_FALSE(hero->isFalling);
    hero->SendMsgMove(hero->pos, 2, 6);
    std::vector<float> xs;
    for (int i = 0; i < 6; ++i) {
        frames(1);
        xs.push_back(hero->pos.x);
    }
    // The first step lifts the hero out of the ground it rests in; each one after moves 6.
    for (size_t i = 2; i < xs.size(); ++i)
        EXPECT_FLOAT_EQ(xs[i] - xs[i - 1], 6.0f) << i;
    EXPECT_EQ(hero->leftRight, 1);
}

TEST_F(WBossHeroTest, ItLandsAsEveryFighterDoesOneSampleIntoTheGround) {
    // The ground's top cells lie at y = 40; falling straight down, the terrain test leaves the
    // body one sample below the first solid one, where a player-versus-player hero rests too.
    frames(20);
    ASSERT_FALSE(hero->isFalling);
    EXPECT_FLOAT_EQ(hero->pos.x, 300);
    EXPECT_FLOAT_EQ(hero->pos.y, 39);
}

TEST_F(WBossHeroTest, FreezingAgainGivesAFreshCountAndNeverARequest) {
    // Without the record that counts its turns a freeze does nothing.
    hero->SendMsgFreeze();
    frames(1);
    EXPECT_FALSE(hero->isFrozen);

    auto freeze = std::make_unique<WBItemSkill>();
    freeze->id = 12;
    freeze->value = 3;
    record.itemSkills.push_back(std::move(freeze));
    hero->SendMsgFreeze();
    frames(1);
    EXPECT_TRUE(hero->isFrozen);
    EXPECT_EQ(hero->frozenRounds, 3);
    hero->frozenRounds = 1;
    hero->SendMsgFreeze();
    frames(1);
    EXPECT_EQ(hero->frozenRounds, 3);
    EXPECT_TRUE(field->sent.empty());
}

TEST_F(WBossHeroTest, TheSecondTwinsHitMovesTheHeroByTheTurnsLastNumber) {
    TestMonster* twin = addMonster(70, 1, 900, 41);
    twin->bossKind = 5;
    struct Case {
        const char* what;
        int attacker, kind;
        std::vector<int32_t> numbers;
        bool moves;
    } cases[] = {
        {"last 1", 70, 5, {10, 20, 1}, true},
        {"last 71", 70, 5, {10, 20, 71}, true},
        {"last 171", 70, 5, {10, 20, 171}, true},
        {"last 72", 70, 5, {10, 20, 72}, false},
        {"last 100", 70, 5, {10, 20, 100}, false},
        {"no numbers", 70, 5, {}, false},
        {"another attacker", 71, 5, {10, 20, 1}, false},
        {"the first twin", 70, 4, {10, 20, 1}, false},
    };
    field->current = twin;
    for (const Case& c : cases) {
        hero->eventQueue.clear();
        hero->curEvent.reset();
        field->talks.clear();
        twin->bossKind = c.kind;
        record.numberList2 = c.numbers;
        hero->SendMsgHurt(c.attacker, 40, 0);
        frames(1);
        ASSERT_EQ(eventsOf(*hero, WBossHero::ChangePos), c.moves ? 1 : 0) << c.what;
        EXPECT_EQ(field->talks.size(), c.moves ? 1u : 0u) << c.what;
        if (!c.moves) continue;
        // The point is drawn from the number at the hero's id modulo the list's length.
        for (const auto& event : hero->eventQueue)
            if (event->type == WBossHero::ChangePos)
                EXPECT_FLOAT_EQ(event->dataAs<WBossHero::PointPayload>()->x,
                                float(c.numbers[7 % c.numbers.size()]))
                    << c.what;
    }
}

TEST_F(WBossHeroTest, AHeroFallingOutInTheMonstersPhaseIsStillReported) {
    hero->pos = hero->prevPos = b2Vec2(-150, 300);
    field->current = nullptr;
    frames(1);
    EXPECT_TRUE(hero->isDead);
    EXPECT_FLOAT_EQ(hero->pos.x, 60);
    const auto reports = field->requests<BOSSMAPBATTLE_OutOfScene>();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]->currentCharaType, 1);
    EXPECT_EQ(reports[0]->currentCharaId, -1);
    EXPECT_EQ(reports[0]->charaType, 0);
    EXPECT_EQ(reports[0]->charaId, 7);
    EXPECT_EQ(field->nextRounds, 0);
}

TEST_F(WBossHeroTest, AHeroFallingOutInItsOwnTurnHandsTheTurnOn) {
    hero->pos = hero->prevPos = b2Vec2(1400, 300);
    field->current = hero;
    frames(1);
    const auto reports = field->requests<BOSSMAPBATTLE_OutOfScene>();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]->currentCharaType, 0);
    EXPECT_EQ(reports[0]->currentCharaId, 7);
    EXPECT_EQ(field->nextRounds, 1);
}

TEST_F(WBossHeroTest, ADeathInARevivalBattleAsksForARevivalPointUnlessRemote) {
    record.battleType = 2;
    for (int ctrl : {WChara::CtrlLocal, WChara::CtrlRemote}) {
        field->sent.clear();
        hero->isDead = false;
        hero->ctrlType = ctrl;
        hero->SendMsgDeath();
        frames(1);
        const auto asks = field->requests<BOSSMAPBATTLE_RebornPosition>();
        ASSERT_EQ(asks.size(), ctrl == WChara::CtrlRemote ? 0u : 1u);
        if (asks.empty()) continue;
        EXPECT_EQ(asks[0]->playerIds, std::vector<int32_t>({7}));
        EXPECT_EQ(asks[0]->curPositionX, std::vector<int32_t>({WBUtil::floatToInt(321)}));
        EXPECT_EQ(asks[0]->curPositionY, std::vector<int32_t>({WBUtil::floatToInt(400)}));
        hero->curEvent.reset();
    }
}

TEST_F(WBossHeroTest, AHeroThatDiesFallingRestsWhereTheFallEndsWhicheverFrameTheDeathCame) {
    // The server's death reaches each client at a frame of its own: as the fall begins, in the
    // middle of it or after it.
    std::vector<b2Vec2> rests;
    for (int deathFrame : {0, 4, 12, 200}) {
        hero->ClearEventQueue();
        hero->curEvent.reset();
        hero->runStatus = WBossHero::Normal;
        hero->isDead = false;
        hero->isOnGround = false;
        hero->isFalling = true;
        hero->velocity.SetZero();
        hero->pos = hero->prevPos = b2Vec2(300, 300);
        frames(deathFrame);
        hero->SendMsgDeath();
        frames(1);
        ASSERT_TRUE(hero->isDead) << deathFrame;
        EXPECT_EQ(hero->isSettling(), hero->pos.y > 100) << "a dead body still falling";
        frames(200);
        EXPECT_FALSE(hero->isSettling()) << deathFrame;
        rests.push_back(hero->pos);
    }
    for (const b2Vec2& rest : rests) {
        EXPECT_EQ(rest.x, rests.back().x);
        EXPECT_EQ(rest.y, rests.back().y);
    }
    EXPECT_LT(rests.back().y, 100) << "on the ground";

    // Off the map's edge a dead body falls out below and comes back inside as a living one does;
    // in a revival battle it falls no further. Nothing is reported for it.
    for (int battleType : {0, 2}) {
        record.battleType = battleType;
        hero->ClearEventQueue();
        hero->curEvent.reset();
        hero->isDead = false;
        hero->isFalling = true;
        hero->isOnGround = false;
        hero->pos = hero->prevPos = b2Vec2(1250, 300);
        hero->SendMsgDeath();
        frames(600);
        EXPECT_FALSE(hero->isFalling) << battleType;
        EXPECT_FALSE(hero->isSettling()) << battleType;
        if (battleType == 0) {
            EXPECT_EQ(hero->pos.x, 1140);
            EXPECT_EQ(hero->pos.y, rests.back().y) << "on the ground";
        } else {
            EXPECT_EQ(hero->pos.x, 1250);
            EXPECT_LT(hero->pos.y, -100);
            EXPECT_GT(hero->pos.y, -200);
        }
    }
    EXPECT_TRUE(field->requests<BOSSMAPBATTLE_OutOfScene>().empty());
}

TEST_F(WBossHeroTest, ADeathWaitsUntilNoShellFlies) {
    // A client that replays a shot late gets the death it causes before the shell has landed:
    // the hero (and a monster alike) stays a target until the shell is down, as it was where
    // the shot was fired.
    frames(60);
    eng::Ptr<WBossBullet> shell =
        WBossBullet::buildBullet(b2Vec2(600, 300), b2Vec2(0, 1), field.get(), hero, 100, 20);
    field->addChild(shell.get(), 0, WBossBullet::kTag);
    hero->SendMsgDeath();
    frames(5);
    EXPECT_FALSE(hero->isDead);
    EXPECT_TRUE(hero->isSettling()) << "the turn does not start before the death";
    shell->removeFromParent();
    frames(1);
    EXPECT_TRUE(hero->isDead);

    // The shell's hurt and what it brings, queued after the early death, still play before it;
    // a reborn comes after it.
    hero->ClearEventQueue();
    hero->isDead = false;
    hero->SendMsgDeath();
    hero->SendMsgHurt(3, 40, 0);
    hero->SendMsgChangePos(b2Vec2(500, 300));
    hero->SendMsgReborn(b2Vec2(400, 300));
    std::vector<int> order;
    for (const auto& event : hero->eventQueue)
        order.push_back(event->type);
    EXPECT_EQ(order, (std::vector<int>{WBossHero::Hurt, WBossHero::ChangePos, WBossHero::Death,
                                       WBossHero::Reborn}));
}

TEST_F(WBossHeroTest, TheBigSkillArmsItsKindsShotAndShowsItsIcon) {
    struct Case {
        int kind;
        int shells, volleys;
        float factor;
        const char* icon;
    } cases[] = {{0, 1, 7, 0.3f, "attract_0_1.png"},
                 {1, 1, 1, 2.5f, "attract_1_1.png"},
                 {2, 7, 1, 0.4f, "attract_2_1.png"}};
    for (const Case& c : cases) {
        field->icons.clear();
        hero->PropertyRoundClear();
        hero->bigSkillKind = c.kind;
        hero->angryValue = 100;
        hero->SendMsgBIGSKILL();
        frames(1);
        EXPECT_TRUE(hero->isBigSkill) << c.kind;
        EXPECT_EQ(hero->bulletNum, c.shells) << c.kind;
        EXPECT_EQ(hero->attackTimes, c.volleys) << c.kind;
        EXPECT_FLOAT_EQ(hero->attackMultiple, c.factor) << c.kind;
        EXPECT_EQ(hero->angryValue, 0);
        EXPECT_EQ(field->icons, std::vector<std::string>({c.icon})) << c.kind;
    }
}

TEST_F(WBossHeroTest, AVolleyFiresBossMapShellsOfTheHerosDamageAndRadius) {
    hero->weaponKind = 640;
    hero->attack = 45;
    hero->bulletNum = 3;
    hero->bulletKind = WBossBullet::Guided;
    hero->shootPos = b2Vec2(300, 100);
    hero->shootVelocity = b2Vec2(5, 5);
    hero->st_shoot_calc();
    std::vector<WBossBullet*> shells;
    for (const auto& child : field->children())
        if (auto* shell = dynamic_cast<WBossBullet*>(child.get())) shells.push_back(shell);
    ASSERT_EQ(shells.size(), 3u);
    for (WBossBullet* shell : shells) {
        EXPECT_EQ(shell->baseDamage, 640);
        EXPECT_FLOAT_EQ(shell->blastRadius, 45);
        EXPECT_EQ(shell->shellKind, WBossBullet::Guided);
        EXPECT_EQ(shell->zOrder(), 1);
        EXPECT_EQ(shell->shooter.get(), hero);
    }
}

} // namespace
} // namespace bosstest
