#pragma once
/// What both pairing replies give a hero alike: its stats against blasts, its pet, its eight
/// item slots, its extra effects and its weapon skills. The replies of both kinds of battle name
/// these columns the same, and every read is checked against its column.
#include "battle/sim/WBWeaponSkill.h"
#include "protocol/Columns.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace heropairing {

// The parts a figure wears, in the order the pairing and the player record list them.
inline constexpr const char* kPartKeys[5] = {"bhead", "bface", "bbody", "weapon", "wing"};

// A part is "part=resource"; a bare resource is worn as the part its column stands for, and an
// empty text wears nothing there.
inline std::vector<std::string> partTexts(const std::string* texts[5]) {
    std::vector<std::string> parts;
    for (int k = 0; k < 5; ++k) {
        const std::string& text = *texts[k];
        if (text.empty()) continue;
        parts.push_back(
            text.find('=') != std::string::npos ? text : std::string(kPartKeys[k]) + "=" + text);
    }
    return parts;
}

/// Seat `i`'s resistances and critical values.
template <typename Pair, typename Hero>
void applyStats(const Pair& pair, int i, Hero& hero) {
    using pq::columnAt;
    hero.damageReduction = columnAt(pair.damageReduction, i);
    hero.penetration = columnAt(pair.penetration, i);
    hero.critThreshold = columnAt(pair.critThresholds, i);
    hero.buryThreshold = columnAt(pair.reduceBuryChances, i);
    hero.critValue = columnAt(pair.critKinds, i);
}

/// Seat `i`'s pet; `valueB` is the pet column that the two replies keep in different places.
/// A missing column keeps the hero's default.
template <typename Pair, typename Hero>
void applyPet(const Pair& pair, int i, const std::vector<int32_t>& valueB, Hero& hero) {
    using pq::columnAt;
    hero.petKind = columnAt(pair.petIds, i, hero.petKind);
    hero.petType = columnAt(pair.petStyles, i, hero.petType);
    hero.petSetNumber = columnAt(pair.petTypes, i, hero.petSetNumber);
    hero.petValueA = columnAt(pair.petAttackChances, i, hero.petValueA);
    hero.petRatio = columnAt(pair.petAttackRates, i, hero.petRatio);
    hero.petValueB = columnAt(valueB, i, hero.petValueB);
    hero.petEffectName = columnAt(pair.petEffects, i);
}

/// Seat `i`'s eight item slots, eight a seat in the slot columns.
template <typename Pair, typename Hero>
void applySlots(const Pair& pair, int i, Hero& hero) {
    using pq::columnAt;
    for (int j = 0; j < 8; ++j) {
        const int64_t at = 8 * int64_t(i) + j;
        hero.itemSlots[j].itemId = columnAt(pair.slotIds, at);
        hero.itemSlots[j].state = columnAt(pair.slotCounts, at);
    }
}

/// Extra effect kinds of the pairing.
inline constexpr int kBonusA = 8, kBonusB = 7, kBonusStepCost = 10;

/// Seat `i`'s extra effects, which follow those of the seats before it.
template <typename Pair, typename Hero>
void applyBonuses(const Pair& pair, int i, Hero& hero) {
    using pq::columnAt;
    int64_t first = 0;
    for (int seat = 0; seat < i; ++seat)
        first += std::max(0, columnAt(pair.bonusCounts, seat));
    const int64_t count = std::max(0, columnAt(pair.bonusCounts, i));
    const int64_t end = std::min<int64_t>(first + count, int64_t(pair.bonusTypes.size()));
    for (int64_t k = first; k < end; ++k) {
        const int value = columnAt(pair.bonusValues, k);
        switch (columnAt(pair.bonusTypes, k)) {
        case kBonusA: hero.bonusA += value; break;
        case kBonusB: hero.bonusB += value; break;
        case kBonusStepCost:
            hero.stepCost = (static_cast<float>(value) + 10000.0f) / 10000.0f;
            break;
        default: break;
        }
    }
}

/// The weapon-skill rows whose owner is `ownerId`, in order.
template <typename Pair, typename Hero>
void applyWeaponSkills(const Pair& pair, int ownerId, Hero& hero) {
    using pq::columnAt;
    for (size_t k = 0; k < pair.weaponSkillOwners.size(); ++k) {
        if (pair.weaponSkillOwners[k] != ownerId) continue;
        eng::Ptr<WBWeaponSkill> skill = WBWeaponSkill::node();
        skill->name = columnAt(pair.weaponSkillNames, int64_t(k));
        skill->type = columnAt(pair.weaponSkillTypes, int64_t(k));
        skill->chance = columnAt(pair.weaponSkillValue1, int64_t(k));
        skill->value1 = columnAt(pair.weaponSkillValue2, int64_t(k));
        skill->value2 = columnAt(pair.weaponSkillValue3, int64_t(k));
        hero.weaponSkills.push_back(skill);
    }
}

} // namespace heropairing
