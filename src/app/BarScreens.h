#pragma once
/// Fills the hooks and navigation entries of the island's bars and popups: the system bar of
/// the screen frames and the level-up popup that the chat panel shows.
namespace pq {
void fillBarScreens();
}
