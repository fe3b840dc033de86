#pragma once
/// The shell a boss-map hero's shooting or plane pet throws at the first monster its hero's
/// shot hit this turn (see `PetShell`); it aims at the monster's aim point, then applies the
/// pet's damage and reports it.
#include "battle/sim/shells/PetShell.h"

class WBossPet;
class WChara;

class WBossPetBullet : public PetShell {
public:
    /// A pet shell at `position` flying along the unit vector `direction`. `byHeight`: the hit
    /// reach counts the target's height instead of its width (the plane pet's shell).
    static eng::Ptr<WBossPetBullet> buildPetBullet(b2Vec2 position, b2Vec2 direction,
                                                   BattleField* layer, WBossPet* pet,
                                                   bool byHeight = false);

    bool checkCollision() override;

    WBossPet* pet = nullptr;
    /// Not retained; looked up again by id before use.
    int targetId = -1;
    /// Set once the shell has dealt the pet's damage.
    bool hasHit = false;

private:
    WBossPetBullet() = default;
};
