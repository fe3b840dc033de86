/*
 * Each overload of report copies one report struct into a newly allocated protocol message and
 * moves it into send_, so no message is kept between calls. HeroesMoved, MonsterShot and Summons
 * also ask the field for its BossField and allow for there being none; the other overloads work
 * from the report alone. Places of whole groups are gathered by two templates that build ids and
 * coordinates in one pass. Counts of such columns are taken from the ids once these are filled, so
 * the two always agree.
 */
#include "battle/scenes/FieldReportWire.h"

#include "battle/sim/BattleField.h"
#include "battle/sim/BossField.h"
#include "battle/sim/WBUtil.h"
#include "battle/sim/WChara.h"
#include "battle/sim/fighters/WBossHero.h"
#include "protocol/battle/BattleMessages.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"

#include <algorithm>
#include <utility>

namespace {

/// The ids and places of the heroes of a boss map, in the battle's order.
template <typename Message>
void placeHeroes(Message& m, BossField& boss) {
    // Ids and coordinates are appended in the same pass, so entry i of all three columns belongs
    // to the same hero, and a null slot is skipped in all of them. The ids are appended to what
    // the message already holds, so it must arrive with playerIds empty or ids and places would no
    // longer line up.
    std::vector<float> xs, ys;
    for (const eng::Ptr<WBossHero>& hero : boss.bossHeroes()) {
        if (!hero) continue;
        m.playerIds.push_back(hero->battleId);
        xs.push_back(hero->pos.x);
        ys.push_back(hero->pos.y);
    }
    m.setCurPositionsFloat(xs, ys);
}

/// The same for its monsters, leaving out the waiting templates (battle id -1).
template <typename Message>
void placeMonsters(Message& m, BossField& boss) {
    std::vector<float> xs, ys;
    for (const eng::Ptr<WChara>& guai : boss.bossMonsters()) {
        // A skipped entry leaves no gap: monsters with ids 5, -1 and 7 give guaiBattleIds {5, 7}
        // and two places.
        if (!guai || guai->battleId == -1) continue;
        m.guaiBattleIds.push_back(guai->battleId);
        xs.push_back(guai->pos.x);
        ys.push_back(guai->pos.y);
    }
    m.setGuaiCurPositionsFloat(xs, ys);
}

} // namespace

// The field is held by reference, so it must outlive this object; the sender is moved in and
// owned.
FieldReportWire::FieldReportWire(BattleField& field, Sender send)
    : field_(field), send_(std::move(send)) {}

// Player-versus-player battles ----------------------------------------------------------------

void FieldReportWire::report(const fieldreport::Hurt& r) {
    auto m = std::make_unique<BATTLE_Hurt>();
    m->roomId = r.roomId;
    m->playerId = r.reporterId;
    // The count comes from the ids alone; damages must run parallel to them, one value per target
    // in the same order.
    m->count = int32_t(r.targetIds.size());
    m->playerIds = r.targetIds;
    m->hurtvalue = r.damages;
    m->skillRate = r.skillRate;
    send_(std::move(m));
}

void FieldReportWire::report(const fieldreport::Frozen& r) {
    auto m = std::make_unique<BATTLE_BeFrozen>();
    m->roomId = r.roomId;
    m->playerIds = {r.heroId};
    send_(std::move(m));
}

void FieldReportWire::report(const fieldreport::LeftField& r) {
    auto m = std::make_unique<BATTLE_OutOfScene>();
    m->roomId = r.roomId;
    m->playerId = r.heroId;
    m->currentPlayerId = r.currentHeroId;
    send_(std::move(m));
}

void FieldReportWire::report(const fieldreport::RevivalPoint& r) {
    auto m = std::make_unique<BATTLE_RebornPosition>();
    m->roomId = r.roomId;
    m->playerId = r.reporterId;
    // The message is laid out in columns, so a single hero travels as columns of one entry and the
    // count has to be 1.
    m->count = 1;
    m->playerIds = {r.heroId};
    m->curPositionX = {WBUtil::floatToInt(r.point.x)};
    m->curPositionY = {WBUtil::floatToInt(r.point.y)};
    send_(std::move(m));
}

// Boss maps -----------------------------------------------------------------------------------

void FieldReportWire::report(const fieldreport::BossHurt& r) {
    auto m = std::make_unique<BOSSMAPBATTLE_Hurt>();
    m->roomId = r.roomId;
    m->charaType = r.actorType;
    m->charaId = r.actorId;
    // Heroes and monsters are two independent pairs of columns, each with its own count, and
    // either count may be 0.
    m->playerCount = int32_t(r.heroIds.size());
    m->playerIds = r.heroIds;
    m->hurtvalue = r.heroDamages;
    m->guaiCount = int32_t(r.monsterIds.size());
    m->guaiBattleIds = r.monsterIds;
    m->guaiHurtvalue = r.monsterDamages;
    m->skillRate = r.skillRate;
    send_(std::move(m));
}

void FieldReportWire::report(const fieldreport::MonstersGone& r) {
    auto m = std::make_unique<BOSSMAPBATTLE_KillGuai>();
    m->roomId = r.roomId;
    m->guaiBattleIds = r.monsterIds;
    send_(std::move(m));
}

void FieldReportWire::report(const fieldreport::ChestTouched& r) {
    auto m = std::make_unique<BOSSMAPBATTLE_TreasureContact>();
    m->roomId = r.roomId;
    m->charaType = WChara::Player;
    m->charaId = r.heroId;
    m->count = 1;
    m->treasureIds = {r.chestId};
    send_(std::move(m));
}

void FieldReportWire::report(const fieldreport::BossRevivalPoint& r) {
    auto m = std::make_unique<BOSSMAPBATTLE_RebornPosition>();
    m->roomId = r.roomId;
    m->count = 1;
    m->playerIds = {r.heroId};
    m->curPositionX = {WBUtil::floatToInt(r.point.x)};
    m->curPositionY = {WBUtil::floatToInt(r.point.y)};
    // This report concerns one hero only, so the monster columns stay empty and their count says
    // so.
    m->guaiCount = 0;
    send_(std::move(m));
}

void FieldReportWire::report(const fieldreport::BossLeftField& r) {
    auto m = std::make_unique<BOSSMAPBATTLE_OutOfScene>();
    m->roomId = r.roomId;
    m->currentCharaType = r.currentType;
    m->currentCharaId = r.currentId;
    m->charaType = r.actorType;
    m->charaId = r.actorId;
    send_(std::move(m));
}

void FieldReportWire::report(const fieldreport::HeroesMoved& r) {
    BossField* boss = field_.bossField();
    // Only a boss map has the lists this message is filled from; on any other field nothing is
    // sent.
    if (!boss) return;
    auto m = std::make_unique<BOSSMAPBATTLE_ChangePosition>();
    m->roomId = r.roomId;
    // The move is told in the name of the battle's last hero.
    const std::vector<eng::Ptr<WBossHero>>& heroes = boss->bossHeroes();
    // With no heroes, or a null last slot, the actor fields keep the message's own defaults and
    // the message still goes out.
    if (!heroes.empty() && heroes.back()) {
        m->charaType = heroes.back()->charaType;
        m->charaId = heroes.back()->battleId;
    }
    placeHeroes(*m, *boss);
    // Read after placeHeroes, which skips null slots: the size of the hero list itself could be
    // larger than the number of places sent.
    m->count = int32_t(m->playerIds.size());
    m->guaiCount = 0;
    send_(std::move(m));
}

void FieldReportWire::report(const fieldreport::MonsterShot& r) {
    auto m = std::make_unique<BOSSMAPBATTLE_Shoot>();
    m->roomId = r.roomId;
    m->charaType = WChara::Monster;
    m->charaId = r.monsterId;
    m->setVelocityFloat(r.velocity.x, r.velocity.y);
    m->facing = uint8_t(r.facing);
    m->setPointFloat(r.start.x, r.start.y);
    // The pointer is null both when the report asks for no places and when the field is no boss
    // map. In either case the columns stay empty and the two counts below become 0.
    if (BossField* boss = r.withPlaces ? field_.bossField() : nullptr) {
        placeHeroes(*m, *boss);
        placeMonsters(*m, *boss);
    }
    m->count = int32_t(m->playerIds.size());
    m->guaiCount = int32_t(m->guaiBattleIds.size());
    send_(std::move(m));
}

void FieldReportWire::report(const fieldreport::MonsterBlow& r) {
    auto m = std::make_unique<BOSSMAPBATTLE_NearAttack>();
    m->roomId = r.roomId;
    m->charaType = WChara::Monster;
    m->charaId = r.monsterId;
    m->attackKind = r.attackKind;
    send_(std::move(m));
}

void FieldReportWire::report(const fieldreport::MonsterWalk& r) {
    auto m = std::make_unique<BOSSMAPBATTLE_PlayerMove>();
    m->roomId = r.roomId;
    m->charaType = WChara::Monster;
    m->charaId = r.monsterId;
    m->stepCount = r.steps;
    // The step count and one direction byte, whatever the count.
    m->directions = {uint8_t(r.direction)};
    m->setPositionFloat(r.point.x, r.point.y);
    send_(std::move(m));
}

void FieldReportWire::report(const fieldreport::Summons& r) {
    // Built as a local value because it is used twice: once for the server and once as the base
    // part of the message played here.
    BOSSMAPBATTLE_BuildGuai m;
    m.roomId = r.roomId;
    m.charaType = WChara::Monster;
    m.charaId = r.summonerId;
    m.count = int32_t(r.monsterIds.size());
    m.guaiBattleIds = r.monsterIds;
    m.guaiKinds = r.kinds;
    // Whole-pixel places are cut toward zero by the cast, so 120.75 becomes 120; the others go
    // through the message's own float setter.
    if (r.wholePixels) {
        for (b2Vec2 place : r.places) {
            m.guaiCurPositionX.push_back(int32_t(place.x));
            m.guaiCurPositionY.push_back(int32_t(place.y));
        }
    } else {
        std::vector<float> xs, ys;
        for (b2Vec2 place : r.places) {
            xs.push_back(place.x);
            ys.push_back(place.y);
        }
        m.setGuaiCurPositionsFloat(xs, ys);
    }
    auto local = std::make_unique<BOSSMAPBATTLE_OtherBuildGuai>();
    // Assigning through a base reference fills just the BuildGuai part of the derived message;
    // whatever the derived type adds keeps its defaults.
    static_cast<BOSSMAPBATTLE_BuildGuai&>(*local) = m;
    send_(std::make_unique<BOSSMAPBATTLE_BuildGuai>(m));
    // Off a boss map the local copy is simply dropped, while the summons above and the request
    // below are still sent.
    if (BossField* boss = field_.bossField()) boss->SendMsgBuildGuai(std::move(local));
    auto refill = std::make_unique<BOSSMAPBATTLE_RequestGuaiBattleId>();
    refill->roomId = r.roomId;
    // As many ids are asked for as this summons used: three summoned monsters give a request for
    // three.
    refill->count = m.count;
    send_(std::move(refill));
}
