#pragma once
/// What the gem, merge, star and recast screens change on an owned item of the equipment state
/// (server/EquipmentState.h), and how the hall's list shows it. Besides the equipment state's
/// fields an owned item may carry:
///   holes: [{state, gem}] x 3, attack, defend and special hole (state -1 not punched, 0 open,
///          1 holding the gem with that catalogue id); missing holes are not punched;
///   attributes: [{id, grade}] x 2, the weapon's two attributes; missing ones have grade 0;
///   locked: the attribute id a lasting lock keeps, 0 for none.
/// Every change runs on a copy of the record, so a refused request leaves nothing behind.
#include "protocol/strengthen/StrengthenMessages.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace pq::server {

class GameData;
class Session;

/// Equipment: weapons, outfit, faces and heads (kinds 0 to 4).
bool isEquipment(int32_t kind);

int32_t holeState(const nlohmann::json& entry, int32_t hole);
int32_t holeGem(const nlohmann::json& entry, int32_t hole);
void setHole(nlohmann::json& entry, int32_t hole, int32_t state, int32_t gem);

struct Attribute {
    int32_t id = 0;
    int32_t grade = 0;
};
Attribute attributeOf(const nlohmann::json& entry, int index);
void setAttribute(nlohmann::json& entry, int index, Attribute attribute);

/// The gold one diamond is worth, as the hall's price table gives it.
int32_t goldPerDiamond(const GameData& data);
/// Pays a gold price: from the gold, or with `withDiamonds` the whole price at the price table's
/// rate, the player paying the ceiling. False (nothing paid) when the player cannot.
bool payGold(nlohmann::json& actor, const GameData& data, int64_t price, bool withDiamonds);
/// Pays diamonds; false (nothing paid) when the player holds fewer.
bool payDiamonds(nlohmann::json& actor, int64_t diamonds);

/// Writes the gem, merge and recast columns of an owned item into its list row: the merge rate
/// and result of a stone, the value of a gem, the holes and their gems, the weapon's attributes
/// and its lock.
void fillGearColumns(StrengthenItemRow& row, const nlohmann::json& entry, const GameData& data,
                     const std::string& language);

/// Runs `change` on a copy of the session's actor and keeps it when it returns true; the changed
/// record, or empty when there is no actor or the change refused.
template <typename Change>
std::optional<nlohmann::json> changeGear(Session& session, Change&& change);

} // namespace pq::server

#include "server/Actors.h"
#include "server/Session.h"

namespace pq::server {

template <typename Change>
std::optional<nlohmann::json> changeGear(Session& session, Change&& change) {
    std::optional<nlohmann::json> after;
    updateActor(session.store(), session.actorName(), [&](nlohmann::json& actor) {
        nlohmann::json trial = actor;
        if (!change(trial)) return false;
        actor = trial;
        after = std::move(trial);
        return true;
    });
    return after;
}

} // namespace pq::server
