/*
 * Connects six entries of the navigation table to the static scene factories of the pet classes.
 * Each lambda passes the caller's tag on unchanged. A scene is requested only when its entry is
 * invoked, not while the table is filled.
 */
#include "app/PetScreens.h"

#include "core/Navigation.h"
#include "engine/Scene.h"
#include "pets/PetCenter.h"
#include "pets/PetCulture.h"
#include "pets/PetInheritance.h"
#include "pets/PetTraining.h"
#include "pets/Scene_CallPet.h"
#include "pets/Scene_SelectPet.h"

namespace pq {

void fillPetScreens() {
    Navigation& nav = navigation();
    nav.selectPet.fill([](int tag) { return Scene_SelectPet::scene(tag); });
    nav.callPet.fill([](int tag) { return Scene_CallPet::scene(tag); });
    nav.petCenter.fill([](int tag) { return PetCenter::scene(tag); });
    nav.petInheritance.fill([](int tag) { return PetInheritance::scene(tag); });
    nav.petTraining.fill([](int tag) { return PetTraining::scene(tag); });
    nav.petCulture.fill([](int tag) { return PetCulture::scene(tag); });
}

} // namespace pq
