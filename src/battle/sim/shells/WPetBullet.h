#pragma once
/// The shell a hero's pet throws after its hero's shot, at the first enemy that shot hit this
/// turn. It has no motion part: it flies straight at 500 pixels a second by the frame time,
/// hits when it comes close enough to its target, applies the pet's damage and reports it.
#include "spritekit/zrQoxSprite.h"

#include <box2d/b2_math.h>

class BattleField;
class WHero;
class WPet;

class WPetBullet : public zrQoxSprite {
public:
    /// The battle layer's tag for pet shells.
    static constexpr int kTag = 5;
    /// Pixels a second.
    static constexpr float kSpeed = 500.0f;
    /// The pet's event that ends its attack.
    static constexpr int kPetAttackEnd = 22;

    /// A pet shell at `position` flying along the unit vector `direction`, aimed at the first
    /// enemy hit this turn. Without one it hits nothing and ends the pet's attack when it
    /// leaves the map.
    static eng::Ptr<WPetBullet> buildPetBullet(b2Vec2 position, b2Vec2 direction,
                                               BattleField* layer, WPet* pet);

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    /// The hit and leave tests of one frame; true when the shell removed itself.
    virtual bool checkCollision();

    bool isRemoved() const { return removed_; }

    BattleField* layer = nullptr;
    WPet* pet = nullptr;
    WHero* target = nullptr;
    b2Vec2 direction{0, 0};
    float ownRadius = 0;
    float targetRadius = 0;
    b2Vec2 targetPoint{0, 0};

protected:
    WPetBullet() = default;
    void removeSelf();

    bool removed_ = false;
};
