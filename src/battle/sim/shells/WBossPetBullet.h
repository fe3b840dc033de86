#pragma once
/// The shell a boss-map hero's shooting or plane pet throws at the first monster its hero's
/// shot hit this turn. Like the player-versus-player pet shell it has no motion part: it flies
/// straight at 500 pixels a second by the frame time and hits when it comes close enough to the
/// monster's aim point; then it applies the pet's damage and reports it.
#include "spritekit/zrQoxSprite.h"

#include <box2d/b2_math.h>

class BattleField;
class WBossPet;
class WChara;

class WBossPetBullet : public zrQoxSprite {
public:
    static constexpr int kTag = 5;
    static constexpr float kSpeed = 500.0f;
    /// The pet's event that ends its attack.
    static constexpr int kPetAttackEnd = 22;

    /// A pet shell at `position` flying along the unit vector `direction`. `byHeight`: the hit
    /// reach counts the target's height instead of its width (the plane pet's shell).
    static eng::Ptr<WBossPetBullet> buildPetBullet(b2Vec2 position, b2Vec2 direction,
                                                   BattleField* layer, WBossPet* pet,
                                                   bool byHeight = false);

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    /// The hit and leave tests of one frame; true when the shell removed itself.
    bool checkCollision();
    bool isRemoved() const { return removed_; }

    BattleField* layer = nullptr;
    WBossPet* pet = nullptr;
    /// Not retained; looked up again by id before use.
    int targetId = -1;
    b2Vec2 direction{0, 0};
    float ownRadius = 0;
    float targetRadius = 0;
    b2Vec2 targetPoint{0, 0};
    /// Set once the shell has dealt the pet's damage.
    bool hasHit = false;

private:
    WBossPetBullet() = default;
    void removeSelf();
    bool removed_ = false;
};
