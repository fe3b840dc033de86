/*
 * Resolves and changes the items a player carries into battle. Reading a row starts from the saved
 * ids or the game data's loadout, drops ids the row does not offer, then lays the VIP lock over
 * the last slot. The lock is worked out from the actor at each read and is not saved. A change
 * edits such a resolved row in a local copy, checks it, takes the gold and only then writes both
 * rows into the actor.
 */
#include "server/Loadout.h"

#include "server/Actors.h"

#include <algorithm>

namespace pq::server {
namespace {

using nlohmann::json;

/// The slot that only VIP players may fill.
constexpr int kVipOnlySlot = kLoadoutSlots - 1;

const char* keyOf(LoadoutRow row) {
    return row == LoadoutRow::Props ? "props" : "skills";
}

const std::vector<BattleItemData>& itemsOf(const GameData& data, LoadoutRow row) {
    return row == LoadoutRow::Props ? data.battle.props : data.battle.skills;
}

const BattleItemData* findItem(const std::vector<BattleItemData>& items, int32_t id) {
    auto it = std::find_if(items.begin(), items.end(),
                           [id](const BattleItemData& item) { return item.id == id; });
    return it == items.end() ? nullptr : &*it;
}

// A missing level, zero or a value that is not an integer, such as the text "2", counts as no VIP.
bool isVip(const json& actor) {
    const json* vip = actor.contains("vipLevel") ? &actor["vipLevel"] : nullptr;
    return vip && vip->is_number_integer() && vip->get<int64_t>() > 0;
}

/// The stored ids of the row, or the game data's loadout for a player that chose none; an id
/// the row does not offer reads as a free slot.
std::array<int32_t, kLoadoutSlots> storedIds(const json* actor, const GameData& data,
                                             LoadoutRow row) {
    std::array<int32_t, kLoadoutSlots> ids{};
    // The data's loadout is one list, props at 0 to 3 and skills at 4 to 7, so skill slot 2 comes
    // from entry 6. Entries the list lacks stay free.
    const size_t first = row == LoadoutRow::Props ? 0 : kLoadoutSlots;
    for (size_t i = 0; i < kLoadoutSlots && first + i < data.battle.loadout.size(); ++i) {
        const auto& [id, count] = data.battle.loadout[first + i];
        // Here `count` is a slot state, not an amount: the pair (7, 1) gives id 7, while (7, 0)
        // gives a free slot.
        ids[i] = count == kUsableState ? id : kFreeSlot;
    }
    if (actor && actor->contains("loadout")) {
        const json& saved = (*actor)["loadout"];
        const json* list =
            saved.is_object() && saved.contains(keyOf(row)) ? &saved[keyOf(row)] : nullptr;
        if (list && list->is_array()) {
            // A saved row replaces the data's row whole: a saved [5] leaves the other three slots
            // free.
            ids.fill(kFreeSlot);
            for (size_t i = 0; i < kLoadoutSlots && i < list->size(); ++i)
                if ((*list)[i].is_number_integer()) ids[i] = (*list)[i].get<int32_t>();
        }
    }
    for (int32_t& id : ids)
        if (!findItem(itemsOf(data, row), id)) id = kFreeSlot;
    return ids;
}

std::array<int32_t, kLoadoutSlots> idsFor(const json* actor, const GameData& data, LoadoutRow row) {
    std::array<int32_t, kLoadoutSlots> ids = storedIds(actor, data, row);
    // The lock goes on after storedIds, which would take -1 for an id the row does not offer and
    // free the slot.
    if (actor && !isVip(*actor)) ids[kVipOnlySlot] = kVipSlot;
    return ids;
}

// Appends one row across parallel columns; a column left out would shift its later values onto the
// wrong items. A null item still takes a row, so that positions keep matching slots.
void pushItem(PlayerGetSkillListOk& list, const BattleItemData* item, int32_t id,
              const std::string& language) {
    list.ids.push_back(id);
    list.names.push_back(item ? item->name.in(language) : "");
    list.icons.push_back(item ? item->icon : "-1");
    list.value5.push_back(item ? item->price : 0);
    list.descriptions.push_back(item ? item->description.in(language) : "");
    list.specialFlags.push_back(static_cast<uint8_t>(item ? item->kind : 0));
    list.effectKinds.push_back(static_cast<uint8_t>(item ? item->subtype : 0));
    list.effectValues.push_back(item ? item->value : 0);
    list.damageFactors.push_back(item ? item->factor : 0);
    list.value11.push_back(0);
    list.energyCosts.push_back(item ? item->energyCost : 0);
    list.value13.push_back(0);
    list.value14.push_back(0);
}

} // namespace

std::array<int32_t, kLoadoutSlots> carriedIds(const json& actor, const GameData& data,
                                              LoadoutRow row) {
    return idsFor(&actor, data, row);
}

void fillCarried(PlayerGetSkillListOk& list, const json& actor, const GameData& data,
                 LoadoutRow row, const std::string& language) {
    for (int32_t id : carriedIds(actor, data, row))
        pushItem(list, id > 0 ? findItem(itemsOf(data, row), id) : nullptr, id, language);
    list.count = kLoadoutSlots;
}

void fillOffered(PlayerGetSkillListOk& list, const std::vector<BattleItemData>& items,
                 const std::string& language) {
    for (const BattleItemData& item : items)
        pushItem(list, &item, item.id, language);
    list.count = static_cast<int32_t>(list.ids.size());
}

// All refusals come before the payment and the writing of the rows, so a refused change costs
// nothing and leaves the slots as they were. Taking an item out returns no gold.
std::optional<LoadoutRefusal> changeLoadout(json& actor, const GameData& data, LoadoutRow row,
                                            int32_t itemId, int32_t slot) {
    std::array<int32_t, kLoadoutSlots> ids = idsFor(&actor, data, row);
    if (slot < 0 || slot >= kLoadoutSlots) return LoadoutRefusal{false, "There is no free slot."};
    int32_t& target = ids[static_cast<size_t>(slot)];
    if (target == kVipSlot) return LoadoutRefusal{false, "This slot is for VIP players."};
    if (itemId == kFreeSlot) {
        target = kFreeSlot;
    } else {
        const BattleItemData* item = findItem(itemsOf(data, row), itemId);
        if (!item) return LoadoutRefusal{false, "There is no such item."};
        if (target != kFreeSlot) return LoadoutRefusal{false, "This slot is taken."};
        // A skill is carried once; a prop may fill several slots.
        if (row == LoadoutRow::Skills && std::find(ids.begin(), ids.end(), itemId) != ids.end())
            return LoadoutRefusal{false, "You carry this skill already."};
        // Gold equal to the price is enough: 50 buys an item priced 50, while 49 is refused with
        // notEnoughGold set.
        if (item->price > 0) {
            const json& gold = actor["gold"];
            const int64_t has = gold.is_number_integer() ? gold.get<int64_t>() : 0;
            if (has < item->price) return LoadoutRefusal{true, "Not enough gold."};
            addValue(actor, "gold", -int64_t(item->price));
        }
        target = itemId;
    }
    json saved = ids;
    // A reserved slot is stored free: it opens when the player becomes a VIP.
    for (json& id : saved)
        if (id.get<int32_t>() == kVipSlot) id = kFreeSlot;
    if (!actor["loadout"].is_object()) actor["loadout"] = json::object();
    // The other row is written out too, so that a player's choice no longer follows the data.
    const LoadoutRow other = row == LoadoutRow::Props ? LoadoutRow::Skills : LoadoutRow::Props;
    // Uses storedIds, not idsFor, so an item saved in the other row's VIP slot survives while the
    // player is no VIP.
    actor["loadout"][keyOf(other)] = storedIds(&actor, data, other);
    actor["loadout"][keyOf(row)] = saved;
    return std::nullopt;
}

std::array<std::pair<int32_t, int32_t>, 2 * kLoadoutSlots> battleSlots(const json* actor,
                                                                       const GameData& data) {
    std::array<std::pair<int32_t, int32_t>, 2 * kLoadoutSlots> slots{};
    // A bot's pairs keep the states the data gives, without the VIP rule; entries the data lacks
    // stay (0, 0).
    if (!actor) {
        for (size_t i = 0; i < slots.size() && i < data.battle.loadout.size(); ++i)
            slots[i] = data.battle.loadout[i];
        return slots;
    }
    size_t at = 0;
    // The order of the rows fixes the layout the battle reads. Without VIP, the ids 5, 0, 8, -1
    // become (5, 1), (0, 0), (8, 1), (0, -1).
    for (LoadoutRow row : {LoadoutRow::Props, LoadoutRow::Skills})
        for (int32_t id : idsFor(actor, data, row))
            slots[at++] = id > 0           ? std::pair{id, kUsableState}
                          : id == kVipSlot ? std::pair{kFreeSlot, kLockedState}
                                           : std::pair{kFreeSlot, 0};
    return slots;
}

} // namespace pq::server
