#pragma once
/// The scene between a paired boss-map or world-boss room and the battle. It builds the players
/// and then the monsters one a frame, shows a name plate with a loading bar for every player
/// and every monster (keyed by kind and battle id) and the room's difficulty, and walks through
/// a fixed exchange with the server: start, the skill list, the prop list, finish. Every change
/// of its own progress goes to the server for each character this client loads, and the other
/// clients' progress moves their bars. It applies the server's AI assignment before the battle
/// scene is built and again at the switch, keeps the other battle messages that reach it for
/// the battle layer, and on the go-to-battle message replaces itself with the battle scene. A
/// lost own player, an error reply or a pairing it cannot load shows a box whose button leads
/// to the boss-map list.
#include "battle/scenes/loading/LoadingSceneFrame.h"
#include "battle/scenes/loading/WBattleLoading.h"

#include <memory>
#include <vector>

class AbstractData;
class BossBattleScene;
class ProtocolReader;
struct BOSSMAPBATTLE_AIControlCommon;
struct BOSSMAPBATTLE_GotoBattle;
struct BossmapRoomMakePairOk;

class WBossBattleLoading : public LoadingSceneFrame {
public:
    enum Step : int {
        kStartLoading = 100,
        kBuildPlayers = 101,
        kBuildMonsters = 102,
        kAskSkills = 103,
        kWaitSkills = 104,
        kAskProps = 105,
        kWaitProps = 106,
        kFinishLoading = 107,
        kWaitGotoBattle = 108,
        kHandOver = 109,
        kSelfLost = 110,
        kDone = 111,
    };
    /// The share of the bar that building all players (and again all monsters) fills.
    static constexpr int kBuildShare = 15;
    static constexpr int kStepShare = 10;
    static constexpr int kSideSeats = WBattleLoading::kSideSeats;
    /// The plate points of each side, in design pixels: those of the player-versus-player
    /// loading scene.
    static constexpr const auto& BossBattleplayerPositionLeft = WBattleLoading::playerPositionLeft;
    static constexpr const auto& BossBattleplayerPositionRight =
        WBattleLoading::playerPositionRight;
    /// Plate kinds.
    static constexpr int kPlayerPlate = 0, kMonsterPlate = 1;
    /// The battle mode whose monsters get plates only for monster type 2.
    static constexpr int kTypedPlatesMode = 2;
    static constexpr int kOwnLostNotice = 45, kFailedNotice = 46;

    static eng::Ptr<WBossBattleLoading> scene();
    ~WBossBattleLoading() override;
    std::string describe() const override { return "WBossBattleLoading"; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    static void OnNetWork(ProtocolReader* reader, void* user);
    /// The box button after an own loss or an error: the battle ends, the boss-map list opens.
    static void onSelfLost(void* user, int button, int extra1, int extra2);

    /// Moves the bar of the plate of that kind and battle id (right side first).
    void setPercent(int percent, int kind, int id);
    void sendPercent();
    /// The holder of the plate of that kind and id on the side of `camp`, or null.
    eng::Node* getPlayerNameParentNode(int camp, int kind, int id) const;
    /// Applies and forgets a kept AI assignment (nothing when none is kept).
    void setPlayerAiCtrl();

    /// Whether the pairing can be loaded: counts within their columns, the own player seated
    /// exactly once, the fixed-size runs long enough. A bad pairing shows the failure box.
    static bool pairingLoadable(const BossmapRoomMakePairOk& pair, int ownPlayerId);
    /// Progress added by building one of `count` players or monsters (the whole share when
    /// there are none).
    static int buildStep(int count) { return count > 0 ? kBuildShare / count : kBuildShare; }

    int netStep() const { return m_netStep; }
    int percent() const { return m_percent; }
    int difficulty() const { return m_difficulty; }
    bool isGameOver() const { return m_isGameOver; }
    const std::vector<int>& lostPlayerIds() const { return m_lostPlayerIds; }
    const std::vector<eng::Ptr<eng::Node>>& leftNames() const { return m_leftNames; }
    const std::vector<eng::Ptr<eng::Node>>& rightNames() const { return m_rightNames; }
    BossBattleScene* battleScene() const { return m_battleScene.get(); }
    bool hasKeptAiControl() const { return m_aiControl != nullptr; }

protected:
    WBossBattleLoading();

private:
    bool init();
    void initGlobal();
    void addDifficulty();
    void addPlate(bool right, int kind, int id, const std::string& name, int level, int rebirth);
    void step();
    void buildPlayer();
    void buildMonster();
    bool makeBattleScene();
    void handOver();
    void onMessage(std::unique_ptr<AbstractData>& message);
    void applyGotoBattle(const BOSSMAPBATTLE_GotoBattle& message);
    void showBox(int notice);
    void stopWithBox(int notice);

    std::vector<eng::Ptr<eng::Node>> m_leftNames;
    std::vector<eng::Ptr<eng::Node>> m_rightNames;
    bool m_isGameOver = false;
    std::vector<int> m_lostPlayerIds;
    std::unique_ptr<BOSSMAPBATTLE_AIControlCommon> m_aiControl;
    /// A go-to-battle message that came before the battle scene existed.
    std::unique_ptr<BOSSMAPBATTLE_GotoBattle> m_gotoBattle;
    int m_netStep = kStartLoading;
    int m_buildIndex = 0;
    int m_monsterIndex = 0;
    int m_leftCount = 0;
    int m_rightCount = 0;
    int m_percent = 0;
    int m_difficulty = 1;
    eng::Ptr<BossBattleScene> m_battleScene;
    bool entered_ = false;
};
