// The battle state record builds the players of a boss-map or world-boss battle, one a call,
// from the kept boss pairing. The reply's columns come from the server: every read is checked
// against its column.
#include "base/Log.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/HeroPairing.h"
#include "battle/sim/fighters/WBossHero.h"
#include "protocol/Columns.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"

// Turns entry i of the boss pairing's columns into one hero and appends it to bossHeroes. The
// looks are built first, then identity, position and numbers are copied, then the heropairing
// helpers add stats, pet data, slots, bonuses and weapon skills, and the pet is built last from
// what they left. An index outside the player count, or a failed build, adds nothing, so
// bossHeroes may end up shorter than playerCount and its positions need not match the pairing's.
void WBattleGlobal::buildHeroInBossMap(const BossmapRoomMakePairOk& pair, int i) {
    if (i < 0 || i >= pair.playerCount) return;
    // The count and the id column arrive separately and can disagree. With a count of 4 and three
    // ids, index 3 passes the first test and stops here.
    if (static_cast<size_t>(i) >= pair.playerIds.size()) {
        pq::logWarn("battle", "boss pairing lists ", pair.playerIds.size(),
                    " players for a count of ", pair.playerCount, "; player ", i, " not built");
        return;
    }
    using pq::columnAt;
    const std::string head = columnAt(pair.partResources1, i),
                      face = columnAt(pair.partResources2, i),
                      body = columnAt(pair.partResources3, i),
                      weapon = columnAt(pair.partResources4, i),
                      wing = columnAt(pair.partResources5, i);
    const std::string* texts[5] = {&head, &face, &body, &weapon, &wing};
    eng::Ptr<WBossHero> hero =
        WBossHero::BuildHero(heropairing::partTexts(texts), columnAt(pair.sexes, i),
                             columnAt(pair.attackAnimationKinds, i));
    if (!hero) return;

    hero->charaType = WChara::Player;
    hero->battleId = columnAt(pair.playerIds, i);
    if (hero->battleId == WBossHero::loggedInRoleId()) {
        hero->ctrlType = WChara::CtrlLocal;
        // Both fields refer to the same hero that bossHeroes receives at the end. They stay
        // unchanged when none of the players is the logged-in one.
        ownBossHero = ownBossHero2 = hero.get();
    } else {
        hero->ctrlType = WChara::CtrlRemote;
    }
    const b2Vec2 at(float(columnAt(pair.xs, i)), float(columnAt(pair.ys, i)));
    hero->setPositionInPixels(eng::Vec2(at.x, at.y));
    // Starting with equal positions keeps the first frame from seeing a movement that never
    // happened.
    hero->pos = hero->prevPos = at;
    hero->velocity.SetZero();

    hero->roomId = pair.roomId;
    hero->seatValue = columnAt(pair.value8, i);
    hero->name = columnAt(pair.names, i);
    hero->pairValueA = columnAt(pair.levels, i);
    hero->gradeValue = hero->pairValueA;
    hero->camp = columnAt(pair.camps, i);
    hero->maxHp = hero->hp = columnAt(pair.hp, i);
    hero->maxEnergy = columnAt(pair.energy, i);
    hero->energy = static_cast<float>(hero->maxEnergy);
    hero->maxAngryValue = columnAt(pair.angryMax, i);
    hero->angryValue = 0;
    // The attack column is the damage, the big-skill column the big skill's kind and the
    // blast-radius column the shells' radius.
    hero->weaponKind = columnAt(pair.attack, i);
    hero->pairValueC = columnAt(pair.value24, i);
    hero->critBlend = columnAt(pair.critRate, i);
    hero->defence = columnAt(pair.defence, i);
    hero->pairValueD = columnAt(pair.bigSkillKinds, i);
    // The kind is held in two fields, as the level is above, so code that changes one later must
    // change the other.
    hero->bigSkillKind = hero->pairValueD;
    hero->attack = static_cast<float>(columnAt(pair.blastRadius, i));
    hero->textA = columnAt(pair.value78, i);
    hero->textB = columnAt(pair.value79, i);
    heropairing::applyStats(pair, i, *hero);
    hero->pairValueE = columnAt(pair.rebirthRanks, i);
    heropairing::applyPet(pair, i, pair.value104, *hero);
    heropairing::applySlots(pair, i, *hero);
    heropairing::applyBonuses(pair, i, *hero);
    heropairing::applyWeaponSkills(pair, hero->battleId, *hero);

    // Must follow applyPet: buildPet reads petKind and petType, and their defaults would give no
    // pet.
    hero->buildPet();
    bossHeroes.push_back(hero);
}
