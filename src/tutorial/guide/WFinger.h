#pragma once
/// The finger that shows where to touch: it presses (comes down, stays pressed for 2 s, lifts and
/// starts again), drags (comes down and slides 100 pixels along a direction in 1 s, then jumps
/// back) or holds (comes down and stays, with a glowing ring under it). Once on a screen it runs
/// by itself; leaving the stage stops it and entering again restarts it.
#include "spritekit/zrQoxSprite.h"

class WFinger : public zrQoxSprite {
public:
    enum Mode : int { kPress = 0, kDrag = 1, kHold = 2 };
    enum Phase : int { kReady = 0, kActing = 1, kLifting = 2 };
    /// The animations of the finger, from the shop's effect set.
    enum Animation : int { kComingDown = 0, kDown = 1, kGoingUp = 2 };
    static constexpr const char* kAnimationSet = "shopEfficients";
    static constexpr float kPressHold = 2.0f, kDragTime = 1.0f, kDragLength = 100;

    /// A pressing finger; null when it cannot be initialised.
    static eng::Ptr<WFinger> node();
    /// Action 1 drags along the direction (normalised; none drags by nothing), 2 holds, any
    /// other value presses.
    static eng::Ptr<WFinger> fingerWithActionId(int action, const eng::Vec2* direction);

    int mode() const { return mode_; }
    int phase() const { return phase_; }
    eng::Vec2 dragDirection() const { return direction_; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    std::string describe() const override { return "WFinger"; }

protected:
    WFinger() = default;
    bool init();

private:
    void showAgain();
    void lift();
    void endDrag();

    int mode_ = kPress;
    int phase_ = kReady;
    eng::Vec2 start_;
    eng::Vec2 direction_;
};
