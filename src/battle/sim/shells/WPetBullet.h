#pragma once
/// The shell a hero's pet throws after its hero's shot, at the first enemy that shot hit this
/// turn (see `PetShell`): it applies the pet's damage and reports it.
#include "battle/sim/shells/PetShell.h"

class WHero;
class WPet;

class WPetBullet : public PetShell {
public:
    /// A pet shell at `position` flying along the unit vector `direction`, aimed at the first
    /// enemy hit this turn. Without one it hits nothing and ends the pet's attack when it
    /// leaves the map.
    static eng::Ptr<WPetBullet> buildPetBullet(b2Vec2 position, b2Vec2 direction,
                                               BattleField* layer, WPet* pet);

    bool checkCollision() override;

    WPet* pet = nullptr;
    WHero* target = nullptr;

protected:
    WPetBullet() = default;
};
