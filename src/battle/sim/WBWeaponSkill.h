#pragma once
/// One weapon skill a fighter carries from its equipment: the name shown when it fires, its
/// type (what it does to the shot or to the fighter that is hit), its trigger chance and two
/// values. Filled from the pairing reply; the fighters' weapon-skill rules play it. Shared by
/// handle where it is kept, and copied by value where a check answers the skill that fired (a
/// copy is a new object with its own count).
#include "engine/Ref.h"

#include <string>

class WBWeaponSkill : public eng::Ref {
public:
    WBWeaponSkill() = default;
    WBWeaponSkill(const WBWeaponSkill& other)
        : eng::Ref(), name(other.name), type(other.type), chance(other.chance),
          value1(other.value1), value2(other.value2) {}
    WBWeaponSkill& operator=(const WBWeaponSkill& other) {
        name = other.name;
        type = other.type;
        chance = other.chance;
        value1 = other.value1;
        value2 = other.value2;
        return *this;
    }

    /// A new record, every number 0 and the name empty.
    static eng::Ptr<WBWeaponSkill> node() { return eng::make<WBWeaponSkill>(); }
    /// The skill fires against a shared number when its chance is at least that number.
    bool isVailable(int number) const { return chance >= number; }
    /// An empty record (type 0) stands for "no skill".
    bool isEmpty() const { return type == 0; }

    std::string name;
    int type = 0;
    int chance = 0;
    int value1 = 0;
    int value2 = 0;
};
