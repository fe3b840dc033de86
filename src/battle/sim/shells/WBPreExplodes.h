#pragma once
/// A run of blasts over an area: `WBPreExplode` plays one blast and takes itself out of the
/// scene; `WBPreExplodes` is the area that, while it is in the scene, adds one blast at a
/// random point inside its bounds every 0.4 s. Bosses show one over their body before a big
/// attack. Neither takes part in the battle: no damage, no terrain, no message.
#include "engine/Node.h"
#include "spritekit/zrQoxSprite.h"

class WBPreExplode : public eng::Node {
public:
    static constexpr int kAnimBlast = 1;

    static eng::Ptr<WBPreExplode> node();
    bool init();
    void update(float dt) override;
    void onEnter() override;

    eng::Ptr<zrQoxSprite> sprite;

private:
    WBPreExplode() = default;
};

class WBPreExplodes : public eng::Node {
public:
    /// Seconds between two blasts.
    static constexpr float kInterval = 0.4f;

    static eng::Ptr<WBPreExplodes> node();
    /// An area of `size` pixels; none when the node could not be made.
    static eng::Ptr<WBPreExplodes> fireWorksWithBounderInPixel(eng::Size size);
    void update(float dt) override;
    void onEnter() override;

    float countdown = 0;

private:
    WBPreExplodes() = default;
};
