#pragma once
/// What the overlays of both battle kinds do alike each frame: follow the battlefield, keep
/// their widgets at a constant size on screen, keep emotes inside the window and bob the
/// marker over the fighter whose turn it is; and the icon pictures of the item rows.
#include "engine/Sprite.h"

#include <string>
#include <vector>

class WBItemIcon;
class WBFace;

namespace overlay {

/// Takes the followed battlefield's position and scale (when there is one); returns the scale
/// that keeps a child of the overlay at its size on screen.
float follow(eng::Node& overlay, const eng::Node* followed);

/// A fighter's plate: hidden once the fighter is gone; a shown plate hides for an invisible
/// enemy and a hidden one shows again for a visible fighter or an ally; it stands under the
/// fighter at the constant-size scale.
void placePlate(eng::Node& plate, const eng::Node* fighter, bool gone, bool invisible, bool ally,
                float keep);

/// Visible item rows stand over their fighters at the constant-size scale.
void placeRows(const std::vector<eng::Ptr<WBItemIcon>>& rows, float keep);

/// Emotes stand over their fighters, kept inside the window.
void placeFaces(eng::Node& overlay, const std::vector<eng::Ptr<WBFace>>& faces);

/// The marker over `over`, bobbing between its rest height and 50 above; hidden when `over`
/// is null.
void placeMarker(eng::Sprite& marker, const eng::Node* over, float& offset, bool& rising, float dt);

/// The icon of an item row: the item background with the picture on it; none without the
/// background.
eng::Ptr<eng::Sprite> rowIcon(const std::string& picture);

} // namespace overlay
