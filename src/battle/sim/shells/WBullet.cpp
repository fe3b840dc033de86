/*
 * Flies a hero's or a monster's shell from launch to the end of its blast. The builders set owner,
 * damage, radius and animations, and entering the scene schedules the frame update. Each update
 * runs one collision step: homing choice, movement, terrain, heroes, tutorial monster, treasure,
 * and then either the blast or the drawing of the flight. Two flags steer this: after `exploded_`
 * the update only waits for the blast animation, and after `removed_` it does nothing. The blast
 * asks the heroes' guards first, then cuts the crater, then applies the damage.
 */
#include "battle/sim/shells/WBullet.h"

#include "base/Format.h"
#include "base/Log.h"
#include "battle/sim/BattleField.h"
#include "battle/sim/WBPixelByte.h"
#include "battle/sim/WBPixelSprite.h"
#include "battle/sim/WBUtil.h"
#include "battle/sim/WBWeaponSkill.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WChara.h"
#include "battle/sim/WTreasure.h"
#include "battle/sim/fighters/WHero.h"
#include "battle/sim/shells/ShellFlight.h"
#include "battle/sim/shells/ShellTurn.h"
#include "core/WMusic.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "spritekit/WAnimationManager.h"

#include <algorithm>

namespace {

constexpr const char* kLog = "battle";
/// A shell's direct-hit probe on heroes and treasures.
constexpr float kProbeRadius = 2.0f;

// Shared by the direct hit, the homing choice and the guard check, so a hero whose player has lost
// is passed over even when not marked dead.
bool isOut(const WHero& hero) {
    return hero.isDead || hero.isPlayerLose;
}

} // namespace

WBullet::WBullet() {
    setTag(kTag);
    setScale(kScale);
    shape = Circle;
}

// The follow effect is a child of the shell's parent, not of the shell, so it would stay on the
// map if a shell destroyed in mid-flight did not take it away here.
WBullet::~WBullet() {
    if (followEffect) followEffect->removeFromParent(true);
}

// The shell is passed twice because it is both the sprite and the moving body.
void WBullet::place(b2Vec2 position, b2Vec2 velocity) {
    wb::placeShell(*this, *this, position, velocity);
}

eng::Ptr<WBullet> WBullet::buildBullet(b2Vec2 position, b2Vec2 velocity, BattleField* layer,
                                       WHero* hero, int damage, int radius, bool isBigSkill) {
    eng::Ptr<WBullet> shell = eng::Ptr<WBullet>::adopt(new WBullet);
    shell->layer = layer;
    shell->shooter = hero;
    shell->baseDamage = damage;
    shell->blastRadius = float(radius);
    if (hero) {
        shell->facesFlight = hero->attackStyle;
        // The flip is decided once from the launch velocity; a shell that turns to home later
        // keeps it.
        if (shell->facesFlight != 0 && velocity.x < 0) shell->setFlipY(true);
        // `isBigSkill` changes only the flight picture; the blast and freeze animations are the
        // same for both shots.
        zrQoxAnimation* fly = isBigSkill ? hero->bigFlyAnim.get() : hero->flyAnim.get();
        if (fly) shell->addAnimationToDict(AnimFly, fly);
        if (hero->blastAnim) shell->addAnimationToDict(AnimBlast, hero->blastAnim.get());
        if (hero->frozenAnim) shell->addAnimationToDict(AnimFreeze, hero->frozenAnim.get());
    }
    shell->setAnimation(AnimFly);
    shell->playRepeat();
    shell->place(position, velocity);
    return shell;
}

eng::Ptr<WBullet> WBullet::buildGuaiBullet(b2Vec2 position, b2Vec2 velocity, BattleField* layer,
                                           WChara* monster, int damage, int, bool alternative) {
    eng::Ptr<WBullet> shell = eng::Ptr<WBullet>::adopt(new WBullet);
    shell->layer = layer;
    // `shooter` stays null here, and later steps tell a monster's shell by that: `shooterStats`
    // returns its defaults and `explode` takes the crater images from `ownerMonster`.
    shell->ownerMonster = monster;
    shell->baseDamage = damage;
    shell->blastRadius = kMonsterBlastRadius;
    if (monster) {
        zrQoxAnimation* fly = alternative ? monster->bigFlyAnim.get() : monster->flyAnim.get();
        if (fly) shell->addAnimationToDict(AnimFly, fly);
        if (monster->blastAnim) shell->addAnimationToDict(AnimBlast, monster->blastAnim.get());
    }
    shell->setAnimation(AnimFly);
    shell->playRepeat();
    shell->place(position, velocity);
    return shell;
}

void WBullet::onEnter() {
    scheduleUpdate();
    zrQoxSprite::onEnter();
    // One label a volley: the first shell of the shot shows it.
    heightLabel = wb::addHeightLabel(layer ? layer->hudNode() : nullptr,
                                     shooter ? &shooter->isHeightLabelShown : nullptr);
}

void WBullet::onExit() {
    wb::dropHeightLabel(heightLabel);
    unscheduleUpdate();
    zrQoxSprite::onExit();
}

void WBullet::removeSelf() {
    if (removed_) return;
    // Set before the shell leaves its parent, so a second call returns at once and the callers can
    // test the flag to stop their step.
    removed_ = true;
    unscheduleUpdate();
    removeFromParent(true);
}

void WBullet::update(float dt) {
    if (removed_) return;
    elapsedTime += dt;
    // The counter stops at the limit. Homing therefore becomes possible when it gets there and
    // stays possible, and the shooter test in `checkCollisionHero`, which asks for a count up to
    // the limit, holds for the whole flight.
    if (frameCounter < float(wb::kShellFrameLimit)) frameCounter += 1;
    if (!exploded_) {
        checkCollision();
        if (removed_) return;
        // The effect copies the target's position without converting it, which fits only while the
        // shell's parent and the target's parent share one coordinate space. After a blast in this
        // same frame both pointers are already null.
        if (homingTarget && followEffect) {
            followEffect->setPosition(homingTarget->position());
            followEffect->setRotation(homingTarget->eng::Node::rotation());
        }
        return;
    }
    if (isCurrentAnimationDone()) removeSelf();
}

float WBullet::fieldWidth() const {
    eng::Node* node = layer ? layer->fieldNode() : nullptr;
    return node ? node->contentSizeInPixels().width : 0;
}

void WBullet::checkCollision() {
    // `explode` and `presentFlight` use `layer` without testing it and rely on this guard.
    if (removed_ || exploded_ || !layer) return;
    // Comes before the step so that a shell that starts homing already moves with its new velocity
    // and the homing flag in this frame.
    checkChangeToTrack();
    wb::shellStep(*this, layer->m_wind, layer->m_shellGravity, isHoming);

    int hits = 0;
    b2Vec2 sum(0, 0);
    bool terrainHit = false;
    const BattleRules& rules = layer->m_rules;
    // Terrain is tested first and wins: a shell that touches ground and hero in one frame bursts
    // at the terrain point, and `checkIsReduceBury` is not asked.
    if (rules.shellsMeetTerrain() && layer->m_byteMap) {
        b2Vec2 point;
        if (layer->m_byteMap->CheckCollision(*this, &point, nullptr, nullptr, false)) {
            sum = point;
            hits = 1;
            terrainHit = true;
        }
    }
    if (!terrainHit && checkCollisionHero()) {
        sum = pos;
        hits = 1;
    }
    if (rules.scriptedTutorial() && hits == 0) hitTutorialMonster(sum, hits);

    // Runs even when the shell has just hit something, and before `explode`, so a change the chest
    // makes to the shell already counts in that blast.
    if (layer->m_treasurePermit) {
        if (WTreasure* treasure = checkCollisionTreasure()) openTreasure(treasure);
    }

    if (hits > 0) {
        // The blast point is the mean of the hits. Two tutorial rectangles touched at (100, 50)
        // add up to (200, 100) and give (100, 50) again.
        explode(b2Vec2(sum.x / float(hits), sum.y / float(hits)));
    } else {
        presentFlight();
        if (removed_) return;
    }
    accel = b2Vec2(0, 0);
}

// Every rectangle in reach counts as its own hit with the shooter's full `attack`, regardless of
// distance: with an attack of 50, two rectangles send two hurt messages and take 100 hp. The reach
// is the whole blast radius, not the small probe used on heroes.
void WBullet::hitTutorialMonster(b2Vec2& sum, int& hits) {
    // Only a hero's shell hurts the tutorial monster; the monster's own shells pass it.
    WChara* monster = layer->m_rules.tutorialMonster;
    if (!monster || !shooter) return;
    const int damage = shooter->attack;
    for (const eng::Rect& rect : monster->rects) {
        if (!wb::discMeetsRects(pos, blastRadius, parent(), *monster,
                                std::span<const eng::Rect>(&rect, 1)))
            continue;
        monster->SendMsgHurt(monster->battleId, damage, monster->getCurCriticalType());
        sum.x += pos.x;
        sum.y += pos.y;
        ++hits;
        monster->hp -= damage;
    }
    if (hits > 0 && BattleRules::showsPowerHint(layer->tutorialStep()) && isTeachMarker)
        layer->showTutorialPowerHint();
}

void WBullet::openTreasure(WTreasure* treasure) {
    // Holds a reference of its own, because the parent and the layer's list may drop the last ones
    // below while the pointer is still being compared.
    eng::Ptr<WTreasure> held(treasure);
    // One permit opens one chest; the collision step looks for no other until the permit is set
    // again.
    layer->m_treasurePermit = false;
    // The chest's effect goes to the hero whose turn it is; a marking chest marks this shell.
    if (WHero* hero = wb::currentHero(layer)) hero->launchTreasure(treasure, this);
    auto& chests = layer->m_treasures;
    for (auto it = chests.begin(); it != chests.end();) {
        if (it->get() == treasure) {
            treasure->removeFromParent(true);
            it = chests.erase(it);
        } else {
            ++it;
        }
    }
    // The remaining chests change order: opening B of A, B, C leaves C, A. The order matters when
    // chests overlap, since `checkCollisionTreasure` returns the first one touched.
    std::reverse(chests.begin(), chests.end());
}

bool WBullet::checkCollisionHero() {
    // `update` counts before it checks, so counts 1 and 2 are refused and the third frame is the
    // first that can hit.
    if (frameCounter < 3 || !layer) return false;
    for (const auto& hero : layer->m_heroes) {
        if (!hero || isOut(*hero)) continue;
        const b2Vec2 centre = wb::bodyCentre(*hero, hero->centreOffset);
        // A direct hit uses `directHitRadius` with the small probe; the blast uses
        // `blastReachRadius` instead. The first hero in list order that matches ends the search
        // and decides about the crater.
        if (!WBUtil::CircleOverlap(pos, kProbeRadius, centre, hero->directHitRadius)) continue;
        if (shooter && hero->playerId == shooter->playerId &&
            frameCounter <= float(wb::kShellFrameLimit))
            continue;
        checkIsReduceBury(hero.get());
        return true;
    }
    return false;
}

WTreasure* WBullet::checkCollisionTreasure() {
    if (!layer) return nullptr;
    for (const auto& treasure : layer->m_treasures) {
        if (!treasure) continue;
        if (CircleRectOverLap(pos, kProbeRadius, treasure.get(), treasure->bodyRadius)) {
            pq::logInfo(kLog, "touch Treasure true");
            return treasure.get();
        }
    }
    return nullptr;
}

// Rectangles take precedence over the circle, and `charRadius` is then ignored. The plain `WMover`
// case knows no rectangles, so it has to stay last as the fallback.
bool WBullet::CircleRectOverLap(b2Vec2 point, float probe, eng::Node* character, float charRadius) {
    if (!character) return false;
    if (auto* treasure = dynamic_cast<WTreasure*>(character)) {
        if (treasure->bodyShape == WTreasure::kRectBody)
            return wb::discMeetsRects(point, probe, parent(), *treasure, treasure->rects);
        const eng::Vec2 centre = treasure->bodyCentre();
        return WBUtil::CircleOverlap(point, probe, b2Vec2(centre.x, centre.y), charRadius);
    }
    if (auto* chara = dynamic_cast<WChara*>(character)) {
        if (!chara->rects.empty())
            return wb::discMeetsRects(point, probe, parent(), *chara, chara->rects);
        return WBUtil::CircleOverlap(point, probe, wb::bodyCentre(*chara, chara->centreOffset),
                                     charRadius);
    }
    if (auto* body = dynamic_cast<WMover*>(character))
        return WBUtil::CircleOverlap(point, probe, wb::bodyCentre(*character, body->centreOffset),
                                     charRadius);
    return false;
}

void WBullet::checkIsReduceBury(WHero* hero) {
    const WBattleGlobal& record = WBattleGlobal::shared();
    if (!hero || record.numberList2.empty()) return;
    // The first number of the list is read but not taken out. With a threshold of 30, a 29 spares
    // the terrain and a 30 lets the crater be cut; with an empty list the flag keeps its value.
    isNoCrater = record.numberList2.front() < hero->buryThreshold;
}

void WBullet::checkChangeToTrack() {
    // Homing picks a hero of another camp than the shooter's: a monster's shell never homes.
    if (!shooter || !(isHomingAllowed || shellKind == Guided) || isHoming ||
        frameCounter < float(wb::kShellFrameLimit))
        return;
    const auto& heroes = WBattleGlobal::shared().heroes;
    std::vector<wb::HomingCandidate> candidates;
    candidates.reserve(heroes.size());
    for (const auto& hero : heroes) {
        wb::HomingCandidate candidate;
        if (hero) {
            candidate.pos = hero->pos;
            candidate.eligible = !isOut(*hero) && hero->camp != shooter->camp;
        }
        // A null hero takes a slot too, so that the index found is also the index in `heroes`.
        candidates.push_back(candidate);
    }
    const std::optional<size_t> found = wb::nearestTarget(pos, candidates);
    // Without an eligible hero nothing is latched, and the search runs again next frame.
    if (!found) return;
    WHero* target = heroes[*found].get();
    // Once set, the search does not run again: the shell keeps this target, and its velocity is
    // not aimed anew here if the target moves.
    isHoming = true;
    velocity = wb::homingVelocity(pos, target->pos);
    homingTarget = target;
    followEffect = WAnimationManagerQox::GetSampleAnimation("battleEffect", "follow", 0.1f);
    if (followEffect) {
        followEffect->playRepeat();
        if (eng::Node* holder = parent()) holder->addChild(followEffect.get(), 0, 0);
    }
}

wb::ShooterStats WBullet::shooterStats() const {
    wb::ShooterStats stats;
    if (!shooter) return stats;
    stats.penetration = shooter->penetration;
    stats.critBlend = shooter->critBlend;
    stats.isCritical = shooter->isCritical;
    stats.attackMultiple = shooter->attackMultiple;
    stats.skillType = shooter->skillType;
    stats.skillDamageBonus = shooter->skillDamageBonus;
    return stats;
}

void WBullet::explode(b2Vec2 point) {
    pos = prevPos = point;
    velocity = b2Vec2(0, 0);
    WMusic::shareMusic().PlaySound(kSoundBlast, false);

    // The guards of the heroes in reach may answer before the terrain is cut.
    int reaction = 0;
    for (const auto& hero : layer->m_heroes) {
        if (!hero || isOut(*hero)) continue;
        const b2Vec2 centre = wb::bodyCentre(*hero, hero->centreOffset);
        if (!WBUtil::CircleOverlap(point, blastRadius + hero->blastReachRadius, centre, 0))
            continue;
        if (hero->weaponSkillSprite) hero->weaponSkillSprite->setVisible(true);
        for (const auto& skill : hero->weaponSkills) {
            if (!skill) break;
            if (skill->type != kGuardFree && skill->type != kGuardAbsorb &&
                skill->type != kGuardImmune)
                continue;
            // One value serves all heroes in reach, so the last guard to answer decides the
            // reaction of the whole blast.
            reaction = hero->beShootCheckWeaponSkillTouchOff(*skill).type;
        }
    }
    defenceReaction = reaction == kGuardFree     ? 5
                      : reaction == kGuardAbsorb ? 6
                      : reaction == kGuardImmune ? 7
                                                 : 0;

    const bool wideBlast = shooter && shooter->skillType == kSkillWideBlast;
    // A freezing shell, a spared direct hit or reaction 5 leaves only the terrain alone;
    // `calcHurt` below still runs.
    if (isCutCrater && shellKind != Freezing && !isNoCrater && defenceReaction != 5) {
        const WImage* burn = nullptr;
        const CraterMask* mask = nullptr;
        if (shooter) {
            burn = shooter->craterBurn.get();
            mask = shooter->craterMask.get();
        } else if (ownerMonster) {
            burn = ownerMonster->burnImage.get();
            mask = ownerMonster->craterMask.get();
        }
        // The wide blast replaces the shooter's images with the layer's and is drawn larger below,
        // but the radius used for crater and damage stays `blastRadius`.
        if (wideBlast) {
            burn = layer->m_altCraterBurn.get();
            mask = layer->m_altCraterMask.get();
        }
        std::vector<WBPixelSprite*> pieces;
        pieces.reserve(layer->m_terrainPieces.size());
        for (const auto& piece : layer->m_terrainPieces)
            pieces.push_back(piece.get());
        wb::cutCrater(layer->m_byteMap.get(), pieces, burn, mask, point, blastRadius);
    }

    calcHurt(point);

    setScale(wideBlast ? 3.0f : 1.2f);
    // From here on `update` makes no more flight steps and removes the shell when the current
    // animation is done.
    exploded_ = true;
    setRotation(0);
    // Without a blast picture the flight must not go on playing: the shell is done at once.
    if (setAnimation(shellKind == Freezing ? AnimFreeze : AnimBlast))
        playOnce();
    else
        stopPlay();
    // The effect goes as the blast starts, not when the shell itself is removed after its
    // animation.
    if (followEffect) {
        followEffect->removeFromParent(true);
        followEffect = nullptr;
    }
    homingTarget = nullptr;
}

void WBullet::presentFlight() {
    setRotation(wb::flightRotation(velocity, facesFlight, eng::Node::rotation()));
    placeHeightLabel();
    // Only gravity brings a shell back down; a homing one that misses upwards never returns.
    if (wb::isOutOfMap(pos, fieldWidth(), layer->fieldHeight(), isHoming)) return removeSelf();
    // The step moves only `pos`; the sprite is brought after it here, once the shell is known to
    // be still on the map.
    setPositionInPixels(eng::Vec2(pos.x, pos.y));
}

void WBullet::placeHeightLabel() {
    // Shells of a volley that got no label skip the field lookup altogether.
    eng::Node* field = heightLabel ? layer->fieldNode() : nullptr;
    if (field) wb::placeHeightLabel(*heightLabel, *field, pos);
}
