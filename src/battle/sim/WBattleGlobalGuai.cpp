// The battle state record builds the monsters of a boss map, one a call, from the boss pairing
// reply, through the monster factory that the monster folder fills. Every column read is
// checked against its column: the reply comes from the server.
#include "base/Log.h"
#include "battle/sim/GuaiFactory.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WChara.h"
#include "protocol/Columns.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "spritekit/WAnimationManager.h"

#include <algorithm>

namespace {

constexpr const char* kArea = "battle";

/// Monster `i`'s run of the flat summon list: the monsters whose flag is set each have a count
/// followed by that many values, in monster order. A run that would pass the end of the list
/// is cut there (logged).
std::vector<int32_t> summonRun(const BossmapRoomMakePairOk& pair, int i) {
    if (pq::columnAt(pair.guaiHasSkills, i) == 0) return {};
    const std::vector<int32_t>& flat = pair.guaiSkills;
    size_t at = 0;
    // Runs have no index, so each earlier one must be walked to find where monster i starts. With
    // flags 1, 0, 1 and the list 2, 50, 51, 1, 60, monster 0 takes 50 and 51 and moves `at` to 3,
    // monster 1 takes up no space, and monster 2 reads count 1 and gets 60.
    for (int k = 0; k <= i; ++k) {
        if (pq::columnAt(pair.guaiHasSkills, k) == 0) continue;
        if (at >= flat.size()) return {};
        // A negative count becomes 0; converted directly to size_t it would turn into a huge
        // length.
        const size_t count = size_t(std::max(0, flat[at]));
        const size_t first = at + 1;
        const size_t end = std::min(first + count, flat.size());
        if (first + count > flat.size())
            pq::logWarn(kArea, "summon list of monster ", k, " runs past the end of the list");
        if (k == i) return {flat.begin() + long(first), flat.begin() + long(end)};
        // After a cut run this is the list's end, so later flagged monsters get an empty run.
        at = end;
    }
    return {};
}

} // namespace

GuaiFactory*& WBattleGlobal::guaiFactory() {
    // Handed out by reference so that start-up code can store its factory here. Nothing in this
    // record frees it.
    static GuaiFactory* factory = nullptr;
    return factory;
}

eng::Ptr<WChara> WBattleGlobal::getGuai(const std::string& setName,
                                        const std::string& partMap) const {
    GuaiFactory* factory = guaiFactory();
    if (!factory) {
        pq::logWarn(kArea, "no monster factory; monster set ", setName, " not built");
        return {};
    }
    return factory->getGuai(setName, partMap);
}

void WBattleGlobal::buildGuaiInBossMap(const BossmapRoomMakePairOk& pair, int i) {
    using pq::columnAt;
    if (i < 0 || i >= pair.guaiCount) return;
    if (size_t(i) >= pair.guaiBattleIds.size()) {
        pq::logWarn(kArea, "pairing lists ", pair.guaiBattleIds.size(), " monsters for a count of ",
                    pair.guaiCount, "; monster ", i, " not built");
        return;
    }
    const int present = columnAt(pair.guaiPresent, i);
    // Absent monsters leave no gap in guais, so an index there need not match the pairing's index.
    if (present == 0) return;

    std::string key, partMap;
    const std::string resource = columnAt(pair.guaiResources, i);
    // Only the second half of the resource text is used. If the text doesn't split, the part map
    // is made empty whatever the call left in it.
    if (!WAnimationManagerQox::getKeyAndValue(resource.c_str(), key, partMap)) partMap.clear();
    const std::string setName = columnAt(pair.guaiSetNames, i);
    eng::Ptr<WChara> guai = getGuai(setName, partMap);
    if (!guai) {
        pq::logWarn(kArea, "monster ", i, " of set ", setName, " has no builder; not built");
        return;
    }

    guai->ctrlType = WChara::CtrlRemote;
    guai->charaType = WChara::Monster;
    guai->battleId = columnAt(pair.guaiBattleIds, i);
    const b2Vec2 at(float(columnAt(pair.guaiXs, i)), float(columnAt(pair.guaiYs, i)));
    guai->setPosition(eng::Vec2(at.x, at.y));
    // The battle position repeats the node's position set above, and prevPos starts equal to pos
    // so that the monster begins with no movement.
    guai->pos = guai->prevPos = at;
    guai->name = columnAt(pair.guaiNames, i);
    guai->camp = columnAt(pair.guaiCamps, i);
    guai->pairValueB = columnAt(pair.value48, i);
    guai->attackStyle = columnAt(pair.value53, i);
    guai->pairValueA = columnAt(pair.guaiLevels, i);
    guai->hp = columnAt(pair.guaiHp, i);
    // A world boss may join already hurt, so its full hp comes from worldBossMaxHp, which must be
    // set before this call. Other monsters start at full hp.
    guai->maxHp = pair.battleType == kModeWorldBoss ? worldBossMaxHp : guai->hp;
    guai->maxAngryValue = columnAt(pair.guaiAngryMax, i);
    guai->maxEnergy = columnAt(pair.guaiEnergy, i);
    guai->energy = float(guai->maxEnergy);
    guai->defence = columnAt(pair.guaiDefence, i);
    guai->attack = float(columnAt(pair.guaiAttack, i));
    guai->critBlend = columnAt(pair.guaiCritRate, i);
    guai->pairValueD = columnAt(pair.value64, i);
    guai->damageReduction = columnAt(pair.guaiDamageReduction, i);
    guai->penetration = columnAt(pair.guaiPenetration, i);
    guai->critThreshold = columnAt(pair.guaiCritThresholds, i);
    guai->buryThreshold = columnAt(pair.value96, i);

    GuaiPairing values;
    values.typeCode = columnAt(pair.guaiIds, i);
    values.presentFlag = present;
    values.aiMode = columnAt(pair.value56, i);
    values.blastRadius = float(columnAt(pair.guaiBlastRadius, i));
    values.summonList = summonRun(pair, i);
    // Every monster has five consecutive values: monster 2 reads entries 10 to 14. The index is
    // computed in 64 bits so that a large i can't overflow it.
    for (int k = 0; k < 5; ++k)
        values.skillValues.push_back(columnAt(pair.guaiValues5, 5 * int64_t(i) + k));
    // The factory can't be null here, since getGuai has just built the monster through it.
    guaiFactory()->setPairing(*guai, values);

    guais.push_back(guai);
    // A monster still without an id is held by both lists as the same object, so a change made
    // through one shows in the other.
    if (guai->battleId == -1) reserveGuais.push_back(guai);
}
