/*
 * Keeps the state of one battle in a single shared record: a pairing reply sets it up,
 * go-to-battle and turn messages refresh the actor, wind and number lists, and the end methods let
 * the fighters go. Both inits start from the same private reset and then copy their own fields
 * from the pairing. Each turn message replaces both number lists whole, and moveCursors derives
 * its indexes from the length of the second list, so it has to run after the turn's lists are in.
 */
#include "battle/sim/WBattleGlobal.h"

#include "battle/sim/WBItemSkill.h"
#include "battle/sim/WChara.h"
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/fighters/WHero.h"
#include "core/Navigation.h"
#include "core/kvt_global.h"
#include "engine/Node.h"
#include "protocol/Columns.h"
#include "protocol/battle/BattleMessages.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "protocol/room/RoomMessages.h"

#include <algorithm>

WBattleGlobal::WBattleGlobal()
    : pairOk(std::make_unique<RoomMakePairOk>()),
      bossPairOk(std::make_unique<BossmapRoomMakePairOk>()) {}

WBattleGlobal::~WBattleGlobal() = default;

WBattleGlobal& WBattleGlobal::shared() {
    // Taken by reference so that a newly made record stays in the global state. The cast below is
    // unchecked: it holds only while the slot contains a WBattleGlobal.
    auto& record = WKVT_GLOBAL.battleGlobal;
    if (!record) record = std::make_unique<WBattleGlobal>();
    return static_cast<WBattleGlobal&>(*record);
}

// Leaves the kept pairings, the number lists, the monster id pool and worldBossMaxHp alone, so a
// world boss's full hp set before an init survives it.
void WBattleGlobal::resetForBattle() {
    heroes.clear();
    shotHeroes.clear();
    shotGuais.clear();
    shotCamps.clear();
    winCamps.clear();
    bossHeroes.clear();
    guais.clear();
    reserveGuais.clear();
    // These pointers own nothing, so they must not outlive the fighter lists emptied above.
    ownHero = nullptr;
    ownBossHero = nullptr;
    ownBossHero2 = nullptr;
    turnTime = 0;
    // Cursors, old item records and an earlier battle's result must not leak into this one:
    // the first turn of a battle may run no turn start, so every client starts both cursors
    // at 0, and a result screen must never show the previous battle's game over.
    roundCursor = 0;
    bossCursor = 0;
    clearItemSkills();
    settlement.reset();
    bossSettlement.reset();
}

void WBattleGlobal::init(const RoomMakePairOk& pair) {
    resetForBattle();
    roomId = pair.roomId;
    battleType = pair.battleType;
    mapName = pair.battleMap;
    // Only types 4 and 6 carry over as the mode; every other type, 5 included, gives mode 0.
    battleMode = (battleType == kModeRanked || battleType == kModeChallenge) ? battleType : 0;
}

void WBattleGlobal::initInBossMap(const BossmapRoomMakePairOk& pair) {
    resetForBattle();
    isAiController = false;
    roomId = pair.roomId;
    battleType = pair.battleType;
    bossMapKey = pair.bossName;
    mapName = pair.battleMap;
    bossMapText = pair.map_icon;
    // The key "-1" keeps the pairing's battle type with mode 0. Any other key forces battle type
    // 1, with mode 2 if the key contains "BOSS" and mode 1 if not.
    if (bossMapKey == "-1") {
        battleMode = 0;
    } else {
        battleMode = bossMapKey.find("BOSS") != std::string::npos ? 2 : 1;
        battleType = 1;
    }
    // Tests the pairing's type, not the member, which may have just been overwritten with 1. A
    // world boss with a real key thus ends with battleType 1 and battleMode 5.
    if (pair.battleType == kModeWorldBoss) battleMode = kModeWorldBoss;
    // Replaces the ids left from an earlier battle, where pushGetGuaiBattleId appends to them.
    guaiIdPool.assign(pair.guaiBattleIdPool.begin(), pair.guaiBattleIdPool.end());
}

void WBattleGlobal::saveRoomMakePairOk(const RoomMakePairOk& pair) {
    *pairOk = pair;
}

void WBattleGlobal::saveBossmapRoomMakePairOk(const BossmapRoomMakePairOk& pair) {
    *bossPairOk = pair;
}

void WBattleGlobal::applyGotoBattle(const BATTLE_GotoBattle& m) {
    prevActorId = -1;
    curActorId = m.currentPlayerId;
    curActorFlag = curActorId == -1 ? -1 : 0;
    curActorKind = 0;
    windLevel = m.wind;
    turnCritical = m.critical;
    roundFlag = 1;
    numberList1 = m.randomNumbers1;
    numberList2 = m.randomNumbers2;
}

void WBattleGlobal::applyCanStartCurRound(const BATTLE_CanStartCurRound& m) {
    // The old actor has to be saved before the next line overwrites it.
    prevActorId = curActorId;
    curActorId = m.currentPlayerId;
    curActorFlag = curActorId == -1 ? -1 : 0;
    curActorKind = 0;
    // A wind of 9 is stored as 6 and one of -8 as -6; the go-to-battle messages store theirs
    // unchanged.
    windLevel = std::clamp(m.wind, -6, 6);
    turnCritical = m.critical;
    roundFlag = m.round;
    numberList1 = m.randomNumbers1;
    numberList2 = m.randomNumbers2;
}

void WBattleGlobal::applyGotoBattle(const BOSSMAPBATTLE_GotoBattle& m) {
    prevActorFlag = 0;
    // No one has acted yet: -1 is neither the hero kind (0) nor the monster kind (1).
    prevActorKind = -1;
    prevActorId = -1;
    curActorKind = m.currentCharaType;
    curActorId = m.currentCharaId;
    curActorFlag = curActorId == -1 ? -1 : 0;
    windLevel = m.wind;
    turnCritical = m.critical;
    roundFlag = 1;
    numberList1 = m.randomNumbers1;
    numberList2 = m.randomNumbers2;
    gotoBattleExtra = m.targetRounds;
}

void WBattleGlobal::applyCanStartCurRound(const BOSSMAPBATTLE_CanStartCurRound& m) {
    // Flag, kind and id move to the previous actor together, before the message replaces all
    // three.
    prevActorFlag = curActorFlag;
    prevActorKind = curActorKind;
    prevActorId = curActorId;
    curActorKind = m.currentCharaType;
    curActorId = m.currentCharaId;
    curActorFlag = curActorId == -1 ? -1 : 0;
    windLevel = std::clamp(m.wind, -6, 6);
    turnCritical = m.critical;
    roundFlag = m.round;
    numberList1 = m.randomNumbers1;
    numberList2 = m.randomNumbers2;
    turnExtra = m.value9;
}

// With 5 entries, round 7 gives 7 % 5 = 2. A negative round keeps its sign in C++, so -3 % 5 is -3
// and falls back to 0. An empty list returns early because a remainder by 0 is undefined.
int WBattleGlobal::cursorFor(int round, size_t count) {
    if (count == 0) return 0;
    int n = static_cast<int>(std::min<size_t>(count, INT32_MAX));
    int cursor = round % n;
    if (cursor < 0 || cursor >= n) cursor = 0;
    return cursor;
}

// Both cursors use the length of list 2, so they come out equal for a boss of kind 9; for other
// actors bossCursor keeps its earlier value.
void WBattleGlobal::moveCursors(int round, bool bossOfKind9) {
    if (bossOfKind9) bossCursor = cursorFor(round, numberList2.size());
    roundCursor = cursorFor(round, numberList2.size());
}

int WBattleGlobal::number1At(int64_t index, int fallback) const {
    return pq::columnAt(numberList1, index, fallback);
}

int WBattleGlobal::number2At(int64_t index, int fallback) const {
    return pq::columnAt(numberList2, index, fallback);
}

int WBattleGlobal::lastNumber2(int fallback) const {
    return numberList2.empty() ? fallback : numberList2.back();
}

int WBattleGlobal::getGuaiBattleId() {
    // An empty pool answers 0, which a caller can't tell from a pooled id of 0.
    if (guaiIdPool.empty()) return 0;
    int id = guaiIdPool.front();
    guaiIdPool.pop_front();
    return id;
}

void WBattleGlobal::pushGetGuaiBattleId(const std::vector<int32_t>& ids) {
    guaiIdPool.insert(guaiIdPool.end(), ids.begin(), ids.end());
}

// Matches by address and drops only the handle in guais; the reserve and shot lists keep theirs.
// If that was the last handle, the monster is gone after the call.
void WBattleGlobal::removeBossGuai(WChara* guai) {
    if (!guai) return;
    std::erase_if(guais, [guai](const eng::Ptr<WChara>& g) { return g.get() == guai; });
}

// The result stays owned by the record and dies with the next clearItemSkills. With duplicate ids
// the first record wins.
WBItemSkill* WBattleGlobal::getItemSkillWithId(int id) const {
    for (const auto& record : itemSkills)
        if (record->id == id) return record.get();
    return nullptr;
}

WBItemSkill* WBattleGlobal::getItemSkillWithTypeAndSubType(int kind, int subtype) const {
    for (const auto& record : itemSkills)
        if (record->kind == kind && record->subtype == subtype) return record.get();
    return nullptr;
}

std::string WBattleGlobal::getPlayerNamerInBossmap(int id) const {
    for (const auto& hero : bossHeroes)
        if (hero->battleId == id) return hero->name;
    return {};
}

WHero* WBattleGlobal::heroWithId(int playerId) const {
    for (const auto& hero : heroes)
        if (hero->playerId == playerId) return hero.get();
    return nullptr;
}

eng::Node* WBattleGlobal::GetTips() {
    const pq::PanelEntry& makeTips = pq::navigation().battleTips;
    // While the hook is unfilled the answer stays null, and a later call tries again.
    if (!tips && makeTips.filled()) tips = makeTips();
    return tips.get();
}

void WBattleGlobal::setSettlement(std::unique_ptr<BATTLE_GameOver> message) {
    settlement = std::move(message);
}

void WBattleGlobal::setBossSettlement(std::unique_ptr<BOSSMAPBATTLE_GameOver> message) {
    bossSettlement = std::move(message);
}

void WBattleGlobal::clearItemSkills() {
    itemSkills.clear();
}

// The game-over messages stay for the result screens; the next battle's reset drops them.
void WBattleGlobal::end() {
    heroes.clear();
    clearItemSkills();
    ownHero = nullptr;
}

void WBattleGlobal::releaseNodes() {
    end();
    // Also lets go of the tutorial monsters, so endTeach need not run here.
    endBossMap();
    tips = nullptr;
    shotHeroes.clear();
    shotGuais.clear();
    shotCamps.clear();
    reserveGuais.clear();
}

void WBattleGlobal::endBossMap() {
    guais.clear();
    bossHeroes.clear();
    clearItemSkills();
    teachMonster = nullptr;
    newTeachMonster = nullptr;
    ownHero = nullptr;
    ownBossHero = nullptr;
    isTeach = false;
}

void WBattleGlobal::endTeach() {
    // The tutorial fighter lives in this list too, put there by buildHeroInTeach.
    heroes.clear();
    clearItemSkills();
    teachMonster = nullptr;
    newTeachMonster = nullptr;
    ownHero = nullptr;
    isTeach = false;
}
