#pragma once
/// How the battle state record makes the monsters of a boss map without knowing their classes:
/// the monster folder fills this interface at start-up with its table of monster sets. The
/// record builds a monster by set name, fills the character values itself and hands the
/// monster-only values of the pairing reply over in `GuaiPairing`.
#include "engine/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

class WChara;

/// The monster-only values of one monster of the boss-map pairing reply.
struct GuaiPairing {
    /// The monster's type number; summon templates are found by it.
    int typeCode = 0;
    /// Non-zero: the monster takes part in the battle.
    int presentFlag = 1;
    /// 1 ranged, 2 melee, 0 no decision.
    int aiMode = 0;
    float blastRadius = 0;
    /// The monster's run of the pairing's summon list; a non-empty run makes it a summoner.
    std::vector<int32_t> summonList;
    /// Five values a monster, read by the bosses.
    std::vector<int32_t> skillValues;
};

class GuaiFactory {
public:
    virtual ~GuaiFactory() = default;
    /// A new monster of the set, or null for a set that has no monster.
    virtual eng::Ptr<WChara> getGuai(const std::string& setName, const std::string& partMap) = 0;
    /// Gives a monster made by `getGuai` its monster-only values.
    virtual void setPairing(WChara& guai, const GuaiPairing& values) = 0;
};
