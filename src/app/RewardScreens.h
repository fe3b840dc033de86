#pragma once
namespace pq {
/// Fills the entries of the reward and exchange screens: the sign-in calendar, the recharge-reward
/// panel, the exchange shop, the lottery and the gift code popup.
void fillRewardScreens();
} // namespace pq
