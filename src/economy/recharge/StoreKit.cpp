/*
 * Prices products from their ids and settles a purchase within the call that starts it. The
 * receiver's callback has finished by the time `purchase` returns.
 */
#include "economy/recharge/StoreKit.h"

#include "economy/recharge/PurchaseMessageProcesser.h"
#include "economy/recharge/TransactionObj.h"

namespace {
/// The local store's product ids end in their price in yuan.
constexpr std::string_view kProductPrefix = "pq.diamonds.";
} // namespace

StoreKit& StoreKit::shared() {
    static StoreKit kit;
    return kit;
}

std::vector<std::string> StoreKit::getProductsInfo(const std::vector<std::string>& productIds,
                                                   IAPDelegate& asker) {
    std::vector<std::string> prices;
    // An id of "pq.diamonds.30" gives "¥30". An id without the prefix gives an empty text, which
    // keeps prices and ids at the same indexes.
    for (const std::string& id : productIds)
        prices.push_back(id.starts_with(kProductPrefix) ? "¥" + id.substr(kProductPrefix.size())
                                                        : std::string());
    // The asker is told before the prices are returned, so its callback cannot use them yet.
    asker.OnReceiveProducts();
    return prices;
}

void StoreKit::sendProductIdToAppStore(const std::string& productId) {
    if (PurchaseMessageProcesser* processor = PurchaseMessageProcesser::current())
        purchase(productId, *processor);
}

void StoreKit::purchase(const std::string& productId, IAPDelegate& receiver) {
    const Outcome outcome = next_;
    // Reset before the receiver is called, so an outcome scripted inside the callback holds for
    // the next purchase.
    next_ = Outcome::Complete;
    // The transaction lives on this stack frame; receivers must copy what they want to keep. The
    // first purchase of "pq.diamonds.30" is named "store-1-pq.diamonds.30".
    TransactionObj transaction("store-" + std::to_string(++serial_) + "-" + productId, productId,
                               outcome == Outcome::Fail ? "The store declined the card." : "");
    switch (outcome) {
    case Outcome::Complete: return receiver.OnCompleteTransaction(&transaction);
    case Outcome::Fail: return receiver.OnProductPurchaseFailed(&transaction);
    case Outcome::Cancel: return receiver.OnProductPurchaseCancel(&transaction);
    }
}
