#pragma once
/// Fills the navigation entry of the island hub, so that every screen that returns to the
/// island builds a new hub scene, and the loading of the tile-animation sets its buildings are
/// made of.
namespace pq {
void fillIslandScreens();
}
