/*
 * Builds a new store's starting state from a hand-written seed, checking it on the way. Accounts
 * come first and create the actors, each with its own id; communities and recruits follow, because
 * they refer to actors by name. Helpers report a problem by throwing, and the entry function turns
 * that into an error text and an empty result. The state is built in a local value, so a seed that
 * fails halfway leaves nothing behind. The last id used is saved as a counter at the end.
 */
#include "server/Seed.h"

#include "server/Actors.h"
#include "server/PetState.h"
#include "server/PlayerStore.h"

#include <set>

namespace pq::server {
namespace {

using nlohmann::json;

/// The first player id the store hands out is one above this.
constexpr int32_t kFirstIdCounter = 10000;

// The complete list of values a seed may give an actor. A key missing here makes the whole seed
// fail, so a new actor value must be added before a seed can use it. Only the names are checked
// against it, not the types of the values.
const std::set<std::string> kActorKeys = {
    "name", "sex", "level", "exp", "gold", "ticket", "badge", "honor", "heart", "suona",
    "colorsuona", "petnum", "hp", "attack", "physical", "rebirthRank", "vipLevel", "communityId",
    "communityName", "tutorialDone", "tutorialStep", "teachStep", "novice", "items", "friends",
    "mails", "anger", "bossmaps", "blacklist", "title", "job", "wins", "games", "inviterCode",
    "vipDays", "vipGrowth", "pets", "petSlots",
    // The recharge-reward panel's test hook: the player has recharged, and its lottery draws.
    "recharged", "rechargeDraws",
    // The marital state: status, partner, wedding style, allowance and the letters waiting.
    "marriage"};

/// Checks the keys and the item ids of actor values.
void checkActorValues(const json& values, const GameData& data, const std::string& where) {
    if (!values.is_object()) throw std::runtime_error(where + " must be an object");
    for (const auto& [key, value] : values.items())
        if (!kActorKeys.count(key))
            throw std::runtime_error(where + ": unknown value \"" + key + "\"");
    // An entry without an id looks up item 0.
    for (const auto& owned : values.value("items", json::array()))
        if (!owned.is_object() || data.item(owned.value("id", 0)) == nullptr)
            throw std::runtime_error(where + ": an item that the catalogue lacks");
    std::set<int32_t> petIds;
    for (const auto& pet : values.value("pets", json::array())) {
        // The object test comes first because value() throws on other JSON types. Without pet data
        // in the catalogue, no pet is accepted.
        const bool known = pet.is_object() && data.pets && data.pets->kind(pet.value("kind", 0));
        // The insert runs last, once the kind and id are good, and reports false for an id already
        // seen: pets 7 and 7 fail at the second. The set is local to the call, so two actors may
        // use the same pet id.
        if (!known || pet.value("id", 0) <= 0 || !petIds.insert(pet.value("id", 0)).second)
            throw std::runtime_error(where + ": a pet of no known kind, or an id given twice");
    }
}

/// The seed's communities, keyed by id, with their members put into them, and the bot recruits
/// who apply to every new community.
void seedCommunities(json& state, const json& seed) {
    for (const auto& community : seed.value("communities", json::array())) {
        const int32_t id = community.at("id").get<int32_t>();
        // Ids become text keys, as JSON object keys are strings: community 12 is stored under
        // "12". A repeated id is refused because it would replace the earlier community.
        if (id <= 0 || state["communities"].contains(std::to_string(id)))
            throw std::runtime_error("community " + std::to_string(id) + " is not allowed");
        json stored = community;
        // The other fields are copied as they stand, but the member list is built anew so that
        // each entry has a position and a contribution.
        stored["members"] = json::array();
        for (const auto& member : community.value("members", json::array())) {
            const std::string name = member.at("name").get<std::string>();
            // Must come before the writes below, since indexing with an unknown name would create
            // a new, nearly empty actor.
            if (!state["actors"].contains(name))
                throw std::runtime_error("community member \"" + name + "\" is no actor");
            // Membership is kept on both sides, in the actor's record and in the community's list.
            state["actors"][name]["communityId"] = id;
            state["actors"][name]["communityName"] = community.at("name");
            stored["members"].push_back({{"name", name},
                                         {"position", member.value("position", 4)},
                                         {"contribution", member.value("contribution", 300)}});
        }
        state["communities"][std::to_string(id)] = stored;
    }
    // All names are checked before the list is copied into the state.
    for (const auto& name : seed.value("guildRecruits", json::array()))
        if (!name.is_string() || !state["actors"].contains(name.get<std::string>()))
            throw std::runtime_error("a guild recruit that is no actor");
    if (seed.contains("guildRecruits")) state["guildRecruits"] = seed["guildRecruits"];
}

} // namespace

// On failure `error` holds the reason and the result is empty; on success `error` is left as it
// was. JSON errors, such as a missing "password", are caught the same way as the checks' own.
std::optional<json> stateFromSeed(const json& seed, const GameData& data, std::string& error) {
    json state = {{"accounts", json::object()}, {"actors", json::object()}};
    int32_t lastId = kFirstIdCounter;
    try {
        if (!seed.is_object()) throw std::runtime_error("the seed must be an object");
        // Unknown parts are refused, so a misspelt key is reported instead of ignored.
        for (const auto& [key, value] : seed.items())
            if (key != "accounts" && key != "newActor" && key != "island" && key != "battle" &&
                key != "communities" && key != "guildRecruits")
                throw std::runtime_error("unknown seed part \"" + key + "\"");
        if (seed.contains("newActor")) {
            checkActorValues(seed["newActor"], data, "newActor");
            state["newActor"] = seed["newActor"];
        }
        if (seed.contains("island")) {
            // The probe exists only to test the island values and is then dropped; the state keeps
            // the seed's own JSON.
            SystemGetIslandStateOk probe;
            std::string islandError;
            if (!GameData::applyIsland(probe, seed["island"], islandError))
                throw std::runtime_error(islandError);
            state["island"] = seed["island"];
        }
        if (seed.contains("battle")) {
            // The battle rules are tested in the same way, on a throwaway copy.
            BattleRules probe;
            std::string battleError;
            if (!GameData::applyBattle(probe, seed["battle"], battleError))
                throw std::runtime_error(battleError);
            state["battle"] = seed["battle"];
        }
        for (const auto& account : seed.value("accounts", json::array())) {
            const std::string name = account.at("account").get<std::string>();
            const std::string password = account.at("password").get<std::string>();
            // The name is the key of the account, so a second one would replace the first.
            if (name.empty() || state["accounts"].contains(name))
                throw std::runtime_error("account \"" + name + "\" is empty or given twice");
            json actorNames = json::array();
            for (const auto& values : account.value("actors", json::array())) {
                checkActorValues(values, data, "actor of " + name);
                const std::string actorName = values.at("name").get<std::string>();
                // Actors of all accounts share one table, so a name must be unique across the
                // whole seed, not just within its account.
                if (!isValidActorName(actorName) || state["actors"].contains(actorName))
                    throw std::runtime_error("actor name \"" + actorName +
                                             "\" is not allowed or given twice");
                // The id is raised before use: the first actor gets 10001, the second 10002.
                state["actors"][actorName] =
                    makeActor(data, ++lastId, name, actorName, values.value("sex", 0), values);
                actorNames.push_back(actorName);
            }
            // Only the hash of the password goes into the state. The account refers to its actors
            // by name, in seed order.
            state["accounts"][name] = {{"password", hashPassword(password)},
                                       {"guest", account.value("guest", false)},
                                       {"actors", actorNames}};
        }
        // Has to follow the accounts, as members and recruits are looked up among the actors made
        // there.
        seedCommunities(state, seed);
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
    // Stores the last id given out, so that new ids do not repeat those of the seed. After three
    // actors it is 10003, and with none it stays 10000.
    state["counters"] = {{"players", lastId}};
    return state;
}

} // namespace pq::server
