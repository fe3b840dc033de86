#pragma once
/// The scene between a paired player-versus-player room and the battle. It builds one fighter a
/// frame, shows a name plate with a loading bar for every seat, and walks through a fixed
/// exchange with the server: start, map positions, the players' positions, the skill list, the
/// prop list, finish. Every change of its own progress goes to the server, and the other clients'
/// progress moves their bars. Meanwhile it builds the battle scene, and on the server's
/// go-to-battle message hands it the players lost during loading and an early game over, then
/// replaces itself with it. A lost own player or an error reply shows a box whose button leads
/// back to the hall, the ranked season or the island.
///
/// It pumps the game connection itself, keeps it alive with the in-battle handshake and writes
/// a line to the client error log for every step it takes and every message it handles.
#include "battle/scenes/loading/LoadingSceneFrame.h"

#include <map>
#include <memory>
#include <vector>

class AbstractData;
class BattleScene;
class WHero;
class ProtocolReader;
struct BATTLE_AIControlCommon;
struct BATTLE_GotoBattle;

class WBattleLoading : public LoadingSceneFrame {
public:
    /// The loading steps; the numbers are the ones the error log shows.
    enum Step : int {
        kBuildFighters = -2,
        kSettle = -1,
        kStartLoading = 0,
        kSendPositions = 1,
        kWaitPositions = 2,
        kAskSkills = 3,
        kWaitSkills = 4,
        kAskProps = 5,
        kWaitProps = 6,
        kPropsDone = 7,
        kFinishLoading = 8,
        kWaitGotoBattle = 9,
        kHandOver = 10,
        kDone = 11,
        kSelfLost = 100,
    };
    /// The share of the bar that building all fighters fills.
    static constexpr int kBuildShare = 30;

    /// The plate positions of each side, in design pixels; a side holds at most three.
    static constexpr int kSideSeats = 3;
    static constexpr float playerPositionLeft[3][2] = {{179, 257}, {79, 307}, {279, 307}};
    static constexpr float playerPositionRight[3][2] = {{754, 257}, {854, 307}, {654, 307}};

    /// A new loading scene for the pairing kept by the battle state record.
    static eng::Ptr<WBattleLoading> scene();
    ~WBattleLoading() override;

    void onEnter() override;
    void onExit() override;
    /// The step machine: the pump, the handshake timer, then one step.
    void update(float dt) override;

    static void OnNetWork(ProtocolReader* reader, void* user);
    /// The box button after an own loss or an error reply: back to where the battle came from.
    static void onSelfLost(void* user, int button, int extra1, int extra2);

    /// Moves the bar of the plate of `playerId`, on both sides.
    void setPercent(int percent, int playerId);
    /// Reports `m_percent` for every fighter this client loads (its own and those its AI plays).
    void sendPercent();

    // What the screen shows and where it stands (tests and the log read them).
    int netStep() const { return m_netStep; }
    int percent() const { return m_percent; }
    bool isGameOver() const { return m_isGameOver; }
    const std::vector<int>& lostPlayerIds() const { return m_lostPlayerIds; }
    const std::vector<eng::Ptr<eng::Node>>& leftNames() const { return m_leftNames; }
    const std::vector<eng::Ptr<eng::Node>>& rightNames() const { return m_rightNames; }
    BattleScene* battleScene() const { return m_battleScene.get(); }
    bool hasKeptAiControl() const { return m_aiControl != nullptr; }
    bool hasKeptGotoBattle() const { return m_gotoBattle != nullptr; }

    eng::Node* tipLabel() const { return tipLabel_; }

    std::string describe() const override { return "WBattleLoading"; }

protected:
    WBattleLoading();

private:
    bool init();
    void initGlobal();
    void addPlates();
    void addSkillItems();
    void addServerName();

    void step();
    void buildNextFighter();
    void attachFigure(WHero& hero);
    void sendPositionsInMap();
    /// False, after the failure box, when the battle map cannot be read.
    bool makeBattleScene();
    void keepFiguresOnPlates();
    void returnFigures();
    void handOver();
    void advanceTo(int next);
    void moveForward(int next);

    void onMessage(std::unique_ptr<AbstractData>& message);
    void applyAiControl(const BATTLE_AIControlCommon& message);
    void showBox(int notice);
    /// Stops the loading at the box of `notice`; its button leads back.
    void stopWithBox(int notice);
    void applyGotoBattle(const BATTLE_GotoBattle& message);

    std::vector<eng::Ptr<eng::Node>> m_leftNames;
    std::vector<eng::Ptr<eng::Node>> m_rightNames;
    bool m_isGameOver = false;
    std::vector<int> m_lostPlayerIds;
    std::unique_ptr<BATTLE_AIControlCommon> m_aiControl;
    /// A go-to-battle message that came before the loading waited for it.
    std::unique_ptr<BATTLE_GotoBattle> m_gotoBattle;
    int m_netStep = kBuildFighters;
    int m_buildIndex = 0;
    int m_leftCount = 0;
    int m_rightCount = 0;
    int m_percent = 0;
    eng::Ptr<BattleScene> m_battleScene;
    bool entered_ = false;
    /// The node each figure stands on, by battle id.
    std::map<int, eng::Node*> figureHolders_;
    /// Where a figure that the battle scene took was, to give it back at the switch.
    struct LentFigure {
        eng::Ptr<eng::Node> figure;
        eng::Ptr<eng::Node> parent;
        int zOrder = 0;
        int tag = -1;
        eng::Vec2 position;
        float scaleX = 1, scaleY = 1;
        bool flipX = false;
    };
    std::vector<LentFigure> lentFigures_;
    eng::Node* tipLabel_ = nullptr;
};
