#pragma once
/// Fills the navigation table with every screen and part the game has built.
namespace pq {
void fillAllScreens();
}
