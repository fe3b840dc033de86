#pragma once
/// The two small factories beside the main one: the passport log-in object's, which knows only
/// the channel log-in pair and its result, and the SMS-purchase handler's, which knows only the
/// order submission and the server's confirmation. Both give null for any other pair; an error
/// reply is not made here.
#include "net/AbstractData.h"

#include <cstdint>
#include <memory>

namespace pq {

/// 10/15 `AccountChannelLogin`, 10/16 `AccountChannelLoginResult`.
std::unique_ptr<AbstractData> createPassportLoginProtocol(uint8_t main, uint8_t sub);
/// 74/16 `PurchaseSubmitSMSProduct`, 74/17 `PurchaseSMSProductBuySuccess`.
std::unique_ptr<AbstractData> createSmsPurchaseProtocol(uint8_t main, uint8_t sub);

} // namespace pq
