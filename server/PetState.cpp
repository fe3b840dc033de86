/*
 * Keeps a player's pets as JSON inside the actor record and applies the rules of calling,
 * choosing, training, culture and inheritance to them. petDataOf loads the tables from pets.json;
 * the other functions read them through GameData and give an empty answer or a refusal where they
 * need tables that are absent. Functions that charge check first, pay through spend and then
 * write, so a refusal costs nothing. Training runs from startTraining to finishDue or
 * finishTraining, joined by the pet's trainEnd; culture runs from rollCulture to keepCulture,
 * joined by the actor's petRoll.
 */
#include "server/PetState.h"

#include "protocol/pet/PetRules.h"
#include "protocol/system/DiamondOffer.h"
#include "server/Actors.h"

#include <algorithm>
#include <random>
#include <stdexcept>

namespace pq::server {

using nlohmann::json;
namespace rules = pq::pet_rules;

namespace {

constexpr const char* kFile = "pets.json";

LocalizedText textOf(const json& j, const char* key) {
    return localizedTextOf(j.at(key), key, kFile);
}

// A missing key and a value that is not an integer both give the fallback, so older or partial
// records still read.
int32_t intOf(const json& j, const char* key, int32_t fallback = 0) {
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int32_t>() : fallback;
}

// For gold, diamonds, experience and times in seconds, which are handled in 64 bits; anything
// missing or not an integer reads as 0.
int64_t wide(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

const PetData* petDataIn(const GameData& data) {
    return data.pets.get();
}

// Repairs as it reads: a missing or mistyped list becomes an empty array in the actor, so callers
// can append at once.
json& petsOf(json& actor) {
    if (!actor.contains("pets") || !actor["pets"].is_array()) actor["pets"] = json::array();
    return actor["pets"];
}

// A const actor cannot be repaired, so a shared empty array stands in; being static, it outlives
// the returned reference.
const json& petsOf(const json& actor) {
    static const json none = json::array();
    auto it = actor.find("pets");
    return it != actor.end() && it->is_array() ? *it : none;
}

// The pointer leads into the actor's array and holds only until a pet is added to or removed from
// it.
json* petById(json& actor, int32_t id) {
    for (json& pet : petsOf(actor))
        if (intOf(pet, "id") == id) return &pet;
    return nullptr;
}

/// The experience at which a level starts.
int64_t levelStart(const PetData& d, int64_t level) {
    // Thresholds are cumulative. With expPerLevel 100, levels 1 to 4 start at 0, 100, 300 and 600.
    return int64_t(d.expPerLevel) * level * (level - 1) / 2;
}

// Climbs from the level already held and never goes below it, even if the experience alone would
// give less. With expPerLevel 100, 350 experience from level 1 gives level 3, as level 4 needs
// 600.
int32_t levelFor(const PetData& d, int64_t exp, int32_t from) {
    int32_t level = std::max(from, 1);
    while (level < d.maxLevel && exp >= levelStart(d, level + 1))
        ++level;
    return level;
}

/// One attribute: the kind's base, whole points of growth a level, and the culture value.
int32_t attribute(int32_t base, int32_t growth, int64_t level, int64_t culture) {
    // Growth is in ten-thousandths and is divided before it is multiplied, so fractions of a point
    // are lost at each level. Base 100, growth 25000, level 5 and culture 7 give 100 + 4 * 2 + 7 =
    // 115.
    const int64_t value = int64_t(base) + (level - 1) * (growth / 10000) + culture;
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

struct Shown {
    int32_t hp, attack, defense, hpMax, attackMax, defenseMax;
};

// The first three values are the pet as it stands; the last three are what its kind reaches at the
// highest level with culture at its caps.
Shown shownOf(const PetData& d, const PetKind& k, const json& pet) {
    const int32_t level = intOf(pet, "level", 1);
    return {attribute(k.hp, k.hpGrowth, level, intOf(pet, "cultureHp")),
            attribute(k.attack, k.attackGrowth, level, intOf(pet, "cultureAttack")),
            attribute(k.defense, k.defenseGrowth, level, intOf(pet, "cultureDefense")),
            attribute(k.hp, k.hpGrowth, d.maxLevel, k.hpCap),
            attribute(k.attack, k.attackGrowth, d.maxLevel, k.attackCap),
            attribute(k.defense, k.defenseGrowth, d.maxLevel, k.defenseCap)};
}

// An actor without petSlots has the starting number. The clamp holds a stored value within the
// current maxSlots, even if the file has lowered it since.
int32_t openSlots(const json& actor, const PetData& d) {
    return std::clamp(intOf(actor, "petSlots", d.startSlots), 0, d.maxSlots);
}

// Takes the whole amount or nothing. A negative amount is refused, as it would add to the balance;
// zero succeeds.
bool spend(json& actor, const char* key, int64_t amount) {
    if (amount < 0 || wide(actor, key) < amount) return false;
    addValue(actor, key, -amount);
    return true;
}

// notEnough marks the refusals caused by too little gold or diamonds, apart from those caused by a
// rule.
pets::Refusal refusal(std::string text, bool notEnough = false) {
    return pets::Refusal{std::move(text), notEnough};
}

void grantPetExp(const PetData& d, json& pet, int64_t exp) {
    // The 32-bit ceiling is there because petList sends experience as int32_t.
    const int64_t total = std::clamp<int64_t>(wide(pet, "exp") + exp, 0, INT32_MAX);
    pet["exp"] = total;
    pet["level"] = levelFor(d, total, intOf(pet, "level", 1));
}

} // namespace

// The pointer leads into the kinds vector, so it holds while the loaded data stays unchanged. Null
// covers a stored pet whose kind is not in the tables, and callers must allow for it.
const PetKind* PetData::kind(int32_t id) const {
    for (const PetKind& k : kinds)
        if (k.kind == id) return &k;
    return nullptr;
}

// A simple number missing from the file keeps the default in PetData, but the three introductions,
// the kinds and each kind's texts and pictures must be there, or loading throws.
PetData petDataOf(const json& file) {
    PetData d;
    if (!file.is_object()) throw std::runtime_error("pets.json must be an object");
    d.trainOpenLevel = intOf(file, "trainOpenLevel", d.trainOpenLevel);
    d.cultureOpenLevel = intOf(file, "cultureOpenLevel", d.cultureOpenLevel);
    d.startSlots = intOf(file, "startSlots", d.startSlots);
    d.maxSlots = intOf(file, "maxSlots", d.maxSlots);
    if (file.contains("slotPrices"))
        d.slotPrices = file.at("slotPrices").get<std::vector<int32_t>>();
    // nextSlotPrice falls back on the last price, so the list needs at least one.
    if (d.slotPrices.empty()) throw std::runtime_error("pets.json: slotPrices is empty");
    d.trainMinutes = intOf(file, "trainMinutes", d.trainMinutes);
    d.trainExpGain = intOf(file, "trainExpGain", d.trainExpGain);
    d.trainGold = intOf(file, "trainGold", d.trainGold);
    d.finishFullPrice = intOf(file, "finishFullPrice", d.finishFullPrice);
    d.cultureGold = intOf(file, "cultureGold", d.cultureGold);
    d.cultureDiamonds = intOf(file, "cultureDiamonds", d.cultureDiamonds);
    d.inheritPrice = intOf(file, "inheritPrice", d.inheritPrice);
    // At 0 every level would start at 0 experience, and any pet would leap to the highest level on
    // its next gain.
    d.expPerLevel = std::max(1, intOf(file, "expPerLevel", d.expPerLevel));
    d.cultureIntro = textOf(file, "cultureIntro");
    d.trainingIntro = textOf(file, "trainingIntro");
    d.inheritanceIntro = textOf(file, "inheritanceIntro");
    for (const json& j : file.at("kinds")) {
        PetKind k;
        k.kind = j.at("kind").get<int32_t>();
        k.name = textOf(j, "name");
        k.skillName = textOf(j, "skillName");
        k.skillDescription = textOf(j, "skillDescription");
        k.icon = j.at("icon").get<std::string>();
        k.picture = j.at("picture").get<std::string>();
        k.card = j.at("card").get<std::string>();
        k.skillIcon = j.at("skillIcon").get<std::string>();
        k.advanced = intOf(j, "advanced");
        k.hp = intOf(j, "hp");
        k.attack = intOf(j, "attack");
        k.defense = intOf(j, "defense");
        k.hpGrowth = intOf(j, "hpGrowth");
        k.attackGrowth = intOf(j, "attackGrowth");
        k.defenseGrowth = intOf(j, "defenseGrowth");
        k.hpCap = intOf(j, "hpCap");
        k.attackCap = intOf(j, "attackCap");
        k.defenseCap = intOf(j, "defenseCap");
        k.requiredLevel = intOf(j, "requiredLevel", 1);
        k.price = intOf(j, "price");
        k.currency = intOf(j, "currency");
        k.battleType = intOf(j, "battleType");
        k.setNumber = intOf(j, "setNumber", 1);
        k.ratio = intOf(j, "ratio");
        k.chance = intOf(j, "chance");
        // Checked against the kinds loaded so far, so the second of two equal numbers throws.
        // Numbers of 0 or less throw too, which leaves 0 free to mean a pet without a kind.
        if (k.kind <= 0 || d.kind(k.kind))
            throw std::runtime_error("pets.json: a kind is repeated");
        d.kinds.push_back(std::move(k));
    }
    return d;
}

// Answers with the first pet marked as played. No actor, no tables, no played pet or an unknown
// kind all give a default BattlePet.
BattlePet battlePetOf(const json* actor, const GameData& data) {
    const PetData* d = petDataIn(data);
    if (!actor || !d) return {};
    for (const json& pet : petsOf(*actor)) {
        if (intOf(pet, "played") != 1) continue;
        const PetKind* k = d->kind(intOf(pet, "kind"));
        if (!k) return {};
        return {k->kind, k->battleType, k->setNumber, k->chance, k->ratio};
    }
    return {};
}

std::vector<std::string> chosenPetTip(const json& actor, const GameData& data,
                                      const std::string& language) {
    const PetData* d = petDataIn(data);
    if (d)
        for (const json& pet : petsOf(actor))
            if (intOf(pet, "played") == 1)
                if (const PetKind* k = d->kind(intOf(pet, "kind")))
                    return {k->picture,
                            k->name.in(language) + "\n" + k->skillDescription.in(language)};
    // Two empty texts keep the answer at two entries, picture and description, for a player with
    // no pet in battle.
    return {"", ""};
}

namespace pets {

// Ends every training whose time has come by now and returns whether any did, so the caller knows
// that the actor changed. An end equal to now is due.
bool finishDue(json& actor, const GameData& data, int64_t now) {
    const PetData* d = petDataIn(data);
    if (!d) return false;
    bool ended = false;
    for (json& pet : petsOf(actor)) {
        const int64_t end = wide(pet, "trainEnd");
        if (end <= 0 || end > now) continue;
        // Clearing the end is what stops the next call from granting the same experience again.
        pet["trainEnd"] = 0;
        grantPetExp(*d, pet, d->trainExpGain);
        ended = true;
    }
    return ended;
}

// The answer is a set of parallel columns in which one index is one pet, so each pass of the loop
// must add exactly one value to every column. A training whose time is up still shows as running
// until finishDue has cleared it.
PetGetPetListOk petList(const json& actor, const GameData& data, const std::string& language) {
    PetGetPetListOk list;
    const PetData* d = petDataIn(data);
    if (!d) return list;
    list.trainOpenLevel = d->trainOpenLevel;
    list.cultureOpenLevel = d->cultureOpenLevel;
    list.openSlots = openSlots(actor, *d);
    for (const json& pet : petsOf(actor)) {
        const PetKind* k = d->kind(intOf(pet, "kind"));
        // Skipping comes before the first push, so an unknown kind leaves no column longer than
        // the others.
        if (!k) continue;
        const int32_t level = intOf(pet, "level", 1);
        const int64_t exp = wide(pet, "exp");
        const Shown s = shownOf(*d, *k, pet);
        list.petIds.push_back(intOf(pet, "id"));
        list.names.push_back(k->name.in(language));
        list.icons.push_back(k->icon);
        list.pictures.push_back(k->picture);
        list.levels.push_back(level);
        list.advanced.push_back(k->advanced);
        list.hpMax.push_back(s.hpMax);
        list.attackMax.push_back(s.attackMax);
        list.defenseMax.push_back(s.defenseMax);
        list.hp.push_back(s.hp);
        list.attack.push_back(s.attack);
        list.defense.push_back(s.defense);
        list.skillIcons.push_back(k->skillIcon);
        list.levelExp.push_back(static_cast<int32_t>(levelStart(*d, level)));
        list.exp.push_back(static_cast<int32_t>(exp));
        // The bar runs from the start of this level to the start of the next: with expPerLevel
        // 100, a level 3 pet shows 300 to 600.
        list.expMax.push_back(static_cast<int32_t>(levelStart(*d, level + 1)));
        list.training.push_back(wide(pet, "trainEnd") > 0 ? 1 : 0);
        list.trainMinutes.push_back(d->trainMinutes);
        list.trainExpGain.push_back(d->trainExpGain);
        list.trainCosts.push_back(d->trainGold);
        list.cultureCostGold.push_back(d->cultureGold);
        list.cultureCostDiamonds.push_back(d->cultureDiamonds);
        list.hpGrowth.push_back(intOf(pet, "cultureHp"));
        list.attackGrowth.push_back(intOf(pet, "cultureAttack"));
        list.defenseGrowth.push_back(intOf(pet, "cultureDefense"));
        list.hpGrowthMax.push_back(k->hpCap);
        list.attackGrowthMax.push_back(k->attackCap);
        list.defenseGrowthMax.push_back(k->defenseCap);
        list.inBattle.push_back(intOf(pet, "played") == 1 ? 1 : 0);
        list.skillDescriptions.push_back(k->skillDescription.in(language));
        list.skillLabels.push_back(k->skillName.in(language));
        // The levels one training would add now. With expPerLevel 100 and a gain of 200, a level 2
        // pet at 150 experience would reach 350 and level 3, so 1 is sent.
        list.trainLevelGain.push_back(levelFor(*d, exp + d->trainExpGain, level) - level);
    }
    return list;
}

// Lists every kind in the tables, owned or not, in the file's order and with its base values; only
// alreadyCalled and the two counts depend on the player.
PetGetAllPetListOk catalogue(const json& actor, const GameData& data, const std::string& language) {
    PetGetAllPetListOk out;
    const PetData* d = petDataIn(data);
    if (!d) return out;
    out.petCapacity = openSlots(actor, *d);
    // Counts every stored pet, as call does when it checks for a free place.
    out.petCount = static_cast<int32_t>(petsOf(actor).size());
    for (const PetKind& k : d->kinds) {
        bool owned = false;
        for (const json& pet : petsOf(actor))
            owned = owned || intOf(pet, "kind") == k.kind;
        out.petKinds.push_back(k.kind);
        out.names.push_back(k.name.in(language));
        out.column3.push_back(k.icon);
        out.cardPictures.push_back(k.card);
        out.column5.push_back(0);
        out.advanced.push_back(k.advanced);
        out.hp.push_back(k.hp);
        out.attack.push_back(k.attack);
        out.defense.push_back(k.defense);
        out.pictures.push_back(k.skillIcon);
        out.requiredLevels.push_back(k.requiredLevel);
        out.prices.push_back(k.price);
        out.alreadyCalled.push_back(owned ? 1 : 0);
        out.currencies.push_back(k.currency);
        out.skillDescriptions.push_back(k.skillDescription.in(language));
    }
    return out;
}

// Uses parallel columns like petList, with pets of unknown kinds left out.
PetGetInteritanceListOk inheritanceList(const json& actor, const GameData& data,
                                        const std::string& language) {
    PetGetInteritanceListOk out;
    const PetData* d = petDataIn(data);
    if (!d) return out;
    out.inheritPrice = d->inheritPrice;
    for (const json& pet : petsOf(actor)) {
        const PetKind* k = d->kind(intOf(pet, "kind"));
        if (!k) continue;
        const Shown s = shownOf(*d, *k, pet);
        out.petIds.push_back(intOf(pet, "id"));
        out.names.push_back(k->name.in(language));
        out.pictures.push_back(k->icon);
        out.levels.push_back(intOf(pet, "level", 1));
        // These three columns carry the kind's base values here, not the highest reachable ones
        // that petList sends under the same names.
        out.hpMax.push_back(k->hp);
        out.attackMax.push_back(k->attack);
        out.defenseMax.push_back(k->defense);
        out.hp.push_back(s.hp);
        out.attack.push_back(s.attack);
        out.defense.push_back(s.defense);
        out.inheritanceGiven.push_back(intOf(pet, "given") ? 1 : 0);
        out.inheritanceReceived.push_back(intOf(pet, "received") ? 1 : 0);
        out.column14.push_back(intOf(pet, "played") == 1 ? 1 : 0);
        // Growth goes out as stored, in ten-thousandths, not as whole points.
        out.hpGains.push_back(k->hpGrowth);
        out.attackGains.push_back(k->attackGrowth);
        out.defenseGains.push_back(k->defenseGrowth);
        out.hpBonuses.push_back(intOf(pet, "cultureHp"));
        out.attackBonuses.push_back(intOf(pet, "cultureAttack"));
        out.defenseBonuses.push_back(intOf(pet, "cultureDefense"));
    }
    return out;
}

PetGetIntroduceOk introductions(const GameData& data, const std::string& language) {
    PetGetIntroduceOk out;
    if (const PetData* d = petDataIn(data)) {
        out.cultureIntroduction = d->cultureIntro.in(language);
        out.trainingIntroduction = d->trainingIntro.in(language);
        out.inheritanceIntroduction = d->inheritanceIntro.in(language);
    }
    return out;
}

// Gathers the facts into a CallCase, lets decideCall choose the step, then pays and adds the pet.
// Each refusal returns before anything is spent. name is set only on success.
std::optional<Refusal> call(json& actor, const GameData& data, int32_t kind, int32_t payment,
                            int32_t rate, std::string& name, const std::string& language) {
    const PetData* d = petDataIn(data);
    const PetKind* k = d ? d->kind(kind) : nullptr;
    if (!k) return refusal("There is no such pet.");
    rules::CallCase c;
    for (const json& pet : petsOf(actor))
        c.owned = c.owned || intOf(pet, "kind") == kind;
    c.count = static_cast<int64_t>(petsOf(actor).size());
    c.capacity = openSlots(actor, *d);
    c.level = intOf(actor, "level", 1);
    c.requiredLevel = k->requiredLevel;
    c.currency = k->currency;
    c.price = k->price;
    c.gold = wide(actor, "gold");
    c.diamonds = wide(actor, "ticket");
    c.rate = rate;
    const rules::CallDecision decision = rules::decideCall(c);
    switch (decision.step) {
    case rules::CallStep::AlreadyOwned: return refusal("You already have this pet.");
    case rules::CallStep::BagFull: return refusal("Your pet places are full.");
    case rules::CallStep::LevelTooLow: return refusal("Your level is too low for this pet.");
    case rules::CallStep::PayGold:
        // Gold is enough: whichever mode came, the gold price is paid.
        spend(actor, "gold", k->price);
        break;
    case rules::CallStep::OfferDiamonds:
        // The diamond price is taken only if the player chose to pay in diamonds; otherwise the
        // refusal is marked notEnough and the gold stays untouched.
        if (payment != rules::kPayDiamonds) return refusal("Not enough gold.", true);
        spend(actor, "ticket", decision.diamonds);
        break;
    case rules::CallStep::PayDiamonds:
        // A pet priced in diamonds is not sold on a request to pay gold. This is a wrong choice
        // rather than a lack of money, so notEnough stays false.
        if (payment != rules::kPayDiamonds) return refusal("This pet is paid in diamonds.");
        spend(actor, "ticket", decision.diamonds);
        break;
    case rules::CallStep::NotEnoughDiamonds: return refusal("Not enough diamonds.", true);
    case rules::CallStep::Nothing: return refusal("This pet cannot be called.");
    }
    // Ids come from a counter of their own, not from the number of pets. The first pet gets 1 and
    // leaves 2 for the next; max repairs a stored counter below 1.
    const int32_t id = std::max(intOf(actor, "petNextId", 1), 1);
    actor["petNextId"] = id + 1;
    json pet = {{"id", id},       {"kind", kind},       {"level", 1},          {"exp", 0},
                {"cultureHp", 0}, {"cultureAttack", 0}, {"cultureDefense", 0}, {"played", 0},
                {"given", 0},     {"received", 0},      {"trainEnd", 0}};
    // The first pet goes into battle at once.
    if (petsOf(actor).empty()) pet["played"] = 1;
    petsOf(actor).push_back(std::move(pet));
    // A copy of the list's size, which has to be set again whenever a pet is added.
    actor["petnum"] = static_cast<int32_t>(petsOf(actor).size());
    name = k->name.in(language);
    return std::nullopt;
}

// Ownership is checked before the loop, because an unknown id would otherwise clear the mark from
// every pet and leave none in battle.
std::optional<Refusal> choose(json& actor, int32_t petId) {
    if (!petById(actor, petId)) return refusal("This is not your pet.");
    for (json& pet : petsOf(actor))
        pet["played"] = intOf(pet, "id") == petId ? 1 : 0;
    return std::nullopt;
}

int32_t nextSlotPrice(const json& actor, const GameData& data) {
    const PetData* d = petDataIn(data);
    if (!d) return 0;
    // The index is the number of places opened beyond the starting ones. With 2 starting places
    // and 3 prices, 4 open places give step 2, the third price; 5 open places give step 3, held to
    // the third price as well.
    const size_t step = static_cast<size_t>(std::max(0, openSlots(actor, *d) - d->startSlots));
    return d->slotPrices[std::min(step, d->slotPrices.size() - 1)];
}

// The price is worked out from the present number of places, so paying must come before petSlots
// is raised. Missing tables are refused like a full set of places.
std::optional<Refusal> openSlot(json& actor, const GameData& data) {
    const PetData* d = petDataIn(data);
    if (!d || openSlots(actor, *d) >= d->maxSlots) return refusal("Every pet place is open.");
    if (!spend(actor, "ticket", nextSlotPrice(actor, data)))
        return refusal("Not enough diamonds.", true);
    actor["petSlots"] = openSlots(actor, *d) + 1;
    return std::nullopt;
}

// Pays in the chosen currency and stores the end as an absolute time, so nothing has to run
// meanwhile: 90 minutes add 5400 seconds to now.
std::optional<Refusal> startTraining(json& actor, const GameData& data, int32_t petId,
                                     int32_t payment, int32_t rate, int64_t now) {
    const PetData* d = petDataIn(data);
    json* pet = petById(actor, petId);
    if (!d || !pet) return refusal("This is not your pet.");
    if (intOf(actor, "level", 1) < d->trainOpenLevel) return refusal("Your level is too low.");
    // The pet itself is among those looked at, so a running training cannot be started over. One
    // whose time is up still blocks until finishDue or finishTraining has cleared it.
    for (const json& other : petsOf(actor))
        if (wide(other, "trainEnd") > 0) return refusal("Only one pet can train at a time.");
    if (payment == rules::kPayDiamonds) {
        // The tables hold only a gold price for training; the diamond price is derived from it and
        // the rate, and may not exist.
        const std::optional<int32_t> diamonds = diamond_offer::ceilingPrice(d->trainGold, rate);
        if (!diamonds) return refusal("Diamonds cannot pay for this now.");
        if (!spend(actor, "ticket", *diamonds)) return refusal("Not enough diamonds.", true);
    } else if (!spend(actor, "gold", d->trainGold)) {
        return refusal("Not enough gold.", true);
    }
    (*pet)["trainEnd"] = now + int64_t(d->trainMinutes) * 60;
    return std::nullopt;
}

// finishPrice is the full price whatever time is left; finishTraining works out the actual charge.
// A training that is past its end shows 0 seconds rather than a negative number.
PetGetTrainTimeLeftOk timeLeft(const json& actor, const GameData& data, int64_t now) {
    PetGetTrainTimeLeftOk out;
    if (const PetData* d = petDataIn(data)) out.finishPrice = d->finishFullPrice;
    for (const json& pet : petsOf(actor))
        if (const int64_t end = wide(pet, "trainEnd"); end > 0)
            out.timeLeft = static_cast<int32_t>(std::clamp<int64_t>(end - now, 0, INT32_MAX));
    return out;
}

// Ends the first running training it finds, at a price if time is left. The pet gets the full
// experience however early this comes.
std::optional<Refusal> finishTraining(json& actor, const GameData& data, int64_t now) {
    const PetData* d = petDataIn(data);
    if (!d) return refusal("No pet is training.");
    for (json& pet : petsOf(actor)) {
        const int64_t end = wide(pet, "trainEnd");
        if (end <= 0) continue;
        const int64_t left = end - now;
        // Within the grace seconds the finish is free, so a player is not charged for the last
        // moments of a training.
        if (left > d->finishGraceSeconds) {
            const int32_t price = rules::finishNowPrice(left, d->finishFullPrice);
            if (!spend(actor, "ticket", price)) return refusal("Not enough diamonds.", true);
        }
        pet["trainEnd"] = 0;
        grantPetExp(*d, pet, d->trainExpGain);
        return std::nullopt;
    }
    return refusal("No pet is training.");
}

// Rolls new culture values and parks them in petRoll without touching the pet; only keepCulture
// applies them. The price is paid for the roll, whether or not it is kept.
std::optional<Refusal> rollCulture(json& actor, const GameData& data, int32_t petId,
                                   int32_t payment, bool free, PetReceiveCultureValue& changes) {
    const PetData* d = petDataIn(data);
    json* pet = petById(actor, petId);
    const PetKind* k = d && pet ? d->kind(intOf(*pet, "kind")) : nullptr;
    if (!k) return refusal("This is not your pet.");
    if (intOf(actor, "level", 1) < d->cultureOpenLevel) return refusal("Your level is too low.");
    // Refused only when all three values are at their caps; with one below, a roll is allowed and
    // may lower the others.
    if (intOf(*pet, "cultureHp") >= k->hpCap && intOf(*pet, "cultureAttack") >= k->attackCap &&
        intOf(*pet, "cultureDefense") >= k->defenseCap)
        return refusal("This pet needs no more culture.");
    if (!free) {
        const bool paid = payment == rules::kPayDiamonds
                              ? spend(actor, "ticket", d->cultureDiamonds)
                              : spend(actor, "gold", d->cultureGold);
        if (!paid)
            return refusal(
                payment == rules::kPayDiamonds ? "Not enough diamonds." : "Not enough gold.", true);
    }
    // The rolls of a player repeat from its id and its count of rolls.
    const int32_t rolls = intOf(actor, "petRolls");
    // Counted only after the checks and the payment, so a refused request does not move the player
    // on to the next roll.
    actor["petRolls"] = rolls + 1;
    // Player 3 with 4 earlier rolls seeds with 3 * 7919 + 4 = 23761. The arithmetic is unsigned,
    // so a large id wraps round instead of overflowing.
    std::mt19937 random(static_cast<uint32_t>(intOf(actor, "id")) * 7919U +
                        static_cast<uint32_t>(rolls));
    auto roll = [&](int32_t cap) {
        // Both ends are included. A negative cap counts as 0, because the distribution needs its
        // lower bound not to exceed the upper.
        return std::uniform_int_distribution<int32_t>(0, std::max(cap, 0))(random);
    };
    // All three draw from one generator, so changing their order would change the values a given
    // seed yields.
    const int32_t hp = roll(k->hpCap), attack = roll(k->attackCap), defense = roll(k->defenseCap);
    // These are differences from the present values and may be negative: a roll of 12 against a
    // culture of 30 sends -18.
    changes.hpGrowth = hp - intOf(*pet, "cultureHp");
    changes.attackGrowth = attack - intOf(*pet, "cultureAttack");
    changes.defenseGrowth = defense - intOf(*pet, "cultureDefense");
    // An actor has one pending roll; a new one replaces it, even if it was for another pet.
    actor["petRoll"] = {{"pet", petId}, {"hp", hp}, {"attack", attack}, {"defense", defense}};
    return std::nullopt;
}

// The rolled values replace the pet's culture rather than add to it, so keeping a poor roll lowers
// the pet.
std::optional<Refusal> keepCulture(json& actor, const GameData&, int32_t petId) {
    json* pet = petById(actor, petId);
    auto roll = actor.find("petRoll");
    // The roll must name this pet, or values drawn under one kind's caps could land on a pet of
    // another kind.
    if (!pet || roll == actor.end() || !roll->is_object() || intOf(*roll, "pet") != petId)
        return refusal("There is no culture to keep.");
    (*pet)["cultureHp"] = intOf(*roll, "hp");
    (*pet)["cultureAttack"] = intOf(*roll, "attack");
    (*pet)["cultureDefense"] = intOf(*roll, "defense");
    // Removing the roll means it can be kept only once.
    actor.erase("petRoll");
    return std::nullopt;
}

// The receiver takes on level and culture from the giver, which loses nothing but is marked as
// having given. All checks come before the payment, and the payment before the first change to
// either pet.
std::optional<Refusal> inherit(json& actor, const GameData& data, int32_t giverId,
                               int32_t receiverId) {
    const PetData* d = petDataIn(data);
    json* giver = petById(actor, giverId);
    json* receiver = petById(actor, receiverId);
    // Only the receiver's kind has to be in the tables; the giver just has to be owned.
    const PetKind* rk = d && receiver ? d->kind(intOf(*receiver, "kind")) : nullptr;
    if (!giver || !rk) return refusal("These are not your pets.");
    // The given and received marks are separate, so a pet that has received still has its given
    // mark unset.
    if (!rules::inheritanceAllowed(giverId, intOf(*giver, "given") != 0, receiverId,
                                   intOf(*receiver, "received") != 0))
        return refusal("These pets cannot inherit.");
    if (!spend(actor, "ticket", d->inheritPrice)) return refusal("Not enough diamonds.", true);
    const int32_t level =
        rules::inheritedLevel(intOf(*giver, "level", 1), intOf(*receiver, "level", 1));
    auto culture = [&](const char* key) {
        const int32_t own = intOf(*receiver, key);
        // Four fifths, rounded down: 37 gives 296 / 10 = 29. The receiver keeps its own value if
        // that is higher, so culture never falls through inheritance.
        const int32_t taken = static_cast<int32_t>(intOf(*giver, key) * 8 / 10);
        return std::max(own, taken);
    };
    (*receiver)["cultureHp"] = culture("cultureHp");
    (*receiver)["cultureAttack"] = culture("cultureAttack");
    (*receiver)["cultureDefense"] = culture("cultureDefense");
    (*receiver)["level"] = std::min(level, d->maxLevel);
    (*receiver)["exp"] = std::max(wide(*receiver, "exp"), levelStart(*d, level));
    (*receiver)["received"] = 1;
    (*giver)["given"] = 1;
    return std::nullopt;
}

} // namespace pets

} // namespace pq::server
