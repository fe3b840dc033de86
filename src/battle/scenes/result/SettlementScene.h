#pragma once
/// The result screen after a player-versus-player battle: one row per fighter in a left and a
/// right group, each row counting its gained experience into its bar, the own player's level-up
/// and rebirth hints, and the fighters' display figures in a win or a lose pose. Once every row
/// has finished and two seconds have passed, it opens the reward cards, the team challenge or
/// the ranked season.
#include "battle/scenes/result/ResultRow.h"
#include "battle/scenes/result/ResultRules.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

#include <vector>

class WHero;
class WuiRollLabel;
struct BATTLE_GameOver;
namespace eng {
class Label;
class ProgressTimer;
} // namespace eng

class SettlementScene {
public:
    /// The result scene for the game over kept by the battle state record.
    static eng::Ptr<eng::Scene> scene();
};

/// One fighter's result row.
class ListSettle : public ResultRow {
public:
    static eng::Ptr<ListSettle> node();
    ~ListSettle() override;

    /// Builds the row of fighter `index` of the game over.
    void init(int index, const BATTLE_GameOver& message);
    /// The fighter with that battle id in the battle state record, or null.
    static WHero* getHero(int battleId);
    static std::string getPlayerName(int battleId);
    /// The own challenge score label, in a challenge battle only.
    void showBattleScoreInLayerNode(eng::Node* node);

    int battleId() const { return battleId_; }
    WHero* hero() const { return hero_; }

    std::string describe() const override { return "ListSettle"; }

protected:
    ListSettle() = default;
    void countPoint() override;
    /// Whether experience is counted (not a ranked-season battle).
    bool counts() const override;

private:
    int battleId_ = 0;
    WHero* hero_ = nullptr;
    int challengeScore_ = 0;
    int cardCount_ = 0;
    bool own_ = false;
    /// The rebirth hint is a message box: one for the row, however many levels it counts.
    bool rebirthHintShown_ = false;
};

class SettlementLayer : public eng::Layer {
public:
    /// Seconds the screen stays after the last row finished.
    static constexpr float kHoldSeconds = 2.0f;

    static eng::Ptr<SettlementLayer> node();
    ~SettlementLayer() override;

    /// Whether the fighter stands in the left group; false when no fighter has the id.
    static bool isLeftCamp(int battleId, int winningCamp);
    /// Places row `index` of a group and shows its fighter's figure.
    void SetOnePlayerSettle(int side, int winningCamp, int index, eng::Vec2 rowPoint,
                            eng::Vec2 figurePoint);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    const std::vector<eng::Ptr<ListSettle>>& leftGroup() const { return left_; }
    const std::vector<eng::Ptr<ListSettle>>& rightGroup() const { return right_; }

    std::string describe() const override { return "SettlementLayer"; }

protected:
    SettlementLayer() = default;

private:
    void build(const BATTLE_GameOver* message);
    void placeGroup(int side, int winningCamp);
    void leave();

    std::vector<eng::Ptr<ListSettle>> left_;
    std::vector<eng::Ptr<ListSettle>> right_;
    float sinceAllFinished_ = 0;
    bool leaving_ = false;
};
