#pragma once
/// The tapping finger of the guided steps: every half second it alternates between released and
/// pressed; each press sends two rings spreading from the fingertip and a burst of seven dots
/// flying out at random angles. It starts animating as soon as it is made.
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "spritekit/WCharacter.h"

class GuideFingerAni : public eng::Node {
public:
    static constexpr const char* kFingerPressed = "gameResources/ui/teach/teach_finger_2.png";
    static constexpr const char* kFingerReleased = "gameResources/ui/teach/teach_finger_1.png";
    static constexpr const char* kDot = "gameResources/ui/teach/teach_point.png";
    static constexpr const char* kCircle = "gameResources/ui/teach/teach_circle.png";
    static constexpr float kPeriod = 0.5f;
    static constexpr int kDotCount = 7;
    /// Frames of the finger's animation: pressed first, then released.
    enum FingerFrame : size_t { kPressedFrame = 0, kReleasedFrame = 1 };
    static constexpr uint8_t kFaint = 40, kBright = 156;

    static eng::Ptr<GuideFingerAni> node();

    /// Makes the dots and both rings fully transparent and stops their actions; the next
    /// animation step shows them again.
    void hide();

    WCharacter* finger() const { return finger_.get(); }
    eng::Sprite* circle(int which) const { return (which == 0 ? circle1_ : circle2_).get(); }
    eng::Node* dots() const { return dots_.get(); }
    /// Which half the next step plays (one toggle for every finger of the process).
    static bool nextStepPresses() { return pressedNext_; }
    std::string describe() const override { return "GuideFingerAni"; }

protected:
    GuideFingerAni() = default;
    bool init();

private:
    void step(float dt);
    bool complete() const;
    void press();

    eng::Ptr<WCharacter> finger_;
    eng::Ptr<eng::Sprite> circle1_, circle2_;
    eng::Ptr<eng::Node> dots_;
    static bool pressedNext_;
};
