// Family 27: the friend list, the community friends and the blacklist a page at a time with who
// of them is online, adding, blacklisting and deleting players, the search by id, and another
// player's information and item tips for the view-player screen.
#include "protocol/friend/FriendMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "server/Actors.h"
#include "server/GameData.h"
#include "server/GameServer.h"
#include "server/HandlerRegistry.h"
#include "server/PetState.h"
#include "server/Session.h"

#include <algorithm>
#include <set>

namespace pq::server {
namespace {

using nlohmann::json;

constexpr int32_t kFriendsPerPage = 10;
constexpr const char* kFriends = "friends";
constexpr const char* kBlacklist = "blacklist";
constexpr int kTipTexts = 9;

// Reads a record leniently: a missing key or a value that is not an integer, such as "5" or 1.5,
// gives the fallback, where json's own value() would throw on a string.
int32_t intAt(const json& object, const char* key, int32_t fallback = 0) {
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int32_t>() : fallback;
}

std::string textAt(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A missing list, or one that is not an array, reads as empty, and entries that are not strings
// are skipped, so callers need no checks of their own.
std::vector<std::string> namesIn(const json& actor, const char* key) {
    std::vector<std::string> names;
    auto it = actor.find(key);
    if (it == actor.end() || !it->is_array()) return names;
    for (const json& name : *it)
        if (name.is_string()) names.push_back(name.get<std::string>());
    return names;
}

bool listed(const json& actor, const char* key, const std::string& name) {
    const std::vector<std::string> names = namesIn(actor, key);
    return std::find(names.begin(), names.end(), name) != names.end();
}

/// Puts the name into the actor's list (once) or takes it out.
void setListed(json& actor, const char* key, const std::string& name, bool on) {
    std::vector<std::string> names = namesIn(actor, key);
    // Taking the name out first keeps it single in the list, and a name added again moves to the
    // end. The list is written back whole, so entries that namesIn skipped are dropped, and a list
    // that was missing becomes an empty array.
    std::erase(names, name);
    if (on) names.push_back(name);
    actor[key] = names;
}

// Collected once for a page, so that the rows can be looked up in the set without going through
// the sessions for each player.
std::set<std::string> onlineNames(Session& session) {
    std::set<std::string> online;
    session.server().forEachSession(
        [&](Session& other) { online.insert(other.presence().actorName); });
    return online;
}

/// Fills one page of players into a list reply (of any of the three lists); the page asked for
/// is kept within the pages there are.
void fillPage(FriendSendFriendList& list, Session& session, const std::vector<json>& players,
              int32_t page) {
    const std::set<std::string> online = onlineNames(session);
    const int32_t count = static_cast<int32_t>(players.size());
    // Rounds up, with at least one page: 23 players give (23 + 9) / 10 = 3 pages, and none give 1.
    list.pageCount = std::max(1, (count + kFriendsPerPage - 1) / kFriendsPerPage);
    // Pages count from 1. With 3 pages, a request for 0 shows page 1 and one for 7 shows page 3,
    // so a list that shrank still shows its last page.
    list.page = std::clamp(page, 1, list.pageCount);
    for (int32_t i = (list.page - 1) * kFriendsPerPage;
         i < std::min(count, list.page * kFriendsPerPage); ++i) {
        const json& p = players[static_cast<size_t>(i)];
        // Each row adds one value to six parallel columns, falling back to a default where the
        // record lacks a field, so that the columns keep the same length.
        list.playerIds.push_back(intAt(p, "id"));
        list.playerNames.push_back(textAt(p, "name"));
        list.levels.push_back(intAt(p, "level", 1));
        list.sexes.push_back(intAt(p, "sex") != 0);
        // Sessions are matched by name and not by id, since onlineNames holds the names of their
        // actors.
        list.online.push_back(online.count(textAt(p, "name")) > 0);
        list.rebirthRanks.push_back(intAt(p, "rebirthRank"));
    }
}

/// The actors named in one of the player's lists, optionally of one sex only.
std::vector<json> listedActors(Session& session, const json& self, const char* key,
                               int32_t sexFilter = FriendGetFriendList::kAnySex) {
    std::vector<json> players;
    // Keeps the order of the stored list, which is the order in which names were added.
    for (const std::string& name : namesIn(self, key)) {
        std::optional<json> other = readActor(session.store(), name);
        // A name without a record is left out here and stays in the stored list, so the page count
        // follows the players found, not the names listed.
        if (!other) continue;
        // A negative filter lets everyone through; 0 or more must equal the stored sex, which
        // reads as 0 when it is missing.
        if (sexFilter >= 0 && intAt(*other, "sex") != sexFilter) continue;
        players.push_back(std::move(*other));
    }
    return players;
}

/// The other members of the player's community.
std::vector<json> communityActors(Session& session, const json& self) {
    std::vector<json> players;
    const int32_t community = intAt(self, "communityId");
    // Without this, a player in no community would match every actor whose communityId is 0 or
    // missing.
    if (community == 0) return players;
    session.store().read([&](const json& state) {
        auto it = state.find("actors");
        if (it == state.end() || !it->is_object()) return;
        for (const json& actor : *it)
            if (actor.is_object() && intAt(actor, "communityId") == community &&
                intAt(actor, "id") != intAt(self, "id"))
                players.push_back(actor);
    });
    return players;
}

/// Pushes a fresh page of the friend list, so that the list on screen shows the change.
void pushFriendPage(Session& session, int32_t page) {
    std::optional<json> self = readActor(session.store(), session.actorName());
    if (!self) return;
    FriendSendFriendList list;
    fillPage(list, session, listedActors(session, *self, kFriends), page);
    session.push(list);
}

void pushBlacklistPage(Session& session, int32_t page) {
    std::optional<json> self = readActor(session.store(), session.actorName());
    if (!self) return;
    FriendSendBlackList list;
    fillPage(list, session, listedActors(session, *self, kBlacklist), page);
    session.push(list);
}

/// The item tip of a worn row: picture, name, the gems (attack, defend, special, each
/// "hole:kind:text:value:level"), the weapon's skills with their locks, and the stars.
std::vector<std::string> slotTip(const PlayerGetBodyEquipmentOk& worn, size_t row, bool weapon) {
    // Gives kTipTexts strings in fixed places whatever the row holds; a place that does not apply
    // stays empty, as texts[7] does here.
    std::vector<std::string> texts(kTipTexts);
    // A row past the end of the columns, or one with item id -1, is an empty slot and gives nine
    // empty texts.
    if (row >= worn.itemIds.size() || worn.itemIds[row] == -1) return texts;
    // A column may be shorter than itemIds; its missing values read as 0.
    auto at = [&](const std::vector<int32_t>& column) {
        return row < column.size() ? column[row] : 0;
    };
    texts[0] = row < worn.itemIcons.size() ? worn.itemIcons[row] : "";
    texts[1] = row < worn.itemDescs.size() ? worn.itemDescs[row] : "";
    // Gems show a level from 1 to 5, even for a worn item of level 0. The stars below clamp the
    // same value to 0 to 3, so an item of level 5 shows gem level 5 and 3 stars.
    const int32_t level = std::clamp(at(worn.levels), 1, 5);
    // Builds one gem from a bonus of the worn item. A value of 12 labelled Attack at level 3 gives
    // "1:1:Attack +12:12:3"; a value of 0 or less gives the entry for no gem, which has the same
    // five fields.
    auto gem = [&](int32_t value, const char* label) {
        return value > 0 ? "1:1:" + std::string(label) + " +" + std::to_string(value) + ":" +
                               std::to_string(value) + ":" + std::to_string(level)
                         : std::string("-1:0:::0");
    };
    texts[2] = gem(at(worn.attackValues), "Attack") + ";" + gem(at(worn.hpValues), "HP") + ";" +
               gem(at(worn.critValues), "Crit");
    // The skill places belong to the weapon alone. Each skill text is followed by its lock flag,
    // so 3 goes with 4 and 5 with 6.
    if (weapon) {
        const std::string about = row < worn.itemDetails.size() ? worn.itemDetails[row] : "";
        // The text before the colon is the skill's name, and what follows describes it. The worn
        // item's own details are used if there are some, else a fixed sentence.
        texts[3] = "Steady aim:" + (about.empty() ? std::string("Shots fly true.") : about);
        texts[4] = "N";
        texts[5] = "Heavy blast:A wider crater on a direct hit.";
        texts[6] = "Y";
    }
    texts[8] = std::to_string(std::clamp(at(worn.levels), 0, 3));
    return texts;
}

// Combines the player record that playerInfo computes with fields read straight from the stored
// actor. The viewer matters only for isFriend.
FriendCheckFriendInfoOk friendInfo(const json& actor, const json& viewer, const GameData& data) {
    const PlayerGetPlayerInfoOk record = playerInfo(actor, data);
    FriendCheckFriendInfoOk info;
    info.playerId = record.playerId;
    info.playerName = record.playerName;
    info.level = record.level;
    info.communityName = record.communityName;
    info.job = textAt(actor, "job");
    info.exp = record.exp;
    info.nextLevelExp = record.nextLevelExp;
    info.qualifyingTier = intAt(actor, "qualifyingTier");
    info.vipLevel = record.vipLevel;
    info.weaponProficiency = intAt(actor, "proficiency");
    info.crit = intAt(actor, "crit");
    info.attack = record.attack;
    info.attackArea = intAt(actor, "attackArea");
    info.hp = record.hp;
    info.defence = intAt(actor, "defence");
    info.physical = record.physical;
    const int32_t wins = intAt(actor, "wins"), games = intAt(actor, "games");
    // The rate is in hundredths of a percent: 7 wins in 9 games give 70000 / 9 = 7777, which is
    // 77.77%. The product is taken in 64 bits, because 32 would overflow from 214749 wins on. No
    // games give 0 instead of a division by zero.
    info.winRate = games > 0 ? static_cast<int32_t>(int64_t{wins} * 10000 / games) : 0;
    info.winCount = wins;
    info.gameCount = games;
    // Looks in the viewer's list, not in the viewed player's; friendship is kept on one side only.
    info.isFriend = listed(viewer, kFriends, record.playerName);
    info.title = textAt(actor, "title");
    // An empty text is sent as "0", here and in the next line.
    info.weiboInfo = {textAt(actor, "weibo").empty() ? "0" : textAt(actor, "weibo")};
    info.weiboIcon = {textAt(actor, "weiboIcon").empty() ? "0" : textAt(actor, "weiboIcon")};
    info.rebirthRank = record.rebirthRank;
    info.disrupt = intAt(actor, "disrupt");
    info.critResist = intAt(actor, "critResist");
    info.luck = intAt(actor, "luck");
    // Integer arithmetic on the computed record: hp 1009, attack 50 and physical 30 give 100 + 100
    // + 30 = 230.
    info.combatPower = record.hp / 10 + record.attack * 2 + record.physical;
    return info;
}

FriendLookEquipmentOk equipmentTips(const json& actor, const GameData& data,
                                    const std::string& language) {
    const PlayerGetBodyEquipmentOk worn = bodyEquipment(actor, data, language);
    FriendLookEquipmentOk tips;
    // The position in this table is the slot number and also the row in worn. With more than eight
    // slots the extra pointers would be null and the loop would write through them, so
    // kEquipmentSlots and this table change together.
    std::vector<std::string>* lists[kEquipmentSlots] = {
        &tips.slotTips0, &tips.slotTips1, &tips.slotTips2, &tips.slotTips3,
        &tips.slotTips4, &tips.slotTips5, &tips.slotTips6, &tips.slotTips7};
    for (int s = 0; s < kEquipmentSlots; ++s)
        *lists[s] = slotTip(worn, static_cast<size_t>(s), s == 3);
    tips.petTips = chosenPetTip(actor, data, language);
    return tips;
}

/// The viewed player: the own record for the own id or id 0, else the one of that id.
std::optional<json> viewed(Session& session, int32_t id) {
    // The own record is found by the actor name of the session and other players by id. Negative
    // ids count as the own player too.
    const Session::Presence self = session.presence();
    return id <= 0 || id == self.playerId ? readActor(session.store(), self.actorName)
                                          : readActorById(session.store(), id);
}

} // namespace

void registerFriendHandlers(HandlerRegistry& registry) {
    registry.on<FriendGetFriendList>([](Session& session, FriendGetFriendList& request) {
        std::optional<json> self = readActor(session.store(), session.actorName());
        if (!self) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        FriendSendFriendList page;
        fillPage(page, session, listedActors(session, *self, kFriends, request.sexFilter),
                 request.page);
        session.reply(page);
    });

    registry.on<FriendGetCommunityFriendList>(
        [](Session& session, FriendGetCommunityFriendList& request) {
            std::optional<json> self = readActor(session.store(), session.actorName());
            if (!self) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
            FriendSendCommunityFriendList page;
            fillPage(page, session, communityActors(session, *self), request.page);
            session.reply(page);
        });

    registry.on<FriendGetBlackList>([](Session& session, FriendGetBlackList& request) {
        std::optional<json> self = readActor(session.store(), session.actorName());
        if (!self) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        FriendSendBlackList page;
        fillPage(page, session, listedActors(session, *self, kBlacklist), request.page);
        session.reply(page);
    });

    registry.on<FriendSearchFriend>([](Session& session, FriendSearchFriend& request) {
        // An id above 0 wins and the name is then ignored; the name is used only without one.
        std::optional<json> found = request.playerId > 0
                                        ? readActorById(session.store(), request.playerId)
                                        : readActor(session.store(), request.playerName);
        if (!found) return session.refuse(request, ErrorCode::NotFound, "There is no such player.");
        FriendSearchFriendOk reply;
        reply.playerId = intAt(*found, "id");
        session.reply(reply);
    });

    registry.on<FriendAddFriend>([](Session& session, FriendAddFriend& request) {
        std::optional<json> other = readActorById(session.store(), request.playerId);
        if (!other) return session.refuse(request, ErrorCode::NotFound, "There is no such player.");
        // The request carries an id, but the lists hold names, so the name has to come from the
        // other player's record.
        const std::string name = textAt(*other, "name");
        if (name == session.actorName())
            return session.refuse(request, ErrorCode::Refused, "You cannot add yourself.");
        bool already = false;
        updateActor(session.store(), session.actorName(), [&](json& actor) {
            // Checked inside the update, so that the test and the change see the same record; the
            // flag carries the outcome out to the refusal below.
            already = listed(actor, kFriends, name);
            if (already) return false;
            // Taking the name off the blacklist first keeps a player from standing in both lists.
            setListed(actor, kBlacklist, name, false);
            setListed(actor, kFriends, name, true);
            return true;
        });
        if (already)
            return session.refuse(request, ErrorCode::Refused,
                                  "This player is already your friend.");
        FriendAddFriendOk reply;
        session.reply(reply);
    });

    registry.on<FriendSetBlackList>([](Session& session, FriendSetBlackList& request) {
        std::optional<json> other = readActorById(session.store(), request.playerId);
        if (!other) return session.refuse(request, ErrorCode::NotFound, "There is no such player.");
        const std::string name = textAt(*other, "name");
        updateActor(session.store(), session.actorName(), [&](json& actor) {
            // The mirror of adding: the name leaves the friends as it enters the blacklist.
            // Setting it twice is harmless, since setListed keeps it single.
            setListed(actor, kFriends, name, false);
            setListed(actor, kBlacklist, name, true);
            return true;
        });
        FriendSetBlackListOk reply;
        session.reply(reply);
        // The friend list is the one pushed, because the player may just have left it. The page
        // number goes through fillPage, so if that was the last name on the last page, the page
        // before it is shown.
        pushFriendPage(session, request.page);
    });

    registry.on<FriendDeleteFriend>([](Session& session, FriendDeleteFriend& request) {
        std::optional<json> other = readActorById(session.store(), request.playerId);
        if (!other) return session.refuse(request, ErrorCode::NotFound, "There is no such player.");
        const std::string name = textAt(*other, "name");
        bool wasFriend = false;
        updateActor(session.store(), session.actorName(), [&](json& actor) {
            // Must be read before the names are removed, as it decides which list is pushed
            // afterwards. The one request serves both lists, and a player who was in neither gets
            // the blacklist page.
            wasFriend = listed(actor, kFriends, name);
            setListed(actor, kFriends, name, false);
            setListed(actor, kBlacklist, name, false);
            return true;
        });
        FriendDeleteFriendOk reply;
        session.reply(reply);
        if (wasFriend)
            pushFriendPage(session, request.page);
        else
            pushBlacklistPage(session, request.page);
    });

    registry.on<FriendCheckFriendInfo>([](Session& session, FriendCheckFriendInfo& request) {
        // The viewer's own record is needed as well, for isFriend, so the request fails if either
        // record is missing.
        std::optional<json> self = readActor(session.store(), session.actorName());
        std::optional<json> actor = viewed(session, request.playerId);
        if (!self || !actor)
            return session.refuse(request, ErrorCode::NotFound, "There is no such player.");
        FriendCheckFriendInfoOk info = friendInfo(*actor, *self, session.data());
        session.reply(info);
    });

    registry.on<FriendLookEquipment>([](Session& session, FriendLookEquipment& request) {
        std::optional<json> actor = viewed(session, request.playerId);
        if (!actor) return session.refuse(request, ErrorCode::NotFound, "There is no such player.");
        FriendLookEquipmentOk tips = equipmentTips(*actor, session.data(), session.language());
        session.reply(tips);
    });
}

} // namespace pq::server
