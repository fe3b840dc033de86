#pragma once
/// The pieces the start-flow screens share: the start picture that the splash and the login
/// scene show, and the opening of the first scene after a log-in or a creation.
#include "engine/Geometry.h"
#include "hub/StartFlowRules.h"

#include <functional>

namespace eng {
class Node;
}

namespace pq {

inline constexpr const char* kStartPicture = "Default-720.png";
/// Windows this wide (in pixels) or narrower keep the start picture unscaled.
inline constexpr float kDesignWidthPixels = 960;
inline constexpr float kWidestStretchedPixels = 1136;

/// The picture's horizontal stretch on the screen for a window width: width / 960 for windows
/// wider than 960 and at most 1136 pixels, else 1.
float startPictureStretch(float windowWidthPixels);

/// The login scene's stretch: width / 960 when the width cut to whole pixels is from 1025 to
/// 1136, else 1 (a window a little wider than the design keeps the picture as it is).
float loginPictureStretch(float windowWidthPixels);

/// The start picture, turned by 90 degrees, centred at `centre` and stretched along the screen's
/// width by `stretch`; nothing when it is missing.
void addStartPicture(eng::Node* parent, eng::Vec2 centre, float stretch);

/// Sets the tutorial fields of the decision and opens its scene; a created room is asked for
/// through `createRoom` (its reply opens the room).
void openFirstScene(const startflow::FirstSceneDecision& decision,
                    const std::function<void()>& createRoom);

} // namespace pq
