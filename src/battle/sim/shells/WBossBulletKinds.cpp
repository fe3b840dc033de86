/*
 * Moves the sliding columns and sets off the standing explosions of the boss fights, and deals or
 * summons what they bring. The columns replace the frame update as a whole: they step along the
 * terrain, then act on where they ended up, then remove themselves. The explosions replace the
 * flight step, the blast and the damage instead, so a flight step leads to explode, which calls
 * calcHurt, which hands the heroes it reached to hurtHeroes. Heroes, monsters and the reserve all
 * come from the shared battle record. Damage is applied whoever controls the monsters, while
 * reporting it depends on the controlling side.
 */
#include "battle/sim/shells/WBossBulletKinds.h"

#include "battle/sim/BattleField.h"
#include "battle/sim/BossField.h"
#include "battle/sim/WBPixelByte.h"
#include "battle/sim/WBUtil.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WChara.h"
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/shells/ShellFlight.h"
#include "core/WMusic.h"
#include "spritekit/WAnimationManager.h"

#include <algorithm>

namespace {

// The hero list can still hold fighters who are dead or have left, so each loop over it filters
// with this after its null check.
bool isOut(const WChara& chara) {
    return chara.isDead || chara.isLeft;
}

/// The boss whose column slides: the layer's first monster.
WChara* firstMonster() {
    // The order of this list matters: the column's direction and damage both come from the front
    // entry. New monsters have to be appended, as summonTornado does, or a column in flight would
    // start to follow another monster.
    const auto& monsters = WBattleGlobal::shared().guais;
    return monsters.empty() ? nullptr : monsters.front().get();
}

} // namespace

// Sand columns ----------------------------------------------------------------------------------

void WBossBulletSandColumn::setUpColumn(b2Vec2 position, BattleField* field, WChara* from,
                                        int damage, int blast) {
    layer = field;
    shooter = from;
    baseDamage = damage;
    blastRadius = float(blast);
    facesFlight = 0;
    if (from && from->flyAnim) addAnimationToDict(AnimFly, from->flyAnim.get());
    setAnimation(AnimFly);
    playRepeat();
    place(position, b2Vec2(0, 0));
    // Only a starting value, since checkCollisionMap works out the acceleration again before each
    // step and clears it afterwards.
    accel = b2Vec2(-kSlide, 0);
    // A point body: the terrain test walks the step's segment.
    shape = Point;
}

eng::Ptr<WBossBulletSandColumn> WBossBulletSandColumn::buildBullet(b2Vec2 position,
                                                                   BattleField* layer,
                                                                   WChara* shooter, int damage,
                                                                   int radius) {
    eng::Ptr<WBossBulletSandColumn> column =
        eng::Ptr<WBossBulletSandColumn>::adopt(new WBossBulletSandColumn);
    column->setUpColumn(position, layer, shooter, damage, radius);
    return column;
}

// Goes straight to the sprite's handler and passes over the one in WBossBullet; onExit does the
// same, so the scheduling here and the unscheduling there must stay a pair.
void WBossBulletSandColumn::onEnter() {
    scheduleUpdate();
    zrQoxSprite::onEnter();
}

void WBossBulletSandColumn::onExit() {
    unscheduleUpdate();
    zrQoxSprite::onExit();
}

void WBossBulletSandColumn::checkCollisionMap() {
    isMoving = true;
    WChara* boss = firstMonster();
    // Read again on each step, so a boss that turns round also turns its column. Without a boss
    // the column slides left.
    const float push = boss && boss->leftRight == 1 ? kSlide : -kSlide;
    const b2Vec2 gravity = layer ? layer->m_bodyGravity : b2Vec2(0, 0);
    accel = b2Vec2(push + gravity.x, gravity.y);
    updatePostion();
    b2Vec2 rest(0, 0);
    if (layer && layer->m_byteMap &&
        layer->m_byteMap->CheckCollision(*this, &rest, nullptr, nullptr, false)) {
        // Both positions take the resting point, so the next step starts from the ground and not
        // from where the move would have ended. Clearing the velocity drops the fall built up so
        // far.
        pos = prevPos = rest;
        velocity = b2Vec2(0, 0);
        isMoving = false;
    } else {
        // Only the sideways speed is dropped. The push is applied anew each frame and would
        // otherwise add up to an ever faster slide, while the vertical speed is kept so that a
        // column in the air goes on falling.
        velocity.x = 0;
    }
    setPositionInPixels(eng::Vec2(pos.x, pos.y));
    accel = b2Vec2(0, 0);
}

void WBossBulletSandColumn::calcHeroHurt() {
    WBattleGlobal& record = WBattleGlobal::shared();
    const eng::Vec2 at = positionInPixels();
    const eng::Size size = contentSizeInPixels();
    // The position is the middle of the column, so half the size is taken off each way: at x 500
    // with a width of 80 the box runs from 460 to 540. A hero counts by position alone, not by hit
    // shape.
    const eng::Rect box(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height);
    WChara* boss = firstMonster();
    // The damage is the boss's first skill value, not the base damage given at building. With no
    // monster in the list it is 0, and heroes touched then are still marked as hit.
    const int damage = boss ? boss->skillDamageAt(0) : 0;
    std::vector<int32_t> ids, damages;
    // A copy that holds the heroes, so the loop stays valid if a hurt event changes the shared
    // list.
    const std::vector<eng::Ptr<WBossHero>> heroes = record.bossHeroes;
    for (const auto& hero : heroes) {
        if (!hero || isOut(*hero)) continue;
        // The ids last as long as the column, so a hero who stays inside the box for many frames
        // is hurt on the first one only.
        if (std::find(hitIds.begin(), hitIds.end(), hero->battleId) != hitIds.end()) continue;
        if (!box.contains(hero->positionInPixels())) continue;
        hero->SendMsgHurt(hero->battleId, damage, hero->getCurCriticalType());
        hitIds.push_back(hero->battleId);
        ids.push_back(hero->battleId);
        damages.push_back(damage);
    }
    // Only the client that plays the monsters reports what they do.
    if (record.isAiController) reportHurt(ids, damages, {}, {});
}

void WBossBulletSandColumn::update(float) {
    if (removed_) return;
    // The step has to come first because it moves the sprite whose box calcHeroHurt tests. Removal
    // comes last, as nothing may touch the shell after it.
    checkCollisionMap();
    calcHeroHurt();
    if (wb::isOutOfMap(pos, fieldWidth())) removeSelf();
}

eng::Ptr<WBossBulletSandColumn2>
WBossBulletSandColumn2::buildBullet(b2Vec2 position, BattleField* layer, WChara* shooter,
                                    int damage, int radius, bool noDamage, WChara* dropTemplate,
                                    int dropBattleId) {
    eng::Ptr<WBossBulletSandColumn2> column =
        eng::Ptr<WBossBulletSandColumn2>::adopt(new WBossBulletSandColumn2);
    column->setUpColumn(position, layer, shooter, damage, radius);
    column->isNoDamage = noDamage;
    column->dropTemplate = dropTemplate;
    column->dropBattleId = dropBattleId;
    return column;
}

void WBossBulletSandColumn2::update(float) {
    if (removed_) return;
    checkCollisionMap();
    // With no sideways gravity, a column at 810 sliding left is at 795 after one step and summons
    // there; at exactly 800 it would still wait. The summon must precede the removal because it
    // reads the column's position and layer.
    if (pos.x < kSummonX && summonPending) {
        summonTornado();
        return removeSelf();
    }
    // A column that slides away from the summoning line would hold the turn for ever.
    if (wb::isOutOfMap(pos, fieldWidth())) removeSelf();
}

WChara* WBossBulletSandColumn2::summonTornado() {
    // Cleared before anything can fail, so an empty reserve or a failed clone is not tried again.
    summonPending = false;
    // The column's summon is played out here: it is owed no longer when the column goes.
    dropTemplate = nullptr;
    WBattleGlobal& record = WBattleGlobal::shared();
    // The tornado waits as the first entry of the reserve list; without one there is none.
    WChara* templ = record.reserveGuais.empty() ? nullptr : record.reserveGuais.front().get();
    eng::Ptr<WChara> tornado = templ ? templ->Clone(dropBattleId) : nullptr;
    if (!tornado) return nullptr;
    tornado->setOwnerId(tornadoOwnerId);
    tornado->layer = layer;
    tornado->start();
    const b2Vec2 at(positionInPixels().x, kTornadoY);
    tornado->setPositionInPixels(eng::Vec2(at.x, at.y));
    // Setting both positions keeps the tornado's first step from starting at the template's old
    // place.
    tornado->pos = tornado->prevPos = at;
    if (eng::Node* field = layer ? layer->fieldNode() : nullptr)
        field->addChild(tornado.get(), 0, kTornadoTag);
    // The list keeps the tornado alive after the local pointer goes, which is what makes the
    // returned raw pointer usable.
    record.guais.push_back(tornado);
    if (record.isAiController) {
        tornado->ctrlType = WChara::CtrlAi;
        tornado->aiWait = 0;
    } else {
        tornado->ctrlType = WChara::CtrlRemote;
    }
    tornado->clearHurtedHeroId();
    return tornado.get();
}

// Great explosions ------------------------------------------------------------------------------

eng::Ptr<WBossBulletGreatExplode> WBossBulletGreatExplode::buildBullet(b2Vec2 position,
                                                                       BattleField* layer,
                                                                       WChara* shooter, int damage,
                                                                       int, int radius) {
    // The fifth argument is ignored and the radius is the sixth; both are plain integers, so
    // swapping them compiles without complaint.
    eng::Ptr<WBossBulletGreatExplode> shell =
        eng::Ptr<WBossBulletGreatExplode>::adopt(new WBossBulletGreatExplode);
    shell->layer = layer;
    shell->shooter = shooter;
    shell->baseDamage = damage;
    shell->blastRadius = float(radius);
    shell->facesFlight = 0;
    if (shooter && shooter->flyAnim) shell->addAnimationToDict(AnimFly, shooter->flyAnim.get());
    if (shooter && shooter->blastAnim)
        shell->addAnimationToDict(AnimBlast, shooter->blastAnim.get());
    shell->setAnimation(AnimFly);
    shell->playRepeat();
    shell->place(position, b2Vec2(0, 0));
    return shell;
}

// Bursts on its first step, and the exploded flag keeps later frames from dealing the damage
// again.
void WBossBulletGreatExplode::checkCollision() {
    if (removed_ || exploded_) return;
    updatePostion();
    explode(pos);
    updateBulletPosition();
}

void WBossBulletGreatExplode::explode(b2Vec2 point) {
    pos = prevPos = point;
    velocity = b2Vec2(0, 0);
    WMusic::shareMusic().PlaySound(kSoundBlast, false);
    // A virtual call: the second boss's shell reuses this whole sequence with its own choice of
    // heroes.
    calcHurt(point);
    exploded_ = true;
    if (setAnimation(AnimBlast))
        playOnce();
    else
        stopPlay();
    setRotation(0);
    setScale(kBlastScale);
}

// Each hero takes the full base damage, with no falloff by distance. The pointers are borrowed, so
// the caller must keep the heroes alive until this returns.
void WBossBulletGreatExplode::hurtHeroes(const std::vector<WChara*>& heroes) {
    WBattleGlobal& record = WBattleGlobal::shared();
    // A remote shooter still hurts the heroes here, but the lists stay empty and so nothing is
    // reported.
    const bool reports = shooter && shooter->ctrlType != WChara::CtrlRemote;
    std::vector<int32_t> ids, damages;
    for (WChara* hero : heroes) {
        if (reports) {
            ids.push_back(hero->battleId);
            damages.push_back(baseDamage);
        }
        record.shotCamps.push_back(hero->camp);
        hurtWithShooter(hero, baseDamage);
        // With several heroes of another camp in the list, the last one becomes the shooter's
        // previous target.
        if (shooter && hero->camp != shooter->camp) shooter->preTargetId = hero->battleId;
    }
    reportHurt(ids, damages, {}, {});
}

void WBossBulletGreatExplode::calcHurt(b2Vec2 point) {
    std::vector<eng::Ptr<WBossHero>> heroes = WBattleGlobal::shared().bossHeroes;
    std::vector<WChara*> reached;
    for (const auto& hero : heroes) {
        if (!hero || isOut(*hero)) continue;
        const b2Vec2 centre = wb::bodyCentre(*hero, hero->centreOffset);
        if (WBUtil::CircleOverlap(point, blastRadius, centre, hero->hitRadius))
            reached.push_back(hero.get());
    }
    hurtHeroes(reached);
}

eng::Ptr<WBossBulletGreatExplodeBoss2>
WBossBulletGreatExplodeBoss2::buildBullet(b2Vec2 position, BattleField* layer, WChara* shooter,
                                          int damage, int, int radius) {
    eng::Ptr<WBossBulletGreatExplodeBoss2> shell =
        eng::Ptr<WBossBulletGreatExplodeBoss2>::adopt(new WBossBulletGreatExplodeBoss2);
    shell->layer = layer;
    shell->shooter = shooter;
    shell->baseDamage = damage;
    shell->blastRadius = float(radius);
    shell->facesFlight = 0;
    zrQoxAnimationPool& pool = zrQoxAnimationPool::sharedAnimationPool();
    if (shooter && shooter->flyAnim)
        if (auto morph = pool.animation(kSet, kMorphIn, zrQoxEquipMap{}, true))
            shell->addAnimationToDict(AnimFly, morph.get());
    if (auto morph = pool.animation(kSet, kMorphOut, zrQoxEquipMap{}, true))
        shell->addAnimationToDict(AnimBlast, morph.get());
    shell->setAnimation(AnimFly);
    // Played once, not repeated, because checkCollision waits for this animation to end before it
    // bursts.
    shell->playOnce();
    shell->place(position, b2Vec2(0, 0));
    shell->setRotation(0);
    shell->setScale(kScaleBoss2);
    return shell;
}

void WBossBulletGreatExplodeBoss2::checkCollision() {
    if (removed_ || exploded_) return;
    updatePostion();
    if (!isCurrentAnimationDone()) return;
    // Without its morph there is nothing to wait for and nothing to burst.
    if (getAnimationStatus() != AnimFly) return removeSelf();
    explode(pos);
}

void WBossBulletGreatExplodeBoss2::explode(b2Vec2 point) {
    WBossBulletGreatExplode::explode(point);
    // The shared blast has just set its own smaller scale, so this one must be set after it.
    setScale(kScaleBoss2);
}

// Neither the blast point nor the radius plays a part: a hero at x 1001 is hurt and one at exactly
// 1000 is spared, wherever the shell stands.
void WBossBulletGreatExplodeBoss2::calcHurt(b2Vec2) {
    std::vector<eng::Ptr<WBossHero>> heroes = WBattleGlobal::shared().bossHeroes;
    std::vector<WChara*> reached;
    for (const auto& hero : heroes)
        if (hero && !isOut(*hero) && hero->positionInPixels().x > kReachX)
            reached.push_back(hero.get());
    hurtHeroes(reached);
}
