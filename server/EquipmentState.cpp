/*
 * Parses equipment.json into an EquipmentData and reads and edits the item rows inside an actor's
 * JSON record. The record itself is the only state: rows of "items" and the counters in "draws"
 * change in place, and no lock is taken here. Integer fields of an actor are read leniently, a
 * missing or wrongly typed one giving a default, while the parser throws on a bad table. A level
 * change moves a row's "strengthen" and "extra" together, and the lists built for the client add
 * those extras to other values.
 */
#include "server/EquipmentState.h"

#include "base/Random.h"
#include "protocol/strengthen/StrengthenRules.h"
#include "server/Actors.h"
#include "server/GameData.h"
#include "server/GearRecords.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace pq::server {

using nlohmann::json;

namespace {

/// The columns of equipment.json's "rates", in the rate list's order.
constexpr const char* kRateKeys[strengthen::kRateColumns] = {
    "levels",   "cost",     "weapon",   "stone9", "stone10", "stone11",  "stone12",
    "stone13",  "head",     "face",     "body",   "wing",    "stone375", "stone376",
    "stone377", "stone378", "stone379", "ring",   "necklace"};

// Filling goes through the same index mapping that the rules use for reading. Casting the const
// away is allowed because the caller passes a rates object that is not const.
std::vector<int32_t>* rateColumn(StrengthenGetRateListOk& rates, int index) {
    return const_cast<std::vector<int32_t>*>(strengthen::column(rates, index));
}

// A value beyond 32 bits is clamped rather than wrapped: 3000000000 reads as 2147483647. Floats,
// strings and booleans count as missing.
int32_t intAt(const json& object, const char* key, int32_t fallback = 0) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return fallback;
    const int64_t value = it->get<int64_t>();
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// Creates the array when it is missing and replaces a value of another type, so callers can
// iterate or append without a check.
json* itemsOf(json& actor) {
    json& items = actor["items"];
    if (!items.is_array()) items = json::array();
    return &items;
}

// Returns one shared empty object when the row has no such hole, so the caller's integer reads
// drop to their fallbacks without a null test.
const json& holeOf(const json& item, size_t hole) {
    static const json kNone = json::object();
    auto it = item.find("holes");
    if (it == item.end() || !it->is_array() || hole >= it->size() || !(*it)[hole].is_object())
        return kNone;
    return (*it)[hole];
}

} // namespace

// Items must be loaded before this runs, as the lucky stones are looked up in the catalogue.
// "rates" and "gear" are required; the other sections may be absent and then leave the defaults of
// EquipmentData.
EquipmentData equipmentDataOf(const json& file, const GameData& data) {
    if (!file.is_object()) throw std::runtime_error("equipment.json must be an object");
    EquipmentData out;
    const json& rates = file.at("rates");
    for (int i = 0; i < strengthen::kRateColumns; ++i) {
        const json& column = rates.at(kRateKeys[i]);
        if (!column.is_array() || column.size() != strengthen::kRateLevels)
            throw std::runtime_error(std::string("equipment.json: rate column ") + kRateKeys[i] +
                                     " needs 13 integers");
        for (const json& value : column)
            rateColumn(out.rates, i)->push_back(value.get<int32_t>());
    }
    // Held in a named variable because items() only refers to its object; a temporary could be
    // gone before the loop reads it.
    const json lucky = file.value("luckyBonus", json::object());
    for (const auto& [id, bonus] : lucky.items()) {
        const int32_t item = std::stoi(id);
        if (data.item(item) == nullptr)
            throw std::runtime_error("equipment.json names an unknown lucky stone " + id);
        out.luckyBonus[item] = bonus.get<int32_t>();
    }
    out.prices = file.value("prices", json::object());
    if (!out.prices.is_object()) throw std::runtime_error("equipment.json: prices is no object");
    const json rebirth = file.value("rebirth", json::object());
    out.rebirthLevel = rebirth.value("level", out.rebirthLevel);
    out.maxRebirths = rebirth.value("max", out.maxRebirths);
    out.rebirthStones = rebirth.value("stones", out.rebirthStones);
    out.perfectPrice = rebirth.value("perfectPrice", out.perfectPrice);
    out.rebirthStoneId = rebirth.value("stoneId", out.rebirthStoneId);
    for (const json& bonus : file.value("vipBonus", json::array()))
        out.vipBonus.push_back(bonus.get<int32_t>());
    out.communityBonus = file.value("communityBonus", 0);
    out.gear = gearDataOf(file.at("gear"), data);
    return out;
}

namespace equipment {

// Gives the first row of the id, even when a worn and an unworn row both exist. The pointer must
// not be kept across give or take, which can move or erase rows.
json* owned(json& actor, int32_t itemId) {
    for (json& row : *itemsOf(actor))
        if (row.is_object() && intAt(row, "id") == itemId) return &row;
    return nullptr;
}

// Unlike the overload above, this never creates "items"; a missing or wrongly typed member simply
// means no row.
const json* owned(const json& actor, int32_t itemId) {
    auto items = actor.find("items");
    if (items == actor.end() || !items->is_array()) return nullptr;
    for (const json& row : *items)
        if (row.is_object() && intAt(row, "id") == itemId) return &row;
    return nullptr;
}

// A row without "count" is one piece and a negative count adds nothing. The sum runs in 64 bits
// and is capped at 2147483647.
int32_t countOf(const json& actor, int32_t itemId) {
    int64_t count = 0;
    for (const json& row : actor.value("items", json::array()))
        if (row.is_object() && intAt(row, "id") == itemId)
            count += std::max(0, intAt(row, "count", 1));
    return static_cast<int32_t>(std::min<int64_t>(count, INT32_MAX));
}

bool take(json& actor, int32_t itemId, int32_t count) {
    if (count <= 0) return true;
    if (countOf(actor, itemId) < count) return false;
    json& items = *itemsOf(actor);
    // With rows of 3 and 5 and 4 to take, the first gives 3 and is erased, the second gives 1 and
    // keeps 4. Erasing already returns the next row, so only the other branches step the iterator.
    for (auto it = items.begin(); it != items.end() && count > 0;) {
        if (!it->is_object() || intAt(*it, "id") != itemId) {
            ++it;
            continue;
        }
        const int32_t have = std::max(0, intAt(*it, "count", 1));
        const int32_t used = std::min(have, count);
        count -= used;
        if (have - used <= 0) {
            it = items.erase(it);
        } else {
            (*it)["count"] = have - used;
            ++it;
        }
    }
    return true;
}

void give(json& actor, int32_t itemId, int32_t count) {
    if (count <= 0) return;
    // Worn rows are passed over. When the only row is worn, a second one is appended, which is how
    // one id comes to have several rows.
    for (json& row : *itemsOf(actor))
        if (row.is_object() && intAt(row, "id") == itemId && !row.value("worn", false)) {
            addValue(row, "count", count);
            return;
        }
    itemsOf(actor)->push_back({{"id", itemId}, {"count", count}});
}

// Clamped on reading as well as on writing, so a record holding an out-of-range level still gives
// 0 up to the top level.
int32_t strengthenLevel(const json& item) {
    return std::clamp(intAt(item, "strengthen"), 0, strengthen::kTopLevel);
}

void setStrengthenLevel(json& item, int32_t level) {
    item["strengthen"] = std::clamp(level, 0, strengthen::kTopLevel);
}

int32_t extra(const json& item, const std::string& attribute) {
    auto it = item.find("extra");
    if (it == item.end() || !it->is_object()) return 0;
    return intAt(*it, attribute.c_str());
}

void addExtra(json& item, const std::string& attribute, int64_t delta) {
    json& extras = item["extra"];
    if (!extras.is_object()) extras = json::object();
    addValue(extras, attribute, delta);
}

// Applies the difference between two levels instead of setting a total, because "extra" also holds
// what other functions gave. `from` must therefore be the level the present extras already
// reflect.
void changeLevel(json& own, const ItemData& item, const EquipmentData& data, int from, int to) {
    setStrengthenLevel(own, to);
    const std::optional<int> column = strengthen::growthColumn(item.kind, item.subkind);
    const std::vector<int32_t>* growth = column ? strengthen::column(data.rates, *column) : nullptr;
    // A kind without a growth column hands valueChange a null table; the extra moves only when a
    // delta comes back.
    auto move = [&](const char* attribute, int32_t base) {
        if (const std::optional<int32_t> delta = strengthen::valueChange(base, growth, from, to))
            addExtra(own, attribute, *delta);
    };
    if (item.kind == 0 || item.kind == 1) {
        move("attack", item.attack);
    } else {
        move("hp", item.hp);
        move("defence", item.physical);
    }
}

// The columns of `worn` run in parallel by slot, so each write first checks that its column
// reaches the slot. A slot without a worn row of its id stays as it came. Values are added to, so
// a second call on the same list would count the extras twice.
void addWornProperties(PlayerGetBodyEquipmentOk& worn, const json& actor) {
    for (size_t i = 0; i < worn.itemIds.size(); ++i) {
        const json* own = nullptr;
        auto items = actor.find("items");
        if (items == actor.end() || !items->is_array()) return;
        for (const json& row : *items)
            if (row.is_object() && row.value("worn", false) && intAt(row, "id") == worn.itemIds[i])
                own = &row;
        if (!own) continue;
        if (strengthenLevel(*own) > 0 && i < worn.levels.size())
            worn.levels[i] = strengthenLevel(*own);
        auto add = [&](std::vector<int32_t>& column, const char* attribute) {
            if (i < column.size())
                column[i] = static_cast<int32_t>(std::clamp<int64_t>(
                    int64_t{column[i]} + extra(*own, attribute), INT32_MIN, INT32_MAX));
        };
        add(worn.attackValues, "attack");
        add(worn.hpValues, "hp");
        add(worn.physicalValues, "defence");
    }
}

int32_t vipBonus(const json& actor, const EquipmentData& data) {
    const int32_t level = intAt(actor, "vipLevel");
    if (level <= 0 || data.vipBonus.empty()) return 0;
    // A level past the end of the table uses the last entry: with five entries, level 9 reads
    // index 4.
    return data.vipBonus[std::min<size_t>(static_cast<size_t>(level), data.vipBonus.size() - 1)];
}

int32_t communityBonus(const json& actor, const EquipmentData& data) {
    return intAt(actor, "communityId") > 0 ? data.communityBonus : 0;
}

// Rows whose id the catalogue lacks are left out. Without equipment data the list is still built,
// and the bonuses and gear columns keep their defaults.
StrengthenGetItemListOk itemList(const json& actor, const GameData& data,
                                 const std::string& language) {
    StrengthenGetItemListOk list;
    list.vipLevel = intAt(actor, "vipLevel");
    if (data.equipment) {
        list.vipAddition = vipBonus(actor, *data.equipment);
        list.communityAddition = communityBonus(actor, *data.equipment);
    }
    for (const json& own : actor.value("items", json::array())) {
        if (!own.is_object()) continue;
        const ItemData* item = data.item(intAt(own, "id"));
        if (item == nullptr) continue;
        StrengthenItemRow row;
        row.itemId = item->id;
        row.name = item->name.in(language);
        row.icon = item->icon;
        row.kind = item->kind;
        row.subKind = item->subkind;
        row.count = intAt(own, "count", 1);
        // A row without "days" does not expire; one at 0 has expired, and one at 3 or -1 has not.
        row.expired = own.contains("days") && intAt(own, "days", 0) == 0;
        row.strengthenLevel = strengthenLevel(own);
        row.attack = item->attack;
        row.baseHp = item->hp;
        row.baseDefence = item->physical;
        if (data.equipment) {
            auto lucky = data.equipment->luckyBonus.find(item->id);
            if (lucky != data.equipment->luckyBonus.end()) row.rateBonus = lucky->second;
        }
        const json& attack = holeOf(own, 0);
        const json& defend = holeOf(own, 1);
        const json& special = holeOf(own, 2);
        row.attackHoleState = intAt(attack, "state", StrengthenItemRow::kNoHole);
        row.defendHoleState = intAt(defend, "state", StrengthenItemRow::kNoHole);
        row.specialHoleState = intAt(special, "state", StrengthenItemRow::kNoHole);
        row.attackStoneLevel = intAt(attack, "level");
        row.defendStoneLevel = intAt(defend, "level");
        row.specialStoneLevel = intAt(special, "level");
        row.starLevel = intAt(own, "star");
        // These three are totals, not the extras alone: a catalogue attack of 20 with an extra of
        // 5 gives 25.
        row.extraAttack = item->attack + extra(own, "attack");
        row.extraHp = item->hp + extra(own, "hp");
        row.extraDefence = item->physical + extra(own, "defence");
        if (data.equipment) fillGearColumns(row, own, data, language);
        list.appendRow(row);
    }
    return list;
}

int32_t draw(json& actor, const std::string& kind) {
    json& draws = actor["draws"];
    if (!draws.is_object()) draws = json::object();
    const int32_t done = intAt(draws, kind.c_str());
    // The count is stored in the actor, so the sequence goes on only if the changed record is
    // kept.
    draws[kind] = done + 1;
    // The seed mixes the actor's id, the number of earlier draws and the letters of the kind, so
    // strengthening does not use up the draws of another kind. The mask below keeps the 48 bits
    // given to the generator.
    uint64_t state = static_cast<uint64_t>(static_cast<uint32_t>(intAt(actor, "id"))) << 20;
    state ^= static_cast<uint64_t>(done) * 0x9E3779B1ULL;
    for (char c : kind)
        state = state * 31 + static_cast<unsigned char>(c);
    Random48 source(state & 0xFFFFFFFFFFFFULL);
    // The first number is dropped on purpose of order: the result is the second, and removing this
    // call would change the sequence.
    source.lrand48();
    return source.lrand48() % strengthen::kCertain;
}

} // namespace equipment
} // namespace pq::server
