#pragma once
/// The pets of the local server: the catalogue of callable kinds and the rules of training,
/// culture and inheritance (pets.json), and a player's pets as the actor record keeps them:
///   pets: [{id, kind, level, exp, cultureHp, cultureAttack, cultureDefense, played,
///           given, received, trainEnd}]        trainEnd: wall seconds, 0 when not training,
///   petSlots (open slots), petNextId, petRolls (culture rolls made), petRoll: {pet, hp, attack,
///   defense} (the last roll, until it is kept or another replaces it).
/// Every value a pet shows (current and maximum attributes, experience) is counted from the kind
/// and the record, so the list, the battle and the player panel agree.
#include "protocol/pet/PetMessages.h"
#include "server/GameData.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pq::server {

struct PetKind {
    int32_t kind = 0;
    LocalizedText name, skillName, skillDescription;
    std::string icon, picture, card, skillIcon;
    int32_t advanced = 0;
    /// Attributes at level 1 and their growth a level, in ten-thousandths.
    int32_t hp = 0, attack = 0, defense = 0;
    int32_t hpGrowth = 0, attackGrowth = 0, defenseGrowth = 0;
    /// The caps of the three culture values.
    int32_t hpCap = 0, attackCap = 0, defenseCap = 0;
    int32_t requiredLevel = 1;
    int32_t price = 0;
    /// 0 gold, 1 diamonds.
    int32_t currency = 0;
    /// In battle: 0 melee, 1 plane, 2 shooting; the animation set; the damage ratio in
    /// ten-thousandths of the hero's attack; the pairing's chance value.
    int32_t battleType = 0, setNumber = 1, ratio = 0, chance = 0;
};

struct PetData {
    std::vector<PetKind> kinds;
    int32_t trainOpenLevel = 1, cultureOpenLevel = 1;
    int32_t startSlots = 4, maxSlots = 20;
    /// The diamonds that open the next slot: the last step repeats.
    std::vector<int32_t> slotPrices{20};
    int32_t trainMinutes = 60, trainExpGain = 100, trainGold = 500;
    /// The diamonds that finish a training with 240 minutes still to go.
    int32_t finishFullPrice = 240;
    int32_t cultureGold = 200, cultureDiamonds = 5;
    int32_t inheritPrice = 30;
    /// Experience of one level: a pet of level L needs expPerLevel x L more for L + 1.
    int32_t expPerLevel = 100;
    int32_t maxLevel = 100;
    /// Seconds a finish request may come before the end and still be free.
    int32_t finishGraceSeconds = 5;
    LocalizedText cultureIntro, trainingIntro, inheritanceIntro;

    const PetKind* kind(int32_t id) const;
};

/// Throws on a malformed file.
PetData petDataOf(const nlohmann::json& file);

/// The pet the battle plays for an actor: the pairing's pet columns. A player without a
/// chosen pet gets kind 0 (no pet).
struct BattlePet {
    int32_t kind = 0, type = 0, setNumber = 0, chance = 0, ratio = 0;
};
BattlePet battlePetOf(const nlohmann::json* actor, const GameData& data);

/// The chosen pet's tip for the player panels: its picture, then its text; two empty texts
/// without one.
std::vector<std::string> chosenPetTip(const nlohmann::json& actor, const GameData& data,
                                      const std::string& language);

namespace pets {

/// The refusal of a pet request, with the text the client shows.
struct Refusal {
    std::string text;
    bool notEnough = false;
};

/// Ends every training whose time is up at `now` (wall seconds); true when one ended.
bool finishDue(nlohmann::json& actor, const GameData& data, int64_t now);

PetGetPetListOk petList(const nlohmann::json& actor, const GameData& data,
                        const std::string& language);
PetGetAllPetListOk catalogue(const nlohmann::json& actor, const GameData& data,
                             const std::string& language);
PetGetInteritanceListOk inheritanceList(const nlohmann::json& actor, const GameData& data,
                                        const std::string& language);
PetGetIntroduceOk introductions(const GameData& data, const std::string& language);

/// The changes of the actor; each answers a refusal or nothing. `now` is wall seconds.
std::optional<Refusal> call(nlohmann::json& actor, const GameData& data, int32_t kind,
                            int32_t payment, int32_t rate, std::string& name,
                            const std::string& language);
std::optional<Refusal> choose(nlohmann::json& actor, int32_t petId);
int32_t nextSlotPrice(const nlohmann::json& actor, const GameData& data);
std::optional<Refusal> openSlot(nlohmann::json& actor, const GameData& data);
std::optional<Refusal> startTraining(nlohmann::json& actor, const GameData& data, int32_t petId,
                                     int32_t payment, int32_t rate, int64_t now);
/// Seconds left of the running training (0 when none) and the full finish price.
PetGetTrainTimeLeftOk timeLeft(const nlohmann::json& actor, const GameData& data, int64_t now);
std::optional<Refusal> finishTraining(nlohmann::json& actor, const GameData& data, int64_t now);
/// A roll of the three culture values; `free` for the guided first roll.
std::optional<Refusal> rollCulture(nlohmann::json& actor, const GameData& data, int32_t petId,
                                   int32_t payment, bool free, PetReceiveCultureValue& changes);
std::optional<Refusal> keepCulture(nlohmann::json& actor, const GameData& data, int32_t petId);
std::optional<Refusal> inherit(nlohmann::json& actor, const GameData& data, int32_t giverId,
                               int32_t receiverId);

} // namespace pets

} // namespace pq::server
