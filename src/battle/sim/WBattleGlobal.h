#pragma once
/// The battle state record: one object for the application, owned by the global state and
/// reached through `WBattleGlobal::shared()` by every battle body, layer, loading scene, HUD and
/// result screen. It keeps what one battle needs beyond the node tree: the kept pairing replies,
/// the fighters, whose turn it is and the wind, the server's two number lists of the turn (which
/// every client's chance-driven choices read, so that all clients agree), the battle's item and
/// skill records, the monster id pool and the game-over messages for the result screens.
/// Plain data with operations; UI thread only.
#include "core/GameStateHooks.h"
#include "engine/Ref.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AbstractData;
class GuaiFactory;
class WHero;
class WBossHero;
class WChara;
class WBItemSkill;
struct RoomMakePairOk;
struct BossmapRoomMakePairOk;
struct BATTLE_GameOver;
struct BOSSMAPBATTLE_GameOver;
struct BATTLE_GotoBattle;
struct BATTLE_CanStartCurRound;
struct BOSSMAPBATTLE_GotoBattle;
struct BOSSMAPBATTLE_CanStartCurRound;
struct PlayerGetPlayerInfoOk;
namespace eng {
class Node;
}

class WBattleGlobal : public pq::BattleStateRecord {
public:
    /// Battle modes that return to screens of their own (the pairing's battle type).
    static constexpr int kModeRanked = 4, kModeChallenge = 6, kModeWorldBoss = 5;

    WBattleGlobal();
    ~WBattleGlobal() override;
    WBattleGlobal(const WBattleGlobal&) = delete;
    WBattleGlobal& operator=(const WBattleGlobal&) = delete;

    /// The global state's record; a fresh empty one when none was made (tests, tools).
    static WBattleGlobal& shared();

    // pq::BattleStateRecord
    float remainingTurnTime() const override { return turnTime; }
    void setRemainingTurnTime(float seconds) override { turnTime = seconds; }
    void releaseNodes() override;

    // Preparing a battle.
    /// Player-versus-player: empties the fighters and per-battle lists, zeroes the cursors,
    /// forgets the kept game-over messages and item records, and reads room, type, map and mode.
    void init(const RoomMakePairOk& pair);
    /// Boss map or world boss: the same resets, then the boss pairing's room, type, key, map,
    /// text, mode and monster id pool.
    void initInBossMap(const BossmapRoomMakePairOk& pair);
    void saveRoomMakePairOk(const RoomMakePairOk& pair);
    void saveBossmapRoomMakePairOk(const BossmapRoomMakePairOk& pair);

    /// The monster factory (filled by the monster folder at start-up; null before).
    static GuaiFactory*& guaiFactory();
    /// A new monster of a monster set with its part map, or null (unknown set, no factory).
    eng::Ptr<WChara> getGuai(const std::string& setName, const std::string& partMap) const;
    /// Builds monster `i` of the boss pairing (at most one body a call): appended to `guais`,
    /// and to `reserveGuais` too when it has no battle id yet. Nothing past the monster count,
    /// for an absent monster or an unknown set.
    void buildGuaiInBossMap(const BossmapRoomMakePairOk& pair, int i);

    /// Builds seat `i` of the kept pairing into `heroes` (at most one body a call; nothing
    /// beyond the player count).
    void buildHero(const RoomMakePairOk& pair, int i);
    /// Builds player `i` of the kept boss pairing into `bossHeroes` (at most one body a call;
    /// nothing beyond the player count).
    void buildHeroInBossMap(const BossmapRoomMakePairOk& pair, int i);
    /// The tutorial fighter from the player's own information reply.
    void buildHeroInTeach(const PlayerGetPlayerInfoOk& info);

    // Turn data, from the go-to-battle and turn messages.
    void applyGotoBattle(const BATTLE_GotoBattle& message);
    void applyCanStartCurRound(const BATTLE_CanStartCurRound& message);
    void applyGotoBattle(const BOSSMAPBATTLE_GotoBattle& message);
    void applyCanStartCurRound(const BOSSMAPBATTLE_CanStartCurRound& message);
    /// Moves `roundCursor` (and, for a boss of kind 9, `bossCursor` first) for the turn that
    /// starts at round counter `round`.
    void moveCursors(int round, bool bossOfKind9 = false);
    /// The cursor rule: R mod N (R when N is 0), then 0 when not below N.
    static int cursorFor(int round, size_t count);

    // Checked readers of the turn's number lists: `fallback` when the list has no such entry.
    int number1At(int64_t index, int fallback = 0) const;
    int number2At(int64_t index, int fallback = 0) const;
    /// The last entry of list 2, or `fallback` when it is empty.
    int lastNumber2(int fallback = 0) const;

    // Monster battle ids (first in, first out).
    int getGuaiBattleId();
    void pushGetGuaiBattleId(const std::vector<int32_t>& ids);
    void removeBossGuai(WChara* guai);

    // Lookups; null or no text when nothing matches.
    WBItemSkill* getItemSkillWithId(int id) const;
    WBItemSkill* getItemSkillWithTypeAndSubType(int kind, int subtype) const;
    std::string getPlayerNamerInBossmap(int id) const;
    /// The player-versus-player fighter with that battle id, or null.
    WHero* heroWithId(int playerId) const;

    /// The battle tips node, made on first use (by the scenes' hook) and kept.
    eng::Node* GetTips();
    /// The battle scenes never add the middle background layer, and shells draw no fire trail.
    static bool isOpenMidLayer() { return false; }
    void addChangePositionHero(int id) { movedHeroes.push_back(id); }
    void clearChangePositionHeros() { movedHeroes.clear(); }

    // The kept game-over messages; each setter replaces (and frees) the one before.
    virtual BATTLE_GameOver* getSettlement() const { return settlement.get(); }
    virtual void setSettlement(std::unique_ptr<BATTLE_GameOver> message);
    virtual BOSSMAPBATTLE_GameOver* getBossSettlement() const { return bossSettlement.get(); }
    virtual void setBossSettlement(std::unique_ptr<BOSSMAPBATTLE_GameOver> message);

    // Ending a battle.
    void end();
    void endBossMap();
    void endTeach();

    eng::Ptr<eng::Node> tips;
    std::vector<eng::Ptr<WHero>> heroes;
    WHero* ownHero = nullptr;
    eng::Ptr<WChara> teachMonster;
    eng::Ptr<WChara> newTeachMonster;
    std::vector<std::unique_ptr<WBItemSkill>> itemSkills;
    std::vector<eng::Ptr<WHero>> shotHeroes;
    std::vector<eng::Ptr<WChara>> shotGuais;
    /// Boss maps: the camps of every character the turn's shells hit.
    std::vector<int> shotCamps;
    int roomId = 0;
    int battleType = 0;
    std::string mapName;
    std::string bossMapKey;
    int battleMode = 0;
    std::string bossMapText;
    bool isAiController = false;
    float turnTime = 0;
    bool isTeach = false;
    int prevActorFlag = 0, prevActorKind = 0, prevActorId = 0;
    /// -1 when there is no actor, else 0.
    int curActorFlag = 0;
    /// 0 a hero, 1 a monster.
    int curActorKind = 0;
    int curActorId = 0;
    int windLevel = 0;
    int turnCritical = 0;
    int roundFlag = 0;
    std::vector<int32_t> numberList1;
    std::vector<int32_t> numberList2;
    int roundCursor = 0;
    int bossCursor = 0;
    std::unique_ptr<BATTLE_GameOver> settlement;
    /// Always present (empty until the first pairing).
    std::unique_ptr<RoomMakePairOk> pairOk;
    std::deque<int> guaiIdPool;
    std::vector<eng::Ptr<WBossHero>> bossHeroes;
    std::vector<eng::Ptr<WChara>> guais;
    std::vector<eng::Ptr<WChara>> reserveGuais;
    WBossHero* ownBossHero = nullptr;
    WBossHero* ownBossHero2 = nullptr;
    int worldBossMaxHp = 0;
    std::vector<int> winCamps;
    std::unique_ptr<BossmapRoomMakePairOk> bossPairOk;
    std::unique_ptr<BOSSMAPBATTLE_GameOver> bossSettlement;
    int gotoBattleExtra = 0;
    int turnExtra = 0;
    std::deque<std::unique_ptr<AbstractData>> bufferedMessages;
    std::vector<int> movedHeroes;

private:
    void resetForBattle();
    void clearItemSkills();
};
