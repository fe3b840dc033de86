#pragma once
namespace pq {
/// Fills the entries of the reward and exchange screens: the sign-in calendar and the gift code
/// popup.
void fillRewardScreens();
} // namespace pq
