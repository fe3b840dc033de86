#pragma once
/// Fills the navigation entries of the friend screens: the friends screen, the view-player
/// screen as a popup and as a scene, and the two friend pickers.
namespace pq {
void fillFriendScreens();
}
