#pragma once
/// Fills the entries of the recharge screen and of the receiver of purchase results.
namespace pq {
void fillRechargeScreens();
}
