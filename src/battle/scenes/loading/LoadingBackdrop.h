#pragma once
/// What both battle loading scenes show under their plates: the map's text and preview, the tip
/// panel with a random battle tip, and the two "versus" animations.
#include "engine/Node.h"

#include <string>

namespace loading {

/// Where the map's preview and its frame stand on the loading screens.
inline constexpr eng::Vec2 kMapAt{225, 76};

/// Adds the backdrop for the battle map `mapName` to `scene`; the tip's label, or null. Without
/// `framed` the map's preview stands alone, without its frame; `mapAt` places the preview
/// alone (the frame stays at `kMapAt`).
eng::Node* addBackdrop(eng::Node& scene, const std::string& mapName, bool framed = true,
                       eng::Vec2 mapAt = kMapAt);

} // namespace loading
