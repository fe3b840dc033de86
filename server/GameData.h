#pragma once
/// The local server's game data: the item catalogue, the texts of the bulletin, help and about
/// pages, the island state, the starting values of a new actor, the level table, the tasks and
/// the tutorial rewards. Read once at start from the JSON files of one folder; read-only after.
#include "protocol/system/SystemMessages.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pq::server {

/// Item kinds and accessory subkinds, as the bag and equipment screens number them.
enum ItemKind : int32_t {
    kKindWeapon = 0,
    kKindWeaponToo = 1,
    kKindAccessory = 2,
    kKindFace = 3,
    kKindHead = 4
};
enum AccessorySubkind : int32_t {
    kSubkindBody = 1,
    kSubkindWing = 2,
    kSubkindRing = 3,
    kSubkindNecklace = 4
};

/// A text the server sends in the client's language: by language code, English for a language
/// it lacks ("zh-Hant" takes "zh-Hans" when it has no text of its own).
struct LocalizedText {
    std::map<std::string, std::string> byLanguage;
    const std::string& in(const std::string& language) const;
};

struct ItemData {
    int32_t id = 0;
    LocalizedText name;
    LocalizedText description;
    std::string icon;
    /// The avatar part it shows, as "part=resource"; empty for none.
    std::string anime;
    int32_t kind = 0;
    int32_t subkind = 0;
    /// 0 boy, 1 girl, -1 either.
    int32_t sex = -1;
    int32_t level = 1;
    int32_t hp = 0;
    int32_t attack = 0;
    int32_t physical = 0;
    int32_t attackArea = 0;
    int32_t crit = 0;
};

/// The languages the game server has a port for; the first one's port serves every other
/// language too. The address directory names each client its language's port, so a session
/// knows its player's language from the first request on.
inline const std::vector<std::string> kLanguages = {"en", "zh-Hans"};

/// One row of the SMS purchase code list the client keeps from log-in.
struct SmsCode {
    int32_t id = 0;
    int32_t price = 0;
    std::string code;
    int32_t itemId = 0;
    std::string itemName;
    std::string itemIcon;
    /// The purchase questions the client shows: the SMS offer, and the plain question.
    LocalizedText remark1;
    LocalizedText remark2;
};

/// A reward line: what the player is told, and what it adds to the actor.
struct Reward {
    LocalizedText name;
    std::string icon;
    int32_t count = 0;
    /// An actor value ("gold", "ticket", "badge", "exp", ...) that grows by `count`, or empty.
    std::string value;
    /// An item that the actor receives `count` times, or 0.
    int32_t itemId = 0;
};

/// One way to buy a shop offer: its id (unique in the shop), the currency (0 diamonds, 1 gold,
/// 3 medals, -1 free), the price and the undiscounted price, a day limit (-1 permanent) and a
/// count (-1 none).
struct ShopOption {
    int32_t id = 0;
    int32_t currency = 1;
    int32_t price = 0;
    int32_t fullPrice = 0;
    int32_t days = -1;
    int32_t count = -1;
};

/// An item on a shop tab with its ways to buy. `gives` names an actor value that a purchase
/// raises by `count` instead of handing over the item (the gold pack); `limit` is how often one
/// actor may buy it (0: without end); `doubleExp` marks the double-experience card.
struct ShopOffer {
    int32_t itemId = 0;
    int32_t tab = 0;
    bool isNew = false;
    /// The price in per cent of the full one; 100 is no discount.
    int32_t discount = 100;
    int32_t promotion = 0;
    int32_t limit = 0;
    std::string gives;
    int32_t givesCount = 0;
    bool doubleExp = false;
    std::vector<ShopOption> options;
};

struct TaskData {
    int32_t id = 0;
    LocalizedText name;
    LocalizedText description;
    int32_t gold = 0;
    int32_t diamonds = 0;
    std::vector<Reward> items;
};

/// A task of the task list: its unique id, its code (which also names where its jump leads),
/// its type (0 and 1 story, 2 daily, 3 activity, 7 limited), its texts and targets, the status
/// a new actor finds it in, the jump parameter, the finish-now price in diamonds and what it
/// pays: currencies, fixed items and optional items of which the player picks one.
struct ListedTask {
    int32_t id = 0;
    int32_t code = 0;
    int32_t type = 0;
    LocalizedText name;
    LocalizedText description;
    std::vector<LocalizedText> targets;
    std::string progress;
    int32_t status = 1;
    std::string jump = "0";
    int32_t price = 0;
    int32_t exp = 0;
    int32_t gold = 0;
    int32_t diamonds = 0;
    std::vector<Reward> items;
    std::vector<Reward> options;
    /// What the player must do, and how often, for the task to be done (none: the task's
    /// status stays as listed).
    std::string goalEvent;
    int32_t goalTimes = 0;
};

struct LevelTable {
    int32_t maxLevel = 60;
    int32_t expBase = 100;
    int32_t expPerLevel = 50;
    int32_t hpPerLevel = 0;
    int32_t attackPerLevel = 0;
    int32_t physicalPerLevel = 0;
    /// Experience needed from `level` to the next; 0 at the top level.
    int32_t expToNext(int32_t level) const;
};

/// A battle map of the catalogue the resource builder draws from: its name (the client reads
/// "gameResources/battle/map/" + name + ".map"), its captions and its six spawn points in
/// battlefield pixels (plain integers, y upwards), the same for every client.
struct MapData {
    std::string name;
    std::string en;
    std::string zh;
    std::vector<std::pair<int32_t, int32_t>> points;
    /// Where the battle's treasure chests may stand (pixels of the map, plain integers).
    std::vector<std::pair<int32_t, int32_t>> chests;
};

/// A skill or prop of the battle's item lists (21/8, 21/10): the client's record of it.
struct BattleItemData {
    int32_t id = 0;
    LocalizedText name;
    std::string icon;
    LocalizedText description;
    /// 0 a prop, any other value a skill; the subtype selects the effect within the kind.
    int32_t kind = 0;
    int32_t subtype = 0;
    int32_t value = 0;
    /// Damage factor in thousandths.
    int32_t factor = 1000;
    int32_t energyCost = 0;
    /// Gold paid when the item goes into a loadout slot.
    int32_t price = 0;
};

/// A kind of treasure chest of the battles: what the clients draw and open, and what the
/// server itself adds when a fighter opens one.
struct TreasureData {
    /// Tells the kinds apart; the id an opening names.
    int32_t id = 0;
    /// What opening it does: 0 more power, 1 hit points, 2 a turn safe from shells, 4 marks the
    /// shell that opened it, 5 anger. Hit points and anger are the server's to add.
    int32_t effect = 0;
    LocalizedText name;
    std::string icon;
    /// Percent of power or of full anger, or hit points.
    int32_t value = 0;
    /// Drawing weight.
    int32_t weight = 1;
};

/// How the server runs a player-versus-player battle: its time limits, its ends, what the
/// fighters bring and what the result gives.
struct BattleRules {
    /// A turn whose reports do not all come within this ends anyway.
    int32_t turnSeconds = 40;
    /// Players who have not finished loading by then are dropped from the battle.
    int32_t loadingSeconds = 90;
    /// After this many rounds the side with the larger share of hit points wins.
    int32_t maxRounds = 30;
    /// In a resurrection battle, the kills that win it.
    int32_t rebornKills = 5;
    /// Mixed into every battle's number source, so that a battle repeats.
    int32_t seed = 1;
    /// When above 0, no monster of a boss map, the world boss included, starts with more hit
    /// points than this: a weak set against which a fight is quickly won.
    int32_t bossHitPoints = 0;
    int32_t winExp = 40;
    int32_t loseExp = 15;
    int32_t expPerKill = 5;
    /// The gold of a winner's and a loser's reward card, one drawn a card.
    std::vector<int32_t> winGold;
    std::vector<int32_t> loseGold;
    LocalizedText cardName;
    std::string cardIcon;
    /// A fighter's values: the base, and what each level adds.
    int32_t hp = 1000;
    int32_t hpPerLevel = 50;
    int32_t attack = 200;
    int32_t attackPerLevel = 10;
    int32_t energy = 100;
    int32_t anger = 100;
    int32_t defence = 50;
    int32_t critRate = 1000;
    int32_t blastRadius = 40;
    /// Players below these levels are helped in room battles: their shells home in on a rival,
    /// and (every fighter's) shells cut no craters; the second also opens the server's tips.
    int32_t homingBelowLevel = 10;
    int32_t plainTerrainBelowLevel = 3;
    /// Anger a shooter gains a hit fighter, and a hurt fighter a percent of its hit points lost.
    int32_t angerPerHit = 20;
    int32_t angerPerHurtPercent = 1;
    std::vector<BattleItemData> skills;
    std::vector<BattleItemData> props;
    /// The chest kinds of the battles; fewer than four leaves the battles without chests.
    std::vector<TreasureData> treasures;
    /// Eight loadout slots (four skills, then four props): item id and count; id 0 is empty.
    std::vector<std::pair<int32_t, int32_t>> loadout;
    std::vector<LocalizedText> tips;
};

/// A text in every language from one text or an object of texts by language code (with an
/// English one); throws naming the field and the file.
LocalizedText localizedTextOf(const nlohmann::json& value, const char* name, const char* file);

/// A reward as the data files write it: name, icon, count, and a value or an item.
Reward rewardFrom(const nlohmann::json& entry);

struct BagData;
struct EquipmentData;
struct PetData;
struct BossMapData;
struct RankedSeasonData;
struct RewardsData;

class GameData {
public:
    /// Reads every file of `folder`; nothing (and `error` says why) when one is missing or
    /// does not hold what it should.
    static std::optional<GameData> load(const std::string& folder, std::string& error);

    /// The island state every 80/7 is answered with.
    SystemGetIslandStateOk island;
    /// Values and belongings of a new actor, in the store's actor layout.
    nlohmann::json newActor;
    LevelTable levels;
    std::map<int32_t, ItemData> items;
    /// The shop, in the order its tabs list it.
    std::vector<ShopOffer> shop;
    std::vector<SmsCode> smsCodes;
    std::map<int32_t, TaskData> tasks;
    /// The task list, in the order the screen lists it.
    std::vector<ListedTask> taskList;
    /// The novice task that stands for the new-player tutorial, and the step a new actor's
    /// row reports (0: the tutorial battle is still to be played).
    int32_t tutorialTaskId = 1;
    int32_t tutorialStep = 0;
    std::vector<Reward> tutorialRewards;
    /// The skills and props the tutorial battle's hero uses, offered beside the battle's own.
    std::vector<BattleItemData> tutorialItems;
    /// The novice remark (80/12): a text for new players.
    LocalizedText noviceRemark;
    LocalizedText bulletin;
    LocalizedText help;
    LocalizedText about;
    /// The texts of the account replies, by name.
    std::map<std::string, LocalizedText> replies;
    std::vector<std::string> weibo;
    /// The square page's link; "{http}" stands for the HTTP services' own address.
    std::string squareLink;
    /// The attribute text of the level-up popup, by language; "{level}", "{hp}", "{attack}" and
    /// "{physical}" are replaced by the actor's values.
    LocalizedText attributeText;
    std::vector<std::string> boyNames;
    std::vector<std::string> girlNames;
    /// The battle maps, in catalogue order; never empty.
    std::vector<MapData> maps;
    BattleRules battle;
    /// The boss maps and the world boss's field (server/BossMaps.h), in file order.
    std::shared_ptr<const std::vector<BossMapData>> bossMaps;
    /// Gift contents, sell prices and the bag's page size.
    std::shared_ptr<const BagData> bag;
    /// The equipment hall's tables (server/EquipmentState.h).
    std::shared_ptr<const EquipmentData> equipment;
    /// The callable pets and the rules of the pet screens (server/PetState.h).
    std::shared_ptr<const PetData> pets;
    /// The ranked season (server/RankedSeason.h).
    std::shared_ptr<const RankedSeasonData> ranked;
    /// Sign-in and daily login rewards (server/RewardsData.h).
    std::shared_ptr<const RewardsData> rewards;

    const ItemData* item(int32_t id) const;
    /// A reply text in a language; the name itself when the data has no such text.
    std::string replyText(const std::string& name, const std::string& language) const;
    /// Applies named island-state values (the keys of island.json) to `state`; false, naming
    /// the key in `error`, for an unknown key or a value of the wrong type.
    static bool applyIsland(SystemGetIslandStateOk& state, const nlohmann::json& values,
                            std::string& error);
    /// Applies a journey's battle values ("seed", "turnSeconds", "loadingSeconds", "maxRounds",
    /// "rebornKills") to `rules`; false, naming the key in `error`, for an unknown key or a
    /// value that is not a positive integer ("seed" may be any integer).
    static bool applyBattle(BattleRules& rules, const nlohmann::json& values, std::string& error);
};

} // namespace pq::server
