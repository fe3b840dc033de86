#pragma once
namespace pq {
/// Fills the entries of the reward screens: the sign-in calendar.
void fillRewardScreens();
} // namespace pq
