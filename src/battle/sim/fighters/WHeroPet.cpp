// The hero's pet (built from the pairing's pet values, kept beside the hero) and the item
// loadout and combinations of a hero that this client plays by AI.
#include "battle/sim/WAICombination.h"
#include "battle/sim/fighters/HeroSteps.h"
#include "battle/sim/fighters/WHero.h"
#include "battle/sim/fighters/WPet.h"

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
    if (target) herosteps::initPetData(*this, *target, attack);
}

b2Vec2 WHero::getPetPosition() const {
    return herosteps::petPosition(*this);
}

void WHero::updatePetPosition() {
    herosteps::updatePetPosition(*this);
}

void WHero::updatePetOpacity() {
    herosteps::updatePetOpacity(*this);
}

void WHero::buildAiCombination() {
    herosteps::buildAiCombination(*this);
}
