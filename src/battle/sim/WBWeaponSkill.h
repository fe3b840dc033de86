#pragma once
/// One weapon skill a fighter carries from its equipment: the name shown when it fires, its
/// type (what it does to the shot or to the fighter that is hit), its trigger chance and two
/// values. Filled from the pairing reply; the fighters' weapon-skill rules play it.
#include "engine/Ref.h"

#include <string>

class WBWeaponSkill : public eng::Ref {
public:
    /// A new record, every number 0 and the name empty.
    static eng::Ptr<WBWeaponSkill> node();
    /// The skill fires against a shared number when its chance is at least that number.
    bool isVailable(int number) const { return chance >= number; }

    std::string name;
    int type = 0;
    int chance = 0;
    int value1 = 0;
    int value2 = 0;
};
