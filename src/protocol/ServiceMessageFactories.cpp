/*
 * Builds messages through two hand-written switches instead of the family tables, so each function
 * accepts just its own two pairs.
 */
#include "protocol/ServiceMessageFactories.h"

#include "protocol/account/AccountMessages.h"
#include "protocol/purchase/PurchaseMessages.h"

namespace pq {

std::unique_ptr<AbstractData> createPassportLoginProtocol(uint8_t main, uint8_t sub) {
    if (main != static_cast<uint8_t>(Family::Account)) return nullptr;
    switch (sub) {
    case AccountChannelLogin::kSub: return std::make_unique<AccountChannelLogin>();
    case AccountChannelLoginResult::kSub: return std::make_unique<AccountChannelLoginResult>();
    }
    // Reached for a sub without a case: 10/20 passes the family check but gives null here,
    // although the main factory builds an AccountLogin for it.
    return nullptr;
}

std::unique_ptr<AbstractData> createSmsPurchaseProtocol(uint8_t main, uint8_t sub) {
    if (main != static_cast<uint8_t>(Family::Purchase)) return nullptr;
    switch (sub) {
    case PurchaseSubmitSMSProduct::kSub: return std::make_unique<PurchaseSubmitSMSProduct>();
    case PurchaseSMSProductBuySuccess::kSub:
        return std::make_unique<PurchaseSMSProductBuySuccess>();
    }
    return nullptr;
}

} // namespace pq
