#pragma once
/// One prop or skill of the battle, made from a row of the server's skill or prop list and kept
/// in the battle state record; the HUD draws its icon and the layer applies it to the fighter
/// that uses it. Filled from a treasure chest, the same record applies the chest's effect.
#include <string>

class WBItemSkill {
public:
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
