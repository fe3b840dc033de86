#pragma once
/// What the overlays of both battle kinds do alike each frame: follow the battlefield, keep
/// their widgets at a constant size on screen, keep emotes inside the window and bob the
/// marker over the fighter whose turn it is; and the icon pictures of the item rows.
#include "engine/Sprite.h"

#include <string>
#include <vector>

class WBItemIcon;
class WBFace;
namespace eng {
class Label;
class ProgressTimer;
} // namespace eng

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

/// A small picture of the overlay's widgets, drawn from the shared pages that small labels
/// use: a plate's badge, level, name and bar then come from one texture, and the plates of a
/// crowd of fighters batch into a few draw calls however they overlap. A picture that does not
/// fit a page (or pages cannot be used) comes from its own file, as sprite frame or picture.
eng::Ptr<eng::Sprite> pagedSprite(const std::string& file);

/// What the plates of both battle kinds show alike, added to `plate` in drawing order: the
/// rebirth badge with the level on it, the name twice (a shadow under it), the health bar's
/// back and the bar itself, full.
struct PlateParts {
    eng::Ptr<eng::Label> name;
    eng::Ptr<eng::ProgressTimer> bar;
};
PlateParts buildPlate(eng::Node& plate, int rebirthRank, int level, const std::string& name,
                      eng::Color3B colour, const std::string& barPicture);

} // namespace overlay
