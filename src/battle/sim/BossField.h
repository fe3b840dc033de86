#pragma once
/// What the boss-map bodies (players, monsters, bosses, their pets and shells) see of the boss-map
/// battle layer beyond the common battlefield: the battle's fighter lists, the internal events
/// they queue for the layer, the character lookups and counts, the aim helpers under the layer's
/// shell gravity and wind, the story bubbles, the camera, the turn timer and monster icon of the
/// heads-up display, the name plates of the overlay and the twin bosses' power cycle and shield.
/// A body reaches it through `BattleField::bossField()` (null on every other layer) and never
/// includes a scene. UI thread only.
#include "engine/Ref.h"

#include <box2d/b2_math.h>

#include <memory>
#include <string>
#include <vector>

class WChara;
class WBossHero;
class WBossPet;
struct BOSSMAPBATTLE_OtherBuildGuai;
namespace eng {
class Node;
}

class BossField {
public:
    /// The layer's internal event codes (queue 0 unless noted).
    enum Event {
        EvMove = 0,
        EvDeath = 1,
        EvSkillUse = 2,
        EvShoot = 3,
        EvFly = 4,
        EvBigSkill = 5,
        EvPass = 6,
        EvNewRound = 7,
        /// Queue 1: an angry-value update.
        EvAngryValue = 8,
        EvEndOfTurn = 9,
        EvGameOver = 10,
        EvReborn = 11,
        EvPlayerLost = 12,
        EvBuildGuai = 13,
        EvTransform = 14,
        EvPetMelee = 15,
        EvPetShoot = 16,
        EvPetPlane = 17,
        EvNormal = 18,
        EvReturnCamera = 19,
        EvFollowShells = 20,
        EvFollowFlyer = 21,
        EvCentreOnActor = 22,
        EvZoomOut = 23,
        EvBossCamera = 24,
        EvMonsterPhase = 25,
        EvZoomToTarget = 27,
        EvPowerUpCamera = 28,
        EvShieldOn = 29,
        EvShieldOff = 30,
        EvBubble = 31,
        EvZoomOutView = 32,
        EvCentrePause = 33,
        /// A monster's relayed melee attack that waits behind its relayed move.
        EvNearAttack = 34,
    };

    /// Seconds a story bubble stays.
    static constexpr float kBubbleTime = 4.0f;

    virtual ~BossField() = default;

    // The fighters ---------------------------------------------------------------------------
    /// The battle record's own lists (the layer retains them): what is added to or removed from
    /// the battle is seen here at once. Monsters with battle id -1 are waiting templates.
    virtual std::vector<eng::Ptr<WBossHero>>& bossHeroes() = 0;
    virtual std::vector<eng::Ptr<WChara>>& bossMonsters() = 0;

    // Events a body queues for the layer -----------------------------------------------------
    /// The current character shoots from `start` with `velocity`; a boss passes -99 or -100 as
    /// `facing` for its great explosions (the camera then watches the hero they threaten).
    virtual void SendMsgShoot(b2Vec2 start, b2Vec2 velocity, int facing) = 0;
    /// The current character flies.
    virtual void SendMsgFly(b2Vec2 start, b2Vec2 velocity, int facing) = 0;
    /// Back to the input state (the actor may act again).
    virtual void SendMsgNormal() = 0;
    /// The camera zooms out to the whole field and stays there (the game over).
    virtual void SendMsgZoomOut() = 0;
    /// The camera zooms to the character with that battle id, then back to input.
    virtual void SendMsgZoomToTarget(int battleId) = 0;
    /// The layer's zoom-out view: scales towards the smallest zoom, centres on the map, then,
    /// after a second, ends the current event and goes back to input.
    virtual void SendMsgZoomOutView() = 0;
    /// The same pause on the map's centre under another code.
    virtual void SendMsgCentrePause() = 0;
    /// A relayed summon: the summoning boss speaks, then the summoner builds every entry.
    /// The layer takes the message.
    virtual void SendMsgBuildGuai(std::unique_ptr<BOSSMAPBATTLE_OtherBuildGuai> message) = 0;
    /// Every living hero gets (and later loses) the twins' shield.
    virtual void SendMsgPlayerGetShield() = 0;
    virtual void SendMsgPlayerLossShield() = 0;
    /// The current action is over: ends the layer's current event and shows the turn timer.
    virtual void CurActionOver() = 0;

    // Lookups and counts ---------------------------------------------------------------------
    /// The character that owns the turn (hero or monster), or null (also in the monster phase).
    virtual WChara* GetCurrentChara() const = 0;
    /// The previous turn's owner, or null.
    virtual WChara* GetOldChara() const = 0;
    /// The turn owner when it is a hero / a monster; else null.
    virtual WBossHero* getCurrentHero() const = 0;
    virtual WChara* getCurrentGuai() const = 0;
    /// The current hero's pet, or null.
    virtual WBossPet* GetCurrentPet() const = 0;
    /// The first hero, else the first monster, with that battle id; null when none matches or
    /// no character owns the turn.
    virtual WChara* GetCharaById(int battleId) const = 0;
    /// The first monster of a battle id other than -1 with that boss kind (1 boss 1, 2 boss 2-1,
    /// 4 and 5 the twins, 7 boss 4, 8 boss 5, 9 boss 6), or the world boss; null if none.
    virtual WChara* getBossOfKind(int bossKind) const = 0;
    virtual WChara* getWorldBoss1() const = 0;
    WChara* getBoss1() const { return getBossOfKind(1); }
    WChara* getBoss2_1() const { return getBossOfKind(2); }
    WChara* getBoss31() const { return getBossOfKind(4); }
    WChara* getBoss32() const { return getBossOfKind(5); }
    WChara* getBoss4() const { return getBossOfKind(7); }
    WChara* getBoss5() const { return getBossOfKind(8); }
    WChara* getBoss6() const { return getBossOfKind(9); }
    /// Living plain monsters (boss kind -1, with a battle id): all of them, melee (AI mode 2)
    /// and ranged (AI mode 1).
    virtual int getGuaiCount() const = 0;
    virtual int getMeleeGuaiCount() const = 0;
    virtual int getRangedGuaiCount() const = 0;
    /// The turn's first shot monster stands right of the current hero's pet.
    virtual bool getCurrentPetShootFace() const = 0;
    /// Whether the current hero's pet attacks this turn's first shot monster.
    virtual bool isPetAttack() const = 0;
    /// The round counter (raised at every new whole round).
    virtual int roundNumber() const = 0;
    /// The battle's game over has been played.
    virtual bool bossGameOver() const = 0;
    /// A child of the layer by tag (tag 1001 is boss 4's tornado), or null.
    virtual eng::Node* childByTag(int tag) const = 0;

    // Aiming under the layer's shell gravity plus wind ---------------------------------------
    /// The launch power along the unit direction `direction` that carries a shell from `start`
    /// through `target`; false when the direction cannot reach it (or the result is not finite).
    virtual bool getStartSpeedPowerWithSpeedNormal(b2Vec2 direction, b2Vec2 start, b2Vec2 target,
                                                   float& power) const = 0;
    /// A unit launch direction between the straight line to the target and straight against the
    /// acceleration (divisor 2 or 3 from the local generator); the second form is its mirror.
    virtual bool getStartSpeedNormal(b2Vec2 start, b2Vec2 target, b2Vec2& direction) const = 0;
    virtual bool getStartSpeedNormal2(b2Vec2 start, b2Vec2 target, b2Vec2& direction) const = 0;
    /// A drop point on the terrain derived from `seed` (the same on every client).
    virtual b2Vec2 getRandPosition(int seed) const = 0;

    // Presentation ---------------------------------------------------------------------------
    /// Shows `text` in the first / second story bubble for four seconds. Fixed: at (x, y + 250),
    /// or near the current character for a zero coordinate; not fixed: beside the current
    /// character (nothing without one).
    virtual void storyTalk(const std::string& text, float x, float y, bool layoutA, bool layoutB,
                           bool fixed) = 0;
    virtual void storyTalk2(const std::string& text, float x, float y, bool layoutA, bool layoutB,
                            bool fixed) = 0;
    /// A text that replaces the next first-bubble line.
    virtual void setPendingTalk(const std::string& text) = 0;
    /// The camera bounce at a point (not restarted for the point it already bounces at).
    virtual void setSpring(b2Vec2 point) = 0;
    /// Makes `point` the last bounce's point without bouncing (a shell that passes through).
    virtual void setLastBounceTarget(b2Vec2 point) = 0;
    /// Camera steps: centre a layer point (speed factor; true on arrival), and one step towards
    /// a scale and point (true on arrival).
    virtual bool centerOnPoint(b2Vec2 point, float factor) = 0;
    virtual bool zoomToScaleAndPoint(float scale, b2Vec2 point, float rate) = 0;
    /// The battle zoom (the camera's minimum plus 0.6 of its span).
    virtual float defaultScale() const = 0;
    /// Shows (setting the turn time left: 3 s for a monster turn, 8 s for boss 6 behind its
    /// tide shield, 20 s for a hero) or hides the turn timer.
    virtual void showTimer(bool visible) = 0;
    /// The heads-up display shows this monster as the current target icon.
    virtual void setHudMonsterIcon(WChara* monster) = 0;
    /// Name plates on the overlay that does not scale with the camera.
    virtual void pushName(WChara* character) = 0;
    virtual void deleteName(WChara* character) = 0;

    // The twin bosses ------------------------------------------------------------------------
    /// After a hit-point update that hurt a hero: may start the twins' power-up.
    virtual void castBoss3Skill() = 0;
    /// Ends the current event, queues the power-up camera and dims the scene.
    virtual void Boss3GettingAnim() = 0;
    /// Shows or ends the power source and its beams.
    virtual void castBoss31Skill_PowerUp(bool on) = 0;
    /// Called by each twin when its gathering animation ends; at the second call the boss-turn
    /// camera follows.
    virtual void Boss3GetPowerEnd() = 0;
    /// Shows (full hit points, placed from the turn's numbers) or hides the twins' shield body.
    virtual void showBoss3Shield(bool visible) = 0;
    /// Boss 3-2's swap: every listed hero drops to a point drawn from the turn's numbers.
    virtual void castBoss32Skill_ChangePos(const std::vector<WBossHero*>& heroes) = 0;
    /// The shield body (null before its first use).
    virtual WChara* boss3Shield() const = 0;
};
