/*
 * Reads a folder of JSON files into one GameData and reports a failure as text instead of handing
 * back a half-filled result. Small converters turn one JSON entry into one struct and throw on a
 * bad value; load catches what they throw. The order of the loaders matters, since the shop, the
 * equipment tables and the starting actor refer to items by id and those ids are looked up in the
 * catalogue read first. The remaining functions apply key and value pairs to an island state or to
 * battle rules, and look up texts, items and experience.
 */
#include "server/GameData.h"

#include "server/BagData.h"
#include "server/BossMaps.h"
#include "server/EquipmentState.h"
#include "server/PetState.h"
#include "server/RankedSeason.h"
#include "server/RewardsData.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <variant>

namespace pq::server {
namespace {

// The language that lookups end with. localizedOf refuses a text without it, which is what lets
// LocalizedText::in finish with a plain at().
constexpr const char* kFallbackLanguage = "en";

using nlohmann::json;
using Island = SystemGetIslandStateOk;
using IslandField = std::variant<int32_t Island::*, bool Island::*, std::string Island::*>;

// Makes the JSON key from the member's own name, so the two cannot differ. Renaming a member
// therefore also renames the key that the JSON must use.
#define PQ_ISLAND_FIELD(name)                                                                      \
    { #name, &Island::name }
// The keys applyIsland accepts; a member left out of this table cannot be set from JSON. The kind
// of member pointer stored for a key decides whether its value must be an integer, a boolean or a
// string.
const std::map<std::string, IslandField> kIslandFields = {
    PQ_ISLAND_FIELD(festivalState),
    PQ_ISLAND_FIELD(showRedemption),
    PQ_ISLAND_FIELD(value3),
    PQ_ISLAND_FIELD(showVip),
    PQ_ISLAND_FIELD(showLottery),
    PQ_ISLAND_FIELD(value6),
    PQ_ISLAND_FIELD(showWeibo),
    PQ_ISLAND_FIELD(showRechargeReward),
    PQ_ISLAND_FIELD(showGrowUp),
    PQ_ISLAND_FIELD(showInvite),
    PQ_ISLAND_FIELD(strengthenOpenLevel),
    PQ_ISLAND_FIELD(communityOpenLevel),
    PQ_ISLAND_FIELD(value13),
    PQ_ISLAND_FIELD(bossmapOpenLevel),
    PQ_ISLAND_FIELD(drawOpenLevel),
    PQ_ISLAND_FIELD(qualifyingOpenLevel),
    PQ_ISLAND_FIELD(value17),
    PQ_ISLAND_FIELD(teachMode),
    PQ_ISLAND_FIELD(bindTipsLevel),
    PQ_ISLAND_FIELD(bindTipsDelta),
    PQ_ISLAND_FIELD(value21),
    PQ_ISLAND_FIELD(showNotice),
    PQ_ISLAND_FIELD(showSquare),
    PQ_ISLAND_FIELD(expAddChannel0),
    PQ_ISLAND_FIELD(expAddChannel6),
    PQ_ISLAND_FIELD(rechargeRewardReady),
    PQ_ISLAND_FIELD(iconAwardReady),
    PQ_ISLAND_FIELD(showRecover),
    PQ_ISLAND_FIELD(islandInviteChance),
    PQ_ISLAND_FIELD(hallInviteChance),
    PQ_ISLAND_FIELD(inviteMaxLevel),
    PQ_ISLAND_FIELD(islandHintDelay),
    PQ_ISLAND_FIELD(hallHintDelay),
    PQ_ISLAND_FIELD(petOpenLevel),
    PQ_ISLAND_FIELD(petInheritanceOpenLevel),
    PQ_ISLAND_FIELD(showTreasure),
    PQ_ISLAND_FIELD(showVipTips),
    PQ_ISLAND_FIELD(showBindTips),
    PQ_ISLAND_FIELD(challengeValue),
    PQ_ISLAND_FIELD(kingOpenLevel),
    PQ_ISLAND_FIELD(value41),
    PQ_ISLAND_FIELD(exchangeOpenLevel),
    PQ_ISLAND_FIELD(worldBossOpenLevel),
    PQ_ISLAND_FIELD(value44),
    PQ_ISLAND_FIELD(showRebirth),
    PQ_ISLAND_FIELD(touchDialogLevel),
    PQ_ISLAND_FIELD(crossLevel),
    PQ_ISLAND_FIELD(value48),
    PQ_ISLAND_FIELD(value49),
    PQ_ISLAND_FIELD(touchDialogText),
};
#undef PQ_ISLAND_FIELD

// Both failures become a runtime_error that names the path, because the parser reads a stream and
// its own message cannot tell which file was bad.
json readJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    try {
        return json::parse(in);
    } catch (const json::exception& e) {
        throw std::runtime_error(path.string() + ": " + e.what());
    }
}

// Maps are kept in file order. Each point is an array of two integers, and at() throws when one is
// shorter.
void loadMaps(GameData& data, const json& catalogue) {
    for (const json& entry : catalogue.at("maps")) {
        MapData map;
        map.name = entry.at("name").get<std::string>();
        map.en = entry.at("en").get<std::string>();
        map.zh = entry.at("zh").get<std::string>();
        // A name holding a slash, a backslash or a dot is refused, so it can carry neither a
        // folder nor an extension: "a/b" and "a.map" both fail.
        if (map.name.empty() || map.name.find_first_of("/\\.") != std::string::npos)
            throw std::runtime_error("maps.json: map name \"" + map.name +
                                     "\" is not a plain name");
        for (const json& p : entry.at("points"))
            map.points.emplace_back(p.at(0).get<int32_t>(), p.at(1).get<int32_t>());
        // Exactly six spawn points are required, while chests are optional and may be of any
        // number.
        if (map.points.size() != 6)
            throw std::runtime_error("maps.json: map " + map.name + " needs 6 spawn points");
        for (const json& p : entry.value("chests", json::array()))
            map.chests.emplace_back(p.at(0).get<int32_t>(), p.at(1).get<int32_t>());
        data.maps.push_back(std::move(map));
    }
    if (data.maps.empty()) throw std::runtime_error("maps.json: no maps");
}

/// One text for every language, or an object of texts by language code with an English one.
LocalizedText localizedOf(const json& value, const char* name, const char* file = "texts.json");

// Name and count must be given; a reward that names no item keeps the item id 0.
Reward rewardOf(const json& j) {
    Reward r;
    r.name = localizedOf(j.at("name"), "name", "tasks.json");
    r.icon = j.value("icon", "");
    r.count = j.at("count").get<int32_t>();
    r.value = j.value("value", "");
    r.itemId = j.value("item", 0);
    return r;
}

std::vector<Reward> rewardsOf(const json& list) {
    std::vector<Reward> rewards;
    for (const auto& j : list)
        rewards.push_back(rewardOf(j));
    return rewards;
}

// Fills the map that GameData::item searches, so it has to run before any loader that checks an
// item id.
void loadItems(GameData& data, const json& list) {
    for (const auto& j : list) {
        ItemData item;
        item.id = j.at("id").get<int32_t>();
        item.name = localizedOf(j.at("name"), "name", "items.json");
        // The stand-by value is a JSON string so that localizedOf files it under English; an item
        // without a description is then no error.
        item.description =
            localizedOf(j.value("description", json("")), "description", "items.json");
        item.icon = j.value("icon", "");
        item.anime = j.value("anime", "");
        item.kind = j.at("kind").get<int32_t>();
        item.subkind = j.value("subkind", 0);
        item.sex = j.value("sex", -1);
        item.level = j.value("level", 1);
        item.hp = j.value("hp", 0);
        item.attack = j.value("attack", 0);
        item.physical = j.value("physical", 0);
        item.attackArea = j.value("attackArea", 0);
        item.crit = j.value("crit", 0);
        // emplace does not overwrite, and its flag is false for an id already present. Testing it
        // turns a duplicate into an error rather than silently keeping the first item.
        if (!data.items.emplace(item.id, item).second)
            throw std::runtime_error("items.json: item " + std::to_string(item.id) + " twice");
    }
}

// Needs the items loaded, as each offer must name a known one. An offer must also have an
// "options" list.
void loadShop(GameData& data, const json& list) {
    // Declared outside the loop because option ids must be unique across the whole shop, not just
    // within one offer.
    std::set<int32_t> optionIds;
    for (const auto& j : list) {
        ShopOffer offer;
        offer.itemId = j.at("item").get<int32_t>();
        if (data.item(offer.itemId) == nullptr)
            throw std::runtime_error("shop.json names item " + std::to_string(offer.itemId) +
                                     " that items.json lacks");
        offer.tab = j.at("tab").get<int32_t>();
        offer.isNew = j.value("new", false);
        offer.discount = j.value("discount", 100);
        offer.promotion = j.value("promotion", 0);
        offer.limit = j.value("limit", 0);
        offer.gives = j.value("gives", "");
        offer.givesCount = j.value("givesCount", 0);
        offer.doubleExp = j.value("doubleExp", false);
        for (const auto& o : j.at("options")) {
            ShopOption option;
            option.id = o.at("id").get<int32_t>();
            if (!optionIds.insert(option.id).second)
                throw std::runtime_error("shop.json: option " + std::to_string(option.id) +
                                         " twice");
            option.currency = o.value("currency", 1);
            option.price = o.value("price", 0);
            // Falls back to the price read on the line before, so the price has to be read first:
            // a price of 80 without "fullPrice" gives 80 for both.
            option.fullPrice = o.value("fullPrice", option.price);
            option.days = o.value("days", -1);
            option.count = o.value("count", -1);
            offer.options.push_back(option);
        }
        data.shop.push_back(std::move(offer));
    }
}

// Declared ahead because the tutorial's items share the format of the battle's skills and props,
// with the same limits on id, kind and price.
BattleItemData battleItemOf(const json& j);

// Fills two separate collections. `tasks` is a map by id, where a repeated id replaces the earlier
// entry; `taskList` is a vector that keeps the file's order and every entry. The tutorial block is
// required, as is "tasks", while "list" may be absent.
void loadTasks(GameData& data, const json& j) {
    const json& tutorial = j.at("tutorial");
    data.tutorialTaskId = tutorial.at("task").get<int32_t>();
    data.tutorialStep = tutorial.at("step").get<int32_t>();
    data.tutorialRewards = rewardsOf(tutorial.at("rewards"));
    data.noviceRemark = localizedOf(tutorial.value("remark", json("")), "remark", "tasks.json");
    for (const auto& item : tutorial.value("items", json::array()))
        data.tutorialItems.push_back(battleItemOf(item));
    for (const auto& t : j.at("tasks")) {
        TaskData task;
        task.id = t.at("id").get<int32_t>();
        task.name = localizedOf(t.at("name"), "name", "tasks.json");
        task.description =
            localizedOf(t.value("description", json("")), "description", "tasks.json");
        task.gold = t.value("gold", 0);
        task.diamonds = t.value("diamonds", 0);
        task.items = rewardsOf(t.value("items", json::array()));
        data.tasks[task.id] = task;
    }
    for (const auto& t : j.value("list", json::array())) {
        ListedTask task;
        task.id = t.at("id").get<int32_t>();
        task.code = t.at("code").get<int32_t>();
        task.type = t.value("type", 0);
        task.name = localizedOf(t.at("name"), "name", "tasks.json");
        task.description =
            localizedOf(t.value("description", json("")), "description", "tasks.json");
        for (const auto& target : t.value("targets", json::array()))
            task.targets.push_back(localizedOf(target, "target", "tasks.json"));
        task.progress = t.value("progress", "");
        task.status = t.value("status", 1);
        task.jump = t.value("jump", "0");
        task.price = t.value("price", 0);
        task.exp = t.value("exp", 0);
        task.gold = t.value("gold", 0);
        task.diamonds = t.value("diamonds", 0);
        task.items = rewardsOf(t.value("items", json::array()));
        task.options = rewardsOf(t.value("options", json::array()));
        // A goal that is not an object is ignored and leaves the task's goal fields at their
        // defaults. The number of times is at least 1, so a goal with "times" 0 needs one event.
        if (const json goal = t.value("goal", json::object()); goal.is_object()) {
            task.goalEvent = goal.value("event", "");
            task.goalTimes = std::max(1, goal.value("times", 1));
        }
        data.taskList.push_back(std::move(task));
    }
}

// A plain string is filed under English alone. Any other value must convert to an object of
// strings, so a number, an array or a non-string member throws. The default for `file` stands on
// the earlier declaration and may not be repeated here.
LocalizedText localizedOf(const json& value, const char* name, const char* file) {
    LocalizedText text;
    if (value.is_string())
        text.byLanguage[kFallbackLanguage] = value.get<std::string>();
    else
        text.byLanguage = value.get<std::map<std::string, std::string>>();
    if (!text.byLanguage.contains(kFallbackLanguage))
        throw std::runtime_error(std::string(file) + ": " + name + " needs an English text");
    return text;
}

void loadTexts(GameData& data, const json& j) {
    data.bulletin = localizedOf(j.at("bulletin"), "bulletin");
    data.help = localizedOf(j.at("help"), "help");
    data.about = localizedOf(j.at("about"), "about");
    // Replies are optional, since replyText has an answer for a name that is not listed.
    if (auto replies = j.find("replies"); replies != j.end())
        for (const auto& [name, text] : replies->items())
            data.replies[name] = localizedOf(text, name.c_str());
    data.weibo = j.at("weibo").get<std::vector<std::string>>();
    // Brings the list to exactly six entries, so an index from 0 to 5 is valid: four entries gain
    // two empty strings, and eight lose their last two.
    data.weibo.resize(6);
    data.squareLink = j.at("squareLink").get<std::string>();
    data.attributeText = localizedOf(j.at("attributes"), "attributes");
    data.boyNames = j.at("boyNames").get<std::vector<std::string>>();
    data.girlNames = j.at("girlNames").get<std::vector<std::string>>();
    // Code that picks a name from either list can then count on at least one being there.
    if (data.boyNames.empty() || data.girlNames.empty())
        throw std::runtime_error("texts.json: the name lists must not be empty");
}

// Only the id is required of a code. A remark given as an object of languages must still include
// English, as everywhere localizedOf is used.
void loadSmsCodes(GameData& data, const json& list) {
    for (const auto& j : list) {
        SmsCode c;
        c.id = j.at("id").get<int32_t>();
        c.price = j.value("price", 0);
        c.code = j.value("code", "");
        c.itemId = j.value("item", 0);
        c.itemName = j.value("itemName", "");
        c.itemIcon = j.value("itemIcon", "");
        c.remark1 = localizedOf(j.value("remark1", json("")), "remark1", "smscodes.json");
        c.remark2 = localizedOf(j.value("remark2", json("")), "remark2", "smscodes.json");
        data.smsCodes.push_back(c);
    }
}

void loadLevels(GameData& data, const json& j) {
    LevelTable& t = data.levels;
    t.maxLevel = j.at("maxLevel").get<int32_t>();
    t.expBase = j.at("expBase").get<int32_t>();
    t.expPerLevel = j.at("expPerLevel").get<int32_t>();
    t.hpPerLevel = j.value("hpPerLevel", 0);
    t.attackPerLevel = j.value("attackPerLevel", 0);
    t.physicalPerLevel = j.value("physicalPerLevel", 0);
    // These bounds keep expToNext at 1 or more for each level below the maximum, so a result of 0
    // means the top level and nothing else.
    if (t.maxLevel < 1 || t.expBase < 1 || t.expPerLevel < 0)
        throw std::runtime_error("levels.json: levels and experience must be positive");
}

// Converts one skill, prop or tutorial item. Name, icon, kind and subtype must be given; energy
// and price default to 0. The limits are inclusive: id 99 and kind 255 pass, while id 100 and kind
// 256 throw.
BattleItemData battleItemOf(const json& j) {
    BattleItemData item;
    item.id = j.at("id").get<int32_t>();
    item.name = localizedOf(j.at("name"), "name", "battle.json");
    item.icon = j.at("icon").get<std::string>();
    item.description = localizedOf(j.value("description", json("")), "description", "battle.json");
    item.kind = j.at("kind").get<int32_t>();
    item.subtype = j.at("subtype").get<int32_t>();
    item.value = j.value("value", 0);
    item.factor = j.value("factor", 1000);
    item.energyCost = j.value("energy", 0);
    item.price = j.value("price", 0);
    // The battle drops a skill list whose ids pass 99, and the kind and subtype travel as bytes.
    if (item.id < 1 || item.id > 99 || item.kind < 0 || item.kind > 255 || item.subtype < 0 ||
        item.subtype > 255 || item.price < 0)
        throw std::runtime_error("battle.json: item " + std::to_string(item.id) +
                                 " needs an id of 1 to 99, byte-sized kinds and no negative price");
    return item;
}

TreasureData treasureOf(const json& j) {
    TreasureData chest;
    chest.id = j.at("id").get<int32_t>();
    chest.effect = j.at("effect").get<int32_t>();
    chest.name = localizedOf(j.at("name"), "name", "battle.json");
    chest.icon = j.at("icon").get<std::string>();
    chest.value = j.value("value", 0);
    // A chest that states no weight counts as 1, the smallest allowed. A weight of 0 is an error,
    // so it cannot be used to switch a chest off.
    chest.weight = j.value("weight", 1);
    if (chest.id < 1 || chest.weight < 1)
        throw std::runtime_error("battle.json: chest " + std::to_string(chest.id) +
                                 " needs a positive id and weight");
    return chest;
}

// Reads the whole file first and judges the limits together at the end, so one message covers
// them. A missing required key throws earlier, from at().
void loadBattle(GameData& data, const json& j) {
    BattleRules& b = data.battle;
    b.turnSeconds = j.at("turnSeconds").get<int32_t>();
    b.loadingSeconds = j.at("loadingSeconds").get<int32_t>();
    b.maxRounds = j.at("maxRounds").get<int32_t>();
    b.rebornKills = j.at("rebornKills").get<int32_t>();
    b.seed = j.value("seed", 1);
    const json& exp = j.at("exp");
    b.winExp = exp.at("win").get<int32_t>();
    b.loseExp = exp.at("lose").get<int32_t>();
    b.expPerKill = exp.value("perKill", 0);
    b.winGold = j.at("gold").at("win").get<std::vector<int32_t>>();
    b.loseGold = j.at("gold").at("lose").get<std::vector<int32_t>>();
    b.cardName = localizedOf(j.at("cardName"), "cardName", "battle.json");
    b.cardIcon = j.at("cardIcon").get<std::string>();
    const json& f = j.at("fighter");
    b.hp = f.at("hp").get<int32_t>();
    b.hpPerLevel = f.value("hpPerLevel", 0);
    b.attack = f.at("attack").get<int32_t>();
    b.attackPerLevel = f.value("attackPerLevel", 0);
    b.energy = f.at("energy").get<int32_t>();
    b.anger = f.at("anger").get<int32_t>();
    b.defence = f.value("defence", 0);
    b.critRate = f.value("critRate", 0);
    b.blastRadius = f.value("blastRadius", 40);
    b.homingBelowLevel = j.value("homingBelowLevel", 0);
    b.plainTerrainBelowLevel = j.value("plainTerrainBelowLevel", 0);
    // This "anger" is an object of gains at the top level of the file, unlike the fighter's
    // "anger" above, which is a plain number.
    b.angerPerHit = j.at("anger").value("perHit", 0);
    b.angerPerHurtPercent = j.at("anger").value("perHurtPercent", 0);
    for (const json& s : j.at("skills"))
        b.skills.push_back(battleItemOf(s));
    for (const json& p : j.at("props"))
        b.props.push_back(battleItemOf(p));
    // Treasures may be absent, which leaves the list empty; skills, props, the loadout and the
    // tips must be present.
    for (const json& t : j.value("treasures", json::array()))
        b.treasures.push_back(treasureOf(t));
    for (const json& slot : j.at("loadout"))
        b.loadout.emplace_back(slot.at(0).get<int32_t>(), slot.at(1).get<int32_t>());
    for (const json& tip : j.at("tips"))
        b.tips.push_back(localizedOf(tip, "tips", "battle.json"));
    // applyBattle holds the turn, loading, round and kill limits to the same minimum of 1, so a
    // later change through it cannot bring them below what is accepted here.
    if (b.turnSeconds < 1 || b.loadingSeconds < 1 || b.maxRounds < 1 || b.rebornKills < 1 ||
        b.hp < 1 || b.anger < 1 || b.winGold.empty() || b.loseGold.empty() || b.loadout.size() != 8)
        throw std::runtime_error("battle.json: limits and hit points must be positive, both gold "
                                 "lists filled and the loadout eight slots long");
}

} // namespace

// Lets code outside the unnamed namespace read texts under the same rules as the loaders; `name`
// and `file` only word the error.
LocalizedText localizedTextOf(const json& value, const char* name, const char* file) {
    return localizedOf(value, name, file);
}

// The way in to rewardOf from outside the unnamed namespace, so rewards listed elsewhere have the
// same format and required fields.
Reward rewardFrom(const json& entry) {
    return rewardOf(entry);
}

// The need grows in a straight line: expBase, plus expPerLevel for each level above 1. With a base
// of 100 and 50 per level, level 1 needs 100 and level 3 needs 200. A level below 1 counts as 1,
// and the product is made in 64 bits and capped so that a large level cannot overflow.
int32_t LevelTable::expToNext(int32_t level) const {
    if (level >= maxLevel) return 0;
    int64_t need = int64_t(expBase) + int64_t(expPerLevel) * (std::max(level, 1) - 1);
    return static_cast<int32_t>(std::min<int64_t>(need, INT32_MAX));
}

// Entries are checked and written one by one, so a false return can leave earlier ones already
// set; load throws the whole GameData away in that case. An empty object succeeds and changes
// nothing. `error` is written only on failure.
bool GameData::applyIsland(SystemGetIslandStateOk& state, const json& values, std::string& error) {
    if (!values.is_object()) {
        error = "the island state must be an object";
        return false;
    }
    for (const auto& entry : values.items()) {
        const std::string& key = entry.key();
        const json& value = entry.value();
        auto field = kIslandFields.find(key);
        if (field == kIslandFields.end()) {
            error = "unknown island value \"" + key + "\"";
            return false;
        }
        // visit calls the lambda with the member pointer stored for the key, and the member's type
        // T selects the test compiled for it. The tests are needed because get alone would
        // convert: true would become 1 and 2.5 would become 2 in an integer field.
        bool fits = std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(state.*member)>;
                if constexpr (std::is_same_v<T, bool>) {
                    if (!value.is_boolean()) return false;
                } else if constexpr (std::is_same_v<T, int32_t>) {
                    if (!value.is_number_integer()) return false;
                } else {
                    if (!value.is_string()) return false;
                }
                state.*member = value.get<T>();
                return true;
            },
            field->second);
        if (!fits) {
            error = "island value \"" + key + "\" has the wrong type";
            return false;
        }
    }
    return true;
}

// Tries the exact code, then the simplified text for codes that start with "zh", then English.
// With only "en" and "zh-Hans" held, "zh-Hant" gives the simplified text and "fr" the English one.
// The reference points into this object and lasts no longer than its entry. A LocalizedText that
// never got an English text throws here.
const std::string& LocalizedText::in(const std::string& language) const {
    if (auto it = byLanguage.find(language); it != byLanguage.end()) return it->second;
    // Traditional Chinese readers read the simplified text sooner than the English one.
    if (language.starts_with("zh"))
        if (auto it = byLanguage.find("zh-Hans"); it != byLanguage.end()) return it->second;
    return byLanguage.at(kFallbackLanguage);
}

// Changes a few limits of rules that are already filled. As with the island state, each value is
// written as soon as it passes, so a caller that gets false should not assume the rules are
// untouched.
bool GameData::applyBattle(BattleRules& rules, const json& values, std::string& error) {
    if (!values.is_object()) {
        error = "the battle values must be an object";
        return false;
    }
    // Maps each accepted key to the field it writes; the pointers are into `rules` and serve this
    // call only. A key outside this table is an error, not ignored.
    const std::map<std::string, int32_t*> keys = {{"seed", &rules.seed},
                                                  {"turnSeconds", &rules.turnSeconds},
                                                  {"loadingSeconds", &rules.loadingSeconds},
                                                  {"maxRounds", &rules.maxRounds},
                                                  {"rebornKills", &rules.rebornKills},
                                                  {"bossHitPoints", &rules.bossHitPoints}};
    for (const auto& [key, value] : values.items()) {
        auto it = keys.find(key);
        // The order of the tests matters: the number is read only once it is known to be an
        // integer, and the 32-bit range is checked before the value is narrowed. A seed of -5
        // passes, while "maxRounds" 0 fails.
        if (it == keys.end() || !value.is_number_integer() ||
            (key != "seed" && value.get<int64_t>() < 1) || value.get<int64_t>() > INT32_MAX ||
            value.get<int64_t>() < INT32_MIN) {
            error = "battle value \"" + key + "\" is unknown or not a fitting integer";
            return false;
        }
        *it->second = value.get<int32_t>();
    }
    return true;
}

// An unknown name is returned as its own text, so a reply absent from texts.json shows its name
// instead of failing.
std::string GameData::replyText(const std::string& name, const std::string& language) const {
    auto it = replies.find(name);
    return it == replies.end() ? name : it->second.in(language);
}

// Null for an unknown id, which the loaders use to reject a bad reference. The pointer is into the
// map, where adding other items does not move it, and it is valid as long as the entry exists.
const ItemData* GameData::item(int32_t id) const {
    auto it = items.find(id);
    return it == items.end() ? nullptr : &it->second;
}

// On failure the result is empty and `error` holds the reason. On success `error` is left as it
// was, so test the result and not the text.
std::optional<GameData> GameData::load(const std::string& folder, std::string& error) {
    const std::filesystem::path dir(folder);
    GameData data;
    try {
        // Has to stay first: with an empty catalogue, item() would return null for each id and
        // loadShop would refuse its first offer.
        loadItems(data, readJson(dir / "items.json"));
        loadShop(data, readJson(dir / "shop.json"));
        loadTasks(data, readJson(dir / "tasks.json"));
        loadTexts(data, readJson(dir / "texts.json"));
        loadSmsCodes(data, readJson(dir / "smscodes.json"));
        loadLevels(data, readJson(dir / "levels.json"));
        loadMaps(data, readJson(dir / "maps.json"));
        loadBattle(data, readJson(dir / "battle.json"));
        // The tables from here on are held through shared pointers to const, so copies of a
        // GameData share them and cannot change them through that pointer.
        data.bossMaps = std::make_shared<const std::vector<BossMapData>>(
            bossMapsOf(readJson(dir / "bosses.json"), data));
        data.bag = std::make_shared<const BagData>(bagDataOf(readJson(dir / "bag.json"), data));
        data.equipment = std::make_shared<const EquipmentData>(
            equipmentDataOf(readJson(dir / "equipment.json"), data));
        data.pets = std::make_shared<const PetData>(petDataOf(readJson(dir / "pets.json")));
        data.ranked =
            std::make_shared<const RankedSeasonData>(rankedSeasonOf(readJson(dir / "ranked.json")));
        data.rewards = std::make_shared<const RewardsData>(
            rewardsDataOf(readJson(dir / "rewards.json"), data));
        // Kept as JSON instead of being turned into a struct; only its shape and its item ids are
        // checked here.
        data.newActor = readJson(dir / "start.json");
        if (!data.newActor.is_object()) throw std::runtime_error("start.json must be an object");
        const json girl = data.newActor.value("girl", json::object());
        if (!girl.is_object()) throw std::runtime_error("start.json: girl must be an object");
        // Walks the base record and the optional "girl" block alike, so an unknown item in either
        // fails the load. The cast gives both pointers the same type, which the braced list needs.
        for (const json* values : {static_cast<const json*>(&data.newActor), &girl})
            for (const auto& owned : values->value("items", json::array()))
                if (data.item(owned.at("id").get<int32_t>()) == nullptr)
                    throw std::runtime_error("start.json names an item that items.json lacks");
        std::string islandError;
        // applyIsland reports by its return value, so its failure is turned into an exception here
        // to end in the same catch as the others.
        if (!applyIsland(data.island, readJson(dir / "island.json"), islandError))
            throw std::runtime_error("island.json: " + islandError);
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
    return data;
}

} // namespace pq::server
