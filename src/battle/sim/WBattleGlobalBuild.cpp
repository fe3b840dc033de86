// The battle state record builds the fighters of a player-versus-player battle, one seat a
// call, from the pairing reply, and the tutorial fighter from the player's own information.
// The reply's columns come from the server: every read is checked against its column.
#include "base/Log.h"
#include "battle/sim/WBWeaponSkill.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/HeroPairing.h"
#include "battle/sim/fighters/WHero.h"
#include "core/kvt_global.h"
#include "protocol/Columns.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/room/RoomMessages.h"

#include <algorithm>

void WBattleGlobal::buildHero(const RoomMakePairOk& pair, int i) {
    if (i < 0 || i >= pair.playerCount) return;
    // The count and the id column arrive separately: with a count of 4 but only 3 ids, seat 3 is
    // logged and skipped.
    if (static_cast<size_t>(i) >= pair.playerIds.size()) {
        pq::logWarn("battle", "pairing lists ", pair.playerIds.size(), " players for a count of ",
                    pair.playerCount, "; seat ", i, " not built");
        return;
    }
    using pq::columnAt;
    const std::string head = columnAt(pair.partResources1, i),
                      face = columnAt(pair.partResources2, i),
                      body = columnAt(pair.partResources3, i),
                      weapon = columnAt(pair.partResources4, i),
                      wing = columnAt(pair.partResources5, i);
    // Points at the five local strings above, so they must live until partTexts returns. The order
    // is head, face, body, weapon, wing, the same as in the tutorial build.
    const std::string* texts[5] = {&head, &face, &body, &weapon, &wing};
    const std::vector<std::string> parts = heropairing::partTexts(texts);
    eng::Ptr<WHero> hero =
        WHero::BuildHero(parts, columnAt(pair.sexes, i), columnAt(pair.attackAnimationKinds, i));
    if (!hero) return;

    hero->roomId = pair.roomId;
    hero->playerId = columnAt(pair.playerIds, i);
    hero->seatValue = columnAt(pair.value6, i);
    hero->accountName = columnAt(pair.names, i);
    hero->gradeValue = columnAt(pair.levels, i);
    hero->camp = columnAt(pair.camps, i);
    // Folds every camp other than 0 into 1: camp 3 gives flag 1, camp 0 gives flag 0.
    hero->campFlag = hero->camp != 0 ? 1 : 0;
    // Hp and energy start full, while anger starts at 0.
    hero->maxHp = hero->hp = columnAt(pair.hp, i);
    hero->maxEnergy = columnAt(pair.energy, i);
    hero->energy = static_cast<float>(hero->maxEnergy);
    hero->maxAngryValue = columnAt(pair.angryMax, i);
    hero->angryValue = 0;
    hero->attack = columnAt(pair.attack, i);
    hero->statA = columnAt(pair.value20, i);
    hero->critBlend = columnAt(pair.critRate, i);
    hero->defence = columnAt(pair.defence, i);
    hero->bigSkillKind = columnAt(pair.bigSkillKinds, i);
    hero->blastRadius = static_cast<float>(columnAt(pair.blastRadius, i));
    hero->name = columnAt(pair.titles, i);
    hero->titleText = columnAt(pair.value44, i);

    heropairing::applyStats(pair, i, *hero);
    hero->rebirthRank = columnAt(pair.rebirthRanks, i);
    heropairing::applyPet(pair, i, pair.value64, *hero);

    if (hero->playerId == pair.selfPlayerId) {
        hero->ctrlType = WHero::OwnPlayer;
        // A plain pointer: the local handle keeps the hero alive until the push into heroes below,
        // and that list does so afterwards.
        ownHero = hero.get();
    } else {
        hero->ctrlType = WHero::Remote;
    }

    heropairing::applySlots(pair, i, *hero);
    heropairing::applyBonuses(pair, i, *hero);
    // Takes the player id where the other helpers take only the seat, so playerId must be set by
    // now.
    heropairing::applyWeaponSkills(pair, hero->playerId, *hero);

    hero->buildPet();
    // The hero joins the list only once it is filled in, so a seat that failed to build leaves no
    // half-made entry. Positions in heroes can therefore differ from seat numbers.
    heroes.push_back(hero);
}

void WBattleGlobal::buildHeroInTeach(const PlayerGetPlayerInfoOk& info) {
    // Emptied first so that building again replaces the tutorial fighter and doesn't add a second
    // one.
    heroes.clear();
    const std::string* texts[5] = {&info.headResource, &info.faceResource, &info.bodyResource,
                                   &info.weaponResource, &info.wingResource};
    const std::vector<std::string> parts = heropairing::partTexts(texts);
    const auto& actor = WKVT_GLOBAL.account.actorInfo;
    // The sex comes from the account's actor record, not from the reply, and is 0 when there is no
    // such record.
    eng::Ptr<WHero> hero = WHero::BuildHero(parts, actor ? actor->sex : 0, info.value24);
    if (!hero) return;
    ownHero = hero.get();
    struct Slot {
        int id, count;
    };
    // Each pair is an item id and the value written to the slot's state: slot 0 gets item 4 with
    // state 1, slots 3 and 7 get id 0 with state -1, and slot 6 gets id 0 with state 0.
    constexpr Slot kTeachLoadout[8] = {{4, 1},  {5, 1},  {2, 1}, {0, -1},
                                       {17, 1}, {10, 1}, {0, 0}, {0, -1}};
    // The bound must match the table's length, and itemSlots needs at least that many entries.
    for (int j = 0; j < 8; ++j) {
        hero->itemSlots[j].itemId = kTeachLoadout[j].id;
        hero->itemSlots[j].state = kTeachLoadout[j].count;
    }
    heroes.push_back(hero);
}
