// Family 32: communities. The store keeps each community under "communities" by its id: name,
// level, prestige, money, notice, declaration, the enemy, its members with their positions and
// contribution, the players who applied, the skills bought with the second they run out, and
// its war record. A seed's "guildRecruits" are bot players who apply to every new community,
// and a community marked "autoAccept" takes its applicants at once (its officers are bots), so
// that one player alone reaches every screen. The server trusts no community id or own id that
// a request carries: it acts on the player's own community and checks the rank table, the
// member places and the prices itself.
#include "base/Clock.h"
#include "protocol/community/CommunityMessages.h"
#include "protocol/community/CommunityRules.h"
#include "server/Actors.h"
#include "server/GameServer.h"
#include "server/HandlerRegistry.h"
#include "server/MailTime.h"
#include "server/PlayerStore.h"
#include "server/Pushes.h"
#include "server/Session.h"

#include <algorithm>
#include <ctime>

namespace pq::server {
namespace {

using nlohmann::json;
namespace rules = pq::community;

// Rows on a page of communities, the player's own included: pageOf gives up one of the six to it,
// which leaves five for the others.
constexpr int32_t kRowsPerPage = 6;
constexpr int32_t kMembersPerPage = 8;
// The level a founder needs. The refusals of the right check and of the founding handler spell out
// 15 in their text, so a new value here needs both texts changed as well.
constexpr int32_t kCreateLevel = 15;
// The lowest id the founding handler gives out. It lies well above 0, which stands for "no
// community" on an actor and "no enemy" on a community.
constexpr int32_t kFirstCommunityId = 101;
/// What a member holds when joining, to spend on the community's skills.
constexpr int32_t kJoiningContribution = 300;
// Five tiers of six skills. skillRow names a skill by its place within a tier, so the count has to
// stay a multiple of six for full tiers.
constexpr int kSkillCount = 30;

// Reads a whole number and takes the fallback when the key is missing or holds another type, so
// records without newer keys still load. A stored 2.5 or "7" is not a JSON integer and gives the
// fallback too.
int32_t intAt(const json& object, const char* key, int32_t fallback = 0) {
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int32_t>() : fallback;
}

// The text counterpart of intAt: a missing key or a value of another type reads as an empty string
// instead of throwing.
std::string textAt(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Wall time in whole seconds. The ends of skills are kept in the store and compared with this, so
// it must be a time that still means the same after a restart, not one counted from the start of
// the process.
int64_t now() {
    return static_cast<int64_t>(std::time(nullptr));
}

// Gives the object that holds the communities and puts an empty one in place when it is missing or
// of the wrong type. The result refers into the state, so it may be used only while the store's
// update runs.
json& communities(json& state) {
    if (!state.contains("communities") || !state["communities"].is_object())
        state["communities"] = json::object();
    return state["communities"];
}

// Finds a community by its key, the id written as decimal text; null when there is none. The key
// and the entry's own "id" must agree, since handlers read the field and come back here with it. A
// player in no community has the id 0, which leads to null as long as no entry is stored under
// "0".
json* communityOf(json& state, int32_t id) {
    json& all = communities(state);
    auto it = all.find(std::to_string(id));
    return it == all.end() || !it->is_object() ? nullptr : &*it;
}

// Looks an actor up by the key under "actors", which is the name. Unlike communities() it adds
// nothing to the state: a missing object or name gives null.
json* actorNamed(json& state, const std::string& name) {
    auto it = state.find("actors");
    if (it == state.end() || !it->is_object()) return nullptr;
    auto actor = it->find(name);
    return actor == it->end() ? nullptr : &*actor;
}

// Finds an actor by id with a walk over the whole list, because the actors are keyed by name.
// Handlers use it to turn a role id from a request into the actor, then take the actor's "name" to
// find the member entry, so that field must equal the key.
json* actorWithId(json& state, int32_t id) {
    auto it = state.find("actors");
    if (it == state.end() || !it->is_object()) return nullptr;
    for (auto& actor : *it)
        if (actor.is_object() && intAt(actor, "id") == id) return &actor;
    return nullptr;
}

// Gives the member array, replacing a missing or malformed one with an empty one. Adding or
// erasing entries can move the others in memory, so a pointer or reference to a member,
// Own::member among them, must not be used after join or leave.
json& members(json& community) {
    if (!community.contains("members") || !community["members"].is_array())
        community["members"] = json::array();
    return community["members"];
}

// Gives the first member entry with this name, or null. The pointer goes into the member array and
// lasts only until that array grows or shrinks.
json* memberNamed(json& community, const std::string& name) {
    for (auto& member : members(community))
        if (textAt(member, "name") == name) return &member;
    return nullptr;
}

int32_t memberCount(json& community) {
    return static_cast<int32_t>(members(community).size());
}

// The capacity follows from the level through the rules, so it is not stored: raising the level in
// the upgrade handler is all it takes to open more places. A community without a level counts as
// level 1.
int32_t placesOf(const json& community) {
    return rules::memberPlaces(intAt(community, "level", 1));
}

// The applicants are kept as plain actor names, in the order they applied. A missing or malformed
// list becomes an empty one.
json& applicants(json& community) {
    if (!community.contains("applicants") || !community["applicants"].is_array())
        community["applicants"] = json::array();
    return community["applicants"];
}

// Removes every entry with this name, not just the first. Erasing gives back the iterator of the
// next entry, so the loop steps forward only when it keeps one; entries that are not strings stay.
void dropApplicant(json& community, const std::string& name) {
    json& list = applicants(community);
    for (auto it = list.begin(); it != list.end();)
        it = it->is_string() && it->get<std::string>() == name ? list.erase(it) : it + 1;
}

/// Puts the actor into the community at the position.
void join(json& state, json& community, json& actor, int32_t position) {
    // Joining withdraws the player's applications everywhere, the joined community included.
    // Otherwise officers elsewhere would still hold a request from someone who is no longer free.
    const std::string name = textAt(actor, "name");
    for (auto& [key, other] : communities(state).items())
        if (other.is_object()) dropApplicant(other, name);
    // The caller checks for a free place and for an earlier membership; nothing here does. The
    // push can move the array, so references to other members are stale from here on.
    members(community).push_back(
        {{"name", name}, {"position", position}, {"contribution", kJoiningContribution}});
    // Membership is recorded twice, in the member list and on the actor, and withOwn wants both to
    // agree. The name is a copy, which is why the rename handler goes over the members' actors.
    actor["communityId"] = intAt(community, "id");
    actor["communityName"] = textAt(community, "name");
}

// Undoes both halves of join. The contribution goes with the member entry, so a player who comes
// back starts again from kJoiningContribution. The applicants are untouched, since join has
// already cleared them.
void leave(json& community, json& actor) {
    json& list = members(community);
    const std::string name = textAt(actor, "name");
    for (auto it = list.begin(); it != list.end();)
        it = textAt(*it, "name") == name ? list.erase(it) : it + 1;
    actor["communityId"] = 0;
    actor["communityName"] = "";
}

/// Tells the sessions of the named actors their community now, so that the community chat
/// reaches them.
void updatePresence(Session& session, const std::vector<std::pair<std::string, int32_t>>& changes) {
    // Each pair is an actor's name and the new community id, with 0 for none. Callers run this
    // after the store's update has succeeded, so a refused change never reaches the chat routing.
    // Members who are offline are simply not found; their stored actor already holds the new id.
    session.server().forEachSession([&](Session& other) {
        Session::Presence presence = other.presence();
        for (const auto& [name, community] : changes)
            if (presence.actorName == name) {
                // The presence is a copy, so the changed one has to be set back on the session for
                // the change to count.
                presence.communityId = community;
                other.setPresence(presence);
            }
    });
}

/// The communities in ranking order: prestige, then the lower id.
std::vector<json> ranked(const json& state, const char* key) {
    // Works on copies, so the list stays usable without touching the state, and a missing
    // "communities" gives an empty list. The key names the number to rank by: the community list
    // passes "prestige", the war list "wins".
    std::vector<json> list;
    auto it = state.find("communities");
    if (it != state.end() && it->is_object())
        for (const auto& community : *it)
            if (community.is_object()) list.push_back(community);
    // Higher values come first and equal ones go by the lower id, which keeps the order the same
    // between requests. With prestige 50, 80 and 80 for the ids 101, 102 and 103 the order is 102,
    // 103, 101.
    std::stable_sort(list.begin(), list.end(), [key](const json& a, const json& b) {
        const int32_t va = intAt(a, key), vb = intAt(b, key);
        return va != vb ? va > vb : intAt(a, "id") < intAt(b, "id");
    });
    return list;
}

/// The page's rows: the own community first on every page, then a page of the others.
struct Page {
    // The place is the one in the full ranking, not the row on the page, so the own community
    // keeps its true place although it is shown first.
    std::vector<std::pair<int32_t, json>> rows; // ranking place (from 1) and community
    int32_t page = 1, pageCount = 1;
};

// Splits the ranking into the own community and the others, then cuts the page from the others
// alone. An own id that is 0 or not in the list leaves the page with six others.
Page pageOf(const std::vector<json>& list, int32_t own, int32_t page) {
    Page out;
    std::vector<std::pair<int32_t, json>> others;
    std::optional<std::pair<int32_t, json>> mine;
    for (size_t i = 0; i < list.size(); ++i) {
        const int32_t place = static_cast<int32_t>(i) + 1;
        if (own > 0 && intAt(list[i], "id") == own)
            mine = std::pair{place, list[i]};
        else
            others.emplace_back(place, list[i]);
    }
    // The own row is repeated on each page, so it takes a row from each. With 13 communities and
    // one of them the player's, 12 others at five a page make (12 + 4) / 5 = 3 pages; a player
    // without one gets (13 + 5) / 6 = 3 pages.
    const int32_t perPage = mine ? kRowsPerPage - 1 : kRowsPerPage;
    const int32_t count = static_cast<int32_t>(others.size());
    // An empty ranking still counts as one page, so that the clamp below has a valid range and the
    // page number in the answer starts from 1.
    out.pageCount = std::max(1, (count + perPage - 1) / perPage);
    // The page comes from the client and may be zero, negative or past the end. Clamping it here
    // keeps the index computed below inside the list.
    out.page = std::clamp(page, 1, out.pageCount);
    if (mine) out.rows.push_back(*mine);
    // In the example of 12 others, page 3 runs from index 10 up to the smaller of 12 and 15: two
    // others, and three rows with the own one.
    for (int32_t i = (out.page - 1) * perPage; i < std::min(count, out.page * perPage); ++i)
        out.rows.push_back(others[static_cast<size_t>(i)]);
    return out;
}

/// The player's actor and community under the store's lock; the handler runs only when both
/// exist, and its return value decides whether the store is saved.
struct Own {
    // These are references into the live state, not copies. They hold only while the change runs;
    // what a handler needs afterwards it copies out first, as the upgrade does with the actor.
    json& state;
    json& actor;
    json& community;
    json& member;
    // Read afresh from the member entry on each call. A member without a stored position has the
    // plain Member rank and so gains no rights by it.
    int32_t position() const { return intAt(member, "position", rules::Member); }
};

/// Runs `change` on the player's own community; the text of a refusal, or empty.
std::string withOwn(Session& session, const std::function<std::string(Own&)>& change) {
    // The text does double duty: it is the refusal shown to the player, and being empty is what
    // tells the store to save. A handler that only reads can return a non-empty text to skip the
    // save, and must then tell that text from a real refusal.
    std::string problem;
    session.store().update([&](json& state) {
        json* actor = actorNamed(state, session.actorName());
        if (!actor) {
            problem = "Please log in first.";
            return false;
        }
        // The community is taken from the actor's stored id and the player must also be in its
        // member list. If either half is missing the player counts as being in no guild, so a
        // handler never sees a half membership.
        json* community = communityOf(state, intAt(*actor, "communityId"));
        json* member = community ? memberNamed(*community, session.actorName()) : nullptr;
        if (!community || !member) {
            problem = "You are not in a guild.";
            return false;
        }
        Own own{state, *actor, *community, *member};
        problem = change(own);
        // A refusal reports false to the store. Handlers that spend or move something make their
        // checks before the first write, so that no refusal comes after a part of the change.
        return problem.empty();
    });
    return problem;
}

// Fills the answer for the player's own community. The member entry supplies the player's rank,
// while capacity and member count are worked out now instead of being read from stored numbers.
CommunityEnterCommunityOk enterReply(json& community, const json& member) {
    CommunityEnterCommunityOk reply;
    reply.communityId = intAt(community, "id");
    reply.name = textAt(community, "name");
    reply.memberCount = memberCount(community);
    reply.memberCapacity = placesOf(community);
    reply.level = intAt(community, "level", 1);
    reply.prestige = intAt(community, "prestige");
    reply.money = intAt(community, "money");
    reply.position = intAt(member, "position", rules::Member);
    reply.notice = textAt(community, "notice");
    reply.declaration = textAt(community, "declaration");
    return reply;
}

CommunityGetCommunityInfoOk infoReply(json& state, json& community, const json* viewer,
                                      const std::string& language) {
    // Looks for "zh" at position 0 only, so "zh" and "zh-CN" both count as Chinese and every other
    // language gets the English texts.
    const bool zh = language.rfind("zh", 0) == 0;
    CommunityGetCommunityInfoOk info;
    info.communityId = intAt(community, "id");
    info.name = textAt(community, "name");
    info.value3 = intAt(community, "enemy");
    // The president is not stored on the community but found by position, so handing the guild
    // over needs no second place to update. With no president in the list the name stays empty.
    for (const auto& member : members(community))
        if (intAt(member, "position", rules::Member) == rules::President)
            info.presidentName = textAt(member, "name");
    info.memberCount = memberCount(community);
    info.value6 = placesOf(community);
    info.level = intAt(community, "level", 1);
    info.prestige = intAt(community, "prestige");
    info.money = intAt(community, "money");
    info.declaration = textAt(community, "declaration");
    bool applied = false;
    // The viewer is null when the session has no actor. An application already waiting is looked
    // up by name, so the client is not offered to apply a second time.
    if (viewer)
        for (const auto& name : applicants(community))
            if (name.is_string() && name.get<std::string>() == textAt(*viewer, "name"))
                applied = true;
    // Mirrors what the join request checks, plus the waiting application. It is only a hint for
    // the screen: the join handler checks again, as the last place may be gone by then.
    info.canApply = viewer && intAt(*viewer, "communityId") == 0 && !applied &&
                    memberCount(community) < placesOf(community);
    info.warNames.push_back(zh ? "胜场" : "Wars won");
    info.warTexts.push_back(std::to_string(intAt(community, "wins")));
    // The two vectors are filled in pairs, a title and its text. The enemy row appears only when
    // the stored id leads to an existing community, so an enemy of 0 adds no row when no entry has
    // that id.
    if (json* enemy = communityOf(state, intAt(community, "enemy"))) {
        info.warNames.push_back(zh ? "敌对公会" : "Enemy");
        info.warTexts.push_back(textAt(*enemy, "name"));
    }
    return info;
}

std::string onlineText(bool online, const std::string& language) {
    const bool zh = language.rfind("zh", 0) == 0;
    return online ? (zh ? "在线" : "Online") : (zh ? "离线" : "Offline");
}

CommunitySendCommunityMemberList memberPage(Session& session, json& state, json& community,
                                            int32_t page) {
    // The names are gathered once, so that each row needs a set lookup instead of another walk
    // over the sessions.
    std::set<std::string> online;
    session.server().forEachSession(
        [&](Session& other) { online.insert(other.presence().actorName); });
    // Sorts a copy: the stored list keeps the order of joining, and members of equal rank keep
    // that order on the page because the sort is stable. Lower position numbers come first, and an
    // entry without a position sorts as 4.
    std::vector<json> list(members(community).begin(), members(community).end());
    std::stable_sort(list.begin(), list.end(), [](const json& a, const json& b) {
        return intAt(a, "position", 4) < intAt(b, "position", 4);
    });
    CommunitySendCommunityMemberList reply;
    const int32_t count = static_cast<int32_t>(list.size());
    // Rounds up, with at least one page. For 17 members (17 + 7) / 8 = 3 pages, and the third
    // holds index 16 alone. The clamp on the next line covers a page that no longer exists.
    reply.pageCount = std::max(1, (count + kMembersPerPage - 1) / kMembersPerPage);
    reply.page = std::clamp(page, 1, reply.pageCount);
    for (int32_t i = (reply.page - 1) * kMembersPerPage;
         i < std::min(count, reply.page * kMembersPerPage); ++i) {
        const json& member = list[static_cast<size_t>(i)];
        const std::string name = textAt(member, "name");
        const json* actor = actorNamed(state, name);
        // The columns run in parallel: row n of the table is entry n of each vector. A new early
        // exit from this loop must therefore come before the first push.
        reply.names.push_back(name);
        reply.positions.push_back(intAt(member, "position", rules::Member));
        reply.column3.push_back(intAt(member, "contribution"));
        reply.flags4.push_back(online.count(name) > 0);
        // The running number counts through the whole sorted list, so page 2 starts at 9.
        reply.column5.push_back(i + 1);
        // The member list holds names only; id, level and rebirth rank come from the actor. A
        // member whose actor is gone is still listed, with the id 0 and level 1.
        reply.memberIds.push_back(actor ? intAt(*actor, "id") : 0);
        reply.levels.push_back(actor ? intAt(*actor, "level", 1) : 1);
        reply.column8.push_back(onlineText(online.count(name) > 0, session.language()));
        reply.column11.push_back(intAt(member, "given"));
        reply.rebirthRanks.push_back(actor ? intAt(*actor, "rebirthRank") : 0);
    }
    return reply;
}

// The texts of one skill, ready to show. Nothing of it is stored: the state keeps just the index
// and the end second, so the language can change between requests.
struct SkillRow {
    std::string icon, name, description;
};

bool chinese(const std::string& language) {
    return language.rfind("zh", 0) == 0;
}

/// The skill of entry `index` (tiers of six), in the player's language.
SkillRow skillRow(int index, const std::string& language) {
    // The first index is the language, 0 for English and 1 for Chinese, and the second the place
    // in the tier. The table of descriptions below must keep the same order of six.
    static const char* kNames[2][6] = {
        {"Iron Hull", "Sharp Eye", "Tail Wind", "Deep Pockets", "Quick Hands", "Sea Luck"},
        {"铁甲", "鹰眼", "顺风", "满载而归", "快手", "海运"}};
    static const char* kAbout[2][6] = {
        {"Your hull takes less damage in battle.", "Your shots land closer to the mark.",
         "The wind pushes your shots a little less.", "You bring home more gold from battles.",
         "Your turns come round a little sooner.", "Better rewards from the cards after a battle."},
        {"战斗中受到的伤害减少。", "炮弹落点更接近目标。", "风对炮弹的影响减小。",
         "战斗获得更多金币。", "更快轮到你的回合。", "战后翻牌奖励更好。"}};
    const int zh = chinese(language) ? 1 : 0;
    // The index counts from 0. Index 13 gives tier 13 / 6 + 1 = 3 and place 1, which is "Sharp Eye
    // 3" with the picture skill_2_1.png; all tiers of a skill share that picture.
    const int tier = index / 6 + 1, place = index % 6;
    char icon[64];
    std::snprintf(icon, sizeof icon, "community_skill/skill_%d_1.png", place + 1);
    // The 30 minutes are plain words here, while the buying handler adds rules::kSkillSeconds, so
    // the two have to be changed together. The English part opens with a space because it follows
    // a finished sentence; the Chinese one needs none.
    const std::string tierText = zh ? "第" + std::to_string(tier) + "级，持续30分钟。"
                                    : " Tier " + std::to_string(tier) + ", for 30 minutes.";
    return {icon, std::string(kNames[zh][place]) + " " + std::to_string(tier),
            std::string(kAbout[zh][place]) + tierText};
}

// The second at which a skill runs out, or 0 when it was never bought. Zero lies in the past, so
// callers need no separate case for it. Entries that have run out are not removed; the next
// purchase overwrites them.
int64_t skillEnds(json& community, int index) {
    auto it = community.find("skills");
    if (it == community.end() || !it->is_object()) return 0;
    auto at = it->find(std::to_string(index));
    return at != it->end() && at->is_number_integer() ? at->get<int64_t>() : 0;
}

int32_t secondsLeft(json& community, int index) {
    // The difference is taken in 64 bits and capped before it is narrowed for the message. A skill
    // in its very last second has 0 left and counts as over.
    const int64_t left = skillEnds(community, index) - now();
    return left > 0 ? static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX)) : 0;
}

int32_t totalContribution(json& community) {
    // Added up in 64 bits so that many large contributions cannot overflow, then capped at what
    // the message can carry. What a departed member held is not part of it.
    int64_t total = 0;
    for (const auto& member : members(community))
        total += intAt(member, "contribution");
    return static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

/// The skill entry of a skill id (ids 1 to 30), or -1.
int skillIndex(int32_t skillId) {
    // Requests carry ids from 1, the store and the tables use indexes from 0. Id 1 becomes 0 and
    // id 30 becomes 29, while 0 and 31 give -1, which callers must test before they use it as an
    // index.
    return skillId >= 1 && skillId <= kSkillCount ? skillId - 1 : -1;
}

// Builds and sends the war record in one go, with wins before wars: 3 wins in 5 wars reads "3 /
// 5". The enemy's name is looked up by id at this moment, so a renamed enemy shows under its new
// name.
void pushSituation(Session& session, json& state, json& community) {
    CommunitySendSituation reply;
    reply.enemyCommunityId = intAt(community, "enemy");
    const int32_t wins = intAt(community, "wins"), wars = intAt(community, "wars");
    reply.totalSituation = std::to_string(wins) + " / " + std::to_string(wars);
    reply.daySituation = std::to_string(intAt(community, "winsToday")) + " / " +
                         std::to_string(intAt(community, "warsToday"));
    if (json* enemy = communityOf(state, intAt(community, "enemy"))) {
        reply.enemyNames.push_back(textAt(*enemy, "name"));
        reply.enemyTexts.push_back("ID " + std::to_string(intAt(*enemy, "id")));
    }
    session.reply(reply);
}

} // namespace

// Registers one handler for each request. Most follow the same path: withOwn finds the player's
// community and runs the checks and the change, a text that comes back becomes a refusal, then the
// chat presences are brought up to date and the answer goes out.
void registerCommunityHandlers(HandlerRegistry& registry) {
    registry.on<CommunityGetCommunityList>(
        [](Session& session, CommunityGetCommunityList& request) {
            CommunitySendCommunityList reply;
            session.store().update([&](json& state) {
                json* actor = actorNamed(state, session.actorName());
                // The own id is read from the stored actor. A session without an actor gets the
                // plain ranking with no own row.
                const int32_t own = actor ? intAt(*actor, "communityId") : 0;
                const Page page = pageOf(ranked(state, "prestige"), own, request.page);
                // An id on the actor is not enough: the community must still exist for the client
                // to be told it has one.
                reply.hasCommunity = own > 0 && communityOf(state, own) != nullptr;
                for (const auto& [place, community] : page.rows) {
                    reply.communityIds.push_back(intAt(community, "id"));
                    reply.names.push_back(textAt(community, "name"));
                    reply.levels.push_back(intAt(community, "level", 1));
                    reply.column4.push_back(intAt(community, "prestige"));
                    reply.column5.push_back(place);
                }
                reply.page = page.page;
                reply.pageCount = page.pageCount;
                // Returning false tells the store that there is nothing to save. The answer is
                // filled inside the update and sent after it.
                return false;
            });
            session.reply(reply);
        });

    registry.on<CommunityGetSituationList>(
        [](Session& session, CommunityGetSituationList& request) {
            CommunitySendSituationList reply;
            session.store().update([&](json& state) {
                json* actor = actorNamed(state, session.actorName());
                const int32_t own = actor ? intAt(*actor, "communityId") : 0;
                // Same paging as the community list, but ranked by wins, so a community's place
                // here can differ from its place there.
                const Page page = pageOf(ranked(state, "wins"), own, request.page);
                for (const auto& [place, community] : page.rows) {
                    const int32_t wins = intAt(community, "wins"), wars = intAt(community, "wars");
                    reply.communityIds.push_back(intAt(community, "id"));
                    reply.names.push_back(textAt(community, "name"));
                    reply.column3.push_back(place);
                    reply.column4.push_back(wins);
                    // The rate is in hundredths of a percent: 2 wins in 3 wars give 20000 / 3 =
                    // 6666. The product is taken in 64 bits, since 32 would overflow from 214749
                    // wins on, and no wars at all give 0 instead of a division by zero.
                    reply.winRates.push_back(
                        wars > 0 ? static_cast<int32_t>(int64_t{wins} * 10000 / wars) : 0);
                }
                reply.page = page.page;
                reply.pageCount = page.pageCount;
                return false;
            });
            session.reply(reply);
        });

    // Shared by the info and the search request, which differ only in how they answer an id that
    // does not exist: a search gets its own "not found" message, the other a refusal. It works for
    // players in no community as well, so it does not go through withOwn.
    auto info = [](Session& session, const AbstractData& request, int32_t id, bool search) {
        std::optional<CommunityGetCommunityInfoOk> reply;
        session.store().update([&](json& state) {
            if (json* community = communityOf(state, id))
                reply = infoReply(state, *community, actorNamed(state, session.actorName()),
                                  session.language());
            return false;
        });
        if (reply) return session.reply(*reply);
        if (search) {
            CommunitySearchNotFind none;
            return session.reply(none);
        }
        session.refuse(request, ErrorCode::NotFound, "No such guild.");
    };
    // The lambda is captured by copy because the handler is called later, when the local variable
    // of this function is gone.
    registry.on<CommunityGetCommunityInfo>([info](Session& session, CommunityGetCommunityInfo& r) {
        info(session, r, r.communityId, false);
    });
    registry.on<CommunitySeachCommunity>([info](Session& session, CommunitySeachCommunity& r) {
        info(session, r, r.communityId, true);
    });

    // Tells the client before the naming screen whether the player may found a guild. A "no" is a
    // regular answer with the reason, not a refusal. Nothing is reserved by a "yes", so the
    // founding handler makes the same checks again.
    registry.on<CommunityCheckRight>([](Session& session, CommunityCheckRight&) {
        std::optional<json> actor = readActor(session.store(), session.actorName());
        std::string reason;
        if (!actor)
            reason = "Please log in first.";
        else if (intAt(*actor, "communityId") > 0)
            reason = "You are in a guild already.";
        else if (intAt(*actor, "level", 1) < kCreateLevel)
            reason = "You can found a guild from level 15.";
        if (reason.empty()) {
            CommunityCheckRightOk ok;
            return session.reply(ok);
        }
        CommunityCheckRightFailed failed;
        failed.reason = reason;
        session.reply(failed);
    });

    registry.on<CommunityCreateCommunity>([](Session& session, CommunityCreateCommunity& request) {
        // The name's form is checked first, as it needs no store. Whether the name is taken can
        // only be settled inside the update.
        std::string problem = rules::nameProblem(request.name);
        CommunityCreateCommunityOk reply;
        std::vector<std::pair<std::string, int32_t>> changes;
        if (problem.empty())
            session.store().update([&](json& state) {
                json* actor = actorNamed(state, session.actorName());
                // The comma expression sets the text and yields false, so a refusal both reports
                // its reason and leaves the store unsaved in one statement.
                if (!actor) return (problem = "Please log in first."), false;
                if (intAt(*actor, "communityId") > 0)
                    return (problem = "You are in a guild already."), false;
                if (intAt(*actor, "level", 1) < kCreateLevel)
                    return (problem = "You can found a guild from level 15."), false;
                // The new id is one above the highest in use, and at least 101: with 101 and 104
                // stored it becomes 105. After 104 is disbanded the number is given out again, so
                // no reference to a disbanded community may stay behind.
                int32_t id = kFirstCommunityId;
                for (const auto& community : communities(state))
                    if (community.is_object()) {
                        // The comparison is exact, so names that differ in case count as
                        // different. It runs in the same update as the insertion, which keeps two
                        // founders from both getting the name.
                        if (textAt(community, "name") == request.name)
                            return (problem = "That name is taken."), false;
                        id = std::max(id, intAt(community, "id") + 1);
                    }
                json community = {{"id", id},          {"name", request.name}, {"level", 1},
                                  {"prestige", 0},     {"money", 0},           {"notice", ""},
                                  {"declaration", ""}, {"enemy", 0},           {"wins", 0},
                                  {"wars", 0}};
                // The reference is to the entry in the state, not to the local value, which is
                // only copied in. Joining and the applications below have to go to this one, or
                // they would be lost with the local.
                json& stored = communities(state)[std::to_string(id)] = community;
                join(state, stored, *actor, rules::President);
                // The bot recruits ask to join every new community.
                for (const auto& name : state.value("guildRecruits", json::array()))
                    if (name.is_string())
                        if (json* bot = actorNamed(state, name.get<std::string>()))
                            if (intAt(*bot, "communityId") == 0) applicants(stored).push_back(name);
                // The answer and the presence change are noted down only here, after the last
                // check, and used once the update is over.
                reply.communityId = id;
                reply.name = request.name;
                changes.emplace_back(session.actorName(), id);
                return true;
            });
        if (!problem.empty()) return session.refuse(request, ErrorCode::Refused, problem);
        updatePresence(session, changes);
        session.reply(reply);
    });

    registry.on<CommunityApplyJoinCommunity>(
        [](Session& session, CommunityApplyJoinCommunity& request) {
            std::string problem;
            std::vector<std::pair<std::string, int32_t>> changes;
            session.store().update([&](json& state) {
                // Both lookups come before the checks, so that the player without an actor hears
                // about the login first, even when the guild does not exist either.
                json* actor = actorNamed(state, session.actorName());
                json* community = communityOf(state, request.communityId);
                if (!actor) return (problem = "Please log in first."), false;
                if (!community) return (problem = "No such guild."), false;
                if (intAt(*actor, "communityId") > 0)
                    return (problem = "You are in a guild already."), false;
                if (memberCount(*community) >= placesOf(*community))
                    return (problem = "This guild is full."), false;
                // Here the applicant becomes a member at once, and the chat presence has to change
                // too. In the other case the list of changes stays empty and updatePresence does
                // nothing. The answer is the same for both.
                if (community->value("autoAccept", false)) {
                    join(state, *community, *actor, rules::Member);
                    changes.emplace_back(session.actorName(), request.communityId);
                    return true;
                }
                // Taking the name out before adding it keeps one entry per player: applying twice
                // moves the player to the end of the list instead of filling it with duplicates.
                dropApplicant(*community, session.actorName());
                applicants(*community).push_back(session.actorName());
                return true;
            });
            if (!problem.empty()) return session.refuse(request, ErrorCode::Refused, problem);
            updatePresence(session, changes);
            CommunityApplyJoinCommunityOk reply;
            session.reply(reply);
        });

    // Opens the player's own guild. The community comes from withOwn, so whatever the request
    // names plays no part in it.
    registry.on<CommunityEnterCommunity>([](Session& session, CommunityEnterCommunity& request) {
        CommunityEnterCommunityOk reply;
        const std::string problem = withOwn(session, [&](Own& own) {
            reply = enterReply(own.community, own.member);
            return std::string();
        });
        if (!problem.empty()) return session.refuse(request, ErrorCode::Refused, problem);
        session.reply(reply);
    });

    registry.on<CommunityGetApprovingMemberList>(
        [](Session& session, CommunityGetApprovingMemberList& request) {
            CommunitySendApprovingMemberList reply;
            const std::string problem = withOwn(session, [&](Own& own) {
                if (!rules::mayRecruit(own.position()))
                    return std::string("Only officers recruit.");
                // The columns are filled together, one entry in each for a player. The loop passes
                // over names without an actor and players who have found a guild meanwhile, but
                // leaves them in the stored list.
                for (const auto& name : applicants(own.community)) {
                    json* actor =
                        name.is_string() ? actorNamed(own.state, name.get<std::string>()) : nullptr;
                    if (!actor || intAt(*actor, "communityId") > 0) continue;
                    reply.roleIds.push_back(intAt(*actor, "id"));
                    reply.names.push_back(textAt(*actor, "name"));
                    reply.levels.push_back(intAt(*actor, "level", 1));
                    reply.sexes.push_back(intAt(*actor, "sex"));
                    reply.rebirthRanks.push_back(intAt(*actor, "rebirthRank"));
                }
                return std::string();
            });
            if (!problem.empty()) return session.refuse(request, ErrorCode::Refused, problem);
            session.reply(reply);
        });

    registry.on<CommunityApproveMember>([](Session& session, CommunityApproveMember& request) {
        std::vector<std::pair<std::string, int32_t>> changes;
        const std::string problem = withOwn(session, [&](Own& own) {
            if (!rules::mayRecruit(own.position())) return std::string("Only officers recruit.");
            std::vector<json*> chosen;
            // The ids come from the client, so each one must belong to an actor who really applied
            // here. Others are passed over without an error, since the list on the officer's
            // screen may be out of date.
            for (int32_t id : request.roleIds) {
                json* actor = actorWithId(own.state, id);
                if (!actor) continue;
                bool applied = false;
                for (const auto& name : applicants(own.community))
                    if (name.is_string() && name.get<std::string>() == textAt(*actor, "name"))
                        applied = true;
                // An id sent twice is taken once. Without this test it would count double against
                // the free places.
                if (applied && std::find(chosen.begin(), chosen.end(), actor) == chosen.end())
                    chosen.push_back(actor);
            }
            // The places are checked for the whole selection before anyone joins, so a selection
            // that does not fit is refused as a whole instead of being let in up to the last
            // place. Turning applicants down needs no place and skips this.
            if (request.approve) {
                const int32_t free =
                    rules::freePlaces(placesOf(own.community), memberCount(own.community));
                if (!rules::applicantsFit(free, chosen.size()))
                    return std::string("This guild is full.");
            }
            // The pointers lead to the actors, which neither call in this loop moves. The member
            // array may move, so own.member and own.position() must not be used any more after the
            // first join.
            for (json* actor : chosen) {
                dropApplicant(own.community, textAt(*actor, "name"));
                // The application is gone either way by now. Turning someone down ends here, and
                // so does a player who already belongs to a guild.
                if (!request.approve || intAt(*actor, "communityId") > 0) continue;
                join(own.state, own.community, *actor, rules::Member);
                changes.emplace_back(textAt(*actor, "name"), intAt(own.community, "id"));
            }
            return std::string();
        });
        if (!problem.empty()) return session.refuse(request, ErrorCode::Refused, problem);
        updatePresence(session, changes);
        CommunityApproveMemberOk reply;
        session.reply(reply);
    });

    // Any member may see the list, so there is no rank check. The page is built inside the update
    // because it reads the members and their actors together.
    registry.on<CommunityGetCommunityMemberList>(
        [](Session& session, CommunityGetCommunityMemberList& request) {
            CommunitySendCommunityMemberList reply;
            const std::string problem = withOwn(session, [&](Own& own) {
                reply = memberPage(session, own.state, own.community, request.page);
                return std::string();
            });
            if (!problem.empty()) return session.refuse(request, ErrorCode::Refused, problem);
            session.reply(reply);
        });

    registry.on<CommunityChangePosition>([](Session& session, CommunityChangePosition& request) {
        const std::string problem = withOwn(session, [&](Own& own) {
            // The request names a player by role id, while members are kept by name, so the way
            // goes from id to actor to member entry. A player of another guild ends as a null
            // member and is refused.
            json* target = actorWithId(own.state, request.roleId);
            json* member = target ? memberNamed(own.community, textAt(*target, "name")) : nullptr;
            if (!member) return std::string("That player is not in your guild.");
            const int32_t position = intAt(*member, "position", rules::Member);
            const rules::Right right =
                request.promote ? rules::Right::Promote : rules::Right::Demote;
            // The right depends on both ranks, that of the player who acts and that of the target
            // before the change. The new position comes from the rules, so the client chooses the
            // direction but not the rank.
            if (!rules::hasAuthority(right, own.position(), position))
                return std::string("Your rank does not allow that.");
            (*member)["position"] = rules::positionAfter(request.promote, position);
            return std::string();
        });
        if (!problem.empty()) return session.refuse(request, ErrorCode::Refused, problem);
        CommunityChangePositionOk reply;
        reply.promoted = request.promote;
        session.reply(reply);
    });

    registry.on<CommunityFiredMember>([](Session& session, CommunityFiredMember& request) {
        CommunitySendCommunityMemberList page;
        std::vector<std::pair<std::string, int32_t>> changes;
        const std::string problem = withOwn(session, [&](Own& own) {
            json* target = actorWithId(own.state, request.roleId);
            json* member = target ? memberNamed(own.community, textAt(*target, "name")) : nullptr;
            if (!member) return std::string("That player is not in your guild.");
            if (!rules::hasAuthority(rules::Right::Fire, own.position(),
                                     intAt(*member, "position", rules::Member)))
                return std::string("Your rank does not allow that.");
            // The change and the rank test come before leave, since that call erases the member
            // entry and with it what `member` and possibly own.member refer to.
            changes.emplace_back(textAt(*target, "name"), 0);
            leave(own.community, *target);
            // Built after the removal, so the page no longer shows the dismissed player. If that
            // emptied the page, the clamp helps: with 9 members and page 2 open, 8 are left on one
            // page and the answer shows page 1.
            page = memberPage(session, own.state, own.community, request.page);
            return std::string();
        });
        if (!problem.empty()) return session.refuse(request, ErrorCode::Refused, problem);
        updatePresence(session, changes);
        // Two answers go out in order: the confirmation, which reuses the leaving message under
        // its own sub number, then the fresh page of members.
        CommunityExitCommunityOk fired;
        fired.sub = 36;
        session.reply(fired);
        session.reply(page);
    });

    registry.on<CommunityChangePresident>([](Session& session, CommunityChangePresident& request) {
        const std::string problem = withOwn(session, [&](Own& own) {
            if (own.position() != rules::President)
                return std::string("Only the president hands the guild over.");
            // The new president must already be a member; the ranks of both then change in the
            // same update, so the guild is never stored with two presidents or with none.
            json* target = actorWithId(own.state, request.newPresidentId);
            json* member = target ? memberNamed(own.community, textAt(*target, "name")) : nullptr;
            if (!member) return std::string("That player is not in your guild.");
            // Comparing addresses works because both lookups point into the same list of actors.
            // Without this test both writes below would hit one member entry, and the president
            // would end up as vice president with nobody above.
            if (target == &own.actor) return std::string("You are the president already.");
            (*member)["position"] = rules::President;
            own.member["position"] = rules::VicePresident;
            return std::string();
        });
        if (!problem.empty()) return session.refuse(request, ErrorCode::Refused, problem);
        CommunityChangePresidentOk reply;
        session.reply(reply);
    });

    registry.on<CommunityExitCommunity>([](Session& session, CommunityExitCommunity& request) {
        const std::string problem = withOwn(session, [&](Own& own) {
            // A president who simply left would leave a guild that nobody can rename, hand over or
            // disband, as those three requests demand that rank.
            if (own.position() == rules::President)
                return std::string("Hand the guild over or disband it first.");
            leave(own.community, own.actor);
            return std::string();
        });
        if (!problem.empty()) return session.refuse(request, ErrorCode::Refused, problem);
        updatePresence(session, {{session.actorName(), 0}});
        CommunityExitCommunityOk reply;
        session.reply(reply);
    });

    registry.on<CommunityDismissCommunity>(
        [](Session& session, CommunityDismissCommunity& request) {
            std::vector<std::pair<std::string, int32_t>> changes;
            const std::string problem = withOwn(session, [&](Own& own) {
                if (own.position() != rules::President)
                    return std::string("Only the president disbands the guild.");
                // The names are copied first, so that the actors can be released and the presences
                // updated after the community itself is gone.
                std::vector<std::string> names;
                for (const auto& member : members(own.community))
                    names.push_back(textAt(member, "name"));
                const std::string id = std::to_string(intAt(own.community, "id"));
                // Releases the members by hand instead of through leave, as the member list
                // disappears with the community anyway. Members without an actor have nothing to
                // reset.
                for (const std::string& name : names)
                    if (json* actor = actorNamed(own.state, name)) {
                        (*actor)["communityId"] = 0;
                        (*actor)["communityName"] = "";
                        changes.emplace_back(name, 0);
                    }
                // Other communities may have this one as their enemy. The mark is cleared because
                // the id can be given out again, and a newly founded guild would otherwise start
                // as somebody's enemy.
                for (auto& other : communities(own.state))
                    if (other.is_object() && std::to_string(intAt(other, "enemy")) == id)
                        other["enemy"] = 0;
                // Comes last: own.community and own.member refer into the erased entry and are
                // invalid afterwards. The waiting applications go with it.
                communities(own.state).erase(id);
                return std::string();
            });
            if (!problem.empty()) return session.refuse(request, ErrorCode::Refused, problem);
            updatePresence(session, changes);
            CommunityDismissCommunityOk reply;
            session.reply(reply);
        });

    // Shared by the declaration and the notice, which differ in the key they write. It sends the
    // refusal itself and returns whether the text was stored, so the callers only have to stop on
    // false. An empty text has no check of its own and clears the old one.
    auto text = [](Session& session, const AbstractData& request, const std::string& value,
                   const char* key) {
        const std::string problem = withOwn(session, [&](Own& own) {
            if (!rules::mayManage(own.position()))
                return std::string("Only the president and vice president may do that.");
            if (rules::characterCount(value) > rules::kTextCharacters)
                return std::string("That text is too long.");
            own.community[key] = value;
            return std::string();
        });
        if (!problem.empty()) session.refuse(request, ErrorCode::Refused, problem);
        return problem.empty();
    };
    registry.on<CommunityModifyDeclaration>(
        [text](Session& session, CommunityModifyDeclaration& request) {
            if (!text(session, request, request.declaration, "declaration")) return;
            CommunityModifyDeclarationOk reply;
            reply.declaration = request.declaration;
            session.reply(reply);
        });
    registry.on<CommunityModifyNotice>([text](Session& session, CommunityModifyNotice& request) {
        if (!text(session, request, request.notice, "notice")) return;
        CommunityModifyNoticeOk reply;
        reply.notice = request.notice;
        session.reply(reply);
    });

    registry.on<CommunitySendGroupMail>([](Session& session, CommunitySendGroupMail& request) {
        // Taken once before the loop, so that all copies of the mail carry the same time.
        const std::string at = mailTimeText(pq::clock().wallSeconds());
        const std::string problem = withOwn(session, [&](Own& own) {
            if (!rules::mayManage(own.position()))
                return std::string("Only the president and vice president may do that.");
            // A text of nothing but leading blanks counts as empty. The check uses a trimmed copy;
            // the mail itself keeps the text as it was written.
            if (rules::trimLeading(request.content).empty())
                return std::string("Write something for the guild mail.");
            if (rules::characterCount(request.content) > rules::kTextCharacters)
                return std::string("That text is too long.");
            // Each member gets an own copy in the actor's mail list, whether online or not. The
            // sender is left out, and a member without an actor is passed over. The guild's name
            // is copied as the title, so a later rename does not change mails already sent.
            for (const auto& member : members(own.community)) {
                const std::string name = textAt(member, "name");
                if (name == session.actorName()) continue;
                json* actor = actorNamed(own.state, name);
                if (!actor) continue;
                if (!actor->contains("mails") || !(*actor)["mails"].is_array())
                    (*actor)["mails"] = json::array();
                (*actor)["mails"].push_back({{"from", session.actorName()},
                                             {"title", textAt(own.community, "name")},
                                             {"text", request.content},
                                             {"read", false},
                                             {"time", at}});
            }
            return std::string();
        });
        if (!problem.empty()) return session.refuse(request, ErrorCode::Refused, problem);
        CommunitySendGroupMailOk reply;
        session.reply(reply);
    });

    registry.on<CommunityUpgrade>([](Session& session, CommunityUpgrade& request) {
        json actorAfter;
        const std::string problem = withOwn(session, [&](Own& own) {
            if (!rules::mayManage(own.position()))
                return std::string("Only the president and vice president may do that.");
            const int32_t level = intAt(own.community, "level", 1);
            if (!rules::canUpgrade(level)) return std::string("The guild is at its top level.");
            // The cost has three parts: guild money, guild prestige and the gold of the officer
            // who asks. All three are checked before the first one is taken, so a shortage of the
            // last leaves the others untouched.
            const rules::UpgradeCost cost = rules::upgradeCost(level);
            if (intAt(own.community, "money") < cost.first)
                return std::string("The guild has not enough money.");
            if (intAt(own.community, "prestige") < cost.second)
                return std::string("The guild has not enough prestige.");
            if (intAt(own.actor, "gold") < cost.third) return std::string("Not enough gold.");
            // Money and gold are spent, while prestige is just a threshold and stays as it is,
            // which also leaves the ranking unchanged by an upgrade.
            own.community["money"] = intAt(own.community, "money") - cost.first;
            addValue(own.actor, "gold", -cost.third);
            own.community["level"] = level + 1;
            // A copy for the attribute message, which is sent after the update, when own.actor may
            // no longer be used.
            actorAfter = own.actor;
            return std::string();
        });
        if (!problem.empty()) return session.refuse(request, ErrorCode::NotEnough, problem);
        replyAttributes(session, actorAfter);
        CommunityUpgradeOk reply;
        session.reply(reply);
    });

    registry.on<CommunityGetSituation>([](Session& session, CommunityGetSituation& request) {
        bool sent = false;
        const std::string problem = withOwn(session, [&](Own& own) {
            pushSituation(session, own.state, own.community);
            sent = true;
            // A non-empty text makes withOwn report false, so that this reading request does not
            // save the store. The flag `sent` then tells this text from a real refusal.
            return std::string("no change");
        });
        if (!sent) session.refuse(request, ErrorCode::Refused, problem);
    });

    registry.on<CommunitySetEnemyCommunity>(
        [](Session& session, CommunitySetEnemyCommunity& request) {
            const std::string problem = withOwn(session, [&](Own& own) {
                if (!rules::mayManage(own.position()))
                    return std::string("Only the president and vice president may do that.");
                // The id -1 asks to drop the enemy, which is stored as 0. This test has to come
                // before the lookup, which would answer that there is no such guild.
                if (request.enemyCommunityId == -1) {
                    own.community["enemy"] = 0;
                    return std::string();
                }
                if (request.enemyCommunityId == intAt(own.community, "id"))
                    return std::string("Your own guild cannot be your enemy.");
                if (!communityOf(own.state, request.enemyCommunityId))
                    return std::string("No such guild.");
                // Just the own side is written. The other community is not marked in return and
                // has to choose its enemy itself.
                own.community["enemy"] = request.enemyCommunityId;
                return std::string();
            });
            if (!problem.empty()) return session.refuse(request, ErrorCode::Refused, problem);
            CommunitySetEnemyCommunityOk reply;
            reply.isEnemy = request.enemyCommunityId != -1;
            session.reply(reply);
        });

    registry.on<CommunityGetSkill>([](Session& session, CommunityGetSkill& request) {
        CommunityGetSkillOk reply;
        const std::string problem = withOwn(session, [&](Own& own) {
            // Lists the whole set of 30, running or not; a skill that is not running has 0 seconds
            // left. The required level is the tier, the same number the buying handler compares
            // with the guild's level.
            for (int i = 0; i < kSkillCount; ++i) {
                const SkillRow row = skillRow(i, session.language());
                reply.skillIds.push_back(i + 1);
                reply.icons.push_back(row.icon);
                reply.texts.push_back(row.name);
                reply.secondsLeft.push_back(secondsLeft(own.community, i));
                reply.requiredLevels.push_back(rules::skillTier(static_cast<size_t>(i)));
            }
            reply.contribution = intAt(own.member, "contribution");
            reply.totalContribution = totalContribution(own.community);
            return std::string();
        });
        if (!problem.empty()) return session.refuse(request, ErrorCode::Refused, problem);
        session.reply(reply);
    });

    registry.on<CommunityGetSkillInfo>([](Session& session, CommunityGetSkillInfo& request) {
        // Describes a skill with its three prices and needs no guild, as prices depend on the tier
        // alone. The index is tested first because skillRow uses it to reach into its tables.
        const int index = skillIndex(request.skillId);
        if (index < 0) return session.refuse(request, ErrorCode::NotFound, "No such skill.");
        const SkillRow row = skillRow(index, session.language());
        const int32_t tier = rules::skillTier(static_cast<size_t>(index));
        CommunityGetSkillInfoOk reply;
        reply.description = row.description;
        reply.goldPrice = std::to_string(rules::skillPrice(tier, rules::PayWay::Gold));
        reply.diamondPrice = std::to_string(rules::skillPrice(tier, rules::PayWay::Diamonds));
        reply.contributionPrice =
            std::to_string(rules::skillPrice(tier, rules::PayWay::Contribution));
        reply.icon = row.icon;
        session.reply(reply);
    });

    registry.on<CommunityBuySkill>([](Session& session, CommunityBuySkill& request) {
        const int index = skillIndex(request.skillId);
        json actorAfter;
        bool spentMoney = false;
        const std::string problem = withOwn(session, [&](Own& own) {
            // Tested inside the change, so that a player in no guild hears that first. It must
            // come before the index is used for the tier.
            if (index < 0) return std::string("No such skill.");
            const int32_t tier = rules::skillTier(static_cast<size_t>(index));
            if (intAt(own.community, "level", 1) < tier)
                return std::string("Your guild's level is too low for this skill.");
            // A running skill cannot be bought again, so purchases do not add up and nobody pays
            // for time the guild already has.
            if (secondsLeft(own.community, index) > 0)
                return std::string("This skill runs already.");
            // The pay type is a raw number from the client and the cast accepts any value. The
            // test of the price below is what refuses a way that has no price.
            const auto way = static_cast<rules::PayWay>(request.payType);
            const int32_t price = rules::skillPrice(tier, way);
            if (price <= 0) return std::string("Choose how to pay.");
            // Diamonds are kept on the actor as "ticket". Contribution has no key here because it
            // belongs to the member entry, not to the actor, and takes the other branch.
            const char* key = way == rules::PayWay::Gold       ? "gold"
                              : way == rules::PayWay::Diamonds ? "ticket"
                                                               : nullptr;
            if (key) {
                if (intAt(own.actor, key) < price) return std::string("You have not enough.");
                addValue(own.actor, key, -price);
                // Remembers that the actor's own values changed; paying with contribution leaves
                // them alone, and no attribute message is needed then.
                spentMoney = true;
            } else {
                if (intAt(own.member, "contribution") < price)
                    return std::string("Not enough contribution.");
                own.member["contribution"] = intAt(own.member, "contribution") - price;
            }
            if (!own.community.contains("skills") || !own.community["skills"].is_object())
                own.community["skills"] = json::object();
            // Stores the end instead of the remaining time, so nothing has to count down. The key
            // is the index, not the id: skill 7 is stored under "6". The skill belongs to the
            // community, so one member's purchase runs for the whole guild.
            own.community["skills"][std::to_string(index)] = now() + rules::kSkillSeconds;
            actorAfter = own.actor;
            return std::string();
        });
        if (!problem.empty()) return session.refuse(request, ErrorCode::NotEnough, problem);
        if (spentMoney) replyAttributes(session, actorAfter);
        CommunityBuySkillOk reply;
        reply.main = CommunityBuySkill::kMain;
        reply.sub = 66;
        session.reply(reply);
    });

    // Using a skill changes nothing in the store, as it runs from the moment it is bought. The
    // request is confirmed if time is left, and "no change" marks that success while keeping the
    // store unsaved.
    registry.on<CommunityUseSkill>([](Session& session, CommunityUseSkill& request) {
        const int index = skillIndex(request.skillId);
        const std::string problem = withOwn(session, [&](Own& own) {
            if (index < 0) return std::string("No such skill.");
            if (secondsLeft(own.community, index) <= 0) return std::string("Buy this skill first.");
            return std::string("no change");
        });
        if (problem != "no change") return session.refuse(request, ErrorCode::Refused, problem);
        CommunityUseSkillOk reply;
        reply.main = CommunityUseSkill::kMain;
        reply.sub = 52;
        session.reply(reply);
    });

    registry.on<CommunityGetUsedSkill>([](Session& session, CommunityGetUsedSkill& request) {
        CommunityGetUsedSkillOk reply;
        bool found = false;
        const std::string problem = withOwn(session, [&](Own& own) {
            // Set as soon as the guild is found, so an empty list of running skills is still a
            // proper answer and not mistaken for a refusal.
            found = true;
            for (int i = 0; i < kSkillCount; ++i) {
                // Read once per skill, so the number that is tested is also the one sent; a second
                // reading could fall into the next second and show 0.
                const int32_t left = secondsLeft(own.community, i);
                if (left <= 0) continue;
                const SkillRow row = skillRow(i, session.language());
                reply.skillIds.push_back(i + 1);
                reply.icons.push_back(row.icon);
                reply.texts.push_back(row.name);
                reply.secondsLeft.push_back(left);
                reply.descriptions.push_back(row.description);
            }
            return std::string("no change");
        });
        if (!found) return session.refuse(request, ErrorCode::Refused, problem);
        session.reply(reply);
    });

    registry.on<CommunityRename>([](Session& session, CommunityRename& request) {
        std::string problem = rules::nameProblem(request.newName);
        if (problem.empty())
            problem = withOwn(session, [&](Own& own) {
                if (own.position() != rules::President)
                    return std::string("Only the president renames the guild.");
                // The own community is part of the search, so a rename to the present name is
                // refused as taken too.
                for (const auto& other : communities(own.state))
                    if (other.is_object() && textAt(other, "name") == request.newName)
                        return std::string("That name is taken.");
                own.community["name"] = request.newName;
                // Brings the copies of the name on the actors into line. Enemy marks hold ids and
                // need no change.
                for (const auto& member : members(own.community))
                    if (json* actor = actorNamed(own.state, textAt(member, "name")))
                        (*actor)["communityName"] = request.newName;
                return std::string();
            });
        if (!problem.empty()) return session.refuse(request, ErrorCode::Refused, problem);
        CommunityRenameOk reply;
        reply.main = CommunityRename::kMain;
        reply.sub = 44;
        reply.newName = request.newName;
        session.reply(reply);
    });
}

} // namespace pq::server
