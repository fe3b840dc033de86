#pragma once
/// One prop or skill of the battle, made from a row of the server's skill or prop list and kept
/// in the battle state record; the HUD draws its icon and the layer applies it to the fighter
/// that uses it. Filled from a treasure chest, the same record applies the chest's effect.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class WHero;
class WChara;
class WMover;
struct PlayerGetSkillListOk;
namespace eng {
class Node;
}

class WBItemSkill {
public:
    /// Prop subtypes.
    enum PropSubtype { PropMoreVolleys = 0, PropShellsPerVolley = 1, PropStrongerShot = 2 };
    /// Skill subtypes.
    enum SkillSubtype {
        SkillTeamBuff = 1,
        SkillFreezingShell = 2,
        SkillHomingShell = 3,
        SkillFly = 6,
    };
    /// Treasure kinds.
    enum TreasureKind { TreasureStrength = 0, TreasureGuard = 2, TreasureMarkShell = 4 };
    /// The record whose value sets a hero's attack factor when it uses the homing-shell skill.
    static constexpr int kHomingFactorRecordId = 13;

    WBItemSkill() = default;

    /// The records of a skill or prop list reply (both have the same columns), one a row, at
    /// most `count` rows; a row that a column is too short for is left out (logged).
    static std::vector<std::unique_ptr<WBItemSkill>> fromReply(const PlayerGetSkillListOk& reply);

    /// "gameResources/" + icon.
    std::string getImgPath() const;
    /// The icon path with its last "1" replaced by "2": the greyed icon.
    std::string getNotImgPath() const;

    /// Uses the record once for a fighter: pays the energy and changes its next shot. Nothing
    /// when the fighter cannot pay or has its big skill armed. True when it was used.
    bool ProcessSkillOrItem(WHero* hero) const;
    bool ProcessSkillOrItem(WChara* chara) const;
    /// Applies a treasure chest's effect; `picker` is the body that touched the chest (the
    /// fighter itself or one of its shells).
    void ProcessTreasure(WHero* hero, WMover* picker) const;
    void ProcessTreasure(WChara* chara, WMover* picker) const;

    int id = 0;
    std::string icon;
    std::string name;
    std::string description;
    /// 0 a prop (item), any other value a skill.
    int kind = 0;
    int subtype = -1;
    int value = 0;
    /// Damage factor in thousandths (props of subtypes 0 and 1).
    int factor = 0;
    int energyCost = 0;
    int valueK = 0, valueL = 0;
    std::string effectText;
    int treasureValue = -1;
    int treasureValue2 = -1;
};
