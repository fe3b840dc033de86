#pragma once
/// The two small looping shows of the download scene: the letters of the loading word jumping
/// in one after the other, and a hero who shoots a monster again and again.
#include "engine/Node.h"

#include <array>

namespace eng {
class LabelAtlas;
}
class zrQoxSprite;

class DownloadAniLoading : public eng::Node {
public:
    static constexpr int kLetters = 10;
    static constexpr float kTick = 0.4f;

    static eng::Ptr<DownloadAniLoading> node();
    /// One tick of the cycle: the next letter shows and jumps, or after the last one all but
    /// the first hide again.
    void tick();
    int counter() const { return counter_; }
    bool letterShown(int i) const;
    std::string describe() const override { return "DownloadAniLoading"; }

protected:
    DownloadAniLoading() = default;

private:
    bool init();

    std::array<eng::Ptr<eng::LabelAtlas>, kLetters> letters_;
    int counter_ = kLetters;
};

class DownloadAniAttack : public eng::Node {
public:
    static constexpr float kCycle = 2.0f;
    static constexpr float kRestart = 2.8f;

    static eng::Ptr<DownloadAniAttack> node();
    void update(float dt) override { step(dt); }
    void step(float dt);
    float timer() const { return timer_; }
    std::string describe() const override { return "DownloadAniAttack"; }

protected:
    DownloadAniAttack() = default;

private:
    bool init();

    eng::Ptr<zrQoxSprite> idle_, attack_, bomb_, blast_, monster_, dying_;
    float timer_ = kCycle;
};
