#pragma once
/// Fills the game state's hooks and the navigation entries that the guides and the boxes
/// provide: the feature-tutorial hints object of each start flow and the purchase flow's
/// question box.
namespace pq {
void fillGuideServices();
}
