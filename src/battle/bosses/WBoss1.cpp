// The first boss's script: the stomp, the summons every second turn and the summon shells.
#include "battle/bosses/WBoss1.h"

#include "base/Random.h"
#include "battle/sim/BattleField.h"
#include "battle/sim/BossField.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/fighters/WShopCharacter.h"
#include "battle/sim/shells/WBossBullet.h"
#include "battle/sim/shells/WBossBulletKinds.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxAnimationPool.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kSet = "boss";
constexpr const char* kWeapon = "weapon17c";
constexpr const char* kDeathLine = "E_STORYTALK_1_4";
constexpr int kDeathLineX = 950, kDeathLineY = 344;
constexpr float kFigureScale = 0.6f;
constexpr int kBossMapMode = 2;
/// Turns between two summons.
constexpr int kSummonEvery = 2;
constexpr int kMaxMelee = 8, kMaxRanged = 4;
constexpr int kMeleeAtOnce = 4, kRangedAtOnce = 2;
constexpr float kStompRise = 100;
constexpr int kStompRadius = 200;
/// Summon shells leave from above the boss and fly straight, 4 px a frame.
constexpr float kSummonRise = 200, kSummonSpeed = 4;
constexpr float kDropSpread = 300, kDropRise = 100, kRangedSide = 250;
/// A polled frame goes on to look for a hero with this chance in 100.
constexpr int kStompChance = 45;

} // namespace

WBoss1::WBoss1() {
    setScale(1);
    setRotation(0);
    anchored = true;
    bossKind = 1;
    iceScale = 2;
    clearsShotListOnDeath = false;
}

eng::Ptr<WBossGuai> WBoss1::BuildGuai() {
    eng::Ptr<WBoss1> boss = eng::Ptr<WBoss1>::adopt(new WBoss1());
    // The generic build comes first; the lines after it add to or replace what it set up, so they
    // have to stay below it.
    buildGeneric(*boss, kSet, "");
    boss->partMap = kWeapon;
    WAnimationManagerQox::addAnimationToCharater(kSet, "defense", boss.get(), AnimDefense,
                                                 zrQoxEquipMap(), 0.2f);
    if (boss->displayFigure) boss->displayFigure->setScale(kFigureScale);
    boss->iconSprite = eng::Sprite::create("gameResources/battle/guaiicon/boss1.png");
    boss->setRects(
        {eng::Rect(10, 220, 380, 100), eng::Rect(80, 80, 270, 200), eng::Rect(150, 0, 100, 100)});
    // The flight look may be missing; both look fields are then null. When present, the same
    // animation serves as the small and the big flight look, so the delay set here holds for both.
    auto bullet = zrQoxAnimationPool::sharedAnimationPool().animation(kSet, "bullet", {}, true);
    if (bullet) bullet->setDelay(0.1f);
    boss->flyAnim = bullet;
    boss->bigFlyAnim = bullet;
    boss->blastAnim = shellLook(kWeapon, "blasting");
    loadCrater(*boss, "weapon17b");
    boss->setAnimation(AnimStand);
    boss->centreOffset = b2Vec2(0, 20);
    boss->isBuilt = true;
    return boss;
}

// ---- Turn start and decision ---------------------------------------------------------------

bool WBoss1::summonAllowed(int meleeAlive, int rangedAlive) {
    // One free place of either kind is enough, and the two functions below then return 0 for the
    // kind that is full. With 8 melee and 3 ranged alive the answer is yes, and the summon brings
    // 0 melee and 1 ranged.
    return meleeAlive < kMaxMelee || rangedAlive < kMaxRanged;
}

// Takes the smaller of the free places and the limit for one summon: 2 alive give 4, 6 alive give
// 2, 8 or more give 0.
int WBoss1::meleeSummons(int meleeAlive) {
    return meleeAlive >= kMaxMelee ? 0 : std::min(kMaxMelee - meleeAlive, kMeleeAtOnce);
}

int WBoss1::rangedSummons(int rangedAlive) {
    return rangedAlive >= kMaxRanged ? 0 : std::min(kMaxRanged - rangedAlive, kRangedAtOnce);
}

void WBoss1::onTurnStart() {
    BossField* field = bossField();
    // Summons belong to the boss maps (not to the other modes that field this boss).
    if (WBattleGlobal::shared().battleMode != kBossMapMode) {
        SendMsgNormal();
        decisionMade = false;
        return;
    }
    // Counts on even while there is no room. From 0 the first turn start reaches -1 and summons,
    // the next two bring 1 and 0, so summons fall on turns 1, 3, 5. If the places are full at 0,
    // the count goes below zero and the first turn with room summons.
    --summonCountdown;
    if (summonCountdown <= 0 && field &&
        summonAllowed(field->getMeleeGuaiCount(), field->getRangedGuaiCount())) {
        summonCountdown = kSummonEvery;
        // Only marks the summon; AiCtrl carries it out at its next poll.
        summonFlag = true;
    }
    SendMsgNormal();
    decisionMade = false;
}

void WBoss1::AiCtrl() {
    if (isDead || isLeft) return;
    // The summon uses up this poll but not the turn's decision: `decisionMade` stays false, so a
    // stomp can still follow in the same turn.
    if (summonFlag) {
        BuildGuais();
        summonFlag = false;
        return;
    }
    if (decisionMade) return;
    // Draws 0 to 44 go on. A failed draw leaves `decisionMade` false, so the next poll tries
    // again; after five polls the chance of having got through is about 95 in 100.
    if (pq::random().lrand48() % 100 >= kStompChance) return;
    BossField* field = bossField();
    if (!field) return;
    // The stomp is not aimed, so the first hero within reach settles it and the loop ends after
    // one shot.
    for (const eng::Ptr<WBossHero>& hero : field->bossHeroes()) {
        if (!inPlay(hero.get())) continue;
        // Only the horizontal distance counts, at any height, and a hero exactly 200 away is out
        // of reach.
        if (std::fabs(hero->pos.x - pos.x) >= kStompReach) continue;
        // A boss's shot is its stomp: every client turns the shoot event into it.
        field->SendMsgShoot(b2Vec2(0, 0), b2Vec2(0, 0), -99);
        sendShoot(b2Vec2(0, 0), b2Vec2(0, 0), 0);
        decisionMade = true;
        return;
    }
}

// ---- Summons --------------------------------------------------------------------------------

void WBoss1::BuildGuais() {
    WBattleGlobal& record = WBattleGlobal::shared();
    BossField* field = bossField();
    // This method only chooses places, templates and battle ids. The shells are made later, in
    // shootSummon, when the build event is processed.
    if (!isSummoner || record.reserveGuais.empty() || !field) return;
    std::vector<WBossGuai*> melee, ranged;
    for (const eng::Ptr<WChara>& entry : record.reserveGuais) {
        auto* guai = dynamic_cast<WBossGuai*>(entry.get());
        // Entries whose battle id is no longer -1 are not templates and must not be drawn.
        if (!guai || guai->battleId != -1) continue;
        (guai->aiMode == AiMelee ? melee : ranged).push_back(guai);
    }
    auto pick = [](const std::vector<WBossGuai*>& list) {
        // Divides by the list size, so both uses below first check that the list is not empty.
        return list[size_t(pq::random().lrand48()) % list.size()];
    };
    std::vector<SummonEntry> entries;
    if (!melee.empty()) {
        // The living count is read once, before the loop; the monsters chosen here are not yet in
        // it and don't shorten the loop.
        for (int k = meleeSummons(field->getMeleeGuaiCount()); k > 0; --k) {
            WBossGuai* model = pick(melee);
            // The offset runs from -150 to 149: a draw of 420 leaves 120, which gives -30.
            const float dx = float(pq::random().lrand48() % int(kDropSpread)) - kDropSpread / 2;
            entries.push_back(
                {b2Vec2(pos.x + dx, pos.y + kDropRise), record.getGuaiBattleId(), model->typeCode});
        }
    }
    if (!ranged.empty()) {
        // The first side is drawn and the sides then alternate, so two ranged monsters land one on
        // each side, 250 px from the boss.
        int side = pq::random().lrand48() % 2;
        for (int k = rangedSummons(field->getRangedGuaiCount()); k > 0; --k) {
            WBossGuai* model = pick(ranged);
            const float dx = side == 0 ? kRangedSide : -kRangedSide;
            entries.push_back(
                {b2Vec2(pos.x + dx, pos.y + kDropRise), record.getGuaiBattleId(), model->typeCode});
            side = 1 - side;
        }
    }
    sendSummons(entries);
}

void WBoss1::SendMsgBuildGuai(b2Vec2 point, int newBattleId, int code) {
    SendEventToQueue(WBEvent::make(EvBuildGuai, SummonEntry{point, newBattleId, code}));
}

// ---- Events ---------------------------------------------------------------------------------

bool WBoss1::ProcessMessage(int code) {
    switch (code) {
    case EvDeath: storyTalk(kDeathLine, kDeathLineX, kDeathLineY, true, true, true); return false;
    case EvShoot:
        // The shoot event only queues the stomp event and ends; the blast is made when EvStomp is
        // processed in its turn.
        SendMsgGreatHurt();
        curEvent->End();
        return true;
    case EvBuildGuai: {
        const SummonEntry* entry = curEvent->dataAs<SummonEntry>();
        WBossGuai* model = entry ? reserveOfType(entry->typeCode) : nullptr;
        if (!model) return false;
        shootSummon(*entry, *model);
        curEvent->End();
        SendMsgNormal();
        return true;
    }
    case EvStomp:
        stomp();
        curEvent->End();
        SendMsgNormal();
        return true;
    default: return false;
    }
}

WBossGuai* WBossGuai::reserveOfType(int code) {
    // Looks at the type code alone. If several entries share a code the first one is used,
    // whichever of them the summon had drawn.
    for (const eng::Ptr<WChara>& entry : WBattleGlobal::shared().reserveGuais) {
        auto* guai = dynamic_cast<WBossGuai*>(entry.get());
        if (guai && guai->typeCode == code) return guai;
    }
    return nullptr;
}

void WBoss1::shootSummon(const SummonEntry& entry, WBossGuai& model) {
    const b2Vec2 start(pos.x, pos.y + kSummonRise);
    b2Vec2 vector = entry.point - start;
    // Normalize returns the length, and 0 means that the vector has no direction to scale. The
    // shell then goes straight down instead of standing still.
    if (vector.Normalize() == 0) vector = b2Vec2(0, -1);
    // The direction has length 1 here, so the speed is the same for every landing point. A point
    // 75 to the side and 100 below the start gives (0.6, -0.8), and so a vector of (2.4, -3.2).
    vector *= kSummonSpeed;
    eng::Ptr<WBossBullet> shell =
        WBossBullet::buildBullet(start, vector, layer, this, int(attack), int(blastRadius),
                                 specialShell, true, true, &model, entry.battleId, nullptr);
    if (!shell) return;
    shell->sparesMonsters = true;
    if (layer && layer->fieldNode()) layer->fieldNode()->addChild(shell.get(), 1);
}

void WBoss1::stomp() {
    // Placed from the boss's position when the event is processed, 100 above it. The hero that set
    // off the stomp is not passed on; the blast has its own radius of 200.
    eng::Ptr<WBossBulletGreatExplode> blast = WBossBulletGreatExplode::buildBullet(
        b2Vec2(pos.x, pos.y + kStompRise), layer, this, kStompDamage, 0, kStompRadius);
    if (blast && layer && layer->fieldNode()) layer->fieldNode()->addChild(blast.get(), 1);
}
