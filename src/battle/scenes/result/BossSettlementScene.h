#pragma once
/// The result screen after a boss-map battle: one row per player, each with its statistics,
/// its stars and an experience bar that counts the gain up (a level-up on every requirement
/// reached), and the players' figures in a win or a lose pose. Once every row has finished and
/// two seconds have passed it opens the egg rewards (won, with stars), the boss-map list (won
/// without stars), the boss-map room (lost in a room: it asks to go back until the room answers)
/// or the world-boss hall.
#include "battle/scenes/result/ResultRow.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

#include <vector>

class WChara;
class ProtocolReader;
struct BOSSMAPBATTLE_GameOver;
namespace eng {
class Label;
class ProgressTimer;
} // namespace eng

class BossSettlementScene {
public:
    /// The result scene for the boss-map game over kept by the battle state record.
    static eng::Ptr<eng::Scene> scene();
};

/// One player's result row.
class BossListSettle : public ResultRow {
public:
    static eng::Ptr<BossListSettle> node();
    ~BossListSettle() override;
    std::string describe() const override { return "BossListSettle"; }

    void init(int index, const BOSSMAPBATTLE_GameOver& message);
    /// The boss-map fighter with that battle id, or null.
    static WChara* getHero(int battleId);
    static std::string getPlayerName(int battleId);

    int battleId() const { return battleId_; }
    WChara* hero() const { return hero_; }
    int stars() const { return stars_; }
    int levelUps() const { return levelUps_; }

protected:
    BossListSettle() = default;
    /// Every requirement reached is a level.
    void countPoint() override;

private:
    int battleId_ = 0;
    WChara* hero_ = nullptr;
    int stars_ = 0;
    int levelUps_ = 0;
};

class BossSettlementLayer : public eng::Layer {
public:
    static constexpr float kHoldSeconds = 2.0f;

    static eng::Ptr<BossSettlementLayer> node();
    ~BossSettlementLayer() override;
    std::string describe() const override { return "BossSettlementLayer"; }

    /// Whether a boss-map fighter with that id exists and stands on the players' side.
    static bool isLeftCamp(int battleId);
    void SetOnePlayerSettle(int side, int winningCamp, int index, eng::Vec2 rowPoint,
                            eng::Vec2 figurePoint);
    /// The room reply (18/6) after the back-to-room request; an error reply shows its text and
    /// leads to the boss-map list.
    static void OnNetWork(ProtocolReader* reader, void* layer);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    const std::vector<eng::Ptr<BossListSettle>>& group() const { return group_; }
    bool playersWon() const { return playersWon_; }
    bool noStars() const { return noStars_; }
    /// Seconds since every row finished (negative after a back-to-room request).
    float sinceAllFinished() const { return sinceAllFinished_; }

protected:
    BossSettlementLayer() = default;

private:
    void build(const BOSSMAPBATTLE_GameOver* message);
    void leave();
    void onRoomReply(ProtocolReader& reader);
    void registerRoomReply(bool on);

    std::vector<eng::Ptr<BossListSettle>> group_;
    float sinceAllFinished_ = 0;
    bool playersWon_ = false;
    bool noStars_ = false;
    bool leaving_ = false;
    bool registered_ = false;
};
