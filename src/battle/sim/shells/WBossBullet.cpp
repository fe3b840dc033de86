/*
 * Flies a boss battle's shell from its building to its removal. Each frame in flight looks for a
 * homing target, steps the motion, tests terrain, bodies and treasures, and then either moves the
 * sprite or settles the hit. A hit normally explodes: it cuts the crater, hurts those in reach,
 * starts the blast picture and lands a summoned monster if the shell carries one; a shell that
 * does not explode hurts in passing and flies on. Once the blast has played, the shell removes
 * itself. The shared battle record supplies the bodies to test and takes note of who was hit.
 */
#include "battle/sim/shells/WBossBullet.h"

#include "base/Format.h"
#include "base/Log.h"
#include "battle/sim/BattleField.h"
#include "battle/sim/BossField.h"
#include "battle/sim/WBPixelByte.h"
#include "battle/sim/WBPixelSprite.h"
#include "battle/sim/WBUtil.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WChara.h"
#include "battle/sim/WTreasure.h"
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/shells/ShellFlight.h"
#include "core/WMusic.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "spritekit/WAnimationManager.h"

#include <algorithm>

namespace {

constexpr const char* kLog = "battle";
/// The direct-hit probe on heroes and treasures of an ordinary shell.
constexpr int kProbeRadius = 2;
/// The kind words whose monsters' shells fly through the terrain: the twin bosses, their
/// shield and the sixth boss.
constexpr int kTwinA = 4, kTwinB = 5, kTwinShield = 6, kBoss6 = 9;
// The sixth boss's phases in which a hit also sends the boss an event.
constexpr int kBoss6Guide = 2, kBoss6Anger = 3;
/// An anger shell this far above the sixth boss's mark flies on.
constexpr int kBoss6AngerReach = 100;

// The dead and those who left may still stand in the battle's lists, so each walk over them asks
// this first.
bool isOut(const WChara& chara) {
    return chara.isDead || chara.isLeft;
}

} // namespace

WBossBullet::WBossBullet() {
    setTag(kTag);
    setScale(kScale);
    shape = Circle;
}

WBossBullet::~WBossBullet() {
    // The effect is a child of the shell's parent, not of the shell, so it would stay on the field
    // without this.
    if (followEffect) followEffect->removeFromParent(true);
}

void WBossBullet::place(b2Vec2 position, b2Vec2 velocity) {
    // The shell is both the sprite and the moving body, hence the same object twice.
    wb::placeShell(*this, *this, position, velocity);
}

eng::Ptr<WBossBullet> WBossBullet::buildBullet(b2Vec2 position, b2Vec2 velocity, BattleField* layer,
                                               WChara* shooter, int damage, int radius,
                                               bool alternative, bool straight, bool noDamage,
                                               WChara* dropTemplate, int dropBattleId,
                                               zrQoxAnimation* animation) {
    eng::Ptr<WBossBullet> shell = eng::Ptr<WBossBullet>::adopt(new WBossBullet);
    shell->layer = layer;
    shell->shooter = shooter;
    shell->baseDamage = damage;
    shell->blastRadius = float(radius);
    shell->isNoDamage = noDamage;
    shell->dropTemplate = dropTemplate;
    shell->dropBattleId = dropBattleId;
    if (shooter) {
        shell->facesFlight = shooter->attackStyle;
        // Facing left turns the picture by about half a circle, which would show it upside down;
        // the flip sets it upright again.
        if (shell->facesFlight != 0 && velocity.x < 0) shell->setFlipY(true);
    }
    zrQoxAnimation* fly = animation;
    // A picture given by the caller wins; otherwise the shooter's big or ordinary one is used.
    // With neither, the shell flies without a picture of its own.
    if (!fly && shooter) fly = alternative ? shooter->bigFlyAnim.get() : shooter->flyAnim.get();
    if (fly) shell->addAnimationToDict(AnimFly, fly);
    if (!animation && alternative) {
        // The sixth boss's special shells show twice as large.
        BossField* boss = shell->bossField();
        WChara* current = boss ? boss->GetCurrentChara() : nullptr;
        // Doubles the scale the constructor set. The blast later sets a fixed scale, so this lasts
        // for the flight only.
        if (current && current->bossKind == kBoss6) shell->setScale(shell->scaleX() * 2.0f);
    }
    if (shooter && shooter->blastAnim)
        shell->addAnimationToDict(AnimBlast, shooter->blastAnim.get());
    if (shooter && shooter->frozenAnim)
        shell->addAnimationToDict(AnimFreeze, shooter->frozenAnim.get());
    shell->setAnimation(AnimFly);
    shell->playRepeat();
    // Comes after the picture is set, because the body's centre and radius are measured from the
    // sprite's size.
    shell->place(position, velocity);
    // Any mode but Ballistic flies without wind and gravity, and may also leave the map upwards.
    if (straight) shell->flightMode = Straight;
    return shell;
}

// Null without a layer or when the layer has no boss field, so each caller tests it.
BossField* WBossBullet::bossField() const {
    return layer ? layer->bossField() : nullptr;
}

float WBossBullet::fieldWidth() const {
    eng::Node* node = layer ? layer->fieldNode() : nullptr;
    return node ? node->contentSizeInPixels().width : 0;
}

float WBossBullet::fieldHeight() const {
    return layer ? layer->fieldHeight() : 0;
}

void WBossBullet::onEnter() {
    scheduleUpdate();
    zrQoxSprite::onEnter();
    // One label a volley: the first shell of the shot shows it.
    heightLabel = wb::addHeightLabel(layer ? layer->hudNode() : nullptr,
                                     shooter ? &shooter->isHeightLabelShown : nullptr);
}

void WBossBullet::onExit() {
    // The label hangs in the heads-up display, not under the shell, so it has to be taken off
    // separately.
    wb::dropHeightLabel(heightLabel);
    unscheduleUpdate();
    zrQoxSprite::onExit();
}

void WBossBullet::removeSelf() {
    if (removed_) return;
    removed_ = true;
    // A summon that leaves the field before it lands never comes: the controlling client tells
    // the server, which would otherwise keep it standing and give it turns nobody plays.
    const WBattleGlobal& record = WBattleGlobal::shared();
    // A template still held here means the summon never landed: buildGuai takes it out before it
    // places the monster, so one that landed is not reported as gone.
    if (dropTemplate && dropBattleId != -1 && layer && record.isAiController) {
        layer->report(fieldreport::MonstersGone{record.roomId, {dropBattleId}});
    }
    dropTemplate = nullptr;
    unscheduleUpdate();
    removeFromParent(true);
}

void WBossBullet::update(float dt) {
    if (removed_) return;
    elapsedTime += dt;
    // The count stops at 30 and stays there. The equality test in checkChangeToTrack therefore
    // holds on each later frame, and a guided shell goes on searching until it finds a target.
    if (frameCounter < float(wb::kShellFrameLimit)) frameCounter += 1;
    if (!exploded_) {
        checkCollision();
        if (removed_) return;
        if (homingTarget && followEffect) {
            // The mark sits under the shell's parent, so it does not move with its target unless
            // its place and rotation are copied each frame.
            followEffect->setPosition(homingTarget->position());
            followEffect->setRotation(homingTarget->eng::Node::rotation());
        }
        return;
    }
    // Reached only after the explosion, from the frame that follows it, so the blast picture gets
    // its time on screen.
    if (isCurrentAnimationDone()) removeSelf();
}

void WBossBullet::placeHeightLabel() {
    eng::Node* field = heightLabel && layer ? layer->fieldNode() : nullptr;
    if (!field) return;
    // During the guided tutorial the label keeps its place while its number changes.
    wb::placeHeightLabel(*heightLabel, *field, pos, layer->m_rules.heightLabelFollows());
}

void WBossBullet::checkCollision() {
    if (removed_ || exploded_ || !layer) return;
    // Before the step, so a shell that begins homing in this frame already flies this step without
    // wind and gravity.
    checkChangeToTrack();
    wb::shellStep(*this, layer->m_wind, layer->m_shellGravity, flightMode != Ballistic);
    placeHeightLabel();

    WBattleGlobal& record = WBattleGlobal::shared();
    bool throughTerrain = ignoresTerrain;
    // The first monster of the list decides for the shells of all monsters, whichever of them
    // fired. Heroes' shells go by their own flag alone.
    if (shooter && !shooter->isPlayer() && !record.guais.empty() && record.guais.front()) {
        const int first = record.guais.front()->bossKind;
        throughTerrain = throughTerrain || first == kTwinA || first == kTwinB ||
                         first == kTwinShield || first == kBoss6;
    }
    bool hit = false;
    b2Vec2 point = pos;
    if (throughTerrain) {
        // Set after the step, so a ballistic shell still takes wind and gravity in its first frame
        // and flies straight from the second on. It also replaces homing.
        flightMode = Straight;
    } else if (layer->m_byteMap) {
        hit = layer->m_byteMap->CheckCollision(*this, &point, nullptr, nullptr, false);
    }
    // Terrain comes first, and the body test is skipped once it hit. That matters beyond speed:
    // the body test may change isNoCrater, so a terrain hit leaves that flag alone.
    if (!hit && checkCollisionHero()) {
        hit = true;
        // A body hit bursts at the shell's own position, not at a point the terrain test may have
        // written.
        point = pos;
    }

    BossField* boss = bossField();
    WChara* current = boss ? boss->GetCurrentChara() : nullptr;
    if (layer->m_treasurePermit && current && current->isPlayer()) {
        // Touching a treasure is not a hit: the shell flies on or explodes just as it would have
        // without it. Clearing the permit stops further chests from being taken until it is set
        // again.
        if (WTreasure* treasure = checkCollisionTreasure()) {
            // Keeps the chest alive while it is taken out of the list and the scene.
            eng::Ptr<WTreasure> held(treasure);
            layer->m_treasurePermit = false;
            if (auto* hero = dynamic_cast<WBossHero*>(current))
                hero->launchTreasure(treasure, this);
            auto& chests = layer->m_treasures;
            chests.erase(std::remove(chests.begin(), chests.end(), held), chests.end());
            treasure->removeFromParent(true);
            // The chests that remain change their order: with B taken from A, B, C the list
            // becomes C, A.
            std::reverse(chests.begin(), chests.end());
        }
    }

    if (!hit) {
        updateBulletPosition();
        if (!removed_) accel = b2Vec2(0, 0);
        return;
    }
    if (current && current->bossKind == kBoss6) {
        const int phase = current->bossPhase();
        // The event goes out and the hit is still settled as usual below.
        if (phase == kBoss6Guide) current->SendMsgHAISHEN_ZHIYIN();
        if (explodesOnHit && phase == kBoss6Anger) {
            // Both heights are cut to whole pixels. With the mark at 300, a hit at 401 is ignored
            // and the shell moves on; at 400 it sends the event and explodes.
            if (int(pos.y) - int(current->bossReferencePoint().y) > kBoss6AngerReach) {
                updateBulletPosition();
                if (!removed_) accel = b2Vec2(0, 0);
                return;
            }
            current->SendMsgHAISHEN_ZHINU_FUJIA();
        }
    }
    if (explodesOnHit) {
        // This order matters twice. The explosion moves the shell to the hit point, where the
        // summon is then placed, and it deals its damage before the summon joins the list, so the
        // newcomer is not hurt by its own arrival.
        explode(point);
        buildGuai();
    } else {
        if (boss) {
            boss->setLastBounceTarget(b2Vec2(0, 0));
            boss->setSpring(b2Vec2(1, 1));
        }
        // Each frame with a hit uses up one pass. With 2 left, the first two such frames hurt and
        // later ones do nothing but let the shell fly on.
        if (passHitsLeft > 0) calcHurt(point);
        passHitsLeft -= 1;
        updateBulletPosition();
    }
    if (!removed_) accel = b2Vec2(0, 0);
}

void WBossBullet::updateBulletPosition() {
    setRotation(wb::flightRotation(velocity, facesFlight, eng::Node::rotation()));
    // Only gravity brings a shell back down; a homing or straight one that misses upwards
    // never returns.
    if (wb::isOutOfMap(pos, fieldWidth(), fieldHeight(), flightMode != Ballistic))
        return removeSelf();
    // The body has moved already; here the sprite catches up with it.
    setPositionInPixels(eng::Vec2(pos.x, pos.y));
    // The step adds to the acceleration, so anything left over would push the shell again in the
    // next frame.
    accel = b2Vec2(0, 0);
}

bool WBossBullet::CircleRectOverLap(b2Vec2 point, float probe, const WChara* character,
                                    float charRadius) const {
    if (!character) return false;
    // A body made of rectangles is tested by these alone and charRadius plays no part. One marked
    // as such with an empty list is never met.
    if (character->usesRects || !character->rects.empty())
        return wb::discMeetsRects(point, probe, parent(), *character, character->rects);
    return WBUtil::CircleOverlap(point, probe, wb::bodyCentre(*character, character->centreOffset),
                                 charRadius);
}

bool WBossBullet::checkCollisionHero() {
    // The counter is raised before this test, so the first two frames cannot hit a body and the
    // shell gets some way from its shooter. Terrain is tested from the first frame.
    if (frameCounter < 3) return false;
    WBattleGlobal& record = WBattleGlobal::shared();
    // A wide shell meets heroes with its whole blast radius, cut to whole pixels, instead of 2
    // pixels.
    const float probe = wideDirectHit ? float(int(blastRadius)) : float(kProbeRadius);
    for (const auto& hero : record.bossHeroes) {
        if (!hero || isOut(*hero)) continue;
        // Direct hits use halfRadius, while the blast in calcHurt uses hitRadius.
        if (!CircleRectOverLap(pos, probe, hero.get(), hero->halfRadius)) continue;
        // A hero's own shell never hits it directly; a monster's always may.
        if (shooter && shooter->isPlayer() && hero->battleId == shooter->battleId &&
            frameCounter <= float(wb::kShellFrameLimit))
            continue;
        // Settles whether the coming explosion cuts a crater, so it must run before explode.
        checkIsReduceBury(hero.get());
        return true;
    }
    if (sparesMonsters) return false;
    for (const auto& monster : record.guais) {
        if (!monster || monster->battleId == -1 || isOut(*monster)) continue;
        // A monster's shell passes through its own shooter, but other monsters stop it even on the
        // same side.
        if (monster.get() == shooter.get()) continue;
        // Monsters are met with the shell's body radius, not with the probe used for heroes.
        if (CircleRectOverLap(pos, radius, monster.get(), monster->halfRadius)) return true;
    }
    return false;
}

// The chest returned still belongs to the layer's list; a caller that removes it from there must
// hold it first.
WTreasure* WBossBullet::checkCollisionTreasure() {
    if (!layer) return nullptr;
    for (const auto& treasure : layer->m_treasures) {
        if (!treasure) continue;
        bool touches;
        if (treasure->bodyShape == WTreasure::kRectBody) {
            touches =
                wb::discMeetsRects(pos, float(kProbeRadius), parent(), *treasure, treasure->rects);
        } else {
            const eng::Vec2 centre = treasure->bodyCentre();
            touches = WBUtil::CircleOverlap(pos, float(kProbeRadius), b2Vec2(centre.x, centre.y),
                                            treasure->bodyRadius);
        }
        if (touches) {
            pq::logInfo(kLog, "touch Treasure true");
            return treasure.get();
        }
    }
    return nullptr;
}

void WBossBullet::checkIsReduceBury(const WChara* hero) {
    const WBattleGlobal& record = WBattleGlobal::shared();
    if (!hero || record.numberList2.empty()) return;
    // The number is read, not taken from the list. With 12 in front and a threshold of 30 the
    // crater is left out; with 30 in front it is cut. An empty list leaves the flag as it was.
    isNoCrater = record.numberList2.front() < hero->buryThreshold;
}

void WBossBullet::checkChangeToTrack() {
    if (shellKind != Guided || flightMode != Ballistic ||
        frameCounter != float(wb::kShellFrameLimit))
        return;
    WBattleGlobal& record = WBattleGlobal::shared();
    std::vector<WChara*> bodies;
    std::vector<wb::HomingCandidate> candidates;
    auto consider = [&](WChara* chara) {
        wb::HomingCandidate candidate;
        if (chara) {
            candidate.pos = chara->pos;
            // Only the other side is sought. Without a shooter there are no sides, and anyone
            // still in the battle qualifies.
            candidate.eligible = !isOut(*chara) && (!shooter || chara->camp != shooter->camp);
        }
        // Null entries go in as well, as ineligible ones, so that an index found among the
        // candidates names the same body here.
        bodies.push_back(chara);
        candidates.push_back(candidate);
    };
    for (const auto& hero : record.bossHeroes)
        consider(hero.get());
    for (const auto& monster : record.guais)
        consider(monster.get());
    const std::optional<size_t> found = wb::nearestTarget(pos, candidates);
    if (!found) return;
    WChara* target = bodies[*found];
    // Leaving Ballistic ends the search and turns wind and gravity off.
    flightMode = Homing;
    // Aimed once, at where the target stands now; the shell does not steer after a target that
    // moves later.
    velocity = wb::homingVelocity(pos, target->pos);
    homingTarget = target;
    followEffect = WAnimationManagerQox::GetSampleAnimation("battleEffect", "follow", 0.1f);
    if (followEffect) {
        followEffect->playRepeat();
        if (eng::Node* holder = parent()) holder->addChild(followEffect.get(), 0, 0);
    }
}

void WBossBullet::explode(b2Vec2 point) {
    // The hit point becomes the shell's position, which buildGuai reads afterwards.
    pos = prevPos = point;
    velocity = b2Vec2(0, 0);
    WMusic::shareMusic().PlaySound(kSoundBlast, false);

    const bool wideBlast = shooter && shooter->isPlayer() && shooter->skillType == kSkillWideBlast;
    // Shells that freeze heroes leave the terrain whole, as does a hit for which checkIsReduceBury
    // said so.
    if (layer && shellKind != FreezeHeroes && !isNoCrater) {
        const WImage* burn = shooter ? shooter->burnImage.get() : nullptr;
        const CraterMask* mask = shooter ? shooter->craterMask.get() : nullptr;
        // The wide blast replaces the shooter's images with the layer's; the radius of the cut
        // does not change.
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

    // A shell without damage still cuts its crater and plays its blast.
    if (!isNoDamage) calcHurt(point);

    // Fixed values, not factors: the blast has the same size whatever scale the shell flew with.
    setScale(wideBlast ? 3.0f : 1.2f);
    exploded_ = true;
    setRotation(0);
    // Without a blast picture the shell is done at once.
    if (setAnimation(shellKind == FreezeHeroes ? AnimFreeze : AnimBlast))
        playOnce();
    else
        stopPlay();
    if (followEffect) {
        followEffect->removeFromParent(true);
        followEffect = nullptr;
    }
    homingTarget = nullptr;
}

WChara* WBossBullet::buildGuai() {
    // Taken out first, so a second call creates nothing and removeSelf has no summon left to
    // report.
    eng::Ptr<WChara> templ = std::move(dropTemplate);
    dropTemplate = nullptr;
    if (!templ) return nullptr;
    eng::Ptr<WChara> clone = templ->Clone(dropBattleId);
    if (!clone) return nullptr;
    WBattleGlobal& record = WBattleGlobal::shared();
    clone->layer = layer;
    clone->pos = clone->prevPos = pos;
    clone->setPositionInPixels(eng::Vec2(pos.x, pos.y));
    // One client plays the monster by its own AI; on the others it follows what comes in from
    // outside.
    if (record.isAiController) {
        clone->aiWait = 0;
        clone->ctrlType = WChara::CtrlAi;
    } else {
        clone->ctrlType = WChara::CtrlRemote;
    }
    // From here on the monster is in the shared list and can be met by later shells.
    record.guais.push_back(clone);
    // Entering the layer empties a body's queues: the idle event follows the entry.
    if (eng::Node* field = layer ? layer->fieldNode() : nullptr) field->addChild(clone.get());
    clone->SendMsgNormal();
    clone->start();
    if (BossField* boss = bossField()) boss->pushName(clone.get());
    return clone.get();
}

// Copies the shooter's values for the damage formula; without a shooter the defaults stand.
wb::ShooterStats WBossBullet::shooterStats() const {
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

// Gathers what the formula needs from the shooter, the target and the battle, and changes none of
// them. A target that is null leaves the default values in place.
int WBossBullet::getHurt(int distance, const WChara* target) const {
    wb::BossShooter from;
    if (shooter) {
        from.stats = shooterStats();
        from.bossKind = shooter->bossKind;
        from.powerFactor = shooter->powerFactor();
        from.isHero = shooter->isPlayer();
        if (!fixedDamage)
            pq::logInfo(kLog, Format("getAttackMultiple = %f", shooter->attackMultiple));
    }
    wb::BossTarget to;
    if (target) {
        to.stats.defence = target->defence;
        to.stats.damageReduction = target->damageReduction;
        to.bossKind = target->bossKind;
        to.specialKind = target->specialKind;
        to.isHero = target->isPlayer();
        if (auto* hero = dynamic_cast<const WBossHero*>(target)) to.hasShield = hero->isShield;
    }
    BossField* boss = bossField();
    // The monster count is one of the formula's inputs, so the same hit may hurt differently as
    // monsters come and go. It is 0 without a boss field.
    const int standing = boss ? boss->getGuaiCount() : 0;
    return wb::bossBlastDamage(baseDamage, fixedDamage, shooter ? &from : nullptr, to, distance,
                               blastRadius, standing, WBattleGlobal::shared().numberList2);
}

void WBossBullet::hurtWithShooter(WChara* target, int damage) {
    if (!target) return;
    if (shooter)
        target->SendMsgHurt(shooter->battleId, damage, shooter->getCurCriticalType());
    else
        target->SendMsgHurt(0, damage, 0);
}

void WBossBullet::reportHurt(const std::vector<int32_t>& heroIds,
                             const std::vector<int32_t>& heroDamages,
                             const std::vector<int32_t>& monsterIds,
                             const std::vector<int32_t>& monsterDamages) {
    // A blast that met nobody sends nothing.
    if (!shooter || !layer || (heroIds.empty() && monsterIds.empty())) return;
    // The skill rate travels as a whole number in ten-thousandths: a factor of 0.25 is sent as
    // 2500, and 0 stands for shooters without that skill.
    layer->report(fieldreport::BossHurt{.roomId = WBattleGlobal::shared().roomId,
                                        .actorType = shooter->isPlayer() ? 0 : 1,
                                        .actorId = shooter->battleId,
                                        .heroIds = heroIds,
                                        .heroDamages = heroDamages,
                                        .monsterIds = monsterIds,
                                        .monsterDamages = monsterDamages,
                                        .skillRate = shooter->isPlayer() &&
                                                             shooter->skillType == kSkillLifeReport
                                                         ? int32_t(shooter->skillLifeFactor * 10000)
                                                         : 0});
}

// Runs once for an explosion and once for each counted pass of a shell that flies through. Heroes
// come first, then monsters, and one report covers them all.
void WBossBullet::calcHurt(b2Vec2 point) {
    if (!dealsDamage || !layer) return;
    WBattleGlobal& record = WBattleGlobal::shared();
    BossField* boss = bossField();
    const int round = boss ? boss->roundNumber() : layer->m_roundNumber;
    // A remote shooter's hits are played here but not reported.
    const bool reports = shooter && shooter->ctrlType != WChara::CtrlRemote;
    std::vector<int32_t> heroIds, heroDamages, monsterIds, monsterDamages;
    auto remember = [&](const WChara& target) {
        // Each enemy hit overwrites the one before, so the last of the walk stays as the previous
        // target.
        if (shooter && target.camp != shooter->camp) shooter->preTargetId = target.battleId;
    };

    // A hurt character's events may change the lists; walk copies of the handles.
    const std::vector<eng::Ptr<WBossHero>> heroes = record.bossHeroes;
    for (const auto& held : heroes) {
        WBossHero* hero = held.get();
        if (!hero || isOut(*hero)) continue;
        const b2Vec2 centre = wb::bodyCentre(*hero, hero->centreOffset);
        // Sides are not compared for heroes, so a blast may hurt the shooter and its friends. For
        // monsters the same side is passed over below.
        if (!CircleRectOverLap(point, blastRadius, hero, hero->hitRadius)) continue;
        int damage = getHurt(wb::edgeDistance(point, centre, hero->hitRadius), hero);
        // Set to 0 instead of skipped: the hero still enters the report and the record as hit.
        if (shellKind == FreezeHeroes || shellKind == FreezeMonsters) damage = 0;
        if (hero->treasureTurn == round) damage = 0;
        if (reports) {
            // The two lists grow together; entry i of one belongs to entry i of the other.
            heroDamages.push_back(damage);
            heroIds.push_back(hero->battleId);
        }
        // Every client puts the shooter's lasting effect on the hero, as it plays the hurt.
        if (shooter && shooter->isPlayer()) hero->beShootedInWeaponSkill(*shooter);
        record.shotCamps.push_back(hero->camp);
        // A shell that freezes monsters sends heroes neither hurt nor freeze, though it counts
        // them as hit.
        if (shellKind == Normal || shellKind == Guided)
            hurtWithShooter(hero, damage);
        else if (shellKind == FreezeHeroes)
            hero->SendMsgFreeze();
        remember(*hero);
    }

    if (!sparesMonsters) {
        const std::vector<eng::Ptr<WChara>> monsters = record.guais;
        for (const auto& held : monsters) {
            WChara* monster = held.get();
            if (!monster || isOut(*monster) || monster->battleId == -1) continue;
            if (shooter && monster->camp == shooter->camp) continue;
            const b2Vec2 centre = wb::bodyCentre(*monster, monster->centreOffset);
            if (!CircleRectOverLap(point, blastRadius, monster, monster->hitRadius)) continue;
            int damage = getHurt(wb::edgeDistance(point, centre, monster->hitRadius), monster);
            // A shell that freezes monsters keeps its damage here and does both: the freeze event
            // goes first, then the hurt.
            if (shellKind == FreezeHeroes) damage = 0;
            // The twins' shield takes its hits here only; the server never hears of them.
            if (reports && monster->bossKind != kTwinShield) {
                monsterDamages.push_back(damage);
                monsterIds.push_back(monster->battleId);
            }
            // Stores the handle, so the record keeps the monster alive even if it leaves the
            // battle's list.
            record.shotGuais.push_back(held);
            record.shotCamps.push_back(monster->camp);
            if (shellKind == Normal || shellKind == Guided) {
                hurtWithShooter(monster, damage);
            } else if (shellKind == FreezeMonsters) {
                monster->SendMsgFreeze();
                hurtWithShooter(monster, damage);
            }
            remember(*monster);
        }
    }
    reportHurt(heroIds, heroDamages, monsterIds, monsterDamages);
}
