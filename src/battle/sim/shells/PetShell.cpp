/*
 * Carries a pet's shell from launch to removal. The launch sets the picture, the flight data and
 * the shell's own reach; after that each frame asks the battle's own collision test first and
 * moves the shell only when that test let it live. Entering and leaving the scene switch the frame
 * updates on and off.
 */
#include "battle/sim/shells/PetShell.h"

#include "battle/sim/BattleField.h"
#include "battle/sim/fighters/WPet.h"
#include "battle/sim/shells/ShellFlight.h"
#include "engine/Node.h"
#include "spritekit/zrQoxAnimationPool.h"

#include <cmath>
#include <string>

void PetShell::launch(const WPetBody* pet, BattleField* field, b2Vec2 along) {
    setTag(kTag);
    if (pet) {
        eng::Ptr<zrQoxAnimation> bomb = zrQoxAnimationPool::sharedAnimationPool().animation(
            "pet" + std::to_string(pet->petSetNumber), "bomb", zrQoxEquipMap{}, true);
        if (bomb) {
            addAnimationToDict(0, bomb.get());
            setAnimation(0);
            playRepeat();
        }
    }
    layer = field;
    direction = along;
    // Half the picture's width: one 40 pixels wide reaches 20 pixels.
    ownRadius = contentSizeInPixels().width / 2;
}

void PetShell::onEnter() {
    zrQoxSprite::onEnter();
    scheduleUpdate();
}

void PetShell::onExit() {
    unscheduleUpdate();
    zrQoxSprite::onExit();
}

void PetShell::removeSelf() {
    if (removed_) return;
    removed_ = true;
    unscheduleUpdate();
    removeFromParent(true);
}

void PetShell::endAttack(WPetBody* pet) {
    // Only the parameter is used after the removal, which may drop the last reference to the
    // shell.
    removeSelf();
    if (pet) pet->SendMsgToPet(kPetAttackEnd);
}

void PetShell::update(float dt) {
    if (removed_ || checkCollision()) return;
    const eng::Vec2 at = positionInPixels();
    setPositionInPixels(
        eng::Vec2(at.x + direction.x * kSpeed * dt, at.y + direction.y * kSpeed * dt));
}

b2Vec2 PetShell::here() const {
    const eng::Vec2 at = positionInPixels();
    return b2Vec2(at.x, at.y);
}

bool PetShell::reachedTarget() const {
    const b2Vec2 at = here();
    const float dx = targetPoint.x - at.x, dy = targetPoint.y - at.y;
    // Both reaches add up: with 30 for the target and 20 for the shell, a distance of 50 already
    // hits.
    return std::sqrt(dx * dx + dy * dy) <= targetRadius + ownRadius;
}

bool PetShell::leftMap() const {
    eng::Node* field = layer ? layer->fieldNode() : nullptr;
    // Without a field the map counts as 0 wide, so only the side margins are left.
    const float width = field ? field->contentSizeInPixels().width : 0;
    const float height = layer ? layer->fieldHeight() : 0;
    return wb::isOutOfMap(here(), width, height, true);
}
