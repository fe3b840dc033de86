#pragma once
/// The equipment hall's side of the local server: the tables the hall's rules read (the rate
/// table of 19 columns by 13 levels, the lucky stones' bonuses, the price table the screens ask
/// for, the rebirth terms), read from equipment.json, and what an actor's owned items carry
/// beyond the catalogue: strengthen level, star grade, gem holes and their gems, and the extra
/// attributes that strengthening and the other functions give. Every function of the hall reads
/// and changes an actor's items through here, so the list the hall shows and the record the bag,
/// the avatar and the player panel read are one.
///
/// An owned item is an object of the actor's "items" array: {id, count, worn} and, for equipment
/// worked in the hall, "strengthen", "star", "holes" ([{state, gem}] for the attack, defence and
/// special hole) and "extra" ({attack, hp, defence}).
#include "protocol/player/PlayerMessages.h"
#include "protocol/strengthen/StrengthenMessages.h"
#include "server/GearData.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pq::server {

class GameData;
struct ItemData;

struct EquipmentData {
    /// The rate list as the hall receives it (81/6).
    StrengthenGetRateListOk rates;
    /// The lucky bonus of a lucky stone, hundredths of a percent, by item id.
    std::map<int32_t, int32_t> luckyBonus;
    /// The price table of 80/14: item id (decimal text) to integer price; "26" is the gold one
    /// diamond is worth.
    nlohmann::json prices = nlohmann::json::object();
    /// Rebirth: the level it needs, the rebirths allowed, the rebirth stones one needs, the
    /// diamonds of a perfect rebirth and the rebirth stone's item id.
    int32_t rebirthLevel = 50;
    int32_t maxRebirths = 3;
    int32_t rebirthStones = 1;
    int32_t perfectPrice = 100;
    int32_t rebirthStoneId = 380;
    /// The strengthen-rate bonus of each VIP level (index 0 none), and of a community member.
    std::vector<int32_t> vipBonus;
    int32_t communityBonus = 0;
    /// The gem, merge, star and recast tables.
    GearData gear;
};

/// Throws on a malformed file: a rate column that is not 13 integers, an unknown lucky stone.
EquipmentData equipmentDataOf(const nlohmann::json& file, const GameData& data);

namespace equipment {

/// The owned, unworn-or-worn row of an item id; null without one.
nlohmann::json* owned(nlohmann::json& actor, int32_t itemId);
const nlohmann::json* owned(const nlohmann::json& actor, int32_t itemId);
/// How many of an item the actor holds (all its rows).
int32_t countOf(const nlohmann::json& actor, int32_t itemId);
/// Takes `count` of an item, from its rows in order; false (nothing taken) without enough.
bool take(nlohmann::json& actor, int32_t itemId, int32_t count);
/// Gives `count` of an item, stacked on an unworn row of it.
void give(nlohmann::json& actor, int32_t itemId, int32_t count);

/// An owned item's strengthen level (0 when never strengthened), and its setter.
int32_t strengthenLevel(const nlohmann::json& item);
void setStrengthenLevel(nlohmann::json& item, int32_t level);
/// An owned item's extra attribute ("attack", "hp", "defence"), and a change of it.
int32_t extra(const nlohmann::json& item, const std::string& attribute);
void addExtra(nlohmann::json& item, const std::string& attribute, int64_t delta);

/// Moves an owned item's strengthen level from `from` to `to` and its extra attributes with it,
/// by the item kind's growth column: weapons gain attack, other equipment life and defence.
void changeLevel(nlohmann::json& own, const ItemData& item, const EquipmentData& data, int from,
                 int to);

/// The hall's list of the actor's items (81/2): every owned item the catalogue knows, with its
/// hall properties, and the header's VIP and community bonuses.
StrengthenGetItemListOk itemList(const nlohmann::json& actor, const GameData& data,
                                 const std::string& language);

/// Puts what the hall gave the worn items into the worn list: a strengthened item's level in
/// its level column (the avatar's strengthen digits) and its extra attack, life and defence in
/// its values, so the panel and the avatar show them.
void addWornProperties(PlayerGetBodyEquipmentOk& worn, const nlohmann::json& actor);

/// The actor's VIP bonus and community bonus on the strengthen rate, hundredths of a percent.
int32_t vipBonus(const nlohmann::json& actor, const EquipmentData& data);
int32_t communityBonus(const nlohmann::json& actor, const EquipmentData& data);

/// A number in [0, 10000) for the actor's next draw of a kind ("strengthen", ...), from the
/// actor's id and how often it drew before: the same actor's draws repeat from run to run.
int32_t draw(nlohmann::json& actor, const std::string& kind);

} // namespace equipment
} // namespace pq::server
