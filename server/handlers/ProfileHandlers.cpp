// The own player's panels: the information panel (21/49), the titles (22/1, 22/4), the
// rankings (21/30) and the players online (21/42).
#include "protocol/player/PlayerMessages.h"
#include "protocol/title/TitleMessages.h"
#include "server/Actors.h"
#include "server/GameServer.h"
#include "server/HandlerRegistry.h"
#include "server/PetState.h"
#include "server/Session.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace pq::server {
namespace {

using nlohmann::json;

// Builds the profile panel, title lists, rankings and online pages from the stored actors. The
// small readers intAt and textAt give every builder a default for missing fields, so older or
// sparse records still fill a reply. lookInfo joins the player record with the worn items, and the
// combat power ranking calls it too, so both show the same number. Titles are worked out anew from
// the record at each request and are written back when a title is set.
constexpr int kTipLists = 8;
constexpr int kTipTexts = 9;
constexpr int32_t kPageRows = 8;
// The order matters: a state of at least kTitleEarned means earned or worn. The numbers are also
// saved with the actor's titles, so changing them would change the meaning of stored records.
constexpr int32_t kTitleNotEarned = 1;
constexpr int32_t kTitleEarned = 2;
constexpr int32_t kTitleWorn = 3;

// A value of another type counts as missing: a stored "5" or 5.0 gives the fallback.
int32_t intAt(const json& object, const char* key, int32_t fallback = 0) {
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int32_t>() : fallback;
}

// Missing, wrongly typed and empty texts all come back empty, which lookInfo relies on when it
// puts "0" in their place.
std::string textAt(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

/// The titles a player can earn: (id, name, description, custom flag, days). Every one starts
/// unearned (state 1) and is earned once the player's record meets its goal.
json defaultTitles() {
    auto title = [](int32_t id, const char* name, const char* desc) {
        return json{{"id", id},    {"name", name}, {"desc", desc}, {"state", kTitleNotEarned},
                    {"custom", 0}, {"days", 0}};
    };
    // The ids are what earned() switches on, and they are saved with the player's titles, so an
    // existing id must keep its title.
    return json::array(
        {title(1, "Rookie", "Played the first battle"), title(2, "Sharpshooter", "Won ten battles"),
         title(3, "Island Hero", "Reached level 20"), title(4, "Boss Hunter", "Beat every boss")});
}

/// Whether the actor's record meets the goal of a title.
bool earned(int32_t titleId, const json& actor) {
    switch (titleId) {
    case 1: return intAt(actor, "games") >= 1;
    case 2: return intAt(actor, "wins") >= 10;
    case 3: return intAt(actor, "level", 1) >= 20;
    default: return false;
    }
}

/// The actor's titles, each one whose goal the record meets earned.
json titlesOf(const json& actor) {
    // A saved list takes precedence over the defaults, with its own names and texts.
    auto it = actor.find("titles");
    json titles = it != actor.end() && it->is_array() ? *it : defaultTitles();
    // Only unearned titles move up, so a worn title is not set back to merely earned. With ten
    // wins, title 2 goes from state 1 to 2. The change is made on a copy; the actor stays as it
    // was.
    for (json& t : titles)
        if (intAt(t, "state") == kTitleNotEarned && earned(intAt(t, "id"), actor))
            t["state"] = kTitleEarned;
    return titles;
}

// Takes the first worn title and gives an empty text when none is worn.
std::string wornTitle(const json& titles) {
    for (const json& t : titles)
        if (intAt(t, "state") == kTitleWorn) return textAt(t, "name");
    return {};
}

/// The tip texts of a worn row: name, picture, four property lines, a further text, a count.
std::vector<std::string> slotTip(const PlayerGetBodyEquipmentOk& worn, size_t row,
                                 const std::string& language) {
    // Every return path gives kTipTexts entries. A row past the end, or one with item id -1,
    // yields nine empty texts.
    std::vector<std::string> texts(kTipTexts);
    if (row >= worn.itemIds.size() || worn.itemIds[row] == -1) return texts;
    // A column shorter than the row index reads as 0, which then becomes an empty property line.
    auto at = [&](const std::vector<int32_t>& column) {
        return row < column.size() ? column[row] : 0;
    };
    texts[0] = row < worn.itemDescs.size() ? worn.itemDescs[row] : "";
    texts[1] = row < worn.itemIcons.size() ? worn.itemIcons[row] : "";
    // A property the item does not raise has an empty line.
    const bool en = language != "zh-Hans";
    // A value of 12 gives "HP +12", and 0 gives an empty text.
    auto line = [&](const char* english, const char* chinese, int32_t value) {
        return value != 0 ? std::string(en ? english : chinese) + " +" + std::to_string(value)
                          : std::string();
    };
    texts[2] = line("HP", "生命", at(worn.hpValues));
    texts[3] = line("Attack", "攻击", at(worn.attackValues));
    texts[4] = line("Stamina", "体力", at(worn.physicalValues));
    texts[5] = line("Blast", "爆破", at(worn.attackAreaValues));
    texts[6] = row < worn.itemDetails.size() ? worn.itemDetails[row] : "";
    // Unlike the property lines, a zero is written out here as "0". The ninth text stays empty.
    texts[7] = std::to_string(at(worn.levels));
    return texts;
}

/// The sum of one value column over the worn rows.
int32_t wornTotal(const std::vector<int32_t>& column) {
    // Summed in 64 bits and then limited: two values of 2,000,000,000 make 4,000,000,000, which is
    // returned as 2,147,483,647 instead of wrapping.
    int64_t total = 0;
    for (int32_t value : column)
        total += value;
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

/// An actor's value with what the worn items add.
int32_t withWorn(int32_t bare, const std::vector<int32_t>& column) {
    // The bare value is widened before the addition, for the same reason. A bare 10 with worn
    // values 3 and 4 gives 17.
    return static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{bare} + wornTotal(column), INT32_MIN, INT32_MAX));
}

PlayerLookPlayerInfoOk lookInfo(const json& actor, const GameData& data,
                                const std::string& language) {
    PlayerGetPlayerInfoOk record = playerInfo(actor, data);
    PlayerGetBodyEquipmentOk worn = bodyEquipment(actor, data, language);
    // The panel shows the attributes the hero fights with: the actor's own and the worn items'
    // (the record carries hit points, attack and physical strength with them already).
    const int32_t hp = record.hp;
    const int32_t attack = record.attack;
    const int32_t physical = record.physical;
    PlayerLookPlayerInfoOk info;
    info.playerId = record.playerId;
    info.playerName = record.playerName;
    info.level = record.level;
    info.exp = record.exp;
    info.nextLevelExp = record.nextLevelExp;
    info.qualifyingTier = intAt(actor, "qualifyingTier");
    info.vipLevel = record.vipLevel;
    info.weaponProficiency = intAt(actor, "proficiency", 0);
    const int32_t wins = intAt(actor, "wins"), games = intAt(actor, "games");
    // Hit points count a tenth, attack double and physical strength once: 1005 hit points, 50
    // attack and 30 physical give 100 + 100 + 30 = 230. The division drops the last 5 hit points,
    // and the result is kept from going below 0.
    info.fightingCapacity = static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{hp} / 10 + int64_t{attack} * 2 + physical, 0, INT32_MAX));
    // In hundredths of a percent: 3 wins in 8 games give 30000 / 8 = 3750, or 37.5 percent. The
    // product is 64 bits wide because 32 bits would overflow from 214,749 wins on. No games gives
    // 0 instead of a division by zero.
    info.winRate = games > 0 ? static_cast<int32_t>(int64_t{wins} * 10000 / games) : 0;
    // Wire field 14 carries the wins, field 15 the games played.
    info.gameCount = wins;
    info.winCount = games;
    // A list with one entry, where "0" stands for no value.
    info.weiboInfo = {textAt(actor, "weibo").empty() ? "0" : textAt(actor, "weibo")};
    info.weiboIcon = {textAt(actor, "weiboIcon").empty() ? "0" : textAt(actor, "weiboIcon")};
    info.rebirthRank = record.rebirthRank;
    info.doubleExpCard = false;
    info.value20 = std::vector<std::string>(kTipTexts);
    // Position in this array is the row of the worn equipment: slotTips3 shows row 3. The array
    // and kTipLists must grow together, since the loop below writes through each pointer.
    std::vector<std::string>* lists[kTipLists] = {&info.slotTips0, &info.slotTips1, &info.slotTips2,
                                                  &info.slotTips3, &info.slotTips4, &info.slotTips5,
                                                  &info.slotTips6, &info.slotTips7};
    for (int s = 0; s < kTipLists; ++s)
        *lists[s] = slotTip(worn, static_cast<size_t>(s), language);
    info.communityName = record.communityName;
    info.job = textAt(actor, "job");
    info.title = wornTitle(titlesOf(actor));
    info.hp = hp;
    info.attack = attack;
    info.defence = intAt(actor, "defence");
    info.critResist = intAt(actor, "critResist");
    info.physical = physical;
    info.disrupt = intAt(actor, "disrupt");
    info.luck = intAt(actor, "luck");
    // The record's values above already include worn items, but these two start from the actor's
    // own number, so the items are added here.
    info.crit = withWorn(intAt(actor, "crit"), worn.critValues);
    info.attackArea = withWorn(intAt(actor, "attackArea"), worn.attackAreaValues);
    info.petTips = chosenPetTip(actor, data, language);
    return info;
}

// Builds parallel columns in which one index means the same title throughout. The constant zeros
// keep value5 and value6 as long as the others.
TitleGetTitleListOk titleList(const json& titles) {
    TitleGetTitleListOk list;
    for (const json& t : titles) {
        list.titleIds.push_back(intAt(t, "id"));
        list.titleNames.push_back(textAt(t, "name"));
        list.titleDescs.push_back(textAt(t, "desc"));
        list.states.push_back(intAt(t, "state"));
        list.value5.push_back(0);
        list.value6.push_back(0);
        list.titleKinds.push_back(intAt(t, "custom"));
        list.daysLeft.push_back(intAt(t, "days"));
    }
    return list;
}

/// Every actor of the store.
std::vector<json> allActors(PlayerStore& store) {
    // Actors are copied out during the read, so callers can sort and point into the result after
    // it ends. Without an actors object the result is empty, and entries that are not objects are
    // skipped.
    std::vector<json> actors;
    store.read([&](const json& state) {
        auto it = state.find("actors");
        if (it == state.end() || !it->is_object()) return;
        for (const json& actor : *it)
            if (actor.is_object()) actors.push_back(actor);
    });
    return actors;
}

/// The value a ranking code ranks by: level (1, 5, 9), wins (2, 6, 10), gold (3, 7, 11),
/// tickets (4, 8, 12) or combat power (13).
int32_t rankedValue(const json& actor, const GameData& data, int32_t code) {
    // Must come before the remainder below: (13 - 1) % 4 is 0 and would rank by level. The
    // language only affects texts in the panel, so any one gives the same number.
    if (code == 13) {
        const PlayerLookPlayerInfoOk info = lookInfo(actor, data, kLanguages.front());
        return info.fightingCapacity;
    }
    // The codes repeat in groups of four: code 7 gives 6 % 4 = 2, which is gold.
    switch ((code - 1) % 4) {
    case 0: return intAt(actor, "level", 1);
    case 1: return intAt(actor, "wins");
    case 2: return intAt(actor, "gold");
    default: return intAt(actor, "ticket");
    }
}

} // namespace

void registerProfileHandlers(HandlerRegistry& registry) {
    registry.on<PlayerLookPlayerInfo>([](Session& session, PlayerLookPlayerInfo& request) {
        // One copy of the presence supplies both the id to compare and the name to read.
        const Session::Presence self = session.presence();
        std::optional<json> actor = request.playerId <= 0 || request.playerId == self.playerId
                                        ? readActor(session.store(), self.actorName)
                                        : readActorById(session.store(), request.playerId);
        if (!actor) return session.refuse(request, ErrorCode::NotFound, "There is no such player.");
        PlayerLookPlayerInfoOk info = lookInfo(*actor, session.data(), session.language());
        session.reply(info);
    });

    registry.on<TitleGetTitleList>([](Session& session, TitleGetTitleList& request) {
        std::optional<json> actor = readActor(session.store(), session.actorName());
        if (!actor) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        TitleGetTitleListOk list = titleList(titlesOf(*actor));
        session.reply(list);
    });

    registry.on<TitleSetTitle>([](Session& session, TitleSetTitle& request) {
        std::string worn;
        // Id 0 takes the worn title off, so it needs no matching entry. The worn text then stays
        // empty in the answer.
        bool known = request.titleId == 0;
        updateActor(session.store(), session.actorName(), [&](json& actor) {
            json titles = titlesOf(actor);
            // A first pass only checks that the title is earned or already worn, so that a refused
            // request leaves before any state is changed.
            for (json& t : titles) {
                const int32_t state = intAt(t, "state");
                if (intAt(t, "id") == request.titleId && state >= kTitleEarned) known = true;
            }
            if (!known) return false;
            for (json& t : titles) {
                // Read before the worn title is set back. Choosing the title already worn relies
                // on this: it drops to earned and, by the saved state 3, is worn again at once.
                const int32_t state = intAt(t, "state");
                if (state == kTitleWorn) t["state"] = kTitleEarned;
                if (intAt(t, "id") == request.titleId && state >= kTitleEarned) {
                    t["state"] = kTitleWorn;
                    worn = textAt(t, "name");
                }
            }
            // Saves the whole list, so titles found earned during this request, and the defaults
            // if none were stored, become part of the actor.
            actor["titles"] = titles;
            return true;
        });
        if (!known) return session.refuse(request, ErrorCode::Refused, "That title is not yours.");
        TitleSetTitleOk reply;
        reply.title = worn;
        session.reply(reply);
    });

    registry.on<PlayerGetTopRecord>([](Session& session, PlayerGetTopRecord& request) {
        // rankedValue would map any other code onto some column, so the range is enforced here.
        if (request.rankType < 1 || request.rankType > 13)
            return session.refuse(request, ErrorCode::Refused, "There is no such ranking.");
        // The ranking holds pointers into this vector, so it must stay alive and unchanged until
        // the reply is filled.
        std::vector<json> actors = allActors(session.store());
        std::vector<std::pair<int32_t, const json*>> ranked;
        for (const json& actor : actors)
            ranked.emplace_back(rankedValue(actor, session.data(), request.rankType), &actor);
        // Compares values alone, highest first. Equal values keep the order of the store and still
        // get places of their own: 30, 30 and 20 rank 1, 2 and 3.
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        PlayerGetTopRecordOk reply;
        // The own row carries its real place even beyond the table, such as 73. A player within
        // the first 50 is therefore sent twice, and the client's first row is not always rank 1.
        const int32_t self = session.presence().playerId;
        // The own row first, then the top of the table.
        for (size_t i = 0; i < ranked.size(); ++i)
            if (intAt(*ranked[i].second, "id") == self) {
                reply.ranks.push_back(static_cast<int32_t>(i + 1));
                reply.playerNames.push_back(textAt(*ranked[i].second, "name"));
                reply.values.push_back(ranked[i].first);
                reply.playerIds.push_back(self);
            }
        // The table ends after 50 rows, or earlier when there are fewer actors.
        for (size_t i = 0; i < ranked.size() && i < 50; ++i) {
            reply.ranks.push_back(static_cast<int32_t>(i + 1));
            reply.playerNames.push_back(textAt(*ranked[i].second, "name"));
            reply.values.push_back(ranked[i].first);
            reply.playerIds.push_back(intAt(*ranked[i].second, "id"));
        }
        session.reply(reply);
    });

    registry.on<PlayerGetOnlinePlayer>([](Session& session, PlayerGetOnlinePlayer& request) {
        std::vector<std::pair<int32_t, std::string>> online;
        session.server().forEachSession([&](Session& other) {
            const Session::Presence p = other.presence();
            // Id 0 marks a session without a logged-in player. Ids and names are gathered first,
            // and the actors are read only after the walk over the sessions.
            if (p.playerId != 0) online.emplace_back(p.playerId, p.actorName);
        });
        // Sorted by id, then name, so the pages do not depend on the order of the sessions.
        std::sort(online.begin(), online.end());
        PlayerGetOnlinePlayerOk page;
        // Rounds up: 17 players make (17 + 7) / 8 = 3 pages. An empty list still counts as one
        // page, which keeps the bounds of the clamp below in order.
        const int32_t pages =
            std::max<int32_t>(1, static_cast<int32_t>((online.size() + kPageRows - 1) / kPageRows));
        // A page outside the range is moved to the nearest one: with 3 pages, 0 becomes 1 and 9
        // becomes 3.
        page.page = std::clamp<int32_t>(request.page, 1, pages);
        page.pageCount = pages;
        const size_t first = static_cast<size_t>(page.page - 1) * kPageRows;
        // Stops at the page's end or the list's end, whichever is first: page 3 of 17 players
        // starts at index 16 and holds one row.
        for (size_t i = first; i < online.size() && i < first + kPageRows; ++i) {
            std::optional<json> actor = readActor(session.store(), online[i].second);
            page.playerIds.push_back(online[i].first);
            page.playerNames.push_back(online[i].second);
            // If the actor cannot be read, the row still gets defaults, so that the columns stay
            // equally long.
            page.levels.push_back(actor ? intAt(*actor, "level", 1) : 1);
            // The flag is set for a girl, as in every friend list.
            page.sexes.push_back(actor && intAt(*actor, "sex") != 0);
            page.online.push_back(true);
            page.rebirthRanks.push_back(actor ? intAt(*actor, "rebirthRank") : 0);
        }
        session.reply(page);
    });
}

} // namespace pq::server
