#pragma once
/// What the store keeps of an actor, and the rules that read and change it: a new actor's
/// record, the replies built from a record (the log-in record, the player information, the worn
/// equipment, the attribute push), rewards, and experience with its level-ups.
///
/// An actor is one JSON object in the store's "actors" map, keyed by name:
///   id, account, name, sex, level, exp (towards the next level), gold, ticket, badge, honor,
///   heart, suona, colorsuona, petnum, hp, attack, physical, rebirthRank, vipLevel,
///   communityId, communityName, tutorialDone, teachStep,
///   novice: [{task, level, interface, step}]   the pending novice tasks,
///   items:  [{id, count, worn}]                what it owns, by catalogue id,
///   friends: [name], mails: [{from, title, text, read}].
#include "protocol/account/AccountMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/task/TaskMessages.h"
#include "server/GameData.h"

#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace pq::server {

class PlayerStore;

/// The interface id of the new-player tutorial's novice row.
inline constexpr int32_t kTutorialInterface = -1;
/// The tutorial route of the log-in record while the tutorial runs: the hub shows the
/// tutorial-complete banner at once. Any later hub guide would end the same way, so the route
/// goes back to 0 when the tutorial is done.
inline constexpr int32_t kRoutePastTutorial = 3;
/// Worn equipment is eight slots: head, face, body, weapon, wing, two rings, necklace.
inline constexpr int kEquipmentSlots = 8;

/// A new actor: the starting values, then `overrides` (a journey's seed), then its identity.
/// Unless the tutorial is done it gets the tutorial's novice row, at the step "tutorialStep"
/// of the values (the game data's step when absent).
nlohmann::json makeActor(const GameData& data, int32_t id, const std::string& account,
                         const std::string& name, int sex, const nlohmann::json& overrides);

/// Whether a name can be an actor's: not empty, not "-1", not digits only (a digit-only chat
/// receiver means a player id), at most 16 characters, no control characters.
bool isValidActorName(const std::string& name);

/// The avatar parts a figure is built from, as the player information names them (head, face,
/// body, weapon, wing); an empty text for a part not worn.
struct Avatar {
    std::string head;
    std::string face;
    std::string body;
    std::string weapon;
    std::string wing;
};
Avatar avatarOf(const nlohmann::json& actor, const GameData& data);
/// The five parts as the battle's figure builder reads them, "part=resource" in the order of
/// `Avatar` ("bhead=bhead1", ...), "null" for a part not worn.
std::array<std::string, 5> avatarDescriptions(const Avatar& avatar);
/// A plausible outfit from the catalogue for the `index`-th bot.
Avatar botAvatar(const GameData& data, int index);

void fillRecord(AccountRoleActorLoginOk& record, const nlohmann::json& actor, const GameData& data);
PlayerGetPlayerInfoOk playerInfo(const nlohmann::json& actor, const GameData& data);
/// The eight slots of the worn equipment; an empty slot has the item id -1.
PlayerGetBodyEquipmentOk bodyEquipment(const nlohmann::json& actor, const GameData& data,
                                       const std::string& language);
/// The pending novice tasks.
TaskTiroTaskOk noviceTasks(const nlohmann::json& actor);
/// The JSON of the attribute push: the money and speaker values that screens redraw from.
std::string attributesJson(const nlohmann::json& actor);
/// The attribute text of the level-up popup, in the player's language.
std::string attributeText(const nlohmann::json& actor, const GameData& data,
                          const std::string& language);

/// Adds experience, raising the level (and the values that grow with it) as often as it
/// fills; returns how many levels were gained.
int grantExp(nlohmann::json& actor, const GameData& data, int64_t exp);
/// Adds what a reward gives; returns the levels gained through experience.
int applyReward(nlohmann::json& actor, const GameData& data, const Reward& reward);
/// Adds to an integer value, kept within the int range.
void addValue(nlohmann::json& actor, const std::string& key, int64_t amount);

/// Runs `change` on the named actor under the store's lock and saves; false (nothing saved)
/// when there is no such actor or `change` returns false.
bool updateActor(PlayerStore& store, const std::string& name,
                 const std::function<bool(nlohmann::json&)>& change);
std::optional<nlohmann::json> readActor(PlayerStore& store, const std::string& name);
std::optional<nlohmann::json> readActorById(PlayerStore& store, int32_t id);

} // namespace pq::server
