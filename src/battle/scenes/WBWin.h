#pragma once
/// The victory panel: a banner that hops above a pulsing glow while stars burst from behind
/// it. Battles show it when they are won, and the island when its tutorial is complete (the
/// banner then reads that the tutorial is done). It takes every touch while it is shown.
// The HUDs show one panel or the other: the defeat panel comes with this header.
#include "battle/scenes/WBLose.h"
#include "ui/WuiLayer.h"

class WBWin : public WuiLayer {
public:
    static eng::Ptr<WBWin> node();
    void onEnter() override;
    void update(float dt) override;
    eng::Node* banner() const { return banner_.get(); }
    std::string describe() const override { return "WBWin"; }

protected:
    WBWin() = default;

private:
    bool init();
    eng::Ptr<eng::Node> banner_;
    float starTimer_ = 0;
};

/// One star thrown from behind the victory banner; it fades and removes itself after 3 s.
class WBWinStar : public eng::Node {
public:
    static eng::Ptr<WBWinStar> node();
    std::string describe() const override { return "WBWinStar"; }

private:
    WBWinStar() = default;
    void init();
};
