#pragma once
/// Fills the navigation entries of the own player's screens: the information panel, the
/// titles, the rankings and the players online.
namespace pq {
void fillPlayerScreens();
}
