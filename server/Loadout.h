#pragma once
/// A player's battle loadout as the store keeps it: four prop slots and four skill slots of
/// item ids under the actor's "loadout" ({"props": [...], "skills": [...]}; 0 a free slot).
/// A player without one carries the game data's loadout. The last slot of each row is
/// reserved for VIP players. The battles read the loadout as two rows of the pairing: the
/// props first, then the skills.
#include "protocol/player/PlayerMessages.h"
#include "server/GameData.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <utility>

namespace pq::server {

inline constexpr int kLoadoutSlots = 4;
/// Slot ids as the carried lists send them: a free slot, and one reserved for VIP players.
inline constexpr int32_t kFreeSlot = 0, kVipSlot = -1;
/// Slot states of the pairing: usable, and locked behind VIP.
inline constexpr int32_t kUsableState = 1, kLockedState = -1;

enum class LoadoutRow { Props, Skills };

/// The item ids of the row as the player carries them; a reserved slot reads -1.
std::array<int32_t, kLoadoutSlots> carriedIds(const nlohmann::json& actor, const GameData& data,
                                              LoadoutRow row);

/// The row as a carried list (21/12 or 21/14 columns): one row a slot, in the language.
void fillCarried(PlayerGetSkillListOk& list, const nlohmann::json& actor, const GameData& data,
                 LoadoutRow row, const std::string& language);

/// The offered items of a row (21/8 or 21/10 columns), props with their gold price.
void fillOffered(PlayerGetSkillListOk& list, const std::vector<BattleItemData>& items,
                 const std::string& language);

/// What a change asks: put `itemId` into `slot` (0 takes the slot's item out). Empty when
/// the change was made (and the gold paid), else the reason it was refused.
struct LoadoutRefusal {
    bool notEnoughGold = false;
    std::string text;
};
std::optional<LoadoutRefusal> changeLoadout(nlohmann::json& actor, const GameData& data,
                                            LoadoutRow row, int32_t itemId, int32_t slot);

/// The eight (item id, slot state) pairs of the pairing reply: props, then skills. Bots (no
/// actor) carry the game data's loadout.
std::array<std::pair<int32_t, int32_t>, 2 * kLoadoutSlots> battleSlots(const nlohmann::json* actor,
                                                                       const GameData& data);

} // namespace pq::server
