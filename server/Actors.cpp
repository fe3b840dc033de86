/*
 * Reads and edits actors, which are JSON objects in the store, and builds the protocol replies
 * that describe them. Integers and texts are read through tolerant helpers, and worn equipment
 * through one slot table, so the log-in record, the avatar and the equipment reply agree on which
 * item sits where. Rewards and experience edit the JSON they are given in place, so they last only
 * when run inside the change passed to updateActor. The read functions hand out copies, and edits
 * to those do not reach the store.
 */
#include "server/Actors.h"

#include "server/EquipmentState.h"
#include "server/PetState.h"
#include "server/PlayerStore.h"

#include <algorithm>
#include <array>

namespace pq::server {
namespace {

using nlohmann::json;

// Counted in UTF-8 characters, not bytes: a name of 16 three-byte characters takes 48 bytes and
// still fits.
constexpr size_t kMaxNameCharacters = 16;
/// Experience beyond what one grant may add, so that a bad value cannot loop for long.
constexpr int64_t kMaxGrant = int64_t(1) << 31;

// A missing key or a value that is not an integer, such as 3.5 or "3", gives the fallback instead
// of throwing.
int32_t intOf(const json& actor, const char* key, int32_t fallback = 0) {
    auto it = actor.find(key);
    if (it == actor.end() || !it->is_number_integer()) return fallback;
    // The clamp comes before the narrowing cast, so 3000000000 reads as 2147483647 and does not
    // wrap to a negative number.
    return static_cast<int32_t>(std::clamp<int64_t>(it->get<int64_t>(), INT32_MIN, INT32_MAX));
}

// The type is checked first because get throws on a value that is not a string; such a value reads
// as an empty text.
std::string textOf(const json& actor, const char* key) {
    auto it = actor.find(key);
    return it != actor.end() && it->is_string() ? it->get<std::string>() : std::string();
}

/// The slot an item of this kind and subkind goes into, with a second choice for the ring.
std::array<int, 2> slotsOf(const ItemData& item) {
    // The numbers are positions in the worn array, and -1 stands for no slot. A ring may take 5 or
    // 6, every other item has one place.
    switch (item.kind) {
    case kKindHead: return {0, -1};
    case kKindFace: return {1, -1};
    case kKindWeapon:
    case kKindWeaponToo: return {3, -1};
    case kKindAccessory:
        switch (item.subkind) {
        case kSubkindBody: return {2, -1};
        case kSubkindWing: return {4, -1};
        case kSubkindRing: return {5, 6};
        case kSubkindNecklace: return {7, -1};
        }
    }
    // Other kinds, and accessories of other subkinds, end here. Callers skip negative slots, so
    // such an item is never placed.
    return {-1, -1};
}

/// The worn catalogue items by slot (null for an empty slot).
std::array<const ItemData*, kEquipmentSlots> wornItems(const json& actor, const GameData& data) {
    // The braces set every slot to null, which the search for a free slot below relies on.
    std::array<const ItemData*, kEquipmentSlots> slots{};
    for (const auto& owned : actor.value("items", json::array())) {
        if (!owned.is_object() || !owned.value("worn", false)) continue;
        // Ids the catalogue does not know give null and are passed over, so every pointer in the
        // result is either null or a catalogue item.
        const ItemData* item = data.item(owned.value("id", 0));
        if (item == nullptr) continue;
        // The first free slot wins, in the order of the item list: two worn rings go to 5 and 6,
        // while a third ring or a second weapon is left out.
        for (int slot : slotsOf(*item))
            if (slot >= 0 && slots[slot] == nullptr) {
                slots[slot] = item;
                break;
            }
    }
    return slots;
}

/// The resource of an avatar part ("bhead=cap_red" gives "cap_red").
std::string resourceOf(const ItemData* item) {
    // No item gives an empty text, and an anime text without "=" is taken whole.
    if (item == nullptr) return {};
    size_t eq = item->anime.find('=');
    return eq == std::string::npos ? item->anime : item->anime.substr(eq + 1);
}

// Fills the fields that the log-in record and the player information have in common, so the two
// replies show the same figures.
void fillRecordFields(PlayerRecordFields& r, const json& actor, const GameData& data) {
    r.playerId = intOf(actor, "id");
    r.playerName = textOf(actor, "name");
    r.ticket = intOf(actor, "ticket");
    // Hit points, attack and physical strength are the hero's as it fights, with what the worn
    // items add: the shop's try-on takes the record's hit points as the total from which a
    // replaced part's hit points are taken away, and every panel shows the same figure.
    auto worn = wornItems(actor, data);
    // The member pointer picks which bonus to add, so one lambda serves hit points, physical
    // strength and attack. The sum runs in 64 bits and is clamped at the end: 100 bare hit points
    // with worn items of 20 and 5 give 125.
    auto withWorn = [&worn](int64_t bare, int32_t ItemData::*value) {
        for (const ItemData* item : worn)
            if (item != nullptr) bare += item->*value;
        return static_cast<int32_t>(std::clamp<int64_t>(bare, INT32_MIN, INT32_MAX));
    };
    r.hp = withWorn(intOf(actor, "hp"), &ItemData::hp);
    r.physical = withWorn(intOf(actor, "physical"), &ItemData::physical);
    r.gold = intOf(actor, "gold");
    r.honor = intOf(actor, "honor");
    r.sex = intOf(actor, "sex");
    // An actor without a level counts as level 1, as it does in grantExp.
    r.level = intOf(actor, "level", 1);
    r.attack = withWorn(intOf(actor, "attack"), &ItemData::attack);
    r.exp = intOf(actor, "exp");
    r.communityName = textOf(actor, "communityName");
    r.badge = intOf(actor, "badge");
    // The indices follow slotsOf: 0 head, 1 face, 2 body, 3 weapon, 4 wing. Rings and the necklace
    // have no resource field here.
    r.headResource = resourceOf(worn[0]);
    r.faceResource = resourceOf(worn[1]);
    r.bodyResource = resourceOf(worn[2]);
    r.weaponResource = resourceOf(worn[3]);
    r.wingResource = resourceOf(worn[4]);
    // Uses the level stored in the record above, so it has to come after that assignment.
    r.nextLevelExp = data.levels.expToNext(r.level);
    r.vipLevel = intOf(actor, "vipLevel");
    r.rebirthRank = intOf(actor, "rebirthRank");
}

// Adds one row to parallel columns. Every column here gets exactly one value per call, for an
// empty slot too; a push that is skipped would shift the later rows of that column against the
// others.
void addColumnRow(PlayerGetBodyEquipmentOk& e, const ItemData* item, int sex,
                  const std::string& language) {
    e.itemIds.push_back(item ? item->id : -1);
    // The first text column is the item's name, the fourth its description.
    e.itemDescs.push_back(item ? item->name.in(language) : "");
    e.itemIcons.push_back(item ? item->icon : "");
    e.animeNames.push_back(item ? item->anime : "");
    e.itemDetails.push_back(item ? item->description.in(language) : "");
    e.itemKinds.push_back(static_cast<uint8_t>(item ? item->kind : 0));
    e.itemSubkinds.push_back(static_cast<uint8_t>(item ? item->subkind : 0));
    // The actor's sex, not a property of the item, so it is filled in for empty slots as well.
    e.sexes.push_back(sex);
    e.levels.push_back(item ? item->level : 0);
    e.hpValues.push_back(item ? item->hp : 0);
    e.physicalValues.push_back(item ? item->physical : 0);
    e.attackValues.push_back(item ? item->attack : 0);
    e.attackAreaValues.push_back(item ? item->attackArea : 0);
    e.value15.push_back(0);
    e.value16.push_back(0);
    e.critValues.push_back(item ? item->crit : 0);
    e.value18.push_back(0);
    e.value19.push_back(0);
    e.timeTexts.push_back("");
    e.itemCounts.push_back(item ? 1 : 0);
    e.proficiencies.push_back(0);
    e.expired.push_back(false);
    e.hasStrengthenInfo.push_back(false);
    e.skillEffectTypes.push_back(0);
    e.skillEffectRanks.push_back(0);
    e.starLevels.push_back(0);
    e.hole1.push_back(0);
    e.hole2.push_back(0);
    e.hole3.push_back(0);
    e.mosaic1.push_back(0);
    e.mosaic2.push_back(0);
    e.mosaic3.push_back(0);
    e.recommendedIds.push_back(0);
}

// The search goes on behind the inserted text, so a replacement that contains the placeholder is
// not expanded again. The placeholder must not be empty, since an empty text is found at every
// position and the loop would not end.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

// Builds the record in layers, where a later layer wins. Each update replaces whole top-level
// values: an "items" list in the overrides takes the place of the starting list and is not merged
// with it.
json makeActor(const GameData& data, int32_t id, const std::string& account,
               const std::string& name, int sex, const json& overrides) {
    // A copy, so the shared starting values stay as they are for the next actor.
    json actor = data.newActor;
    // A girl starts in the outfit the creation screen shows her in.
    if (sex != 0 && actor.contains("girl")) actor.update(actor["girl"]);
    // The outfit block is only a template and must not stay in the stored record, whichever sex
    // was chosen.
    actor.erase("girl");
    // update accepts only an object, so null overrides are skipped here.
    if (overrides.is_object()) actor.update(overrides);
    // The identity is written after the overrides, so a seed cannot change the id, account, name
    // or sex.
    actor["id"] = id;
    actor["account"] = account;
    actor["name"] = name;
    actor["sex"] = sex == 0 ? 0 : 1;
    // Seeded pets: the count the role record carries and the next id follow from them.
    if (actor.contains("pets") && actor["pets"].is_array()) {
        // Starting from 0 makes the next id 1 for an empty list. Pets with the ids 3 and 7 give a
        // petnum of 2 and a petNextId of 8.
        int32_t last = 0;
        for (const json& pet : actor["pets"])
            last = std::max(last, intOf(pet, "id"));
        actor["petnum"] = static_cast<int32_t>(actor["pets"].size());
        actor["petNextId"] = last + 1;
    }
    // The step is read before its key is erased: it is an input for the novice row and does not
    // stay in the record.
    const int32_t step = intOf(actor, "tutorialStep", data.tutorialStep);
    actor.erase("tutorialStep");
    // A "novice" list that is already there is kept, even an empty one, so a seed can start
    // without the tutorial's row.
    if (!actor.value("tutorialDone", false) && !actor.contains("novice"))
        actor["novice"] = json::array({{{"task", data.tutorialTaskId},
                                        {"level", 1},
                                        {"interface", kTutorialInterface},
                                        {"step", step}}});
    return actor;
}

bool isValidActorName(const std::string& name) {
    if (name.empty() || name == "-1") return false;
    // Relies on the check for an empty name above, because all_of is true for an empty range.
    if (std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    size_t characters = 0;
    // Read as unsigned char, so the bytes of non-ASCII characters stay at 0x80 or above and are
    // not taken for control characters.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7F) return false;
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so a two-byte
        // letter counts once.
        if ((c & 0xC0) != 0x80) ++characters;
    }
    return characters <= kMaxNameCharacters;
}

// The values are listed in the member order of Avatar, which is also slot order 0 to 4.
Avatar avatarOf(const json& actor, const GameData& data) {
    auto worn = wornItems(actor, data);
    return {resourceOf(worn[0]), resourceOf(worn[1]), resourceOf(worn[2]), resourceOf(worn[3]),
            resourceOf(worn[4])};
}

std::array<std::string, 5> avatarDescriptions(const Avatar& avatar) {
    // A head resource "cap_red" gives "bhead=cap_red", and an empty one gives "bhead=null".
    auto part = [](const char* key, const std::string& resource) {
        return std::string(key) + "=" + (resource.empty() ? "null" : resource);
    };
    return {part("bhead", avatar.head), part("bface", avatar.face), part("bbody", avatar.body),
            part("weapon", avatar.weapon), part("wing", avatar.wing)};
}

Avatar botAvatar(const GameData& data, int index) {
    // Each slot's parts in catalogue order; a bot wears the index-th of each (no wings).
    std::array<std::vector<const ItemData*>, kEquipmentSlots> parts;
    for (const auto& [id, item] : data.items)
        if (!item.anime.empty())
            for (int slot : slotsOf(item))
                if (slot >= 0) {
                    // Only the first slot of an item is used, so rings are listed under 5 and not
                    // under 6. The pointers refer to the catalogue's own entries.
                    parts[static_cast<size_t>(slot)].push_back(&item);
                    break;
                }
    auto pick = [&](size_t slot) {
        const auto& list = parts[slot];
        // The index wraps around each slot's own list: index 5 takes entry 2 of three heads but
        // entry 1 of four weapons. A slot without parts gives an empty text.
        return list.empty() ? std::string()
                            : resourceOf(list[static_cast<size_t>(index) % list.size()]);
    };
    return {pick(0), pick(1), pick(2), pick(3), ""};
}

void fillRecord(AccountRoleActorLoginOk& record, const json& actor, const GameData& data) {
    fillRecordFields(record, actor, data);
    record.communityId = intOf(actor, "communityId");
    record.guideStage = actor.value("tutorialDone", false) ? 0 : kRoutePastTutorial;
    record.heart = intOf(actor, "heart");
    record.petnum = intOf(actor, "petnum");
    // This limit and the next come from the battle rules and are the same for every actor.
    record.bulletGuideNumber = data.battle.homingBelowLevel;
    record.tipsLevel = data.battle.plainTerrainBelowLevel;
}

PlayerGetPlayerInfoOk playerInfo(const json& actor, const GameData& data) {
    PlayerGetPlayerInfoOk info;
    fillRecordFields(info, actor, data);
    return info;
}

PlayerGetBodyEquipmentOk bodyEquipment(const json& actor, const GameData& data,
                                       const std::string& language) {
    PlayerGetBodyEquipmentOk e;
    auto worn = wornItems(actor, data);
    int sex = intOf(actor, "sex");
    // Empty slots get a row too, so the rows stand in slot order and their number matches the
    // fixed count set below.
    for (const ItemData* item : worn)
        addColumnRow(e, item, sex, language);
    equipment::addWornProperties(e, actor);
    e.count = kEquipmentSlots;
    e.page = 1;
    e.pageCount = 1;
    e.petId = battlePetOf(&actor, data).setNumber;
    return e;
}

// Entries that are not objects are skipped whole, which keeps the four columns equally long.
TaskTiroTaskOk noviceTasks(const json& actor) {
    TaskTiroTaskOk list;
    for (const auto& row : actor.value("novice", json::array())) {
        if (!row.is_object()) continue;
        list.taskIds.push_back(intOf(row, "task"));
        list.levels.push_back(intOf(row, "level", 1));
        list.interfaceIds.push_back(intOf(row, "interface"));
        list.steps.push_back(intOf(row, "step"));
    }
    return list;
}

std::string attributesJson(const json& actor) {
    json values = json::object();
    // Every key is written, with 0 for a value the actor lacks.
    for (const char* key : {"ticket", "gold", "badge", "heart", "suona", "colorsuona", "petnum"})
        values[key] = intOf(actor, key);
    return values.dump();
}

std::string attributeText(const json& actor, const GameData& data, const std::string& language) {
    std::string text = data.attributeText.in(language);
    // These are the actor's own values, without the worn items that fillRecordFields adds: 100
    // bare hit points and a worn bonus of 20 show as 100 here and as 120 in the record.
    replaceAll(text, "{level}", std::to_string(intOf(actor, "level", 1)));
    replaceAll(text, "{hp}", std::to_string(intOf(actor, "hp")));
    replaceAll(text, "{attack}", std::to_string(intOf(actor, "attack")));
    replaceAll(text, "{physical}", std::to_string(intOf(actor, "physical")));
    return text;
}

// A missing or non-integer value counts as 0 and is overwritten. A negative amount subtracts, and
// the result may fall below zero: the clamp is to the int range, so 2147483600 plus 100 stops at
// 2147483647.
void addValue(json& actor, const std::string& key, int64_t amount) {
    int64_t now =
        actor.contains(key) && actor[key].is_number_integer() ? actor[key].get<int64_t>() : 0;
    actor[key] = std::clamp<int64_t>(now + amount, INT32_MIN, INT32_MAX);
}

// Experience is stored as progress within the current level, so each level-up takes its cost off.
// If levels 1 and 2 cost 100 and 250, an actor of level 1 with 30 that gets 400 goes from 430 to
// 330 to 80, and ends at level 3 with 80 left if that level costs more.
int grantExp(json& actor, const GameData& data, int64_t exp) {
    if (exp <= 0) return 0;
    int64_t have = int64_t(intOf(actor, "exp")) + std::min(exp, kMaxGrant);
    int32_t level = std::max(intOf(actor, "level", 1), 1);
    int gained = 0;
    // The cost is looked up again after each level. A cost of 0 or less ends the loop, whatever
    // experience is left.
    for (int32_t need = data.levels.expToNext(level); need > 0 && have >= need;
         need = data.levels.expToNext(level)) {
        have -= need;
        ++level;
        ++gained;
    }
    // At the highest level there is nothing to fill, so the rest is dropped.
    if (level >= data.levels.maxLevel) have = 0;
    actor["level"] = level;
    actor["exp"] = static_cast<int32_t>(std::min<int64_t>(have, INT32_MAX));
    // Growth is per level gained: 2 levels at 10 hit points each add 20, and a grant without a
    // level-up adds 0.
    addValue(actor, "hp", int64_t(data.levels.hpPerLevel) * gained);
    addValue(actor, "attack", int64_t(data.levels.attackPerLevel) * gained);
    addValue(actor, "physical", int64_t(data.levels.physicalPerLevel) * gained);
    return gained;
}

/// The lottery ticket, whose count the role record shows.
constexpr int32_t kLotteryTicket = 284;

// A reward may carry an item and a value at once, and both are applied.
int applyReward(json& actor, const GameData& data, const Reward& reward) {
    if (reward.itemId != 0) {
        // The index operator creates a missing key as null, which the next line turns into an
        // empty list.
        json& items = actor["items"];
        if (!items.is_array()) items = json::array();
        bool stacked = false;
        // Only an entry that is not worn is stacked on. When the sole entry of that id is worn,
        // the reward gets an entry of its own.
        for (auto& owned : items)
            if (owned.is_object() && owned.value("id", 0) == reward.itemId &&
                !owned.value("worn", false)) {
                addValue(owned, "count", reward.count);
                stacked = true;
                break;
            }
        if (!stacked) items.push_back({{"id", reward.itemId}, {"count", reward.count}});
        // The role record counts the lottery tickets owned as its hearts.
        if (reward.itemId == kLotteryTicket) addValue(actor, "heart", reward.count);
    }
    // Experience goes through grantExp so that levels rise with it; this is the only path that can
    // return more than 0.
    if (reward.value == "exp") return grantExp(actor, data, reward.count);
    if (!reward.value.empty()) addValue(actor, reward.value, reward.count);
    return 0;
}

bool updateActor(PlayerStore& store, const std::string& name,
                 const std::function<bool(json&)>& change) {
    // The actor is edited in place within the store's state. The result of the lambda is what
    // tells the store whether there is a change to keep.
    return store.update([&](json& state) {
        auto& actors = state["actors"];
        auto it = actors.find(name);
        // The order of the checks matters: `change` runs only on an entry that exists and is an
        // object.
        return it != actors.end() && it->is_object() && change(*it);
    });
}

// The actor is copied out during the read, so the result stays usable after the store call has
// returned.
std::optional<json> readActor(PlayerStore& store, const std::string& name) {
    std::optional<json> found;
    store.read([&](const json& state) {
        auto actors = state.find("actors");
        if (actors == state.end()) return;
        auto it = actors->find(name);
        if (it != actors->end() && it->is_object()) found = *it;
    });
    return found;
}

std::optional<json> readActorById(PlayerStore& store, int32_t id) {
    std::optional<json> found;
    store.read([&](const json& state) {
        auto actors = state.find("actors");
        if (actors == state.end()) return;
        // The map is keyed by name, so finding an id takes a walk over all actors, and the first
        // match ends it.
        for (const auto& actor : *actors)
            if (actor.is_object() && intOf(actor, "id") == id) {
                found = actor;
                return;
            }
    });
    return found;
}

} // namespace pq::server
