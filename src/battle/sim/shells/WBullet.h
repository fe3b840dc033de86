#pragma once
/// The shell of player-versus-player and tutorial battles: one projectile fired by a hero (or
/// by the tutorial monster), advanced one fixed step a frame under the layer's gravity and
/// wind. It may turn into a homing shell, hits the terrain, a hero or the tutorial monster,
/// opens a treasure it touches, and on a hit cuts its crater, applies its blast damage, plays
/// its blast once and removes itself. While it is above the screen a label says how high.
/// Every client builds the same shells from the same shot and gets the same flight and damage.
#include "battle/sim/WMover.h"
#include "battle/sim/shells/BlastDamage.h"
#include "spritekit/zrQoxSprite.h"

#include <cstdint>
#include <vector>

class BattleField;
class WHero;
class WChara;
class WTreasure;
class WImage;
struct CraterMask;
namespace eng {
class Label;
class Sprite;
} // namespace eng

class WBullet : public zrQoxSprite, public WMover {
public:
    /// The battle layer recognises shells among its children by this tag.
    static constexpr int kTag = 2;
    static constexpr float kScale = 0.7f;
    /// A monster's shell always blasts this wide.
    static constexpr float kMonsterBlastRadius = 300.0f;

    /// Shell kinds.
    enum Kind { Normal = -1, Freezing = 0, Guided = 1, TreasureMarked = 2 };
    /// Special kinds (a hero's shot kind above 1).
    enum Special { NoSpecial = 0, SpecialPlain = 2, SpecialStun = 3, SpecialPushBack = 4 };
    /// Animation ids: flight (repeated), blast and freeze burst (once).
    enum Anim { AnimFly = 0, AnimBlast = 1, AnimFreeze = 2 };
    /// The weapon-skill type whose blasts use the layer's alternative crater and a wide blast.
    static constexpr int kSkillWideBlast = 11;
    /// Defensive weapon-skill types and the defence reactions they leave on the shell.
    static constexpr int kGuardFree = 17, kGuardAbsorb = 18, kGuardImmune = 19;
    static constexpr int kSoundBlast = 14;

    /// A hero's shell at `position` with `velocity` (pixels, pixels a frame).
    static eng::Ptr<WBullet> buildBullet(b2Vec2 position, b2Vec2 velocity, BattleField* layer,
                                         WHero* hero, int damage, int radius, bool isBigSkill);
    /// A monster's shell: no shooter, blast radius 300 whatever `radius` says.
    static eng::Ptr<WBullet> buildGuaiBullet(b2Vec2 position, b2Vec2 velocity, BattleField* layer,
                                             WChara* monster, int damage, int radius,
                                             bool alternative);

    ~WBullet() override;

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    /// The flight step of one frame.
    virtual void checkCollision();
    /// A direct hit on a hero this frame (never in the first three frames, never the shooter).
    bool checkCollisionHero();
    /// The treasure the shell touches, or null.
    WTreasure* checkCollisionTreasure();
    /// A circle against a character's hit shape (its rectangles, or its centre circle).
    bool CircleRectOverLap(b2Vec2 point, float radius, eng::Node* character, float charRadius);
    /// Decides whether a direct hit on `hero` leaves the terrain untouched.
    void checkIsReduceBury(WHero* hero);
    /// Turns the shell into a homing shell when the rule allows.
    void checkChangeToTrack();
    /// Applies the blast at `point` (the layer's node space).
    void calcHurt(b2Vec2 point);
    /// The damage for `hero` at `distance` pixels from the blast to its edge.
    int getHurt(int distance, WHero* hero);

    /// Whether the shell is still flying (it has not exploded).
    bool isFlying() const { return !exploded_; }
    /// Whether the shell has removed itself; nothing touches it afterwards.
    bool isRemoved() const { return removed_; }

    BattleField* layer = nullptr;
    WHero* shooter = nullptr;
    WChara* ownerMonster = nullptr;
    int baseDamage = 0;
    float blastRadius = 0;
    int shellKind = Normal;
    int specialKind = NoSpecial;
    int defenceReaction = 0;
    bool isCutCrater = true;
    bool isHomingAllowed = false;
    int facesFlight = 0;
    float elapsedTime = 0;
    float frameCounter = 0;
    bool isNoCrater = false;
    bool isHoming = false;
    WHero* homingTarget = nullptr;
    eng::Ptr<zrQoxSprite> followEffect;
    eng::Ptr<eng::Label> heightLabel;
    bool isTeachMarker = true;

protected:
    WBullet();
    /// The motion part and sprite placed at `position` flying with `velocity`.
    void place(b2Vec2 position, b2Vec2 velocity);
    /// The blast at `point`: defence skills, crater, damage, blast animation.
    void explode(b2Vec2 point);
    /// Orientation, height label, leaving the map, sprite position.
    void presentFlight();
    void placeHeightLabel();
    /// Removes the shell from the layer; the caller returns at once.
    void removeSelf();
    /// The blast's shooter values.
    wb::ShooterStats shooterStats() const;
    /// The layer's content width in pixels: the map's width.
    float fieldWidth() const;
    /// The tutorial monster's hit rectangles against the blast circle.
    void hitTutorialMonster(b2Vec2& sum, int& hits);
    /// Gives a touched chest to the hero whose turn it is and takes it off the map.
    void openTreasure(WTreasure* treasure);

    bool removed_ = false;
    // Set by the blast: the shell no longer moves and goes once its blast has played (also
    // when it has no blast animation to play).
    bool exploded_ = false;
};
