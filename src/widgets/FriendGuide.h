#pragma once
/// The stages of the friends guide, kept in the game state's friend origin: the friend screens
/// walk through them, and the own panel ends the guide's view-player step.
namespace pq::friends {

inline constexpr int kGuideButton = 3, kGuideScreen = 4, kGuideOnlineTab = 5, kGuideViewPlayer = 6,
                     kGuideOver = -100;

} // namespace pq::friends
