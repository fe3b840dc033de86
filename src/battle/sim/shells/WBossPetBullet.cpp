#include "battle/sim/shells/WBossPetBullet.h"

#include "battle/sim/BattleField.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WChara.h"
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/fighters/WPet.h"
#include "battle/sim/shells/ShellFlight.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"

#include <cmath>
#include <string>

namespace {

/// The living monster with that battle id, or null.
WChara* monsterWithId(int id) {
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
    WChara* target = layer ? layer->getFirstShootedGuai() : nullptr;
    if (!target)
        for (const auto& hit : WBattleGlobal::shared().shotGuais)
            if (hit && !hit->isDead && !hit->isLeft) {
                target = hit.get();
                break;
            }
    if (target) {
        shell->targetId = target->battleId;
        const eng::Size size = target->contentSizeInPixels();
        shell->targetRadius = (byHeight ? size.height : size.width) / 2;
        const eng::Vec2 at = target->positionInPixels();
        const float rise = target->classValue() == 2 ? size.height / 2 : size.width / 2;
        shell->targetPoint = b2Vec2(at.x, at.y + rise);
    }
    shell->setPositionInPixels(eng::Vec2(position.x, position.y));
    if (WBossHero* owner = pet ? pet->getOwner() : nullptr) shell->setFlipX(owner->leftRight == 0);
    return shell;
}

void WBossPetBullet::onEnter() {
    zrQoxSprite::onEnter();
    scheduleUpdate();
}

void WBossPetBullet::onExit() {
    unscheduleUpdate();
    zrQoxSprite::onExit();
}

void WBossPetBullet::removeSelf() {
    if (removed_) return;
    removed_ = true;
    unscheduleUpdate();
    removeFromParent(true);
}

void WBossPetBullet::update(float dt) {
    if (removed_ || checkCollision()) return;
    const eng::Vec2 at = positionInPixels();
    setPositionInPixels(
        eng::Vec2(at.x + direction.x * kSpeed * dt, at.y + direction.y * kSpeed * dt));
}

bool WBossPetBullet::checkCollision() {
    if (removed_) return true;
    eng::Node* field = layer ? layer->fieldNode() : nullptr;
    const float width = field ? field->contentSizeInPixels().width : 0;
    const float height = layer ? layer->fieldHeight() : 0;
    const eng::Vec2 at = positionInPixels();
    const b2Vec2 here(at.x, at.y);

    if (WChara* target = monsterWithId(targetId)) {
        const float dx = targetPoint.x - here.x, dy = targetPoint.y - here.y;
        if (std::sqrt(dx * dx + dy * dy) <= targetRadius + ownRadius) {
            // With an effect name the pet's own effect deals the hit.
            if (pet && !pet->isHaveEffectAnimation()) {
                hasHit = true;
                target->SendMsgHurt(target->battleId, pet->damage, 0);
                WBossHero* owner = pet->getOwner();
                if (owner && owner->ctrlType != WChara::CtrlRemote) {
                    auto report = std::make_unique<BOSSMAPBATTLE_Hurt>();
                    report->roomId = WBattleGlobal::shared().roomId;
                    report->charaType = 0;
                    report->charaId = owner->battleId;
                    report->playerCount = 0;
                    report->guaiCount = 1;
                    report->guaiBattleIds = {target->battleId};
                    report->guaiHurtvalue = {pet->damage};
                    report->skillRate = 0;
                    layer->sendRequest(std::move(report));
                }
            }
            removeSelf();
            return true;
        }
    }
    // A pet shell flies straight: one that misses upwards would never come back.
    if (wb::isOutOfMap(here, width, height, true)) {
        WBossPet* owner = pet;
        removeSelf();
        if (owner) owner->SendMsgToPet(kPetAttackEnd);
        return true;
    }
    return false;
}
