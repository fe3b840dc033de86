// The storm yeti's script: the throw of near heroes, the lightning warning and strike, the
// flight with its fire rain and little dragons, and the landing.
#include "battle/bosses/WBoss5.h"

#include "base/Log.h"
#include "base/Random.h"
#include "battle/bosses/BossKit.h"
#include "battle/bosses/WBossLittleDragon.h"
#include "battle/sim/BattleField.h"
#include "battle/sim/BossField.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/fighters/WShopCharacter.h"
#include "core/WMusic.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/InstantActions.h"
#include "spritekit/WAnimationManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

const char* const WBoss5::scm_strWaniIwcoName = "boss5";
// One value for the whole class: the SkRise event stores the ground position here before the
// flight starts, and SkLand moves the boss back to it. A landing without an earlier rise would
// head for (0, 0).
b2Vec2 WBoss5::sm_boss_init_pos{0, 0};

namespace {

constexpr const char* kIcon = "gameResources/battle/guaiicon/boss5.png";
/// Story lines: on the ground they stand lower than in the air.
constexpr int kLineX = 788, kLineGroundY = 345, kLineAirY = 655;
constexpr const char* kStrikeLine = "E_STORYTALK_5_2";
constexpr const char* kThrowLine = "E_STORYTALK_5_3";
constexpr const char* kRainLine = "E_STORYTALK_5_4";
constexpr const char* kRainLine2 = "E_STORYTALK_5_4_2";
constexpr const char* kSummonLine = "E_STORYTALK_5_5";
constexpr const char* kDeathLine = "E_STORYTALK_5_8";
constexpr float kDeathSeconds = 3, kDeathGrow = 1.3f, kBlastScale = 5, kBlastFrame = 0.1f;
/// Where the fire rain starts on the map and how far the summons stand apart.
constexpr int kRainStartX = 250;
constexpr float kSummonSpacing = 300, kSummonRise = 100;
/// The landing line of thrown heroes and summons lies this far below the layer's top.
constexpr float kLandBelowTop = 200;
constexpr int kThrowDefaultX = 500;
/// The gaps between bolts start at this x; the last ends at 0.6 of the width plus this.
constexpr int kGapStart = 100, kGapEndExtra = 100;
constexpr float kPlayWidth = 0.6f;
// Compared with <= against a remainder of 0 to 99, so 31 of the 100 values take a bolt.
constexpr int kBoltTakeChance = 30;
constexpr float kFigureScale = 0.5f;

// Goes through uint64_t so that a negative n still gives a result from 0 to m - 1. It is not the
// mathematical remainder: -1 modulo 100 wraps to 18446744073709551615 and gives 15. A zero or
// negative m gives 0 instead of a division by zero.
int unsignedMod(int64_t n, int64_t m) {
    if (m <= 0) return 0;
    return int(uint64_t(n) % uint64_t(m));
}

} // namespace

WBoss5::WBoss5() {
    bossKind = kBossKind;
    anchored = true;
    setScale(1);
    iceScale = 2;
    clearsShotListOnDeath = false;
}

eng::Ptr<WBossGuai> WBoss5::BuildGuai() {
    eng::Ptr<WBoss5> boss = eng::Ptr<WBoss5>::adopt(new WBoss5());
    boss->setName = scm_strWaniIwcoName;
    boss->__init();
    boss->SetLeftRight(FaceLeft);
    return boss;
}

// __initBullet selects AnimStand5, so the animations must be registered first. isBuilt comes last
// because update() copies the node's position into pos only once it is set.
void WBoss5::__init() {
    __initAnimation();
    __initBullet();
    isBuilt = true;
}

void WBoss5::__initAnimation() {
    const zrQoxEquipMap none;
    auto add = [&](int id, const char* name) {
        WAnimationManagerQox::addAnimationToCharater(scm_strWaniIwcoName, name, this, id, none,
                                                     0.2f);
    };
    add(AnimStand5, "stand");
    add(AnimFidget, "stand2");
    add(AnimHurtGround, "injured");
    add(AnimHover, "stand3");
    add(AnimCharge, "attack7");
    add(AnimAim, "attack1");
    add(AnimStrike, "attack2");
    add(AnimHurtAir, "injured2");
    add(AnimAirborne, "attack3");
    add(AnimRainCall, "attack4");
    add(AnimLandCall, "attack5");
    add(AnimRest, "stand4");
    add(AnimDieGround, "die");
    add(AnimDieAir, "die2");
    add(AnimThrow, "attack6");
    // The blast look may be missing, and then AnimBlasting is not registered here. onBossDead
    // therefore gives the blast a minimum length of its own.
    if (eng::Ptr<zrQoxAnimation> blast = shellLook("weapon1c", "blasting"))
        addAnimationToDict(AnimBlasting, blast.get());
    iconSprite = eng::Sprite::create(kIcon);
    displayFigure = WShopCharacter::shopCharaForGuai(scm_strWaniIwcoName, none);
    if (displayFigure) displayFigure->setScale(kFigureScale);
    initEffects();
}

void WBoss5::__initBullet() {
    // The hit rectangle for the ground. onFlyStoped swaps it for a higher one and onLandStoped
    // sets these same numbers again, so change both places together.
    setRects({eng::Rect(220, 0, 580, 400)});
    SetAnimation(AnimStand5, true);
    measureBody(b2Vec2(0, 20), 10);
}

// ---- Turns ------------------------------------------------------------------------------------

bool WBoss5::isOwnTurn() const {
    return WBattleGlobal::shared().curActorId == battleId;
}

// Wraps the index around the list, so any i is valid: with four numbers, i = 6 reads entry 2. An
// empty list gives 0.
int WBoss5::listNumber(int64_t i) {
    const std::vector<int32_t>& list = WBattleGlobal::shared().numberList2;
    if (list.empty()) return 0;
    return list[size_t(uint64_t(i) % list.size())];
}

void WBoss5::PropertyRoundClear() {
    // The step counters move on only when the boss's own turn is being cleared; the two resets at
    // the end run on every call.
    if (isOwnTurn()) {
        m_meleeDone = false;
        // AiCtrl lands only from FlySummoned, so a rain whose last effect step has not been taken
        // yet is moved on here; otherwise the boss would stay in the air.
        if (m_flyStep == FlyRainFallen) m_flyStep = FlySummoned;
        if (m_flyStep == FlyLanding) {
            m_flyStep = FlyGround;
            m_skyAttackSent = false;
            m_flying = false;
        }
        // Counts down on the ground only. The landing branch above clears m_flying first, so a
        // turn cleared during the landing already counts towards the next flight.
        if (!m_flying) --m_flyCountdown;
        ++m_turnCount;
        // Until this reset m_boltWarned stays true after a strike and AiCtrl returns without
        // acting, which keeps a new warning from following in the same turn.
        if (m_boltStep == BoltDone) {
            m_boltStep = BoltNone;
            m_boltWarned = false;
            m_boltSent = false;
        }
    }
    m_summonsDone = 0;
    m_farHeroX.clear();
}

// Does nothing outside the boss's own turn, so the event steps may call it without checking whose
// turn it is.
void WBoss5::EndCurrRound() {
    if (!isOwnTurn() || !layer) return;
    layer->EndCurrentMsg();
    layer->SendMsgNextRound();
}

void WBoss5::showTimer(bool visible) {
    if (BossField* field = bossField()) field->showTimer(visible);
}

// ---- The decision -----------------------------------------------------------------------------

void WBoss5::AiCtrl() {
    // m_busy is raised for a throw and drops back to 0 when the throw's animation has ended in
    // ProcessStatusPre, which holds back further decisions until the heroes have been moved.
    if (!isOwnTurn() || m_busy != 0 || isDead || isLeft) return;
    // m_flying is set as soon as a rise is asked for, but m_flyStep changes only when the event is
    // processed. Between the two the boss still counts as being on the ground.
    const bool onGround = !m_flying || m_flyStep <= FlyGround;
    if (!m_meleeDone && onGround) {
        const bool anyNear = !getHeroNearBoss(kNearReach).empty();
        // The far heroes this test notes are not the lightning's.
        m_farHeroX.clear();
        if (anyNear) {
            BossSkill(SkThrow);
            // The throw does not use up the turn. Once m_busy is 0 again, the next call skips this
            // block because of m_meleeDone and goes on to the lightning or the flight.
            m_meleeDone = true;
            m_busy = 1;
            return;
        }
    }
    if (m_flying) {
        // m_skyAttackSent is needed because m_flyStep stays FlyAirborne until the queued rain
        // event is processed; without it repeated calls would send the rain again.
        if (m_flyStep == FlyAirborne && !m_skyAttackSent) {
            BossSkill(SkFireRain);
            m_skyAttackSent = true;
        }
        if (m_flyStep == FlySummoned) {
            BossSkill(SkLand);
            m_flyStep = FlyLanding;
        }
        return;
    }
    if (m_boltWarned) {
        // BoltWarned is reached only when the warning has played out and its round was ended.
        // Moving to BoltAnnounced at once keeps the next call from sending a second strike.
        if (m_boltStep == BoltWarned) {
            BossSkill(SkLightningStrike);
            m_boltSent = true;
            m_boltStep = BoltAnnounced;
        }
        return;
    }
    // A due flight goes before a new warning. A warning already given has returned above, so its
    // strike is carried out before the boss rises.
    if (m_flyCountdown <= 0) {
        BossSkill(SkRise);
        m_flying = true;
        m_flyCountdown = kFlyEvery;
    } else if (m_boltStep == BoltNone) {
        // Must run before BossSkill, which packs m_boltTargets into the message.
        calcLxTarget();
        BossSkill(SkLightningWarn);
        m_boltWarned = true;
    }
}

// Pads with -1, which the receiving side drops as not positive: {640} travels as {640, -1, -1} and
// comes out as {640} again. Values after the third are not sent.
std::array<float, 3> WBoss5::firstThree(const std::vector<int>& values) {
    std::array<float, 3> out{-1, -1, -1};
    for (size_t i = 0; i < out.size() && i < values.size(); ++i)
        out[i] = float(values[i]);
    return out;
}

// Squeezes a skill into the shape of a shot: three x values in start.x, start.y and vector.x, the
// summon count in vector.y, and the skill code in place of the facing. The same numbers are
// applied here through SendMsgShoot and then reported.
void WBoss5::BossSkill(int code) {
    std::array<float, 3> first{};
    float fourth = 0;
    if (code == SkThrow) {
        const std::vector<WBossHero*> targets = getHeroNearBoss(kNearReach);
        if (targets.empty()) return;
        std::vector<int> landing;
        for (size_t i = 0; i < targets.size(); ++i) {
            if (targets[i]->camp == camp) continue;
            landing.push_back(int(getRandPosition(listNumber(int64_t(i))).x));
        }
        first = firstThree(landing);
    } else {
        first = firstThree(m_boltTargets);
        fourth = float(m_summonCount);
    }
    const b2Vec2 start(first[0], first[1]);
    const b2Vec2 vector(first[2], fourth);
    SendMsgShoot(start, vector, code);

    // The skill's numbers travel alone: no positions of the bodies.
    if (layer)
        layer->report(fieldreport::MonsterShot{.roomId = WBattleGlobal::shared().roomId,
                                               .monsterId = battleId,
                                               .start = start,
                                               .velocity = vector,
                                               .facing = code,
                                               .withPlaces = false});
}

// ---- Skill intake -----------------------------------------------------------------------------

void WBoss5::SendMsgShoot(b2Vec2 start, b2Vec2 vector, int code) {
    if (!inTutorialBattle()) showTimer(false);
    const float numbers[3] = {start.x, start.y, vector.x};
    auto positive = [&] {
        std::vector<int> out;
        // Drops the -1 padding, and also infinities, NaN and huge values, whose conversion to int
        // would be undefined. Below 1 << 24 a float holds every whole number exactly.
        for (float n : numbers)
            if (std::isfinite(n) && n > 0 && n < float(1 << 24)) out.push_back(int(n));
        return out;
    };
    switch (code) {
    case SkLightningWarn:
        // Takes the targets from the message, so a client that did not run calcLxTarget strikes at
        // the same x values.
        m_boltTargets = positive();
        m_boltWarned = true;
        queue(code);
        return;
    case SkLightningStrike:
    case SkFireRain:
    case SkLand: queue(code); return;
    case SkSummonCount:
        // No event is queued for the count; it is only the number startSummon waits for. That is
        // why a client without AI control ends the message right here.
        m_summonCount = std::isfinite(vector.y) ? std::clamp(int(vector.y), 0, kSummonsAtOnce) : 0;
        if (ctrlType != CtrlAi && layer) layer->EndCurrentMsg();
        return;
    case SkRise:
        m_flying = true;
        m_flyCountdown = kFlyEvery;
        queue(code);
        return;
    case SkThrow:
        m_throwX = positive();
        // calcMeleeAttackHurt hands the points out by index, so the first near hero gets the
        // smallest x: 700 and 300 arrive, and that hero lands at 300.
        std::sort(m_throwX.begin(), m_throwX.end());
        queue(code);
        return;
    default: return;
    }
}

void WBoss5::SendMsgBuildGuai(b2Vec2 point, int newBattleId, int typeCode) {
    showTimer(false);
    SendEventToQueue(WBEvent::make(EvSummon, SummonEntry{point, newBattleId, typeCode}));
}

// ---- Events -----------------------------------------------------------------------------------

void WBoss5::say(const char* key) {
    storyTalk(key, kLineX, isAirborne() ? kLineAirY : kLineGroundY, false, true, true);
}

void WBoss5::moveTo(b2Vec2 point, void (WBoss5::*done)()) {
    // The callback holds a Ptr and not a bare this, so the boss still exists when the move ends
    // and done is called.
    eng::Ptr<WBoss5> self(this);
    runAction(eng::Sequence::create({eng::MoveTo::create(kMoveSeconds, eng::Vec2(point.x, point.y)),
                                     eng::CallFunc::create([self, done] { ((*self).*done)(); })})
                  .get());
}

// Starts an event and returns true when it was handled here. The boss's skills mostly end their
// message at once through zoomOut, while the event itself runs on until ProcessStatusPre or the
// end of a move closes it.
bool WBoss5::ProcessMessage(int code) {
    BossField* field = bossField();
    auto zoomOut = [&] {
        if (layer) layer->EndCurrentMsg();
        if (field) field->SendMsgZoomOut();
    };
    switch (code) {
    case EvNormal:
        // In the air the usual normal state would show the ground stance, so the hover loop
        // replaces it and the event ends immediately. On the ground, false leaves the event to the
        // caller.
        if (m_flyStep <= FlyGround) return false;
        SetAnimation(AnimHover, true);
        curEvent->End();
        return true;
    case EvDeath: {
        const bool air = isAirborne();
        startStandingDeath(kDeathLine, kLineX, air ? kLineAirY : kLineGroundY, kDeathSeconds, false,
                           true);
        SetAnimation(air ? AnimDieAir : AnimDieGround, true);
        ShowSpecialEffect(FxDeath, false);
        setScale(1);
        // The growth lasts as long as the standing death started above; onBossDead then replaces
        // the scale with that of the blast.
        runAction(eng::ScaleTo::create(kDeathSeconds, kDeathGrow).get());
        return true;
    }
    case EvHurt:
        startHurt(*curEvent);
        SetAnimation(isAirborne() ? AnimHurtAir : AnimHurtGround, false);
        return true;
    case EvFreeze: return false;
    case SkLightningWarn:
        SetAnimation(AnimCharge, false);
        zoomOut();
        m_boltStep = BoltCharging;
        return true;
    case SkLightningStrike:
        say(kStrikeLine);
        HideWarnMarks();
        SetAnimation(AnimStrike, false);
        ShowWarnEffect(BeamStrike);
        zoomOut();
        m_boltStep = BoltAnnounced;
        return true;
    case SkRise:
        m_flyStep = FlyRising;
        zoomOut();
        SetAnimation(AnimFidget, false);
        ShowSpecialEffect(FxLift, false);
        // Stored before the move starts, because update() overwrites pos with the node's position
        // on every frame of the flight.
        sm_boss_init_pos = pos;
        moveTo(b2Vec2(pos.x, pos.y + kRise), &WBoss5::onFlyStoped);
        return true;
    case SkFireRain:
        zoomOut();
        say(pq::random().lrand48() % 2 == 0 ? kRainLine : kRainLine2);
        HideWarnMarks();
        SetAnimation(AnimRainCall, false);
        ShowWarnEffect(BeamRain);
        m_flyStep = FlyRainCalled;
        return true;
    case SkLand:
        zoomOut();
        moveTo(sm_boss_init_pos, &WBoss5::onLandStoped);
        m_flyStep = FlyLanding;
        if (!inTutorialBattle()) showTimer(false);
        return true;
    case EvSummon: return startSummon();
    // Only the line and the animation start here; heroes are moved and hurt when the animation is
    // done, in ProcessStatusPre.
    case SkThrow:
        say(kThrowLine);
        SetAnimation(AnimThrow, false);
        return true;
    default: return false;
    }
}

bool WBoss5::startSummon() {
    WBattleGlobal& record = WBattleGlobal::shared();
    if (record.reserveGuais.empty()) return false;
    const SummonEntry* entry = curEvent->dataAs<SummonEntry>();
    WBossGuai* model = entry ? reserveOfType(entry->typeCode) : nullptr;
    say(kSummonLine);
    // A summon whose template is missing still counts as arrived, or the turn would wait.
    if (model && layer) {
        // The battle id travels in the entry and was drawn once by the client that sent the
        // summons, so it must not be drawn anew here.
        eng::Ptr<WBossGuai> dragon = WBossGuai::Clone(model, entry->battleId);
        if (dragon) {
            dragon->layer = layer;
            dragon->pos = dragon->prevPos = entry->point;
            dragon->setPosition(entry->point.x, entry->point.y);
            if (record.isAiController) {
                dragon->ctrlType = CtrlAi;
                dragon->aiLevel = 0;
            } else {
                dragon->ctrlType = CtrlRemote;
            }
            record.guais.push_back(dragon);
            if (eng::Node* node = layer->fieldNode()) node->addChild(dragon.get());
            // Entering the layer empties the queues: the normal event follows the entry.
            dragon->SendMsgNormal();
            dragon->start();
            if (BossField* field = bossField()) field->pushName(dragon.get());
        }
    } else {
        pq::logWarn("boss5", "summon of type ", entry ? entry->typeCode : -1, " has no template");
    }
    // Every processed summon counts, and the round ends when the announced number is reached: with
    // m_summonCount 2 the first arrival leaves the count at 1, the second ends the round.
    ++m_summonsDone;
    endAndQueueNormal();
    if (m_summonsDone == m_summonCount) EndCurrRound();
    return true;
}

// Reached when the upward move ends. The SkRise case in ProcessStatusPre waits for FlyAirborne and
// for the beam started here before it closes the event and the round.
void WBoss5::onFlyStoped() {
    SetAnimation(AnimAirborne, false);
    ShowWarnEffect(BeamAirborne);
    m_flyStep = FlyAirborne;
    setRects({eng::Rect(300, 150, 500, 500)});
}

// Closes the landing event itself, since ProcessStatusPre has no case for SkLand. The round is not
// ended: with m_flying false, AiCtrl can go on to a ground attack in the same turn.
void WBoss5::onLandStoped() {
    m_flyStep = FlyGround;
    m_flying = false;
    m_skyAttackSent = false;
    ShowSpecialEffect(FxLift, false);
    endAndQueueNormal();
    if (layer) layer->EndCurrentMsg();
    if (BossField* field = bossField()) field->SendMsgNormal();
    setRects({eng::Rect(220, 0, 580, 400)});
}

void WBoss5::onBossDead() {
    WStandingBoss::onBossDead();
    setScale(kBlastScale);
    SetAnimation(AnimBlasting, false);
    // The blast's own length, so that a blast started from the death's callback ends too.
    m_blastLeft =
        std::max(float(getMaxFrameNumWithAnimationName(AnimBlasting)) * kBlastFrame, kBlastFrame);
    setPosition(position().x, position().y + contentSize().height);
    m_hideAfterDeath = true;
    setRotation(0);
    clearWeaponSkill();
}

// ---- The status step --------------------------------------------------------------------------

bool WBoss5::ProcessStatusPre() {
    // Drives the fire rain by the end of the effect sprite: FlyRainCalled, FlyRainFalling,
    // FlyRainFallen with the scene fire and the damage, then FlySummoned with the summons. The
    // else-if chain takes at most one step a pass.
    if (m_effectSprite && m_effectSprite->isCurrentAnimationDone()) {
        m_effectSprite->stopPlay();
        if (m_flyStep == FlyRainCalled) {
            m_flyStep = FlyRainFalling;
        } else if (m_flyStep == FlyRainFalling) {
            // Subtracting pos turns a place on the map into one measured from the boss: with a
            // content width of 400 and pos.x 1000, x becomes 200 - 1000 + 250 = -550.
            m_sceneFire.showEffect(int(0.5f * contentSize().width - pos.x + kRainStartX),
                                   int(-pos.y), FxFire);
            m_flyStep = FlyRainFallen;
            calcRhlhHurt();
        } else if (m_flyStep == FlyRainFallen) {
            m_flyStep = FlySummoned;
            BuildGuais();
            // The SkFireRain case measures kRainSeconds from here and stops the scene fire when
            // they are over.
            m_sceneTime = 0;
            m_rainTimer = true;
        }
    }
    stopWarnEffectWhenDone();
    stopFireEffectWhenDone();

    const bool running = curEvent && !curEvent->isEnd();
    // Read once, before any SetAnimation in this pass. The cases below chain their steps with
    // else-if, because a second step in the same pass would see the old animation's end as its
    // own.
    const bool done = isCurrentAnimationDone();
    switch (runStatus) {
    case EvDeath:
        if (m_hideAfterDeath) m_blastLeft -= frameTime;
        if (m_hideAfterDeath && (done || m_blastLeft <= 0)) {
            setVisible(false);
            m_hideAfterDeath = false;
        }
        return false;
    case SkThrow:
        if (running && done) {
            calcMeleeAttackHurt();
            endAndQueueNormal();
            ShowSpecialEffect(FxLift, false);
            m_busy = 0;
            if (BossField* field = bossField()) field->SendMsgNormal();
            if (layer) layer->EndCurrentMsg();
        }
        return true;
    case SkRise:
        if (!running) return true;
        // The test on m_animation keeps the hover loop from being restarted on every pass.
        if (m_flyStep == FlyRising && done && m_animation != AnimHover)
            SetAnimation(AnimHover, true);
        if (m_flyStep == FlyAirborne && isWarnEffectDone()) {
            endAndQueueNormal();
            EndCurrRound();
            ShowWarnMarks(true);
        }
        return true;
    case SkFireRain:
        if (!running) return true;
        if (done && m_animation != AnimHover) SetAnimation(AnimHover, true);
        if (m_flyStep == FlySummoned && m_sceneTime >= kRainSeconds) {
            m_sceneFire.stopEffect();
            endAndQueueNormal();
            if (isOwnTurn() && layer) layer->EndCurrentMsg();
        }
        return true;
    case SkLightningWarn:
        if (!running) return true;
        // The warning goes from BoltCharging through BoltAiming and BoltMarked to BoltWarned, one
        // step a pass, and gives up the turn at the end. The strike belongs to a later decision of
        // AiCtrl.
        if (m_boltStep == BoltCharging && done &&
            (!m_effectSprite || m_effectSprite->isCurrentAnimationDone())) {
            SetAnimation(AnimAim, false);
            ShowWarnEffect(BeamAim);
            m_boltStep = BoltAiming;
        } else if (m_boltStep == BoltAiming && done) {
            m_boltStep = BoltMarked;
            ShowWarnMarks(false);
        } else if (m_boltStep == BoltMarked && done) {
            if (m_effectSprite) m_effectSprite->stopPlay();
            endAndQueueNormal();
            EndCurrRound();
            m_boltStep = BoltWarned;
        }
        return true;
    case SkLightningStrike:
        if (!running) return true;
        if (m_boltStep == BoltAnnounced && isWarnEffectDone()) {
            ShowFireEffect(BeamStrike, true);
            m_boltStep = BoltFalling;
        } else if (m_boltStep == BoltFalling && done &&
                   (!m_effectSprite || m_effectSprite->isCurrentAnimationDone())) {
            // The damage reads m_boltTargets, so it has to come before the list is cleared below.
            calcLxHurt();
            endAndQueueNormal();
            m_boltTargets.clear();
            EndCurrRound();
            m_boltStep = BoltDone;
        }
        return true;
    case EvSummon: return true;
    default: return false;
    }
}

void WBoss5::update(float dt) {
    // The flight moves the figure; the body's point follows it, so that the rules and the
    // effects placed from it see where the boss is.
    if (isBuilt) pos = prevPos = b2Vec2(position().x, position().y);
    if (m_rainTimer) updateSceneEffect(dt);
    if (m_warnTimer) updateWarn(dt);
    WBossGuai::update(dt);
}

// ---- Targets and damage -----------------------------------------------------------------------

std::vector<WBossHero*> WBoss5::getHeroNearBoss(int range) {
    std::vector<WBossHero*> near;
    BossField* field = bossField();
    if (!field) return near;
    // Half the boss's width is added and the sum cut to a whole number: a range of 300 with a
    // width of 401 gives 500.
    const int reach = int(float(range) + 0.5f * contentSize().width);
    for (const eng::Ptr<WBossHero>& hero : field->bossHeroes()) {
        if (!hero || hero->isDead) continue;
        if (std::fabs(pos.x - hero->pos.x) <= float(reach))
            near.push_back(hero.get());
        else if (!hero->isLeft)
            m_farHeroX.push_back(int(hero->pos.x));
    }
    return near;
}

void WBoss5::calcLxTarget() {
    m_boltTargets.clear();
    BossField* field = bossField();
    if (!field) return;
    // One bolt while m_turnCount is 0 to 9, two from 10 to 19, and so on up to kMaxBolts.
    int bolts = std::min((m_turnCount + 10) / 10, kMaxBolts);
    const int heroes = int(field->bossHeroes().size());
    auto takes = [&](int k) {
        // The first test forces a hit once no more candidates than bolts remain. With three heroes
        // and one bolt, the first two are taken by chance, while the third is certain if the bolt
        // is still free.
        return bolts >= heroes - k || unsignedMod(listNumber(k), 100) <= kBoltTakeChance;
    };
    // After a throw the list holds the far heroes and the landing points of the thrown ones.
    // Without a throw AiCtrl has emptied it, and the living heroes below are used.
    if (!m_farHeroX.empty()) {
        for (size_t k = 0; k < m_farHeroX.size() && bolts > 0; ++k) {
            if (!takes(int(k))) continue;
            m_boltTargets.push_back(m_farHeroX[k]);
            --bolts;
        }
        return;
    }
    const auto& list = field->bossHeroes();
    for (size_t j = 0; j < list.size() && bolts > 0; ++j) {
        if (!list[j] || list[j]->isDead || !takes(int(j))) continue;
        m_boltTargets.push_back(int(list[j]->pos.x));
        --bolts;
    }
}

std::vector<WBossHero*> WBoss5::getHeroHurtByLx() const {
    std::vector<WBossHero*> hit;
    for (WBossHero* hero : bosskit::livingHeroes(*this)) {
        for (int bolt : m_boltTargets) {
            if (hero->pos.x >= float(bolt - kBoltReach) &&
                hero->pos.x <= float(bolt + kBoltReach)) {
                hit.push_back(hero);
                // A hero standing where two bolts overlap is listed, and so hurt, only once.
                break;
            }
        }
    }
    return hit;
}

std::vector<WBossHero*> WBoss5::getHeroNearLand(int height) const {
    std::vector<WBossHero*> low;
    for (WBossHero* hero : bosskit::livingHeroes(*this))
        if (hero->pos.y <= float(height)) low.push_back(hero);
    return low;
}

void WBoss5::hurtAll(const std::vector<WBossHero*>& targets, int damage, bool onlyWhenControlling) {
    if (inTutorialBattle()) return;
    bosskit::HurtReport report;
    for (WBossHero* hero : targets)
        if (hero->camp != camp) bosskit::hurtHero(*this, *hero, damage, report);
    // The throw is reported only by the client with AI control, lightning and fire rain by each
    // client that runs them. hurtHero is applied in both cases.
    if (!onlyWhenControlling || ctrlType == CtrlAi) bosskit::sendHurt(*this, battleId, report);
}

void WBoss5::calcLxHurt() {
    hurtAll(getHeroHurtByLx(), skillValue(ValueLightning), false);
}

void WBoss5::calcRhlhHurt() {
    hurtAll(getHeroNearLand(kRainHeight), skillValue(ValueFireRain), false);
}

void WBoss5::calcMeleeAttackHurt() {
    const std::vector<WBossHero*> targets = getHeroNearBoss(kNearReach);
    const float landY = layer ? layer->fieldHeight() - kLandBelowTop : 0;
    for (size_t i = 0; i < targets.size(); ++i) {
        WBossHero* hero = targets[i];
        // Fewer landing points than heroes is allowed, as a message carries three at most; the
        // remaining heroes land at the default x.
        const float x = i < m_throwX.size() ? float(m_throwX[i]) : float(kThrowDefaultX);
        hero->pos = hero->prevPos = b2Vec2(x, landY);
        hero->velocity.SetZero();
        hero->updatePostion();
        hero->setPosition(hero->pos.x, hero->pos.y);
        m_farHeroX.push_back(int(hero->pos.x));
    }
    m_throwX.clear();
    hurtAll(targets, skillValue(ValueThrow), true);
}

b2Vec2 WBoss5::getRandPosition(int n) {
    const float height = layer ? layer->fieldHeight() : 0;
    const float width = layer ? layer->fieldWidth() : 0;
    b2Vec2 at(0, height - kLandBelowTop);
    if (m_boltWarned) {
        // The gaps are taken between neighbours, so the bolts must be in ascending order.
        std::sort(m_boltTargets.begin(), m_boltTargets.end());
        std::vector<std::pair<int, int>> gaps;
        auto gap = [&](int from, int to) {
            // Empty or reversed gaps are left out, which keeps to - from positive for the draw
            // below.
            if (to > from) gaps.emplace_back(from, to);
        };
        if (!m_boltTargets.empty()) {
            gap(kGapStart, m_boltTargets.front() - kBoltReach);
            for (size_t i = 0; i + 1 < m_boltTargets.size(); ++i)
                gap(m_boltTargets[i] + kBoltReach, m_boltTargets[i + 1] - kBoltReach);
            gap(m_boltTargets.back() + kBoltReach, int(kPlayWidth * width) + kGapEndExtra);
        }
        if (!gaps.empty()) {
            // One number picks both the gap and the place in it, so thrown heroes land clear of
            // the coming bolts. For gaps 100-300, 500-800 and 1000-1300, n = 7 picks the second (7
            // % 3 = 1) and gives 500 + 7 = 507. Without a gap x stays 0, which SendMsgShoot drops.
            const auto& [from, to] = gaps[size_t(unsignedMod(n, int64_t(gaps.size())))];
            at.x = float(from + unsignedMod(n, to - from));
        }
    } else if (m_flying) {
        // Even numbers give 100 to 198, odd ones 301 to 399: 42 becomes 142 and 37 becomes 337.
        at.x = float(unsignedMod(n, 100) + (unsignedMod(n, 2) == 0 ? 100 : 300));
    } else {
        // On a field 2000 wide the draw covers 10 to 1209; n = 1234 gives 34 + 10 = 44. The lower
        // bound of 1 keeps the modulus valid when there is no layer and the width is 0.
        at.x = float(unsignedMod(n, std::max(int(kPlayWidth * width), 1)) + 10);
    }
    return at;
}

// ---- Summons ----------------------------------------------------------------------------------

void WBoss5::BuildGuais() {
    BossField* field = bossField();
    if (!isSummoner || WBattleGlobal::shared().reserveGuais.empty() || !field || !layer) return;
    const std::vector<WBossGuai*> templates =
        bosskit::reserveTemplates([](const WBossGuai& g) { return g.aiMode == AiMelee; });
    // Fills up to kMaxMelee fighters and never goes below zero, even when more than that are
    // already on the field.
    int count = std::max(std::min(kSummonsAtOnce, kMaxMelee - field->getMeleeGuaiCount()), 0);
    // Without a melee template nothing can come.
    if (templates.empty()) count = 0;
    // Set before the check for AI control, because startSummon compares against it on the other
    // clients too.
    m_summonCount = count;
    if (count == 0) {
        // With nobody to come, startSummon will not run and could not end the round, so it is
        // ended here.
        EndCurrRound();
        endAndQueueNormal();
        return;
    }
    if (ctrlType != CtrlAi) return;
    BossSkill(SkSummonCount);
    std::vector<SummonEntry> entries;
    WBattleGlobal& record = WBattleGlobal::shared();
    for (int i = 0; i < count; ++i) {
        WBossGuai* model = bosskit::drawTemplate(templates);
        // The summons line up to the left of the boss: from pos.x 1500 they stand at 1500, 1200,
        // 900, each 100 above it.
        entries.push_back({b2Vec2(pos.x - kSummonSpacing * float(i), pos.y + kSummonRise),
                           record.getGuaiBattleId(), model->typeCode});
    }
    sendSummons(entries);
}

// ---- Animations by id -------------------------------------------------------------------------

void WBoss5::SetAnimation(int id, bool repeat) {
    // The id is kept because ProcessStatusPre and IsAnimationDone ask which animation is playing;
    // calling setAnimation directly would leave it stale.
    m_animation = id;
    setAnimation(id);
    if (repeat)
        playRepeat();
    else
        playOnce();
}

bool WBoss5::IsAnimationDone(int id) const {
    return m_animation == id && isCurrentAnimationDone();
}

void WBoss5::StopAnimation() {
    stopPlay();
    m_animation = -1;
}
