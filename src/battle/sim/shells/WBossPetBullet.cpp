/*
 * Builds a boss-battle pet's shell and decides each frame how its flight ends. The builder picks
 * one target and stores its battle id, aim point and reach. The collision check then looks the
 * monster up again by that id, so the shell holds no pointer to a monster that may die or leave on
 * the way. Reaching the target removes the shell, while leaving the map goes through `endAttack`
 * with the pet.
 */
#include "battle/sim/shells/WBossPetBullet.h"

#include "battle/sim/BattleField.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WChara.h"
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/fighters/WPet.h"
#include "battle/sim/shells/ShellFlight.h"

#include <cmath>
#include <string>

namespace {

/// The living monster with that battle id, or null.
WChara* monsterWithId(int id) {
    // -1 is the `targetId` of a shell built without a target, so such a shell matches no monster
    // and flies on until it leaves the map.
    if (id == -1) return nullptr;
    for (const auto& monster : WBattleGlobal::shared().guais)
        if (monster && monster->battleId == id && !monster->isDead && !monster->isLeft)
            return monster.get();
    return nullptr;
}

} // namespace

eng::Ptr<WBossPetBullet> WBossPetBullet::buildPetBullet(b2Vec2 position, b2Vec2 direction,
                                                        BattleField* layer, WBossPet* pet,
                                                        bool byHeight) {
    eng::Ptr<WBossPetBullet> shell = eng::Ptr<WBossPetBullet>::adopt(new WBossPetBullet);
    shell->launch(pet, layer, direction);
    shell->pet = pet;
    WChara* target = layer ? layer->getFirstShootedGuai() : nullptr;
    if (!target)
        for (const auto& hit : WBattleGlobal::shared().shotGuais)
            if (hit && !hit->isDead && !hit->isLeft) {
                target = hit.get();
                break;
            }
    // Aim point and reach are measured once, at launch; the collision check looks up the monster
    // but does not refresh them.
    if (target) {
        shell->targetId = target->battleId;
        const eng::Size size = target->contentSizeInPixels();
        shell->targetRadius = (byHeight ? size.height : size.width) / 2;
        const eng::Vec2 at = target->positionInPixels();
        // The aim point is raised by half the height for class value 2 and by half the width
        // otherwise: a target 60 wide and 100 high is aimed at 50 or 30 pixels above its position.
        const float rise = target->classValue() == 2 ? size.height / 2 : size.width / 2;
        shell->targetPoint = b2Vec2(at.x, at.y + rise);
    }
    shell->setPositionInPixels(eng::Vec2(position.x, position.y));
    if (WBossHero* owner = pet ? pet->getOwner() : nullptr) shell->setFlipX(owner->leftRight == 0);
    return shell;
}

bool WBossPetBullet::checkCollision() {
    if (removed_) return true;
    WChara* target = monsterWithId(targetId);
    // A target that died or left since launch comes back null, so the shell passes its place
    // without a hit.
    if (target && reachedTarget()) {
        // With an effect name the pet's own effect deals the hit.
        if (pet && !pet->isHaveEffectAnimation()) {
            hasHit = true;
            pet->hurtMonster(*target, pet->damage);
        }
        removeSelf();
        return true;
    }
    if (leftMap()) {
        endAttack(pet);
        return true;
    }
    return false;
}
