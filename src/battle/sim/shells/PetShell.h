#pragma once
/// What the pet shells of both battles are alike: a sprite with the bomb of its pet's set that
/// has no motion part. It flies straight along a unit direction at 500 pixels a second by the
/// frame time until its battle's hit and leave tests say it is done, hits when it comes close
/// enough to its target's aim point, and ends its pet's attack when it leaves the map.
#include "spritekit/zrQoxSprite.h"

#include <box2d/b2_math.h>

class BattleField;
class WPetBody;

class PetShell : public zrQoxSprite {
public:
    /// The battle layer's tag for pet shells.
    static constexpr int kTag = 5;
    /// Pixels a second.
    static constexpr float kSpeed = 500.0f;
    /// The pet's event that ends its attack.
    static constexpr int kPetAttackEnd = 22;

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    /// The hit and leave tests of one frame; true when the shell removed itself.
    virtual bool checkCollision() = 0;

    bool isRemoved() const { return removed_; }

    BattleField* layer = nullptr;
    b2Vec2 direction{0, 0};
    float ownRadius = 0;
    float targetRadius = 0;
    b2Vec2 targetPoint{0, 0};

protected:
    PetShell() = default;
    /// Shows the bomb of the pet's set (none without a pet) and takes the layer, the direction
    /// and the shell's own reach.
    void launch(const WPetBody* pet, BattleField* field, b2Vec2 along);
    /// Where the shell is now.
    b2Vec2 here() const;
    /// Whether the shell has come close enough to the target's aim point.
    bool reachedTarget() const;
    /// Whether it left the map; upwards too, since a straight shell would never come back.
    bool leftMap() const;
    void removeSelf();
    /// Removes the shell and ends its pet's attack.
    void endAttack(WPetBody* pet);

    bool removed_ = false;
};
