#pragma once
/// The level-up animation: a glowing "level up" caption that jumps in the middle of the screen
/// while stars fly out from under it, then grows and vanishes by itself. It swallows touches
/// while it shows.
#include "ui/WuiLayer.h"

class WBLevelUp : public WuiLayer {
public:
    static constexpr int kSound = 23;
    static constexpr float kStarSpacingMs = 400;

    static eng::Ptr<WBLevelUp> node();
    virtual bool init();
    void onEnter() override;
    void update(float dt) override;
    void onEnd();
    std::string describe() const override { return "WBLevelUp"; }

protected:
    WBLevelUp() = default;

private:
    eng::Ptr<eng::Node> caption_;
    eng::Ptr<eng::Node> glow_;
    float starTimer_ = 0;
};

/// One star of the level-up animation: it spins, fades and jumps out, then removes itself.
class WBLevelUpStar : public eng::Node {
public:
    static eng::Ptr<WBLevelUpStar> node();
    virtual bool init();
    void callback();
    std::string describe() const override { return "WBLevelUpStar"; }

protected:
    WBLevelUpStar() = default;
};
