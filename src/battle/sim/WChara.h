#pragma once
/// The base of every character of a boss-map battle: the boss-map players and every monster,
/// boss, boss pet and treasure chest. An animated tile sprite and a battle body at once, it holds
/// the character's stats, shot properties and weapon-skill state, its loadout, its hit
/// rectangles and the two event queues through which the battle layer and the character itself
/// drive its actions. The event producers are virtual, so the layer and the monster AI drive any
/// character alike; each subclass makes its own events and plays them by the queue rule here.
#include "battle/sim/WBEvent.h"
#include "battle/sim/WBItem.h"
#include "battle/sim/WMover.h"
#include "engine/Geometry.h"
#include "spritekit/zrQoxSprite.h"

#include <box2d/b2_math.h>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BattleField;
class WBWeaponSkill;
class WImage;
class WShopCharacter;
struct CraterMask;
namespace eng {
class Animation;
}

class WChara : public zrQoxSprite, public WMover {
public:
    /// 0 a boss-map player, 1 a monster.
    enum CharaType { Player = 0, Monster = 1 };
    /// 0 the local player's character, 1 replayed from the server, 2 played by AI on this client.
    enum CtrlType { CtrlLocal = 0, CtrlRemote = 1, CtrlAi = 2 };
    /// The lasting effects that other characters' weapon skills put on this one.
    enum EffectType {
        EffectNone = -1,
        EffectBurn = 4,
        EffectFatigue = 5,
        EffectGravity = 6,
        EffectSeal = 8
    };
    /// The special shell modes of the current shot.
    enum BulletKind { BulletPlain = -1, BulletFreeze = 0, BulletHoming = 1, BulletSkill = 2 };
    /// The event codes every character shares for a death and a hurt.
    static constexpr int kEventDeath = 6, kEventHurt = 7;
    /// Reborn: 13 for players, 12 for monsters.
    static constexpr int kEventRebornPlayer = 13, kEventRebornMonster = 12;
    /// Hit label kinds answered by `getCurCriticalType`.
    enum CriticalLabel { CriticalNone = 0, CriticalNormal = 1, CriticalSuper = 2 };
    static constexpr int kItemRows = 2, kItemsPerRow = 4;

    ~WChara() override;

    // The event producers; each subclass makes its events and queues them with SendEventToQueue.
    virtual void SendMsgMove(b2Vec2 target, int direction, int steps) = 0;
    virtual void SendMsgShoot(b2Vec2 muzzle, b2Vec2 velocity, int kind) = 0;
    virtual void SendMsgFly(b2Vec2 start, b2Vec2 velocity, int kind) = 0;
    virtual void SendMsgUseItem(int itemId, int slot) = 0;
    virtual void SendMsgDeath() = 0;
    /// Queues a hurt; the subclass shows the damage and applies what it must.
    virtual void SendMsgHurt(int kind, int damage, int extra) = 0;
    virtual void SendMsgBIGSKILL() = 0;
    virtual void SendMsgSureWin() = 0;
    virtual void SendMsgFail() = 0;
    virtual void SendMsgNormal() = 0;
    virtual void SendMsgFreeze() = 0;
    virtual void SendMsgReborn(b2Vec2 point) = 0;
    /// Prepares AI play; nothing here.
    virtual void buildAiCombination() {}
    /// The per-turn reset of the shot properties.
    virtual void PropertyRoundClear() = 0;

    /// Schedules the per-frame update once a builder has set `isBuilt`.
    void start();
    void stop();
    /// The subclass's frame: stores `frameTime`; subclasses run their event step from here.
    void update(float dt) override;

    /// Channel 0 to `eventQueue`, anything else to `eventQueue2`; the character owns it from here.
    void SendEventToQueue(std::unique_ptr<WBEvent> event);
    /// Deletes every queued event of both queues (the current one stays).
    void ClearEventQueue();
    /// The per-frame event step by the queue rule: a queued reborn, or a hurt following a hurt,
    /// ends the running event at once; otherwise nothing is taken while the running event goes
    /// on; an event that ends as it starts lets the next one start in the same step. A death
    /// waits while a shell still flies: the server reports it once the shooting client saw its
    /// shell hit, and a client that replays the shot later must see the same target until the
    /// shell is down (a dead character is no target).
    void processEventQueue();
    /// Keeps a queued event waiting though the running one has ended (the character still owes
    /// something to the event before, as the steps of a walk); nothing here.
    virtual bool holdsNext(const WBEvent& next) const {
        (void)next;
        return false;
    }
    /// Plays a newly taken event (runStatus already holds its type).
    virtual void startEvent(WBEvent& event) { (void)event; }

    /// 0 no critical label, 1 normal critical, 2 super critical; disarms a critical shot whose
    /// number did not reach the threshold.
    int getCurCriticalType();
    /// The character attacked last: the first boss-map player with that id, else the last
    /// monster with it, else none.
    WChara* getPreTargetChara() const;
    void setRects(std::vector<eng::Rect> newRects) { rects = std::move(newRects); }
    /// The character's crater pair from its weapon's burn picture.
    static void getCircleImg(std::string_view burnPicturePath, std::unique_ptr<WImage>& outBurn,
                             std::unique_ptr<CraterMask>& outMask);

    // Weapon skills.
    /// At the start of a shot: fires at most one of the character's weapon skills by the turn's
    /// numbers and folds its effect into the shot.
    void CheckWeaponSkillTouchOff();
    void processWeaponSkill(const WBWeaponSkill* skill);
    /// Called by the shells for every character they hurt: the shooter's fired skill puts its
    /// lasting effect on this one.
    void beShootedInWeaponSkill(const WChara& shooter);
    /// Once per turn: resets the own skill state and ticks the lasting effect.
    void updateWeaponSkillPerRound();
    /// Ends the lasting effect (and the hold in place).
    void clearWeaponSkill();
    /// Resets the own weapon-skill state to its defaults.
    void clearWeaponSkill_s();

    // What shells and heroes ask of a monster. The monsters answer for themselves; every other
    // character gives the neutral answer here.
    /// A new monster of this template's kind with that battle id (summon templates, the
    /// tornado of the reserve list); none for a character that cannot be copied.
    virtual eng::Ptr<WChara> Clone(int newBattleId) {
        (void)newBattleId;
        return nullptr;
    }
    /// The twin bosses: the factor on their shells' damage.
    virtual float powerFactor() const { return 1.0f; }
    /// The sixth boss: its phase (2 guide, 3 anger) and the mark its anger shells are judged by.
    virtual int bossPhase() const { return 0; }
    virtual b2Vec2 bossReferencePoint() const { return b2Vec2(0, 0); }
    /// The sixth boss's reactions to a shell's hit in its guide and anger phases.
    virtual void SendMsgHAISHEN_ZHIYIN() {}
    virtual void SendMsgHAISHEN_ZHINU_FUJIA() {}
    /// Entry `index` of the boss's skill-damage list (the fourth boss's first is the sand
    /// column's damage); 0 when there is none.
    virtual int skillDamageAt(size_t index) const {
        (void)index;
        return 0;
    }
    /// The tornado: the boss it belongs to, and forgetting the heroes it already hurt.
    virtual void setOwnerId(int ownerBattleId) { (void)ownerBattleId; }
    virtual void clearHurtedHeroId() {}
    /// How a monster's class value places pets' points by its height (2) or its width.
    virtual int classValue() const { return 0; }

    /// The loadout slot of row `row` (0 items, 1 skills), column `k`; null outside 2 x 4.
    WBItem* itemSlot(int row, int k);
    bool isPlayer() const { return charaType == Player; }
    /// Whether the per-frame update is scheduled.
    bool isStarted() const { return started_; }

    int seatValue = 0;
    int charaType = Player;
    /// -1 for a monster that waits for an id.
    int battleId = 0;
    int roomId = 0;
    std::string name;
    int pairValueA = 0, pairValueB = 0;
    /// Equal camps are allies.
    int camp = 0;
    int maxHp = 0, maxEnergy = 0, maxAngryValue = 0;
    int ctrlType = CtrlLocal;
    /// Set by each boss class; -1 for ordinary monsters and players.
    int bossKind = -1;
    /// 1 marks the world boss.
    int specialKind = -1;
    /// Players: selects the attack animations; monsters: from the pairing.
    int attackStyle = 0;
    eng::Ptr<zrQoxAnimation> flyAnim, bigFlyAnim, blastAnim, frozenAnim;
    eng::Ptr<eng::Ref> extraObject;
    std::unique_ptr<WImage> burnImage;
    std::unique_ptr<CraterMask> craterMask;
    /// Radii of blast and pick-up tests.
    float hitRadius = 0, halfRadius = 0;
    float attack = 0;
    int weaponKind = 0;
    int pairValueC = 0;
    /// Ten-thousandths with which an armed critical shot deals 1.5 times the damage.
    int critBlend = 0;
    int defence = 0;
    int pairValueD = 0;
    int hp = 0;
    int angryValue = 0;
    float energy = 0;
    bool isCritical = false;
    float attackMultiple = 1.0f;
    int attackTimes = 1;
    int bulletNum = 1;
    /// The first shell of a volley shows the height label; the others do not.
    bool isHeightLabelShown = false;
    int bulletKind = BulletPlain;
    bool isBigSkill = false;
    bool isFly = false, isSkillFly = false;
    bool isFrozen = false;
    int frozenRounds = 0;
    /// Turns before the character may fly again.
    int flyCooldown = 0;
    int isHide = 0;
    int hideRounds = 0;
    /// 1 faces right (as authored), 0 left.
    int leftRight = 1;
    bool isDead = false;
    bool isLeft = false;
    /// The time step in seconds of the current frame.
    float frameTime = 0;
    /// Type of the event being played.
    int runStatus = 0;
    int aiLevel = 0;
    /// Monsters: frames the AI waits before acting (0 when this client controls the monsters).
    int aiWait = 0;
    int preTargetId = 0;
    std::vector<eng::Rect> rects;
    /// Shells test the hit rectangles, not the centre circle (none at all: never hit).
    bool usesRects = false;
    /// Sums of the extra effects of kinds 8 and 7.
    int bonusA = 0, bonusB = 0;
    /// Energy per walking step.
    float stepCost = 1;
    std::string textA, textB;

    // The lasting effect other characters' weapon skills put on this one.
    int effectType = EffectNone;
    int burnDamage = 0, burnTurns = 0;
    int fatigueValue = 0, fatigueTurns = 0;
    int sealFlag = 0, sealTurns = 0;
    int gravityTurns = 0;
    int isGravity = 0;

    // What this character's fired weapon skill does to its current shot.
    float skillDamageFactor = 1.0f;
    int skillDamageBonus = 0;
    int skillCritical = 0;
    float skillLifeFactor = 0;
    float skillAttackFactor = 1.0f;
    int skillExtraTimes = 0;
    int skillHoming = 0;
    int skillSpecial = 0;
    int skillType = -1;
    int giveBurnDamage = 0, giveBurnTurns = 0;
    int giveFatigueValue = 0, giveFatigueTurns = 0;
    int giveSeal = 0, giveSealTurns = 0;

    /// Gravity turns to hand on (kept across turns).
    int giveGravityTurns = 0;
    /// Damage taken is reduced by this many ten-thousandths.
    int damageReduction = 0;
    /// Ten-thousandths of the target's defence ignored.
    int penetration = 0;
    /// An armed critical shot stays critical when the turn's first number is at least this.
    int critThreshold = 0;
    /// A shell hitting this character directly cuts no crater when the first number is below.
    int buryThreshold = 0;
    /// Held in place: the layer does not play the walk events while set.
    int isHeld = 0;
    int pairValueE = 0;
    /// 10000 or more gives the super critical label.
    int critValue = 0;
    std::vector<eng::Ptr<WBWeaponSkill>> weaponSkills;
    /// Shown while a lasting effect is on the character.
    eng::Ptr<zrQoxSprite> weaponSkillSprite;
    /// Players: the figure for the big-skill cut-in.
    eng::Ptr<WShopCharacter> portrait;
    /// Plays the character's special effects (freezing, item use, invisibility...).
    eng::Ptr<zrQoxSprite> effectSprite;
    /// Players: the avatar without weapon, body and wing (the HUD's icon when there is no icon).
    eng::Ptr<zrQoxSprite> plainAvatar;
    /// Monsters: the icon picture the HUD shows.
    eng::Ptr<eng::Sprite> iconSprite;
    /// Players: the shield overlay.
    eng::Ptr<zrQoxSprite> shieldSprite;
    /// Bosses: their own freezing overlay, added to the battle layer.
    eng::Ptr<zrQoxSprite> frozenSprite;
    /// The loadout, row r slot k at r * 4 + k; each slot keeps an item id and a state.
    std::array<WBItem, kItemRows * kItemsPerRow> itemSlots;
    /// Set by the subclass builders; `start` does nothing before.
    bool isBuilt = false;
    std::deque<std::unique_ptr<WBEvent>> eventQueue, eventQueue2;
    std::unique_ptr<WBEvent> curEvent;
    /// The turn during which a protecting treasure keeps shell damage off.
    int treasureTurn = 0;
    /// The layer the character fights on (not retained); set when it is added there.
    BattleField* layer = nullptr;

protected:
    WChara();

private:
    void showWeaponSkillEffect(std::string_view effectName);
    bool started_ = false;
};

/// The weapon-skill chance walk shared by every fighter: skills are tried in order against the
/// turn's numbers with an index that starts at 0, moves on after each skill that does not fire
/// and wraps to 0 at the end of the list; a skill fires when its chance is at least its number.
/// The index of the firing skill, or -1 (always -1 when there are no numbers).
int firstFiringWeaponSkill(const std::vector<eng::Ptr<WBWeaponSkill>>& skills,
                           const std::vector<int32_t>& numbers);
