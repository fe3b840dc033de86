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
#include "core/WMusic.h"
#include "engine/Layer.h"

#include <cmath>

namespace {

constexpr int kShellTag = 2;
constexpr int kRoundSound = 10;
constexpr int kShellFlying = 0;
constexpr int kShellExploding = 1;
/// Pet orders and the pet's state when its attack is over.
constexpr int kMeleePetOrder = 18;
constexpr int kShootingPetOrder = 4;
constexpr int kPlanePetOrder = 24;
constexpr int kPetAttackOver = 22;
/// Pet types.
constexpr int kMeleePet = 0, kPlanePet = 1, kShootingPet = 2;

WBattleGlobal& record() {
    return WBattleGlobal::shared();
}

float distance(b2Vec2 a, b2Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

void GameFrontLayer::setWindLevel() {
    const int level = record().windLevel;
    if (WHud* h = hud()) h->setWindLevel(level);
    applyWindLevel(level);
}

void GameFrontLayer::startNewRound() {
    WBattleGlobal& rec = record();
    WHud* h = hud();
    WBNotScaleLayer* over = overlay();
    if (h) h->resetAllHudOpacity();
    m_acceptServerMessage = true;
    resetAi();

    if (WHero* old = GetOldHero()) {
        if (!old->isFrozen && !old->dizzyFlag) old->SendMsgNormal();
        if (!old->isHide && old->weaponSkillSprite) old->weaponSkillSprite->setVisible(true);
        if (over) over->clearAllItemIcon(old);
    }

    bool roundBegan = false;
    if (rec.roundFlag) {
        ++m_roundNumber;
        if (h) h->setRoundNum(m_roundNumber);
        m_roundBannerPending = true;
        rec.roundFlag = 0;
        roundBegan = true;
    }
    rec.roundCursor = WBattleGlobal::cursorFor(m_roundNumber, rec.numberList2.size());
    m_treasurePermit = true;
    if (m_treasurePoints.empty()) {
        const std::vector<b2Vec2> points = fallbackTreasurePoints();
        fillTreasureFallback(points);
    }
    if (roundBegan && static_cast<int>(m_treasures.size()) < m_treasureTarget) topUpTreasures();

    for (const eng::Ptr<WHero>& hero : m_heroes)
        if (hero) hero->PropertyRoundClear();
    rec.shotHeroes.clear();

    const auto raiseRoundBanner = [&] {
        if (!m_roundBannerPending) return;
        if (h) h->setIsRoundSliding(true);
        WMusic::shareMusic().PlaySound(kRoundSound);
        m_roundBannerPending = false;
    };

    WHero* hero = GetCurrentHero();
    if (!hero) {
        SendEventToQueue(std::make_unique<WBEvent>(ToInput, WBEvent::Main));
        EndCurrentMsg();
        raiseRoundBanner();
        return;
    }
    hero->isCritical = rec.turnCritical != 0;
    rec.turnCritical = 0;
    if (hero->ctrlType != WHero::OwnPlayer && h) h->disableHud();
    if (hero->isFrozen) {
        hero->frozenRounds -= 1;
        if (hero->frozenRounds < 0) {
            hero->frozenRounds = 0;
            hero->SendMsgNormal();
            hero->isFrozen = false;
            if (hero->effectSprite) hero->effectSprite->setVisible(false);
        }
    }
    hero->updateWeaponSkillPerRound();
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
    m_turnStartPending = true;
    SendEventToQueue(std::make_unique<WBEvent>(TurnStartCamera, WBEvent::Main));
    EndCurrentMsg();
    if (hero->ctrlType == WHero::OwnPlayer && !hero->isDead) {
        if (h) h->setIsYourTurn(true);
        hero->flyCooldown = std::max(hero->flyCooldown - 1, 0);
    }
    raiseRoundBanner();
}

// The screen states --------------------------------------------------------------------------

void GameFrontLayer::followFirstShell(bool withSpring) {
    auto* shell = dynamic_cast<WBullet*>(childByTag(kShellTag));
    if (!shell) return;
    const int status = shell->getAnimationStatus();
    if (status != kShellFlying && status != kShellExploding) return;
    if (shell->elapsedTime > 0.2f) zoomStep(m_defaultScale, m_frameTime);
    const b2Vec2 at = shell->pos;
    cameraStep(at, 5 * m_frameTime);
    if (withSpring && status == kShellExploding) setSpring(at);
}

void GameFrontLayer::processScrean() {
    WHero* hero = GetCurrentHero();
    WHud* h = hud();
    WBNotScaleLayer* over = overlay();
    switch (m_screenState) {
    case ScreenInput:
        if (hero && (hero->isFrozen || hero->dizzyFlag)) return;
        checkTouch();
        processTouch();
        if (hero && hero->ctrlType == WHero::ClientAi && !hero->isDead) AICtrl();
        return;
    case ScreenWaitShells: return checkBulletCount();
    case ScreenWaitNextTurn:
        if (m_waitTime >= 0) m_waitTime -= m_frameTime;
        return;
    case ScreenTurnStart: {
        if (m_camera) m_camera->resetBottomExpand();
        m_stateTime += m_frameTime;
        if (m_stateTime <= 1.0f) return;
        const bool own = hero && hero->ctrlType == WHero::OwnPlayer;
        const float target = own ? m_ownShotScale : m_defaultScale;
        zoomStep(target, m_frameTime);
        b2Vec2 point(0, 0);
        if (m_turnStartPending && own && distance(hero->pos, m_aimCharaPos) <= 1.5f)
            point = m_ownShotCentre;
        else if (hero)
            point = hero->pos;
        else
            point = b2Vec2(contentSize().width / 2, 0);
        const bool arrived = cameraStep(point, 5 * m_frameTime);
        if (std::fabs(scale() - target) < 0.1f && arrived) {
            EndCurrentMsg();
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
        if (childByTag(kShellTag)) return followFirstShell(true);
        if (!hero || (hero->runStatus != 0 && hero->runStatus != 8)) return;
        EndCurrentMsg();
        BattleScene* scene = battleScene();
        if (scene && scene->m_dimLayer) scene->m_dimLayer->setVisible(false);
        const WHero* own = ownHero();
        if (hero->isHide && own && hero->camp != own->camp) {
            // A hidden enemy's shot ends without showing where it stands.
            if (isPetAttack()) {
                m_acceptServerMessage = false;
                queuePetAttack(*hero);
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
        m_screenState = ScreenIdle;
        return;
    }
    case ScreenFollowHero:
        if (hero) cameraStep(hero->pos, 2 * m_frameTime);
        return;
    case ScreenBounce: {
        if (!m_spring.running()) {
            m_screenState = ScreenFollowShells;
            return;
        }
        followFirstShell(true);
        const b2Vec2 at = m_spring.step(m_frameTime);
        setPositionInPixels(eng::Vec2(at.x, at.y));
        if (!m_spring.running()) m_screenState = ScreenFollowShells;
        return;
    }
    case ScreenCenterHero:
        if (hero) cameraStep(hero->pos, 1.0f);
        EndCurrentMsg();
        return;
    case ScreenResultZoom: {
        const float limit = m_camera ? m_camera->m_zoomOutLimit : scale();
        setScale(scale() + (limit - scale()) * 0.1f);
        cameraStep(b2Vec2(contentSize().width / 2, contentSize().height / 2), 0.2f);
        return;
    }
    case ScreenPetMelee:
    case ScreenPetShoot:
    case ScreenPetPlane: {
        WPet* pet = GetCurrentPet();
        if (!pet || !pet->parent()) return endPetAttack();
        pet->SendMsgToPet(m_screenState == ScreenPetMelee   ? kMeleePetOrder
                          : m_screenState == ScreenPetShoot ? kShootingPetOrder
                                                            : kPlanePetOrder);
        m_screenState = ScreenWaitPet;
        return;
    }
    case ScreenWaitPet: {
        WPet* pet = GetCurrentPet();
        // A pet taken off the field mid-attack never reports its end.
        if (!pet || !pet->parent()) return endPetAttack();
        if (pet->petEventState() != kPetAttackOver) return;
        pet->setPetEventState(0);
        return endPetAttack();
    }
    case ScreenIdle: return;
    case ScreenFirstKill: {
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

void GameFrontLayer::checkBulletCount() {
    if (childByTag(kShellTag)) return;
    SendEventToQueue(std::make_unique<WBEvent>(FollowShells, WBEvent::Main));
    EndCurrentMsg();
    m_screenState = ScreenIdle;
}

void GameFrontLayer::queuePetAttack(const WHero& hero) {
    switch (hero.petType) {
    case kMeleePet: return SendEventToQueue(std::make_unique<WBEvent>(PetMelee, WBEvent::Main));
    case kPlanePet: return SendEventToQueue(std::make_unique<WBEvent>(PetPlane, WBEvent::Main));
    case kShootingPet: return SendEventToQueue(std::make_unique<WBEvent>(PetShoot, WBEvent::Main));
    default: return;
    }
}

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

void GameFrontLayer::checkNextRound() {
    WHero* hero = GetCurrentHero();
    if (!m_shotFired && !m_petAttackDone) {
        m_acceptServerMessage = true;
        SendEventToQueue(std::make_unique<WBEvent>(ToInput, WBEvent::Main));
        if (WHud* h = hud()) h->setTimerIsVisible(true);
        m_screenState = ScreenIdle;
        return;
    }
    if (hero && isPetAttack() && !hero->isFrozen && !m_petAttackDone) {
        m_acceptServerMessage = false;
        queuePetAttack(*hero);
        m_screenState = ScreenIdle;
        m_shotFired = false;
        m_petAttackDone = true;
        return;
    }
    m_acceptServerMessage = true;
    SendMsgNextRound();
    m_shotFired = false;
    m_petAttackDone = false;
    if (hero && !hero->isFrozen && !hero->dizzyFlag) showTurnFace(*hero);
}

void GameFrontLayer::setSpring(b2Vec2 point) {
    const eng::Vec2 at = positionInPixels();
    if (!m_spring.start(point, b2Vec2(at.x, at.y))) return;
    m_screenState = ScreenBounce;
}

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
    const int threshold = record().lastNumber2(0) % 10000;
    return hero->petValueA >= threshold;
}
