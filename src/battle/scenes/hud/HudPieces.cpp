/*
 * Steps a HUD banner along its slide from state the caller keeps between calls, and tests HUD
 * areas against the fighters and aim dots that the owner of a `Cover` has listed.
 */
#include "battle/scenes/hud/HudPieces.h"

#include <cmath>

namespace hud {

namespace {
constexpr float kSpeed = 3600.0f;
constexpr float kHold = 1.0f;
} // namespace

std::string asset(std::string_view name) {
    return std::string("gameResources/battle/hud/") + std::string(name);
}

void slideBanner(eng::Node& banner, bool& slidingIn, float& hold, float dt, float stop, float exit,
                 float back) {
    // The hold runs down before the move, so the call that ends it already takes the first step
    // out.
    if (hold > 0) {
        hold -= dt;
        if (hold <= 0) {
            hold = 0;
            slidingIn = false;
        }
    }
    eng::Vec2 at = banner.position();
    if (slidingIn) {
        banner.setVisible(true);
        if (hold > 0) return;
        at.x -= kSpeed * dt;
        if (at.x <= stop) {
            // A step is long, 60 units at 60 frames a second, so the overshoot is cut back to
            // `stop`.
            at.x = stop;
            hold = kHold;
        }
        banner.setPosition(at);
    } else if (banner.isVisible()) {
        at.x -= kSpeed * dt;
        if (at.x <= exit) {
            banner.setVisible(false);
            at.x = back;
        }
        banner.setPosition(at);
    }
}

bool Cover::rectCovered(const eng::Rect& r) const {
    for (const Disc& disc : discs) {
        const eng::Rect square(disc.centre.x - disc.diameter / 2, disc.centre.y - disc.diameter / 2,
                               disc.diameter, disc.diameter);
        if (r.intersects(square)) return true;
    }
    for (eng::Vec2 dot : dots)
        if (r.contains(dot)) return true;
    return false;
}

bool Cover::circleCovered(eng::Vec2 centre, float c) const {
    auto distance = [](eng::Vec2 a, eng::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); };
    for (eng::Vec2 dot : dots)
        if (distance(dot, centre) <= c / 2) return true;
    // Both sizes are diameters: with c at 60 and a disc of 40, centres up to 50 apart count as
    // covered.
    for (const Disc& disc : discs)
        if (distance(disc.centre, centre) <= (c + disc.diameter) / 2) return true;
    return false;
}

} // namespace hud
