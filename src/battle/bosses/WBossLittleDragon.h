#pragma once
/// The little dragon: a flying melee monster that hops through the air towards its target,
/// at most 250 px a turn, and bites any hero that comes into its reach, even in mid-hop.
#include "battle/bosses/WBossGuai.h"

class WBossLittleDragon : public WBossGuai {
public:
    /// The hop's own code (walks arrive as hops too).
    enum DragonEvent : int { EvHop = 28 };
    static constexpr int kMaxHop = 250;
    static constexpr float kScale = 0.7f;
    static constexpr float kHopTime = 1.0f;

    static eng::Ptr<WBossGuai> BuildGuai(const std::string& setName, const std::string& partMap);

    /// Queues a hop to the point; faces the direction at once (1 right).
    void SendMsgMove(b2Vec2 position, int direction, int steps) override;
    void AiCtrl() override;
    bool ProcessMessage(int code) override;
    using WBossGuai::ProcessMessage;
    bool ProcessStatusPre() override;
    bool movesBody(int code) const override { return code == EvHop || WBossGuai::movesBody(code); }
    /// The hop step of one frame.
    void move();
    /// Where a hop towards a target at `target` ends when it starts at `from`: along the
    /// straight line, at most `kMaxHop` px.
    static b2Vec2 hopDestination(b2Vec2 from, b2Vec2 target);

    b2Vec2 hopTarget{0, 0};
    b2Vec2 hopDisplacement{0, 0};
    float hopTimeLeft = 0;
    bool hopAttacked = false;

protected:
    WBossLittleDragon();
};
