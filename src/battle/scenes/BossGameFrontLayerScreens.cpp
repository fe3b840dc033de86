// The boss-map layer's turns and screen states: the turn start, what the layer waits for in
// each state and what the camera does meanwhile (the actor, the boss, the melee monsters, the
// shells), and how a turn ends (the pet's attack, the turn-end face, the report to the server).
#include "base/Log.h"
#include "base/Random.h"
#include "battle/bosses/WBossGuai.h"
#include "battle/scenes/BossBattleScene.h"
#include "battle/scenes/BossGameFrontLayer.h"
#include "battle/scenes/GameFrontLayer.h"
#include "battle/scenes/boss/BossHudView.h"
#include "battle/scenes/loading/PanZoomController.h"
#include "battle/scenes/loading/WBBossNotScaleLayer.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/fighters/WPet.h"
#include "battle/sim/shells/WBossBullet.h"
#include "core/Navigation.h"
#include "core/kvt_global.h"
#include "engine/Layer.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"
#include "protocol/worldbosshall/WorldBossHallMessages.h"

#include <cmath>

namespace {

// Runs the boss map as a state machine: startNewRound prepares a turn and queues a main event, and
// processScrean then acts on m_screenState at every call, moving the camera until it arrives. A
// state hands over by ending the current message and queueing an event or reporting the round's
// end, and often leaves ScreenIdle behind so that it does not run again. Turn data lives in the
// shared battle record. startNewRound empties the record's hit lists, the shot fills the turn's
// picture anew, and the pet attack and the turn-end face are then decided from them, so those
// queries belong between a shot and the next turn start.
constexpr int kShellTag = 2;
// isPetAttack refuses a petType outside these three, so a new kind of pet has to be added there as
// well.
constexpr int kMeleePet = 0, kPlanePet = 1, kShootingPet = 2;
/// Seconds every camera state waits before it moves.
constexpr float kCameraPause = 1.0f;

WBattleGlobal& record() {
    return WBattleGlobal::shared();
}

float distance(b2Vec2 a, b2Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Gives null both for a null character and for one that is not a WBossGuai, so the result of a
// lookup can be passed in unchecked and tested once.
WBossGuai* asGuai(WChara* chara) {
    return dynamic_cast<WBossGuai*>(chara);
}

} // namespace

// Maps neutral names onto this layer's own event and screen codes, for example turnCamera onto
// EvReturnCamera and followActor onto EvFollowFlyer. The table is static, so the returned
// reference stays valid after the call.
const BossGameFrontLayer::MachineCodes& BossGameFrontLayer::machineCodes() const {
    static constexpr MachineCodes codes{.toInput = EvNormal,
                                        .turnCamera = EvReturnCamera,
                                        .followShells = EvFollowShells,
                                        .followActor = EvFollowFlyer,
                                        .centreOnActor = EvCentreOnActor,
                                        .zoomOut = EvZoomOut,
                                        .petMelee = EvPetMelee,
                                        .petShoot = EvPetShoot,
                                        .petPlane = EvPetPlane,
                                        .inputScreen = ScreenInput,
                                        .waitShellsScreen = ScreenWaitShell,
                                        .turnCameraScreen = ScreenReturnCamera,
                                        .followShellsScreen = ScreenFollowShells,
                                        .followActorScreen = ScreenFollowFlyer,
                                        .centreOnActorScreen = ScreenCentreOnActor,
                                        .zoomOutScreen = ScreenZoomedOut,
                                        .bounceScreen = ScreenBounce,
                                        .petMeleeScreen = ScreenPetMelee,
                                        .petShootScreen = ScreenPetShoot,
                                        .petPlaneScreen = ScreenPetPlane,
                                        .waitPetScreen = ScreenWaitPet,
                                        .idleScreen = ScreenIdle};
    return codes;
}

// The HUD may be absent; this and the two setters below then do nothing.
void BossGameFrontLayer::showRoundNumber(int round) {
    if (BossHudView* h = hud()) h->setRoundNum(round);
}

void BossGameFrontLayer::showWindLevel(int level) {
    if (BossHudView* h = hud()) h->setWindLevel(level);
}

void BossGameFrontLayer::slideRoundBanner() {
    if (BossHudView* h = hud()) h->setIsRoundSliding(true);
}

// Averages the positions of the melee monsters still in play; battleId -1 entries, the dead and
// those who left do not count. Monsters at (100, 200) and (300, 400) give (200, 300). With
// unfrozenOnly the frozen ones are left out too, so the result can be empty while monsters still
// stand on the map.
std::optional<b2Vec2> BossGameFrontLayer::meanMeleePosition(bool unfrozenOnly) const {
    b2Vec2 sum(0, 0);
    int n = 0;
    for (const eng::Ptr<WChara>& chara : record().guais) {
        WBossGuai* monster = asGuai(chara.get());
        if (!monster || monster->battleId == -1 || monster->aiMode != WBossGuai::AiMelee) continue;
        if (monster->isDead || monster->isLeft || (unfrozenOnly && monster->isFrozen)) continue;
        sum += monster->pos;
        ++n;
    }
    // Keeps the division below from running with a count of zero.
    if (n == 0) return std::nullopt;
    return b2Vec2(sum.x / static_cast<float>(n), sum.y / static_cast<float>(n));
}

// The turn start ------------------------------------------------------------------------------

namespace {

/// A frozen character loses one frozen round; at the end of the count it thaws.
void countDownFrozen(WChara& chara) {
    if (!chara.isFrozen) return;
    chara.frozenRounds -= 1;
    // The thaw comes when the count falls below zero, not when it reaches it: frozenRounds 1
    // becomes 0 and the character stays frozen, and the next countdown makes it -1 and thaws it.
    if (chara.frozenRounds >= 0) return;
    chara.frozenRounds = 0;
    chara.SendMsgNormal();
    chara.isFrozen = false;
    if (chara.frozenSprite) chara.frozenSprite->setVisible(false);
    if (chara.effectSprite) chara.effectSprite->setVisible(false);
}

} // namespace

// The order matters: the previous actors are released first, then the per-round properties and hit
// lists are cleared, and after that the new actor is started and the camera event chosen. The
// steps for a whole round, as opposed to a turn, hang on roundBegan.
void BossGameFrontLayer::startNewRound() {
    WBattleGlobal& rec = record();
    BossHudView* h = hud();
    if (h) h->resetAllHudOpacity();
    // Sent before PropertyRoundClear runs below, so the report reads the hero as the last turn
    // left it.
    SendPlayerBattleAttribute();
    m_acceptServerMessage = true;
    setWindLevel();
    m_greatExplodeMode = 0;
    resetAi();

    // The last actors go back to their normal event.
    if (rec.prevActorFlag == -1) {
        // An actor flag of -1 stands for the monster phase, in which the melee monsters acted
        // together, so they are all released together.
        for (const eng::Ptr<WChara>& chara : rec.guais) {
            WBossGuai* monster = asGuai(chara.get());
            if (monster && monster->aiMode == WBossGuai::AiMelee && !monster->isDead &&
                !monster->isLeft && monster->battleId != -1)
                monster->SendMsgNormal();
        }
    } else if (WChara* old = GetOldChara(); old && !old->isFrozen && !old->isDead && !old->isLeft) {
        // A frozen, dead or departed character is left in its present state; the normal event
        // would pull it out of that.
        old->SendMsgNormal();
    }

    // Kept in a variable because the power cycle, boss 6 and the chests further down depend on the
    // same answer.
    const bool roundBegan = beginRoundIfOpened();

    for (const eng::Ptr<WBossHero>& hero : rec.bossHeroes)
        if (hero) hero->PropertyRoundClear();
    for (const eng::Ptr<WChara>& monster : rec.guais)
        if (monster && monster->battleId != -1) monster->PropertyRoundClear();
    // getFirstShootedGuai and showTurnFace read these lists after the shot. Entries left from the
    // last turn could send the pet at an old target or show the wrong face.
    rec.shotGuais.clear();
    rec.shotCamps.clear();

    WChara* current = GetCurrentChara();
    if (rec.curActorFlag == -1) {
        // The monster phase: every melee monster acts at once.
        EndCurrentMsg();
        SendEventToQueue(std::make_unique<WBEvent>(EvMonsterPhase, WBEvent::Main));
        for (const eng::Ptr<WChara>& chara : rec.guais) {
            if (!chara) continue;
            // Runs ahead of the melee test, so the other characters in the list count down their
            // frozen rounds here too.
            countDownFrozen(*chara);
            WBossGuai* monster = asGuai(chara.get());
            if (monster && monster->battleId != -1 && monster->aiMode == WBossGuai::AiMelee &&
                monster->ctrlType == WChara::CtrlAi)
                monster->Startmelee();
        }
    } else if (current) {
        bossStartProcess(current);
        if (WBossGuai* monster = asGuai(current)) monster->Startmelee();
        // The critical mark is good for one turn: it moves to the actor and is zeroed, so the next
        // actor does not inherit it.
        current->isCritical = rec.turnCritical != 0;
        rec.turnCritical = 0;
        WBossHero* own = ownHero();
        // For the player's own hero the HUD is enabled later, when ScreenReturnCamera has arrived.
        if (current != own && h) h->disableHud();
        countDownFrozen(*current);
        if (current->isPlayer()) current->updateWeaponSkillPerRound();
        // Hiding counts like freezing: at hideRounds 0 the count drops to -1, is put back to 0 and
        // the character shows again. This has to come before the camera choice below, which must
        // treat a character that has just reappeared as visible.
        if (current->isHide) {
            current->hideRounds -= 1;
            if (current->hideRounds < 0) {
                current->hideRounds = 0;
                current->setOpacity(255);
                current->setVisible(true);
                current->isHide = 0;
            }
        }
        // Marks the turn's opening camera move. ScreenReturnCamera enables the HUD only while this
        // is set and then clears it, so the camera's return after a shot does not hand the
        // controls back.
        m_ownTurnCamera = true;
        m_shotFired = false;
        const bool ownCamp = own && current->camp == own->camp;
        // A hidden enemy gets EvNormal, since a camera travelling to it would give its place away;
        // a hidden ally gets the ordinary turn camera. A visible monster with a bossKind other
        // than -1 gets the boss camera, and a player or a monster of kind -1 keeps EvReturnCamera.
        int next = EvReturnCamera;
        if (current->isHide)
            next = ownCamp ? EvReturnCamera : EvNormal;
        else if (!current->isPlayer() && current->bossKind != -1)
            next = EvBossCamera;
        SendEventToQueue(std::make_unique<WBEvent>(next, WBEvent::Main));
        EndCurrentMsg();
        if (current == own && !own->isDead) {
            if (h) h->setIsYourTurn(true);
            // Counts the hero's own turns, not rounds, and stops at 0.
            own->flyCooldown = std::max(own->flyCooldown - 1, 0);
        }
    } else {
        // A turn of a character this field does not hold (gone here, still standing on the
        // server): nobody would act or end it, and the battle would idle until the server's
        // clock ran the turn out. It is passed at once.
        pq::logWarn("bossbattle", "turn of ", rec.curActorKind, "/", rec.curActorId,
                    ", whom this field does not hold: passed");
        EndCurrentMsg();
        SendMsgPassRound();
    }

    // From here on the steps also run for the monster phase and for a passed turn, where current
    // may be null.
    raiseRoundBanner();
    if (roundBegan) advancePowerCycle();

    // Boss 6 keeps its own cursor into the second list and a mark of its own turns.
    auto* boss6 = asGuai(getBoss6());
    // The null test on boss6 is needed: with neither a boss 6 nor a current character both
    // pointers are null and would compare equal.
    rec.moveCursors(m_roundNumber, boss6 && current == boss6);
    if (boss6) {
        if (current == boss6)
            boss6->onOwnTurnStart(roundBegan);
        else
            boss6->onOtherTurnStart();
    }

    if (m_treasurePoints.empty()) {
        const std::vector<b2Vec2> points = fallbackTreasurePoints();
        fillTreasureFallback(points);
    }
    // Chests come on the turns within a round, drawn with the turn's numbers; without them no
    // chest is drawn.
    if (!roundBegan && !rec.numberList2.empty() &&
        static_cast<int>(m_treasures.size()) < m_treasureTarget)
        topUpTreasures(true);

    // Also told when there is no current character, since null differs from the boss.
    if (auto* world = asGuai(getWorldBoss1()); world && current != world) world->onOtherTurnStart();
}

// Takes the twins' power-up one step further at each round start. If castBoss31Skill_PowerUp(true)
// ran in round 5, the start of round 6 sends PowerUp and sets the phase; at round 7 the test 5 + 1
// < 7 holds and the power goes down again.
void BossGameFrontLayer::advancePowerCycle() {
    const auto twins = [&](auto call) {
        for (WChara* twin : {getBoss31(), getBoss32()})
            if (WBossGuai* boss = asGuai(twin)) call(*boss);
    };
    if (m_powerUpActive) {
        if (m_powerUpPhase) {
            if (m_powerUpRound + 1 < m_roundNumber) {
                twins([](WBossGuai& boss) { boss.SendMsgPowerDown(); });
                // Also clears m_powerUpActive, which closes this block for the following rounds
                // and lets powerUpRolls succeed again.
                castBoss31Skill_PowerUp(false);
                m_powerUpPhase = false;
                if (BossBattleScene* scene = battleScene(); scene && scene->m_dimLayer2)
                    scene->m_dimLayer2->setVisible(false);
            }
            if (m_shieldRound + 1 < m_roundNumber) SendMsgPlayerLossShield();
        } else {
            twins([](WBossGuai& boss) { boss.SendMsgPowerUp(); });
            m_powerUpPhase = true;
        }
    }
    // Runs whether or not a power-up is active, so a shield shown during one round is hidden when
    // the next begins.
    showBoss3Shield(false);
}

void BossGameFrontLayer::bossStartProcess(WChara* character) {
    // The summoning bosses count their turns themselves.
    if (WBossGuai* boss = asGuai(character)) boss->onTurnStart();
}

// The screen states --------------------------------------------------------------------------

void BossGameFrontLayer::followFirstShell() {
    // The tag finds one shell at a time; when that one is gone, the next call takes up another
    // that carries the tag.
    eng::Node* node = eng::Node::childByTag(kShellTag);
    auto* shell = dynamic_cast<zrQoxSprite*>(node);
    auto* body = dynamic_cast<WMover*>(node);
    if (!shell || !body) return;
    // A different shell restarts the camera's own clock, so the second of two shells does not
    // inherit the first one's time.
    if (node != m_followedShell) {
        m_followedShell = node;
        m_followTime = 0;
    }
    m_followTime += m_frameTime;
    // The zoom waits for the shell's own first 0.2 s of flight; a body that keeps no flight
    // time counts from when the camera took it up.
    const auto* flown = dynamic_cast<const WBossBullet*>(node);
    // The camera stays at the default scale except while bouncing with the world boss in runStatus
    // 7 on another's turn; then 0.9, for example, becomes 0.6 to take in more of the map.
    float target = m_defaultScale;
    WChara* current = GetCurrentChara();
    auto* world = asGuai(getWorldBoss1());
    if (m_screenState == ScreenBounce && world && world->runStatus == 7 && current != world)
        target = m_defaultScale / 1.5f;
    followShellStep(body->pos, shell->getAnimationStatus(),
                    flown ? flown->elapsedTime : m_followTime, target);
}

// On the world boss's own turn the bounce position is dropped for a shake around the spring's
// origin: with origin y 400 each call gives 402 or 398. The draw is local, which is enough for a
// camera effect. On other turns the position comes back unchanged.
b2Vec2 BossGameFrontLayer::shakeBounce(b2Vec2 at) {
    WChara* current = GetCurrentChara();
    if (!current || current != getWorldBoss1()) return at;
    const b2Vec2 origin = m_spring.origin;
    return b2Vec2(origin.x, origin.y + ((pq::random().lrand48() & 1) ? 2.0f : -2.0f));
}

// Chooses what follows a finished shot: for a hidden enemy the pet's attack or the end of the
// round at once, for a boss the boss camera, and otherwise the return camera.
void BossGameFrontLayer::endShotFollow() {
    WChara* current = GetCurrentChara();
    EndCurrentMsg();
    if (BossBattleScene* scene = battleScene(); scene && scene->m_dimLayer)
        scene->m_dimLayer->setVisible(false);
    const WBossHero* own = ownHero();
    if (current && current->isHide && own && current->camp != own->camp) {
        // A hidden enemy's shot ends without showing where it stands.
        auto* hero = dynamic_cast<WBossHero*>(current);
        if (hero && isPetAttack()) {
            // m_shotFired is cleared because the shot is dealt with here, and m_petAttackDone
            // records that the pet has had its attack.
            queuePetAttack(hero->petType);
            m_shotFired = false;
            m_petAttackDone = true;
        } else {
            m_acceptServerMessage = true;
            SendMsgNextRound();
            m_shotFired = false;
            if (!current->isFrozen) current->SendMsgSureWin();
        }
    } else if (current && !current->isPlayer() && current->bossKind != -1) {
        // m_shotFired is not cleared on this path: ScreenBossCamera reads it after its zoom and,
        // finding it set, sends the end of the round.
        m_acceptServerMessage = true;
        SendEventToQueue(std::make_unique<WBEvent>(EvBossCamera, WBEvent::Main));
    } else {
        SendEventToQueue(std::make_unique<WBEvent>(EvReturnCamera, WBEvent::Main));
    }
    m_greatExplodeMode = 0;
    m_screenState = ScreenIdle;
}

// Called with the frame time in m_frameTime; one call does one step of the current state. The
// camera states return early until they have arrived, so the code after those returns runs once
// the move is complete.
void BossGameFrontLayer::processScrean() {
    WChara* current = GetCurrentChara();
    BossHudView* h = hud();
    // Without a camera the present scale serves as the limit, and easeTo then changes nothing.
    const float minZoom = m_camera ? m_camera->m_zoomOutLimit : scale();
    const b2Vec2 middle(contentSize().width / 2, contentSize().height / 2);
    // Covers a share of the remaining way at each call: from scale 1.0 towards 0.5 with a frame of
    // 0.016 s the step is 3.2 percent, giving 0.984. The approach slows down near the target.
    const auto easeTo = [&](float target) {
        setScale(scale() + (target - scale()) * m_frameTime * 2);
    };
    switch (m_screenState) {
    case ScreenInput: {
        if (m_gameOver || record().curActorFlag != 0 || !current || current->isFrozen) return;
        // A turn start replayed this frame is played first: the new actor acts once its turn
        // has begun, never in the old turn's input.
        if (!m_eventQueue.empty() || (m_currentEvent && !m_currentEvent->isEnd())) return;
        checkTouch();
        processTouch();
        // Touches have been handled by now; the rest is for characters this client drives by AI.
        if (current->ctrlType != WChara::CtrlAi) return;
        if (current->isDead || current->isFrozen) {
            if (!current->isPlayer()) pq::logInfo("bossbattle", "不能行动");
            return;
        }
        if (WBossGuai* monster = asGuai(current))
            monster->AiCtrl();
        else if (current->isPlayer())
            AICtrlForPlayer();
        return;
    }
    case ScreenWaitShell: return checkBulletCount();
    case ScreenWaitNextTurn: return;
    case ScreenReturnCamera: {
        if (cameraPauses(kCameraPause)) return;
        const bool own = current && current == ownHero();
        auto* world = asGuai(getWorldBoss1());
        // The player's own hero gets back the scale kept in m_ownShotScale; the world boss is
        // shown 1.5 times smaller than the default.
        float target = own ? m_ownShotScale : m_defaultScale;
        if (!own && world && current == world) target /= 1.5f;
        b2Vec2 point(0, 0);
        // The kept view is reused while the hero is within 1.5 of m_aimCharaPos. An offset of (1,
        // 1) is about 1.41 and keeps it; (2, 0) does not, and the camera centres on the hero
        // instead.
        if (m_ownTurnCamera && own && distance(current->pos, m_aimCharaPos) <= 1.5f)
            point = m_ownShotCentre;
        else if (current)
            point = b2Vec2(current->pos.x, current->pos.y + (current == world ? 300.0f : 0.0f));
        if (!turnCameraArrives(target, point)) return;
        EndCurrentMsg();
        // Passes once per turn, on the opening move; the return after the shot finds
        // m_ownTurnCamera false and goes straight to checkNextRound.
        if (m_ownTurnCamera && own && !current->isDead) {
            if (h) {
                h->resetHud();
                h->setHudEnable();
                h->setAllIntersectHudOpacity();
            }
            m_ownTurnCamera = false;
        }
        checkNextRound();
        return;
    }
    case ScreenFollowShells: {
        // While a tagged shell exists the state goes on. In a great-explode mode the camera
        // watches the hero picked by getWillDieInGreateExplode instead of the shell, and stands
        // still if there is none.
        if (eng::Node::childByTag(kShellTag)) {
            if (m_greatExplodeMode == 0) {
                followFirstShell();
            } else if (WBossHero* hero = getWillDieInGreateExplode()) {
                zoomToScaleAndPoint(m_defaultScale * 0.7f, hero->pos, m_frameTime);
            }
            return;
        }
        // With the shells gone, the state still waits for the actor to reach runStatus 0 or 8, so
        // its action is not cut off by the end of the turn.
        if (current && current->runStatus != 0 && current->runStatus != 8) return;
        endShotFollow();
        return;
    }
    case ScreenFollowFlyer:
        // This state has no exit of its own; it lasts until something outside this function
        // changes it.
        if (current) cameraStep(current->pos, m_frameTime * 2);
        return;
    case ScreenBossCamera: {
        if (cameraPauses(kCameraPause) || !current) return;
        // Aims 50 above the point half a body height over the position: a boss at y 300 with
        // height 200 gives 450.
        const b2Vec2 at(current->pos.x, current->pos.y + current->contentSize().height / 2 + 50);
        if (!zoomToScaleAndPoint(m_defaultScale * 0.7f, at, m_frameTime)) return;
        EndCurrentMsg();
        // The same camera serves the opening and the end of a boss's turn. m_shotFired tells them
        // apart: set, it reports the end of the round; clear, play goes on below.
        if (m_shotFired) {
            SendMsgNextRound();
            m_shotFired = false;
            return;
        }
        m_ownTurnCamera = false;
        // The form changes at the opening of the boss's own turn, below 45 percent of its hit
        // points: with maxHp 1000, 449 triggers it and 450 does not.
        if (auto* morphing = asGuai(getBoss2_1()); morphing && current == morphing &&
                                                   morphing->hp < morphing->maxHp * 0.45 &&
                                                   !morphing->formChanged) {
            // Set before the messages go out, so a later pass through this state neither
            // transforms the boss nor asks the server again.
            morphing->formChanged = true;
            morphing->SendMsgTransform();
            auto change = std::make_unique<BOSSMAPBATTLE_BossChange>();
            change->roomId = record().roomId;
            change->charaId = morphing->battleId;
            change->guaiId = morphing->transformReserveId();
            change->transformId = morphing->getTransFormId();
            sendRequest(std::move(change));
        }
        SendMsgNormal();
        showTimer(true);
        m_screenState = ScreenIdle;
        return;
    }
    case ScreenMonsterPhaseCamera:
        if (cameraPauses(kCameraPause)) return;
        if (!zoomToScaleAndPoint(m_cameraTargetScale, m_cameraTarget, m_frameTime)) return;
        showTimer(false);
        m_screenState = ScreenMonsterPhase;
        return;
    case ScreenMonsterPhase: {
        // With every melee monster frozen the camera keeps its last target.
        if (std::optional<b2Vec2> mean = meanMeleePosition(true)) m_cameraTarget = *mean;
        bool acting = false;
        for (const eng::Ptr<WChara>& chara : record().guais) {
            WBossGuai* monster = asGuai(chara.get());
            // Frozen monsters are skipped, so one of them cannot keep the phase open.
            if (!monster || monster->battleId == -1 || monster->aiMode != WBossGuai::AiMelee ||
                monster->isFrozen)
                continue;
            if (monster->ctrlType == WChara::CtrlAi) monster->AiCtrl();
            if (monster->isActing) acting = true;
        }
        // The AI of all of them has had its step by now, so the phase ends on the first frame in
        // which none is acting. Testing inside the loop could end it while a later monster still
        // had to start.
        if (!acting) {
            EndCurrentMsg();
            m_acceptServerMessage = true;
            SendMsgNextRound();
            m_screenState = ScreenIdle;
        }
        m_stateTime = 0;
        zoomToScaleAndPoint(m_cameraTargetScale, m_cameraTarget, m_frameTime);
        return;
    }
    case ScreenBounce: return playBounce();
    case ScreenCentreOnActor: return centreOnActor(current);
    case ScreenZoomedOut: return zoomOutOverMap();
    case ScreenPetMelee:
    case ScreenPetShoot:
    case ScreenPetPlane: {
        WBossPet* pet = GetCurrentPet();
        if (!pet) {
            // The pet is gone: its attack is over before it began.
            EndCurrentMsg();
            m_acceptServerMessage = true;
            SendEventToQueue(std::make_unique<WBEvent>(EvReturnCamera, WBEvent::Main));
            m_screenState = ScreenIdle;
            return;
        }
        return orderPet(*pet);
    }
    case ScreenWaitPet: {
        WBossPet* pet = GetCurrentPet();
        // Holds the state until the pet's attack is over; with no pet left the turn moves on
        // directly.
        if (pet && !takePetAttackOver(*pet)) return;
        m_acceptServerMessage = true;
        EndCurrentMsg();
        SendEventToQueue(std::make_unique<WBEvent>(EvReturnCamera, WBEvent::Main));
        m_screenState = ScreenIdle;
        return;
    }
    case ScreenIdle: return;
    case ScreenZoomToChara:
        m_cameraTarget = m_zoomTarget;
        if (cameraPauses(kCameraPause)) return;
        if (!zoomToScaleAndPoint(m_cameraTargetScale, m_cameraTarget, m_frameTime)) return;
        showTimer(false);
        SendMsgNormal();
        m_screenState = ScreenIdle;
        return;
    case ScreenPowerUpCamera:
    case ScreenZoomOutView:
    case ScreenCentrePause: {
        // These three states pull back over the middle of the map and pause after arriving, not
        // before. Arrival is judged by position alone; the scale need not have reached minZoom.
        easeTo(minZoom);
        if (!cameraStep(middle, 0.2f)) return;
        if (cameraPauses(kCameraPause)) return;
        if (m_screenState == ScreenPowerUpCamera) {
            // The power-up does not end the current message here, unlike the other two states;
            // that is left to Boss3GetPowerEnd, when the twins have gathered their power.
            castBoss31Skill_PowerUp(true);
            showBoss3Shield(true);
        } else {
            EndCurrentMsg();
        }
        SendMsgNormal();
        m_screenState = ScreenIdle;
        return;
    }
    default: return;
    }
}

void BossGameFrontLayer::runPowerUpChecks() {
    // Arrivals queued so far minus those still waiting gives the number already taken. With 12
    // queued and 3 waiting it is 9, so a check due at 9 runs now and one due at 10 waits for one
    // more message.
    const int taken = m_queuedArrivals - static_cast<int>(m_serverQueue.size());
    while (!m_powerChecksDue.empty() && m_powerChecksDue.front() <= taken) {
        m_powerChecksDue.pop_front();
        if (powerUpRolls()) m_powerUpStaged = true;
    }
    if (!m_powerUpStaged) return;
    // The shot's events may still wait in the queue when the update overtook its relay.
    const auto isShot = [](const WBEvent* event) {
        return event && (event->type == EvShoot || event->type == EvFollowShells);
    };
    // A shot counts as in play from its queued event through to its last tagged shell.
    bool shotInPlay = m_screenState == ScreenWaitShell || m_screenState == ScreenFollowShells ||
                      eng::Node::childByTag(kShellTag) != nullptr ||
                      (m_currentEvent && !m_currentEvent->isEnd() && isShot(m_currentEvent.get()));
    for (const std::unique_ptr<WBEvent>& waiting : m_eventQueue)
        shotInPlay = shotInPlay || isShot(waiting.get());
    // m_powerUpStaged stays set, so the next call tries again; a roll once won is not lost to a
    // shot in flight.
    if (shotInPlay) return;
    m_powerUpStaged = false;
    Boss3GettingAnim();
}

void BossGameFrontLayer::checkBulletCount() {
    // The boss map waits until the shot's first shell is in the layer.
    if (!eng::Node::childByTag(kShellTag)) return;
    // The follow state is not set here directly but asked for by event; ScreenIdle keeps this
    // check from queueing a second one.
    SendEventToQueue(std::make_unique<WBEvent>(EvFollowShells, WBEvent::Main));
    EndCurrentMsg();
    m_screenState = ScreenIdle;
}

void BossGameFrontLayer::showTurnFace(WBossHero& hero) {
    const std::vector<int>& camps = record().shotCamps;
    // An empty list means nobody was hit and counts as a failure. For a hero of camp 0, camps {1}
    // give the winning face, while {0, 1} and {} give the failing one.
    const bool hitOwnSide =
        camps.empty() || std::find(camps.begin(), camps.end(), hero.camp) != camps.end();
    if (hitOwnSide)
        hero.SendMsgFail();
    else
        hero.SendMsgSureWin();
    const auto& numbers = record().numberList1;
    // The face is local decoration: with no shared number a local draw is fine.
    const int number = numbers.empty() ? pq::random().lrand48() : record().number1At(0);
    if (WBBossNotScaleLayer* over = overlay())
        over->heroShowFace(&hero, GameFrontLayer::turnFace(!hitOwnSide, number));
}

bool BossGameFrontLayer::petAttackFollows() const {
    return dynamic_cast<WBossHero*>(GetCurrentChara()) && isPetAttack();
}

int BossGameFrontLayer::currentPetType() const {
    const auto* hero = dynamic_cast<const WBossHero*>(GetCurrentChara());
    // -1 matches none of the three pet kinds, so a monster's turn selects no pet.
    return hero ? hero->petType : -1;
}

void BossGameFrontLayer::showTurnEndFace() {
    if (auto* hero = dynamic_cast<WBossHero*>(GetCurrentChara()); hero && !hero->isFrozen)
        showTurnFace(*hero);
}

// Finds the hero the camera shows during a great explosion. In mode 1 it is the first hero within
// 200 in x of the bossKind 1 monster: with the boss at 700, one at 880 is in reach and one at 910
// is not. That first hero settles it; dead or gone, the result is null. Mode 2 takes the first
// living hero beyond x 1000.
WBossHero* BossGameFrontLayer::getWillDieInGreateExplode() const {
    const auto alive = [](const WBossHero& hero) { return !hero.isDead && !hero.isLeft; };
    if (m_greatExplodeMode == 1) {
        WChara* boss = nullptr;
        for (const eng::Ptr<WChara>& monster : record().guais)
            if (monster && monster->bossKind == 1) {
                boss = monster.get();
                break;
            }
        if (!boss) return nullptr;
        for (const eng::Ptr<WBossHero>& hero : record().bossHeroes)
            if (hero && std::fabs(hero->pos.x - boss->pos.x) <= 200)
                return alive(*hero) ? hero.get() : nullptr;
        return nullptr;
    }
    if (m_greatExplodeMode == 2)
        for (const eng::Ptr<WBossHero>& hero : record().bossHeroes)
            if (hero && hero->pos.x > 1000 && alive(*hero)) return hero.get();
    return nullptr;
}

WChara* BossGameFrontLayer::getFirstShootedGuai() const {
    const auto& hit = record().shotGuais;
    if (hit.empty() || !hit.front()) return nullptr;
    WChara* first = hit.front().get();
    WChara* current = GetCurrentChara();
    // The first hit alone counts. A character of the actor's own camp is no target, and neither is
    // bossKind 6, the kind BuildBoss3Shield gives the twins' shield.
    if ((current && first->camp == current->camp) || first->bossKind == 6) return nullptr;
    return first;
}

bool BossGameFrontLayer::isPetAttack() const {
    WBossHero* hero = getCurrentHero();
    // Only a pet on the battlefield attacks: a pet of an unknown kind is never built, and a
    // dead owner's pet has left the field; either would hold the turn for ever.
    if (!hero || !hero->isHavePet() || !hero->pet || !hero->pet->parent()) return false;
    if (hero->petType != kMeleePet && hero->petType != kPlanePet && hero->petType != kShootingPet)
        return false;
    WChara* target = getFirstShootedGuai();
    if (!target || target->isFrozen) return false;
    if (auto* boss6 = asGuai(getBoss6()); boss6 && boss6->isInShieldState()) return false;
    // The roll comes from the turn's numbers, not a fresh draw, so asking again in the same turn
    // gives the same answer. With petValueA 2500, a number of 12400 leaves 2400 and the pet
    // attacks; 12600 leaves 2600 and it does not.
    const int threshold = record().lastNumber2(0) % 10000;
    return hero->petValueA >= threshold;
}

bool BossGameFrontLayer::getCurrentPetShootFace() const {
    WBossPet* pet = GetCurrentPet();
    WChara* target = getFirstShootedGuai();
    // True for a target to the pet's right; false at equal x and when either is missing.
    return pet && target && target->pos.x > pet->pos.x;
}

void BossGameFrontLayer::SendPlayerBattleAttribute() {
    WBossHero* own = ownHero();
    if (!own) return;
    auto report = std::make_unique<BOSSMAPBATTLE_SendPlayerBattleAttribute>();
    report->roomId = record().roomId;
    report->playerId = own->battleId;
    fillAttributeReport(*report, *own);
    // Three of the five combat values the pairing gave the hero, in the server's order.
    report->attack = own->damageReduction;
    report->defence = own->buryThreshold;
    report->value11 = own->penetration;
    sendRequest(std::move(report));
}

// Chooses the page shown after the loss. Outside world-boss mode it is the boss-map selection; in
// that mode a kept settlement marked as won opens the settlement page, and a missing or unwon one
// leads to the hall.
void BossGameFrontLayer::onSelfLost() {
    pq::Navigation& nav = pq::navigation();
    if (record().battleMode != WBattleGlobal::kModeWorldBoss)
        nav.selectBossmap.open(100);
    else if (const WorldBossHallSendSettlementInfo* kept = WKVT_GLOBAL.worldBossSettlement.get();
             kept && kept->won)
        nav.worldBossSettlement.open(171);
    else
        nav.worldBossHall.open(171);
}
