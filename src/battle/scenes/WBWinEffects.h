#pragma once
/// Celebration pieces that run by themselves: a star that flies off in an arc and fades, and a
/// fireworks area that sets off one firework at a random point of its size every 0.8 s. The end
/// of a battle, the level-up popup and the rebirth screen show them. Stars and single
/// fireworks remove themselves when they are done; the area works while it is on stage.
#include "engine/Node.h"

class zrQoxSprite;

class WBWinStar : public eng::Node {
public:
    static constexpr const char* kPicture = "gameResources/battle/hud/battle_hud_star.png";
    static constexpr float kLife = 3;

    /// One star, already moving.
    static eng::Ptr<WBWinStar> node();
    std::string describe() const override { return "WBWinStar"; }

protected:
    WBWinStar() = default;
    bool init();
};

class WBFireWork : public eng::Node {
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

class WBFireWorks : public eng::Node {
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
