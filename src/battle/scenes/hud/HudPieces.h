#pragma once
/// Small pieces the battle HUD is made of: where its pictures live, the banner slide and the
/// test of what a fighter or the own aim covers.
#include "engine/Node.h"

#include <string>
#include <string_view>
#include <vector>

namespace hud {

/// A picture of the HUD's folder.
std::string asset(std::string_view name);

/// One step of a banner that slides in from the right, holds, then slides out to the left:
/// while `slidingIn` it moves left until `stop` and holds there for a second; once the hold is
/// over (which clears `slidingIn`) it moves on until `exit`, hides and waits at `back`.
void slideBanner(eng::Node& banner, bool& slidingIn, float& hold, float dt, float stop, float exit,
                 float back);

/// What lies under the HUD: each fighter as a disc (its square for rectangles) and the own aim
/// dots, all in the HUD's space.
struct Cover {
    struct Disc {
        eng::Vec2 centre;
        float diameter = 0;
    };
    std::vector<Disc> discs;
    std::vector<eng::Vec2> dots;

    /// A fighter's square meets the rectangle, or an aim dot lies in it.
    bool rectCovered(const eng::Rect& r) const;
    /// An aim dot within c / 2 of the centre, or a fighter's disc within (c + d) / 2.
    bool circleCovered(eng::Vec2 centre, float c) const;
};

} // namespace hud
