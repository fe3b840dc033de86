// The controlling client and a replaying client agree on every boss: the fight is played once
// where the AI decides, its messages are kept with the frame they left on, and the same field
// is played again as another client, fed only those messages as the server relays them. Both
// must hurt the same heroes by the same amounts in the same order.
#include "BossFight.h"

#include "battle/bosses/WBoss2.h"
#include "battle/bosses/WBoss3.h"
#include "battle/bosses/WBoss4.h"
#include "battle/bosses/WBoss5.h"
#include "battle/bosses/WBoss6.h"
#include "battle/bosses/WWorldBoss1.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace guaitest {
namespace {

/// A hero that notes every hurt it is shown.
class NotingHero : public WBossHero {
public:
    static eng::Ptr<NotingHero> make(int id, float x, float y,
                                     std::vector<std::pair<int, int>>* log) {
        eng::Ptr<NotingHero> hero = eng::Ptr<NotingHero>::adopt(new NotingHero());
        hero->battleId = id;
        hero->camp = 0;
        hero->pos = hero->prevPos = b2Vec2(x, y);
        hero->setPosition(x, y);
        // A body that shells can meet (a point would let a fast shell pass it).
        hero->halfRadius = 25;
        hero->log = log;
        return hero;
    }
    void SendMsgHurt(int attackerId, int damage, int labelKind) override {
        log->emplace_back(battleId, damage);
        WBossHero::SendMsgHurt(attackerId, damage, labelKind);
    }
    std::vector<std::pair<int, int>>* log = nullptr;
};

class AgreementTest : public BossFightTest {
public:
    // The cases arrange the field through these.
    using BossFightTest::boss;
    using BossFightTest::reserve;
    using GuaiTest::record;
    void addHero(int id, float x, float y) {
        eng::Ptr<NotingHero> h = NotingHero::make(id, x, y, &hurts);
        h->layer = field.get();
        field->node->addChild(h.get());
        record().bossHeroes.push_back(h);
    }

protected:
    using Hurts = std::vector<std::pair<int, int>>;
    Hurts hurts;
    struct Relay {
        int frame;
        std::unique_ptr<AbstractData> message;
    };
    struct Case {
        const char* name;
        /// Builds the field; answers the ids of the turns' owners in order.
        std::function<std::vector<int>(AgreementTest&)> arrange;
    };

    WBossGuai* byId(int id) {
        for (const auto& g : record().guais)
            if (g && g->battleId == id) return dynamic_cast<WBossGuai*>(g.get());
        return nullptr;
    }

    /// One run of the case: as the controlling client (relays collected) or as a replaying one
    /// (relays fed at their frames). The hurts the heroes were shown.
    Hurts run(const Case& c, bool controls, std::vector<Relay>& relays) {
        WKVT_GLOBAL.battleGlobal.reset();
        WBoss3Twin::sm_lastPos = {b2Vec2(0, 0), b2Vec2(0, 0)};
        pq::random().seed48(0x5EED5EED330EULL);
        newField();
        hurts.clear();
        record().guaiIdPool = {60, 61, 62, 63, 64, 65, 66, 67};
        const std::vector<int> owners = c.arrange(*this);
        record().isAiController = controls;
        for (const auto& g : record().guais)
            if (g && g->battleId != -1)
                g->ctrlType = controls ? WChara::CtrlAi : WChara::CtrlRemote;
        frames(1);
        int frame = 0;
        size_t next = 0;
        for (size_t turn = 0; turn < owners.size(); ++turn) {
            const int owner = owners[turn];
            fight->round = int(turn) + 1;
            WBossGuai* boss = byId(owner);
            if (!boss) continue;
            eng::Ptr<WBossGuai> keep(boss);
            fight->current = boss;
            record().curActorId = owner;
            for (const auto& g : std::vector<eng::Ptr<WChara>>(record().guais))
                if (g) g->PropertyRoundClear();
            boss->onTurnStart();
            boss->Startmelee();
            for (int k = 0; k < kTurnFrames; ++k, ++frame) {
                // A decision plays here before the frame, and the others get it before theirs.
                if (controls) {
                    if (boss->parent()) boss->AiCtrl();
                    replayLayerEvents();
                    collect(relays, frame);
                } else {
                    for (; next < relays.size() && relays[next].frame <= frame; ++next)
                        relay(*relays[next].message);
                }
                frames(1);
                if (controls) collect(relays, frame + 1);
            }
        }
        fight->current = nullptr;
        return hurts;
    }

    /// Keeps what this client sent; the server's removal of a monster reaches this client too.
    void collect(std::vector<Relay>& relays, int frame) {
        std::vector<std::unique_ptr<AbstractData>> sent = std::move(field->requests);
        field->requests.clear();
        for (auto& m : sent) {
            if (dynamic_cast<const BOSSMAPBATTLE_KillGuai*>(m.get())) relay(*m);
            relays.push_back({frame, std::move(m)});
        }
    }

    /// What the layer of a replaying client does with each relayed message.
    void relay(const AbstractData& message) {
        if (auto* m = dynamic_cast<const BOSSMAPBATTLE_Shoot*>(&message)) {
            if (WBossGuai* shooter = byId(m->charaId))
                shooter->SendMsgShoot(b2Vec2(m->pointXFloat(), m->pointYFloat()),
                                      b2Vec2(m->velocityXFloat(), m->velocityYFloat()), m->facing);
        } else if (auto* m = dynamic_cast<const BOSSMAPBATTLE_NearAttack*>(&message)) {
            if (WBossGuai* attacker = byId(m->charaId))
                attacker->SendMsgMeleeAttack(0, m->attackKind);
        } else if (auto* m = dynamic_cast<const BOSSMAPBATTLE_BuildGuai*>(&message)) {
            field->builds.push_back(std::make_unique<BOSSMAPBATTLE_OtherBuildGuai>());
            static_cast<BOSSMAPBATTLE_BuildGuai&>(*field->builds.back()) = *m;
            replayLayerEvents();
        } else if (auto* m = dynamic_cast<const BOSSMAPBATTLE_KillGuai*>(&message)) {
            for (int32_t id : m->guaiBattleIds)
                if (WBossGuai* gone = byId(id)) gone->SendMsgDeath();
        } else if (auto* m = dynamic_cast<const BOSSMAPBATTLE_ChangePosition*>(&message)) {
            for (size_t i = 0; i < m->playerIds.size() && i < m->curPositionX.size() &&
                               i < m->curPositionY.size();
                 ++i)
                for (const auto& hero : record().bossHeroes)
                    if (hero->battleId == m->playerIds[i]) {
                        hero->pos = hero->prevPos = b2Vec2(pq::intToFloat(m->curPositionX[i]),
                                                           pq::intToFloat(m->curPositionY[i]));
                        hero->setPosition(hero->pos.x, hero->pos.y);
                    }
        }
    }

    static constexpr int kTurnFrames = 360;
};

TEST_F(AgreementTest, TheReplayingClientHurtsTheSameHeroesAsTheControllingOne) {
    using W = WWorldBoss1;
    const Case cases[] = {
        {"boss 2",
         [](AgreementTest& t) {
             t.reserve("monster1", WBossGuai::AiMelee, 4);
             auto* b = t.boss<WBoss2_1>("boss2-1", 1500, 300, 7);
             b->attack = 120;
             b->blastRadius = 60;
             t.addHero(1, 600, 300);
             t.addHero(2, 1200, 300);
             return std::vector<int>{7, 7, 7};
         }},
        {"the twins",
         [](AgreementTest& t) {
             t.reserve("boss3-1", WBossGuai::AiRanged, 31);
             t.reserve("boss3-2", WBossGuai::AiRanged, 32);
             for (auto* twin : {t.boss<WBoss3Twin>("boss3-1", 300, 300, 3),
                                t.boss<WBoss3Twin>("boss3-2", 1300, 300, 4)}) {
                 twin->aiMode = WBossGuai::AiRanged;
                 twin->attack = 80;
                 twin->blastRadius = 60;
                 twin->summonList = {twin->twin == 0 ? 32 : 31};
             }
             t.addHero(1, 800, 300);
             return std::vector<int>{3, 4, 3};
         }},
        {"boss 4",
         [](AgreementTest& t) {
             auto* b = t.boss<WBoss4>("boss4", 1500, 300, 8, {40, 30, 250, 0, 0});
             b->typeCode = 44;
             b->blastRadius = 60;
             t.reserve("tornado", WBossGuai::AiNone, 44);
             t.addHero(1, 1450, 300);
             t.addHero(2, 400, 650);
             return std::vector<int>{8, 8};
         }},
        {"boss 5",
         [](AgreementTest& t) {
             t.reserve("monster5", WBossGuai::AiMelee, 55);
             t.boss<WBoss5>("boss5", 1500, 300, 5, {40, 0, 70, 30, 0});
             t.addHero(1, 400, 300);
             t.addHero(2, 1450, 300); // thrown in the first turn
             t.record().numberList2 = {5, 77, 3};
             // Warning, strike, warning, strike, rise, fire rain with dragons, landing.
             return std::vector<int>{5, 5, 5, 5, 5, 5, 5};
         }},
        {"boss 6",
         [](AgreementTest& t) {
             auto* b = t.boss<WBoss6>("boss6", 1275, 300, 6, {0, 300, 0, 80, 25});
             b->attack = 90;
             b->blastRadius = 60;
             b->hp = 850; // past the first shield: plain, guide, anger, plain
             b->m_shieldRatio = 0.6f;
             t.addHero(1, 600, 300);
             t.addHero(2, 900, 300);
             t.record().numberList2 = {1};
             return std::vector<int>{6, 6, 6, 6};
         }},
        {"the world boss",
         [](AgreementTest& t) {
             t.boss<W>("worldboss", 1700, 300, 9, {90, 60, 10, 120, 0});
             t.addHero(1, 300, 300);
             t.addHero(2, 900, 300);
             // Rounds 1 and 2 fire the spread (an odd number), round 3 roars.
             t.record().numberList2 = {7};
             return std::vector<int>{9, 9, 9};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Relay> relays;
        const Hurts controlled = run(c, true, relays);
        EXPECT_FALSE(controlled.empty()) << "the fight hurt nobody";
        EXPECT_FALSE(relays.empty());
        const Hurts replayed = run(c, false, relays);
        EXPECT_EQ(replayed, controlled);
    }
}

} // namespace
} // namespace guaitest
