/*
 * Creates a pet's shell, picks its target once at launch, and settles each collision check as a
 * hit, a miss or still flying. A hit hurts the target, reports it where the shooter is played
 * locally, and removes the shell. A miss ends the pet's attack instead.
 */
#include "battle/sim/shells/WPetBullet.h"

#include "battle/sim/BattleField.h"
#include "battle/sim/fighters/WHero.h"
#include "battle/sim/fighters/WPet.h"
#include "battle/sim/shells/ShellFlight.h"
#include "battle/sim/shells/ShellTurn.h"

eng::Ptr<WPetBullet> WPetBullet::buildPetBullet(b2Vec2 position, b2Vec2 direction,
                                                BattleField* layer, WPet* pet) {
    eng::Ptr<WPetBullet> shell = eng::Ptr<WPetBullet>::adopt(new WPetBullet);
    shell->launch(pet, layer, direction);
    shell->pet = pet;
    shell->target = wb::firstShotEnemy(layer);
    if (shell->target) {
        // Half the target's width serves as its hit radius: a fighter 80 pixels wide gives 40.
        // Both this and the point are taken at launch and are not refreshed here.
        shell->targetRadius = shell->target->contentSizeInPixels().width / 2;
        const eng::Vec2 at = shell->target->positionInPixels();
        shell->targetPoint = b2Vec2(at.x, at.y);
    }
    shell->setPositionInPixels(eng::Vec2(position.x, position.y));
    if (WHero* current = wb::currentHero(layer)) shell->setFlipX(current->leftRight == 0);
    return shell;
}

bool WPetBullet::checkCollision() {
    if (removed_) return true;
    if (target && reachedTarget()) {
        if (pet && !pet->isHaveEffectAnimation()) {
            target->SendMsgHurt(target->playerId, pet->damage, 0);
            WHero* current = wb::currentHero(layer);
            // A remote current hero produces no report from this client, though the hurt message
            // above is still sent.
            if (current && current->ctrlType != WHero::Remote) {
                const bool guarded = target->treasureTurn == layer->m_roundNumber;
                layer->report(fieldreport::Hurt{.roomId = current->roomId,
                                                .reporterId = current->playerId,
                                                .targetIds = {target->playerId},
                                                .damages = {guarded ? 0 : pet->damage}});
            }
        }
        removeSelf();
        return true;
    }
    if (leftMap() || (target && target->isOutOfScene)) {
        endAttack(pet);
        return true;
    }
    return false;
}
