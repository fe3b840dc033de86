/*
 * Reads and writes the gear part of a player's stored JSON (the holes, attributes and purse) and
 * copies it into the columns of a StrengthenItemRow. Readers accept entries that lack these fields
 * and answer with defaults, without changing the entry; the setters create or pad the arrays
 * first. Payments check the whole price before they touch the purse, so a refusal leaves it as it
 * was. fillGearColumns joins the stored ids with the tables in GameData to fill the row.
 */
#include "server/GearRecords.h"

#include "protocol/strengthen/GemHoles.h"
#include "protocol/system/DiamondOffer.h"
#include "server/EquipmentState.h"
#include "server/GameData.h"

#include <algorithm>
#include <limits>

namespace pq::server {

using nlohmann::json;

namespace {

json& holesOf(json& entry) {
    // Indexing a missing key inserts null, which the next line replaces with an array. Padding
    // then makes all three slots addressable: setting hole 3 on a bare entry leaves holes 1 and 2
    // locked with gem 0.
    json& holes = entry["holes"];
    if (!holes.is_array()) holes = json::array();
    while (holes.size() < 3)
        holes.push_back(json{{"state", gem_holes::kLocked}, {"gem", 0}});
    return holes;
}

} // namespace

bool isEquipment(int32_t kind) {
    return kind >= 0 && kind <= 4;
}

int32_t holeState(const json& entry, int32_t hole) {
    // Holes count from 1 while the array counts from 0, so hole 3 needs at least three elements
    // and is read at index 2. Anything out of range or not stored reads as locked.
    if (hole < 1 || hole > 3 || !entry.contains("holes") || !entry["holes"].is_array() ||
        entry["holes"].size() < static_cast<size_t>(hole))
        return gem_holes::kLocked;
    return entry["holes"][static_cast<size_t>(hole - 1)].value("state", gem_holes::kLocked);
}

int32_t holeGem(const json& entry, int32_t hole) {
    // Only a filled hole gets past this line, which also means holeState has already checked the
    // range and the array for the direct indexing below.
    if (holeState(entry, hole) != gem_holes::kFilled) return 0;
    return entry["holes"][static_cast<size_t>(hole - 1)].value("gem", 0);
}

void setHole(json& entry, int32_t hole, int32_t state, int32_t gem) {
    if (hole < 1 || hole > 3) return;
    holesOf(entry)[static_cast<size_t>(hole - 1)] = json{{"state", state}, {"gem", gem}};
}

// Unlike holes, attributes count from 0. A slot that is not stored comes back as a default
// Attribute.
Attribute attributeOf(const json& entry, int index) {
    if (index < 0 || index > 1 || !entry.contains("attributes") ||
        !entry["attributes"].is_array() || entry["attributes"].size() <= static_cast<size_t>(index))
        return {};
    const json& one = entry["attributes"][static_cast<size_t>(index)];
    return Attribute{one.value("id", 0), one.value("grade", 0)};
}

void setAttribute(json& entry, int index, Attribute attribute) {
    if (index < 0 || index > 1) return;
    json& all = entry["attributes"];
    if (!all.is_array()) all = json::array();
    while (all.size() < 2)
        all.push_back(json{{"id", 0}, {"grade", 0}});
    all[static_cast<size_t>(index)] = json{{"id", attribute.id}, {"grade", attribute.grade}};
}

bool payDiamonds(json& actor, int64_t diamonds) {
    const int64_t held = actor.value("ticket", int64_t{0});
    // A negative amount has to be refused, because subtracting it would add to the balance. Paying
    // exactly what is held is allowed: 10 held and 10 asked leaves 0.
    if (diamonds < 0 || held < diamonds) return false;
    actor["ticket"] = held - diamonds;
    return true;
}

int32_t goldPerDiamond(const GameData& data) {
    return data.equipment ? diamond_offer::rateIn(data.equipment->prices.dump()) : 0;
}

// The price is always given in gold and is paid wholly in one currency, never partly in each. With
// diamonds it is converted at the rate from goldPerDiamond, and the offer is dereferenced only
// once affordable has accepted it.
bool payGold(json& actor, const GameData& data, int64_t price, bool withDiamonds) {
    if (price < 0) return false;
    if (!withDiamonds) {
        const int64_t gold = actor.value("gold", int64_t{0});
        if (gold < price) return false;
        actor["gold"] = gold - price;
        return true;
    }
    const auto offer = diamond_offer::wholePrice(price, goldPerDiamond(data));
    if (!diamond_offer::affordable(actor.value("ticket", int64_t{0}), offer)) return false;
    return payDiamonds(actor, offer->needed);
}

void fillGearColumns(StrengthenItemRow& row, const json& entry, const GameData& data,
                     const std::string& language) {
    if (!data.equipment) return;
    const GearData& gear = data.equipment->gear;
    if (const MergeStone* stone = gear.stone(row.itemId)) {
        row.column14 = stone->rate;
        row.column16 = stone->into;
    }
    // A value of 0 means the item is not in the gem table, so the row's column keeps what it had.
    if (const int32_t value = gear.gemValue(row.itemId)) row.stoneValue = value;
    if (!isEquipment(row.kind)) {
        // A gem's or a stone's row carries its grade where equipment has its strengthen level.
        if (const ItemData* item = data.item(row.itemId)) row.strengthenLevel = item->level;
        return;
    }
    // Pointers to members let one loop fill three differently named groups of columns; the order
    // of kHoles must match the hole numbers 1 to 3.
    struct Hole {
        int32_t StrengthenItemRow::*state;
        std::string StrengthenItemRow::*picture;
        int32_t StrengthenItemRow::*grade;
        int32_t StrengthenItemRow::*kind;
        int32_t StrengthenItemRow::*subKind;
        int32_t StrengthenItemRow::*value;
    };
    static constexpr Hole kHoles[] = {
        {&StrengthenItemRow::attackHoleState, &StrengthenItemRow::attackStoneName,
         &StrengthenItemRow::attackStoneLevel, &StrengthenItemRow::attackStoneKind,
         &StrengthenItemRow::attackStoneSubKind, &StrengthenItemRow::attackStoneValue},
        {&StrengthenItemRow::defendHoleState, &StrengthenItemRow::defendStoneName,
         &StrengthenItemRow::defendStoneLevel, &StrengthenItemRow::defendStoneKind,
         &StrengthenItemRow::defendStoneSubKind, &StrengthenItemRow::defendStoneValue},
        {&StrengthenItemRow::specialHoleState, &StrengthenItemRow::specialStoneName,
         &StrengthenItemRow::specialStoneLevel, &StrengthenItemRow::specialStoneKind,
         &StrengthenItemRow::specialStoneSubKind, &StrengthenItemRow::specialStoneValue},
    };
    for (int32_t hole = 1; hole <= 3; ++hole) {
        const Hole& columns = kHoles[hole - 1];
        row.*columns.state = holeState(entry, hole);
        const ItemData* gem = data.item(holeGem(entry, hole));
        if (gem == nullptr) {
            // A filled hole whose gem the catalogue does not have is shown as open. Only the row
            // changes; the stored entry still says filled, and the gem columns are left untouched.
            if (row.*columns.state == gem_holes::kFilled) row.*columns.state = gem_holes::kOpen;
            continue;
        }
        row.*columns.picture = gem->icon;
        row.*columns.grade = gem->level;
        row.*columns.kind = gem->kind;
        row.*columns.subKind = gem->subkind;
        row.*columns.value = gear.gemValue(gem->id);
    }
    const Attribute first = attributeOf(entry, 0);
    const Attribute second = attributeOf(entry, 1);
    row.skillId1 = first.id;
    row.skillGrade1 = first.grade;
    // An empty slot has id 0, which gearDataOf refuses for a real attribute, so its text comes out
    // empty.
    row.skillText1 = gear.attributeText(first.id, language);
    row.skillId2 = second.id;
    row.skillGrade2 = second.grade;
    row.skillText2 = gear.attributeText(second.id, language);
    row.lockedSkillId = entry.value("locked", 0);
}

} // namespace pq::server
