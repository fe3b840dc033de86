#pragma once
/// What both battle loading scenes show under their plates: the map's text and preview, the tip
/// panel with a random battle tip, and the two "versus" animations.
#include "engine/Node.h"

#include <string>

namespace loading {

/// Adds the backdrop for the battle map `mapName` to `scene`; the tip's label, or null. Without
/// `framed` the map's preview stands alone, without its frame.
eng::Node* addBackdrop(eng::Node& scene, const std::string& mapName, bool framed = true);

} // namespace loading
