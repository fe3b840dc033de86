#pragma once
/// The result screen of a world-boss battle: the player's name and figure, three result numbers
/// and whether the player dealt the last blow, a win or lose animation; after 5 s or a touch on
/// its close button it returns to the world-boss hall.
#include "ui/Layer_Frame.h"

#include "engine/Scene.h"

class WHero;
struct PlayerGetPlayerInfoOk;

class WorldBossSettlementScene : public Layer_Frame {
public:
    static constexpr float kShownSeconds = 5.0f;
    static constexpr int kCloseSound = 3;
    static constexpr int kMusic = 2;
    /// What the screen shows when no result is kept.
    static constexpr int kDefaultFirst = 100, kDefaultSecond = 5, kDefaultRate = 10;

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<WorldBossSettlementScene> node();
    ~WorldBossSettlementScene() override;
    std::string describe() const override { return "WorldBossSettlementScene"; }

    void sendProtocol();
    void registerProcessProtocol();
    void onExitClick();
    void initial();
    void loadData();
    void loadAni(const PlayerGetPlayerInfoOk& reply);

    bool OnReceiveCallback(AbstractData* message) override;
    void onEnter() override;
    void onExit() override;
    void tick(float dt) override;

    float timeOnScreen() const { return time_; }
    WHero* figureHero() const { return hero_.get(); }

    /// The texts of the three numbers (the rate in hundredths of a percent).
    static std::string rateText(int hundredths);

protected:
    WorldBossSettlementScene() = default;

private:
    float time_ = 0;
    bool leaving_ = false;
    eng::Ptr<WHero> hero_;
};
