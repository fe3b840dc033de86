#pragma once
// A pet on stage beside its owner, on either kind of test battlefield: the owner's pet built and
// placed, the frames until its attack is done, and the pet shells in flight.
#include "battle/sim/fighters/WPet.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace pettest {

/// `Field` is the battlefield test (it holds `field`), `Owner` the hero kind and `kShellTag`
/// the tag of that battle's pet shells.
template <typename Field, typename Owner, int kShellTag>
class PetStage : public Field {
protected:
    eng::Director& director = eng::Director::instance();
    eng::Ptr<eng::Scene> scene;
    Owner* owner = nullptr;

    void SetUp() override {
        director.reset();
        Field::SetUp();
        placeFighters();
        scene = eng::Scene::create();
        scene->addChild(this->field);
        director.runWithScene(scene);
        director.mainLoop();
    }
    void TearDown() override {
        if (owner) owner->pet.reset();
        Field::TearDown();
        director.reset();
    }
    /// Puts the owner (and whom its pet attacks) on the field before it goes on stage.
    virtual void placeFighters() = 0;

    template <typename Pet>
    Pet* givePet(const char* effect = "") {
        owner->petEffectName = effect;
        eng::Ptr<Pet> pet = Pet::buildPet(owner);
        owner->pet = pet;
        this->field->addChild(pet.get());
        owner->updatePetPosition();
        return pet.get();
    }
    /// Runs frames until the pet's status is `Done` (or a limit); the frames it took.
    int untilDone(WPetBody* pet, int limit = 600) {
        for (int frame = 0; frame < limit; ++frame) {
            director.mainLoop();
            if (pet->getRunStatus() == WPetBody::Done) return frame;
        }
        return -1;
    }
    int petShells() const {
        int n = 0;
        for (const auto& child : this->field->children())
            n += child->tag() == kShellTag;
        return n;
    }
};

} // namespace pettest
