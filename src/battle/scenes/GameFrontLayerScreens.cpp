// The battle layer's turns and screen states: the turn start, what the layer waits for in each
// state and what the camera does meanwhile, and how a turn ends (the turn-end face, the pet's
// attack, the report to the server).
#include "battle/scenes/GameFrontLayer.h"

#include "base/Log.h"
#include "base/Random.h"
#include "battle/scenes/BattleScene.h"
#include "battle/scenes/hud/WHud.h"
#include "battle/scenes/loading/PanZoomController.h"
#include "battle/scenes/loading/WBNotScaleLayer.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WHero.h"
#include "battle/sim/fighters/WPet.h"
#include "battle/sim/shells/WBullet.h"
#include "engine/Layer.h"

#include <cmath>

namespace {

// Shells in flight are found by this child tag, so a childByTag lookup that returns null is how
// the states below learn that no shell is left.
constexpr int kShellTag = 2;

WBattleGlobal& record() {
    return WBattleGlobal::shared();
}

float distance(b2Vec2 a, b2Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

// The table is static, so the returned reference stays valid after the call. Each event code has a
// screen counterpart; the wait-for-shells, bounce, wait-for-pet and idle screens have no event of
// their own here.
const GameFrontLayer::MachineCodes& GameFrontLayer::machineCodes() const {
    static constexpr MachineCodes codes{.toInput = ToInput,
                                        .turnCamera = TurnStartCamera,
                                        .followShells = FollowShells,
                                        .followActor = FollowHero,
                                        .centreOnActor = CenterToHero,
                                        .zoomOut = ResultZoom,
                                        .petMelee = PetMelee,
                                        .petShoot = PetShoot,
                                        .petPlane = PetPlane,
                                        .inputScreen = ScreenInput,
                                        .waitShellsScreen = ScreenWaitShells,
                                        .turnCameraScreen = ScreenTurnStart,
                                        .followShellsScreen = ScreenFollowShells,
                                        .followActorScreen = ScreenFollowHero,
                                        .centreOnActorScreen = ScreenCenterHero,
                                        .zoomOutScreen = ScreenResultZoom,
                                        .bounceScreen = ScreenBounce,
                                        .petMeleeScreen = ScreenPetMelee,
                                        .petShootScreen = ScreenPetShoot,
                                        .petPlaneScreen = ScreenPetPlane,
                                        .waitPetScreen = ScreenWaitPet,
                                        .idleScreen = ScreenIdle};
    return codes;
}

void GameFrontLayer::showRoundNumber(int round) {
    if (WHud* h = hud()) h->setRoundNum(round);
}

void GameFrontLayer::showWindLevel(int level) {
    if (WHud* h = hud()) h->setWindLevel(level);
}

void GameFrontLayer::slideRoundBanner() {
    if (WHud* h = hud()) h->setIsRoundSliding(true);
}

// The previous hero is tidied up first, then the round data and treasures, then the hero whose
// turn it is. The turn does not open for input here: a camera event is queued, and the HUD is set
// up when ScreenTurnStart sees the camera arrive.
void GameFrontLayer::startNewRound() {
    WBattleGlobal& rec = record();
    WHud* h = hud();
    WBNotScaleLayer* over = overlay();
    if (h) h->resetAllHudOpacity();
    m_acceptServerMessage = true;
    resetAi();

    if (WHero* old = GetOldHero()) {
        // A frozen or dizzy hero does not get the normal message, and a hidden one keeps its
        // weapon sprite invisible, since that sprite would show where it stands.
        if (!old->isFrozen && !old->dizzyFlag) old->SendMsgNormal();
        if (!old->isHide && old->weaponSkillSprite) old->weaponSkillSprite->setVisible(true);
        if (over) over->clearAllItemIcon(old);
    }

    // The result is kept for later because treasures may be topped up only after the fallback
    // below has filled an empty list of points.
    const bool roundBegan = beginRoundIfOpened();
    rec.roundCursor = WBattleGlobal::cursorFor(m_roundNumber, rec.numberList2.size());
    m_treasurePermit = true;
    if (m_treasurePoints.empty()) {
        const std::vector<b2Vec2> points = fallbackTreasurePoints();
        fillTreasureFallback(points);
    }
    if (roundBegan && static_cast<int>(m_treasures.size()) < m_treasureTarget) topUpTreasures();

    for (const eng::Ptr<WHero>& hero : m_heroes)
        if (hero) hero->PropertyRoundClear();
    // Hits are collected per turn. Entries left from the last turn would be judged again by
    // showTurnFace and could give isPetAttack a target this turn never hit.
    rec.shotHeroes.clear();

    WHero* hero = GetCurrentHero();
    // With no current hero there is nothing for the camera to go to, so the turn passes straight
    // to input and the pending flag stays untouched.
    if (!hero) {
        SendEventToQueue(std::make_unique<WBEvent>(ToInput, WBEvent::Main));
        EndCurrentMsg();
        raiseRoundBanner();
        return;
    }
    // The critical mark is used up by one turn: it moves to the hero and is cleared, so the next
    // hero does not inherit it.
    hero->isCritical = rec.turnCritical != 0;
    rec.turnCritical = 0;
    if (hero->ctrlType != WHero::OwnPlayer && h) h->disableHud();
    if (hero->isFrozen) {
        // The counter drops before it is tested, so a hero with frozenRounds 1 goes to 0 and stays
        // frozen this turn, then goes to -1 at its next turn, where it is reset to 0 and the hero
        // thaws.
        hero->frozenRounds -= 1;
        if (hero->frozenRounds < 0) {
            hero->frozenRounds = 0;
            hero->SendMsgNormal();
            hero->isFrozen = false;
            if (hero->effectSprite) hero->effectSprite->setVisible(false);
        }
    }
    hero->updateWeaponSkillPerRound();
    // Hiding counts down like freezing: hideRounds 2 gives two more hidden turns (1, then 0) and
    // ends on the third. Opacity, visibility and the weapon sprite are restored together with the
    // flag.
    if (hero->isHide) {
        hero->hideRounds -= 1;
        if (hero->hideRounds < 0) {
            hero->hideValue = 0;
            hero->hideRounds = 0;
            hero->setOpacity(255);
            hero->isHide = false;
            hero->setVisible(true);
            if (hero->weaponSkillSprite) hero->weaponSkillSprite->setVisible(true);
        }
    }
    // This flag tells a real turn start from the other uses of TurnStartCamera, which is also
    // queued after a shot or a pet attack. Without it, ScreenTurnStart would not open the HUD for
    // the player's own hero.
    m_turnStartPending = true;
    SendEventToQueue(std::make_unique<WBEvent>(TurnStartCamera, WBEvent::Main));
    EndCurrentMsg();
    if (hero->ctrlType == WHero::OwnPlayer && !hero->isDead) {
        if (h) h->setIsYourTurn(true);
        // The cooldown drops by one per turn of the player's own living hero and stops at zero.
        hero->flyCooldown = std::max(hero->flyCooldown - 1, 0);
    }
    raiseRoundBanner();
}

// The screen states --------------------------------------------------------------------------

void GameFrontLayer::followFirstShell() {
    // The cast lets a child that carries the tag but is no WBullet pass without moving the camera.
    if (auto* shell = dynamic_cast<WBullet*>(childByTag(kShellTag)))
        followShellStep(shell->pos, shell->getAnimationStatus(), shell->elapsedTime,
                        m_defaultScale);
}

// Runs one step of the current state, so a state that is not finished just returns and is tried
// again on the next call. A finished state calls EndCurrentMsg and in most cases queues the event
// that leads on.
void GameFrontLayer::processScrean() {
    WHero* hero = GetCurrentHero();
    WHud* h = hud();
    WBNotScaleLayer* over = overlay();
    switch (m_screenState) {
    case ScreenInput:
        // A frozen or dizzy hero gets neither touch handling nor computer control during its turn.
        if (hero && (hero->isFrozen || hero->dizzyFlag)) return;
        checkTouch();
        processTouch();
        if (hero && hero->ctrlType == WHero::ClientAi && !hero->isDead) AICtrl();
        return;
    case ScreenWaitShells: return checkBulletCount();
    case ScreenWaitNextTurn:
        // The countdown stops once it is below zero: 0.01 left and a frame of 0.03 leave -0.02,
        // which then stays.
        if (m_waitTime >= 0) m_waitTime -= m_frameTime;
        return;
    case ScreenTurnStart: {
        if (m_camera) m_camera->resetBottomExpand();
        if (cameraPauses(1.0f)) return;
        const bool own = hero && hero->ctrlType == WHero::OwnPlayer;
        const float target = own ? m_ownShotScale : m_defaultScale;
        b2Vec2 point(0, 0);
        // At the start of the player's own turn the camera returns to the view of the last shot if
        // the hero has hardly moved since. With the hero at (10, 4), an aim position of (11, 5) is
        // about 1.41 away and keeps that view; (12, 4) is 2 away, so the camera goes to the hero
        // instead.
        if (m_turnStartPending && own && distance(hero->pos, m_aimCharaPos) <= 1.5f)
            point = m_ownShotCentre;
        else if (hero)
            point = hero->pos;
        else
            point = b2Vec2(contentSize().width / 2, 0);
        if (turnCameraArrives(target, point)) {
            EndCurrentMsg();
            // The HUD is opened only on the arrival that starts a turn. When the camera merely
            // comes back after an attack, the flag is already false and the controls stay as they
            // are.
            if (m_turnStartPending) {
                if (own && !hero->isDead) {
                    if (h) {
                        h->resetHud();
                        h->setHudEnable();
                        h->setAllIntersectHudOpacity();
                    }
                    if (over) over->showFingerLeft(true);
                }
                m_turnStartPending = false;
            }
            if (!own && h) {
                h->resetForceOpenBar();
                h->disableHud();
            }
            checkNextRound();
        }
        return;
    }
    case ScreenFollowShells: {
        if (h) h->resetForceOpenBar();
        if (childByTag(kShellTag)) return followFirstShell();
        // With the last shell gone, the state still waits until the hero's runStatus is 0 or 8;
        // nothing is queued before that.
        if (!hero || (hero->runStatus != 0 && hero->runStatus != 8)) return;
        EndCurrentMsg();
        BattleScene* scene = battleScene();
        if (scene && scene->m_dimLayer) scene->m_dimLayer->setVisible(false);
        const WHero* own = ownHero();
        if (hero->isHide && own && hero->camp != own->camp) {
            // A hidden enemy's shot ends without showing where it stands.
            if (isPetAttack()) {
                // Server messages are held off while the pet attacks; the branch without a pet
                // attack accepts them again before it asks for the next round.
                m_acceptServerMessage = false;
                queuePetAttack(hero->petType);
                m_shotFired = false;
                m_petAttackDone = true;
            } else {
                m_acceptServerMessage = true;
                SendMsgNextRound();
                m_shotFired = false;
                if (!hero->isFrozen && !hero->dizzyFlag) hero->SendMsgSureWin();
            }
        } else {
            SendEventToQueue(std::make_unique<WBEvent>(TurnStartCamera, WBEvent::Main));
        }
        // Idle does nothing, so the steps above cannot run a second time before a queued event
        // sets the next state.
        m_screenState = ScreenIdle;
        return;
    }
    case ScreenFollowHero:
        if (hero) cameraStep(hero->pos, 2 * m_frameTime);
        return;
    case ScreenBounce: return playBounce();
    case ScreenCenterHero: return centreOnActor(hero);
    case ScreenResultZoom: return zoomOutOverMap();
    case ScreenPetMelee:
    case ScreenPetShoot:
    case ScreenPetPlane: {
        WPet* pet = GetCurrentPet();
        if (!pet || !pet->parent()) return endPetAttack();
        return orderPet(*pet);
    }
    case ScreenWaitPet: {
        WPet* pet = GetCurrentPet();
        // A pet taken off the field mid-attack never reports its end.
        if (!pet || !pet->parent()) return endPetAttack();
        if (takePetAttackOver(*pet)) endPetAttack();
        return;
    }
    case ScreenIdle: return;
    case ScreenFirstKill: {
        // The display is started once; later calls only wait for the overlay to report its end. If
        // the killer's id finds no hero, the overlay's end handler is called directly, as no
        // display was started.
        if (m_firstKillPending) {
            WHero* killer = record().heroWithId(m_firstKillerId);
            if (killer) {
                cameraStep(killer->pos, 2 * m_frameTime);
                if (over) over->heroShowFirstKill(killer);
            } else if (over) {
                over->_onFirstKillEnd();
            }
            m_firstKillPending = false;
        }
        if (over && over->isFirstKillDone()) {
            // The done mark is cleared when it is read, otherwise a later wait in this state would
            // end at once.
            over->setFirstKillDone(false);
            EndCurrentMsg();
        }
        return;
    }
    default: return;
    }
}

void GameFrontLayer::endPetAttack() {
    // The camera goes back to the hero, whose turn then ends as after any attack.
    EndCurrentMsg();
    SendEventToQueue(std::make_unique<WBEvent>(TurnStartCamera, WBEvent::Main));
    m_screenState = ScreenIdle;
}

// When no shell is left, the work passes to ScreenFollowShells instead of ending the turn here,
// because that state holds the handling of a finished shot.
void GameFrontLayer::checkBulletCount() {
    if (childByTag(kShellTag)) return;
    SendEventToQueue(std::make_unique<WBEvent>(FollowShells, WBEvent::Main));
    EndCurrentMsg();
    m_screenState = ScreenIdle;
}

// A shot succeeds only if it hit someone and nobody of the shooter's camp. For a shooter of camp
// 1, hits on camps 2 and 2 win, hits on 2 and 1 fail, and an empty list fails too.
void GameFrontLayer::showTurnFace(WHero& hero) {
    const auto& shot = record().shotHeroes;
    bool hitAlly = shot.empty();
    for (const eng::Ptr<WHero>& hit : shot)
        if (hit && hit->camp == hero.camp) hitAlly = true;
    if (hitAlly)
        hero.SendMsgFail();
    else
        hero.SendMsgSureWin();
    const auto& numbers = record().numberList1;
    // The face is local decoration: with no shared number a local draw is fine.
    const int number = numbers.empty() ? pq::random().lrand48() : record().number1At(0);
    if (WBNotScaleLayer* over = overlay()) over->heroShowFace(&hero, turnFace(!hitAlly, number));
}

void GameFrontLayer::showTurnTimer(bool visible) {
    if (WHud* h = hud()) h->setTimerIsVisible(visible);
}

bool GameFrontLayer::petAttackFollows() const {
    const WHero* hero = GetCurrentHero();
    return hero && isPetAttack() && !hero->isFrozen;
}

// Without a current hero the answer is -1.
int GameFrontLayer::currentPetType() const {
    const WHero* hero = GetCurrentHero();
    return hero ? hero->petType : -1;
}

void GameFrontLayer::showTurnEndFace() {
    if (WHero* hero = GetCurrentHero(); hero && !hero->isFrozen && !hero->dizzyFlag)
        showTurnFace(*hero);
}

// Takes the first entry in hit order that is of another camp, skipping allies and null entries, so
// a hit list of ally, enemy A, enemy B gives A.
WHero* GameFrontLayer::getFirstShootedHero() const {
    WHero* hero = GetCurrentHero();
    if (!hero) return nullptr;
    for (const eng::Ptr<WHero>& hit : record().shotHeroes)
        if (hit && hit->camp != hero->camp) return hit.get();
    return nullptr;
}

bool GameFrontLayer::isPetAttack() const {
    WHero* hero = GetCurrentHero();
    // Only a pet on the battlefield attacks: a pet of an unknown type is never built, and a
    // dead owner's pet has left the field; either would hold the turn for ever.
    if (!hero || !hero->isHavePet() || !hero->pet || !hero->pet->parent()) return false;
    WHero* target = getFirstShootedHero();
    if (!target || target->isFrozen || target->isOutOfScene) return false;
    // The roll comes from the battle record instead of a local draw. With petValueA 2500, a number
    // of 12500 gives the threshold 2500 and the pet attacks, while 12501 gives 2501 and it does
    // not.
    const int threshold = record().lastNumber2(0) % 10000;
    return hero->petValueA >= threshold;
}
