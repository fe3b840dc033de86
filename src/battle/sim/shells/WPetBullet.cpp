#include "battle/sim/shells/WPetBullet.h"

#include "battle/sim/BattleField.h"
#include "battle/sim/fighters/WHero.h"
#include "battle/sim/fighters/WPet.h"
#include "battle/sim/shells/ShellFlight.h"
#include "battle/sim/shells/ShellTurn.h"
#include "protocol/battle/BattleMessages.h"

#include <cmath>
#include <string>

eng::Ptr<WPetBullet> WPetBullet::buildPetBullet(b2Vec2 position, b2Vec2 direction,
                                                BattleField* layer, WPet* pet) {
    eng::Ptr<WPetBullet> shell = eng::Ptr<WPetBullet>::adopt(new WPetBullet);
    shell->setTag(kTag);
    if (pet) {
        eng::Ptr<zrQoxAnimation> bomb = zrQoxAnimationPool::sharedAnimationPool().animation(
            "pet" + std::to_string(pet->petSetNumber), "bomb", zrQoxEquipMap{}, true);
        if (bomb) {
            shell->addAnimationToDict(0, bomb.get());
            shell->setAnimation(0);
            shell->playRepeat();
        }
    }
    shell->layer = layer;
    shell->pet = pet;
    shell->direction = direction;
    shell->ownRadius = shell->contentSizeInPixels().width / 2;
    shell->target = wb::firstShotEnemy(layer);
    if (shell->target) {
        shell->targetRadius = shell->target->contentSizeInPixels().width / 2;
        const eng::Vec2 at = shell->target->positionInPixels();
        shell->targetPoint = b2Vec2(at.x, at.y);
    }
    shell->setPositionInPixels(eng::Vec2(position.x, position.y));
    if (WHero* current = wb::currentHero(layer)) shell->setFlipX(current->leftRight == 0);
    return shell;
}

void WPetBullet::onEnter() {
    zrQoxSprite::onEnter();
    scheduleUpdate();
}

void WPetBullet::onExit() {
    unscheduleUpdate();
    zrQoxSprite::onExit();
}

void WPetBullet::removeSelf() {
    if (removed_) return;
    removed_ = true;
    unscheduleUpdate();
    removeFromParent(true);
}

void WPetBullet::update(float dt) {
    if (removed_ || checkCollision()) return;
    const eng::Vec2 at = positionInPixels();
    setPositionInPixels(
        eng::Vec2(at.x + direction.x * kSpeed * dt, at.y + direction.y * kSpeed * dt));
}

bool WPetBullet::checkCollision() {
    if (removed_) return true;
    eng::Node* field = layer ? layer->fieldNode() : nullptr;
    const float width = field ? field->contentSizeInPixels().width : 0;
    const float height = layer ? layer->fieldHeight() : 0;
    const eng::Vec2 at = positionInPixels();
    const b2Vec2 here(at.x, at.y);

    if (target) {
        const float dx = targetPoint.x - here.x, dy = targetPoint.y - here.y;
        if (std::sqrt(dx * dx + dy * dy) <= targetRadius + ownRadius) {
            if (pet && !pet->isHaveEffectAnimation()) {
                target->SendMsgHurt(target->playerId, pet->damage, 0);
                WHero* current = wb::currentHero(layer);
                if (current && current->ctrlType != WHero::Remote) {
                    const bool guarded = target->treasureTurn == layer->m_roundNumber;
                    auto report = std::make_unique<BATTLE_Hurt>();
                    report->roomId = current->roomId;
                    report->playerId = current->playerId;
                    report->count = 1;
                    report->playerIds = {target->playerId};
                    report->hurtvalue = {guarded ? 0 : pet->damage};
                    report->skillRate = 0;
                    layer->sendRequest(std::move(report));
                }
            }
            removeSelf();
            return true;
        }
    }
    // A pet shell flies straight: one that misses upwards would never come back.
    if (wb::isOutOfMap(here, width, height, true) || (target && target->isOutOfScene)) {
        WPet* owner = pet;
        removeSelf();
        if (owner) owner->SendMsgToPet(kPetAttackEnd);
        return true;
    }
    return false;
}
