#pragma once
/// The shell of boss-map and world-boss battles, fired by boss-map heroes and by monsters. It
/// flies like the player-versus-player shell (one fixed step a frame under the layer's gravity
/// and wind, or homing, or straight), can hit heroes and monsters, and carries the switches the
/// boss scripts set after building it: ignore the terrain, pass through what it hits, deal a
/// fixed damage, spare the monsters, hit heroes within its whole blast radius, or drop a new
/// monster where it explodes. Its blast damage follows the boss-map rules (no floor, 10 or less
/// becomes 1, falloff only on ordinary targets, the boss and twin factors).
#include "battle/sim/WMover.h"
#include "battle/sim/shells/BlastDamage.h"
#include "spritekit/zrQoxSprite.h"

#include <cstdint>
#include <vector>

class BattleField;
class BossField;
class WChara;
class WTreasure;
namespace eng {
class Label;
}

class WBossBullet : public zrQoxSprite, public WMover {
public:
    /// The battle layer recognises shells among its children by this tag.
    static constexpr int kTag = 2;
    static constexpr float kScale = 0.7f;
    /// Shell kinds.
    enum Kind { Normal = -1, FreezeHeroes = 0, Guided = 1, FreezeMonsters = 2 };
    /// Flight modes.
    enum Flight { Ballistic = 0, Homing = 1, Straight = 2 };
    /// Animation ids: flight (repeated), blast and freeze burst (once).
    enum Anim { AnimFly = 0, AnimBlast = 1, AnimFreeze = 2 };
    /// The weapon-skill type whose blasts use the layer's alternative crater and a wide blast.
    static constexpr int kSkillWideBlast = 11;
    /// The weapon-skill type whose factor travels with the damage report.
    static constexpr int kSkillLifeReport = 7;
    static constexpr int kSoundBlast = 14;
    /// Any blast damage of this much or less becomes 1.
    static constexpr int kLeastDamage = 10;

    /// A shell at `position` with `velocity` (pixels, pixels a frame) fired by `shooter` (a
    /// boss-map hero or a monster; may be null). `alternative` flies with the shooter's second
    /// look, `straight` flies without gravity and wind, `noDamage` explodes without damage; with
    /// `dropTemplate` a clone of that monster with `dropBattleId` appears where it explodes;
    /// `animation` replaces the shooter's flight look.
    static eng::Ptr<WBossBullet> buildBullet(b2Vec2 position, b2Vec2 velocity, BattleField* layer,
                                             WChara* shooter, int damage, int radius,
                                             bool alternative = false, bool straight = false,
                                             bool noDamage = false, WChara* dropTemplate = nullptr,
                                             int dropBattleId = 0,
                                             zrQoxAnimation* animation = nullptr);

    ~WBossBullet() override;

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    /// Applies the blast at `point` (the layer's node space).
    virtual void calcHurt(b2Vec2 point);
    /// The flight step of one frame.
    virtual void checkCollision();
    /// The blast at `point`: crater, damage, blast animation.
    virtual void explode(b2Vec2 point);

    /// The damage for `target` at `distance` pixels from the blast to its edge; at least 1.
    int getHurt(int distance, const WChara* target) const;
    /// A direct hit on a hero or a monster this frame.
    bool checkCollisionHero();
    /// The treasure the shell touches, or null.
    WTreasure* checkCollisionTreasure();
    /// A circle against a character's hit shape (its rectangles, or its centre circle).
    bool CircleRectOverLap(b2Vec2 point, float radius, const WChara* character,
                           float charRadius) const;
    /// Decides whether a direct hit on `hero` leaves the terrain untouched.
    void checkIsReduceBury(const WChara* hero);
    /// Turns the shell into a homing shell when the rule allows.
    void checkChangeToTrack();
    /// Orientation, leaving the map, sprite position.
    void updateBulletPosition();
    /// Clones the monster to drop where the shell exploded; the new monster or null.
    WChara* buildGuai();

    bool isFlying() const { return !exploded_; }
    /// Whether the shell has removed itself; nothing touches it afterwards.
    bool isRemoved() const { return removed_; }

    BattleField* layer = nullptr;
    /// Held: a monster that fires and dies leaves the field while its shells still fly.
    eng::Ptr<WChara> shooter;
    int baseDamage = 0;
    float blastRadius = 0;
    int shellKind = Normal;
    /// A hero's shot kind above 1; nothing reads it on boss maps.
    int specialKind = 0;
    int facesFlight = 0;
    bool isNoDamage = false;
    /// The template of the monster to drop.
    eng::Ptr<WChara> dropTemplate;
    int dropBattleId = 0;
    bool sparesMonsters = false;
    bool isNoCrater = false;
    bool dealsDamage = true;
    bool ignoresTerrain = false;
    bool explodesOnHit = true;
    int passHitsLeft = 1;
    bool fixedDamage = false;
    bool wideDirectHit = false;
    int flightMode = Ballistic;
    float elapsedTime = 0;
    float frameCounter = 0;
    eng::Ptr<WChara> homingTarget;
    eng::Ptr<zrQoxSprite> followEffect;
    eng::Ptr<eng::Label> heightLabel;

protected:
    WBossBullet();
    /// The motion part and sprite placed at `position` flying with `velocity`.
    void place(b2Vec2 position, b2Vec2 velocity);
    /// Removes the shell from the layer; the caller returns at once.
    void removeSelf();
    BossField* bossField() const;
    float fieldWidth() const;
    float fieldHeight() const;
    /// The shooter's values for the blast arithmetic.
    wb::ShooterStats shooterStats() const;
    /// Reports one blast's damage (ids and damages of heroes and monsters) when there is a
    /// shooter and something was counted.
    void reportHurt(const std::vector<int32_t>& heroIds, const std::vector<int32_t>& heroDamages,
                    const std::vector<int32_t>& monsterIds,
                    const std::vector<int32_t>& monsterDamages);
    /// The hurt event on one hit character with the shooter's id and label kind.
    void hurtWithShooter(WChara* target, int damage);
    /// Shown over the screen while the shell is above it.
    void placeHeightLabel();

    bool removed_ = false;
    bool exploded_ = false;
};
