#pragma once
/// Fills the entries of the recharge screen, the receiver of purchase results, the VIP screen
/// and the VIP tip's box.
namespace pq {
void fillRechargeScreens();
}
