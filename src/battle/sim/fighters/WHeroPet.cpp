// The hero's pet (built from the pairing's pet values, kept beside the hero) and the item
// loadout and combinations of a hero that this client plays by AI.
#include "battle/sim/WAICombination.h"
#include "battle/sim/fighters/WHero.h"
#include "battle/sim/fighters/WPet.h"

namespace {

constexpr float kPetRise = 60, kPetSide = 60, kLargePetSide = 100;

} // namespace

void WHero::buildPet() {
    if (!isHavePet()) return;
    switch (petType) {
    case WPetBody::Melee: pet = WAttackPet::buildPet(this); break;
    case WPetBody::Plane: pet = WPlanePet::buildPet(this); break;
    case WPetBody::Shooting: pet = WShootPet::buildPet(this); break;
    default: break;
    }
}

void WHero::initPetData(WPet* target) {
    if (!target) return;
    target->petNumber = petKind;
    target->petKind = petType;
    target->petSetNumber = petSetNumber;
    target->effectName = petEffectName;
    target->damage = WPetBody::damageFor(attack, petRatio, petSetNumber);
    target->shotsPerAttack = 1;
    target->shotsLeft = 1;
}

b2Vec2 WHero::getPetPosition() const {
    const float side = petKind == 15 || petKind == 16 ? kLargePetSide : kPetSide;
    const eng::Vec2 at = position();
    return b2Vec2(leftRight == 1 ? at.x - side : at.x + side, at.y + kPetRise);
}

void WHero::updatePetPosition() {
    if (!isHavePet() || !pet || !pet->followsOwner) return;
    pet->SetLeftRight(leftRight);
    const b2Vec2 at = getPetPosition();
    pet->setPosition(at.x, at.y);
    pet->setOpacity(opacity());
}

void WHero::updatePetOpacity() {
    if (!isHavePet() || !pet) return;
    pet->setOpacity(opacity());
    pet->ownerInvisible = isHide;
}

void WHero::buildAiCombination() {
    aiIndex = aiIndex % 3;
    const auto table = aicombo::table(aicombo::tableFor(aiIndex));
    aiCombination.rowItems2.clear();
    aicombo::fill(aiCombination, table);
    for (int row = 0; row < 2; ++row) {
        const auto& items = row == 0 ? aiCombination.rowItems1 : aiCombination.rowItems2;
        for (int j = 0; j < 4; ++j) {
            WBItem& slot = itemSlots[4 * row + j];
            slot.itemId = j < int(items.size()) ? items[j] : CAICombination::kEnd;
            slot.state = 1;
        }
        itemSlots[4 * row + 3].state = -1;
    }
}
