#pragma once
/// Fireworks: an area that sets off one firework at a random point of its size every 0.8 s
/// while it is on stage, and the single firework, which removes itself when its animation is
/// over. The result screens, the level-up popup, the rebirth and the wedding screens show them.
#include "engine/Node.h"
#include "ui/TextLayoutCheck.h"

class zrQoxSprite;

/// A firework bursts over whatever stands there and is gone within a second: a passing effect,
/// which the text check does not take for a picture covering a text.
class WBFireWork : public eng::Node, public pq::PassingEffect {
public:
    static constexpr const char* kSet = "shopEfficients";
    static constexpr const char* kAnimation = "fireworks";

    static eng::Ptr<WBFireWork> node();
    void onEnter() override;
    void update(float dt) override;
    zrQoxSprite* sprite() const { return sprite_.get(); }
    std::string describe() const override { return "WBFireWork"; }

protected:
    WBFireWork() = default;

private:
    eng::Ptr<zrQoxSprite> sprite_;
};

class WBFireWorks : public eng::Node, public pq::PassingEffect {
public:
    static constexpr float kInterval = 0.8f;

    static eng::Ptr<WBFireWorks> node();
    /// An area of that size (pixels) in which the fireworks start.
    static eng::Ptr<WBFireWorks> fireWorksWithBounderInPixel(eng::Size size);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    std::string describe() const override { return "WBFireWorks"; }

protected:
    WBFireWorks() = default;

private:
    float timer_ = 0;
};
